// frmSlashingNew: the slashing screen of the claims section (setting SlashingForm "2") and of the
// pharmacy. The list, its marks and totals, activation, tagging, search, Update and Print Charges, and
// Close with the hand-back to the opener (computation::SlashingReceiver).
#include "frmSlashingNew.h"

#include "Busy.h"
#include "Components.h"
#include "Connection.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "SlashingCore.h"
#include "SlashingReceiver.h"
#include "frmTransaction_UserValidation.h"
#include "modLookup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace kit = ui::kit;
namespace sl = computation::slashing;

namespace {

// Lists a claim's items for slashing by several departments and lets them be tagged. Department
// decides much of the behaviour: which rows are hidden, which searches are allowed, whether Print
// Charges shows and whether totals go back to the opener. Activation copies the listed items into
// work rows, may fill the opener's cells with charge totals, and then shows the saved rows.
// Tagging a row saves it, recolours it and, outside the pharmacy, refreshes the total for its
// position.
const QColor kNonCompensable(192, 255, 192);

using ListCells = computation::ListGridCells;

// Gathers the column widths in a free function, because the base class needs them before this
// screen's own constructor body runs.
computation::SlashingScreen::Options listOptions() {
    computation::SlashingScreen::Options o;
    for (int c = 0; c < sl::kItemColumns; ++c) o.columnWidths << sl::columnWidth(c);
    return o;
}

}  // namespace

frmSlashingNew::frmSlashingNew(QWidget* parent)
    : SlashingScreen(QStringLiteral("frmSlashingNew"), QStringLiteral("Slashing of Items"), listOptions(), parent) {
    cmdPrint = buildSearchListScreen(
        {QStringLiteral("Activate"), QStringLiteral("cmdPrint"), QStringLiteral("Print Charges"), false, 11500});
    connect(cmdPrint, &QPushButton::clicked, this, &frmSlashingNew::cmdPrint_Click);
}

// Chooses the opening from who posted the claim's computation. The user's own computation shows
// the rows of all departments, as does viewing another user's posting; the other cases hide the
// rows of other departments.
void frmSlashingNew::loadScreen() {
    // the screen's state at every opening
    openSearchList({cmdActivate, cmdUpdate, cmdPrint, cmdExit});
    try {
        bool computed = false;
        PostedBy = sl::postedBy(db::shared(), IdNum.trimmed(), &computed);
        bool viewing = false;
        switch (sl::openingOf(computed, PostedBy, employee())) {
            case sl::Opening::NotComputed:
                InitCompensableGrid();
                LoadCompensableGrid();
                ShowCompensableMarks();
                HideOtherDepartmentRows();
                ComputeSlashingTotals();
                break;
            case sl::Opening::OwnComputation:
                sbMode->setText(QStringLiteral("Editing Mode..."));
                InitCompensableGrid();
                LoadCompensableGrid();
                ShowCompensableMarks();
                ComputeSlashingTotals();
                break;
            case sl::Opening::OthersPosting:
                viewing = viewsOthersPosting();
                InitCompensableGrid();
                LoadCompensableGrid();
                ShowCompensableMarks();
                // This is tested after the list is bound, because hiding reads the Location cell
                // of each row.
                if (!viewing) HideOtherDepartmentRows();
                ComputeSlashingTotals();
                break;
        }
        IsUntouched = true;
        if (viewing) {
            showSearchListForViewing();
        } else {
            resetProgress();
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // A refresh counts for one opening only. It is reset even after a failed load, so the next
    // opening reads the usual list unless it is asked for again.
    Refreshed = false;
}

// The refreshed list exists for two departments, with "1" for billing and "2" for the pharmacy.
// Any other department gets the usual list even when Refreshed is set.
void frmSlashingNew::LoadCompensableGrid() {
    const QString key = IdNum.trimmed();
    if (Refreshed && (Department == sl::kBilling || Department == sl::kPharmacy))
        bindList(QStringLiteral("Medicare..Medic_GetNewCompensable"),
                 {key, Department == sl::kBilling ? QStringLiteral("1") : QStringLiteral("2")});
    else
        bindList(QStringLiteral("Medicare..Medic_GetCompensableNew"), {key});
}

void frmSlashingNew::LoadSavedCompensable() {
    bindList(QStringLiteral("Medicare..Medic_GetLoadCompensable"), {IdNum.trimmed()});
}

void frmSlashingNew::ShowCompensableMarks() {
    // the list user's work rows are the same for every row of one pass
    const bool hasRows = sl::hasWorkRows(db::shared(), IdNum.trimmed(), listUser());
    const QIcon cross = style()->standardIcon(QStyle::SP_DialogCancelButton);
    const QIcon check = style()->standardIcon(QStyle::SP_DialogApplyButton);
    ListCells cells(grdCompensable);
    grdCompensable->setRedraw(false);
    // the list was bound afresh (no row has colours or a picture of its own): every row shows the
    // column's check mark on white, and a tagged row gets the cross on light green
    grdCompensable->setColumnPicture(sl::Mark, check);
    for (int r = 1; r <= dataRows(); ++r) {
        // A tag counts only when the list user has work rows; otherwise the row keeps the column's
        // check mark.
        if (!hasRows || cells.text(r, sl::Tag) != QLatin1String("1")) continue;
        grdCompensable->setCellPicture(r, sl::Mark, cross);
        grdCompensable->setRowColors(r, QColor(), kNonCompensable);
        grdCompensable->setCellBackColor(r, sl::Mark, QColor());
    }
    grdCompensable->setRedraw(true);
}

// Hidden rows get a height of zero but stay in the grid. Loops up to dataRows(), such as the copy
// at activation, still pass over them.
void frmSlashingNew::HideOtherDepartmentRows() {
    if (IsViewingOnly) return;
    grdCompensable->setRedraw(false);
    for (int r = 1; r <= dataRows(); ++r)
        if (sl::hiddenFor(Department, grdCompensable->TextMatrix(r, sl::Location)))
            grdCompensable->setRowHeightTwips(r, 0);
    grdCompensable->setRedraw(true);
}

void frmSlashingNew::ShowPrint() {
    cmdPrint->setVisible(Department == sl::kPharmacy);
    cmdUpdate->setVisible(true);
}

// Loads the saved rows and applies marks, hiding and totals again, in that order, since each works
// on the rows just bound. The rebuild in the database comes last. Errors pass to the caller.
void frmSlashingNew::reloadSaved() {
    InitCompensableGrid();
    LoadSavedCompensable();
    ShowCompensableMarks();
    HideOtherDepartmentRows();
    ComputeSlashingTotals();
    ShowPrint();
    sl::rebuild(db::shared(), IdNum.trimmed());
}

void frmSlashingNew::cmdActivate_Click() {
    fraActivate->setVisible(false);
    cmbSearch->setEnabled(true);
    fraCompensable->setEnabled(true);
    pb1->setVisible(true);
    try {
        {
            ui::Busy busy;
            const sl::CopyContext context{IdNum.trimmed(), CaseType, MedType, employee()};
            // The progress value is capped because QProgressBar ignores a value beyond its
            // maximum, which would leave the bar short of its end when there are more rows than
            // steps.
            sl::copyItems(db::shared(), ListCells(grdCompensable), dataRows(), context,
                          [this](int r) { pb1->setValue(std::min(r, pb1->maximum())); });
        }
        bool computed = false;
        // Asked again only for the computed flag; the posting user is not needed here, and
        // PostedBy keeps its value from the opening.
        sl::postedBy(db::shared(), IdNum.trimmed(), &computed);
        // Totals are filled in automatically only for a claim that has neither a computation nor
        // dumped compensable items. This runs before reloadSaved, so it takes the positions from
        // the list that was just copied.
        if (!computed && !modLookup::HasDumpCompensable(IdNum)) AutoComputation();
        reloadSaved();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    pb1->setVisible(false);
    cmdActivate->setEnabled(false);
    cmdActivate->setVisible(false);
    cmdExit->setEnabled(true);
}

// Does nothing when the user has no dumped charges for the claim. Otherwise it computes one total
// per distinct position: rows with positions X, Y, X lead to two computations, not three.
void frmSlashingNew::AutoComputation() {
    if (!sl::hasDumpCharges(db::shared(), IdNum.trimmed(), employee())) return;
    // each row's position in turn; a position done once gives the same cells again
    QStringList done;
    for (int r = 1; r <= dataRows(); ++r) {
        grdCompensable->setRow(r);
        const QString position = grdCompensable->TextMatrix(r, sl::Position);
        if (done.contains(position)) continue;
        done << position;
        ComputeDumpChargeTotals(position);
    }
}

// Reads the position's total from the database and writes it straight into the opener's cells,
// choosing the place by position and by whether the claim is in-patient. The opener is then told
// to refresh those cells.
void frmSlashingNew::ComputeDumpChargeTotals(const QString& position) {
    const Money amount = sl::dumpChargeTotal(db::shared(), IdNum.trimmed(), position);
    computation::SlashingReceiver* receiver = receiving();
    if (!receiver) return;  // no computation screen opened this one: nothing to write into
    sl::writeDumpChargeTotal(receiver->slashingCells(), inPatient(), position, amount);
    receiver->refreshSlashingCells();
}

// Saves the tag through the shared tagAndSave, which also calls the second function with the row
// and its new state. That function repaints the row and brings the total of its position up to
// date in the opener. The pharmacy skips the total, just as it hands none back on Close.
void frmSlashingNew::grdCompensable_DblClick() {
    if (refusedInViewingMode()) return;
    tagAndSave([this](computation::CellTable& cells, int r) { sl::saveTag(db::shared(), IdNum.trimmed(), cells, r); },
               [this](int r, bool tagged) {
                   // the cross on light green, or the column's check mark on white
                   grdCompensable->setRowColors(r, QColor(), tagged ? kNonCompensable : QColor(Qt::white));
                   grdCompensable->setCellBackColor(r, sl::Mark, QColor());
                   if (Department != sl::kPharmacy)
                       ComputeDumpChargeTotals(grdCompensable->TextMatrix(r, sl::Position));
               });
    IsUntouched = false;
}

void frmSlashingNew::cmbSearch_Click(int index) {
    if (index < 0) return;
    // The department limits which search options may be used; a refused one leaves the list as it
    // is.
    if (!sl::searchAllowed(Department, index)) {
        ui::msg(QStringLiteral("Sorry you cannot search this option!"), ui::Icon::Information, QString());
        return;
    }
    searchList(index);
}

// Nothing is opened or reloaded without approval. The department goes along to the charges screen,
// and the saved list is read again afterwards.
void frmSlashingNew::cmdUpdate_Click() {
    if (!revalidation::approve(QStringLiteral("Update Charges"))) return;
    ui::screens().open(QStringLiteral("frmOverMedication"),
                       {{QStringLiteral("Department"), Department}, {QStringLiteral("IdNum"), IdNum}});
    ui::safely([this] { reloadSaved(); });
}

void frmSlashingNew::cmdPrint_Click() {
    ui::screens().open(QStringLiteral("frmView"),
                       {{QStringLiteral("WhatReport"), 60}, {QStringLiteral("IdNum"), IdNum}});
}

// Totals are handed back before unloading, and only outside the pharmacy.
void frmSlashingNew::cmdExit_Click() {
    if (Department != sl::kPharmacy) handBackTotals();
    unload();
}
