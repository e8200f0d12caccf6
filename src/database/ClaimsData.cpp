// A claim and its confinement.
#include "ClaimsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::claims {

QDateTime lastDischargeWithCaseRate(db::Connection& c, const QString& hospitalNumber, const QString& code, bool first,
                                    const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        first ? QStringLiteral("SELECT MAX(DcrDate) AS DcrDate FROM Medicare.tbMedPatient WHERE HospNum = ? AND "
                               "FirstICDRVS = ? AND IDNum <> ?")
              : QStringLiteral("SELECT MAX(DcrDate) AS DcrDate FROM Medicare.tbMedPatient WHERE HospNum = ? AND "
                               "SecondICDRVS = ? AND IDNum <> ?"),
        {hospitalNumber, code, key}, caller);
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("DcrDate"));
}

QString transmittalNumber(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT COALESCE(TransmittalNum, '') AS TransmittalNum FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                {key}, caller);
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("TransmittalNum")).trimmed();
}

std::optional<QString> soaFooter(db::Connection& c, const QString& key, const QString& caller, bool lock) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT SOAFooter FROM Medicare.tbMedPatient WHERE IDNum = ?") +
                                         (lock ? c.dialect().forUpdate() : QString()),
                                     {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("SOAFooter"));
}

void setSoaFooter(db::Connection& c, const QString& key, const QString& text, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET SOAFooter = ? WHERE IDNum = ?"), {text, key}, caller);
}

}  // namespace database::claims
