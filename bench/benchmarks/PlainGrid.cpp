// The floors' drawing of a list.
#include "PlainGrid.h"

#include "PlainScreen.h"

#include <QCoreApplication>
#include <QHash>
#include <QTableView>

namespace bench {

void PlainRowsModel::setRows(const PlainRows& rows, const QStringList& headings) {
    beginResetModel();
    rows_ = rows;
    headings_ = headings;
    // With no rows the headings give the column count, so an empty list still has its columns;
    // otherwise the first row decides.
    columns_ = rows_.isEmpty() ? int(headings_.size()) : int(rows_.first().size());
    endResetModel();
}

void PlainRowsModel::clearRows() {
    // An empty model would give a range ending at row -1, which beginRemoveRows() does not accept.
    if (rows_.isEmpty()) return;
    beginRemoveRows({}, 0, int(rows_.size()) - 1);
    rows_.clear();
    endRemoveRows();
}

QVariant PlainRowsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole) return {};
    // value() gives an empty variant past the end of a row shorter than the first, so its missing
    // cells read as blank text.
    return rows_[index.row()].value(index.column()).toString();
}

QVariant PlainRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headings_.size())
        return headings_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

namespace {

struct PlainGrid {
    QTableView view;
    PlainRowsModel model;
};

QHash<QString, PlainGrid*>& plainGrids() {
    static QHash<QString, PlainGrid*> grids;
    return grids;
}

}  // namespace

void drawPlainRows(const QString& name, const PlainRows& rows, QSize size) {
    // A reference to the hash's own slot, null on a name's first use, so the assignment below also
    // registers the grid.
    PlainGrid*& grid = plainGrids()[name];
    if (!grid) {
        grid = new PlainGrid;
        grid->view.setModel(&grid->model);
        grid->view.resize(size);
        grid->view.show();
    }
    grid->model.setRows(rows);
    QCoreApplication::processEvents();
}

void emptyPlainRows(const QString& name) {
    // value(), not [], so that an unknown name leaves no null entry behind.
    PlainGrid* grid = plainGrids().value(name);
    if (!grid) return;
    grid->model.clearRows();
    drawPending();
}

}  // namespace bench
