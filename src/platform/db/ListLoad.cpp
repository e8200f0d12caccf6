// ListLoad: the first page on the caller's connection, the whole answer on a connection of the load's own.
#include "ListLoad.h"

#include "DbError.h"

#include <QThread>

#include <algorithm>
#include <atomic>

namespace db {

namespace {
int& pageRows() {
    static int rows = 200;
    return rows;
}

// A read no longer wanted is stopped on the server, by the number of the session running it (only
// PostgreSQL has one: SQLite reads in the program, and its thread's answer is dropped when it ends).
const QString kSessionNumber = QStringLiteral("SELECT pg_backend_pid()");
const QString kCancelSession = QStringLiteral("SELECT pg_cancel_backend(?)");
}  // namespace

/// One background read: its thread, the page it must begin with, and how to stop it. The thread reads
/// the job through a plain pointer: a job is let go only after its thread has ended.
struct ListLoad::Job {
    quint64 id = 0;
    std::unique_ptr<QThread> thread;
    std::atomic<bool> cancelled{false};
    std::atomic<qint64> session{0};  // the server session of the read (PostgreSQL), 0 before it is known
    Recordset page;
    ConnectionSettings settings;
};

ListLoad::ListLoad(QObject* parent) : QObject(parent) {}

ListLoad::~ListLoad() {
    cancel();
    for (const std::shared_ptr<Job>& job : stopped_) job->thread->wait();
}

int ListLoad::pageSize() { return pageRows(); }

void ListLoad::setPageSize(int rows) { pageRows() = std::max(1, rows); }

Recordset ListLoad::start(Connection& c, Read read) {
    cancel();
    prune();
    const ConnectionSettings& settings = c.settings();
    // an in-memory database lives in its one connection: the whole list in one read
    if (settings.engine == Engine::SQLite && settings.sqliteFolder.isEmpty()) return read(c, 0);
    const int rows = pageSize();
    Recordset page = read(c, rows);
    if (page.rowCount() < rows) return page;

    static quint64 ids = 0;
    auto job = std::make_shared<Job>();
    job->id = ++ids;
    job->page = page;
    job->settings = settings;
    Job* j = job.get();
    job->thread.reset(QThread::create([this, j, read] {
        Recordset all;
        QString error;
        try {
            const std::shared_ptr<Connection> own = Connection::open(j->settings);
            if (own->engine() == Engine::PostgreSQL) {
                const Recordset rs = own->query(kSessionNumber, {}, QStringLiteral("ListLoad"));
                if (!rs.isEmpty()) j->session = rs.at(0, 0).toLongLong();
            }
            if (!j->cancelled) all = read(*own, 0);
        } catch (const DbError& e) {
            error = e.message();
        } catch (const std::exception& e) {
            error = QString::fromLocal8Bit(e.what());
        }
        if (j->cancelled) return;
        const quint64 id = j->id;
        QMetaObject::invokeMethod(
            this, [this, id, all, error] { deliver(id, all, error); }, Qt::QueuedConnection);
    }));
    job_ = job;
    job->thread->start();
    return page;
}

void ListLoad::deliver(quint64 id, const Recordset& all, const QString& error) {
    if (!job_ || job_->id != id) return;  // a load started again or cancelled meanwhile
    const std::shared_ptr<Job> job = std::move(job_);
    job->thread->wait();  // it ends right after handing its answer over
    if (!error.isEmpty()) {
        emit failed(error);
        return;
    }
    const QVector<QVariantList>& page = job->page.rows();
    bool begins = all.columns() == job->page.columns() && all.rowCount() >= page.size();
    for (qsizetype r = 0; begins && r < page.size(); ++r) begins = all.rows()[r] == page[r];
    if (begins)
        emit rowsArrived(Recordset(all.columns(), all.rows().mid(page.size())));
    else
        emit restarted(all);
    emit finished();
}

void ListLoad::cancel() {
    if (!job_) return;
    const std::shared_ptr<Job> job = std::move(job_);
    job->cancelled = true;
    // the server stops the statement (its thread then ends with the error, which nobody hears)
    if (const qint64 session = job->session; session != 0 && hasShared()) {
        Connection& c = shared();
        if (c.engine() == Engine::PostgreSQL) {
            try {
                c.query(kCancelSession, {session}, QStringLiteral("ListLoad.cancel"));
            } catch (const DbError&) {
                // a statement already ended needs no cancelling
            }
        }
    }
    stopped_.push_back(job);
}

void ListLoad::prune() {
    std::erase_if(stopped_, [](const std::shared_ptr<Job>& job) {
        if (!job->thread->isFinished()) return false;
        job->thread->wait();
        return true;
    });
}

}  // namespace db
