// The over-payment entry: the refund of what the insurer paid in excess on one claim.
#pragma once

#include "PettyCash.h"
#include "ScreenHost.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

/// "Over Payment Entry": finds a claim, shows its refundable over payment and adds an allocation of
/// it. The values, checks and writes live in PettyCash.h; the voucher's values are the properties the
/// second report viewer reads for report 30.
class frmPettyCash : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString Patient MEMBER Patient)
    Q_PROPERTY(QString PayFor MEMBER PayFor)
    Q_PROPERTY(QString DateNow MEMBER DateNow)
    Q_PROPERTY(double Amount MEMBER Amount)
    Q_PROPERTY(QString Entry MEMBER Entry)
    Q_PROPERTY(QString ORandDate MEMBER ORandDate)
    Q_PROPERTY(QString DatePrint MEMBER DatePrint)
    Q_PROPERTY(QString txtSearch READ searchText WRITE setSearchText)
    Q_PROPERTY(QString txtOR READ orText WRITE setOrText)
public:
    explicit frmPettyCash(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum, Patient, PayFor, DateNow, Entry, ORandDate, DatePrint;
    double Amount = 0;

    void LoadList();

    QString searchText() const;
    void setSearchText(const QString& t);
    QString orText() const;
    void setOrText(const QString& t);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* txtSearch;
    QPushButton* cmdSearch;
    QLabel* lblPatInfo[3];
    QLineEdit* txtName;
    QDateEdit* dtDateNow;
    QLineEdit* txtOR;
    QLineEdit* txtDeduction;
    QLineEdit* txtDateofPayment;  // a masked box "##/##/####"
    QLineEdit* txtPayment;
    QLineEdit* txtOriginalRefund;
    QLineEdit* txtRefund;
    QLineEdit* txtLastAmountEnter;
    QLineEdit* txtPaymentFor;
    QPlainTextEdit* txtEntry;
    QPushButton* cmdPrint;
    QPushButton* cmdDelete;
    QPushButton* cmdSave;
    QPushButton* cmdSavePrint;
    QPushButton* cmdClose;

    void cmdSearch_Click();
    /// Save; true when the allocation was stored.
    bool cmdSave_Click();
    void cmdSavePrint_Click();
    void cmdDelete_Click();
    void cmdPrint_Click();

    void clearFields();
    std::optional<payments::pettycash::Refundable> refundable_;
};
