// The look-ups of Claim Form 2's fillers: doctors' fee totals, package amounts, membership name,
// months of an infant's age, RVS and illness codes, room class, patient days, the special-service
// tags, the diagnosis operation slots and the case-rate codes.
#include "ClaimForm2Fields.h"

#include "ClaimForm2Hooks.h"
#include "ClaimKey.h"
#include "Connection.h"
#include "Formats.h"
#include "Lookup.h"

namespace printing::cf2 {

namespace {
db::Recordset rows(const QString& sql, const QVariantList& params, const char* caller) {
    return db::shared().query(sql, params, QLatin1String(caller));
}

/// "(" + the sum + the unit + ")"; a sum of no lines (Null) leaves the number out.
QString countText(const db::Recordset& rs, const QString& unit) {
    if (rs.isEmpty()) return QStringLiteral("0");
    const QString sum =
        rs.isNull(QStringLiteral("Quantity")) ? QString() : fmt::shortest(rs.number(QStringLiteral("Quantity")));
    return QLatin1Char('(') + sum + QLatin1Char(' ') + unit + QLatin1Char(')');
}

bool allDigits(const QString& key) {
    bool ok = false;
    key.toDouble(&ok);
    return ok;
}
}  // namespace

double GetTotalActualPF(const QString& idNum) {
    return db::lookupNumber(
        QStringLiteral(
            "SELECT COALESCE(SUM(COALESCE(ActualPF, 0)), 0) AS PF FROM Medicare.tbMedDoctors WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("PF"));
}

double GetTotalPFWithBilling(const QString& idNum) {
    const QString key = idNum.trimmed();
    const QString billing =
        allDigits(key) ? QStringLiteral("Billing.tbBillDailyBill") : QStringLiteral("Billing.tbBillOPDailyOut");
    return db::lookupNumber(
        QStringLiteral("SELECT COALESCE((SELECT SUM(ActualPF) FROM Medicare.tbMedDoctors WHERE IDNum = ?), 0)"
                       " + COALESCE((SELECT SUM(Amount) FROM %1 WHERE RevenueID = 'MD' AND IDNum = ?), 0) AS PF")
            .arg(billing),
        {key, key}, QStringLiteral("PF"));
}

void LoadPackageAmount(const QString& packageId) {
    const db::Recordset rs =
        rows(QStringLiteral("SELECT Amount, PF FROM Medicare.tbMedPackage WHERE Status = 1 AND PackageID = ?"),
             {packageId.trimmed()}, "LoadPackageAmount");
    if (rs.isEmpty()) return;
    state().PackagePF = rs.money(QStringLiteral("PF")).toDouble();
    state().PackageAmount = rs.money(QStringLiteral("Amount")).toDouble();
}

QString GetMembershipName(int code) {
    return db::lookupText(QStringLiteral("SELECT Name AS Membership FROM Medicare.tbMedType WHERE Code = ?"), {code},
                          QStringLiteral("Membership"));
}

QString GetAgeMonthsText(const QString& birthDateText, const QString& refDateText) {
    const QString birth = birthDateText.trimmed();
    QDate b =
        birth.isEmpty() || birth == QLatin1String("/  /") ? QDate::currentDate() : dates::parseDate(birthDateText);
    const QDate r = dates::parseDate(refDateText);
    if (!b.isValid() || !r.isValid()) return QStringLiteral("M0");
    if (r.day() < b.day()) {
        // measure from the same day of the month after the birth month
        int d = r.day(), m = b.month() + 1, y = b.year();
        if (m == 13) {
            m = 1;
            ++y;
        }
        if (m == 2) {
            if (y % 4 != 0 && d >= 29) d = 28;
            if (y % 4 == 0 && d >= 30) d = 29;
        }
        b = QDate(y, m, d);
        if (!b.isValid()) b = QDate(y, m, QDate(y, m, 1).daysInMonth());
    }
    const int months = (r.year() - b.year()) * 12 + r.month() - b.month();
    const int years = r.year() - b.year() - (b.month() > r.month() ? 1 : 0);
    return QStringLiteral("M") + QString::number(months - years * 12);
}

void LoadClaimCodes(const QString& idNum, bool rvsIllness, bool caseRates) {
    if (!rvsIllness && !caseRates) return;
    const db::Recordset rs = rows(
        QStringLiteral(
            "SELECT COALESCE(RVS, '') AS RVS, COALESCE(IllnessCode, '') AS IllnessCode, "
            "COALESCE(FirstICDRVS, '') AS FirstICDRVS, COALESCE(SecondICDRVS, '') AS SecondICDRVS, "
            "COALESCE(FirstICDRVSAddOn, '') AS FirstICDRVSAddOn, COALESCE(SecondICDRVSAddOn, '') AS SecondICDRVSAddOn "
            "FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {idNum.trimmed()}, "LoadClaimCodes");
    if (rs.isEmpty()) return;
    if (rvsIllness) {
        state().PatientRVS = rs.text(QStringLiteral("RVS"));
        state().PatientIllnessCode = rs.text(QStringLiteral("IllnessCode"));
    }
    if (caseRates) {
        const QString gap = QStringLiteral("   ");
        state().FirstCaseRateText =
            rs.text(QStringLiteral("FirstICDRVS")) + gap + rs.text(QStringLiteral("FirstICDRVSAddOn"));
        state().SecondCaseRateText =
            rs.text(QStringLiteral("SecondICDRVS")) + gap + rs.text(QStringLiteral("SecondICDRVSAddOn"));
    }
}

void LoadPatientRVSIllness(const QString& idNum) { LoadClaimCodes(idNum, true, false); }

QString GetRoomClass(const QString& idNum) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Fn_GetRoomClass"), {idNum});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("RoomClass"));
}

int GetPatientDays(const QString& idNum) {
    return db::lookupInt(
        QStringLiteral("SELECT COALESCE(PatientDays, 0) AS PatientDays FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("PatientDays"));
}

QString GetSessionCountText(const QString& idNum) {
    const db::Recordset rs = rows(
        QStringLiteral("SELECT SUM(s.Quantity) AS Quantity FROM Inventory.TBINVSTOCKCARD s "
                       "LEFT OUTER JOIN Build_File.tbcoRevenueCode rc ON s.LocationID = rc.LocationID "
                       "WHERE s.IDNUM = ? AND s.PackageID IS NULL AND COALESCE(s.Status, '') = '' "
                       "AND SUBSTR(COALESCE(s.RefNum, ''), 1, 2) NOT IN ('OR', 'AS', 'CC', 'AC') "
                       "AND (CASE WHEN COALESCE(s.LocationID, '') = '' THEN s.RevenueID ELSE rc.RevenueID END) = 'KS'"),
        {idNum}, "GetSessionCountText");
    return countText(rs, QStringLiteral("session/s"));
}

QString GetBloodBagCountText(const QString& idNum) {
    const QString billing = claimkey::isInPatient(idNum) ? QStringLiteral("Billing.tbBillDailyBill")
                                                         : QStringLiteral("Billing.tbBillOPDailyOut");
    const db::Recordset rs = rows(QStringLiteral("SELECT SUM(COALESCE(a.Quantity, 0)) AS Quantity FROM %1 a "
                                                 "LEFT OUTER JOIN Build_File.tbCoLabExam b ON a.ItemID = b.LabExamID "
                                                 "WHERE a.RevenueID = 'LB' AND a.IDNum = ? AND b.MedicareType = '2'")
                                      .arg(billing),
                                  {idNum}, "GetBloodBagCountText");
    return countText(rs, QStringLiteral("bag/s"));
}

bool HasEAECCharges(const QString& idNum) {
    const QString billing =
        allDigits(idNum) ? QStringLiteral("Billing.tbBillDailyBill") : QStringLiteral("Billing.tbBillOPDailyOut");
    return db::lookupExists(
        QStringLiteral("SELECT 1 FROM %1 WHERE RevenueID IN ('EA', 'EC') AND IDNum = ?").arg(billing), {idNum});
}

QString GetBloodComponentTag(const QString& idNum) {
    static const QString items =
        QStringLiteral("('1938', '1939', '1937', '1936', '1935', '228', '229', '230', '234', '235')");
    const bool found = db::lookupExists(
        QStringLiteral(
            "SELECT IDNum FROM Billing.tbBillDailyBill WHERE IDNum = ? AND ItemID IN %1 AND RevenueID = 'LB' "
            "UNION ALL SELECT IDNum FROM Billing.tbBillOPDailyOut WHERE IDNum = ? AND ItemID IN %1 AND RevenueID = "
            "'LB'")
            .arg(items),
        {idNum, idNum});
    return found ? QStringLiteral("BLOOD COMPONENT") : QString();
}

void LoadDiagnosisOperations(const QString& idNum, int firstDiagId, int count) {
    count = std::min(count, kDiagnosisRows);
    if (count < 1) return;
    const db::Recordset rs =
        rows(QStringLiteral("SELECT DiagID, COALESCE(Laterality, '') AS Laterality, COALESCE(RelatedOperation, '') AS "
                            "RelatedOperation, "
                            "COALESCE(DateOfOperation, '') AS DateOfOperation, COALESCE(RVSCode, '') AS RVSCode "
                            "FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND DiagID >= ? AND DiagID < ?"),
             {idNum.trimmed(), firstDiagId, firstDiagId + count}, "LoadDiagnosisOperations");
    for (int i = 0; i < rs.rowCount(); ++i) {
        const int slot = rs.at(i, QStringLiteral("DiagID")).toInt() - firstDiagId + 1;
        if (slot < 1 || slot > count) continue;
        const auto text = [&](const char* column) { return db::Recordset::toText(rs.at(i, QLatin1String(column))); };
        std::array<QString, 6>& row = core::claimForm2Values().DiagnosisRowFields[size_t(slot - 1)];
        row[5] = text("Laterality");
        row[3] = text("RelatedOperation").left(254);
        row[2] = text("RVSCode");
        row[4] = text("DateOfOperation").left(255);
    }
}

void LoadCaseRateCodes(const QString& idNum) { LoadClaimCodes(idNum, false, true); }

}  // namespace printing::cf2
