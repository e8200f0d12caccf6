// frmManualComputation: revenue centres and items of a claim, the allocation of the package amount
// to each item, the senior-citizen discount per item, and the writes into the claim's
// statement-of-account shares.
#include "frmManualComputation.h"

#include "ChargesData.h"
#include "ClaimKey.h"
#include "Components.h"
#include "ComputationColumns.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "PatientsData.h"
#include "Recordset.h"
#include "SlashingData.h"
#include "Transaction.h"
#include "frmTransaction_UserValidation.h"
#include "modLookup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Fixed two-decimal form for the totals: 2500 shows as 2500.00.
const QString kAmount = QStringLiteral("#######0.00");
const QString kInsufficient = QStringLiteral("Insufficient allocatable amount!");
const QString kNegative = QStringLiteral("An allocation cannot be negative.");

/// The legend's pictures: the senior-citizen mark and the empty one.
QIcon picture(bool senior) {
    QPixmap p(12, 12);
    // A new QPixmap has undefined contents, so it is cleared first. Without a senior mark, this
    // clear square of the same size is what is returned, and setting it on a cell replaces the
    // mark.
    p.fill(Qt::transparent);
    if (senior) {
        // The painter lives only inside this block. It must have finished with the pixmap before
        // the icon is made from it.
        QPainter painter(&p);
        painter.setBrush(QColor(0, 128, 0));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(1, 1, 10, 10);
    }
    return QIcon(p);
}

/// An allocation cell read as an amount (its leading number, to the centavo).
Money cellAmount(const QString& text) { return fmt::leadingMoney(text); }

// Asked at each use, so a write carries the user signed in at that moment, not the one who opened
// the screen.
QString employee() { return CurrentUser().EmployeeCode(); }

/// Inside an Allocation transaction: holds the claim's admission row, so that two workstations
/// allocating the same claim check the package amount one after the other (SQLite already holds the
/// write lock).
void lockClaim(db::Connection& c, const QString& key, const QString& caller) {
    // Needs the caller's transaction to be open already, and must run before the saved amounts are
    // summed. Suppose a package of 1,000 with 600 saved: two workstations each adding 400 would
    // both see 600, both pass, and leave 1,400 allocated.
    database::patients::lockAdmission(c, key, caller);
}

}  // namespace

namespace kit = ui::kit;

// Builds the widgets and connections and reads no claim data. That waits for loadScreen, which
// needs IdNum, PackageID, Package and PackageAmount to be filled in by then.
frmManualComputation::frmManualComputation(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmManualComputation"));
    setWindowTitle(QStringLiteral("Manual Computation"));
    resize(twips::toPixels(14000), twips::toPixels(8000));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    lblPackageName = kit::label(this, QString(), QStringLiteral("lblPackageName"));
    lblPackageAmount = kit::label(this, QString(), QStringLiteral("lblPackageAmount"));
    lblAllocatableAmount = kit::label(this, QStringLiteral("0"), QStringLiteral("lblAllocatableAmount"));
    lblTotalAmount = kit::label(this, QString(), QStringLiteral("lblTotalAmount"));
    lblSenior = kit::label(this, QStringLiteral("w/ Senior Citizen Discount"), QStringLiteral("lblSenior"));
    head->addWidget(kit::label(this, QStringLiteral("Package:")), 0, 0);
    head->addWidget(lblPackageName, 0, 1);
    head->addWidget(lblPackageAmount, 0, 2);
    head->addWidget(kit::label(this, QStringLiteral("Allocatable Amount:")), 1, 0);
    head->addWidget(lblAllocatableAmount, 1, 1);
    head->addWidget(lblSenior, 1, 2);
    layout->addLayout(head);

    auto* grids = new QHBoxLayout;
    grdRevenueCenters = new ListGrid(this);
    grdRevenueCenters->setObjectName(QStringLiteral("grdRevenueCenters"));
    grdManualAllocation = new ListGrid(this);
    grdManualAllocation->setObjectName(QStringLiteral("grdManualAllocation"));
    grids->addWidget(grdRevenueCenters, 1);
    grids->addWidget(grdManualAllocation, 3);
    layout->addLayout(grids, 1);
    // The entry box is a child of the grid, so the cell positions used in ShowAmountEntry can
    // place it directly over a cell.
    txtPHICAmount = kit::textBox(grdManualAllocation, QStringLiteral("txtPHICAmount"));
    // digits and one decimal point
    txtPHICAmount->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*\\.?\\d*")), txtPHICAmount));
    txtPHICAmount->setVisible(false);

    auto* legend = new QHBoxLayout;
    legend->addWidget(kit::label(this, QStringLiteral("LEGEND:")));
    auto* ImgSenior = kit::label(this, QString(), QStringLiteral("ImgSenior"));
    ImgSenior->setPixmap(picture(true).pixmap(12, 12));
    auto* imgEmpty = kit::label(this, QString(), QStringLiteral("imgEmpty"));
    imgEmpty->setPixmap(picture(false).pixmap(12, 12));
    legend->addWidget(ImgSenior);
    legend->addWidget(kit::label(this, QStringLiteral("W/ SENIOR CITIZEN DISCOUNT")));
    legend->addWidget(imgEmpty);
    legend->addWidget(kit::label(this, QStringLiteral("W/O SENIOR CITIZEN DISCOUNT")));
    legend->addStretch(1);
    legend->addWidget(kit::label(this, QStringLiteral("Total:")));
    legend->addWidget(lblTotalAmount);
    layout->addLayout(legend);

    auto* buttons = new QHBoxLayout;
    lblAlert = kit::label(this, QString(), QStringLiteral("lblAlert"));
    lblAlert->setVisible(false);
    buttons->addWidget(lblAlert, 1);
    // Takes the button member by reference, so the pointer is stored before the connections below
    // use it.
    const auto add = [&](QPushButton*& b, const char* name, const char* caption) {
        b = kit::button(this, QLatin1String(name), QLatin1String(caption));
        buttons->addWidget(b);
    };
    add(cmdAutoAllocate, "cmdAutoAllocate", "&Auto Allocate");
    add(cmdSave, "cmdSave", "&Save");
    add(cmdRecompute, "cmdRecompute", "&Recompute");
    add(cmdExit, "cmdExit", "E&xit");
    layout->addLayout(buttons);
    kit::entryOrder(
        {grdRevenueCenters, grdManualAllocation, txtPHICAmount, cmdAutoAllocate, cmdSave, cmdRecompute, cmdExit});

    tmrSave = new QTimer(this);
    tmrSave->setObjectName(QStringLiteral("tmrSave"));
    tmrSave->setInterval(100);

    txtPHICAmount->installEventFilter(this);
    // Typing goes straight into the current row's cell, so totals and saves can read the grid
    // without asking the box. The box counts as an editor only while it is not hidden, which keeps
    // text set on a hidden box out of the grid.
    connect(txtPHICAmount, &QLineEdit::textChanged, this, [this](const QString& t) {
        const int row = grdManualAllocation->Row();
        if (row > 0 && !txtPHICAmount->isHidden()) grdManualAllocation->setTextMatrix(row, Allocation, t);
    });
    connect(grdRevenueCenters, &ListGrid::rowClicked, this, &frmManualComputation::grdRevenueCenters_Click);
    connect(grdManualAllocation, &ListGrid::cellEntered, this, &frmManualComputation::grdManualAllocation_EnterCell);
    // a click on the current cell enters no cell: the click itself places the entry box
    connect(grdManualAllocation, &ListGrid::rowClicked, this, &frmManualComputation::grdManualAllocation_Click);
    connect(grdManualAllocation, &ListGrid::rowDoubleClicked, this,
            &frmManualComputation::grdManualAllocation_DblClick);
    connect(cmdAutoAllocate, &QPushButton::clicked, this, &frmManualComputation::cmdAutoAllocate_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmManualComputation::cmdSave_Click);
    connect(cmdRecompute, &QPushButton::clicked, this, &frmManualComputation::cmdRecompute_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmManualComputation::cmdExit_Click);
    connect(tmrSave, &QTimer::timeout, this, &frmManualComputation::tmrSave_Timer);
    computation::limitColumns(this);
}

// ---- opening

void frmManualComputation::InitGrids() {
    grdRevenueCenters->setFormatString(QStringLiteral("Code|Revenue Center                                "));
    grdManualAllocation->setFormatString(
        QStringLiteral("  |Code   |Description                                                                       "
                       "|PHIC Amount          "
                       "|Amount             |Location ID|temp | issenior| InitialSenior"));
    // Columns of width 0 are out of sight but still in use: Location is part of what identifies a
    // saved item, and BeforeDiscount, SeniorNow and SeniorFromStart drive the double click.
    // LoadRevenueItems repeats this list, so a change of columns has to be made in both places.
    const std::pair<int, int> widths[] = {{Picture, 270}, {Location, 0},  {BeforeDiscount, 0},
                                          {7, 250},       {SeniorNow, 0}, {SeniorFromStart, 0}};
    for (auto [col, w] : widths) grdManualAllocation->setColWidthTwips(col, w);
}

// Puts the screen back to its starting state before reading the claim, because the alert timer and
// previousRow_ may still hold values from earlier use. Row 0 of both grids is the heading, so one
// row means an empty grid and data rows count from 1.
void frmManualComputation::loadScreen() {
    tmrSave->stop();
    tmrSave->setInterval(100);
    lblAlert->setVisible(false);
    previousRow_ = 0;
    grdRevenueCenters->Clear();
    grdRevenueCenters->setRows(1);
    grdManualAllocation->Clear();
    grdManualAllocation->setRows(1);
    try {
        const QString caller = objectName() + QStringLiteral(".Form_Load");
        // Package "1" takes its revenue centres from the slashing data, any other package from the
        // package's own charges. The test is on the exact text, without trimming.
        const db::Recordset centres = PackageID != QLatin1String("1")
                                          ? database::charges::packageRevenueCentres(db::shared(), IdNum, caller)
                                          : database::slashing::revenueCentres(db::shared(), IdNum, caller);
        if (!centres.isEmpty()) grdRevenueCenters->bind(centres);
        InitGrids();
        // Comes before the first revenue centre is loaded, because the user may choose here to
        // delete the saved allocations and the items should be read after that.
        CheckPackage();
        if (grdRevenueCenters->Rows() > 1) {
            grdRevenueCenters->setRow(1);
            grdRevenueCenters_Click();
        }
        txtPHICAmount->setVisible(false);
        // This label depends on the claim's GetCFChargeAmount being above zero, not on the senior
        // marks of the rows below.
        lblSenior->setVisible(modLookup::GetCFChargeAmount(IdNum) > Money());
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Compares the package saved with the claim to the one the screen was given, and sets the limit
// that later allocations are checked against. Spaces around the IDs are ignored, and a claim with
// no saved package raises no question. Keeping the old allocations changes the name shown to the
// saved package's; the limit is PackageAmount either way.
void frmManualComputation::CheckPackage() {
    const std::optional<database::computed::SavedPackage> saved =
        database::computed::savedPackage(db::shared(), IdNum, objectName() + QStringLiteral(".CheckPackage"));
    lblPackageName->setText(Package);
    if (saved && saved->packageId.trimmed() != PackageID.trimmed()) {
        if (ui::yesNo(
                QStringLiteral("The type of package has been changed. Do you want to delete previous allocations?"),
                QString(), ui::Icon::Question))
            modLookup::DeleteSOAComputation(IdNum, QStringLiteral("1"));
        else
            lblPackageName->setText(saved->package);
    }
    lblPackageAmount->setText(fmt::shortest(PackageAmount.toDouble()));
    package_ = PackageAmount;
    // Runs after the possible deletion above, since it sums what is saved at this moment.
    ShowAllocatableAmount();
}

// The limit used by both UpdateCurrentItem and cmdSave_Click. It is set by CheckPackage, so
// loadScreen must have run before either of them.
Money frmManualComputation::packageAmount() const { return package_; }

// Package amount less everything saved for the claim, across all its revenue centres. Edits still
// only in the grid are not counted, so it is refreshed after a commit. With a package of 10,000
// and 7,500 saved it shows 2500.00.
void frmManualComputation::ShowAllocatableAmount() {
    const Money allocated =
        database::charges::statementAmount(db::shared(), IdNum, database::charges::StatementPart::All,
                                           objectName() + QStringLiteral(".ShowAllocatableAmount"));
    lblAllocatableAmount->setText(fmt::number(PackageAmount - allocated, kAmount));
}

// ---- the grids

QString frmManualComputation::currentRevenue() const {
    const int row = grdRevenueCenters->Row();
    // The heading row or no selection gives an empty code.
    return row > 0 ? grdRevenueCenters->TextMatrix(row, 0) : QString();
}

// Sums the cells on screen, so it covers the current revenue centre alone and includes edits not
// yet saved, unlike the allocatable amount.
void frmManualComputation::showTotal() { lblTotalAmount->setText(fmt::number(GetAllocationTotal(), kAmount)); }

// Hides the entry box before the rows under it are replaced. The total is refreshed even after a
// failed load, so it matches whatever the grid then holds.
void frmManualComputation::grdRevenueCenters_Click() {
    txtPHICAmount->setVisible(false);
    try {
        LoadRevenueItems(currentRevenue());
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    showTotal();
}

// Fills the item grid from the stored procedure. Cells are later read by column position, so the
// order of the procedure's columns has to agree with the column constants used here.
void frmManualComputation::LoadRevenueItems(const QString& revenueId) {
    const db::Recordset rs =
        db::shared().call(QStringLiteral("Medicare..Medic_GetLoadRev"), {IdNum, employee(), revenueId, PackageID});
    // a revenue centre without items shows none
    grdManualAllocation->Clear();
    grdManualAllocation->setRows(1);
    // The remembered row belonged to the previous revenue centre. Left in place, the next cell
    // entered could write 0.00 into an unrelated row of the new one.
    previousRow_ = 0;
    if (rs.isEmpty()) {
        InitGrids();
        return;
    }
    grdManualAllocation->bind(rs);
    const std::pair<int, int> widths[] = {{Picture, 270}, {Location, 0},  {BeforeDiscount, 0},
                                          {7, 250},       {SeniorNow, 0}, {SeniorFromStart, 0}};
    for (auto [col, w] : widths) grdManualAllocation->setColWidthTwips(col, w);
    for (int r = 1; r < grdManualAllocation->Rows(); ++r) {
        grdManualAllocation->setCellPicture(
            r, Picture, picture(grdManualAllocation->TextMatrix(r, SeniorFromStart) == QLatin1String("True")));
        // Only the exact text "0" is rewritten; other amounts stay as the database gave them.
        if (grdManualAllocation->TextMatrix(r, Allocation) == QLatin1String("0"))
            grdManualAllocation->setTextMatrix(r, Allocation, QStringLiteral("0.00"));
        // The item amount is brought to two decimals here because capAllocation and
        // cmdAutoAllocate_Click copy this text into the allocation.
        grdManualAllocation->setTextMatrix(
            r, ItemAmount,
            fmt::shortest(roundHalfEven(fmt::leadingNumber(grdManualAllocation->TextMatrix(r, ItemAmount)), 2)));
    }
}

// Adds in Money, cell by cell, so each allocation is taken to the centavo before it enters the
// sum: 100.50 and 20 give 120.50.
Money frmManualComputation::GetAllocationTotal() const {
    Money total;
    for (int r = 1; r < grdManualAllocation->Rows(); ++r)
        total += cellAmount(grdManualAllocation->TextMatrix(r, Allocation));
    return total;
}

// Saved amounts seen from the current row: "1" for the other items, "2" for the other revenue
// centres, anything else for the item itself. Item and location come from the grid's current row,
// so that row must be the one being checked. It reads the database, never the typed cells.
Money frmManualComputation::GetAllocatedAmount(const QString& mode) {
    const int row = grdManualAllocation->Row();
    const QString item = row > 0 ? grdManualAllocation->TextMatrix(row, ItemID) : QString();
    const QString location = row > 0 ? grdManualAllocation->TextMatrix(row, Location) : QString();
    using database::charges::StatementPart;
    const StatementPart part = mode == QLatin1String("1")   ? StatementPart::OtherItems
                               : mode == QLatin1String("2") ? StatementPart::OtherRevenues
                                                            : StatementPart::Item;
    return database::charges::statementAmount(db::shared(), IdNum, part,
                                              objectName() + QStringLiteral(".GetAllocatedAmount"), currentRevenue(),
                                              item, location);
}

// ---- editing

void frmManualComputation::ShowAmountEntry() {
    const int row = grdManualAllocation->Row();
    if (row < 1) return;
    // The grid reports cell positions in twips while Qt places widgets in pixels. The small
    // reductions in width and height keep the box inside the cell's lines.
    txtPHICAmount->setGeometry(twips::toPixels(grdManualAllocation->CellLeft()),
                               twips::toPixels(grdManualAllocation->CellTop()),
                               twips::toPixels(grdManualAllocation->CellWidth() - 30),
                               twips::toPixels(grdManualAllocation->CellHeight() - 20));
    // The text is set before the box is shown, so a box that was hidden does not write back to the
    // grid. If it was already showing, the echo puts the same text into the same current row.
    txtPHICAmount->setText(grdManualAllocation->TextMatrix(row, Allocation));
    txtPHICAmount->setVisible(true);
    txtPHICAmount->setFocus();
}

void frmManualComputation::grdManualAllocation_EnterCell() {
    // leaving a cell: an empty allocation of its row reads 0.00, and "Total:" is refreshed
    if (previousRow_ > 0 && previousRow_ < grdManualAllocation->Rows()) {
        if (grdManualAllocation->TextMatrix(previousRow_, Allocation).isEmpty())
            grdManualAllocation->setTextMatrix(previousRow_, Allocation, QStringLiteral("0.00"));
        showTotal();
    }
    previousRow_ = grdManualAllocation->Row();
    grdManualAllocation_Click();
}

// Reached from a click and from entering a cell. The Allocation column is the one that can be
// edited; elsewhere the box is hidden and the keyboard goes back to the grid.
void frmManualComputation::grdManualAllocation_Click() {
    if (grdManualAllocation->Row() > 0 && grdManualAllocation->Col() == Allocation) {
        ShowAmountEntry();
    } else {
        txtPHICAmount->setVisible(false);
        grdManualAllocation->setFocus();
    }
}

// Keeps an allocation from exceeding its item's amount. With an item of 500.00, an entry of 650
// becomes 500.00, while 500 or less is left as typed. An empty cell becomes 0.00.
void frmManualComputation::capAllocation(int row) {
    const QString allocation = grdManualAllocation->TextMatrix(row, Allocation);
    if (cellAmount(grdManualAllocation->TextMatrix(row, ItemAmount)) >= cellAmount(allocation)) {
        if (allocation.isEmpty()) grdManualAllocation->setTextMatrix(row, Allocation, QStringLiteral("0.00"));
    } else {
        grdManualAllocation->setTextMatrix(row, Allocation, grdManualAllocation->TextMatrix(row, ItemAmount));
    }
}

// Order matters: the text goes into the cell, the cell is capped, and UpdateCurrentItem then saves
// from the cell, not from the box. The total comes last because a refused entry has been replaced
// by the saved amount by then.
void frmManualComputation::commitEntry() {
    const int row = grdManualAllocation->Row();
    if (row < 1) return;
    grdManualAllocation->setTextMatrix(row, Allocation, txtPHICAmount->text());
    capAllocation(row);
    UpdateCurrentItem();
    txtPHICAmount->setVisible(false);
    showTotal();
    grdManualAllocation->setFocus();
}

// Writes one allocation under its revenue centre, item and location, stamped with today's date and
// the current user. It opens no transaction of its own; both callers hold one with the claim
// locked.
void frmManualComputation::writeItem(int row, const QString& revenue, Money amount) {
    database::charges::writeStatementItem(
        db::shared(), IdNum,
        {revenue, grdManualAllocation->TextMatrix(row, ItemID), grdManualAllocation->TextMatrix(row, Location), amount,
         QDate::currentDate(), employee()},
        objectName() + QStringLiteral(".writeItem"));
}

// Checks and saves the current row alone. Returns true only after the commit; no selected row, a
// refused amount or an error gives false.
bool frmManualComputation::UpdateCurrentItem() {
    const int row = grdManualAllocation->Row();
    if (row < 1) return false;
    try {
        const Money allocation = cellAmount(grdManualAllocation->TextMatrix(row, Allocation));
        db::Connection& c = db::shared();
        db::Transaction t(c, objectName() + QStringLiteral(".UpdateCurrentItem"), db::Transaction::Allocation);
        // The lock comes before any sum is read, so the limit check and the write below rest on
        // the same saved amounts.
        lockClaim(c, IdNum, objectName() + QStringLiteral(".UpdateCurrentItem"));
        // a refused allocation: the cell takes back the item's saved amount, as a plain number
        const auto takeBackSaved = [&] {
            grdManualAllocation->setTextMatrix(row, Allocation,
                                               fmt::shortest(GetAllocatedAmount(QStringLiteral("3")).toDouble()));
        };
        // The entry box accepts no minus sign, but a cell can also be filled from the database or
        // by code, so the sign is checked here too.
        if (allocation < Money()) {
            ui::msg(kNegative, ui::Icon::Information, QStringLiteral("MESSAGE"));
            takeBackSaved();
            return false;
        }
        // The item's own saved amount is left out of the sum, because the new allocation replaces
        // it. With a package of 10,000 and 9,200 on other items, 800 is accepted and 800.01
        // refused.
        if (packageAmount() < GetAllocatedAmount(QStringLiteral("1")) + allocation) {
            ui::msg(kInsufficient, ui::Icon::Information, QStringLiteral("MESSAGE"));
            takeBackSaved();
            return false;
        }
        writeItem(row, currentRevenue(), allocation);
        t.commit();
    } catch (const std::exception& e) {
        ui::showError(e);
        return false;
    }
    startAlert(QStringLiteral("Successfully updated an item.."));
    ShowAllocatableAmount();
    return true;
}

// Handles keys in the entry box before the box sees them. Return caps and saves the row. Up and
// Down move to the neighbouring row without saving; the typed text is already in its cell and
// waits for a later save.
bool frmManualComputation::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPHICAmount && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int row = grdManualAllocation->Row();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            commitEntry();
            return true;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // Up stops at row 1. Down from the last row gives a target equal to Rows(), which
            // fails the test below, so the key is swallowed and nothing moves.
            const int target = key == Qt::Key_Up ? std::max(1, row - 1) : row + 1;
            if (target < grdManualAllocation->Rows()) {
                grdManualAllocation->setFocus();
                // setCurrentCell counts data rows from 0 while Row() counts them from 1, so target
                // 2 is passed as 1.
                grdManualAllocation->setCurrentCell(target - 1, Allocation);
                // Called directly because Up on row 1 stays on the same cell, which enters no
                // cell, and the box still has to be placed again.
                grdManualAllocation_EnterCell();
            }
            return true;
        }
    }
    return ui::Screen::eventFilter(watched, event);
}

// Switches the senior discount of an item on or off in the grid alone; saving is a separate step.
// Both directions start from BeforeDiscount, so repeated double clicks do not pile up discounts.
void frmManualComputation::grdManualAllocation_DblClick() {
    const int row = grdManualAllocation->Row();
    if (row < 1) return;
    // Items marked senior from the start cannot be switched; only an explicit "False" allows it.
    if (grdManualAllocation->TextMatrix(row, SeniorFromStart) == QLatin1String("False")) {
        const double before = fmt::leadingNumber(grdManualAllocation->TextMatrix(row, BeforeDiscount));
        if (grdManualAllocation->TextMatrix(row, SeniorNow) == QLatin1String("True")) {
            grdManualAllocation->setTextMatrix(row, SeniorNow, QStringLiteral("False"));
            grdManualAllocation->setCellPicture(row, Picture, picture(false));
            grdManualAllocation->setTextMatrix(row, Allocation, fmt::shortest(roundHalfEven(before, 2)));
        } else {
            grdManualAllocation->setTextMatrix(row, SeniorNow, QStringLiteral("True"));
            grdManualAllocation->setCellPicture(row, Picture, picture(true));
            // the senior citizen's discount of 20%
            grdManualAllocation->setTextMatrix(row, Allocation, fmt::shortest(before - roundHalfEven(before * 0.2, 2)));
        }
    }
    showTotal();
}

// Gives every listed item its full amount, in the grid only. The package limit is not looked at
// until the allocations are saved.
void frmManualComputation::cmdAutoAllocate_Click() {
    txtPHICAmount->setVisible(false);
    grdManualAllocation->setFocus();
    for (int r = 1; r < grdManualAllocation->Rows(); ++r)
        grdManualAllocation->setTextMatrix(
            r, Allocation, fmt::shortest(fmt::leadingNumber(grdManualAllocation->TextMatrix(r, ItemAmount))));
    showTotal();
}

// Saves all rows of the current revenue centre under one commit. The sign and limit checks cover
// the whole grid before the first write, so a refusal leaves nothing half written.
void frmManualComputation::cmdSave_Click() {
    const QString caller = objectName() + QStringLiteral(".cmdSave");
    try {
        db::Connection& c = db::shared();
        db::Transaction t(c, caller, db::Transaction::Allocation);
        lockClaim(c, IdNum, caller);
        for (int r = 1; r < grdManualAllocation->Rows(); ++r)
            if (cellAmount(grdManualAllocation->TextMatrix(r, Allocation)) < Money()) {
                ui::msg(kNegative, ui::Icon::Information, QStringLiteral("MESSAGE"));
                return;
            }
        // the grid's allocations as typed, with what the claim's other revenue centres hold
        if (packageAmount() < GetAllocationTotal() + GetAllocatedAmount(QStringLiteral("2"))) {
            ui::msg(kInsufficient, ui::Icon::Information, QStringLiteral("MESSAGE"));
            return;
        }
        const QString revenue = currentRevenue();
        for (int r = 1; r < grdManualAllocation->Rows(); ++r) {
            // Capping after the limit check cannot break the limit, since it only lowers an
            // allocation. The amount written is then read from the capped cell.
            capAllocation(r);
            writeItem(r, revenue, cellAmount(grdManualAllocation->TextMatrix(r, Allocation)));
        }
        t.commit();
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    startAlert(QStringLiteral("Successfully saved items.."));
    ShowAllocatableAmount();
}

// Deletes the claim's saved computation and closes the screen. If the deletion fails, the error is
// shown and the screen stays open.
void frmManualComputation::cmdRecompute_Click() {
    if (g().IsAllowUserVerification) {
        // Cleared first so that an approval given earlier does not count; the result of this one
        // is read back from the same flag.
        g().UserValidated = false;
        revalidation::approve(QStringLiteral("Computation - Recompute"));
        if (!g().UserValidated) return;
    }
    try {
        modLookup::DeleteSOAComputation(IdNum, QStringLiteral("1"));
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    tmrSave->stop();
    unload();
}

// Writes the current row on the way out, and closes whatever the outcome. Edits in other rows are
// kept only if they were saved before.
void frmManualComputation::cmdExit_Click() {
    UpdateCurrentItem();
    unload();
}

// Hides the label first because tmrSave_Timer decides by its visibility. A second save while a
// message is showing therefore starts the cycle again with the new text.
void frmManualComputation::startAlert(const QString& text) {
    lblAlert->setText(text);
    lblAlert->setVisible(false);
    tmrSave->setInterval(100);
    tmrSave->start();
}

// Two ticks make one alert: the first, after 100 ms, shows the label and stretches the interval to
// 3000 ms; the second hides it, restores the short interval and stops the timer.
void frmManualComputation::tmrSave_Timer() {
    if (lblAlert->isHidden()) {
        lblAlert->setVisible(true);
        tmrSave->setInterval(3000);
        return;
    }
    lblAlert->setVisible(false);
    tmrSave->setInterval(100);
    tmrSave->stop();
}
