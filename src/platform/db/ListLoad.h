// ListLoad: a list of many rows read for a screen: its first page at once, the rest in the background.
#pragma once

#include "Connection.h"
#include "Recordset.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace db {

/// Reads a list whose answer may hold hundreds of thousands of rows so that its first page is shown at
/// once. `read(c, limit)` runs the list's statement on `c`, ordered totally (its ORDER BY ends with a
/// key), answering its first `limit` rows (0: all of them).
///
/// start() reads the first page on the caller's connection, planned for its values (Dialect::valuePlans),
/// and answers it. When the page is full, a reader reads the whole answer on a thread and a connection of
/// its own to the same database (the caller's connection, which other screens use, is never left with a
/// half-read answer); back on the caller's thread, the rows after the page arrive by rowsArrived() when
/// the answer begins with the page, and otherwise (the rows changed between the two reads) the whole
/// answer by restarted(), to replace the rows given before; finished() then ends the load. failed() ends
/// one whose background read failed, with the driver's text. A page that holds fewer rows than a page is
/// the whole list: no load runs. A load started again or cancelled gives nothing more: its read is told
/// to stop (on PostgreSQL its statement is cancelled on the server, on SQLite interrupted in the program,
/// db::interrupter) and whatever it still reads is dropped. An in-memory SQLite database (tests) has no second
/// connection: there start() answers the whole list in one read, as a list read without a load.
///
/// The readers are kept across loads, shared by the program's loads (on the thread that makes them), so a
/// load after the first neither connects nor pays a new server session's first statement. A reader runs
/// one read at a time: a load takes a free reader, else one still ending the read of a dropped load (its
/// own read follows that one; the reads of loads dropped before theirs began are skipped), else a new one,
/// which connects while the first page is read. The whole answer is read once the page is full and the
/// caller's event loop has turned once (the turn that paints the page the caller showed). One free
/// reader is kept open; the readers close when the last ListLoad is destroyed. A kept
/// connection the server dropped meanwhile is made again for the read, which then runs once more.
class ListLoad : public QObject {
    Q_OBJECT
public:
    using Read = std::function<Recordset(Connection&, int limit)>;

    explicit ListLoad(QObject* parent = nullptr);
    /// Cancels the load and waits for its reads to end; the last load closes the readers' connections.
    ~ListLoad() override;

    /// Starts a load (cancelling the one before) and answers its first page, or every row where the
    /// rest cannot be read in the background. Errors of the first read raise DbError, as any read.
    Recordset start(Connection& c, Read read);
    /// Stops the running load, if any: nothing more of it arrives.
    void cancel();
    /// True from a start() whose page was full until its rest arrived, failed or was cancelled.
    bool loading() const { return bool(job_); }

    /// The rows of a first page (200: the grids measure their columns on their first 200 rows, so a
    /// page shows the widths the whole list shows). Tests set a smaller page.
    static int pageSize();
    static void setPageSize(int rows);

signals:
    /// Rows that follow those given so far, in the answer's order (the columns of the page).
    void rowsArrived(const db::Recordset& rows);
    /// The whole answer, replacing every row given so far.
    void restarted(const db::Recordset& rows);
    void finished();
    void failed(const QString& message);

private:
    class Readers;
    struct Job;
    /// Runs `task` on the event loop's turn after the next one (the next paints what was shown meanwhile).
    void afterNextTurn(std::function<void()> task);
    /// Gives the job's read of the whole answer to its reader.
    void give(const std::shared_ptr<Job>& job, const Read& read);
    void deliver(quint64 id, const Recordset& all, const QString& error);
    /// Stops a job (its statement cancelled on the server through `on`, when given) and gives its reader back.
    void stop(std::shared_ptr<Job> job, Connection* on);
    void prune();

    std::shared_ptr<Readers> readers_;
    std::shared_ptr<Job> job_;
    std::vector<std::shared_ptr<Job>> stopped_;  // cancelled loads whose read may still run
};

}  // namespace db
