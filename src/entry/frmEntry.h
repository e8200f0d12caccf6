// The new-format claim entry screen ("Medicare Data Entry", four tabs): its controls and the loading
// of one claim. Its grids, placement tables, split rules and look-ups are the entry family's shared
// ones (EntryGrids.h) under the options EntryOptions::newFormat() (docs/entry.md).
#pragma once

#include "EntryControls.h"
#include "EntryForm.h"
#include "EntryScreen.h"

#include <QDateTime>
#include <array>

/// Claim Form 2 data of one confinement or visit admitted from the forms date up to the day before the
/// all-case-rates date. The main window sets `IdNum` (the program-wide current claim key) and shows the
/// screen modally; loading fills it from the claim store, or from the hospital's admission or visit
/// when the store does not know the claim, and writes nothing.
class frmEntry : public entryfields::EntryScreen,
                 protected entryfields::ClaimEntryControls<10>,
                 public entryfields::HeaderCodes<frmEntry> {
    Q_OBJECT
    Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
    friend class entryfields::HeaderCodes<frmEntry>;

public:
    explicit frmEntry(QWidget* parent = nullptr);

    QString IdNum() const;
    void setIdNum(const QString& v);
    void loadScreen() override;

    /// The options of this screen for the installation's client (read at each use: the client is a setting).
    static entry::EntryOptions options() { return entry::EntryOptions::newFormat(); }

    // ---- the gate of a save and a print: the supervisor's re-validation (asked afresh each time; a
    // refusal ends the command silently), then on a save the confinement days
    bool passesChecks(entry::Command command) override;

    // ---- the doctors grid's set-up and the listed doctors' reload
    void DoctorsGrid_Init();
    void LoadDoctorInfo();

    // ---- the diagnosis grid's services to other code
    /// The description of an ICD-10 code (trimmed) from the ICD-10 master; empty when it has none.
    QString GetICDDescription(const QString& code);
    /// True when a data row of the diagnosis grid holds an ICD-10 code (a blank counts).
    bool WithICDCode() const;
    /// Enter in the member number found the member: the employer-list button hands the focus back once.
    bool blnEmployerNoFocus = false;

private:
    // ---- the commands (their buttons run them) and the member number's Enter
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdPrintClaim_Click();
    void cmdChkMDR_Click();
    void txtMemNumber_Enter();

    // ---- the spine: filed flag, footer remarks, transmittal category, days, tabs
    QString GetFooterRemarks(const QString& idNum);
    void Medic_GetTransmittalCategory(const QString& idNum, const QString& memberType);
    void chkFiled_Click();
    void cmbType_Click();
    void stMed_Click();
    void txtDays_Change();
    void CheckConfinementDays();

    // ---- loading
    void LoadInfo(const QString& idNum);
    void GetRVSInfo(bool blnFound);
    int GetStoredPatientDays(const QString& idNum);
    QString GetCaseType();

    // ---- the hand-over, the save, the print, the online member check (frmEntrySave.cpp)
    /// The screen's values as the form model saves them.
    entry::EntryValues formValues() const override;
    void Command3_Click();

    // ---- the diagnosis grid and the medical records
    void DiagnosisGrid_Init();
    void geDx_KeyPress(int keyAscii);
    void geDx_ValidateCell();
    void cmdICDSearch_Click();
    bool GetDiagnosis(const QString& idNum);
    void GetPatientHistory();
    void SplitDiagnosisRows(QString& diagnosis);
    void SplitDiagnosisWithCodes(QString& diagnosis);
    void cmdMedDiag_Click();
    void Command1_Click();

    // ---- the doctors grid
    void LoadCardiologists();
    void geDoctors_KeyPress(int keyAscii);
    void geDoctors_ValidateCell();
    void geDoctors_LookUp();
    void cmdOrder_Click();
    void cmdServicesEntry_Click();

    // ---- the charges grid and the packages
    void ChargesGrid_Init();
    void geCharges_AfterEdit();
    void LoadPackageList();
    void SelectPackage(const QString& packageId);
    void cmbPackage_Click();
    void cmdCharges_Click();

    // ---- member, employer, patient fields, admitting type
    void txtMemNumber_Validate();
    void cmdMemberList_Click();
    void txtEmplrNumber_Enter();
    void cmdEmployerList_Click();
    void txtMember3_Change();
    void txtMember3_Enter();
    void txtMember6_Enter();
    /// The Tab key the screen sends: the focus goes on to the next control of the reading order.
    void sendTab();
    void cmdMemFindZip_Click();
    void txtPatInfo5_Change();
    void txtPatInfo5_Enter();
    void cmdFindZip_Click();
    void optRel_Click();
    void UpDownAge_DownClick();
    void UpDownAge_UpClick();
    void UpdateMedicareType(const QString& idNum, const QString& code);
    void LoadAdmMedicareType();
    bool isExistsPHICTable(const QString& code);
    void txtMedCode_Enter();
    void cmdHelp_Click();
    void cmdUpdateMedicare_Click();

    // ---- screen state
    bool FieldsValid = true;
    QString MissingField;
    bool SkipTabFocus = true;
    bool blnEmployerNameFocus = false;
    bool blnCodeInDiagnosis = false;
    QString ComputedCaseType;
    QString ComputedPTBFlag;

    // ---- the patient frame
    QLabel* lblPatInfo14;
    QGroupBox* fraSex;

    // ---- the tabs
    // tab 1: member
    QGroupBox* Frame1;
    QLabel* lblTrackingNumber;
    QGroupBox* fraPayTo;
    std::array<QRadioButton*, 2> optPayTo;  // "Pay to the Doctor", "Pay to the Chief"
    // tab 2: diagnosis
    QGroupBox* fraAdmDx;
    QGroupBox* fraDx;
    // tab 3: charges
    // tab 4: doctors
    QGroupBox* fraDoctors;

    // ---- below the tabs
    QComboBox* cmbPackage;
    QComboBox* cmbPackageID;
    QCheckBox* chkrefile;
    QGroupBox* fraPayService;
    std::array<QRadioButton*, 2> optPayService;  // "PAY", "SERVICE"
    QPushButton* cmdChkMDR;
    std::array<QRadioButton*, 3> optHemo;  // "#1", "#2", "#3"
    QCheckBox* chkHideDoctor;
    QCheckBox* chkprintTrackingNumberForm2;
    QGroupBox* fraWait;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool entersMoveOnAt(const QWidget* w) const override { return entersMoveOn(w); }
    // ---- what the shared save and print take from this screen (frmEntrySave.cpp)
    SaveControls saveControls() const override { return {lblStatus, cmbType}; }
    entry::EntryOptions saveOptions() const override { return options(); }
    /// The pickers as the hand-over leaves them: the admission picker takes the admission time (and,
    /// for one client, the discharge picker the discharge time).
    void handOver(const entry::EntryOptions& options) override { handOverStay(options); }
    void printForm2(const entry::EntryForm& form) override;

private:
    void buildHeader(QWidget* top);
    void buildTabs();
    void buildBottom(QWidget* bottom);
    void connectHandlers();
    void setReadingOrder();
    /// Every control back to its design state: nothing of the claim opened before stays.
    void resetControls();
    void moveTabFocus();
    // loading
    void loadStoredClaim(bool inPatient);
    void loadNewClaim(bool inPatient);
    void fillListedDoctors(bool inPatient);
    // fields
    bool lookUpDiagnosisCode();
    void showLoadedDoctor();
    void clearDoctorRow();
    int caseIndex() const;
};
