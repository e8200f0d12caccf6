// BulkInsert: many rows into one table through one prepared multi-row INSERT, for the generator.
#pragma once

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace db {
class Connection;
}

namespace bench {

/// Collects rows of one table and writes them as multi-row INSERT statements (up to a few hundred
/// rows each), prepared once and executed again with new values, on the connection's own Qt SQL
/// handle. Values are bound as given: the caller hands them in the form the engine stores
/// (timestamps as "yyyy-MM-dd HH:mm:ss.zzz" text, amounts as exact decimal text). flush() writes
/// what is left; the caller runs it inside its transaction.
class BulkInsert {
public:
    BulkInsert(db::Connection& c, QString table, QStringList columns);
    BulkInsert(const BulkInsert&) = delete;
    BulkInsert& operator=(const BulkInsert&) = delete;

    void add(std::initializer_list<QVariant> row);
    void flush();
    qint64 rows() const { return total_; }
    const QString& table() const { return table_; }

private:
    void write(QSqlQuery& q, int rowCount);
    QString statement(int rowCount) const;

    db::Connection& c_;
    QString table_;
    QStringList columns_;
    int batch_;
    QVector<QVariant> pending_;
    int pendingRows_ = 0;
    std::unique_ptr<QSqlQuery> full_;
    qint64 total_ = 0;
};

}  // namespace bench
