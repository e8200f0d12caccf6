// What a side reads: the statements it starts on a connection and the rows they answer, with their
// columns, through SQLite's own trace hook (whichever part of the program runs them). A floor reads what
// the program reads, the cheapest way: the claim rows' floors are checked against their program's side
// with it, and PHIC_BENCH_STATEMENTS set prints every statement of every connection to the error stream.
#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace bench {

/// The statements started and the values their rows answered, by lower-cased column name.
struct Reads {
    QStringList statements;
    QHash<QString, qint64> values;
    qint64 rows = 0;
};

/// Traces one connection while it lives (SQLite only: on another engine available() is false and nothing
/// is traced).
class ReadTrace {
public:
    explicit ReadTrace(const QSqlDatabase& handle, QString label = QStringLiteral("traced"));
    ~ReadTrace();
    ReadTrace(const ReadTrace&) = delete;
    ReadTrace& operator=(const ReadTrace&) = delete;

    bool available() const { return handle_ != nullptr; }
    const Reads& reads() const { return reads_; }

private:
    void* handle_ = nullptr;
    void* context_ = nullptr;
    QString label_;
    Reads reads_;
};

/// Where the floor's reads differ from the program's: the columns (by name) whose values it reads more
/// often than the program (a value more is a row or a column more), and those the program reads and it
/// does not; empty when they agree. The floor may read a column's values fewer times: the program may read
/// a value twice (a claim's doctors again by type), the cheapest way reads it once; and its statements may
/// differ, as one statement may read what the program reads in two.
QString readsDifference(const Reads& program, const Reads& floor);

/// PHIC_BENCH_STATEMENTS set: each statement started on `handle` printed to the error stream under
/// `label` for as long as the connection lives (SQLite only).
void printStatements(const QSqlDatabase& handle, const QString& label);
bool printingStatements();

}  // namespace bench
