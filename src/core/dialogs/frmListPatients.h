// frmListPatients: the list of claims a payment screen picks from.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

/// Lists the claims of Medic_ListPatients_ByDischarges for the typed text, the discharge dates and
/// the "Without Payment" switch, reloading on every change; OK, Enter or a double click answer the
/// first column of the chosen row in MemberNumber, Cancel and the close box answer "".
class frmListPatients : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString Search MEMBER Search)
    Q_PROPERTY(QString ListOptions MEMBER ListOptions)
    Q_PROPERTY(QString MemberNumber MEMBER MemberNumber)
public:
    explicit frmListPatients(QWidget* parent = nullptr);
    void loadScreen() override;

    QString Search;
    QString ListOptions;
    QString MemberNumber;

    /// Loads the list for the current text, dates and switch.
    void LoadList();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* txtSearch;
    QCheckBox* chkRange;
    QGroupBox* fraRange;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QCheckBox* chkWithOutPayment;
    ListGrid* flexMSHList;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void setColumnWidths();
    void choose();
    bool loading_ = false;
};
