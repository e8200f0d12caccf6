// The TB-DOTS transmittal window.
#include "frmTransmittalTBDots.h"

#include "ClaimsData.h"
#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "Recordset.h"
#include "Transaction.h"
#include "TransmittalColumns.h"
#include "frmTransaction_UserValidation.h"
#include "modLookup.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {
const QString kMessage = QStringLiteral("MESSAGE");
// Four headings for a grid that ClearGrid sets to five columns: the fifth, index 4, has no heading
// here and gets width 0. The mark before each heading sets its alignment, > for right and < for
// left.
const QString kFormat = QStringLiteral("># |<Adm. # |<Patient Name |<Member Name");
}  // namespace

frmTransmittalTBDots::frmTransmittalTBDots(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmTransmittalTBDots"));
    setWindowTitle(QStringLiteral("Transmittal Report for TB-Dots Patient"));
    escCloses();  // through the close question
    auto* layout = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox(QStringLiteral("&1. Admission No. Entry"), this);
    auto* f1 = new QHBoxLayout(Frame1);
    txtAdmNum = kit::textBox(Frame1, QStringLiteral("txtAdmNum"));
    cmdAdd = kit::button(Frame1, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    f1->addWidget(txtAdmNum, 1);
    f1->addWidget(cmdAdd);
    layout->addWidget(Frame1);
    auto* Frame2 = new QGroupBox(QStringLiteral("&2. Claims for Transmittal"), this);
    auto* f2 = new QVBoxLayout(Frame2);
    flexMSHEntry = new ListGrid(Frame2);
    flexMSHEntry->setObjectName(QStringLiteral("flexMSHEntry"));
    flexMSHEntry->setFixedCols(1);
    cmdDelete = kit::button(Frame2, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    f2->addWidget(flexMSHEntry, 1);
    f2->addWidget(cmdDelete, 0, Qt::AlignRight);
    layout->addWidget(Frame2, 1);
    auto* Frame3 = new QGroupBox(QStringLiteral("&3. Transmittal Date"), this);
    auto* f3 = new QHBoxLayout(Frame3);
    dpTransDate = new QDateEdit(Frame3);
    dpTransDate->setObjectName(QStringLiteral("dpTransDate"));
    dpTransDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dpTransDate->setCalendarPopup(true);
    f3->addWidget(dpTransDate);
    layout->addWidget(Frame3);
    auto* buttons = new QHBoxLayout;
    cmdGenerate = kit::button(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Transmittal Report"));
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // Enter in the number box is handled by eventFilter, so no button may take that key as a
    // dialog's automatic default.
    for (QPushButton* b : {cmdAdd, cmdDelete, cmdGenerate, cmdClose}) b->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    resize(620, 460);

    txtAdmNum->installEventFilter(this);
    // textEdited comes only from the user's typing, so the setText below does not start this
    // handler again. setText moves the cursor to the end, so its place is saved and put back,
    // which lets a letter be typed in the middle of a number.
    connect(txtAdmNum, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = txtAdmNum->cursorPosition();
            txtAdmNum->setText(t.toUpper());
            txtAdmNum->setCursorPosition(pos);
        }
    });
    // Unlike textEdited, this also follows clear() and setText() from code, so emptying the box
    // after an add or a refusal turns Add off. Under the Change caption the button's state is left
    // to buttonMode.
    connect(txtAdmNum, &QLineEdit::textChanged, this, [this] {
        if (cmdAdd->text() == QLatin1String("&Add")) cmdAdd->setEnabled(!txtAdmNum->text().isEmpty());
    });
    // the list is loaded again at each change of the date and at each click on the picker
    connect(dpTransDate, &QDateEdit::dateChanged, this, [this](const QDate& d) { LoadList(d); });
    dpTransDate->installEventFilter(this);
    // The picker's inner text box receives its own mouse presses, so it needs the filter too;
    // eventFilter recognises it by its parent.
    for (QLineEdit* text : dpTransDate->findChildren<QLineEdit*>()) text->installEventFilter(this);
    connect(flexMSHEntry, &ListGrid::cellClicked, this, [this] { buttonMode(); });
    connect(flexMSHEntry, &ListGrid::cellEntered, this, [this] { buttonMode(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdGenerate, &QPushButton::clicked, this, [this] { cmdGenerate_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
    transmittal::limitColumns(this);
}

void frmTransmittalTBDots::loadScreen() {
    // Held to the end of the method: setting the maximum or the date could otherwise send
    // dateChanged and load the list on top of the one LoadList call below.
    const QSignalBlocker block(dpTransDate);
    const QDate today = QDate::currentDate();
    dpTransDate->setMaximumDate(today);
    dpTransDate->setDate(today);
    cmdAdd->setEnabled(false);
    txtAdmNum->clear();
    LoadList(today);
}

// Leaves the heading and one blank row, the entry line, which is the least the other methods work
// with. Widths are tenths of the visible width: at 6000 twips a tenth is 600 and the columns get
// 600, 1200, 4200, 4200 and 0, together wider than the view.
void frmTransmittalTBDots::ClearGrid() {
    flexMSHEntry->clearRows();
    flexMSHEntry->setRows(2);
    flexMSHEntry->setCols(5);
    flexMSHEntry->setFormatString(kFormat);
    const int tenth = std::max(1, twips::fromPixels(flexMSHEntry->viewport()->width()) / 10);
    const int widths[] = {tenth, 2 * tenth, 7 * tenth, 7 * tenth, 0};
    for (int c = 0; c < 5; ++c) flexMSHEntry->setColWidthTwips(c, widths[c]);
    flexMSHEntry->setTextMatrix(1, 0, QStringLiteral("1"));
}

// Column 0 shows the row's own index, which is the line number that cmdAdd_Click quotes for a
// duplicate.
void frmTransmittalTBDots::renumber() {
    for (int r = 1; r < flexMSHEntry->Rows(); ++r) flexMSHEntry->setTextMatrix(r, 0, QString::number(r));
}

// Rebuilds the grid from the database for the given date. Claims added by hand are held only in
// the grid until Generate writes them, so a reload drops them.
void frmTransmittalTBDots::LoadList(const QDate& date) {
    flexMSHEntry->setRedraw(false);
    ClearGrid();
    try {
        const db::Recordset rs = db::shared().call(QStringLiteral("Medic_TBDotsTransmittalList"), {dates::text(date)});
        if (!rs.isEmpty()) {
            flexMSHEntry->bind(rs);
            // One row is added after the bound records to serve as the entry line: with 4 rows, a
            // heading and 3 claims, the count becomes 5 and row 4 is the blank one.
            flexMSHEntry->setRows(flexMSHEntry->Rows() + 1);
            flexMSHEntry->setCols(5);
            flexMSHEntry->setColWidthTwips(4, 0);
        }
    } catch (const std::exception& e) {
        // No return here: after a failed read the steps below must still turn redrawing on again
        // and set the buttons for the entry line.
        ui::showError(e);
    }
    renumber();
    flexMSHEntry->setRow(flexMSHEntry->Rows() - 1);
    flexMSHEntry->setRedraw(true);
    cmdAdd->setText(QStringLiteral("&Add"));
    cmdAdd->setEnabled(!txtAdmNum->text().isEmpty());
    cmdDelete->setEnabled(false);
}

// The last row is the entry line and the rows above it hold claims. With 5 rows, row 4 gives Add
// with Delete off, while row 2 gives Change with Delete on. The caption is more than a label:
// AddPatientToGrid reads it to choose between appending and replacing.
void frmTransmittalTBDots::buttonMode() {
    const bool entryLine = flexMSHEntry->Row() == flexMSHEntry->Rows() - 1;
    cmdAdd->setText(entryLine ? QStringLiteral("&Add") : QStringLiteral("&Change"));
    cmdAdd->setEnabled(!entryLine || !txtAdmNum->text().isEmpty());
    cmdDelete->setEnabled(!entryLine);
}

// Returns the grid row, or 0 for no match; row 0 is the heading, so 0 can't be a claim and callers
// may test the result as a condition. An empty key matches the blank entry line.
int frmTransmittalTBDots::SearchFromList(const QString& admNum) const {
    const QString key = admNum.trimmed();
    for (int r = 1; r < flexMSHEntry->Rows(); ++r)
        if (flexMSHEntry->TextMatrix(r, 1).trimmed() == key) return r;
    return 0;
}

bool frmTransmittalTBDots::isTBDotsPatient(const QString& admNum) {
    return database::claims::isTBDotsPatient(db::shared(), admNum.trimmed());
}

// The row count can't answer this, since the entry line is there even when the list holds no
// claim.
bool frmTransmittalTBDots::ThereAreEntries() const {
    for (int r = 1; r < flexMSHEntry->Rows(); ++r)
        if (!flexMSHEntry->TextMatrix(r, 1).trimmed().isEmpty()) return true;
    return false;
}

void frmTransmittalTBDots::refuse(const QString& message) {
    ui::msg(message, ui::Icon::Information, kMessage);
    txtAdmNum->clear();
    txtAdmNum->setFocus();
}

// Each check refuses and stops, so a claim reaches the grid only after passing them all. The
// search of the grid comes first because it needs no database call.
void frmTransmittalTBDots::cmdAdd_Click() {
    const QString key = txtAdmNum->text().trimmed();
    try {
        if (const int row = SearchFromList(key)) {
            refuse(key + QStringLiteral(" is already in line number ") + QString::number(row) + QLatin1Char('.'));
            return;
        }
        const QString transmitted = modLookup::GetTransmittalTagDate(key);
        if (!transmitted.isEmpty()) {
            refuse(QStringLiteral("Patients already transmitted.! ") + transmitted);
            return;
        }
        if (!isTBDotsPatient(key)) {
            refuse(QStringLiteral("Record does not belong to TBDots Patient! "));
            return;
        }
        comp::ClaimStore& store = ClaimLibrary();
        // The claim opened here is the one the member check below and AddPatientToGrid read from
        // the shared store, so no other claim may be opened in between.
        if (!store.OpenClaim(key)) {
            refuse(QStringLiteral("Record not found!"));
            return;
        }
        if (store.ClaimMember().ClaimMemberNumber().trimmed().isEmpty()) {
            refuse(QStringLiteral("You have not yet entered data for member."));
            return;
        }
        AddPatientToGrid();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Takes the claim from the shared store, not from the text box, so cmdAdd_Click must have opened
// it first.
void frmTransmittalTBDots::AddPatientToGrid() {
    comp::ClaimStore& store = ClaimLibrary();
    if (cmdAdd->text() == QLatin1String("&Add")) {
        const int row = flexMSHEntry->Rows() - 1;
        flexMSHEntry->setTextMatrix(row, 1, store.ClaimIDNum());
        flexMSHEntry->setTextMatrix(row, 2, store.ClaimPatientFullName());
        // Rows counts the heading: filling row 4 of 5 makes the count 6, and row 5 becomes the new
        // entry line. Selecting it keeps the grid in step with the Add caption.
        flexMSHEntry->setRows(row + 2);
        flexMSHEntry->setTextMatrix(row + 1, 0, QString::number(row + 1));
        flexMSHEntry->setRow(row + 1);
        txtAdmNum->clear();
        txtAdmNum->setFocus();
    } else {
        const int row = flexMSHEntry->Row();
        flexMSHEntry->setTextMatrix(row, 1, store.ClaimIDNum());
        flexMSHEntry->setTextMatrix(row, 2, store.ClaimPatientFullName());
        txtAdmNum->clear();
        flexMSHEntry->setFocus();
    }
}

// All claims are written in one transaction that is committed after the last row. An error returns
// before the letter window opens, so no letter is shown for a list that was not stored.
void frmTransmittalTBDots::cmdGenerate_Click() {
    if (!ThereAreEntries()) {
        ui::msg(QStringLiteral("There are not entries."), ui::Icon::Information, kMessage);
        txtAdmNum->setFocus();
        return;
    }
    const QString employee = CurrentUser().EmployeeCode().trimmed();
    const QString date = dates::text(dpTransDate->date());
    db::Connection& c = db::shared();
    try {
        ClaimLibrary().RefreshTransmittalLetter(employee, date);
        db::Transaction t(c, QStringLiteral("frmTransmittalTBDots.cmdGenerate"));
        for (int r = 1; r < flexMSHEntry->Rows(); ++r) {
            const QString key = flexMSHEntry->TextMatrix(r, 1).trimmed();
            if (key.isEmpty()) continue;
            // The same two procedures as in the Transmittal Report window, but with fixed values
            // where that window passes its options. No transmittal number is taken here.
            c.call(QStringLiteral("Medic_UpdateTransmittal"),
                   {key, employee, date, QStringLiteral("False"), 1, QStringLiteral("O")});
            c.call(QStringLiteral("Medic_InsertTransmittal"), {key, employee, date, QStringLiteral("False"), 1});
        }
        t.commit();
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    ui::screens().open(QStringLiteral("frmView2"),
                       {{QStringLiteral("WhatReport"), 13},
                        {QStringLiteral("Title"), QStringLiteral("Transmittal Letter")},
                        {QStringLiteral("UserID"), employee},
                        {QStringLiteral("Signatory"), ClaimLibrary().ClaimSignatory().SignatoryName().toUpper()},
                        {QStringLiteral("OffCap"), ClaimLibrary().ClaimSignatory().SignatoryCapacity()}});
    // The claims are already committed, so an error in this refresh is shown without undoing them.
    try {
        ClaimLibrary().RefreshTransmittalLetter(employee, date);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// The database goes first and the grid row is removed only after the commit, so a refused
// approval, a No or an error leaves the claim in the list.
void frmTransmittalTBDots::cmdDelete_Click() {
    const int row = flexMSHEntry->Row();
    const QString key = row > 0 ? flexMSHEntry->TextMatrix(row, 1).trimmed() : QString();
    if (key.isEmpty()) return;  // the entry line: no claim to take out
    if (!revalidation::approve(QStringLiteral("Deleted TBDots Patient for transmittal"))) return;
    if (!ui::yesNo(QStringLiteral("Are you sure to delete?"), kMessage, ui::Icon::Question)) return;
    db::Connection& c = db::shared();
    try {
        db::Transaction t(c, QStringLiteral("frmTransmittalTBDots.cmdDelete"));
        c.call(QStringLiteral("Medic_DeleteTransmittal"), {key, 0});
        t.commit();
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    flexMSHEntry->RemoveItem(row);
    if (flexMSHEntry->Rows() < 2) flexMSHEntry->setRows(2);
    renumber();
    // The removal can leave a different row selected, even the entry line, so the caption and
    // Delete are worked out again.
    buttonMode();
}

bool frmTransmittalTBDots::eventFilter(QObject* o, QEvent* e) {
    // a click on the picker, in its text or on its button (the press: the button's press opens the calendar,
    // which then takes the release)
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
        (o == dpTransDate || o->parent() == dpTransDate) && dpTransDate->isEnabled())
        LoadList(dpTransDate->date());
    // Enter does what the Add or Change button does, even while that button is disabled. Returning
    // true ends the key press here.
    if (o == txtAdmNum && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            cmdAdd_Click();
            return true;
        }
    }
    // The picker's press is passed on after the reload, so the calendar still opens; choosing
    // another date there loads the list once more through dateChanged.
    return ui::Screen::eventFilter(o, e);
}

// The Close button comes through here as well, so the question is asked in one place; ignoring the
// event keeps the window open.
void frmTransmittalTBDots::closeEvent(QCloseEvent* e) {
    if (!ui::yesNo(QStringLiteral("Are sure to close Transmittal Report windows?"), kMessage, ui::Icon::Question)) {
        e->ignore();
        return;
    }
    ui::Screen::closeEvent(e);
}
