// What the main of every test suite runs.
#include "TestMain.h"

#include "Fixture.h"
#include "LocalZone.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <cstring>
#include <memory>

namespace testing {

namespace {
std::vector<std::pair<const char*, TestFactory>>& tests() {
    static std::vector<std::pair<const char*, TestFactory>> t;
    return t;
}
}  // namespace

int registerTest(const char* name, TestFactory factory) {
    tests().emplace_back(name, std::move(factory));
    return int(tests().size());
}

namespace {
QMap<QString, ChildFunction>& children() {
    static QMap<QString, ChildFunction> c;
    return c;
}
}  // namespace

int registerChild(const char* name, ChildFunction function) {
    children().insert(QLatin1String(name), std::move(function));
    return int(children().size());
}

QProcess* startChild(const QString& name, const QStringList& args) {
    auto* p = new QProcess;
    p->setProgram(QCoreApplication::applicationFilePath());
    p->setArguments(QStringList{QStringLiteral("--child"), name} + args);
    p->start();
    return p;
}

ChildResult finishChild(QProcess* p, int timeoutMs) {
    ChildResult r;
    if (!p->waitForFinished(timeoutMs)) {
        p->kill();
        p->waitForFinished();
        r.err = QStringLiteral("the child did not end in time\n");
    }
    r.crashed = p->exitStatus() == QProcess::CrashExit;
    r.exitCode = r.crashed ? -1 : p->exitCode();
    r.out = QString::fromLocal8Bit(p->readAllStandardOutput());
    r.err += QString::fromLocal8Bit(p->readAllStandardError());
    delete p;
    return r;
}

ChildResult runChild(const QString& name, const QStringList& args, int timeoutMs) {
    return finishChild(startChild(name, args), timeoutMs);
}

int runAll(int argc, char** argv, const ApplicationFactory& application) {
    // as the program does before anything else
    dates::readLocalZoneOnce();
    // the offscreen platform warns about window features it lacks; those lines hide real output
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
        if (msg.startsWith(QLatin1String("This plugin does not support"))) return;
        previous(type, ctx, msg);
    });
    const std::unique_ptr<QCoreApplication> app = application(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        // a child process: its function's answer is the exit code; the program's globals end as in
        // the program (after the application), and nothing of the fixture is made or dropped
        QStringList args;
        for (int i = 3; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
        const auto it = children().constFind(QString::fromLocal8Bit(argv[2]));
        if (it == children().constEnd()) {
            qCritical("no child named %s", argv[2]);
            return 127;
        }
        return (*it)(args);
    }
    if (fixture::engine() == db::Engine::PostgreSQL && !fixture::postgresConfigured()) {
        qInfo("PHIC_TEST_PG names no PostgreSQL server: skipped");
        return 77;
    }
    // "-only A,B" picks classes; "-shard K/N" runs the K-th of N parts of them (every N-th class in
    // order, from the K-th, counted from 1), so that a long suite can run as N processes side by side;
    // every other argument goes to QTest
    QStringList only;
    int shard = 0, shards = 1;
    std::vector<char*> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-only") == 0 && i + 1 < argc) {
            only = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(','));
            continue;
        }
        if (std::strcmp(argv[i], "-shard") == 0 && i + 1 < argc) {
            const QStringList kn = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char('/'));
            shard = kn.value(0).toInt() - 1;
            shards = kn.value(1).toInt();
            if (kn.size() != 2 || shards < 1 || shard < 0 || shard >= shards) {
                qCritical("-shard takes K/N with 1 <= K <= N");
                return 2;
            }
            continue;
        }
        args.push_back(argv[i]);
    }
    int failures = 0;
    int position = 0;
    for (auto& [name, factory] : tests()) {
        if (position++ % shards != shard) continue;
        if (!only.isEmpty() && !only.contains(QLatin1String(name))) continue;
        std::unique_ptr<QObject> test(factory());
        failures += QTest::qExec(test.get(), int(args.size()), args.data());
    }
    fixture::shutdown();
    return failures == 0 ? 0 : 1;
}

}  // namespace testing
