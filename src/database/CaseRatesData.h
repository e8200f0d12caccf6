// The case-rate table of a claim (Medicare.tbmedpackage_New or its dated copy) and the shares of a case rate.
#pragma once

#include "Money.h"

#include <QString>

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include "RecordStamp.h"
#include "Recordset.h"

namespace db {
class Recordset;
class Connection;
}  // namespace db

namespace database::caserates {

/// The table of the case rates in force ("Medicare.tbmedpackage_New") followed by a dated copy's
/// suffix. A suffix is taken only when it is a plain name (letters, digits, underscores) of an
/// existing table; any other raises db::DbError, so the suffix never carries SQL of its own.
QString table(db::Connection& c, const QString& suffix);

/// The suffix of the claim's dated copy ("" for the table in force), from fn_GetDateCaseRate.
QString suffixOf(db::Connection& c, const QString& claimKey);

/// One case rate of the all-case-rates packages (isACR = 1).
struct CaseRate {
    bool found = false;
    QString package;     // the name; "1" when Null
    QString packageId;   // "1" when Null
    Money amount;        // the whole case rate
    Money pf;            // its professional-fee part
    Money medRoomBoard;  // the hospital part of a second case rate paid in full
    double hciPercentage = 0;
    double pfPercentage = 0;

    /// The hospital share of a first case rate, counted once: the rate less its fee.
    Money firstHospital() const { return amount - pf; }
    Money firstFee() const { return pf; }
    /// The hospital share of a second case rate: MedRoomBoard when HCIPercentage is 100, else that
    /// percentage of the whole rate.
    Money secondHospital() const;
    /// The fee of a second case rate: PF when PFPercentage is 100, else that percentage of the rate.
    Money secondFee() const;
};

/// The case rate of that code (blanks trimmed) in the table of the suffix; with `packageId` other
/// than "" or "1", the row of that package when the code has several. Not found: found false.
CaseRate find(db::Connection& c, const QString& suffix, const QString& code, const QString& packageId = {});

/// The packages a list box offers: their numbers and names, in the same order.
struct PackageList {
    QStringList ids, names;
};
/// The all-case-rates packages in force (tbmedpackage_New, Status 1, isACR 1), by package and code; a
/// Null name reads "1".
PackageList acrPackages(db::Connection& c, const QString& caller);

/// The first (by package number) all-case-rates package in force of that case-rate code: its number,
/// whole rate and professional fee.
struct AcrPackage {
    QString packageId;
    Money amount, pf;
};
std::optional<AcrPackage> acrPackageOfCode(db::Connection& c, const QString& code, const QString& caller);

/// The packages of the first schedule in force (Medicare.tbMedPackage, Status 1), by number; a Null
/// name reads "1".
PackageList packages(db::Connection& c, const QString& caller);
/// The package of that number as stored when it is offered (in force); none otherwise.
std::optional<QString> offeredPackageId(db::Connection& c, const QString& packageId, const QString& caller);

/// The package of that id in force (Status = 1) in the package table (Medicare.tbMedPackage): its
/// amount, fee, hospital part and percentages (found false when there is none). `caller` tags the
/// statement.
CaseRate activePackage(db::Connection& c, const QString& packageId, const QString& caller);

/// The case rates in force (Medicare.tbmedpackage_New) as the master file lists them: `Code`, `Package`,
/// `Amount`, `PF`, `PackageID` ("" when Null), by description in code-point order, then number.
db::Recordset caseRateList(db::Connection& c);

/// As caseRateList(), of the case rates whose code (`byCode`) or description begins with `text`, whatever
/// its case; a "%" or "_" typed in it is the database's wildcard.
db::Recordset searchCaseRates(db::Connection& c, const QString& text, bool byCode);

/// Whether a case rate of that code (trimmed) is in force.
bool codeExists(db::Connection& c, const QString& code);

/// Whether a case rate in force carries that number.
bool packageIdTaken(db::Connection& c, const QString& packageId);

/// The columns of a case rate that the master file writes.
struct CaseRateValues {
    QString package;  // the description
    Money pf, amount, medRoomBoard;
    bool status = false;
    QString type;  // "S" surgical, "M" medical
    bool allowSlashing = false, allowSecondCR = false, acr = false, canMultiple = false, allowFirstCR = false,
         allowBothCR = false, zBenefit = false;
    double pfPercentage = 0, hciPercentage = 0, caseRatePercentage = 0;
    QString caseRateCode;
};

/// A case rate as stored, with what the master file shows of it.
struct StoredCaseRate {
    QString code;
    /// The edited columns; a Null reads 0, false or "".
    CaseRateValues values;
    /// Whether the hospital part and the three percentages are stored (not Null).
    bool hasMedRoomBoard = false, hasPfPercentage = false, hasHciPercentage = false, hasCaseRatePercentage = false;
    /// The status of the first term of its code (Medicare.tbmed_CaseRateTerms); false without terms.
    bool termsActive = false;
    int stamp = 0;
};
/// The case rate of that code and number; none when there is no such case rate.
std::optional<StoredCaseRate> caseRate(db::Connection& c, const QString& code, const QString& packageId);

/// Adds a case rate of that code under the next number (one above the highest, 1 for the first), the
/// table locked for writing in the caller's transaction; answers the number.
QString insertCaseRate(db::Connection& c, const QString& code, const CaseRateValues& v, const QString& caller);

/// Writes the values into the case rate of that code and number; answers the rows changed.
int updateCaseRate(db::Connection& c, const QString& code, const QString& packageId, const CaseRateValues& v,
                   const QString& caller);

/// The case rate of that code and number as a stamped row, for the change-stamp check of its save.
stamps::Record caseRateRecord(const QString& code, const QString& packageId);

/// Adds a term to the code's terms (Medicare.tbmed_CaseRateTerms) under the code's next term number, the
/// table locked for writing in the caller's transaction; answers the number.
int insertTerm(db::Connection& c, const QString& code, int age, int terms, int hours, bool active,
               const QString& caller);

/// Whether the code has a term of that number.
bool termExists(db::Connection& c, const QString& code, int termNum, const QString& caller);

/// Writes age, terms, hours and status into the code's term of that number; answers the rows changed.
int updateTerm(db::Connection& c, const QString& code, int termNum, int age, int terms, int hours, bool active,
               const QString& caller);

/// Removes the code's term of that number; answers the rows removed.
int deleteTerm(db::Connection& c, const QString& code, int termNum, const QString& caller);

/// The code's term of that number as a stamped row, for the change-stamp check of its save.
stamps::Record termRecord(const QString& code, int termNum);

/// The operating-room rate schedules: the first (Medicare.tbMedORRates) and the dated one
/// (Medicare.tbMedNewORRates).
enum class ORSchedule { First, Dated };
/// The operating-room rate (RUVRate) of the schedule's band of that type holding the relative value;
/// invalid when no band holds it (a Null rate stays Null).
QVariant orRate(db::Connection& c, ORSchedule schedule, const QString& type, double ruv);

/// The latest applied date of the dated rate schedule (Medicare.tbMedNewRates) on or before `on`;
/// invalid when none.
QDateTime latestAppliedDate(db::Connection& c, const QDateTime& on);

/// Whether the package (Medicare.tbMedPackage) allows a second case rate; false when not listed.
bool allowsSecondCaseRate(db::Connection& c, const QString& packageId);

/// The doctors' fee rates of a claim group and case type (Medicare.tbMedDoctorRates).
struct DoctorRates {
    bool found = false;
    Money maxDailyVisit, dailyVisit, surgeonBelow500, surgeonUp500, anesBelow500, anesUp500;
};
DoctorRates doctorRates(db::Connection& c, const QString& groupCode, const QString& caseType);

/// Whether the dated rate schedule has any rate of the member type for the case type (Category).
bool hasNewRates(db::Connection& c, const QString& memberType, const QString& caseType);
/// The number of operating-room band rows of the member type in the dated schedule.
int newORRateCount(db::Connection& c, const QString& memberType);
/// The category rates of the dated schedule for a member type, case type and applied date.
struct NewRates {
    bool found = false;
    Money roomAndBoard, drugs, others;
};
NewRates newRates(db::Connection& c, const QString& memberType, const QString& caseType, const QDateTime& applied);
/// The rates of the four operating-room bands (relative values 0-30, 31-80, 81-200, 201-500) of member
/// type "1" at the applied date, in band order, read at once; a band without its row reads 0.
std::array<Money, 4> newORBandRates(db::Connection& c, const QDateTime& applied);

/// The amounts of a package in force (Medicare.tbMedPackage, Status 1).
struct PackageAmounts {
    Money amount, pf;
};

/// The amounts of the package in force of that identifier; nullopt when there is none.
std::optional<PackageAmounts> packageInForce(db::Connection& c, const QString& packageId);

/// The names of the case types (Medicare.tbCaseType) in the order of their codes.
QStringList caseTypeNames(db::Connection& c, const QString& caller);

/// The first schedule's rates of a member type for one case category (Medicare.tbMedRates): the category
/// as stored ("O", "I", "C", "D") and the room-and-board, drugs and others rates.
struct CategoryRates {
    QString category;
    Money roomAndBoard, drugs, others;
};
/// The member type's rates, one row per category as stored.
QList<CategoryRates> memberTypeRates(db::Connection& c, const QString& memberType);

/// An O.R. fixed rate of a member type (Medicare.tbMedORFixedRates): its item number and amount.
struct FixedRate {
    int item = 0;
    Money amount;
};
/// The member type's O.R. fixed rates by item (and case type within an item).
QList<FixedRate> orFixedRates(db::Connection& c, const QString& memberType);

/// Whether a case rate of the table `table(c, suffix)` may be claimed more than once (canMultiple).
bool canMultiple(db::Connection& c, const QString& suffix, const QString& packageId, const QString& caller);

/// The first schedule's rates of the super catastrophic case (Medicare.tbMedRates, category 'D', the
/// one row of every member type): room and board, drugs, others; nothing without the row.
std::optional<std::array<Money, 3>> superCatastrophicRates(db::Connection& c, const QString& caller);

/// The benefit packages offered (Medicare.tbMedPackage, Status 1) by package id, or the one of
/// `packageId`: Package ('1' when none), PackageID ('1'), Amount, PF (0), IsAllowSlashing, isZBenefit (0).
db::Recordset offeredPackages(db::Connection& c, const std::optional<QString>& packageId, const QString& caller);

/// The package's whole amount and professional fee (Medicare.tbMedPackage, whatever its status);
/// nothing without the package.
struct PackageAmount {
    Money amount, pf;
};
std::optional<PackageAmount> packageAmount(db::Connection& c, const QString& packageId, const QString& caller);

}  // namespace database::caserates
