// Wrong passwords at the login window and the supervisor dialogs: the count per user code, kept in the
// database, and the growing wait before the next try.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

class QObject;
namespace db {
class Connection;
}

namespace comp {

/// The time the login guard reads and the wait it asks for. The program's clock is the database
/// server's (every workstation and every start of the program read the same one) and waits with a
/// single-shot QTimer, so the window stays responsive; tests put in one of their own that answers a
/// time they set and records the waits asked for.
class LoginClock {
public:
    virtual ~LoginClock();
    /// The current time on the database of `c` (Connection::serverTime()).
    virtual QDateTime now(db::Connection& c) const;
    /// Calls `done` once `ms` milliseconds have passed (not before the event loop runs again), unless
    /// `context` is gone by then.
    virtual void after(qint64 ms, QObject* context, std::function<void()> done);
};

/// Counts the wrong passwords of each user code (trimmed, case ignored) in `Medicare.tbMedLoginRefusal`,
/// so the count and the wait hold whatever window, program start or workstation asks: the login window,
/// the supervisor re-validation and the password dialogs share it. The first three cost nothing, each
/// further one makes the code wait before its next try, 1 s after the third, then 2 s, 4 s … doubling
/// up to 30 s, counted from the last refusal. A try while the code waits is refused before any password
/// is compared. An accepted password clears the code's count. Two workstations refusing the same code
/// at once both count (the count is raised in one statement under the row's lock).
class LoginGuard {
public:
    /// Wrong passwords a code may type before it must wait.
    static constexpr int FreeTries = 3;
    /// The longest wait, in milliseconds.
    static constexpr qint64 MaxWaitMs = 30000;
    /// The wait due after `failures` wrong passwords in a row: 0 up to FreeTries, then 1000 ms
    /// doubling with each further one, at most MaxWaitMs.
    static qint64 waitAfter(int failures);
    /// The key of a code in the table: trimmed, upper case, cut to the column's width.
    static QString keyOf(const QString& id);
    /// "please try again in 1 second" / "… in 30 seconds": a wait as the windows tell it (whole seconds, up).
    static QString tryAgainIn(qint64 ms);

    LoginGuard();
    /// Puts in another clock (tests); the counts stay in the database.
    void setClock(std::shared_ptr<LoginClock> clock);
    LoginClock& clock() const { return *clock_; }

    /// Milliseconds the code must still wait before its next try; 0 when it may try now.
    qint64 waitLeft(db::Connection& c, const QString& id) const;
    /// Records a wrong password of the code; answers the count in a row so far.
    int failed(db::Connection& c, const QString& id);
    /// Clears the code's count after its password was accepted.
    void succeeded(db::Connection& c, const QString& id);
    /// Wrong passwords of the code since its last accepted one.
    int failures(db::Connection& c, const QString& id) const;

    // The same on the login's connection: the current user's (open before anyone logged in), else the
    // shared one. With neither there is nothing to count on: waitLeft() and failures() answer 0.
    qint64 waitLeft(const QString& id) const;
    int failed(const QString& id);
    void succeeded(const QString& id);
    int failures(const QString& id) const;

private:
    std::shared_ptr<LoginClock> clock_;
};

/// The guard of the run: its clock (reset with the components, between tests).
LoginGuard& loginGuard();

}  // namespace comp
