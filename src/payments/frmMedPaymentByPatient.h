// Payments by patient: the claims of a period under-paid, over-paid or paid in full, and the payment
// record of each claim ticked.
#pragma once

#include "ScreenHost.h"

#include <QDate>

class ListGrid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

/// The kind and group of the list come with ReportType ("1" to "9"). Opened from the payment report
/// dialog (FromReport), the list shows what that dialog's search left, with its choices.
class frmMedPaymentByPatient : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString ReportType MEMBER ReportType)
    Q_PROPERTY(bool FromReport MEMBER FromReport)
    Q_PROPERTY(QDate StartDate MEMBER StartDate)
    Q_PROPERTY(QDate EndDate MEMBER EndDate)
    Q_PROPERTY(QString MedType MEMBER MedType)
    Q_PROPERTY(QString PatientType MEMBER PatientType)
    Q_PROPERTY(bool ViewAll MEMBER ViewAll)
public:
    explicit frmMedPaymentByPatient(QWidget* parent = nullptr);
    void loadScreen() override;

    QString ReportType;
    bool FromReport = false;
    QDate StartDate, EndDate;
    QString MedType, PatientType;
    bool ViewAll = false;

    // public: the benchmarks time it directly
    void cmdSearch_Click();
    void LoadPatientList();
    void Grid_Init();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QComboBox* cmbType;
    QComboBox* cmbPatientType;
    QCheckBox* chkViewAll;
    QDateEdit* dpStart;
    QDateEdit* dpEnd;
    QPushButton* cmdSearch;
    ListGrid* grdMedPayment;
    QLabel* Label3;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;

    void grdMedPayment_Click();
    void cmdPrint_Click();
};
