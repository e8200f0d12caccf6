// The fonts a report is drawn in: the families the layouts name, mapped to the metric-compatible
// families the program installs, so that a form lays out the same on every machine.
#pragma once

#include "Definition.h"

#include <QFont>
#include <QString>

namespace report {

/// The family a layout's family is drawn in: "Arial" (and "Helvetica") as "Liberation Sans", "Arial
/// Narrow" as "Liberation Sans Narrow", "Times New Roman" (and "Times") as "Liberation Serif", "Courier
/// New" (and "Courier") as "Liberation Mono"; each has the widths and heights of the family it stands
/// for. Another family, or one of these when its stand-in is installed nowhere, is asked for as
/// written. The stand-in is loaded from the system's font folders when the font configuration does not
/// list it, so the choice never rests on the configuration's guess for a family it does not have.
QString drawnFamily(const QString& family);

/// The font of `f` at `pointSize` points, as every text of a report is both measured and drawn.
QFont drawnFont(const FontDef& f, double pointSize);

}  // namespace report
