// The all-case-rates claim entry screen: the charges grid with its totals, the outside purchases and
// the statement of accounts; the events of the two doctors grids and the specialization pop-up.
#include "frmEntryACR.h"

#include "ClaimKey.h"
#include "Components.h"
#include "Connection.h"
#include "EntryForm.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
#include "ScreenHost.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using entrysupport::cellValue;

namespace {

// Cell formats only: the charges totals take their format from the entry options instead. Both
// show at least one digit before the point and two decimals, so 1234.5 reads 1234.50.
const QString kChargesAmount = QStringLiteral("######0.00");
const QString kFeeAmount = QStringLiteral("#########0.00");

}  // namespace

void frmEntryACR::connectGridHandlers() {
    connect(geCharges, &GridEntry::CellChanged, this, &frmEntryACR::geCharges_AfterEdit);
    connect(cmdCharges, &QPushButton::clicked, this, &frmEntryACR::cmdCharges_Click);
    // Leaving either box reaches eventFilter as a FocusOut, which runs txtTotal_Validate and, on a
    // refusal, sends the focus back once the event is over.
    for (QLineEdit* box : {txtTotalDrugs, txtTotalLab}) box->installEventFilter(this);

    connect(geDoctors, &GridEntry::CellLookup, this, &frmEntryACR::geDoctors_LookUp);
    // The signal hands the key over by reference, but the handler takes a copy, so the grid gets
    // it back unchanged.
    connect(geDoctors, &GridEntry::CellKeyPress, this, [this](int& key) { geDoctors_KeyPress(key); });
    connect(geDoctors, &GridEntry::CellLeave, this, &frmEntryACR::geDoctors_ValidateCell);
    connect(geDoctorsNew, &GridEntry::CellLookup, this, &frmEntryACR::geDoctorsNew_LookUp);
    connect(geDoctorsNew, &GridEntry::CellMouseDown, this,
            [this](int button, int, int x, int y) { geDoctorsNew_MouseButton(button, x, y); });

    mnuDoctors = new QMenu(QStringLiteral("Doctors"), this);
    mnuDoctors->setObjectName(QStringLiteral("mnuDoctors"));
    const std::pair<const char*, QString> items[] = {
        {"mnuBlank", QString()},
        {"mnuPhysician", QStringLiteral("Physician")},
        {"mnuSurgeon", QStringLiteral("Surgeon")},
        {"mnuAnes", QStringLiteral("Anesthesiologist")},
        {"mnuCardio", QStringLiteral("Cardiologist")},
        {"mnuObstetrician", QStringLiteral("Obstetrician")},
        {"mnuPediatrician", QStringLiteral("Pediatrician")},
        {"mnuReferral", QStringLiteral("Referral")},
    };
    // The caption is also the value stored: mnuDoctors_Click writes it into the row as it stands,
    // so rewording an item changes the data entered.
    for (const auto& [name, text] : items) {
        QAction* a = mnuDoctors->addAction(text);
        a->setObjectName(QLatin1String(name));
        // The blank item stays unconnected, so choosing it alters nothing. The init-capture keeps
        // a copy of the caption, as the array is gone when the item is triggered.
        if (!text.isEmpty()) connect(a, &QAction::triggered, this, [this, text = text] { mnuDoctors_Click(text); });
    }
}

// ---------------------------------------------------------------- charges

void frmEntryACR::geCharges_AfterEdit() {
    // Options and tick boxes are read at each cell change, so the patient share and the last
    // totalled row follow their state at that moment.
    const entry::EntryOptions options = entry::EntryOptions::allCaseRates();
    entrygrids::ChargesRule rule;
    rule.patientShare = entrygrids::chargesRecomputeShare(optPTBYes->isChecked(), chkCashMeds->isChecked());
    // the purchases outside the hospital stay out of the total for XEB when cash medicines are ticked
    rule.lastTotalledRow = options.cashMedicinesOutOfTotal && chkCashMeds->isChecked() ? 4 : 5;
    rule.cellFormat = kChargesAmount;
    rule.totalFormat = options.chargesTotalFormat;
    entrygrids::recomputeCharges(geCharges, rule);
}

// Only the success flag of the conversion counts; the amount itself is dropped. A refused entry is
// cleared here, and returning the focus is left to the caller.
bool frmEntryACR::txtTotal_Validate(QLineEdit* box) {
    bool ok = false;
    fmt::amount(box->text(), &ok);
    if (ok) return true;
    ui::msg(QStringLiteral("Please enter numbers only."), ui::Icon::Information);
    box->clear();
    return false;
}

// Checks a total box that still holds the focus, for which no FocusOut has run the check yet. True
// when the focus is elsewhere or the entry is a number.
bool frmEntryACR::outsidePurchaseLeft() {
    QWidget* focused = QApplication::focusWidget();
    for (QLineEdit* box : {txtTotalDrugs, txtTotalLab})
        if (focused == box && !txtTotal_Validate(box)) {
            box->setFocus(Qt::OtherFocusReason);
            return false;
        }
    return true;
}

void frmEntryACR::cmdCharges_Click() {
    entrysupport::showChargesStatement(IdNum(), lblStatus, claimkey::isInPatient(IdNum()));
}

// ---------------------------------------------------------------- both doctors grids

void frmEntryACR::showLoadedDoctor(GridEntry* grid) { entrygrids::showLoadedDoctor(grid); }

void frmEntryACR::clearDoctorRow(GridEntry* grid) { entrygrids::clearDoctorRow(grid); }

// With nothing typed on a filled row, the look-up empties that row and does not search. In the
// other cases it searches, and a cancelled search or failed load leaves the row as it was.
void frmEntryACR::lookUpDoctor(GridEntry* grid, bool zeroFees) {
    // The row's state is read before the search, because showLoadedDoctor changes the row and the
    // fee test below needs to know how it stood.
    const int r = grid->CurrentRow();
    const bool emptyRow = grid->CellText(r, 1).isEmpty();
    const bool typed = !grid->CurrentText().isEmpty();
    if (!typed && !emptyRow) {
        clearDoctorRow(grid);
        return;
    }
    // the search starts empty whatever was typed
    const QString code = DoctorListLibrary().SearchDoctor(QString());
    // The load must succeed before showLoadedDoctor, which is given only the grid and no doctor
    // code.
    if (code.isEmpty() || !DoctorLibrary().LoadDoctor(code)) return;
    showLoadedDoctor(grid);
    // Zero fees go only into a row that had no code and no typed text; otherwise columns 3 to 5
    // stay as showLoadedDoctor left them.
    if (zeroFees && !typed && emptyRow)
        for (int c = 3; c <= 5; ++c) grid->setCellText(r, c, QStringLiteral("0.00"));
}

// ---------------------------------------------------------------- the fixed doctors grid

void frmEntryACR::geDoctors_LookUp() { lookUpDoctor(geDoctors, false); }

// Acts on Enter (13) alone: column 1 completes the doctor code, any other column goes to the fee
// handling.
void frmEntryACR::geDoctors_KeyPress(int keyAscii) {
    if (keyAscii != 13) return;
    GridEntry* grid = geDoctors;
    const int c = grid->CurrentColumn();
    if (c == 1) {
        entrygrids::doctorCodeEntered(grid);
        return;
    }
    // Stays -1 when no case option is chosen; with optCase[2] checked it becomes 2.
    int caseIndex = -1;
    for (int i = 0; i < 4; ++i)
        if (optCase[i]->isChecked()) caseIndex = i;
    const entry::EntryOptions options = entry::EntryOptions::allCaseRates();
    entrygrids::FeeKeys keys;
    keys.format = kFeeAmount;
    keys.feesAddUp = options.feesAddUp;
    keys.patientMakesActual = options.patientFeeMakesActual;
    entrygrids::feeCellEnter(grid, caseIndex, txtDays->text(), keys);
}

void frmEntryACR::geDoctors_ValidateCell() { entrygrids::doctorCodeLeft(geDoctors); }

// ---------------------------------------------------------------- the specialization doctors grid

void frmEntryACR::geDoctorsNew_LookUp() { lookUpDoctor(geDoctorsNew, true); }

void frmEntryACR::geDoctorsNew_MouseButton(int button, int x, int y) {
    // Button 2 is the right one. A row without a doctor code gets no menu, so no specialization is
    // set on it.
    if (button != 2 || geDoctorsNew->CellText(geDoctorsNew->CurrentRow(), 1).isEmpty()) return;
    // The grid reports the position in twips, while mapToGlobal works in pixels, so the conversion
    // comes first.
    const QPoint at = geDoctorsNew->mapToGlobal(QPoint(twips::toPixels(x), twips::toPixels(y)));
    // popup returns at once; the choice arrives later through mnuDoctors_Click, which asks the
    // grid for its current row again.
    mnuDoctors->popup(at);
}

void frmEntryACR::mnuDoctors_Click(const QString& specialization) {
    geDoctorsNew->setCellText(geDoctorsNew->CurrentRow(), 0, specialization);
}
