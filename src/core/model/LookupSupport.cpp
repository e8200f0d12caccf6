// Helpers of the lookup modules.
#include "LookupSupport.h"

#include <QRegularExpression>

namespace lookupsupport {

Money leadingAmount(const QString& text) {
    // The match is greedy but stops at a second point: "12.5.3" gives 12.5, and "-" alone gives
    // zero.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto m = number.match(text);
    return m.hasMatch() ? Money::fromText(m.captured(0)) : Money();
}

}  // namespace lookupsupport
