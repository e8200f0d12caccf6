// The reports-and-logbooks window: a menu bar over a banner; each item opens a report dialog, a
// viewer or another screen with the values of its line in the menu table.
#pragma once

#include "ScreenHost.h"

#include <QHash>

class QAction;
class QMenuBar;

class frmReportList : public ui::Screen {
    Q_OBJECT
public:
    explicit frmReportList(QWidget* parent = nullptr);

    /// The load step: the menu rights of the installation and of the logged-in user, applied to this
    /// window's items at each opening but the first after start-up (which shows the rights the start-up
    /// read), then the items without a report hidden.
    void loadScreen() override;

    /// An item or a menu's heading by its name; nullptr when the window has none.
    QAction* menuItem(const QString& name) const;
    QMenuBar* menuBar() const { return menuBar_; }

    /// True when the user can reach the item: it and every menu above it are visible.
    bool isReachable(const QString& name) const;

private:
    void buildMenu();
    void buildBanner();
    /// Every item back to its design state (the items the rights leave alone keep no earlier state).
    void restoreDesign();

    QMenuBar* menuBar_ = nullptr;
    QHash<QString, QAction*> items_;
    QList<QAction*> lines_;  // the item of each line of the menu table, in its order
};
