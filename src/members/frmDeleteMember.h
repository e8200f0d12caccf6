// "Delete Member" / "Delete Employer": finds a PhilHealth member (or an employer) by a few letters of
// its number or name and deletes the one picked.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QGroupBox;
class QLineEdit;
class QPushButton;

/// Opened modally by the main window with `DeleteType` (true: members, false: employers). The search
/// runs at every change of the text; a delete is re-validated, confirmed and refused while a claim,
/// a Claim Form 1 row or a member still refers to the record (Medic_DeleteMember, Medic_DeleteEmployer).
class frmDeleteMember : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(bool DeleteType MEMBER DeleteType)
public:
    explicit frmDeleteMember(QWidget* parent = nullptr);
    void loadScreen() override;

    bool DeleteType = false;

    void Search();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdDelete_Click();

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QLineEdit* txtSearch;
    ListGrid* flexMSHList;
    QPushButton* cmdDelete;
    QPushButton* cmdClose;
};
