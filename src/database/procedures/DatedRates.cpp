// Procedures of the dated rate schedule's computation screens: the peso value of an operation's
// relative value units under that schedule, from which the surgeons' and anesthesiologists' fees are
// computed. Tables: Medicare.tbMedHospital.
#include "Connection.h"
#include "Formats.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

// The fee of relative value units (the units' label text, leading blank kept; its leading number)
// under the dated schedule: the units times the hospital's conversion factor. No row without the
// hospital's settings.
Recordset Medic_GetNewRVUPts(Connection& c, const ProcArgs& a) {
    const Recordset rs = c.query(QStringLiteral("SELECT COALESCE(PCF, 0) AS PCF FROM Medicare.tbMedHospital LIMIT 1"),
                                 {}, QStringLiteral("Medic_GetNewRVUPts"));
    if (rs.isEmpty()) return Recordset({QStringLiteral("Amount")});
    return Recordset({QStringLiteral("Amount")},
                     {{rs.money(QStringLiteral("PCF")).times(fmt::leadingNumber(a.text(0))).toDouble()}});
}

}  // namespace

void registerDatedRates(db::ProcedureRegistry& r) { r.add(QStringLiteral("Medic_GetNewRVUPts"), Medic_GetNewRVUPts); }

}  // namespace database::procedures
