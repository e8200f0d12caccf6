// "Build File Case Rates": the case-rate master file's list, search, adding and editing.
#pragma once

#include "CaseRateMaster.h"
#include "ScreenHost.h"

class ListGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

/// Lists the case rates by description, searches them by the start of the code or the description,
/// shows one, and adds (from an ICD-10 or RVS code, or one typed by hand) or edits it. Values, checks
/// and saves are masterfiles::caserates; the screen binds the controls and keeps their states.
class frmBuildCaseRate : public ui::Screen {
    Q_OBJECT
public:
    explicit frmBuildCaseRate(QWidget* parent = nullptr);
    void loadScreen() override;
    /// True while a new case rate is being entered (New until Add or Cancel).
    bool addingNewCase() const { return blnAddNewCase; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // search line
    QLineEdit* txtSearch;
    QCheckBox* chkSeachOption;
    QPushButton* cmdSearch;
    // entry frame
    QLineEdit* txtNewCode;
    QPlainTextEdit* txtCaseRate;
    QLineEdit* txtHCI;
    QLineEdit* txtHCIPercentage;
    QLineEdit* txtPF;
    QLineEdit* txtPfPercentage;
    QLineEdit* txtHospital;
    QLineEdit* txtCRatePercentage;
    QLineEdit* txtCRcode;
    QCheckBox* chkisallowSecondCR;
    QCheckBox* chkisACR;
    QCheckBox* chkCanMultiple;
    QCheckBox* chkisAllowFirstCR;
    QCheckBox* chkisAllowBothCR;
    QCheckBox* chkisZBenefit;
    QGroupBox* fraType;
    QRadioButton* optSurgical;
    QRadioButton* optMedical;
    QGroupBox* fraSlashing;
    QRadioButton* optSlashingYes;
    QRadioButton* optSlashingNo;
    QGroupBox* fraTerms;
    QRadioButton* optAllowTermsYes;
    QRadioButton* optAllowTermsNo;
    QPushButton* cmdView;
    QGroupBox* fraStatus;
    QRadioButton* optActive;
    QRadioButton* optInactive;
    // the code-picking frame
    QGroupBox* frmSearch;
    QRadioButton* optICD;
    QLineEdit* txtSearchICD;
    QRadioButton* optRVS;
    QLineEdit* txtSearchRVS;
    QLineEdit* txtCode;
    QLineEdit* txtDesciption;
    QPushButton* cmdSearchOK;
    QPushButton* cmdSearchCancel;
    QPushButton* cmdNewCaseRate;
    // the list, the message line and the commands
    ListGrid* flxPackage;
    QLabel* lblMessage;
    QPushButton* vkcmdNew;
    QPushButton* cmdCancel;
    QPushButton* cmdEdit;
    QPushButton* cmdAdd;
    QPushButton* vkCommand1;
    QPushButton* cmdClose;

    void LoadCaseRateList();
    void SearchPackage(const QString& text);
    void ShowCaseRate(const QString& code, const QString& packageId);
    bool ValidateSameCaseCode(const QString& code);
    void Get_ICDCOdeName(const QString& code);
    void Get_RVSCOdeName(const QString& code);
    void ClearCaseRateEntry();

    void vkcmdNew_Click();
    void cmdEdit_Click();
    void cmdAdd_Click();
    void cmdCancel_Click();
    void cmdView_Click();
    void cmdSearchOK_Click();
    void cmdSearchCancel_Click();
    void cmdNewCaseRate_Click();
    void optICD_Click();
    void optRVS_Click();
    void flxPackage_Click(int row, bool enableEdit = true);

    int shownStamp_ = -1;  // the change stamp of the case rate last shown
    masterfiles::caserates::Entry entry() const;
    void showEntry(const masterfiles::caserates::Entry& e);
    void setBoxesLocked(bool description, bool percentages, bool code);
    void setOptionFramesEnabled(bool on);
    void setSwitchesEnabled(bool on);
    void setCommands(bool list, bool newOn, bool edit, bool saveCancel);
    void saveTail();
    void warnSameCode();

    bool blnAddNewCase = false;
    bool blnSameCaseCode = false;
};
