// frmRecompute: find one claim and recompute its slashing.
#include "frmRecompute.h"

#include "ComputationColumns.h"
#include "Connection.h"
#include "Kit.h"
#include "Messages.h"
#include "Recordset.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Finds one claim by admission number and has the server recompute its slashing. The typed number
// goes through search() to a stored procedure, whose answer fills four disabled boxes.
// cmdProcess_Click then sends the number from the result box, not the typed one, and closes the
// screen once the call succeeds. Enter in the search box takes the same path as the Search button,
// through the event filter installed here.
frmRecompute::frmRecompute(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmRecompute"));
    setWindowTitle(QStringLiteral("Recompute Patient"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kit::label(this, QStringLiteral("Enter Admission Number")));
    auto* searchRow = new QHBoxLayout;
    txtIdnum = kit::textBox(this, QStringLiteral("txtIdnum"));
    cmdSearch = kit::button(this, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    searchRow->addWidget(txtIdnum, 1);
    searchRow->addWidget(cmdSearch);
    layout->addLayout(searchRow);

    // the claim found: shown, never typed
    auto* info = kit::frame(this, QStringLiteral("fraPatientInfo"), QStringLiteral("Patient Info"));
    txtAdmissionNum = kit::textBox(info, QStringLiteral("txtAdmissionNum"));
    txtLastName = kit::textBox(info, QStringLiteral("txtLastName"));
    txtFirstName = kit::textBox(info, QStringLiteral("txtFirstName"));
    txtMiddleName = kit::textBox(info, QStringLiteral("txtMiddleName"));
    kit::rows(info, {{QStringLiteral("Idnum"), txtAdmissionNum},
                     {QStringLiteral("Last Name"), txtLastName},
                     {QStringLiteral("First Name"), txtFirstName},
                     {QStringLiteral("Middle Name"), txtMiddleName}});
    // Disabled, so the number that Process sends can only come from a search and not from typing.
    for (QLineEdit* b : {txtAdmissionNum, txtLastName, txtFirstName, txtMiddleName}) b->setEnabled(false);
    layout->addWidget(info);

    auto* buttons = new QHBoxLayout;
    cmdProcess = kit::button(this, QStringLiteral("cmdProcess"), QStringLiteral("&Process"));
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    buttons->addWidget(cmdProcess);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    kit::entryOrder({txtIdnum, cmdSearch, cmdProcess, cmdClose});

    // Without this filter eventFilter would not see the key presses of the box, and Enter would
    // not search.
    txtIdnum->installEventFilter(this);
    connect(cmdSearch, &QPushButton::clicked, this, &frmRecompute::search);
    connect(cmdProcess, &QPushButton::clicked, this, &frmRecompute::cmdProcess_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmRecompute::unload);
    computation::limitColumns(this);
}

void frmRecompute::loadScreen() {
    // The claim of an earlier opening is removed too. With txtAdmissionNum empty, cmdProcess_Click
    // refuses until a search has filled it.
    for (QLineEdit* b : {txtIdnum, txtAdmissionNum, txtLastName, txtFirstName, txtMiddleName}) b->clear();
    // Process waits for an admission number: Enter in the box enables it
    cmdProcess->setEnabled(!txtIdnum->text().isEmpty());
    txtIdnum->setFocus();
}

// Handles Enter in the search box, from the main keyboard (Key_Return) or the keypad (Key_Enter).
// Answering true consumes the key press; other events go on to the base screen.
bool frmRecompute::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtIdnum && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            search();
            cmdProcess->setEnabled(true);
            return true;
        }
    }
    return ui::Screen::eventFilter(watched, event);
}

// Copies the found claim into the result boxes, reading the columns by name. A database error is
// shown here and does not reach the caller.
void frmRecompute::search() {
    try {
        const db::Recordset rs =
            db::shared().call(QStringLiteral("Medicare..Medic_SearchRecomputePatient"), {txtIdnum->text()});
        // several rows: the last one stays shown
        for (int i = 0; i < rs.rowCount(); ++i) {
            txtAdmissionNum->setText(db::Recordset::toText(rs.at(i, QStringLiteral("IdNum"))));
            txtLastName->setText(db::Recordset::toText(rs.at(i, QStringLiteral("LastName"))));
            txtMiddleName->setText(db::Recordset::toText(rs.at(i, QStringLiteral("MiddleName"))));
            txtFirstName->setText(db::Recordset::toText(rs.at(i, QStringLiteral("FirstName"))));
        }
        // nothing found: the boxes keep the claim shown before
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Needs both a typed number and a found claim. A number typed without a search is refused, because
// txtAdmissionNum is still empty.
void frmRecompute::cmdProcess_Click() {
    if (txtIdnum->text().isEmpty() || txtAdmissionNum->text().isEmpty()) {
        ui::msg(QStringLiteral("Please Enter Valid Admission number...!"), ui::Icon::Critical,
                QStringLiteral("Message"));
        txtIdnum->setFocus();
        return;
    }
    try {
        // Takes the IdNum that the search returned, so editing the search box afterwards does not
        // change which claim is recomputed.
        db::shared().call(QStringLiteral("Medicare..Medic_ReSlashing"), {txtAdmissionNum->text()});
    } catch (const std::exception& e) {
        ui::showError(e);
        // The screen stays open after a failure with the claim still shown, so Process can be
        // pressed again.
        return;
    }
    ui::msg(QStringLiteral("Successfully Recompute...!"), ui::Icon::Critical, QStringLiteral("Message"));
    unload();
}
