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
QString grouped(double v) { return QLocale(QLocale::English).toString(qint64(std::llround(v))); }

// the five main-window lists with default filters, in the window's order
const char* const kFiveLists[] = {"inpatient.default", "outpatient.default", "discharge.default", "computed.default",
                                  "posted.default"};

QString rowsText(qint64 n) { return grouped(double(n)) + (n == 1 ? QStringLiteral(" row") : QStringLiteral(" rows")); }

QString ratioText(double program, double floor) {
    if (program < 0 || floor <= 0) return QStringLiteral("–");
    const double r = program / floor;
    return (r < 10 ? QString::number(r, 'f', 1) : grouped(r)) + QStringLiteral("×");
}
}  // namespace

double Side::median() const {
    if (seconds.isEmpty()) return -1;
    QVector<double> s = seconds;
    std::sort(s.begin(), s.end());
    const qsizetype n = s.size();
    return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
}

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

void Results::declare(const Operation& op) { operations_ << op; }

Side& Results::side(const QString& key, bool program) { return program ? program_[key] : floor_[key]; }

void Results::setGeneration(double seconds, qint64 rows) {
    generationSeconds_ = seconds;
    generationRows_ = rows;
}

QList<TableRow> Results::table(const QString& where) const {
    QList<TableRow> out;
    if (generationSeconds_ >= 0)
        out << TableRow{QStringLiteral("generate the hospital (%1)").arg(rowsText(generationRows_)), where,
                        QString::number(generationSeconds_, 'f', 1) + QStringLiteral(" s"), QStringLiteral("–"),
                        QStringLiteral("–")};
    for (const Operation& op : operations_) {
        const Side p = program_.value(op.key), f = floor_.value(op.key);
        if (p.seconds.isEmpty() && p.megabytes < 0 && p.error.isEmpty() && f.seconds.isEmpty() && f.megabytes < 0)
            continue;
        TableRow row;
        row.where = where;
        row.operation = op.label;
        if (p.rows >= 0) row.operation += QStringLiteral(" (%1)").arg(rowsText(p.rows));
        // a floor that answers other rows than the program is no floor of it: the table says so
        if (p.rows >= 0 && f.rows >= 0 && p.rows != f.rows)
            row.operation += QStringLiteral(" [floor: %1]").arg(rowsText(f.rows));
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
        if (!p.error.isEmpty()) row.program = QStringLiteral("failed: ") + p.error.left(80);
        if (!f.error.isEmpty()) row.floor = QStringLiteral("failed: ") + f.error.left(80);
        row.ratio = ratioText(pv, fv);
        out << row;
    }
    // the five lists one after the other: the sum of their medians
    double p = 0, f = 0;
    int found = 0;
    for (const char* key : kFiveLists) {
        const Side ps = program_.value(QLatin1String(key)), fs = floor_.value(QLatin1String(key));
        if (ps.seconds.isEmpty() || fs.seconds.isEmpty()) break;
        p += ps.median();
        f += fs.median();
        ++found;
    }
    if (found == 5)
        out << TableRow{QStringLiteral("the five lists one after the other, default filters (sum)"), where,
                        formatSeconds(p), formatSeconds(f), ratioText(p, f)};
    return out;
}

QString formatTable(const QList<TableRow>& rows) {
    QList<QStringList> cells{{QStringLiteral("operation"), QStringLiteral("engine, claims"), QStringLiteral("program"),
                              QStringLiteral("floor"), QStringLiteral("ratio")}};
    for (const TableRow& r : rows) cells << QStringList{r.operation, r.where, r.program, r.floor, r.ratio};
    QVector<int> width(5, 0);
    for (const QStringList& c : cells)
        for (int i = 0; i < 5; ++i) width[i] = std::max(width[i], int(c[i].size()));
    auto line = [&](const QStringList& c) {
        QStringList padded;
        for (int i = 0; i < 5; ++i) padded << (i >= 2 ? c[i].rightJustified(width[i]) : c[i].leftJustified(width[i]));
        return QStringLiteral("| ") + padded.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
    };
    QString out = line(cells[0]);
    QStringList rule;
    for (int i = 0; i < 5; ++i)
        rule << QString(width[i], QLatin1Char('-')) + (i >= 2 ? QStringLiteral(":") : QString());
    out += QStringLiteral("|-") +
           rule.join(QStringLiteral("-|-")).replace(QStringLiteral(":-|"), QStringLiteral(":|")) +
           QStringLiteral("|\n");
    for (int i = 1; i < cells.size(); ++i) out += line(cells[i]);
    return out;
}

void appendRows(const QString& file, const QList<TableRow>& rows) {
    QFile f(file);
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    QTextStream s(&f);
    for (const TableRow& r : rows)
        s << QStringList{r.operation, r.where, r.program, r.floor, r.ratio}.join(QLatin1Char('\t')) << '\n';
}

QList<TableRow> readRows(const QStringList& files) {
    QList<TableRow> rows;
    for (const QString& name : files) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList c = line.split(QLatin1Char('\t'));
            if (c.size() == 5) rows << TableRow{c[0], c[1], c[2], c[3], c[4]};
        }
    }
    return rows;
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration) continue;
        const QString name = QString::fromStdString(run.run_name.function_name);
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
        const auto rows = run.counters.find("rows");
        if (rows != run.counters.end()) side.rows = qint64(rows->second.value);
        const auto mb = run.counters.find("peak_mb");
        if (mb != run.counters.end()) {
            side.megabytes = mb->second.value;
            std::fprintf(stderr, "  %-34s %8.1f MB\n", qPrintable(name), side.megabytes);
            continue;
        }
        const double seconds =
            run.iterations > 0 ? run.real_accumulated_time / double(run.iterations) : run.real_accumulated_time;
        side.seconds << seconds;
        std::fprintf(stderr, "  %-34s %12s  (%lld iterations)\n", qPrintable(name), qPrintable(formatSeconds(seconds)),
                     static_cast<long long>(run.iterations));
    }
    std::fflush(stderr);
}

}  // namespace bench
