// The claim status list of a period and its print.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QPushButton;

/// "Claim Status": the claims of the period with their transmittal, processed and received dates and
/// the reason of a denial; "Print" opens the report "STATUS OF CLAIMS" for the same period.
class frmStatusofClaims : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString StartDate MEMBER StartDate)
    Q_PROPERTY(QString EndDate MEMBER EndDate)
public:
    explicit frmStatusofClaims(QWidget* parent = nullptr);
    void loadScreen() override;

    /// The period, "mm/dd/yyyy", set by the report dialog.
    QString StartDate, EndDate;

    void LoadClaimStatus();
    void InitStatusGrid();

private:
    void cmdPrint_Click();

    ListGrid* grdClaimStatus;
    QPushButton* cmdPrint;
    QPushButton* cmdExit;
};
