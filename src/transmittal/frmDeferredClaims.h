// Returned-to-hospital tag of one transmitted claim.
#pragma once

#include "ScreenHost.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

/// "Returned to Hopital Claims": tags the claim of IdNum as returned to the hospital with its date,
/// reasons and remarks, updates the tag, or removes it; every write asks the supervisor's
/// re-validation and closes the screen.
class frmDeferredClaims : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
public:
    explicit frmDeferredClaims(QWidget* parent = nullptr);
    void loadScreen() override;

    /// The claim key (the main window's cell, untrimmed).
    QString IdNum;

    void LoadInfo();
    void LoadOtherInfo();
    bool CheckRTH();
    /// Re-validation, then the write the untag flag selects; false when nothing was written.
    bool UpdateRTH();

private:
    void cmdSave_Click();
    void cmdUntaggedRTH_Click();

    QLabel* lblName;
    QLabel* lblIDNum;
    QLabel* lblAdmDate;
    QLabel* lblDcrDate;
    QDateEdit* dtpRTH;
    QLineEdit* txtRTHReason;
    QLineEdit* txtRTHRemarks;
    QPushButton* cmdSave;
    QPushButton* cmdUntaggedRTH;
    QPushButton* cmdClose;

    bool untag_ = false;
    int stamp_ = -1;  // the claim's change stamp when the screen read it
};
