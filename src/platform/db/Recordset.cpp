// Recordset: column lookup by name and the typed reads.
#include "Recordset.h"

#include "DbError.h"
#include "Formats.h"

namespace db {

Recordset::Recordset(QStringList columns, QVector<QVariantList> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {
    for (int i = 0; i < columns_.size(); ++i) {
        // Keys are stored in lower case and columnIndex() lowers the name it is asked for; both
        // must fold alike. When a join returns two columns of one name, the first keeps it and the
        // later one is reached by position only.
        const QString key = columns_[i].toLower();
        if (!index_.contains(key)) index_.insert(key, i);
    }
}

int Recordset::columnIndex(const QString& name) const { return index_.value(name.toLower(), -1); }

int Recordset::requireColumn(const QString& name) const {
    const int i = columnIndex(name);
    if (i < 0) throw DbError(QStringLiteral("Item cannot be found in the collection: column %1").arg(name));
    return i;
}

// Every read of a value by row and column passes here, so reading an empty result, or the current
// row after moveNext() has passed the last one, raises DbError instead of indexing outside the
// rows.
const QVariant& Recordset::cell(int row, int column) const {
    if (row < 0 || row >= rows_.size())
        throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    if (column < 0 || column >= columns_.size())
        throw DbError(QStringLiteral("Item cannot be found in the collection: column %1").arg(column));
    return rows_[row][column];
}

QVariant Recordset::value(const QString& column) const { return cell(pos_, requireColumn(column)); }
QVariant Recordset::value(int column) const { return cell(pos_, column); }
QVariant Recordset::at(int row, int column) const { return cell(row, column); }
QVariant Recordset::at(int row, const QString& column) const { return cell(row, requireColumn(column)); }

bool Recordset::isNull(const QString& column) const { return value(column).isNull(); }

QString Recordset::toText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
        case QMetaType::QDateTime: {
            const QDateTime d = v.toDateTime();
            // A time of exactly midnight is taken as "no time", so such a value shows its date
            // alone.
            return d.time() == QTime(0, 0) ? dates::text(d) : dates::dateTimeText(d);
        }
        case QMetaType::QDate:
            return dates::text(v.toDate());
        case QMetaType::Double: {
            // numeric columns come back as doubles on some drivers: no exponent, no trailing noise
            QString s = QString::number(v.toDouble(), 'f', 6);
            // Requiring the point protects the zeros of whole numbers: "12.500000" ends as "12.5",
            // while "100.000000" shrinks to "100." and then "100", where the loop stops.
            while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
                s.chop(1);
            return s;
        }
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        default:
            return v.toString();
    }
}

QString Recordset::text(const QString& column, const QString& ifNull) const {
    const QVariant v = value(column);
    // The fallback is for Null only; an empty text in the column comes back empty.
    return v.isNull() ? ifNull : toText(v);
}

int Recordset::integer(const QString& column, int ifNull) const {
    const QVariant v = value(column);
    if (v.isNull()) return ifNull;
    bool ok = false;
    // Going through text lets numeric and text columns read alike. The fraction is cut, not
    // rounded: "3.9" gives 3, and text that is no number gives `ifNull`.
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? int(d) : ifNull;
}

double Recordset::number(const QString& column, double ifNull) const {
    const QVariant v = value(column);
    if (v.isNull()) return ifNull;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : ifNull;
}

Money Recordset::money(const QString& column) const { return Money::fromVariant(value(column)); }

bool Recordset::toFlag(const QVariant& v, bool ifNull) {
    if (!v.isValid() || v.isNull()) return ifNull;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    const QString s = v.toString().trimmed();
    // "True" matches in any case but "Y" only as a capital; a small "y" falls through to the
    // number test and gives `ifNull`.
    if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || s == QLatin1String("Y")) return true;
    // Empty or blank text is a definite false, not the fallback, even when `ifNull` is true.
    if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || s == QLatin1String("N") || s.isEmpty())
        return false;
    bool ok = false;
    const double d = s.toDouble(&ok);
    // Any number other than zero is true, so "-1" and "2" count as well as "1".
    return ok ? d != 0 : ifNull;
}

bool Recordset::flag(const QString& column, bool ifNull) const { return toFlag(value(column), ifNull); }

QDateTime Recordset::toDateTime(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QDateTime) {
        // a sentinel day at midnight (to the second) is no date; read without formatting, as lists read
        // one of these per row
        const QDateTime d = v.toDateTime();
        if (!d.isValid()) return {};
        const QTime t = d.time();
        // Milliseconds are left out of the test, so a sentinel day at 00:00:00.500 is still no
        // date; the same day at 08:00 is kept as a real value.
        if (t.hour() == 0 && t.minute() == 0 && t.second() == 0 && dates::isEmptySentinelDay(d.date())) return {};
        // A value in another time spec keeps its clock reading and is only relabelled as local
        // time: 08:00 UTC becomes 08:00 local, with no shift that could move it to another day.
        return d.timeSpec() == Qt::LocalTime ? d : QDateTime(d.date(), t);
    }
    // A plain date takes the same path through dates::parse as a text value does.
    if (v.typeId() == QMetaType::QDate) return dates::parse(dates::text(v.toDate()));
    return dates::parse(v.toString());
}

QDateTime Recordset::dateTime(const QString& column) const { return toDateTime(value(column)); }
// A null date-time has a null date, so Null and the sentinel days give a null QDate here too.
QDate Recordset::date(const QString& column) const { return dateTime(column).date(); }

// Short rows are filled up with Null because cell() checks a column against the column list and
// then indexes the row directly. The current position is untouched, so a recordset standing at its
// end stands on the new row afterwards.
void Recordset::appendRow(QVariantList row) {
    while (row.size() < columns_.size()) row.append(QVariant());
    rows_.append(std::move(row));
}

}  // namespace db
