// A patient's age at admission: the one rule the claim forms and the computation headers follow.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace patientage {

/// An age in whole years and the whole months past them (0 to 11).
struct Age {
    int years = 0;
    int months = 0;
};

/// The age on the day `admitted` of a patient born on `birth`: a month is full on the same day of the
/// month as the birth, or on the month's last day when it has no such day (born 01/31: full on 02/28 or
/// 02/29). Nothing when either date is unknown or the birth comes after the admission.
std::optional<Age> atAdmission(const QDate& birth, const QDate& admitted);

/// The age as the forms and headers print it: the whole years ("51"); under one year "M" and the
/// months ("M5", "M0" for a newborn).
QString text(const Age& age);

/// The printed age at admission (`text`), or an empty text when the age is not known.
QString textAtAdmission(const QDate& birth, const QDate& admitted);

}  // namespace patientage
