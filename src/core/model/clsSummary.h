// clsSummary: the figures of the monthly summary of activities, carried to report 35.
#pragma once

#include <QString>

/// Texts only, empty until the monthly summary screen's print sets them; one shared instance.
class clsSummary {
public:
    static clsSummary& shared();

    QString TotalDischarges;
    QString NHIP;
    QString Director;
    QString Remaining;
    QString Discharged;
    QString Admitted;
    QString PrevMonth;
    QString Month;

    /// The value for a parameter field of report 35, matched by its trimmed, upper-cased name
    /// ("TOTALDISCHARGES", "NHIP", "DIRECTOR", "REMAINING", "DISCHARGED", "ADMITTED", "PREVMONTH",
    /// "MONTH"); `found` is false for any other name.
    QString parameterValue(const QString& parameterName, bool* found = nullptr) const;
};
