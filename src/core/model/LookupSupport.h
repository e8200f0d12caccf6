// Small helpers the lookup modules share: the first row of a statement or procedure, and the text
// and amount forms of a value read back.
#pragma once

#include "Connection.h"
#include "Money.h"
#include "Recordset.h"

#include <QVariant>

namespace lookupsupport {

/// Runs a statement with its bound values on the shared connection.
inline db::Recordset rows(const QString& sql, const QVariantList& params, const QString& caller) {
    return db::shared().query(sql, params, caller);
}
/// Calls a registered procedure on the shared connection.
inline db::Recordset proc(const QString& name, const QVariantList& args = {}) { return db::shared().call(name, args); }

/// The first row's column, or an invalid value when there is no row (a Null stays Null).
inline QVariant first(const db::Recordset& rs, const QString& column) {
    return rs.isEmpty() ? QVariant() : rs.at(0, column);
}

/// A value as text, numbers without trailing zeros whatever the engine gave back ("1500", "1500.5").
inline QString text(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QString) return v.toString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && v.typeId() != QMetaType::QDateTime && v.typeId() != QMetaType::QDate && v.typeId() != QMetaType::Bool)
        return db::Recordset::toText(QVariant(d));
    return db::Recordset::toText(v);
}

/// A value read as a truth value; `ifNone` for no row or Null.
inline bool flag(const QVariant& v, bool ifNone) {
    return v.isValid() && !v.isNull() ? db::Recordset::toFlag(v, ifNone) : ifNone;
}

/// A value as an amount; Null and unreadable values are zero.
inline Money money(const QVariant& v) { return Money::fromVariant(v); }

/// The amount at the start of a text, as the system's Val reads it ("1500.25abc" gives 1500.25,
/// "abc" gives 0), exactly.
Money leadingAmount(const QString& text);

}  // namespace lookupsupport
