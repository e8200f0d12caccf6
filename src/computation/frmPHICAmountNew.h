// frmPHICAmountNew: the distribution of the insurer's amount over a claim's items ("Distribution of PHIC Amount").
#pragma once

#include "Money.h"
#include "ScreenHost.h"

#include <QVector>
#include <array>

class ListGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// Spreads the insurer's amount of each charge category of a computed claim (`IdNum`: drugs,
/// X-ray/laboratory/others, operating room of its saved computation) over the claim's items in grid
/// order, lets the user edit each item's share, saves the shares into Medic_Compensable with the
/// statement-of-account rows rebuilt, and prints Parts III and IV.
class frmPHICAmountNew : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
public:
    explicit frmPHICAmountNew(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum;

    /// The item grid's columns.
    enum Col {
        Number = 0,
        Revenue = 1,
        ItemID = 2,
        Description = 3,
        Quantity = 4,
        Amount = 5,
        Position = 7,
        PHIC = 8,
        Type = 9,
        Location = 10
    };

    void LoadInfo();
    void Grid_Init();
    void LoadGrid();
    void LoadMedActual();
    void GetTotalPHIC();
    /// Refreshes the three amount labels for the category of the row.
    void ComputeAmount(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QRadioButton*, 4> OptSearch{};  // All, Drugs, X-ray/Lab./Others, OR
    QLabel* lblName = nullptr;
    QLabel* lblIDNum = nullptr;
    QLabel* lblAdmDate = nullptr;
    QLabel* lblDcrDate = nullptr;
    QLabel* lblPHICAmount = nullptr;
    QLabel* lblTotalCompensable = nullptr;
    QLabel* lblAmountLeft = nullptr;
    ListGrid* grdPHICAmount = nullptr;
    QLineEdit* txtEntry = nullptr;
    QPushButton* cmdDistribute = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPart34 = nullptr;
    QPushButton* cmdCancel = nullptr;

    int categoryOf(const QString& position) const;  // 0 drugs, 1 others, 2 O.R., -1 none
    void reload();
    void enterCell();
    void commitEntry();
    void cmdDistribute_Click();
    /// Save; answers true when the user chose to leave the window afterwards.
    bool save();
    void cmdPart34_Click();
    QWidget* amountCaptions_[3] = {};
    std::array<Money, 3> remaining_{};
    std::array<Money, 3> categoryAmount_{};
    std::array<QString, 3> amountText_{};
    QVector<Money> loadedShares_;  // each grid row's share as stored when the grid was loaded
};
