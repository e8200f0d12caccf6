// frmSlashingNew: "Slashing of Items", the tagging of a claim's charge items compensable or not, with
// the hand-back of the insurer's amounts to the computation screen that opened it.
#pragma once

#include "ScreenHost.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

class ListGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace computation {
class SlashingReceiver;
}

/// Lists the claim's charge items (`IdNum`), copies them into the claim's slashing work rows at
/// Activate, tags an item compensable or not at each double-click (or Space) with the derived tables
/// rebuilt, and on Close hands the totals back to `Receiver`, the computation screen that opened it.
/// The rules and the statements are the slashing core's (SlashingCore.h); this screen shows them.
class frmSlashingNew : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString CaseType MEMBER CaseType)
    Q_PROPERTY(QString MedType MEMBER MedType)
    Q_PROPERTY(QString PatientType MEMBER PatientType)
    Q_PROPERTY(QString Department MEMBER Department)
    Q_PROPERTY(bool Refreshed MEMBER Refreshed)
    Q_PROPERTY(bool NewCircularPatient MEMBER NewCircularPatient)
    Q_PROPERTY(QObject* Receiver READ receiver WRITE setReceiver)
public:
    explicit frmSlashingNew(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum, CaseType, MedType, PatientType, Department;
    bool Refreshed = false;
    bool NewCircularPatient = false;
    QObject* receiver() const { return receiver_; }
    void setReceiver(QObject* r) { receiver_ = r; }

    // screen state
    QString PostedBy;
    bool IsViewingOnly = false;
    bool IsUntouched = true;

    QGroupBox* fraActivate = nullptr;
    QPushButton* cmdActivate = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExit = nullptr;
    QGroupBox* fraCompensable = nullptr;
    ListGrid* grdCompensable = nullptr;
    QComboBox* cmbSearch = nullptr;
    QLabel* lblTOTAL = nullptr;
    QLabel* lblTotal1 = nullptr;
    QStatusBar* sbSlashing = nullptr;
    QLabel* sbInitials = nullptr;  // the status bar's second panel
    QLabel* sbMode = nullptr;      // the status bar's third panel
    QProgressBar* pb1 = nullptr;

    void cmdActivate_Click();
    void cmdUpdate_Click();
    void cmdPrint_Click();
    void cmdExit_Click();
    /// The double-click (or Space) on the current row of the list.
    void grdCompensable_DblClick();
    void cmbSearch_Click(int index);
    /// The insurer's amount of a position's dump charges into the receiving grid.
    void ComputeDumpChargeTotals(const QString& position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitCompensableGrid();
    void LoadCompensableGrid();
    void LoadSavedCompensable();
    void ShowCompensableMarks();
    void ComputeSlashingTotals();
    void HideOtherDepartmentRows();
    void ShowPrint();
    void AutoComputation();
    /// Activation's and Update Charges' reload: the work rows listed, marked, hidden, totalled, the
    /// derived tables rebuilt.
    void reloadSaved();
    void bindList(const QString& procedure, const QVariantList& args);
    QString listUser() const;
    int dataRows() const;
    computation::SlashingReceiver* receiving() const;
    bool inPatient() const;

    QPointer<QObject> receiver_;
};
