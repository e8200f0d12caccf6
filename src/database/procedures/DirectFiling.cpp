// Procedures of the direct-filing claim entry screen: the waiver's data.
// Tables: Medicare.tbMedPatient, tbMedClaim; the confinement's table of the key.
#include "ClaimKey.h"
#include "Connection.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

// The waiver of a claim (key, kind "CO", "CH", "CA" or "OPD"): the amount the member paid (the
// claim's actual charges), the examinations and receipt (none kept: the clerk types them), and the
// confinement's admission date. No row when the claim is not stored.
Recordset MedicRep_Waiver(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(m.ActualRoomBoard, 0) + COALESCE(m.ActualDrug, 0) + COALESCE(m.ActualOthers, 0) "
            "+ COALESCE(m.ActualOR, 0) + COALESCE(m.ActualOutside, 0) AS Amount, '' AS ExamName, '' AS RefNum, "
            "a.AdmDate AS Confinement FROM Medicare.tbMedPatient p "
            "LEFT OUTER JOIN Medicare.tbMedClaim m ON m.IDNum = p.IDNum "
            "LEFT OUTER JOIN %1 a ON a.IDNum = p.IDNum WHERE p.IDNum = ?")
            .arg(claimkey::confinementTable(key)),
        {key}, QStringLiteral("MedicRep_Waiver"));
}

}  // namespace

void registerDirectFiling(db::ProcedureRegistry& r) { r.add(QStringLiteral("MedicRep_Waiver"), MedicRep_Waiver); }

}  // namespace database::procedures
