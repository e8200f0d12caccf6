// "Philhealth Case Rate Terms and Conditions": the terms of one case-rate code.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

/// Lists, adds, edits and deletes the terms of the code `CCode` (age above, below, exactly or any,
/// the hours of stay required, active or not). The values and writes are masterfiles::terms; a delete
/// always asks a supervisor first.
class frmCaserateTerms : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString CCode MEMBER CCode)
    Q_PROPERTY(QString CaseType MEMBER CaseType)
public:
    explicit frmCaserateTerms(QWidget* parent = nullptr);
    void loadScreen() override;

    QString CCode;
    QString CaseType;

    void LoadTermsGrid(const QString& code, const QString& caseType);

private:
    void cmdGo_Click();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmbOption_Click();
    void flxCaseRateTerms_DblClick();
    QLabel* lblCCode;
    QLabel* lblCType;
    QLabel* lblTermNum;
    ListGrid* flxCaseRateTerms;
    QGroupBox* FraTerms;
    QGroupBox* fraAge;
    QComboBox* cmbOption;
    QLineEdit* txtAge;
    QGroupBox* fraHours;
    QLineEdit* txtHours;
    QPushButton* cmdAdd;
    QGroupBox* fraStatus;
    QCheckBox* chkAllowTerms;
    QPushButton* cmdGo;
    QPushButton* cmdDelete;
    QPushButton* cmdCancel;

    int termStamp_ = -1;  // the change stamp of the term last shown
    void opening();
    void FormatGrid();
    void LoadTermOptions();
    void LoadTermInfo(const QString& code, const QString& caseType, int termNum);
    void ClearTermEntry();
    void EnableTermEntry();
};
