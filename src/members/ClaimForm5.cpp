// Claim Form 5: the controls, the grid's handlers and the commands.
#include "ClaimForm5.h"

#include "Components.h"
#include "CurrentUser.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Builds the controls, wires them and sets the grid up once; no claim is read here, since
// loadScreen does that at each opening. The object names given to the controls matter: the length
// limits near the end refer to them by those names, so a renamed control needs its entry there
// renamed too.
ClaimForm5::ClaimForm5(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("ClaimForm5"));
    setWindowTitle(QStringLiteral("ClaimForm5"));
    auto* layout = new QVBoxLayout(this);

    // the patient's data, display only
    QGroupBox* fraPatient = kit::frame(this, QStringLiteral("fraPatient"), QStringLiteral("Patient's Data"));
    // The index is the box's meaning throughout the form: 0 the id number, 1 to 3 the last, first
    // and middle name, 4 the age.
    for (int i = 0; i < 5; ++i) txtPatInfo[size_t(i)] = kit::textBox(fraPatient, QStringLiteral("txtPatInfo%1").arg(i));
    txtLOS = kit::textBox(fraPatient, QStringLiteral("txtLOS"));
    auto* sexRow = new QWidget(fraPatient);
    auto* sexLayout = new QHBoxLayout(sexRow);
    sexLayout->setContentsMargins(0, 0, 0, 0);
    optF = kit::option(sexRow, QStringLiteral("optF"), QStringLiteral("Female"));
    optM = kit::option(sexRow, QStringLiteral("optM"), QStringLiteral("Male"));
    sexLayout->addWidget(optF);
    sexLayout->addWidget(optM);
    sexLayout->addStretch();
    kit::rows(fraPatient,
              {{QStringLiteral("Id Number:"), txtPatInfo[0]},
               {QStringLiteral("Last Name:"), txtPatInfo[1]},
               {QStringLiteral("First Name:"), txtPatInfo[2]},
               {QStringLiteral("Middle Name:"), txtPatInfo[3]},
               {QStringLiteral("Age:"), txtPatInfo[4]},
               {QStringLiteral("Length Of Stay:"), txtLOS},
               {QStringLiteral("Sex:"), sexRow}},
              2);
    // Disabling the frame disables the boxes and options inside it as well; the code can still
    // fill them with setText.
    fraPatient->setEnabled(false);
    layout->addWidget(fraPatient);

    // the grid
    auto* fraGrid = kit::frame(this, QStringLiteral("fraGrid"),
                               QStringLiteral("Primary (PDx) and Secondary Diagnosis (SDx)"), new QVBoxLayout);
    ICDCF5 = new GridEntry(fraGrid);
    ICDCF5->setObjectName(QStringLiteral("ICDCF5"));
    fraGrid->layout()->addWidget(ICDCF5);
    layout->addWidget(fraGrid, 1);

    // the newborn data
    auto* nbRow = new QHBoxLayout;
    chkNB = kit::checkBox(this, QStringLiteral("chkNB"), QStringLiteral("NewBorn Data"));
    nbRow->addWidget(chkNB);
    auto* weights = new QHBoxLayout;
    FraNB = kit::frame(this, QStringLiteral("FraNB"), QString(), weights);
    weights->addWidget(kit::label(FraNB, QStringLiteral("Admission weight (up to 1 decimal point):")));
    for (int i = 0; i < 3; ++i) {
        txtNBWeight[size_t(i)] = kit::textBox(FraNB, QStringLiteral("txtNBWeight%1").arg(i));
        txtNBWeight[size_t(i)]->setFixedWidth(twips::toPixels(450));
        // The point stands before the third box, so boxes 0 and 1 hold the whole kilograms and box
        // 2 the decimal: "0", "3" and "2" read as 03.2 kg.
        if (i == 2) weights->addWidget(kit::label(FraNB, QStringLiteral(".")));
        weights->addWidget(txtNBWeight[size_t(i)]);
    }
    weights->addWidget(kit::label(FraNB, QStringLiteral(" kg")));
    weights->addStretch();
    nbRow->addWidget(FraNB, 1);
    layout->addLayout(nbRow);

    cmdSave = kit::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdPrint = kit::button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdClear = kit::button(this, QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    kit::commandRow(layout, {cmdSave, cmdPrint, cmdClear, cmdExit});
    kit::entryOrder(
        {ICDCF5, chkNB, txtNBWeight[0], txtNBWeight[1], txtNBWeight[2], cmdSave, cmdPrint, cmdClear, cmdExit});

    connect(cmdSave, &QPushButton::clicked, this, &ClaimForm5::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ClaimForm5::cmdPrint_Click);
    connect(cmdClear, &QPushButton::clicked, this, &ClaimForm5::cmdClear_Click);
    connect(cmdExit, &QPushButton::clicked, this, &ClaimForm5::cmdExit_Click);
    // toggled fires only when the tick really changes, so code that sets the box itself also calls
    // chkNB_Click to be sure the weights follow.
    connect(chkNB, &QCheckBox::toggled, this, &ClaimForm5::chkNB_Click);
    connect(ICDCF5, &GridEntry::CellClick, this, &ClaimForm5::ICDCF5_Click);
    connect(ICDCF5, &GridEntry::CellMouseDown, this, &ClaimForm5::ICDCF5_MouseDown);
    connect(ICDCF5, &GridEntry::CellKeyPress, this, &ClaimForm5::ICDCF5_KeyPress);
    // whatever closes the screen, the program's current claim is emptied
    connect(this, &ui::Screen::unloaded, this, [] { g().CurrentIDNum.clear(); });

    initGrid();
    // The box starts unticked and has sent no signal yet; this call brings the weight frame into
    // its disabled state.
    chkNB_Click();
    const char* table = "Medicare.tbMedCF5Diagnosis";
    comp::fields::limit(this, {{"txtPatInfo0"},
                               {"txtPatInfo1"},
                               {"txtPatInfo2"},
                               {"txtPatInfo3"},
                               {"txtPatInfo4"},
                               {"txtLOS"},  // the patient frame, shown
                               {"ICDCF5", cf5::ColICD, table, "ICDCode", "ICD code"},
                               {"ICDCF5", cf5::ColRVS, table, "RVSCode", "RVS code"},
                               {"ICDCF5", 3, table, "Laterality"},
                               {"ICDCF5", 4, table, "Laterality"},
                               {"ICDCF5", 5, table, "Laterality"},
                               {"ICDCF5", 6, table, "Laterality"},
                               {"ICDCF5", cf5::ColSites, table, "Sites", "No. of Sites"},
                               {"ICDCF5", cf5::ColTimes, table, "Times", "No. of Times"},
                               {"txtNBWeight0", table, "NewBornWeight1"},
                               {"txtNBWeight1", table, "NewBornWeight2"},
                               {"txtNBWeight2", table, "NewBornWeight3"}});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(11500), twips::toPixels(10200)));
}

// The main window may write IdNum while the form is open. If key_ followed it then, Save would
// store the grid on screen under another claim's number.
void ClaimForm5::setIdNum(const QString& key) {
    // the key replaces the program's current claim; the open form keeps the claim it shows
    if (!isVisible()) key_ = key;
    g().CurrentIDNum = key;
}

// Row 0 is the heading and column 0 the row captions, hence kRows + 1 rows. The entries are in
// rows 1 to kRows and columns from 1 on, and the loops that load and clear the grid keep to these
// bounds.
void ClaimForm5::initGrid() {
    ICDCF5->setColumnCount(cf5::kColumns);
    ICDCF5->setRowCount(cf5::kRows + 1);
    ICDCF5->setFixedRowCount(1);
    ICDCF5->setFixedColumnCount(1);
    ICDCF5->setHeaderFormat(cf5::headerFormat());
    const auto widths = cf5::columnWidths();
    for (int c = 0; c < cf5::kColumns; ++c) ICDCF5->setColumnWidth(c, widths[size_t(c)]);
    ICDCF5->setRowHeight(0, cf5::kHeadingHeight);
    for (int r = 1; r <= cf5::kRows; ++r) ICDCF5->setCellText(r, 0, cf5::rowCaption(r));
    ICDCF5->SetColumnKind(cf5::ColICD, GridEntry::TextKind);
    // the laterality cells are ticked by a click, and take typing too: the first "X" of the row counts
}

// Everything is emptied before the load, so a load that fails, or a claim without a patient row,
// does not leave the previous claim's data on show. An error in LoadCF5 also skips
// LoadPatientName, and the user sees one message.
void ClaimForm5::loadScreen() {
    if (isVisible()) return;  // shown again while open: nothing is loaded, what was typed stays
    clearPatient();
    cmdClear_Click();
    try {
        txtPatInfo[0]->setText(cf5::idNumber(key_));
        LoadCF5(key_);
        LoadPatientName(key_);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Entry starts at the first row's ICD code, whether or not the load succeeded.
    ICDCF5->setCurrentRow(1);
    ICDCF5->setCurrentColumn(cf5::ColICD);
}

// Both options are switched off, so neither sex is shown until LoadPatientName finds a patient.
void ClaimForm5::clearPatient() {
    for (QLineEdit* box : txtPatInfo) box->clear();
    txtLOS->clear();
    kit::setOption(optF, false);
    kit::setOption(optM, false);
}

// Fills the grid and the newborn data from the stored entry. The stamp that came with it is kept,
// because entry() hands it back to cf5::save with the changed cells.
void ClaimForm5::LoadCF5(const QString& key) {
    const cf5::Entry e = cf5::load(key);
    stamp_ = e.stamp;
    for (int r = 1; r <= cf5::kRows; ++r)
        for (int c = 1; c < cf5::kColumns; ++c) ICDCF5->setCellText(r, c, e.cells[size_t(r)][size_t(c)]);
    chkNB->setChecked(e.newborn);
    // Called by hand since a tick equal to the present one sends no signal. It must run before the
    // weights are set: with the tick off it empties the three boxes.
    chkNB_Click();
    for (int i = 0; i < 3; ++i) txtNBWeight[size_t(i)]->setText(e.weights[size_t(i)]);
}

// Without a patient row the boxes stay as clearPatient left them. The id number in box 0 is not
// touched here; loadScreen sets it from the key.
void ClaimForm5::LoadPatientName(const QString& key) {
    const std::optional<cf5::Patient> p = cf5::loadPatient(key);
    if (!p) return;
    txtPatInfo[1]->setText(p->lastName);
    txtPatInfo[2]->setText(p->firstName);
    txtPatInfo[3]->setText(p->middleName);
    kit::setOption(p->female ? optF : optM, true);
    txtPatInfo[4]->setText(p->age);
    txtLOS->setText(p->lengthOfStay);
}

// A snapshot read afresh from the controls, used for saving, for the laterality toggle and for the
// duplicate check. Unlike LoadCF5 it takes column 0 too, so the row captions are part of the
// cells. Row 0, the heading, is not copied.
cf5::Entry ClaimForm5::entry() const {
    cf5::Entry e;
    for (int r = 1; r <= cf5::kRows; ++r)
        for (int c = 0; c < cf5::kColumns; ++c) e.cells[size_t(r)][size_t(c)] = ICDCF5->CellText(r, c);
    e.newborn = chkNB->isChecked();
    for (int i = 0; i < 3; ++i) e.weights[size_t(i)] = txtNBWeight[size_t(i)]->text();
    e.stamp = stamp_;
    return e;
}

// A row counts by its ICD code alone: one with only an RVS code is left out, and one whose ICD
// cell holds just blanks is counted.
int ClaimForm5::ICDCF5Count() const {
    int n = 0;
    for (int r = 1; r <= cf5::kRows; ++r)
        if (!ICDCF5->CellText(r, cf5::ColICD).isEmpty()) ++n;
    return n;
}

// Checks the lengths first, so text that is too long stops the save before anything is sent. On
// either refusal the form, its text and stamp_ stay as they were, and the user can correct and try
// again.
bool ClaimForm5::SaveCF5() {
    const QString tooLong = comp::fields::tooLong(this);
    if (!tooLong.isEmpty()) {
        ui::msg(tooLong, ui::Icon::Warning);
        return false;
    }
    try {
        // The stamp returned replaces the loaded one, because the form can stay open after a save
        // (printing, then answering No to the exit question) and the next save must send the
        // current stamp.
        stamp_ = cf5::save(key_, CurrentUser().EmployeeCode(), entry());
    } catch (const std::exception& e) {
        ui::showError(e);
        return false;
    }
    ui::msg(QStringLiteral("CF5 Entries Saved "), ui::Icon::Information, QStringLiteral("MESSAGE"));
    return true;
}

void ClaimForm5::cmdSave_Click() {
    if (!ui::yesNo(QStringLiteral("Are you sure that the details are correct?"), QStringLiteral("OPTION"),
                   ui::Icon::None))
        return;
    // The form closes only after a successful save; otherwise the typed codes would be lost with
    // it.
    if (SaveCF5()) unload();
}

// Saves first, so that the report is opened on stored codes and not on unsaved typing; a refused
// save ends the command. With a blank key no report is opened, but the exit question is still
// asked.
void ClaimForm5::cmdPrint_Click() {
    if (!SaveCF5()) return;
    if (!key_.trimmed().isEmpty()) {
        // setIdNum may have pointed the current claim elsewhere while this form was open.
        g().CurrentIDNum = key_;
        // Qt stacks override cursors, so this call needs its one matching restore below.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ui::screens().open(QStringLiteral("frmView"),
                           {{QStringLiteral("WhatReport"), 95}, {QStringLiteral("IdNum"), key_}});
        QApplication::restoreOverrideCursor();
    }
    if (ui::yesNo(QStringLiteral("Did you want to exit?"), QStringLiteral("OPTION"), ui::Icon::None)) unload();
}

// Empties the screen only. key_ and stamp_ stay, so a Save after Clear stores the emptied grid for
// the same claim.
void ClaimForm5::cmdClear_Click() {
    for (int r = 1; r <= cf5::kRows; ++r)
        for (int c = 1; c < cf5::kColumns; ++c) ICDCF5->setCellText(r, c, QString());
    ICDCF5->setCurrentText(QString());
    ICDCF5->setCurrentRow(1);
    // loadScreen calls this before the form is visible, when there is no focus to give.
    if (isVisible()) ICDCF5->SetFocus();
    chkNB->setChecked(false);
    chkNB_Click();
}

void ClaimForm5::cmdExit_Click() {
    if (ui::yesNo(QStringLiteral("Are you sure you want to exit without saving the data?"), QStringLiteral("OPTION"),
                  ui::Icon::None))
        unload();
}

// Unticking wipes the weights at once: ticking again shows empty boxes, and entry() then reads
// empty weights.
void ClaimForm5::chkNB_Click() {
    const bool on = chkNB->isChecked();
    FraNB->setEnabled(on);
    for (QLineEdit* box : txtNBWeight) {
        box->setEnabled(on);
        if (!on) box->clear();
    }
}

// Carries out what the cf5:: rules decided for a key or a mouse press: the messages, then the cell
// to empty, then the cursor move. Row 0 is the heading, so emptyRow counts from 1; a negative
// moveRow leaves the cursor where it is.
void ClaimForm5::apply(const cf5::Action& a) {
    for (const cf5::Message& m : a.messages) ui::msg(m.text, ui::Icon::Warning, m.title);
    if (a.emptyRow > 0) {
        ICDCF5->setCellText(a.emptyRow, a.emptyColumn, QString());
        // Compared before the move below, after which the current cell could be a different one.
        if (ICDCF5->CurrentRow() == a.emptyRow && ICDCF5->CurrentColumn() == a.emptyColumn)
            ICDCF5->setCurrentText(QString());
    }
    if (a.moveRow >= 0) {
        ICDCF5->setCurrentRow(a.moveRow);
        ICDCF5->setCurrentColumn(a.moveColumn);
        ICDCF5->SetFocus();
    }
}

void ClaimForm5::ICDCF5_Click() {
    const int row = ICDCF5->CurrentRow(), column = ICDCF5->CurrentColumn();
    // Only the columns from ColL to ColN react to a click.
    if (column < cf5::ColL || column > cf5::ColN) return;
    cf5::Cells cells = entry().cells;
    cf5::toggleLaterality(cells, row, column);
    // The whole laterality group of the row is written back, so a change the toggle makes in a
    // neighbouring cell shows as well.
    for (int c = cf5::ColL; c <= cf5::ColN; ++c) ICDCF5->setCellText(row, c, cells[size_t(row)][size_t(c)]);
    ICDCF5->setCurrentColumn(cf5::ColSites);
}

void ClaimForm5::ICDCF5_MouseDown(int button, int, int, int) {
    const cf5::Action a = cf5::mouseDown(ICDCF5->CurrentRow(), ICDCF5->CurrentColumn(), button);
    apply(a);
    // The position is read again here because apply may have moved the cursor.
    if (a.checkDuplicate)
        CheckDuplicateCodes(ICDCF5->CurrentColumn(), ICDCF5->CurrentRow(),
                            ICDCF5->CellText(ICDCF5->CurrentRow(), ICDCF5->CurrentColumn()).trimmed());
}

void ClaimForm5::ICDCF5_KeyPress(int& key) {
    const int row = ICDCF5->CurrentRow(), column = ICDCF5->CurrentColumn();
    const QString icd = ICDCF5->CellText(row, cf5::ColICD);
    bool restricted = false;
    try {
        // The && keeps the restriction lookup to the keys that need it. The code tested is the
        // row's ICD code, whichever column the key was typed in. If the lookup throws, the error
        // is shown and restricted stays false.
        restricted = cf5::needsRestrictionCheck(row, column, key) && CheckRestrictedICDRVS(icd);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    apply(cf5::keyPress(row, column, key, restricted, icd));
}

// The column passed in is not used: duplicateRow reports through icd which kind of code matched,
// and that chooses both the message title and the column the cursor goes to, in the row found.
int ClaimForm5::CheckDuplicateCodes(int, int row, const QString& text) {
    bool icd = true;
    const int found = cf5::duplicateRow(entry().cells, row, text, &icd);
    if (found < 0) return -1;
    ui::msg(QStringLiteral(" '") + text + QStringLiteral("'  is duplicated, please fix!"), ui::Icon::Warning,
            icd ? QStringLiteral("Duplicate ICD Code") : QStringLiteral("Duplicate RVS Code"));
    ICDCF5->setCurrentRow(found);
    ICDCF5->setCurrentColumn(icd ? cf5::ColICD : cf5::ColRVS);
    ICDCF5->SetFocus();
    return found;
}
