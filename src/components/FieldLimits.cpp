// Column limits of text boxes, grid columns and values.
#include "FieldLimits.h"

#include "ColumnWidths.h"
#include "DbError.h"
#include "GridEntry.h"
#include "Keys.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVariantMap>

#include <algorithm>

namespace comp::fields {

namespace {

// What a box or grid keeps of its declaration: the column ("Schema.tbName.Column", "-" for none) of
// a box or a whole grid, and per grid column its table, column and label ({"-"} for none).
constexpr char kColumn[] = "fieldColumn";
constexpr char kGridColumns[] = "fieldGridColumns";
// Set on the screen, not on a box: the messages limit() gathers and mistakesOf() reads back.
constexpr char kMistakes[] = "fieldTableMistakes";
const QString kNone = QStringLiteral("-");

// property() hands back a copy of the map, so the changed map must be stored again. Other cells
// keep their entries, and declaring a cell twice keeps the later declaration.
void markGridColumn(GridEntry* grid, int cell, const QStringList& declaration) {
    QVariantMap columns = grid->property(kGridColumns).toMap();
    columns.insert(QString::number(cell), declaration);
    grid->setProperty(kGridColumns, columns);
}

void limitCell(GridEntry* grid, int cell, const QString& table, const QString& column, const QString& label) {
    const int width = database::columnWidth(table, column);
    markGridColumn(grid, cell, {table, column, label});
    grid->LimitColumn(cell, width);
}

}  // namespace

void limitTo(QLineEdit* box, const QString& table, const QString& column) {
    const int width = database::columnWidth(table, column);
    // Only ever narrows: a box already limited to 10 stays at 10 for a column of 50. A width of
    // zero or less leaves the box's limit as it was.
    if (width > 0) box->setMaxLength(std::min(box->maxLength(), width));
    box->setProperty(kColumn, table + QLatin1Char('.') + column);
    dropNul(box);
}

void limitTo(QPlainTextEdit* box, const QString& table, const QString& column) {
    const int width = database::columnWidth(table, column);
    if (width > 0) ui::limitTyping(box, width);
    box->setProperty(kColumn, table + QLatin1Char('.') + column);
    dropNul(box);
}

void limitTo(GridEntry* grid, int gridColumn, const QString& table, const QString& column) {
    limitCell(grid, gridColumn, table, column, {});
}

// Takes the rows one by one; a DbError in one row is noted and the remaining rows are still
// applied. A cell of 0 or more addresses a grid column, and an empty table marks the target as
// feeding no column.
void limit(QWidget* screen, const QList<Column>& table) {
    QStringList mistakes;
    for (const Column& row : table) {
        QWidget* w = screen->findChild<QWidget*>(row.box);
        auto* box = qobject_cast<QLineEdit*>(w);
        auto* lines = qobject_cast<QPlainTextEdit*>(w);
        auto* grid = qobject_cast<GridEntry*>(w);
        try {
            if (!box && !lines && !grid) throw db::DbError(QStringLiteral("no box or grid %1").arg(row.box));
            if (grid && row.cell >= 0) {
                if (row.table.isEmpty())
                    markGridColumn(grid, row.cell, {kNone});
                else
                    limitCell(grid, row.cell, row.table, row.column, row.label);
            } else if (!row.table.isEmpty()) {
                if (grid) throw db::DbError(QStringLiteral("no column named for the grid %1").arg(row.box));
                if (box)
                    limitTo(box, row.table, row.column);
                else
                    limitTo(lines, row.table, row.column);
            } else {
                // A grid whose row names neither cell nor table also ends here; columnOf() then
                // answers "-" for its columns without a declaration of their own.
                w->setProperty(kColumn, kNone);
            }
        } catch (const db::DbError& e) {
            // the screen still opens; the column-limit test names the mistake
            mistakes << QString::fromUtf8(e.what());
            qWarning("%s: column table: %s", qPrintable(screen->objectName()), e.what());
        }
    }
    // Appended to the earlier list, so a screen that applies several tables keeps the mistakes of
    // each.
    if (!mistakes.isEmpty()) screen->setProperty(kMistakes, screen->property(kMistakes).toStringList() + mistakes);
}

QStringList mistakesOf(const QWidget* screen) { return screen->property(kMistakes).toStringList(); }

// For a grid column, an entry of table, column and label gives "table.column", and the single "-"
// gives "-". An empty answer means that nothing was declared.
QString columnOf(const QWidget* box, int gridColumn) {
    if (gridColumn >= 0) {
        const QStringList declaration =
            box->property(kGridColumns).toMap().value(QString::number(gridColumn)).toStringList();
        if (declaration.size() >= 2) return declaration[0] + QLatin1Char('.') + declaration[1];
        if (!declaration.isEmpty()) return kNone;
        if (box->property(kColumn).toString() == kNone) return kNone;  // the whole grid feeds none
        return {};
    }
    return box->property(kColumn).toString();
}

void dropNul(QLineEdit* box) {
    static const char* const kDone = "phicDropsNul";
    // limitTo() can run more than once on a box; the mark keeps a second handler from being
    // connected.
    if (box->property(kDone).toBool()) return;
    box->setProperty(kDone, true);
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        // setText below emits textChanged again; that nested call finds no NUL and stops here.
        if (!text.contains(QChar(0))) return;
        const int cursor = box->cursorPosition();
        // setText moves the cursor to the end, so its place is worked out first: at position 5
        // with two NULs before it, it returns to 3, beside the same character.
        const int before = int(text.left(cursor).count(QChar(0)));
        box->setText(QString(text).remove(QChar(0)));
        box->setCursorPosition(cursor - before);
    });
}

void dropNul(QPlainTextEdit* box) {
    static const char* const kDone = "phicDropsNul";
    if (box->property(kDone).toBool()) return;
    box->setProperty(kDone, true);
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString text = box->toPlainText();
        if (!text.contains(QChar(0))) return;
        const int cursor = box->textCursor().position();
        const int before = int(text.left(cursor).count(QChar(0)));
        box->setPlainText(QString(text).remove(QChar(0)));
        // textCursor() returns a copy, so the move takes effect only through setTextCursor.
        QTextCursor moved = box->textCursor();
        moved.setPosition(cursor - before);
        box->setTextCursor(moved);
    });
}

// Checks the declared columns grid by grid, each column from top to bottom, and answers the first
// message found, or an empty text when there is none.
QString tooLong(QWidget* screen) {
    for (GridEntry* grid : screen->findChildren<GridEntry*>()) {
        const QVariantMap columns = grid->property(kGridColumns).toMap();
        QList<int> cells;
        for (auto it = columns.begin(); it != columns.end(); ++it)
            if (it.value().toStringList().size() >= 2) cells << it.key().toInt();
        // The map orders its keys as text, with "10" before "2"; sorting the numbers makes the
        // lowest column report first.
        std::sort(cells.begin(), cells.end());
        for (const int cell : cells) {
            const QStringList d = columns.value(QString::number(cell)).toStringList();
            // Without a declared label the heading in row 0 names the column, which is also why
            // the values are read from row 1.
            const QString label = d.value(2).isEmpty() ? grid->CellText(0, cell).trimmed() : d.value(2);
            for (int r = 1; r < grid->RowCount(); ++r) {
                const QString message = tooLong(label, grid->CellText(r, cell).trimmed(), d[0], d[1]);
                if (!message.isEmpty()) return message;
            }
        }
    }
    return {};
}

}  // namespace comp::fields
