// The keyboard and clock panels of a status bar.
#include "StatusPanels.h"

#include "Formats.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace ui {

namespace {

/// Follows the Caps Lock presses the application receives (a press reaches the focus widget's window
/// whichever widget has the focus) and tells the panels at once.
class CapsFollower : public QObject {
public:
    bool on = false;
    QList<QPointer<QLabel>> panels;

    void show() {
        const bool state = capsLockOn();
        for (const QPointer<QLabel>& p : panels)
            if (p) p->setEnabled(state);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_CapsLock || key->isAutoRepeat()) return false;
        // one press reaches the window system's window, the focus widget and the parents it is passed
        // on to: it counts once, where it lands (the focus widget, else the window)
        const QWidget* focus = QApplication::focusWidget();
        if (watched == focus || (!focus && static_cast<QWidget*>(watched)->isWindow())) {
            on = !on;
            show();
        }
        return false;
    }
};

CapsFollower& follower() {
    static CapsFollower* f = [] {
        auto* made = new CapsFollower;
        qApp->installEventFilter(made);
        return made;
    }();
    return *f;
}

QLabel* panel(QStatusBar* bar, const QString& name, const QString& text = {}) {
    auto* l = new QLabel(text, bar);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    bar->addPermanentWidget(l);
    return l;
}

}  // namespace

bool capsLockOn() {
#ifdef Q_OS_WIN
    return (GetKeyState(VK_CAPITAL) & 1) != 0;
#else
    return follower().on;
#endif
}

void addKeyboardAndClockPanels(QStatusBar* bar) {
    QLabel* caps = panel(bar, QStringLiteral("sbCaps"), QStringLiteral("CAPS"));
    QLabel* time = panel(bar, QStringLiteral("sbTime"));
    QLabel* date = panel(bar, QStringLiteral("sbDate"));
    follower().panels << caps;
    const auto refresh = [caps, time, date] {
        const QDateTime now = QDateTime::currentDateTime();
        caps->setEnabled(capsLockOn());
        time->setText(now.time().toString(QStringLiteral("h:mm AP")));
        date->setText(dates::text(now.date()));
    };
    refresh();
    auto* timer = new QTimer(bar);
    QObject::connect(timer, &QTimer::timeout, bar, refresh);
    timer->start(1000);
}

}  // namespace ui
