// frmSlashing: "SLASHING OF ITEMS", the first slashing screen: the current user's own work rows, tagged
// one by one, with the claim's compensable items rebuilt from them.
#pragma once

#include "SlashingScreen.h"

class QComboBox;
class QGroupBox;
class QPushButton;

/// Lists the claim's charge items (`IdNum`) for the current user, copies them into the user's work rows
/// at ACTIVATE, writes each tag to the user's row of that line with the compensable items rebuilt, and
/// on Close hands the totals back to `Receiver`, the computation screen that opened it.
class frmSlashing : public computation::SlashingScreen {
    Q_OBJECT
public:
    explicit frmSlashing(QWidget* parent = nullptr);
    void loadScreen() override;

    bool IsUntouched = true;
    bool HasItemRows = false;

protected:
    /// An in-patient list never tagged hands back to the all-case-rates screen for an admission on or
    /// after the all-case-rates date.
    bool namesAllCaseRates() const override;

private:
    void cmdActivate_Click() override;
    void cmdUpdate_Click() override;
    void cmdExit_Click() override;
    void grdCompensable_DblClick() override;
    void cmbSearch_Click(int index) override;
    void cmdDx_Click();

    QPushButton* cmdDx = nullptr;

    void loadList();
    void LoadCompensableGrid();
    void LoadSavedCompensable();
    void ShowCompensableMarks() override;
    void reloadSaved();
};
