// Wrong passwords at the login window: the count per user ID and the growing wait before the next try.
#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class QObject;

namespace comp {

/// The time the login guard reads and the wait it asks for. The program's clock is monotonic and
/// waits with a single-shot QTimer, so the window stays responsive; tests put in one of their own
/// that answers a time they set and records the waits asked for.
class LoginClock {
public:
    virtual ~LoginClock();
    /// Milliseconds from any fixed point; never goes back.
    virtual qint64 now() const;
    /// Calls `done` once `ms` milliseconds have passed (not before the event loop runs again), unless
    /// `context` is gone by then.
    virtual void after(qint64 ms, QObject* context, std::function<void()> done);
};

/// Counts the wrong passwords of each user ID (trimmed, case ignored) for the whole run, whatever login
/// window or current-user object asks: the first three cost nothing, each further one makes the ID
/// wait before its next try, 1 s after the third, then 2 s, 4 s … doubling up to 30 s. A try while the
/// ID waits is refused before any password is compared. A successful login clears the ID's count.
class LoginGuard {
public:
    /// Wrong passwords an ID may type before it must wait.
    static constexpr int FreeTries = 3;
    /// The longest wait, in milliseconds.
    static constexpr qint64 MaxWaitMs = 30000;
    /// The wait due after `failures` wrong passwords in a row: 0 up to FreeTries, then 1000 ms
    /// doubling with each further one, at most MaxWaitMs.
    static qint64 waitAfter(int failures);

    LoginGuard();
    /// Puts in another clock (tests); the counts stay.
    void setClock(std::shared_ptr<LoginClock> clock);
    LoginClock& clock() const { return *clock_; }

    /// Milliseconds the ID must still wait before its next try; 0 when it may try now.
    qint64 waitLeft(const QString& id) const;
    /// Records a wrong password (or a refused login) of the ID; answers the count so far.
    int failed(const QString& id);
    /// Clears the ID's count after it logged in.
    void succeeded(const QString& id);
    /// Wrong passwords of the ID since its last login.
    int failures(const QString& id) const;

private:
    struct Entry {
        int failures = 0;
        qint64 nextTry = 0;  // clock time before which the ID waits
    };
    static QString keyOf(const QString& id);
    QHash<QString, Entry> entries_;
    std::shared_ptr<LoginClock> clock_;
};

/// The one guard of the run (reset with the components, between tests).
LoginGuard& loginGuard();

}  // namespace comp
