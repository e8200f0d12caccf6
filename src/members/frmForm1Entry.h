// Claim Form 1 entry ("PHIC Form 1"): the member, the employer, the relationship, the attending doctor
// and the member's confinements in other hospitals of one claim.
#pragma once

#include "Form1Model.h"
#include "OtherHospitalGrid.h"
#include "ScreenHost.h"

#include <QComboBox>
#include <array>
#include <functional>

class ListGrid;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace members {
/// A list box that tells when its list is about to open (before the list shows).
class DropDownList : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onDropDown;
    void showPopup() override {
        if (onDropDown) onDropDown();
        QComboBox::showPopup();
    }
};
}  // namespace members

/// One instance, opened modeless by the main window after it set Form1SelectionKey and
/// Form1SelectedIDNum; the loading runs at each opening (the main window brings an open one forward
/// instead). Values and rules live in form1:: (Form1Model.h, OtherHospitalGrid.h); this class shows
/// them and runs the handlers.
class frmForm1Entry : public ui::Screen {
    Q_OBJECT
public:
    explicit frmForm1Entry(QWidget* parent = nullptr);
    void loadScreen() override;

    // ---- what the tests read and run (the commands are the buttons')
    /// The form's values as a save writes them.
    form1::Form1Values values() const;
    /// The grid's model (cells, rules, cursor).
    const form1::OtherHospitalGrid& otherHospitals() const { return grid_; }
    /// The member-type code of the chosen entry (the library item's own code); 0 for none.
    int memberTypeCode() const;
    // the loaders and checks of the screen
    void LoadPatientInfo();
    void LoadAdmMedicareType();
    void LoadMedicareType(const QString& code);
    void LoadRelationship();
    void SearchMemberAccount(const QString& memberNumber);
    void ClearMemberFields();
    /// Saves the other-hospital grid (the save of Claim Form 1 calls it inside its transaction).
    void SaveOtherInfo_New();
    bool CheckConfinementOtherHospital() const;
    /// The attending doctor's accreditation check (form1::checkDoctorAccreditation): its message, then
    /// the save button kept, enabled, or disabled with the doctor emptied.
    void checkDoctorPHICAccreExpiryDate();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // ---- the loaders ----
    /// Fills the member-type list (when empty), selects its first entry and sets the receiver.
    void LoadMemberInfo();
    /// Reads the claim's Claim Form 1 row (Medic_GetForm1) into the member, employer, receiver and sex
    /// fields; no row: the type reads "NON-PHIC". Then the relationship (or all options enabled).
    void loadMemberInformation(const QString& idNum, const QString& hospNum);
    /// Reads the claim's attending doctor (Medic_GetForm1AttendingDoc); a row enables the save.
    void LoadPatientAttendingDoctor(const QString& idNum);

    // ---- service operations of the screen ----
    void SearchAdmissions();
    void InitConsultationGrid();
    void LoadMemberFromPatient();
    void UpdateMedicareType(const QString& idNum, const QString& code);
    void initGridMember();
    void LoadBillingFooter();
    void InitOtherHospitalGrid();
    void LoadOtherHospitalConfinements();
    void vkCommand1_Click() { showTab(0); }
    void vkCommand2_Click() { showTab(1); }
    void vkCommand3_Click() { showTab(2); }
    void vkCommand4_Click() { showTab(3); }

    /// The save button: the admitting type, relationship and attending-doctor checks, then SaveForm1;
    /// after a carried-out save the message and the close, or, under ActivatePhase1, the online member
    /// check with the screen left open.
    void cmdCheckMDR_Click();
    /// The save: re-validation "Save Form 1", the member number, then form1::SaveForm1. True when it
    /// saved; a refused or failed save shows why (or nothing, for the re-validation) and keeps the entries.
    bool SaveForm1();

    /// "&Delete": the grid's current row goes; a stored confinement is deleted with its member's later
    /// ones renumbered (form1::DeleteConfinement), whose rows in the grid follow; typed rows and unsaved
    /// changes stay for the next save.
    void cmdDelete_Click();

    /// The admitting-type update ("Update", and at once after a pick): an empty code or one the
    /// admitting-type table does not hold is refused; "Membership updated." when the admission changed.
    void cmdUpdateMedicare_Click();

    // ---- look-ups ----
    /// The member search for the chosen type's code (the first type when none is chosen), then the
    /// member record into the member and employer fields.
    void cmdMemberList_Click();
    /// The member's confinements here, for the typed number or one picked in the member search.
    void cmdMemberNumber_Click();
    /// The employer list, then the employer's number, name and address.
    void cmdEmployerList_Click();
    /// The zip-code search; the place name follows when the zip-code library knows the code.
    void cmdMemFindZip_Click();
    /// The doctor search, then the accreditation check on the code the box then holds.
    void cmdAttdngDr_Click();
    /// The type picker frmMedType; a pick is written to the admission at once.
    void cmdHelp_Click();
    /// The patient search frmSearch; the member fields are cleared and the chosen claim loaded.
    void cmdSearch_Click();
    /// Opening the type list: LoadMemberInfo (the first type selected again).
    void cmbType_DropDown();
    /// "&Calculator": starts the command of the settings file's programs/calculator.
    void cmdCal_Click();
    /// The member-type code the member search is given: the chosen entry's, else the first item's.
    QString searchTypeCode() const;

    /// "&Refresh": re-validation "Refresh Form 1", "Are you sure?", Medic_DeleteForm1Entry, close.
    void btnRefresh_Click();
    /// The bottom "&Close": the audit row "Exit Claim Form 1", then the screen closes.
    void cmdClose_Click();

    // ---- controls ----
    QLineEdit* TextSearch;
    QPushButton* cmdSearch;
    std::array<QRadioButton*, 4> optRelative{};
    std::array<QLineEdit*, 3> txtPatInfo{};
    std::array<QLineEdit*, 16> txtMember{};  // indexes 3, 5–15 as the system numbers them
    QLineEdit *txtBirthdate, *txtAge, *txtPxPIN;
    QPushButton *cmdSave, *cmdCancel;
    std::array<QPushButton*, 4> vkCommand{};
    QPushButton *cmdCheckMDR, *btnRefresh, *cmdCal, *cmdChange, *cmdClose;
    QGroupBox* fraWait;
    QTabWidget* SSTab1;
    QGroupBox *fraMemberInfo, *fraEmployer, *Frame4, *Frame6;
    QGroupBox* Picture1;  // "Relationship": its caption turns red while no option is chosen
    QLabel* lblMember14;
    QLineEdit* txtMemNumber;
    QPushButton* cmdMemberList;
    QPushButton* cmdMemFindZip;
    QDateEdit* dtpBday;
    std::array<QRadioButton*, 2> optPat{};
    members::DropDownList* cmbType;
    QLineEdit *txtMedCode, *txtMedDescription;
    QPushButton *cmdHelp, *cmdUpdateMedicare;
    QLineEdit* txtEmplrNumber;
    QPushButton* cmdEmployerList;
    QLineEdit* txtEmpContactNum;
    QLabel* lblAttdngDoc;
    QLineEdit *txtAttdngDrCode, *txtAttdngDr;
    QPushButton* cmdAttdngDr;
    QLabel *lblReceivedBy, *lblReceivedDate, *lblFooter;
    QDateEdit* dtpReceived;
    QLineEdit* txtFooter_CF1;
    ListGrid* geList;
    QLineEdit* txtEntry;
    QLineEdit* txtMBCondate;
    QPushButton* cmdDelete;
    ListGrid* grdListConsultation;
    QLineEdit* txtMemberNumber;
    QPushButton* cmdMemberNumber;
    ListGrid* grdMemberAccountList;

    void build();
    void resetControls();
    void applyLayout();
    void showTab(int tab);
    void connectHandlers();
    void setMemberFields(const form1::MemberValues& m, bool keepUnknownPlace = false);
    /// The online member check after a save: the wait frame shown and the save disabled meanwhile;
    /// nothing of the answer is kept (a failure says so).
    void checkMember();

    // handlers
    void txtMemNumber_Change();
    void txtMemNumber_Enter();
    void txtEmplrNumber_Enter();
    void txtMember9_Change();
    void txtMedCode_Change();
    void txtPatInfo1_Change();
    void optRelative_Click(int index);

    // the other-hospital grid on screen
    void layOutGrid();
    void showGrid();
    void openEditor();
    void closeEditors();
    void editorEnter(form1::OtherHospitalGrid::Editor editor);
    void editorArrow(form1::OtherHospitalGrid::Arrow key, form1::OtherHospitalGrid::Editor from);

    form1::OtherHospitalGrid grid_;
    int changeStamp_ = -1;
    bool moving_ = false;               // the cursor is being moved by the program: no editor opens on the way
    bool gridHeadingsCleared_ = false;  // ClearMemberFields emptied geList's headings
};
