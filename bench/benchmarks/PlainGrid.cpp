// The floors' drawing of a list.
#include "PlainGrid.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHash>
#include <QTableView>

namespace bench {

namespace {

// The rows as they were read: each value's text, nothing formatted.
class PlainRowsModel : public QAbstractTableModel {
public:
    void setRows(const PlainRows& rows) {
        beginResetModel();
        rows_ = rows;
        columns_ = rows_.isEmpty() ? 0 : int(rows_.first().size());
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return rows_[index.row()].value(index.column()).toString();
    }

private:
    PlainRows rows_;
    int columns_ = 0;
};

struct PlainGrid {
    QTableView view;
    PlainRowsModel model;
};

}  // namespace

void drawPlainRows(const QString& name, const PlainRows& rows, QSize size) {
    static QHash<QString, PlainGrid*> grids;
    PlainGrid*& grid = grids[name];
    if (!grid) {
        grid = new PlainGrid;
        grid->view.setModel(&grid->model);
        grid->view.resize(size);
        grid->view.show();
    }
    grid->model.setRows(rows);
    QCoreApplication::processEvents();
}

}  // namespace bench
