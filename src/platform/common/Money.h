// Money: exact pesos in whole centavos, with the one rounding rule of the program.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

/// An amount of pesos held as whole centavos. Arithmetic is exact; conversion from a floating value
/// rounds to the centavo half away from zero (the rounding of the program's number formats).
class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromCentavos(std::int64_t c) { Money m; m.c_ = c; return m; }
    /// Rounds to two decimals, half away from zero.
    static Money fromDouble(double pesos);
    /// Reads "1,234.56", "1234.5", "" (zero) or a number; anything unreadable is zero.
    static Money fromText(const QString& text);
    /// Null and unreadable values are zero.
    static Money fromVariant(const QVariant& v);

    constexpr std::int64_t centavos() const { return c_; }
    double toDouble() const { return double(c_) / 100.0; }
    /// The value as the database stores it ("1234.50").
    QString toPlain() const;
    bool isZero() const { return c_ == 0; }

    Money operator+(Money o) const { return fromCentavos(c_ + o.c_); }
    Money operator-(Money o) const { return fromCentavos(c_ - o.c_); }
    Money operator-() const { return fromCentavos(-c_); }
    Money& operator+=(Money o) { c_ += o.c_; return *this; }
    Money& operator-=(Money o) { c_ -= o.c_; return *this; }
    /// Multiplies by a factor (a rate, a percentage / 100) and rounds half away from zero.
    Money times(double factor) const { return fromDouble(toDouble() * factor); }
    auto operator<=>(const Money&) const = default;

private:
    std::int64_t c_ = 0;
};

/// Rounds a value to `decimals` places, half away from zero.
double roundHalfAway(double value, int decimals = 2);
