// A claim's computed amounts: the saved computation (Medicare.tbMedActual, tbMedActual_Package), its doctors' fees
// (tbMedActualDoctor), its credit memo (tbMedCM), its compensable items (Medic_Compensable) and the tentative rows
// (Medic_DumpActual). The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <QDateTime>
#include <array>
#include <optional>
#include <utility>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::computed {

/// Writes the case code of the claim's saved computation (tbMedActual.CaseType).
void setCaseType(db::Connection& c, const QString& key, const QString& caseType, const QString& caller);

/// Who pays (the "M", "H", "O" marks of the hospital and of the doctors) and what the patient bought
/// outside, as the claim's computation (tbMedActual) keeps them.
struct PaymentOptions {
    QString paidBy, doctorsPaidBy;
    Money drugsOutside, labOutside;
};
/// The computation's payment options ('' and 0 when Null); none without a computation row.
std::optional<PaymentOptions> paymentOptions(db::Connection& c, const QString& key, const QString& caller);
/// Writes the computation's payment options.
void setPaymentOptions(db::Connection& c, const QString& key, const PaymentOptions& options, const QString& caller);

/// The add-on codes of the computation's case rates (tbMedActual.FirstICDRVSAddOn, SecondICDRVSAddOn).
void setCaseRateAddOns(db::Connection& c, const QString& key, const QString& first, const QString& second,
                       const QString& caller);

/// The package of the computation (tbMedActual.PackageID).
void setPackageId(db::Connection& c, const QString& key, const QString& packageId, const QString& caller);

/// The case-rate codes of the computation: a Null code reads as the marker "1" (no code), a Null
/// add-on as ''.
struct CaseRateCodes {
    QString first, second, firstAddOn, secondAddOn;
};
/// The computation's case-rate codes; none without a computation row.
std::optional<CaseRateCodes> caseRateCodes(db::Connection& c, const QString& key, const QString& caller);

/// The case type of the computation ('' when Null) and its tuberculosis mark (isPTB, "Y" when Null).
struct CaseType {
    QString type, ptb;
};
/// The computation's case type and mark; none without a computation row.
std::optional<CaseType> caseType(db::Connection& c, const QString& key, const QString& caller);

/// The relative value of the computation (tbMedActual.RVS, '' when Null); none without a row.
std::optional<QString> rvs(db::Connection& c, const QString& key, const QString& caller);

/// The name (Build_File.tbcoDoctor, '' when unknown) of a doctor who has a line in the claim's
/// computation (tbMedActualDoctor); none when the computation has no line for him.
std::optional<QString> doctorName(db::Connection& c, const QString& key, const QString& doctorId,
                                  const QString& caller);

/// Whether the claim's saved computation (Medicare.tbMedActual) names a package that is in the package
/// table (Medicare.tbMedPackage).
bool hasListedPackage(db::Connection& c, const QString& idNum);

/// The insurer's four shares of the claim's saved computation (`MedRoomBoard`, `MedDrug`, `MedOthers`,
/// `MedOR` of Medicare.tbMedActual); none when the claim has no saved computation.
struct InsurerShares {
    Money roomBoard, drugs, others, operatingRoom;
};
std::optional<InsurerShares> insurerShares(db::Connection& c, const QString& idNum);

/// The key of the claim's saved computation (Medicare.tbMedActual) as stored; "" when the claim has none.
QString computationKey(db::Connection& c, const QString& idNum);

/// The hospital-claim answer saved with the claim's computation (isPTB of Medicare.tbMedActual, "" when
/// Null); nullopt without a computation.
std::optional<QString> ptbAnswer(db::Connection& c, const QString& idNum);
/// The user who saved the claim's computation; "" when none.
QString savedBy(db::Connection& c, const QString& idNum);
/// Whether the claim's computation names a first case rate (FirstICDRVS not empty).
bool hasFirstCaseRate(db::Connection& c, const QString& idNum);
/// Whether the claim has a saved computation.
bool hasComputation(db::Connection& c, const QString& idNum);

/// The case-rate values a computation saves.
enum class SavedValue { FirstICDRVS, SecondICDRVS, FirstMultiplier, SecondMultiplier, PackageID, PackageIDSecondary };
/// One case-rate value of the claim's computation as stored (a Null stays Null); invalid without a row.
QVariant savedValue(db::Connection& c, const QString& idNum, SavedValue which);
/// The claim's first and second saved case-rate codes as stored, in one read; both invalid without a row.
std::pair<QVariant, QVariant> savedCaseRateCodes(db::Connection& c, const QString& idNum);

/// What the claim entry screen's opening shows of the computation's row, each part as its own read
/// gives it (savedBy, savedCaseRateCodes, caseRateCodes, paymentOptions).
struct EntryComputation {
    QString savedBy;
    std::pair<QVariant, QVariant> savedCaseRateCodes;
    CaseRateCodes caseRateCodes;
    PaymentOptions paymentOptions;
};
/// The computation's row for the entry screen's opening in one read; none without a computation row.
std::optional<EntryComputation> entryComputation(db::Connection& c, const QString& key, const QString& caller);

/// The name of the package of the claim's computation (Medicare.tbMedPackage), "NONE" when the package is
/// not in the list; "" without a computation.
QString packageName(db::Connection& c, const QString& idNum);

/// Whether the claim's slashing (Medicare.Medic_Compensable) distributed the non-compensable drugs and
/// supplies (positions '2' and '3'), as its first such row says.
bool isSlashingDistributed(db::Connection& c, const QString& idNum);

/// The claim's count of printings of its Parts III and IV (`CountPrinting` of Medicare.tbMedActual); 0 when
/// the claim has no computation or the count is Null.
int printCount(db::Connection& c, const QString& key, const QString& caller);

/// Marks the claim's Parts III and IV printed (`CountPrinting` of Medicare.tbMedActual set to 1).
void markPartsPrinted(db::Connection& c, const QString& key, const QString& caller);

/// Counts one more printing of the claim's Parts III and IV (`CountPrinting` + 1, a Null counting as 0).
void countPartsPrinting(db::Connection& c, const QString& key);

/// A claim's saved computation (Medicare.tbMedActual): its amounts as [share][category], the shares actual,
/// the insurer's ("Med") and the patient's ("Pat"), the categories room and board, drugs, others and O.R.;
/// with the relative unit value and the RVS code.
struct SavedComputation {
    std::array<std::array<Money, 4>, 3> amounts{};
    double ruv = 0;
    QString rvs;
};
/// The claim's saved computation; none when the claim has none.
std::optional<SavedComputation> readSavedComputation(db::Connection& c, const QString& idNum);
/// The twelve amounts of a computation: the actual charges, the insurer's and the patient's shares, each
/// by charge kind (room and board, drugs, others, O.R.).
struct ComputedAmounts {
    std::array<Money, 4> actual, philHealth, patient;
    QString hospitalNumber;
    QString user;
    QString filingCode;   // "1", "2" late
    QString patientType;  // "1" admission, "2" visit
    double ruv = 0;       // relative value units
    QString rvs;
};

/// The claim's flags as a save writes them: Hosp Claim ("Y" / "N"), Maximize (only where the
/// installation allows it), Cataract (where the screen writes it), and where the screen has them the
/// package id and operation size.
struct ComputedFlags {
    QString ptb;
    std::optional<bool> maximize;
    std::optional<bool> cataract;
    std::optional<QString> packageId;
    std::optional<QString> operationSize;
};

/// The case-rate columns of a computation with case-rate slots (the primary package id goes with the flags).
struct ComputedCaseRates {
    QString packageIdSecondary;
    int firstMultiplier = 1, secondMultiplier = 1;
    Money firstAmount, secondAmount;
};

/// The two case-rate codes (FirstICDRVS, SecondICDRVS); a code left out keeps what the row holds.
struct CaseRateCodePair {
    std::optional<QString> first, second;
};

/// The change stamp a save writes, who saved and when.
struct ChangeMark {
    int stamp = 0;
    QString by;
    QVariant at;
};

/// One claim's computation row (Medicare.tbMedActual) as a save writes it: each group that is set is
/// written, the others keep what the row holds.
struct ComputedRow {
    QString key;
    std::optional<ComputedAmounts> amounts;
    std::optional<ComputedFlags> flags;
    std::optional<ComputedCaseRates> caseRates;
    std::optional<CaseRateCodePair> codes;
    std::optional<ChangeMark> change;
};

/// The one writer of a claim's computation row (Medicare.tbMedActual): one statement. With its amounts
/// the row is created when the claim has none; without them only an existing row is written.
void save(db::Connection& c, const ComputedRow& row, const QString& caller);

/// Who last saved the claim's computation and when (ChangedBy, ChangedAt of Medicare.tbMedActual);
/// nothing without a row. A row of before the stamps answers an invalid time.
struct LastChange {
    QString by;
    QDateTime at;
};
std::optional<LastChange> lastChange(db::Connection& c, const QString& key, const QString& caller);

/// The claim's computation row locked for a save (FOR UPDATE where the engine locks rows): its change
/// stamp, its owner (UserID) and the server's time; nothing without a row.
struct LockedRow {
    int stamp = -1;
    QString savedBy;
    QDateTime savedAt;
};
std::optional<LockedRow> lockForSave(db::Connection& c, const QString& key, const QString& caller);

/// The claim's saved row as the screens' opening reads it (Medicare.tbMedActual): UserID, ChangeStamp,
/// PTB, isMaximize, isCataract, FirstICDRVS ('' when none), SecondICDRVS ('1' when none); no row without
/// a saved computation.
db::Recordset savedFlags(db::Connection& c, const QString& key, const QString& caller);

/// What only a save writes back on the claim's row (Medicare.tbMedActual): the hospital number, the
/// package ids, the first case-rate code, the case-rate amounts and the filing code.
struct SavedCaseRates {
    QString hospitalNumber;
    QString packageId, packageIdSecondary;
    QString firstCode;
    Money firstAmount, secondAmount;
    QString filingCode;
};
std::optional<SavedCaseRates> savedCaseRates(db::Connection& c, const QString& key, const QString& caller);

/// True when the claim has a saved computation (a Medicare.tbMedActual row).
bool hasComputation(db::Connection& c, const QString& key, const QString& caller);

/// The user who saved the claim's computation (UserID of Medicare.tbMedActual); nothing without a row.
std::optional<QString> computedBy(db::Connection& c, const QString& key, const QString& caller);

/// The insurer's four shares of the claim's saved computation (MedRoomBoard, MedDrug, MedOthers, MedOR;
/// a missing share 0); nothing without a saved computation.
std::optional<std::array<Money, 4>> insurerShares(db::Connection& c, const QString& key, const QString& caller);

/// The split-case copy's codes (Medicare.tbMedActual_Package): package ids, multipliers, case-rate codes (a
/// code left out keeps what the row holds).
void saveSplitCaseCodes(db::Connection& c, const QString& key, const QString& packageId,
                        const QString& packageIdSecondary, int firstMultiplier, int secondMultiplier,
                        const CaseRateCodePair& codes, const QString& caller);

/// The credit memo's four amounts saved with the claim (Medicare.tbMedCM), by charge kind; nothing without one.
std::optional<std::array<Money, 4>> creditMemo(db::Connection& c, const QString& key, const QString& caller);

/// Removes the claim's credit memo (Medicare.tbMedCM).
void removeCreditMemo(db::Connection& c, const QString& key, const QString& caller);

/// Removes the claim's doctors' actual fees (Medicare.tbMedActualDoctor).
void removeDoctorFees(db::Connection& c, const QString& key, const QString& caller);

/// Which of the claim's compensable items a clearing removes.
enum class CompensableItems { All, CompensableOnly };

/// Removes the claim's items of Medicare.Medic_Compensable: all of them, or those tagged compensable
/// (isCompensable 1) only.
void clearCompensable(db::Connection& c, const QString& key, const QString& caller,
                      CompensableItems which = CompensableItems::All);

/// Whether the claim's non-compensable items of drugs, others and O.R. were distributed (isDistribute of
/// the first such item of Medicare.Medic_Compensable); an item without the flag counts as `unflagged`,
/// a claim without such items as not distributed.
bool distributed(db::Connection& c, const QString& key, bool unflagged, const QString& caller);

/// One distributed share of a non-compensable item (Medicare.Medic_Compensable), written only while the
/// item still holds `loaded` (the share read when the grid was loaded). Answers the rows written.
struct DistributedShare {
    QString code, revenue, location;
    Money share, loaded;
};
int writeDistributedShare(db::Connection& c, const QString& key, const DistributedShare& s, const QString& caller);

/// The member type and Maximize on the user's tentative row of the claim (Medicare.Medic_DumpActual).
void markTentative(db::Connection& c, const QString& key, const QString& memberType, bool maximize,
                   const QString& caller);

/// The claim's saved package (PackageID of Medicare.tbMedActual, '1' when none) and its name
/// (Package of Medicare.tbMedPackage, '' when none); nothing without a saved computation.
struct SavedPackage {
    QString packageId;
    QString package;
};
std::optional<SavedPackage> savedPackage(db::Connection& c, const QString& key, const QString& caller);

}  // namespace database::computed
