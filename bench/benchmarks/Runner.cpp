// How a row runs: each side registered with Google Benchmark, its repetitions in turns with the other side's,
// each run after the events the last one posted, within its budget; a memory row's two sides.
#include "BenchKit.h"

#include "Errors.h"
#include "PlainScreen.h"
#include "Results.h"
#include "Session.h"

#include <QCoreApplication>
#include <QHash>
#include <cstdio>
#include <optional>

namespace bench {

namespace {

QString errorOf(const std::exception& e) { return errorText(e); }

struct Spent {
    double seconds = 0;
    int repetitions = 0;
};

QHash<QString, Spent>& spent() {
    static QHash<QString, Spent> s;
    return s;
}

}  // namespace

// What the event loop of a clerk's session would have done by now, done before a run and outside its
// stopwatch: the events the last runs posted (a window's layout and update requests, deferred deletes)
// delivered. The benchmark runs no event loop between runs; undelivered events would pile up over a
// whole run, and each posted event then costs the next run more (Qt looks through the queue to
// compress one), on both sides, more the later the row comes.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// One repetition of one side; `timed` registers the repetitions of both sides in turns.
void registerSide(const QString& key, bool program, Step step, const RunConfig& config) {
    const QString name = key + (program ? QStringLiteral("/program") : QStringLiteral("/floor"));
    const double budget = config.budget;
    auto body = [name, step, budget](benchmark::State& state) {
        Spent& s = spent()[name];
        if (s.repetitions > 0 && s.seconds >= budget) {
            state.SkipWithError("budget spent: no further repetition");
            return;
        }
        // Each side runs once untimed before its first repetition, so that neither side's measure holds
        // its first executions on the session's connection (statements prepared and planned, pages read)
        // while the other's does not: which side came first otherwise moved a row of a few tens of
        // milliseconds by half its time.
        if (s.repetitions == 0) {
            try {
                settle();
                step();
            } catch (const std::exception& e) {
                state.SkipWithError(errorOf(e).toStdString().c_str());
                return;
            }
            const QStringList errors = session().takeErrors();
            if (!errors.isEmpty()) {
                state.SkipWithError(errors.first().toStdString().c_str());
                return;
            }
        }
        qint64 rows = -1;
        for (auto _ : state) {
            try {
                // PHIC_BENCH_PAINTS set: each repetition's paint events, to the error stream (does the
                // side's path let a window paint?)
                static const bool countPaints = qEnvironmentVariableIsSet("PHIC_BENCH_PAINTS");
                std::optional<PaintCount> paints;
                if (countPaints) paints.emplace();
                settle();
                const Timed t = step();
                if (paints)
                    std::fprintf(stderr, "%s: %d paint events, windows shown: %s\n", qPrintable(name), paints->paints(),
                                 qPrintable(paints->shownWindows().join(QLatin1Char(' '))));
                state.SetIterationTime(t.seconds);
                s.seconds += t.seconds;
                rows = t.rows;
                const QStringList errors = session().takeErrors();
                if (!errors.isEmpty()) {
                    state.SkipWithError(errors.first().toStdString().c_str());
                    break;
                }
            } catch (const std::exception& e) {
                state.SkipWithError(errorOf(e).toStdString().c_str());
                break;
            }
        }
        ++s.repetitions;
        if (rows >= 0) state.counters["rows"] = double(rows);
    };
    benchmark::RegisterBenchmark(name.toStdString().c_str(), body)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(config.minTime)
        ->Repetitions(1);
}

}  // namespace

void timed(const Operation& op, Step program, Step floor, const RunConfig& config) {
    Results::instance().declare(op);
    // program, floor, program, floor…: a minute of load on the machine falls on both sides alike rather
    // than on all the repetitions of one
    for (int r = 0; r < config.repetitions; ++r) {
        registerSide(op.key, true, program, config);
        registerSide(op.key, false, floor, config);
    }
}

void registerMemorySide(const QString& key, bool program, MemoryStep step) {
    const QString name = key + (program ? QStringLiteral("/program") : QStringLiteral("/floor"));
    auto body = [step](benchmark::State& state) {
        for (auto _ : state) {
            try {
                const auto [mb, rows] = step();
                state.counters["peak_mb"] = mb;
                state.counters["rows"] = double(rows);
            } catch (const std::exception& e) {
                state.SkipWithError(errorOf(e).toStdString().c_str());
                break;
            }
        }
    };
    benchmark::RegisterBenchmark(name.toStdString().c_str(), body)
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
