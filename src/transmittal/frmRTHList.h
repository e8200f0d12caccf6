// The list of the claims returned to the hospital.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QPushButton;

/// "Returned To Hospital": the claims returned to the hospital and not refiled, read once when the
/// screen opens; the main window's blinking returned-claims button opens it.
class frmRTHList : public ui::Screen {
    Q_OBJECT
public:
    explicit frmRTHList(QWidget* parent = nullptr);
    void loadScreen() override;

    void LoadGrid();
    void Grid_Init();

private:
    ListGrid* grdRTH;
    QPushButton* cmdExit;
};
