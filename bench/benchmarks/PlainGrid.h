// The floors' drawing of a list: the rows read, shown in a bare table view and painted.
#pragma once

#include "Session.h"

#include <QSize>
#include <QString>

namespace bench {

/// Shows `rows` in the bare table view named `name` (made once, `size` pixels, every value's plain text
/// in its own column at the view's default width) and lets it paint: the cheapest drawing of the rows a
/// program's grid shows.
void drawPlainRows(const QString& name, const PlainRows& rows, QSize size);

}  // namespace bench
