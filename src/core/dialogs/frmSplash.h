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

    /// The libraries connected so far: the bar's value.
    int step() const;
    /// One more library connected: the bar moves on (painted with the next paint).
    void advance();
    /// Paints the bar as it stands.
    void showProgress();
    /// A library failed: the bar hides and the label tells `text`.
    void showFailure(const QString& text);
    /// Start-up did not finish: EXIT shows.
    void showExit();

private:
    QProgressBar* pb;
    QLabel* lblLoad;
    QPushButton* cmdExit;

    void cmdExit_Click();
};
