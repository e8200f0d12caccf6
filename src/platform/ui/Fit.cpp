// Pages that scroll, windows within the screen.
#include "Fit.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QWidget>

namespace ui {

namespace {

/// Widens a list box's open list, as it shows, to its widest item (and the list's frame and scroll
/// bar), within the available area of its screen.
class WholeItemsFilter : public QObject {
public:
    explicit WholeItemsFilter(QComboBox* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        QAbstractItemView* view = box_->view();
        QWidget* popup = view->parentWidget();
        if (watched != popup || !popup) return false;
        int need =
            view->sizeHintForColumn(box_->modelColumn()) + 2 * view->frameWidth() + (popup->width() - view->width());
        if (view->verticalScrollBar() && view->verticalScrollBar()->isVisible())
            need += view->verticalScrollBar()->sizeHint().width();
        if (need <= popup->width()) return false;
        QRect where = popup->geometry();
        where.setWidth(need);
        if (const QScreen* screen = box_->screen()) {
            const QRect room = screen->availableGeometry();
            where.setWidth(std::min(need, room.width()));
            if (where.right() > room.right()) where.moveRight(room.right());
            if (where.left() < room.left()) where.moveLeft(room.left());
        }
        popup->setGeometry(where);
        return false;
    }

private:
    QComboBox* box_;
};

}  // namespace

void showListItemsWhole(QWidget* window) {
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        static const char* const kWatched = "phicWholeItems";
        if (box->property(kWatched).toBool()) continue;
        box->setProperty(kWatched, true);
        box->view()->parentWidget()->installEventFilter(new WholeItemsFilter(box));
    }
}

QScrollArea* scrolled(QWidget* page) {
    auto* area = new QScrollArea(page->parentWidget());
    area->setObjectName(page->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    // no shrink flag: the area never gives the page less than its size hint, it scrolls instead
    page->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    area->setWidget(page);
    // Tab scrolls by itself; Enter and the program's own moves of the focus come through here
    QPointer<QScrollArea> guard(area);
    QObject::connect(qApp, &QApplication::focusChanged, area, [guard](QWidget*, QWidget* now) {
        if (guard && now && guard->widget() && guard->widget()->isAncestorOf(now)) guard->ensureWidgetVisible(now);
    });
    return area;
}

void resizeWithinScreen(QWidget* window, QSize preferred) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // the frame and title bar take their share of the available area (before the first show the
        // window manager has not told them yet: a title bar and two borders)
        QSize frame = window->frameGeometry().size() - window->geometry().size();
        if (frame.isEmpty()) frame = kWindowFrame;
        preferred = preferred.boundedTo(screen->availableGeometry().size() - frame);
    }
    // and within the smallest work area, so that a screen opens whole on every workstation
    preferred = preferred.boundedTo(kSmallestWorkArea - kWindowFrame);
    window->resize(preferred.expandedTo(window->minimumSize()));
}

void widenToPages(QWidget* window) {
    // the pages take the places their tabs give them (the hidden tabs' too) at the window's width
    placeLayouts(window);
    int lacking = 0;
    for (const QScrollArea* area : window->findChildren<QScrollArea*>()) {
        const QWidget* page = area->widget();
        if (!page || !area->widgetResizable() || area->window() != window) continue;
        // the area never gives the page less than its size hint (see `scrolled`)
        const QSize need = page->sizeHint().expandedTo(page->minimumSize());
        const QSize room = area->maximumViewportSize();
        int across = need.width();
        if (need.height() > room.height())
            across += area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area->verticalScrollBar());
        lacking = std::max(lacking, across - room.width());
    }
    if (lacking <= 0) return;
    const int width = std::max(window->width(), window->minimumSize().width());
    resizeWithinScreen(window, QSize(width + lacking, window->height()));
}

void centreAtTop(QWidget* window) {
    // the layout enlarges a window given less than it needs when it activates (at the latest when the
    // window shows): the width is taken after that
    if (window->layout()) window->layout()->activate();
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QSize frame = window->frameGeometry().size() - window->geometry().size();
    if (frame.isEmpty()) frame = kWindowFrame;
    const int width = std::max(window->width(), window->minimumSize().width()) + frame.width();
    const QRect area = screen->availableGeometry();
    window->move(area.x() + std::max(0, (area.width() - width) / 2), area.y());
}

namespace {
void placeInside(QWidget* parent) {
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        if (w->layout()) w->layout()->activate();
        // the pages of a tab not shown yet take the place the shown page has
        if (auto* pages = qobject_cast<QStackedWidget*>(w))
            for (int i = 0; i < pages->count(); ++i)
                if (pages->widget(i) != pages->currentWidget()) pages->widget(i)->setGeometry(pages->contentsRect());
        // a scrolled page: as wide as its area shows it, never below its own size
        if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widgetResizable() && area->widget()) {
            QWidget* page = area->widget();
            page->resize(area->maximumViewportSize().expandedTo(page->sizeHint()));
            if (page->layout()) page->layout()->activate();
            placeInside(page);
        }
        if (!qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QComboBox*>(w)) placeInside(w);
    }
}
}  // namespace

void placeLayouts(QWidget* window) {
    if (window->layout()) window->layout()->activate();
    placeInside(window);
}

}  // namespace ui
