// Money: centavo arithmetic and the rounding rule.
#include "Money.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {
// A Money held in a QVariant (db::money) reads as its decimal text and as a number wherever a
// variant is read, so nothing that looks at a bound value sees an empty one.
[[maybe_unused]] const bool convertersRegistered = [] {
    QMetaType::registerConverter<Money, QString>(&Money::toPlain);
    QMetaType::registerConverter<Money, double>(&Money::toDouble);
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

Money Money::fromText(const QString& text) {
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    if (t.isEmpty()) return {};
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
    const std::int64_t a = c_ < 0 ? -c_ : c_;
    return QStringLiteral("%1%2.%3")
        .arg(c_ < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(int(a % 100), 2, 10, QLatin1Char('0'));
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
