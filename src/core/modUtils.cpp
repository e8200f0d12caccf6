// modUtils: name suffixes and replacing text.
#include "modUtils.h"

namespace modUtils {

// Both functions edit the caller's string in place: one cuts a name at its suffix, the other
// substitutes text.
QString SplitNameSuffix(QString& name) {
    name = name.trimmed();
    // "III" must stand before "II": the search for " II" also hits " III", so the reverse order
    // would answer "II" for "CRUZ III".
    static const char* const suffixes[] = {"JR", "SR", "III", "II"};
    for (const char* suffix : suffixes) {
        const int at = int(name.indexOf(QLatin1Char(' ') + QLatin1String(suffix)));
        if (at < 0) continue;
        name.truncate(at);
        return QLatin1String(suffix);
    }
    return {};
}

void ReplaceAll(QString& text, const QString& find, const QString& replaceWith) {
    if (find.isEmpty()) return;
    if (replaceWith.contains(find, Qt::CaseInsensitive)) {
        text.replace(find, replaceWith, Qt::CaseInsensitive);
        return;
    }
    for (qsizetype at = text.indexOf(find, 0, Qt::CaseInsensitive); at >= 0; at = text.indexOf(find, 0, Qt::CaseInsensitive))
        text = text.left(at) + replaceWith + text.mid(at + find.size());
}

}  // namespace modUtils
