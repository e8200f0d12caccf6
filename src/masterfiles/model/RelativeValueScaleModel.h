// The relative value scale as an item model: the tree's nodes as they were read, no item per node.
#pragma once

#include "RelativeValueScale.h"

#include <QAbstractItemModel>

namespace masterfiles::rvs {

/// Shows a Tree to a tree view: one column, each node's text, its key under Qt::UserRole. An index's
/// internal id is its node's number, so a node is found by number without a search and a view asks
/// only for the rows of the branches it opens.
class TreeModel : public QAbstractItemModel {
public:
    using QAbstractItemModel::QAbstractItemModel;

    static constexpr int KeyRole = Qt::UserRole;

    /// Shows `tree` in place of the one shown (views lose their expanded branches and selection).
    void setTree(Tree tree);
    const Tree& tree() const { return tree_; }
    /// The index of node `number` (1 the root); invalid for a number outside the tree.
    QModelIndex indexOf(int number) const;
    /// The node number of an index of this model; 0 for an invalid one.
    static int numberOf(const QModelIndex& index) { return index.isValid() ? int(index.internalId()) : 0; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Tree tree_;
};

}  // namespace masterfiles::rvs
