// phic_bench_hospital: writes the generated hospital into a new database (scripts/bench calls it).
//   phic_bench_hospital --claims N --engine sqlite --folder DIR
//   phic_bench_hospital --claims N --engine pgsql --pg "host=... user=..." --database NAME
//   phic_bench_hospital --version      (the generator's version, part of the cache key)
//   phic_bench_hospital --exists ...   (exit 0 when the complete database is there, 1 when not)
//   --drop-like PATTERN                (PostgreSQL: first drops the other databases whose name is LIKE it)
// The database is written under a temporary name and renamed when complete, so an interrupted run
// never leaves a half hospital under the final name.
#include "AppSettings.h"
#include "BenchDatabase.h"
#include "DbError.h"
#include "Hospital.h"
#include "Setup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Prints the generator version."));
    const QCommandLineOption claims(QStringLiteral("claims"), QStringLiteral("Claims (confinements) to write."),
                                    QStringLiteral("n"), QStringLiteral("200000"));
    const QCommandLineOption engine(QStringLiteral("engine"), QStringLiteral("sqlite or pgsql."),
                                    QStringLiteral("engine"), QStringLiteral("sqlite"));
    const QCommandLineOption folder(QStringLiteral("folder"),
                                    QStringLiteral("SQLite: the folder of the database files."), QStringLiteral("dir"));
    const QCommandLineOption pg(QStringLiteral("pg"),
                                QStringLiteral("PostgreSQL: libpq text of a user who may create databases."),
                                QStringLiteral("conninfo"));
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("PostgreSQL: the database to write."),
                                      QStringLiteral("name"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Random seed."), QStringLiteral("n"));
    const QCommandLineOption exists(QStringLiteral("exists"),
                                    QStringLiteral("Exit 0 when the database exists, else 1."));
    const QCommandLineOption dropLike(
        QStringLiteral("drop-like"),
        QStringLiteral("PostgreSQL: drop the other databases whose name is LIKE this pattern."),
        QStringLiteral("pattern"));
    parser.addOptions({version, claims, engine, folder, pg, database, seed, exists, dropLike});
    parser.process(app);
    if (parser.isSet(version)) {
        std::printf("%d\n", bench::kGeneratorVersion);
        return 0;
    }

    // a settings file of its own: the password scrambling key and seed are the program's defaults
    QTemporaryDir settingsDir;
    useSettingsFile(settingsDir.filePath(QStringLiteral("bench.ini")));

    bench::BenchDatabase target;
    if (parser.value(engine) == QLatin1String("pgsql")) {
        target.engine = db::Engine::PostgreSQL;
        target.pgAdmin = parser.value(pg);
        target.pgDatabase = parser.value(database);
        if (target.pgAdmin.isEmpty() || target.pgDatabase.isEmpty()) {
            std::fprintf(stderr, "pgsql needs --pg and --database\n");
            return 2;
        }
    } else {
        target.sqliteFolder = parser.value(folder);
        if (target.sqliteFolder.isEmpty()) {
            std::fprintf(stderr, "sqlite needs --folder\n");
            return 2;
        }
    }
    try {
        if (parser.isSet(dropLike)) bench::dropLike(target, parser.value(dropLike));
        if (parser.isSet(exists)) return bench::exists(target) ? 0 : 1;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 2;
    }

    bench::BenchDatabase work = target;
    work.sqliteFolder += QStringLiteral(".partial");
    work.pgDatabase += QStringLiteral("_partial");

    bench::HospitalOptions options;
    options.claims = parser.value(claims).toInt();
    if (parser.isSet(seed)) options.seed = parser.value(seed).toULongLong();
    try {
        QElapsedTimer clock;
        clock.start();
        bench::GenerationReport report;
        {
            auto c = bench::createEmpty(work);
            database::prepare(*c);
            const double schemaSeconds = clock.elapsed() / 1000.0;
            std::printf("schema: %.1f s\n", schemaSeconds);
            std::fflush(stdout);
            report = bench::generateHospital(*c, options, [](const QString& line) {
                std::printf("  %s\n", qPrintable(line));
                std::fflush(stdout);
            });
        }
        bench::rename(work, target);
        std::printf("generated %d claims, %lld rows in %.1f s (%s)\n", options.claims, report.totalRows,
                    clock.elapsed() / 1000.0, qPrintable(target.engineName()));
        for (auto it = report.rows.begin(); it != report.rows.end(); ++it)
            std::printf("  %-32s %10lld\n", qPrintable(it.key()), it.value());
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "generation failed: %s\n", qPrintable(e.message()));
        try {
            bench::drop(work);
        } catch (const db::DbError&) {
        }
        return 1;
    }
    return 0;
}
