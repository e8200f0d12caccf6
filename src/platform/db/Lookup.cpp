// The one-query lookup helper.
#include "Lookup.h"

namespace db {

namespace {
QVariant firstValue(const Recordset& rs, const QString& column, const QVariant& ifNone) {
    if (rs.isEmpty()) return ifNone;
    const QVariant v = rs.at(0, column);
    return v.isNull() ? ifNone : v;
}
}  // namespace

QVariant lookup(const QString& sql, const QVariantList& params, const QString& column, const QVariant& ifNone) {
    return firstValue(shared().query(sql, params, QStringLiteral("lookup")), column, ifNone);
}

QString lookupText(const QString& sql, const QVariantList& params, const QString& column, const QString& ifNone) {
    const QVariant v = lookup(sql, params, column);
    return v.isNull() || !v.isValid() ? ifNone : Recordset::toText(v);
}

int lookupInt(const QString& sql, const QVariantList& params, const QString& column, int ifNone) {
    const QVariant v = lookup(sql, params, column);
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? int(d) : ifNone;
}

double lookupNumber(const QString& sql, const QVariantList& params, const QString& column, double ifNone) {
    const QVariant v = lookup(sql, params, column);
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : ifNone;
}

bool lookupFlag(const QString& sql, const QVariantList& params, const QString& column, bool ifNone) {
    const QVariant v = lookup(sql, params, column);
    return v.isValid() && !v.isNull() ? Recordset::toFlag(v, ifNone) : ifNone;
}

bool lookupExists(const QString& sql, const QVariantList& params) {
    return !shared().query(sql, params, QStringLiteral("lookup")).isEmpty();
}

QVariant lookupProc(const QString& procedure, const QVariantList& args, const QString& column, const QVariant& ifNone) {
    return firstValue(shared().call(procedure, args), column, ifNone);
}

}  // namespace db
