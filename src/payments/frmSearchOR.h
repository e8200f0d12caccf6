// The receipt search: the insurer's receipts of a period as the cashier recorded them.
#pragma once

#include "Money.h"
#include "ScreenHost.h"

#include <QVariant>

class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;

/// "OR List": the receipts of the period of its two date pickers, one row per receipt and payer code,
/// from the cashier's lines (`Billing.tbBillOPDailyOut`) by client. A double-click or "Select Item"
/// picks the current row (`OK`, `ORNumber`, `ORAmount`); Cancel and the exit button pick nothing.
class frmSearchOR : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(bool OK READ ok)
    Q_PROPERTY(QString ORNumber MEMBER ORNumber)
    Q_PROPERTY(Money ORAmount MEMBER ORAmount)
public:
    explicit frmSearchOR(QWidget* parent = nullptr);
    void loadScreen() override;

    bool ok() const { return OK_; }
    QString ORNumber;
    Money ORAmount;

    /// The receipts of the pickers' period; a period without receipts leaves the rows as they were.
    void LoadReceipts();
    void InitReceiptGrid();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPushButton* cmdExit;
    QDateEdit* dpStart;
    QDateEdit* dpEnd;
    QWidget* picButton;
    QFrame* shapeSwitch;  // the highlight behind the label clicked last
    QLabel* imgArrow;     // the arrow beside it
    QPushButton* lblSelect;
    QPushButton* lblSearch;
    QPushButton* lblCancel;
    QTreeWidget* grdOR;
    QPushButton* cmdGrid[3];  // "OR Number", "OR DATE", "OR AMOUNT" over the grid's columns
    QLabel* lblResult;

    /// Picks the current row (when its receipt is not empty) and closes.
    void pick();
    void lblCancel_Click();

    void periodChanged(QDateEdit* changed);
    /// Moves the highlight and the arrow to the label.
    void markCommand(QPushButton* label);
    /// Underlines the label under the mouse (none: every underline goes).
    void underline(QPushButton* label);
    bool OK_ = false;
};
