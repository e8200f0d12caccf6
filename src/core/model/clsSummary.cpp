// clsSummary.
#include "clsSummary.h"

// The instance is built on the first call and lives until the program ends, so the screen that
// sets the texts and the report that reads them meet in the same object.
clsSummary& clsSummary::shared() {
    static clsSummary instance;
    return instance;
}

QString clsSummary::parameterValue(const QString& parameterName, bool* found) const {
    const QString name = parameterName.trimmed().toUpper();
    // The table holds addresses of the members, so a call returns their present texts. Keys must
    // be in upper case, since the name is upper-cased first: " PrevMonth " matches "PREVMONTH".
    const std::pair<const char*, const QString*> values[] = {{"TOTALDISCHARGES", &TotalDischarges},
                                                             {"NHIP", &NHIP},
                                                             {"DIRECTOR", &Director},
                                                             {"REMAINING", &Remaining},
                                                             {"DISCHARGED", &Discharged},
                                                             {"ADMITTED", &Admitted},
                                                             {"PREVMONTH", &PrevMonth},
                                                             {"MONTH", &Month}};
    for (const auto& [key, value] : values) {
        if (name == QLatin1String(key)) {
            // The caller may pass no `found`. A matched figure that was never set also returns an
            // empty text, so only `found` tells it from an unknown name.
            if (found) *found = true;
            return *value;
        }
    }
    if (found) *found = false;
    return {};
}
