// The all-case-rates claim entry screen: the design state, the handlers of the header, the diagnosis
// grid and the dialog buttons, and the load sequence. The controls are built in frmEntryACRLayout.cpp.
#include "frmEntryACR.h"

#include "ClaimDoctorsData.h"
#include "ClaimPeriod.h"
#include "ClaimStore.h"
#include "ClaimsData.h"
#include "Components.h"
#include "Connection.h"
#include "EntryColumns.h"
#include "EntryFields.h"
#include "EntryForm.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "MemberTypeStore.h"
#include "Messages.h"
#include "Transaction.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using ui::kit::button;
using ui::kit::frame;
using ui::kit::label;
using ui::kit::namedLabel;
using ui::kit::rows;
using ui::kit::setOption;

namespace {

// Builds the caller name handed to the database calls: the step "cmdDelete_Click" gives
// "frmEntryACR.cmdDelete_Click".
QString sqlCaller(const char* step) { return QStringLiteral("frmEntryACR.") + QLatin1String(step); }

}  // namespace

// ---------------------------------------------------------------- design state

void frmEntryACR::resetControls() {
    // Blocked until the method returns, so going back to tab 0 near the end does not run
    // stMed_Click, which would also move the focus. The pages are therefore enabled by hand right
    // after that step.
    const QSignalBlocker tabs(stMed);
    // Has to come first: the settings further down are exceptions laid over the general reset,
    // such as the ticked chkHideDoctor and the chosen optHemo[0], and would be lost if it ran
    // after them.
    entrysupport::ControlMaker{texts_, checks_, optionGroups_, dates_}.reset(true);
    // the package boxes keep the case-rate table's lists (the load reads the table again and replaces
    // them only where the table changed): only their choice is undone
    for (QComboBox* box : {cmbpackage[0], cmbpackage[1], cmbPackageID[0], cmbPackageID[1]}) {
        // With its signals blocked, a name box does not pass its index on to the code box beside
        // it, so all four boxes are listed and reset one by one.
        const QSignalBlocker block(box);
        box->setCurrentIndex(-1);
    }
    for (QComboBox* box : {cmbType, cmbTotalPF[0], cmbTotalPF[1], cmbTotalMedicare[0], cmbTotalMedicare[1]}) {
        // Clearing cmbType unblocked would run cmbType_Click for an empty member type in the
        // middle of the reset.
        const QSignalBlocker block(box);
        box->clear();
        // Text typed into an editable box need not belong to a list item, so it is emptied
        // separately from the list.
        if (box->isEditable()) box->setEditText(QString());
    }
    txtFooter->clear();
    lblStatus->clear();
    // design state of what loading shows, hides, enables or moves
    chkprintTrackingNumberForm2->setEnabled(true);
    cmdPrintClaim->show();
    cmdChkMDR->hide();
    lblTrackingNumber->hide();
    fraPrint->hide();
    fraWait->hide();
    fraTrans->hide();
    fraTrans->setTitle(QStringLiteral("SSS -Transmittal Category"));
    optOptions[2]->setText(QStringLiteral("Self Employed"));
    RAVO[0]->hide();
    RAVO[1]->hide();
    chkrefile->show();
    FramePBEF->show();
    chkCashMeds->show();
    // loadScreen moves the two options down to 370 twips when cash medicines are not allowed. The
    // screen can be loaded again for another claim, so the design height of 240 has to be restored
    // here.
    optPTBYes->move(twips::toPixels(120), twips::toPixels(240));
    optPTBNo->move(twips::toPixels(1100), twips::toPixels(240));
    chkCashMeds->move(twips::toPixels(120), twips::toPixels(540));
    fraCondition->setEnabled(true);
    fraCase->setEnabled(true);
    cmdMedDiag->setEnabled(true);
    txtRelationshipDescription->setEnabled(false);
    txtReasonforSigning->setEnabled(false);
    // the boxes an option or check box opens stay closed until it is chosen
    for (QLineEdit* box : txtProcedures) box->setReadOnly(true);
    for (QLineEdit* box : {txtReferringHCI, txtReferringHCIAddress, txtReferralReason}) box->setReadOnly(true);
    txtReferredIHCPAccreCode->setEnabled(false);
    txtReferredHCIName->setEnabled(false);
    txtNTPCardNo->setEnabled(false);
    txtFilterCardNo->setEnabled(false);
    // These are the boxes chkNewbornCP_Click opens when the third newborn box is ticked; the two
    // lists have to stay in step.
    for (QWidget* w : {static_cast<QWidget*>(txtNHSRegCardNo), static_cast<QWidget*>(chkNHSTRightEarP),
                       static_cast<QWidget*>(chkNHSTRightEarR), static_cast<QWidget*>(chkNHSTRightEarNP),
                       static_cast<QWidget*>(chkNHSTLeftEarP), static_cast<QWidget*>(chkNHSTLeftEarR),
                       static_cast<QWidget*>(chkNHSTLeftEarNP)})
        w->setEnabled(false);
    // Takes off the colours painted on captions and frames as marks, such as the red Label21 of an
    // empty card number, so that a mark made for one claim does not show on the next.
    for (QWidget* w :
         {static_cast<QWidget*>(Frame3), static_cast<QWidget*>(lblPatInfo14), static_cast<QWidget*>(Label21),
          static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Label31), static_cast<QWidget*>(lblMember[4]),
          static_cast<QWidget*>(lblMember[9]), static_cast<QWidget*>(lblMember[10]), static_cast<QWidget*>(lblMemNum),
          static_cast<QWidget*>(fraDx[0])})
        w->setStyleSheet(QString());
    // the print options as they stand at every opening
    setOption(OptPrint[1], true);
    setOption(optHemo[0], true);
    chkHideDoctor->setChecked(true);
    chkprintTrackingNumberForm2->setChecked(true);
    cmdPrintClaim->setEnabled(true);
    stMed->setCurrentIndex(0);
    for (int i = 0; i < 4; ++i) frmMain[i]->setEnabled(i == 0);
    for (GridEntry* grid : {geDx, geCharges, geDoctors, geDoctorsNew}) {
        // Row 0 is the heading and entries start at row 1, so a count of 1 leaves a grid without
        // entries.
        grid->setRowCount(1);
        grid->ClearCells();
    }
}

// ---------------------------------------------------------------- handlers

void frmEntryACR::connectHandlers() {
    // the filed flag is written at each change of the box: the user's here, the loading's through
    // entrysupport::loadFiledBox
    connect(chkFiled, &QCheckBox::clicked, this, &frmEntryACR::chkFiled_Click);
    // This signal also follows changes made by code, not just the user's choice, which is why the
    // places that empty the box block its signals first.
    connect(cmbType, &QComboBox::currentIndexChanged, this, &frmEntryACR::cmbType_Click);
    for (int i = 0; i < 3; ++i)
        connect(chkNewbornCP[i], &QCheckBox::toggled, this, [this, i] { chkNewbornCP_Click(i); });
    for (int i = 0; i < 2; ++i) {
        // The name box and the hidden code box list the same packages in the same order, so
        // copying the index keeps the code in step with the name, whether the user or the loading
        // changed it.
        connect(cmbpackage[i], &QComboBox::currentIndexChanged, this,
                [this, i](int index) { cmbPackageID[i]->setCurrentIndex(index); });
        // This signal comes from the user's choice and not from a selection made by code, so
        // loadScreen has to call the handler itself once the packages are preset.
        connect(cmbpackage[i], &QComboBox::activated, this, [this, i] { cmbPackage_Click(i); });
    }
    connect(stMed, &QTabWidget::currentChanged, this, &frmEntryACR::stMed_Click);
    connect(txtDays, &QLineEdit::textChanged, this, &frmEntryACR::txtDays_Change);
    for (QRadioButton* b : optTBDots) connect(b, &QRadioButton::toggled, this, &frmEntryACR::optTBDots_Click);
    // While one of the two options is chosen, the caption is red as long as the card number is
    // empty: typing the first character removes the colour and deleting the last one brings it
    // back. With neither option chosen the caption is left to optTBDots_Click.
    connect(txtNTPCardNo, &QLineEdit::textChanged, this, [this] {
        if (optTBDots[0]->isChecked() || optTBDots[1]->isChecked())
            Label21->setStyleSheet(txtNTPCardNo->text().isEmpty() ? QStringLiteral("color: rgb(255, 0, 0)")
                                                                  : QString());
    });
    connect(cmdCancel, &QPushButton::clicked, this, &frmEntryACR::close);
    connect(Command3, &QPushButton::clicked, fraPrint, &QWidget::hide);
    connect(cmdSave, &QPushButton::clicked, this, &frmEntryACR::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmEntryACR::cmdPrint_Click);
    connect(cmdPrintClaim, &QPushButton::clicked, this, &frmEntryACR::cmdPrintClaim_Click);
    connect(cmdChkMDR, &QPushButton::clicked, this, &frmEntryACR::cmdChkMDR_Click);
    connect(txtMedCode, &QLineEdit::returnPressed, this, &frmEntryACR::txtMedCode_Enter);
    connect(cmdHelp, &QPushButton::clicked, this, &frmEntryACR::cmdHelp_Click);
    connect(cmdUpdateMedicare, &QPushButton::clicked, this, &frmEntryACR::cmdUpdateMedicare_Click);
    connect(cmdMedDiag, &QPushButton::clicked, this, &frmEntryACR::cmdMedDiag_Click);
    connect(geDx, &GridEntry::CellKeyPress, this, [this](int& key) { geDx_KeyPress(key); });
    connect(geDx, &GridEntry::CellClick, this, &frmEntryACR::geDx_Click);
    connect(geDx, &GridEntry::CellLeave, this, &frmEntryACR::geDx_ValidateCell);
    connect(cmdICDSearch, &QPushButton::clicked, this, &frmEntryACR::cmdICDSearch_Click);
    connect(txtAdmDx, &QLineEdit::returnPressed, this, [this] { geDx->setFocus(); });
    connect(Command1, &QPushButton::clicked, this, &frmEntryACR::Command1_Click);
    connect(cmdServicesEntry, &QPushButton::clicked, this, &frmEntryACR::cmdServicesEntry_Click);
    connect(cmdMD, &QPushButton::clicked, this, &frmEntryACR::cmdMD_Click);
    connect(cmdAddDoc, &QPushButton::clicked, this, &frmEntryACR::cmdAddDoc_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmEntryACR::cmdDelete_Click);
    connectGridHandlers();
    connectFieldHandlers();
}

// ---------------------------------------------------------------- admitting member type, dialog buttons

void frmEntryACR::txtMedCode_Enter() {
    // A code found in the table is applied to the claim at once; an unknown one opens the pick
    // list instead, and the update then follows only if a type is picked there.
    if (isExistsPHICTable(txtMedCode->text()))
        cmdUpdateMedicare_Click();
    else
        cmdHelp_Click();
}

void frmEntryACR::cmdHelp_Click() {
    if (entryfields::pickAdmittingType(headerBoxes())) cmdUpdateMedicare_Click();
}

void frmEntryACR::cmdUpdateMedicare_Click() {
    entryfields::AdmittingTypeRules rules;
    rules.auditTrail = true;
    entryfields::updateAdmittingTypeCommand(headerBoxes(), IdNum().trimmed(), rules);
}

// ---------------------------------------------------------------- the diagnosis grid

namespace {
// Column positions in the diagnosis grid. Columns 6 to 9 are the four laterality cells; the
// columns between the code and these, 3 to 5, are read by number in rowAboveAllowsLaterality.
constexpr int kDxDescription = 1, kDxCode = 2, kDxFirstSide = 6, kDxLastSide = 9;
// The mark is the cell's own text. There is no separate state, so comparing the text with this
// value is how a set mark is recognised.
const QString kMarked = QStringLiteral("X");
}  // namespace

bool frmEntryACR::lookUpDiagnosisCode() { return entrygrids::lookUpDiagnosisCode(geDx); }

// Works by exclusion: the tests name the states of the row above that refuse a mark, and whatever
// passes them all is allowed. A row above with just a description and its code passes; one with a
// description but no code is stopped by the first test.
bool frmEntryACR::rowAboveAllowsLaterality() const {
    const int r = geDx->CurrentRow() - 1;
    // From row 1 the row above would be the heading, which has nothing to check.
    if (r < 1) return true;
    auto filled = [&](int c) { return !geDx->CellText(r, c).isEmpty(); };
    const bool desc = filled(1), code = filled(2), rvs = filled(3), proc = filled(4), date = filled(5);
    bool anyMarkEmpty = false, allMarksEmpty = true;
    for (int c = kDxFirstSide; c <= kDxLastSide; ++c) {
        anyMarkEmpty = anyMarkEmpty || !filled(c);
        allMarksEmpty = allMarksEmpty && !filled(c);
    }
    if (desc && !code) return false;
    // A description without a code has already been refused, so this catches a row above that is
    // blank in columns 1 to 5. It would get past this test with all four sides filled, but
    // toggleLaterality leaves one mark at most.
    if (!code && !rvs && !proc && !date && anyMarkEmpty) return false;
    // A code together with an entry in column 3 needs column 4 or 5 filled as well before the next
    // row may be marked.
    if (code && rvs && !proc && !date && anyMarkEmpty) return false;
    if (!desc && code && rvs && proc && date) return false;
    // Reached with columns 3 to 5 filled only when the code is empty, since the test before has
    // taken the rows with a code. Such a row needs at least one side marked: with an X in column 7
    // it passes, with none it is refused.
    if (!desc && rvs && proc && date && allMarksEmpty) return false;
    return true;
}

// Rewrites all four side cells, which keeps the rule of one mark per row. With an X in column 7,
// choosing column 6 leaves an X in 6 alone; choosing 6 again finds it marked and leaves all four
// empty.
void frmEntryACR::toggleLaterality() {
    const int r = geDx->CurrentRow();
    // Read before the loop, because the loop moves the current column through 6 to 9 so that
    // setCurrentText reaches the cell just written.
    const int chosen = geDx->CurrentColumn();
    for (int c = kDxFirstSide; c <= kDxLastSide; ++c) {
        geDx->setCurrentColumn(c);
        const bool mark = c == chosen && geDx->CellText(r, c) != kMarked;
        geDx->setCellText(r, c, mark ? kMarked : QString());
        geDx->setCurrentText(geDx->CellText(r, c));
    }
}

// Enter is handled by the grid's own step first. After that a key counts as a click on the current
// cell, Enter included, so typing in a side column toggles its mark; the isAllowFieldsCF2 setting
// turns this second part off.
void frmEntryACR::geDx_KeyPress(int keyAscii) {
    if (keyAscii == 13) entrygrids::diagnosisKeyEnter(geDx);
    if (g().isAllowFieldsCF2) return;
    geDx_Click();
}

void frmEntryACR::geDx_Click() {
    const int c = geDx->CurrentColumn();
    if (c >= kDxFirstSide && c <= kDxLastSide && rowAboveAllowsLaterality()) toggleLaterality();
}

void frmEntryACR::geDx_ValidateCell() { lookUpDiagnosisCode(); }

void frmEntryACR::cmdICDSearch_Click() { entrygrids::icdSearch(geDx); }

QString frmEntryACR::GetICDDescription(const QString& code) { return entrygrids::icdDescription(code); }

void frmEntryACR::cmdMedDiag_Click() {
    // the viewer hands its admission diagnosis over when it loads and its diagnoses when it closes
    try {
        ui::screens().open(QStringLiteral("frmDiagnosis"), {{QStringLiteral("IdNum"), txtPatInfo[0]->text().trimmed()},
                                                            {QStringLiteral("OptView"), 1}});
    } catch (const std::exception& ex) {
        ui::showError(ex);
    }
}

void frmEntryACR::Command1_Click() {
    ui::safely([this] { ui::screens().open(QStringLiteral("frmProcedures"), {{QStringLiteral("IdNum"), IdNum()}}); });
}

void frmEntryACR::cmdServicesEntry_Click() { entrygrids::openDoctorServices(txtPatInfo[0]->text(), geDoctors); }

// Appends one blank row and puts the cursor on its code column. With two doctors the row count is
// 3, last is 2, and the new entry becomes row 3 of a count of 4.
void frmEntryACR::cmdAddDoc_Click() {
    GridEntry* grid = geDoctorsNew;
    if (grid->CellText(1, 0).isEmpty() && grid->RowCount() == 2) {
        ui::msg(QStringLiteral("Please enter at least one doctor."), ui::Icon::Information, QStringLiteral("TITLE"));
        return;
    }
    const int last = grid->RowCount() - 1;
    // A last row still without a code is there to be filled, so no further blank row is put below
    // it.
    if (grid->CellText(last, 1).isEmpty()) return;
    grid->setRowCount(last + 2);
    grid->setCurrentRow(last + 1);
    grid->setCurrentColumn(1);
    grid->setFocus();
}

// Removes the current row's doctor from the database first and from the grid afterwards. A failure
// shows its message and returns early, so the row stays visible while the deletion is not
// confirmed.
void frmEntryACR::cmdDelete_Click() {
    GridEntry* grid = geDoctorsNew;
    const int r = grid->CurrentRow();
    const QString code = grid->CellText(r, 1).trimmed();
    if (code.isEmpty()) {
        ui::msg(QStringLiteral("Please select a Doctor."), ui::Icon::None);
        return;
    }
    if (!ui::yesNo(QStringLiteral("Are you sure to remove this Doctor?"), QStringLiteral("Message"), ui::Icon::None))
        return;
    const QString key = IdNum().trimmed();
    try {
        // The deletion and its user log entry come before one commit, which is reached only when
        // neither of them throws.
        db::Transaction t(db::shared(), sqlCaller("cmdDelete_Click"));
        database::claimdoctors::deleteClaimDoctor(db::shared(), key, code, sqlCaller("cmdDelete_Click"));
        modLookup::InsertUserLog(
            CurrentUser().EmployeeCode(),
            QStringLiteral("Data Entry: Deleted Doctor ") + code + QLatin1Char(' ') + grid->CellText(r, 2).trimmed(),
            key);
        t.commit();
    } catch (const std::exception& ex) {
        ui::showError(ex);
        return;
    }
    // A count of 2 means this is the single doctor row. Its cells are emptied instead of the row
    // being removed, so that the grid keeps a row to type into.
    if (grid->RowCount() == 2) {
        for (int c = 1; c < grid->ColumnCount(); ++c) grid->setCellText(r, c, QString());
    } else {
        grid->RemoveRow(r);
    }
}

void frmEntryACR::cmdMD_Click() {
    ui::screens().open(QStringLiteral("frmDoctorsFee"), {{QStringLiteral("IdNum"), IdNum()}});
}

void frmEntryACR::chkFiled_Click() { entrysupport::setFiled(IdNum(), chkFiled->isChecked()); }

void frmEntryACR::cmbType_Click() {
    if (!entry::EntryOptions::allCaseRates().transmittalCategory) return;
    entryfields::showTransmittalFrame(headerBoxes(), cmbType->currentText(), cmbType->currentText());
}

// Shared by the three newborn boxes; it ignores which one changed and works everything out from
// their present state. The second box opens the filter card number, the third the hearing fields,
// and closing a group also empties it so that no hidden choice remains. For a claim the store does
// not hold yet, the first box sets all the essential care boxes; those of a stored claim are left
// alone.
void frmEntryACR::chkNewbornCP_Click(int) {
    txtFilterCardNo->setEnabled(chkNewbornCP[1]->isChecked());
    if (!chkNewbornCP[1]->isChecked()) txtFilterCardNo->clear();
    const bool hearing = chkNewbornCP[2]->isChecked();
    const std::array<QCheckBox*, 6> ears{chkNHSTRightEarP, chkNHSTRightEarR, chkNHSTRightEarNP,
                                         chkNHSTLeftEarP,  chkNHSTLeftEarR,  chkNHSTLeftEarNP};
    txtNHSRegCardNo->setEnabled(hearing);
    if (!hearing) txtNHSRegCardNo->clear();
    for (QCheckBox* box : ears) {
        if (!hearing) box->setChecked(false);
        box->setEnabled(hearing);
    }
    // a plain look-up: opening the claim here would take another workstation's newer stamp mid-edit
    if (!ClaimLibrary().ClaimExists(IdNum()))
        for (QCheckBox* box : chkEssentialNBCare) box->setChecked(chkNewbornCP[0]->isChecked());
}

void frmEntryACR::stMed_Click() {
    const int shown = stMed->currentIndex();
    // There are four of these pages. A tab index above 3 matches none of them and disables them
    // all.
    for (int i = 0; i < 4; ++i) frmMain[i]->setEnabled(i == shown);
    moveTabFocus();
}

// Runs at every change of the text. It can turn FieldsValid off and name the field, but it never
// turns it on again: that is left to CheckConfinementDays.
void frmEntryACR::txtDays_Change() {
    if (entryfields::markConfinementDays(txtDays, Frame3, lblPatInfo14)) return;
    FieldsValid = false;
    MissingFieldText = QStringLiteral("(Confinement Days)");
}

// Sets the flag to true before checking, because the check itself can only lower it; without this
// a failure from earlier text would outlast its correction.
void frmEntryACR::CheckConfinementDays() {
    FieldsValid = true;
    txtDays_Change();
}

// Reads both options, so it does not matter which of them sent the signal. With neither chosen,
// clearing the number does run the text handler, but that one does nothing without a chosen
// option, so the caption's colour is removed here.
void frmEntryACR::optTBDots_Click() {
    if (optTBDots[0]->isChecked() || optTBDots[1]->isChecked()) {
        txtNTPCardNo->setEnabled(true);
        return;
    }
    txtNTPCardNo->clear();
    txtNTPCardNo->setEnabled(false);
    Label21->setStyleSheet(QString());
}

void frmEntryACR::cmbPackage_Click(int index) {
    if (!claimperiod::afterBenefitsDate(mdlMembers::GetAdmissionDate(g().CurrentIDNum))) return;
    // The code box already shows the new choice here, because the index change is signalled before
    // the user's activation. Of the two lists, the one handled last decides whether the case frame
    // is open. For admissions that do not pass the date test the frame stays as it is.
    fraCase->setEnabled(entrysupport::isNoPackage(cmbPackageID[index]->currentText()));
}

// ---------------------------------------------------------------- the load sequence

QString frmEntryACR::IdNum() const { return g().CurrentIDNum; }
// The screen keeps no key of its own: setting it changes the current claim for the whole program,
// and the handlers read it anew at each use.
void frmEntryACR::setIdNum(const QString& v) { g().CurrentIDNum = v; }

// Fills the screen in a fixed order, as later steps read controls that earlier ones have set. An
// exception anywhere in the sequence shows its message and ends the filling; what was loaded by
// then stays, and the clean-up and placing of the window still follow.
void frmEntryACR::loadScreen() {
    resetControls();
    try {
        // the phase switch
        if (g().ActivatePhase1_2) {
            chkprintTrackingNumberForm2->setChecked(true);
            chkprintTrackingNumberForm2->setEnabled(false);
            cmdPrintClaim->hide();
            cmdChkMDR->show();
            lblTrackingNumber->show();
        }
        // the claim's row and its computation's row, each read once for the loaders below
        opening_ = entry::OpeningRows::read(IdNum());
        // Emptied when the claim has no computation, so that the user of a claim opened before
        // does not linger in the program-wide value.
        g().ActualUserID = opening_.computation ? opening_.computation->savedBy : QString();  // the computing user
        GetICDRVSInfo();  // the provisional case-rate codes
        fraWait->move(twips::toPixels(2730), twips::toPixels(2940));
        // the module values
        EntrySaved = false;
        PendingTrackingNumber.clear();
        SkipTabFocusOnce = true;
        EmployerNumberFocusFlag = false;
        EmployerNameFocusFlag = false;
        DiagnosisHasCodes = false;
        FieldsValid = true;
        MissingFieldText.clear();
        ActualCaseType.clear();
        ActualIsPTB.clear();
        lblStatus->setText(QString());
        // the grids
        setUpDiagnosisGrid();
        setUpChargesGrid();
        DoctorsGrid_Init();
        DoctorsNewGrid_Init();
        // the member types
        {
            const QSignalBlocker block(cmbType);
            cmbType->clear();
        }
        LoadMemberInfo();
        cmdMedDiag->setEnabled(GetDiagnosis(IdNum()));  // the medical-records button
        // the packages, preset by the computation's case rates only: without one ("1") none is chosen
        const auto [firstSaved, secondSaved] = modLookup::GetICDRVSCodes(
            opening_.computation ? opening_.computation->savedCaseRateCodes : std::pair<QVariant, QVariant>());
        // The first list goes before the second: its load reads the models both share, and its
        // selection keeps the package found, which the second can reuse when it has the same code.
        LoadFirstPackageList();
        SelectFirstPackage(firstSaved);
        LoadSecondPackageList();
        SelectSecondPackage(secondSaved);
        SetNewbornDefaults();
        LoadInfo(IdNum());
        // the member type the claim's row holds, read once for both steps that show it
        const std::optional<QString> storedType =
            opening_.claim ? std::optional(opening_.claim->memberType) : std::nullopt;
        // Member types count from 1 and list positions from 0, so type 3 stands at index 2. The
        // type box must have been filled by now.
        entrysupport::selectIndex(cmbType, mdlMembers::patientMemberType(storedType) - 1);
        // Selecting by code does not send the signal this handler listens to, so the case frame is
        // set here, from the first package.
        cmbPackage_Click(0);
        // the stored values beside the claim store's: Claim Form 1's member number (else the one the
        // claim gave), the member and the employer, the marks, the footer remarks, the case-rate codes
        entry::EntryForm form;
        // The form starts with the number already on the screen, so the claim's own number is what
        // it holds unless Claim Form 1 supplies another.
        form.values.memberNumber = txtMemNumber->text();
        form.load(IdNum(), opening_);
        const entry::EntryValues& stored = form.values;
        if (form.hasForm1) txtMemNumber->setText(stored.memberNumber);
        // Without a member found, the fields keep what the earlier loaders put there instead of
        // being blanked.
        if (form.hasMember) {
            txtMember[0]->setText(stored.memberLastName);
            txtMember[7]->setText(stored.memberFirstName);
            txtMember[8]->setText(stored.memberMiddleName);
            txtMember[1]->setText(stored.memberStreet);
            txtMember[2]->setText(stored.memberBarangay);
            txtMember[3]->setText(stored.memberZipCode);
            txtMember[4]->setText(stored.memberPlace);
            txtBday->setText(dates::text(stored.memberBirth));
            entrysupport::setPicker(dtpBday, stored.memberBirth);
            txtEmplrNumber->setText(stored.employerNumber);
            // Any value other than F, an empty one included, chooses the first option.
            setOption(stored.memberSex == QLatin1String("F") ? optPat[1] : optPat[0], true);
        }
        if (form.hasEmployer) {
            txtMember[5]->setText(stored.employerName);
            txtMember[6]->setText(stored.employerAddress);
        }
        entrysupport::loadFiledBox(chkFiled, IdNum(), form.filed);
        txtFooter->setPlainText(stored.footerRemarks);
        LoadMemberType(storedType);
        LoadAdmMedicareType();
        LoadConfinementInfo();
        LoadPatientBirthday();
        if (form.hasCaseRateCodes) {
            // The code box's present text goes in beside the stored code, so whatever fills the
            // box has to run before this point.
            txtICDFirst->setText(entrysupport::shownCaseRate(stored.firstCaseRate, txtICDFirst->text()));
            txtICDSecond->setText(entrysupport::shownCaseRate(stored.secondCaseRate, txtICDSecond->text()));
            txtICDFirstAdd->setText(stored.firstCaseRateAddOn);
            txtICDSeconAdd->setText(stored.secondCaseRateAddOn);
        }
        if (form.hasTags) {
            chkrefile->setVisible(form.transmitted);
            // Sets the filed box a second time. For a claim with tags the transmitted mark
            // replaces the filed mark loaded above, so this step has to stay the later one.
            entrysupport::loadFiledBox(chkFiled, IdNum(), form.transmitted);
            chkrefile->setChecked(stored.refiled);
        }
        // PBEF
        if (g().EnablePBEF && claimperiod::pbefDateReached(dtpAdm->date())) {
            // Depends on the date in the admission picker as well as on the setting, so the test
            // has to follow the steps that load the admission.
            FramePBEF->show();
            LoadPBEFnfo();
        } else {
            FramePBEF->hide();
        }
        stMed->setCurrentIndex(0);  // the first tab
        // cash medicines
        if (!g().isAllowCashMeds) {
            chkCashMeds->hide();
            // Closes the gap left by the hidden box: both options move down from 240 to 370 twips
            // and keep their horizontal position.
            optPTBNo->move(optPTBNo->x(), twips::toPixels(370));
            optPTBYes->move(optPTBYes->x(), twips::toPixels(370));
        }
        // the transmittal category
        if (form.options().transmittalCategory) {
            // Takes the member type from the box's shown text, so it must come after the type has
            // been selected.
            Medic_GetTransmittalCategory(IdNum().trimmed(), cmbType->currentText().trimmed());
            fraTrans->show();
        }
        // the client's pay options
        RAVO[0]->setVisible(form.options().payOptions);
        RAVO[1]->setVisible(form.options().payOptions);
        // Repeated once the fields are loaded, so that the flag reflects the final number of days
        // and not a value passed through on the way.
        CheckConfinementDays();
        // the consent signer fields
        txtConsentARName->setEnabled(false);
        OptConsentSB[0]->setEnabled(false);
        OptConsentSB[1]->setEnabled(false);
        // An invalid time means not read in this opening. It is reset ahead of the consent's
        // loader so that the time from an earlier claim is not taken for the present one.
        consentNow_ = QDateTime();
        LoadPatientPIN();
        LoadConsent();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Stands after the catch block so that the rows are dropped after a failed load too and cannot
    // serve a later claim.
    opening_ = {};
    // as wide as its pages need to show their fields across, then centred by that width
    ui::widenToPages(this);
    ui::centreAtTop(this);
}
