// Recordset: a client-side, read-only copy of a result, read by column name case-insensitively.
#pragma once

#include "Money.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

/// A result held in memory: the columns in their order and every row. It has a current row
/// (the first one after a query) that eof()/moveNext() walk, as the system's recordsets do.
/// Columns are found by name whatever their case; an unknown column raises DbError.
/// The typed reads give the fallback for Null (and for an unreadable value).
class Recordset {
public:
    Recordset() = default;
    Recordset(QStringList columns, QVector<QVariantList> rows = {});

    // shape
    const QStringList& columns() const { return columns_; }
    int columnCount() const { return int(columns_.size()); }
    int rowCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    int columnIndex(const QString& name) const;  // -1 when absent

    // cursor
    bool eof() const { return pos_ >= rows_.size(); }
    void moveFirst() { pos_ = 0; }
    void moveNext() { ++pos_; }
    int position() const { return pos_; }

    // the current row, by column name or position
    QVariant value(const QString& column) const;
    QVariant value(int column) const;
    bool isNull(const QString& column) const;
    QString text(const QString& column, const QString& ifNull = {}) const;
    int integer(const QString& column, int ifNull = 0) const;
    double number(const QString& column, double ifNull = 0) const;
    Money money(const QString& column) const;
    /// Truth of 0/1, "True"/"False", "Y"/"N" texts; Null gives the fallback.
    bool flag(const QString& column, bool ifNull = false) const;
    QDateTime dateTime(const QString& column) const;  // null for Null and the empty-date sentinels
    QDate date(const QString& column) const;

    // any row, by position
    QVariant at(int row, int column) const;
    QVariant at(int row, const QString& column) const;
    const QVector<QVariantList>& rows() const { return rows_; }

    void appendRow(QVariantList row);

    /// Conversions used by the typed reads, shared with the lookup helper.
    static QString toText(const QVariant& v);
    static bool toFlag(const QVariant& v, bool ifNull = false);
    static QDateTime toDateTime(const QVariant& v);

private:
    const QVariant& cell(int row, int column) const;
    int requireColumn(const QString& name) const;

    QStringList columns_;
    QHash<QString, int> index_;  // lower-case name -> first position
    QVector<QVariantList> rows_;
    int pos_ = 0;
};

}  // namespace db
