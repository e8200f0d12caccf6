// The old-format claim entry screen: the design state, the opening sequence, the handlers of its
// fields, tabs and grids, the keys and the closing. The controls are built in frmOldEntryLayout.cpp,
// the loading in frmOldEntryLoad.cpp, the save and the print in frmOldEntrySave.cpp.
#include "frmOldEntry.h"

#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EntryFields.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Keys.h"
#include "Kit.h"
#include "MemberTypeStore.h"
#include "Messages.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

using ui::kit::setOption;

namespace {
// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter.
bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
}  // namespace

// The key lives in the program-wide state and not in this object, so setting it here changes the
// current claim for other readers of g() too, and a change made elsewhere shows here at once.
QString frmOldEntry::IdNum() const { return g().CurrentIDNum; }
void frmOldEntry::setIdNum(const QString& v) { g().CurrentIDNum = v; }

// ---------------------------------------------------------------- design state

void frmOldEntry::resetControls() {
    // Going back to the first tab below would otherwise run stMed_Click, which disables the other
    // pages and moves the focus.
    const QSignalBlocker tabs(stMed);
    entrysupport::ControlMaker{texts_, checks_, optionGroups_, dates_}.reset(false);
    // loadScreen hides chkCashMeds when cash medicines are not allowed. Showing the boxes again
    // here lets the next opening decide afresh.
    for (QCheckBox* box : checks_) box->show();
    {
        // Clearing a filled list changes its current index, which would run cmbType_Click with an
        // empty member type.
        const QSignalBlocker block(cmbType);
        cmbType->clear();
    }
    txtAdmDx->clear();
    txtFooter->clear();
    lblStatus->clear();
    fraPrint->hide();
    fraTrans->hide();
    fraTrans->setTitle(QStringLiteral("SSS -Transmittal Category"));
    optOptions[2]->setText(QStringLiteral("Self Employed"));
    setOption(optOptions[0], true);
    setOption(OptPrint[1], true);
    fraCondition->setEnabled(true);
    cmdMedDiag->setEnabled(true);
    lblMember0->setText(QStringLiteral("OWWA #"));
    stMed->setCurrentIndex(0);
    // The pages start out enabled together. From the first tab change on, stMed_Click leaves just
    // the shown one enabled.
    for (QWidget* page : frmMain) page->setEnabled(true);
    for (GridEntry* grid : {geDx, geCharges, geDoctors}) {
        grid->setRowCount(1);
        grid->ClearCells();
    }
}

// ---------------------------------------------------------------- the opening

void frmOldEntry::loadScreen() {
    // This stands before the try block, so a load that fails part way does not leave the previous
    // claim's entries in the controls.
    resetControls();
    try {
        // the claim's charge work rows for the user who computed it
        const QString user = mdlMembers::GetActualUserID(IdNum());
        ClaimLibrary().ClaimCharges().PrepareActualCharges(IdNum(), user);
        // These flags describe what happened during one showing, so they go back to their starting
        // values before the new claim is read.
        ReturnToEmployerNumber = false;
        ReturnToEmployerName = false;
        DiagnosisTextHasCodes = false;
        SkipTabFocus = true;
        EntrySaved = false;
        StoredIsPTB.clear();
        lblStatus->clear();
        // the grids, their widths from the widths they show with
        ui::placeLayouts(this);
        entrygrids::setUpOldFormatDiagnosisGrid(geDx);
        entrygrids::setUpOldFormatChargesGrid(geCharges, IdNum());
        setUpDoctorsGrid();
        // the member types, the first chosen
        entryfields::fillMemberTypes(cmbType);
        // The button can be used only when the claim has medical records diagnoses to take over.
        cmdMedDiag->setEnabled(GetDiagnosis(IdNum()));
        LoadInfo(IdNum());
        // The calculation is run by hand once the claim is loaded, because it depends on the PTB
        // option and the cash medicines box as well as on the grid.
        geCharges_CellChanged();
        // the filed flag as stored; ticking the box is its click, which writes it back
        entrysupport::loadFiledBox(chkFiled, IdNum(), modLookup::IsClaimFiled(IdNum()));
        txtFooter->setPlainText(GetFooterRemarks(IdNum()));
        LoadAdmMedicareType();
        stMed->setCurrentIndex(0);
        // Hiding the box does not untick it: geCharges_CellChanged still reads its checked state.
        if (!g().isAllowCashMeds) chkCashMeds->hide();
        // The frame was hidden by resetControls and stays so without this option. The step needs
        // the current member type, so it must come after the list is filled.
        if (options().transmittalCategory) {
            Medic_GetTransmittalCategory(IdNum().trimmed(), cmbType->currentText().trimmed());
            fraTrans->show();
        }
    } catch (const std::exception& e) {
        // An error skips the remaining load steps, but the screen is still sized, placed and shown
        // with what was loaded up to then.
        ui::showError(e);
    }
    // as wide as its pages need to show their fields across, then centred by that width
    ui::widenToPages(this);
    ui::centreAtTop(this);
}

// ---------------------------------------------------------------- handlers

void frmOldEntry::connectHandlers() {
    // clicked is sent for the user's click and not for setChecked, so setting the box from the
    // stored flag does not write the flag back.
    connect(chkFiled, &QCheckBox::clicked, this, &frmOldEntry::chkFiled_Click);
    // Unlike clicked, currentIndexChanged also fires when the program changes the choice, so the
    // caption and the transmittal frame follow a type chosen by code.
    connect(cmbType, &QComboBox::currentIndexChanged, this, &frmOldEntry::cmbType_Click);
    connect(stMed, &QTabWidget::currentChanged, this, &frmOldEntry::stMed_Click);
    // close() sends a close event, so the button leaves by the same way as the window's own close
    // box.
    connect(cmdCancel, &QPushButton::clicked, this, &frmOldEntry::close);
    connect(cmdSave, &QPushButton::clicked, this, &frmOldEntry::cmdSave_Click);
    connect(cmdPrintClaim, &QPushButton::clicked, this, &frmOldEntry::cmdPrintClaim_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmOldEntry::cmdPrint_Click);
    connect(Command3, &QPushButton::clicked, this, &frmOldEntry::Command3_Click);
    connect(cmdCharges, &QPushButton::clicked, this, &frmOldEntry::cmdCharges_Click);
    // the diagnosis tab
    connect(geDx, &GridEntry::CellKeyPress, this, [this](int& key) {
        if (key == 13) entrygrids::diagnosisKeyEnter(geDx);
    });
    connect(geDx, &GridEntry::CellLeave, this, [this] { entrygrids::lookUpDiagnosisCode(geDx); });
    connect(cmdICDSearch, &QPushButton::clicked, this, [this] { entrygrids::icdSearch(geDx); });
    connect(cmdMedDiag, &QPushButton::clicked, this, &frmOldEntry::cmdMedDiag_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOldEntry::Command1_Click);
    // the charges and doctors tabs
    connect(geCharges, &GridEntry::CellChanged, this, &frmOldEntry::geCharges_CellChanged);
    // The signal hands the key over by reference, but the handler takes a copy, so nothing it does
    // can change the key the grid goes on with. 13 is the carriage return, sent for Enter.
    connect(geDoctors, &GridEntry::CellKeyPress, this, [this](int& key) { geDoctors_CellKeyPress(key); });
    connect(geDoctors, &GridEntry::CellLeave, this, [this] { entrygrids::doctorCodeLeft(geDoctors); });
    connect(geDoctors, &GridEntry::CellLookup, this, [this] { entrygrids::doctorLookUp(geDoctors); });
    connect(cmdOrder, &QPushButton::clicked, this, &frmOldEntry::cmdOrder_Click);
    connect(cmdServicesEntry, &QPushButton::clicked, this, &frmOldEntry::cmdServicesEntry_Click);
    // member, employer, zip codes, the admitting type
    connect(cmdMemberList, &QPushButton::clicked, this,
            [this] { entryfields::searchMember(memberBoxes(), cmbType->currentIndex()); });
    connect(cmdEmployerList, &QPushButton::clicked, this, [this] { entryfields::searchEmployer(memberBoxes()); });
    connect(cmdMemFindZip, &QPushButton::clicked, this, [this] { entryfields::searchMemberZip(memberBoxes()); });
    connect(cmdFindZip, &QPushButton::clicked, this, &frmOldEntry::cmdFindZip_Click);
    // Box 4 is disabled and follows box 3. As textChanged also fires for setText, the pair stays
    // in step when the program fills in the zip code; boxes 5 and 6 of the patient work the same
    // way.
    connect(txtMember[3], &QLineEdit::textChanged, this,
            [this] { entryfields::zipCodeChanged(txtMember[3], txtMember[4]); });
    connect(txtPatInfo[5], &QLineEdit::textChanged, this,
            [this] { entryfields::zipCodeChanged(txtPatInfo[5], txtPatInfo[6]); });
    // The same handler also runs from eventFilter when one of these buttons receives the focus, so
    // it must bear being run twice for one choice.
    for (QRadioButton* b : optRel) connect(b, &QRadioButton::clicked, this, &frmOldEntry::optRel_Click);
    connect(UpDownAgeUp, &QToolButton::clicked, this, &frmOldEntry::UpDownAge_UpClick);
    connect(UpDownAgeDown, &QToolButton::clicked, this, &frmOldEntry::UpDownAge_DownClick);
    connect(cmdHelp, &QPushButton::clicked, this, &frmOldEntry::cmdHelp_Click);
    connect(cmdUpdateMedicare, &QPushButton::clicked, this, &frmOldEntry::cmdUpdateMedicare_Click);
    typeInCapitals();
    // texts_ is filled while the controls are built, so this method must run after the builders. A
    // line edit that is missing from the list gets neither its Enter handling nor the selection on
    // focus.
    for (QLineEdit* box : texts_) {
        box->installEventFilter(this);
        ui::selectAllOnFocus(box);
    }
    // This is a plain text edit and so not in texts_; it needs its own filter for Enter.
    txtAdmDx->installEventFilter(this);
    cmdEmployerList->installEventFilter(this);
    // The tab bar is the part of a tab widget that takes the keyboard focus, so the filter goes on
    // the bar, not on stMed.
    stMed->tabBar()->installEventFilter(this);
    ui::discardTypedKeys(cmbType);  // the member type is chosen from the list
    for (QRadioButton* b : optRel) b->installEventFilter(this);
}

bool frmOldEntry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        // An Enter in a box without a special handler drops through to the base filter at the end.
        if (isEnter(e)) {
            // a box's own Enter; the screen's Tab follows from wherever that left the focus
            const std::pair<QObject*, void (frmOldEntry::*)()> enters[] = {
                {txtMemNumber, &frmOldEntry::txtMemNumber_Enter}, {txtEmplrNumber, &frmOldEntry::txtEmplrNumber_Enter},
                {txtMember[3], &frmOldEntry::txtMember3_Enter},   {txtMember[6], &frmOldEntry::txtMember6_Enter},
                {txtPatInfo[5], &frmOldEntry::txtPatInfo5_Enter}, {txtMedCode, &frmOldEntry::txtMedCode_Enter}};
            for (const auto& [box, handler] : enters)
                if (watched == box) {
                    (this->*handler)();
                    // The first match ends the search, and returning true keeps the key from the
                    // box itself.
                    return true;
                }
            // the admitting diagnosis: no line break; the grid takes the focus, then the screen's Tab
            if (watched == txtAdmDx) {
                entryfields::admittingDiagnosisEntered(geDx);
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == stMed->tabBar()) {
            // Focus that lands on the tab bar is passed on to the page's entry field. Returning
            // false still lets the bar finish its own focus handling.
            moveTabFocus();
            return false;
        }
        // once a member was found the employer list button never keeps the focus
        if (entryfields::redirectEmployerFocus(memberBoxes(), watched, ReturnToEmployerNumber, ReturnToEmployerName,
                                               false))
            return false;
        // The cast gives null for other widgets, and the search in optRel keeps radio buttons of
        // other groups from copying the patient's data.
        if (auto* b = qobject_cast<QRadioButton*>(watched);
            b && std::find(optRel.begin(), optRel.end(), b) != optRel.end())
            optRel_Click();
    } else if (event->type() == QEvent::FocusOut && watched == txtMemNumber) {
        // leaving the box looks the member up as Enter does; the focus that Enter's own look-up moves
        // does not look again
        if (entryfields::movesWithinScreen(static_cast<QFocusEvent*>(event))) txtMemNumber_Enter();
    }
    return ui::Screen::eventFilter(watched, event);
}

// The flag is stored at the moment of the click and does not wait for Save.
void frmOldEntry::chkFiled_Click() { entrysupport::setFiled(IdNum(), chkFiled->isChecked()); }

QString frmOldEntry::GetFooterRemarks(const QString& idNum) { return entrysupport::footerRemarks(idNum); }

void frmOldEntry::Medic_GetTransmittalCategory(const QString& idNum, const QString& memberType) {
    const entryfields::HeaderBoxes h = headerBoxes();
    // The frame is arranged for the member type first, and the claim's category is then loaded
    // into it.
    entryfields::showTransmittalFrame(h, cmbType->currentText(), memberType);
    entryfields::loadTransmittalCategory(h, idNum);
}

void frmOldEntry::cmbType_Click() {
    entryfields::showMemberNumberCaption(lblMember0, cmbType->currentText());
    if (options().transmittalCategory)
        entryfields::showTransmittalFrame(headerBoxes(), cmbType->currentText(), cmbType->currentText());
}

void frmOldEntry::stMed_Click() {
    const int shown = stMed->currentIndex();
    // Disabling the hidden pages keeps Tab and the Alt shortcuts out of fields nobody can see.
    // With index 2 shown, frmMain[2] is enabled and 0, 1 and 3 are not. The count must match the
    // tabs added in buildTabs.
    for (int i = 0; i < 4; ++i) frmMain[size_t(i)]->setEnabled(i == shown);
    moveTabFocus();
}

void frmOldEntry::moveTabFocus() {
    // The four widgets stand in tab order, one per page. The Diagnosis page is given the admission
    // diagnosis text and not its grid.
    entryfields::focusTabField(SkipTabFocus, stMed->currentIndex(), txtMemNumber, txtAdmDx, geCharges, geDoctors);
}

// ---------------------------------------------------------------- member, employer, patient fields

void frmOldEntry::txtMemNumber_Enter() {
    // The flag is raised only when the look-up reports success; eventFilter uses it to steer the
    // focus around the employer fields.
    if (lookUpMemberNumber(true)) ReturnToEmployerNumber = true;
}

void frmOldEntry::txtEmplrNumber_Enter() {
    entryfields::employerNumberEntered(memberBoxes());
    // Raised whatever the look-up found, unlike the flag for the member number.
    ReturnToEmployerName = true;
}

void frmOldEntry::txtMember3_Enter() {
    entryfields::memberZipEntered(memberBoxes());
    ReturnToEmployerNumber = true;
}

// a known zip code sends one more Tab: with the screen's own, the focus goes on past the zip search
void frmOldEntry::txtPatInfo5_Enter() {
    entryfields::patientZipEntered(txtPatInfo[5], txtPatInfo[6], [this] { ui::sendTab(this); });
}
void frmOldEntry::cmdFindZip_Click() {
    entryfields::searchPatientZip(txtPatInfo[5], txtPatInfo[6], [this] { ui::sendTab(this); });
}
// The employer's address is the last field of the Member page, so Enter there opens Diagnosis,
// index 1. The tab change then runs stMed_Click, which enables that page and moves the focus into
// it.
void frmOldEntry::txtMember6_Enter() { stMed->setCurrentIndex(1); }
void frmOldEntry::txtMedCode_Enter() {
    // A known code is stored straight away. Any other text opens the picker, which stores the code
    // only after a choice was made.
    if (entrysupport::isAdmittingTypeCode(txtMedCode->text()))
        cmdUpdateMedicare_Click();
    else
        cmdHelp_Click();
}
void frmOldEntry::optRel_Click() { copyPatientWhenSelf(); }
void frmOldEntry::UpDownAge_DownClick() { stepAge(-1); }
void frmOldEntry::UpDownAge_UpClick() { stepAge(1); }

// ---------------------------------------------------------------- the admitting member type

void frmOldEntry::LoadAdmMedicareType() { entryfields::loadAdmittingType(headerBoxes(), IdNum()); }

void frmOldEntry::cmdHelp_Click() {
    if (entryfields::pickAdmittingType(headerBoxes())) cmdUpdateMedicare_Click();
}

void frmOldEntry::cmdUpdateMedicare_Click() {
    // the code as it stands, an empty one too; "updated" only when there is an admission or visit to
    // update; no audit trail on this screen
    entryfields::updateAdmittingTypeCommand(headerBoxes(), IdNum().trimmed(), {.requireAdmission = true});
}

// ---------------------------------------------------------------- diagnoses

bool frmOldEntry::GetDiagnosis(const QString& idNum) { return entrysupport::hasMedicalRecordsDiagnoses(idNum); }

void frmOldEntry::GetPatientHistory() {
    entrygrids::fillHistoryDiagnoses(geDx, IdNum().trimmed(), DiagnosisTextHasCodes, options());
}

void frmOldEntry::cmdMedDiag_Click() {
    ui::safely([&] {
        // The history filler is handed over as a callback, so the helper decides whether it is
        // needed. Both work on the same grid and share DiagnosisTextHasCodes.
        entrygrids::takeMedicalRecordsDiagnoses(geDx, IdNum(), DiagnosisTextHasCodes, options(),
                                                [this] { GetPatientHistory(); });
    });
}

void frmOldEntry::Command1_Click() {
    ui::safely([&] { ui::screens().open(QStringLiteral("frmProcedures"), {{QStringLiteral("IdNum"), IdNum()}}); });
}

// ---------------------------------------------------------------- charges and doctors

void frmOldEntry::geCharges_CellChanged() {
    // The rule is built anew at each call from the controls as they stand and from the client's
    // options, so nothing has to be kept in step between calls.
    entrygrids::ChargesRule rule;
    rule.patientShare = entrygrids::chargesRecomputeShare(optPTBYes->isChecked(), chkCashMeds->isChecked());
    rule.totalFormat = options().chargesTotalFormat;
    entrygrids::recomputeCharges(geCharges, rule);
}

void frmOldEntry::cmdCharges_Click() { entrysupport::showChargesStatement(IdNum(), lblStatus); }

void frmOldEntry::geDoctors_CellKeyPress(int keyAscii) {
    if (keyAscii != 13) return;
    // Column 1 holds the doctor's code. Enter there is a look-up and never reaches the sum below.
    if (geDoctors->CurrentColumn() == 1) {
        entrygrids::doctorCodeEntered(geDoctors);
        return;
    }
    // JOT: Enter in a share makes Actual their sum
    if (!options().feesAddUp) return;
    const int r = geDoctors->CurrentRow(), c = geDoctors->CurrentColumn();
    // Columns 4 and 5 are the two shares and column 3 their sum. With 1500 in column 4 and 250.5
    // in column 5, Enter in either writes 1750.50 to column 3.
    if (c != 4 && c != 5) return;
    geDoctors->setCellText(r, 3,
                           fmt::number(entrysupport::cellValue(geDoctors->CellText(r, 4)) +
                                           entrysupport::cellValue(geDoctors->CellText(r, 5)),
                                       QStringLiteral("######0.00")));
}

void frmOldEntry::setUpDoctorsGrid() {
    // Shared by loadScreen and cmdOrder_Click, so the grid has the same columns after the order
    // was changed as at the opening.
    entrygrids::setUpDoctorsGrid(geDoctors, entrygrids::fixedDoctorsHeader(QStringLiteral("Medicare")),
                                 g().IsAllowShowPerformedDate, entrygrids::DoctorGridShape::of(options()));
}

void frmOldEntry::cmdOrder_Click() {
    // The callback sets the grid up again before it refills it, so the rows are loaded into
    // freshly made columns.
    entrygrids::orderDoctors(IdNum(), geDoctors, [this] {
        setUpDoctorsGrid();
        LoadDoctorInfo();
    });
}

// The claim is named by the admission number shown on the screen, not by IdNum(), so that box must
// be filled before this is used.
void frmOldEntry::cmdServicesEntry_Click() { entrygrids::openDoctorServices(txtPatInfo[0]->text(), geDoctors); }

// ---------------------------------------------------------------- keys and closing
