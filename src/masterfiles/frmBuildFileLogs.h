// "Build File Logs": the build-file change log by revenue centre, by day or by employee.
#pragma once

#include "ScreenHost.h"

#include <QDate>
#include <QList>

class ListGrid;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

/// Eleven tabs (the classification's revenue centres); on each, one of two exclusive filters is
/// activated and searched. Reads only.
class frmBuildFileLogs : public ui::Screen {
    Q_OBJECT
public:
    explicit frmBuildFileLogs(QWidget* parent = nullptr);
    void loadScreen() override;

    void Grid_Init(int index);
    void search(int index);

    /// The log code searched on a tab.
    static QString logCode(int index);
    /// The first day the date boxes show.
    static QDate startDay() { return QDate(2008, 7, 19); }

private:
    QTabWidget* sstabBF;
    QList<QCheckBox*> chkDate, chkEmp;
    QList<QGroupBox*> fraDate, fraSearch, fraList;
    QList<QDateEdit*> dtpDate;
    QList<QPushButton*> cmdDate, cmdSearch;
    QList<QLineEdit*> txtSearch;
    QList<ListGrid*> flexMSHList;
};
