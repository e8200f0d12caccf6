// The payment list of one claim.
#include "frmPaymentList.h"

#include "ClaimKey.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "LateSubmission.h"
#include "Messages.h"
#include "PaymentBoxes.h"
#include "PaymentsCore.h"
#include "PaymentsData.h"
#include "Transaction.h"
#include "frmTransaction_UserValidation.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kit = ui::kit;

namespace {

// Data role on column 0 under which a row carries its payment's order. fillList writes it and
// orderOf reads it back, so both must use the same role and column.
constexpr int kOrderRole = Qt::UserRole + 1;

// Puts one space before a value as padding for its label. Code that reads a padded label back has
// to trim it.
QString shown(const QString& value) { return QStringLiteral(" ") + value; }

}  // namespace

// Builds the widgets and connects them, but reads no claim: loadScreen fills the screen at each
// opening, and fillList draws the rows and the status from the amounts held in the members. The
// blink timers are only created here; loadScreen starts them and unloading stops them.
frmPaymentList::frmPaymentList(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmPaymentList"));
    setWindowTitle(QStringLiteral("Payment List"));
    escCloses();

    auto* info = kit::frame(this, QStringLiteral("fraPatInfo"), QStringLiteral(" Patient Information"));
    // Index 1 holds the claim key, which key() reads back for the refund save and the denial
    // window, so the order of these labels is more than a matter of layout.
    for (int i = 0; i < 7; ++i) lblPatInfo[i] = kit::label(info, {}, QStringLiteral("lblPatInfo_%1").arg(i));
    kit::rows(info,
              payments::boxes::headerRows(lblPatInfo, payments::HeaderId::ClaimKey)
                  << qMakePair(QStringLiteral("Acc. #"), static_cast<QWidget*>(lblPatInfo[6])),
              2);

    // The amount labels, the caption and the three status options get their widgets in this call.
    // It has to run before the options are connected below and before loadScreen touches them.
    QHBoxLayout* top = payments::boxes::statusRow(this, info, QStringLiteral("Total Deduction"), false, lblDetails,
                                                  Label1_6, optUnder, optFull, optOver);

    auto* list = kit::frame(this, QStringLiteral("fraList"), QStringLiteral("List of Payments for &Hospital Claim"),
                            new QVBoxLayout);
    lvPayment = new QTreeWidget(list);
    lvPayment->setObjectName(QStringLiteral("lvPayment"));
    lvPayment->setRootIsDecorated(false);
    lvPayment->setHeaderLabels(
        {QStringLiteral("OR Number"), QStringLiteral("Date of Payment"), QStringLiteral("Amount")});
    for (int c = 0; c < lvPayment->columnCount(); ++c)  // each heading whole ("Date of Payment")
        lvPayment->header()->resizeSection(
            c, std::max(lvPayment->header()->sectionSize(c), lvPayment->header()->sectionSizeHint(c)));
    // Edit and Delete each work on one row, so at most one can be selected.
    lvPayment->setSelectionMode(QAbstractItemView::SingleSelection);
    lvPayment->setMinimumHeight(140);
    list->layout()->addWidget(lvPayment);

    cmdNew = kit::button(this, QStringLiteral("cmdNew"), QStringLiteral("&New"));
    cmdEdit = kit::button(this, QStringLiteral("cmdEdit"), QStringLiteral("&Edit"));
    cmdDelete = kit::button(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));

    chkDenied = kit::checkBox(this, QStringLiteral("chkDenied"), QStringLiteral("&Denied"));
    fraReason = kit::frame(this, QStringLiteral("fraReason"), {}, new QHBoxLayout);
    Command1 = kit::button(fraReason, QStringLiteral("Command1"), QStringLiteral("Enter Details for Denial"));
    fraReason->layout()->addWidget(Command1);

    chkRefund = kit::checkBox(this, QStringLiteral("chkRefund"), QStringLiteral("&Refunded"));
    fraRefund = kit::frame(this, QStringLiteral("fraRefund"), {}, new QHBoxLayout);
    dpRefund = new QDateEdit(fraRefund);
    dpRefund->setObjectName(QStringLiteral("dpRefund"));
    dpRefund->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dpRefund->setCalendarPopup(true);
    cmdActivate = kit::button(fraRefund, QStringLiteral("cmdActivate"), QStringLiteral("&Activate"));
    cmdSaveRefunded = kit::button(fraRefund, QStringLiteral("cmdSaveRefunded"), QStringLiteral("&Save"));
    for (QWidget* w :
         {static_cast<QWidget*>(dpRefund), static_cast<QWidget*>(cmdActivate), static_cast<QWidget*>(cmdSaveRefunded)})
        fraRefund->layout()->addWidget(w);

    // The panel is a separate frame from fraRefund. loadScreen hides it, a tick of the Refunded
    // box or Activate shows it, and Ok or a successful save hides it again.
    picRefunded = new QFrame(this);
    picRefunded->setObjectName(QStringLiteral("picRefunded"));
    picRefunded->setFrameShape(QFrame::StyledPanel);
    txtVoucherNum = kit::textBox(picRefunded, QStringLiteral("txtVoucherNum"));
    txtDebitMemo = kit::textBox(picRefunded, QStringLiteral("txtDebitMemo"));
    txtRefund = kit::textBox(picRefunded, QStringLiteral("txtRefund"));
    txtDoctorRefunded = kit::textBox(picRefunded, QStringLiteral("txtDoctorRefunded"));
    cmdOk = kit::button(picRefunded, QStringLiteral("cmdOk"), QStringLiteral("&Ok"));
    kit::rows(picRefunded,
              {{QStringLiteral("Voucher Number"), txtVoucherNum},
               {QStringLiteral("Debit Memo Number"), txtDebitMemo},
               {QStringLiteral("Amount Refunded "), txtRefund},
               {QStringLiteral("Doctor Refunded "), txtDoctorRefunded},
               {QString(), cmdOk}},
              1);

    lblLate = kit::label(this, QStringLiteral("Late!"), QStringLiteral("lblLate"));
    lblRefunded = kit::label(this, QStringLiteral("Refunded!"), QStringLiteral("lblRefunded"));
    for (QLabel* l : {lblLate, lblRefunded}) l->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    // reading order: the header and amounts, the status, the payments, their commands, the denial and
    // refund controls, the refund panel, Close
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdEdit, cmdDelete}) commands->addWidget(b);
    commands->addStretch();
    commands->addWidget(lblLate);
    commands->addWidget(lblRefunded);
    auto* denial = new QHBoxLayout;
    denial->addWidget(chkDenied);
    denial->addWidget(fraReason);
    denial->addStretch();
    denial->addWidget(chkRefund);
    denial->addWidget(fraRefund);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list, 1);
    layout->addLayout(commands);
    layout->addLayout(denial);
    layout->addWidget(picRefunded);
    cmdClose = kit::closeRow(this, layout);
    kit::entryOrder({lvPayment, cmdNew, cmdEdit, cmdDelete, chkDenied, Command1, chkRefund, dpRefund, cmdActivate,
                     cmdSaveRefunded, txtVoucherNum, txtDebitMemo, txtRefund, txtDoctorRefunded, cmdOk, cmdClose});

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Each tick flips the label once, so a full blink takes two ticks: one second for "Late!" and
    // two seconds for "Refunded!".
    Timer1->setInterval(500);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);

    connect(cmdNew, &QPushButton::clicked, this, &frmPaymentList::cmdNew_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmPaymentList::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmPaymentList::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &ui::Screen::unload);
    connect(cmdActivate, &QPushButton::clicked, this, &frmPaymentList::cmdActivate_Click);
    connect(cmdSaveRefunded, &QPushButton::clicked, this, &frmPaymentList::cmdSaveRefunded_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmPaymentList::cmdOk_Click);
    connect(Command1, &QPushButton::clicked, this, &frmPaymentList::Command1_Click);
    // the boxes' change steps run at every change, the user's or the screen's own
    connect(chkDenied, &QCheckBox::toggled, this, &frmPaymentList::chkDenied_Click);
    // The toggled signal comes only when the state really changes. Setting the box to the state it
    // already has runs none of its steps, and the handling of loading_ depends on this.
    connect(chkRefund, &QCheckBox::toggled, this, &frmPaymentList::chkRefund_Click);
    // a status option chosen by the list or clicked by the user: the refund controls follow it
    for (QRadioButton* o : {optUnder, optFull, optOver}) {
        // When the choice moves from one option to another, both send toggled. Only the one
        // switched on acts, so the refund controls are set once, from the new choice.
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) applyStatusOption();
        });
        connect(o, &QRadioButton::clicked, this, &frmPaymentList::applyStatusOption);  // also the option already chosen
    }
    // Delete works on the selected payment only
    connect(lvPayment, &QTreeWidget::itemSelectionChanged, this,
            [this] { cmdDelete->setEnabled(lvPayment->currentItem() && lvPayment->currentItem()->isSelected()); });
    connect(Timer1, &QTimer::timeout, this, &frmPaymentList::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &frmPaymentList::Timer2_Timer);
    // A closed screen must not go on blinking. The next loadScreen starts both timers again.
    connect(this, &ui::Screen::unloaded, this, [this] {
        Timer1->stop();
        Timer2->stop();
    });
    // eventFilter handles Enter in these two amount boxes; the voucher and memo boxes keep their
    // ordinary key handling.
    for (QLineEdit* b : {txtRefund, txtDoctorRefunded}) b->installEventFilter(this);

    comp::fields::limit(this, {{"txtVoucherNum", "Medicare.tbMedPatient", "VoucherNum"},
                               {"txtDebitMemo", "Medicare.tbMedPatient", "DebitMemo"},
                               {"txtRefund"},
                               {"txtDoctorRefunded"}});
}

// Takes the claim key from the header label and not from IdNum. It is empty when the claim could
// not be opened, because loadScreen clears the labels first and fills them only for an opened
// claim.
QString frmPaymentList::key() const { return lblPatInfo[1]->text().trimmed(); }

// A row without the stored value also gives 0, since toInt of an empty QVariant is 0.
int frmPaymentList::orderOf(const QTreeWidgetItem* row) { return row ? row->data(0, kOrderRole).toInt() : 0; }

// Brings the screen back to its empty state, then reads the claim. The order matters: the two
// totals and the refund must be in their members before fillList, which works out the status from
// them. An error is shown and the last steps still run, so the refund controls end up disabled
// whether or not the claim could be read.
void frmPaymentList::loadScreen() {
    // While this is set, a tick of the Refunded box does not open the refund panel.
    // chkRefund_Click clears it after the first change, and cmdActivate_Click clears it when no
    // change came.
    loading_ = true;
    refunded_ = false;
    late_ = false;
    for (QLabel* l : {lblLate, lblRefunded}) l->hide();
    picRefunded->hide();
    cmdDelete->setEnabled(false);
    cmdSaveRefunded->setEnabled(false);  // Activate enables it
    for (QLabel* l : lblPatInfo) l->clear();
    for (QLabel* l : lblDetails) l->clear();
    lvPayment->clear();
    for (QRadioButton* o : {optUnder, optFull, optOver}) kit::setOption(o, false);
    {
        // the boxes as designed, before the claim's state is set into them
        const QSignalBlocker denied(chkDenied), refund(chkRefund);
        chkDenied->setChecked(false);
        chkRefund->setChecked(false);
    }
    // A former opening may have limited the picker to its own day. QDateEdit keeps its date within
    // the limits, so the old maximum has to go before another claim's refund date is set.
    dpRefund->clearMaximumDate();
    dblTotalRefunded = Money();
    BillingMedicareAmount = MedicarePaymentAmount = Money();
    for (QLineEdit* b : {txtVoucherNum, txtDebitMemo, txtRefund, txtDoctorRefunded}) b->clear();
    try {
        comp::ClaimStore& store = ClaimLibrary();
        const bool opened = store.OpenClaim(IdNum);
        // Stays -1 when no claim opens. Otherwise it holds the stamp that cmdSaveRefunded_Click
        // hands to checkClaimStamp.
        stamp_ = -1;
        if (opened) {
            stamp_ = comp::claimStamp(IdNum);
            BillingMedicareAmount = payments::LoadHospitalClaim(IdNum);
            MedicarePaymentAmount = modLookup::GetTotalPayment(IdNum);
            payments::boxes::showHeader(lblPatInfo, payments::claimHeader(store, payments::HeaderId::ClaimKey));
            lblPatInfo[6]->setText(shown(modLookup::GetAccountNumber(claimkey::normalized(IdNum))));
            // the stored denial and refund set into their boxes, whose change steps run as for a click
            const bool denied = store.ClaimPaymentDenied();
            fraReason->setEnabled(denied);
            // The box was cleared above with its signals blocked, so only a denied claim causes a
            // change here. That change runs chkDenied_Click, with its approval, while the screen
            // is still loading.
            chkDenied->setChecked(denied);
            cmdNew->setEnabled(!denied);
            cmdEdit->setEnabled(!denied);
            if (store.ClaimRefunded()) {
                cmdNew->setEnabled(false);
                cmdEdit->setEnabled(false);
                // A refunded claim without a valid stored date shows today's date instead.
                dpRefund->setDate(store.ClaimRefundDate().isValid() ? store.ClaimRefundDate()
                                                                    : QDateTime::currentDateTime().date());
                // This runs chkRefund_Click, which clears the Denied box. As loading_ is still
                // set, the panel stays closed; the handler then resets the flag, so the next tick
                // by the user does open it.
                chkRefund->setChecked(true);
                // Must come before fillList, because the status calculation takes dblTotalRefunded
                // as one of its amounts.
                TotalRefunded();
                refunded_ = true;
            } else {
                // the workstation's date: the refund's default and the latest the picker takes
                const QDate today = QDateTime::currentDateTime().date();
                dpRefund->setMaximumDate(today);
                dpRefund->setDate(today);
                // The box is already clear, so no signal is sent and loading_ stays set until
                // Activate is clicked.
                chkRefund->setChecked(false);
                cmdNew->setEnabled(true);
                cmdEdit->setEnabled(true);
                txtRefund->setText(fmt::number(Money(), QStringLiteral("######0.00")));
            }
            late_ = LateSubmission::shared().IsLateSubmission(IdNum);
        }
        // Also called when the claim did not open: fillList checks that itself, leaves the list
        // empty and switches Edit and Delete off.
        fillList();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    chkRefund->setEnabled(false);
    // Activate and Save sit inside this frame and are disabled with it. For an over-paid claim the
    // way in is to click the over-payment option, which runs applyStatusOption and enables the
    // frame; then Activate, which enables Save.
    fraRefund->setEnabled(false);
    Timer1->start();
    Timer2->start();
}

// Unlike fillList, this opens the claim in the store again before it draws the rows. It does not
// read the two totals; a caller whose action changed them goes through reloadTotals.
void frmPaymentList::LoadList() {
    lvPayment->clear();
    for (QLabel* l : lblDetails) l->clear();
    comp::ClaimStore& store = ClaimLibrary();
    if (store.OpenClaim(IdNum)) {
        fillList();
        return;
    }
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
}

// Draws the rows and the status from the claim already open in the store and from the amounts held
// in the members. It reads no totals itself, so those must be current before the call.
void frmPaymentList::fillList() {
    lvPayment->clear();
    for (QLabel* l : lblDetails) l->clear();
    comp::ClaimStore& store = ClaimLibrary();
    if (!store.isClaimOpen()) {
        cmdEdit->setEnabled(false);
        cmdDelete->setEnabled(false);
        return;
    }
    const auto& items = store.ClaimPayments().PaymentItems();
    // The store's collection counts from 1, so the loop runs up to and including Count.
    for (int i = 1; i <= items.Count(); ++i) {
        const comp::ClaimPaymentItem& p = items.Item(i);
        // Passing the tree as parent appends the row and gives the tree ownership; clear() deletes
        // it. cmdEdit_Click parses the date and amount back out of these texts, so their formats
        // must stay readable by dates::parseDate and Money::fromText.
        auto* row = new QTreeWidgetItem(
            lvPayment, {p.PaymentORNumber(), dates::text(p.PaymentDatePaid()), fmt::plain(p.PaymentAmount())});
        row->setData(0, kOrderRole, p.PaymentOrder());
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    const payments::StatusView v =
        payments::listStatus(BillingMedicareAmount, MedicarePaymentAmount, dblTotalRefunded, items.Count() >= 1);
    // When this switches a status option on, the option's toggled signal runs applyStatusOption,
    // so the refund controls follow the new status.
    payments::boxes::showStatus(v, lblDetails, Label1_6, optUnder, optFull, optOver);
    cmdNew->setEnabled(v.newEnabled);
    cmdEdit->setEnabled(lvPayment->topLevelItemCount() > 0);
    cmdDelete->setEnabled(false);  // no row is selected after a reload
}

// Only the over-payment option opens the refund box and frame; under-paid and fully paid close
// them. Running it twice for one click does no harm, since it only copies the present choice.
void frmPaymentList::applyStatusOption() {
    const bool over = optOver->isChecked();
    chkRefund->setEnabled(over);
    fraRefund->setEnabled(over);
}

// Looks the payment up by its amount alone, so it cannot tell two payments of the same amount
// apart. For a row of the list, orderOf gives that row's own order.
QString frmPaymentList::GetPaymentOrder(Money Amount) {
    const std::optional<int> order = database::payments::orderOfAmount(
        db::shared(), claimkey::normalized(IdNum), Amount, objectName() + QStringLiteral(".GetPaymentOrder"));
    return QString::number(order.value_or(0));
}

void frmPaymentList::TotalRefunded() {
    const std::optional<payments::RefundDetails> r = payments::readRefund(IdNum);
    // Without refund details the boxes and dblTotalRefunded keep what they had, which after the
    // reset in loadScreen is empty boxes and zero.
    if (!r) return;
    txtRefund->setText(fmt::number(r->totalRefunded, QStringLiteral("#######0.00")));
    txtVoucherNum->setText(r->voucher);
    txtDebitMemo->setText(r->debitMemo);
    txtDoctorRefunded->setText(fmt::number(r->doctorRefunded, QStringLiteral("#######0.00")));
    dblTotalRefunded = r->totalRefunded;
}

// The totals are read first because LoadList works out the status from them; the other way round
// the status would lag one change behind. dblTotalRefunded is left alone. Errors pass to the
// caller's catch.
void frmPaymentList::reloadTotals() {
    BillingMedicareAmount = payments::LoadHospitalClaim(IdNum);
    MedicarePaymentAmount = modLookup::GetTotalPayment(IdNum);
    LoadList();
}

// Opens the entry screen with EntryMode 1 and blank payment values, where Edit uses mode 2 and the
// row's values. The reload follows directly, so it depends on open returning only after the entry
// screen has closed.
void frmPaymentList::cmdNew_Click() {
    try {
        ui::screens().open(QStringLiteral("frmPayment"), {{QStringLiteral("EntryMode"), 1},
                                                          {QStringLiteral("IdNum"), IdNum},
                                                          {QStringLiteral("Payment"), QVariant::fromValue(Money())},
                                                          {QStringLiteral("ORNumber"), QString()},
                                                          {QStringLiteral("DatePaid"), QDate::currentDate()}});
        if (lvPayment->isEnabled()) lvPayment->setFocus();
        reloadTotals();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmPaymentList::cmdEdit_Click() {
    QTreeWidgetItem* row = lvPayment->currentItem();
    if (!row) return;  // Edit works on the selected payment
    try {
        // The amount and the date are taken back from the row's texts, while the order comes from
        // the row's data and tells the entry screen which payment is meant.
        ui::screens().open(QStringLiteral("frmPayment"),
                           {{QStringLiteral("EntryMode"), 2},
                            {QStringLiteral("IdNum"), IdNum},
                            {QStringLiteral("Payment"), QVariant::fromValue(Money::fromText(row->text(2)))},
                            {QStringLiteral("ORNumber"), row->text(0)},
                            {QStringLiteral("DatePaid"), dates::parseDate(row->text(1))},
                            {QStringLiteral("PaymentOrder"), QString::number(orderOf(row))}});
        if (lvPayment->isEnabled()) lvPayment->setFocus();
        // The reload clears the tree and deletes the item that row points to, so row must not be
        // used after this.
        reloadTotals();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Two gates come before the call: the re-validation, then the password window. Refusal at either
// one leaves the payment in place.
void frmPaymentList::cmdDelete_Click() {
    QTreeWidgetItem* row = lvPayment->currentItem();
    if (!row || !row->isSelected()) return;  // nothing is sent without a selected payment
    if (!revalidation::approve(QStringLiteral("Delete Payment"))) return;
    // Receipt and order are copied before the password window opens, so the later call does not
    // depend on the row still existing.
    const QString receipt = row->text(0);
    const int order = orderOf(row);
    ui::screens().open(QStringLiteral("frmDeletePassword"));
    // The window's answer is read from its property after it closes. A missing value turns into
    // false and counts as a refusal.
    if (!ui::screens().property(QStringLiteral("frmDeletePassword"), "OKCharge").toBool()) {
        ui::msg(QStringLiteral("Sorry.. you are not allowed to remove payments."), ui::Icon::Information,
                QStringLiteral("Message"));
        return;
    }
    try {
        // The order goes along with the receipt because the receipt alone need not identify one
        // row: two rows under the same receipt with orders 1 and 2 are told apart by it.
        db::shared().call(QStringLiteral("Medicare..Medic_DeletePayments"),
                          {claimkey::normalized(IdNum), receipt, order});
        reloadTotals();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Only switches controls. The details of a denial are entered in frmDenied, which Command1 opens
// and which is reachable only while fraReason is enabled.
void frmPaymentList::chkDenied_Click() {
    if (!revalidation::approve(QStringLiteral("Tagged as Denied"))) return;  // the box stays as it was set
    const bool ticked = chkDenied->isChecked();
    cmdNew->setEnabled(!ticked);
    cmdEdit->setEnabled(!ticked);
    fraReason->setEnabled(ticked);
}

void frmPaymentList::Command1_Click() {
    ui::screens().open(QStringLiteral("frmDenied"), {{QStringLiteral("IdNum"), key()},
                                                     {QStringLiteral("PatientName"), lblPatInfo[0]->text().trimmed()}});
}

void frmPaymentList::chkRefund_Click() {
    if (chkRefund->isChecked()) {
        chkDenied->setChecked(false);  // the Denied box's own steps run when it was ticked
        fraRefund->setEnabled(true);
        // These two lines must follow the clearing of the Denied box: its handler, once approved,
        // enables New and Edit, and they have to end up disabled for a refund.
        cmdNew->setEnabled(false);
        cmdEdit->setEnabled(false);
        if (!loading_) {
            picRefunded->show();
            txtVoucherNum->setFocus();
        }
    } else {
        fraRefund->setEnabled(false);
        cmdNew->setEnabled(true);
        cmdEdit->setEnabled(true);
    }
    // The flag silences one change only. After it, every tick of this box opens the panel.
    loading_ = false;
}

// For a claim with a stored refund the box is already ticked, so the panel opens at once with its
// details. For one without, loading sent no change and loading_ is still set; clearing it here
// lets the user's own tick open the panel.
void frmPaymentList::cmdActivate_Click() {
    chkRefund->setEnabled(true);
    cmdSaveRefunded->setEnabled(true);
    if (chkRefund->isChecked()) {
        fraRefund->setEnabled(true);
        picRefunded->show();
    } else {
        loading_ = false;
    }
}

// Only hides the panel. The values stay in their boxes, and cmdSaveRefunded_Click reads them from
// there.
void frmPaymentList::cmdOk_Click() { picRefunded->hide(); }

// Approval and the check of the amounts come before the transaction, so a refusal writes nothing.
// The stamp check and the write then share one transaction, and the screen's own stamp moves only
// after the commit.
void frmPaymentList::cmdSaveRefunded_Click() {
    if (!revalidation::approve(QStringLiteral("Refunded"))) return;
    try {
        db::Connection& c = db::shared();
        // The amounts are dereferenced without a test further down. That relies on refundProblem
        // reporting each text for which refundAmount gives no value.
        const QString problem = payments::refundProblem(txtRefund->text(), txtDoctorRefunded->text());
        if (!problem.isEmpty()) {
            ui::msg(problem, ui::Icon::Exclamation, QStringLiteral("Message"));
            return;
        }
        // the refund is written into the claim's row: under its change stamp, as every save of the claim
        const QString caller = objectName() + QStringLiteral(".cmdSaveRefunded_Click");
        db::Transaction t(c, caller, db::Transaction::Allocation);
        const int stamped = comp::checkClaimStamp(c, key(), stamp_, caller);
        // An unticked box is saved too: it sends 0 in place of 1, along with the date and the
        // amounts as they stand.
        c.call(QStringLiteral("Medic_UpdatePaymentRefund"),
               {key(), chkRefund->isChecked() ? 1 : 0, dpRefund->date(),
                db::money(*payments::refundAmount(txtRefund->text())), txtVoucherNum->text().trimmed(),
                txtDebitMemo->text().trimmed(), db::money(*payments::refundAmount(txtDoctorRefunded->text()))});
        t.commit();
        // A negative result means there is no new stamp to take over. Otherwise the store is told
        // first, while stamp_ still holds the old value, and then the screen's copy follows, so a
        // second save from here is checked against this one's stamp.
        if (stamped >= 0) {
            ClaimLibrary().claimStampMoved(key(), stamp_, stamped);
            stamp_ = stamped;
        }
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    fraRefund->setEnabled(false);
    chkRefund->setEnabled(false);
    picRefunded->hide();
    cmdSaveRefunded->setEnabled(false);
    // A try of its own, because the refund is already committed: a failure here concerns only the
    // reading back.
    try {
        // Refreshes dblTotalRefunded before LoadList works out the balance or refund from it.
        TotalRefunded();
        LoadList();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    refunded_ = true;
}

// Enter in a refund box rewrites a readable amount with two decimals, so 1500 becomes 1500.00; an
// unreadable one stays as typed. In the doctor's box, the last of the panel, Enter also closes the
// panel. The key is swallowed so that it does not reach the dialog's default button.
bool frmPaymentList::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (o == txtRefund || o == txtDoctorRefunded)) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            auto* box = static_cast<QLineEdit*>(o);
            if (const std::optional<Money> m = payments::refundAmount(box->text()))
                box->setText(fmt::number(*m, QStringLiteral("######0.00")));
            if (box == txtDoctorRefunded) cmdOk_Click();
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}

void frmPaymentList::Timer1_Timer() {
    // isHidden tells whether the label itself was hidden, whatever the state of its window, so
    // each tick flips it reliably.
    if (late_) lblLate->setVisible(lblLate->isHidden());
}

void frmPaymentList::Timer2_Timer() {
    // refunded_ is set by loadScreen or by a successful refund save, and the label begins to blink
    // at the next tick.
    if (refunded_) lblRefunded->setVisible(lblRefunded->isHidden());
}
