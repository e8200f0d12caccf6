// A claim and its confinement.
#include "ClaimsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::claims {

namespace {
/// A truth column of the claim's row, Null read as 0; false without a row.
bool claimFlag(db::Connection& c, const QString& idNum, const QString& column, const QString& tag) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(%1, 0) AS %1 FROM Medicare.tbMedPatient WHERE IDNum = ?").arg(column),
                {idNum}, tag);
    return !rs.isEmpty() && rs.flag(column);
}
}  // namespace

bool isCashMeds(db::Connection& c, const QString& idNum) {
    return claimFlag(c, idNum, QStringLiteral("isCashMeds"), QStringLiteral("IsCashMeds"));
}
bool isFiled(db::Connection& c, const QString& idNum) {
    return claimFlag(c, idNum, QStringLiteral("isFiled"), QStringLiteral("IsClaimFiled"));
}
bool isPaymentDenied(db::Connection& c, const QString& idNum) {
    return claimFlag(c, idNum, QStringLiteral("PaymentDenied"), QStringLiteral("IsPaymentDenied"));
}
bool isTaggedRTH(db::Connection& c, const QString& idNum) {
    return claimFlag(c, idNum, QStringLiteral("isTagRTH"), QStringLiteral("IsTaggedRTH"));
}
bool isForm2Printed(db::Connection& c, const QString& idNum) {
    return claimFlag(c, idNum, QStringLiteral("isForm2Printed"), QStringLiteral("IsForm2Printed"));
}

bool isTransmitted(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT CASE WHEN TransDate IS NULL THEN 0 ELSE 1 END AS Transmitted "
                               "FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                {idNum}, QStringLiteral("IsTransmitted"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("Transmitted"));
}

std::optional<QDateTime> phicReceived(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT PHICReceived FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                                     {idNum}, QStringLiteral("GetPHICReceivedDate"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.dateTime(QStringLiteral("PHICReceived"));
}

QString trackingNumber(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT COALESCE(TrackingNumber, '') AS TrackingNumber FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                {idNum}, QStringLiteral("GetTrackingNumber"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("TrackingNumber"));
}

}  // namespace database::claims
