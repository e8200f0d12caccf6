// frmNewSlashing: the slashing screen of the setting SlashingForm "3". The list, its marks and totals,
// activation, tagging in the list, search by category, Save, Recompute, the late charges, Update
// Charges, the diagnoses, and the exit with its save question and the opener's commands.
#include "frmNewSlashing.h"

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
#include "StatusPanels.h"
#include "frmTransaction_UserValidation.h"
#include "modLookup.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace kit = ui::kit;
namespace sl = computation::slashing;

namespace {

using ListCells = computation::ListGridCells;

}  // namespace

// Lets a user mark the charges of one account as compensable or not, and stores the result.
// loadScreen decides from who posted the computation whether the list opens locked, ready for
// editing or for viewing only. Activation copies the listed items to the user's work rows; double
// clicks then flip marks, and Save writes the listed rows. IsSaved drives the save question, while
// IsActivationPending holds back the category search after a recompute. Leaving by either route
// passes through handBack, which sets the opener's commands.
frmNewSlashing::frmNewSlashing(QWidget* parent)
    : SlashingScreen(QStringLiteral("frmNewSlashing"), QStringLiteral("SLASHING OF ITEMS"),
                     {{250, 800, 4750, 1200, 900, 1000, 1000, 0, 0, 0, 0, 0, 0}, true}, parent) {
    auto* layout = new QVBoxLayout(this);

    auto* strip = new QHBoxLayout;
    // The doubled ampersand shows as one; a single one would make a shortcut key of the next
    // character.
    const char* captions[] = {"All", "Room And Board", "Drugs", "Xray, Lab. && Others", "OR"};
    for (int i = 0; i < 5; ++i) {
        OptSearch[size_t(i)] = kit::option(this, QStringLiteral("OptSearch_%1").arg(i), QLatin1String(captions[i]));
        strip->addWidget(OptSearch[size_t(i)]);
        // The index is captured by value, as the loop variable is gone when the click comes. It
        // also becomes the search kind: clicking "Drugs" passes 2, which goes to the search as
        // "2".
        connect(OptSearch[size_t(i)], &QRadioButton::clicked, this, [this, i] { OptSearch_Click(i); });
    }
    cmdActivate = kit::button(this, QStringLiteral("cmdActivate"), QStringLiteral("ACTIVATE"));
    strip->addWidget(cmdActivate);
    strip->addStretch(1);
    auto* totals = new QVBoxLayout;
    auto* nonCompensable = new QHBoxLayout;
    auto* compensable = new QHBoxLayout;
    addTotals(nonCompensable, compensable);
    totals->addLayout(nonCompensable);
    totals->addLayout(compensable);
    strip->addLayout(totals);
    layout->addLayout(strip);

    addProgress(layout);
    pb1->setMaximumHeight(twips::toPixels(150));

    buildList(layout, QStringLiteral("List of Slashed Items"), 3);
    fraLateCharges = kit::frame(this, QStringLiteral("fraLateCharges"),
                                QStringLiteral("List of Late Charges After Slashing"), new QVBoxLayout);
    grdLateCharges = new ListGrid(fraLateCharges);
    grdLateCharges->setObjectName(QStringLiteral("grdLateCharges"));
    fraLateCharges->layout()->addWidget(grdLateCharges);
    layout->addWidget(fraLateCharges, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(kit::label(this, QStringLiteral("Legend:")));
    bottom->addWidget(legendPicture(QStringLiteral("imgCheck"), QStyle::SP_DialogApplyButton));
    bottom->addWidget(kit::label(this, QStringLiteral("Compensable")));
    bottom->addWidget(legendPicture(QStringLiteral("imgCross"), QStyle::SP_DialogCancelButton));
    bottom->addWidget(kit::label(this, QStringLiteral("Non Compensable")));
    bottom->addWidget(kit::label(this, QStringLiteral("Double Click the selected Items to tag Non-Compensable  Item")),
                      1);
    picButton = new QWidget(this);
    picButton->setObjectName(QStringLiteral("picButton"));
    auto* buttons = new QHBoxLayout(picButton);
    buttons->setContentsMargins(0, 0, 0, 0);
    // picture buttons: a picture and a tool tip, no caption
    const auto add = [&](QPushButton*& b, const char* name, const char* tip, QStyle::StandardPixmap picture) {
        b = kit::button(picButton, QLatin1String(name), QString());
        b->setIcon(style()->standardIcon(picture));
        b->setIconSize(QSize(24, 24));
        b->setToolTip(QLatin1String(tip));
        buttons->addWidget(b);
    };
    add(cmdDx, "cmdDx", "Patient Diagnosis", QStyle::SP_FileDialogInfoView);
    add(cmdUpdate, "cmdUpdate", "Update Charges", QStyle::SP_FileDialogContentsView);
    add(cmdRecompute, "cmdRecompute", "Recompute", QStyle::SP_BrowserReload);
    add(cmdSave, "cmdSave", "Save", QStyle::SP_DialogSaveButton);
    add(cmdExit, "cmdExit", "Exit", QStyle::SP_DialogCloseButton);
    bottom->addWidget(picButton);
    layout->addLayout(bottom);

    addStatusBar(layout);
    ui::addKeyboardAndClockPanels(sbSlashing);

    kit::entryOrder({OptSearch[0], OptSearch[1], OptSearch[2], OptSearch[3], OptSearch[4], cmdActivate, grdCompensable,
                     grdLateCharges, cmdDx, cmdUpdate, cmdRecompute, cmdSave, cmdExit});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(11500), twips::toPixels(8000)));

    connectCommands();
    connect(cmdDx, &QPushButton::clicked, this, &frmNewSlashing::cmdDx_Click);
    connect(cmdRecompute, &QPushButton::clicked, this, &frmNewSlashing::cmdRecompute_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmNewSlashing::cmdSave_Click);
}

// Puts the screen in its working state without copying anything. loadScreen uses it when the
// user's work rows already exist, so the Activate step is not asked for again.
void frmNewSlashing::setActivated() {
    cmdActivate->setVisible(false);
    fraCompensable->setEnabled(true);
    fraLateCharges->setEnabled(true);
    picButton->setEnabled(true);
    pb1->setVisible(false);
}

// Resets the flags and locks the frames first, then opens them as far as the posting allows.
// Clearing handedBack_ lets the exit steps run again for this opening.
void frmNewSlashing::loadScreen() {
    startOpening();
    IsSaved = true;
    IsActivationPending = false;
    handedBack_ = false;
    SlashedDate = QDateTime();
    kit::setOption(OptSearch[0], true);
    cmdActivate->setVisible(true);
    pb1->setVisible(false);
    fraCompensable->setEnabled(false);
    fraLateCharges->setEnabled(false);
    picButton->setEnabled(false);
    // An earlier viewing-only opening may have disabled some of these one by one. Enabling
    // picButton later would not undo that, because Qt keeps a child disabled once it was disabled
    // explicitly.
    for (QPushButton* b : {cmdDx, cmdUpdate, cmdRecompute, cmdSave, cmdExit}) b->setEnabled(true);
    grdLateCharges->Clear();
    grdLateCharges->setRows(1);
    try {
        bool computed = false;
        PostedBy = sl::postedBy(db::shared(), IdNum.trimmed(), &computed);
        switch (sl::openingOf(computed, PostedBy, employee())) {
            case sl::Opening::NotComputed:
                fillList();
                resetProgress();
                break;
            case sl::Opening::OwnComputation:
                sbMode->setText(QStringLiteral("Editing Mode..."));
                fillList();
                // Work rows left from an earlier session mean the items are already copied, so the
                // list opens for editing. Without them the frames stay locked and the Activate
                // button stays visible.
                if (sl::hasWorkRows(db::shared(), IdNum.trimmed(), PostedBy.trimmed()))
                    setActivated();
                else
                    resetProgress();
                // The late charges must come after fillList, since their query takes the
                // SlashedDate that ShowCompensableMarks reads there.
                InitLateChargesGrid();
                LoadLateCharges(PostedBy);
                break;
            case sl::Opening::OthersPosting:
                if (viewsOthersPosting()) {
                    fillList();
                    cmdExit->setEnabled(true);
                    // A viewer gets the list without activation, so nothing is copied to work
                    // rows. Double clicks still reach grdCompensable_DblClick, which turns them
                    // away in viewing mode.
                    fraCompensable->setEnabled(true);
                    cmdActivate->setVisible(false);
                    for (QPushButton* b : {cmdSave, cmdRecompute, cmdUpdate}) b->setEnabled(false);
                    fraLateCharges->setEnabled(false);
                    picButton->setEnabled(true);
                    pb1->setVisible(false);
                    InitLateChargesGrid();
                    LoadLateCharges(PostedBy);
                } else {
                    fillList();
                    resetProgress();
                }
                break;
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// The order matters: the marks and totals are worked out from the rows that bindList has just put
// in the grid.
void frmNewSlashing::fillList() {
    InitCompensableGrid();
    bindList(QStringLiteral("Medicare..Medic_GetCompensable"), {IdNum.trimmed(), listUser()});
    ShowCompensableMarks();
    totalsToLastRow();
}

// An empty list has no data row to select, so the selection is left alone then.
void frmNewSlashing::totalsToLastRow() {
    ComputeSlashingTotals();
    if (dataRows() >= 1) grdCompensable->setRow(dataRows());
}

// Only binds the rows. The caller sets up the grid before it and refreshes the marks and totals
// after it, as cmdUpdate_Click does.
void frmNewSlashing::LoadSavedCompensable() {
    bindList(QStringLiteral("Medicare..Medic_GetLoadCompensable"), {IdNum.trimmed(), listUser()});
}

// Besides drawing the marks, this refreshes SlashedDate, which LoadLateCharges later sends to its
// query. Call it after each bind, as the pictures are set row by row from the Tag column.
void frmNewSlashing::ShowCompensableMarks() {
    SlashedDate = sl::slashedDate(db::shared(), IdNum.trimmed(), listUser());
    const bool hasRows = SlashedDate.isValid();
    const QIcon cross = style()->standardIcon(QStyle::SP_DialogCancelButton);
    const QIcon check = style()->standardIcon(QStyle::SP_DialogApplyButton);
    grdCompensable->setRedraw(false);
    for (int r = 1; r <= dataRows(); ++r) {
        const QString tag = grdCompensable->TextMatrix(r, sl::Tag);
        if (tag.isEmpty()) continue;
        // A cross needs both a slashed date and the tag "1". The same tag without a date gets a
        // check, as does any other tag that is not empty.
        grdCompensable->setCellPicture(r, sl::Mark, hasRows && tag == QLatin1String("1") ? cross : check);
    }
    grdCompensable->setRedraw(true);
}

// Replaces the listed rows with those of one category, where kind is the option's index as text
// and "0" stands for All. Marks and totals are redone because they belong to the rows shown, so
// the totals follow the chosen category.
void frmNewSlashing::SearchCompensable(const QString& user, const QString& kind) {
    bindListOrEmpty(QStringLiteral("Medicare..Medic_SearchCompensable"), {IdNum.trimmed(), user.trimmed(), kind});
    ShowCompensableMarks();
    totalsToLastRow();
}

// Leaves the grid with its heading row alone, which is what remains when there are no late
// charges. The headings name seven columns; the other six of the thirteen widths given in the
// constructor are zero.
void frmNewSlashing::InitLateChargesGrid() {
    grdLateCharges->Clear();
    grdLateCharges->setRows(1);
    grdLateCharges->setCols(int(options_.columnWidths.size()));
    grdLateCharges->setFormatString(
        QStringLiteral("^# |<Code |<Description |<Amount |<Revenue ID |<Quantity |<Position"));
    setColumnWidths(grdLateCharges);
}

void frmNewSlashing::LoadLateCharges(const QString& user) {
    // the slashed date goes as a date and time value
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetLateCompensable"),
                                               {IdNum.trimmed(), user.trimmed(), SlashedDate});
    // Nothing found leaves the empty grid as InitLateChargesGrid prepared it, so that method has
    // to run first.
    if (rs.isEmpty()) return;
    grdLateCharges->setEnabled(true);
    grdLateCharges->bind(rs);
    // Headings and widths are applied again after the bind, so the screen's own ones hold whatever
    // the bind set.
    grdLateCharges->setFormatString(
        QStringLiteral("^# |<Code |<Description |<Amount |<Revenue ID |<Quantity |<Position"));
    setColumnWidths(grdLateCharges);
    cmdRecompute->setEnabled(true);
}

// Opens the frames and copies the listed rows for the current employee, with the bar following the
// row number. Clearing IsActivationPending at the end lets the category search work again after a
// recompute.
void frmNewSlashing::cmdActivate_Click() {
    cmdActivate->setVisible(false);
    pb1->setVisible(true);
    fraCompensable->setEnabled(true);
    picButton->setEnabled(true);
    fraLateCharges->setEnabled(true);
    try {
        ui::Busy busy;
        sl::CopyContext context{IdNum.trimmed(), CaseType, MedType, employee()};
        context.currentUserOnly = true;
        // QProgressBar ignores a value above its maximum, so the row number is capped: with a
        // maximum of 100, row 250 shows as 100 and the bar stays full.
        sl::copyItems(db::shared(), ListCells(grdCompensable), dataRows(), context,
                      [this](int r) { pb1->setValue(std::min(r, pb1->maximum())); });
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    pb1->setVisible(false);
    IsActivationPending = false;
}

void frmNewSlashing::grdCompensable_DblClick() {
    if (refusedInViewingMode()) return;
    const int r = grdCompensable->Row();
    // Row 0 holds the headings, and rows past dataRows() carry no item.
    if (r < 1 || r > dataRows()) return;
    ListCells cells(grdCompensable);
    const sl::Toggle toggled = sl::toggle(cells, r, false);
    if (toggled == sl::Toggle::NotTaggable) {
        sayNotTaggable();
        return;
    }
    // The picture follows the toggle's result directly, so one click needs no new read of the
    // list. The totals are then recomputed, and the clicked row is selected again.
    grdCompensable->setCellPicture(
        r, sl::Mark,
        style()->standardIcon(toggled == sl::Toggle::NonCompensable ? QStyle::SP_DialogCancelButton
                                                                    : QStyle::SP_DialogApplyButton));
    ComputeSlashingTotals();
    grdCompensable->setRow(r);
    IsSaved = false;
    IsActivationPending = false;
}

// Searching rebinds the grid and would drop unsaved marks, so an editor is asked first. Answering
// no sets IsSaved, which gives those marks up and avoids a second question. A viewer skips all
// this and searches under the name of the user who posted.
void frmNewSlashing::OptSearch_Click(int index) {
    QString user = employee().trimmed();
    if (IsViewingOnly) {
        user = PostedBy;
    } else {
        // After a recompute the work rows are gone until Activate copies the items again, so the
        // search waits.
        if (IsActivationPending) return;
        if (!IsSaved) {
            if (ui::yesNo(QStringLiteral("Changes have been made! Do you want to save it?"), QString(), ui::Icon::None))
                cmdSave_Click();
            else
                IsSaved = true;
        }
    }
    try {
        SearchCompensable(user, QString::number(index));
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Also called from the save questions of the search and the exit. A refused approval or a failed
// write returns before IsSaved is set, so the changes still count as unsaved.
void frmNewSlashing::cmdSave_Click() {
    if (!revalidation::approve(QStringLiteral("Save Slashed Items"))) return;
    try {
        ui::Busy busy;
        sl::saveListed(db::shared(), IdNum.trimmed(), employee(), ListCells(grdCompensable), dataRows());
    } catch (const std::exception& e) {
        ui::showError(e);  // nothing was saved
        return;
    }
    ui::msg(QStringLiteral("Data saved successfully!"), ui::Icon::None, QStringLiteral("MESSAGE"));
    IsSaved = true;
}

// Starts the slashing over: after approval and a warning, the employee's work rows are discarded
// and the list is read afresh. The screen then returns to its locked state, with Activate as the
// next step.
void frmNewSlashing::cmdRecompute_Click() {
    if (!revalidation::approve(QStringLiteral("Recompute Slashed Items"))) return;
    if (!ui::yesNo(QStringLiteral("Late charges has been found! Charges will be consolidated and it will require "
                                  "reslashing of the items.\r\nAre you sure do you want to recompute charges?"),
                   QStringLiteral("WARNING"), ui::Icon::Critical))
        return;
    try {
        // Discarding comes before fillList so that the list is read without the old work rows. If
        // either throws, the method returns before it touches the flags or locks the frames.
        sl::discardWorkRows(db::shared(), IdNum.trimmed(), employee());
        fillList();
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    // The marks were given up knowingly, so leaving now raises no save question.
    IsSaved = true;
    IsActivationPending = true;
    resetProgress();
    cmdActivate->setVisible(true);
    fraCompensable->setEnabled(false);
    fraLateCharges->setEnabled(false);
    picButton->setEnabled(false);
    kit::setOption(OptSearch[0], true);
}

// Hands the account and the list's user to the other screen, then reads the saved items again once
// the open call returns, so that the grid shows their stored state.
void frmNewSlashing::cmdUpdate_Click() {
    ui::screens().open(QStringLiteral("frmOverMedicationNew"),
                       {{QStringLiteral("UserID"), listUser()}, {QStringLiteral("IdNum"), IdNum}});
    try {
        InitCompensableGrid();
        LoadSavedCompensable();
        ShowCompensableMarks();
        totalsToLastRow();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmNewSlashing::cmdDx_Click() { openDiagnoses(); }

void frmNewSlashing::handBack() {
    if (handedBack_) return;
    // Set before the save question, so a close event arriving meanwhile or after cmdExit_Click
    // does not ask or set the commands a second time.
    handedBack_ = true;
    computation::SlashingReceiver* receiver = receiving();
    using Command = computation::SlashingReceiver::Command;
    // Viewing ends with the Save and Part34 commands turned off; an editing session ends with both
    // turned on, whichever answer the save question got.
    if (IsViewingOnly) {
        // the commands of the screen the hand-back names; an opener that is another screen keeps its own
        if (computation::SlashingReceiver* named = commandsReceiver()) {
            named->setSlashingCommand(Command::Save, false);
            named->setSlashingCommand(Command::Part34, false);
        }
        return;
    }
    if (!IsSaved &&
        ui::yesNo(QStringLiteral("Changes have been made! Do you want to save it?"), QString(), ui::Icon::None))
        cmdSave_Click();
    // The screen may have been opened without a receiver, and then there are no commands to set.
    if (receiver) {
        receiver->setSlashingCommand(Command::Save, true);
        receiver->setSlashingCommand(Command::Part34, true);
    }
}

void frmNewSlashing::cmdExit_Click() {
    handBack();
    unload();
}

// Covers the window's close box, which does not pass through cmdExit_Click. After the Exit button,
// handBack returns at once here.
void frmNewSlashing::closeEvent(QCloseEvent* event) {
    handBack();
    ui::Screen::closeEvent(event);
}
