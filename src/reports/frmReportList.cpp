// The reports-and-logbooks window.
#include "frmReportList.h"

#include "Fit.h"
#include "Formats.h"
#include "Kit.h"
#include "ReportMenu.h"
#include "UserSetting.h"

#include <QAction>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {

// A report page drawn in code: the banner's pictures.
QPixmap pagePicture(int width, int height, const QColor& ink) {
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(width * 0.15, 2, width * 0.7, height - 4));
    for (int line = 1; line <= 6; ++line) {
        const qreal y = 4 + line * (height - 8) / 8.0;
        p.drawLine(QPointF(width * 0.25, y), QPointF(width * (line % 2 ? 0.75 : 0.6), y));
    }
    return pm;
}

}  // namespace

frmReportList::frmReportList(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmReportList"));
    setWindowTitle(QStringLiteral("Reports And Logbooks"));
    auto* layout = new QVBoxLayout(this);
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("mnuBar"));
    layout->setMenuBar(menuBar_);
    buildMenu();
    buildBanner();
    ui::resizeWithinScreen(this, QSize(twips::toPixels(9000), twips::toPixels(5200)));
}

void frmReportList::buildMenu() {
    QHash<QString, QMenu*> menus;
    for (const reports::menu::Entry& e : reports::menu::table()) {
        QMenu* in = menus.value(e.parent);
        QAction* a = nullptr;
        switch (e.kind) {
            case reports::menu::Kind::Menu: {
                QMenu* m = in ? in->addMenu(e.caption) : menuBar_->addMenu(e.caption);
                m->setObjectName(e.control);
                menus.insert(e.control, m);
                a = m->menuAction();
                break;
            }
            case reports::menu::Kind::Separator:
                a = in->addSeparator();
                a->setObjectName(e.control);
                break;
            case reports::menu::Kind::Item:
                a = in->addAction(e.caption);
                a->setObjectName(e.control);
                connect(a, &QAction::triggered, this, [&e] { reports::menu::dispatch(e); });
                break;
        }
        UserSetting::setEnabled(a, true);  // designed enabled, recorded so while hidden too
        if (e.designHidden) a->setVisible(false);
        items_.insert(e.control, a);
        lines_.append(a);
    }
}

void frmReportList::buildBanner() {
    auto* banner = new QFrame(this);
    banner->setObjectName(QStringLiteral("Picture1"));
    banner->setFrameShape(QFrame::StyledPanel);
    banner->setAutoFillBackground(true);
    QPalette pal = banner->palette();
    pal.setColor(QPalette::Window, QColor(0, 64, 128));
    pal.setColor(QPalette::WindowText, Qt::white);
    banner->setPalette(pal);
    auto* rows = new QVBoxLayout(banner);
    auto* top = new QHBoxLayout;
    auto* words = new QVBoxLayout;
    QFont big = font();
    big.setPointSize(big.pointSize() + 14);
    big.setBold(true);
    // the system's captions "PHILHEALTH", "REPORTS &&" and "LOGBOOKS" ("&&" shows one ampersand)
    const QList<QPair<QString, QString>> captions = {{QStringLiteral("Label1"), QStringLiteral("PHILHEALTH")},
                                                     {QStringLiteral("Label2"), QStringLiteral("REPORTS &")},
                                                     {QStringLiteral("Label3"), QStringLiteral("LOGBOOKS")}};
    for (const auto& [name, caption] : captions) {
        QLabel* l = kit::label(banner, caption, name);
        l->setFont(big);
        words->addWidget(l);
        if (name != QLatin1String("Label3")) {
            auto* line = new QFrame(banner);
            line->setObjectName(name == QLatin1String("Label1") ? QStringLiteral("Line1") : QStringLiteral("Line2"));
            line->setFrameShape(QFrame::HLine);
            words->addWidget(line);
        }
    }
    QLabel* image1 = kit::label(banner, QString(), QStringLiteral("Image1"));
    image1->setPixmap(pagePicture(96, 120, QColor(0, 64, 128)));
    top->addLayout(words, 1);
    top->addWidget(image1);
    rows->addLayout(top);
    auto* outer = new QHBoxLayout;
    outer->addWidget(banner, 1);
    QLabel* image2 = kit::label(this, QString(), QStringLiteral("Image2"));
    image2->setPixmap(pagePicture(72, 90, QColor(128, 0, 0)));
    outer->addWidget(image2);
    static_cast<QVBoxLayout*>(layout())->addLayout(outer);
}

QAction* frmReportList::menuItem(const QString& name) const { return items_.value(name, nullptr); }

bool frmReportList::isReachable(const QString& name) const {
    for (const reports::menu::Entry* e = reports::menu::find(name); e; e = reports::menu::find(e->parent)) {
        const QAction* a = menuItem(e->control);
        if (!a || !a->isVisible()) return false;
        if (e->parent.isEmpty()) return true;
    }
    return false;
}

void frmReportList::restoreDesign() {
    const QList<reports::menu::Entry>& table = reports::menu::table();
    for (int i = 0; i < table.size(); ++i) {
        QAction* a = lines_[i];
        a->setVisible(!table[i].designHidden);
        // a shown item tells its state itself; a hidden one through the value the rights recorded
        if (a->isVisible() ? !a->isEnabled() : !UserSetting::isEnabled(a)) UserSetting::setEnabled(a, true);
    }
}

void frmReportList::loadScreen() {
    // the first opening after start-up shows the window the start-up's rights pass built, as that pass
    // left it; every later opening loads the window anew: its items in their design state, then the
    // four rights steps over both windows and the user's right flags (the main window's own settings
    // per list page are not redone: it applies the flags when a page is next chosen)
    const bool fromStartUp = property(UserSetting::kRightsOfStartUp).toBool();
    if (!fromStartUp) {
        restoreDesign();
        UserSetting::instance().applyAll();
    }
    setProperty(UserSetting::kRightsOfStartUp, false);
}
