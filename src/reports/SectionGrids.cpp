// The section grids of the mandatory report and statistics screens.
#include "SectionGrids.h"

#include "Formats.h"
#include "GridEntry.h"
#include "Kit.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace sectiongrids {

// Builds and fills the framed four-column grids that hold the sections of a report. A grid is
// created in its frame, then laid out, and after that its rows are read, written or blanked by row
// number. Row 0 is the header throughout, so data starts at row 1, and the second count is taken
// from the column right after the first.
GridEntry* framed(QWidget* parent, QGroupBox*& frame, const QString& frameName, const QString& caption,
                  const QString& name, int rows) {
    auto* layout = new QVBoxLayout;
    frame = ui::kit::frame(parent, frameName, caption, layout);
    auto* g = new GridEntry(frame);
    g->setObjectName(name);
    layout->addWidget(g);
    const QTableView* v = g->view();
    g->setFixedHeight(rows * v->verticalHeader()->defaultSectionSize() + 2 * v->frameWidth() + 4);
    g->setFixedWidth(twips::toPixels(kGridTwips) + 2 * v->frameWidth() + 4);
    return g;
}

void setUp(GridEntry* g, const QString& header, int rows, int numbered) {
    g->setColumnCount(4);
    g->setHeaderFormat(header);
    const int w = kGridTwips;
    // In twips: (7400 - 500) / 6 = 1150 for each count column and 4 * 1150 = 4600 for the
    // description, which with the first 500 fills 7400 again.
    const int count = int(std::lround((w - 500) / 6.0));
    g->setColumnWidth(0, 500);
    g->setColumnWidth(1, 4 * count);
    g->setColumnWidth(2, count);
    g->setColumnWidth(3, count);
    g->LockColumn(0, true);
    for (int c = 2; c <= 3; ++c) {
        g->SetColumnKind(c, GridEntry::CountKind);
        g->SetColumnAlignment(c, GridEntry::AlignRight);
    }
    g->setRowCount(rows);
    // A grid may have more data rows than numbers: 7 rows with 5 numbered leaves row 6 without
    // one.
    for (int r = 1; r <= numbered; ++r) g->setCellText(r, 0, QString::number(r));
}

mandatory::Row rowOf(const GridEntry* g, int r, int descriptionColumn, int countColumn) {
    return {g->CellText(r, descriptionColumn), g->CellText(r, countColumn), g->CellText(r, countColumn + 1)};
}

void write(GridEntry* g, int r, const mandatory::Row& row, int descriptionColumn, int countColumn) {
    // Lets callers pass a longer result than the grid holds; the surplus is dropped, and the
    // header is never overwritten.
    if (r < 1 || r >= g->RowCount()) return;
    g->setCellText(r, descriptionColumn, row.description);
    g->setCellText(r, countColumn, row.nhip);
    g->setCellText(r, countColumn + 1, row.nonNhip);
}

void blank(GridEntry* g, int last, bool description, int descriptionColumn, int countColumn) {
    for (int r = 1; r <= last && r < g->RowCount(); ++r) {
        if (description) g->setCellText(r, descriptionColumn, QString());
        g->setCellText(r, countColumn, QString());
        g->setCellText(r, countColumn + 1, QString());
    }
}

}  // namespace sectiongrids
