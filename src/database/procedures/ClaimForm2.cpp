// Procedures of Claim Form 2 printing.
// Tables: Patient_Data.tbPatient (read).
#include "ClaimKey.h"
#include "Connection.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

// The room class of a claim: the room of an in-patient admission; an out-patient visit or a
// directly filed claim has none ("OPD" for a visit).
db::Recordset Fn_GetRoomClass(db::Connection& c, const db::ProcArgs& a) {
    const QString key = a.text(0).trimmed();
    if (!claimkey::isInPatient(key))
        return db::Recordset({QStringLiteral("RoomClass")},
                             {{claimkey::isOutPatient(key) ? QStringLiteral("OPD") : QString()}});
    return c.query(
        QStringLiteral("SELECT COALESCE(RoomID, '') AS RoomClass FROM Patient_Data.tbPatient WHERE IDNum = ?"), {key},
        QStringLiteral("Fn_GetRoomClass"));
}

}  // namespace

void registerClaimForm2(db::ProcedureRegistry& r) { r.add(QStringLiteral("Fn_GetRoomClass"), Fn_GetRoomClass); }

}  // namespace database::procedures
