// The main of every test suite.
#include "TestMain.h"

#include "Fixture.h"

#include <QApplication>
#include <QTest>
#include <cstring>
#include <memory>

namespace testing {

namespace {
// Keeps the registered test classes and runs them one after another under a single QApplication.
// Registration happens while static objects are being built, before main, so the list is a
// function-local static that exists from its first use. runAll() then parses the arguments,
// creates, runs and deletes each test object, and ends with fixture::shutdown().
std::vector<std::pair<const char*, TestFactory>>& tests() {
    static std::vector<std::pair<const char*, TestFactory>> t;
    return t;
}
}  // namespace

int registerTest(const char* name, TestFactory factory) {
    tests().emplace_back(name, std::move(factory));
    return int(tests().size());
}

int runAll(int argc, char** argv) {
    // the offscreen platform warns about window features it lacks; those lines hide real output
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    // The handler must be a plain function pointer, so the lambda cannot capture; it reaches
    // previous because that is static.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
        if (msg.startsWith(QLatin1String("This plugin does not support"))) return;
        previous(type, ctx, msg);
    });
    QApplication app(argc, argv);
    if (fixture::engine() == db::Engine::PostgreSQL && !fixture::postgresConfigured()) {
        qInfo("PHIC_TEST_PG names no PostgreSQL server: skipped");
        // Neither 0 nor 1, so a caller can tell a skipped run from a passed or failed one.
        return 77;
    }
    // "-only A,B" picks classes; every other argument goes to QTest
    QStringList only;
    // For "suite -only A,B -v2" this ends up as "suite -v2", since QTest does not know the -only
    // option. An -only with nothing after it is passed on.
    std::vector<char*> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-only") == 0 && i + 1 < argc) {
            only = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(','));
            continue;
        }
        args.push_back(argv[i]);
    }
    int failures = 0;
    for (auto& [name, factory] : tests()) {
        if (!only.isEmpty() && !only.contains(QLatin1String(name))) continue;
        std::unique_ptr<QObject> test(factory());
        failures += QTest::qExec(test.get(), int(args.size()), args.data());
    }
    fixture::shutdown();
    // Folded to 0 or 1 because Unix keeps only the low 8 bits of an exit status, where 256
    // failures would read as success.
    return failures == 0 ? 0 : 1;
}

}  // namespace testing

int main(int argc, char** argv) { return testing::runAll(argc, argv); }
