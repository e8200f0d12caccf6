// The batch payment entry screen.
#include "frmPaymentBatchEntry.h"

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
#include "PatientStore.h"
#include "PaymentBoxes.h"
#include "PaymentEntry.h"
#include "PaymentsCore.h"
#include "PaymentsOptions.h"
#include "frmTransaction_UserValidation.h"
#include "modLookup.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kit = ui::kit;
namespace batch = payments::batch;
namespace boxes = payments::boxes;

namespace {

// Both patterns give two decimals, but kPlain forces a digit before the point and kBox does not: a
// zero shows as 0.00 in the first and as .00 in the second.
const QString kPlain = QStringLiteral("#########0.00");
const QString kBox = QStringLiteral("#######.00");
// The payment's order has no column of its own; it travels in this data role of column 0. Updating
// and deleting need it along with the patient's key to name one payment.
constexpr int kOrderRole = Qt::UserRole + 1;

// Puts a blank before the value as a margin. Text shown this way has to be trimmed before it
// serves as a key.
QString shown(const QString& value) { return QStringLiteral(" ") + value; }
QString employee() { return CurrentUser().EmployeeCode(); }
bool isEnter(int k) { return k == Qt::Key_Return || k == Qt::Key_Enter; }

}  // namespace

// Builds and wires the screen. A receipt is confirmed first with cmdOK_Click, which opens Frame1
// and lists the payments under it; patients are then searched, allocated and saved one after
// another against that same receipt. The list is also the way into updating: a double click loads
// a payment back into the boxes, and the caption of cmdSave tells the two modes apart.
frmPaymentBatchEntry::frmPaymentBatchEntry(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmPaymentBatchEntry"));
    setWindowTitle(QStringLiteral("Medicare Payment Entry"));

    auto* menu = new QMenuBar(this);
    QMenu* reports = menu->addMenu(QStringLiteral("Reports"));
    mnuDateRange = reports->addAction(QStringLiteral("Print List of Payment by Date Range"));
    mnuDateRange->setObjectName(QStringLiteral("mnuDateRange"));
    mnuPYDoctor = reports->addAction(QStringLiteral("Print List of Payment of Doctor by Date Range"));
    mnuPYDoctor->setObjectName(QStringLiteral("mnuPYDoctor"));

    auto* receiptFrame = kit::frame(this, QStringLiteral("fraReceipt"), QString());
    txtPayment = kit::textBox(receiptFrame, QStringLiteral("txtPayment"), 15);
    dtPayment = boxes::dateBox(receiptFrame);
    cmdOK = kit::button(receiptFrame, QStringLiteral("cmdOK"), QStringLiteral("&Ok"));
    txtORAmount = kit::textBox(receiptFrame, QStringLiteral("txtORAmount"));
    txtORAmount->setReadOnly(true);
    txtTotalAmount = kit::textBox(receiptFrame, QStringLiteral("txtTotalAmount"));
    txtTotalAmount->setReadOnly(true);
    kit::rows(receiptFrame,
              {{QStringLiteral("&OR Number"), txtPayment},
               {QStringLiteral("&Date"), dtPayment},
               {QString(), cmdOK},
               {QStringLiteral("&OR Amount:"), txtORAmount},
               {QStringLiteral("Total Amount"), txtTotalAmount}},
              3);

    auto* listFilter = new QWidget(this);
    auto* filterRow = new QHBoxLayout(listFilter);
    filterRow->setContentsMargins(0, 0, 0, 0);
    filterRow->addWidget(new QLabel(QStringLiteral("Search Patient"), listFilter));
    txtSearchList = kit::textBox(listFilter, QStringLiteral("txtSearchList"), 10);
    cmdSearchlist = kit::button(listFilter, QStringLiteral("cmdSearchlist"), QStringLiteral("..."));
    cmdSearchlist->setFixedWidth(30);
    filterRow->addWidget(txtSearchList);
    filterRow->addWidget(cmdSearchlist);
    filterRow->addStretch();

    flexMSHList = new QTreeWidget(this);
    flexMSHList->setObjectName(QStringLiteral("flexMSHList"));
    flexMSHList->setRootIsDecorated(false);
    // The column positions are relied on elsewhere: 1 is the key used to update or delete, 7 the
    // status tested by listClicked, and shownRows reads 1 to 7 in this order. Moving a column
    // means changing those places too.
    flexMSHList->setHeaderLabels({QString(), QStringLiteral("Adm #"), QStringLiteral("Patient Name"),
                                  QStringLiteral("Confinement"), QStringLiteral("Date Paid"), QStringLiteral("Amount"),
                                  QStringLiteral("Claim"), QStringLiteral("Status")});
    const int widths[] = {200, 2500, 6500, 2200, 2000, 1200, 1200, 1500};
    // The widths are in twips, a unit of 1/1440 inch, and must be converted to pixels.
    for (int i = 0; i < 8; ++i) flexMSHList->setColumnWidth(i, twips::toPixels(widths[i]));
    flexMSHList->setMinimumHeight(140);

    Frame1 = kit::frame(this, QStringLiteral("Frame1"), QStringLiteral(" Patient Information"));
    auto* search = new QWidget(Frame1);
    auto* searchRow = new QHBoxLayout(search);
    searchRow->setContentsMargins(0, 0, 0, 0);
    txtSearch = kit::textBox(search, QStringLiteral("txtSearch"), 10);
    cmdSearch = kit::button(search, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    cmdSearch->setFixedWidth(30);
    cmdSearch->setFlat(true);
    cmdSearch->setToolTip(QStringLiteral("Click here to search patient"));
    chkRefunded = kit::checkBox(search, QStringLiteral("chkRefunded"), QStringLiteral("No Deductions"));
    searchRow->addWidget(txtSearch);
    searchRow->addWidget(cmdSearch);
    searchRow->addWidget(chkRefunded);
    // The seventh label, index 6, holds the total claim and has its own rule for clearing; see
    // clearClaimLabels.
    for (int i = 0; i < 7; ++i) lblPatInfo[i] = kit::label(Frame1, {}, QStringLiteral("lblPatInfo_%1").arg(i));
    for (int i = 0; i < 2; ++i) lblPayment[i] = kit::label(Frame1, {}, QStringLiteral("lblPayment_%1").arg(i));
    // Fills the five box pointers and split_; the rows, filters and connections below depend on
    // them.
    split_ = boxes::splitBoxes(Frame1, txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax);
    txtAPVNum = kit::textBox(Frame1, QStringLiteral("txtAPVNum"), 100);
    txtOverPayment = kit::textBox(Frame1, QStringLiteral("txtOverPayment"), 10);
    txtEntry = kit::textBox(Frame1, QStringLiteral("txtEntry"), 10);
    txtOutside = kit::textBox(Frame1, QStringLiteral("txtOutside"), 10);
    cmdSave = kit::button(Frame1, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClear = kit::button(Frame1, QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    compute = kit::button(Frame1, QStringLiteral("compute"), QStringLiteral("Auto-Compute"));
    cmdCancel_Update = kit::button(Frame1, QStringLiteral("cmdCancel_Update"), QStringLiteral("&Cancel"));
    kit::rows(Frame1,
              QList<QPair<QString, QWidget*>>{{QStringLiteral("Adm. #"), search}} +
                  boxes::headerRows(lblPatInfo, payments::HeaderId::HospitalNumber) +
                  QList<QPair<QString, QWidget*>>{{QStringLiteral("Total Claim (HB+PF)"), lblPatInfo[6]},
                                                  {QStringLiteral("Hospital Claim"), lblPayment[0]},
                                                  {QStringLiteral("Total Payments"), lblPayment[1]},
                                                  {QStringLiteral("&Room and Board"), txtRoomBoard},
                                                  {QStringLiteral("&Drugs"), txtDrugs},
                                                  {QStringLiteral("&Xray/Lab/Others"), txtOthers},
                                                  {QStringLiteral("&OR"), txtORAmt},
                                                  {QStringLiteral("Outside Charges"), txtOutside},
                                                  {QStringLiteral("&Tax"), txtTax},
                                                  {QStringLiteral("APV Number "), txtAPVNum},
                                                  {QStringLiteral("&Over Payment"), txtOverPayment},
                                                  {QStringLiteral("&Payment"), txtEntry},
                                                  {QString(), compute},
                                                  {QString(), cmdSave},
                                                  {QString(), cmdClear},
                                                  {QString(), cmdCancel_Update}},
              4);
    lblTax = kit::namedLabel(Frame1, QStringLiteral("&Tax"), QStringLiteral("lblTax"));

    cmdPrint = kit::button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdDelete = kit::button(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdDoc = kit::button(this, QStringLiteral("cmdDoc"), QStringLiteral("View Doctor"));
    cmdPrintDoctor = kit::button(this, QStringLiteral("cmdPrintDoctor"), QStringLiteral("&Print Doc"));
    cmdOverPayment = kit::button(this, QStringLiteral("cmdOverPayment"), QStringLiteral("Over Payment"));
    cmdCancel = kit::button(this, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(receiptFrame);
    layout->addWidget(listFilter);
    layout->addWidget(flexMSHList, 1);
    layout->addWidget(Frame1);
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {cmdPrint, cmdDelete, cmdDoc, cmdPrintDoctor, cmdOverPayment}) commands->addWidget(b);
    commands->addStretch();
    commands->addWidget(cmdCancel);
    layout->addLayout(commands);
    kit::entryOrder({txtPayment,     dtPayment,   cmdOK,     txtORAmount,    txtTotalAmount, txtSearchList,
                     cmdSearchlist,  flexMSHList, txtSearch, cmdSearch,      chkRefunded,    txtRoomBoard,
                     txtDrugs,       txtOthers,   txtORAmt,  txtOutside,     txtTax,         txtAPVNum,
                     txtOverPayment, txtEntry,    compute,   cmdSave,        cmdClear,       cmdCancel_Update,
                     cmdPrint,       cmdDelete,   cmdDoc,    cmdPrintDoctor, cmdOverPayment, cmdCancel});
    ui::resizeWithinScreen(this, QSize(1000, 700));

    ui::upperCaseInput(txtPayment);
    ui::upperCaseInput(txtSearch);
    ui::upperCaseInput(txtSearchList);
    ui::upperCaseInput(txtAPVNum);
    for (QObject* o :
         {static_cast<QObject*>(txtPayment), static_cast<QObject*>(txtSearch), static_cast<QObject*>(txtSearchList),
          static_cast<QObject*>(txtRoomBoard), static_cast<QObject*>(txtDrugs), static_cast<QObject*>(txtOthers),
          static_cast<QObject*>(txtORAmt), static_cast<QObject*>(txtTax), static_cast<QObject*>(txtOverPayment),
          static_cast<QObject*>(txtEntry), static_cast<QObject*>(txtAPVNum), static_cast<QObject*>(txtOutside)})
        o->installEventFilter(this);
    ui::selectAllOnFocus(txtSearch);

    // Listens to textChanged, so a receipt set from code counts as well as a typed one. This looks
    // only at whether there is text; the check with the cashier is made in cmdOK_Click.
    connect(txtPayment, &QLineEdit::textChanged, this, [this](const QString& text) {
        const bool any = !text.isEmpty();
        for (QPushButton* b : {cmdSave, cmdDoc, cmdDelete, cmdPrint}) b->setEnabled(any);
    });
    connect(txtSearch, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdSearch->setEnabled(!text.isEmpty()); });
    // textEdited fires for typing only. The key that listDoubleClicked puts in the box therefore
    // keeps the row selected, while a patient typed by hand goes through the duplicate check in
    // searchEntered.
    connect(txtSearch, &QLineEdit::textEdited, this, [this] { ListRowSelected = false; });
    // editingFinished comes when a box is left, not at each key, so a half-typed amount is not
    // reported as wrong. setText does not raise it, so code that fills the boxes must call
    // ComputeTotalEntry itself.
    for (QLineEdit* b : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax})
        connect(b, &QLineEdit::editingFinished, this, &frmPaymentBatchEntry::ComputeTotalEntry);
    connect(cmdOK, &QPushButton::clicked, this, &frmPaymentBatchEntry::cmdOK_Click);
    connect(cmdSearchlist, &QPushButton::clicked, this, &frmPaymentBatchEntry::cmdSearchlist_Click);
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        // The focus goes to the box first because searchEntered may move it on to the amounts or
        // the payment.
        txtSearch->setFocus();
        searchEntered();
    });
    // clicked is raised by the user only, so loadScreen can untick the box without starting a
    // search. Keys of a single character are not searched.
    connect(chkRefunded, &QCheckBox::clicked, this, [this](bool ticked) {
        if (ticked && txtSearch->text().trimmed().size() > 1) {
            txtSearch->setFocus();
            searchEntered();
        }
    });
    connect(flexMSHList, &QTreeWidget::itemClicked, this, &frmPaymentBatchEntry::listClicked);
    connect(flexMSHList, &QTreeWidget::itemDoubleClicked, this, &frmPaymentBatchEntry::listDoubleClicked);
    connect(compute, &QPushButton::clicked, this, &frmPaymentBatchEntry::compute_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmPaymentBatchEntry::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmPaymentBatchEntry::cmdDelete_Click);
    connect(cmdOverPayment, &QPushButton::clicked, this, &frmPaymentBatchEntry::cmdOverPayment_Click);
    connect(cmdDoc, &QPushButton::clicked, this, &frmPaymentBatchEntry::cmdDoc_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPaymentBatchEntry::cmdPrint_Click);
    connect(cmdPrintDoctor, &QPushButton::clicked, this, &frmPaymentBatchEntry::cmdPrintDoctor_Click);
    connect(mnuDateRange, &QAction::triggered, this, &frmPaymentBatchEntry::mnuDateRange_Click);
    connect(mnuPYDoctor, &QAction::triggered, this, &frmPaymentBatchEntry::mnuPYDoctor_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPaymentBatchEntry::cmdCancel_Click);
    connect(cmdCancel_Update, &QPushButton::clicked, this, &frmPaymentBatchEntry::cmdCancel_Update_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmPaymentBatchEntry::cmdClear_Click);

    comp::fields::limit(this, boxes::entryLimits()
                                  << comp::fields::Column("txtSearch") << comp::fields::Column("txtSearchList")
                                  << comp::fields::Column("txtOverPayment") << comp::fields::Column("txtOutside")
                                  << comp::fields::Column("txtTotalAmount"));
}

// The trimmed receipt number; use this and not the box's text wherever the number serves as a key.
QString frmPaymentBatchEntry::receipt() const { return txtPayment->text().trimmed(); }

// The button's caption is the mode itself. Both "&Save" and "Save" mean adding, and only the exact
// text "Update" means updating, so a change of caption changes what cmdSave_Click and LoadORAmount
// do.
bool frmPaymentBatchEntry::updating() const { return cmdSave->text() == QLatin1String("Update"); }

void frmPaymentBatchEntry::loadScreen() {
    // The screen opens as designed, whatever the last opening left: no list, no totals, no claim.
    flexMSHList->clear();
    flexMSHList->setEnabled(true);
    for (QLineEdit* b : {txtORAmount, txtTotalAmount, txtSearch, txtSearchList, txtRoomBoard, txtDrugs, txtOthers,
                         txtORAmt, txtTax, txtAPVNum, txtOverPayment, txtEntry, txtOutside})
        b->clear();
    cmdSearch->setEnabled(true);
    chkRefunded->setChecked(false);
    clearClaimLabels(true);
    // LoadPatientClaim sets a latest date when a claim is opened; the one left by the last opening
    // must go before the new date is set, or it could hold the date back.
    dtPayment->clearMaximumDate();
    cmdCancel_Update->setVisible(true);
    dtPayment->setDateTime(db::shared().serverTime(objectName() + QStringLiteral(".loadScreen")));
    txtPayment->clear();
    txtPayment->setEnabled(true);
    boxes::showTaxBox(txtTax, lblTax);
    // Disabled explicitly, because clearing a receipt box that is already empty raises no signal
    // to do it.
    for (QPushButton* b : {cmdSave, cmdClear, cmdPrint, cmdDelete, cmdDoc, cmdPrintDoctor, cmdOverPayment})
        b->setEnabled(false);
    // No claim can be entered until cmdOK_Click has accepted a receipt.
    Frame1->setEnabled(false);
    // Puts the screen back in adding mode; the update key, order and stamp below are reset with
    // it.
    cmdSave->setText(QStringLiteral("&Save"));
    ListRowSelected = false;
    updateKey_.clear();
    updateOrder_ = 0;
    updateStamp_ = -1;
    firstActivation_ = true;
    txtPayment->setFocus();
    firstActivation_ = false;
}

// Sorts the keys in steps: the apostrophe and Escape for every filtered box, then free text for
// the voucher and outside charges, then the character rules, and at last Enter, which does
// something different in each box. True means the key is used up.
bool frmPaymentBatchEntry::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return ui::Screen::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->text() == QLatin1String("'")) return true;  // an apostrophe is dropped everywhere
    if (k->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    // Enter in these two boxes is left to the base class, so it neither moves on nor recomputes
    // the payment.
    if (o == txtAPVNum || o == txtOutside) return ui::Screen::eventFilter(o, e);
    if (!isEnter(k->key())) {
        // The payment box's own rules apply while it holds fewer than ten characters.
        if (o == txtEntry && !k->text().isEmpty() && txtEntry->text().trimmed().size() < 10) {
            const QChar ch = k->text().at(0);
            // Backspace carries a control character as its text, so it must pass before the digit
            // test, which would drop it.
            if (k->key() == Qt::Key_Backspace) return false;
            if (!ch.isDigit() && ch != QLatin1Char('.')) return true;
            if (ch == QLatin1Char('.') && payments::PressedDecimal(txtEntry->text())) return true;
            // Holds the amount to two decimals. With 12.34 in the box, another digit typed behind
            // the point is dropped, while one typed before the point still goes in.
            if (!payments::BeforeDecimal(txtEntry->cursorPosition(), txtEntry->text()) &&
                payments::PressedDecimal(txtEntry->text()) && payments::PosAfterDecimal(txtEntry->text()) >= 2)
                return true;
        }
        if (o == txtOverPayment && numericKeyDropped(*k)) return true;
        return ui::Screen::eventFilter(o, e);
    }
    if (o == txtPayment) {
        // Enter in the receipt box is the same as pressing Ok, including its question to the
        // clerk.
        cmdOK_Click();
    } else if (o == txtSearch) {
        searchEntered();
    } else if (o == txtSearchList) {
        cmdSearchlist_Click();
    } else if (o == txtEntry) {
        // Enter in the payment box saves the amount as it stands there. It must not recompute
        // first, or the split's total would replace an amount typed by hand.
        cmdSave_Click();
    } else if (o == txtOverPayment) {
        // The over payment is part of the payment total, so the total is refreshed, but the focus
        // stays in the box.
        ComputeTotalEntry();
    } else {
        // The five split boxes end up here: the focus moves on first and the total is then worked
        // out from the finished amount.
        focusNextChild();
        ComputeTotalEntry();
    }
    return true;
}

// ---- the receipt ----

void frmPaymentBatchEntry::cmdOK_Click() {
    // Accepts the receipt for the whole batch. The cashier must hold it, and the clerk must
    // confirm number and date, before Frame1 opens. The remaining amount is loaded after either
    // answer, so it can be read even when the clerk goes back to correct the receipt.
    if (receipt().isEmpty()) {
        txtPayment->setFocus();
        return;
    }
    try {
        if (!payments::cashierAmount(receipt())) {
            ui::msg(QStringLiteral("OR Number does not exists!"), ui::Icon::None);
            // The receipt box's signal had enabled these for any text; an unknown receipt has
            // nothing to print or delete.
            for (QPushButton* b : {cmdDoc, cmdDelete, cmdPrint, cmdPrintDoctor}) b->setEnabled(false);
            return;
        }
        if (ui::yesNo(QStringLiteral("Pls make sure that the ORNumber and Date of payment are correct. Do you wish "
                                     "to continue?"),
                      QStringLiteral("Message"))) {
            Frame1->setEnabled(true);
            // When the receipt yields a record, its number and date replace those in the boxes; a
            // record without a valid date leaves the picker's date.
            if (const auto valid = batch::ValidateOR(receipt())) {
                // Must come before the list is loaded, because LoadORListPayments passes the
                // picker's date along with the receipt.
                dtPayment->setDate(valid->datePaid.isValid() ? valid->datePaid : dtPayment->date());
                txtPayment->setText(valid->orNumber);
                if (LoadORListPayments(receipt())) ComputeTotal();
            }
            // Locks the receipt, so that all patients entered from now on are paid under the
            // number just confirmed.
            txtPayment->setEnabled(false);
            txtSearch->setFocus();
        } else {
            txtPayment->setEnabled(true);
            txtPayment->setFocus();
        }
        LoadORAmount();
        for (QPushButton* b : {cmdDoc, cmdDelete, cmdPrint, cmdPrintDoctor}) b->setEnabled(true);
        modLookup::InsertUserLog(
            employee(), QStringLiteral("OR#:") + receipt() + QStringLiteral(" - Click Ok OR# By Batch"), QString());
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Replaces the whole list, so pointers to earlier rows are no longer valid afterwards.
void frmPaymentBatchEntry::showList(const QVector<batch::ListRow>& rows) {
    flexMSHList->clear();
    for (const batch::ListRow& r : rows) {
        auto* item = new QTreeWidgetItem(
            flexMSHList, {QString(), r.idNum, r.patientName, r.confinement, r.datePaid, r.amount, r.claim, r.status});
        // Keeps the order out of sight; shownRows, cmdDelete_Click and listDoubleClicked read it
        // back from here.
        item->setData(0, kOrderRole, r.order);
        item->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The reverse of showList: turns the rows on the screen back into records, with the fields in the
// order of ListRow. Rows hidden by a search or taken out for an update are therefore not part of
// the result.
QVector<batch::ListRow> frmPaymentBatchEntry::shownRows() const {
    QVector<batch::ListRow> rows;
    for (int i = 0; i < flexMSHList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = flexMSHList->topLevelItem(i);
        rows.append({it->text(1), it->text(2), it->text(3), it->text(4), it->text(5), it->text(6), it->text(7),
                     it->data(0, kOrderRole).toInt()});
    }
    return rows;
}

// Shows the payments under the receipt and tells whether there are any. The list is replaced even
// when there are none.
bool frmPaymentBatchEntry::LoadORListPayments(const QString& receiptNumber) {
    const QVector<batch::ListRow> rows = batch::LoadORListPayments(receiptNumber, dtPayment->date());
    showList(rows);
    return !rows.isEmpty();
}

void frmPaymentBatchEntry::cmdSearchlist_Click() {
    try {
        const QVector<batch::ListRow> rows = batch::searchList(receipt(), txtSearchList->text());
        showList(rows);
        // A list without a match cannot be clicked; the next search that finds rows enables it
        // again.
        flexMSHList->setEnabled(!rows.isEmpty());
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Adds up the rows now in the list, together with the figure LoadORPFPayment gives for the
// receipt. It works on the screen's list, so it has to follow showList.
void frmPaymentBatchEntry::ComputeTotal() {
    txtTotalAmount->setText(fmt::number(batch::listTotal(shownRows(), batch::LoadORPFPayment(receipt())),
                                        QStringLiteral("###,###,#00.00")));
}

// Shows what is left of the receipt. In an update it names the payment being edited by key and
// order; in adding mode an empty key and 0 say there is none. Change the mode and these two fields
// first, then call this.
void frmPaymentBatchEntry::LoadORAmount() {
    try {
        const Money remaining =
            batch::receiptRemaining(receipt(), updating() ? updateKey_ : QString(), updating() ? updateOrder_ : 0);
        txtORAmount->setText(fmt::number(remaining, payments::paymentsOptions().receiptAmountFormat));
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// ---- the claim ----

void frmPaymentBatchEntry::clearClaimLabels(bool totalClaimToo) {
    // Label 6 and totalClaim_ belong together: compute_Click uses the number behind the label.
    // With false both stay, and only labels 0 to 5 and the two payment labels are emptied.
    for (int i = 0; i < (totalClaimToo ? 7 : 6); ++i) lblPatInfo[i]->clear();
    if (totalClaimToo) totalClaim_ = Money();
    for (QLabel* l : lblPayment) l->clear();
}

// Finds the patient and fills the claim. With "No Deductions" ticked only the personal data is
// loaded. Otherwise the text is tried as a claim key, and if no claim opens, the patient list is
// offered. The payment is recomputed once the boxes are filled.
void frmPaymentBatchEntry::searchEntered() {
    const QString text = txtSearch->text().trimmed();
    try {
        if (chkRefunded->isChecked()) {
            Load_PatientPersonal(text);
        } else {
            const QString key = ClaimLibrary().OpenClaim(text) ? text : ListPatients::shared().ShowList(text, "1");
            IdNum = key;
            txtSearch->setText(key);
            // No key came back from the patient list, so there is no claim to load; the boxes
            // below keep their text.
            if (key.isEmpty()) {
                txtSearch->setFocus();
                return;
            }
            // A patient already paid under this receipt is refused, unless the clerk came from
            // that patient's row in the list, where the existing payment is exactly what is
            // wanted.
            if (!ListRowSelected && payments::ORExists(key, receipt())) {
                ui::msg(QStringLiteral("Patient you search is already in the list please double check the entry.."),
                        ui::Icon::Information, QStringLiteral("Information"));
                txtSearch->setFocus();
                clearClaimLabels(false);
                return;
            }
            if (LoadPatientClaim(key))
                txtRoomBoard->setFocus();
            else
                clearClaimLabels(false);
        }
        ComputeTotalEntry();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // The selection counts for one search only; a caller that still needs it, such as
    // listDoubleClicked, has to set it again.
    ListRowSelected = false;
}

// Fills the header, totals and split of one claim; false means the claim could not be opened, and
// the labels are then left for the caller to clear. The boxes are set from code, which raises no
// editingFinished, so the caller must run ComputeTotalEntry afterwards.
bool frmPaymentBatchEntry::LoadPatientClaim(const QString& key) {
    // A payment cannot be dated after the server's today; QDateEdit pulls a later date back to
    // this limit.
    dtPayment->setMaximumDate(db::shared().serverTime(objectName() + QStringLiteral(".LoadPatientClaim")).date());
    cmdSave->setEnabled(!receipt().isEmpty());
    comp::ClaimStore& store = ClaimLibrary();
    if (!store.OpenClaim(key)) return false;
    boxes::showHeader(lblPatInfo, payments::claimHeader(store, payments::HeaderId::HospitalNumber));
    if (Payment > Money()) txtEntry->setText(fmt::number(Payment, kPlain));
    lblPayment[0]->setText(
        shown(fmt::number(store.ClaimComputation().SavedComputation().SavedHospitalClaim(), kPlain)));
    lblPayment[1]->setText(payments::totalPaidText(store));
    const Money five = payments::hospitalCharges(store.ClaimComputation().ClaimChargeBreakdown(), true);
    // Kept as a number for compute_Click, since the label holds only its text.
    totalClaim_ = batch::totalClaim(key, five);
    lblPatInfo[6]->setText(fmt::shortest(totalClaim_.toDouble()));
    // A claim without a stored over payment gets 0 and not an empty box.
    const std::optional<Money> over = batch::storedOverPayment(key);
    txtOverPayment->setText(over ? fmt::number(*over, kPlain) : QStringLiteral("0"));
    // The order matters: the proposed split goes in first, and a payment already stored under this
    // receipt then replaces it.
    if (const auto proposed = batch::proposedAllocation(key)) boxes::showSplit(split_, *proposed, kBox, false);
    if (const auto stored = batch::loadBatchPayment(key, receipt())) showStored(*stored);
    return true;
}

// Puts a stored payment into the boxes. LoadPatientClaim uses it for any claim already paid under
// the receipt, and listDoubleClicked once more when an update begins.
void frmPaymentBatchEntry::showStored(const batch::BatchPayment& p) {
    boxes::showSplit(split_, p.split, kBox, true);
    txtAPVNum->setText(p.voucher);
    // the payment box: the four categories and the over payment (the stored amount is net of the tax)
    txtEntry->setText(fmt::number(batch::entryTotal(p.split, p.overPayment), kBox));
    txtOverPayment->setText(fmt::number(p.overPayment, kBox));
}

void frmPaymentBatchEntry::Load_PatientPersonal(const QString& key) {
    clearClaimLabels(false);
    comp::PatientStore& library = PatientLibrary();
    // The last character of the key decides the library: 12345 ends in a digit and is looked up as
    // an admission, 12345A as an outpatient. An empty key takes the outpatient path.
    const bool admission = !key.isEmpty() && key.back().isDigit();
    // Points at a record inside PatientLibrary, which owns it; it stays null when nothing was
    // opened, and the labels then remain empty.
    comp::PatientRecord* record = nullptr;
    if (admission) {
        if (library.clsAdmission().OpenAdmission(key)) record = &library.clsAdmission();
    } else if (library.clsOutPatient().OpenOutPatient(key)) {
        record = &library.clsOutPatient();
    }
    if (record) {
        // Gives the name as last name, comma, first name and middle name, with the usual blank in
        // front.
        lblPatInfo[0]->setText(shown(record->Patient.LastName.trimmed() + QStringLiteral(", ") +
                                     record->Patient.FirstName.trimmed() + QLatin1Char(' ') +
                                     record->Patient.MiddleName.trimmed()));
        IdNum = record->IDNumber;
        // the key without the label's leading blank: with it, a ten-character key would lose its last
        // character to the box's length
        txtSearch->setText(record->IDNumber.trimmed());
        lblPatInfo[1]->setText(admission ? record->HospitalNumber.trimmed() : record->HospitalNumber);
        // Only an outpatient gets a date here; for an admission the confinement label stays
        // cleared.
        if (!admission) lblPatInfo[2]->setText(shown(dates::text(record->AdmissionDate)));
    }
    txtEntry->clear();
    txtEntry->setFocus();
}

// ---- allocation, tax and the payment ----

std::optional<payments::Split> frmPaymentBatchEntry::readSplit(Money* overPayment) {
    // The order of this table is fixed: entries 0 to 4 become the fields of Split in sequence and
    // entry 5 is the over payment. The names serve the message to the clerk.
    const QList<QPair<QLineEdit*, QString>> boxes{{txtRoomBoard, QStringLiteral("Room and Board")},
                                                  {txtDrugs, QStringLiteral("Drugs")},
                                                  {txtOthers, QStringLiteral("Xray/Lab/Others")},
                                                  {txtORAmt, QStringLiteral("OR")},
                                                  {txtTax, QStringLiteral("Tax")},
                                                  {txtOverPayment, QStringLiteral("Over Payment")}};
    Money values[6];
    for (int i = 0; i < boxes.size(); ++i) {
        // The first box that does not hold an amount ends the reading: the clerk sees its name and
        // text, the focus goes there, and the caller gets no split at all instead of one with a
        // wrong zero.
        const std::optional<Money> v = batch::readWhole(boxes[i].first->text());
        if (!v) {
            ui::msg(QStringLiteral("The %1 \"%2\" is not an amount; please correct it.")
                        .arg(boxes[i].second, boxes[i].first->text().trimmed()),
                    ui::Icon::Exclamation, QStringLiteral("MESSAGE"));
            boxes[i].first->setFocus();
            return std::nullopt;
        }
        values[i] = *v;
    }
    // The pointer may be null for a caller that does not need the over payment; it is written only
    // when all six boxes could be read.
    if (overPayment) *overPayment = values[5];
    return payments::Split{values[0], values[1], values[2], values[3], values[4]};
}

// Rewrites the payment from the four categories and the over payment, replacing what the box held,
// and then refreshes the receipt's remaining amount. If a box cannot be read, both stay as they
// were, so a caller that needs the remaining amount in any case must call LoadORAmount itself.
void frmPaymentBatchEntry::ComputeTotalEntry() {
    Money over;
    const std::optional<payments::Split> split = readSplit(&over);
    if (!split) return;
    txtEntry->setText(fmt::number(batch::entryTotal(*split, over), QStringLiteral("######0.00")));
    LoadORAmount();
}

void frmPaymentBatchEntry::compute_Click() {
    const QString key = IdNum.trimmed();
    try {
        comp::ClaimStore& store = ClaimLibrary();
        // Stays 0 when the claim cannot be opened; the tax is then worked out from that and the
        // total claim.
        Money four;
        if (store.OpenClaim(key))
            four = payments::hospitalCharges(store.ClaimComputation().ClaimChargeBreakdown(), false);
        const bool package = batch::isPackageClaim(key);
        // Uses the total claim that LoadPatientClaim kept, so a patient must have been searched
        // first for the figure to belong to this claim.
        const Money tax = batch::autoComputeTax(package, four, totalClaim_);
        txtTax->setText(package ? fmt::number(tax, QStringLiteral("#######0.00"))
                                : shown(fmt::number(tax, QStringLiteral("#########0.00"))));
        // setText on the tax box raises no editingFinished, so the total has to be refreshed by
        // hand.
        ComputeTotalEntry();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    cmdSave->setEnabled(!receipt().isEmpty());
}

// ---- save and delete ----

void frmPaymentBatchEntry::cmdSave_Click() {
    // Saves in a fixed order: approval, readable amounts, a receipt with money left, the clerk's
    // Yes, then the store's own answer. Each refusal returns with the entry still in the boxes, so
    // the clerk can correct it and try again.
    if (!revalidation::approve(QStringLiteral("Save Payment - Batch"), IdNum.trimmed())) {
        ListRowSelected = false;
        return;
    }
    if (txtEntry->text().trimmed().isEmpty()) {
        ui::msg(QStringLiteral("Please insert payment amount!"), ui::Icon::None);
        return;
    }
    Money over;
    const std::optional<payments::Split> split = readSplit(&over);
    const std::optional<Money> payment = batch::readWhole(txtEntry->text());
    if (!split || !payment) {
        // readSplit has already shown its message for a wrong box; only an unreadable payment
        // still needs one.
        if (split)
            ui::msg(QStringLiteral("The Payment \"%1\" is not an amount; please correct it.")
                        .arg(txtEntry->text().trimmed()),
                    ui::Icon::Exclamation, QStringLiteral("MESSAGE"));
        return;
    }
    // a receipt with nothing left takes no payment: refused before the clerk is asked
    if (payments::boxAmount(txtORAmount->text()).isZero() &&
        payments::boxAmount(txtEntry->text()) >= payments::boxAmount(txtORAmount->text())) {
        ui::msg(QStringLiteral("You have already reached the maximum OR Amount!"), ui::Icon::None);
        ListRowSelected = false;
        return;
    }
    if (!ui::yesNo(QStringLiteral("Are you sure?"), QStringLiteral("MESSAGE"))) {
        ListRowSelected = false;
        return;
    }
    batch::BatchSave s;
    s.update = updating();
    // An update goes to the payment that was double-clicked, even if another patient has been
    // searched since then.
    s.idNum = s.update ? updateKey_ : IdNum;
    // Order and stamp are 0 and -1 in adding mode and name the stored payment in an update.
    s.order = updateOrder_;
    s.stamp = updateStamp_;
    s.receipt = receipt();
    s.split = *split;
    // Takes the amount as it stands in the payment box, which may differ from the split's total if
    // the clerk typed it.
    s.payment = *payment;
    s.overPayment = over;
    s.datePaid = dtPayment->date();
    s.voucher = txtAPVNum->text();
    s.user = employee();
    try {
        const batch::BatchOutcome out = batch::saveBatch(s);
        // The store decides again at the moment of saving, whatever the screen showed before; both
        // refusals leave the boxes filled.
        if (out.result == batch::BatchOutcome::AlreadyPaid) {
            ui::msg(QStringLiteral("OR # already exists.  Please type the correct OR #."), ui::Icon::Information,
                    QStringLiteral("MESSAGE"));
            ListRowSelected = false;
            return;
        }
        if (out.result == batch::BatchOutcome::ReceiptUsedUp) {
            ui::msg(QStringLiteral("You have already reached the maximum OR Amount!"), ui::Icon::None);
            ListRowSelected = false;
            return;
        }
    } catch (const std::exception& e) {
        ui::showError(e);  // rolled back: the boxes keep their text
        return;
    }
    // Back to adding mode before LoadORAmount below, which would otherwise still ask on behalf of
    // the finished update.
    if (s.update) {
        cmdSave->setText(QStringLiteral("Save"));
        updateKey_.clear();
        updateOrder_ = 0;
        updateStamp_ = -1;
    }
    for (QLineEdit* b :
         {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtAPVNum, txtOverPayment, txtEntry, txtSearch})
        b->clear();
    cmdClear->setEnabled(false);
    // The payment is already stored at this point; an error in reading the list again is shown,
    // and the rest of the reset still runs.
    try {
        if (LoadORListPayments(receipt())) ComputeTotal();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    LoadORAmount();
    clearClaimLabels(false);
    // Ready for the next patient under the same receipt, which stays confirmed.
    txtSearch->setFocus();
    ListRowSelected = false;
}

void frmPaymentBatchEntry::cmdDelete_Click() {
    if (!revalidation::approve(QStringLiteral("Delete Payment - Batch"), IdNum.trimmed())) return;
    // Deletes the list's current row, not the patient in the search box. A missing row or the
    // emptied one left by an update gives no key and is refused.
    QTreeWidgetItem* row = flexMSHList->currentItem();
    const QString key = row ? row->text(1).trimmed() : QString();
    if (key.isEmpty()) {
        ui::msg(QStringLiteral("No payments to be deleted!"), ui::Icon::None);
        return;
    }
    // Read before the list is loaded again, since that destroys the row.
    const int order = row->data(0, kOrderRole).toInt();
    ui::screens().open(QStringLiteral("frmDeletePassword"));
    try {
        // Deleting needs a second permission besides the approval above: the password screen must
        // report OKCharge.
        if (ui::screens().property(QStringLiteral("frmDeletePassword"), "OKCharge").toBool())
            batch::deleteBatch(key, receipt(), order, IdNum, employee());
        else
            ui::msg(QStringLiteral("Sorry.. you are not allowed to remove payments."), ui::Icon::Information,
                    QStringLiteral("Message"));
        // The list and totals are read again after a deletion and also after a refusal.
        LoadORListPayments(receipt());
        ComputeTotal();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    LoadORAmount();
}

// ---- the other screens and reports ----

void frmPaymentBatchEntry::cmdOverPayment_Click() {
    QTreeWidgetItem* row = flexMSHList->currentItem();
    // A row clicked in the list comes first; otherwise the patient in the search box is handed
    // over.
    const QString key = ListRowSelected && row ? row->text(1).trimmed() : txtSearch->text().trimmed();
    ui::screens().open(QStringLiteral("frmPettyCash"),
                       {{QStringLiteral("txtSearch"), key}, {QStringLiteral("txtOR"), receipt()}});
}

void frmPaymentBatchEntry::cmdDoc_Click() {
    boxes::openDoctorList(QStringLiteral("Click Doctor Payment by Batch"), txtSearch->text().trimmed(),
                          dtPayment->date(), txtPayment->text());
}

void frmPaymentBatchEntry::cmdPrint_Click() {
    try {
        ui::screens().open(QStringLiteral("frmView"),
                           {{QStringLiteral("WhatReport"), 27},
                            {QStringLiteral("ReportDate"), dtPayment->date().toString(QStringLiteral("MM/dd/yyyy"))},
                            {QStringLiteral("ORNumber"), receipt()}});
    } catch (const std::exception&) {
        // the report commands end quietly on an error
    }
}

void frmPaymentBatchEntry::cmdPrintDoctor_Click() {
    try {
        ui::screens().open(QStringLiteral("frmView2"),
                           {{QStringLiteral("WhatReport"), 35}, {QStringLiteral("mvarPackageRefnum"), receipt()}});
    } catch (const std::exception&) {
    }
}

void frmPaymentBatchEntry::mnuDateRange_Click() {
    ui::screens().open(QStringLiteral("frmReportRange"),
                       {{QStringLiteral("WhatReport"), QStringLiteral("1")},
                        {QStringLiteral("windowTitle"), QStringLiteral("List of Payment by Date")}});
}

void frmPaymentBatchEntry::mnuPYDoctor_Click() {
    ui::screens().open(QStringLiteral("frmReportRange"),
                       {{QStringLiteral("WhatReport"), QStringLiteral("2")},
                        {QStringLiteral("windowTitle"), QStringLiteral("List Payment of Doctor by Date")}});
}

// ---- list clicks, closing, cancelling, clearing ----

void frmPaymentBatchEntry::listClicked() {
    QTreeWidgetItem* row = flexMSHList->currentItem();
    if (!row) return;
    // The emptied row of an update has no key and does not count as a selection.
    if (!row->text(1).trimmed().isEmpty()) ListRowSelected = true;
    // Compared with the exact status text; if its wording changes, the button no longer becomes
    // available.
    cmdOverPayment->setEnabled(row->text(7) == QLatin1String("Over paid"));
}

void frmPaymentBatchEntry::listDoubleClicked() {
    // Turns a listed payment into an update. The mode, key and order are set before the search,
    // because the search recomputes the remaining amount and needs them. The stored payment is
    // then shown with its stamp, and its row leaves the list until the update is saved or
    // cancelled.
    QTreeWidgetItem* row = flexMSHList->currentItem();
    const QString key = row ? row->text(1).trimmed() : QString();
    if (key.isEmpty()) return;
    if (!ui::yesNo(QStringLiteral("Do you want to update this patient?"), QStringLiteral("Message"))) {
        // A No also ends an update that was already under way and restores the full list.
        cmdCancel_Update_Click();
        return;
    }
    cmdSave->setText(QStringLiteral("Update"));
    cmdCancel_Update->setVisible(true);
    updateKey_ = key;
    updateOrder_ = row->data(0, kOrderRole).toInt();
    // Set before the search, which would otherwise refuse this patient as already in the list.
    ListRowSelected = true;
    txtSearch->setText(key);
    txtSearch->setFocus();
    searchEntered();
    try {
        // Read again after the search, which recomputed the payment: this puts the stored values
        // back and also supplies the stamp for the save.
        const auto stored = batch::loadBatchPayment(key, receipt());
        if (stored) {
            showStored(*stored);
            updateStamp_ = stored->stamp;
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    cmdClear->setEnabled(true);
    // searchEntered has just reset this; the over payment screen still needs to know that a row
    // was chosen.
    ListRowSelected = true;
    ComputeTotalEntry();
    // the payment being updated leaves the list's totals; the list's only row is emptied, not removed
    if (flexMSHList->topLevelItemCount() == 1) {
        for (int c = 1; c < flexMSHList->columnCount(); ++c) row->setText(c, QString());
    } else {
        // Deleting a QTreeWidgetItem also takes it out of its tree; row must not be used after
        // this.
        delete row;
    }
    // Called directly because ComputeTotalEntry skips it when one of the boxes cannot be read.
    LoadORAmount();
    ComputeTotalEntry();
}

// Closes through accept, while Escape in a filtered box goes through reject.
void frmPaymentBatchEntry::cmdCancel_Click() {
    boxes::audit(QStringLiteral("Close Payment Batch Entry"), QString());
    EntryChanged = false;
    ListRowSelected = false;
    accept();
}

void frmPaymentBatchEntry::cmdCancel_Update_Click() {
    cmdSave->setText(QStringLiteral("&Save"));  // Cancel returns to adding mode
    updateKey_.clear();
    updateOrder_ = 0;
    updateStamp_ = -1;
    try {
        // Loading the list again brings back the row that listDoubleClicked had taken out.
        if (LoadORListPayments(receipt())) ComputeTotal();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Runs after the mode and key are reset, so the remaining amount is that of a new payment
    // again.
    LoadORAmount();
    Frame1->setEnabled(true);
    cmdSearch->setEnabled(true);
    txtSearch->clear();
    // True also drops the total claim, so no figure of the cancelled patient is left for the
    // automatic tax.
    clearClaimLabels(true);
    for (QLineEdit* b : {txtEntry, txtRoomBoard, txtOthers, txtDrugs, txtORAmt, txtOutside, txtTax}) b->clear();
}

void frmPaymentBatchEntry::cmdClear_Click() {
    clearClaimLabels(false);
    for (QLineEdit* b :
         {txtEntry, txtSearch, txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtOverPayment, txtAPVNum})
        b->clear();
    // Goes through the receipt's confirmation again; with a Yes, the date, list and totals are
    // loaded afresh.
    cmdOK_Click();
}
