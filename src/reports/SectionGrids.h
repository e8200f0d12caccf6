// The section grids of the mandatory report and statistics screens: their set-up and row access.
#pragma once

#include "MandatoryReport.h"

#include <QString>

class GridEntry;
class QGroupBox;
class QWidget;

namespace sectiongrids {

/// The width every section grid is laid out in, in twips (the first grid's designed columns:
/// 500 + 5000 + 950 + 950).
constexpr int kGridTwips = 7400;

/// A captioned frame holding one new grid named `name`, tall enough for `rows` rows (header included).
GridEntry* framed(QWidget* parent, QGroupBox*& frame, const QString& frameName, const QString& caption,
                  const QString& name, int rows);

/// Lays a four-column section grid out: header format, widths (column 0 500 twips, columns 2 and 3
/// each (W − 500) / 6, column 1 four times that), column 0 locked, count kind on columns 2 and 3
/// (right-aligned), the row count and the row numbers 1 to `numbered` in column 0.
void setUp(GridEntry* g, const QString& header, int rows, int numbered);

/// Row r's description (column `descriptionColumn`) and counts (`countColumn` and the next).
mandatory::Row rowOf(const GridEntry* g, int r, int descriptionColumn = 1, int countColumn = 2);
/// Writes a row where the grid has it (rows beyond its data rows are passed over).
void write(GridEntry* g, int r, const mandatory::Row& row, int descriptionColumn = 1, int countColumn = 2);
/// Empties the counts, and the description when `description`, of rows 1 to `last`.
void blank(GridEntry* g, int last, bool description = true, int descriptionColumn = 1, int countColumn = 2);

}  // namespace sectiongrids
