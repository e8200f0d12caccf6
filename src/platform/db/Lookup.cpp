// The one-query lookup helper.
#include "Lookup.h"

namespace db {

namespace {
// The empty check comes before the column lookup, so a column name the result lacks raises DbError
// only when a row came back; with no rows the default is answered.
QVariant firstValue(const Recordset& rs, const QString& column, const QVariant& ifNone) {
    if (rs.isEmpty()) return ifNone;
    const QVariant v = rs.at(0, column);
    return v.isNull() ? ifNone : v;
}
}  // namespace

QString callerText(const std::source_location& where) {
    // Keeps what follows the last slash: "src/a/b.cpp" becomes "b.cpp", and a path without a slash
    // stays whole.
    const QString file = QString::fromUtf8(where.file_name()).section(QLatin1Char('/'), -1);
    return QStringLiteral("%1 (%2:%3)").arg(QString::fromUtf8(where.function_name()), file).arg(where.line());
}

QVariant lookup(const QString& sql, const QVariantList& params, const QString& column, const QVariant& ifNone,
                const std::source_location& where) {
    return firstValue(shared().query(sql, params, callerText(where)), column, ifNone);
}

QString lookupText(const QString& sql, const QVariantList& params, const QString& column, const QString& ifNone,
                   const std::source_location& where) {
    // `where` must be handed on: left out, its default would be this line, and errors would name
    // lookupText instead of its caller. The empty default keeps "no value" apart from a real one
    // until the next line.
    const QVariant v = lookup(sql, params, column, {}, where);
    return v.isNull() || !v.isValid() ? ifNone : Recordset::toText(v);
}

int lookupInt(const QString& sql, const QVariantList& params, const QString& column, int ifNone,
              const std::source_location& where) {
    const QVariant v = lookup(sql, params, column, {}, where);
    bool ok = false;
    // Read through a double so that text such as "12.0" still counts as a number; int() then cuts
    // the fraction, so "12.9" gives 12.
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? int(d) : ifNone;
}

double lookupNumber(const QString& sql, const QVariantList& params, const QString& column, double ifNone,
                    const std::source_location& where) {
    const QVariant v = lookup(sql, params, column, {}, where);
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : ifNone;
}

bool lookupFlag(const QString& sql, const QVariantList& params, const QString& column, bool ifNone,
                const std::source_location& where) {
    const QVariant v = lookup(sql, params, column, {}, where);
    return v.isValid() && !v.isNull() ? Recordset::toFlag(v, ifNone) : ifNone;
}

bool lookupExists(const QString& sql, const QVariantList& params, const std::source_location& where) {
    // Only the presence of a row counts: a single row holding nothing but Null still answers true.
    return !shared().query(sql, params, callerText(where)).isEmpty();
}

}  // namespace db
