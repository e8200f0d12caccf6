// "Signatory BuildFile" and "Signatory Entry".
#include "frmSignatory.h"

#include "Components.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "Signatories.h"
#include "frmTransaction_UserValidation.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sig = masterfiles::signatories;

// Keeps a list of signatories and the dialog that adds or edits one. FillList reads the table into
// the grid, and the other handlers take the name, capacity, status, code and transmittal mark from
// fixed columns of the current row. Add and edit pass these to frmEntrySignatory as properties,
// then read its Updated property to decide whether the list must be read again. Deleting and
// saving first ask for approval through revalidation, while choosing the current signatory does
// not.
frmSignatory::frmSignatory(QWidget* parent) : ui::Screen(parent) {
    using namespace ui::kit;
    setObjectName(QStringLiteral("frmSignatory"));
    setWindowTitle(QStringLiteral("Signatory BuildFile"));
    escCloses();
    auto* layout = new QVBoxLayout(this);
    flexMSHList = new ListGrid(this);
    flexMSHList->setObjectName(QStringLiteral("flexMSHList"));
    layout->addWidget(flexMSHList, 1);
    auto* buttons = new QHBoxLayout;
    cmdAdd = button(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    cdmEdit = button(this, QStringLiteral("cdmEdit"), QStringLiteral("&Edit"));
    cmdDelete = button(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    Command1 = button(this, QStringLiteral("Command1"), QStringLiteral("&Close"));
    buttons->addStretch();
    for (QPushButton* b : {cmdAdd, cdmEdit, cmdDelete, Command1}) buttons->addWidget(b);
    layout->addLayout(buttons);
    entryOrder({flexMSHList, cmdAdd, cdmEdit, cmdDelete, Command1});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(10200), twips::toPixels(5400)));
    flexMSHList->installEventFilter(this);
    connect(cmdAdd, &QPushButton::clicked, this, &frmSignatory::cmdAdd_Click);
    connect(cdmEdit, &QPushButton::clicked, this, &frmSignatory::cdmEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmSignatory::cmdDelete_Click);
    connect(Command1, &QPushButton::clicked, this, &ui::Screen::unload);
    // Column 2 is Status; a double click elsewhere does nothing. The row comes from the grid's own
    // current row, read in chooseCurrent.
    connect(flexMSHList, &ListGrid::cellDoubleClicked, this, [this](int, int col) {
        if (col == 2) chooseCurrent();
    });
}

void frmSignatory::loadScreen() { FillList(); }

// Space in the list chooses the signatory and is consumed, so the grid does not handle it too.
// Other keys pass on to the base screen.
bool frmSignatory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == flexMSHList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        chooseCurrent();
        return true;
    }
    return ui::Screen::eventFilter(watched, event);
}

// Reads the whole list anew and sets the headings and widths each time, also after a failed read,
// when the message is followed by an emptied grid with its headings.
void frmSignatory::FillList() {
    flexMSHList->Clear();
    flexMSHList->setFixedCols(0);
    try {
        const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_SignatoryList"));
        // An empty list is disabled and given one blank row below the headings, which
        // chooseCurrent recognises by its blank code.
        flexMSHList->setEnabled(!rs.isEmpty());
        if (rs.isEmpty())
            flexMSHList->setRows(2);
        else
            flexMSHList->bind(rs);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    flexMSHList->setFormatString(QStringLiteral("Name |<Official Capacity |< Status |<Code  |<TransSig"));
    // One width for each of the five headings. The column order is shared by the whole class: 0
    // name, 1 capacity, 2 status, 3 code, 4 transmittal mark. A change in the procedure's columns
    // must be followed in the edit, delete and choose handlers.
    const int widths[] = {3500, 3500, 1000, 1000, 1000};
    for (int c = 0; c < 5; ++c) flexMSHList->setColWidthTwips(c, widths[c]);
}

// The two flags have to be passed even for a new entry, because the dialog sets its check boxes
// from them in both modes; the name and capacity it blanks by itself in mode 1.
void frmSignatory::cmdAdd_Click() {
    ui::screens().open(QStringLiteral("frmEntrySignatory"), {{QStringLiteral("Mode"), 1},
                                                             {QStringLiteral("SignatoryName"), QString()},
                                                             {QStringLiteral("OfficialCapacity"), QString()},
                                                             {QStringLiteral("Active"), false},
                                                             {QStringLiteral("TransmittalSig"), false}});
    // Updated is lowered at each opening and raised by a successful save only, so closing the
    // dialog costs no new read.
    if (ui::screens().property(QStringLiteral("frmEntrySignatory"), "Updated").toBool()) FillList();
}

void frmSignatory::cdmEdit_Click() {
    // Row 0 is the heading, so with no row chosen the first signatory is taken: Row() 0 gives 1,
    // Row() 4 stays 4.
    const int row = std::max(1, flexMSHList->Row());
    // The texts are those of the grid as last read. The two marks count as set only when the
    // trimmed cell is exactly X.
    ui::screens().open(
        QStringLiteral("frmEntrySignatory"),
        {{QStringLiteral("Mode"), 2},
         {QStringLiteral("SignatoryName"), flexMSHList->TextMatrix(row, 0)},
         {QStringLiteral("OfficialCapacity"), flexMSHList->TextMatrix(row, 1)},
         {QStringLiteral("code"), flexMSHList->TextMatrix(row, 3).trimmed().toInt()},
         {QStringLiteral("Active"), flexMSHList->TextMatrix(row, 2).trimmed() == QLatin1String("X")},
         {QStringLiteral("TransmittalSig"), flexMSHList->TextMatrix(row, 4).trimmed() == QLatin1String("X")}});
    if (ui::screens().property(QStringLiteral("frmEntrySignatory"), "Updated").toBool()) FillList();
}

void frmSignatory::cmdDelete_Click() {
    // Approval comes before the question; a refusal of either leaves the table untouched.
    if (!revalidation::approve(QStringLiteral("Delete Signatory"))) return;
    if (!ui::yesNo(QStringLiteral("Are you sure to delete?"), QString(), ui::Icon::Question)) return;
    try {
        sig::remove(db::shared(), flexMSHList->TextMatrix(std::max(1, flexMSHList->Row()), 3));
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Runs after a failure too, so that the list shows what the table holds now.
    FillList();
}

// Makes the signatory of the current row the current one and reads the list again, since the
// choice may change the marks of other rows as well.
void frmSignatory::chooseCurrent() {
    const int row = flexMSHList->Row();
    // The heading row and the blank row of an empty list carry no signatory.
    if (row < 1 || flexMSHList->TextMatrix(row, 3).trimmed().isEmpty()) return;
    try {
        sig::choose(db::shared(), flexMSHList->TextMatrix(row, 3), flexMSHList->TextMatrix(row, 0),
                    flexMSHList->TextMatrix(row, 1));
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    FillList();
    // Filling the list loses the place, so the row is restored. Rows() counts the heading: if the
    // list has shrunk to 6 rows, an old row 7 becomes 5, the last one.
    flexMSHList->setRow(std::min(row, flexMSHList->Rows() - 1));
}

frmEntrySignatory::frmEntrySignatory(QWidget* parent) : ui::Screen(parent) {
    using namespace ui::kit;
    setObjectName(QStringLiteral("frmEntrySignatory"));
    setWindowTitle(QStringLiteral("Signatory Entry"));
    escCloses();
    auto* layout = new QVBoxLayout(this);
    QGroupBox* fields = frame(this, QStringLiteral("fraEntry"), QString());
    txtName = textBox(fields, QStringLiteral("txtSignatory0"));
    txtCapacity = textBox(fields, QStringLiteral("txtSignatory1"));
    txtCode = textBox(fields, QStringLiteral("txtSignatory2"));
    // The code is never typed: it shows the number passed by the list, or NEW until the entry is
    // saved.
    txtCode->setReadOnly(true);
    rows(fields, {{QStringLiteral("&Name"), txtName},
                  {QStringLiteral("&Official Capacity"), txtCapacity},
                  {QStringLiteral("Code"), txtCode}});
    layout->addWidget(fields);
    chkStatus = checkBox(this, QStringLiteral("chkStatus"), QStringLiteral("Active"));
    chkTransmittalSig = checkBox(this, QStringLiteral("chkTransmittalSig"), QStringLiteral("Transmittal Signatory"));
    layout->addWidget(chkStatus);
    layout->addWidget(chkTransmittalSig);
    const ButtonRow row = okCancelRow(this, layout, QStringLiteral("cmdSave"), QStringLiteral("&Save"),
                                      QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdSave = row.ok;
    cmdClose = row.cancel;
    entryOrder({txtName, txtCapacity, txtCode, chkStatus, chkTransmittalSig, cmdSave, cmdClose});
    comp::fields::limit(this, {{"txtSignatory0", "Medicare.tbMedSignatory", "Name"},
                               {"txtSignatory1", "Medicare.tbMedSignatory", "Capacity"},
                               {"txtSignatory2"}});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(6000), twips::toPixels(3300)));
    connect(cmdSave, &QPushButton::clicked, this, &frmEntrySignatory::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &ui::Screen::unload);
}

// Fills the boxes from the properties set by the caller, which therefore must be set before the
// screen loads. A Mode other than 1 is treated as an edit.
void frmEntrySignatory::loadScreen() {
    // Lowered first, so that a success of an earlier opening is not reported again when this one
    // is just closed.
    updated_ = false;
    setWindowTitle(Mode == 1 ? QStringLiteral("Add Signatory") : QStringLiteral("Edit Signatory"));
    txtName->setText(Mode == 1 ? QString() : SignatoryName);
    txtCapacity->setText(Mode == 1 ? QString() : OfficialCapacity);
    txtCode->setText(Mode == 1 ? QStringLiteral("NEW") : QString::number(code));
    chkStatus->setChecked(Active);
    chkTransmittalSig->setChecked(TransmittalSig);
    // Stays -1 for a new entry, and also when the read below fails; the dialog opens after the
    // message all the same.
    stamp_ = -1;
    if (Mode != 1) try {
            stamp_ = sig::stamp(db::shared(), code);
        } catch (const std::exception& e) {
            ui::showError(e);
        }
    txtName->setFocus();
}

// A refused approval or a failed save leaves the dialog open with what was typed, so the user can
// try again or close it.
void frmEntrySignatory::cmdSave_Click() {
    if (!revalidation::approve(QStringLiteral("Save Signatory"))) return;
    try {
        // A new entry takes its code from add. An edit hands over the stamp read at opening, not a
        // fresh one, so that the save refers to the state the user began with.
        if (Mode == 1)
            code = sig::add(db::shared(), txtName->text(), txtCapacity->text(), chkTransmittalSig->isChecked());
        else
            sig::edit(db::shared(), txtName->text(), txtCapacity->text(), code, chkStatus->isChecked(),
                      chkTransmittalSig->isChecked(), stamp_, CurrentUser().EmployeeCode());
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    // Set only after the save has gone through and before unload, because the list asks for it as
    // soon as the dialog is gone.
    updated_ = true;
    unload();
}
