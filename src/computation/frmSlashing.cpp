// frmSlashing: the first slashing screen. The list, its marks and totals, activation, the per-user
// tag with the compensable items rebuilt, search, Update Charges, the diagnoses, and Close with the
// hand-back to the opener (computation::SlashingReceiver).
#include "frmSlashing.h"

#include "Busy.h"
#include "ClaimPeriod.h"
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
#include "mdlMembers.h"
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

using ListCells = computation::ListGridCells;

}  // namespace

// Lists a claim's charge items for one user and lets that user tag them. loadScreen asks who
// posted the claim's computation and opens the list for editing or viewing. ACTIVATE copies the
// listed items into work rows, and from then on reloadSaved shows the saved rows and rebuilds the
// compensable items. HasItemRows records whether the first load found items, and IsUntouched
// whether a row was double-clicked since. Close hands the totals back to the opener before the
// screen unloads.
frmSlashing::frmSlashing(QWidget* parent)
    : SlashingScreen(QStringLiteral("frmSlashing"), QStringLiteral("SLASHING OF ITEMS"),
                     {{250, 800, 6000, 1200, 1200, 1000, 1000, 0, 0, 0, 0, 0, 0}}, parent) {
    cmdDx = buildSearchListScreen(
        {QStringLiteral("ACTIVATE"), QStringLiteral("cmdDx"), QStringLiteral("IC&D"), true, 12500});
    connect(cmdDx, &QPushButton::clicked, this, &frmSlashing::cmdDx_Click);
}

void frmSlashing::loadScreen() {
    openSearchList({cmdActivate, cmdExit});
    // Diagnoses and Update Charges stay hidden until cmdActivate_Click has copied the items
    // successfully.
    cmdDx->setVisible(false);
    cmdUpdate->setVisible(false);
    try {
        bool computed = false;
        // One call gives two answers: the posting user as its result and, through the pointer,
        // whether a computation exists. openingOf needs both to choose the case.
        PostedBy = sl::postedBy(db::shared(), IdNum.trimmed(), &computed);
        switch (sl::openingOf(computed, PostedBy, employee())) {
            case sl::Opening::NotComputed:
                loadList();
                break;
            case sl::Opening::OwnComputation:
                sbMode->setText(QStringLiteral("Editing Mode..."));
                loadList();
                break;
            case sl::Opening::OthersPosting:
                if (viewsOthersPosting()) {
                    loadList();
                    // Switched to viewing only after the list is loaded and its totals are
                    // computed.
                    showSearchListForViewing();
                } else {
                    loadList();
                    // the all-case-rates admission's screen cannot save over another user's posting; an
                    // opener of another scheme keeps its Save
                    computation::SlashingReceiver* receiver = receiving();
                    if (receiver && receiver->slashingScreen() == computation::ComputationScreen::AllCaseRates)
                        receiver->setSlashingCommand(computation::SlashingReceiver::Command::Save, false);
                }
                break;
        }
        IsUntouched = true;
        resetProgress();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// The order matters: the marks and totals work on the rows just bound. An empty list skips the
// totals.
void frmSlashing::loadList() {
    InitCompensableGrid();
    LoadCompensableGrid();
    ShowCompensableMarks();
    if (HasItemRows) ComputeSlashingTotals();
}

// Keeps whether any items were found. loadList uses this to decide on the totals, and
// cmdActivate_Click to decide between copying and merely loading again.
void frmSlashing::LoadCompensableGrid() {
    HasItemRows = bindListOrEmpty(QStringLiteral("Medicare..Medic_GetCompensable"), {IdNum.trimmed(), listUser()});
}

void frmSlashing::LoadSavedCompensable() {
    bindList(QStringLiteral("Medicare..Medic_GetLoadCompensable"), {IdNum.trimmed(), listUser()});
}

// The check mark is set once for the whole column, and a tagged row gets a cross of its own on
// top. A Tag of "1" counts only when the list user has work rows; without them the row keeps the
// check mark.
void frmSlashing::ShowCompensableMarks() {
    const bool hasRows = sl::hasWorkRows(db::shared(), IdNum.trimmed(), listUser());
    const QIcon cross = style()->standardIcon(QStyle::SP_DialogCancelButton);
    grdCompensable->setRedraw(false);
    grdCompensable->setColumnPicture(sl::Mark, style()->standardIcon(QStyle::SP_DialogApplyButton));
    for (int r = 1; r <= dataRows(); ++r)
        if (hasRows && grdCompensable->TextMatrix(r, sl::Tag) == QLatin1String("1"))
            grdCompensable->setCellPicture(r, sl::Mark, cross);
    grdCompensable->setRedraw(true);
}

// Shows the saved rows in place of the first list, then rebuilds the compensable items from the
// database. Errors pass to the callers, which both handle them.
void frmSlashing::reloadSaved() {
    InitCompensableGrid();
    LoadSavedCompensable();
    ShowCompensableMarks();
    ComputeSlashingTotals();
    sl::rebuildCompensable(db::shared(), IdNum.trimmed(), employee());
}

// The controls are switched over only after both the copy and the reload succeed. After an error
// ACTIVATE stays available for another try.
void frmSlashing::cmdActivate_Click() {
    try {
        if (!HasItemRows) {
            // an empty list is only loaded again; a later ACTIVATE tries once more
            InitCompensableGrid();
            LoadCompensableGrid();
            ShowCompensableMarks();
            return;
        }
        {
            // The inner block ends the busy state before the list is reloaded.
            ui::Busy busy;
            sl::CopyContext context{IdNum.trimmed(), CaseType, MedType, employee()};
            context.currentUserOnly = true;
            // The row number drives the progress bar, capped at its maximum because QProgressBar
            // ignores a value outside its range. With a maximum of 100, row 120 sets 100.
            sl::copyItems(db::shared(), ListCells(grdCompensable), dataRows(), context,
                          [this](int r) { pb1->setValue(std::min(r, pb1->maximum())); });
        }
        reloadSaved();
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    fraActivate->setVisible(false);
    cmbSearch->setEnabled(true);
    fraCompensable->setEnabled(true);
    cmdActivate->setEnabled(false);
    cmdActivate->setVisible(false);
    cmdExit->setEnabled(true);
    cmdDx->setVisible(true);
    cmdUpdate->setVisible(g().isAllowUpdateSlashingCharges);
}

// Tags the row through the shared tagAndSave, giving it this screen's way of saving. The null
// second argument means that no further step per row is needed here.
void frmSlashing::grdCompensable_DblClick() {
    if (refusedInViewingMode()) return;
    // the current user's row of the line only, the compensable items rebuilt from that user's rows
    tagAndSave([this](computation::CellTable& cells,
                      int r) { sl::saveUserTag(db::shared(), IdNum.trimmed(), employee(), cells, r); },
               nullptr);
    IsUntouched = false;
}

void frmSlashing::cmbSearch_Click(int index) {
    // A combo box reports -1 when nothing is selected.
    if (index < 0) return;
    searchList(index);
}

// Approval comes first; a refusal leaves both the charges and the list alone. The list is read
// again after the charges screen has been opened, so that changed charges can show.
void frmSlashing::cmdUpdate_Click() {
    if (!revalidation::approve(QStringLiteral("Update Charges"))) return;
    ui::screens().open(QStringLiteral("frmOverMedicationNew"),
                       {{QStringLiteral("UserID"), listUser()}, {QStringLiteral("IdNum"), IdNum}});
    ui::safely([this] { reloadSaved(); });
}

void frmSlashing::cmdDx_Click() { openDiagnoses(); }

// Once a row has been double-clicked this answers false without looking up the admission date.
bool frmSlashing::namesAllCaseRates() const {
    return IsUntouched && claimperiod::allCaseRates(mdlMembers::GetAdmissionDate(IdNum.trimmed()));
}

void frmSlashing::cmdExit_Click() {
    handBackTotals();
    unload();
}
