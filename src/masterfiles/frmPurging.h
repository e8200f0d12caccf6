// "Purging": claims of a category and period tagged for purging and purged for good.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

/// Lists the claims of a category discharged in a period, tags or untags one for purging, and purges
/// the tagged one or every tagged one of the list, each under re-validation and a question. The
/// deleted-claims logbook is offered to the employees the setting names.
class frmPurging : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(int PurgeType MEMBER PurgeType)
public:
    explicit frmPurging(QWidget* parent = nullptr);
    void loadScreen() override;

    /// The category number of the last search of the run (0 before the first).
    int PurgeType = 0;

    void Init_Table();
    // public: the benchmarks time it directly
    void cmdSearch_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdDelete_Click();
    void cmdTag_Click();
    void cmdDeleteAll_Click();
    void cmdReport_Click();

    QComboBox* cmbPurging;
    QDateEdit* DTstart;
    QDateEdit* DTend;
    QLineEdit* txtName;
    ListGrid* gridPurging;
    QPushButton* cmdSearch;
    QPushButton* cmdTag;
    QPushButton* cmdDelete;
    QPushButton* cmdDeleteAll;
    QPushButton* cmdReport;
    QPushButton* cmdClose;

    void Load_Marked();
};
