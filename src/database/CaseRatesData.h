// The case-rate table of a claim (Medicare.tbmedpackage_New or its dated copy) and the shares of a case rate.
#pragma once

#include "Money.h"

#include <QString>
#include <array>
#include <optional>
#include "Recordset.h"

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
