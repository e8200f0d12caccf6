// The insurer's received date of one claim.
#pragma once

#include "ScreenHost.h"

class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

/// "PHIC RECEIVED": the date the insurer received the claim of IdNum (PHICReceived), or for a refiled
/// claim the date it received the refiled claim (PHICRefiledReceived). Saving asks the supervisor's
/// re-validation; the screen stays open.
class frmPHICReceived : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
public:
    explicit frmPHICReceived(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum;

    /// Puts the recorded received dates into the pickers (now where none is recorded); true for a
    /// refiled claim.
    bool LoadReceivedDates();

private:
    /// Re-validation, then the one update; false when nothing was written.
    bool CmdSave_Click();

    QGroupBox* Frame1;
    QLabel* lblPatInfo[6];
    QGroupBox* Frame2;
    QDateTimeEdit* dtpDateReceived;
    QWidget* fraRefiled;  // the "REFILED CLAIMS" part, shown for a refiled claim only
    QDateTimeEdit* dtpRefiledDateReceived;
    QPushButton* CmdSave;
    QPushButton* cmdExit;

    int stamp_ = -1;
};
