// Opening screens by their registered names, with properties, modal or modeless; reading back what they expose.
#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class QAbstractButton;

namespace ui {

/// Base of the program's screens. The host shows one instance per screen name and calls loadScreen()
/// at every show (the system's Load: a dialog reads the properties its caller set at this moment).
/// Closing hides the screen; its properties stay readable for the caller.
class Screen : public QDialog {
    Q_OBJECT
public:
    explicit Screen(QWidget* parent = nullptr);
    /// Runs at each show, after the caller's properties were set.
    virtual void loadScreen() {}
    /// Closes the screen (the system's Unload). Called while the screen loads, it keeps the screen
    /// from showing at all: the opening ends there.
    void unload();
    /// True when the last loading unloaded the screen (the host then does not show it).
    bool unloadedWhileLoading() const { return unloadedWhileLoading_; }

    /// What Esc does on a screen. A screen gives Esc no job unless it says so: by default Esc does
    /// nothing and what was typed stays (docs/design-notes.md, "Esc").
    enum class EscJob { Nothing, Closes, ClicksButton };
    /// Esc closes the screen as its close box does, through the screen's close question where it has one.
    void escCloses();
    /// Esc clicks `button` (the screen's cancel button) while the button is enabled, shown or not.
    void escClicks(QAbstractButton* button);
    /// Esc does nothing (the default).
    void escDoesNothing();
    EscJob escJob() const { return escJob_; }
    QAbstractButton* escButton() const;

    /// Closes the screen as the close box does: the screen's close question runs first (Qt's reject()
    /// would close without it).
    void reject() override;

signals:
    /// Emitted whenever the screen closes (close box, Esc, unload()).
    void unloaded();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    /// Runs once the host has shown the screen: after its load, its first layout and its show, before
    /// the user acts (a modal screen's from inside its modal loop). A screen that closes itself here has
    /// been shown. Nothing by default.
    virtual void shownByHost() {}

private:
    friend void loadScreenOf(Screen* s);
    friend void shownByHostOf(QWidget* w);
    bool loading_ = false;
    bool unloadedWhileLoading_ = false;
    bool closing_ = false;  // a close event is being handled
    EscJob escJob_ = EscJob::Nothing;
    QPointer<QAbstractButton> escButton_;
};

enum class Modality { Modal, Modeless };

/// What a caller asked the host to open; tests read these.
struct ScreenRequest {
    QString name;
    QVariantMap properties;
    Modality modality;
    bool opened;            // false when no screen of that name is built yet
    bool separate = false;  // a window of its own (openSeparate), not the screen's one instance
};

using ScreenFactory = std::function<QWidget*()>;

/// The registry of screens. Callers name the screen; the host creates its one instance on first use,
/// sets the properties (Q_PROPERTY names), shows it and, for a modal show, returns when it closes.
/// A name with no screen built records the request, says "This window is not available.", writes the
/// name to the log and opens nothing.
/// Scripted mode (tests): no modal loop runs; a modal show runs the screen's shownByHost(), then the
/// test's script for that screen while it is still open (the script may drive and close it), and then
/// closes the screen if it is still open.
class ScreenHost {
public:
    static ScreenHost& instance();

    void registerScreen(const QString& name, ScreenFactory factory);
    /// Forgets a screen kind (its instance is destroyed).
    void unregisterScreen(const QString& name);
    bool isRegistered(const QString& name) const;
    /// Every registered screen kind, sorted (tests walk them all).
    QStringList registeredNames() const;

    /// The screen's one instance (created on first use); nullptr when no screen of that name is built.
    QWidget* screen(const QString& name);
    /// True when the instance exists (the system's "loaded").
    bool isLoaded(const QString& name) const;
    /// Opens the screen; answers it (nullptr when not built).
    QWidget* open(const QString& name, const QVariantMap& properties = {}, Modality modality = Modality::Modal);
    /// Opens a new instance of the screen in a window of its own, modeless, beside the one instance
    /// that open() uses; the window is destroyed when it closes. For a window that must stay on screen
    /// while later requests use the screen's one instance (the report viewer's modeless reports).
    /// Answers it (nullptr when not built).
    QWidget* openSeparate(const QString& name, const QVariantMap& properties = {});
    /// The windows of openSeparate still open, of one screen name.
    QList<QWidget*> separateWindows(const QString& name) const;
    /// A property the screen exposes; invalid when the screen does not exist.
    QVariant property(const QString& name, const char* property);
    /// Destroys the instance (the next use creates a fresh one).
    void release(const QString& name);

    const QList<ScreenRequest>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

    void setScripted(bool on) { scripted_ = on; }
    bool scripted() const { return scripted_; }
    void script(const QString& name, std::function<void(QWidget*)> fn) { scripts_[name] = std::move(fn); }
    /// Forgets the screen's script (one that refers to its caller's locals must not outlive them).
    void unscript(const QString& name) { scripts_.remove(name); }
    /// Destroys every instance and separate window, clears scripts and requests (tests, between cases;
    /// the program when it ends).
    void reset();

private:
    friend void showModal(QWidget* w);
    QHash<QString, ScreenFactory> factories_;
    QHash<QString, QPointer<QWidget>> instances_;
    QList<QPointer<QWidget>> separate_;
    QHash<QString, std::function<void(QWidget*)>> scripts_;
    QList<ScreenRequest> requests_;
    bool scripted_ = false;
};

/// Shows a widget modally and returns when it is hidden (scripted mode: returns at once after
/// running the script registered for its objectName, then hides it).
void showModal(QWidget* w);

inline ScreenHost& screens() { return ScreenHost::instance(); }

}  // namespace ui
