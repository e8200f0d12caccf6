// Transaction guard.
#include "Transaction.h"

#include "Connection.h"
#include "DbError.h"
#include "Schema.h"

namespace db {

Transaction::Transaction(Connection& c, QString caller, Mode mode) : c_(c), caller_(std::move(caller)) {
    if (c_.depth_ == 0) {
        const QStringList begin = mode == SchemaChange ? c_.dialect().beginSchemaChange()
                                                       : QStringList{c_.dialect().beginStatement(mode == Allocation)};
        c_.execute(begin.first(), {}, caller_);
        c_.rollbackOnly_ = false;
        c_.written_ = 0;
        outer_ = true;
        ++c_.depth_;
        try {
            for (int i = 1; i < begin.size(); ++i) c_.execute(begin[i], {}, caller_);
        } catch (...) {
            rollback();
            throw;
        }
        return;
    }
    ++c_.depth_;
}

Transaction::~Transaction() {
    if (!active_) return;
    try {
        rollback();
    } catch (...) {
        // a failed rollback in a destructor has nowhere to go; the connection ends the transaction itself
    }
}

void Transaction::commit() {
    if (!active_) throw DbError(QStringLiteral("The transaction is no longer active."), {}, {}, caller_);
    active_ = false;
    --c_.depth_;
    if (!outer_) return;
    if (c_.rollbackOnly_) {
        c_.rollbackOnly_ = false;
        c_.execute(QStringLiteral("ROLLBACK"), {}, caller_);
        throw DbError(QStringLiteral("The save was abandoned: a part of it failed."), {}, {}, caller_);
    }
    // COMMIT must not reach a new connection: the server rolled this transaction back
    if (c_.lost()) c_.lostDuringSave(QStringLiteral("COMMIT"), caller_);
    const quint32 written = c_.written_;
    c_.written_ = 0;
    try {
        // a commit that writes several databases raises their marks' generations in it
        if (c_.generations_ && (written & (written - 1)) != 0) {
            c_.written_ = written;
            const QStringList databases = c_.writtenDatabases();
            c_.written_ = 0;
            schema::raiseGenerations(c_, databases, caller_);
        }
        c_.execute(QStringLiteral("COMMIT"), {}, caller_);
    } catch (const DbError&) {
        // a lost connection has no transaction left to end (the server rolled it back)
        if (!c_.lost()) {
            try {
                c_.execute(QStringLiteral("ROLLBACK"), {}, caller_);
            } catch (const DbError&) {
            }
        }
        throw;
    }
}

void Transaction::rollback() {
    if (!active_) return;
    active_ = false;
    --c_.depth_;
    if (!outer_) {
        c_.rollbackOnly_ = true;
        return;
    }
    c_.rollbackOnly_ = false;
    c_.written_ = 0;
    // the server rolled back the transaction of a lost connection; the next action reconnects
    if (c_.lost()) return;
    c_.execute(QStringLiteral("ROLLBACK"), {}, caller_);
}

Savepoint::Savepoint(Connection& c, QString caller) : c_(c), caller_(std::move(caller)) {
    if (c_.depth_ == 0) throw DbError(QStringLiteral("A savepoint needs an open transaction."), {}, {}, caller_);
    name_ = QStringLiteral("phic_step%1").arg(c_.depth_);
    rollbackOnly_ = c_.rollbackOnly_;
    c_.execute(QStringLiteral("SAVEPOINT ") + name_, {}, caller_);
    ++c_.depth_;
}

Savepoint::~Savepoint() {
    if (!active_) return;
    try {
        rollback();
    } catch (...) {
        // the transaction around it ends with its own guard
    }
}

void Savepoint::release() {
    if (!active_) return;
    active_ = false;
    --c_.depth_;
    c_.execute(QStringLiteral("RELEASE SAVEPOINT ") + name_, {}, caller_);
}

void Savepoint::rollback() {
    if (!active_) return;
    active_ = false;
    --c_.depth_;
    c_.rollbackOnly_ = rollbackOnly_;
    c_.execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name_, {}, caller_);
    c_.execute(QStringLiteral("RELEASE SAVEPOINT ") + name_, {}, caller_);
}

}  // namespace db
