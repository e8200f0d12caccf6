// The lock screen: nothing of the program can be used until somebody logs in again.
#pragma once

#include "ScreenHost.h"

class QPushButton;

/// Shown modally by the Lock command. Unlock replaces the current user by a new one and runs the
/// login again; the window closes only when that login connects.
class frmStandBy : public ui::Screen {
    Q_OBJECT
public:
    explicit frmStandBy(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QPushButton* vkCmdOK;

    void vkCmdOK_Click();

    bool unlocked_ = false;
};
