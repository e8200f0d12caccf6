// The payment list of one claim: what the insurer paid, the claim's payment status, refunds and the
// gate to the claim's denial record.
#pragma once

#include "Money.h"
#include "ScreenHost.h"

class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

/// "Payment List": the claim of IdNum with its patient, member and confinement, the hospital claim,
/// the total paid and the status with the balance or the refund still due, one row per payment
/// (each row carries its payment's `PaymentOrder`). New and Edit open the payment entry screen
/// `frmPayment`; Delete removes the selected payment; the refund of an over-payment is recorded in the
/// refund frame and panel; the Denied box is the gate to the denial window `frmDenied`.
class frmPaymentList : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
public:
    explicit frmPaymentList(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum;
    /// The hospital claim (LoadHospitalClaim), the total paid (GetTotalPayment) and the claim's refunds.
    Money BillingMedicareAmount, MedicarePaymentAmount, dblTotalRefunded;

    /// Reads the claim's payments again and refills the rows, the three amounts, the status and the
    /// balance or refund from the amounts the screen holds.
    void LoadList();
    /// The order of the claim's first payment of that amount ("0" when none).
    QString GetPaymentOrder(Money Amount);
    /// Reads the claim's refund details into the refund boxes and dblTotalRefunded.
    void TotalRefunded();

    /// The row's payment order (0 for no row).
    static int orderOf(const QTreeWidgetItem* row);
    bool lateSubmission() const { return late_; }
    bool refunded() const { return refunded_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    /// One blink of "Late!" and of "Refunded!" (the ticks of Timer1, Timer2).
    void Timer1_Timer();
    void Timer2_Timer();
    QLabel* lblPatInfo[7];  // Name, Adm. #, Confinement, Member, Number, Date of Claim, Acc. #
    QLabel* lblDetails[3];  // Total Hospital Claim, Total Deduction, Balance/Refund
    QLabel* Label1_6;       // "Balance" or "Refund"
    QRadioButton* optUnder;
    QRadioButton* optFull;
    QRadioButton* optOver;
    QTreeWidget* lvPayment;  // OR Number, Date of Payment, Amount; each row's PaymentOrder in its data
    QPushButton* cmdNew;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdClose;
    QCheckBox* chkDenied;
    QGroupBox* fraReason;
    QPushButton* Command1;  // "Enter Details for Denial"
    QCheckBox* chkRefund;
    QGroupBox* fraRefund;
    QDateEdit* dpRefund;
    QPushButton* cmdActivate;
    QPushButton* cmdSaveRefunded;
    QFrame* picRefunded;
    QLineEdit* txtVoucherNum;
    QLineEdit* txtDebitMemo;
    QLineEdit* txtRefund;
    QLineEdit* txtDoctorRefunded;
    QPushButton* cmdOk;
    QLabel* lblLate;
    QLabel* lblRefunded;
    QTimer* Timer1;  // 500 ms: "Late!"
    QTimer* Timer2;  // 1000 ms: "Refunded!"

    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdActivate_Click();
    void cmdSaveRefunded_Click();
    void cmdOk_Click();
    void Command1_Click();
    /// Each change of the Denied box (the user's or the loading's): re-validation "Tagged as Denied",
    /// then its effects; refused, the box stays as it was set.
    void chkDenied_Click();
    /// Each change of the Refunded box: a tick clears the Denied box (running its steps); the panel
    /// opens only when the screen is not loading.
    void chkRefund_Click();

    QString key() const;
    void fillList();
    void applyStatusOption();
    /// After New, Edit and Delete: the hospital claim and the total paid read again, then LoadList.
    void reloadTotals();
    bool loading_ = false, refunded_ = false, late_ = false;
    /// The claim's change stamp when the list opened (comp::claimStamp): the refund save checks it.
    int stamp_ = -1;
};
