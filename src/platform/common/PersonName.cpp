// A person's name by one rule.
#include "PersonName.h"

namespace personname {

QString display(const QString& last, const QString& first, const QString& middle) {
    // The outer trim drops the joining blank when either the first or the middle name is empty.
    const QString given = (first.trimmed() + QLatin1Char(' ') + middle.trimmed()).trimmed();
    const QString l = last.trimmed();
    if (l.isEmpty() && given.isEmpty()) return {};
    // With no given name this makes "SANTOS, ", and the last trim leaves "SANTOS,".
    return (l + QStringLiteral(", ") + given).trimmed();
}

namespace {
// In SQL a Null operand makes a whole || chain Null, so each part becomes '' before it is joined.
QString part(const QString& expression) { return QStringLiteral("COALESCE(TRIM(%1), '')").arg(expression); }
}  // namespace

QString displaySql(const QString& last, const QString& first, const QString& middle) {
    const QString given =
        middle.isEmpty() ? part(first) : QStringLiteral("TRIM(%1 || ' ' || %2)").arg(part(first), part(middle));
    // the comma alone is what an empty name leaves
    return QStringLiteral("COALESCE(NULLIF(TRIM(%1 || ', ' || %2), ','), '')").arg(part(last), given);
}

QString userSql(const QString& last, const QString& first) {
    return QStringLiteral("COALESCE(%1, '') || ' , ' || COALESCE(%2, '')").arg(last, first);
}

QString SplitNameSuffix(QString& name) {
    name = name.trimmed();
    // The order matters: " II" is also found inside " III", so "CRUZ III" would answer "II" if the
    // shorter suffix were tried first.
    static const char* const suffixes[] = {"JR", "SR", "III", "II"};
    for (const char* suffix : suffixes) {
        const int at = int(name.indexOf(QLatin1Char(' ') + QLatin1String(suffix)));
        if (at < 0) continue;
        name.truncate(at);
        return QLatin1String(suffix);
    }
    return {};
}

}  // namespace personname
