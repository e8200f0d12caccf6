// Tagging old unpaid and underpaid claims as denied, many at a time.
#include "frmBatchUpdateDeniedClaims.h"

#include "Busy.h"
#include "ClaimStatusCommon.h"
#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {
// Lists deniable claims, lets the user tick rows and sends each ticked key to a stored procedure
// in one transaction. Search turns the chosen kind and breakdown into strtype, and that code then
// selects the list, the totals and the update procedure; changing the choices alone does not
// redirect an update. The ticks live in the grid: column 13, of zero width, holds "1" or "0", and
// column 4 holds the claim key. After an update the list is fetched again, which clears the ticks.
constexpr int kKeyCol = 4, kTickCol = 13;
}

frmBatchUpdateDeniedClaims::frmBatchUpdateDeniedClaims(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmBatchUpdateDeniedClaims"));
    setWindowTitle(QStringLiteral("Batch Update Claims for Denial"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    const char* kinds[2] = {"Underpaid Claims", "Unpaid Claims"};
    for (int i = 0; i < 2; ++i) {
        optUnderPaid[i] = kit::option(Frame1, QStringLiteral("optUnderPaid_%1").arg(i), QLatin1String(kinds[i]));
    }
    cmbType = new QComboBox(Frame1);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->addItems({QStringLiteral("W/ Break Down"), QStringLiteral("W/O Break Down")});
    cmdSearch = kit::button(Frame1, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    grdClaims = new ListGrid(Frame1);
    grdClaims->setObjectName(QStringLiteral("grdClaims"));
    chkSelectAll = kit::checkBox(Frame1, QStringLiteral("chkSelectAll"), QStringLiteral("Select All"));
    cmdBatchUpdate = kit::button(Frame1, QStringLiteral("cmdBatchUpdate"), QStringLiteral("Batch Update"));
    Command1 = kit::button(Frame1, QStringLiteral("Command1"), QStringLiteral("Exit"));
    auto* choices = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(optUnderPaid[0]), static_cast<QWidget*>(cmbType),
                       static_cast<QWidget*>(optUnderPaid[1]), static_cast<QWidget*>(cmdSearch)})
        choices->addWidget(w);
    choices->addStretch();
    auto* commands = new QHBoxLayout;
    commands->addWidget(chkSelectAll);
    commands->addStretch();
    commands->addWidget(cmdBatchUpdate);
    commands->addWidget(Command1);
    auto* inner = new QVBoxLayout(Frame1);
    inner->addLayout(choices);
    inner->addWidget(grdClaims, 1);
    inner->addLayout(commands);

    frmTotal = kit::frame(this, QStringLiteral("frmTotal"), QStringLiteral("To be converted as SELF-PAY:"));
    auto* totals = new QFormLayout(frmTotal);
    const auto total = [this, totals](const char* caption, const char* name, bool peso) {
        auto* l = kit::label(frmTotal, QString(), QLatin1String(name));
        auto* row = new QHBoxLayout;
        if (peso) row->addWidget(new QLabel(QStringLiteral("P"), frmTotal));
        row->addWidget(l, 1);
        totals->addRow(QLatin1String(caption), row);
        return l;
    };
    lblClaim = total("Total Hospital Claim:", "lblClaim", true);
    lblPayment = total("Total Payments:", "lblPayment", true);
    lblBalance = total("Total Balance:", "lblBalance", true);
    lblRemaining = total("Claims remaining:", "lblRemaining", false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1, 1);
    layout->addWidget(frmTotal);
    resize(twips::toPixels(15000), twips::toPixels(5550));

    // One connection covers both buttons: they exclude each other within Frame1, so choosing
    // either one toggles the first.
    connect(optUnderPaid[0], &QRadioButton::toggled, this, &frmBatchUpdateDeniedClaims::kindChanged);
    // activated fires only on a user's pick, also of the item already shown, so resetting the
    // index in code does not enable Search.
    connect(cmbType, &QComboBox::activated, this, [this] { cmdSearch->setEnabled(true); });
    connect(cmdSearch, &QPushButton::clicked, this, &frmBatchUpdateDeniedClaims::cmdSearch_Click);
    connect(grdClaims, &ListGrid::rowDoubleClicked, this, &frmBatchUpdateDeniedClaims::grdClaims_DblClick);
    connect(chkSelectAll, &QCheckBox::toggled, this, &frmBatchUpdateDeniedClaims::chkSelectAll_Click);
    connect(cmdBatchUpdate, &QPushButton::clicked, this, &frmBatchUpdateDeniedClaims::cmdBatchUpdate_Click);
    connect(Command1, &QPushButton::clicked, this, &ui::Screen::unload);
}

void frmBatchUpdateDeniedClaims::loadScreen() {
    // With an empty code cmdBatchUpdate_Click finds no procedure, so nothing can be updated before
    // the first Search.
    strtype.clear();
    frmTotal->hide();
    // The title is data too: cmdBatchUpdate_Click sends it as the remark of each claim. In 2024 it
    // reads "2022 Downwards".
    Frame1->setTitle(QString::number(QDate::currentDate().year() - 2) + QStringLiteral(" Downwards"));
    {
        // Blocked so that kindChanged does not run during the reset; the states of cmbType and
        // cmdSearch are set explicitly below.
        const QSignalBlocker block(optUnderPaid[0]);
        optUnderPaid[0]->setChecked(true);
    }
    cmbType->setEnabled(true);
    cmbType->setCurrentIndex(-1);
    cmdSearch->setEnabled(true);
    {
        // toggled also fires for changes made in code, and would run chkSelectAll_Click over the
        // rows of the previous list. With it blocked, the caption has to be reset by hand.
        const QSignalBlocker block(chkSelectAll);
        chkSelectAll->setChecked(false);
        chkSelectAll->setText(QStringLiteral("Select All"));
    }
    grdClaims->clearRows();
    SetUpClaimsGrid();
    ClearSelectionMarks();
}

// Going back to underpaid claims disables Search until a breakdown is picked again; unpaid claims
// need none, so Search is available at once.
void frmBatchUpdateDeniedClaims::kindChanged() {
    const bool underpaid = optUnderPaid[0]->isChecked();
    cmbType->setEnabled(underpaid);
    cmdSearch->setEnabled(!underpaid);
}

// Runs before marks are written, because setCols(14) guarantees that tick column 13 exists
// whatever columns a bound recordset brought. Width 0 keeps columns 3 and 13 out of sight.
void frmBatchUpdateDeniedClaims::SetUpClaimsGrid() {
    grdClaims->setCols(14);
    const int widths[14] = {250, 3400, 1550, 0, 900, 950, 1100, 1100, 800, 800, 800, 800, 1000, 0};
    for (int c = 0; c < 14; ++c) grdClaims->setColWidthTwips(c, widths[c]);
}

bool frmBatchUpdateDeniedClaims::isTicked(int row) const {
    return grdClaims->TextMatrix(row, kTickCol) == QLatin1String("1");
}

// The text in column 13 is the state that isTicked reads; the icon in column 0 only shows it.
// Changing ticks through this method keeps the two in step.
void frmBatchUpdateDeniedClaims::setTick(int row, bool ticked) {
    grdClaims->setTextMatrix(row, kTickCol, ticked ? QStringLiteral("1") : QStringLiteral("0"));
    grdClaims->setCellPicture(row, 0, ticked ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
}

void frmBatchUpdateDeniedClaims::ClearSelectionMarks() {
    for (int r = 1; r < grdClaims->Rows(); ++r) setTick(r, false);
}

void frmBatchUpdateDeniedClaims::cmdSearch_Click() {
    // Unpaid gives "1" whatever cmbType shows. For underpaid claims, position 0 gives "2", while
    // position 1 and no choice (-1) both give "0".
    if (!optUnderPaid[0]->isChecked())
        strtype = QStringLiteral("1");
    else
        strtype = cmbType->currentIndex() == 0 ? QStringLiteral("2") : QStringLiteral("0");
    try {
        GetList();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Errors pass through to the callers, which show them.
void frmBatchUpdateDeniedClaims::GetList() {
    // Lives until the method returns, so it also covers the totals fetched by LoadInfo.
    const ui::Busy busy;
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..MedicRep_GetListofDeniedClaims"), {strtype});
    grdClaims->clearRows();
    if (rs.isEmpty()) return;
    grdClaims->bind(rs);
    SetUpClaimsGrid();
    ClearSelectionMarks();
    // the totals come into view with the first list that has rows, and stay
    frmTotal->show();
    // The height only grows, to make room for the totals; a window already taller keeps its size.
    resize(width(), std::max(height(), twips::toPixels(6870)));
    LoadInfo();
}

// The figures come from a procedure given the same code as the list; they are not summed from the
// grid and do not follow the ticks.
void frmBatchUpdateDeniedClaims::LoadInfo() {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..MedicRep_GetTotalOfDeniedClaims"), {strtype});
    if (rs.isEmpty()) return;
    lblClaim->setText(fmt::grouped(rs.money(QStringLiteral("Claim"))));
    lblPayment->setText(fmt::grouped(rs.money(QStringLiteral("Payments"))));
    lblBalance->setText(fmt::grouped(rs.money(QStringLiteral("Balance"))));
    lblRemaining->setText(rs.text(QStringLiteral("ctr")));
}

void frmBatchUpdateDeniedClaims::grdClaims_DblClick(int row) {
    // Row 0 and rows without a key cannot be ticked, since the key is what the update sends.
    if (row < 1 || grdClaims->TextMatrix(row, kKeyCol).trimmed().isEmpty()) return;
    setTick(row, !isTicked(row));
}

void frmBatchUpdateDeniedClaims::chkSelectAll_Click() {
    const bool all = chkSelectAll->isChecked();
    chkSelectAll->setText(all ? QStringLiteral("Unselect All") : QStringLiteral("Select All"));
    for (int r = 1; r < grdClaims->Rows(); ++r)
        if (!grdClaims->TextMatrix(r, kKeyCol).trimmed().isEmpty()) setTick(r, all);
}

bool frmBatchUpdateDeniedClaims::cmdBatchUpdate_Click() {
    // The keys are copied out first, because the GetList call at the end replaces the rows they
    // come from.
    QStringList keys;
    for (int r = 1; r < grdClaims->Rows(); ++r)
        if (isTicked(r) && !grdClaims->TextMatrix(r, kKeyCol).trimmed().isEmpty())
            keys << grdClaims->TextMatrix(r, kKeyCol).trimmed();
    // Codes "1" and "2" share a procedure and "0" has its own; any other code leaves the name
    // empty, which skips the save below.
    const QString procedure = strtype == QLatin1String("0") ? QStringLiteral("Medicare..Medic_UpdatePDWithoutBreakDown")
                              : strtype == QLatin1String("1") || strtype == QLatin1String("2")
                                  ? QStringLiteral("Medicare..Medic_UpdatePaymentDenied")
                                  : QString();
    // no question: the ticked claims are tagged at once
    bool saved = false;
    if (!procedure.isEmpty() && !keys.isEmpty()) {
        const QString remark = Frame1->title(), user = CurrentUser().EmployeeCode().trimmed();
        saved = claimstatus::saveAll(objectName() + QStringLiteral(".cmdBatchUpdate_Click"), [&](db::Connection& c) {
            // All keys share the transaction: if the second of three calls throws, the first is
            // rolled back as well and no claim is tagged.
            for (const QString& key : keys) c.call(procedure, {key, 1, remark, user});
        });
    }
    // The reload runs even when nothing was saved or the save failed. Its own failure is shown but
    // does not change the result, which tells only whether the save committed.
    try {
        GetList();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    return saved;
}
