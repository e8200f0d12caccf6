// "Medicare Logbook": the general report dialog, a period and the few options its fifty reports need.
#pragma once

#include "DialogPlans.h"
#include "ReportDialog.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmReportOthers : public ReportDialog {
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(int PatientType MEMBER PatientType)
    Q_PROPERTY(int strtype MEMBER strtype)
    Q_PROPERTY(QString ClericalError MEMBER ClericalError)
    Q_PROPERTY(QString AdditionalDoc MEMBER AdditionalDoc)
public:
    explicit frmReportOthers(QWidget* parent = nullptr);
    void loadScreen() override;

    int ReportType = 0;
    QString IdNum;
    int PatientType = 0;
    int strtype = 0;
    QString ClericalError;
    QString AdditionalDoc;

    /// The inputs of a Generate as the controls hold them.
    reports::others::Inputs inputs() const;

private:
    void cmdGenerate_Click();
    QGroupBox* frmRefnum;
    QLineEdit* txtRefnum;
    QGroupBox* Period;
    QDateEdit* dpStart;
    QDateEdit* dpEnd;
    QGroupBox* frmPatientTypeNew;
    QComboBox* cmbPatientTypeNew;
    QGroupBox* frmMedType;
    QComboBox* cmbType;
    QGroupBox* fraType;
    QComboBox* cmbPatientType;  // in fraType: "INPATIENT", "ER/ HEMO"; nothing reads it
    QRadioButton* optOptIn;
    QRadioButton* optOut;
    QRadioButton* OptAll;
    QPushButton* cmdGenerate1;
    QPushButton* cmdClose;

    int memberTypeCode_ = 0;  // the code of the member type's name; kept when a name matches none
};
