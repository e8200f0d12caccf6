// Cancelling and restoring a claim's Claim Form 1.
#include "frmCancellation.h"

#include "ClaimStatusCommon.h"
#include "Components.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "MembersData.h"
#include "Messages.h"
#include "TransmittalColumns.h"
#include "TransmittalOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {
// Works on a grid of claims whose cells double as the screen's working state, and cancels or
// restores the claim of the current row. loadScreen fills the grid, draws the status pictures and
// folds the cancelled rows away. A double-click or Space on an active row marks it on screen and
// opens the reason panel; cmdOk_Click then puts the reason in the row and has write() send it to
// the database. The flag column reads "1" for a marked row and for a written one alike, so marked_
// tells the two apart and has to stay in step with the flag. A write that fails puts the row's
// flag and remarks back.
constexpr int kKeyCol = 2, kRemarksCol = 6, kFlagCol = 7;
}

frmCancellation::frmCancellation(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmCancellation"));
    setWindowTitle(QStringLiteral("CANCELLATION OF PHILHEALTH"));
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    txtSearch = kit::textBox(this, QStringLiteral("txtSearch"));
    cmdSearch = kit::button(this, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    ChkHideShow = kit::checkBox(this, QStringLiteral("ChkHideShow"), QStringLiteral("Show Cancelled Form 1"));
    grdCancel = new ListGrid(this);
    grdCancel->setObjectName(QStringLiteral("grdCancel"));
    pc1 = kit::frame(this, QStringLiteral("pc1"), QStringLiteral("Reason to Cancel"));
    txtRemarks = kit::textBox(pc1, QStringLiteral("txtRemarks"));
    comp::fields::limitTo(txtRemarks, QStringLiteral("Medicare.tbMedForm1"), QStringLiteral("CancelledRemarks"));
    cmdOk = kit::button(pc1, QStringLiteral("cmdOk"), QStringLiteral("&OK"));
    auto* panel = new QHBoxLayout(pc1);
    panel->addWidget(txtRemarks, 1);
    panel->addWidget(cmdOk);
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&CLOSE"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("SEARCH BY:"), this));
    top->addWidget(cmbSearch);
    top->addWidget(txtSearch, 1);
    top->addWidget(cmdSearch);
    top->addWidget(ChkHideShow);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Double Click to Cancel Patient PhilHealth "), this));
    bottom->addWidget(new QLabel(QStringLiteral("CANCELLED"), this));
    bottom->addWidget(new QLabel(QStringLiteral("ACCEPT"), this));
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdCancel, 1);
    layout->addWidget(pc1);
    layout->addLayout(bottom);
    resize(twips::toPixels(14500), twips::toPixels(7000));

    // The grid and the reason box see their key presses before this screen does, so eventFilter
    // has to be installed on both for Space, Enter and Esc to work.
    grdCancel->installEventFilter(this);
    txtRemarks->installEventFilter(this);
    connect(grdCancel, &ListGrid::rowDoubleClicked, this, &frmCancellation::grdCancel_DblClick);
    connect(ChkHideShow, &QCheckBox::toggled, this, &frmCancellation::ChkHideShow_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmCancellation::cmdOk_Click);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmCancellation::txtSearch_Change);
    // textEdited fires for typing but not for setText, so the handler doesn't call itself, and
    // remarks put in by grdCancel_DblClick keep their case. setText moves the cursor to the end,
    // hence the saved position.
    connect(txtRemarks, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int at = txtRemarks->cursorPosition();
            txtRemarks->setText(t.toUpper());
            txtRemarks->setCursorPosition(at);
        }
    });
    // A typed quote becomes a space and letters become capitals: a pasted "o'neil" turns into "O
    // NEIL". The correction by setText emits textChanged, so txtSearch_Change also runs on the
    // corrected text.
    connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString& t) {
        QString typed = t.toUpper();
        typed.replace(QLatin1Char('\''), QLatin1Char(' '));
        if (typed != t) {
            const int at = txtSearch->cursorPosition();
            txtSearch->setText(typed);
            txtSearch->setCursorPosition(at);
        }
    });
    connect(cmdClose, &QPushButton::clicked, this, &ui::Screen::unload);
    transmittal::limitColumns(this);
}

void frmCancellation::loadScreen() {
    cmbSearch->clear();
    cmbSearch->addItems({QStringLiteral("LastName"), QStringLiteral("Adm. #"), QStringLiteral("Member #")});
    cmbSearch->setCurrentIndex(0);
    pc1->hide();
    // The marks are keyed by row number, which means nothing once the grid is filled anew.
    marked_.clear();
    try {
        LoadGridInfo(QString());
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // The pictures and the folding both read the flag column, so they come after the load.
    // ChkHideShow_Click is called directly because toggled fires on a change of the box, and
    // opening the screen is not one.
    SetGrid();
    ChkHideShow_Click();
}

void frmCancellation::LoadGridInfo(const QString& category) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_SearchListWithPHIC"), {category});
    // With no claims the grid is disabled and left with one blank row under the heading;
    // grdCancel_DblClick tests both the disabled state and the blank key.
    grdCancel->setEnabled(!rs.isEmpty());
    if (rs.isEmpty()) {
        grdCancel->clearRows();
        grdCancel->setRows(2);
    } else {
        grdCancel->bind(rs);
    }
    grdCancel->setCols(8);
    // The format names seven columns, 0 to 6; the eighth, kFlagCol, has no heading and a width of
    // 0, so the flag is there for the code but out of sight. A change in the order of the columns
    // has to be carried into kKeyCol, kRemarksCol, kFlagCol and the column choice in
    // txtSearch_Change.
    grdCancel->setFormatString(
        QStringLiteral("|<Member Number |^Adm. # |<Patient Name |<Member Name |<Submitted Date |^Remarks"));
    const int widths[8] = {300, 1200, 1200, 3000, 3000, 1200, 4000, 0};
    for (int c = 0; c < 8; ++c) grdCancel->setColWidthTwips(c, widths[c]);
}

// Changes the flag and its picture together so that they can't disagree. It touches neither the
// remarks nor the row height, and writes nothing to the database. The exact texts "1" and "0"
// matter, as other methods compare the cell with "1".
void frmCancellation::setStatus(int row, bool cancelled) {
    grdCancel->setTextMatrix(row, kFlagCol, cancelled ? QStringLiteral("1") : QStringLiteral("0"));
    grdCancel->setCellPicture(
        row, 0, style()->standardIcon(cancelled ? QStyle::SP_DialogCancelButton : QStyle::SP_DialogApplyButton));
}

void frmCancellation::SetGrid() {
    // Row 0 is the heading, so 0 can stand for "no row with a claim"; rows with a blank key get no
    // picture and don't count.
    int last = 0;
    for (int r = 1; r < grdCancel->Rows(); ++r) {
        if (grdCancel->TextMatrix(r, kKeyCol).trimmed().isEmpty()) continue;
        grdCancel->setCellPicture(
            r, 0,
            style()->standardIcon(grdCancel->TextMatrix(r, kFlagCol).toInt() != 0 ? QStyle::SP_DialogCancelButton
                                                                                  : QStyle::SP_DialogApplyButton));
        last = r;
    }
    // each row is made current in turn as its picture is drawn, so the last one stays current; the
    // view keeps its place
    if (last > 0) {
        const int top = grdCancel->TopRow();
        grdCancel->setRow(last);
        grdCancel->setTopRow(top);
    }
}

// A height of 0 hides a cancelled row without removing it, so row numbers, and with them the keys
// of marked_, stay valid. Rows whose flag isn't "1" keep their height. Redrawing is off during the
// loop so that the grid is not repainted row by row.
void frmCancellation::ChkHideShow_Click() {
    grdCancel->setRedraw(false);
    for (int r = 1; r < grdCancel->Rows(); ++r)
        if (grdCancel->TextMatrix(r, kFlagCol) == QLatin1String("1"))
            grdCancel->setRowHeightTwips(r, ChkHideShow->isChecked() ? 240 : 0);
    grdCancel->setRedraw(true);
}

void frmCancellation::grdCancel_DblClick() {
    // the current row, also while the reason panel is open
    const int row = grdCancel->Row();
    // Blank rows and the heading carry no claim to act on.
    if (!grdCancel->isEnabled() || row < 1 || grdCancel->TextMatrix(row, kKeyCol).trimmed().isEmpty()) return;
    // The flag is "1" for a marked row too, so a second double-click on it also lands here, and
    // restore() decides whether there is anything to undo in the database.
    if (grdCancel->TextMatrix(row, kFlagCol) == QLatin1String("1")) {
        restore(row);
        return;
    }
    // Keeps the remarks from before the mark, so that restore() or a failed "&OK" can put them
    // back. The entry also records that this "1" exists on screen only.
    marked_.insert(row, grdCancel->TextMatrix(row, kRemarksCol));
    setStatus(row, true);
    txtRemarks->setText(grdCancel->TextMatrix(row, kRemarksCol));
    pc1->show();
    txtRemarks->setFocus();
}

// Takes the key and the remarks from the grid, so the caller must set the remarks cell first:
// cmdOk_Click stores the typed reason there, restore() empties it. Both writes below run inside
// one saveAll, and its false result tells the caller to put the row back.
bool frmCancellation::write(int row, bool cancel) {
    const QString key = grdCancel->TextMatrix(row, kKeyCol).trimmed();
    const QString remarks = grdCancel->TextMatrix(row, kRemarksCol);
    const QString user = CurrentUser().EmployeeCode().trimmed();
    const QString caller = objectName() + (cancel ? QStringLiteral(".cmdOk_Click") : QStringLiteral(".restore"));
    return claimstatus::saveAll(caller, [&](db::Connection& c) {
        // The trail row is written when the option is on, and `cancel` tells it which way the
        // claim goes.
        if (transmittal::transmittalOptions().qualityObjectiveTrail)
            database::members::setQualityObjectiveCancel(c, key, remarks, cancel, caller);
        if (cancel)
            database::members::cancelForm1(c, key, remarks, user, caller);
        else
            database::members::restoreForm1(c, key, user, caller);
    });
}

bool frmCancellation::restore(int row) {
    // a claim only marked on screen was never cancelled: a restore would record an undoing of nothing
    if (marked_.contains(row)) {
        // take() returns the old remarks and drops the mark in one step, leaving the row an
        // ordinary active one.
        setStatus(row, false);
        grdCancel->setTextMatrix(row, kRemarksCol, marked_.take(row));
        return true;
    }
    // Held back for a failed write, since the cell is emptied before write() reads it.
    const QString remarks = grdCancel->TextMatrix(row, kRemarksCol);
    setStatus(row, false);
    grdCancel->setTextMatrix(row, kRemarksCol, QString());
    if (write(row, false)) return true;
    // nothing was written: the row shows the claim as it stands
    setStatus(row, true);
    grdCancel->setTextMatrix(row, kRemarksCol, remarks);
    return false;
}

bool frmCancellation::cmdOk_Click() {
    const int row = grdCancel->Row();
    // isHidden is true when the panel itself was hidden, which is how the code tells that no
    // reason is being asked for.
    if (pc1->isHidden() || row < 1) return false;
    // Remarks and flag are read before the cell is overwritten; they serve a failed write on a row
    // that has no entry in marked_.
    const QString before = grdCancel->TextMatrix(row, kRemarksCol);
    const bool wasMarked = grdCancel->TextMatrix(row, kFlagCol) == QLatin1String("1");
    grdCancel->setTextMatrix(row, kRemarksCol, txtRemarks->text().trimmed());
    pc1->hide();
    grdCancel->setFocus();
    if (!write(row, true)) {
        // nothing was written: the row shows the claim as it stands
        if (marked_.contains(row)) {
            // A marked row was active before, so a failed write takes it back to "0" and to the
            // remarks held in marked_, not to those of this call.
            setStatus(row, false);
            grdCancel->setTextMatrix(row, kRemarksCol, marked_.take(row));
        } else {
            setStatus(row, wasMarked);
            grdCancel->setTextMatrix(row, kRemarksCol, before);
        }
        return false;
    }
    // With the mark gone, the "1" in the flag column now means a written cancellation, and the
    // next double-click restores it in the database. The row is folded away; ticking ChkHideShow
    // later gives it its 240 twips again.
    marked_.remove(row);
    grdCancel->setRowHeightTwips(row, 0);
    return true;
}

// The marked row has the flag "1", so grdCancel_DblClick passes it to restore(), which finds it in
// marked_ and unmarks it without a write. The panel is hidden first because the same call opens it
// again when the current row is an active one.
void frmCancellation::abandon() {
    pc1->hide();
    grdCancel->setFocus();
    grdCancel_DblClick();
}

// Returning true keeps the key from the widget itself. The result of cmdOk_Click is dropped by the
// comma, so Enter is used up even when nothing was written.
bool frmCancellation::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (o == txtRemarks && (k == Qt::Key_Return || k == Qt::Key_Enter)) return cmdOk_Click(), true;
        if (o == txtRemarks && k == Qt::Key_Escape) return abandon(), true;
        if (o == grdCancel && k == Qt::Key_Space) return grdCancel_DblClick(), true;
    }
    return ui::Screen::eventFilter(o, e);
}

void frmCancellation::txtSearch_Change(const QString& text) {
    const int option = cmbSearch->currentIndex();
    // The combo has no current entry (-1) until loadScreen fills it.
    if (option < 0 || option > 2) return;
    // The order of the entries in loadScreen decides the column: "LastName" (0) searches column 3,
    // the patient name; "Adm. #" (1) column 2; "Member #" (2) column 1.
    const int col = option == 0 ? 3 : option == 1 ? 2 : 1;
    const int keep = grdCancel->Col();
    // A result above 0 is a hit, as row 0 is the heading. After a hit by name the current column
    // becomes the flag column; otherwise it goes back to the one read before the search.
    if (const int row = claimstatus::findRow(*grdCancel, col, text); row > 0)
        grdCancel->setCol(option == 0 ? kFlagCol : keep);
}
