// The current-user component: login window, the logged-in employee and the one database connection.
#pragma once

#include "SharedClasses.h"

#include <QString>
#include <functional>
#include <memory>

namespace db {
class Connection;
}

namespace comp {

/// The logged-in employee and the connection every statement runs on. ShowMain() shows the login
/// window ("frmLogin"); a successful login makes its connection the program's shared connection.
/// Passwords are checked against the hospital's password table in its scrambled form and are never
/// kept, logged or shown.
class CurrentUserComponent {
public:
    /// Opens the database the program is configured for (tests install their fixture's).
    using ConnectionFactory = std::function<std::shared_ptr<db::Connection>()>;
    static void setConnectionFactory(ConnectionFactory factory);
    static std::shared_ptr<db::Connection> openConnection();
    /// The database of the settings file ("database/engine" sqlite or pgsql, "database/folder",
    /// "database/conninfo"), brought to the program's schema.
    static std::shared_ptr<db::Connection> openConfiguredConnection();

    CurrentUserComponent();
    virtual ~CurrentUserComponent();

    /// Department whose employees may log in (start-up and Lock set "8").
    QString PasswordDeptCode;
    /// Shows the login window; returns when it closes.
    virtual void ShowMain();
    bool Connected() const { return connected_; }
    /// The open connection (the shared one after a login).
    db::Connection& SQLConnection() const;
    std::shared_ptr<db::Connection> connection() const { return connection_; }

    QString EmployeeCode() const { return employeeCode_; }
    QString EmployeeName() const { return employeeName_; }
    QString Initials() const { return initials_; }
    QString ServerName() const;

    /// True when the user may change settings (right 'S' in the password table).
    bool CheckUserSettings() const;
    /// True when the user holds the right `code` ('A', 'S') in the password table; empty is false.
    bool Have_Rights(const QString& code) const;

    UserClasses& VELQUAClasses() { return classes_; }

    // The login service behind the window (the window and tests call these).
    /// Opens the connection when none is open; answers false (with `error`) when the database cannot be reached.
    bool prepareConnection(QString* error = nullptr);
    /// Why the last prepareConnection() failed (the message naming the file or the driver's text).
    QString connectionError() const { return connectionError_; }
    /// True when the password table holds no employee: the window asks for the first administrator.
    bool needsFirstAdministrator();
    /// Checks the employee and password (the ID trimmed); on success the user is connected. Each
    /// refusal counts for the ID in loginGuard() and writes an audit row (Medicare.tbMedLogs: the ID,
    /// the server's time and workstation(), never the password). While the ID must wait the try is
    /// refused before any check; a password that is not passwords::storable() matches nobody.
    bool login(const QString& employeeId, const QString& password);
    /// Stores the first administrator (department '8', rights 'A' and 'S', password scrambled); answers
    /// false with `error` when the table is no longer empty, a field is missing or longer than its
    /// column holds, or the password cannot be stored (passwords::problem); nothing is written then.
    bool createFirstAdministrator(const QString& employeeId, const QString& lastName, const QString& firstName,
                                  const QString& password, QString* error = nullptr);
    /// The name of this computer as the audit rows give it (the host name).
    static QString workstation();

private:
    void loadIdentity(const QString& employeeId);

    std::shared_ptr<db::Connection> connection_;
    bool connected_ = false;
    QString connectionError_;
    QString employeeCode_, employeeName_, initials_;
    QString right1_, right2_;
    UserClasses classes_;
};

}  // namespace comp
