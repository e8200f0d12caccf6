// What the opening of a computation screen asks about its claim in several statements or several times:
// the late-filing and billing checks with the server's time, and the patient's confinement days of the
// year of both funds. Each is read once per opening, at its first question. No widgets.
#pragma once

#include "ClaimsData.h"
#include "PatientsData.h"

#include <QString>

#include <optional>

namespace computation {

/// The answers of one opening. A screen keeps one while its opening runs and forgets it when the opening
/// ends; what it asks afterwards is read afresh by the usual lookups.
class OpeningChecks {
public:
    /// The claim's filing checks (database::claims::filingChecks), read at the first question for `key`.
    const database::claims::FilingChecks& filing(const QString& key);
    /// The patient's confinement days of the year of the server's time (the time of the filing checks of
    /// `key`, read then when not yet), both funds at once.
    const database::patients::YearDays& yearDays(const QString& hospNum, const QString& key);

private:
    QString filingKey_;
    std::optional<database::claims::FilingChecks> filing_;
    QString daysHospNum_;
    std::optional<database::patients::YearDays> days_;
};

}  // namespace computation
