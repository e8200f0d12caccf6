// The monthly summary of activities: a month's patients carried over, admitted, discharged and remaining,
// generated or read back, corrected and printed as report 35.
#pragma once

#include "ScreenHost.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

/// Generate asks the stored-procedure figures afresh (one transaction) or, after No to the question,
/// reads the month's stored record; the boxes may then be corrected and Print hands their texts to
/// report 35 through clsSummary. Nothing typed is written to the database.
class frmMonthlySummary : public ui::Screen {
    Q_OBJECT
public:
    explicit frmMonthlySummary(QWidget* parent = nullptr);
    void loadScreen() override;

    /// Sets the six figure boxes to "0"; the director stays.
    void ClearText();
    /// Runs the figure procedures for the month (afresh unless `existing`) and fills the boxes.
    void GenerateData(const QDate& month, bool existing);

private:
    /// Generate: question, figures, the total, "Finished Processing...". False when it failed.
    bool cmdGenerate_Click();
    /// Enter in txtPrevMo: remaining = admitted + previous month − total discharged.
    bool txtPrevMo_Enter();
    /// Print: clsSummary from the boxes, then report 35.
    void cmdPrint_Click();
    void dtDate_Change();

    QLabel* lblTitle;
    QDateEdit* dtDate;
    QLabel* lblFirst;
    QLineEdit* txtPrevMo;
    QLabel* Label1;
    QLineEdit* txtAdmitted;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* txtNHIP;
    QLabel* Label4;
    QLineEdit* txtDischaged;
    QLabel* Label6;
    QLineEdit* txtTotalDischaged;
    QLabel* Label7;
    QLineEdit* txtRemaining;
    QLabel* Label8;
    QLineEdit* txtDirector;
    QProgressBar* progBar1;
    QPushButton* cmdGenerate;
    QPushButton* cmdPrint;
    QPushButton* cmdExit;
};
