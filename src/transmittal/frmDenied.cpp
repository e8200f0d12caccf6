// The denial record of one claim and its two letters.
#include "frmDenied.h"

#include "Busy.h"
#include "ClaimStatusCommon.h"
#include "ClaimStore.h"
#include "ClaimsData.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "Messages.h"
#include "TransmittalColumns.h"
#include "frmTransaction_UserValidation.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {

// Edits the denial, appeal and return data of one claim and opens its letters in the viewer.
// loadScreen puts the claim key into a label, from which key() serves the later calls, then takes
// the change stamp and loads the record. save() asks for approval, checks the dates, and writes
// the record, the flags and, for "RTH", the tag in one saveAll. printLetter marks the letter in a
// write of its own before it opens the viewer. Date boxes have an input mask, so their text goes
// through dateText before it is checked or written.
const QString kMask = QStringLiteral("99/99/9999");

/// The typed date of a masked box; "" when the box shows only its mask.
QString dateText(const QLineEdit* b) {
    const QString text = b->text();
    // The slashes of the mask are part of text() even in an empty box, so they are stripped for
    // the test: "//" leaves nothing and gives "". A half-filled "01//" leaves "01", is returned
    // whole, and then fails in ValidDate.
    QString digits = text;
    digits.remove(QLatin1Char('/')).remove(QLatin1Char(' '));
    return digits.isEmpty() ? QString() : text;
}

/// A stored date as the box shows it: "MM/dd/yyyy", empty for no date.
void showDate(QLineEdit* b, const db::Recordset& rs, const QString& column) {
    const QDateTime d = rs.dateTime(column);
    // An empty text leaves the bare mask in the box, which dateText reads back as "", so a missing
    // date survives a load and a save unchanged.
    b->setText(d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString());
}

}  // namespace

frmDenied::frmDenied(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmDenied"));
    setWindowTitle(QStringLiteral("Denied Claims"));
    for (int i = 0; i < 2; ++i) {
        lblPatInfo[i] = kit::label(this, QString(), QStringLiteral("lblPatInfo_%1").arg(i));
    }
    dtDenied = kit::textBox(this, QStringLiteral("dtDenied"));
    dtDenied->setInputMask(kMask);
    txtReasonForDenial = kit::textBox(this, QStringLiteral("txtReasonForDenial"));
    dtAppeal = kit::textBox(this, QStringLiteral("dtAppeal"));
    dtAppeal->setInputMask(kMask);
    dtApproved = kit::textBox(this, QStringLiteral("dtApproved"));
    dtApproved->setInputMask(kMask);
    dtDeniedMan = kit::textBox(this, QStringLiteral("dtDeniedMan"));
    dtDeniedMan->setInputMask(kMask);
    txtReasonDenied = kit::textBox(this, QStringLiteral("txtReasonDenied"));
    dtRTHDate = kit::textBox(this, QStringLiteral("dtRTHDate"));
    dtRTHDate->setInputMask(kMask);
    txtRTHRemarks = kit::textBox(this, QStringLiteral("txtRTHRemarks"));
    fraOption = new QGroupBox(QStringLiteral("Type of Letter"), this);
    auto* options = new QHBoxLayout(fraOption);
    // The order is fixed: index 0 is "RTH" and 1 is "Denied" wherever optLetter is read.
    const char* letters[2] = {"RTH", "Denied"};
    for (int i = 0; i < 2; ++i) {
        optLetter[i] = kit::option(fraOption, QStringLiteral("optLetter_%1").arg(i), QLatin1String(letters[i]));
        options->addWidget(optLetter[i]);
    }
    cmdPrintRTH = kit::button(this, QStringLiteral("cmdPrintRTH"), QStringLiteral("Print RTH"));
    cmdPrintDenied = kit::button(this, QStringLiteral("cmdPrintDenied"), QStringLiteral("Print Denied"));
    cmdSave = kit::button(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdCancel = kit::button(this, QStringLiteral("cmdCancel"), QStringLiteral("Close"));
    Command1 = kit::button(this, QStringLiteral("Command1"), QStringLiteral("Print"));
    // The button stays connected but is out of view.
    Command1->hide();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name"), lblPatInfo[0]);
    form->addRow(QStringLiteral("Adm. #"), lblPatInfo[1]);
    form->addRow(QStringLiteral("Date of Denial from Regional Office"), dtDenied);
    form->addRow(QStringLiteral("Reason of Denial"), txtReasonForDenial);
    form->addRow(QStringLiteral("Date of Appeal to Manila"), dtAppeal);
    form->addRow(QStringLiteral("Date of Approval"), dtApproved);
    form->addRow(QStringLiteral("Date Denied"), dtDeniedMan);
    form->addRow(QStringLiteral("Reason of Denial"), txtReasonDenied);
    form->addRow(QStringLiteral("Date RTH"), dtRTHDate);
    form->addRow(QStringLiteral("Reason of RTH"), txtRTHRemarks);
    form->addRow(QStringLiteral("Type of Letter:"), fraOption);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdPrintRTH, cmdPrintDenied}) buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {cmdSave, cmdCancel}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // eventFilter casts its object to QLineEdit, so nothing but line edits may be added here. The
    // two boxes of the return to the hospital are not in the list; save() checks their date.
    for (QLineEdit* b : {dtDenied, dtAppeal, dtApproved, dtDeniedMan, txtReasonForDenial, txtReasonDenied})
        b->installEventFilter(this);
    connect(cmdSave, &QPushButton::clicked, this, &frmDenied::cmdSave_Click);
    connect(cmdPrintRTH, &QPushButton::clicked, this, &frmDenied::cmdPrintRTH_Click);
    connect(cmdPrintDenied, &QPushButton::clicked, this, &frmDenied::cmdPrintDenied_Click);
    connect(Command1, &QPushButton::clicked, this, &frmDenied::Command1_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ui::Screen::unload);
    transmittal::limitColumns(this);
}

// The label is the source of the key, so it has to be filled before any lookup or write, and it
// must not be used to show anything else.
QString frmDenied::key() const { return lblPatInfo[1]->text().trimmed(); }

void frmDenied::loadScreen() {
    lblPatInfo[0]->setText(PatientName);
    lblPatInfo[1]->setText(IdNum);
    // "RTH" is the choice for a claim without a denial record, because LoadInfo returns early then
    // and leaves the options alone.
    optLetter[0]->setChecked(true);
    ClearAll();
    try {
        // The stamp is taken before the record is read, so that a change made in between is
        // noticed when save() compares it.
        stamp_ = comp::claimStamp(key());
        LoadInfo();
    } catch (const std::exception& e) {
        ui::showError(e);
        // When the load fails the screen closes; staying open, it would show cleared boxes that a
        // save could write over the stored record.
        unload();
    }
}

void frmDenied::ClearAll() {
    for (QLineEdit* b :
         {dtDenied, dtAppeal, dtApproved, dtDeniedMan, dtRTHDate, txtReasonForDenial, txtReasonDenied, txtRTHRemarks})
        b->clear();
}

void frmDenied::LoadInfo() {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_DeniedInfo"), {key()});
    if (rs.isEmpty()) return;
    showDate(dtDenied, rs, QStringLiteral("DateDenied"));
    showDate(dtAppeal, rs, QStringLiteral("DateAppealMain"));
    showDate(dtApproved, rs, QStringLiteral("DateApproved"));
    showDate(dtDeniedMan, rs, QStringLiteral("DateDeniedMain"));
    showDate(dtRTHDate, rs, QStringLiteral("RTHDate"));
    txtReasonForDenial->setText(rs.text(QStringLiteral("ReasonDenied")));
    txtReasonDenied->setText(rs.text(QStringLiteral("ReasonDeniedMain")));
    txtRTHRemarks->setText(rs.text(QStringLiteral("RTHRemarks")));
    // the two options are one group: with both flags set "RTH" ends chosen, with neither none is
    for (QRadioButton* o : optLetter) o->setAutoExclusive(false);
    // In an exclusive group Qt doesn't let setChecked(false) clear the chosen button, so
    // exclusivity is off while the flags are applied. With PaymentDenied "1" and istagrth unset,
    // "Denied" is checked and the "RTH" set by loadScreen goes off; with both set, the next test
    // clears "Denied".
    optLetter[1]->setChecked(rs.text(QStringLiteral("PaymentDenied")).trimmed() == QLatin1String("1"));
    optLetter[0]->setChecked(rs.flag(QStringLiteral("istagrth")));
    if (optLetter[0]->isChecked()) optLetter[1]->setChecked(false);
    // Turned on again so that a click on one option clears the other.
    for (QRadioButton* o : optLetter) o->setAutoExclusive(true);
}

// Expects the result of dateText, since the bare mask "//" would count as a wrong date. 01/01/1995
// passes; 12/31/1994 is too early, and 02/30/2020 is no calendar date. The message is shown here,
// so callers just put the focus back.
bool frmDenied::ValidDate(const QString& text) {
    if (text.isEmpty()) return true;
    const QDate d = QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
    if (d.isValid() && d >= QDate(1995, 1, 1)) return true;
    ui::msg(QStringLiteral("Invalid date!"), ui::Icon::Exclamation);
    return false;
}

bool frmDenied::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return ui::Screen::eventFilter(o, e);
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k != Qt::Key_Return && k != Qt::Key_Enter) return ui::Screen::eventFilter(o, e);
    auto* b = static_cast<QLineEdit*>(o);
    // The focus moves on first and returns to the box when its date fails; the other way round,
    // the move would take it off the wrong box again. The reason boxes hold free text and just
    // pass the focus on.
    focusNextChild();
    if (b != txtReasonForDenial && b != txtReasonDenied && !ValidDate(dateText(b))) b->setFocus();
    return true;
}

bool frmDenied::save(bool close) {
    const bool rth = optLetter[0]->isChecked(), denied = optLetter[1]->isChecked();
    // Asked before the date checks and the transaction; a refusal leaves the boxes and the stored
    // record as they are.
    if (!revalidation::approve(QStringLiteral("Print Letter - ") +
                               (rth ? QStringLiteral("RTH") : QStringLiteral("Denied"))))
        return false;
    // Dates are checked again here because a box left with Tab or the mouse never went through
    // eventFilter. The loop stops at the first wrong date, so one message appears and that box
    // gets the focus.
    for (QLineEdit* b : {dtDenied, dtAppeal, dtApproved, dtDeniedMan, dtRTHDate}) {
        if (ValidDate(dateText(b))) continue;
        b->setFocus();
        return false;
    }
    const QString caller = objectName() + QStringLiteral(".cmdSave_Click");
    const bool saved = claimstatus::saveAll(caller, [&](db::Connection& c) {
        // Runs ahead of the writes in the same saveAll, so the stamp is compared before anything
        // of this claim is changed.
        comp::checkClaimStamp(c, key(), stamp_, caller);
        // The dates go to the procedure as text, "" for an empty box, and the values are passed by
        // position, so their order must not change.
        c.call(QStringLiteral("Medicare..Medic_UpdateINFODenied"),
               {key(), dateText(dtDenied), txtReasonForDenial->text(), dateText(dtAppeal), dateText(dtApproved),
                dateText(dtDeniedMan), txtReasonDenied->text()});
        // The flags take denied before rth, the reverse of the order of the options. Both are
        // written on each save, so choosing one letter clears the other's flag. The tag that
        // follows for "RTH" passes no reason, as this screen has just the remarks box for it.
        database::claims::setDenialFlags(c, key(), denied, rth, caller);
        // an empty date box is no date, never the mask's text
        if (rth)
            database::claims::tagRth(c, key(), dates::parseDate(dateText(dtRTHDate)), txtRTHRemarks->text().trimmed(),
                                     std::nullopt, caller);
    });
    // Counts this screen's own write as one step of the stamp, so that another save from a screen
    // left open isn't taken for someone else's change. A stamp below 0 is left as it is.
    if (saved && stamp_ >= 0) ++stamp_;
    if (saved && close) unload();
    return saved;
}

bool frmDenied::printLetter(int reportType) {
    const ui::Busy busy;
    // the letter's mark is set first, and stays set whatever the viewer then does with the letter
    const QString caller = objectName() + QStringLiteral(".printLetter");
    // This is a transaction apart from save(): a letter can be printed without saving the boxes,
    // and a mark that can't be written stops the letter from opening. Type 1 marks the
    // returned-to-hospital letter, any other value the denial letter.
    if (!claimstatus::saveAll(
            caller, [&](db::Connection& c) { database::claims::markLetterPrinted(c, key(), reportType == 1, caller); }))
        return false;
    ui::screens().open(QStringLiteral("frmView2"), {{QStringLiteral("ReportType"), reportType},
                                                    {QStringLiteral("IdNum"), key()},
                                                    {QStringLiteral("WhatReport"), 29}});
    return true;
}

void frmDenied::cmdPrintRTH_Click() {
    // The shared flag is set before printLetter, so it already holds the kind of letter when
    // frmView2 opens.
    g().PrintRTH = true;
    printLetter(1);
}

void frmDenied::cmdPrintDenied_Click() {
    g().PrintRTH = false;
    printLetter(2);
}

void frmDenied::Command1_Click() {
    const ui::Busy busy;
    // The choice is read first and decides the letter: 1 for "RTH", otherwise 2.
    const bool rth = optLetter[0]->isChecked();
    // Saving with false keeps the screen open, because printLetter still takes the claim key from
    // its label; the unload therefore comes last.
    save(false);
    printLetter(rth ? 1 : 2);
    unload();
}
