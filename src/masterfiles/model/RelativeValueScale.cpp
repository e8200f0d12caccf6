// The relative value scale without widgets.
#include "RelativeValueScale.h"

#include "CodeTablesData.h"
#include "Connection.h"
#include "Formats.h"

namespace masterfiles::rvs {

namespace {
/// The text in capitals, as QString::toUpper makes it; a text of ASCII letters (the scale's
/// descriptions) without its Unicode tables, as the window reads thousands of them at each opening.
QString upper(QString text) {
    bool lower = false;
    for (const QChar c : std::as_const(text)) {
        // The first character outside ASCII hands the whole text to toUpper(); nothing has been
        // changed yet, so no half-converted text can result.
        if (c.unicode() >= 0x80) return text.toUpper();
        lower = lower || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    }
    // A text already in capitals is returned before the writing loop, which would make QString
    // copy its shared data for nothing.
    if (!lower) return text;
    for (QChar& c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - ('a' - 'A'));
    return text;
}
}  // namespace

// The cut relies on the classification part of a key starting with "_": "|10060_12" gives "10060",
// and a classification key such as "_12" gives an empty text.
QString codeOfKey(const QString& key) { return QString(key).remove(QLatin1Char('|')).section(QLatin1Char('_'), 0, 0); }

// Requiring the parent to be present already gives every parent a lower number than its children.
// An empty parent is accepted, as the root needs it.
bool Tree::add(const QString& key, const QString& parent, const QString& text) {
    if (key.isEmpty() || index_.contains(key) || (!parent.isEmpty() && !index_.contains(parent))) return false;
    nodes_.append(Node{key, parent, text});
    // The size is taken after the append, so numbers start at 1 and 0 stays free to mean "no such
    // node".
    index_.insert(key, int(nodes_.size()));
    return true;
}

void Tree::link() {
    // a parent is always added before its children, so one pass finds every parent and each child's place
    const int n = count();
    parents_ = QVector<int>(n + 1, 0);
    rows_ = QVector<int>(n + 1, 0);
    QVector<int> counts(n + 1, 0);
    for (int i = 1; i <= n; ++i) {
        const QString& parent = nodes_.at(i - 1).parent;
        const int p = parent.isEmpty() ? 0 : index_.value(parent);
        parents_[i] = p;
        rows_[i] = counts[p]++;
    }
    // Running totals of the child counts give each node its slice of children_. With root 1 and
    // its children 2 and 3, the counts 1, 2, 0, 0 make firstChild_ 0, 1, 3, 3, 3 and children_ 1,
    // 2, 3. The extra last entry lets childCount() read number + 1 for the last node too.
    firstChild_ = QVector<int>(n + 2, 0);
    for (int i = 0; i <= n; ++i) firstChild_[i + 1] = firstChild_[i] + counts[i];
    children_ = QVector<int>(n, 0);
    for (int i = 1; i <= n; ++i) children_[firstChild_[parents_[i]] + rows_[i]] = i;
}

// The order is fixed by add(): the root, then the classifications, then the codes, as a row whose
// parent is not yet there is dropped. link() runs last because its arrays are sized for the nodes
// present at that moment.
Tree Tree::load(db::Connection& c) {
    Tree t;
    t.add(rootKey(), QString(), QStringLiteral("Relative Value Service"));
    const db::Recordset classes = c.call(QStringLiteral("Med_ListRVSTree"), {1});
    for (int i = 0; i < classes.rowCount(); ++i)
        t.add(db::Recordset::toText(classes.at(i, QStringLiteral("Node_Key"))).trimmed(),
              db::Recordset::toText(classes.at(i, QStringLiteral("Parent_Key"))).trimmed(),
              db::Recordset::toText(classes.at(i, QStringLiteral("Description"))));
    const db::Recordset codes = c.call(QStringLiteral("Med_ListRVSTree"), {2});
    // The column positions are looked up once, outside the loop over the codes.
    const int parentCol = codes.columnIndex(QStringLiteral("Parent_Key")),
              keyCol = codes.columnIndex(QStringLiteral("Node_Key")),
              textCol = codes.columnIndex(QStringLiteral("Description"));
    t.nodes_.reserve(t.nodes_.size() + codes.rowCount());
    for (int i = 0; i < codes.rowCount(); ++i) {
        const QString parent = db::Recordset::toText(codes.at(i, parentCol)).trimmed();
        const QString code = db::Recordset::toText(codes.at(i, keyCol)).trimmed();
        // add() could not catch these rows: the composed key is never empty, and an empty parent
        // would place the code at the top of the tree.
        if (code.isEmpty() || parent.isEmpty()) continue;
        // The parent is part of the key, so one code can stand under several classifications; only
        // a repeated pair of code and parent is dropped.
        t.add(QLatin1Char('|') + code + parent, parent, upper(db::Recordset::toText(codes.at(i, textCol))));
    }
    t.link();
    return t;
}

// A plain walk in number order, so a code listed under several classifications is found at its
// first entry. Classification keys need the second comparison because codeOfKey() gives "" for
// them; for the same reason an empty `rvs` matches the root and answers 1.
int Tree::find(const QString& rvs) const {
    for (int n = 1; n <= count(); ++n) {
        const QString& key = nodes_.at(n - 1).key;
        if (codeOfKey(key) == rvs || (key.startsWith(QLatin1Char('_')) && key == rvs)) return n;
    }
    return 0;
}

QVariant units(db::Connection& c, const QString& code) { return database::codes::rvsUnits(c, code); }

QString pointsText(const QVariant& units) {
    if (!units.isValid() || units.isNull()) return QString();
    const double v = fmt::amount(db::Recordset::toText(units));
    // The test is made on the rounded value, so 0.4 shows as "" just like 0, while 0.5 shows as
    // "1".
    if (roundHalfAway(v, 0) == 0) return QString();
    return fmt::number(v, QStringLiteral("#########"));
}

double pointsValue(const QString& text) { return text.trimmed().isEmpty() ? 0 : fmt::amount(text); }

}  // namespace masterfiles::rvs
