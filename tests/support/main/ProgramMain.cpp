// The main of a suite of screens: a QApplication and the fixture's side with windows.
#include "ProgramFixture.h"
#include "TestMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    fixture::useProgram();
    return testing::runAll(argc, argv, [](int& c, char** v) { return std::make_unique<QApplication>(c, v); });
}
