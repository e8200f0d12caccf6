// Claim Form 2's field map: the values of the open claim given to the page's parameter fields by
// position (hospital 1-8, member 9-17, patient 18-23, confinement 24-29, charges 30-47, signatory
// 48-50, diagnoses 51-52, 74-91, 154-214, the period and client blocks 92-121, 215).
#include "ClaimForm2Fields.h"

#include "ClaimForm2Hooks.h"
#include "ClaimForm2Print.h"
#include "ClaimKey.h"
#include "Components.h"
#include "CurrentUser.h"
#include "Errors.h"
#include "Formats.h"
#include "Globals.h"
#include "Report.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <cmath>

namespace printing::cf2 {

State& state() {
    static State s;
    return s;
}

void resetForClaim() {
    state() = State();
    Globals& gl = g();
    gl.PhysicianPF = gl.SurgeonPF = gl.AnesthesiologistPF = gl.TotalDoctorPF = Money();
    for (auto& row : core::claimForm2Values().DiagnosisRowFields) row = {};
}

QDate admissionDate(const QString& idNum) {
    State& s = state();
    const QString key = claimkey::normalized(idNum);
    if (!key.isEmpty() && key == s.AdmissionKey) return s.Admission;
    const QDate d = dates::parseDate(mdlMembers::GetAdmissionDate(idNum));
    if (!d.isValid())
        throw AppError(QStringLiteral("Claim %1 has no admission date: Claim Form 2 cannot be printed for it.").arg(idNum.trimmed()));
    s.AdmissionKey = key;
    s.Admission = d;
    return d;
}

QString formDate(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

QString formAmount(Money m) { return fmt::number(m, QStringLiteral("##,###,##0.00")); }

void put(report::Report& r, int field, const QVariant& value) { r.parameter(field).addCurrentValue(value); }

namespace {

/// A time as the form prints it: "hh:mm AM" whatever the workstation's locale.
QString formTime(const QDateTime& d) {
    if (!d.isValid()) return {};
    const QTime t = d.time();
    const int hour = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

bool isNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

enum Row { Text = 0, Code = 1, RVS = 2, Operation = 3, OperationDate = 4, Laterality = 5 };

QString row(int n, Row what) { return core::claimForm2Values().DiagnosisRowFields[size_t(n - 1)][what]; }

/// The diagnosis rows of the page: emptied, then filled from the claim's own diagnoses. An
/// all-case-rates page N carries diagnoses 4N-3 to 4N; earlier forms carry the claim's first twenty.
/// Answers the joined descriptions of every diagnosis (field 51).
QString fillDiagnosisRows(const QString& key, bool acr, int page) {
    core::ClaimForm2Values& values = core::claimForm2Values();
    for (auto& r : values.DiagnosisRowFields) r = {};
    const comp::ClaimDiagnosisList& list = ClaimLibrary().ClaimDiagnoses().ClaimDiagnosisList();
    state().DiagnosisCount = list.Count();
    QStringList descriptions;
    for (int i = 1; i <= list.Count(); ++i)
        if (!list.Item(i).DiagnosisText().isEmpty()) descriptions << list.Item(i).DiagnosisText();
    const int first = acr ? (std::max(page, 1) - 1) * kDiagnosesPerPage + 1 : 1;
    const int last = acr ? first + kDiagnosesPerPage - 1 : kDiagnosisRows;
    for (int i = first; i <= std::min(last, list.Count()); ++i) {
        const int slot = i - first + 1;
        auto& r = values.DiagnosisRowFields[size_t(slot - 1)];
        r[Text] = list.Item(i).DiagnosisText();
        r[Code] = list.Item(i).DiagnosisCode();
    }
    // the operations of the page's diagnoses (item n is the diagnosis of DiagID n), in one read
    if (acr && first <= list.Count()) LoadDiagnosisOperations(key, first, std::min(last, list.Count()) - first + 1);
    return descriptions.join(QStringLiteral("; "));
}

}  // namespace

void FillClaimForm2Fields(report::Report& r, bool withICD, bool hideDoctor, int page) {
    Globals& gl = g();
    comp::ClaimStore& claim = ClaimLibrary();

    // 1. membership name
    const QString typeCode = claim.ClaimMember().ClaimMemberTypeCode().trimmed();
    const QString membership = GetMembershipName(typeCode.isEmpty() ? 1 : typeCode.toInt());

    // 2. hospital: the blank forms' header
    FillFormHospitalHeader(r);

    // 3. patient
    put(r, 18, claim.ClaimLastName().trimmed());
    put(r, 19, claim.ClaimFirstName());
    put(r, 20, claim.ClaimMiddleName());
    put(r, 22, claim.ClaimSex());

    // 4. the claim in hand and its admission
    gl.CurrentIDNum = claim.ClaimIDNum();
    const QString key = gl.CurrentIDNum;
    const QDate admitted = admissionDate(key);
    const bool formsPeriod = admitted >= gl.FormsImplementationDate;
    const bool acrPeriod = admitted >= gl.ACRFormsImplementationDate;

    // 5. age: the months of an infant
    const QString age = claim.ClaimAge();
    const double numericAge = isNumber(age) ? age.trimmed().toDouble() : 0;
    const QString birth = modLookup::GetBirthDate(claim.ClaimHospitalNumber());
    if (isClient({"QOFA"})) {
        put(r, 21, age.contains(QLatin1Char('M')) || age.contains(QLatin1Char('D')) ? QStringLiteral("0") : fmt::shortest(numericAge));
    } else {
        put(r, 21, numericAge == 0 ? GetAgeMonthsText(birth, dates::text(claim.ClaimAdmissionDateTime())) : age);
    }

    // 6. member
    comp::ClaimMemberRecord& member = claim.ClaimMember();
    put(r, 9, member.ClaimMemberLastName());
    put(r, 10, member.ClaimMemberFirstName());
    put(r, 11, member.ClaimMemberMiddleName());
    put(r, 12, member.ClaimMemberNumber());
    put(r, 13, member.ClaimMemberStreet());
    put(r, 14, member.ClaimMemberBarangay());
    put(r, 15, member.ClaimMemberProvince());
    put(r, 16, QString());  // the member record keeps no fourth address line
    put(r, 17, member.ClaimMemberZipCode());

    // 7. admitting diagnosis: 254 characters, the rest on the all-case-rates forms' second line
    const QString admitting = claim.ClaimDiagnoses().ClaimAdmittingDiagnosis();
    put(r, 23, admitting.left(254));
    if (admitted > gl.ACRFormsImplementationDate) put(r, 215, admitting.mid(254, 254));

    // 8. confinement dates
    const QDateTime admission = claim.ClaimAdmissionDateTime();
    const QDateTime discharge = dates::parse(claim.ClaimDischargeDateTime());
    put(r, 24, formDate(admission.date()));
    put(r, 25, formDate(discharge.date()));
    put(r, 26, formTime(admission));
    put(r, 27, formTime(discharge));
    put(r, 29, claim.ClaimCondition() == QLatin1String("E") ? formDate(discharge.date()) : QStringLiteral("n/a"));

    // 9. cash medicines
    const bool cashMeds = gl.isAllowCashMeds && mdlMembers::IsCashMeds(key);

    // 10. confinement days
    int storedDays = 0;
    if (isClient({"ZUH"}) && !claimkey::isInPatient(key)) {
        put(r, 28, QStringLiteral("0"));
    } else if (gl.IsAllowEditPatientDays && (storedDays = GetPatientDays(key)) > 0) {
        put(r, 28, QString::number(storedDays));
    } else {
        const qint64 days = admission.isValid() && discharge.isValid() ? admission.date().daysTo(discharge.date()) : 0;
        put(r, 28, days == 0 ? QString() : QString::number(days));
    }

    // 11-16. charges
    const comp::ChargeBreakdownRecord& b = claim.ClaimComputation().ClaimChargeBreakdown();
    const Money actual[] = {b.BreakdownActualRoomBoard(), b.BreakdownActualDrugs(), b.BreakdownActualOthers(), b.BreakdownActualOR(),
                            b.BreakdownActualOutside()};
    const Money hospitalClaim[] = {b.BreakdownHospitalRoomBoard(), b.BreakdownHospitalDrugs(), b.BreakdownHospitalOthers(),
                                   b.BreakdownHospitalOR(), b.BreakdownHospitalOutside()};
    const Money patientClaim[] = {b.BreakdownPatientRoomBoard(), b.BreakdownPatientDrugs(), b.BreakdownPatientOthers(),
                                  b.BreakdownPatientOR(), b.BreakdownPatientOutside()};
    Money actualTotal, hospitalTotal, patientTotal;
    for (int i = 0; i < 5; ++i) {
        put(r, 30 + i, formAmount(actual[i]));
        actualTotal += actual[i];
        hospitalTotal += hospitalClaim[i];
        patientTotal += patientClaim[i];
    }
    Money totalCharges = actualTotal;
    if (isClient({"FARNEB"}) && core::claimForm2Values().IsMaternityPackage) {
        totalCharges = actualTotal - Money::fromDouble(fmt::readNumber(modLookup::GetTempActualTotal(key, QStringLiteral("5"))));
    } else if (isClient({"XEB"}) && cashMeds && formsPeriod) {
        totalCharges = actualTotal - actual[4];
    } else if (isClient({"TANOK", "TUVO"})) {
        if (modLookup::HasPackage(key)) totalCharges += Money::fromDouble(GetTotalActualPF(key));
    } else if (isClient({"FOY"})) {
        if (modLookup::HasPackage(key)) totalCharges += Money::fromDouble(GetTotalPFWithBilling(key));
    }
    put(r, 45, formAmount(totalCharges));
    for (int i = 0; i < 5; ++i) put(r, 35 + i, formAmount(hospitalClaim[i]));
    if (modLookup::HasPackage(key)) {
        LoadPackageAmount(modLookup::GetFirstICDRVS(key));
        put(r, 46, formAmount(Money::fromDouble(state().PackageAmount)));
    } else {
        put(r, 46, formAmount(hospitalTotal));
    }
    if (!isClient({"TUVO"})) {
        for (int i = 0; i < 5; ++i) put(r, 40 + i, formAmount(patientClaim[i]));
        put(r, 47, formAmount(patientTotal));
    }
    state().TotalHospitalDeduction = patientTotal;

    // 17. signatory and date
    comp::ClaimSignatoryRecord& signatory = claim.ClaimSignatory();
    put(r, 48, gl.isAllowSignatoryUserAccount ? CurrentUser().EmployeeName() : signatory.SignatoryName());
    put(r, 49, formDate(QDate::currentDate()));
    put(r, 50, signatory.SignatoryCapacity());

    // 19. diagnoses; the claim's case-rate texts (all-case-rates forms) and its RVS and illness codes
    // (item 27, with the diagnosis codes) in one read
    LoadClaimCodes(key, withICD, acrPeriod);
    const QString descriptions = fillDiagnosisRows(key, acrPeriod, page);
    put(r, 51, descriptions.left(255));

    if (withICD) {
        // 21. diagnosis rows 1 to 7
        for (int n = 1; n <= 5; ++n) put(r, 73 + n, row(n, Text).left(255));
        for (int n = 1; n <= 5; ++n) put(r, 78 + n, row(n, Code).left(255));
        put(r, 89, row(6, Code).left(255));
        put(r, 90, row(7, Code).left(255));
        put(r, 87, row(6, Text).left(255));
        put(r, 88, row(7, Text).left(255));
        // 22. case code
        put(r, 52, claim.ClaimCaseCode().isEmpty() ? QStringLiteral("O") : claim.ClaimCaseCode());
        // 23. rows 8 to 12 and the operations of the all-case-rates forms
        if (acrPeriod) {
            const int texts[] = {197, 198, 201, 202, 203}, codes[] = {199, 200, 204, 205, 206};
            for (int i = 0; i < 5; ++i) put(r, texts[i], row(8 + i, Text).left(255));
            for (int i = 0; i < 5; ++i) put(r, codes[i], row(8 + i, Code).left(255));
            for (int n = 1; n <= 10; ++n) put(r, 153 + n, row(n, Laterality));
            put(r, 213, row(11, Laterality));
            put(r, 214, row(12, Laterality));
            for (int n = 1; n <= 10; ++n) put(r, 163 + n, row(n, Operation).left(255));
            put(r, 209, row(11, Operation).left(255));
            put(r, 210, row(12, Operation).left(255));
            for (int n = 1; n <= 10; ++n) put(r, 173 + n, row(n, RVS).left(255));
            put(r, 207, row(11, RVS).left(255));
            put(r, 208, row(12, RVS).left(255));
            for (int n = 1; n <= 10; ++n) put(r, 183 + n, row(n, OperationDate).left(255));
            put(r, 211, row(11, OperationDate).left(255));
            put(r, 212, row(12, OperationDate).left(255));
            put(r, 194, state().FirstCaseRateText);
            put(r, 195, state().SecondCaseRateText);
        }
        // 24-26
        put(r, 86, gl.CurrentIDNum);
        put(r, 91, ClaimLibrary().ClaimDiagnoses().ClaimDiagnosisList().Count());
        if (formsPeriod || !isClient({"TANOK"})) put(r, 92, membership);
        if (gl.isAllowCashMeds) put(r, 93, cashMeds);
        // 27: read with the diagnoses (LoadClaimCodes)
        // 28. the blocks by client and period
        if (!isClient({"TUVO"}) || formsPeriod) {
            put(r, 95, state().PatientRVS);
            put(r, 96, state().PatientIllnessCode);
            put(r, 97, mdlMembers::GetUserInitial().trimmed());
            put(r, 98, gl.PatientBirthDate.trimmed());
            if (isClient({"VULK", "TUVO"})) {
                if (formsPeriod) {
                    const bool package = modLookup::HasPackage(key);
                    put(r, 108, package);
                    LoadPackageAmount(modLookup::GetFirstICDRVS(key));
                    put(r, 110, package ? formAmount(Money::fromDouble(state().PackagePF)) : QStringLiteral("0.00"));
                    put(r, 97, GetRoomClass(key).trimmed());
                }
            } else if (formsPeriod && !acrPeriod) {
                if (isClient({"RAVO"})) {
                    const core::ClaimForm2Values& v = core::claimForm2Values();
                    const QString claimKey = claim.ClaimIDNum();
                    put(r, 111, v.PayServiceText);
                    put(r, 112, v.PayToText);
                    put(r, 113, modLookup::IsHemoPatient(claimKey));
                    put(r, 114, GetBloodComponentTag(claimKey));
                    put(r, 115, modLookup::GetERTag(claimKey));
                    put(r, 116, modLookup::GetPackageName(claimKey));
                    put(r, 117, HasEAECCharges(claimKey));
                    put(r, 118, v.TransDatesText);
                    put(r, 119, hideDoctor);
                    put(r, 120, GetSessionCountText(claimKey));
                    put(r, 121, GetBloodBagCountText(claimKey));
                }
                put(r, 108, modLookup::HasPackage(key));
                put(r, 97, GetRoomClass(key).trimmed());
            }
        } else {
            // client TUVO before the forms' date: rows 8 to 14, HMO and discount amounts
            const int texts[] = {197, 198, 201, 202, 203}, codes[] = {199, 200, 204, 205, 206};
            for (int i = 0; i < 5; ++i) put(r, texts[i], row(8 + i, Text).left(255));
            put(r, 99, row(13, Text).left(255));
            put(r, 100, row(14, Text).left(255));
            for (int i = 0; i < 5; ++i) put(r, codes[i], row(8 + i, Code).left(255));
            put(r, 106, row(13, Code).left(255));
            put(r, 107, row(14, Code).left(255));
            Money hmo[4], discount[4], hmoTotal, discountTotal;
            for (int k = 0; k < 4; ++k) {
                hmo[k] = mdlMembers::GetHMOAmount(key, QString::number(k + 1));
                discount[k] = mdlMembers::GetDiscountAmount(key, QString::number(k + 1));
                hmoTotal += hmo[k];
                discountTotal += discount[k];
            }
            for (int k = 0; k < 4; ++k) put(r, 110 + k, formAmount(hmo[k]));
            put(r, 114, formAmount(hmoTotal));
            for (int k = 0; k < 4; ++k) put(r, 115 + k, formAmount(discount[k]));
            put(r, 119, formAmount(discountTotal));
            for (int k = 0; k < 4; ++k) put(r, 40 + k, formAmount(patientClaim[k] - (hmo[k] + discount[k])));
            put(r, 44, formAmount(patientClaim[4]));
            put(r, 47, formAmount(patientTotal - (hmoTotal + discountTotal)));
        }
    }

    // 29. the RVS codes are printed only from the load of the same print
    for (auto& r2 : core::claimForm2Values().DiagnosisRowFields) r2[RVS].clear();
}

}  // namespace printing::cf2
