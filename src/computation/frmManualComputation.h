// frmManualComputation: the manual allocation of a case-rate amount over a claim's bill items ("Manual Computation").
#pragma once

#include "Money.h"
#include "ScreenHost.h"

class ListGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

/// Allocates the package amount of a claim (`IdNum`, `PackageID`, `Package`, `PackageAmount`) by
/// hand over its bill items, revenue centre by revenue centre, into the claim's statement-of-account
/// shares (Medicare.tbMedSOA, one row per claim, revenue, item and location). Every write checks
/// that the claim's allocations stay within the package amount; an allocation of 0 removes the
/// item's row and a negative one is refused.
class frmManualComputation : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString PackageID MEMBER PackageID)
    Q_PROPERTY(QString PackageIDSecondary MEMBER PackageIDSecondary)
    Q_PROPERTY(QString Package MEMBER Package)
    Q_PROPERTY(Money PackageAmount MEMBER PackageAmount)
    Q_PROPERTY(QString PatientType MEMBER PatientType)
public:
    explicit frmManualComputation(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum;
    QString PackageID;
    QString PackageIDSecondary;
    QString Package;
    Money PackageAmount;
    QString PatientType;

    /// The allocation grid's columns.
    enum Col {
        Picture = 0,
        ItemID = 1,
        Description = 2,
        Allocation = 3,
        Location = 4,
        ItemAmount = 5,
        BeforeDiscount = 6,
        SeniorNow = 8,
        SeniorFromStart = 9
    };

    /// The claim's allocations: of the items other than the current one ("1"), outside the current
    /// revenue centre ("2"), of the current item ("3").
    Money GetAllocatedAmount(const QString& mode);
    /// The total of the allocation grid's allocations.
    Money GetAllocationTotal() const;
    /// Loads the items of a revenue centre into the allocation grid.
    void LoadRevenueItems(const QString& revenueId);
    /// Places the entry box over the current allocation cell.
    void ShowAmountEntry();
    /// Enter in the entry box: caps the allocation at the item amount and writes the item.
    void commitEntry();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ListGrid* grdRevenueCenters = nullptr;
    ListGrid* grdManualAllocation = nullptr;
    QLineEdit* txtPHICAmount = nullptr;
    QLabel* lblPackageName = nullptr;
    QLabel* lblPackageAmount = nullptr;
    QLabel* lblAllocatableAmount = nullptr;
    QLabel* lblTotalAmount = nullptr;
    QLabel* lblSenior = nullptr;
    QLabel* lblAlert = nullptr;
    QTimer* tmrSave = nullptr;
    QPushButton* cmdAutoAllocate = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdRecompute = nullptr;
    QPushButton* cmdExit = nullptr;

    QString currentRevenue() const;
    Money packageAmount() const;
    void InitGrids();
    void CheckPackage();
    void ShowAllocatableAmount();
    void showTotal();
    void capAllocation(int row);
    bool UpdateCurrentItem();
    void writeItem(int row, const QString& revenue, Money amount);
    void startAlert(const QString& text);
    void grdRevenueCenters_Click();
    void grdManualAllocation_EnterCell();
    void grdManualAllocation_Click();
    void grdManualAllocation_DblClick();
    void cmdAutoAllocate_Click();
    void cmdSave_Click();
    void cmdRecompute_Click();
    void cmdExit_Click();
    void tmrSave_Timer();
    int previousRow_ = 0;
    Money package_;  // the package amount shown (none until the package is checked)
};
