// Lock screen.
#include "frmStandBy.h"

#include "Components.h"
#include "Connection.h"
#include "Kit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

frmStandBy::frmStandBy(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmStandBy"));
    setWindowTitle(QStringLiteral(" "));
    auto* layout = new QVBoxLayout(this);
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
    resize(420, 200);
    connect(vkCmdOK, &QPushButton::clicked, this, &frmStandBy::vkCmdOK_Click);
}

void frmStandBy::vkCmdOK_Click() {
    comp::stores().CurrentUser = std::make_unique<comp::CurrentUserComponent>();
    CurrentUser().PasswordDeptCode = QStringLiteral("8");
    CurrentUser().ShowMain();
    if (!CurrentUser().Connected()) return;
    unlocked_ = true;
    unload();
    unlocked_ = false;
}

void frmStandBy::closeEvent(QCloseEvent* e) {
    // only a login that connects leaves the lock
    if (!unlocked_) {
        e->ignore();
        return;
    }
    ui::Screen::closeEvent(e);
}
