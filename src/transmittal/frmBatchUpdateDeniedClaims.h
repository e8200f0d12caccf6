// Tagging old unpaid and underpaid claims as denied, many at a time.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

/// "Batch Update Claims for Denial": lists the old claims of a kind (underpaid with or without a
/// payment breakdown, or unpaid) with their totals, and tags the ticked ones as denied.
class frmBatchUpdateDeniedClaims : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString strtype MEMBER strtype)
public:
    explicit frmBatchUpdateDeniedClaims(QWidget* parent = nullptr);
    void loadScreen() override;

    /// The kind listed and updated: "2" underpaid with breakdown, "0" without, "1" unpaid; "" before
    /// the first search.
    QString strtype;

    void SetUpClaimsGrid();
    void ClearSelectionMarks();
    void GetList();
    void LoadInfo();

    bool isTicked(int row) const;

private:
    void cmdSearch_Click();
    void grdClaims_DblClick(int row);
    /// Asks "Tag N claims as denied?" and updates the ticked claims in one transaction; false when
    /// nothing was written.
    bool cmdBatchUpdate_Click();
    void chkSelectAll_Click();

    QGroupBox* Frame1;
    QRadioButton* optUnderPaid[2];
    QComboBox* cmbType;
    QPushButton* cmdSearch;
    ListGrid* grdClaims;
    QCheckBox* chkSelectAll;
    QPushButton* cmdBatchUpdate;
    QPushButton* Command1;
    QGroupBox* frmTotal;
    QLabel* lblClaim;
    QLabel* lblPayment;
    QLabel* lblBalance;
    QLabel* lblRemaining;

    void setTick(int row, bool ticked);
    void kindChanged();
};
