// "Signatory BuildFile" and its entry dialog "Signatory Entry".
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QCheckBox;
class QLineEdit;
class QPushButton;

/// The signatories: add, edit, delete, and the choice of the current one (a double click on Status,
/// or Space), whose name and capacity the claim forms print (masterfiles::signatories).
class frmSignatory : public ui::Screen {
    Q_OBJECT
public:
    explicit frmSignatory(QWidget* parent = nullptr);
    void loadScreen() override;

    void FillList();
    void chooseCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cdmEdit_Click();

    ListGrid* flexMSHList;
    QPushButton* cmdAdd;
    QPushButton* cdmEdit;
    QPushButton* cmdDelete;
    QPushButton* Command1;
};

/// Adds (Mode 1) or edits (Mode 2) one signatory.
class frmEntrySignatory : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(int Mode MEMBER Mode)
    Q_PROPERTY(QString SignatoryName MEMBER SignatoryName)
    Q_PROPERTY(QString OfficialCapacity MEMBER OfficialCapacity)
    Q_PROPERTY(int code MEMBER code)
    Q_PROPERTY(bool Active MEMBER Active)
    Q_PROPERTY(bool TransmittalSig MEMBER TransmittalSig)
    Q_PROPERTY(bool Updated READ isUpdated)
public:
    explicit frmEntrySignatory(QWidget* parent = nullptr);
    void loadScreen() override;

    int Mode = 1;
    QString SignatoryName, OfficialCapacity;
    int code = 0;
    bool Active = false, TransmittalSig = false;
    bool isUpdated() const { return updated_; }

private:
    void cmdSave_Click();
    QLineEdit* txtName;
    QLineEdit* txtCapacity;
    QLineEdit* txtCode;
    QCheckBox* chkStatus;
    QCheckBox* chkTransmittalSig;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

    bool updated_ = false;
    int stamp_ = -1;  // the signatory's change stamp when the edit began
};
