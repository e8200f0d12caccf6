// The underpayment letter of one claim.
#include "frmReason.h"

#include "ClaimKey.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "Errors.h"
#include "Formats.h"
#include "Kit.h"
#include "Messages.h"
#include "PaymentBoxes.h"
#include "PaymentsCore.h"
#include "PaymentsData.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Lets the user write, store and print the underpayment letter of the claim in IdNum. Loading
// shows the claim's header and status, fills the format list and then puts the stored letter, if
// there is one, into the editor. Choosing a format replaces the editor's text, and that text can
// be saved back to the chosen format or stored as the claim's letter, after which the report
// opens. The claim data comes from the shared ClaimLibrary() store, while letters and formats go
// through the shared database connection.
frmReason::frmReason(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmReason"));
    setWindowTitle(QStringLiteral("@@@@ REASON FOR UNDERPAYMENT @@@@"));
    escCloses();

    auto* info = kit::frame(this, QStringLiteral("fraPatInfo"), QStringLiteral(" Patient Information"));
    for (int i = 0; i < 6; ++i) lblPatInfo[i] = kit::label(info, {}, QStringLiteral("lblPatInfo_%1").arg(i));
    kit::rows(info, payments::boxes::headerRows(lblPatInfo, payments::HeaderId::ClaimKey), 2);

    // the options only show the status
    QHBoxLayout* top = payments::boxes::statusRow(this, info, QStringLiteral("Total Payments"), true, lblDetails,
                                                  Label1_6, optUnder, optFull, optOver);

    cboFormat = new QComboBox(this);
    cboFormat->setObjectName(QStringLiteral("cboFormat"));
    cboFormat->setMinimumContentsLength(40);
    cmdNewFormat = kit::button(this, QStringLiteral("cmdNewFormat"), QStringLiteral("Save New Format"));
    magText = new QPlainTextEdit(this);
    magText->setObjectName(QStringLiteral("magText"));
    magText->setMinimumHeight(220);
    cmdNew = kit::button(this, QStringLiteral("cmdNew"), QStringLiteral("&Print && Save"));

    auto* format = new QHBoxLayout;
    format->addWidget(kit::label(this, QStringLiteral("Format")));
    format->addWidget(cboFormat, 1);
    format->addWidget(cmdNewFormat);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(format);
    layout->addWidget(magText, 1);
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(cmdNew);
    layout->addLayout(foot);
    cmdClose = kit::closeRow(this, layout);
    kit::entryOrder({cboFormat, cmdNewFormat, magText, cmdNew, cmdClose});
    magText->setTabChangesFocus(true);

    // Clearing the selection gives index -1, which must not load anything.
    connect(cboFormat, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) LoadDefaultDocument();
    });
    // Picking the entry already shown does not change the index, so only this signal fires, and
    // the format's text is loaded again over any edits. Picking another entry fires both signals,
    // and the second load puts in the same text.
    connect(cboFormat, &QComboBox::activated, this, [this](int) { LoadDefaultDocument(); });
    connect(cmdNewFormat, &QPushButton::clicked, this, &frmReason::cmdNewFormat_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmReason::cmdNew_Click);
    connect(cmdClose, &QPushButton::clicked, this, &ui::Screen::unload);
}

// The labels and the editor are emptied first, so a claim that can't be opened or has no letter
// shows nothing of the one before. All steps share one try block: an exception in one skips those
// after it.
void frmReason::loadScreen() {
    for (QLabel* l : lblPatInfo) l->clear();
    magText->clear();
    try {
        comp::ClaimStore& store = ClaimLibrary();
        if (store.OpenClaim(IdNum)) {
            payments::boxes::showHeader(lblPatInfo, payments::claimHeader(store, payments::HeaderId::ClaimKey));
        }
        LoadList();
        LoadCombo();
        LoadSavedDocument();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmReason::LoadList() {
    for (QLabel* l : lblDetails) l->clear();
    comp::ClaimStore& store = ClaimLibrary();
    // When the store already holds this claim, as it does just after loadScreen opened it, the
    // first half is true and no second open takes place. OpenClaim runs only for another claim or
    // none, and the early return is taken only when that fails too.
    if (!(store.isClaimOpen() && store.ClaimIDNum().trimmed() == claimkey::normalized(IdNum)) &&
        !store.OpenClaim(IdNum)) {
        // no claim: the status is not set and an empty hospital claim counts as 0
        cmdNew->setEnabled(payments::newEnabled(Money(), Money()));
        return;
    }
    // One result carries both the status shown in the labels and options and whether Print & Save
    // is enabled, so the two come from the same amounts.
    const payments::StatusView v = payments::letterStatus(
        store.ClaimComputation().SavedComputation().SavedHospitalClaim(), store.ClaimPayments().ClaimTotalPaid());
    payments::boxes::showStatus(v, lblDetails, Label1_6, optUnder, optFull, optOver);
    cmdNew->setEnabled(v.newEnabled);
}

void frmReason::LoadCombo() {
    // Without the blocker, clear() and the first addItem() would change the index and run
    // LoadDefaultDocument, which would put a format's text into the editor that nobody chose.
    const QSignalBlocker quiet(cboFormat);
    cboFormat->clear();
    const db::Recordset rs =
        database::payments::documentFormats(db::shared(), objectName() + QStringLiteral(".LoadCombo"));
    for (int r = 0; r < rs.rowCount(); ++r)
        cboFormat->addItem(db::Recordset::toText(rs.at(r, QStringLiteral("code"))) + QStringLiteral(" - ") +
                           db::Recordset::toText(rs.at(r, QStringLiteral("Description"))));
    // Adding the first item to an empty box selects it, so the selection has to be taken back
    // here, while signals are still blocked.
    cboFormat->setCurrentIndex(-1);  // no format chosen
}

// Only one character is read, so this depends on one-character codes in front of the " - " that
// LoadCombo writes: "A - Short payment" gives "A".
QString frmReason::formatCode() const {
    return cboFormat->currentIndex() < 0 ? QString() : cboFormat->currentText().left(1).trimmed();
}

void frmReason::LoadDefaultDocument() {
    const QString code = formatCode();
    if (code.isEmpty()) return;
    try {
        const std::optional<QString> document = database::payments::documentFormat(
            db::shared(), code, objectName() + QStringLiteral(".LoadDefaultDocument"));
        // Replaces whatever is in the editor without asking, including a stored letter or unsaved
        // typing. A format that exists with empty text clears the editor.
        if (document) magText->setPlainText(*document);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// The editor is changed only when a letter exists. Exceptions pass to the caller, which loadScreen
// relies on to show them.
bool frmReason::LoadSavedDocument() {
    const std::optional<QString> letter = database::payments::underpaymentLetter(
        db::shared(), claimkey::normalized(IdNum), objectName() + QStringLiteral(".LoadSavedDocument"));
    if (!letter) return false;
    magText->setPlainText(*letter);
    return true;
}

void frmReason::cmdNewFormat_Click() {
    const QString code = formatCode();
    const QString refused = QStringLiteral("Please choose the format to save the letter as; no format was saved.");
    if (code.isEmpty()) {
        ui::msg(refused, ui::Icon::Exclamation, QStringLiteral("Message"));
        return;
    }
    try {
        const int rows = database::payments::saveDocumentFormat(db::shared(), code, magText->toPlainText(),
                                                                objectName() + QStringLiteral(".cmdNewFormat_Click"));
        // Zero rows means that no stored format took the text, so the user gets the same refusal
        // as with no format chosen, not the success message.
        if (rows == 0) {
            ui::msg(refused, ui::Icon::Exclamation, QStringLiteral("Message"));
            return;
        }
    } catch (const std::exception& e) {
        ui::msg(QStringLiteral("error : ") + errorText(e), ui::Icon::Critical, QStringLiteral("Message"));
        return;
    }
    ui::msg(QStringLiteral("Data successfuly saved."), ui::Icon::Information, QStringLiteral("Message"));
}

// The letter is stored first, and a failure returns before the report opens, so nothing is printed
// for a letter that was not saved. The three values are passed by position: claim key, text,
// employee code.
void frmReason::cmdNew_Click() {
    try {
        db::shared().call(QStringLiteral("Medicare..Medic_SaveLetterUnderPayment"),
                          {claimkey::normalized(IdNum), magText->toPlainText(), CurrentUser().EmployeeCode()});
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    ui::screens().open(QStringLiteral("frmView"),
                       {{QStringLiteral("IdNum"), IdNum}, {QStringLiteral("WhatReport"), 23}});
}
