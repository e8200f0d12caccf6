// Splash window.
#include "frmSplash.h"
#include "Kit.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

frmSplash::frmSplash(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString());
    setWindowFlags(Qt::SplashScreen);
    auto* layout = new QVBoxLayout(this);
    lblLoad = kit::label(this, QStringLiteral(" Loading..."), QStringLiteral("lblLoad"));
    pb = new QProgressBar(this);
    pb->setObjectName(QStringLiteral("pb"));
    cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("EXIT"));
    cmdExit->setVisible(false);
    layout->addWidget(lblLoad);
    layout->addWidget(pb);
    layout->addWidget(cmdExit, 0, Qt::AlignRight);
    resize(420, 160);
    connect(cmdExit, &QPushButton::clicked, this, &frmSplash::cmdExit_Click);
    loadScreen();
}

void frmSplash::loadScreen() {
    pb->setMinimum(0);
    pb->setMaximum(12);
    pb->setValue(0);
    pb->setVisible(true);
    lblLoad->setText(QStringLiteral(" Loading..."));
    cmdExit->setVisible(false);
}

void frmSplash::cmdExit_Click() { unload(); }

int frmSplash::step() const { return pb->value(); }

void frmSplash::advance() {
    // a bar asked for a new value paints itself at once; the steps take milliseconds, so the bar is
    // painted with the next paint (showProgress, or the event loop's) instead of once per step
    pb->setUpdatesEnabled(false);
    pb->setValue(pb->value() + 1);
    pb->setUpdatesEnabled(true);
}

void frmSplash::showProgress() { pb->repaint(); }

void frmSplash::showFailure(const QString& text) {
    pb->setVisible(false);
    lblLoad->setText(text);
}

void frmSplash::showExit() { cmdExit->setVisible(true); }
