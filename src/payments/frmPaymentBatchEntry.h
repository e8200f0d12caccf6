// The batch payment entry: the insurer's payments of many claims paid together under one receipt.
#pragma once

#include "Money.h"
#include "PaymentBatch.h"
#include "PaymentBoxes.h"
#include "ScreenHost.h"

#include <QDate>

class QAction;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

/// "Medicare Payment Entry" of a receipt: the clerk accepts the receipt, the screen lists the claims
/// paid under it with its totals, then the clerk searches one claim after another, lets the screen
/// propose the allocation and tax, and saves. Values, totals and the save live in the batch entry
/// without widgets (PaymentBatch.h); the screen binds them to its boxes.
class frmPaymentBatchEntry : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString ORNumber MEMBER ORNumber)
    Q_PROPERTY(Money Payment MEMBER Payment)
    Q_PROPERTY(QDate DatePaid MEMBER DatePaid)
    Q_PROPERTY(int EntryMode MEMBER EntryMode)
    Q_PROPERTY(bool EntryChanged MEMBER EntryChanged)
public:
    explicit frmPaymentBatchEntry(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum;
    QString ORNumber;
    Money Payment;
    QDate DatePaid;
    int EntryMode = 0;
    bool EntryChanged = false;

    /// Update mode: the caption of Save is "Update".
    bool updating() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool ListRowSelected = false;
    Money totalClaim_;  // the claim's total (HB+PF), shown in lblPatInfo[6]

    QLineEdit* txtPayment;  // the receipt
    QDateEdit* dtPayment;
    QPushButton* cmdOK;
    QTreeWidget* flexMSHList;
    QGroupBox* Frame1;
    QLineEdit* txtSearch;
    QPushButton* cmdSearch;
    QCheckBox* chkRefunded;  // "No Deductions"
    QLineEdit* txtSearchList;
    QPushButton* cmdSearchlist;
    QLabel* lblPatInfo[7];  // Name .. Date of Claim, Total Claim (HB+PF)
    QLabel* lblPayment[2];  // Hospital Claim, Total Payments
    QLineEdit* txtRoomBoard;
    QLineEdit* txtDrugs;
    QLineEdit* txtOthers;
    QLineEdit* txtORAmt;
    QLineEdit* txtTax;
    QLineEdit* txtAPVNum;
    QLineEdit* txtOverPayment;
    QLineEdit* txtEntry;     // the payment
    QLineEdit* txtORAmount;  // what remains of the receipt
    QLineEdit* txtTotalAmount;
    QLineEdit* txtOutside;
    QPushButton* cmdSave;
    QPushButton* cmdClear;
    QPushButton* compute;  // "Auto-Compute"
    QPushButton* cmdCancel_Update;
    QPushButton* cmdCancel;  // "&Close"
    QPushButton* cmdPrint;
    QPushButton* cmdDelete;
    QPushButton* cmdDoc;
    QPushButton* cmdPrintDoctor;
    QPushButton* cmdOverPayment;
    QAction* mnuDateRange;
    QAction* mnuPYDoctor;

    void cmdOK_Click();
    bool LoadORListPayments(const QString& receipt);
    void cmdSearchlist_Click();
    void ComputeTotal();
    void LoadORAmount();
    void searchEntered();
    bool LoadPatientClaim(const QString& key);
    void Load_PatientPersonal(const QString& key);
    void ComputeTotalEntry();
    void compute_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdOverPayment_Click();
    void cmdDoc_Click();
    void cmdPrint_Click();
    void cmdPrintDoctor_Click();
    void mnuDateRange_Click();
    void mnuPYDoctor_Click();
    void cmdCancel_Click();
    void cmdCancel_Update_Click();
    void cmdClear_Click();
    void listClicked();
    void listDoubleClicked();

    QString receipt() const;
    void showList(const QVector<payments::batch::ListRow>& rows);
    QVector<payments::batch::ListRow> shownRows() const;
    void clearClaimLabels(bool totalClaimToo);
    void showStored(const payments::batch::BatchPayment& p);
    std::optional<payments::Split> readSplit(Money* overPayment);
    payments::boxes::SplitBoxes split_;
    QLabel* lblTax = nullptr;
    /// The payment being updated (update mode): its claim, order and change stamp.
    QString updateKey_;
    int updateOrder_ = 0;
    int updateStamp_ = -1;
    bool firstActivation_ = false;
};
