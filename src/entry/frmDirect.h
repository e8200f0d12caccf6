// The direct-filing claim entry screen ("Medicare Data Entry", six tabs): a claim the member files
// with the insurer directly, new ones included. Its grids, look-ups and save are the entry family's
// shared ones under EntryOptions::directFiling(); its own rules are in frmDirectRules.h (docs/entry.md).
#pragma once

#include "EntryForm.h"
#include "ScreenHost.h"

#include <QDateTime>
#include <array>

class GridEntry;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace entryfields {
struct MemberBoxes;
}

/// Claim Form 2 data of one direct filing. The caller sets `IdNum` (the screen's own: a claim key, or
/// "NEW" for a claim not yet made) and shows the screen modally. Loading fills it from the claim
/// store, else from the hospital's admission or visit, else as a new record, and writes nothing. A new
/// filing receives its direct-filing key in the transaction of its first save or print.
class frmDirect : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
public:
    explicit frmDirect(QWidget* parent = nullptr);

    QString IdNum() const { return idNum_; }
    void setIdNum(const QString& v) { idNum_ = v; }
    void loadScreen() override;

    static entry::EntryOptions options() { return entry::EntryOptions::directFiling(); }

    // ---- loading (frmDirectLoad.cpp)
    void LoadInfo(const QString& idNum);
    void TBDotsFlagLoad();
    void Medic_GetTransmittalCategory(const QString& idNum, const QString& memberType);
    void showNewRecord();

    // ---- codes of the options
    QString GetSex() const;
    QString GetRelationship() const;
    QString GetCondition() const;
    QString GetCase() const;
    bool GetPTB() const;

    // ---- save and prints (frmDirectSave.cpp)
    entry::EntryValues formValues() const;
    void cmdSave_Click();
    void cmdPrintClaim_Click();
    void Command3_Click();
    void cmdPrint_Click();
    void cmdWaiver_Click();
    void cmdClose_Click();
    void optWaiver_Click(int index);
    void LoadWaiverData(const QString& idNum);
    void cmdPrintWaiver_Click();
    /// The treatment dates in list order.
    QList<QDate> treatmentDates() const;
    void addTreatmentDate();
    void cmdDelete_Click();
    void optTBDots_Click();
    /// The waiver kind chosen (0 to 3; the fourth when none of the first three is).
    int waiverKind() const;

    // ---- fields and grids
    void cmbType_Click();
    void optRel_Click();
    void txtMemNumber_Enter();
    void geCharges_AfterEdit();

    // ---- screen state
    bool EntrySaved = false;
    bool SkipTabFocus = true;
    bool ReturnToEmployerNumber = false;
    bool ReturnToEmployerName = false;

    // ---- the patient frame
    QGroupBox* fraPatInfo;
    std::array<QLineEdit*, 10> txtPatInfo;
    QPushButton* cmdFindZip;
    QDateTimeEdit* dtpAdm;
    QDateTimeEdit* dpAdmTime;
    QDateTimeEdit* dtpDcr;
    QDateTimeEdit* dpDcrTime;
    QGroupBox* Frame10;
    QLineEdit* txtDays;
    QComboBox* cmbType;
    QGroupBox* fraSex;
    QRadioButton* optPatMale;
    QRadioButton* optPatFemale;
    QGroupBox* fraRelationship;
    std::array<QRadioButton*, 4> optRel;
    QGroupBox* fraCondition;
    std::array<QRadioButton*, 2> optCondition;
    QGroupBox* fraCase;
    std::array<QRadioButton*, 4> optCase;
    QGroupBox* fraPTB;
    QRadioButton* optPTBYes;
    QRadioButton* optPTBNo;
    QGroupBox* Frame2;
    QRadioButton* optTBDotsYes;
    QRadioButton* optTBDotsNo;
    QGroupBox* RAVO0;
    std::array<QRadioButton*, 2> optPS;  // "PAY", "SERVICE"

    // ---- the tabs
    QTabWidget* stMed;
    std::array<QWidget*, 4> frmMain;
    // 1. member
    QGroupBox* fraMember;
    QLabel* lblMember0;
    QLineEdit* txtMemNumber;
    QPushButton* cmdMemberList;
    std::array<QLineEdit*, 9> txtMember;  // 0-4, 7, 8 member; 5, 6 employer
    QPushButton* cmdMemFindZip;
    QDateTimeEdit* dtpBday;
    QGroupBox* fraEmployer;
    QLineEdit* txtEmplrNumber;
    QPushButton* cmdEmployerList;
    QGroupBox* fraTrans;
    std::array<QRadioButton*, 3> optOptions;
    QGroupBox* RAVO1;
    std::array<QRadioButton*, 2> optDC;  // "Pay to the Doctor", "Pay to the Chief"
    // 2. diagnosis
    QPushButton* cmdMedDiag;
    QGroupBox* fraDx;
    GridEntry* geDx;
    QGroupBox* fraAdmDx;
    QLineEdit* txtAdmDx;
    // 3. charges
    QGroupBox* fraCharges;
    GridEntry* geCharges;
    // 4. doctors
    QGroupBox* fraDoctors;
    GridEntry* geDoctors;
    QPushButton* Command1;
    // 5. TB DOTS: the detail frames (nothing loads or stores their choices)
    QWidget* tbDotsPage;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QGroupBox* Frame5;
    QGroupBox* Frame9;
    QLineEdit* txtExtraPulmonary;
    QDateTimeEdit* dpDeathDate;
    // 6. waiver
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
    QLabel* lblStatus;
    QPushButton* cmdSave;
    QPushButton* cmdPrintClaim;
    QGroupBox* fraPrint;
    std::array<QRadioButton*, 2> OptPrint;  // "Pre-printed", "Printed"
    QPushButton* cmdPrint;
    QPushButton* Command3;
    QPushButton* cmdWaiver;
    QGroupBox* fraWaiver;
    std::array<QRadioButton*, 4> optWaiver;
    QPushButton* cmdPrintWaiver;
    QPushButton* cmdClose;
    QPushButton* cmdCancel;

    /// The tab indices of the TB DOTS and Waiver pages.
    static constexpr int kTBDotsTab = 4;
    static constexpr int kWaiverTab = 5;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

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
    entryfields::MemberBoxes memberBoxes() const;
    /// Runs the model's steps of `command` in one transaction; false (the error shown, the screen as
    /// typed) when it failed. A new filing takes the key it was saved under.
    bool saveAs(entry::Command command);

    QString idNum_;
    QList<QLineEdit*> texts_;
    QList<QList<QRadioButton*>> optionGroups_;
    QList<QDateTimeEdit*> dates_;
};
