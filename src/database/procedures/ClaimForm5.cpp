// Procedures behind Claim Form 5: the restricted codes and the patient's age the form shows.
// Tables: Medicare.tbMedCF5Restriction, tbMedPatient, Patient_Data.tbMaster.
#include "ClaimKey.h"
#include "Connection.h"
#include "Formats.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

// The restriction row of a code (blanks removed, letter case ignored): `ICDCode`; no row when the
// code may stand on the form.
Recordset Medic_Cf5ICDRVSRestrictions(Connection& c, const ProcArgs& a) {
    const QString code = a.text(0).remove(QLatin1Char(' ')).toUpper();
    return c.query(QStringLiteral("SELECT ICDCode FROM Medicare.tbMedCF5Restriction WHERE UPPER(ICDCode) = ?"), {code},
                   QStringLiteral("Medic_Cf5ICDRVSRestrictions"));
}

// Function: the patient's age in whole years on the claim's admission day (mode '1'; any other mode:
// on the server's day), as text `Age`; Null when the birth date is unknown.
Recordset fn_AGE(Connection& c, const ProcArgs& a) {
    const Recordset rs = c.query(QStringLiteral("SELECT m.BirthDate, p.AdmDate FROM Medicare.tbMedPatient p "
                                                "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                                                "WHERE p.IDNum = ?"),
                                 {claimkey::normalized(a.text(0))}, QStringLiteral("fn_AGE"));
    const QDate born = rs.isEmpty() ? QDate() : rs.date(QStringLiteral("BirthDate"));
    QDate on =
        a.text(1).trimmed() == QLatin1String("1") && !rs.isEmpty() ? rs.date(QStringLiteral("AdmDate")) : QDate();
    if (!on.isValid()) on = c.serverTime(QStringLiteral("fn_AGE")).date();
    if (!born.isValid()) return Recordset({QStringLiteral("Age")}, {{QVariant(QMetaType(QMetaType::QString))}});
    int years = on.year() - born.year();
    if (on.month() < born.month() || (on.month() == born.month() && on.day() < born.day())) --years;
    return Recordset({QStringLiteral("Age")}, {{QString::number(qMax(0, years))}});
}

}  // namespace

void registerClaimForm5(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_Cf5ICDRVSRestrictions"), Medic_Cf5ICDRVSRestrictions);
    r.add(QStringLiteral("fn_AGE"), fn_AGE);
}

}  // namespace database::procedures
