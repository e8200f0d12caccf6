// A claim's computed amounts.
#include "ComputedAmountsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::computed {

namespace {
QStringList savedAmountColumns() {
    static const QStringList cols{
        QStringLiteral("ActualRoomBoard"), QStringLiteral("ActualDrug"),   QStringLiteral("ActualOthers"),
        QStringLiteral("ActualOR"),        QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrug"),
        QStringLiteral("MedOthers"),       QStringLiteral("MedOR"),        QStringLiteral("PatRoomBoard"),
        QStringLiteral("PatDrug"),         QStringLiteral("PatOthers"),    QStringLiteral("PatOR")};
    return cols;
}
}  // namespace

std::optional<SavedComputation> readSavedComputation(db::Connection& c, const QString& idNum) {
    const QStringList cols = savedAmountColumns();
    const db::Recordset rs = c.query(QStringLiteral("SELECT %1, RUV, RVS FROM Medicare.tbMedActual WHERE IDNum = ?")
                                         .arg(cols.join(QStringLiteral(", "))),
                                     {idNum}, QStringLiteral("ClaimLibrary.LoadSavedComputation"));
    if (rs.isEmpty()) return std::nullopt;
    SavedComputation s;
    for (int i = 0; i < cols.size(); ++i) s.amounts[size_t(i / 4)][size_t(i % 4)] = rs.money(cols[i]);
    s.ruv = rs.number(QStringLiteral("RUV"));
    s.rvs = rs.text(QStringLiteral("RVS"));
    return s;
}

void writeSavedComputation(db::Connection& c, const QString& idNum, const SavedComputation& s, const QString& hospNum,
                           const QString& userId, int filingCode, int patientType, const QString& caller) {
    const QStringList cols =
        savedAmountColumns() + QStringList{QStringLiteral("HospNum"),    QStringLiteral("UserID"),
                                           QStringLiteral("FilingCode"), QStringLiteral("PatientType"),
                                           QStringLiteral("RUV"),        QStringLiteral("RVS")};
    QVariantList values{idNum};
    for (const auto& share : s.amounts)
        for (Money m : share) values << db::money(m);
    values << hospNum << userId << QString::number(filingCode) << QString::number(patientType) << s.ruv << s.rvs;
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedActual"), QStringList{QStringLiteral("IDNum")} + cols,
                                 {QStringLiteral("IDNum")}),
              values, caller);
}

}  // namespace database::computed
