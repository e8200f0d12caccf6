// Untrapped errors.
#include "Application.h"

#include "Messages.h"

#include <exception>

// Only exceptions derived from std::exception stop here; once the message is shown, the event
// counts as not handled.
bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    return false;
}
