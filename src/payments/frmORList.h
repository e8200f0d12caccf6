// The receipt and voucher lists: the insurer's official receipts (or accounts-payable vouchers), the
// claims each paid, and the payment report of the selected one.
#pragma once

#include "ReceiptList.h"
#include "ScreenHost.h"

class ListGrid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

/// Opened from the reports window with the report description (DescriptionType) and the report
/// (ReportType: 1 refundable, 2 payment register, 3 schedule of under-payment per receipt).
class frmORList : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(int DescriptionType MEMBER DescriptionType)
    Q_PROPERTY(int ReportType MEMBER ReportType)
public:
    explicit frmORList(QWidget* parent = nullptr);
    void loadScreen() override;

    int DescriptionType = 0;
    int ReportType = 0;

    /// Fills the receipt list by the three switches; with rows, loads the patients of row 1.
    void LoadORList(const QString& memberType, const QString& searchKey, const QDate& start, const QDate& end);
    void LoadORDetails(const QString& number, const QString& memberType);
    void LoadAPVDetails(const QString& number, const QString& memberType);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QComboBox* cmbType;
    QCheckBox* chkAll;  // every member type
    QRadioButton* OptByOR;
    QRadioButton* optByAPV;
    QRadioButton* OptByDate;
    QCheckBox* chkAllOR;  // every receipt
    QCheckBox* chkDate;
    QLineEdit* txtSearch;
    QLabel* lblFrom;
    QDateEdit* dpStart;
    QLabel* lblTo;
    QDateEdit* dpEnd;
    QGroupBox* Frame1;
    ListGrid* flexMSHORList;
    QGroupBox* fraOrDetails;
    ListGrid* flexMSHORDetails;
    QGroupBox* frmDescription;
    QPlainTextEdit* txtDescription;
    QPushButton* cmdGenerate;
    QPushButton* cmdClose;

    void cmbType_Click();
    void chkAll_Click();
    void chkAllOR_Click();
    void chkDate_Click();
    void txtSearch_Change();
    void dpEnd_Change();
    void OptByOR_Click();
    void optByAPV_Click();
    void OptByDate_Click();
    void flexMSHORList_EnterCell();
    /// The patients of the receipt list's current row, by the mode; none with the "Date" option.
    void loadDetailsOfCurrentRow(bool caption);
    void cmdGenerate_Click();

    QString memberTypeCode() const;
    QString memberTypeName() const;
    payments::receiptlist::Mode mode() const;
    /// The pickers' dates (a date at the empty-date day means none).
    QDate startDate() const;
    QDate endDate() const;
    void showList(const payments::receiptlist::Query& q);
    void showDetails(const payments::receiptlist::Query& q);
    void loadDetailsOfRow1();
    void listEmptyLayout();
    void detailsEmptyLayout();
    void applyGenerateRule();
    void applyUntickRule();
    void disablePickers();
    void modeClicked(const QString& listCaption);
    bool loading_ = false;
};
