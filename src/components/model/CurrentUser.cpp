// Current-user component: connection, login check and the first administrator.
#include "CurrentUser.h"

#include "AppSettings.h"
#include "AuditLog.h"
#include "ColumnLimit.h"
#include "ColumnWidths.h"
#include "Connection.h"
#include "DbError.h"
#include "EncryptDecrypt.h"
#include "Setup.h"
#include "Stores.h"
#include "Transaction.h"
#include "UsersData.h"

#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>
#include <stdexcept>

namespace comp {

namespace {
// Opens the database connection, checks a login against the password table and keeps the identity
// and rights of the employee who passed. A login goes through prepareConnection(), the login
// guard, the comparison of the scrambled password and loadIdentity() before the connection becomes
// the shared one and connected_ is set. connection_ is opened once and then kept, after a refused
// login too, while connected_ tells whether the last login succeeded. The first administrator is
// created over the same connection in a transaction, which logs nobody in.
CurrentUserComponent::ConnectionFactory& factory() {
    static CurrentUserComponent::ConnectionFactory f;
    return f;
}
}  // namespace

void CurrentUserComponent::setConnectionFactory(ConnectionFactory f) { factory() = std::move(f); }

std::shared_ptr<db::Connection> CurrentUserComponent::openConnection() {
    // An empty std::function tests false, so without an installed factory the configured database
    // is opened.
    return factory() ? factory()() : openConfiguredConnection();
}

std::shared_ptr<db::Connection> CurrentUserComponent::openConfiguredConnection() {
    QSettings& s = appSettings();
    db::ConnectionSettings cs;
    // The name is compared in lower case; a value other than the two PostgreSQL names, a
    // misspelled one included, opens SQLite.
    const QString engine = s.value(QStringLiteral("database/engine"), QStringLiteral("sqlite")).toString().toLower();
    if (engine == QLatin1String("pgsql") || engine == QLatin1String("postgresql")) {
        cs.engine = db::Engine::PostgreSQL;
        cs.pgConnInfo = s.value(QStringLiteral("database/conninfo")).toString();
    } else {
        cs.engine = db::Engine::SQLite;
        cs.sqliteFolder = s.value(QStringLiteral("database/folder"),
                                  QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                      .filePath(QStringLiteral("data")))
                              .toString();
    }
    auto c = db::Connection::open(cs);
    // When this throws, `c` is released and the caller gets no half-prepared connection.
    database::prepare(*c);
    return c;
}

CurrentUserComponent::CurrentUserComponent() = default;
CurrentUserComponent::~CurrentUserComponent() = default;

void CurrentUserComponent::ShowMain() {
    const auto& login = storeWindows().login;
    if (!login) throw std::logic_error("The login window is not installed.");
    login(*this);
}

db::Connection& CurrentUserComponent::SQLConnection() const {
    // Tests only that a connection is open, not that somebody logged in: after prepareConnection()
    // alone this already answers.
    if (!connection_) throw db::DbError(QStringLiteral("The user is not connected."));
    return *connection_;
}

QString CurrentUserComponent::ServerName() const { return connection_ ? connection_->serverName() : QString(); }

// Reads the second right only, while Have_Rights() accepts a code in either one.
bool CurrentUserComponent::CheckUserSettings() const { return connected_ && right2_ == QLatin1String("S"); }

bool CurrentUserComponent::Have_Rights(const QString& code) const {
    // An employee may have a blank right, which an empty code would equal, so the empty code is
    // refused first. connected_ is tested because a refused login leaves the earlier employee's
    // rights in the fields.
    if (!connected_ || code.isEmpty()) return false;
    return right1_ == code || right2_ == code;
}

bool CurrentUserComponent::prepareConnection(QString* error) {
    if (connection_) return true;
    try {
        connection_ = openConnection();
        connectionError_.clear();
        return true;
    } catch (const db::DbError& e) {
        // The assignment above did not take place, so connection_ is still null and the next call
        // tries to open again.
        connectionError_ = e.message();
        if (error) *error = connectionError_;
        return false;
    }
}

bool CurrentUserComponent::needsFirstAdministrator() {
    // An unreachable database answers false, so nobody is asked for a first administrator that
    // could not be stored; connectionError() then holds the reason.
    if (!prepareConnection()) return false;
    return database::users::passwordUserCount(*connection_, QStringLiteral("CurrentUser.needsFirstAdministrator")) == 0;
}

QString CurrentUserComponent::workstation() {
    const QString name = QSysInfo::machineHostName().trimmed();
    return name.isEmpty() ? QStringLiteral("(unnamed)") : name;
}

bool CurrentUserComponent::login(const QString& employeeId, const QString& password) {
    // Reset before the first check, so that each early return below leaves the user disconnected,
    // even one who was logged in before.
    connected_ = false;
    if (!prepareConnection()) return false;
    const QString id = employeeId.trimmed();
    if (id.isEmpty()) return false;
    LoginGuard& guard = loginGuard();
    // This return comes before guard.failed(), so a try made while waiting adds neither a failure
    // nor an audit row.
    if (guard.waitLeft(id) > 0) return false;  // the ID waits: no password is compared
    // a password with a character outside the scrambling's code page has no stored form: it matches
    // nobody and is refused before any comparison
    const bool found = passwords::storable(password) &&
                       database::users::passwordMatches(*connection_, id, passwords::scramble(password),
                                                        PasswordDeptCode, QStringLiteral("CurrentUser.login"));
    if (!found) {
        const int failures = guard.failed(id);
        // the audit row: the ID as typed (cut to what the column holds), the time, the workstation;
        // never the password
        const QString user =
            id.left(database::columnWidth(QStringLiteral("Medicare.tbMedLogs"), QStringLiteral("UserID")));
        // An unknown ID and a wrong password give the same words, so the row does not tell which
        // of the two was wrong.
        database::writeAuditRow(
            *connection_, user,
            QStringLiteral("Login refused: wrong user code or password (%1 in a row) at workstation %2")
                .arg(failures)
                .arg(workstation()),
            QString(), QStringLiteral("CurrentUser.login"));
        return false;
    }
    guard.succeeded(id);
    // Loaded before the connection is shared and connected_ is set: a database error thrown here
    // leaves the user disconnected.
    loadIdentity(id);
    db::setShared(connection_);
    connected_ = true;
    return true;
}

void CurrentUserComponent::loadIdentity(const QString& employeeId) {
    // Without an identity record the fields are empty: the employee is logged in, but holds no
    // rights and is shown by the code.
    const database::users::UserIdentity who =
        database::users::userIdentity(*connection_, employeeId).value_or(database::users::UserIdentity());
    employeeCode_ = employeeId;
    right1_ = who.rightCode1.trimmed();
    right2_ = who.rightCode2.trimmed();
    const QString last = who.lastName.trimmed();
    const QString first = who.firstName.trimmed();
    const QString middle = who.initial.trimmed();
    QStringList parts;
    for (const QString& p : {first, middle, last})
        if (!p.isEmpty()) parts << p;
    // First name "Ana", no middle name and last name "Cruz" give "Ana Cruz" and the initials "AC";
    // with all three blank the name is the code and the initials stay empty.
    employeeName_ = parts.isEmpty() ? employeeId : parts.join(QLatin1Char(' '));
    initials_.clear();
    for (const QString& p : {first, middle, last})
        if (!p.isEmpty()) initials_ += p.at(0).toUpper();
}

bool CurrentUserComponent::createFirstAdministrator(const QString& employeeId, const QString& lastName,
                                                    const QString& firstName, const QString& password, QString* error) {
    const QString id = employeeId.trimmed();
    // The first name may be empty; it is not among the required values.
    if (id.isEmpty() || lastName.trimmed().isEmpty() || password.isEmpty()) {
        if (error) *error = QStringLiteral("Please enter the user code, the name and the password.");
        return false;
    }
    // every value is checked against its column before anything is written, in the program's words
    const QString main = QStringLiteral("Password.tbPasswordMain"),
                  master = QStringLiteral("Password.tbPasswordMaster");
    // The last name is checked against both tables, so the narrower column decides. The first
    // problem in this order is the one reported.
    const QString tooLong[] = {
        fields::tooLong(QStringLiteral("user code"), id, main, QStringLiteral("EmployeeID")),
        fields::tooLong(QStringLiteral("last name"), lastName.trimmed(), main, QStringLiteral("LastName")),
        fields::tooLong(QStringLiteral("last name"), lastName.trimmed(), master, QStringLiteral("LastName")),
        fields::tooLong(QStringLiteral("first name"), firstName.trimmed(), master, QStringLiteral("FirstName")),
        passwords::problem(password),
    };
    for (const QString& problem : tooLong)
        if (!problem.isEmpty()) {
            if (error) *error = problem;
            return false;
        }
    if (!prepareConnection(error)) return false;
    const QString caller = QStringLiteral("CurrentUser.createFirstAdministrator");
    try {
        // The table is checked under the write lock the transaction takes at once (the password table
        // locked against other writers on a server): of two first starts at the same moment, the second
        // waits for the first and then finds its administrator.
        db::Transaction t(*connection_, caller, db::Transaction::Allocation);
        database::users::lockPasswordTable(*connection_, caller);
        if (database::users::passwordUserCount(*connection_, caller) > 0) {
            if (error) *error = QStringLiteral("The first administrator was already created.");
            return false;
        }
        database::users::addFirstAdministrator(*connection_, id, passwords::scramble(password), lastName.trimmed(),
                                               firstName.trimmed(), caller);
        // True is answered only after the commit has gone through; a DbError from it ends in the
        // catch below.
        t.commit();
    } catch (const db::DbError& e) {
        if (error) *error = e.message();
        return false;
    }
    return true;
}

}  // namespace comp
