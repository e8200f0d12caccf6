// The main of the suite of the models: no widget, no Qt Gui, a QCoreApplication.
#include "TestMain.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    return testing::runAll(argc, argv, [](int& c, char** v) { return std::make_unique<QCoreApplication>(c, v); });
}
