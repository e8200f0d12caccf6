// The transmitted and untransmitted claims, and the received date of many claims at once.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;

/// "Un/Transmitted Claims". ViewType "View": the claims transmitted and not transmitted in a period
/// for a member type; any other ViewType: the claims transmitted on a day, of which the ticked ones
/// receive one date the insurer received them.
class frmViewTransmittal : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString ViewType MEMBER ViewType)
public:
    explicit frmViewTransmittal(QWidget* parent = nullptr);
    void loadScreen() override;

    QString ViewType;

    void Grid_Init();
    void GetMemberType();
    bool CompleteRow(int row) const;

    /// True when the row carries the save's mark.
    bool isMarked(int row) const;

private:
    void grdPHICReceived_Click(int row);
    /// Gives every ticked claim the received date, in one transaction; false (after a message) when
    /// nothing was written.
    bool cmdSave_Click();
    void cmdSearch_Click();
    void cmdSearch2_Click();
    void cmdSearch3_Click();
    void chkSelectAll_Click();
    void chkShow_Click();

    QTabWidget* tabTransmittal;
    // "Transmitted Claims"
    QComboBox* cmbMedType;
    QDateEdit* dtpDate1;
    QDateEdit* dtpDate5;
    QPushButton* cmdSearch;
    ListGrid* grdTransmit;
    QLineEdit* txtSearch;
    // "Untransmitted Claims"
    QComboBox* cmbMedType2;
    QDateEdit* dtpDate2;
    QDateEdit* dtpDate4;
    QPushButton* cmdSearch2;
    ListGrid* grdUntransmit;
    QLineEdit* txtSearch2;
    // "PHIC Received"
    QDateEdit* dtpDate3;
    QComboBox* cmbMedType3;
    QPushButton* cmdSearch3;
    QLineEdit* txtSearch3;
    ListGrid* grdPHICReceived;
    QCheckBox* chkSelectAll;
    QCheckBox* chkShow;
    QDateTimeEdit* dtpReceived;
    QPushButton* cmdSave;

    void fill(ListGrid* grid, const QString& from, const QString& to, const QString& kind, const QString& memberType,
              bool blankRow);
    void setMark(int row, bool marked);
    QString typeCode(const QComboBox* box) const;
};
