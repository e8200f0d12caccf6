#include "PatientAge.h"

namespace patientage {

std::optional<Age> atAdmission(const QDate& birth, const QDate& admitted) {
    if (!birth.isValid() || !admitted.isValid() || birth > admitted) return std::nullopt;
    int months = (admitted.year() - birth.year()) * 12 + admitted.month() - birth.month();
    // the month under way is full on the birth's day, or on the last day of a shorter month
    const int fullOn = std::min(birth.day(), admitted.daysInMonth());
    if (admitted.day() < fullOn) --months;
    return Age{months / 12, months % 12};
}

QString text(const Age& age) {
    return age.years > 0 ? QString::number(age.years) : QStringLiteral("M") + QString::number(age.months);
}

QString textAtAdmission(const QDate& birth, const QDate& admitted) {
    const std::optional<Age> age = atAdmission(birth, admitted);
    return age ? text(*age) : QString();
}

}  // namespace patientage
