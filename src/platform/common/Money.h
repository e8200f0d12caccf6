// Money: exact pesos in whole centavos, with the one rounding rule of the program.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <cstdint>

/// An amount of pesos held as whole centavos. Arithmetic is exact; conversion from a floating value
/// rounds to the centavo half away from zero (the rounding of the program's number formats), and that
/// rule is written once, in roundHalfAway().
///
/// Amounts go to the database through db::money() only (the dialect binds them as exact decimal text)
/// and come back through Recordset::money() / fromVariant(), never through a double of the program's.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromCentavos(std::int64_t c) {
        Money m;
        m.c_ = c;
        return m;
    }
    /// Rounds to two decimals, half away from zero.
    static Money fromDouble(double pesos);
    /// Reads "1,234.56", "1234.5", "-0.01", "" (zero) or a number; anything unreadable is zero.
    /// Up to two decimals are read exactly, digit by digit; a longer fraction is rounded by the rule.
    static Money fromText(const QString& text);
    /// Reads a value of any kind exactly: a Money, whole numbers, decimal text (as fromText) and
    /// floating values (as fromDouble: a double read from a numeric(14,2) column holds at most 15
    /// significant digits, so rounding it to the centavo gives back the stored decimal exactly).
    /// Null and unreadable values are zero.
    static Money fromVariant(const QVariant& v);

    constexpr std::int64_t centavos() const { return c_; }
    /// For formatting and rates only; never bind it (use db::money()).
    double toDouble() const { return double(c_) / 100.0; }
    /// The exact decimal text the database stores ("1234.50", "-0.01").
    QString toPlain() const;
    bool isZero() const { return c_ == 0; }

    Money operator+(Money o) const { return fromCentavos(c_ + o.c_); }
    Money operator-(Money o) const { return fromCentavos(c_ - o.c_); }
    Money operator-() const { return fromCentavos(-c_); }
    Money& operator+=(Money o) {
        c_ += o.c_;
        return *this;
    }
    Money& operator-=(Money o) {
        c_ -= o.c_;
        return *this;
    }
    /// Multiplies by a factor (a rate, a percentage / 100) and rounds half away from zero.
    Money times(double factor) const { return fromDouble(toDouble() * factor); }
    auto operator<=>(const Money&) const = default;

private:
    std::int64_t c_ = 0;
};

Q_DECLARE_METATYPE(Money)

/// Rounds a value to `decimals` places, half away from zero: the program's one rounding rule.
double roundHalfAway(double value, int decimals = 2);

/// Rounds a value to `decimals` places with a half going to the even digit (banker's rounding), the
/// rule of the computation's proportions ("rounded to p decimals, a half to the even digit").
/// The value is first taken to 15 significant digits, so 0.125 written as a double rounds as 0.125.
double roundHalfEven(double value, int decimals);
