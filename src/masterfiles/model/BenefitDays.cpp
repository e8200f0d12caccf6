// The benefit days of previous confinements without widgets.
#include "BenefitDays.h"

#include "Formats.h"
#include "Money.h"

#include <algorithm>

namespace masterfiles::benefits {

int yearlyLimit(bool hemodialysisVisit) { return hemodialysisVisit ? 90 : 45; }

int consumed(const QStringList& dayCells) {
    int total = 0;
    for (const QString& cell : dayCells) {
        bool ok = false;
        const double days = fmt::amount(cell, &ok);
        // Each cell is rounded before it is added, so two cells of "1.5" give 2 + 2 = 4, not 3.
        if (ok) total += int(roundHalfAway(days, 0));
    }
    return total;
}

int patientAvailable(int limit, int patientConsumed) { return std::max(0, limit - patientConsumed); }

int dependentsAvailable(int limit, int patientConsumed, int dependentsConsumed) {
    // The patient may use up the limit exactly: at 45 of 45 days the dependents still have 45 less
    // their own days, at 46 they have 0.
    if (patientConsumed > limit) return 0;
    return std::max(0, limit - dependentsConsumed);
}

}  // namespace masterfiles::benefits
