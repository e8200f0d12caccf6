// Money: centavo arithmetic and the rounding rule.
#include "Money.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// A Money held in a QVariant (db::money) reads as its decimal text and as a number wherever a
// variant is read, so nothing that looks at a bound value sees an empty one; a number converts to
// a Money the same way Money::fromDouble reads it.
[[maybe_unused]] const bool convertersRegistered = [] {
    QMetaType::registerConverter<Money, QString>(&Money::toPlain);
    QMetaType::registerConverter<Money, double>(&Money::toDouble);
    // and a number handed where an amount is taken (a screen's Money property) reads as that amount
    QMetaType::registerConverter<double, Money>(&Money::fromDouble);
    QMetaType::registerConverter<int, Money>([](int pesos) { return Money::fromCentavos(std::int64_t(pesos) * 100); });
    QMetaType::registerConverter<qlonglong, Money>(
        [](qlonglong pesos) { return Money::fromCentavos(std::int64_t(pesos) * 100); });
    return true;
}();
}  // namespace

double roundHalfAway(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // A small nudge keeps values like 1.005 (stored as 1.00499999...) rounding as written.
    const double scaled = value * scale;
    const double nudged = scaled + (scaled >= 0 ? 1e-7 : -1e-7);
    return std::round(nudged) / scale;
}

Money Money::fromDouble(double pesos) {
    if (!std::isfinite(pesos)) return {};
    return fromCentavos(static_cast<std::int64_t>(std::llround(roundHalfAway(pesos, 2) * 100.0)));
}

namespace {
/// The centavos of a plain decimal of ASCII digits (sign, whole digits, up to two decimals, trailing
/// zeros past them), read by hand: a file or a list reads thousands of amounts. Nothing for any other
/// text, which the pattern below reads.
std::optional<std::int64_t> plainCentavos(const QString& t) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    const bool negative = t.at(0) == QLatin1Char('-');
    if (negative || t.at(0) == QLatin1Char('+')) ++i;
    std::int64_t whole = 0;
    int wholeDigits = 0;
    for (; i < n && t.at(i).unicode() >= '0' && t.at(i).unicode() <= '9'; ++i) {
        // past sixteen digits the centavos would not fit: left to the pattern, before the sum overflows
        if (++wholeDigits > 16) return std::nullopt;
        whole = whole * 10 + (t.at(i).unicode() - '0');
    }
    std::int64_t cents = 0;
    int decimals = 0;
    if (i < n && t.at(i) == QLatin1Char('.')) {
        for (++i; i < n && decimals < 2 && t.at(i).unicode() >= '0' && t.at(i).unicode() <= '9'; ++i, ++decimals)
            cents = cents * 10 + (t.at(i).unicode() - '0');
        while (i < n && t.at(i) == QLatin1Char('0')) ++i;
    }
    if (i < n || (wholeDigits == 0 && decimals == 0)) return std::nullopt;
    if (decimals == 1) cents *= 10;
    const std::int64_t c = whole * 100 + cents;
    return negative ? -c : c;
}
}  // namespace

Money Money::fromText(const QString& text) {
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    if (t.isEmpty()) return {};
    if (const auto c = plainCentavos(t)) return fromCentavos(*c);
    // a plain decimal: sign, whole digits, up to two decimals (trailing zeros past them change nothing)
    static const QRegularExpression plain(QStringLiteral("^([-+]?)(\\d*)(?:\\.(\\d{0,2})0*)?$"));
    const QRegularExpressionMatch m = plain.match(t);
    if (m.hasMatch() && (m.capturedLength(2) > 0 || m.capturedLength(3) > 0) && m.capturedLength(2) <= 16) {
        const std::int64_t whole = m.capturedLength(2) > 0 ? m.captured(2).toLongLong() : 0;
        const std::int64_t cents = m.captured(3).leftJustified(2, QLatin1Char('0')).toLongLong();
        const std::int64_t c = whole * 100 + cents;
        return fromCentavos(m.captured(1) == QLatin1String("-") ? -c : c);
    }
    // anything longer (more decimals, an exponent): the one rounding rule
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? fromDouble(d) : Money{};
}

Money Money::fromVariant(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
        case QMetaType::QString:
        case QMetaType::QByteArray:
            return fromText(v.toString());
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return fromCentavos(v.toLongLong() * 100);
        case QMetaType::Double:
        case QMetaType::Float:
            return fromDouble(v.toDouble());
        default:
            break;
    }
    if (v.metaType() == QMetaType::fromType<Money>()) return v.value<Money>();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? fromDouble(d) : Money{};
}

QString Money::toPlain() const {
    // written by hand: a file or a list writes thousands of these
    const std::int64_t a = c_ < 0 ? -c_ : c_;
    QString out = QString::number(a / 100);
    if (c_ < 0) out.prepend(QLatin1Char('-'));
    out += QLatin1Char('.');
    out += QLatin1Char(char('0' + a % 100 / 10));
    out += QLatin1Char(char('0' + a % 10));
    return out;
}

double roundHalfEven(double value, int decimals) {
    if (!std::isfinite(value) || decimals >= 15) return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double low = std::floor(scaled);
    const double diff = scaled - low;
    // a half as written (0.125 is stored as 0.12500000000000001): within a few units of the last place
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(scaled));
    double r;
    if (std::fabs(diff - 0.5) <= tolerance)
        r = std::fmod(low, 2.0) == 0 ? low : low + 1;
    else
        r = std::round(scaled);
    return r / scale;
}
