// frmOverMedication: "Updates Over Medication", the allowed quantity, amount and HMO flag of a claim's
// slashing work rows of one department.
#pragma once

#include "OverMedicationScreen.h"

/// Shows the claim's work rows (`IdNum`) of the department `Department` ("PHARMA" the pharmacy's rows,
/// "BILLING" the others), lets the user edit their allowed values and HMO flags, and on Update writes
/// the changed rows in one transaction and closes.
class frmOverMedication : public OverMedicationScreen {
    Q_OBJECT
    Q_PROPERTY(QString Department MEMBER Department)
public:
    explicit frmOverMedication(QWidget* parent = nullptr);
    void loadScreen() override;

    QString Department;

    void Load_Grid();
    void Grid_Init();
    void HideOtherDepartmentRows();
    /// Double-click or Space on the grid: the HMO cell of the current row turns.
    void toggleHmo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdUpdate_Click();

    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdCancel = nullptr;
};
