// mdlMembers: one-query lookups about a confinement, its receipts, its doctors and rates, and the
// claim rows the program keeps.
#pragma once

#include "Money.h"

#include <QDateTime>
#include <QString>
#include <optional>

/// Every function runs one statement on the shared connection with its values bound, reads the
/// first row by column name and answers a fixed default when nothing is found (also for a Null
/// column). The kind of a key chooses the admission table by the rules of claimkey (ClaimKey.h): a
/// digit the in-patient table, anything else the out-patient table (claimkey::admissionTable); only
/// GetAdmissionDate reads the claim row of a "D" key (claimkey::confinementTable). The functions that
/// choose a table so look up the key without its blanks (claimkey::normalized).
namespace mdlMembers {

// ---- admission and discharge ----

/// The admission date; the null date when none (also for a stored empty-date sentinel).
QDate GetAdmissionDate(const QString& idNum);
/// The admission time "HH:mm:ss" (the in-patient row first); "" when none.
QString GetAdmissionTime(const QString& idNum);
/// The discharge date as text when it is a valid discharge for the admission, else "".
QString GetDischargeDate(const QString& idNum);
/// The same of an admission row already read (claimkey::admissionTable's row of `idNum`: its AdmDate and
/// DcrDate), without reading it again.
QString DischargeDateText(const QDateTime& admitted, const QDateTime& discharged, const QString& idNum);
/// In-patient key: valid when the discharge is later than the admission (date and time); any other
/// key: valid when the discharge is on or after the day of admission. The key is the one whose
/// discharge is asked.
bool IsValidDischarge(const QDateTime& dcrDate, const QDateTime& admDate, const QString& idNum);
/// The discharge date as text ("" when none); also sets the global DcrDate.
QString GetDcrDate(const QString& idNum);
bool HasOutDischarges(const QString& idNum);
bool HasOutDischargeDates(const QString& idNum);
/// The earliest out-patient discharge date (a row without a date counts as the server's now); "" when none.
QString GetFirstOutDischarge(const QString& idNum);
/// The latest out-patient discharge date; "" when none.
QString GetLastOutDischarge(const QString& idNum);
/// The operation date "MM/dd/yyyy" of the nurses' discharge notice; "" when none.
QString GetOperationDate(const QString& idNum);
/// The claim's member type; 1 when none, blank or 0. A stored type that is not a number raises AppError.
int GetPatientMemberType(const QString& idNum);
/// The member type as GetPatientMemberType answers it, of the text the claim's row holds (none: no
/// row; a null type is "0"); runs no statement, for a caller that has read the row. Raises AppError for
/// a text that is not a number.
int patientMemberType(const std::optional<QString>& stored);
bool IsPHICMember(const QString& idNum);
bool IsHemodialysisOutPatient(const QString& idNum);
QString GetAdmittingDiagnosis(const QString& idNum);
QString GetPatientFullName(const QString& idNum);
bool IsCompanyAccount(const QString& account);
bool HasConfinementInOtherHospital(const QString& idNum);

// ---- official receipts ----

/// Brings the receipt number into the cashier's form (trimmed, "OR" in front except for TUVO, "N"
/// at the end for RAVO), writes it back, and answers whether the cashier's records hold it. Sets
/// ORAmount ("0", or the receipt's amount as "########0.00").
bool ValidateORNumber(QString& orNumber);
/// What recorded payments have used of a receipt: the claims' payments (their amounts, stored net of
/// the tax) and the doctors' fees under it, leaving out one claim's (none left out for an empty key).
Money GetORPaymentTotal(const QString& orNumber, const QString& excludeIdNum);

// ---- doctors, rates, packages ----

/// Loads the insurer's fee of a doctor of CurrentIDNum into PhysicianPF, SurgeonPF or
/// AnesthesiologistPF (by type "P", "S", "A") and recomputes TotalDoctorPF.
void LoadDoctorMedicarePF(const QString& docCode, const QString& docType);
QString GetDoctorPMCC(const QString& doctorId);
/// The end of the doctor's accreditation "mm/dd/yyyy"; without one shows "A Non-Philhealth
/// Accredited. Please contact IT Personnel!" and answers "".
QString GetDoctorPHICExpireDate(const QString& doctorId);
QString GetDoctorPHICValidFrom(const QString& doctorId);
/// "60" when the hospital row has no value; "" without a hospital row.
QString GetDaysToPromptPFExpiry();
/// "300" when the hospital row has no value; "" without a hospital row.
QString GetAuthorizedBeds();
QString GetMSSD();
/// The operating-room rate of the band holding the relative value (first schedule); "" when none.
QString GetORRate(const QString& ruv, const QString& type);
/// As GetORRate, from the dated schedule's table.
QString GetNewORRate(const QString& ruv, const QString& type);
/// The latest applied date of the dated rate schedule on or before the date, "MM/dd/yyyy"; "" when none.
QString GetRatesAppliedDate(const QString& date);
/// The admission's package name; sets PatientPackageName and HasPatientPackage.
QString GetPatientPackage(const QString& idNum);
Money GetHMOAmount(const QString& idNum, const QString& kind);
Money GetDiscountAmount(const QString& idNum, const QString& kind);

// ---- claim records ----

bool HasForm1(const QString& idNum);
/// True when no hospital-claim answer is stored (the caller must ask); otherwise sets
/// HospitalClaimAnswer ("N" for a stored "N", "Y" for any other) and answers false.
bool CheckPTB(const QString& idNum);
/// The user who saved the claim's computation ("" when none); also sets ActualUserID.
QString GetActualUserID(const QString& idNum);
/// True when the claim has a relationship row; then sets Relationship.
bool LoadMedRelationship(const QString& idNum);
bool IsCashMeds(const QString& idNum);
bool IsSlashingDistributed(const QString& idNum);
bool HasFirstCaseRate(const QString& idNum);
bool IsTransmitted(const QString& idNum);
/// The logged-in user's initials.
QString GetUserInitial();

}  // namespace mdlMembers
