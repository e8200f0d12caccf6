// The over-payment entry screen.
#include "frmPettyCash.h"

#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "GridHelpers.h"
#include "Keys.h"
#include "Kit.h"
#include "ListPatients.h"
#include "Messages.h"
#include "PaymentsCore.h"
#include "frmTransaction_UserValidation.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;
namespace pc = payments::pettycash;

namespace {
// Format without thousands separators, for amounts read or compared again as text: 1234.5 becomes
// 1234.50, and zero becomes 0.00, the text that cmdDelete_Click looks for.
const QString kAmount = QStringLiteral("#######0.00");
// Qt reports the main Return key and the keypad's Enter as two different keys.
bool isEnter(int k) { return k == Qt::Key_Return || k == Qt::Key_Enter; }
// Uses the session's server date when there is one and asks the database otherwise. That query can
// throw, so loadScreen calls this inside its try.
QDate serverToday() {
    return g().ServerDate.isValid() ? g().ServerDate.date()
                                    : db::shared().serverTime(QStringLiteral("frmPettyCash.Form_Load")).date();
}
}  // namespace

// Builds the boxes and connects them. The work then runs from a search, which loads the claim and
// its refundable amounts, to Save or Delete, which stay disabled until that load succeeds.
frmPettyCash::frmPettyCash(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmPettyCash"));
    setWindowTitle(QStringLiteral("Over Payment Entry"));
    auto* frame = kit::frame(this, QStringLiteral("Frame1"), QStringLiteral(" Patient Information"));
    auto* search = new QWidget(frame);
    auto* searchRow = new QHBoxLayout(search);
    searchRow->setContentsMargins(0, 0, 0, 0);
    txtSearch = kit::textBox(search, QStringLiteral("txtSearch"));
    cmdSearch = kit::button(search, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    searchRow->addWidget(txtSearch);
    searchRow->addWidget(cmdSearch);
    for (int i = 0; i < 3; ++i) lblPatInfo[i] = kit::label(frame, {}, QStringLiteral("lblPatInfo_%1").arg(i));
    // LoadList still fills this label, but the name the user sees, and the one that is saved, is
    // in txtName.
    lblPatInfo[0]->hide();
    txtName = kit::textBox(frame, QStringLiteral("txtName"));
    txtName->setReadOnly(true);
    dtDateNow = new QDateEdit(frame);
    dtDateNow->setObjectName(QStringLiteral("dtDateNow"));
    dtDateNow->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    txtOR = kit::textBox(frame, QStringLiteral("txtOR"));
    txtDeduction = kit::textBox(frame, QStringLiteral("txtDeduction"));
    txtDeduction->setReadOnly(true);
    txtDateofPayment = new QDateEdit(frame);
    txtDateofPayment->setObjectName(QStringLiteral("txtDateofPayment"));
    txtDateofPayment->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    txtPayment = kit::textBox(frame, QStringLiteral("txtPayment"));
    // Payment, deduction and the original refund are worked out for the claim and only shown. Of
    // the amounts, txtRefund alone takes an entry.
    txtPayment->setReadOnly(true);
    txtOriginalRefund = kit::textBox(frame, QStringLiteral("txtOriginalRefund"));
    txtOriginalRefund->setReadOnly(true);
    txtRefund = kit::textBox(frame, QStringLiteral("txtRefund"));
    txtLastAmountEnter = kit::textBox(frame, QStringLiteral("txtLastAmountEnter"));
    txtLastAmountEnter->setReadOnly(true);
    txtLastAmountEnter->hide();
    // it and its label lie beyond the frame's edge: never seen, read by Delete
    kit::label(frame, QStringLiteral("Over Payment Enter"), QStringLiteral("lblLastAmountEnter"))->hide();
    txtPaymentFor = kit::textBox(frame, QStringLiteral("txtPaymentFor"));
    txtEntry = new QPlainTextEdit(frame);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    // Tab moves on to the buttons instead of being typed into the remarks. Enter still starts a
    // new line there, since eventFilter lets it through.
    txtEntry->setTabChangesFocus(true);
    kit::rows(frame, {{QStringLiteral("Adm Num."), search},
                      {QStringLiteral("Medicare Type"), lblPatInfo[2]},
                      {QStringLiteral("Name"), txtName},
                      {QStringLiteral("Confinement"), lblPatInfo[1]},
                      {QStringLiteral("Trans Date"), dtDateNow},
                      {QStringLiteral("OR. Number"), txtOR},
                      {QStringLiteral("Deduction"), txtDeduction},
                      {QStringLiteral("Date "), txtDateofPayment},
                      {QStringLiteral("Payment "), txtPayment},
                      {QStringLiteral("Refund Amount"), txtOriginalRefund},
                      {QStringLiteral("Refund Entry"), txtRefund},
                      {QStringLiteral("Payment For"), txtPaymentFor},
                      {QStringLiteral("Remarks"), txtEntry}});
    cmdPrint = kit::button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print Report"));
    cmdDelete = kit::button(this, QStringLiteral("cmdDelete"), QStringLiteral("Delete Patient"));
    cmdSave = kit::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save / Next Patient"));
    cmdSavePrint = kit::button(this, QStringLiteral("cmdSavePrint"), QStringLiteral("Save &Print"));
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {cmdPrint, cmdDelete, cmdSave, cmdSavePrint}) commands->addWidget(b);
    commands->addStretch();
    commands->addWidget(cmdClose);
    layout->addLayout(commands);
    kit::entryOrder({txtSearch, cmdSearch, txtName, dtDateNow, txtOR, txtDeduction, txtDateofPayment, txtPayment,
                     txtOriginalRefund, txtRefund, txtPaymentFor, txtEntry, cmdPrint, cmdDelete, cmdSave, cmdSavePrint,
                     cmdClose});
    ui::resizeWithinScreen(this, QSize(640, 460));
    ui::upperCaseInput(txtSearch);
    ui::selectAllOnFocus(txtSearch);
    ui::selectAllOnFocus(txtDateofPayment);
    // Only these boxes send their keys through eventFilter, so a new rule there for another box
    // also needs that box added here.
    for (QObject* o :
         {static_cast<QObject*>(txtSearch), static_cast<QObject*>(txtOR), static_cast<QObject*>(txtPaymentFor),
          static_cast<QObject*>(txtRefund), static_cast<QObject*>(txtEntry)})
        o->installEventFilter(this);
    // Follows changes made by code as well: clearFields disables Search by emptying the box, and
    // setSearchText with a key enables it.
    connect(txtSearch, &QLineEdit::textChanged, this,
            [this](const QString& t) { cmdSearch->setEnabled(!t.isEmpty()); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        txtSearch->setFocus();
        cmdSearch_Click();
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdSavePrint, &QPushButton::clicked, this, &frmPettyCash::cmdSavePrint_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmPettyCash::cmdDelete_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPettyCash::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // Closed, the window goes back to its design state: the next opening shows no claim of this one,
    // while the batch entry can still hand a claim key and receipt number to that opening.
    connect(this, &ui::Screen::unloaded, this, [this] {
        clearFields();
        lblPatInfo[0]->clear();
        // Must come after clearFields, which empties the search box and thereby disables this
        // button.
        cmdSearch->setEnabled(true);
        cmdSave->setEnabled(false);
        cmdDelete->setEnabled(false);
        refundable_.reset();
    });
    comp::fields::limit(this, {{"txtSearch"},
                               {"txtName", "Medicare.tbmedpettycash", "PatientName"},
                               {"txtOR", "Medicare.tbmedpettycash", "ORNumber"},
                               {"txtPaymentFor", "Medicare.tbmedpettycash", "paymentfor"},
                               {"txtDeduction"},
                               {"txtPayment"},
                               {"txtOriginalRefund"},
                               {"txtRefund"},
                               {"txtLastAmountEnter"}});
}

// These four give other screens the search and receipt texts, so values can be put in before the
// screen opens. loadScreen leaves both boxes as they are for that reason.
QString frmPettyCash::searchText() const { return txtSearch->text(); }
void frmPettyCash::setSearchText(const QString& t) { txtSearch->setText(t); }
QString frmPettyCash::orText() const { return txtOR->text(); }
void frmPettyCash::setOrText(const QString& t) { txtOR->setText(t); }

// Sets the dates and locks Save and Delete until a claim is searched. If the server's date cannot
// be had, the error is shown and the locking still takes place.
void frmPettyCash::loadScreen() {
    try {
        const QDate today = serverToday();
        dtDateNow->setDate(today);
        txtDateofPayment->setDate(today);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    cmdSave->setEnabled(false);
    cmdDelete->setEnabled(false);
    refundable_.reset();
}

// Handles the keys of the boxes registered in the constructor: Enter searches or moves on to the
// next field, a typed apostrophe is dropped in Payment For and Remarks, and the refund box refuses
// the keys that numericKeyDropped rejects. Returning true means the key goes no further.
bool frmPettyCash::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return ui::Screen::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if ((o == txtPaymentFor || o == txtEntry) && k->text() == QLatin1String("'")) return true;
    if (isEnter(k->key())) {
        if (o == txtSearch) {
            cmdSearch_Click();
            return true;
        }
        if (o == txtOR) txtPaymentFor->setFocus();
        if (o == txtPaymentFor) txtEntry->setFocus();
        if (o == txtRefund) cmdSave->setFocus();
        // In the one-line boxes Enter ends here, so it cannot press the dialog's default button.
        // In the remarks it passes on and starts a new line.
        return o != txtEntry;
    }
    if (o == txtRefund && numericKeyDropped(*k)) return true;
    return ui::Screen::eventFilter(o, e);
}

// Empties the entry boxes and the two visible labels. The dates, refundable_, the hidden name
// label and the voucher values in the members are left as they are; cmdSavePrint_Click needs those
// values after a save has cleared the boxes.
void frmPettyCash::clearFields() {
    for (QLineEdit* b : {txtSearch, txtName, txtPaymentFor, txtOR, txtPayment, txtRefund, txtOriginalRefund,
                         txtDeduction, txtLastAmountEnter})
        b->clear();
    txtEntry->clear();
    lblPatInfo[1]->clear();
    lblPatInfo[2]->clear();
}

// Tries the typed text as a claim key first. If no claim opens under it, the patient list is shown
// with the text, and the choice made there becomes IdNum.
void frmPettyCash::cmdSearch_Click() {
    const QString s = txtSearch->text().trimmed();
    try {
        IdNum = ClaimLibrary().OpenClaim(s) ? s : ListPatients::shared().ShowList(s, QString());
        LoadList();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Both parts are needed. LoadList resets refundable_ before anything else, so a name left from
    // an earlier claim does not count as loaded, and it empties the name when the claim has no
    // payments.
    const bool loaded = refundable_.has_value() && !txtName->text().isEmpty();
    cmdSave->setEnabled(loaded);
    cmdDelete->setEnabled(loaded);
    if (loaded)
        txtOR->setFocus();
    else
        txtSearch->setFocus();
}

// Fills the screen for IdNum and leaves its result in refundable_, which cmdSearch_Click uses to
// decide on Save and Delete. An empty key or a claim that does not open returns early with
// refundable_ empty.
void frmPettyCash::LoadList() {
    refundable_.reset();
    comp::ClaimStore& store = ClaimLibrary();
    if (IdNum.isEmpty() || !store.OpenClaim(IdNum)) return;
    // Replaces what was typed with the claim's own number. cmdDelete_Click takes its key from this
    // box.
    txtSearch->setText(store.ClaimIDNum());
    lblPatInfo[0]->setText(QStringLiteral(" ") + store.ClaimPatientFullName());
    txtName->setText(store.ClaimPatientFullName());
    lblPatInfo[1]->setText(QStringLiteral(" ") + payments::confinementText(store));
    lblPatInfo[2]->setText(
        pc::membershipText(store.ClaimMember().ClaimMemberTypeCode(), store.ClaimMember().ClaimMemberNumber()));
    refundable_ = pc::loadRefundable(IdNum);
    if (!refundable_) {
        ui::msg(QStringLiteral("Unable to load data without payment transaction!"), ui::Icon::Critical,
                QStringLiteral("Information"));
        clearFields();
        txtSearch->setFocus();
    } else {
        txtPayment->setText(fmt::number(refundable_->payments, QStringLiteral("###,###,#00.00")));
        // The entry starts with the proposed amount and can be changed, while txtOriginalRefund
        // keeps the full refundable amount in view for comparison.
        txtRefund->setText(fmt::number(refundable_->proposed(), kAmount));
        txtDeduction->setText(fmt::number(refundable_->deductions, kAmount));
        txtOriginalRefund->setText(fmt::number(refundable_->refundable, kAmount));
        // Holds what is already allocated. When that is zero the box reads 0.00, and
        // cmdDelete_Click stops there.
        txtLastAmountEnter->setText(fmt::number(refundable_->allocated, kAmount));
    }
    // An earlier allocation supplies the receipt, purpose and remarks again. Its date is taken
    // only if valid; otherwise the date already shown stays.
    if (const auto latest = pc::latestAllocation(IdNum)) {
        if (latest->datePaid.isValid()) txtDateofPayment->setDate(latest->datePaid);
        txtOR->setText(latest->orNumber);
        txtPaymentFor->setText(latest->paymentFor);
        txtEntry->setPlainText(latest->entry);
    }
    // Sets four of the voucher's values for the claim just loaded, so Save Print has them even if
    // the save is then refused. The remarks, receipt and print date are set only in cmdSave_Click.
    Patient = txtName->text();
    PayFor = txtPaymentFor->text();
    DateNow = dates::text(txtDateofPayment->date());
    // An unreadable refund text counts as zero here.
    Amount = payments::refundAmount(txtRefund->text()).value_or(Money()).toDouble();
}

// Returns true only when the allocation was stored. A refused entry, a No or an error returns
// false and leaves the boxes filled, so the user can correct them and try again.
bool frmPettyCash::cmdSave_Click() {
    const QString problem =
        pc::saveProblem(!txtName->text().isEmpty(), txtRefund->text(), refundable_.value_or(pc::Refundable{}));
    if (!problem.isEmpty()) {
        ui::msg(problem, ui::Icon::Critical, QStringLiteral("Information"));
        (txtName->text().isEmpty() ? txtSearch : txtRefund)->setFocus();
        return false;
    }
    // Dereferenced without a test, which relies on saveProblem having refused an unreadable
    // amount.
    const Money refund = *payments::refundAmount(txtRefund->text());
    // Copied before the question is asked, so the voucher gets the present entries even when the
    // answer is No.
    Patient = txtName->text();
    PayFor = txtPaymentFor->text();
    DateNow = dates::text(txtDateofPayment->date());
    Amount = fmt::amount(txtRefund->text().trimmed());  // as typed; the stored refund is rounded
    Entry = txtEntry->toPlainText();
    DatePrint = dates::text(dtDateNow->date());
    ORandDate = txtOR->text().trimmed();
    if (!ui::yesNo(QStringLiteral("Are you sure allocations amount is correct?"), QString())) return false;
    try {
        pc::save({IdNum, txtOR->text(), PayFor, Entry, txtName->text(), CurrentUser().EmployeeCode(),
                  txtDateofPayment->date(), refund, refundable_->payments});
    } catch (const std::exception& e) {
        ui::showError(e);
        return false;
    }
    ui::msg(QStringLiteral("Successfully save!"), ui::Icon::Information, QStringLiteral("Information"));
    // Clears the boxes for the next patient, but not the members just set, from which the voucher
    // is still to be printed.
    clearFields();
    cmdDelete->setEnabled(false);
    cmdSave->setEnabled(false);
    txtSearch->setFocus();
    return true;
}

// Hands over the members and not the boxes, because a successful save has already emptied the
// boxes by this point.
void frmPettyCash::cmdSavePrint_Click() {
    cmdSave_Click();  // saved, refused or answered No: the voucher prints with the values it left
    ui::screens().open(QStringLiteral("frmView2"), {{QStringLiteral("WhatReport"), 30},
                                                    {QStringLiteral("Patient"), Patient},
                                                    {QStringLiteral("PayFor"), PayFor},
                                                    {QStringLiteral("DateNow"), DateNow},
                                                    {QStringLiteral("Amount"), Amount},
                                                    {QStringLiteral("Entry"), Entry},
                                                    {QStringLiteral("ORandDate"), ORandDate},
                                                    {QStringLiteral("DatePrint"), DatePrint}});
}

// Removes the earlier allocations of the claim after a question. A failure is shown and leaves the
// screen filled; only success clears it for the next search.
void frmPettyCash::cmdDelete_Click() {
    // A comparison of texts: it works because LoadList writes the amount with kAmount, whose zero
    // is exactly this text. A change to that format has to be made here too.
    if (txtLastAmountEnter->text() == QLatin1String("0.00")) {
        ui::msg(QStringLiteral("Unable to delete no data from database!"), ui::Icon::Critical,
                QStringLiteral("Information"));
        txtSearch->setFocus();
        return;
    }
    if (!ui::yesNo(QStringLiteral("Do you want to delete previous allocations?"), QString())) return;
    try {
        pc::deleteAllocations(txtSearch->text().trimmed());
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    ui::msg(QStringLiteral("Successfully delete!"), ui::Icon::Information, QStringLiteral("Information"));
    clearFields();
    txtSearch->setFocus();
}

// The list of over-payments does not depend on the claim on screen: only the report's type and the
// window's title are passed.
void frmPettyCash::cmdPrint_Click() {
    ui::screens().open(
        QStringLiteral("frmReportOthers"),
        {{QStringLiteral("ReportType"), 47}, {QStringLiteral("windowTitle"), QStringLiteral("List of Over Payment")}});
}
