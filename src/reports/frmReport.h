// The payment status dialogs: frmReport (payment status, aging and the receivable reports, by member type
// and period) and frmReportWPatienttype (the payment-status lists by patient type as well).
#pragma once

#include "DialogPlans.h"
#include "ReportDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

/// What both dialogs share: View All, the member type, the period, Generate and Close.
class MemberTypeDialog : public ReportDialog {
    Q_OBJECT
    Q_PROPERTY(bool isUpdated MEMBER isUpdated)
public:
    MemberTypeDialog(const QString& name, const QString& generateCaption, QWidget* parent = nullptr);

    /// For the payment-status lists: true runs the "updated" procedure.
    bool isUpdated = false;

protected:
    QCheckBox* chkViewAll;
    QGroupBox* Frame1;
    QComboBox* cmbType;
    QGroupBox* Period;
    QDateEdit* dpStart;
    QDateEdit* dpEnd;

    /// The inputs back in their design state: the first member type, View All unticked and enabled,
    /// both dates today.
    void resetInputs();
    QVBoxLayout* layout_;
    QVBoxLayout* inputs_;  // where a dialog adds its own inputs, above the period

private:
    virtual void cmdGenerate_Click() = 0;
    QPushButton* cmdGenerate;
    QPushButton* cmdClose;
};

class frmReport : public MemberTypeDialog {
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
    Q_PROPERTY(QString PatientType MEMBER PatientType)
public:
    explicit frmReport(QWidget* parent = nullptr);
    void loadScreen() override;

    int ReportType = 0;
    /// "I" or "O" of the doctors' receivable; handed on with every later report.
    QString PatientType;

    reports::status::Inputs inputs() const;

private:
    void cmdGenerate_Click() override;
    QCheckBox* chkPerDoctor;
};

class frmReportWPatienttype : public MemberTypeDialog {
    Q_OBJECT
    Q_PROPERTY(QString ReportType MEMBER ReportType)
public:
    explicit frmReportWPatienttype(QWidget* parent = nullptr);
    void loadScreen() override;

    QString ReportType;

    reports::bytype::Inputs inputs() const;

private:
    void cmdGenerate_Click() override;
    QGroupBox* Frame2;
    QComboBox* cmbPatientType;
};
