// The members of the period report dialogs that add a property or an input of their own: the payment
// list range, the yearly reports, the doctors' fee summary, the doctor and operating-room dialogs, the
// newer dialog, the financial report and the underpayment summary.
#pragma once

#include "PeriodDialog.h"

class QLineEdit;
class QRadioButton;

/// `frmReportRange`: the payment lists by date of the batch payment entry; its caption is the opener's.
class frmReportRange : public PeriodDialog {
    Q_OBJECT
    Q_PROPERTY(QString WhatReport MEMBER WhatReport)
public:
    frmReportRange();
    QString WhatReport;
};

/// `frmReportAllYear`. `CensusReport` (ours) tells the census details from the grouped aging, which
/// both open it with ReportType 3.
class frmReportAllYear : public PeriodDialog {
    Q_OBJECT
    Q_PROPERTY(bool CensusReport MEMBER CensusReport)
public:
    frmReportAllYear();
    bool CensusReport = false;
};

/// `frmReportPatientType`: the doctors' fee summary, whose report reads the patient type from the list
/// `Combo1` while the dialog stays open beneath the viewer.
class frmReportPatientType : public PeriodDialog {
    Q_OBJECT
public:
    frmReportPatientType();
    /// Generate; with no patient type chosen, "All" first.
    void Generate() override;
};

/// `frmReportRangeWithDoc`: a period and one doctor, picked through the doctor search.
class frmReportRangeWithDoc : public PeriodDialog {
    Q_OBJECT
public:
    frmReportRangeWithDoc();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void loadMore() override;

private:
    /// The doctor search with an empty text; the doctor picked fills both boxes, else both are emptied.
    void cmdDoctor_Click();

    QLineEdit* txtDoctorID = nullptr;
    QLineEdit* txtDoctor = nullptr;
    QPushButton* cmdDoctor = nullptr;
};

/// `frmReportOR`: the monthly operations report of one operating-room section. The report reads the
/// dialog's `ReportDate` and `SectionID`, which the dialog offers while it lives.
class frmReportOR : public PeriodDialog {
    Q_OBJECT
    Q_PROPERTY(QString ReportDate MEMBER ReportDate)
    Q_PROPERTY(QString SectionID MEMBER SectionID)
public:
    frmReportOR();
    QString ReportDate, SectionID;
    /// Adds the operating-room sections to the list ("SectionID - SectionName") and chooses the first.
    void LoadOptionCombo();
    /// Generate: the date and the section kept for the report, then the report.
    void Generate() override;

protected:
    void loadMore() override;

private:
    QComboBox* cmbOption = nullptr;
};

/// `frmReportOthersNew`: fifteen reports of a period, three of them by member type.
class frmReportOthersNew : public PeriodDialog {
    Q_OBJECT
public:
    frmReportOthersNew();

protected:
    void loadMore() override;
};

/// `frmReportFinancial`: reports of a period; the financial report on unclaimed refunds also takes an
/// account, a report kind and a format.
class frmReportFinancial : public PeriodDialog {
    Q_OBJECT
public:
    frmReportFinancial();
    /// Fills the company list (`Medic_GetCompany`); the two dates are not used.
    void LoadCompanyCombo(const QString& start = {}, const QString& end = {});
    reports::period::Financial financial() const;

protected:
    void loadMore() override;

private:
    QRadioButton *optCompany = nullptr, *optPersonal = nullptr;
    QComboBox* cboCompany = nullptr;
    QRadioButton *optAll = nullptr, *optPaid = nullptr, *optUnPaid = nullptr, *optRefund = nullptr;
    QRadioButton *OptNew = nullptr, *OptOld = nullptr;
};

/// `frmReportCompany`: the summary of insurer underpayments of all companies, one company or one patient.
class frmReportCompany : public PeriodDialog {
    Q_OBJECT
public:
    frmReportCompany();
    /// The company list of a period (`Medic_GetMedicareCompanyWithPHICUnderPaid`).
    void LoadCompanyCombo(const QString& start, const QString& end);
    /// The section's users in both name lists.
    void LoadUsersCombo();
    /// Generate (either button): the plan, or the dialog's message asking for the hospital number.
    void Generate() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void loadMore() override;

private:
    void chkAll_Click();
    void chkPersonal_Click();

    QCheckBox *chkAll = nullptr, *chkPersonal = nullptr, *chkRefunded = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QComboBox *cboCompany = nullptr, *cboPrepared = nullptr, *cboChecked = nullptr;
    QPushButton* cmdLoad = nullptr;
    QLineEdit* txtNumber = nullptr;
};
