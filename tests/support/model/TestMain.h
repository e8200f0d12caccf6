// Test registration: each test class registers itself; the suite's main runs them all.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QCoreApplication;
class QProcess;

namespace testing {

using TestFactory = std::function<QObject*()>;
/// Adds a test class to the suite (PHIC_TEST does it at start-up).
int registerTest(const char* name, TestFactory factory);
/// Makes the suite's application: a QApplication for a suite of screens, a QCoreApplication for the
/// models (tests/support/main/).
using ApplicationFactory = std::function<std::unique_ptr<QCoreApplication>(int& argc, char** argv)>;
/// Runs every registered class (or those named with -only Class,Class); answers the failure count.
/// `--child NAME ARGS...` runs the child NAME instead (see runChild).
int runAll(int argc, char** argv, const ApplicationFactory& application);

/// A child of a test: a function the suite's own executable runs in a process of its own (with its own
/// application, and nothing of the fixture) when started with `--child NAME ARGS...`; its answer is
/// the process's exit code, after the application and the program's globals have gone as in the program.
using ChildFunction = std::function<int(const QStringList& args)>;
int registerChild(const char* name, ChildFunction function);

/// What a child process did.
struct ChildResult {
    int exitCode = -1;
    bool crashed = false;  // ended by a signal (a crash), not by exit()
    QString out, err;      // its standard output and error
};
/// Runs the child NAME in a new process of this executable (the environment passed on) and waits for it.
ChildResult runChild(const QString& name, const QStringList& args, int timeoutMs = 60000);
/// Starts the child without waiting (for children that must run at the same time); see finishChild.
QProcess* startChild(const QString& name, const QStringList& args);
/// Waits for a child that startChild() started and deletes its process.
ChildResult finishChild(QProcess* process, int timeoutMs = 60000);

}  // namespace testing

/// Registers a QObject test class of this file with the suite.
#define PHIC_TEST(Class) \
    static const int phic_test_registered_##Class = ::testing::registerTest(#Class, [] { return new Class; });

/// Registers a child of this file: PHIC_TEST_CHILD(name) { ... return code; } with `args` in scope.
#define PHIC_TEST_CHILD(name)                                                                           \
    static int phic_child_##name(const QStringList& args);                                              \
    static const int phic_child_registered_##name = ::testing::registerChild(#name, phic_child_##name); \
    static int phic_child_##name([[maybe_unused]] const QStringList& args)
