// "MANDATORY REPORT": the hospital's mandatory monthly report of a period, its eight sections generated
// or reloaded, corrected, stored and printed in a front and a back portion.
#pragma once

#include "MandatoryReport.h"
#include "ScreenHost.h"

class GridEntry;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

/// The sections are grids of four columns (row number, item, NHIP, NONNHIP). Search generates them
/// for the period (LoadMandatoryData) or, when the period was stored and the user declines a new
/// record, reloads them (LoadMandatoryData_Exists); each print stores them first
/// (SaveStatisticsReport, one transaction) and opens report 14 or 15.
class frmMandatory : public ui::Screen {
    Q_OBJECT
public:
    explicit frmMandatory(QWidget* parent = nullptr);
    void loadScreen() override;

    QGroupBox* fraPeriod;
    QDateEdit* dpStart;
    QDateEdit* dpEndDate;
    QPushButton* cmdSearch;
    QCheckBox* chkNewFormat;
    GridEntry* geConfinement;
    GridEntry* geSurgical;
    GridEntry* geSterilization;
    GridEntry* geObstetrical;
    GridEntry* geCeasarian;
    GridEntry* geMortality;
    GridEntry* geReferrals;
    GridEntry* geNewborn;
    QPushButton* cmdFront;
    QPushButton* cmdBack;
    QPushButton* cmdClose;

    /// Fills the sections from the statistics procedures and the month's newborn counts.
    void LoadMandatoryData();
    /// Fills the sections from the rows stored for the period.
    void LoadMandatoryData_Exists();
    /// Replaces the period's stored rows by the grids; false (with a message) when nothing was stored.
    bool SaveStatisticsReport();

    void cmdSearch_Click();
    /// Re-validation, save, then report 14 (front) or 15 (back); false when no report opened.
    bool cmdFront_Click();
    bool cmdBack_Click();
    /// The period check of the picker being left: false (after the message) when the start is later
    /// than the end, and the focus goes back to that picker.
    bool dpValidate(QDateEdit* picker);

    /// The grids' content by section letter (the seven stored sections).
    mandatory::Grids sectionRows() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    GridEntry* gridOf(QChar letter) const;
    void layOutGrids();
    /// Asks whether to generate anew when the period was stored; generates or reloads.
    void generateOrReload();
    bool print(bool front);
};
