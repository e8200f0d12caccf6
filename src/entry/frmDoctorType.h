// frmDoctorType: the doctor order dialog ("Update Doctor Type"): each doctor of a claim gets an order
// number, which gives his type code.
#pragma once

#include "ScreenHost.h"

#include <array>

class ListGrid;
class QLineEdit;
class QPushButton;

/// Lists the claim's doctors (Medic_GetDoctorType) with their order numbers; the clerk types an order
/// into the "Order" column through the edit box txtEntry (Enter stores it). "UPDATE", after the
/// supervisor re-validation, sends every doctor's type code and order (Medic_UpdateDoctorType) in one
/// transaction and closes; rows without a doctor code are not sent, and an order that names no type
/// sends an empty type code. The update checks the claim's change stamp read at the opening: when
/// another workstation saved the claim since, it is refused with who saved it, writes nothing and the
/// dialog stays open. "Cancel" writes nothing.
class frmDoctorType : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
public:
    explicit frmDoctorType(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum;

    /// The type code of an order number as the cell holds it ("1" P, "2" S ... "12" A4); "" for others.
    static QString typeOfOrder(const QString& order);

    void LoadInfo();
    void Load_Grid();
    void Grid_Init();
    void MoveToNextEditableCell();

    /// Columns that take no edit box (0 to 4).
    std::array<bool, 11> ColumnLocked{};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* txtPatientName;
    QLineEdit* txtIDNum;
    QLineEdit* txtAdmDate;
    QLineEdit* txtDcrDate;
    ListGrid* grdOrder;
    QLineEdit* txtEntry;
    QPushButton* cmdUpdate;
    QPushButton* cmdCancel;

    void grdOrder_EnterCell();
    void cmdUpdate_Click();

    // the claim's change stamp at the opening (-1: the claim is not stored)
    int stamp_ = -1;
};
