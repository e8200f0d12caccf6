// The look-ups of Claim Form 2's fillers: doctors' fee totals, package amounts, membership name,
// months of an infant's age, RVS and illness codes, room class, patient days, the special-service
// tags, the diagnosis operation slots and the case-rate codes.
#include "ClaimForm2Fields.h"

#include "CaseRatesData.h"
#include "ChargesData.h"
#include "ClaimDoctorsData.h"
#include "ClaimForm2Hooks.h"
#include "ClaimKey.h"
#include "ClaimsData.h"
#include "CodeTablesData.h"
#include "Connection.h"
#include "DiagnosesData.h"
#include "Formats.h"

namespace printing::cf2 {

namespace {
/// "(" + the sum + the unit + ")"; a sum of no lines (Null) leaves the number out.
QString countText(const std::optional<double>& sum, const QString& unit) {
    // A sum of 3 sessions gives "(3 session/s)". Without a sum the blank before the unit stays: "(
    // session/s)".
    return QLatin1Char('(') + (sum ? fmt::shortest(*sum) : QString()) + QLatin1Char(' ') + unit + QLatin1Char(')');
}

bool allDigits(const QString& key) {
    bool ok = false;
    key.toDouble(&ok);
    return ok;
}
}  // namespace

double GetTotalActualPF(const QString& idNum) {
    return database::claimdoctors::actualPFTotal(db::shared(), idNum.trimmed()).toDouble();
}

// The query is also told whether the trimmed identifier reads as a number.
double GetTotalPFWithBilling(const QString& idNum) {
    const QString key = idNum.trimmed();
    return database::claimdoctors::actualPFWithBilling(db::shared(), key, allDigits(key)).toDouble();
}

void LoadPackageAmount(const QString& packageId) {
    const auto package = database::caserates::packageInForce(db::shared(), packageId.trimmed());
    // With no package in force the state keeps its earlier amounts; it is resetForClaim, at the
    // start of a print, that clears the claim's state.
    if (!package) return;
    state().PackagePF = package->pf;
    state().PackageAmount = package->amount;
}

QString GetMembershipName(int code) { return database::codes::memberTypeName(db::shared(), code); }

// Gives the months left over after the full years, 0 to 11, not the whole age in months. Birth
// 01/20/2014 and reference 05/05/2015 move the birth to 02/05/2014: 15 months less one year gives
// M3.
QString GetAgeMonthsText(const QString& birthDateText, const QString& refDateText) {
    const QString birth = birthDateText.trimmed();
    // An empty birth date, or a date mask with only its slashes, counts as today.
    QDate b =
        birth.isEmpty() || birth == QLatin1String("/  /") ? QDate::currentDate() : dates::parseDate(birthDateText);
    const QDate r = dates::parseDate(refDateText);
    // A date that cannot be read gives the same text as an age of no months.
    if (!b.isValid() || !r.isValid()) return QStringLiteral("M0");
    if (r.day() < b.day()) {
        // measure from the same day of the month after the birth month
        int d = r.day(), m = b.month() + 1, y = b.year();
        if (m == 13) {
            m = 1;
            ++y;
        }
        // February may lack the reference day. Birth 01/31/2014 with reference 03/30/2014 would
        // ask for February 30; it becomes 02/28/2014, and the result is M1.
        if (m == 2) {
            if (y % 4 != 0 && d >= 29) d = 28;
            if (y % 4 == 0 && d >= 30) d = 29;
        }
        b = QDate(y, m, d);
        // The division by four takes 1900 and 2100 for leap years; February 29 of such a year is
        // invalid and falls back to the month's last day.
        if (!b.isValid()) b = QDate(y, m, QDate(y, m, 1).daysInMonth());
    }
    const int months = (r.year() - b.year()) * 12 + r.month() - b.month();
    // Comparing months is enough here, because the birth day is no longer later than the reference
    // day.
    const int years = r.year() - b.year() - (b.month() > r.month() ? 1 : 0);
    return QStringLiteral("M") + QString::number(months - years * 12);
}

// One read of the claim serves both groups of codes, and only the groups asked for are changed. A
// claim that is not found changes neither.
void LoadClaimCodes(const QString& idNum, bool rvsIllness, bool caseRates) {
    if (!rvsIllness && !caseRates) return;
    const auto codes = database::claims::claimCodes(db::shared(), idNum.trimmed());
    if (!codes) return;
    if (rvsIllness) {
        state().PatientRVS = codes->rvs;
        state().PatientIllnessCode = codes->illnessCode;
    }
    if (caseRates) {
        // The three blanks are added even when there is no add-on code, so the text then ends in
        // blanks.
        const QString gap = QStringLiteral("   ");
        state().FirstCaseRateText = codes->firstICDRVS + gap + codes->firstICDRVSAddOn;
        state().SecondCaseRateText = codes->secondICDRVS + gap + codes->secondICDRVSAddOn;
    }
}

void LoadPatientRVSIllness(const QString& idNum) { LoadClaimCodes(idNum, true, false); }

QString GetRoomClass(const QString& idNum) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Fn_GetRoomClass"), {idNum});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("RoomClass"));
}

int GetPatientDays(const QString& idNum) { return database::claims::patientDays(db::shared(), idNum.trimmed()); }

QString GetSessionCountText(const QString& idNum) {
    return countText(database::charges::sessionCount(db::shared(), idNum), QStringLiteral("session/s"));
}

QString GetBloodBagCountText(const QString& idNum) {
    return countText(database::charges::bloodBagCount(db::shared(), idNum, claimkey::isInPatient(idNum)),
                     QStringLiteral("bag/s"));
}

bool HasEAECCharges(const QString& idNum) {
    return database::charges::hasEmergencyCharges(db::shared(), idNum, allDigits(idNum));
}

QString GetBloodComponentTag(const QString& idNum) {
    return database::charges::hasBloodComponent(db::shared(), idNum) ? QStringLiteral("BLOOD COMPONENT") : QString();
}

void LoadDiagnosisOperations(const QString& idNum, int firstDiagId, int count) {
    // Keeps each slot accepted below within the rows of DiagnosisRowFields.
    count = std::min(count, kDiagnosisRows);
    if (count < 1) return;
    for (const database::diagnoses::DiagnosisOperation& op :
         database::diagnoses::diagnosisOperations(db::shared(), idNum.trimmed(), firstDiagId, count)) {
        // Slots follow the diagnosis identifiers, not the order of the rows: with firstDiagId 7,
        // identifier 9 is slot 3 and fills index 2.
        const int slot = op.diagId - firstDiagId + 1;
        if (slot < 1 || slot > count) continue;
        std::array<QString, 6>& row = core::claimForm2Values().DiagnosisRowFields[size_t(slot - 1)];
        // Columns 0 and 1 of the row are left as they are, as is the whole row of a diagnosis
        // without an operation. Of two operations with one identifier, the later one read stays.
        row[5] = op.laterality;
        row[3] = op.relatedOperation.left(254);
        row[2] = op.rvsCode;
        row[4] = op.dateOfOperation.left(255);
    }
}

void LoadCaseRateCodes(const QString& idNum) { LoadClaimCodes(idNum, false, true); }

}  // namespace printing::cf2
