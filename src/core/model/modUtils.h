// modUtils: text helpers for names and numbers.
#pragma once

#include "PersonName.h"

#include <QString>

namespace modUtils {

/// The name suffix rule, written once beside the other name rules (PersonName.h).
using personname::SplitNameSuffix;

/// Replaces every occurrence of `find` in `text` by `replaceWith`, ignoring case, searching again
/// from the start after each replacement. An empty `find` changes nothing; a `replaceWith` that
/// holds `find` is applied in one pass (it would otherwise never end).
void ReplaceAll(QString& text, const QString& find, const QString& replaceWith);

}  // namespace modUtils
