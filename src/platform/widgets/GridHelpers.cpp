// Screen helpers for list grids and amount fields.
#include "GridHelpers.h"

#include "ListGrid.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

void SetGridCellForeColor(ListGrid& grid, bool /*flag*/, quint32 /*colour*/) {
    if (grid.Row() <= 0) return;
    grid.setCellForeColor(grid.Row(), grid.Col(), grid.palette().color(QPalette::WindowText));
}

void FilterNumericKey(int& keyAscii) {
    const bool keep = keyAscii == 8 || keyAscii == 46 || (keyAscii >= 48 && keyAscii <= 57);
    if (!keep) keyAscii = 0;
}

bool numericKeyDropped(const QKeyEvent& key) {
    auto dropped = [](int code) {
        FilterNumericKey(code);
        return code == 0;
    };
    switch (key.key()) {
        case Qt::Key_Backspace:
            return dropped(8);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return dropped(13);
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Delete:
            return false;
        default:
            break;
    }
    const QString text = key.text();
    return std::any_of(text.begin(), text.end(), [&](QChar c) { return dropped(c.unicode()); });
}

QColor systemColor(quint32 bgr) { return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff)); }

int headingWidth(const QHeaderView& header, int col, const QString& text) {
    if (text.trimmed().isEmpty()) return 0;
    QStyleOptionHeader opt;
    opt.initFrom(&header);
    opt.orientation = header.orientation();
    opt.section = col;
    // the heading as written: its blanks take room on the side it is aligned to (" Member Number"
    // left, "PhilHealth " right)
    opt.text = text;
    // a list's header draws the headings of the columns a selected row crosses in bold
    QFont font = header.font();
    if (header.highlightSections()) font.setBold(true);
    opt.fontMetrics = QFontMetrics(font);
    opt.sortIndicator = QStyleOptionHeader::None;
    if (header.isSortIndicatorShown() && header.sortIndicatorSection() == col)
        opt.sortIndicator = header.sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                              : QStyleOptionHeader::SortUp;
    return header.style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), &header).width();
}
