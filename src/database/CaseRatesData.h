// The case-rate table of a claim (Medicare.tbmedpackage_New or its dated copy) and the shares of a case rate.
#pragma once

#include "Money.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>

namespace db {
class Connection;
}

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

}  // namespace database::caserates
