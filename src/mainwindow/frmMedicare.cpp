// Main window.
#include "frmMedicare.h"

#include "Busy.h"
#include "Components.h"
#include "Globals.h"
#include "Messages.h"
#include "ScreenHost.h"
#include "Settings.h"
#include "Startup.h"
#include "UserSetting.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

frmMedicare::frmMedicare(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMedicare"));
    setWindowTitle(QStringLiteral("PhilHealth Claims - version %1").arg(QCoreApplication::applicationVersion()));
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* lock = file->addAction(QStringLiteral("&Lock"));
    lock->setObjectName(QStringLiteral("mnuLock"));
    connect(lock, &QAction::triggered, this, &frmMedicare::mnuLock_Click);
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    panel1 = new QLabel(this);
    panel1->setObjectName(QStringLiteral("panel1"));
    panel2 = new QLabel(this);
    panel2->setObjectName(QStringLiteral("panel2"));
    statusBar()->addWidget(panel1, 1);
    statusBar()->addPermanentWidget(panel2);
    ui::setStatusSink([this](const QString& t) { panel1->setText(t); });
    auto* welcome = new QLabel(this);
    welcome->setAlignment(Qt::AlignCenter);
    welcome->setText(g().HospitalName.isEmpty() ? QStringLiteral("PhilHealth Claims") : g().HospitalName);
    setCentralWidget(welcome);
    resize(1000, 680);
    showUser();
}

QString frmMedicare::idNum() const { return g().CurrentIDNum; }
void frmMedicare::setIdNum(const QString& v) { g().CurrentIDNum = v; }

void frmMedicare::showUser() {
    panel2->setText(CurrentUser().Connected()
                        ? CurrentUser().EmployeeName() + QStringLiteral("  |  ") + CurrentUser().ServerName()
                        : QString());
}

void frmMedicare::mnuLock_Click() {
    ui::screens().open(QStringLiteral("frmStandBy"));
    showUser();
    settings::LoadServerDate();
    settings::LoadBuildFileSetting();
    UserSetting::instance().reapplyForCurrentUser();
}

void frmMedicare::closeEvent(QCloseEvent* e) {
    if (!ui::yesNo(QStringLiteral("Are you sure to close the PhilHealth program?"), QStringLiteral("MESSAGE"))) {
        e->ignore();
        return;
    }
    e->accept();
    QApplication::quit();
}

void frmMedicare::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

namespace mainwindow {
void registerScreens() {
    ui::screens().registerScreen(QStringLiteral("frmMedicare"), [] { return new frmMedicare; });
    startup::hooks().applyMenuRights = [] { UserSetting::instance().applyAll(); };
}
}  // namespace mainwindow
