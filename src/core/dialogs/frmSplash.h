// The splash window of start-up: the progress of the library connections and the EXIT button.
#pragma once

#include "ScreenHost.h"

class QLabel;
class QProgressBar;
class QPushButton;

/// Shown without blocking while start-up connects the class libraries; stays with EXIT when one fails.
class frmSplash : public ui::Screen {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    void loadScreen() override;

    QProgressBar* pb;
    QLabel* lblLoad;
    QPushButton* cmdExit;

private:
    void cmdExit_Click();
};
