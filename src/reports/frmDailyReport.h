// "Daily Report": one date, and the one-day report of the kind the caller chose.
#pragma once

#include "DialogPlans.h"
#include "ReportDialog.h"

class QGroupBox;
class QPushButton;

class frmDailyReport : public ReportDialog {
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
    Q_PROPERTY(QString strtype MEMBER strtype)
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString PatientType MEMBER PatientType)
    Q_PROPERTY(QString ClericalError MEMBER ClericalError)
    Q_PROPERTY(QString AdditionalDoc MEMBER AdditionalDoc)
public:
    explicit frmDailyReport(QWidget* parent = nullptr);
    void loadScreen() override;

    int ReportType = 0;
    QString strtype, IdNum, PatientType, ClericalError, AdditionalDoc;  // kept, never read

private:
    void cmdGenerate_Click();
    QGroupBox* Period;
    QDateEdit* dpStart;
    QPushButton* cmdGenerate1;
    QPushButton* cmdClose;
};
