// "Hospital Info": the hospital's record and the module settings.
#pragma once

#include "ScreenHost.h"

#include <QList>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class UpDown;

/// Loads and saves the hospital's information and settings (masterfiles::hospital); the account
/// and newborn package are checked as they are left.
class frmHospInfo : public ui::Screen {
    Q_OBJECT
public:
    explicit frmHospInfo(QWidget* parent = nullptr);
    void loadScreen() override;

    bool checkAccount();
    bool checkPackage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdSave_Click();
    void searchFrom(QLineEdit* box);
    QList<QLineEdit*> txtHospInfo;  // 0-12
    QDateEdit* dtpFormsDate;
    QDateEdit* dtpBenefitsDate;
    QList<QCheckBox*> chkPhase1;  // 0 "Check MDR", 1 "Generate Tracking Number"
    QCheckBox* chkReportDescription;
    UpDown* upBeds;  // the beds' up-down control
    QPushButton* cmdAccountSearch;
    QPushButton* cmdNBPSearch;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

    int stamp_ = -1;  // the settings row's change stamp as loaded
    bool searchRequested_ = false;
    bool checking_ = false;
};
