// The controls the entry screens share, by the family's names: every entry screen derives from
// EntryControls (the hospital's claim screens from ClaimEntryControls) beside ui::Screen, builds them in
// its layout and hands them to the shared look-ups, readings and fillings (EntryFields.h). The controls
// are the screens' own: protected here, and the screens derive from these classes protectedly, so that
// tests and callers find a control by its object name.
#pragma once

#include "EntryFields.h"

#include <QList>

#include <array>
#include <cstddef>

class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class QWidget;

namespace entryfields {

/// The patient header, the member tab, the grids and the save and print commands of an entry screen
/// (`PatientBoxes` the count of its `txtPatInfo` boxes: 10, or 11 with the patient's PIN;
/// `AdmissionBox` the admitting diagnosis's box: one line, or several on the old-format screen).
template <std::size_t PatientBoxes, class AdmissionBox = QLineEdit>
class EntryControls {
protected:
    // ---- the patient frame
    QGroupBox* fraPatInfo = nullptr;
    std::array<QLineEdit*, PatientBoxes> txtPatInfo{};
    QDateTimeEdit* dtpAdm = nullptr;
    QDateTimeEdit* dpAdmTime = nullptr;
    QDateTimeEdit* dtpDcr = nullptr;
    QDateTimeEdit* dpDcrTime = nullptr;
    QLineEdit* txtDays = nullptr;
    QComboBox* cmbType = nullptr;
    QRadioButton* optPatMale = nullptr;
    QRadioButton* optPatFemale = nullptr;
    QGroupBox* fraRelationship = nullptr;
    std::array<QRadioButton*, 4> optRel{};
    QGroupBox* fraCondition = nullptr;
    std::array<QRadioButton*, 2> optCondition{};
    QGroupBox* fraCase = nullptr;
    std::array<QRadioButton*, 4> optCase{};
    QGroupBox* fraPTB = nullptr;
    QRadioButton* optPTBYes = nullptr;
    QRadioButton* optPTBNo = nullptr;

    // ---- the tabs
    QTabWidget* stMed = nullptr;
    std::array<QWidget*, 4> frmMain{};
    // the member and the employer
    QGroupBox* fraMember = nullptr;
    QLineEdit* txtMemNumber = nullptr;
    QPushButton* cmdMemberList = nullptr;
    std::array<QLineEdit*, 9> txtMember{};  // 0-4, 7, 8 member; 5, 6 employer
    QDateTimeEdit* dtpBday = nullptr;
    QGroupBox* fraEmployer = nullptr;
    QLineEdit* txtEmplrNumber = nullptr;
    QPushButton* cmdEmployerList = nullptr;
    QGroupBox* fraTrans = nullptr;
    std::array<QRadioButton*, 3> optOptions{};
    // the diagnoses, the charges, the doctors
    AdmissionBox* txtAdmDx = nullptr;
    GridEntry* geDx = nullptr;
    QPushButton* cmdMedDiag = nullptr;
    GridEntry* geCharges = nullptr;
    GridEntry* geDoctors = nullptr;
    QPushButton* Command1 = nullptr;

    // ---- below the tabs
    QLabel* lblStatus = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrintClaim = nullptr;
    QGroupBox* fraPrint = nullptr;
    std::array<QRadioButton*, 2> OptPrint{};  // "Pre-printed", "Printed"
    QPushButton* cmdPrint = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* cmdCancel = nullptr;

    /// Capitals as typed in the patient's, the member's and the employer's boxes (the cursor stays);
    /// digits only in the member's zip code.
    void typeInCapitals() const;

    /// The stay's pickers as a save's hand-over leaves them: the admission picker takes the admission
    /// time picker's time (and the discharge picker the discharge's, for the clients that ask).
    void handOverStay(const entry::EntryOptions& options) const;

    /// True when Enter on `w` sends a Tab: a text box (of one line or several), a picker of the stay, an
    /// option of the relationship, the condition, the case or the PTB, or the member type list.
    bool entersMoveOn(const QWidget* w) const;

    /// "Self" chosen: the patient's names and address into the member's empty boxes.
    void copyPatientWhenSelf() const;

    /// The member number looked up (lookUpMember) on Enter (`moveFocus`: the focus moves on) or on
    /// leaving the box, the patient being the member when the first relationship option is chosen.
    /// None while Enter's own look-up moves the focus on: that leaving looks no second time. True when
    /// the member was found.
    bool lookUpMemberNumber(bool moveFocus);

    /// The patient header's boxes, for the shared readings and fillings: `txtPatInfo` (box 10 empty
    /// without the patient's PIN), the stay's pickers, the option groups, `txtDays`, `cmbType`, `fraTrans`
    /// and `optOptions`; the admitting type's boxes empty (ClaimEntryControls has them).
    HeaderBoxes headerBoxes() const;

    /// The member and employer boxes, for the shared look-ups.
    MemberBoxes memberBoxes() const {
        return {txtMemNumber, txtMember, txtEmplrNumber, dtpBday, cmdMemberList, cmdEmployerList};
    }

protected:
    /// Set while the member number's own look-up runs (lookUpMemberNumber).
    bool lookingUpMember_ = false;
    // the controls the design state resets (entrysupport::ControlMaker keeps them as it builds them)
    QList<QLineEdit*> texts_;
    QList<QCheckBox*> checks_;
    QList<QList<QRadioButton*>> optionGroups_;
    QList<QDateTimeEdit*> dates_;
};

/// The controls of the entry screens of the hospital's own claims beside those every entry screen
/// has: the zip search and the age arrows, the days' frame, the cash medicines and filed boxes, the
/// admitting member type, the illness code and RVS, the footer remarks, the doctors' commands, the
/// statement of charges and the maternity package.
template <std::size_t PatientBoxes, class AdmissionBox = QLineEdit>
class ClaimEntryControls : public EntryControls<PatientBoxes, AdmissionBox> {
protected:
    QPushButton* cmdFindZip = nullptr;
    QToolButton* UpDownAgeUp = nullptr;
    QToolButton* UpDownAgeDown = nullptr;
    QGroupBox* Frame3 = nullptr;
    QCheckBox* chkCashMeds = nullptr;
    QCheckBox* chkFiled = nullptr;
    QPushButton* cmdMemFindZip = nullptr;
    QLineEdit* txtMedCode = nullptr;
    QLineEdit* txtMedDescription = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdUpdateMedicare = nullptr;
    QLineEdit* txtIllnessCode = nullptr;
    QLineEdit* txtRVS = nullptr;
    QPushButton* cmdICDSearch = nullptr;
    QPlainTextEdit* txtFooter = nullptr;
    QPushButton* cmdServicesEntry = nullptr;
    QPushButton* cmdOrder = nullptr;
    QPushButton* cmdCharges = nullptr;
    QCheckBox* chkMaternity = nullptr;
    /// The tracking number the online member check gave for a claim not saved yet: the save stores it.
    QString PendingTrackingNumber;

    /// The patient header's boxes, for the shared readings and fillings, the admitting type's
    /// (`txtMedCode`, `txtMedDescription`) included.
    HeaderBoxes headerBoxes() const;

    /// The age one step up (`by` 1) or down (-1) in its unit (entrygrids::steppedAge).
    void stepAge(int by) const;
    /// The values every claim screen reads alike into `v`: the header and the member tab (readHeader),
    /// the diagnoses, charges and doctors (readClaimTabs), the illness code and RVS, the cash medicines
    /// and the footer remarks.
    void readClaimValues(entry::EntryValues& v) const;
};

}  // namespace entryfields
