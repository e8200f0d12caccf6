// The lookup module: the audit log and the one-query lookups about users, claims, patients,
// doctors' fees, case rates and payments that every screen shares.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <utility>

/// Each lookup runs one statement on the shared connection with its values bound, reads the first
/// row by column name and answers a fixed default when no row comes back (or the column is Null).
/// Database errors reach the caller unless a lookup says otherwise.
namespace modLookup {

// ---- audit log, users, rights, switches, report names ----

/// One audit row of Medicare.tbMedLogs: user, remark, the server's time and the claim key
/// (the empty text, never Null, when the action concerns no one claim).
void InsertUserLog(const QString& user, const QString& remark, const QString& idNum);
/// Medic_GetUserName's `UserName` of an employee; "" when none.
QString GetUserName(const QString& employeeCode);
/// "LAST , FIRST" of an employee of the password master ("" when none); also sets UserCurrentName.
QString GetEmployeeName(const QString& employeeCode);
/// True when the logged-in user holds the numbered menu right with status 1.
bool HasMenuRight(const QString& menuId);
/// The switch of Medicare.tbMedSwitch (Null counts as 0); false when there is no row.
bool GetSwitchValue(const QString& key);
/// "Description-Name" of a report ("0" for a Null part); "0" when there is no row.
QString GetReportDescription(const QString& reportNumber);

// ---- one claim ----

/// The claim row's filed flag. Traps every error: shows "ERROR : " and the description, answers false.
bool IsClaimFiled(const QString& key);
bool IsPaymentDenied(const QString& key);
bool IsTaggedRTH(const QString& key);
/// The transmittal tag date "MM/dd/yyyy"; "" without a row or date.
QString GetTransmittalTagDate(const QString& key);
/// The insurer's receipt date "MM/dd/yyyy"; "Not Yet" when the claim row has none; "" without a row.
QString GetPHICReceivedDate(const QString& key);
bool HasDumpCompensable(const QString& key);
bool HasActualEntry(const QString& key);
/// The temporary actual amount of a charge category ("1" to "4"; "5" the amounts of the user who
/// saved the computation), formatted "###,##0.00"; a null text when the procedure returns no row.
QString GetTempActualTotal(const QString& key, const QString& kind);
/// The amount bought outside the hospital, formatted "#######.00" (0 reads ".00"); "0" without a row.
QString GetActualOutside(const QString& key);
/// The number of the claim's diagnosis rows, as text.
QString GetDiagnosisCount(const QString& key);
bool DiagnosisExists(const QString& key, const QString& diagnosisId);
bool IsMultipleAccount(const QString& key);
/// The absolute amount of the claim's first billing line of revenue 'CF' (in-patient lines for a
/// numeric key, out-patient lines otherwise); 0 without a line.
Money GetCFChargeAmount(const QString& key);
/// Deletes the claim's statement-of-account rows; mode "2" first tells the user why.
void DeleteSOAComputation(const QString& key, const QString& mode);

// ---- the patient and member behind a claim ----

/// Confinement days counted by the insurer for the patient (the overseas workers' count when `owwa`).
int GetPatientConfinementCount(const QString& hospNum, const QString& dateText, bool owwa);
int GetMemberConfinementCount(const QString& memberNumber, const QString& startDate);
/// The patient's birth date "mm/dd/yyyy" ("" when none); also sets PatientBirthDate.
QString GetBirthDate(const QString& hospNum);
/// The admission's account number; "" when Null, "0" without a row.
QString GetAccountNumber(const QString& key);
/// The patient's age at ServerDate, as text ("" when unknown).
QString GetPatientAge(const QString& hospNum);
/// The same age of a patient whose birth date the caller has read from the patient master (an opened
/// admission or visit), without reading it again; "" without a birth date.
QString GetPatientAgeOfBirthDate(const QDate& birth);
bool IsHemoPatient(const QString& key);
/// "W/ ER" for an out-patient visit with an emergency-room record, else "".
QString GetERTag(const QString& key);

// ---- doctors' fees, case rates, payments ----

/// The doctor's fee on the claim (mode 1) or the insurer's share of it (any other mode).
Money GetDoctorPF(const QString& key, const QString& doctorCode, int mode);
/// The number of the claim's doctors with a fee divided by 3, as text ("0", "1", "1.33333333333333").
QString GetDoctorPFPages(const QString& key);
QString GetDoctorCount(const QString& key);
bool IsAutoComputeVatPF();
bool IsAllowSecondCaseRate(const QString& packageNumber);
/// Whether the claim falls under the current case-rate table and, when not, the suffix of the dated
/// copy that applies (false and "" without a row). A suffix is accepted only when it is made of
/// letters, digits and underscores and names an existing table; any other raises db::DbError.
void GetDateCaseRate(const QString& key, bool& isCurrentTable, QString& tableDate);
QString GetMedicareCategory(const QString& key);
/// What the claim's payments count toward it (`database::balance`: the payments and the tax withheld,
/// the amounts alone for client FOY).
Money GetTotalPayment(const QString& key);
/// Records how a payment divides over the charge categories; on an error shows it (title "Error")
/// and answers false.
bool UpdatePaymentRoomDrugOthers(const QString& key, const QString& orNumber, Money roomAndBoard, Money drugs,
                                 Money others, Money operatingRoom, Money tax, const QDate& datePaid,
                                 const QString& user, const QString& paymentOrder, const QString& voucher);
/// The batch form, with the over-payment and the entry amount.
bool UpdatePaymentRoomDrugOthersBatch(const QString& key, const QString& orNumber, Money roomAndBoard, Money drugs,
                                      Money others, Money operatingRoom, Money tax, const QDate& datePaid,
                                      const QString& user, const QString& paymentOrder, const QString& voucher,
                                      Money overPayment, Money amount);

// ---- case-rate and computation lookups ----

QString GetMemberNumber(const QString& key);
Money GetDoctorHMOCharge(const QString& key, const QString& doctorCode);
/// The first doctor's-fee billing line of the doctor (in-patient lines first), not their sum.
Money GetDoctorFeeCharge(const QString& key, const QString& doctorCode);
QString GetDoctorClaimGroup(const QString& doctorCode);
/// The days of benefit consumed this year by the member (or the patient), as text; "0" when none. This
/// year is the year of `today` when given, else of the server's date.
QString GetConsumedDays(const QString& hospNum, bool isMember, const QString& key, const QDate& today = {});
/// The same of a claim whose member number (GetMemberNumber) the caller has read.
QString ConsumedDaysOfMember(const QString& hospNum, bool isMember, const QString& memberNumber,
                             const QDate& today = {});
/// Loads the six doctor-rate globals (all 0 first); true when a row was found.
bool LoadDoctorRates(const QString& groupCode, const QString& caseType);
/// The saved first (second) case-rate code; "1" without a row or code.
QString GetFirstICDRVS(const QString& key);
/// A saved case-rate code as those two answer it from the column's value (invalid without a row).
QString CaseRateCodeText(const QVariant& saved);
QString GetSecondICDRVS(const QString& key);
/// Both saved case-rate codes as those two answer them, in one read.
std::pair<QString, QString> GetICDRVSCodes(const QString& key);
/// The same of the codes as the computation's row holds them (a Null stays Null; invalid: no row).
std::pair<QString, QString> GetICDRVSCodes(const std::pair<QVariant, QVariant>& saved);
/// The saved multipliers; 1 without a row, for an empty value and for 0.
int GetFirstMultiplier(const QString& key);
int GetSecondMultiplier(const QString& key);
bool IsForm2Printed(const QString& key);
/// True when the saved package id is above 1.
bool HasPackage(const QString& key);
/// The package of the saved computation ("NONE" when the id has no package row; "" without a computation).
QString GetPackageName(const QString& key);
QString GetTrackingNumber(const QString& key);
bool HasCaseRateWithoutRestriction(const QString& caseRateCode);
bool IsHemoChemo(const QString& key);
/// Hours of stay of the confinement; 0 without a row.
int GetConfinementHours(const QString& key);
/// The minimum hours of stay of a case rate at an age; 24 without a condition.
int GetCaseRateConditionHours(const QString& caseRateCode, int age);
/// The insurer's fee of the claim's first doctor row.
Money GetMedicarePF(const QString& key);
bool IsConfinementWithin90Days(const QString& key);
/// True for a newborn patient; also true when the function answers nothing.
bool IsNewborn(const QString& key);
/// The saved package ids; 1 without a row or value.
long GetPackageID(const QString& key);
long GetSecondaryPackageID(const QString& key);
/// Sets CF4RequireStartDate from the active Claim Form 4 setting (unchanged without one).
void LoadCF4RequireStartDate();
/// Sets AdmissionDateValue to the date of the admission (unchanged without one).
void LoadAdmissionDate(const QString& key);

}  // namespace modLookup
