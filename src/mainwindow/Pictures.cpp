// Pictures drawn in code, so the program ships no image files of its own.
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>
#include <functional>

namespace mainwindow::pictures {

namespace {

// Paints the toolbar and notification icons at run time on transparent pixmaps. Each public
// function makes a fresh canvas, paints on it with antialiasing and wraps it in an icon; the
// animated buttons get a list of such icons in playing order. The bell and the notification frames
// use fixed coordinates meant for the default 32-pixel canvas, so a change of that size means
// redrawing them. The shape helpers only add to what is already painted, so the order of calls
// decides what lies on top.
QPixmap canvas(int size = 32) {
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    return p;
}

// Ten points 36 degrees apart, even ones on the outer radius and odd ones on the inner, make five
// tips. The start at -90 degrees puts the first tip straight up, because y grows downwards.
QPainterPath star(QPointF centre, qreal outer, qreal inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF pt(centre.x() + r * qCos(a), centre.y() + r * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Leaves its own pen and brush set on the painter, so a caller that goes on drawing must set both
// again.
void bell(QPainter& p, const QColor& body) {
    QPainterPath path;
    path.moveTo(8, 23);
    path.cubicTo(10, 20, 9, 9, 16, 8);
    path.cubicTo(23, 9, 22, 20, 24, 23);
    path.closeSubpath();
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(body);
    p.drawPath(path);
    p.setBrush(QColor(120, 80, 0));
    p.drawEllipse(QPointF(16, 25), 2.5, 2.5);
}

}  // namespace

QIcon toolbarButton(int index) {
    // Colours and letters are parallel tables read with the same index, so an entry added to one
    // needs its partner in the other. An empty colour marks a separator, and entry 0 only makes
    // the numbering start at 1.
    static const QColor colours[] = {{},          {70, 110, 170}, {}, {40, 130, 60},  {200, 120, 20}, {120, 120, 120},
                                     {},          {30, 140, 140}, {}, {150, 60, 150}, {60, 90, 190},  {190, 50, 50},
                                     {90, 90, 40}};
    static const char* letters[] = {"", "M", "", "D", "C", "F", "", "P", "", "S", "3", "2", "T"};
    // The range test must come first, since it guards the table read after it. Separators and
    // numbers outside the range get a null icon.
    if (index < 1 || index > 12 || !colours[index].isValid()) return {};
    QPixmap pm = canvas(24);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colours[index].darker(140));
    p.setBrush(colours[index]);
    p.drawRoundedRect(QRectF(2, 2, 20, 20), 4, 4);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QLatin1String(letters[index]));
    return QIcon(pm);
}

QIcon notificationStill() {
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    bell(p, QColor(235, 190, 60));
    return QIcon(pm);
}

QList<QIcon> notificationFrames() {
    QList<QIcon> frames;
    // 16 steps of 22.5 degrees make a full turn, so the last frame leads back into the first
    // without a jump.
    for (int i = 0; i < 16; ++i) {
        QPixmap pm = canvas();
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // Alternating the two body colours makes the bell flicker while the dot moves.
        bell(p, i % 2 ? QColor(255, 215, 70) : QColor(235, 170, 40));
        const qreal a = qDegreesToRadians(i * 22.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 40, 40));
        // The dot circles the canvas centre: frame 0 has it at the right (29, 16), frame 4 at the
        // bottom (16, 29). Radius 13 plus the dot's own 3 just reaches the edge, so a larger value
        // would clip it.
        p.drawEllipse(QPointF(16 + 13 * qCos(a), 16 + 13 * qSin(a)), 3, 3);
        frames << QIcon(pm);
    }
    return frames;
}

QList<QIcon> returnedClaimsFrames() {
    // each picture: what lies under the star, then the star (centre y, outer and inner radius, colours)
    struct Frame {
        std::function<void(QPainter&)> under;
        qreal y, outer, inner;
        QColor line, fill;
    };
    const Frame frames[] = {
        {[](QPainter&) {}, 17, 8, 3.5, QColor(150, 110, 0), QColor(250, 200, 40)},
        {[](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 240, 150));
             p.drawEllipse(QRectF(1, 1, 30, 30));
         },
         17, 14, 6, QColor(180, 60, 0), QColor(255, 150, 20)},
        {[](QPainter& p) {
             // The page spans x 6 to 26 and y 3 to 29, so its centre is (16, 16), where this
             // frame's star sits.
             p.setPen(QColor(90, 90, 90));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(6, 3, 20, 26));
         },
         16, 7, 3, QColor(150, 110, 0), QColor(250, 200, 40)},
    };
    QList<QIcon> icons;
    for (const Frame& f : frames) {
        QPixmap pm = canvas();
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // The background goes first so the star covers it. It may change the pen and brush, which
        // is why the star's own are set after it.
        f.under(p);
        p.setPen(f.line);
        p.setBrush(f.fill);
        p.drawPath(star(QPointF(16, f.y), f.outer, f.inner));
        icons << QIcon(pm);
    }
    return icons;
}

}  // namespace mainwindow::pictures
