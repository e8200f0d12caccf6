// The report dialogs' animation control.
#include "ReportAnimation.h"

#include <QPainter>

// Draws a page with a ring of dots that appears to turn: each timer tick, 100 ms apart, moves the
// current frame on and asks for a repaint, which darkens the dot of that frame. Eight frames make
// a full turn in 0.8 s.
ReportAnimation::ReportAnimation(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Animation1"));
    setFixedSize(sizeHint());
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % kFrames;
        update();
    });
}

void ReportAnimation::play() {
    // A second play() while the timer runs leaves the current tick interval undisturbed.
    if (!timer_.isActive()) timer_.start();
}

void ReportAnimation::stop() {
    timer_.stop();
    frame_ = 0;
    update();
}

void ReportAnimation::paintEvent(QPaintEvent*) {
    // a page with a ring of dots, the dot of the current picture darkest
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF page(4, 2, width() - 8, height() - 4);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(palette().color(QPalette::Base));
    p.drawRect(page);
    p.translate(page.center());
    const qreal radius = qMin(page.width(), page.height()) / 2 - 4;
    for (int i = 0; i < kFrames; ++i) {
        QColor c = palette().color(QPalette::Highlight);
        c.setAlphaF(i == frame_ ? 1.0 : 0.25);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.save();
        // Dot 0 sits at the top and each step is 45 degrees clockwise, so dot 2 lands on the
        // right. Restoring the painter afterwards keeps the rotations from adding up.
        p.rotate(360.0 * i / kFrames);
        p.drawEllipse(QPointF(0, -radius), 2.5, 2.5);
        p.restore();
    }
}
