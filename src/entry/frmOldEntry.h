// The old-format claim entry screen ("Medicare Data Entry", four tabs) for confinements and visits
// admitted before the forms date. Its grids, placement tables, split rules, look-ups and save are the
// entry family's shared ones under the options EntryOptions::oldFormat() (docs/entry.md).
#pragma once

#include "EntryForm.h"
#include "ScreenHost.h"

#include <QDateTime>
#include <array>

class GridEntry;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace db {
class Recordset;
}

namespace entryfields {
struct MemberBoxes;
}

/// Claim Form 2 data of one confinement or visit admitted before the forms date. The main window sets
/// `IdNum` (the program-wide current claim key) and shows the screen modally; loading fills it from the
/// claim store, or from the hospital's admission or visit when the store does not know the claim.
class frmOldEntry : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
public:
    explicit frmOldEntry(QWidget* parent = nullptr);

    QString IdNum() const;
    void setIdNum(const QString& v);
    void loadScreen() override;

    /// The options of this screen for the installation's client (read at each use: the client is a setting).
    static entry::EntryOptions options() { return entry::EntryOptions::oldFormat(); }

    // ---- loading
    void LoadInfo(const QString& idNum);
    QString GetCaseType();
    void GetRVSInfo(bool found);
    void GetPatientHistory();
    bool GetDiagnosis(const QString& idNum);
    QString GetFooterRemarks(const QString& idNum);
    void LoadAdmMedicareType();
    void Medic_GetTransmittalCategory(const QString& idNum, const QString& memberType);
    void LoadDoctorInfo();

    // ---- codes of the options
    QString GetSex() const;
    QString GetRelationship() const;
    QString GetCondition() const;
    QString GetCase() const;
    bool GetPTB() const;
    static QString GetRelString(const QString& code);
    static QString GetCaseString(const QString& code);

    // ---- save and print
    entry::EntryValues formValues() const;
    void LoadSaveInfo();
    void cmdSave_Click();
    void cmdPrintClaim_Click();
    void Command3_Click();
    void cmdPrint_Click();

    // ---- handlers
    void chkFiled_Click();
    void cmbType_Click();
    void stMed_Click();
    void optRel_Click();
    void UpDownAge_DownClick();
    void UpDownAge_UpClick();
    void geCharges_CellChanged();
    void cmdCharges_Click();
    void geDoctors_CellKeyPress(int keyAscii);
    void cmdOrder_Click();
    void cmdServicesEntry_Click();
    void cmdMedDiag_Click();
    void Command1_Click();
    void cmdHelp_Click();
    void cmdUpdateMedicare_Click();
    void txtMemNumber_Enter();
    void txtEmplrNumber_Enter();
    void txtMember3_Enter();
    void txtPatInfo5_Enter();
    void cmdFindZip_Click();

    /// The empty date of the pickers ("1900-01-01").
    static QDateTime emptyDate();

    // ---- screen state
    bool EntrySaved = false;
    bool SkipTabFocus = true;
    bool ReturnToEmployerNumber = false;
    bool ReturnToEmployerName = false;
    bool DiagnosisTextHasCodes = false;
    QString StoredIsPTB;

    // ---- the patient frame
    QGroupBox* fraPatInfo;
    std::array<QLineEdit*, 10> txtPatInfo;
    QPushButton* cmdFindZip;
    QToolButton* UpDownAgeUp;
    QToolButton* UpDownAgeDown;
    QComboBox* cmbType;
    QDateTimeEdit* dtpAdm;
    QDateTimeEdit* dpAdmTime;
    QDateTimeEdit* dtpDcr;
    QDateTimeEdit* dpDcrTime;
    QGroupBox* Frame3;
    QLineEdit* txtDays;
    QGroupBox* fraPatSex;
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
    QCheckBox* chkCashMeds;
    QCheckBox* chkFiled;

    // ---- the tabs
    QTabWidget* stMed;
    std::array<QWidget*, 4> frmMain;
    // tab 1: member and employer
    QGroupBox* fraMember;
    QLabel* lblMember0;
    QLineEdit* txtMemNumber;
    QPushButton* cmdMemberList;
    std::array<QLineEdit*, 9> txtMember;  // 0-4, 7, 8 member; 5, 6 employer
    QPushButton* cmdMemFindZip;
    QDateTimeEdit* dtpBday;
    QGroupBox* Frame1;  // "Update Admitting Medicare Type"
    QLineEdit* txtMedCode;
    QPushButton* cmdHelp;
    QLineEdit* txtMedDescription;
    QPushButton* cmdUpdateMedicare;
    QGroupBox* fraTrans;
    std::array<QRadioButton*, 3> optOptions;
    QGroupBox* fraEmployer;
    QLineEdit* txtEmplrNumber;
    QPushButton* cmdEmployerList;
    // tab 2: diagnosis
    QGroupBox* fraDx;
    GridEntry* geDx;
    QLineEdit* txtIllnessCode;
    QLineEdit* txtRVS;
    QPushButton* cmdICDSearch;
    QPushButton* cmdMedDiag;
    QGroupBox* fraAdmDx;
    QLineEdit* txtAdmDx;
    // tab 3: charges
    GridEntry* geCharges;
    QPlainTextEdit* txtFooter;
    // tab 4: doctors
    GridEntry* geDoctors;
    QPushButton* cmdOrder;
    QPushButton* cmdServicesEntry;
    QPushButton* Command1;

    // ---- below the tabs
    QPushButton* cmdSave;
    QPushButton* cmdPrintClaim;
    QPushButton* cmdCharges;
    QPushButton* cmdCancel;
    QCheckBox* chkMaternity;
    QGroupBox* fraPrint;
    std::array<QRadioButton*, 2> OptPrint;  // "Pre-printed", "Printed"
    QPushButton* cmdPrint;
    QPushButton* Command3;
    QLabel* lblStatus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildHeader(QWidget* top);
    void buildTabs();
    void buildBottom(QWidget* bottom);
    void connectHandlers();
    void resetControls();
    void moveTabFocus();
    void showTransmittalFrame(const QString& memberType);
    void loadStoredClaim(bool inPatient);
    void loadNewClaim(bool inPatient);
    void storedDischarge();
    void fillListedDoctors(bool inPatient);
    void placeListedDoctors(const db::Recordset& list, const QVector<entry::EntryOptions::Placement>& table,
                            bool inPatient, int byPosition, const QString& period);
    void writeComputation(bool stored);
    QString stayPeriod() const;
    entryfields::MemberBoxes memberBoxes() const;
    void runSave(entry::Command command);

    bool lookingUpMember_ = false;
    QList<QLineEdit*> texts_;
    QList<QCheckBox*> checks_;
    QList<QList<QRadioButton*>> optionGroups_;
    QList<QDateTimeEdit*> dates_;
};
