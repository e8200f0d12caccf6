// frmOverMedicationNew: "Update Over Medication", the allowed quantity and amount of one user's slashing
// work rows of a claim, narrowed to a charge category.
#pragma once

#include "OverMedicationScreen.h"

#include <array>

class QRadioButton;

/// Shows the work rows of `UserID` for the claim `IdNum` of the category chosen under "Search by:",
/// lets the user edit their allowed values, and writes the changed rows ("&Update", the screen stays)
/// or every row ("Update/&Exit", then closes), each write in one transaction.
class frmOverMedicationNew : public OverMedicationScreen {
    Q_OBJECT
    Q_PROPERTY(QString UserID MEMBER UserID)
public:
    explicit frmOverMedicationNew(QWidget* parent = nullptr);
    void loadScreen() override;

    QString UserID;

    /// The category code of the chosen option: "0" all, "1" to "4" a position.
    QString category() const;
    void Load_Grid();
    void Grid_Init();

private:
    void cmdSave_Click();
    void cmdUpdate_Click();

    std::array<QRadioButton*, 5> optSearch{};  // All, Room and Board, Drugs, Xray/Lab/Others, OR
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdCancel = nullptr;

    void reload();
};
