// The claim store's saved computation: reading and writing `Medicare.tbMedActual`.
#include "ClaimSavedComputation.h"

#include "ClaimList.h"
#include "Connection.h"
#include "Transaction.h"

namespace comp {

namespace {
QStringList amountColumns() {
    static const QStringList cols{
        QStringLiteral("ActualRoomBoard"), QStringLiteral("ActualDrug"),   QStringLiteral("ActualOthers"),
        QStringLiteral("ActualOR"),        QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrug"),
        QStringLiteral("MedOthers"),       QStringLiteral("MedOR"),        QStringLiteral("PatRoomBoard"),
        QStringLiteral("PatDrug"),         QStringLiteral("PatOthers"),    QStringLiteral("PatOR")};
    return cols;
}
}  // namespace

bool SavedComputationRecord::LoadSavedComputation(const QString& idNum) {
    clear();
    const QStringList cols = amountColumns();
    const db::Recordset rs =
        db::shared().query(QStringLiteral("SELECT %1, RUV, RVS FROM Medicare.tbMedActual WHERE IDNum = ?")
                               .arg(cols.join(QStringLiteral(", "))),
                           {idNum.trimmed()}, QStringLiteral("ClaimLibrary.LoadSavedComputation"));
    if (rs.isEmpty()) return false;
    for (int i = 0; i < cols.size(); ++i) a_[size_t(i / 4)][size_t(i % 4)] = rs.money(cols[i]);
    ruv_ = rs.number(QStringLiteral("RUV"));
    rvs_ = rs.text(QStringLiteral("RVS"));
    return true;
}

void SavedComputationRecord::SaveComputation(const QString& idNum, const QString& hospNum, Money actualRoomBoard,
                                             Money actualDrugs, Money actualOthers, Money actualOR,
                                             Money philHealthRoomBoard, Money philHealthDrugs, Money philHealthOthers,
                                             Money philHealthOR, Money patientRoomBoard, Money patientDrugs,
                                             Money patientOthers, Money patientOR, const QString& employeeCode,
                                             int filingCode, int patientType, double ruv, const QString& rvs, bool,
                                             int) {
    const QString key = idNum.trimmed();
    const QStringList cols = amountColumns() + QStringList{QStringLiteral("HospNum"),    QStringLiteral("UserID"),
                                                           QStringLiteral("FilingCode"), QStringLiteral("PatientType"),
                                                           QStringLiteral("RUV"),        QStringLiteral("RVS")};
    QVariantList values;
    for (Money m : {actualRoomBoard, actualDrugs, actualOthers, actualOR, philHealthRoomBoard, philHealthDrugs,
                    philHealthOthers, philHealthOR, patientRoomBoard, patientDrugs, patientOthers, patientOR})
        values << db::money(m);
    values << hospNum.trimmed() << employeeCode << QString::number(filingCode) << QString::number(patientType) << ruv
           << rvs.trimmed();
    db::Connection& c = db::shared();
    const QString caller = QStringLiteral("ClaimLibrary.SaveComputation");
    db::Transaction t(c, caller);
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedActual"), QStringList{QStringLiteral("IDNum")} + cols,
                                 {QStringLiteral("IDNum")}),
              QVariantList{key} + values, caller);
    t.commit();
    LoadSavedComputation(key);
}

Money SavedComputationRecord::SavedHospitalClaim() const {
    Money total;
    for (Money m : a_[PhilHealth]) total += m;
    return total;
}

}  // namespace comp
