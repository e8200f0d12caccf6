// The over-medication rows without widgets: the allowed quantity and amount of each work row of a
// claim's slashing, their number rules, the entry box's walk over the grid, the HMO flag, and the
// writes of the changed rows in one transaction (docs/slashing.md).
#pragma once

#include "CaseRateCore.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace db {
class Connection;
}

namespace computation::overmed {

/// The over-medication grid's columns (Medic_LoadCompensable's columns from 1).
enum Column {
    Number = 0,
    Revenue = 1,
    Code = 2,
    Description = 3,
    Quantity = 4,
    Amount = 5,
    MedType = 6,
    MedQty = 7,
    MedAmount = 8,
    Location = 9,  // the department screen's; the per-user screen does not read it
    Hmo = 10       // the department screen only
};

/// The leading number of a cell's text written as a plain number: "2.50" "2.5", "1,200" "1", "abc" "0".
QString plainNumber(const QString& text);
/// Recomputes a row's allowed values: an allowed quantity above 0 and below the charged quantity gives
/// the proportional amount; any other one becomes the charged quantity and the allowed amount keeps its
/// value; the amount written "#######0.00".
void computeAllowedAmount(CellTable& grid, int row);

/// A grid cursor.
struct Cell {
    int row = 0, col = 0;
    bool operator==(const Cell&) const = default;
};
/// Where the cursor goes after an entry: the next editable column of the row, else "Med. Qty" of the
/// next row (the same row on the last one), unless the next row is hidden (the cursor stays).
Cell nextEditableCell(Cell at, int lastRow, int lastCol, bool nextRowHidden);
/// True for the columns that take the entry box.
bool editable(int col);

/// The HMO cell after a double-click or Space: "Y" becomes "N", anything else "Y".
QString toggledHmo(const QString& text);
/// The HMO cell of a stored flag ("1" or "Y" reads "Y", "0" or "N" reads "N").
QString hmoShown(const QString& stored);

/// The allowed values of each data row as loaded, to tell the rows the user changed.
struct Snapshot {
    QVector<QStringList> rows;  // index r - 1: Med. Qty, Med. Amount, HM
};
Snapshot snapshot(const CellTable& grid, int dataRows);
/// True when the row's allowed quantity, allowed amount or HMO flag differs from its loaded value.
bool changed(const CellTable& grid, int row, const Snapshot& loaded);

/// Whose rows a write sets: a department's (by item, revenue code and location, every user, with the
/// HMO flag) or one user's (by item and revenue code).
struct Target {
    QString key;
    QString user;  // empty: the department screen's statement
};
/// Writes the allowed values of the data rows `rows` in one transaction; answers the number written.
int writeRows(db::Connection& c, const Target& target, const CellTable& grid, const QVector<int>& rows,
              const QString& caller);

}  // namespace computation::overmed
