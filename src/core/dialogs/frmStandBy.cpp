// Lock screen.
#include "frmStandBy.h"

#include "Components.h"
#include "Connection.h"
#include "Kit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {

/// The lock screen's picture, drawn in code like the program's other pictures: a closed padlock.
QPixmap padlock() {
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(110, 110, 120), 6));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, so 180 * 16 draws the upper half of the ellipse. Its
    // middle lies at y = 6 + 34 / 2 = 23, where the two straight legs take over.
    p.drawArc(QRectF(18, 6, 28, 34), 0, 180 * 16);
    p.drawLine(QPointF(18, 23), QPointF(18, 30));
    p.drawLine(QPointF(46, 23), QPointF(46, 30));
    p.setPen(QPen(QColor(130, 90, 0), 1.5));
    p.setBrush(QColor(230, 175, 40));
    // Drawn after the shackle, so the body, starting at y = 28, covers the ends of the legs at y =
    // 30.
    p.drawRoundedRect(QRectF(10, 28, 44, 32), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 0));
    p.drawEllipse(QPointF(32, 40), 4, 4);
    p.drawRect(QRectF(30.5, 42, 3, 10));
    return pm;
}

}  // namespace

frmStandBy::frmStandBy(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmStandBy"));
    setWindowTitle(QStringLiteral(" "));
    auto* layout = new QVBoxLayout(this);
    auto* picture = kit::label(this, QString(), QStringLiteral("Image1"));
    picture->setPixmap(padlock());
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    // The same words appear twice, first 10 points larger than the normal font, then 2.
    for (int i = 0; i < 2; ++i) {
        auto* label = kit::label(this, QStringLiteral("STAND BY MODE"));
        QFont f = label->font();
        f.setPointSize(f.pointSize() + (i == 0 ? 10 : 2));
        f.setBold(true);
        label->setFont(f);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    vkCmdOK = kit::button(this, QStringLiteral("vkCmdOK"), QStringLiteral("&Unlock"));
    layout->addWidget(vkCmdOK, 0, Qt::AlignCenter);
    resize(420, 280);
    connect(vkCmdOK, &QPushButton::clicked, this, &frmStandBy::vkCmdOK_Click);
}

void frmStandBy::vkCmdOK_Click() {
    // The new user has to be in place before ShowMain, so that Connected() below speaks of this
    // login and not of the one before the lock.
    comp::stores().CurrentUser = std::make_unique<comp::CurrentUserComponent>();
    CurrentUser().PasswordDeptCode = QStringLiteral("8");
    CurrentUser().ShowMain();
    // A login that was cancelled or failed leaves the lock screen up, ready for another try.
    if (!CurrentUser().Connected()) return;
    // closeEvent refuses to close while this flag is false, so it is raised just for the unload
    // and lowered again; a later showing of the same window then starts locked.
    unlocked_ = true;
    unload();
    unlocked_ = false;
}

void frmStandBy::closeEvent(QCloseEvent* e) {
    // only a login that connects leaves the lock
    if (!unlocked_) {
        // An ignored close event keeps the window open, and the base class does not get to handle
        // it.
        e->ignore();
        return;
    }
    ui::Screen::closeEvent(e);
}
