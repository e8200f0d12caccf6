// The benchmarks of StartupBenchmarks.h, each program path beside its floor.
#include "StartupBenchmarks.h"

#include "Connection.h"
#include "DbError.h"
#include "EncryptDecrypt.h"
#include "Hospital.h"
#include "Reads.h"
#include "Session.h"
#include "StartupFloor.h"
#include "frmMedicare.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTimer>
#include <memory>

namespace bench {

// ---- start-up

// The plain statements of start-up on a connection of its own, under a plain login window that is shown and
// typed into, then a plain loading window: the connection (the eight databases),
// the files' check under the schema lock (the eight marks and the steps applied), the login check and
// the write it makes, the hospital settings, the member types, the menu and user rights rows, whether a
// claim is nearly elapsed or returned, the expiring licences; then the main window a plain program shows with
// what they found (StartupFloor.h), shown and painted once, as the program's is.
Timed floorStartup() {
    const BenchDatabase& where = session().where();
    const QDate today = QDate::currentDate();
    Stopwatch clock;
    qint64 rows = 0;
    StartupContent content;
    content.server = where.engine == db::Engine::SQLite ? QStringLiteral("(local)") : QStringLiteral("127.0.0.1");
    // the login window, shown while the connection is made, as the program's
    std::unique_ptr<QWidget> login = plainLoginWindow();
    std::unique_ptr<QWidget> splash;  // shown from the login until the main window
    {
        const QString name = QStringLiteral("bench-floor-startup");
        {
            QSqlDatabase d;
            if (where.engine == db::Engine::SQLite) {
                d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                d.setDatabaseName(QStringLiteral(":memory:"));
            } else {
                d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
                d.setConnectOptions(where.pgInfo(where.pgDatabase));
            }
            if (!d.open()) throw db::DbError(QStringLiteral("floor connection: ") + d.lastError().text());
            printStatements(d, QStringLiteral("floor"));
            // the planner's costs the program's connection gives its session
            for (const QString& statement : db::Dialect(where.engine).plannerCosts()) plainOn(d, statement);
            if (where.engine == db::Engine::SQLite)
                for (const QString& schema : db::databaseNames())
                    plainOn(d, QStringLiteral("ATTACH DATABASE ? AS ") + schema,
                            {QDir(where.sqliteFolder).filePath(schema + QStringLiteral(".db"))});
            // the files agree: each one's mark and the steps applied, read under the schema lock
            const db::Dialect dialect(where.engine);
            for (const QString& statement : dialect.beginSchemaChange()) plainOn(d, statement);
            for (const QString& schema : db::databaseNames())
                rows += plainOn(d, QStringLiteral("SELECT * FROM %1.tbAppDatabaseFile").arg(schema)).size();
            rows += plainOn(d, QStringLiteral("SELECT Version FROM Medicare.tbAppSchemaVersion")).size();
            plainOn(d, QStringLiteral("COMMIT"));
            typeLogin(login.get(), QLatin1String(kBenchUser), QLatin1String(kBenchPassword));
            // the login: the user's refusals (a locked-out user is refused before the password), the user
            // with the password typed, the refusals cleared
            rows += plainOn(d,
                            QStringLiteral("SELECT Failures, LastRefusal FROM Medicare.tbMedLoginRefusal "
                                           "WHERE UserCode = ?"),
                            {QLatin1String(kBenchUser)})
                        .size();
            const PlainRows user = plainOn(
                d,
                QStringLiteral("SELECT m.EmployeeID, m.Right_Code1, m.Right_Code2, n.LastName, n.FirstName "
                               "FROM Password.tbPasswordMain m "
                               "LEFT JOIN Password.tbPasswordMaster n ON n.EmployeeID = m.EmployeeID WHERE "
                               "m.EmployeeID = ? AND m.Password = ? AND m.DepartmentID = ?"),
                {QLatin1String(kBenchUser), passwords::scramble(QLatin1String(kBenchPassword)), QStringLiteral("8")});
            plainOn(d, QStringLiteral("DELETE FROM Medicare.tbMedLoginRefusal WHERE UserCode = ?"),
                    {QLatin1String(kBenchUser)});
            if (user.isEmpty()) throw db::DbError(QStringLiteral("the floor's login found no user"));
            login.reset();  // the user is in: the window closes
            splash = plainSplashWindow();
            finishSplash(splash.get());
            rows += user.size();
            if (!user.isEmpty())
                content.user = user.first().value(4).toString() + QLatin1Char(' ') + user.first().value(3).toString();
            rows += plainOn(d, QStringLiteral("SELECT * FROM Medicare.tbMedHospital")).size();
            rows += plainOn(d, QStringLiteral("SELECT * FROM Patient_Data.tbHospitalInfo")).size();
            rows += plainOn(d, QStringLiteral("SELECT * FROM Build_File.tbcoBuildFileSetting")).size();
            rows += plainOn(d, QStringLiteral("SELECT Code, Name FROM Medicare.tbMedType ORDER BY Code")).size();
            rows += plainOn(d, QStringLiteral("SELECT MenuID, Status FROM Medicare.tbMedMenu")).size();
            rows +=
                plainOn(d, QStringLiteral("SELECT MenuID, Status FROM Medicare.tbMedUserSetting WHERE EmployeeID = ?"),
                        {QLatin1String(kBenchUser)})
                    .size();
            // whether any claim is nearly elapsed (the warning days' discharges through their dates'
            // indexes, the first claim that passes) and whether any returned claim is not refiled (its
            // partial index): the window shows only that, and reads the lists when they are opened
            const QVariant from = dbDate(today.addDays(-60)), to = dbDate(today.addDays(-44));
            const PlainRows nearlyElapsed =
                plainOn(d,
                        QStringLiteral(
                            "WITH k AS (SELECT IDNum FROM Patient_Data.tbPatient WHERE DcrDate >= ? AND DcrDate < ? "
                            "UNION ALL SELECT IDNum FROM Patient_Data.tbOutPatient WHERE DcrDate >= ? AND DcrDate < ? "
                            "UNION ALL SELECT IDNum FROM Medicare.tbMedPatient WHERE DcrDate >= ? AND DcrDate < ?) "
                            "SELECT 1 FROM k JOIN Medicare.tbMedPatient mp ON mp.IDNum = k.IDNum "
                            "LEFT JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum "
                            "LEFT JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum "
                            "WHERE CASE WHEN mp.TransDate IS NULL AND COALESCE(mp.isTagRTH, 0) = 0 THEN 1 ELSE 0 "
                            "END > 0 AND COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) >= ? "
                            "AND COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) < ? LIMIT 1"),
                        {from, to, from, to, from, to, from, to});
            rows += nearlyElapsed.size();
            content.nearlyElapsed = !nearlyElapsed.isEmpty();
            const PlainRows returned =
                plainOn(d, QStringLiteral("SELECT 1 FROM Medicare.tbMedPatient WHERE isTagRTH = 1 "
                                          "AND TRIM(COALESCE(RefiledNum, '')) = '' LIMIT 1"));
            rows += returned.size();
            content.returned = !returned.isEmpty();
            const PlainRows expiring =
                plainOn(d,
                        QStringLiteral("SELECT PHICExpireDate FROM Build_File.tbcoDoctor WHERE PHICExpireDate >= ? "
                                       "AND PHICExpireDate < ? LIMIT 1"),
                        {dbDate(today.addDays(60)), dbDate(today.addDays(61))});
            rows += expiring.size();
            content.expiring = !expiring.isEmpty();
            d.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    std::unique_ptr<QWidget> window = plainMainWindow(content);
    splash.reset();
    window->show();
    window->raise();
    QCoreApplication::processEvents();
    const double seconds = clock.seconds();
    window.reset();  // closed untimed, as the program's window is closed before its next start
    QCoreApplication::processEvents();
    return {seconds, -1};
}

Timed programStartup() {
    session().resetProgram();
    Stopwatch clock;
    frmMedicare* w = session().startProgram();
    if (!w) throw db::DbError(QStringLiteral("start-up failed: ") + session().lastError());
    // the returned-claims check: the main window's timer runs it first 55 s after the start
    QMetaObject::invokeMethod(control<QTimer>(w, QStringLiteral("TimerRTH")), "timeout", Qt::DirectConnection);
    QCoreApplication::processEvents();
    return {clock.seconds(), -1};
}

}  // namespace bench
