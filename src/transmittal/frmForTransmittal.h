// The list of claims for transmittal: the claims ready for the transmittal the Transmittal Report is
// building, with the ones its list already holds marked; a click picks or unpicks a claim there.
#pragma once

#include "ScreenHost.h"

#include <QPointer>

class ListGrid;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class frmTransmittalReport;
namespace db {
class Recordset;
}

/// `frmForTransmittal` ("List of Patient For Transmittal"), opened modally by the Transmittal Report
/// with its ten inputs. It reads the database only; picks and staging go through the Transmittal
/// Report (`AddForTransmittal`, `GetRow`, `RowNumber`, `AddPatientToGrid`).
class frmForTransmittal : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString MemberType MEMBER MemberType)
    Q_PROPERTY(QString MemberSubType MEMBER MemberSubType)
    Q_PROPERTY(QString CaseType MEMBER CaseType)
    Q_PROPERTY(QString CaseTypeName MEMBER CaseTypeName)
    Q_PROPERTY(bool Refiled MEMBER Refiled)
    Q_PROPERTY(QString RefiledType MEMBER RefiledType)
    Q_PROPERTY(int PatientType MEMBER PatientType)
    Q_PROPERTY(bool isHemo MEMBER isHemo)
    Q_PROPERTY(bool isVoluntary MEMBER isVoluntary)
    Q_PROPERTY(QObject* Transmittal MEMBER Transmittal)
public:
    explicit frmForTransmittal(QWidget* parent = nullptr);
    void loadScreen() override;

    // ---- inputs
    QString MemberType, MemberSubType, CaseType, CaseTypeName, RefiledType;
    bool Refiled = false;
    int PatientType = 0;
    bool isHemo = false, isVoluntary = false;

    // ---- the list
    void LoadGrid();
    void LoadGridByPeriod();
    void Grid_Init();
    /// The row states: "2" for the claims the Transmittal Report's list holds, "0" for the others.
    void CompareGrid();

private:
    /// Picks ("0"), unpicks ("1") or refuses ("2") the claim of the row.
    void grdForTransmittal_Click(int row);
    void cmdSearchNew_Click();
    /// Stages the picked claims (not when refiling), then closes.
    void cmdExit_Click();

    QObject* Transmittal = nullptr;  // the opener, set through its property

    void cmdSearch_Click();
    void txtSearch_Change();
    void cmbSearch_Click();

    // ---- controls
    ListGrid* grdForTransmittal;
    QComboBox* cmbSearch;
    QLineEdit* txtSearch;
    QDateEdit* dtpStartDate;
    QDateEdit* dtpEndDate;
    QPushButton* cmdSearchNew3;
    QLabel* lblMemberType;
    QLabel* lblFrom;  // "From" and "to": the period fields' captions
    QLabel* lblTo;
    QGroupBox* Frame5;
    QRadioButton* optOptions[3];  // Employed, Pensioner, Self Employed (Indigent)
    QPushButton* cmdExit;
    QPushButton* cmdSearch;

    frmTransmittalReport* report() const;
    ListGrid* reportGrid() const;
    void setState(int row, const QString& state);
    void show(const db::Recordset& rs);
    QString memberTypeName_;
};
