// A claim's computed amounts.
#include "ComputedAmountsData.h"

#include "Connection.h"
#include "Recordset.h"

#include "Dialect.h"

namespace database::computed {

void setCaseType(db::Connection& c, const QString& key, const QString& caseType, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedActual SET CaseType = ? WHERE IDNum = ?"), {caseType, key}, caller);
}

std::optional<PaymentOptions> paymentOptions(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(PaidBy, '') AS PaidBy, COALESCE(DocPaidBy, '') AS DocPaidBy, "
                               "COALESCE(DrugsOutside, 0) AS DrugsOutside, "
                               "COALESCE(LabOutside, 0) AS LabOutside FROM Medicare.tbMedActual WHERE IDNum = ?"),
                {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return PaymentOptions{rs.text(QStringLiteral("PaidBy")), rs.text(QStringLiteral("DocPaidBy")),
                          rs.money(QStringLiteral("DrugsOutside")), rs.money(QStringLiteral("LabOutside"))};
}

void setPaymentOptions(db::Connection& c, const QString& key, const PaymentOptions& o, const QString& caller) {
    c.execute(
        QStringLiteral("UPDATE Medicare.tbMedActual SET PaidBy = ?, DocPaidBy = ?, DrugsOutside = ?, LabOutside = ? "
                       "WHERE IDNum = ?"),
        {o.paidBy, o.doctorsPaidBy, db::money(o.drugsOutside), db::money(o.labOutside), key}, caller);
}

void setCaseRateAddOns(db::Connection& c, const QString& key, const QString& first, const QString& second,
                       const QString& caller) {
    c.execute(
        QStringLiteral("UPDATE Medicare.tbMedActual SET FirstICDRVSAddOn = ?, SecondICDRVSAddOn = ? WHERE IDNum = ?"),
        {first, second, key}, caller);
}

void setPackageId(db::Connection& c, const QString& key, const QString& packageId, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedActual SET PackageID = ? WHERE IDNum = ?"), {packageId, key},
              caller);
}

std::optional<CaseRateCodes> caseRateCodes(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(FirstICDRVS, '1') AS FirstICDRVS, COALESCE(SecondICDRVS, '1') AS SecondICDRVS, "
                       "COALESCE(FirstICDRVSAddOn, '') AS FirstICDRVSAddOn, COALESCE(SecondICDRVSAddOn, '') AS "
                       "SecondICDRVSAddOn "
                       "FROM Medicare.tbMedActual WHERE IDNum = ?"),
        {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return CaseRateCodes{rs.text(QStringLiteral("FirstICDRVS")), rs.text(QStringLiteral("SecondICDRVS")),
                         rs.text(QStringLiteral("FirstICDRVSAddOn")), rs.text(QStringLiteral("SecondICDRVSAddOn"))};
}

std::optional<CaseType> caseType(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT COALESCE(CaseType, '') AS CaseType, COALESCE(isPTB, 'Y') "
                                                    "AS isPTB FROM Medicare.tbMedActual WHERE IDNum = ?"),
                                     {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return CaseType{rs.text(QStringLiteral("CaseType")), rs.text(QStringLiteral("isPTB"))};
}

std::optional<QString> rvs(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(RVS, '') AS RVS FROM Medicare.tbMedActual WHERE IDNum = ?"), {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("RVS"));
}

std::optional<QString> doctorName(db::Connection& c, const QString& key, const QString& doctorId,
                                  const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(m.DoctorName, '') AS DoctorName FROM Medicare.tbMedActualDoctor a "
            "LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = a.DoctorID WHERE a.DoctorID = ? AND a.IDNum = ?"),
        {doctorId, key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("DoctorName"));
}

bool hasListedPackage(db::Connection& c, const QString& idNum) {
    return !c.query(QStringLiteral("SELECT 1 AS Found FROM Medicare.tbMedPackage a JOIN Medicare.tbMedActual b "
                                   "ON a.PackageID = b.PackageID WHERE b.IDNum = ?"),
                    {idNum.trimmed()}, QStringLiteral("frmPaymentBatchEntry.GetPAllocation"))
                .isEmpty();
}

std::optional<InsurerShares> insurerShares(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM Medicare.tbMedActual WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("frmPayment.GetPaymentAllocation"));
    if (rs.isEmpty()) return std::nullopt;
    return InsurerShares{rs.money(QStringLiteral("MedRoomBoard")), rs.money(QStringLiteral("MedDrug")),
                         rs.money(QStringLiteral("MedOthers")), rs.money(QStringLiteral("MedOR"))};
}

QString computationKey(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedActual WHERE IDNum = ?"), {idNum},
                                     QStringLiteral("ClaimForm5.GetIDNUM"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("IDNum"));
}

}  // namespace database::computed
