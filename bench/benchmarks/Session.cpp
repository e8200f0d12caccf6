// The program as the benchmarks run it.
#include "Session.h"

#include "AppSettings.h"
#include "Components.h"
#include "Connection.h"
#include "DbError.h"
#include "Globals.h"
#include "Hospital.h"
#include "Messages.h"
#include "Reads.h"
#include "ScreenHost.h"
#include "Setup.h"
#include "Startup.h"
#include "Subsystems.h"
#include "frmMedicare.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

namespace bench {

namespace {
// The program's messages: errors are kept for the benchmark to report; questions answer Yes and
// dialogs are cancelled (none is on the paths measured).
class Recorder : public ui::MessageService {
public:
    // Only critical messages are kept, in the order shown; the others are dropped. Nothing is put
    // on screen, so a message cannot hold up a run waiting for a click.
    void show(const QString& text, const QString&, ui::Icon icon) override {
        if (icon == ui::Icon::Critical) errors << text;
    }
    bool ask(const QString&, const QString&, ui::Icon) override { return true; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    // A false ok tells the caller that the input was cancelled, as distinct from an empty text
    // accepted; a caller may pass no pointer.
    QString inputText(const QString&, const QString&, const QString&, bool* ok) override {
        if (ok) *ok = false;
        return {};
    }
    QStringList errors;
};
// One recorder for the whole process, built at the first call: the message service holds its
// address, and takeErrors() reads the same list.
Recorder& recorder() {
    static Recorder r;
    return r;
}
}  // namespace

Session& Session::instance() {
    static Session s;
    return s;
}

QString Session::engineLabel() const {
    return where_.engine == db::Engine::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

// Opens no connection: it only sets what a later start uses, so it must come before the first
// window() or handle().
void Session::configure(const BenchDatabase& where, int claims) {
    where_ = where;
    claims_ = claims;
    // a settings file of the run: the password key and seed are the program's defaults, as the
    // generator used them
    const QString dir = QDir::temp().filePath(QStringLiteral("phic-bench-%1").arg(QCoreApplication::applicationPid()));
    // The process id in the folder's name keeps two runs at the same time from sharing a settings
    // file.
    QDir().mkpath(dir);
    settingsFile_ = QDir(dir).filePath(QStringLiteral("bench.ini"));
    useSettingsFile(settingsFile_);
    // the program's connection to the hospital, as the settings would open it, without the
    // statement time limit: a list that runs for minutes on a large hospital is measured, not cut
    comp::CurrentUserComponent::setConnectionFactory([where] {
        // Runs later, when the program connects, hence the lambda's own copy of the database
        // description rather than the caller's reference.
        auto c = db::Connection::open(where.settings());
        printStatements(c->handle(), QStringLiteral("program"));
        database::prepare(*c);
        return c;
    });
    ui::setMessageService(&recorder());
    ui::installAsker();
    // A second configure() changes the database and the settings but does not register the
    // procedures and screens again.
    if (!registered_) {
        registered_ = true;
        database::registerProcedures();
        subsystems::registerScreens();
    }
}

void Session::resetProgram() {
    // keptOn_ keeps its old name here; as the hash is empty, kept() prepares every statement anew
    // even if the next connection bears the same name.
    kept_.clear();  // before the connection they were prepared on goes
    ui::screens().reset();
    comp::resetComponents();
    db::setShared(nullptr);
    resetGlobals();
    g().AppPath = QCoreApplication::applicationDirPath();
    // the login window is a modal dialog: it is scripted to sign in and close, as a clerk would
    ui::screens().setScripted(true);
    ui::screens().script(QStringLiteral("frmLogin"), [](QWidget* w) {
        // The widgets are looked up by object name at run time, so these three names must stay
        // those of the login window.
        w->findChild<QLineEdit*>(QStringLiteral("txtUserID"))->setText(QLatin1String(kBenchUser));
        w->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QLatin1String(kBenchPassword));
        w->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    // Last, so that messages shown while the old program was taken down are not counted against
    // the next start.
    recorder().errors.clear();
}

frmMedicare* Session::startProgram() {
    lastError_.clear();
    if (!startup::Main()) {
        lastError_ = QStringLiteral("the login did not connect");
        return nullptr;
    }
    if (!ui::screens().isLoaded(QStringLiteral("frmMedicare"))) {
        const QStringList errors = takeErrors();
        lastError_ =
            errors.isEmpty() ? QStringLiteral("the main window did not open") : errors.join(QStringLiteral("; "));
        return nullptr;
    }
    return static_cast<frmMedicare*>(ui::screens().screen(QStringLiteral("frmMedicare")));
}

// A running program is reused only if its main window is loaded and its user connected; the
// component is tested before CurrentUser() is asked. Otherwise everything is reset, which also
// drops the kept statements, and a failed start throws.
frmMedicare* Session::window() {
    if (ui::screens().isLoaded(QStringLiteral("frmMedicare")) && comp::stores().CurrentUser &&
        CurrentUser().Connected())
        return static_cast<frmMedicare*>(ui::screens().screen(QStringLiteral("frmMedicare")));
    resetProgram();
    frmMedicare* w = startProgram();
    if (!w) throw db::DbError(QStringLiteral("The program did not start: ") + lastError_);
    return w;
}

QStringList Session::takeErrors() {
    QStringList e = recorder().errors;
    recorder().errors.clear();
    return e;
}

QSqlDatabase Session::handle() {
    // Called for its effect: after a reset the shared connection is null until the program has
    // started again.
    window();
    return db::shared().handle();
}

namespace {
// Without parameters the SQL is executed directly, with no prepare. With them, a failed prepare
// skips the binding and the execution, so lastError() still tells of the prepare. Values are bound
// by position: params[0] goes to the first question mark.
QSqlQuery run(QSqlDatabase handle, const QString& sql, const QVariantList& params) {
    QSqlQuery q(handle);
    q.setForwardOnly(true);
    bool ok;
    if (params.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (int i = 0; ok && i < params.size(); ++i) q.bindValue(i, params[i]);
        ok = ok && q.exec();
    }
    if (!ok)
        throw db::DbError(QStringLiteral("Floor statement failed: ") + q.lastError().text(), sql, q.lastError().text(),
                          QStringLiteral("bench floor"));
    return q;
}
}  // namespace

PlainRows Session::plain(const QString& sql, const QVariantList& params) {
    if (params.isEmpty()) return plainOn(handle(), sql, params);
    QSqlQuery& q = kept(sql, params);
    const int columns = q.record().count();
    PlainRows rows;
    while (q.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) row << q.value(i);
        rows << row;
    }
    // Ends the read but leaves the statement prepared for the next call with the same SQL.
    q.finish();
    return rows;
}

// The SQL text is the key, so values must be bound and not written into it, or each value would
// add an entry. The reference points into kept_: use it up before the next call that may insert or
// clear.
QSqlQuery& Session::kept(const QString& sql, const QVariantList& params) {
    QSqlDatabase h = handle();
    if (h.connectionName() != keptOn_) {
        kept_.clear();
        keptOn_ = h.connectionName();
    }
    auto it = kept_.find(sql);
    if (it == kept_.end()) {
        QSqlQuery q(h);
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            throw db::DbError(QStringLiteral("Floor statement failed: ") + q.lastError().text(), sql,
                              q.lastError().text(), QStringLiteral("bench floor"));
        it = kept_.insert(sql, q);
    }
    QSqlQuery& q = it.value();
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, params[i]);
    if (!q.exec()) {
        // The text is copied first, since q refers to the entry about to be erased. With the entry
        // gone, the next call prepares the statement again.
        const QString text = q.lastError().text();
        kept_.erase(it);
        throw db::DbError(QStringLiteral("Floor statement failed: ") + text, sql, text, QStringLiteral("bench floor"));
    }
    return q;
}

// Works on whichever connection it is given and keeps no statement: the query ends with the call,
// so floorStartup() can close and remove its own connection afterwards.
PlainRows plainOn(QSqlDatabase handle, const QString& sql, const QVariantList& params) {
    QSqlQuery q = run(handle, sql, params);
    const int columns = q.record().count();
    PlainRows rows;
    while (q.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) row << q.value(i);
        rows << row;
    }
    return rows;
}

void Session::plainExecute(const QString& sql, const QVariantList& params) {
    if (params.isEmpty())
        run(handle(), sql, params);
    else
        kept(sql, params).finish();
}

QString Session::todaySql() const { return db::Dialect(where_.engine).serverToday(); }

}  // namespace bench
