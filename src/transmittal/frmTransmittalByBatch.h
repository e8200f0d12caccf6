// Transmittal by batch: the numbers given on a transmittal date, the claims of each, the reprint of a
// number's letter, giving an existing number to claims of the date without one, taking claims out of
// their transmittal and the date a number was submitted to the insurer.
#pragma once

#include "ScreenHost.h"

#include <QDate>

class ListGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

/// `frmTransmittalByBatch` ("Transmittal by Batch"), opened by the Transmittal Report's reprint
/// command with no property. It allocates no new number: every number it shows or writes is one that
/// claims of the date already carry.
class frmTransmittalByBatch : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(int MedicType MEMBER MedicType)
    Q_PROPERTY(int CaseType MEMBER CaseType)
    Q_PROPERTY(QDate TransDate MEMBER TransDate)
    Q_PROPERTY(int PatientType MEMBER PatientType)
    Q_PROPERTY(QString BatchType MEMBER BatchType)
    Q_PROPERTY(QString CaseTypeName MEMBER CaseTypeName)
    Q_PROPERTY(bool DirectFile MEMBER DirectFile)
    Q_PROPERTY(bool OutRightDeduction MEMBER OutRightDeduction)
    Q_PROPERTY(int Refiled MEMBER Refiled)
    Q_PROPERTY(QString TransMemType MEMBER TransMemType)
public:
    explicit frmTransmittalByBatch(QWidget* parent = nullptr);
    void loadScreen() override;

    // ---- properties
    int MedicType = 0;
    int CaseType = 0;
    QDate TransDate;
    int PatientType = 0;
    QString BatchType;
    QString CaseTypeName;
    bool DirectFile = false;
    bool OutRightDeduction = false;
    int Refiled = 0;
    QString TransMemType;

    /// The member-type code (the combo's position plus one; a case type's where transmittals go by case type).
    QString memberTypeCode() const;
    /// The reload of every list (date, type, Refiled and refile-kind changes).
    void reload();

    // ---- the number lists
    void LoadGrid();
    void Init_Grid();
    void Init_Grid2();
    void ClearGrid_Transnum();
    /// The chosen number: column 1 of the ticked (current) row of the number list, trimmed.
    QString chosenBatch() const;

    // ---- the claim lists
    void LoadTransmittalList();
    void Grid_InitTransmittal();
    void ClearGrid();
    void LoadTransmittalList2();

    // ---- the submission date
    void SubmissionDate();

private:
    // ---- the commands: the number lists, the claim lists, the submission date, the reprint
    void grdBatch_Click(int row);
    void grdBatch2_Click(int row);
    /// Takes the clicked claim out of its transmittal (when the hospital allows it), after a question.
    void grdTransmittalList_Click(int row);
    void grdTransmittalList2_Click(int row);
    /// Gives the ticked number to the ticked claims without a number, in one transaction.
    void cmdUpdate_Click();
    void chkSubmitDate_Click();
    void cmdSaveSubmit_Click();
    void cmdGenerate_Click();
    /// Refiled ticked enables RTH and Denied; unticked disables and clears them; then the lists reload.
    void chkRefile_Click();

    // ---- controls
    QDateEdit* dpTransDate;
    QLabel* Label2;
    QComboBox* cmbType;
    QCheckBox* chkRefile;
    QRadioButton* optRefiled[2];  // RTH, Denied
    QRadioButton* OptCancer[5];   // Hemo, Radio Therapy, Chemo, Other, TP
    QGroupBox* Frame2;
    QRadioButton* optAll[4];  // All, I.P., O.P., Package
    QWidget* fraRAVO;
    QCheckBox* chkHemo;
    QCheckBox* chkVoluntary;
    QCheckBox* chkEClaims;
    QTabWidget* tabTransmittal;
    ListGrid* grdBatch;
    ListGrid* grdTransmittalList;
    ListGrid* grdBatch2;
    ListGrid* grdTransmittalList2;
    QPushButton* cmdUpdate;
    QCheckBox* chkSubmitDate;
    QDateEdit* dtSubmitDate;
    QPushButton* cmdSaveSubmit;
    QPushButton* cmdGenerate;
    QPushButton* cmdClose;

    bool caseTypes() const;
    int chosenView() const;  // the ticked patient-type option, -1 none
    QString refileCode() const;
    void setTick(ListGrid* grid, int row, int flagCol, bool ticked);
    bool loading_ = false;
};
