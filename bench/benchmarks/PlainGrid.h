// The floors' drawing of a list: the rows read, shown in a bare table view and painted.
#pragma once

#include "Session.h"

#include <QAbstractTableModel>
#include <QSize>
#include <QString>

namespace bench {

/// Rows as they were read: each value's text, nothing formatted (the model of the floors' bare tables).
class PlainRowsModel : public QAbstractTableModel {
public:
    void setRows(const PlainRows& rows, const QStringList& headings = {});
    /// Removes every row and keeps the columns, as an emptied list keeps its columns.
    void clearRows();
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    PlainRows rows_;
    QStringList headings_;
    int columns_ = 0;
};

/// Shows `rows` in the bare table view named `name` (made once, `size` pixels, every value's plain text
/// in its own column at the view's default width) and lets it paint: the cheapest drawing of the rows a
/// program's grid shows.
void drawPlainRows(const QString& name, const PlainRows& rows, QSize size);
/// Empties the bare table view `name` (when made) and lets it draw so (untimed): a floor's list starts
/// from an empty view, as the program's list is emptied before each load.
void emptyPlainRows(const QString& name);

}  // namespace bench
