// Claim Form 1 entry: loading, field entry, look-ups and the save (the other-hospital grid on screen and
// the keys of the boxes: frmForm1EntryGrid.cpp).
#include "frmForm1Entry.h"

#include "Busy.h"
#include "Components.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "Errors.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"
#include "MembersColumns.h"
#include "Messages.h"
#include "Programs.h"
#include "Transaction.h"
#include "frmTransaction_UserValidation.h"
#include "modLookup.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Runs the claim entry screen: loadScreen resets the controls and fills them for the patient
// selected in the globals, change handlers look up related records, and cmdCheckMDR_Click
// validates, saves and then either checks the member online or closes. Stored data is mostly
// reached through the form1 functions, while the methods here move values between those and the
// boxes. The other-hospital rows live in grid_ and are shown in geList. Setting a box from code
// fires the same change handlers as typing, so the order in which boxes are filled matters.
QString employee() { return CurrentUser().EmployeeCode(); }

// The two blues of the tab buttons (the system's 4194304 and 16711680, blue 64 and blue 255).
const char* const kPressedTab = "color: rgb(0, 0, 64)";
const char* const kOtherTab = "color: rgb(0, 0, 255)";

// Marks what still has to be filled in by turning it red. setStyleSheet replaces the widget's
// whole sheet, so any other style set on it this way is lost.
void paint(QWidget* w, bool red) {
    w->setStyleSheet(red ? QStringLiteral("color: rgb(255, 0, 0)") : QStringLiteral("color: rgb(0, 0, 0)"));
}

}  // namespace

frmForm1Entry::frmForm1Entry(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmForm1Entry"));
    setWindowTitle(QStringLiteral("PHIC Form 1"));
    // build() has to come first, because connectHandlers uses the controls it creates.
    // limitColumns goes last, as it finds the boxes by object name.
    build();
    layOutGrid();
    connectHandlers();
    members::limitColumns(this);
}

void frmForm1Entry::connectHandlers() {
    for (int i = 0; i < 4; ++i) connect(vkCommand[size_t(i)], &QPushButton::clicked, this, [this, i] { showTab(i); });
    // a tab chosen on the tab bar itself colours its button as the button would
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        for (int i = 0; i < 4; ++i)
            vkCommand[size_t(i)]->setStyleSheet(QString::fromLatin1(i == tab ? kPressedTab : kOtherTab));
    });
    // textChanged, unlike textEdited, is also emitted when code changes the text. Loading a record
    // therefore runs these four look-ups just as typing does, but setting a text the box already
    // holds does not.
    connect(txtMemNumber, &QLineEdit::textChanged, this, &frmForm1Entry::txtMemNumber_Change);
    connect(txtMember[9], &QLineEdit::textChanged, this, &frmForm1Entry::txtMember9_Change);
    connect(txtMedCode, &QLineEdit::textChanged, this, &frmForm1Entry::txtMedCode_Change);
    connect(txtPatInfo[1], &QLineEdit::textChanged, this, &frmForm1Entry::txtPatInfo1_Change);
    for (int i = 0; i < 4; ++i)
        connect(optRelative[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // Moving from one option to another toggles two buttons, one off and one on; only the
            // one switched on is handled.
            if (on) optRelative_Click(i);
        });
    connect(cmdCheckMDR, &QPushButton::clicked, this, &frmForm1Entry::cmdCheckMDR_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmForm1Entry::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmForm1Entry::cmdClose_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ui::Screen::unload);
    connect(btnRefresh, &QPushButton::clicked, this, &frmForm1Entry::btnRefresh_Click);
    connect(cmdUpdateMedicare, &QPushButton::clicked, this, &frmForm1Entry::cmdUpdateMedicare_Click);
    connect(cmdMemberList, &QPushButton::clicked, this, &frmForm1Entry::cmdMemberList_Click);
    connect(cmdMemberNumber, &QPushButton::clicked, this, &frmForm1Entry::cmdMemberNumber_Click);
    connect(cmdEmployerList, &QPushButton::clicked, this, &frmForm1Entry::cmdEmployerList_Click);
    connect(cmdMemFindZip, &QPushButton::clicked, this, &frmForm1Entry::cmdMemFindZip_Click);
    connect(cmdAttdngDr, &QPushButton::clicked, this, &frmForm1Entry::cmdAttdngDr_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmForm1Entry::cmdHelp_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &frmForm1Entry::cmdSearch_Click);
    connect(cmdCal, &QPushButton::clicked, this, &frmForm1Entry::cmdCal_Click);
    cmbType->onDropDown = [this] { cmbType_DropDown(); };
    // the grid: a click or a move of its cursor opens the editor on the cell
    connect(geList, &ListGrid::cellEntered, this, [this](int row, int col) {
        // Row 0 is the heading row and has no editor. While moving_ is set, cursor moves are
        // ignored too.
        if (moving_ || row < 1) return;
        grid_.setCursor(row, col);
        openEditor();
    });
    // a click or a double click on the current cell opens it too
    for (auto signal : {&QAbstractItemView::clicked, &QAbstractItemView::doubleClicked})
        connect(geList, signal, this, [this](const QModelIndex& index) {
            if (!index.isValid()) return;
            // The model counts data rows from 0, the grid from 1 with the headings in row 0: model
            // row 0 is grid row 1.
            grid_.setCursor(index.row() + 1, index.column());
            openEditor();
        });
}

// ---- loading ----

void frmForm1Entry::resetControls() {
    closeEditors();
    TextSearch->clear();
    for (QRadioButton* o : optRelative) {
        ui::kit::setOption(o, false);
        // Loading enables the options again only when the form has no member number; with one, the
        // relationship is read from the stored data.
        o->setEnabled(false);
    }
    for (QLineEdit* b : txtPatInfo) b->clear();
    // Entries of txtMember can be null, hence the test. The numbers used by index elsewhere in the
    // class must have a box.
    for (QLineEdit* b : txtMember)
        if (b) b->clear();
    for (QLineEdit* b : {txtMemNumber, txtBirthdate, txtAge, txtPxPIN, txtMedCode, txtMedDescription, txtEmplrNumber,
                         txtEmpContactNum, txtAttdngDrCode, txtAttdngDr, txtFooter_CF1, txtMemberNumber})
        b->clear();
    // Both frames stay locked until LoadPatientInfo has found a patient.
    fraMemberInfo->setEnabled(false);
    fraEmployer->setEnabled(false);
    ui::kit::setOption(optPat[0], true);
    dtpBday->setDate(QDate::currentDate());
    cmdChange->setEnabled(false);
    cmdCheckMDR->setEnabled(true);
    paint(lblAttdngDoc, false);
    // Red while there is no member number; txtMemNumber_Change turns it black once one is entered.
    paint(lblMember14, true);
    // Stays -1 until loadMemberInformation finds a row or a save returns a stamp, and is sent with
    // the save as it stands.
    changeStamp_ = -1;
    grdListConsultation->Clear();
    grdListConsultation->setRows(2);
    grdListConsultation->setEnabled(false);
    // Clear removes the headings as well, so they are laid again after it.
    InitConsultationGrid();
    grdMemberAccountList->Clear();
    grdMemberAccountList->setRows(2);
    grdMemberAccountList->setEnabled(false);
    showTab(0);
}

void frmForm1Entry::loadScreen() {
    // The steps below build on each other: LoadPatientInfo fills the number boxes that the member,
    // relationship and footer look-ups read, and the doctor test comes after the doctor has been
    // loaded. One try spans them all, so a step that throws also skips those after it.
    resetControls();
    try {
        // the save's caption
        cmdCheckMDR->setText(g().ActivatePhase1 ? QStringLiteral("Save/Check MDR") : QStringLiteral("Save"));
        // the other-hospital grid
        InitOtherHospitalGrid();
        // the received date and the layout
        dtpReceived->setDate(QDate::currentDate());
        applyLayout();
        dtpReceived->setDate(QDate::currentDate());
        // the member types and the receiver
        LoadMemberInfo();
        // the claim
        if (!g().Form1SelectionKey.isEmpty()) {
            // Has to precede the next call, which takes the hospital number from the box filled
            // here.
            LoadPatientInfo();
            loadMemberInformation(g().Form1SelectedIDNum.trimmed(), txtPatInfo[1]->text().trimmed());
            if (g().EnablePFPHICValidCF1) LoadPatientAttendingDoctor(g().Form1SelectedIDNum.trimmed());
        }
        // the attending doctor is part of the form
        if (g().EnablePFPHICValidCF1) {
            // Without a doctor code the save stays disabled and the label red. Choosing a doctor
            // later can enable it through the accreditation check.
            const bool doctor = !txtAttdngDrCode->text().isEmpty();
            cmdCheckMDR->setEnabled(doctor);
            paint(lblAttdngDoc, !doctor);
        }
        // relationship and "Change Patient"
        if (!txtMemNumber->text().isEmpty())
            LoadRelationship();
        else
            for (QRadioButton* o : optRelative) o->setEnabled(true);
        if (!txtMemNumber->text().isEmpty()) cmdChange->setEnabled(true);
        // the member list and the billing footer
        initGridMember();
        LoadBillingFooter();
    } catch (const std::exception&) {
        // an error ends the loading at once, without a message; what was filled stays on the screen
    }
}

void frmForm1Entry::applyLayout() {
    const bool doctor = g().EnablePFPHICValidCF1;
    Frame6->setVisible(doctor);
    if (!doctor) cmdCheckMDR->setEnabled(true);
    // The height follows Frame6: 10035 twips with the doctor's frame and 9510 without, a
    // difference of 525.
    ui::resizeWithinScreen(this, QSize(twips::toPixels(13500), twips::toPixels(doctor ? 10035 : 9510)));
}

void frmForm1Entry::showTab(int tab) {
    SSTab1->setCurrentIndex(tab);
    // currentChanged is not emitted when the tab is already current, so the buttons are coloured
    // here too. On the first load this is what gives tab 0 its colour if it was already showing.
    for (int i = 0; i < 4; ++i)
        vkCommand[size_t(i)]->setStyleSheet(QString::fromLatin1(i == tab ? kPressedTab : kOtherTab));
}

void frmForm1Entry::LoadMemberInfo() {
    // Filled once only: cmbType_DropDown comes here at each opening of the list and would
    // otherwise add the types again.
    if (cmbType->count() == 0)
        for (const form1::MemberTypeEntry& t : form1::memberTypeEntries()) cmbType->addItem(t.name, t.code);
    if (cmbType->count() > 0) {
        // Each call goes back to the first type and to the current user as receiver.
        // loadMemberInformation therefore has to run later, so that the stored type and receiver
        // replace these.
        cmbType->setCurrentIndex(0);
        cmbType->setEditText(cmbType->itemText(0));
    }
    txtMember[15]->setText(modLookup::GetUserName(employee()));
}

void frmForm1Entry::loadMemberInformation(const QString& idNum, const QString& hospNum) {
    const std::optional<form1::Form1Row> row =
        form1::loadMemberInformation(idNum, hospNum, employee(), QDate::currentDate());
    if (!row) {
        // Index -1 with a typed text is how the form shows a person without a member type;
        // memberTypeCode() reads this state back as 0. The other boxes are left alone, as there is
        // no row to fill them from.
        cmbType->setCurrentIndex(-1);
        cmbType->setEditText(QStringLiteral("NON-PHIC"));
    } else {
        // Kept for the save, which sends it back with the values.
        changeStamp_ = row->changeStamp;
        const form1::MemberValues& m = row->member;
        // A changed number fires txtMemNumber_Change, which loads the other-hospital rows and the
        // member's account list, so neither is loaded here.
        txtMemNumber->setText(m.memberNumber);
        dtpBday->setDate(m.birthDate);
        if (row->memberTypeCode != 0) {
            // The stored code is not a list position, so it is translated into one. Code 0 means
            // no type and takes the branch below.
            cmbType->setCurrentIndex(form1::entryOfMemberType(row->memberTypeCode));
        } else {
            cmbType->setCurrentIndex(-1);
            cmbType->setEditText(QStringLiteral("NON-PHIC"));
        }
        txtMember[12]->setText(m.lastName);
        txtMember[5]->setText(m.firstName);
        txtMember[8]->setText(m.middleName);
        txtMember[11]->setText(m.street);
        txtMember[10]->setText(m.barangay);
        // The place name is not set here: the change of the zip code looks it up.
        txtMember[9]->setText(m.zipCode);
        txtEmplrNumber->setText(m.employerNumber);
        txtMember[14]->setText(m.employerName);
        txtMember[13]->setText(m.employerAddress);
        txtMember[15]->setText(row->receivedBy);
        dtpReceived->setDate(row->receivedDate);
        ui::kit::setOption(optPat[m.female ? 1 : 0], true);
        txtEmpContactNum->setText(m.employerContact);
    }
    // With a member number the stored relationship is shown; without one the options are unlocked
    // for the clerk to choose.
    if (!txtMemNumber->text().isEmpty())
        LoadRelationship();
    else
        for (QRadioButton* o : optRelative) o->setEnabled(true);
}

void frmForm1Entry::LoadPatientAttendingDoctor(const QString& idNum) {
    const auto doctor = form1::LoadPatientAttendingDoctor(idNum);
    // When no doctor is found, the boxes and the state of the save button stay as they are.
    if (!doctor) return;
    txtAttdngDrCode->setText(doctor->first);
    txtAttdngDr->setText(doctor->second);
    cmdCheckMDR->setEnabled(true);
}

void frmForm1Entry::LoadPatientInfo() {
    const std::optional<form1::PatientHeader> h = form1::LoadPatientInfo(g().Form1SelectedIDNum);
    // When no patient is found, nothing is filled and the two frames keep their state, which after
    // resetControls is locked.
    if (!h) return;
    txtMember[7]->setText(h->patientName);
    txtMember[3]->setText(h->confinement);
    // This change runs SearchAdmissions and fills the consultation list for the hospital number.
    txtPatInfo[1]->setText(h->hospNum);
    txtPatInfo[0]->setText(h->idNum);
    txtBirthdate->setText(h->birthDate);
    txtAge->setText(h->age);
    txtPatInfo[2]->setText(h->room);
    // The description is not set here, because the change handler looks it up from the code.
    txtMedCode->setText(h->medicareType);
    txtPxPIN->setText(h->pxPin);
    fraMemberInfo->setEnabled(true);
    fraEmployer->setEnabled(true);
}

void frmForm1Entry::SearchAdmissions() {
    const db::Recordset rs = form1::SearchAdmissions(txtPatInfo[1]->text());
    if (rs.isEmpty()) return;
    grdListConsultation->bind(rs);
    // Called after bind so that the grid ends with the screen's own columns, headings and widths.
    InitConsultationGrid();
    grdListConsultation->setEnabled(true);
}

void frmForm1Entry::InitConsultationGrid() {
    grdListConsultation->setCols(7);
    grdListConsultation->setFormatString(
        QStringLiteral("^Hospital # |^Admission # |^Admission Date |^Discharge Date |^Age |^Address |^Account #"));
    // One width per heading in the format string. A column added or removed has to change setCols,
    // the format string, this array and the loop bound together.
    const int widths[] = {1200, 1200, 1200, 1200, 800, 5000, 1200};
    for (int c = 0; c < 7; ++c) grdListConsultation->setColWidthTwips(c, widths[c]);
}

void frmForm1Entry::LoadMemberFromPatient() {
    const std::optional<form1::MemberValues> m = form1::LoadMemberFromPatient(txtPatInfo[1]->text());
    if (!m) return;
    // Used when the patient is also the member: the patient's name, address, birth date and sex
    // become the member's. The member number and the employer are not touched.
    txtMember[12]->setText(m->lastName);
    txtMember[5]->setText(m->firstName);
    txtMember[8]->setText(m->middleName);
    txtMember[11]->setText(m->street);
    txtMember[10]->setText(m->barangay);
    txtMember[9]->setText(m->zipCode);
    // A record without a valid birth date leaves the date already shown.
    if (m->birthDate.isValid()) dtpBday->setDate(m->birthDate);
    ui::kit::setOption(optPat[m->female ? 1 : 0], true);
}

void frmForm1Entry::LoadAdmMedicareType() {
    const auto [code, description] = form1::LoadAdmMedicareType(txtPatInfo[0]->text());
    // The code goes first, as its change handler writes the library's description; the description
    // stored with the admission then replaces it.
    txtMedCode->setText(code);
    txtMedDescription->setText(description);
}

void frmForm1Entry::LoadMedicareType(const QString& code) {
    if (const std::optional<QString> d = form1::LoadMedicareType(code)) txtMedDescription->setText(*d);
}

void frmForm1Entry::UpdateMedicareType(const QString& idNum, const QString& code) {
    form1::UpdateMedicareType(idNum, code);
}

void frmForm1Entry::LoadRelationship() {
    // The result is used directly as an index into the four options, so it has to lie between 0
    // and 3. With no stored relationship, no option is changed.
    if (const std::optional<int> option = form1::LoadRelationship(txtPatInfo[0]->text()))
        ui::kit::setOption(optRelative[size_t(*option)], true);
}

void frmForm1Entry::SearchMemberAccount(const QString& memberNumber) {
    const db::Recordset rs = form1::SearchMemberAccount(memberNumber);
    if (rs.isEmpty()) {
        // The rows of the member shown before must not stay under a number that has no accounts.
        // Clear takes the headings too, so initGridMember lays them again.
        grdMemberAccountList->Clear();
        grdMemberAccountList->setRows(2);
        initGridMember();
        return;
    }
    grdMemberAccountList->bind(rs);
    initGridMember();
    grdMemberAccountList->setEnabled(true);
}

void frmForm1Entry::initGridMember() {
    grdMemberAccountList->setCols(9);
    grdMemberAccountList->setFormatString(
        QStringLiteral("^Adm. No. |<Patient Name |^Adm. Date |^Dcr. Date |>Room and Board |>Medicine and Drugs "
                       "|>Others |>OR |>Outside Med"));
    // Nine columns, nine headings and nine widths: the three lists and the loop bound have to be
    // changed together.
    const int widths[] = {1000, 3000, 1200, 1200, 1500, 1500, 1500, 1500, 1500};
    for (int c = 0; c < 9; ++c) grdMemberAccountList->setColWidthTwips(c, widths[c]);
}

void frmForm1Entry::LoadBillingFooter() {
    if (const std::optional<QString> footer = form1::LoadBillingFooter(txtPatInfo[0]->text()))
        txtFooter_CF1->setText(*footer);
}

void frmForm1Entry::ClearMemberFields() {
    // If a number was shown, this runs txtMemNumber_Change, which reloads the confinements for an
    // empty number. The grid is therefore reset further down, after that handler is done.
    txtMemNumber->clear();
    dtpBday->setDate(QDate::currentDate());
    // In order: last name, first name, middle name, street, barangay, zip code, place name,
    // employer name and employer address. The receiver (15), the patient's name (7) and the
    // confinement (3) are not member data and stay.
    for (int i : {12, 5, 8, 11, 10, 9, 6, 14, 13}) txtMember[size_t(i)]->clear();
    txtEmplrNumber->clear();
    txtMedCode->clear();
    txtMedDescription->clear();
    // An open cell editor belongs to a row that is about to go, so it is closed before the rows
    // are reset.
    closeEditors();
    grid_.InitOtherHospitalGrid();
    showGrid();
    // every cell, headings included; the next load of the grid lays its headings again
    geList->Clear();
    geList->setRows(2);
    gridHeadingsCleared_ = true;
    grdListConsultation->Clear();
    grdListConsultation->setRows(2);
    grdMemberAccountList->Clear();
    grdMemberAccountList->setRows(2);
    for (QRadioButton* o : optRelative) ui::kit::setOption(o, false);
}

// ---- field entry ----

void frmForm1Entry::txtMemNumber_Change() {
    try {
        // Runs for each typed character and for an empty number as well, whereas the account
        // search is skipped when the number is empty. Label and button follow last, so they change
        // only when the look-ups did not throw.
        LoadOtherHospitalConfinements();
        const bool filled = !txtMemNumber->text().isEmpty();
        if (filled) SearchMemberAccount(txtMemNumber->text());
        paint(lblMember14, !filled);
        cmdChange->setEnabled(filled);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmForm1Entry::setMemberFields(const form1::MemberValues& m, bool keepUnknownPlace) {
    txtMemNumber->setText(m.memberNumber);
    txtMember[12]->setText(m.lastName);
    txtMember[5]->setText(m.firstName);
    txtMember[8]->setText(m.middleName);
    txtMember[11]->setText(m.street);
    txtMember[10]->setText(m.barangay);
    txtMember[9]->setText(m.zipCode);
    // The zip code set just above may already have filled the place name from the zip library. A
    // record with a zip code but no place name keeps that name when keepUnknownPlace is true; when
    // it is false, the box is emptied.
    if (!keepUnknownPlace || !m.placeName.isEmpty()) txtMember[6]->setText(m.placeName);
    if (m.birthDate.isValid()) dtpBday->setDate(m.birthDate);
    txtEmplrNumber->setText(m.employerNumber);
    txtMember[14]->setText(m.employerName);
    txtMember[13]->setText(m.employerAddress);
}

void frmForm1Entry::txtMemNumber_Enter() {
    try {
        // A known number fills the member's boxes and moves on to the employer. An unknown one
        // leaves the boxes as they are and goes to the birth date, so that the clerk can type the
        // details.
        if (const std::optional<form1::MemberValues> m = form1::findMember(txtMemNumber->text())) {
            setMemberFields(*m);
            txtEmplrNumber->setFocus();
        } else {
            dtpBday->setFocus();
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmForm1Entry::txtEmplrNumber_Enter() {
    if (txtEmplrNumber->text().isEmpty()) return;
    try {
        if (const std::optional<form1::MemberValues> e = form1::findEmployer(txtEmplrNumber->text())) {
            // The number is rewritten as the record holds it, which may differ from what was
            // typed.
            txtEmplrNumber->setText(e->employerNumber);
            txtMember[14]->setText(e->employerName);
            txtMember[13]->setText(e->employerAddress);
            txtMember[13]->setFocus();
        } else {
            // The name and address of the employer shown before must not stay beside an unknown
            // number. The typed number is kept and the focus goes to the name for entry by hand.
            txtMember[14]->clear();
            txtMember[13]->clear();
            txtMember[14]->setFocus();
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmForm1Entry::txtMember9_Change() {
    // An emptied zip code takes its place name with it; optRelative_Click counts on this and
    // clears only the code.
    if (txtMember[9]->text().isEmpty()) {
        txtMember[6]->clear();
        return;
    }
    try {
        if (const std::optional<QString> place = form1::zipPlace(txtMember[9]->text())) txtMember[6]->setText(*place);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmForm1Entry::txtMedCode_Change() {
    if (txtMedCode->text().isEmpty()) {
        // An emptied code takes the focus back, but only on a visible screen, so that clearing the
        // box while the screen is hidden does not move the focus.
        if (isVisible()) txtMedCode->setFocus();
        return;
    }
    try {
        LoadMedicareType(txtMedCode->text());
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmForm1Entry::txtPatInfo1_Change() {
    try {
        SearchAdmissions();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmForm1Entry::optRelative_Click(int index) {
    // Once a member number is entered, the name and address belong to that member, so a change of
    // relationship neither copies nor clears them.
    if (!txtMemNumber->text().isEmpty()) return;
    try {
        // Option 0 means that the patient is the member. Choosing another one afterwards removes
        // the name and address copied from the patient; the place name goes with the zip code.
        if (index == 0) {
            LoadMemberFromPatient();
            return;
        }
        for (int i : {12, 5, 8, 11, 10, 9}) txtMember[size_t(i)]->clear();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

int frmForm1Entry::memberTypeCode() const {
    // The type box is editable, so its text can differ from the chosen entry. Only an exact match
    // counts as a choice: a typed NON-PHIC gives 0 even if an entry is still current.
    if (cmbType->currentIndex() < 0 || cmbType->currentText() != cmbType->itemText(cmbType->currentIndex())) return 0;
    return cmbType->currentData().toInt();
}

// ---- the admitting type ----

void frmForm1Entry::cmdUpdateMedicare_Click() {
    const QString key = txtPatInfo[0]->text().trimmed();
    if (key.isEmpty()) return;
    try {
        // the code as chosen or typed, unchecked (an empty code is sent too)
        const QString code = txtMedCode->text().trimmed().toUpper();
        {
            // The update and its log entry share one transaction, and commit is reached only when
            // both have succeeded. The inner block ends before the message box opens, so the
            // transaction object does not live on while the user reads it.
            db::Transaction t(db::shared(), QStringLiteral("frmForm1Entry.cmdUpdateMedicare"));
            UpdateMedicareType(key, code);
            modLookup::InsertUserLog(
                employee(), QStringLiteral("Data Entry: Update ") + key + QStringLiteral(" MedicareType to ") + code,
                key);
            t.commit();
        }
        ui::msg(QStringLiteral("Membership updated."), ui::Icon::Information, QStringLiteral("MESSAGE"));
        // Read back from the admission, so the boxes show what is now stored and not what was
        // typed.
        LoadAdmMedicareType();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// ---- look-ups ----

QString frmForm1Entry::searchTypeCode() const {
    // Uses the same match as memberTypeCode(), but never falls back to 0: a search for NON-PHIC
    // runs with the code of the first listed type, or with "1" when the list is empty.
    const int chosen = cmbType->currentIndex();
    if (chosen >= 0 && cmbType->currentText() == cmbType->itemText(chosen))
        return QString::number(cmbType->itemData(chosen).toInt());
    // none chosen: the library's first item
    const QList<form1::MemberTypeEntry> types = form1::memberTypeEntries();
    return types.isEmpty() ? QStringLiteral("1") : QString::number(types.first().code);
}

void frmForm1Entry::cmdMemberList_Click() {
    try {
        const QString number = MemberListLibrary().SearchMember(QString(), searchTypeCode());
        // An empty number means that none was picked; the boxes keep their contents and the focus
        // returns to the button.
        if (number.isEmpty()) {
            cmdMemberList->setFocus();
            return;
        }
        // Passing true keeps the place name found by the zip code when the member's record has
        // none.
        if (const std::optional<form1::MemberValues> m = form1::findMember(number)) setMemberFields(*m, true);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmForm1Entry::cmdMemberNumber_Click() {
    try {
        // A number already typed is searched at once, without the picker. Either way only the
        // account list changes; the member's boxes on the form are left alone.
        if (!txtMemberNumber->text().isEmpty()) {
            SearchMemberAccount(txtMemberNumber->text());
            return;
        }
        const QString number = MemberListLibrary().SearchMember(QString(), searchTypeCode());
        if (number.isEmpty()) {
            cmdMemberList->setFocus();
            return;
        }
        SearchMemberAccount(number);
        txtMemberNumber->setText(number);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmForm1Entry::cmdEmployerList_Click() {
    try {
        const QString number = EmployerList().ShowList();
        if (number.isEmpty()) {
            cmdEmployerList->setFocus();
            return;
        }
        if (const std::optional<form1::MemberValues> e = form1::findEmployer(number)) {
            txtEmplrNumber->setText(e->employerNumber);
            txtMember[14]->setText(e->employerName);
            txtMember[13]->setText(e->employerAddress);
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmForm1Entry::cmdMemFindZip_Click() {
    try {
        const QString zip = ZipSearchLibrary().SearchZipCode(QString());
        if (zip.isEmpty()) return;
        // the zip code's change shows its place name when the zip-code library knows it
        txtMember[9]->setText(zip);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmForm1Entry::cmdAttdngDr_Click() {
    try {
        const QString code = DoctorListLibrary().SearchDoctor(QString());
        comp::DoctorStore& doctors = DoctorLibrary();
        // LoadDoctor leaves the record in the doctor store, from which the two getters below read
        // it, so they are called only after it has succeeded.
        if (!code.isEmpty() && doctors.LoadDoctor(code)) {
            txtAttdngDrCode->setText(doctors.LoadedDoctorCode());
            txtAttdngDr->setText(doctors.LoadedDoctorName());
        }
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    // Also runs when the picker was left without a choice, and then checks the doctor already in
    // the boxes. An error above returns first and skips the check.
    checkDoctorPHICAccreExpiryDate();
}

void frmForm1Entry::checkDoctorPHICAccreExpiryDate() {
    form1::AccreditationVerdict v;
    try {
        v = form1::checkDoctorAccreditation(txtPatInfo[0]->text(), txtAttdngDrCode->text(), txtAttdngDr->text());
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    // The message comes before its effect: the user reads the reason first, and a refused doctor
    // disappears from the boxes afterwards.
    if (!v.text.isEmpty()) ui::msg(v.text, v.icon, v.title);
    switch (v.save) {
        case form1::AccreditationVerdict::Save::Kept:
            break;
        case form1::AccreditationVerdict::Save::Enabled:
            cmdCheckMDR->setEnabled(true);
            break;
        case form1::AccreditationVerdict::Save::Refused:
            // The doctor is removed along with the permission to save, so a refused name cannot
            // meet the required-field test in cmdCheckMDR_Click.
            cmdCheckMDR->setEnabled(false);
            txtAttdngDrCode->clear();
            txtAttdngDr->clear();
            break;
    }
}

void frmForm1Entry::cmdHelp_Click() {
    ui::screens().open(QStringLiteral("frmMedType"));
    // The picker's choice is read from its properties after open returns; a blank code means that
    // nothing was chosen.
    const QString code = ui::screens().property("frmMedType", "PHICCode").toString();
    if (code.trimmed().isEmpty()) return;
    txtMedCode->setText(code);
    txtMedDescription->setText(ui::screens().property("frmMedType", "PHICDescription").toString());
    // A code chosen here is stored on the admission at once, whereas a typed one waits for the
    // update button or the save.
    cmdUpdateMedicare_Click();
}

void frmForm1Entry::cmdSearch_Click() {
    ui::screens().open(QStringLiteral("frmSearch"), {{QStringLiteral("Search"), TextSearch->text()}});
    try {
        // Clearing comes before loading because loadMemberInformation fills the member's boxes
        // only when it finds a row; without it, the former member's details would stay under the
        // new patient.
        ClearMemberFields();
        if (g().Form1SelectionKey.isEmpty()) return;
        LoadPatientInfo();
        loadMemberInformation(g().Form1SelectedIDNum.trimmed(), txtPatInfo[1]->text().trimmed());
        LoadRelationship();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmForm1Entry::cmbType_DropDown() {
    try {
        LoadMemberInfo();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmForm1Entry::cmdCal_Click() { ui::startCalculator(ui::ProgramWindow::Minimized); }

// ---- the online member check ----

void frmForm1Entry::checkMember() {
    const comp::MemberCheckRequest request = form1::memberCheckRequest(txtMemNumber->text(), txtPatInfo[0]->text());
    // the screen keeps nothing of the answer: a check cancelled or answered empty says nothing
    {
        ui::Busy busy;
        fraWait->show();
        // Disabled so that a second save cannot start during the check. Each way out has to enable
        // it again and hide the wait frame.
        cmdCheckMDR->setEnabled(false);
        // Lets the wait frame be drawn before the call below holds up the event loop. User input
        // is excluded, so no click is handled in the middle of the check.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        try {
            MemberCheckLibrary().MemberCheckTrackingNumber(request);
        } catch (const std::exception& e) {
            fraWait->hide();
            cmdCheckMDR->setEnabled(true);
            ui::showError(e);
            return;
        }
        fraWait->hide();
        cmdCheckMDR->setEnabled(true);
    }
}

// ---- deleting a confinement in another hospital ----

void frmForm1Entry::cmdDelete_Click() {
    try {
        // Closed first, so that no editor is left on the row being removed. If the deletion
        // throws, the row stays in the grid, because both removals come after it.
        closeEditors();
        // the row leaves the grid; the other rows keep what the clerk typed, the member's later stored
        // ones with the order numbers the deletion gave them
        if (form1::DeleteConfinement(grid_))
            grid_.removeDeletedRow();
        else
            grid_.removeCurrentRow();
        showGrid();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// ---- refresh and closing ----

void frmForm1Entry::btnRefresh_Click() {
    if (g().IsAllowUserVerification) {
        // Reset before asking, so that an approval given earlier does not stay set for this
        // action.
        g().UserValidated = false;
        if (!revalidation::approve(QStringLiteral("Refresh Form 1"))) return;
    }
    if (!ui::yesNo(QStringLiteral("Are you sure?"), QStringLiteral("WARNING"), ui::Icon::None)) return;
    try {
        // Reached only after approval, where that is required, and a yes. A failed call shows the
        // error and keeps the screen open; a successful one closes it without saving what is in
        // the boxes.
        db::shared().call(QStringLiteral("Medicare..Medic_DeleteForm1Entry"), {txtPatInfo[0]->text().trimmed()});
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    unload();
}

void frmForm1Entry::cmdClose_Click() {
    try {
        modLookup::InsertUserLog(employee(), QStringLiteral("Exit Claim Form 1"), txtPatInfo[0]->text().trimmed());
    } catch (const std::exception& e) {
        // A failure to write the log is shown but does not keep the screen open.
        ui::showError(e);
    }
    unload();
}

// ---- the save ----

void frmForm1Entry::cmdCheckMDR_Click() {
    // The checks run from the admitting type to the relationship to the doctor, and the first that
    // fails ends the attempt before anything is written.
    if (txtMedCode->text().isEmpty()) {
        ui::msg(QStringLiteral("Please fill out the Admitting medicare type to proceed."), ui::Icon::None);
        return;
    }
    const bool related =
        std::any_of(optRelative.begin(), optRelative.end(), [](const QRadioButton* o) { return o->isChecked(); });
    // A missing relationship is shown only by the colour, without a message; choosing one and
    // saving again turns it black.
    paint(Picture1, !related);
    if (!related) return;
    // Tests the doctor's name, not the code, and only where the settings make the doctor part of
    // the form.
    if (g().EnablePFPHICValidCF1 && txtAttdngDr->text().isEmpty()) {
        txtAttdngDrCode->setFocus();
        paint(lblAttdngDoc, true);
        ui::msg(QStringLiteral("Attending Doctor is a required field! Please fill out to proceed."), ui::Icon::None);
        return;
    }
    if (!SaveForm1()) return;
    // The online check follows a successful save and leaves the screen open. Without it, the
    // success message is shown and the screen closes.
    if (g().ActivatePhase1) {
        checkMember();
        return;
    }
    ui::msg(QStringLiteral("Form 1 entry has been successfully saved.."), ui::Icon::None);
    unload();
}

bool frmForm1Entry::SaveForm1() {
    if (g().IsAllowUserVerification) {
        g().UserValidated = false;
        if (!revalidation::approve(QStringLiteral("Save Form 1"))) return false;
    }
    // a number of blanks is no number: nothing is written
    if (txtMemNumber->text().trimmed().isEmpty()) {
        txtMemNumber->setFocus();
        paint(lblMember14, true);
        return false;
    }
    try {
        // The new stamp replaces the old one because the screen can stay open after a save: a
        // second save then sends the stamp of the row just written.
        changeStamp_ = form1::SaveForm1(values(), grid_, employee());
    } catch (const std::exception& e) {
        ui::showError(e);
        return false;
    }
    return true;
}

form1::Form1Values frmForm1Entry::values() const {
    form1::Form1Values v;
    // Numbers and codes are trimmed, whereas names, addresses and the footer go as typed. Nothing
    // is checked here; the callers do that first.
    v.idNum = txtPatInfo[0]->text().trimmed();
    v.hospNum = txtPatInfo[1]->text().trimmed();
    form1::MemberValues& m = v.member;
    m.memberNumber = txtMemNumber->text().trimmed();
    m.lastName = txtMember[12]->text();
    m.firstName = txtMember[5]->text();
    m.middleName = txtMember[8]->text();
    m.street = txtMember[11]->text();
    m.barangay = txtMember[10]->text();
    m.zipCode = txtMember[9]->text();
    m.placeName = txtMember[6]->text();
    m.birthDate = dtpBday->date();
    // Index 1 is the female option, the same order the loading methods use when they set it.
    m.female = optPat[1]->isChecked();
    m.employerNumber = txtEmplrNumber->text().trimmed();
    m.employerName = txtMember[14]->text();
    m.employerAddress = txtMember[13]->text();
    m.employerContact = txtEmpContactNum->text();
    // A type that matches no entry is sent as 0, the value that loadMemberInformation shows as
    // NON-PHIC.
    v.memberTypeCode = memberTypeCode();
    for (int i = 0; i < 4; ++i)
        if (optRelative[size_t(i)]->isChecked()) v.relationship = form1::relationshipCodes()[i];
    v.attendingDoctor = txtAttdngDrCode->text().trimmed();
    v.receivedBy = txtMember[15]->text();
    v.receivedDate = dtpReceived->date();
    v.footer = txtFooter_CF1->text();
    // Put in upper case and trimmed as in cmdUpdateMedicare_Click, so both ways of storing the
    // code write it alike.
    v.admittingTypeCode = txtMedCode->text().trimmed().toUpper();
    v.pxPin = txtPxPIN->text();
    v.changeStamp = changeStamp_;
    return v;
}

// ---- the other-hospital grid's rows, saved and checked ----

void frmForm1Entry::SaveOtherInfo_New() {
    // Passes the rows held in grid_, not the cells shown in geList, so only what has reached grid_
    // is saved.
    form1::SaveOtherInfo_New(db::shared(), grid_, employee(), txtPatInfo[0]->text(), txtPatInfo[1]->text());
}

bool frmForm1Entry::CheckConfinementOtherHospital() const { return form1::CheckConfinementOtherHospital(grid_); }
