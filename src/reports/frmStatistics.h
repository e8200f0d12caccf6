// "Mandatory Report ": the older statistics screen, four sections typed by the user, stored for a period
// beside the mandatory report's rows and printed through reports 14 and 15.
#pragma once

#include "MandatoryReport.h"
#include "MandatoryScreen.h"

class GridEntry;

/// Sections: deliveries (one row, its label in column 0), caesarean cases, adverse drug reactions and
/// referrals (five rows each), stored under "A" to "D". A change of either date, and a click on either
/// picker, reloads the period's stored rows; each print stores the sections first (one transaction) and
/// opens the report.
class frmStatistics : public MandatoryScreen {
    Q_OBJECT
public:
    explicit frmStatistics(QWidget* parent = nullptr);
    void loadScreen() override;

    /// Fills the sections from the rows stored for the period (it generates nothing).
    void LoadMandatoryData();
    /// Replaces the period's stored rows by the four sections; false (with a message) when nothing was stored.
    bool SaveStatisticsReport() override;
    mandatory::Grids sectionRows() const;

protected:
    QVariantMap reportValues(bool front, const QDate& start, const QDate& end) const override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    /// LoadMandatoryData with its error shown (not while the opening sets the dates).
    void reload();
    GridEntry* geDelivery;
    GridEntry* geCeasarian;
    GridEntry* geAdverseDrug;
    GridEntry* geReferrals;

    void layOutGrids();
    bool loading_ = false;
};
