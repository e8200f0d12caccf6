// A claim and its confinement: the claim row (Medicare.tbMedPatient), its confinement details (tbMedConfinementInfo)
// and the older claim table (tbMedicare). The statements that read and write them, as named functions with typed
// arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::claims {

/// The latest discharge (DcrDate of Medicare.tbMedPatient) among the patient's other claims (not `key`)
/// whose first (or, not `first`, second) case-rate code is `code`; invalid when none.
QDateTime lastDischargeWithCaseRate(db::Connection& c, const QString& hospitalNumber, const QString& code, bool first,
                                    const QString& key, const QString& caller);

/// The transmittal the claim went in (TransmittalNum of Medicare.tbMedPatient; '' when none).
QString transmittalNumber(db::Connection& c, const QString& key, const QString& caller);

/// The footnote of the claim's statement of account (SOAFooter of Medicare.tbMedPatient); nothing
/// without the claim's row. `lock` holds the row for the rest of the transaction.
std::optional<QString> soaFooter(db::Connection& c, const QString& key, const QString& caller, bool lock = false);

/// Writes the footnote of the claim's statement of account.
void setSoaFooter(db::Connection& c, const QString& key, const QString& text, const QString& caller);

}  // namespace database::claims
