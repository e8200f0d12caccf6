// The relative value scale as an item model.
#include "RelativeValueScaleModel.h"

namespace masterfiles::rvs {

// Presents a Tree to Qt's views without building an object per node. Each index carries its node's
// number as internal id, and index(), parent() and rowCount() turn that number into positions
// through the arrays the tree made when it was loaded. Replacing the tree happens inside a model
// reset, since indexes held by a view carry numbers of the old tree.
void TreeModel::setTree(Tree tree) {
    beginResetModel();
    tree_ = std::move(tree);
    endResetModel();
}

QModelIndex TreeModel::indexOf(int number) const {
    if (number < 1 || number > tree_.count()) return {};
    return createIndex(tree_.rowOf(number), 0, quintptr(number));
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const {
    // An invalid parent becomes number 0, the tree itself, whose child is the root.
    const int p = numberOf(parent);
    if (column != 0 || row < 0 || row >= tree_.childCount(p)) return {};
    return createIndex(row, 0, quintptr(tree_.childOf(p, row)));
}

QModelIndex TreeModel::parent(const QModelIndex& child) const {
    // The root's parent is number 0, which indexOf() turns into the invalid index Qt expects for a
    // top-level item.
    return child.isValid() ? indexOf(tree_.parentOf(numberOf(child))) : QModelIndex();
}

int TreeModel::rowCount(const QModelIndex& parent) const {
    // By Qt's convention only indexes of column 0 have children.
    return parent.column() > 0 ? 0 : tree_.childCount(numberOf(parent));
}

int TreeModel::columnCount(const QModelIndex&) const { return 1; }

bool TreeModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QVariant TreeModel::data(const QModelIndex& index, int role) const {
    const int n = numberOf(index);
    // Number 0 must stop here: node() subtracts one and would read before the first node.
    if (n == 0) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return tree_.node(n).text;
    if (role == KeyRole) return tree_.node(n).key;
    return {};
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}  // namespace masterfiles::rvs
