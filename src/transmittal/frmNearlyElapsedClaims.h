// The nearly elapsed claims: the claims whose filing period is about to end, one member type at a
// time, with the way to their data entry, their Parts III and IV, the transmittal and a printed list.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QComboBox;
class QPushButton;

/// `frmNearlyElapsedClaims` ("Nearly Elapsed Patient"), opened by the main window's notification. Which
/// claims are nearly elapsed is the rule of `Medic_CheckNearlyElapsedClaims`, the one the notification
/// asks; the window passes the member type code.
class frmNearlyElapsedClaims : public ui::Screen {
    Q_OBJECT
public:
    explicit frmNearlyElapsedClaims(QWidget* parent = nullptr);
    void loadScreen() override;

    /// The member type code: the chosen entry's position plus one; "" when none (typed text).
    QString memberTypeCode() const;
    /// Enables Data Entry, Print Part 3 and 4 and Transmittal Report only for a user with the right
    /// their main-window commands need (rights::mayUse); run at each showing. The commands check it too.
    void applyRights();
    void LoadGrid();
    void Grid_Init();
    /// The claim key of the selected line ("" when no claim is selected).
    QString selectedClaim() const;

private:
    void cmdDataEntry_Click();
    /// Prepares the claim's charges under its computing user, marks its Parts III and IV printed (one
    /// transaction) and shows them.
    void cmdPart34_Click();
    void cmdTransmittal_Click();
    void cmdPrint_Click();

    QComboBox* cmbType;
    ListGrid* grdElapsed;
    QPushButton* cmdDataEntry;
    QPushButton* cmdPart34;
    QPushButton* cmdTransmittal;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;

    /// False, with a message, when no claim is selected.
    bool claimSelected() const;
};
