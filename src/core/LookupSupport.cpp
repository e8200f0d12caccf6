// Helpers of the lookup modules.
#include "LookupSupport.h"

#include <QRegularExpression>

namespace lookupsupport {

// Reads the number a text starts with and ignores the rest: " 12.5 kg" gives 12.5, "1,250" gives
// 1, "abc" gives 0.
double leadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto m = number.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

}  // namespace lookupsupport
