// "List of Confinement in Other Hospital": the confinements in other hospitals of a claim's member,
// read once when the list opens.
#pragma once

#include "ScreenHost.h"

#include <QVariant>

class ListGrid;
class QPushButton;

/// Opened modally by the computation screens' "List" button with `IdNum`; gives nothing back.
class frmListOtherHospital : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QVariant IdNum MEMBER IdNum)
public:
    explicit frmListOtherHospital(QWidget* parent = nullptr);
    void loadScreen() override;

    QVariant IdNum;

    void Grid_Init();

private:
    ListGrid* grdOtherHospital;
    QPushButton* cmdExit;
};
