// The condition of a search by a number's beginning (an admission or hospital number), written so that
// both engines can read the number's index.
#pragma once

#include <QString>
#include <QVariantList>

namespace db {

/// " AND <column> ... " matching the rows whose `column` starts with `text` (compared in capitals),
/// its values appended to `params`. When `text` starts with digits, their range comes first
/// (`column >= '0999' AND column < '1'`), which an index answers; the LIKE keeps the exact match.
QString numberPrefixCondition(const QString& column, const QString& text, QVariantList& params);

/// The smallest digit string above every string that starts with `digits` ("1009" -> "101"); empty
/// when there is none ("999").
QString nextDigitPrefix(QString digits);

}  // namespace db
