// "Mandatory Report ": the older statistics screen, four sections typed by the user, stored for a period
// beside the mandatory report's rows and printed through reports 14 and 15.
#pragma once

#include "MandatoryReport.h"
#include "ScreenHost.h"

class GridEntry;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

/// Sections: deliveries (one row, its label in column 0), caesarean cases, adverse drug reactions and
/// referrals (five rows each), stored under "A" to "D". A change of either date reloads the period's
/// stored rows; each print stores the sections first (one transaction) and opens the report.
class frmStatistics : public ui::Screen {
    Q_OBJECT
public:
    explicit frmStatistics(QWidget* parent = nullptr);
    void loadScreen() override;

    QGroupBox* fraPeriod;
    QDateEdit* dpStart;
    QDateEdit* dpEndDate;
    QCheckBox* chkNewFormat;
    GridEntry* geDelivery;
    GridEntry* geCeasarian;
    GridEntry* geAdverseDrug;
    GridEntry* geReferrals;
    QPushButton* cmdFront;
    QPushButton* cmdBack;

    /// Fills the sections from the rows stored for the period (it generates nothing).
    void LoadMandatoryData();
    /// Replaces the period's stored rows by the four sections; false (with a message) when nothing was stored.
    bool SaveStatisticsReport();
    bool cmdFront_Click();
    bool cmdBack_Click();
    /// The period check of the picker being left, as the mandatory report's.
    bool dpValidate(QDateEdit* picker);
    mandatory::Grids sectionRows() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void layOutGrids();
    bool print(bool front);
    bool loading_ = false;
};
