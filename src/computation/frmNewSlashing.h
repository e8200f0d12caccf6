// frmNewSlashing: "SLASHING OF ITEMS" of the setting SlashingForm "3": tags kept in the list until Save,
// the late charges after the user's slashing, and Recompute for a fresh slashing.
#pragma once

#include "SlashingScreen.h"

#include <QDateTime>
#include <array>

class ListGrid;
class QGroupBox;
class QPushButton;
class QRadioButton;

/// Lists the claim's charge items (`IdNum`) for the current user, copies them into the user's work rows
/// at ACTIVATE, tags them in the list and saves every listed row's tag for the user on Save (one
/// transaction), lists the late charges after the user's slashing, and on Exit (or any closing) asks to
/// save unsaved tags once and gives the opener (`Receiver`) its Save and Part 3 and 4 back.
class frmNewSlashing : public computation::SlashingScreen {
    Q_OBJECT
public:
    explicit frmNewSlashing(QWidget* parent = nullptr);
    void loadScreen() override;

    // screen state
    bool IsSaved = true;
    bool IsActivationPending = false;
    QDateTime SlashedDate;  // of the list user's work rows; null until they are found

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdActivate_Click() override;
    void grdCompensable_DblClick() override;
    void cmdUpdate_Click() override;
    void cmdExit_Click() override;
    void OptSearch_Click(int index);
    void cmdSave_Click();
    void cmdRecompute_Click();
    void cmdDx_Click();

    std::array<QRadioButton*, 5> OptSearch{};
    QGroupBox* fraLateCharges = nullptr;
    ListGrid* grdLateCharges = nullptr;
    QWidget* picButton = nullptr;
    QPushButton* cmdDx = nullptr;
    QPushButton* cmdRecompute = nullptr;
    QPushButton* cmdSave = nullptr;

    void fillList();
    /// The totals, which leave the list's last row current (as their pass over the rows does).
    void totalsToLastRow();
    void LoadSavedCompensable();
    void ShowCompensableMarks() override;
    void SearchCompensable(const QString& user, const QString& kind);
    void InitLateChargesGrid();
    void LoadLateCharges(const QString& user);
    void setActivated();
    /// The exit's steps, once per closing.
    void handBack();

    bool handedBack_ = false;
};
