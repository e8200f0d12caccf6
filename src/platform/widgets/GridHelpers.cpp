// Screen helpers for list grids and amount fields.
#include "GridHelpers.h"

#include "ListGrid.h"

void SetGridCellForeColor(ListGrid& grid, bool /*flag*/, quint32 /*colour*/) {
    if (grid.Row() <= 0) return;
    grid.setCellForeColor(grid.Row(), grid.Col(), grid.palette().color(QPalette::WindowText));
}

void FilterNumericKey(int& keyAscii) {
    const bool keep = keyAscii == 8 || keyAscii == 46 || (keyAscii >= 48 && keyAscii <= 57);
    if (!keep) keyAscii = 0;
}

QColor systemColor(quint32 bgr) { return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff)); }
