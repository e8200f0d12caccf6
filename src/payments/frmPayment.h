// The payment entry of a claim: one payment of the insurer under a cashier's receipt, split over the
// four charge categories with its tax and voucher number.
#pragma once

#include "Money.h"
#include "PaymentBoxes.h"
#include "ScreenHost.h"

#include <QDate>

#include <optional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

/// "Medicare Payment Entry": the payment list opens it for a new payment (`EntryMode` 1) or to edit
/// the selected one (2, with its `ORNumber`, `Payment`, `DatePaid` and `PaymentOrder`). The values,
/// checks and the save live in the payment entry without widgets (PaymentEntry.h); the screen binds
/// them to its boxes.
class frmPayment : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(int EntryMode MEMBER EntryMode)
    Q_PROPERTY(QString ORNumber MEMBER ORNumber)
    Q_PROPERTY(Money Payment MEMBER Payment)
    Q_PROPERTY(QDate DatePaid MEMBER DatePaid)
    Q_PROPERTY(QString PaymentOrder MEMBER PaymentOrder)
    Q_PROPERTY(bool EntryChanged MEMBER EntryChanged)
public:
    explicit frmPayment(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum;
    int EntryMode = 1;
    QString ORNumber;
    Money Payment;
    QDate DatePaid;
    QString PaymentOrder;
    bool EntryChanged = false;

    /// What is left of the chosen receipt before this payment.
    /// What remains of the receipt before this payment; none for a receipt the cashier does not hold.
    std::optional<Money> ReceiptBalance;
    /// The clerk confirmed in the receipt box that the claim takes another payment under its receipt.
    bool ReceiptReuseConfirmed = false;

    /// How the receipt box took the receipt: refused (the focus stays in the box), accepted from the
    /// cashier's records, or a receipt the claim already holds whose reuse the clerk confirmed.
    enum class ReceiptTaken { Refused, Accepted, Reused };
    /// The receipt box's Enter or Tab.
    ReceiptTaken receiptEntered();
    /// What is left of the receipt in the box before this payment; `held`: the cashier's amount as just
    /// looked up, else it is looked up now (a receipt the cashier does not hold counts 0).
    void LoadORAmount(std::optional<Money> held = std::nullopt);
    /// "OR # already exists. Do you want to insert the new payment with the same OR #": the clerk's
    /// answer, kept as `ReceiptReuseConfirmed`.
    bool askReuse();
    void SumORAmount();
    void ComputeTax();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel* lblPatInfo[6];  // Name, Hospital #, Confinement, Member, Number, Date of Claim
    QLabel* lblPayment[2];  // Total Hospital Claim, Total Payments
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QLineEdit* txtPayment;  // the receipt (OR Number)
    QPushButton* cmdSearch;
    QLineEdit* txtEntry;  // the payment, computed
    QDateEdit* dtPayment;
    QLineEdit* txtRoomBoard;
    QLineEdit* txtDrugs;
    QLineEdit* txtOthers;
    QLineEdit* txtORAmt;
    QLineEdit* txtTax;
    QLineEdit* txtORAmount;  // what is left of the receipt after this payment
    QLineEdit* txtAPVNum;
    QPushButton* cmdAutoAllocate;
    QPushButton* cmdDoctorsPayment;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;

    /// Enter in the operating-room box: the tax proposed.
    void operatingRoomEntered();
    void cmdSearch_Click();
    void cmdAutoAllocate_Click();
    void cmdDoctorsPayment_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

    QString key() const { return IdNum.trimmed(); }
    bool edit() const { return EntryMode == 2; }
    void lockSplit();
    void showBalance(Money payment);
    void clearSplit();
    /// The package claim's doctors' payments (none for a claim without a package).
    std::optional<Money> packageDoctors() const;
    payments::boxes::SplitBoxes split_;
    QLabel* lblTax = nullptr;
    QLabel* lblDateOfClaim = nullptr;
    bool package_ = false;
    bool locked_ = false;
    bool filling_ = false;
    int stamp_ = -1;
};
