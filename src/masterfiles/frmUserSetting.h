// The rights editor: which numbered menu items an employee may use.
#pragma once

#include "ScreenHost.h"

#include <array>

class ListGrid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

/// "User Rights": choose an employee of department "00" or "8", tick the items of six groups,
/// save. The save writes every row in one transaction and then applies the logged-in user's
/// rights again; a failed save shows the error and keeps the window open.
class frmUserSetting : public ui::Screen {
    Q_OBJECT
public:
    explicit frmUserSetting(QWidget* parent = nullptr);
    void loadScreen() override;

    /// The six rights grids in their tab order.
    std::array<ListGrid*, 6> grids() const;
    /// The employee chosen last (trimmed code).

    void LoadEmployees();
    void LoadMenus();
    void chooseEmployee();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void cmdSave_Click();
    QTabWidget* sstUserSetting;
    QLineEdit* txtSearch;
    ListGrid* grdUsers;
    QLabel* lblName;
    QTabWidget* tabMenu;
    ListGrid* grdMenu;
    ListGrid* gridFile;
    ListGrid* grdReports;
    ListGrid* grdOptions;
    ListGrid* grdLogbooks;
    ListGrid* grdSpecialButtons;
    QCheckBox* chkSelect;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

    void prepareRightsGrid(int index);
    void setRightsReachable(bool on);
    void LoadGridImage();
    void setStatus(ListGrid* grid, int row, bool allowed);
    void selectAll(int tab, bool on);
    void searchChanged(const QString& text);

    QString employee_;
    int shownTab_ = 0;  // the tab of sstUserSetting shown last
    std::array<bool, 6> selectAll_{};
};
