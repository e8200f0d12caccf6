// The fixture's side with windows: the components, the screens, the messages and the login.
#include "ProgramFixture.h"

#include "Components.h"
#include "DbError.h"
#include "Fixture.h"
#include "ScreenHost.h"
#include "Scripted.h"

#include <QLineEdit>
#include <QPushButton>

namespace fixture {

// Ties the windowless fixture to the components and screens through hooks, and signs a user in
// directly or through the login screen. useProgram() only stores the hooks; resets, database() and
// shutdown() run them later, so it has to come before the first reset.
void useProgram() {
    ProgramHooks h;
    h.reset = [] {
        comp::resetComponents();
        ui::screens().reset();
        ui::screens().setScripted(true);
        scripted::install();
    };
    h.connect = [](std::shared_ptr<db::Connection> c) {
        comp::CurrentUserComponent::setConnectionFactory([c] { return c; });
    };
    h.shutdown = [] {
        ui::screens().reset();
        db::setShared(nullptr);
        comp::resetComponents();
        // The factory holds a shared pointer to the connection. Emptying it lets go of that hold
        // before fixture::shutdown() drops the PostgreSQL database.
        comp::CurrentUserComponent::setConnectionFactory({});
    };
    setProgramHooks(std::move(h));
}

void login(const QString& id, const QString& password) {
    CurrentUser().PasswordDeptCode = QStringLiteral("8");
    if (!CurrentUser().login(id, password)) throw db::DbError(QStringLiteral("fixture login failed for ") + id);
}

// Only registers the script. The strings are captured by value because the lambda outlives this
// call.
void scriptLogin(const QString& id, const QString& password) {
    ui::screens().script(QStringLiteral("frmLogin"), [id, password](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("txtUserID"))->setText(id);
        w->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(password);
        w->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
}

}  // namespace fixture
