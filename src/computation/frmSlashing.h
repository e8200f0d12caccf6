// frmSlashing: "SLASHING OF ITEMS", the first slashing screen: the current user's own work rows, tagged
// one by one, with the claim's compensable items rebuilt from them.
#pragma once

#include "ScreenHost.h"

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

/// Lists the claim's charge items (`IdNum`) for the current user, copies them into the user's work rows
/// at ACTIVATE, writes each tag to the user's row of that line with the compensable items rebuilt, and
/// on Close hands the totals back to `Receiver`, the computation screen that opened it.
class frmSlashing : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString CaseType MEMBER CaseType)
    Q_PROPERTY(QString MedType MEMBER MedType)
    Q_PROPERTY(QString PatientType MEMBER PatientType)
    Q_PROPERTY(bool NewCircularPatient MEMBER NewCircularPatient)
    Q_PROPERTY(bool ViewingOnly READ viewingOnly)
    Q_PROPERTY(QObject* Receiver READ receiver WRITE setReceiver)
public:
    explicit frmSlashing(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum, CaseType, MedType, PatientType;
    bool NewCircularPatient = false;
    bool viewingOnly() const { return IsViewingOnly; }
    QObject* receiver() const { return receiver_; }
    void setReceiver(QObject* r) { receiver_ = r; }

    QString PostedBy;
    bool IsViewingOnly = false;
    bool IsUntouched = true;
    bool HasItemRows = false;

    QGroupBox* fraActivate = nullptr;
    QPushButton* cmdActivate = nullptr;
    QPushButton* cmdDx = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdExit = nullptr;
    QGroupBox* fraCompensable = nullptr;
    ListGrid* grdCompensable = nullptr;
    QComboBox* cmbSearch = nullptr;
    QLabel* lblTOTAL = nullptr;
    QLabel* lblTotal1 = nullptr;
    QStatusBar* sbSlashing = nullptr;
    QLabel* sbInitials = nullptr;
    QLabel* sbMode = nullptr;
    QProgressBar* pb1 = nullptr;

    void cmdActivate_Click();
    void cmdUpdate_Click();
    void cmdDx_Click();
    void cmdExit_Click();
    void grdCompensable_DblClick();
    void cmbSearch_Click(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadList();
    void InitCompensableGrid();
    void LoadCompensableGrid();
    void LoadSavedCompensable();
    void ShowCompensableMarks();
    void ComputeSlashingTotals();
    void reloadSaved();
    void bindList(const QString& procedure, const QVariantList& args);
    QString listUser() const;
    int dataRows() const;
    computation::SlashingReceiver* receiving() const;

    QPointer<QObject> receiver_;
};
