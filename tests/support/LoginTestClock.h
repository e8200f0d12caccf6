// The login guard's clock in tests: the time stands until the test moves it, and each wait asked for
// is recorded; pass() lets the waits asked so far go by and calls their callbacks.
#pragma once

#include "Components.h"
#include "LoginGuard.h"

#include <QList>
#include <QPointer>
#include <memory>
#include <utility>

namespace testing {

class LoginTestClock : public comp::LoginClock {
public:
    QDateTime time{QDate(2026, 3, 2), QTime(8, 0)};
    QList<qint64> asked;

    QDateTime now(db::Connection&) const override { return time; }
    void after(qint64 ms, QObject* context, std::function<void()> done) override {
        asked << ms;
        pending_ << Pending{time.addMSecs(ms), context, std::move(done)};
    }
    void advance(qint64 ms) { time = time.addMSecs(ms); }
    bool waiting() const { return !pending_.isEmpty(); }
    void pass() {
        const QList<Pending> due = std::exchange(pending_, {});
        for (const Pending& p : due) {
            time = std::max(time, p.at);
            if (p.context) p.done();
        }
    }

    /// A clock put into the run's login guard (again after each reset of the components).
    static std::shared_ptr<LoginTestClock> install() {
        auto clock = std::make_shared<LoginTestClock>();
        comp::loginGuard().setClock(clock);
        return clock;
    }

private:
    struct Pending {
        QDateTime at;
        QPointer<QObject> context;
        std::function<void()> done;
    };
    QList<Pending> pending_;
};

}  // namespace testing
