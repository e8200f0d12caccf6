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

std::optional<QString> ptbAnswer(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(isPTB, '') AS PTB FROM Medicare.tbMedActual WHERE IDNum = ?"), {idNum},
                QStringLiteral("CheckPTB"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("PTB"));
}

QString savedBy(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT UserID FROM Medicare.tbMedActual WHERE IDNum = ?"), {idNum},
                                     QStringLiteral("GetActualUserID"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("UserID"));
}

bool hasFirstCaseRate(db::Connection& c, const QString& idNum) {
    return !c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedActual WHERE IDNum = ? AND FirstICDRVS <> ''"),
                    {idNum}, QStringLiteral("HasFirstCaseRate"))
                .isEmpty();
}

bool hasComputation(db::Connection& c, const QString& idNum) {
    return !c.query(QStringLiteral("SELECT 1 FROM Medicare.tbMedActual WHERE IDNum = ?"), {idNum},
                    QStringLiteral("HasActualEntry"))
                .isEmpty();
}

QVariant savedValue(db::Connection& c, const QString& idNum, SavedValue which) {
    static const char* const columns[] = {"FirstICDRVS",      "SecondICDRVS", "FirstMultiplier",
                                          "SecondMultiplier", "PackageID",    "PackageIDSecondary"};
    const QString column = QLatin1String(columns[int(which)]);
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Medicare.tbMedActual WHERE IDNum = ?"),
                {idNum}, QStringLiteral("tbMedActual.") + column);
    return rs.isEmpty() ? QVariant() : rs.at(0, column);
}

QString packageName(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(b.Package, 'NONE') AS Package FROM Medicare.tbMedActual a "
                       "LEFT OUTER JOIN Medicare.tbMedPackage b ON a.PackageID = b.PackageID WHERE a.IDNum = ?"),
        {idNum}, QStringLiteral("GetPackageName"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Package"));
}

bool isSlashingDistributed(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(isDistribute, 0) AS isDistribute FROM Medicare.Medic_Compensable "
                               "WHERE isCompensable = 0 AND Position IN ('2', '3') AND IDNum = ? LIMIT 1"),
                {idNum}, QStringLiteral("IsSlashingDistributed"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("isDistribute"));
}

int printCount(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(CountPrinting, 0) AS CountPrinting FROM Medicare.tbMedActual WHERE IDNum = ?"),
        {key}, caller);
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("CountPrinting"));
}

void markPartsPrinted(db::Connection& c, const QString& key, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedActual SET CountPrinting = 1 WHERE IDNum = ?"), {key}, caller);
}

void countPartsPrinting(db::Connection& c, const QString& key) {
    c.execute(QStringLiteral(
                  "UPDATE Medicare.tbMedActual SET CountPrinting = COALESCE(CountPrinting, 0) + 1 WHERE IDNum = ?"),
              {key}, QStringLiteral("PrintClaimForm2"));
}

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
