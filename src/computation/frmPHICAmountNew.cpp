// frmPHICAmountNew: the insurer's amount of each category spread over the claim's items, edited,
// saved with the statement-of-account rows rebuilt, and Parts III and IV printed.
#include "frmPHICAmountNew.h"

#include "ClaimPatientLabels.h"
#include "Components.h"
#include "ComputationColumns.h"
#include "ComputationOptions.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "Recordset.h"
#include "Transaction.h"
#include "frmTransaction_UserValidation.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {

// Loads a claim's items for one category or for all, spreads each category's insurer amount over
// them from the top row down, and lets the user overtype a single share. reload() fills the grid
// and the per-category amounts, which share one index from 0 to 2 with the tables below.
// Distribute uses up the remaining amounts, and ComputeAmount() shows what the shares in the grid
// leave over. save() writes every row in one transaction and compares each with the share noted at
// load, so loadedShares_ must stay in step with the grid rows.
const QString kPositions[] = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
// The order must match kPositions, since one index reads both: position "3" is index 1 and shows
// as "XLO".
const QString kTypes[] = {QStringLiteral("DRUGS"), QStringLiteral("XLO"), QStringLiteral("OR")};
const QString kShare = QStringLiteral("######0.00");

}  // namespace

frmPHICAmountNew::frmPHICAmountNew(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmPHICAmountNew"));
    setWindowTitle(QStringLiteral("Distribution of PHIC Amount"));
    resize(twips::toPixels(13500), twips::toPixels(8500));
    auto* layout = new QVBoxLayout(this);
    const computation::ClaimPatientHeader patient = computation::claimPatientHeader(this);
    QGridLayout* head = patient.grid;
    lblName = patient.name;
    lblIDNum = patient.idNum;
    lblAdmDate = patient.admitted;
    lblDcrDate = patient.discharged;
    layout->addLayout(head);

    auto* options = new QHBoxLayout;
    options->addWidget(kit::label(this, QStringLiteral("Search by:")));
    const char* captions[] = {"All", "Drugs", "X-ray, Lab. & Others", "OR"};
    for (int i = 0; i < 4; ++i) {
        OptSearch[size_t(i)] = kit::option(this, QStringLiteral("OptSearch_%1").arg(i), QLatin1String(captions[i]));
        options->addWidget(OptSearch[size_t(i)]);
        // The clicked signal follows a user's click but not setChecked(), so loadScreen() has to
        // call reload() itself.
        connect(OptSearch[size_t(i)], &QRadioButton::clicked, this, &frmPHICAmountNew::reload);
    }
    options->addStretch(1);
    layout->addLayout(options);

    grdPHICAmount = new ListGrid(this);
    grdPHICAmount->setObjectName(QStringLiteral("grdPHICAmount"));
    layout->addWidget(grdPHICAmount, 1);
    // The box is a child of the grid, so enterCell() can place it with the cell's own coordinates.
    txtEntry = kit::textBox(grdPHICAmount, QStringLiteral("txtEntry"));
    txtEntry->setVisible(false);

    auto* amounts = new QHBoxLayout;
    const char* amountCaptions[] = {"PHIC AMOUNT:", "Total Compensable :", "AMOUNT LEFT:"};
    const char* amountNames[] = {"lblPHICAmount", "lblTotalCompensable", "lblAmountLeft"};
    QLabel** values[] = {&lblPHICAmount, &lblTotalCompensable, &lblAmountLeft};
    for (int i = 0; i < 3; ++i) {
        auto* pair = new QWidget(this);
        auto* row = new QHBoxLayout(pair);
        row->addWidget(kit::label(pair, QLatin1String(amountCaptions[i])));
        *values[i] = kit::label(pair, QString(), QLatin1String(amountNames[i]));
        row->addWidget(*values[i]);
        amounts->addWidget(pair);
        // The caption and its value share one widget, so each pair is hidden at load and shown by
        // enterCell() as a unit.
        amountCaptions_[i] = pair;
    }
    layout->addLayout(amounts);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const auto add = [&](QPushButton*& b, const char* name, const char* caption) {
        b = kit::button(this, QLatin1String(name), QLatin1String(caption));
        buttons->addWidget(b);
    };
    add(cmdDistribute, "cmdDistribute", "&Distribute");
    add(cmdSave, "cmdSave", "&Save");
    add(cmdPart34, "cmdPart34", "&Part 3 && 4");
    add(cmdCancel, "cmdCancel", "E&xit");
    layout->addLayout(buttons);
    kit::entryOrder({OptSearch[0], OptSearch[1], OptSearch[2], OptSearch[3], grdPHICAmount, txtEntry, cmdDistribute,
                     cmdSave, cmdPart34, cmdCancel});

    // While a share is being edited the box has the focus, so the keys must be caught there and
    // not on the grid.
    txtEntry->installEventFilter(this);
    connect(grdPHICAmount, &ListGrid::cellEntered, this, &frmPHICAmountNew::enterCell);
    connect(cmdDistribute, &QPushButton::clicked, this, &frmPHICAmountNew::cmdDistribute_Click);
    connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdPart34, &QPushButton::clicked, this, &frmPHICAmountNew::cmdPart34_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPHICAmountNew::unload);
    computation::limitColumns(this);
}

// Gives the index used by the category arrays, or -1 for any other position. Surrounding blanks
// are ignored, so " 4 " gives 2. Callers must test for -1 before they index with the result.
int frmPHICAmountNew::categoryOf(const QString& position) const {
    for (int i = 0; i < 3; ++i)
        if (position.trimmed() == kPositions[i]) return i;
    return -1;
}

void frmPHICAmountNew::loadScreen() {
    grdPHICAmount->Clear();
    grdPHICAmount->setRows(1);
    for (QWidget* w : amountCaptions_) w->setVisible(false);
    for (QLabel* l : {lblName, lblIDNum, lblAdmDate, lblDcrDate, lblPHICAmount, lblTotalCompensable, lblAmountLeft})
        l->clear();
    try {
        OptSearch[0]->setChecked(true);
        reload();
        // This enabled state is more than a display matter: save() reads it to decide whether the
        // amount left must be zero.
        OptSearch[0]->setEnabled(computation::computationOptions().allItemsDistribution);
        LoadInfo();
        // This has to follow reload(), which enables Distribute and disables the other two
        // buttons. A claim already distributed can be saved and printed at once.
        if (mdlMembers::IsSlashingDistributed(IdNum)) {
            cmdSave->setEnabled(true);
            cmdPart34->setEnabled(true);
            cmdDistribute->setEnabled(false);
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmPHICAmountNew::LoadInfo() {
    computation::showClaimPatient(IdNum.trimmed(), lblName, lblIDNum, lblAdmDate, lblDcrDate);
}

void frmPHICAmountNew::reload() {
    txtEntry->setVisible(false);
    // Freshly loaded rows must go through Distribute before Save and Part 3 and 4 become
    // available.
    cmdDistribute->setEnabled(true);
    cmdSave->setEnabled(false);
    cmdPart34->setEnabled(false);
    try {
        // The order matters: Grid_Init() numbers and labels the rows LoadGrid() has bound, and
        // GetTotalPHIC() formats the amounts LoadMedActual() has read.
        LoadGrid();
        Grid_Init();
        LoadMedActual();
        GetTotalPHIC();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmPHICAmountNew::LoadGrid() {
    int option = 0;
    for (int i = 0; i < 4; ++i)
        if (OptSearch[size_t(i)]->isChecked()) option = i;
    // Option 0 has no position of its own, so the table is read one place lower: option 2 takes
    // kPositions[1], which is "3". The mode repeats the position, except that "All" sends an empty
    // position with mode "1".
    const QString position = option == 0 ? QString() : kPositions[option - 1];
    const QString mode = option == 0 ? QStringLiteral("1") : position;
    const db::Recordset rs = db::shared().call(QStringLiteral("Medic_GetCompensablePHIC"), {IdNum, position, mode});
    // a category without items leaves the grid as it was
    if (rs.isEmpty()) return;
    grdPHICAmount->setEnabled(true);
    grdPHICAmount->bind(rs);
    // Grid row r is kept at index r - 1, because row 0 is the header. save() uses these values to
    // notice a share that has changed in the database since the load.
    loadedShares_.clear();
    for (int r = 1; r < grdPHICAmount->Rows(); ++r)
        loadedShares_ << fmt::leadingMoney(grdPHICAmount->TextMatrix(r, PHIC));
}

void frmPHICAmountNew::Grid_Init() {
    grdPHICAmount->setCols(11);
    grdPHICAmount->setFormatString(
        QStringLiteral("^# |^Revenue |<Item ID |<Description |<Quantity |<Amount |||<PHIC |<Type |< Location"));
    // Columns 6 and 7 have neither caption nor width, so their values stay readable to the code
    // without being shown.
    const int widths[] = {300, 1000, 1000, 3000, 1100, 1100, 0, 0, 1100, 900, 1000};
    for (int c = 0; c < 11; ++c) grdPHICAmount->setColWidthTwips(c, widths[c]);
    for (int r = 1; r < grdPHICAmount->Rows(); ++r) {
        grdPHICAmount->setTextMatrix(r, Number, QString::number(r));
        const int category = categoryOf(grdPHICAmount->TextMatrix(r, Position));
        // A row whose position belongs to none of the three categories keeps whatever its Type
        // cell held.
        if (category >= 0) grdPHICAmount->setTextMatrix(r, Type, kTypes[category]);
    }
}

void frmPHICAmountNew::LoadMedActual() {
    const auto shares =
        database::computed::insurerShares(db::shared(), IdNum, objectName() + QStringLiteral(".LoadMedActual"));
    // The first element of the result is skipped, so category 0 reads element 1. Without a result
    // every category gets zero, and Distribute then has nothing to give out.
    for (int i = 0; i < 3; ++i) {
        // drugs, others and O.R.
        categoryAmount_[size_t(i)] = shares ? (*shares)[size_t(i + 1)] : Money();
        // The full amount is restored on each reload, so a new distribution does not start from
        // what an earlier one left.
        remaining_[size_t(i)] = categoryAmount_[size_t(i)];
    }
}

void frmPHICAmountNew::GetTotalPHIC() {
    const bool computed =
        database::computed::hasComputation(db::shared(), IdNum, objectName() + QStringLiteral(".GetTotalPHIC"));
    // An empty text marks a claim that has not been computed. ComputeAmount() then counts the
    // category's amount as zero.
    for (int i = 0; i < 3; ++i)
        amountText_[size_t(i)] =
            !computed ? QString()
                      : fmt::number(categoryAmount_[size_t(i)], i == 0 ? QStringLiteral("#######0.00") : kShare);
}

// Adds up the shares of all grid rows in the same category as the given row. With a category
// amount of 500.00 and shares of 200.00 and 250.00, the total is 450.00 and 50.00 is left. Shares
// above the amount give a negative rest. A row without a category shows zero for both figures and
// leaves the insurer's amount label untouched.
void frmPHICAmountNew::ComputeAmount(int row) {
    const int category = categoryOf(grdPHICAmount->TextMatrix(row, Position));
    Money total;
    Money shown;  // the category's amount the label shows (none before the claim is computed)
    if (category >= 0) {
        lblPHICAmount->setText(amountText_[size_t(category)]);
        if (!amountText_[size_t(category)].isEmpty()) shown = categoryAmount_[size_t(category)];
        for (int r = 1; r < grdPHICAmount->Rows(); ++r)
            if (categoryOf(grdPHICAmount->TextMatrix(r, Position)) == category)
                total += fmt::leadingMoney(grdPHICAmount->TextMatrix(r, PHIC));
    }
    lblTotalCompensable->setText(fmt::number(total, QStringLiteral("#######0.00")));
    lblAmountLeft->setText(fmt::number(shown - total, QStringLiteral("#######0.00")));
}

void frmPHICAmountNew::cmdDistribute_Click() {
    // One pass serves all categories, because each row draws on its own category's balance. With
    // 500.00 left and items of 300.00, 150.00 and 100.00, the first two are covered in full, the
    // third gets the last 50.00, and later items with an amount above zero get 0.00.
    for (int r = 1; r < grdPHICAmount->Rows(); ++r) {
        const int category = categoryOf(grdPHICAmount->TextMatrix(r, Position));
        if (category < 0) continue;
        Money& left = remaining_[size_t(category)];
        const Money amount = fmt::leadingMoney(grdPHICAmount->TextMatrix(r, Amount));
        if (amount <= left) {
            grdPHICAmount->setTextMatrix(r, PHIC, grdPHICAmount->TextMatrix(r, Amount));
            left -= amount;
        } else {
            // A balance below zero gives a share of zero, so this branch never writes a negative
            // share.
            const Money given = left > Money() ? left : Money();
            grdPHICAmount->setTextMatrix(r, PHIC, fmt::number(given, kShare));
            left -= given;
        }
    }
    cmdSave->setEnabled(true);
    cmdPart34->setEnabled(true);
    // The balances are now drawn down, so a second run would spread only the rest and overwrite
    // the shares just given. reload() restores the balances and enables the button again.
    cmdDistribute->setEnabled(false);
}

// ---- editing the insurer's share of an item

void frmPHICAmountNew::enterCell() {
    const int row = grdPHICAmount->Row();
    // Row 0 is the header and cannot be edited.
    if (row < 1 || grdPHICAmount->Col() != PHIC) return;  // every other column is locked
    txtEntry->setGeometry(twips::toPixels(grdPHICAmount->CellLeft()), twips::toPixels(grdPHICAmount->CellTop()),
                          twips::toPixels(grdPHICAmount->CellWidth() - 10),
                          twips::toPixels(grdPHICAmount->CellHeight() - 10));
    txtEntry->setText(grdPHICAmount->TextMatrix(row, PHIC));
    txtEntry->selectAll();
    txtEntry->setVisible(true);
    txtEntry->setFocus();
    for (QWidget* w : amountCaptions_) w->setVisible(true);
    // ComputeAmount() does not set the insurer's amount for a row without a category, so the text
    // of the previous cell is cleared first.
    lblPHICAmount->clear();
    lblTotalCompensable->clear();
    lblAmountLeft->clear();
    ComputeAmount(row);
}

void frmPHICAmountNew::commitEntry() {
    const int row = grdPHICAmount->Row();
    if (row < 1) return;
    // The left and right arrows can move the current cell to another column while the box stays
    // visible. Enter then stores nothing and only moves on to a PHIC cell.
    if (grdPHICAmount->Col() == PHIC) {
        grdPHICAmount->setTextMatrix(row, PHIC, fmt::shortest(fmt::leadingNumber(txtEntry->text())));
        ComputeAmount(row);
    }
    // the next unlocked cell: the PHIC cell of this row when it lies to the right, else that of the
    // next row (the last row keeps its own)
    const int next = grdPHICAmount->Col() < PHIC ? row : std::min(row + 1, grdPHICAmount->Rows() - 1);
    // setCurrentCell() counts data rows from 0, while Row() counts the header as 0, so grid row 3
    // is passed as 2.
    grdPHICAmount->setCurrentCell(next - 1, PHIC);
    // On the last row the target is the same cell, and this call fills the box again with the
    // value as it was stored.
    enterCell();
}

bool frmPHICAmountNew::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtEntry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int row = grdPHICAmount->Row();
        const int col = grdPHICAmount->Col();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Only Enter stores the typed text. The arrows below just move, and on a PHIC cell
            // enterCell() refills the box from the grid.
            commitEntry();
            return true;
        }
        // the arrows move the current cell; entering a locked cell leaves the box where it stands
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const int target = key == Qt::Key_Up ? row - 1 : row + 1;
            // The limits keep the current cell off the header row and within the last row; a key
            // press beyond them is still consumed.
            if (row >= 1 && target >= 1 && target < grdPHICAmount->Rows()) {
                grdPHICAmount->setCurrentCell(target - 1, col);
                enterCell();
            }
            return true;
        }
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            const int target = key == Qt::Key_Left ? col - 1 : col + 1;
            // Column 0 holds the row number and cannot be reached with the arrows.
            if (row >= 1 && target >= 1 && target < grdPHICAmount->Cols()) {
                grdPHICAmount->setCurrentCell(row - 1, target);
                enterCell();
            }
            return true;
        }
    }
    return ui::Screen::eventFilter(watched, event);
}

// ---- Save and Parts III and IV

bool frmPHICAmountNew::save() {
    if (g().IsAllowUserVerification) {
        // The flag is cleared before the prompt so that an approval given earlier does not count
        // for this save.
        g().UserValidated = false;
        revalidation::approve(QStringLiteral("Save PHIC Amount"));
        if (!g().UserValidated) return false;
    }
    // the amount left shown for the category of the last cell entered must be 0 (the "All" client
    // distributes freely); before any cell was entered nothing is left
    if (!OptSearch[0]->isEnabled() && fmt::leadingMoney(lblAmountLeft->text()) != Money()) {
        ui::msg(QStringLiteral("Unable to save succesfully! Please distribute the remaining amount left!"),
                ui::Icon::Information, QStringLiteral("MESSAGE"));
        return false;
    }
    const QString caller = objectName() + QStringLiteral(".cmdSave");
    try {
        db::Connection& c = db::shared();
        // All shares and the statement-of-account rows belong to one transaction. Any exception
        // leaves the block before commit(), so the items are not kept without the rebuilt rows.
        db::Transaction t(c, caller, db::Transaction::Allocation);
        for (int r = 1; r < grdPHICAmount->Rows(); ++r) {
            // each item must still hold the share it held when the grid was loaded: another
            // workstation's distribution (or a recompute) meanwhile is not overwritten
            const int written = database::computed::writeDistributedShare(
                c, IdNum,
                {grdPHICAmount->TextMatrix(r, ItemID).trimmed(), grdPHICAmount->TextMatrix(r, Revenue).trimmed(),
                 grdPHICAmount->TextMatrix(r, Location), fmt::leadingMoney(grdPHICAmount->TextMatrix(r, PHIC)),
                 loadedShares_.value(r - 1)},
                caller);
            // Exactly one row must match. Zero means the stored share no longer equals the loaded
            // one, and more than one would mean the key did not single out an item.
            if (written != 1)
                throw db::DbError(
                    QStringLiteral(
                        "The items of claim %1 were changed at another workstation after you opened them. Nothing was "
                        "saved; open the distribution again.")
                        .arg(IdNum.trimmed()),
                    {}, {}, caller);
        }
        // This call comes after the loop, still inside the transaction, so it runs only when every
        // share has been written.
        c.call(QStringLiteral("Medic_SavePHICSOANew"), {IdNum, CurrentUser().EmployeeCode()});
        t.commit();
        // The comparison values move forward only after the commit. If an item was loaded with
        // 0.00 and saved with 200.00, a second save from the same screen must expect 200.00, or it
        // would be taken for a change made elsewhere.
        for (int r = 1; r < grdPHICAmount->Rows() && r - 1 < loadedShares_.size(); ++r)
            loadedShares_[r - 1] = fmt::leadingMoney(grdPHICAmount->TextMatrix(r, PHIC));
    } catch (const std::exception& e) {
        ui::showError(e);
        return false;
    }
    // True is returned only when the save succeeded and the user chose to leave. False can
    // therefore also follow a successful save.
    if (ui::yesNo(QStringLiteral("Successfully saved! Do you want to exit?"), QStringLiteral("MESSAGE"),
                  ui::Icon::None)) {
        unload();
        return true;
    }
    return false;
}

void frmPHICAmountNew::cmdPart34_Click() {
    save();
    try {
        QString deduction, pf;
        const db::Recordset rs = db::shared().call(QStringLiteral("Medic_GetDeductionAndPF"), {IdNum});
        if (!rs.isEmpty()) {
            const Money total = rs.money(QStringLiteral("TotalMedicare")), fee = rs.money(QStringLiteral("TotalPF"));
            // A zero total is passed as empty text, so the report receives no "0.00" for it.
            deduction = total == Money() ? QString() : fmt::grouped(total);
            pf = fee == Money() ? QString() : fmt::grouped(fee);
        }
        QVariantMap view{{QStringLiteral("PatientName"), lblName->text().trimmed()},
                         {QStringLiteral("TotalDeduction"), deduction},
                         {QStringLiteral("TotalPF"), pf},
                         {QStringLiteral("UserID"), CurrentUser().EmployeeCode()},
                         {QStringLiteral("IdNum"), IdNum}};
        // Report 2 is the default and stays unless isAllowDistributeSlashing is set. With
        // partsByDistributedPackage, a first code of "4" keeps report 2 and adds ReportType 1, and
        // any other code selects 61. Without it, 61 needs a distributed claim and
        // distributedPartsPlain switched off.
        int report = 2;
        const computation::ComputationOptions& clients = computation::computationOptions();
        if (g().isAllowDistributeSlashing) {
            if (clients.partsByDistributedPackage) {
                if (modLookup::GetFirstICDRVS(g().CurrentIDNum) == QLatin1String("4"))
                    view.insert(QStringLiteral("ReportType"), 1);
                else
                    report = 61;
            } else if (!clients.distributedPartsPlain && mdlMembers::IsSlashingDistributed(IdNum)) {
                report = 61;
            }
        }
        view.insert(QStringLiteral("WhatReport"), report);
        ui::screens().open(QStringLiteral("frmView"), view);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}
