// Procedures of the out-patient case-rate computation that differ from the in-patient ones by name
// only: the visit's closed-bill check answers as the admission's (the claim key picks the visit table).
// Tables: Patient_Data.tbOutPatient (through Medic_GetBillingDateAndSysDate).
#include "Connection.h"
#include "Procedures.h"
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

}  // namespace

void registerComputationOP(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetBillingDateAndSysDateOP"), Medic_GetBillingDateAndSysDateOP);
}

}  // namespace database::procedures
