// "Medicare Build File Maintenance": the PhilHealth classification of the hospital's charge items.
#pragma once

#include "ScreenHost.h"

#include <QList>

class ListGrid;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

/// One revenue centre per tab; a click on a flag cell classifies the item at once and logs the change
/// (masterfiles::classification). One class for both screens: `frmBuildFilesNew` (categories A-D) and
/// the older `frmBuildFiles` (categories A-C, column 11 the non-Medicare compensable flag NC, shown
/// for XEB on Others only).
class frmBuildFiles : public ui::Screen {
    Q_OBJECT
public:
    explicit frmBuildFiles(bool older, QWidget* parent = nullptr);
    void loadScreen() override;

    bool older() const { return older_; }

    void LoadList(int index);
    void InsertLogs(const QString& code, const QString& coverage);
    bool CheckRevenueID();

private:
    void flexMSHList_Click(int index, int row, int col);
    QCheckBox* chkAutoLoad;
    QTabWidget* sstabBF;
    QList<QGroupBox*> fraSearch;
    QList<QGroupBox*> fraList;
    QList<QLineEdit*> txtSearch;
    QList<QPushButton*> cmdSearch;
    QList<ListGrid*> flexMSHList;

    void search(int index);
    void tabChanged(int index);
    void autoLoadChanged();
    void formatGrid(int index);

    bool older_;
    bool equipment_ = false;
};
