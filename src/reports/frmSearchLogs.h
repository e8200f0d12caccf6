// The patient log search: a patient found by name or admission number, the claim's log shown and printed.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmSearchLogs : public ui::Screen {
    Q_OBJECT
public:
    explicit frmSearchLogs(QWidget* parent = nullptr);

    /// Each opening: an empty search by name, the grid laid out, the patient's fields empty.
    void loadScreen() override;

    /// Runs the search statement; no row clears the grid, rows are laid out and bound to it.
    void SearchPatients(const QString& text, const QString& mode);
    void SetPatientGridLayout();
    void ClearPatientInfo();
    /// Shows the log of the claim; a key without a claim leaves what is shown.
    void ShowPatientLogs(const QString& idNum);

private:
    void cmdSearch_Click();
    void flxPatList_DblClick();
    void cmdPrint_Click();
    QLineEdit* txtSearch;
    QCheckBox* chkByCode;
    QPushButton* cmdSearch0;
    ListGrid* flxPatList;
    QPlainTextEdit* txtLogs;
    QLabel* lblIDNum;
    QLabel* lblHospNum;
    QLabel* lblName;
    QPushButton* cmdPrint;

    QString mode() const;
    void search();
};
