// "Medicare Build File Maintenance".
#include "frmBuildFiles.h"

#include "Busy.h"
#include "Classification.h"
#include "Components.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Keys.h"
#include "Kit.h"
#include "ListGrid.h"
#include "MasterfilesOptions.h"
#include "Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cls = masterfiles::classification;

namespace {
// Lists charge items on one tab per revenue centre and classifies an item when one of its flag
// cells is clicked. The widgets of a tab sit at the same index in parallel lists, and that index
// is also what the classification functions take. LoadList fills a grid, started by typing or a
// tab change while Auto Search is ticked, otherwise by Enter or the Search button. A click sends
// the row's cells through cls::apply and writes them back without a new query. older_, fixed at
// construction, selects headings and widths and is passed on to cls::list and cls::apply.
const QString kHeadings = QStringLiteral("<Code |<Description |<M |<NM |<RB |<PH |<OT |<OR |<A |<B |<C |<D");
// Differs from kHeadings only in column 11, NC instead of D, so the other column positions hold
// for both screens.
const QString kOlderHeadings = QStringLiteral("<Code |<Description |<M |<NM |<RB |<PH |<OT |<OR |<A |<B |<C |<NC");
}  // namespace

frmBuildFiles::frmBuildFiles(bool older, QWidget* parent) : ui::Screen(parent), older_(older) {
    using namespace ui::kit;
    setObjectName(older ? QStringLiteral("frmBuildFiles") : QStringLiteral("frmBuildFilesNew"));
    setWindowTitle(QStringLiteral("Medicare Build File Maintenance"));
    escCloses();
    auto* layout = new QVBoxLayout(this);
    chkAutoLoad = checkBox(this, QStringLiteral("chkAutoLoad"), QStringLiteral("Auto Search"));
    layout->addWidget(chkAutoLoad);
    sstabBF = new QTabWidget(this);
    sstabBF->setObjectName(QStringLiteral("sstabBF"));
    layout->addWidget(sstabBF, 1);
    QList<QWidget*> order{chkAutoLoad, sstabBF};
    for (int i = 0; i < cls::kTabs; ++i) {
        const cls::Tab& t = cls::tab(i);
        auto* page = new QWidget(sstabBF);
        auto* pageLayout = new QVBoxLayout(page);
        auto* searchRow = new QHBoxLayout;
        QGroupBox* fs = frame(
            page, QStringLiteral("fraSearch%1").arg(i),
            QLatin1String(t.searchPrefix) + QStringLiteral("Type in the item to search then click button."), searchRow);
        QLineEdit* box = textBox(fs, QStringLiteral("txtSearch%1").arg(i));
        QPushButton* go = button(fs, QStringLiteral("cmdSearch%1").arg(i), QStringLiteral("Search"));
        searchRow->addWidget(box, 1);
        searchRow->addWidget(go);
        auto* listRow = new QVBoxLayout;
        QGroupBox* fl = frame(
            page, QStringLiteral("fraList%1").arg(i),
            QLatin1String(t.listPrefix) + QStringLiteral("Click the appropriate medicare type for the item."), listRow);
        auto* grid = new ListGrid(fl);
        grid->setObjectName(QStringLiteral("flexMSHList%1").arg(i));
        listRow->addWidget(grid);
        pageLayout->addWidget(fs);
        pageLayout->addWidget(fl, 1);
        sstabBF->addTab(page, QLatin1String(t.caption));
        // Appended in tab order, so that entry i of each list belongs to tab i; the handlers below
        // rely on it.
        fraSearch << fs;
        fraList << fl;
        txtSearch << box;
        cmdSearch << go;
        flexMSHList << grid;
        ui::upperCaseInput(box);
        order << box << go << grid;
        // The lambdas copy i, since the loop variable is gone by the time a signal arrives.
        connect(box, &QLineEdit::returnPressed, this, [this, i] { search(i); });
        connect(go, &QPushButton::clicked, this, [this, i] { search(i); });
        connect(box, &QLineEdit::textChanged, this, [this, i] {
            if (chkAutoLoad->isChecked()) LoadList(i);
        });
        // The signal's rows start at 0 below the heading, the grid's own rows at 0 with the
        // heading, hence the added 1.
        connect(grid, &ListGrid::cellClicked, this,
                [this, i](int row, int col) { flexMSHList_Click(i, row + 1, col); });
    }
    entryOrder(order);
    QList<comp::fields::Column> limits;
    for (int i = 0; i < cls::kTabs; ++i)
        limits << comp::fields::Column(qPrintable(QStringLiteral("txtSearch%1").arg(i)));
    comp::fields::limit(this, limits);
    ui::resizeWithinScreen(this, QSize(twips::toPixels(12600), twips::toPixels(8400)));
    connect(chkAutoLoad, &QCheckBox::toggled, this, [this] { autoLoadChanged(); });
    // Connected only after the tabs exist: adding the first page already emits currentChanged, and
    // tabChanged would then reach for a cmdSearch entry not yet appended.
    connect(sstabBF, &QTabWidget::currentChanged, this, [this](int i) { tabChanged(i); });
}

void frmBuildFiles::loadScreen() {
    equipment_ = false;
    // Holds back tabChanged and autoLoadChanged until the method ends; the button state and the
    // first load are set by hand below.
    const QSignalBlocker tabs(sstabBF), autoLoad(chkAutoLoad);
    for (int i = 0; i < cls::kTabs; ++i) {
        // Without this, emptying a filled box while Auto Search is ticked would run a query for
        // that tab.
        const QSignalBlocker box(txtSearch[i]);
        txtSearch[i]->clear();
        flexMSHList[i]->Clear();
        flexMSHList[i]->setRows(1);
        cmdSearch[i]->setEnabled(true);
        formatGrid(i);
    }
    sstabBF->setCurrentIndex(0);
    chkAutoLoad->setChecked(true);
    cmdSearch[0]->setEnabled(false);
    LoadList(0);
}

// The twelve columns and their widths: the code a fourteenth of the grid plus 200 twips, each flag half
// a fourteenth plus 100, the description the rest. The older screen hides NC but on the Others tab of a
// client with the equipment's compensable flag.
void frmBuildFiles::formatGrid(int index) {
    ListGrid* grid = flexMSHList[index];
    grid->setFormatString(older_ ? kOlderHeadings : kHeadings);
    grid->setCols(12);
    // The floor of 9000 twips keeps the columns usable in a narrow grid. At 9000 the code gets 642
    // + 200 = 842 and a flag 321 + 100 = 421; the description gets 5142 - 1578 = 3564 with column
    // 11 shown, or 5142 - 1263 = 3879 without it.
    const int width = std::max(twips::fromPixels(grid->width()), 9000);
    const int flag = width / 28 + 100;
    // Holds on each tab of the newer screen, where column 11 is category D.
    const bool ncShown =
        !older_ || (index == cls::kOthers && masterfiles::masterfilesOptions().equipmentCompensableFlag);
    grid->setColWidthTwips(0, width / 14 + 200);
    grid->setColWidthTwips(1, width * 8 / 14 - (ncShown ? flag * 15 / 4 : flag * 3));
    // A hidden column 11 only loses its width; its cell still exists and still goes to cls::apply.
    for (int c = 2; c < 12; ++c) grid->setColWidthTwips(c, c == 11 && !ncShown ? 0 : flag);
}

void frmBuildFiles::LoadList(int index) {
    ui::Busy busy;
    ListGrid* grid = flexMSHList[index];
    grid->setRedraw(false);
    try {
        const db::Recordset rs = cls::list(index, txtSearch[index]->text(), older_);
        if (rs.isEmpty()) {
            // Those rows answer an earlier search text; a disabled grid takes no clicks on them.
            grid->setEnabled(false);  // a search without a result leaves the rows it found before
        } else {
            grid->setEnabled(true);
            grid->bind(rs);
            grid->setRow(1);
            grid->setCol(1);
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Done on each load, so the widths follow the grid's present size.
    formatGrid(index);
    grid->setRedraw(true);
}

// Selecting the text lets the next entry replace it. Automatic searches call LoadList directly, as
// a selection there would make each keystroke overwrite the last.
void frmBuildFiles::search(int index) {
    LoadList(index);
    txtSearch[index]->selectAll();
}

void frmBuildFiles::tabChanged(int index) {
    // Qt reports -1 when no tab is current.
    if (index < 0) return;
    cmdSearch[index]->setEnabled(!chkAutoLoad->isChecked());
    if (chkAutoLoad->isChecked()) LoadList(index);
}

// Sets only the current tab's button and loads nothing; the other tabs' buttons are brought up to
// date by tabChanged when they are opened.
void frmBuildFiles::autoLoadChanged() { cmdSearch[sstabBF->currentIndex()]->setEnabled(!chkAutoLoad->isChecked()); }

// Takes the item from the current row of the open tab, so the grid's Row() has to stand on the
// changed item before the call.
void frmBuildFiles::InsertLogs(const QString& code, const QString& coverage) {
    const int index = sstabBF->currentIndex();
    ListGrid* grid = flexMSHList[index];
    const QString item = grid->TextMatrix(grid->Row(), 0);
    db::shared().call(QStringLiteral("Medicare..Medic_InsertBuildFileLog"),
                      {item, cls::logCode(index, item), CurrentUser().EmployeeCode(), cls::remark(code, coverage)});
}

// Looks at the Others grid whichever tab is open. The heading or no row gives false, and the
// answer is also kept in equipment_.
bool frmBuildFiles::CheckRevenueID() {
    ListGrid* grid = flexMSHList[cls::kOthers];
    equipment_ = grid->Row() > 0 && cls::isEquipment(grid->TextMatrix(grid->Row(), 0));
    return equipment_;
}

void frmBuildFiles::flexMSHList_Click(int index, int row, int col) {
    ListGrid* grid = flexMSHList[index];
    if (row < 1 || row >= grid->Rows() || col < cls::M || col > cls::CatD) return;
    QStringList cells;
    // cls::apply works on this list, not on the grid; both the failure and the success path then
    // write the list back to the same row.
    for (int c = 0; c < 12; ++c) cells << grid->TextMatrix(row, c);
    try {
        cls::apply(index, cells, col, older_, masterfiles::masterfilesOptions().equipmentCompensableFlag,
                   CurrentUser().EmployeeCode());
    } catch (const std::exception& e) {
        for (int c = 0; c < 12; ++c) grid->setTextMatrix(row, c, cells.value(c));
        ui::showError(e);
        return;
    }
    for (int c = 0; c < 12; ++c) grid->setTextMatrix(row, c, cells.value(c));
}
