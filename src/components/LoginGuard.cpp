// Login guessing guard.
#include "LoginGuard.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace comp {

// Keeps a failure count and the clock time of the next permitted try for each user ID. A failure
// raises the count and sets that time, waitLeft compares it with the clock, and a success drops
// the entry.
LoginClock::~LoginClock() = default;

qint64 LoginClock::now() const {
    // Shared by all plain LoginClock objects and started by the first call, so replacing one with
    // another does not shift the time.
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

void LoginClock::after(qint64 ms, QObject* context, std::function<void()> done) {
    // a precise timer never fires early, so the guard finds the wait over when it does
    QTimer::singleShot(std::chrono::milliseconds(ms), Qt::PreciseTimer, context, std::move(done));
}

qint64 LoginGuard::waitAfter(int failures) {
    if (failures < FreeTries) return 0;
    // Five failures give two doublings, 4000 ms; eight give five, 32000 ms, which the cap cuts to
    // 30000.
    const int doublings = failures - FreeTries;
    if (doublings >= 15) return MaxWaitMs;  // 1000 << 15 is past the cap already
    return std::min<qint64>(MaxWaitMs, qint64(1000) << doublings);
}

LoginGuard::LoginGuard() : clock_(std::make_shared<LoginClock>()) {}

void LoginGuard::setClock(std::shared_ptr<LoginClock> clock) {
    clock_ = clock ? std::move(clock) : std::make_shared<LoginClock>();
}

QString LoginGuard::keyOf(const QString& id) { return id.trimmed().toUpper(); }

qint64 LoginGuard::waitLeft(const QString& id) const {
    const auto it = entries_.constFind(keyOf(id));
    if (it == entries_.constEnd()) return 0;
    return std::max<qint64>(0, it->nextTry - clock_->now());
}

int LoginGuard::failed(const QString& id) {
    Entry& e = entries_[keyOf(id)];
    ++e.failures;
    e.nextTry = clock_->now() + waitAfter(e.failures);
    return e.failures;
}

void LoginGuard::succeeded(const QString& id) { entries_.remove(keyOf(id)); }

// value() answers a default Entry for an unknown ID, so asking gives 0 and adds no entry.
int LoginGuard::failures(const QString& id) const { return entries_.value(keyOf(id)).failures; }

}  // namespace comp
