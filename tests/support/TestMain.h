// Test registration: each test class registers itself; the suite's main runs them all.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

namespace testing {

using TestFactory = std::function<QObject*()>;
/// Adds a test class to the suite (PHIC_TEST does it at start-up).
int registerTest(const char* name, TestFactory factory);
/// Runs every registered class (or those named with -only Class,Class); answers the failure count.
int runAll(int argc, char** argv);

}  // namespace testing

/// Registers a QObject test class of this file with the suite.
#define PHIC_TEST(Class) \
    static const int phic_test_registered_##Class = ::testing::registerTest(#Class, [] { return new Class; });
