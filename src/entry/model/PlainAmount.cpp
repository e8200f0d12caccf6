// The shortest decimal text of an amount.
#include "PlainAmount.h"

namespace entrysupport {

QString plainAmount(Money m) {
    QString s = QString::number(m.toDouble(), 'f', 2);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

}  // namespace entrysupport
