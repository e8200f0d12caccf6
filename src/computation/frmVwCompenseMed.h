// frmVwCompenseMed: "View Compensable Medicine", the checklist of the medicines the insurer compensates.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QLineEdit;
class QPushButton;

/// Lists every compensable medicine and finds one by the beginning of its item id (a numeric search
/// text) or of its description while the user types.
class frmVwCompenseMed : public ui::Screen {
    Q_OBJECT
public:
    explicit frmVwCompenseMed(QWidget* parent = nullptr);
    void loadScreen() override;

    void Grid_Initialization();
    void search();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    ListGrid* grdCompenseMed = nullptr;
    QPushButton* cmdExit = nullptr;
};
