// frmNewSlashing: "SLASHING OF ITEMS" of the setting SlashingForm "3": tags kept in the list until Save,
// the late charges after the user's slashing, and Recompute for a fresh slashing.
#pragma once

#include "ScreenHost.h"

#include <QDateTime>
#include <QPointer>
#include <array>

class ListGrid;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace computation {
class SlashingReceiver;
}

/// Lists the claim's charge items (`IdNum`) for the current user, copies them into the user's work rows
/// at ACTIVATE, tags them in the list and saves every listed row's tag for the user on Save (one
/// transaction), lists the late charges after the user's slashing, and on Exit (or any closing) asks to
/// save unsaved tags once and gives the opener (`Receiver`) its Save and Part 3 and 4 back.
class frmNewSlashing : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString CaseType MEMBER CaseType)
    Q_PROPERTY(QString MedType MEMBER MedType)
    Q_PROPERTY(QString PatientType MEMBER PatientType)
    Q_PROPERTY(bool NewCircularPatient MEMBER NewCircularPatient)
    Q_PROPERTY(bool ViewingOnly READ viewingOnly)
    Q_PROPERTY(QObject* Receiver READ receiver WRITE setReceiver)
public:
    explicit frmNewSlashing(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum, CaseType, MedType, PatientType;
    bool NewCircularPatient = false;
    bool viewingOnly() const { return IsViewingOnly; }
    QObject* receiver() const { return receiver_; }
    void setReceiver(QObject* r) { receiver_ = r; }

    // screen state
    QString PostedBy;
    bool IsViewingOnly = false;
    bool IsSaved = true;
    bool IsActivationPending = false;
    QDateTime SlashedDate;  // of the list user's work rows; null until they are found

    std::array<QRadioButton*, 5> OptSearch{};
    QPushButton* cmdActivate = nullptr;
    QLabel* lblTOTAL = nullptr;
    QLabel* lblTotal1 = nullptr;
    QProgressBar* pb1 = nullptr;
    QGroupBox* fraCompensable = nullptr;
    ListGrid* grdCompensable = nullptr;
    QGroupBox* fraLateCharges = nullptr;
    ListGrid* grdLateCharges = nullptr;
    QWidget* picButton = nullptr;
    QPushButton* cmdDx = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdRecompute = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;
    QStatusBar* sbSlashing = nullptr;
    QLabel* sbInitials = nullptr;
    QLabel* sbMode = nullptr;

    void cmdActivate_Click();
    /// The double-click (or Space) on the current row of the list.
    void grdCompensable_DblClick();
    void OptSearch_Click(int index);
    void cmdSave_Click();
    void cmdRecompute_Click();
    void cmdUpdate_Click();
    void cmdDx_Click();
    void cmdExit_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fillList();
    void InitCompensableGrid();
    void LoadSavedCompensable();
    void ShowCompensableMarks();
    void ComputeSlashingTotals();
    void SearchCompensable(const QString& user, const QString& kind);
    void InitLateChargesGrid();
    void LoadLateCharges(const QString& user);
    void bindList(const QString& procedure, const QVariantList& args);
    void resetProgress();
    void setActivated();
    /// The exit's steps, once per closing.
    void handBack();
    QString listUser() const;
    int dataRows() const;

    QPointer<QObject> receiver_;
    bool handedBack_ = false;
};
