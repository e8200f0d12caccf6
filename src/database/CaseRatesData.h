// The case-rate table of a claim (Medicare.tbmedpackage_New or its dated copy) and the shares of a case rate.
#pragma once

#include "Money.h"

#include <QList>
#include <QString>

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

}  // namespace database::caserates
