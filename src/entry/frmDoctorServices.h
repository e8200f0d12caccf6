// frmDoctorServices: the daily discharges per doctor ("LIST OF DAILY DISCHARGES") of a claim.
#pragma once

#include "GridEntry.h"
#include "ScreenHost.h"

#include <QPointer>
#include <array>
#include <functional>

namespace db {
class Connection;
}

class ListGrid;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

/// One tab per doctor of the caller's doctors grid (rows 1 to 10, code in column 1; rows without a
/// code dropped; at most nine, a tenth is refused with a message) with the doctor's discharge dates,
/// and one patient type for the claim. Dates are typed into the edit box over the list's current cell
/// (Enter adds a row, up to row 40; Up/Down move and drop a row left empty). Each loaded date keeps
/// its stored order number: "&Delete" removes that stored date at once, "&Save" writes the loaded
/// dates under their own numbers and the new ones under the next free numbers, after every date was
/// read, in one transaction. Both ask for the supervisor re-validation first, and both check the
/// claim's change stamp read at the opening: when another workstation saved the claim since, they are
/// refused with who saved it and write nothing.
class frmDoctorServices : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QObject* GrdDoctors READ grdDoctors WRITE setGrdDoctors)
public:
    static constexpr int Tabs = 9;
    static constexpr int MaxDateRows = 40;

    explicit frmDoctorServices(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum;
    QObject* grdDoctors() const { return grdDoctors_.data(); }
    void setGrdDoctors(QObject* grid);

    void geDoctor_Init();
    void SetGrid();
    void CheckGrdDoctor();
    void LoadPatientType();
    void GridInit(int index);
    void LoadDataGrid();
    /// Removes row `row` of list `index` when its date is empty (a list keeps one row).
    void RemoveRow(int row, int index);
    void GetDrName(const QString& doctorId, int index);
    /// The number of doctors served (tabs in use).
    int doctorCount() const { return doctors_; }
    /// The stored order number of a list row; 0 for a row typed in this opening.
    int storedOrder(int index, int row) const;

    std::array<QString, Tabs> DoctorCodes;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    GridEntry* geDoctors1;
    QTabWidget* SSTab;
    std::array<QGroupBox*, Tabs> fraDrName{};
    std::array<QLabel*, Tabs> lblDrName{};
    std::array<ListGrid*, Tabs> grdDoctor{};
    std::array<QLineEdit*, Tabs> txtDate{};
    std::array<QPushButton*, Tabs> cmdDelete{};
    QComboBox* cmbPatientType;
    QFrame* pic1_0;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;

    void placeDateBox(int index);
    void cmdDelete_Click(int index);
    void cmdSave_Click();
    /// Makes `row` of list `index` current (the date column).
    void setListRow(int index, int row);
    void setStoredOrder(int index, int row, int order);
    /// Runs `body` in one transaction under the claim's change stamp; false (the error shown,
    /// nothing written) when it failed or the claim changed since the opening.
    bool writeUnderStamp(const QString& caller, const std::function<void(db::Connection&)>& body);

    QPointer<GridEntry> grdDoctors_;
    int doctors_ = 0;
    // the claim's change stamp at the opening (-1: the claim is not stored)
    int stamp_ = -1;
};
