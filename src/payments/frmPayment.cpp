// The payment entry of a claim.
#include "frmPayment.h"

#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Keys.h"
#include "Kit.h"
#include "Messages.h"
#include "PaymentBoxes.h"
#include "PaymentEntry.h"
#include "PaymentsCore.h"
#include "PaymentsOptions.h"
#include "frmPaymentList.h"
#include "frmTransaction_UserValidation.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;
namespace boxes = payments::boxes;

namespace {

// A zero before the point and two after it are forced, so half a peso shows as 0.50 and 1234.5 as
// 1234.50. There is no thousands separator in the text, which other methods read back as an
// amount.
const QString kAmount = QStringLiteral("#######0.00");

QString employee() { return CurrentUser().EmployeeCode(); }

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both must act alike
// here.
bool isEnter(int k) { return k == Qt::Key_Return || k == Qt::Key_Enter; }

}  // namespace

// Builds the widgets once and wires them; the values come later, in loadScreen, from the
// properties the opener set. After that the split boxes drive the screen: a change in one runs
// SumORAmount, which rewrites the payment, the balance and the state of Save. The event filter
// handles Enter, Tab and the characters allowed in the amounts.
frmPayment::frmPayment(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmPayment"));
    setWindowTitle(QStringLiteral("Medicare Payment Entry"));
    escCloses();

    Frame1 = kit::frame(this, QStringLiteral("Frame1"), QStringLiteral(" Patient Information"));
    for (int i = 0; i < 6; ++i) lblPatInfo[i] = kit::label(Frame1, {}, QStringLiteral("lblPatInfo_%1").arg(i));
    for (int i = 0; i < 2; ++i) lblPayment[i] = kit::label(Frame1, {}, QStringLiteral("lblPayment_%1").arg(i));
    kit::rows(Frame1,
              boxes::headerRows(lblPatInfo, payments::HeaderId::HospitalNumber)
                  << qMakePair(QStringLiteral("Total Hospital Claim"), lblPayment[0])
                  << qMakePair(QStringLiteral("Total Payments"), lblPayment[1]),
              2);
    // The caption is kept so that loadScreen can hide it together with its value in lblPatInfo[5].
    // loadScreen tests the pointer before using it.
    lblDateOfClaim = kit::namedLabel(Frame1, QStringLiteral("Date of Claim"), QStringLiteral("lblDateOfClaim"));

    Frame2 = kit::frame(this, QStringLiteral("Frame2"), QStringLiteral("Hospital Payment Entry"));
    auto* receipt = new QWidget(Frame2);
    auto* receiptRow = new QHBoxLayout(receipt);
    receiptRow->setContentsMargins(0, 0, 0, 0);
    txtPayment = kit::textBox(receipt, QStringLiteral("txtPayment"), 15);
    cmdSearch = kit::button(receipt, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    cmdSearch->setFixedWidth(30);
    receiptRow->addWidget(txtPayment);
    receiptRow->addWidget(cmdSearch);
    txtEntry = kit::textBox(Frame2, QStringLiteral("txtEntry"), 10);
    // The payment is computed from the split by SumORAmount or cmdAutoAllocate_Click, never typed,
    // so this box also needs no event filter.
    txtEntry->setReadOnly(true);
    dtPayment = boxes::dateBox(Frame2);
    // Fills the five box pointers and groups them in split_. It has to run before the rows, the
    // event filters and the connections below, which all use those pointers.
    split_ = boxes::splitBoxes(Frame2, txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax);
    txtORAmount = kit::textBox(Frame2, QStringLiteral("txtORAmount"), 10);
    txtORAmount->setReadOnly(true);
    txtAPVNum = kit::textBox(Frame2, QStringLiteral("txtAPVNum"), 100);
    cmdAutoAllocate = kit::button(Frame2, QStringLiteral("cmdAutoAllocate"), QStringLiteral("AutoAllocate"));
    kit::rows(Frame2, {{QStringLiteral("&OR Number"), receipt},
                       {QStringLiteral("&Payment"), txtEntry},
                       {QStringLiteral("&Date"), dtPayment},
                       {QStringLiteral("Room and Board "), txtRoomBoard},
                       {QStringLiteral("Drugs "), txtDrugs},
                       {QStringLiteral("Xray/Lab/Others "), txtOthers},
                       {QStringLiteral("OR "), txtORAmt},
                       {QStringLiteral("Tax"), txtTax},
                       {QStringLiteral("OR Amount "), txtORAmount},
                       {QStringLiteral("APV Number "), txtAPVNum},
                       {QString(), cmdAutoAllocate}});
    lblTax = kit::namedLabel(Frame2, QStringLiteral("Tax"), QStringLiteral("lblTax"));
    ui::upperCaseInput(txtPayment);
    ui::upperCaseInput(txtAPVNum);

    cmdDoctorsPayment = kit::button(this, QStringLiteral("cmdDoctorsPayment"), QStringLiteral("View Doctor"));
    cmdSave = kit::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdCancel = kit::button(this, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdDoctorsPayment);
    commands->addStretch();
    commands->addWidget(cmdSave);
    commands->addWidget(cmdCancel);
    layout->addLayout(commands);
    kit::entryOrder({txtPayment, cmdSearch, txtEntry, dtPayment, txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax,
                     txtORAmount, txtAPVNum, cmdAutoAllocate, cmdDoctorsPayment, cmdSave, cmdCancel});
    ui::resizeWithinScreen(this, QSize(520, 560));

    for (QObject* o :
         {static_cast<QObject*>(txtPayment), static_cast<QObject*>(cmdSearch), static_cast<QObject*>(txtRoomBoard),
          static_cast<QObject*>(txtDrugs), static_cast<QObject*>(txtOthers), static_cast<QObject*>(txtORAmt),
          static_cast<QObject*>(txtTax), static_cast<QObject*>(txtAPVNum), static_cast<QObject*>(dtPayment)})
        o->installEventFilter(this);

    // typing in the receipt box asks for the receipt to be accepted again
    connect(txtPayment, &QLineEdit::textEdited, this, [this] { cmdSave->setEnabled(false); });
    // textChanged also fires for setText, so filling the boxes from code keeps the payment and the
    // balance in step just as typing does.
    for (QLineEdit* b : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt}) {
        connect(b, &QLineEdit::textChanged, this, [this] {
            SumORAmount();
            // While filling_ is set, a stored or proposed tax must survive, so the tax is not
            // worked out again. Otherwise ComputeTax writes txtTax, whose own signal runs
            // SumORAmount once more with the new tax.
            if (payments::paymentsOptions().taxFollowsAmounts && !filling_) ComputeTax();
        });
    }
    // The tax box only updates the sums. Calling ComputeTax from here would overwrite the tax the
    // clerk is typing.
    connect(txtTax, &QLineEdit::textChanged, this, &frmPayment::SumORAmount);
    connect(cmdSearch, &QPushButton::clicked, this, &frmPayment::cmdSearch_Click);
    connect(cmdAutoAllocate, &QPushButton::clicked, this, &frmPayment::cmdAutoAllocate_Click);
    connect(cmdDoctorsPayment, &QPushButton::clicked, this, &frmPayment::cmdDoctorsPayment_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmPayment::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPayment::cmdCancel_Click);

    comp::fields::limit(this, boxes::entryLimits());
}

// An empty result means the claim has no package, which is different from a package whose doctors'
// payments add up to 0. The answer depends on package_, so it holds only after loadScreen has set
// that flag.
std::optional<Money> frmPayment::packageDoctors() const {
    if (!package_) return std::nullopt;
    return payments::SumDoctorsPayment(key());
}

// Resets what the last opening left, then fills the boxes from IdNum and, for an existing payment,
// from ORNumber, Payment, DatePaid and PaymentOrder; these must be set before the call. filling_
// stays on throughout, but SumORAmount still runs on each changed split box, which is why the
// button states are settled at the very end.
void frmPayment::loadScreen() {
    filling_ = true;
    locked_ = false;
    // -1 stands for no stored payment read; a stored one replaces it below, and cmdSave_Click
    // passes the value on.
    stamp_ = -1;
    ReceiptReuseConfirmed = false;
    for (QLabel* l : lblPatInfo) l->clear();
    for (QLabel* l : lblPayment) l->clear();
    for (QLineEdit* b :
         {txtPayment, txtEntry, txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtORAmount, txtAPVNum}) {
        b->clear();
        // Undoes lockSplit, which may have disabled the split boxes during the previous opening.
        b->setEnabled(true);
    }
    const bool dateOfClaim = payments::paymentsOptions().dateOfClaimShown;
    lblPatInfo[5]->setVisible(dateOfClaim);
    if (lblDateOfClaim) lblDateOfClaim->setVisible(dateOfClaim);
    boxes::showTaxBox(txtTax, lblTax);
    cmdSearch->setEnabled(true);
    cmdAutoAllocate->setEnabled(false);
    try {
        const QDate admission = mdlMembers::GetAdmissionDate(IdNum);
        // Prefers the server date already held in the globals and asks the database only when that
        // is not valid.
        const QDate today = g().ServerDate.isValid()
                                ? g().ServerDate.date()
                                : db::shared().serverTime(objectName() + QStringLiteral(".loadScreen")).date();
        dtPayment->setMaximumDate(today);
        // Must be known before the split is shown: filling those boxes runs SumORAmount, which
        // asks packageDoctors, and that reads package_.
        package_ = modLookup::HasPackage(key());
        comp::ClaimStore& store = ClaimLibrary();
        // a claim the library cannot open leaves the header, the totals and the date as they are
        if (store.OpenClaim(IdNum)) {
            boxes::showHeader(lblPatInfo, payments::claimHeader(store, payments::HeaderId::HospitalNumber));
            // setText does not emit textEdited, so putting the receipt in from code does not
            // switch Save off as typing does.
            txtPayment->setText(ORNumber);
            // A new payment comes with an amount of 0 and skips this block, leaving the split
            // boxes empty and stamp_ at -1.
            if (Payment > Money()) {
                // Goes in before LoadORAmount, which reads this box to show what the receipt has
                // left after the payment.
                txtEntry->setText(fmt::number(Payment, QStringLiteral("#########0.00")));
                if (const std::optional<Money> held = payments::cashierAmount(ORNumber)) LoadORAmount(held);
                if (const auto stored = payments::LoadPaymentDetails(IdNum, ORNumber, PaymentOrder)) {
                    filling_ = true;
                    // Each box that changes here runs SumORAmount, so the payment shown at the end
                    // is the one computed from the stored split and tax.
                    boxes::showSplit(split_, stored->split, QStringLiteral("#######.00"), true);
                    txtAPVNum->setText(stored->voucher);
                    stamp_ = stored->stamp;
                }
            }
            // a date after the server's shows as the server's; Save checks the date again
            dtPayment->setDate(DatePaid.isValid() ? DatePaid : today);
            const Money breakdown = payments::hospitalCharges(store.ClaimComputation().ClaimChargeBreakdown(), true);
            lblPayment[0]->setText(payments::totalHospitalClaimText(
                IdNum, breakdown, store.ClaimComputation().SavedComputation().SavedHospitalClaim(), admission));
            lblPayment[1]->setText(payments::totalPaidText(store));
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Placed after the try block so that an error while loading cannot leave the flag on, which
    // would stop the tax from following the amounts.
    filling_ = false;
    // Overrides whatever SumORAmount decided while the boxes were being filled: a claim that opens
    // with a receipt in its box can be saved at once.
    cmdSave->setEnabled(!txtPayment->text().trimmed().isEmpty());
    // Automatic allocation stays off until a receipt has been accepted or the search screen has
    // been used.
    cmdAutoAllocate->setEnabled(false);
}

// Checks the receipt in the box against the claim and the cashier's records. A receipt already on
// the claim needs the clerk's Yes; one the cashier holds is accepted; an unknown one and an error
// share the ending below, which returns the focus to the box and switches Save off. The caller
// uses the result to decide where the focus goes.
frmPayment::ReceiptTaken frmPayment::receiptEntered() {
    try {
        const payments::ReceiptCheck check = payments::checkReceipt(IdNum, txtPayment->text());
        switch (check.answer) {
            case payments::ReceiptAnswer::AskReuse:
                txtPayment->setText(check.boxText);
                if (!askReuse()) return ReceiptTaken::Refused;
                LoadORAmount();
                cmdSave->setEnabled(true);
                return ReceiptTaken::Reused;
            case payments::ReceiptAnswer::Accepted:
                // Comes before LoadORAmount on purpose: that call may lock the split, and
                // lockSplit must have the last word on this button. HasPayment is asked about the
                // receipt and order the screen was opened with.
                cmdAutoAllocate->setEnabled(!locked_ && !payments::HasPayment(IdNum, ORNumber, PaymentOrder));
                // Passes on the amount checkReceipt has just found, which saves a second lookup.
                LoadORAmount(check.cashierAmount);
                cmdSave->setEnabled(true);
                return ReceiptTaken::Accepted;
            case payments::ReceiptAnswer::NotFound:
                break;
        }
        ui::msg(QStringLiteral("OR Number does not exists!"), ui::Icon::None);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    txtPayment->setFocus();
    cmdSave->setEnabled(false);
    return ReceiptTaken::Refused;
}

// The answer is stored either way, so a No also withdraws a Yes given earlier. cmdSave_Click hands
// the stored answer to both the check and the save.
bool frmPayment::askReuse() {
    ReceiptReuseConfirmed =
        ui::yesNo(QStringLiteral("OR # already exists. Do you want to insert the new payment with the same OR #"),
                  QStringLiteral("MESSAGE"), ui::Icon::None);
    return ReceiptReuseConfirmed;
}

void frmPayment::LoadORAmount(std::optional<Money> held) {
    // a receipt the cashier does not hold: nothing of it is there to spend
    if (!held) held = payments::cashierAmount(txtPayment->text());
    // Cleared first, so that a receipt the cashier does not hold cannot go on showing the balance
    // of the one before it.
    ReceiptBalance.reset();
    if (held) ReceiptBalance = payments::receiptBalance(*held, txtPayment->text(), edit(), IdNum);
    // The stored balance is the amount before this payment; the box shows it after the payment now
    // in txtEntry.
    showBalance(payments::boxAmount(txtEntry->text()));
    if (ReceiptBalance && payments::locksSplit(*ReceiptBalance, txtPayment->text())) lockSplit();
}

// Closes the four categories and the payment box, but leaves tax and voucher open. locked_ stays
// set until the next loadScreen, so choosing another receipt does not bring automatic allocation
// back.
void frmPayment::lockSplit() {
    locked_ = true;
    cmdAutoAllocate->setEnabled(false);
    for (QLineEdit* b : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtEntry}) b->setEnabled(false);
}

void frmPayment::showBalance(Money payment) {
    txtORAmount->setText(fmt::number(payments::orAmountShown(ReceiptBalance, payment), kAmount));
}

// Recomputes the payment from the split, with the doctors' payments taken into account for a
// package claim. The boxes it writes have no change signal connected, so it cannot call itself. It
// also decides whether Save is available, so code that wants another state must set it after the
// last change to a split box.
void frmPayment::SumORAmount() {
    try {
        const Money payment = payments::entryPayment(boxes::readSplit(split_, true), packageDoctors());
        txtEntry->setText(fmt::number(payment, kAmount));
        showBalance(payment);
        cmdSave->setEnabled(payments::saveEnabled(payment, txtPayment->text()));
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Writing the tax box triggers SumORAmount when the text changes; if the text stays the same, the
// payment already includes that tax.
void frmPayment::ComputeTax() {
    txtTax->setText(fmt::number(payments::allocationTax(boxes::readSplit(split_, false)), kAmount));
}

// Unlike ComputeTax, this takes the package doctors' payments into account and runs on Enter
// whatever the taxFollowsAmounts option says.
void frmPayment::operatingRoomEntered() {
    try {
        txtTax->setText(fmt::number(payments::enterTax(boxes::readSplit(split_, false), packageDoctors()), kAmount));
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmPayment::cmdSearch_Click() {
    try {
        ui::screens().open(QStringLiteral("frmSearchOR"));
        // The search screen's properties are read after it has been opened; without its OK the
        // receipt, the reuse answer and the balance stay as they were.
        if (ui::screens().property("frmSearchOR", "OK").toBool()) {
            const QString receipt = ui::screens().property("frmSearchOR", "ORNumber").toString().trimmed();
            const Money amount = Money::fromVariant(ui::screens().property("frmSearchOR", "ORAmount"));
            txtPayment->setText(receipt);
            // a reuse answered Yes was for the receipt the box held before
            ReceiptReuseConfirmed = false;
            // what is left of the receipt, not the whole receipt
            ReceiptBalance = payments::receiptBalance(amount, receipt, edit(), IdNum);
            showBalance(payments::boxAmount(txtEntry->text()));
        }
        cmdAutoAllocate->setEnabled(!locked_ && !payments::HasPayment(IdNum, ORNumber, PaymentOrder));
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmPayment::cmdAutoAllocate_Click() {
    try {
        const std::optional<payments::Split> s = payments::GetPaymentAllocation(IdNum);
        if (!s) return;
        // Keeps ComputeTax from replacing the proposed tax while the boxes are filled one by one.
        filling_ = true;
        boxes::showSplit(split_, *s, QString(), false);
        txtTax->setText(fmt::number(s->tax, kAmount));
        filling_ = false;
        // The payment is net of the tax: categories of 1,000.00 with a tax of 20.00 give 980.00.
        // It is written after the boxes are filled because each change ran SumORAmount, which had
        // put its own figure there.
        const Money payment = s->categories() - s->tax;
        txtEntry->setText(fmt::number(payment, kAmount));
        showBalance(payment);
        cmdSave->setEnabled(!txtPayment->text().trimmed().isEmpty());
    } catch (const std::exception& e) {
        // An error between setting and clearing the flag would otherwise leave the tax no longer
        // following the amounts.
        filling_ = false;
        ui::showError(e);
    }
}

void frmPayment::cmdDoctorsPayment_Click() {
    boxes::openDoctorList(QStringLiteral("Click Doctors Payment"), key(), dtPayment->date(), txtPayment->text());
}

// Empties the tax and voucher too, but leaves the receipt and the date. Clearing a filled amount
// runs SumORAmount, so the payment and the balance follow.
void frmPayment::clearSplit() {
    for (QLineEdit* b : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtAPVNum}) b->clear();
}

void frmPayment::cmdSave_Click() {
    const QString caller = objectName() + QStringLiteral(".cmdSave_Click");
    bool saved = false;
    // Without approval nothing is asked, checked or saved; the attempt is still audited below.
    if (revalidation::approve(QStringLiteral("Save/Edit Payment - Individual"))) {
        const bool redate =
            ui::yesNo(QStringLiteral("Do you want to update all payments with date ") + dates::text(dtPayment->date()) +
                          QStringLiteral(" to OR # ") + txtPayment->text(),
                      QStringLiteral("MESSAGE"), ui::Icon::Question);
        try {
            // Asks the server anew, since the date limit set by loadScreen can be out of date on a
            // screen left open past midnight.
            const QDate today = db::shared().serverTime(caller).date();
            const QString problem = payments::saveProblem(edit(), key(), txtPayment->text(), ReceiptReuseConfirmed,
                                                          dtPayment->date(), today);
            if (!problem.isEmpty()) {
                ui::msg(problem, ui::Icon::Exclamation, QStringLiteral("MESSAGE"));
                txtPayment->setFocus();
            } else {
                payments::PaymentSave s;
                s.edit = edit();
                s.idNum = key();
                s.receipt = txtPayment->text();
                // The receipt the screen was opened with goes along with the one now in the box,
                // so an edit can move the payment to another receipt.
                s.oldReceipt = ORNumber;
                // An empty or non-numeric order becomes 0.
                s.order = PaymentOrder.trimmed().toInt();
                s.stamp = stamp_;
                s.split = boxes::readSplit(split_, true);
                s.payment = payments::boxAmount(txtEntry->text());
                s.datePaid = dtPayment->date();
                s.voucher = txtAPVNum->text();
                s.user = employee();
                // The clerk's answer counts only for a new payment; in an edit this is false
                // whatever was answered.
                s.redateReceipt = redate && !edit();
                s.reuseConfirmed = ReceiptReuseConfirmed;
                // Runs again only when the save found the receipt already on the claim and the
                // clerk said Yes; the next round then carries the confirmation. A successful save,
                // a No or any other refusal ends it.
                for (;;) {
                    const payments::SaveOutcome out = payments::savePayment(s);
                    if (out.saved) {
                        saved = true;
                        PaymentOrder = QString::number(out.order);
                        break;
                    }
                    // the receipt reached the claim meanwhile: the same question as in the receipt box
                    if (!out.receiptOnClaim || !askReuse()) break;
                    s.reuseConfirmed = true;
                }
            }
        } catch (const std::exception& e) {
            ui::showError(e);
        }
    }
    // the attempt is on record whatever came of it
    boxes::audit(QStringLiteral("Save Payment Entry"), key());
    if (saved) {
        clearSplit();
        // Tells the opener, through the property, that the list it shows has changed.
        EntryChanged = true;
        if (ui::screens().isLoaded(QStringLiteral("frmPaymentList"))) {
            if (auto* list = qobject_cast<frmPaymentList*>(ui::screens().screen(QStringLiteral("frmPaymentList")))) {
                // Has its own handler because the payment is already stored: an error in
                // refreshing the list is shown, and the closing below still takes place.
                try {
                    list->LoadList();
                } catch (const std::exception& e) {
                    ui::showError(e);
                }
            }
        }
        if (!payments::paymentsOptions().paymentStaysOpenAfterSave) unload();
    }
}

void frmPayment::cmdCancel_Click() {
    boxes::audit(QStringLiteral("Exit Payment Entry"), QString());
    EntryChanged = false;
    unload();
}

// Returning true swallows the key; returning false lets the box handle it. The receipt box comes
// first, then the date and voucher, which accept any character, and last the amount boxes, which
// accept only digits and one point.
bool frmPayment::eventFilter(QObject* o, QEvent* e) {
    // a receipt already in the box needs no search: the focus goes on to the split
    if (o == cmdSearch && e->type() == QEvent::FocusIn && !txtPayment->text().isEmpty()) {
        txtRoomBoard->setFocus(Qt::TabFocusReason);
        return false;
    }
    if (e->type() != QEvent::KeyPress) return ui::Screen::eventFilter(o, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    const int code = k->key();
    if (o == txtPayment) {
        if (isEnter(code)) {
            // a Tab, after the box's handling, only for a reuse the clerk confirmed; a receipt the
            // cashier holds keeps the focus in the box
            if (receiptEntered() == ReceiptTaken::Reused) focusNextChild();
            return true;
        }
        if (code == Qt::Key_Tab) return receiptEntered() == ReceiptTaken::Refused;  // a refused receipt keeps the focus
        return false;
    }
    if (o == dtPayment || o == txtAPVNum) {
        if (isEnter(code)) {
            focusNextChild();
            return true;
        }
        return false;
    }
    auto* box = qobject_cast<QLineEdit*>(o);
    if (!box) return ui::Screen::eventFilter(o, e);
    if (isEnter(code)) {
        // the operating-room box proposes the tax; the Tab then acts, from wherever the focus is
        if (box == txtORAmt) operatingRoomEntered();
        // The filter uses Enter up, so the step to the next box has to be made here.
        focusNextChild();
        return true;
    }
    const QString text = k->text();
    // These keys carry no text or only a control character; they must pass before the character
    // test, or the clerk could not correct an amount.
    if (text.isEmpty() || !text.at(0).isPrint()) return false;  // Backspace, Delete, arrows, Tab
    if (text.at(0).isDigit()) return false;
    // One point per amount: in 12 it is accepted, in 12.5 a second one falls through and is
    // dropped.
    if (text == QLatin1String(".") && !box->text().contains(QLatin1Char('.'))) return false;
    return true;  // any other character is dropped
}
