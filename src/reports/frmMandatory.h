// "MANDATORY REPORT": the hospital's mandatory monthly report of a period, its eight sections generated
// or reloaded, corrected, stored and printed in a front and a back portion.
#pragma once

#include "MandatoryReport.h"
#include "MandatoryScreen.h"

class GridEntry;
class QPushButton;

/// The sections are grids of four columns (row number, item, NHIP, NONNHIP). Search generates them
/// for the period (LoadMandatoryData) or, when the period was stored and the user declines a new
/// record, reloads them (LoadMandatoryData_Exists); each print stores them first
/// (SaveStatisticsReport, one transaction) and opens report 14 or 15.
class frmMandatory : public MandatoryScreen {
    Q_OBJECT
public:
    explicit frmMandatory(QWidget* parent = nullptr);
    void loadScreen() override;

    /// Fills the sections from the statistics procedures and the month's newborn counts.
    void LoadMandatoryData();
    /// Fills the sections from the rows stored for the period.
    void LoadMandatoryData_Exists();
    /// Replaces the period's stored rows by the grids; false (without a message) when nothing was stored.
    bool SaveStatisticsReport() override;

    /// The grids' content by section letter (the seven stored sections).
    mandatory::Grids sectionRows() const;

protected:
    QVariantMap reportValues(bool front, const QDate& start, const QDate& end) const override;

private:
    void cmdSearch_Click();
    QPushButton* cmdSearch;
    GridEntry* geConfinement;
    GridEntry* geSurgical;
    GridEntry* geSterilization;
    GridEntry* geObstetrical;
    GridEntry* geCeasarian;
    GridEntry* geMortality;
    GridEntry* geReferrals;
    GridEntry* geNewborn;
    QPushButton* cmdClose;

    GridEntry* gridOf(QChar letter) const;
    void layOutGrids();
    /// Asks whether to generate anew when the period was stored; generates or reloads.
    void generateOrReload();
};
