// The doctors' fee payment: each doctor's share of one receipt of a claim.
#pragma once

#include "Money.h"
#include "ScreenHost.h"

#include <QDate>
#include <QSet>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

/// "Doctors List": the claim's doctors (`Medic_DoctorList_Patient`) with their payment, VAT, taxable
/// fee, tax rate, withholding tax and net under the receipt `ORNumber`. The cells are edited through
/// `txtDocAmount` laid over them; Enter in Payment computes the row, in Tax Rate the withholding tax
/// and net. Save writes, in one transaction, the rows entered in this showing and those already
/// recorded under the receipt.
class frmDoctorListPatient : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IDNumber MEMBER IDNumber)
    Q_PROPERTY(QString ORNumber MEMBER ORNumber)
    Q_PROPERTY(QDate DatePaid MEMBER DatePaid)
    Q_PROPERTY(QString DoctorID MEMBER DoctorID)
    Q_PROPERTY(QString DoctorName MEMBER DoctorName)
    Q_PROPERTY(Money DoctorsAmount MEMBER DoctorsAmount)
public:
    enum Column { ColID, ColDoctor, ColAmount, ColPayment, ColVAT, ColTaxable, ColRate, ColWTax, ColNet, ColumnCount };

    explicit frmDoctorListPatient(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IDNumber;
    QString ORNumber;
    QDate DatePaid;
    QString DoctorID;
    QString DoctorName;
    Money DoctorsAmount;

    void LoadDoctors(const QString& idNum, const QString& search, const QString& orNumber);
    void FormatGrid();
    /// The hospital's switch isAutoComputeTaxPF (off without a row).
    static bool IsAutoComputeTax();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* txtORNumber;
    QLabel* lblHospPayment;
    QGroupBox* Frame2;
    QDateEdit* dtdate;
    QTableWidget* gridDoctors;
    QLineEdit* txtDocAmount;
    QPushButton* cmdAddPayment;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QPushButton* cmdSelect;

    /// Lays the editor over the current cell (columns Payment to NET); other columns hide it.
    void ShowDocAmount();
    /// Enter in the editor: the cell takes its value; Payment computes the row, Tax Rate the tax.
    void editorEntered();

    void cmdAddPayment_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdSelect_Click();

    void computeRow(int row);
    void computeRate(int row);
    void moveRow(int delta);
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    /// Rows whose payment was entered in this showing; rows recorded under the receipt when loaded.
    QSet<int> entered_, carried_;
    bool showing_ = false;
};
