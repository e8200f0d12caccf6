// The up-down control.
#include "UpDown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

// Turns clicks on two stacked arrows, and the Up and Down keys, into the signals up() and down().
// It holds no number, so the receiver does the stepping and any range check. The arrows refuse the
// focus, which leaves it on the control, where keyPressEvent can see the keys.
UpDown::UpDown(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto arrow = [this, layout](const QString& name, Qt::ArrowType type) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setArrowType(type);
        b->setFocusPolicy(Qt::NoFocus);
        // Holding an arrow down repeats clicked, and with it the signal.
        b->setAutoRepeat(true);
        b->setFixedSize(18, 11);
        layout->addWidget(b);
        return b;
    };
    up_ = arrow(QStringLiteral("up"), Qt::UpArrow);
    down_ = arrow(QStringLiteral("down"), Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, &UpDown::up);
    connect(down_, &QToolButton::clicked, this, &UpDown::down);
}

void UpDown::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Up) {
        emit up();
        return;
    }
    if (e->key() == Qt::Key_Down) {
        emit down();
        return;
    }
    QWidget::keyPressEvent(e);
}
