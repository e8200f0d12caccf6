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

/// The number of diagnosis rows the form's hand-over store holds, and the diagnoses one page of an
/// all-case-rates form carries.
constexpr int kDiagnosisRows = 20;
constexpr int kDiagnosesPerPage = 4;
/// The most pages of diagnoses the all-case-rates forms print; later diagnoses go on the
/// diagnosis attachment.
constexpr int kMaxDiagnosisPages = 8;
/// The most doctors of one type the form's pages carry.
constexpr int kMaxDoctorsOfType = 5;

/// What the fill of one claim leaves behind. Every value is put back to empty before a claim is
/// filled (resetForClaim), so nothing of one claim reaches the next.
struct State {
    bool HasSeeAttached = false;     // a services text was too long and "SEE ATTACHED" was printed
    int DiagnosisCount = 0;          // the claim's diagnoses
    Money TotalHospitalDeduction;    // the five patient-claim amounts
    double PackageAmount = 0;        // LoadPackageAmount
    double PackagePF = 0;
    QString PatientRVS;              // LoadPatientRVSIllness
    QString PatientIllnessCode;
    QString FirstCaseRateText;       // LoadCaseRateCodes
    QString SecondCaseRateText;
    QString AdmissionKey;            // admissionDate: the claim whose admission date is kept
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
/// Gives field n of the form a value (the last value a field is given is the one printed).
void put(report::Report& r, int field, const QVariant& value);

// ---- the fillers of one page (the report open for the page; the claim open in the claim store) ----

/// Doctor blocks: the N-th physician, surgeon and anesthesiologist of the open claim, the N-th
/// cardiologist of a claim key. Run the physician first: it clears HasSeeAttached.
void FillCF2PhysicianFields(report::Report& r, int index);
void FillCF2SurgeonFields(report::Report& r, int index);
void FillCF2AnesthesiologistFields(report::Report& r, int index);
void FillCF2CardiologistFields(report::Report& r, int index, const QString& idNum);
/// The confinement details of an all-case-rates claim (fields 110 to 153).
void FillCF2ConfinementFields(report::Report& r, const QString& idNum);
/// The tracking number of a forms-period claim: field 109 gets the number as stored and the form's
/// Code 128 symbol shows when the per-user setting says so (the named option ShowTrackingNumber).
void FillTrackingNumber(report::Report& r, const QString& idNum);
/// The field map: hospital, patient, member, confinement, charges, signatory, diagnoses and the
/// period and client blocks. `page` is the form's page: on all-case-rates forms page N carries the
/// claim's diagnoses 4N-3 to 4N; earlier forms carry the first ones on every page.
void FillClaimForm2Fields(report::Report& r, bool withICD, bool hideDoctor, int page = 1);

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
