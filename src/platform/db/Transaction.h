// Transaction: the guard of every multi-row save.
#pragma once

#include <QString>

namespace db {

class Connection;

/// Opens a transaction on the connection; commit() is explicit and leaving the scope without it
/// rolls back. Guards nest: an inner guard joins the outer transaction, and an inner guard left
/// without commit makes the outer commit fail (nothing is half-saved).
/// `Allocation` takes the write lock at once (SQLite) so that two workstations allocating numbers
/// queue; on PostgreSQL the allocating SELECT adds Dialect::forUpdate().
/// `SchemaChange` holds the schema lock (Dialect::beginSchemaChange) until the transaction ends, so
/// that two workstations creating or upgrading the database take turns.
/// A connection lost inside the transaction: the server rolled it back, so the rollback sends nothing
/// and commit() fails with the driver's text.
class Transaction {
public:
    enum Mode { Normal, Allocation, SchemaChange };
    Transaction(Connection& c, QString caller, Mode mode = Normal);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool isActive() const { return active_; }

private:
    Connection& c_;
    QString caller_;
    bool active_ = true;
    bool outer_ = false;
};

/// A savepoint inside the open transaction, for a step whose failure the save reports and goes on
/// after: rollback() undoes the step's statements only (and forgets an inner guard of the step that
/// failed), release() keeps them; leaving the scope without either rolls back to it. Guards opened
/// inside it join the transaction as usual. Without an open transaction it raises DbError.
class Savepoint {
public:
    Savepoint(Connection& c, QString caller);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    void release();
    void rollback();

private:
    Connection& c_;
    QString caller_;
    QString name_;
    bool active_ = true;
    bool rollbackOnly_ = false;
};

}  // namespace db
