// Screen helpers shared by the list grids and the amount fields.
#pragma once

#include <QColor>

class ListGrid;

/// Puts the window-text colour back on the current cell of a list grid (after a list is filled,
/// when a cell is entered or left, when the grid gets the focus). A grid without a current data
/// cell is left as it is. The flag and the colour are the callers' and change nothing.
void SetGridCellForeColor(ListGrid& grid, bool flag, quint32 colour);

/// Key filter of the amount and percentage fields: keeps Backspace (8), the full stop (46) and the
/// digits (48 to 57) and turns every other key code into 0 (dropped). The field's text is not
/// looked at, so a second full stop passes.
void FilterNumericKey(int& keyAscii);

class QKeyEvent;
/// A key pressed in a field filtered by FilterNumericKey: true when the filter drops it. The filter gets
/// the code the key types (Backspace 8, Enter 13, a typed character its own code, each character of a
/// text typed at once); keys that type nothing (the arrows, Delete, Tab, Esc) are not its to filter.
bool numericKeyDropped(const QKeyEvent& key);

/// A colour given as the system's 0x00BBGGRR value (16373706 is red 202, green 215, blue 249).
QColor systemColor(quint32 bgr);

class QHeaderView;
class QString;

/// The least width in pixels that shows a column's heading whole as its header draws it: the text in
/// the header's font (bold where the header highlights the headings of a selected row, as a list does),
/// the header's margins on both sides and, on the sorted column, the sort mark. 0 for an empty
/// heading. A grid shows no column narrower than this, whatever width its screen gives it.
int headingWidth(const QHeaderView& header, int col, const QString& text);
