// Claim Form 2's field map: the values of the open claim given to the page's parameter fields by
// position (hospital 1-8, member 9-17, patient 18-23, confinement 24-29, charges 30-47, signatory
// 48-50, diagnoses 51-52, 74-91, 154-214, the period and client blocks 92-121, 215).
#include "ClaimForm2Fields.h"

#include "ClaimForm2Hooks.h"
#include "ClaimForm2Print.h"
#include "ClaimKey.h"
#include "ClaimPeriod.h"
#include "Components.h"
#include "CurrentUser.h"
#include "Errors.h"
#include "Formats.h"
#include "Globals.h"
#include "PatientAge.h"
#include "PrintingOptions.h"
#include "Report.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <array>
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
    const QDate d = mdlMembers::GetAdmissionDate(idNum);
    if (!d.isValid())
        throw AppError(QStringLiteral("Claim %1 has no admission date: Claim Form 2 cannot be printed for it.")
                           .arg(idNum.trimmed()));
    s.AdmissionKey = key;
    s.Admission = d;
    return d;
}

QString formDate(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

QString formAmount(Money m) { return fmt::number(m, QStringLiteral("##,###,##0.00")); }

void put(report::Report& r, field::Field f, const QVariant& value) { r.parameter(f).addCurrentValue(value); }

namespace field {

namespace {
/// A field of a row of 1 to 14 (12 for the operations) from its table; an unknown row is a fault of the caller.
Field ofRow(const std::initializer_list<int>& fields, int n) {
    Q_ASSERT(n >= 1 && n <= int(fields.size()));
    return Field(fields.begin()[n - 1]);
}
}  // namespace

Field diagnosisText(int n) { return ofRow({74, 75, 76, 77, 78, 87, 88, 197, 198, 201, 202, 203, 99, 100}, n); }
Field diagnosisCode(int n) { return ofRow({79, 80, 81, 82, 83, 89, 90, 199, 200, 204, 205, 206, 106, 107}, n); }
Field laterality(int n) { return ofRow({154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 213, 214}, n); }
Field relatedOperation(int n) { return ofRow({164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 209, 210}, n); }
Field operationRVS(int n) { return ofRow({174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 207, 208}, n); }
Field operationDate(int n) { return ofRow({184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 211, 212}, n); }

}  // namespace field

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

/// The diagnosis rows: emptied, then filled from the claim's own diagnoses. Every all-case-rates page
/// carries diagnoses 1 to 12 with the operations of the claim's diagnoses (the rest reach only the
/// final diagnosis field); earlier forms carry the claim's first twenty.
/// Answers the joined descriptions of every diagnosis (the final diagnosis field).
QString fillDiagnosisRows(const QString& key, bool acr) {
    core::ClaimForm2Values& values = core::claimForm2Values();
    for (auto& r : values.DiagnosisRowFields) r = {};
    const comp::ClaimDiagnosisList& list = ClaimLibrary().ClaimDiagnoses().ClaimDiagnosisList();
    state().DiagnosisCount = list.Count();
    QStringList descriptions;
    for (int i = 1; i <= list.Count(); ++i)
        if (!list.Item(i).DiagnosisText().isEmpty()) descriptions << list.Item(i).DiagnosisText();
    const int last = std::min(acr ? kDiagnosisRowsPrinted : kDiagnosisRows, list.Count());
    for (int i = 1; i <= last; ++i) {
        auto& r = values.DiagnosisRowFields[size_t(i - 1)];
        r[Text] = list.Item(i).DiagnosisText();
        r[Code] = list.Item(i).DiagnosisCode();
    }
    // the operations of the claim's diagnoses (item n is the diagnosis of DiagID n), in one read
    if (acr) LoadDiagnosisOperations(key, 1, list.Count());
    return descriptions.join(QStringLiteral("; "));
}

/// The patient's names and sex.
void fillPatient(report::Report& r, comp::ClaimStore& claim) {
    put(r, field::PatientLastName, claim.ClaimLastName().trimmed());
    put(r, field::PatientFirstName, claim.ClaimFirstName());
    put(r, field::PatientMiddleName, claim.ClaimMiddleName());
    put(r, field::PatientSex, claim.ClaimSex());
}

/// The patient's age at admission (`patientage`): the whole years, an infant's months as "M5" (0 where
/// the options say so). Without a birth date the claim's own age stands, when it is a number above 0.
void fillAge(report::Report& r, comp::ClaimStore& claim) {
    const QString age = claim.ClaimAge();
    const double numericAge = isNumber(age) ? age.trimmed().toDouble() : 0;
    const QDate birth = dates::parseDate(modLookup::GetBirthDate(claim.ClaimHospitalNumber()));
    const std::optional<patientage::Age> atAdmission =
        patientage::atAdmission(birth, claim.ClaimAdmissionDateTime().date());
    QString text;
    if (atAdmission)
        text = printingOptions().infantAgeZero && atAdmission->years == 0 ? QStringLiteral("0")
                                                                          : patientage::text(*atAdmission);
    else if (numericAge > 0)
        text = fmt::shortest(numericAge);
    put(r, field::PatientAge, text);
}

/// The member's names, number and address.
void fillMember(report::Report& r, comp::ClaimMemberRecord& member) {
    put(r, field::MemberLastName, member.ClaimMemberLastName());
    put(r, field::MemberFirstName, member.ClaimMemberFirstName());
    put(r, field::MemberMiddleName, member.ClaimMemberMiddleName());
    put(r, field::MemberNumber, member.ClaimMemberNumber());
    put(r, field::MemberStreet, member.ClaimMemberStreet());
    put(r, field::MemberBarangay, member.ClaimMemberBarangay());
    put(r, field::MemberProvince, member.ClaimMemberProvince());
    put(r, field::MemberAddressLine4, QString());  // the member record keeps no fourth address line
    put(r, field::MemberZipCode, member.ClaimMemberZipCode());
}

/// The admitting diagnosis (254 characters, the rest on the all-case-rates forms' second line) and the
/// confinement's dates and times, with the date of death of a patient who expired.
void fillConfinement(report::Report& r, comp::ClaimStore& claim, const QDate& admitted) {
    const QString admitting = claim.ClaimDiagnoses().ClaimAdmittingDiagnosis();
    put(r, field::AdmittingDiagnosis, admitting.left(254));
    if (claimperiod::allCaseRatesAfterFirstDay(admitted))
        put(r, field::AdmittingDiagnosisContinued, admitting.mid(254, 254));

    const QDateTime admission = claim.ClaimAdmissionDateTime();
    const QDateTime discharge = dates::parse(claim.ClaimDischargeDateTime());
    put(r, field::AdmissionDate, formDate(admission.date()));
    put(r, field::DischargeDate, formDate(discharge.date()));
    put(r, field::AdmissionTime, formTime(admission));
    put(r, field::DischargeTime, formTime(discharge));
    put(r, field::DateOfDeath, claim.ClaimExpired() ? formDate(discharge.date()) : QStringLiteral("n/a"));
}

/// The confinement days: "0" for an out-patient's where the options say so, the stored days where edited, else
/// the days from admission to discharge (blank for none).
void fillDays(report::Report& r, comp::ClaimStore& claim, const QString& key) {
    const Globals& gl = g();
    const QDateTime admission = claim.ClaimAdmissionDateTime();
    const QDateTime discharge = dates::parse(claim.ClaimDischargeDateTime());
    int storedDays = 0;
    if (printingOptions().visitDaysZero && !claimkey::isInPatient(key)) {
        put(r, field::Days, QStringLiteral("0"));
    } else if (gl.IsAllowEditPatientDays && (storedDays = GetPatientDays(key)) > 0) {
        put(r, field::Days, QString::number(storedDays));
    } else {
        const qint64 days = admission.isValid() && discharge.isValid() ? admission.date().daysTo(discharge.date()) : 0;
        put(r, field::Days, days == 0 ? QString() : QString::number(days));
    }
}

/// The patient's claim by kind of charge (room and board, drugs, others, operating room, outside) and
/// its total, as the charges block printed them.
struct PatientShare {
    std::array<Money, 5> byKind;
    Money total;
};

/// The charges: the actual charges, the hospital's and the patient's claim by kind and their totals.
/// The total of actual charges follows the client's rule; the hospital's total is the package amount
/// for a claim of the dated schedule with a package, else the sum of the hospital's claim by kind. Answers the
/// patient's claim, which the older sheet prints again.
PatientShare fillCharges(report::Report& r, comp::ClaimStore& claim, const QString& key, bool cashMeds,
                         bool formsPeriod, bool allCaseRates) {
    const comp::ChargeBreakdownRecord& b = claim.ClaimComputation().ClaimChargeBreakdown();
    const Money actual[] = {b.BreakdownActualRoomBoard(), b.BreakdownActualDrugs(), b.BreakdownActualOthers(),
                            b.BreakdownActualOR(), b.BreakdownActualOutside()};
    const Money hospitalClaim[] = {b.BreakdownHospitalRoomBoard(), b.BreakdownHospitalDrugs(),
                                   b.BreakdownHospitalOthers(), b.BreakdownHospitalOR(), b.BreakdownHospitalOutside()};
    const std::array<Money, 5> patientClaim = {b.BreakdownPatientRoomBoard(), b.BreakdownPatientDrugs(),
                                               b.BreakdownPatientOthers(), b.BreakdownPatientOR(),
                                               b.BreakdownPatientOutside()};
    Money actualTotal, hospitalTotal, patientTotal;
    for (int i = 0; i < 5; ++i) {
        put(r, field::at(field::ActualCharges, i), formAmount(actual[i]));
        actualTotal += actual[i];
        hospitalTotal += hospitalClaim[i];
        patientTotal += patientClaim[size_t(i)];
    }
    Money totalCharges = actualTotal;
    if (printingOptions().totalCharges == TotalCharges::LessMaternityPackage &&
        core::claimForm2Values().IsMaternityPackage) {
        totalCharges = actualTotal - Money::fromText(modLookup::GetTempActualTotal(key, QStringLiteral("5")));
    } else if (printingOptions().totalCharges == TotalCharges::LessOutsideWithCashMedicines && cashMeds &&
               formsPeriod) {
        totalCharges = actualTotal - actual[4];
    } else if (printingOptions().totalCharges == TotalCharges::PackagePlusDoctorsActual) {
        if (modLookup::HasPackage(key)) totalCharges += Money::fromDouble(GetTotalActualPF(key));
    } else if (printingOptions().totalCharges == TotalCharges::PackagePlusDoctorsBilled) {
        if (modLookup::HasPackage(key)) totalCharges += Money::fromDouble(GetTotalPFWithBilling(key));
    }
    put(r, field::TotalActualCharges, formAmount(totalCharges));
    for (int i = 0; i < 5; ++i) put(r, field::at(field::HospitalClaim, i), formAmount(hospitalClaim[i]));
    // a package of the dated schedule is claimed whole; an all-case-rates claim's package is its case
    // rate, not a package of that table: its total is the insurer's share the computation gave
    Money hospitalClaimTotal = hospitalTotal;
    if (!allCaseRates && modLookup::HasPackage(key)) {
        LoadPackageAmount(modLookup::GetFirstICDRVS(key));
        if (state().PackageAmount != Money()) hospitalClaimTotal = state().PackageAmount;
    }
    put(r, field::TotalHospitalClaim, formAmount(hospitalClaimTotal));
    if (printingOptions().patientClaimColumns) {
        for (int i = 0; i < 5; ++i) put(r, field::at(field::PatientClaim, i), formAmount(patientClaim[size_t(i)]));
        put(r, field::TotalPatientClaim, formAmount(patientTotal));
    }
    state().TotalHospitalDeduction = patientTotal;
    return {patientClaim, patientTotal};
}

/// Who certifies the claim (the user logged in, where the installation signs with user accounts), the
/// date signed and the capacity.
void fillSignatory(report::Report& r, comp::ClaimStore& claim) {
    const Globals& gl = g();
    comp::ClaimSignatoryRecord& signatory = claim.ClaimSignatory();
    put(r, field::CertifiedBy,
        gl.isAllowSignatoryUserAccount ? CurrentUser().EmployeeName() : signatory.SignatoryName());
    put(r, field::DateSigned, formDate(QDate::currentDate()));
    put(r, field::CertifierCapacity, signatory.SignatoryCapacity());
}

/// The diagnosis rows 1 to 7 and the case code; on the all-case-rates forms rows 8 to 12, every row's
/// laterality and operation, and the two case rates.
void fillDiagnosisCodes(report::Report& r, comp::ClaimStore& claim, bool acrPeriod) {
    for (int n = 1; n <= 5; ++n) put(r, field::diagnosisText(n), row(n, Text).left(255));
    for (int n = 1; n <= 5; ++n) put(r, field::diagnosisCode(n), row(n, Code).left(255));
    put(r, field::diagnosisCode(6), row(6, Code).left(255));
    put(r, field::diagnosisCode(7), row(7, Code).left(255));
    put(r, field::diagnosisText(6), row(6, Text).left(255));
    put(r, field::diagnosisText(7), row(7, Text).left(255));
    put(r, field::CaseCode, claim.ClaimCaseCode().isEmpty() ? QStringLiteral("O") : claim.ClaimCaseCode());
    if (acrPeriod) {
        for (int n = 8; n <= 12; ++n) put(r, field::diagnosisText(n), row(n, Text).left(255));
        for (int n = 8; n <= 12; ++n) put(r, field::diagnosisCode(n), row(n, Code).left(255));
        for (int n = 1; n <= 12; ++n) put(r, field::laterality(n), row(n, Laterality));
        for (int n = 1; n <= 12; ++n) put(r, field::relatedOperation(n), row(n, Operation).left(255));
        for (int n = 1; n <= 12; ++n) put(r, field::operationRVS(n), row(n, RVS).left(255));
        for (int n = 1; n <= 12; ++n) put(r, field::operationDate(n), row(n, OperationDate).left(255));
        put(r, field::FirstCaseRate, state().FirstCaseRateText);
        put(r, field::SecondCaseRate, state().SecondCaseRateText);
    }
}

/// The codes, the preparer and the birth date, then the package and room blocks by client and period:
/// the package block in the forms period, the others between the forms and the all case rates
/// (client RAVO's own fields first).
void fillPeriodBlocks(report::Report& r, comp::ClaimStore& claim, const QString& key, bool formsPeriod, bool acrPeriod,
                      bool hideDoctor) {
    const Globals& gl = g();
    put(r, field::PatientRVS, state().PatientRVS);
    put(r, field::IllnessCode, state().PatientIllnessCode);
    put(r, field::PreparedBy, mdlMembers::GetUserInitial().trimmed());
    put(r, field::BirthDate, gl.PatientBirthDate.trimmed());
    if (printingOptions().packageBlock) {
        if (formsPeriod) {
            const bool package = modLookup::HasPackage(key);
            put(r, field::Package, package);
            LoadPackageAmount(modLookup::GetFirstICDRVS(key));
            put(r, field::PackagePF, package ? formAmount(state().PackagePF) : QStringLiteral("0.00"));
            put(r, field::RoomClass, GetRoomClass(key).trimmed());
        }
    } else if (formsPeriod && !acrPeriod) {
        if (printingOptions().payServiceBlock) {
            const core::ClaimForm2Values& v = core::claimForm2Values();
            const QString claimKey = claim.ClaimIDNum();
            put(r, field::PayService, v.PayServiceText);
            put(r, field::PayTo, v.PayToText);
            put(r, field::HemodialysisPatient, modLookup::IsHemoPatient(claimKey));
            put(r, field::BloodComponent, GetBloodComponentTag(claimKey));
            put(r, field::EmergencyRoomTag, modLookup::GetERTag(claimKey));
            put(r, field::PackageName, modLookup::GetPackageName(claimKey));
            put(r, field::EAECCharges, HasEAECCharges(claimKey));
            put(r, field::TransfusionDates, v.TransDatesText);
            put(r, field::HideDoctor, hideDoctor);
            put(r, field::SessionCount, GetSessionCountText(claimKey));
            put(r, field::BloodBagCount, GetBloodBagCountText(claimKey));
        }
        put(r, field::Package, modLookup::HasPackage(key));
        put(r, field::RoomClass, GetRoomClass(key).trimmed());
    }
}

/// The older sheet before the forms' date: diagnosis rows 8 to 14, the HMO and discount amounts by kind of
/// charge, and the patient's claim less them.
void fillOldFormDeductions(report::Report& r, const QString& key, const PatientShare& patient) {
    const std::array<Money, 5>& patientClaim = patient.byKind;
    for (int n = 8; n <= 14; ++n) put(r, field::diagnosisText(n), row(n, Text).left(255));
    for (int n = 8; n <= 14; ++n) put(r, field::diagnosisCode(n), row(n, Code).left(255));
    Money hmo[4], discount[4], hmoTotal, discountTotal;
    for (int k = 0; k < 4; ++k) {
        hmo[k] = mdlMembers::GetHMOAmount(key, QString::number(k + 1));
        discount[k] = mdlMembers::GetDiscountAmount(key, QString::number(k + 1));
        hmoTotal += hmo[k];
        discountTotal += discount[k];
    }
    for (int k = 0; k < 4; ++k) put(r, field::at(field::HmoAmounts, k), formAmount(hmo[k]));
    put(r, field::HmoTotal, formAmount(hmoTotal));
    for (int k = 0; k < 4; ++k) put(r, field::at(field::DiscountAmounts, k), formAmount(discount[k]));
    put(r, field::DiscountTotal, formAmount(discountTotal));
    for (int k = 0; k < 4; ++k)
        put(r, field::at(field::PatientClaim, k), formAmount(patientClaim[size_t(k)] - (hmo[k] + discount[k])));
    put(r, field::PatientClaimOutside, formAmount(patientClaim[4]));
    put(r, field::TotalPatientClaim, formAmount(patient.total - (hmoTotal + discountTotal)));
}

}  // namespace

void FillClaimForm2Fields(report::Report& r, bool withICD, bool hideDoctor) {
    Globals& gl = g();
    comp::ClaimStore& claim = ClaimLibrary();

    // the membership's name, the hospital (the blank forms' header) and the patient
    const QString typeCode = claim.ClaimMember().ClaimMemberTypeCode().trimmed();
    const QString membership = GetMembershipName(typeCode.isEmpty() ? 1 : typeCode.toInt());
    FillFormHospitalHeader(r);
    fillPatient(r, claim);

    // the claim in hand and its admission, which decides the form's period
    gl.CurrentIDNum = claim.ClaimIDNum();
    const QString key = gl.CurrentIDNum;
    const QDate admitted = admissionDate(key);
    const bool formsPeriod = claimperiod::newForms(admitted);
    const bool acrPeriod = claimperiod::allCaseRates(admitted);

    fillAge(r, claim);
    fillMember(r, claim.ClaimMember());
    fillConfinement(r, claim, admitted);
    const bool cashMeds = gl.isAllowCashMeds && mdlMembers::IsCashMeds(key);
    fillDays(r, claim, key);
    const PatientShare patient = fillCharges(r, claim, key, cashMeds, formsPeriod, acrPeriod);
    fillSignatory(r, claim);

    // the diagnoses; the claim's case-rate texts (all-case-rates forms) and its RVS and illness codes
    // (with the diagnosis codes) in one read
    LoadClaimCodes(key, withICD, acrPeriod);
    const QString descriptions = fillDiagnosisRows(key, acrPeriod);
    put(r, field::FinalDiagnosis, descriptions.left(255));

    if (withICD) {
        fillDiagnosisCodes(r, claim, acrPeriod);
        // the claim's key, its diagnoses' count, the membership and the cash medicines
        put(r, field::ClaimKey, gl.CurrentIDNum);
        put(r, field::DiagnosisCount, ClaimLibrary().ClaimDiagnoses().ClaimDiagnosisList().Count());
        if (formsPeriod || printingOptions().membershipBeforeForms) put(r, field::Membership, membership);
        if (gl.isAllowCashMeds) put(r, field::CashMedicines, cashMeds);
        if (!printingOptions().olderSheet || formsPeriod)
            fillPeriodBlocks(r, claim, key, formsPeriod, acrPeriod, hideDoctor);
        else
            fillOldFormDeductions(r, key, patient);
    }

    // the RVS codes are printed only from the load of the same print
    for (auto& r2 : core::claimForm2Values().DiagnosisRowFields) r2[RVS].clear();
}

}  // namespace printing::cf2
