// Claim Form 2's fields: the fillers that give a page's parameter fields (by position, 1 to 215)
// their values from the claim store and the look-ups, and the values one claim's fill leaves for
// the print driver and the page chooser. The print driver and the page chooser both call these.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace report {
class Report;
}

namespace printing::cf2 {

/// The number of diagnosis rows the form's hand-over store holds, the rows an all-case-rates page
/// prints (every page the same), and the diagnoses that make one page of an all-case-rates form.
constexpr int kDiagnosisRows = 20;
constexpr int kDiagnosisRowsPrinted = 12;
constexpr int kDiagnosesPerPage = 4;
/// The most pages of diagnoses the all-case-rates forms print; a claim with more diagnoses than
/// they make prints one page.
constexpr int kMaxDiagnosisPages = 8;
/// The most doctors of one type the form's pages carry.
constexpr int kMaxDoctorsOfType = 5;

/// What the fill of one claim leaves behind. Every value is put back to empty before a claim is
/// filled (resetForClaim), so nothing of one claim reaches the next.
struct State {
    bool HasSeeAttached = false;   // a services text was too long and "SEE ATTACHED" was printed
    int DiagnosisCount = 0;        // the claim's diagnoses
    Money TotalHospitalDeduction;  // the five patient-claim amounts
    Money PackageAmount;           // LoadPackageAmount
    Money PackagePF;
    QString PatientRVS;  // LoadPatientRVSIllness
    QString PatientIllnessCode;
    QString FirstCaseRateText;  // LoadCaseRateCodes
    QString SecondCaseRateText;
    QString AdmissionKey;  // admissionDate: the claim whose admission date is kept
    QDate Admission;
};
State& state();

/// Empties State, the doctors' fee totals (PhysicianPF ... TotalDoctorPF) and the diagnosis rows of
/// the hand-over store: the print driver calls it before it fills a claim.
void resetForClaim();

/// The claim's admission date (the admission table's, by the kind of key); raises AppError when the
/// claim has none, since no form can be chosen or filled without it. Read once per claim: the
/// driver, the doctor blocks and the field map of every page ask for it (resetForClaim forgets it).
QDate admissionDate(const QString& idNum);
/// A date as the form prints it, "mm/dd/yyyy" whatever the workstation's locale; "" for no date.
QString formDate(const QDate& d);
/// An amount as the form prints it ("##,###,##0.00").
QString formAmount(Money m);
/// The form's parameter fields (`Field001` … `Field215` of every Claim Form 2 definition file) by
/// what they hold. A position that a layout, a period or a client fills with another value has a
/// name for each use.
namespace field {
enum Field : int {
    // Part I: the hospital
    HospitalAccreditationNo = 1,
    HospitalCategory = 2,
    HospitalName = 3,
    HospitalStreet = 4,
    HospitalAddressLine2 = 5,
    HospitalMunicipality = 6,
    HospitalProvince = 7,
    HospitalZipCode = 8,
    // Part II: the member and the patient
    MemberLastName = 9,
    MemberFirstName = 10,
    MemberMiddleName = 11,
    MemberNumber = 12,
    MemberStreet = 13,
    MemberBarangay = 14,
    MemberProvince = 15,
    MemberAddressLine4 = 16,
    MemberZipCode = 17,
    PatientLastName = 18,
    PatientFirstName = 19,
    PatientMiddleName = 20,
    PatientAge = 21,
    PatientSex = 22,
    // Part III: the confinement
    AdmittingDiagnosis = 23,
    AdmissionDate = 24,
    DischargeDate = 25,
    AdmissionTime = 26,
    DischargeTime = 27,
    Days = 28,
    DateOfDeath = 29,
    // Part V: the charges, five each (room and board, drugs, X-ray/laboratory/others, operating room,
    // purchases outside), then their totals
    ActualCharges = 30,
    HospitalClaim = 35,
    PatientClaim = 40,
    PatientClaimOutside = 44,
    TotalActualCharges = 45,
    TotalHospitalClaim = 46,
    TotalPatientClaim = 47,
    // the certification
    CertifiedBy = 48,
    DateSigned = 49,
    CertifierCapacity = 50,
    FinalDiagnosis = 51,
    CaseCode = 52,
    // Part IV: a block of seven fields per doctor type (DoctorField)
    PhysicianBlock = 53,
    SurgeonBlock = 60,
    AnesthesiologistBlock = 67,
    Remarks = 84,
    HospitalClaimAnswer = 85,
    ClaimKey = 86,
    DiagnosisCount = 91,
    Membership = 92,
    CashMedicines = 93,
    SurgeonOperationDate = 93,  // the surgeon's date of operation
    PageNumber = 94,
    PhysicianFeeCaption = 94,  // client ZUH: "Medical Fee" or "Referral Date"
    PatientRVS = 95,
    IllnessCode = 96,
    PreparedBy = 97,  // the user's initials
    RoomClass = 97,   // forms period
    BirthDate = 98,
    SurgeonDatePerformed = 99,
    AnesthesiologistDatePerformed = 100,
    // the forms period: the cardiologist's block (CardiologistField)
    CardiologistBlock = 101,
    Package = 108,                 // forms period: the claim has a package (maternity layouts: always)
    TrackingNumber = 109,          // forms period
    PhysicianDatePerformed = 109,  // client XEB, forms period
    // client TUVO before the forms' date: the sheet's page and copy (1 the page, 2 its second sheet)
    SheetPage = 108,
    SheetCopy = 109,
    // clients VULK and TUVO, forms period
    PackagePF = 110,
    // client RAVO, forms period before the all-case rates
    PayService = 111,
    PayTo = 112,
    HemodialysisPatient = 113,
    BloodComponent = 114,
    EmergencyRoomTag = 115,
    PackageName = 116,
    EAECCharges = 117,
    TransfusionDates = 118,
    HideDoctor = 119,
    SessionCount = 120,
    BloodBagCount = 121,
    // client TUVO before the forms' date: the HMO's and the discounts' four amounts and totals, and
    // each doctor type's HMO amount and billed fee
    HmoAmounts = 110,
    HmoTotal = 114,
    DiscountAmounts = 115,
    DiscountTotal = 119,
    PhysicianHmo = 120,
    PhysicianBilled = 121,
    SurgeonHmo = 122,
    SurgeonBilled = 123,
    AnesthesiologistHmo = 124,
    AnesthesiologistBilled = 125,
    // the all-case-rates confinement details
    Disposition = 110,
    Referred = 111,
    ReferralFacility = 112,
    ReferralAddress = 113,
    ReferralReason = 114,
    Accommodation = 115,
    ProcedureFlags = 116,  // eight: hemodialysis … simple debridement
    ProcedureDates = 124,  // the same eight
    ZBenefitCode = 132,
    AnimalBiteDates = 133,    // five: days 0, 3 and 7, RIG, others
    NewbornCare = 138,        // twelve: the nine essential steps, TB-DOTS, newborn care package, laboratory no.
    MaternityCheckups = 150,  // four
    FirstCaseRate = 194,
    SecondCaseRate = 195,
    FormPage = 196,
    AdmittingDiagnosisContinued = 215,
    // the separate Part IV forms ("Part4And5.rpt", "ClaimNewPart4.rpt"): their signatory
    Part4SignatoryName = 1,
    Part4SignatoryCapacity = 2,
};

/// The field `offset` places after `first` (the n-th of a run of fields).
constexpr Field at(Field first, int offset) { return Field(int(first) + offset); }

/// A doctor block's fields, from its first.
enum DoctorField {
    DoctorName,
    DoctorAccreditation,
    DoctorTaxNumber,
    DoctorServices,
    DoctorActualPF,
    DoctorPhilHealthPF,
    DoctorPatientPF
};
/// The cardiologist block's fields, from its first.
enum CardiologistField {
    CardiologistName,
    CardiologistAccreditation,
    CardiologistServices,
    CardiologistActualPF,
    CardiologistPhilHealthPF,
    CardiologistPatientPF,
    CardiologistDatePerformed,
};

/// The text and the code of diagnosis row n (1 to 12; rows 13 and 14 only on client TUVO's forms
/// before the forms' date).
Field diagnosisText(int n);
Field diagnosisCode(int n);
/// The operation fields of diagnosis row n (1 to 12) on the all-case-rates forms.
Field laterality(int n);
Field relatedOperation(int n);
Field operationRVS(int n);
Field operationDate(int n);
}  // namespace field

/// Gives a field of the form a value (the last value a field is given is the one printed).
void put(report::Report& r, field::Field f, const QVariant& value);

// ---- the fillers of one page (the report open for the page; the claim open in the claim store) ----

/// Doctor blocks: the N-th physician, surgeon and anesthesiologist of the open claim, the N-th
/// cardiologist of a claim key. Run the physician first: it clears HasSeeAttached.
void FillCF2PhysicianFields(report::Report& r, int index);
void FillCF2SurgeonFields(report::Report& r, int index);
void FillCF2AnesthesiologistFields(report::Report& r, int index);
void FillCF2CardiologistFields(report::Report& r, int index, const QString& idNum);
/// The confinement details of an all-case-rates claim (fields Disposition to the maternity checkups).
void FillCF2ConfinementFields(report::Report& r, const QString& idNum);
/// The tracking number of a forms-period claim: TrackingNumber gets the number as stored and the form's
/// Code 128 symbol shows when the per-user setting says so (the named option ShowTrackingNumber).
void FillTrackingNumber(report::Report& r, const QString& idNum);
/// The field map: hospital, patient, member, confinement, charges, signatory, diagnoses and the
/// period and client blocks. Every page of an all-case-rates form carries the claim's diagnoses 1 to
/// 12 (the later ones only in the final diagnosis field). Without the ICD-10 codes only the header,
/// patient, member, confinement, charges, signatory and the final diagnosis are given.
void FillClaimForm2Fields(report::Report& r, bool withICD, bool hideDoctor);

// ---- look-ups of the fillers ----

/// The claim's doctors' actual fees; 0 without doctors.
double GetTotalActualPF(const QString& idNum);
/// The doctors' actual fees plus the billed doctors' fees (revenue MD) of the claim.
double GetTotalPFWithBilling(const QString& idNum);
/// An active package's amount and professional fee into State; a package not found leaves them.
void LoadPackageAmount(const QString& packageId);
/// The name of a membership type; "" when the code is unknown.
QString GetMembershipName(int code);
/// The months part of an age in years and months at a reference date, "M0" to "M11"; an empty birth
/// date (or the empty mask) counts from the current date and time.
QString GetAgeMonthsText(const QString& birthDateText, const QString& refDateText);
/// The claim's RVS and illness codes into State; a claim not found leaves them.
void LoadPatientRVSIllness(const QString& idNum);
QString GetRoomClass(const QString& idNum);
int GetPatientDays(const QString& idNum);
/// "(N session/s)": stock-card sessions (revenue KS) of the claim outside packages.
QString GetSessionCountText(const QString& idNum);
/// "(N bag/s)": the blood bags of the claim's laboratory lines.
QString GetBloodBagCountText(const QString& idNum);
bool HasEAECCharges(const QString& idNum);
/// "BLOOD COMPONENT" when the claim has a blood-component laboratory line, else "".
QString GetBloodComponentTag(const QString& idNum);
/// Laterality, related operation, RVS code and date of operation of diagnoses `firstDiagId` to
/// `firstDiagId` + 19 into rows 1 to 20 of the hand-over store (diagnosis firstDiagId + n - 1 into
/// row n), in one read; a diagnosis not found changes nothing.
void LoadDiagnosisOperations(const QString& idNum, int firstDiagId, int rows = kDiagnosisRows);
/// The claim's first and second case-rate codes with their add-ons into State.
void LoadCaseRateCodes(const QString& idNum);
/// LoadPatientRVSIllness and LoadCaseRateCodes, those asked for, in one read of the claim's row.
void LoadClaimCodes(const QString& idNum, bool rvsIllness, bool caseRates);

}  // namespace printing::cf2
