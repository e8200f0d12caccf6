// The results of a run: each operation's program and floor measures, and the one table they make.
#pragma once

#include <benchmark/benchmark.h>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace bench {

enum class Measure { Time, Memory };

/// One row of the table: the program's path and its floor, benchmarked as "<key>/program" and
/// "<key>/floor".
struct Operation {
    QString key;
    QString label;
    Measure measure = Measure::Time;
};

/// What one side of an operation measured.
struct Side {
    QVector<double> seconds;  // one per repetition (time per iteration)
    qint64 rows = -1;         // rows the side answered (the list's, the statement's)
    double megabytes = -1;    // peak memory growth (memory operations)
    QString error;
    double median() const;
};

/// One line of the table, and what it was made of (kept with it, so that the runs of two hospital
/// sizes can be compared: the growth table).
struct TableRow {
    QString operation, where, program, floor, ratio;
    QString key;                                // the operation's key ("generate", "fivelists" for the sums)
    double programValue = -1, floorValue = -1;  // seconds (megabytes for a memory row); -1: none
    qint64 rows = -1;                           // the program's rows; -1: the path counts none
    qint64 floorRows = -1;                      // the floor's (more when it reads what a report adds)
};

class Results {
public:
    static Results& instance();

    void declare(const Operation& op);
    const QList<Operation>& operations() const { return operations_; }
    Side& side(const QString& key, bool program);
    /// The hospital's generation, shown as the table's first row when it ran in this run.
    void setGeneration(double seconds, qint64 rows);

    /// The table of this run: `where` is "SQLite, 20,000" (engine and claims).
    QList<TableRow> table(const QString& where) const;

private:
    QList<Operation> operations_;
    QHash<QString, Side> program_, floor_;
    double generationSeconds_ = -1;
    qint64 generationRows_ = 0;
};

/// "operation | engine, claims | program | floor | ratio" as a Markdown table.
QString formatTable(const QList<TableRow>& rows);
/// Appends rows to a file (tab-separated), so that several runs (engines) print one table.
void appendRows(const QString& file, const QList<TableRow>& rows);
QList<TableRow> readRows(const QStringList& files);
/// The rows of the larger hospital beside their growth from the smaller one (rows matched by
/// operation and engine): the program's and the floor's time and the rows, larger over smaller, and a
/// mark on a path whose rows stay within kSameRows (a path that counts none: whose floor's time stays
/// within kGrows) while its time grows past kGrows and past kNoiseSeconds.
QString formatGrowth(const QList<TableRow>& smaller, const QList<TableRow>& larger);
inline constexpr double kSameRows = 0.10;
inline constexpr double kGrows = 1.5;
inline constexpr double kNoiseSeconds = 0.002;

/// "1.70 ms", "8,640 ms", "643 s".
QString formatSeconds(double seconds);

/// Google Benchmark's reporter for the table: it keeps every repetition (the median is taken of
/// those that ran) and prints one progress line per repetition on standard error.
class TableReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
};

}  // namespace bench
