// The program's QApplication: an error no screen handles is shown, not fatal.
#pragma once

#include <QApplication>

/// Shows an error that escaped an event handler (a failed statement no screen traps) in a message
/// box and lets the program go on, as the system did for its untrapped errors.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
