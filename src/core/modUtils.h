// modUtils: text helpers for names and numbers.
#pragma once

#include <QString>

namespace modUtils {

/// Trims `name` and looks for " JR", " SR", " III", then " II" (exact case, anywhere); the first of
/// them found is answered ("JR", "SR", "III", "II") and `name` is cut before its blank, dropping
/// everything after it. Without a suffix `name` stays trimmed and the answer is "".
QString SplitNameSuffix(QString& name);

/// Replaces every occurrence of `find` in `text` by `replaceWith`, ignoring case, searching again
/// from the start after each replacement. An empty `find` changes nothing; a `replaceWith` that
/// holds `find` is applied in one pass (it would otherwise never end).
void ReplaceAll(QString& text, const QString& find, const QString& replaceWith);

}  // namespace modUtils
