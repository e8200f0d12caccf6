// BulkInsert: prepared multi-row INSERTs.
#include "BulkInsert.h"

#include "Connection.h"
#include "DbError.h"

#include <QSqlError>
#include <algorithm>

namespace bench {

namespace {
// PostgreSQL: each statement is a round trip to the server, so a few hundred rows go at once (it
// takes up to 65,535 bound values). SQLite runs in the process and reuses the prepared statement
// cheaply, but Qt's driver looks each bound value's name up in a list as long as the statement's
// values (quadratic): a few hundred values per statement are fastest there.
constexpr int kMaxRows = 400;
int maxValues(const db::Connection& c) { return c.dialect().isSQLite() ? 256 : 30000; }
}  // namespace

BulkInsert::BulkInsert(db::Connection& c, QString table, QStringList columns)
    : c_(c),
      table_(std::move(table)),
      columns_(std::move(columns)),
      batch_(std::max(1, std::min(kMaxRows, maxValues(c) / int(columns_.size())))) {
    pending_.reserve(batch_ * columns_.size());
}

QString BulkInsert::statement(int rowCount) const {
    QStringList marks(columns_.size(), QStringLiteral("?"));
    const QString one = QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    QStringList values(rowCount, one);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(table_, columns_.join(QStringLiteral(", ")), values.join(QLatin1Char(',')));
}

void BulkInsert::add(std::initializer_list<QVariant> row) {
    if (int(row.size()) != columns_.size())
        throw db::DbError(QStringLiteral("BulkInsert: %1 values for %2 columns of %3")
                              .arg(row.size())
                              .arg(columns_.size())
                              .arg(table_));
    for (const QVariant& v : row) pending_.append(v);
    if (++pendingRows_ == batch_) {
        if (!full_) {
            full_ = std::make_unique<QSqlQuery>(c_.handle());
            if (!full_->prepare(statement(batch_)))
                throw db::DbError(QStringLiteral("Cannot prepare the bulk insert: ") + full_->lastError().text(),
                                  table_, full_->lastError().text(), QStringLiteral("bench.BulkInsert"));
        }
        write(*full_, batch_);
    }
}

void BulkInsert::flush() {
    if (pendingRows_ == 0) return;
    QSqlQuery q(c_.handle());
    if (!q.prepare(statement(pendingRows_)))
        throw db::DbError(QStringLiteral("Cannot prepare the bulk insert: ") + q.lastError().text(), table_,
                          q.lastError().text(), QStringLiteral("bench.BulkInsert"));
    write(q, pendingRows_);
}

void BulkInsert::write(QSqlQuery& q, int rowCount) {
    for (int i = 0; i < pending_.size(); ++i) q.bindValue(i, pending_[i]);
    if (!q.exec())
        throw db::DbError(QStringLiteral("Bulk insert into %1 failed: %2").arg(table_, q.lastError().text()), table_,
                          q.lastError().text(), QStringLiteral("bench.BulkInsert"));
    total_ += rowCount;
    pending_.clear();
    pendingRows_ = 0;
}

}  // namespace bench
