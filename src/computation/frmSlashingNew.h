// frmSlashingNew: "Slashing of Items", the tagging of a claim's charge items compensable or not, with
// the hand-back of the insurer's amounts to the computation screen that opened it.
#pragma once

#include "SlashingScreen.h"

class QComboBox;
class QGroupBox;
class QPushButton;

/// Lists the claim's charge items (`IdNum`), copies them into the claim's slashing work rows at
/// Activate, tags an item compensable or not at each double-click (or Space) with the derived tables
/// rebuilt, and on Close hands the totals back to `Receiver`, the computation screen that opened it.
/// The rules and the statements are the slashing core's (SlashingCore.h); this screen shows them.
class frmSlashingNew : public computation::SlashingScreen {
    Q_OBJECT
    Q_PROPERTY(QString Department MEMBER Department)
    Q_PROPERTY(bool Refreshed MEMBER Refreshed)
public:
    explicit frmSlashingNew(QWidget* parent = nullptr);
    void loadScreen() override;

    QString Department;
    bool Refreshed = false;

    // screen state
    bool IsUntouched = true;

    /// The insurer's amount of a position's dump charges into the receiving grid.
    void ComputeDumpChargeTotals(const QString& position);

private:
    void cmdActivate_Click() override;
    void cmdUpdate_Click() override;
    void cmdExit_Click() override;
    void grdCompensable_DblClick() override;
    void cmbSearch_Click(int index) override;
    void cmdPrint_Click();

    QPushButton* cmdPrint = nullptr;

    void LoadCompensableGrid();
    void LoadSavedCompensable();
    void ShowCompensableMarks() override;
    void HideOtherDepartmentRows();
    void ShowPrint();
    void AutoComputation();
    /// Activation's and Update Charges' reload: the work rows listed, marked, hidden, totalled, the
    /// derived tables rebuilt.
    void reloadSaved();
};
