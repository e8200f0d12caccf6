// modUtils: replacing text.
#include "modUtils.h"

namespace modUtils {

// Replaces text ignoring case; restarting at 0 after each replacement also catches matches formed
// by the join: removing "ab" from "aabb" leaves "ab", then nothing.
void ReplaceAll(QString& text, const QString& find, const QString& replaceWith) {
    if (find.isEmpty()) return;
    if (replaceWith.contains(find, Qt::CaseInsensitive)) {
        text.replace(find, replaceWith, Qt::CaseInsensitive);
        return;
    }
    for (qsizetype at = text.indexOf(find, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(find, 0, Qt::CaseInsensitive))
        text = text.left(at) + replaceWith + text.mid(at + find.size());
}

}  // namespace modUtils
