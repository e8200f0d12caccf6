// Money: centavo arithmetic and the rounding rule.
#include "Money.h"

#include <cmath>

double roundHalfAway(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // A small nudge keeps values like 1.005 (stored as 1.00499999...) rounding as written.
    const double scaled = value * scale;
    const double nudged = scaled + (scaled >= 0 ? 1e-7 : -1e-7);
    return std::round(nudged) / scale;
}

Money Money::fromDouble(double pesos) {
    return fromCentavos(static_cast<std::int64_t>(std::llround(roundHalfAway(pesos, 2) * 100.0)));
}

Money Money::fromText(const QString& text) {
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    if (t.isEmpty()) return {};
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? fromDouble(d) : Money{};
}

Money Money::fromVariant(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QString) return fromText(v.toString());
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
