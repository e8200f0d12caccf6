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

private:
    bool add(const QString& key, const QString& parent, const QString& text);
    QVector<Node> nodes_;
    QHash<QString, int> index_;
};

/// The units of a code (NewUnit, else Unit); an invalid value when tbMedRVS has no row for it.
QVariant units(db::Connection& c, const QString& code);
/// The points as shown ("#########": whole, halves away from zero); "" for zero or no units.
QString pointsText(const QVariant& units);
/// The value of a points text (0 when it is empty).
double pointsValue(const QString& text);

}  // namespace masterfiles::rvs
