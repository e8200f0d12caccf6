// ListLoad: the first page on the caller's connection, the whole answer on a reader's connection kept
// across loads.
#include "ListLoad.h"

#include "DbError.h"
#include "StatementInterrupt.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <utility>

namespace db {

namespace {
int& pageRows() {
    static int rows = 200;
    return rows;
}

// A read no longer wanted is stopped on the server, by the number of the session running it (only
// PostgreSQL has one: SQLite reads in the program, and its answer is dropped when it ends).
const QString kSessionNumber = QStringLiteral("SELECT pg_backend_pid()");
const QString kCancelSession = QStringLiteral("SELECT pg_cancel_backend(?)");

/// The first page's statement planned for its values while it lives (Dialect::valuePlans).
class ValuePlans {
public:
    explicit ValuePlans(Connection& c) : c_(c), on_(c.dialect().valuePlans(true)) {
        if (!on_.isEmpty()) c_.execute(on_, {}, QStringLiteral("ListLoad.start"));
    }
    ~ValuePlans() {
        if (on_.isEmpty()) return;
        try {
            c_.execute(c_.dialect().valuePlans(false), {}, QStringLiteral("ListLoad.start"));
        } catch (const DbError&) {
            // a session the page's read left failed or lost: a transaction's rollback or the session's end
            // undoes the setting as well
        }
    }
    ValuePlans(const ValuePlans&) = delete;
    ValuePlans& operator=(const ValuePlans&) = delete;

private:
    Connection& c_;
    const QString on_;
};

// SQLite keeps the pages it read per connection, 2 MB per database by default: a whole list's probes of
// its indexes read the same pages again and again from the files. The reader, kept across loads, keeps
// up to 8 MB of each database's pages (taken as they are read), so a list read again finds them. The
// pages are the workstation's memory while the program runs: more held the Posted list's pages at three
// times its rows' size (docs/performance.md, "Seventeenth round").
const QString kReaderCache = QStringLiteral("PRAGMA %1.cache_size = -8192");

bool sameDatabase(const ConnectionSettings& a, const ConnectionSettings& b) {
    return a.engine == b.engine && a.sqliteFolder == b.sqliteFolder && a.pgConnInfo == b.pgConnInfo &&
           a.defaultDatabase.compare(b.defaultDatabase, Qt::CaseInsensitive) == 0 &&
           a.commandTimeout == b.commandTimeout;
}

/// A thread with a connection of its own to the database, kept open across the tasks it is given, which
/// it runs one at a time in the order given. A Qt SQL connection belongs to the thread that opened it:
/// the reader's is opened, used and closed on the reader's thread.
class Reader {
public:
    using Task = std::function<void(Reader&)>;

    explicit Reader(const ConnectionSettings& settings) : settings_(settings) {
        thread_.reset(QThread::create([this] { run(); }));
        thread_->start();
    }
    /// Runs what it was given, closes its connection and ends its thread.
    ~Reader() {
        {
            const std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_one();
        thread_->wait();
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    const ConnectionSettings& settings() const { return settings_; }
    /// True when everything it was given has run.
    bool idle() const { return pending_ == 0; }
    /// The server session of its connection (PostgreSQL), 0 while none is open.
    qint64 session() const { return session_; }
    /// Stops the statement of job `id` where the program runs it (SQLite, db::interrupter), when
    /// that job's read is the one running; any thread.
    void interrupt(quint64 id) {
        const std::lock_guard lock(handleMutex_);
        if (reading_ == id && interrupt_) interrupt_();
    }
    /// Whether a load holds it (the loads' thread only).
    bool taken = false;

    /// Runs `task` on the reader's thread after what it was given before.
    void give(Task task) {
        ++pending_;
        {
            const std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        wake_.notify_one();
    }

    // The reader's thread only:
    /// Its connection, opened at the first use.
    Connection& connection() {
        if (!connection_) {
            std::shared_ptr<Connection> c = Connection::open(settings_);
            qint64 session = 0;
            if (c->engine() == Engine::PostgreSQL) {
                const Recordset rs = c->query(kSessionNumber, {}, QStringLiteral("ListLoad"));
                if (!rs.isEmpty()) session = rs.at(0, 0).toLongLong();
            } else {
                const QStringList databases = databaseNames() << QStringLiteral("main");
                for (const QString& database : databases)
                    c->execute(kReaderCache.arg(database), {}, QStringLiteral("ListLoad"));
            }
            std::function<void()> interrupt = interrupter(*c);
            const std::lock_guard lock(handleMutex_);
            connection_ = std::move(c);
            interrupt_ = std::move(interrupt);
            session_ = session;
            kept_ = false;
        }
        return *connection_;
    }
    /// The job whose read runs from now (0: none); interrupt() stops only its statement.
    void reading(quint64 id) {
        const std::lock_guard lock(handleMutex_);
        reading_ = id;
    }
    /// True when the connection served a read before this one (the server may have dropped it since).
    bool kept() const { return kept_; }
    void served() { kept_ = true; }
    /// Closes the connection; the next use opens a new one.
    void drop() {
        session_ = 0;
        // closed under the lock: an interrupt never reaches a connection being closed
        const std::lock_guard lock(handleMutex_);
        interrupt_ = {};
        connection_.reset();
    }

private:
    void run() {
        for (;;) {
            Task task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return quit_ || !tasks_.empty(); });
                if (tasks_.empty()) break;  // told to quit, nothing left
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task(*this);
            --pending_;
        }
        drop();
    }

    const ConnectionSettings settings_;
    std::unique_ptr<QThread> thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> tasks_;
    bool quit_ = false;
    std::atomic<int> pending_{0};
    std::atomic<qint64> session_{0};
    std::shared_ptr<Connection> connection_;
    bool kept_ = false;
    std::mutex handleMutex_;  // guards interrupt_ and reading_ against the connection's closing
    std::function<void()> interrupt_;
    quint64 reading_ = 0;
};

/// The whole answer on the reader's connection. A kept connection that the server dropped while it
/// waited is made again and the read, which writes nothing, runs once more; a new connection's failure
/// is the read's.
Recordset readAll(Reader& reader, const ListLoad::Read& read, const std::atomic<bool>& cancelled) {
    Connection& c = reader.connection();
    const bool kept = reader.kept();
    reader.served();
    try {
        return read(c, 0);
    } catch (const DbError&) {
        if (!kept || c.isOpen() || cancelled) throw;
    }
    reader.drop();
    Connection& again = reader.connection();
    reader.served();
    return read(again, 0);
}
}  // namespace

/// The readers of the program's loads, shared by every ListLoad of the thread that makes them and
/// closed with the last one. A load takes a reader of its database that no other load holds: a free one,
/// else one still ending the read of a dropped load (the load's read then runs after it, and what it was
/// given for loads dropped before their read began is skipped), else a new one, which connects at once.
/// So a reader runs one read at a time, and a list searched again and again while its rest is being read
/// runs no more reads at once than the loads that still want them. One free reader is kept open: the
/// others are closed when a load takes or gives back one.
class ListLoad::Readers {
public:
    static std::shared_ptr<Readers> instance() {
        static std::weak_ptr<Readers> current;
        std::shared_ptr<Readers> readers = current.lock();
        if (!readers) {
            readers = std::make_shared<Readers>();
            current = readers;
        }
        return readers;
    }

    std::shared_ptr<Reader> take(const ConnectionSettings& settings) {
        prune(settings);
        std::shared_ptr<Reader> found;
        for (const std::shared_ptr<Reader>& reader : readers_)
            if (!reader->taken && sameDatabase(reader->settings(), settings) && (!found || reader->idle())) {
                found = reader;
                if (reader->idle()) break;
            }
        if (!found) {
            found = std::make_shared<Reader>(settings);
            // it connects while the caller reads the first page; a failure is told by the read that follows
            found->give([](Reader& r) {
                try {
                    r.connection();
                } catch (const std::exception&) {
                    // the read opens it again and fails with the driver's text
                }
            });
            readers_.push_back(found);
        }
        found->taken = true;
        return found;
    }

    void giveBack(const std::shared_ptr<Reader>& reader) {
        reader->taken = false;
        // the reader used last is the one kept (its connection and the server's session are the warmest)
        std::stable_partition(readers_.begin(), readers_.end(),
                              [&](const std::shared_ptr<Reader>& r) { return r == reader; });
        prune(reader->settings());
    }

private:
    /// Closes the free readers but one of the database `settings` names.
    void prune(const ConnectionSettings& settings) {
        bool kept = false;
        std::erase_if(readers_, [&](const std::shared_ptr<Reader>& reader) {
            if (reader->taken || !reader->idle()) return false;
            if (!kept && sameDatabase(reader->settings(), settings)) return !(kept = true);
            return true;
        });
    }

    std::vector<std::shared_ptr<Reader>> readers_;
};

/// One background read: the reader running it, the page it must begin with, and how to stop it. The
/// reader's task reads the job through a plain pointer: a job is let go only after its task has ended.
struct ListLoad::Job {
    quint64 id = 0;
    std::shared_ptr<Reader> reader;
    std::atomic<bool> cancelled{false};
    bool given = false;                // its task was given to the reader
    std::atomic<bool> started{false};  // its statement may be running on the reader's session
    std::promise<void> done;           // set as the task's last step
    std::future<void> ended = done.get_future();
    Recordset page;

    bool hasEnded() const { return ended.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

ListLoad::ListLoad(QObject* parent) : QObject(parent), readers_(Readers::instance()) {}

ListLoad::~ListLoad() {
    cancel();
    for (const std::shared_ptr<Job>& job : stopped_) job->ended.wait();
    stopped_.clear();
}

int ListLoad::pageSize() { return pageRows(); }

void ListLoad::setPageSize(int rows) { pageRows() = std::max(1, rows); }

Recordset ListLoad::start(Connection& c, Read read) {
    cancel();
    prune();
    const ConnectionSettings& settings = c.settings();
    // an in-memory database lives in its one connection: the whole list in one read
    if (settings.engine == Engine::SQLite && settings.sqliteFolder.isEmpty()) return read(c, 0);
    static quint64 ids = 0;
    auto job = std::make_shared<Job>();
    job->id = ++ids;
    job->reader = readers_->take(settings);
    const int rows = pageSize();
    Recordset page;
    try {
        const ValuePlans planned(c);
        page = read(c, rows);
    } catch (...) {
        readers_->giveBack(job->reader);
        throw;
    }
    // a short page is the whole list: its reader read nothing for it
    if (page.rowCount() < rows) {
        readers_->giveBack(job->reader);
        return page;
    }
    job->page = page;
    // the whole answer is read once the page is full (read beside the page, on PostgreSQL, it took the
    // server's workers from the page and doubled the clerk's wait for the first screen), and once the
    // page is on screen: the caller shows it on return, and the event loop's next turn paints it (what
    // is posted while a turn runs waits for the turn after), so the read is given on the turn after that
    job_ = job;
    afterNextTurn([this, job, read] {
        if (job_ == job) give(job, read);
    });
    return page;
}

void ListLoad::afterNextTurn(std::function<void()> task) {
    QMetaObject::invokeMethod(
        this, [this, task = std::move(task)] { QMetaObject::invokeMethod(this, task, Qt::QueuedConnection); },
        Qt::QueuedConnection);
}

void ListLoad::give(const std::shared_ptr<Job>& job, const Read& read) {
    Job* j = job.get();
    j->given = true;
    j->reader->give([this, j, read](Reader& r) {
        Recordset all;
        QString error;
        try {
            r.connection();
            // from here a cancel stops the statement on the server (the session is known), or in the
            // program (SQLite)
            r.reading(j->id);
            j->started = true;
            if (!j->cancelled) all = readAll(r, read, j->cancelled);
        } catch (const DbError& e) {
            error = e.message();
        } catch (const std::exception& e) {
            error = QString::fromLocal8Bit(e.what());
        }
        r.reading(0);
        if (!j->cancelled) {
            const quint64 id = j->id;
            QMetaObject::invokeMethod(
                this, [this, id, all, error] { deliver(id, all, error); }, Qt::QueuedConnection);
        }
        j->done.set_value();  // the job may be let go from here
    });
}

void ListLoad::deliver(quint64 id, const Recordset& all, const QString& error) {
    if (!job_ || job_->id != id) return;  // a load started again or cancelled meanwhile
    const std::shared_ptr<Job> job = std::move(job_);
    job->ended.wait();  // it ends right after handing its answer over
    readers_->giveBack(job->reader);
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
    stop(std::exchange(job_, nullptr), hasShared() ? &shared() : nullptr);
}

void ListLoad::stop(std::shared_ptr<Job> job, Connection* on) {
    job->cancelled = true;
    // the server stops the statement (its task then ends with the error, which nobody hears); a session
    // that has ended the statement meanwhile ignores the request while it waits for the next
    const qint64 session = job->started ? job->reader->session() : 0;
    if (session != 0 && on && on->engine() == Engine::PostgreSQL) {
        try {
            on->query(kCancelSession, {session}, QStringLiteral("ListLoad.cancel"));
        } catch (const DbError&) {
            // a statement already ended needs no cancelling
        }
    }
    // a SQLite read runs in the program: it is stopped there (closing the window would wait it out)
    if (job->started) job->reader->interrupt(job->id);
    // a load that takes the reader again reads after this task has ended
    readers_->giveBack(std::exchange(job->reader, nullptr));
    if (job->given) stopped_.push_back(std::move(job));
}

void ListLoad::prune() {
    std::erase_if(stopped_, [](const std::shared_ptr<Job>& job) { return job->hasEnded(); });
}

}  // namespace db
