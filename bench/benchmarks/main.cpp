// phic_bench: the program's paths and their floors on a generated hospital (scripts/bench runs it).
//   phic_bench --engine sqlite --folder DIR --claims N [options] [--benchmark_filter=...]
//   phic_bench --engine pgsql --pg CONNINFO --database NAME --claims N [options]
//   phic_bench --print-table FILE[,FILE...]     prints the rows saved by earlier runs as one table
//   phic_bench --print-growth SMALLER,LARGER    the larger hospital's rows with their growth from the smaller
// Options: --reps N (5), --min-time S (0.5), --budget S (120), --table-out FILE (append this run's rows),
// --generation SECONDS:ROWS (the hospital was generated in this run: shown as the first row).
// Any --benchmark_* option goes to Google Benchmark.
#include "Benchmarks.h"
#include "Components.h"
#include "LocalZone.h"
#include "Results.h"
#include "ScreenHost.h"
#include "Session.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
void usage() {
    std::fprintf(stderr,
                 "usage: phic_bench --engine sqlite|pgsql (--folder DIR | --pg CONNINFO --database NAME) --claims N\n"
                 "                  [--reps N] [--min-time S] [--budget S] [--table-out FILE] [--generation S:ROWS]\n"
                 "       phic_bench --print-table FILE[,FILE...]\n"
                 "       phic_bench --print-growth SMALLER,LARGER\n");
}
}  // namespace

int main(int argc, char** argv) {
    // as the program does before anything else
    dates::readLocalZoneOnce();
    // our options first; Google Benchmark's (and Qt's) pass on
    QString engine = QStringLiteral("sqlite"), folder, pg, database, tableOut, printTable, printGrowth, generation;
    int claims = 0;
    bench::RunConfig config;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](QString& out) {
            if (i + 1 >= argc) return false;
            out = QString::fromLocal8Bit(argv[++i]);
            return true;
        };
        QString v;
        if (a == "--engine" && value(v))
            engine = v;
        else if (a == "--folder" && value(v))
            folder = v;
        else if (a == "--pg" && value(v))
            pg = v;
        else if (a == "--database" && value(v))
            database = v;
        else if (a == "--claims" && value(v))
            claims = v.toInt();
        else if (a == "--reps" && value(v))
            config.repetitions = std::max(1, v.toInt());
        else if (a == "--min-time" && value(v))
            config.minTime = v.toDouble();
        else if (a == "--budget" && value(v))
            config.budget = v.toDouble();
        else if (a == "--table-out" && value(v))
            tableOut = v;
        else if (a == "--print-table" && value(v))
            printTable = v;
        else if (a == "--print-growth" && value(v))
            printGrowth = v;
        else if (a == "--generation" && value(v))
            generation = v;
        else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else
            rest.push_back(argv[i]);
    }
    if (!printTable.isEmpty()) {
        std::printf("%s", qPrintable(bench::formatTable(bench::readRows(printTable.split(QLatin1Char(','))))));
        return 0;
    }
    if (!printGrowth.isEmpty()) {
        const QStringList files = printGrowth.split(QLatin1Char(','));
        if (files.size() != 2) {
            usage();
            return 2;
        }
        std::printf("%s", qPrintable(bench::formatGrowth(bench::readRows({files[0]}), bench::readRows({files[1]}))));
        return 0;
    }

    bench::BenchDatabase where;
    if (engine == QLatin1String("pgsql")) {
        where.engine = db::Engine::PostgreSQL;
        where.pgAdmin = pg;
        where.pgDatabase = database;
        if (pg.isEmpty() || database.isEmpty()) {
            usage();
            return 2;
        }
    } else {
        where.sqliteFolder = folder;
        if (folder.isEmpty()) {
            usage();
            return 2;
        }
    }

    // the program's windows, offscreen unless a display is asked for
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
        if (msg.startsWith(QLatin1String("This plugin does not support"))) return;
        previous(type, ctx, msg);
    });
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("PHIC Claims"));
    QApplication::setApplicationVersion(QStringLiteral(PHIC_VERSION));

    int benchArgc = int(rest.size());
    benchmark::Initialize(&benchArgc, rest.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, rest.data())) return 2;

    bench::session().configure(where, claims);
    bench::registerBenchmarks(config);
    if (!generation.isEmpty()) {
        const QStringList parts = generation.split(QLatin1Char(':'));
        bench::Results::instance().setGeneration(parts.value(0).toDouble(), parts.value(1).toLongLong());
    }

    bench::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // the program ends as it does: windows, libraries, then the connection
    ui::screens().reset();
    comp::resetComponents();
    db::setShared(nullptr);

    const QString where2 =
        QStringLiteral("%1, %2").arg(bench::session().engineLabel(), QLocale(QLocale::English).toString(claims));
    const QList<bench::TableRow> rows = bench::Results::instance().table(where2);
    if (!tableOut.isEmpty()) bench::appendRows(tableOut, rows);
    std::printf("\n%s", qPrintable(bench::formatTable(rows)));
    // a side that failed fails the run (CI runs every benchmark once to see that each still works)
    for (const bench::TableRow& r : rows)
        if (r.program.startsWith(QLatin1String("failed")) || r.floor.startsWith(QLatin1String("failed"))) return 1;
    return 0;
}
