// "Build File Logs".
#include "frmBuildFileLogs.h"

#include "Classification.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Keys.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cls = masterfiles::classification;

namespace {
// Upper bound for each loop over the tabs and the size of the code table below. Raising it needs a
// new entry in that table and in cls::tab(), since both are read by tab position.
constexpr int kLogTabs = 11;
}

// Maps a tab position to the log code sent to the stored procedure, so index 3 gives "LB". The
// order has to match cls::tab(), which supplies the caption of the same tab. The index is not
// checked; callers pass 0 to kLogTabs - 1.
QString frmBuildFileLogs::logCode(int index) {
    static const char* const codes[kLogTabs] = {"CT", "INV", "HS", "LB", "NU", "PT", "PA", "XR", "US", "OT", "RC"};
    return QLatin1String(codes[index]);
}

frmBuildFileLogs::frmBuildFileLogs(QWidget* parent) : ui::Screen(parent) {
    using namespace ui::kit;
    setObjectName(QStringLiteral("frmBuildFileLogs"));
    setWindowTitle(QStringLiteral("Build File Logs"));
    auto* layout = new QVBoxLayout(this);
    sstabBF = new QTabWidget(this);
    sstabBF->setObjectName(QStringLiteral("sstabBF"));
    layout->addWidget(sstabBF);
    QList<QWidget*> order{sstabBF};
    for (int i = 0; i < kLogTabs; ++i) {
        auto* page = new QWidget(sstabBF);
        auto* pageLayout = new QVBoxLayout(page);
        auto* filters = new QHBoxLayout;

        auto* dateSide = new QVBoxLayout;
        QCheckBox* byDate = checkBox(page, QStringLiteral("chkDate%1").arg(i), QStringLiteral("Activate"));
        auto* dateRow = new QHBoxLayout;
        QGroupBox* fd = frame(page, QStringLiteral("fraDate%1").arg(i),
                              QString(24, QLatin1Char(' ')) + QStringLiteral("Search by Date"), dateRow);
        auto* day = new QDateEdit(fd);
        day->setObjectName(QStringLiteral("dtpDate%1").arg(i));
        day->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        day->setCalendarPopup(true);
        QPushButton* goDate = button(fd, QStringLiteral("cmdDate%1").arg(i), QStringLiteral("Search"));
        dateRow->addWidget(day, 1);
        dateRow->addWidget(goDate);
        dateSide->addWidget(byDate);
        dateSide->addWidget(fd);

        auto* empSide = new QVBoxLayout;
        QCheckBox* byEmp = checkBox(page, QStringLiteral("chkEmp%1").arg(i), QStringLiteral("Activate"));
        auto* empRow = new QHBoxLayout;
        QGroupBox* fe = frame(page, QStringLiteral("fraSearch%1").arg(i),
                              QString(25, QLatin1Char(' ')) + QStringLiteral("Search by Employee No."), empRow);
        QLineEdit* box = textBox(fe, QStringLiteral("txtSearch%1").arg(i));
        QPushButton* goEmp = button(fe, QStringLiteral("cmdSearch%1").arg(i), QStringLiteral("Search"));
        empRow->addWidget(box, 1);
        empRow->addWidget(goEmp);
        empSide->addWidget(byEmp);
        empSide->addWidget(fe);
        filters->addLayout(dateSide, 1);
        filters->addLayout(empSide, 1);

        auto* listRow = new QVBoxLayout;
        // Tab 0 has a fixed caption; the other tabs put their own prefix from cls::tab() before
        // the shared text.
        const QString listCaption = i == 0 ? QStringLiteral("List of Logs")
                                           : QLatin1String(cls::tab(i).listPrefix) +
                                                 QStringLiteral("Click the appropriate medicare type for the item.");
        QGroupBox* fl = frame(page, QStringLiteral("fraList%1").arg(i), listCaption, listRow);
        auto* grid = new ListGrid(fl);
        grid->setObjectName(QStringLiteral("flexMSHList%1").arg(i));
        listRow->addWidget(grid);
        pageLayout->addLayout(filters);
        pageLayout->addWidget(fl, 1);
        sstabBF->addTab(page, QLatin1String(cls::tab(i).caption));

        // One append per list in each pass keeps position i pointing at the same tab in all of
        // them. The handlers below, loadScreen() and search() rely on that.
        chkDate << byDate;
        chkEmp << byEmp;
        fraDate << fd;
        fraSearch << fe;
        fraList << fl;
        dtpDate << day;
        cmdDate << goDate;
        cmdSearch << goEmp;
        txtSearch << box;
        flexMSHList << grid;
        ui::upperCaseInput(box);
        order << byDate << day << goDate << byEmp << box << goEmp << grid;

        // The two filters exclude each other. Unchecking the other box fires its handler with on
        // == false, which disables its frame and returns, so the calls don't bounce back and
        // forth. Both boxes may be off, which leaves both frames disabled, including the Search
        // buttons inside them.
        connect(byDate, &QCheckBox::toggled, this, [this, i](bool on) {
            fraDate[i]->setEnabled(on);
            if (!on) return;
            fraSearch[i]->setEnabled(false);
            chkEmp[i]->setChecked(false);
        });
        connect(byEmp, &QCheckBox::toggled, this, [this, i](bool on) {
            fraSearch[i]->setEnabled(on);
            if (!on) return;
            // Works only because the frame was enabled just above; a disabled box can't take the
            // focus.
            txtSearch[i]->setFocus();
            fraDate[i]->setEnabled(false);
            chkDate[i]->setChecked(false);
        });
        // Both buttons and Enter run the same search; the mode comes from the employee check box,
        // not from the control used.
        connect(goDate, &QPushButton::clicked, this, [this, i] { search(i); });
        connect(goEmp, &QPushButton::clicked, this, [this, i] { search(i); });
        connect(box, &QLineEdit::returnPressed, this, [this, i] { search(i); });
    }
    entryOrder(order);
    QList<comp::fields::Column> limits;
    for (int i = 0; i < kLogTabs; ++i)
        limits << comp::fields::Column(qPrintable(QStringLiteral("txtSearch%1").arg(i)), "Medicare.tbMedBuildFileLog",
                                       "EmployeeCode");
    comp::fields::limit(this, limits);
    ui::resizeWithinScreen(this, QSize(twips::toPixels(11400), twips::toPixels(7800)));
}

void frmBuildFileLogs::loadScreen() {
    for (int i = 0; i < kLogTabs; ++i) {
        // Keeps the toggle handlers from running during the reset, so the frames are disabled
        // explicitly below.
        const QSignalBlocker d(chkDate[i]), e(chkEmp[i]);
        chkDate[i]->setChecked(false);
        chkEmp[i]->setChecked(false);
        fraDate[i]->setEnabled(false);
        fraSearch[i]->setEnabled(false);
        dtpDate[i]->setDate(startDay());
        txtSearch[i]->clear();
        flexMSHList[i]->Clear();
        flexMSHList[i]->setRows(1);
        Grid_Init(i);
    }
    sstabBF->setCurrentIndex(0);
}

// Sets headings and widths again after each reset or search. The format string, the column count
// and the width array must all describe the same five columns.
void frmBuildFileLogs::Grid_Init(int index) {
    ListGrid* grid = flexMSHList[index];
    grid->setFormatString(QStringLiteral("<Code |<Description |<Change Date |<User Name |<Remarks"));
    grid->setCols(5);
    // Widths in twips; they add up to 10500, within the 11400 used for the screen width.
    const int widths[] = {800, 2500, 1200, 2000, 4000};
    for (int c = 0; c < 5; ++c) grid->setColWidthTwips(c, widths[c]);
}

// Runs the search for one tab and fills its grid. Typing " 123 " on tab 1 with the employee filter
// on sends "123", "INV", "1"; with it off, the picked date goes with "2".
void frmBuildFileLogs::search(int index) {
    const bool byEmployee = chkEmp[index]->isChecked();
    const QString value = byEmployee ? txtSearch[index]->text().trimmed() : dates::text(dtpDate[index]->date());
    ListGrid* grid = flexMSHList[index];
    try {
        const db::Recordset rs =
            db::shared().call(QStringLiteral("Medicare..Medic_GetBuildFileLog"),
                              {value, logCode(index), byEmployee ? QStringLiteral("1") : QStringLiteral("2")});
        // No match empties the grid, so rows from an earlier search don't stay under the new
        // criteria.
        if (rs.isEmpty()) {
            grid->Clear();
            grid->setRows(1);
        } else {
            grid->setEnabled(true);
            grid->bind(rs);
        }
    } catch (const std::exception& e) {
        // If the call itself throws, neither branch above has run, so the earlier rows are not
        // replaced.
        ui::showError(e);
    }
    Grid_Init(index);
}
