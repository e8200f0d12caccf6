// "Search Signatory": the claim signature form of one claim, and "Signatory List", its signatory search.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QLineEdit;
class QPushButton;

/// Prints the claim signature form (report 85) once for every three doctors with a fee, with the
/// signatory chosen or typed.
class frmLoadSignatory : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
    Q_PROPERTY(QString TempIDNum MEMBER TempIDNum)
    Q_PROPERTY(QString TempPatientName MEMBER TempPatientName)
    Q_PROPERTY(QString UserID MEMBER UserID)
public:
    explicit frmLoadSignatory(QWidget* parent = nullptr);
    void loadScreen() override;

    int ReportType = 0;
    QString TempIDNum, TempPatientName, UserID;

private:
    void cmdSearch_Click();
    void cmdPrint_Click();
    QLineEdit* txtAsignatoryCode;
    QLineEdit* txtSignatory;
    QPushButton* cmdSearch;
    QPushButton* cmdPrint;
};

/// The signatories whose name begins with the typed text; "Select" or a double click hands the
/// row's code and name back (`SelectedCode`, `SelectedName`; empty when nothing was picked).
class frmSignatoryList : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString SelectedCode READ selectedCode)
    Q_PROPERTY(QString SelectedName READ selectedName)
public:
    explicit frmSignatoryList(QWidget* parent = nullptr);
    void loadScreen() override;

    QString selectedCode() const { return code_; }
    QString selectedName() const { return name_; }

    void LoadList(const QString& text);

private:
    void cmdSelect_Click();
    ListGrid* flxSignatory;
    QLineEdit* txtSearch;
    QPushButton* cmdSearch;
    QPushButton* cmdSelect;

    QString code_, name_;
};
