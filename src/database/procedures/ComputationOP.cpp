// Procedures of the out-patient case-rate computation: the visit's closed-bill check answers as the
// admission's (the claim key picks the visit table); the days since the patient's last earlier visit.
// Tables: Patient_Data.tbOutPatient.
#include "Connection.h"
#include "Procedures.h"
#include "Recordset.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

/// BillingDate (the visit's discharge, NULL while open) and ServerDate less the filing period.
Recordset Medic_GetBillingDateAndSysDateOP(Connection& c, const ProcArgs& a) {
    return c.call(QStringLiteral("Medic_GetBillingDateAndSysDate"), a.values());
}

// Days between the patient's last earlier out-patient visit and this visit (hospital number, visit
// number): `DaysDiffer` from the latest earlier visit date to the visit's date; no row without one.
Recordset Medic_GetOPConfinedDaysDiffer(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_GetOPConfinedDaysDiffer");
    const Recordset self = c.query(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                                   {a.text(1).trimmed()}, caller);
    if (self.isEmpty() || self.isNull(QStringLiteral("AdmDate"))) return Recordset({QStringLiteral("DaysDiffer")});
    const QDateTime visited = self.dateTime(QStringLiteral("AdmDate"));
    const Recordset last = c.query(
        QStringLiteral("SELECT MAX(AdmDate) AS AdmDate FROM Patient_Data.tbOutPatient WHERE HospNum = ? AND IDNum <> ? "
                       "AND AdmDate < ?"),
        {a.text(0).trimmed(), a.text(1).trimmed(), visited}, caller);
    if (last.isEmpty() || last.isNull(QStringLiteral("AdmDate"))) return Recordset({QStringLiteral("DaysDiffer")});
    return Recordset({QStringLiteral("DaysDiffer")},
                     {{int(last.dateTime(QStringLiteral("AdmDate")).date().daysTo(visited.date()))}});
}

}  // namespace

void registerComputationOP(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetBillingDateAndSysDateOP"), Medic_GetBillingDateAndSysDateOP);
    r.add(QStringLiteral("Medic_GetOPConfinedDaysDiffer"), Medic_GetOPConfinedDaysDiffer);
}

}  // namespace database::procedures
