// Helpers of the search dialogs.
#include "DialogSupport.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace dialogsupport {

namespace {
// Two helpers for search dialogs: a key filter that rewrites what is typed into a box, and a copy
// of a result with an empty column in front. searchBoxKeys makes the box the parent of its filter,
// so the filter never outlives the box it writes to.
class KeyRules : public QObject {
public:
    KeyRules(QLineEdit* box, Apostrophe rule) : QObject(box), box_(box), rule_(rule) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Control keys, shortcuts with Ctrl or Alt and multi-character texts go on to the box
        // unchanged.
        if (text.size() != 1 || !text[0].isPrint() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        if (text == QLatin1String("'") && rule_ != Apostrophe::Keep) {
            if (rule_ == Apostrophe::Blank) box_->insert(QStringLiteral(" "));
            return true;
        }
        const QString upper = text.toUpper();
        if (upper == text) return false;
        // insert replaces the selection as typing would; returning true then stops the small
        // letter from being added too.
        box_->insert(upper);
        return true;
    }

private:
    QLineEdit* box_;
    Apostrophe rule_;
};

}  // namespace

void searchBoxKeys(QLineEdit* box, Apostrophe rule) { box->installEventFilter(new KeyRules(box, rule)); }

db::Recordset withFixedColumn(const db::Recordset& rs) {
    QStringList columns{QString()};
    columns << rs.columns();
    QVector<QVariantList> rows;
    rows.reserve(rs.rowCount());
    for (const QVariantList& row : rs.rows()) {
        QVariantList r{QVariant()};
        r << row;
        rows << r;
    }
    return db::Recordset(columns, rows);
}

}  // namespace dialogsupport
