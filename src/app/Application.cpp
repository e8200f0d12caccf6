// Untrapped errors.
#include "Application.h"

#include "DbError.h"
#include "Messages.h"

#include <exception>

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const db::DbError& e) {
        ui::msg(e.message(), ui::Icon::Critical, QStringLiteral("Error"));
    } catch (const std::exception& e) {
        ui::msg(QString::fromLocal8Bit(e.what()), ui::Icon::Critical, QStringLiteral("Error"));
    }
    return false;
}
