// Procedures of the pharmacy's slashing entry and the compensable-medicines checklist: the claim's
// recorded case type, and the list of compensable medicines.
// Tables: Medicare.tbMedPatientCase, tbMedCompensableMed.
#include "ClaimKey.h"
#include "Connection.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

// The claim's recorded case type (key): `CaseType`, no row when none is recorded.
Recordset Medic_GetPatientCaseType(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT CaseType FROM Medicare.tbMedPatientCase WHERE IDNum = ?"),
                   {claimkey::normalized(a.text(0))}, QStringLiteral("Medic_GetPatientCaseType"));
}

// Records the claim's case type (key, code), creating or replacing it.
Recordset Medic_InsertUpdatePatientCase(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_InsertUpdatePatientCase");
    const QString key = claimkey::normalized(a.text(0)), code = a.text(1).trimmed().left(1);
    const bool recorded =
        !c.query(QStringLiteral("SELECT 1 AS n FROM Medicare.tbMedPatientCase WHERE IDNum = ?"), {key}, caller)
             .isEmpty();
    if (recorded)
        c.execute(QStringLiteral("UPDATE Medicare.tbMedPatientCase SET CaseType = ? WHERE IDNum = ?"), {code, key},
                  caller);
    else
        c.execute(QStringLiteral("INSERT INTO Medicare.tbMedPatientCase (IDNum, CaseType) VALUES (?, ?)"), {key, code},
                  caller);
    return db::noRows();
}

// The compensable medicines: a first column for the row number, `ItemID`, `Description`, `MedType`,
// `GenericName`, by description.
Recordset Medic_ViewCompensableMed(Connection& c, const ProcArgs&) {
    return c.query(QStringLiteral("SELECT '' AS RowNumber, ItemID, Description, MedType, GenericName FROM "
                                  "Medicare.tbMedCompensableMed ORDER BY Description, ItemID"),
                   {}, QStringLiteral("Medic_ViewCompensableMed"));
}

}  // namespace

void registerSlashingMore(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetPatientCaseType"), Medic_GetPatientCaseType);
    r.add(QStringLiteral("Medic_InsertUpdatePatientCase"), Medic_InsertUpdatePatientCase);
    r.add(QStringLiteral("Medic_ViewCompensableMed"), Medic_ViewCompensableMed);
}

}  // namespace database::procedures
