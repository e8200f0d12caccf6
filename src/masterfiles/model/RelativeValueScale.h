// The relative value scale without widgets: the tree's nodes in the order they are added, the code of
// an entry's key, the search walk and the points of a code.
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

namespace db {
class Connection;
}

namespace masterfiles::rvs {

/// One node of the tree: its key, its parent's key ("" for the root) and its text.
struct Node {
    QString key, parent, text;
};

/// The key of the root.
inline QString rootKey() { return QStringLiteral("_0"); }
/// True for the key of a code entry ("|" + code + classification).
inline bool isCodeEntry(const QString& key) { return key.startsWith(QLatin1Char('|')); }
/// The code of an entry's key: every "|" removed, the text before the first "_".
QString codeOfKey(const QString& key);

/// The nodes of the tree, numbered from 1 in the order added: the root, the classifications
/// (Med_ListRVSTree 1), the code entries (Med_ListRVSTree 2). Rows whose key is empty or taken, or
/// whose parent is not in the tree before them, are left out.
class Tree {
public:
    static Tree load(db::Connection& c);
    int count() const { return int(nodes_.size()); }
    /// Node `number` (1 to count()).
    const Node& node(int number) const { return nodes_.at(number - 1); }
    /// The number of the node with that key; 0 when there is none.
    int numberOf(const QString& key) const { return index_.value(key, 0); }
    /// The search walk: the first node, by number, whose key's code equals `rvs` or whose key is a
    /// classification key equal to `rvs`; 0 when none does.
    int find(const QString& rvs) const;

    // The tree's shape by number, 0 standing for the tree itself (its one child is the root).
    /// The number of node `number`'s parent; 0 for the root.
    int parentOf(int number) const { return parents_.at(number); }
    /// The place of node `number` among its parent's children, from 0.
    int rowOf(int number) const { return rows_.at(number); }
    /// How many children node `number` has (0: the top of the tree).
    int childCount(int number) const { return firstChild_.at(number + 1) - firstChild_.at(number); }
    /// The number of node `number`'s child at `row`, in the order added.
    int childOf(int number, int row) const { return children_.at(firstChild_.at(number) + row); }

private:
    bool add(const QString& key, const QString& parent, const QString& text);
    void link();
    QVector<Node> nodes_;
    QHash<QString, int> index_;
    // by number, 0 the tree itself: the parent, the place among its siblings; children_ holds every
    // node's children one after the other, node n's from firstChild_[n] to firstChild_[n + 1]
    QVector<int> parents_{0}, rows_{0}, firstChild_{0, 0}, children_;
};

/// The units of a code (NewUnit, else Unit); an invalid value when tbMedRVS has no row for it.
QVariant units(db::Connection& c, const QString& code);
/// The points as shown ("#########": whole, halves away from zero); "" for zero or no units.
QString pointsText(const QVariant& units);
/// The value of a points text (0 when it is empty).
double pointsValue(const QString& text);

}  // namespace masterfiles::rvs
