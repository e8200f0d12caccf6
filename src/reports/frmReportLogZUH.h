// The logbook dialog of client ZUH (admission and laboratory logbooks from a case and page number) and the
// doctors' remittance and voucher reports of every client.
#pragma once

#include "DialogPlans.h"
#include "ReportDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmReportLogZUH : public ReportDialog {
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
    Q_PROPERTY(int FormHeight MEMBER FormHeight)
public:
    explicit frmReportLogZUH(QWidget* parent = nullptr);
    void loadScreen() override;

    int ReportType = 0;
    /// The reports window's height for this showing, in twips; 0: the dialog's own.
    int FormHeight = 0;

private:
    void cmdGenerate_Click();
    QGroupBox* fraPatientType;
    QRadioButton* optPatientType0;  // "Inpatient"
    QRadioButton* optPatientType1;  // "Outpatient"
    QGroupBox* Period;
    QDateEdit* dpStart;
    QDateEdit* dpEnd;
    QGroupBox* Frame2;
    QLabel* Animation1;
    QGroupBox* Frame3;
    QLineEdit* txtStartCase;
    QLineEdit* txtStartPage;
    QPushButton* cmdGenerate0;
    QPushButton* cmdClose;
};
