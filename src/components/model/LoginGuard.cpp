// Login guessing guard: the refusals per user code in the database.
#include "LoginGuard.h"

#include "ColumnWidths.h"
#include "Connection.h"
#include "Stores.h"
#include "Transaction.h"
#include "UsersData.h"

#include <QObject>
#include <QTimer>

#include <algorithm>

namespace comp {

namespace {
const QString kTable = QStringLiteral("Medicare.tbMedLoginRefusal");

// The connection of the login: the current user's, opened before anyone logged in; else the shared one.
db::Connection* loginConnection() {
    if (auto c = CurrentUser().connection()) return c.get();
    return db::hasShared() ? &db::shared() : nullptr;
}
}  // namespace

LoginClock::~LoginClock() = default;

QDateTime LoginClock::now(db::Connection& c) const { return c.serverTime(QStringLiteral("LoginGuard.now")); }

void LoginClock::after(qint64 ms, QObject* context, std::function<void()> done) {
    // a precise timer never fires early; should the server's clock lag the workstation's, the guard
    // finds a few milliseconds left and the window waits them too
    QTimer::singleShot(std::chrono::milliseconds(ms), Qt::PreciseTimer, context, std::move(done));
}

qint64 LoginGuard::waitAfter(int failures) {
    if (failures < FreeTries) return 0;
    const int doublings = failures - FreeTries;
    if (doublings >= 15) return MaxWaitMs;  // 1000 << 15 is past the cap already
    return std::min<qint64>(MaxWaitMs, qint64(1000) << doublings);
}

QString LoginGuard::keyOf(const QString& id) {
    return id.trimmed().toUpper().left(database::columnWidth(kTable, QStringLiteral("UserCode")));
}

QString LoginGuard::tryAgainIn(qint64 ms) {
    const qint64 seconds = (ms + 999) / 1000;
    return QStringLiteral("please try again in %1 second%2")
        .arg(seconds)
        .arg(seconds == 1 ? QString() : QStringLiteral("s"));
}

LoginGuard::LoginGuard() : clock_(std::make_shared<LoginClock>()) {}

void LoginGuard::setClock(std::shared_ptr<LoginClock> clock) {
    clock_ = clock ? std::move(clock) : std::make_shared<LoginClock>();
}

qint64 LoginGuard::waitLeft(db::Connection& c, const QString& id) const {
    const std::optional<database::users::LoginRefusals> refusals =
        database::users::loginRefusals(c, keyOf(id), QStringLiteral("LoginGuard.waitLeft"));
    if (!refusals) return 0;
    const qint64 wait = waitAfter(refusals->failures);
    const QDateTime& last = refusals->last;
    if (wait == 0 || !last.isValid()) return 0;
    // a clock set back leaves at most the whole wait, never more
    return std::clamp<qint64>(wait - last.msecsTo(clock_->now(c)), 0, wait);
}

int LoginGuard::failed(db::Connection& c, const QString& id) {
    const QString caller = QStringLiteral("LoginGuard.failed");
    const QString key = keyOf(id);
    const QDateTime now = clock_->now(c);
    // the row is made if missing and raised under its lock, so refusals at two workstations both count
    db::Transaction t(c, caller, db::Transaction::Allocation);
    const int failures = database::users::countLoginRefusal(c, key, now, caller);
    t.commit();
    return failures;
}

void LoginGuard::succeeded(db::Connection& c, const QString& id) {
    database::users::clearLoginRefusals(c, keyOf(id), QStringLiteral("LoginGuard.succeeded"));
}

int LoginGuard::failures(db::Connection& c, const QString& id) const {
    const std::optional<database::users::LoginRefusals> refusals =
        database::users::loginRefusals(c, keyOf(id), QStringLiteral("LoginGuard.failures"));
    return refusals ? refusals->failures : 0;
}

qint64 LoginGuard::waitLeft(const QString& id) const {
    db::Connection* c = loginConnection();
    return c ? waitLeft(*c, id) : 0;
}

int LoginGuard::failed(const QString& id) {
    db::Connection* c = loginConnection();
    return c ? failed(*c, id) : 0;
}

void LoginGuard::succeeded(const QString& id) {
    if (db::Connection* c = loginConnection()) succeeded(*c, id);
}

int LoginGuard::failures(const QString& id) const {
    db::Connection* c = loginConnection();
    return c ? failures(*c, id) : 0;
}

}  // namespace comp
