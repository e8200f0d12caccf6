// Text boxes, grid columns and save paths that know how many characters their column holds.
#pragma once

#include "ColumnLimit.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;
class QWidget;
class GridEntry;

namespace comp::fields {

/// Limits the box to the characters the column holds (QLineEdit::setMaxLength with
/// database::columnWidth; a lower maximum the screen gave the box stays); a column without a width
/// (TEXT, numbers) leaves the box as it is. The box keeps the column it was limited to (columnOf),
/// and drops U+0000 (dropNul).
void limitTo(QLineEdit* box, const QString& table, const QString& column);

/// The same for a box of several lines: a column with a width limits what is typed to it
/// (ui::limitTyping); the box keeps its column and drops U+0000.
void limitTo(QPlainTextEdit* box, const QString& table, const QString& column);

/// Limits a grid column's cells to the characters the column holds (GridEntry::LimitColumn).
void limitTo(GridEntry* grid, int gridColumn, const QString& table, const QString& column);

/// One row of a screen's column table: a box (QLineEdit, QPlainTextEdit) or a grid column (GridEntry) by its object
/// name, and the "Schema.tbName" column it is written to or compared with; without a column, the box
/// (or the whole grid) feeds none and stays unlimited. `label` names the field in the save's refusal
/// (tooLong); a grid column without one is named by its heading.
struct Column {
    Column(const char* box) : box(QLatin1String(box)) {}
    Column(const char* box, const char* table, const char* column, const char* label = nullptr)
        : box(QLatin1String(box)),
          table(QLatin1String(table)),
          column(QLatin1String(column)),
          label(QLatin1String(label)) {}
    Column(const char* grid, int cell, const char* table, const char* column, const char* label = nullptr)
        : box(QLatin1String(grid)),
          cell(cell),
          table(QLatin1String(table)),
          column(QLatin1String(column)),
          label(QLatin1String(label)) {}

    QString box;
    int cell = -1;  // the grid's column; -1 for a box (or a whole grid without a column)
    QString table, column, label;
};

/// Applies a screen's column table, once, at the end of its constructor: each box and grid column
/// takes its column's width (limitTo); a box or grid listed without a column is marked as feeding
/// none. A name the screen does not hold, or a column the schema does not declare, is a mistake of
/// the program: the row is left out (the screen still opens), a warning is logged and mistakesOf()
/// names it, which the column-limit test checks on every screen.
void limit(QWidget* screen, const QList<Column>& table);

/// The rows of the screen's column tables that could not be applied (empty when all were).
QStringList mistakesOf(const QWidget* screen);

/// The column a box or grid column was limited to, "Schema.tbName.Column"; "-" when it was listed as
/// feeding no column; empty when it was never declared.
QString columnOf(const QWidget* box, int gridColumn = -1);

/// The box drops the character U+0000 as it is typed, pasted or set (a text pasted from another
/// program may hold it; no database column stores it, and the connection refuses a value holding it).
void dropNul(QLineEdit* box);
void dropNul(QPlainTextEdit* box);

/// The message for the first cell of the screen's limited grid columns (grid by grid, column by
/// column, row by row) that holds more than its column: a text the program wrote there (a name read
/// from a wider column, an old claim) is not cut by the limit the user types against. Empty when all fit.
QString tooLong(QWidget* screen);

}  // namespace comp::fields
