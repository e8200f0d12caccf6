// A claim's computed amounts: the saved computation (Medicare.tbMedActual, tbMedActual_Package), its doctors' fees
// (tbMedActualDoctor), its credit memo (tbMedCM), its compensable items (Medic_Compensable) and the tentative rows
// (Medic_DumpActual). The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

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
/// Makes or replaces the claim's saved computation with the hospital number, the user, the filing code and
/// the patient type.
void writeSavedComputation(db::Connection& c, const QString& idNum, const SavedComputation& s, const QString& hospNum,
                           const QString& userId, int filingCode, int patientType, const QString& caller);

}  // namespace database::computed
