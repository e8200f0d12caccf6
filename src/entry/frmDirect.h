// The direct-filing claim entry screen ("Medicare Data Entry", six tabs): a claim the member files
// with the insurer directly, new ones included. Its grids, look-ups and save are the entry family's
// shared ones under EntryOptions::directFiling(); its own rules are in frmDirectRules.h (docs/entry.md).
#pragma once

#include "EntryControls.h"
#include "EntryForm.h"
#include "EntryScreen.h"

#include <QDateTime>
#include <array>

class QListWidget;

/// Claim Form 2 data of one direct filing. The caller sets `IdNum` (the screen's own: a claim key, or
/// "NEW" for a claim not yet made) and shows the screen modally. Loading fills it from the claim
/// store, else from the hospital's admission or visit, else as a new record, and writes nothing. A new
/// filing receives its direct-filing key in the transaction of its first save or print.
class frmDirect : public entryfields::EntryScreen,
                  protected entryfields::EntryControls<10>,
                  public entryfields::HeaderCodes<frmDirect> {
    Q_OBJECT
    Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
    friend class entryfields::HeaderCodes<frmDirect>;

public:
    explicit frmDirect(QWidget* parent = nullptr);

    QString IdNum() const { return idNum_; }
    void setIdNum(const QString& v) { idNum_ = v; }
    void loadScreen() override;

    static entry::EntryOptions options() { return entry::EntryOptions::directFiling(); }
    /// The tab indices of the TB DOTS and Waiver pages.
    static constexpr int kTBDotsTab = 4;
    static constexpr int kWaiverTab = 5;

    // ---- the values a save hands over
    entry::EntryValues formValues() const override;
    // ---- the treatment dates of the waiver
    /// The treatment dates in list order.
    QList<QDate> treatmentDates() const;
    void addTreatmentDate();

    // ---- the focus flags of the member look-ups (the employer-list button hands the focus on once)
    bool ReturnToEmployerNumber = false;
    bool ReturnToEmployerName = false;

private:
    // ---- the commands (their buttons run them)
    void cmdSave_Click();
    void cmdPrintClaim_Click();
    void cmdPrint_Click();
    void cmdWaiver_Click();
    void cmdPrintWaiver_Click();
    void cmdDelete_Click();

    // ---- loading (frmDirectLoad.cpp)
    void LoadInfo(const QString& idNum);
    void TBDotsFlagLoad();
    void Medic_GetTransmittalCategory(const QString& idNum, const QString& memberType);
    void showNewRecord();

    // ---- save and prints (frmDirectSave.cpp)
    void Command3_Click();
    void cmdClose_Click();
    void optWaiver_Click(int index);
    void LoadWaiverData(const QString& idNum);
    void optTBDots_Click();
    /// The waiver kind chosen (0 to 3; the fourth when none of the first three is).
    int waiverKind() const;

    // ---- fields and grids
    void cmbType_Click();
    void optRel_Click();
    void txtMemNumber_Enter();
    /// A tab's first field takes the focus, unless it is the first tab change after opening.
    void moveTabFocus();
    void geCharges_AfterEdit();

    // ---- screen state
    bool SkipTabFocus = true;

    // ---- the patient frame
    QPushButton* cmdFindZip;
    QGroupBox* Frame10;
    QGroupBox* fraSex;
    QGroupBox* Frame2;
    QRadioButton* optTBDotsYes;
    QRadioButton* optTBDotsNo;
    QGroupBox* RAVO0;
    std::array<QRadioButton*, 2> optPS;  // "PAY", "SERVICE"

    // ---- the tabs
    // tab 1: member
    QLabel* lblMember0;
    QPushButton* cmdMemFindZip;
    QGroupBox* RAVO1;
    std::array<QRadioButton*, 2> optDC;  // "Pay to the Doctor", "Pay to the Chief"
    // tab 2: diagnosis
    QGroupBox* fraDx;
    QGroupBox* fraAdmDx;
    // tab 3: charges
    QGroupBox* fraCharges;
    // tab 4: doctors
    QGroupBox* fraDoctors;
    // tab 5: TB DOTS: the detail frames (nothing loads or stores their choices)
    QWidget* tbDotsPage;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QGroupBox* Frame5;
    QGroupBox* Frame9;
    QLineEdit* txtExtraPulmonary;
    QDateTimeEdit* dpDeathDate;
    // tab 6: waiver
    QWidget* waiverPage;
    QDateTimeEdit* dtTransaction;
    QLineEdit* txtAmount;
    QLabel* lblExams;
    QPlainTextEdit* txtExaminations;
    QLineEdit* txtORNumber;
    QGroupBox* fraORType;
    std::array<QRadioButton*, 2> optSingle;  // "Single", "Various"
    QLabel* lblTransaction;
    QListWidget* lstTransDates;
    QPushButton* cmdDelete;
    QPlainTextEdit* txtDirectReason;

    // ---- below the tabs
    QPushButton* cmdWaiver;
    QGroupBox* fraWaiver;
    std::array<QRadioButton*, 4> optWaiver;
    QPushButton* cmdPrintWaiver;
    QPushButton* cmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Enter in a text box, a picker, an option of the patient frame or the member type moves on
    /// (the date of transaction keeps Enter for its list).
    bool entersMoveOnAt(const QWidget* w) const override { return entersMoveOn(w); }
    // the save's own transaction (frmDirectSave.cpp) allocates a new filing's key
    SaveControls saveControls() const override { return {lblStatus, cmbType}; }
    entry::EntryOptions saveOptions() const override { return options(); }

private:
    void buildHeader(QWidget* top);
    void buildTabs();
    void buildBottom(QWidget* bottom);
    void connectHandlers();
    void setReadingOrder();
    void resetControls();
    void setUpGrids();
    void loadStoredClaim();
    bool loadHospitalRecord();
    void fillMember(bool stored, const QString& number);
    /// Runs the model's steps of `command` in one transaction; false (the error shown, the screen as
    /// typed) when it failed. A new filing takes the key it was saved under.
    bool saveAs(entry::Command command);

    QString idNum_;
};
