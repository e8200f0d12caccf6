// The results of a run and the table.
#include "Results.h"

#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

namespace {
// Rounds to the nearest whole number and groups thousands with commas whatever the machine's
// locale: 12345.6 becomes "12,346".
QString grouped(double v) { return QLocale(QLocale::English).toString(qint64(std::llround(v))); }

// the five main-window lists with default filters, in the window's order
const char* const kFiveLists[] = {"inpatient.default", "outpatient.default", "discharge.default", "computed.default",
                                  "posted.default"};

QString rowsText(qint64 n) { return grouped(double(n)) + (n == 1 ? QStringLiteral(" row") : QStringLiteral(" rows")); }

// A negative program value means nothing was measured, and a zero or negative floor cannot be
// divided by; both give a dash. 0.030 over 0.004 gives "7.5×"; from 10 up the decimal is dropped
// and thousands are grouped.
QString ratioText(double program, double floor) {
    if (program < 0 || floor <= 0) return QStringLiteral("–");
    const double r = program / floor;
    return (r < 10 ? QString::number(r, 'f', 1) : grouped(r)) + QStringLiteral("×");
}
}  // namespace

// Returns -1 for a side without timings, which callers test for before formatting. It sorts a
// copy, so the recorded order of the runs stays as it was. With an even count the two middle
// values are averaged: 3, 1, 2, 10 gives 2.5.
double Side::median() const {
    if (seconds.isEmpty()) return -1;
    QVector<double> s = seconds;
    std::sort(s.begin(), s.end());
    const qsizetype n = s.size();
    return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
}

// The decimals shrink as the value grows: 0.0123 s prints as "12.3 ms" and 12.345 s as "12,345
// ms". Seconds take over only from 100 s on. The -1 of an unmeasured side would print as a
// negative time, so table() filters it out first.
QString formatSeconds(double seconds) {
    const double ms = seconds * 1000;
    if (ms < 1) return QString::number(ms, 'f', 3) + QStringLiteral(" ms");
    if (ms < 10) return QString::number(ms, 'f', 2) + QStringLiteral(" ms");
    if (ms < 100) return QString::number(ms, 'f', 1) + QStringLiteral(" ms");
    if (ms < 100000) return grouped(ms) + QStringLiteral(" ms");
    return grouped(seconds) + QStringLiteral(" s");
}

Results& Results::instance() {
    static Results r;
    return r;
}

// The order of these calls is the order of the operations in table(). Results stored under a key
// that was not declared get no row of their own.
void Results::declare(const Operation& op) { operations_ << op; }

// Asking for a key not yet seen creates an empty Side for it. The caller gets a reference and
// fills the entry in place.
Side& Results::side(const QString& key, bool program) { return program ? program_[key] : floor_[key]; }

void Results::setGeneration(double seconds, qint64 rows) {
    generationSeconds_ = seconds;
    generationRows_ = rows;
}

// The rows come in a fixed order: generation, the declared operations, then the sum of the five
// lists. In the numeric fields -1 stands for "not measured" or "not counted".
QList<TableRow> Results::table(const QString& where) const {
    QList<TableRow> out;
    if (generationSeconds_ >= 0)
        out << TableRow{QStringLiteral("generate the hospital (%1)").arg(rowsText(generationRows_)),
                        where,
                        QString::number(generationSeconds_, 'f', 1) + QStringLiteral(" s"),
                        QStringLiteral("–"),
                        QStringLiteral("–"),
                        QStringLiteral("generate"),
                        generationSeconds_,
                        -1,
                        generationRows_,
                        -1};
    for (const Operation& op : operations_) {
        // value() yields an empty Side for an unknown key and adds nothing, which keeps this
        // method const.
        const Side p = program_.value(op.key), f = floor_.value(op.key);
        // An operation that was not run leaves no row. A program that failed before any
        // measurement keeps its row, so that the failure shows.
        if (p.seconds.isEmpty() && p.megabytes < 0 && p.error.isEmpty() && f.seconds.isEmpty() && f.megabytes < 0)
            continue;
        TableRow row;
        row.where = where;
        row.key = op.key;
        row.rows = p.rows;
        row.floorRows = f.rows;
        row.operation = op.label;
        if (p.rows >= 0) row.operation += QStringLiteral(" (%1)").arg(rowsText(p.rows));
        // a floor that answers other rows than the program is no floor of it: the table says so
        if (p.rows >= 0 && f.rows >= 0 && p.rows != f.rows)
            row.operation += QStringLiteral(" [floor: %1]").arg(rowsText(f.rows));
        // Seconds or megabytes, depending on the measure; the text in row.program carries the
        // unit, and formatGrowth() reads it from there.
        double pv = -1, fv = -1;
        if (op.measure == Measure::Memory) {
            pv = p.megabytes;
            fv = f.megabytes;
            row.program =
                pv >= 0 ? QString::number(pv, 'f', pv < 10 ? 1 : 0) + QStringLiteral(" MB") : QStringLiteral("–");
            row.floor =
                fv >= 0 ? QString::number(fv, 'f', fv < 10 ? 1 : 0) + QStringLiteral(" MB") : QStringLiteral("–");
        } else {
            pv = p.median();
            fv = f.median();
            row.program = pv >= 0 ? formatSeconds(pv) : QStringLiteral("–");
            row.floor = fv >= 0 ? formatSeconds(fv) : QStringLiteral("–");
        }
        // The error text replaces a measured value, cut to 80 characters to keep the column
        // narrow.
        if (!p.error.isEmpty()) row.program = QStringLiteral("failed: ") + p.error.left(80);
        if (!f.error.isEmpty()) row.floor = QStringLiteral("failed: ") + f.error.left(80);
        row.ratio = ratioText(pv, fv);
        // A failed side is stored as -1 even if some repetitions were timed, so formatGrowth()
        // draws no growth from it.
        row.programValue = p.error.isEmpty() ? pv : -1;
        row.floorValue = f.error.isEmpty() ? fv : -1;
        out << row;
    }
    // the five lists one after the other: the sum of their medians
    double p = 0, f = 0;
    int found = 0;
    for (const char* key : kFiveLists) {
        const Side ps = program_.value(QLatin1String(key)), fs = floor_.value(QLatin1String(key));
        // One list without timings on either side ends the loop with found below 5, and the sum is
        // left out: a partial sum would look like a fast one.
        if (ps.seconds.isEmpty() || fs.seconds.isEmpty()) break;
        p += ps.median();
        f += fs.median();
        ++found;
    }
    // The 5 must match the length of kFiveLists.
    if (found == 5)
        out << TableRow{QStringLiteral("the five lists one after the other, default filters (sum)"),
                        where,
                        formatSeconds(p),
                        formatSeconds(f),
                        ratioText(p, f),
                        QStringLiteral("fivelists"),
                        p,
                        f,
                        -1,
                        -1};
    return out;
}

namespace {
// A Markdown table, its columns padded; the columns from `firstNumber` on are right-aligned.
QString markdown(const QList<QStringList>& cells, int firstNumber) {
    // The heading row fixes the number of columns, so cells must not be empty and each row needs
    // at least as many entries.
    const int n = int(cells.first().size());
    QVector<int> width(n, 0);
    for (const QStringList& c : cells)
        for (int i = 0; i < n; ++i) width[i] = std::max(width[i], int(c[i].size()));
    auto line = [&](const QStringList& c) {
        QStringList padded;
        for (int i = 0; i < n; ++i)
            padded << (i >= firstNumber ? c[i].rightJustified(width[i]) : c[i].leftJustified(width[i]));
        return QStringLiteral("| ") + padded.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
    };
    QString out = line(cells[0]);
    // A right-aligned column ends in a colon that takes the place of the padding dash, hence the
    // replace of ":-|" by ":|". Widths 2, 3, 4 with the last two right-aligned give
    // "|----|----:|-----:|", as wide as the padded cells.
    QStringList rule;
    for (int i = 0; i < n; ++i)
        rule << QString(width[i], QLatin1Char('-')) + (i >= firstNumber ? QStringLiteral(":") : QString());
    out += QStringLiteral("|-") +
           rule.join(QStringLiteral("-|-")).replace(QStringLiteral(":-|"), QStringLiteral(":|")) +
           QStringLiteral("|\n");
    for (int i = 1; i < cells.size(); ++i) out += line(cells[i]);
    return out;
}

// The text before the first comma: "E, 10,000" gives "E". Leaving out the claims lets runs of two
// sizes be matched.
QString engineOf(const TableRow& r) { return r.where.section(QLatin1Char(','), 0, 0); }

QString times(double r) { return QString::number(r, 'f', r < 10 ? 1 : 0) + QStringLiteral("×"); }
}  // namespace

QString formatTable(const QList<TableRow>& rows) {
    QList<QStringList> cells{{QStringLiteral("operation"), QStringLiteral("engine, claims"), QStringLiteral("program"),
                              QStringLiteral("floor"), QStringLiteral("ratio")}};
    for (const TableRow& r : rows) cells << QStringList{r.operation, r.where, r.program, r.floor, r.ratio};
    return markdown(cells, 2);
}

// Rows are paired by engine and key, since the label holds a row count that differs between sizes.
// Each row of the larger run is printed, with dashes where it has no usable partner; rows found
// only in the smaller run are dropped. If a pair of engine and key occurs twice in the smaller
// run, the later one counts.
QString formatGrowth(const QList<TableRow>& smaller, const QList<TableRow>& larger) {
    QHash<QString, TableRow> before;
    for (const TableRow& r : smaller) before.insert(engineOf(r) + QLatin1Char('\t') + r.key, r);
    QList<QStringList> cells{{QStringLiteral("operation"), QStringLiteral("engine, claims"), QStringLiteral("program"),
                              QStringLiteral("floor"), QStringLiteral("ratio"),
                              QStringLiteral("program: larger/smaller"), QStringLiteral("floor: larger/smaller"),
                              QStringLiteral("rows: larger/smaller"), QStringLiteral("grows, rows the same")}};
    for (const TableRow& r : larger) {
        QString timeGrowth = QStringLiteral("–"), floorGrowth = QStringLiteral("–"), rowsGrowth = QStringLiteral("–"),
                mark;
        const auto it = before.constFind(engineOf(r) + QLatin1Char('\t') + r.key);
        // The smaller value is the divisor and must be above zero. This also drops failed and
        // unmeasured rows, which hold -1.
        if (it != before.constEnd() && it->programValue > 0 && r.programValue >= 0) {
            const double t = r.programValue / it->programValue;
            timeGrowth = times(t) + QStringLiteral(" (") + it->program + QLatin1Char(')');
            const double f = it->floorValue > 0 && r.floorValue >= 0 ? r.floorValue / it->floorValue : -1;
            if (f >= 0) floorGrowth = times(f);
            // a path that counts no rows (start-up, one claim's open, a report's sections) does the same work
            // at both sizes when its floor, reading what it reads, stays
            bool sameRows = r.rows < 0 && it->rows < 0 && f >= 0 && f <= kGrows;
            if (r.rows >= 0 && it->rows >= 0) {
                // From 0 to 0 rows counts as unchanged (1.0). From 0 to some rows has no ratio, so
                // -1 marks it and the cell reads "from 0".
                const double n = it->rows > 0 ? double(r.rows) / double(it->rows) : (r.rows == 0 ? 1.0 : -1.0);
                rowsGrowth = n < 0 ? QStringLiteral("from 0") : times(n);
                sameRows = n >= 0 && std::abs(n - 1) <= kSameRows;
                // a floor that reads more than the program counts (a report's second list) must stay too
                if (sameRows && r.floorRows >= 0 && it->floorRows > 0 && r.floorRows != r.rows)
                    sameRows = std::abs(double(r.floorRows) / double(it->floorRows) - 1) <= kSameRows;
            }
            // Memory rows end in " MB" and are thus never marked, though their growth is still
            // shown.
            const bool isTime = r.program.endsWith(QLatin1String(" ms")) || r.program.endsWith(QLatin1String(" s"));
            // The mark needs unchanged rows, a time ratio above kGrows and a larger-run time above
            // kNoiseSeconds, because ratios of very short times say little. Generation also ends
            // in " s" and is excluded by its key.
            if (sameRows && isTime && r.key != QLatin1String("generate") && t > kGrows &&
                r.programValue > kNoiseSeconds)
                mark = QStringLiteral("**grows**");
        }
        cells << QStringList{r.operation, r.where,     r.program,  r.floor, r.ratio,
                             timeGrowth,  floorGrowth, rowsGrowth, mark};
    }
    return markdown(cells, 2);
}

// Appends one line of ten tab-separated fields per row, in the order readRows() expects; change
// both together. A file that cannot be opened is passed over silently.
void appendRows(const QString& file, const QList<TableRow>& rows) {
    QFile f(file);
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    QTextStream s(&f);
    for (const TableRow& r : rows)
        s << QStringList{r.operation,
                         r.where,
                         r.program,
                         r.floor,
                         r.ratio,
                         r.key,
                         QString::number(r.programValue, 'g', 10),
                         QString::number(r.floorValue, 'g', 10),
                         QString::number(r.rows),
                         QString::number(r.floorRows)}
                 .join(QLatin1Char('\t'))
          << '\n';
}

// Rows are gathered in the order of the files, and a file that cannot be opened is skipped. Lines
// with neither 5 nor 10 fields are ignored.
QList<TableRow> readRows(const QStringList& files) {
    QList<TableRow> rows;
    for (const QString& name : files) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList c = line.split(QLatin1Char('\t'));
            // Five fields hold only the display texts. Such rows print in formatTable(), but their
            // -1 values give only dashes in formatGrowth().
            if (c.size() == 5) rows << TableRow{c[0], c[1], c[2], c[3], c[4], QString(), -1, -1, -1, -1};
            if (c.size() == 10)
                rows << TableRow{c[0],
                                 c[1],
                                 c[2],
                                 c[3],
                                 c[4],
                                 c[5],
                                 c[6].toDouble(),
                                 c[7].toDouble(),
                                 c[8].toLongLong(),
                                 c[9].toLongLong()};
        }
    }
    return rows;
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Aggregates are skipped, as the median is taken here from the single repetitions;
        // counting them in would distort it.
        if (run.run_type != Run::RT_Iteration) continue;
        const QString name = QString::fromStdString(run.run_name.function_name);
        // The part after the last slash picks the side: "inpatient.default/program" fills the
        // program side of "inpatient.default". Any other ending goes to the floor.
        const int slash = int(name.lastIndexOf(QLatin1Char('/')));
        const QString key = name.left(slash);
        const bool program = name.mid(slash + 1) == QLatin1String("program");
        Side& side = Results::instance().side(key, program);
        if (run.error_occurred) {
            // a repetition left out for the time budget is no failure
            if (run.error_message.rfind("budget", 0) != 0) side.error = QString::fromStdString(run.error_message);
            std::fprintf(stderr, "  %-34s %s\n", qPrintable(name), run.error_message.c_str());
            continue;
        }
        // Each repetition overwrites the count, so the last one stands.
        const auto rows = run.counters.find("rows");
        if (rows != run.counters.end()) side.rows = qint64(rows->second.value);
        // A run with this counter is a memory measurement: its time is not recorded, and a later
        // repetition replaces the figure.
        const auto mb = run.counters.find("peak_mb");
        if (mb != run.counters.end()) {
            side.megabytes = mb->second.value;
            std::fprintf(stderr, "  %-34s %8.1f MB\n", qPrintable(name), side.megabytes);
            continue;
        }
        // The accumulated time covers all iterations, so 0.5 s over 100 iterations is stored as
        // 0.005 s.
        const double seconds =
            run.iterations > 0 ? run.real_accumulated_time / double(run.iterations) : run.real_accumulated_time;
        side.seconds << seconds;
        std::fprintf(stderr, "  %-34s %12s  (%lld iterations)\n", qPrintable(name), qPrintable(formatSeconds(seconds)),
                     static_cast<long long>(run.iterations));
    }
    std::fflush(stderr);
}

}  // namespace bench
