// The logbook dialogs: a period and the logbook's starting number (and, for the insurer's summary
// logbook, the patients remaining from the previous month). One form for three dialogs.
#pragma once

#include "DialogPlans.h"
#include "ReportDialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

/// frmReportLog (laboratory, X-ray, operating room; prepares the user's rows), frmReportLogNew
/// (admission, emergency room) and frmReportLogOthers (the insurer's logbook, detailed or summary).
class LogbookDialog : public ReportDialog {
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
public:
    LogbookDialog(reports::logbook::Kind kind, const QString& name, QWidget* parent = nullptr);
    void loadScreen() override;

    int ReportType = 0;

    /// The patients remaining from the previous month of the date, "0" when the lookup has no row.
    static QString GetRemainingPreviousMonth(const QDate& day);

private:
    /// Generate; `part2` for "&Generate Part2".
    void cmdGenerate_Click(bool part2 = false);
    QGroupBox* Frame1;     // "&Starting Number"
    QLineEdit* txtNumber;  // digits only
    QGroupBox* Period;
    QDateEdit* dpStart;
    QDateEdit* dpEnd;
    QGroupBox* Frame1_1 = nullptr;     // frmReportLogOthers: "&Previous Month"
    QLineEdit* txtPrevious = nullptr;  // frmReportLogOthers
    QPushButton* cmdGenerate;
    QPushButton* cmdGenerate1 = nullptr;  // frmReportLogOthers: "&Generate Part2"
    QPushButton* cmdClose;

    reports::logbook::Kind kind_;
};

class frmReportLog : public LogbookDialog {
    Q_OBJECT
public:
    explicit frmReportLog(QWidget* parent = nullptr);
};

class frmReportLogNew : public LogbookDialog {
    Q_OBJECT
public:
    explicit frmReportLogNew(QWidget* parent = nullptr);
};

class frmReportLogOthers : public LogbookDialog {
    Q_OBJECT
public:
    explicit frmReportLogOthers(QWidget* parent = nullptr);
};
