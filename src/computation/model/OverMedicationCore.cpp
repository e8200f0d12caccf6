/*
 * Applies the rules by which a grid's allowed quantities and amounts are entered, compared and
 * saved. A caller takes snapshot() once the grid is loaded, runs computeAllowedAmount() on an
 * edited row, asks changed() which rows differ, and hands those to writeRows(). The functions keep
 * no state of their own; the values live in the caller's CellTable and Snapshot. The comparison is
 * by text, so a cell reformatted after the snapshot, "2.50" to "2.5", counts as changed.
 */
#include "OverMedicationCore.h"

#include "Connection.h"
#include "Dialect.h"
#include "Formats.h"
#include "Money.h"
#include "SlashingData.h"
#include "Transaction.h"

namespace computation::overmed {

QString plainNumber(const QString& text) { return fmt::shortest(fmt::leadingNumber(text)); }

void computeAllowedAmount(CellTable& grid, int row) {
    const double q = fmt::leadingNumber(grid.text(row, MedQty));
    const double n = fmt::leadingNumber(grid.text(row, Quantity));
    const QString pattern = QStringLiteral("#######0.00");
    // With 10 charged for 500.00, an allowed 4 gives 500.00 × 4 / 10 = 200.00. The test also keeps
    // n above 0, so the division cannot fail.
    if (q > 0 && q < n) {
        // the charge's share of the allowed quantity
        const Money amount = fmt::leadingMoney(grid.text(row, Amount)).times(q / n);
        grid.setText(row, MedAmount, fmt::number(amount, pattern));
    } else {
        grid.setText(row, MedQty, fmt::shortest(n));
        grid.setText(row, MedAmount, fmt::number(fmt::leadingMoney(grid.text(row, MedAmount)), pattern));
    }
}

bool editable(int col) { return col == MedQty || col == MedAmount; }

Cell nextEditableCell(Cell at, int lastRow, int lastCol, bool nextRowHidden) {
    // From the last column on, the cursor goes back to column 0 of the same row, not to the next
    // row.
    if (at.col >= lastCol) return {at.row, 0};
    for (int c = at.col + 1; c <= lastCol; ++c)
        if (editable(c)) return {at.row, c};
    if (nextRowHidden) return at;
    return {at.row < lastRow ? at.row + 1 : at.row, MedQty};
}

QString toggledHmo(const QString& text) {
    return text == QLatin1String("Y") ? QStringLiteral("N") : QStringLiteral("Y");
}

QString hmoShown(const QString& stored) {
    const QString s = stored.trimmed();
    if (s == QLatin1String("1") || s == QLatin1String("Y")) return QStringLiteral("Y");
    if (s == QLatin1String("0") || s == QLatin1String("N")) return QStringLiteral("N");
    return s;
}

Snapshot snapshot(const CellTable& grid, int dataRows) {
    Snapshot s;
    for (int r = 1; r <= dataRows; ++r)
        s.rows << QStringList{grid.text(r, MedQty), grid.text(r, MedAmount), grid.text(r, Hmo)};
    return s;
}

bool changed(const CellTable& grid, int row, const Snapshot& loaded) {
    // A row outside the snapshot has no loaded value to compare, so it counts as changed.
    if (row < 1 || row > loaded.rows.size()) return true;
    const QStringList& was = loaded.rows[row - 1];
    return grid.text(row, MedQty) != was[0] || grid.text(row, MedAmount) != was[1] || grid.text(row, Hmo) != was[2];
}

int writeRows(db::Connection& c, const Target& target, const CellTable& grid, const QVector<int>& rows,
              const QString& caller) {
    if (rows.isEmpty()) return 0;
    db::Transaction t(c, caller);
    for (int r : rows) {
        const double qty = fmt::leadingNumber(grid.text(r, MedQty));
        const Money amount = fmt::leadingMoney(grid.text(r, MedAmount));
        const QString code = grid.text(r, Code).trimmed(), revenue = grid.text(r, Revenue).trimmed();
        if (target.user.isEmpty())
            database::slashing::allowAtLocation(
                c, target.key, code, revenue, grid.text(r, Location).trimmed(), qty, amount,
                grid.text(r, Hmo) == QLatin1String("Y") ? QStringLiteral("1") : QStringLiteral("0"), caller);
        else
            database::slashing::allowForUser(c, target.key, target.user, code, revenue, qty, amount, caller);
    }
    // The commit waits for the last row, so the rows are saved together.
    t.commit();
    return int(rows.size());
}

}  // namespace computation::overmed
