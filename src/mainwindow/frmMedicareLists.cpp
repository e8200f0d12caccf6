// Main window: filling the five lists, the search boxes and filters, and what selecting a row does.
#include "frmMedicare.h"

#include "Busy.h"
#include "ClaimKey.h"
#include "ClaimsData.h"
#include "CommandRights.h"
#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "GridHelpers.h"
#include "Keys.h"
#include "ListGrid.h"
#include "ListLoad.h"
#include "MainWindowOptions.h"
#include "Messages.h"
#include "PatientsData.h"
#include "PersonName.h"
#include "ScreenHost.h"
#include "UserSetting.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Row colours, as the system gives them (0x00BBGGRR): Claim Form 1 present, credit memo,
// tagged for transmittal, filed; and the Discharge list's selection.
const QColor kForm1Colour = systemColor(16373706);
const QColor kCreditMemoColour = systemColor(0xFFC0C0);
const QColor kTaggedColour = systemColor(12632319);
const QColor kFiledColour = systemColor(0x80FFFF);
const QColor kDischargeSelection = systemColor(0xFFC0C0);

// A list's header pattern: headings with their widths in characters.
struct Pattern {
    std::vector<std::pair<const char*, int>> columns;
};

// Loading and empty-list patterns of the lists (0..4) and of the confinement sub-list (5).
const Pattern kLoading[] = {
    {{{"Patient Name", 72}, {"Admitted", 32}, {"Discharged", 24}, {"Account #", 25}, {"Admission #", 11}}},
    {{{"Patient Name", 104}, {"OPD Number", 22}, {"Account Number", 69}, {"Birth Date", 20}}},
    {{{"Patient Name", 85}, {"Birth Date", 28}, {"Hospital Number", 25}, {"Admission Number", 32}}},
    {{{"Patient Name", 67}, {"Admission #", 18}, {"Account #", 25}, {"Date Computed", 26}, {"Computed by", 48}}},
    {{{"Patient Name", 67},
      {"Member Number", 14},
      {"Admitted", 13},
      {"Discharged", 12},
      {"Admission #", 12},
      {"Transmittal", 14},
      {"Refiled", 17}}},
    {{{"Patient Name", 79}, {"Discharged", 24}, {"Admission #", 35}, {"Account#", 11}}},
};
const Pattern kEmpty[] = {
    {{{"Patient Name", 69}, {"Admitted", 32}, {"Discharged", 24}, {"Account #", 25}, {"Admission #", 11}}},
    {{{"Patient Name", 101}, {"OPD Number", 22}, {"Account Number", 69}, {"Birth Date", 10}}},
    {{{"Patient Name", 82}, {"Birth Date", 28}, {"Hospital Number", 26}, {"Admission Number", 32}}},
    {{{"Patient Name", 77}, {"Admission #", 14}, {"Account #", 13}, {"Date Computed", 16}, {"Computed by", 48}}},
    {{{"Patient Name", 64},
      {"Member Number", 14},
      {"Admitted", 13},
      {"Discharged", 12},
      {"Admission #", 12},
      {"Transmittal", 13},
      {"Refiled", 11}}},
    {{{"Patient Name", 76}, {"Discharged", 24}, {"Admission Number", 37}, {"Account Number", 15}}},
};

// Sets the header row: each heading padded with blanks to its width, which sizes its column.
void applyPattern(ListGrid* grid, const Pattern& p) {
    QStringList heads;
    for (const auto& [text, width] : p.columns) heads << QString::fromLatin1(text).leftJustified(width);
    grid->setFormatString(heads.join(QLatin1Char('|')));
}

// A list without rows: two rows (the headings and one blank row) and the empty pattern, whose
// headings replace the ones shown (a list shown empty again changes nothing on screen).
void showEmpty(ListGrid* grid, const Pattern& p) {
    grid->clearRows();
    grid->setRows(2);
    grid->setCols(int(p.columns.size()));
    applyPattern(grid, p);
}

void setGridCellForeColor(ListGrid* grid) { SetGridCellForeColor(*grid, false, 0); }

// The column of the claim key of each list (the Discharge page's key is the sub-list's column 3).
int keyColumn(int tab) { return tab == 0 || tab == 4 ? 4 : 1; }

// The columns a list's statement answers after the shown ones for the row colours: Claim Form 1
// present (In-Patient list), transmittal tag date and filed flag (Computed and Posted lists). The
// colours read them by row from the statement's answer; the grid never shows them.
const QString kForm1Column = QStringLiteral("Form 1");
const QString kTagDateColumn = QStringLiteral("Tag Date");
const QString kFiledColumn = QStringLiteral("Filed");

// The columns of the statement's answer that the grid shows: all but the colour columns.
QList<int> shownColumns(const db::Recordset& rs) {
    QList<int> keep;
    for (int c = 0; c < rs.columnCount(); ++c) {
        const QString& name = rs.columns()[c];
        if (name != kForm1Column && name != kTagDateColumn && name != kFiledColumn) keep << c;
    }
    return keep;
}

// A list procedure's read: its arguments, and the row count after them when the load reads a page.
db::ListLoad::Read limitedCall(const QString& procedure, const QVariantList& args) {
    return [procedure, args](db::Connection& c, int limit) {
        return c.call(procedure, limit > 0 ? args + QVariantList{limit} : args);
    };
}

}  // namespace

void frmMedicare::showEmptyLists(int tab) {
    showEmpty(flexMSHList[size_t(tab)], kEmpty[tab]);
    if (tab == 2) showEmpty(flexMSHSubList, kEmpty[5]);
}

void frmMedicare::connectPage(int i) {
    connect(cmdSearch[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSearch_Click(i); });
    connect(txtSearch[size_t(i)], &QLineEdit::textChanged, this, [this, i] { txtSearch_Change(i); });
    txtSearch[size_t(i)]->installEventFilter(this);
    ListGrid* grid = flexMSHList[size_t(i)];
    grid->installEventFilter(this);
    connect(grid, &ListGrid::rowClicked, this, [this, i] { flexMSHList_Click(i); });
    connect(grid, &ListGrid::rowDoubleClicked, this, [this, i] { flexMSHList_DblClick(i); });
    connect(grid, &ListGrid::cellEntered, this, [this, i] { flexMSHList_EnterCell(i); });
    connect(grid, &QWidget::customContextMenuRequested, this, [this] {
        if (QMenu* m = findChild<QMenu*>(QStringLiteral("mnuDataEntry"))) m->popup(QCursor::pos());
    });
    if (i == 2) {
        flexMSHSubList->installEventFilter(this);
        connect(flexMSHSubList, &ListGrid::rowClicked, this, [this] { flexMSHSubList_Click(); });
        connect(flexMSHSubList, &ListGrid::cellEntered, this, [this] { setGridCellForeColor(flexMSHSubList); });
    }
    if (i == 1)
        for (QRadioButton* o : {optCurrent, optPast})
            connect(o, &QRadioButton::clicked, this, [this] { filter_Click(1); });
    if (i >= 1 && i <= 3) {
        const int k = i - 1;  // the page's sex options
        for (QRadioButton* o : {optAll[size_t(k)], optMale[size_t(k)], optFemale[size_t(k)]})
            connect(o, &QRadioButton::clicked, this, [this, k] { filter_Click(k + 1); });
    }
    if (i == 3) {
        for (QRadioButton* o : optInOut) connect(o, &QRadioButton::clicked, this, [this] { filter_Click(3); });
        connect(cmdPrintCM, &QPushButton::clicked, this,
                [this] { guarded("cmdPrintCM_Click", [this] { cmdPrintCM_Click(); }); });
    }
    if (i == 4) {
        for (QRadioButton* o : optPT) connect(o, &QRadioButton::clicked, this, [this] { filter_Click(4); });
        // the member type loads nothing by itself: the Posted list takes it at its next load; a choice the
        // clerk makes with Auto Search off enables the page's Search button, as the other filters do
        connect(cmbType, &QComboBox::activated, this, [this] {
            if (LoadComplete && !menuItem(QStringLiteral("mnuAutoSearch"))->isChecked()) cmdSearch[4]->setEnabled(true);
        });
        ui::discardTypedKeys(cmbType);  // a type is only picked from the list
    }
}

void frmMedicare::connectEvents() {
    connect(ssTabMed, &QTabWidget::currentChanged, this, [this] { ssTabMed_Click(); });
    for (QCheckBox* box : {chkHemo, chkChemo, chkRT})
        connect(box, &QCheckBox::clicked, this, [this, box] { chkTherapy_Click(box); });
    for (int k = 0; k < 5; ++k)
        connect(vkCommand[size_t(k)], &QPushButton::clicked, this, [this, k] { vkCommand_Click(k + 1); });
    connect(btnNotification, &QToolButton::clicked, this, &frmMedicare::btnNotification_Click);
    connect(btnRTH, &QToolButton::clicked, this, &frmMedicare::btnRTH_Click);
    lblExpire->installEventFilter(this);
    Picture2->installEventFilter(this);

    auto on = [this](const char* name, void (frmMedicare::*slot)()) {
        connect(menuItem(QLatin1String(name)), &QAction::triggered, this,
                [this, slot] { guarded("menu", [this, slot] { (this->*slot)(); }); });
    };
    on("mnuRefresh", &frmMedicare::mnuRefresh_Click);
    on("mnuAutoSearch", &frmMedicare::mnuAutoSearch_Click);
    on("mnuLock", &frmMedicare::mnuLock_Click);
    on("mnuPrinterSetup", &frmMedicare::mnuPrinterSetup_Click);
    on("mnuMedicareDataEntry", &frmMedicare::mnuMedicareDataEntry_Click);
    on("mnuAutomaticComputation", &frmMedicare::mnuAutomaticComputation_Click);
    on("mnuPaymentEntry", &frmMedicare::mnuPaymentEntry_Click);
    on("mnuNewFormat", &frmMedicare::mnuNewFormat_Click);
    on("mnuPPFNew", &frmMedicare::mnuPPFNew_Click);
    on("mnuTransmittalReport", &frmMedicare::mnuTransmittalReport_Click);
    // Exit ends the program as the close box does, after the same question
    connect(menuItem(QStringLiteral("mnuExit")), &QAction::triggered, this, [this] { close(); });
    connectCommands();
}

bool frmMedicare::eventFilter(QObject* watched, QEvent* event) {
    if (pageKey(watched, event)) return true;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        for (int i = 0; i < 5; ++i) {
            if (watched != txtSearch[size_t(i)]) continue;
            // Enter searches; an apostrophe becomes a blank; letters become capitals
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                cmdSearch_Click(ssTabMed->currentIndex());
                return true;
            }
            const QString text = key->text();
            if (text.size() == 1 && text.at(0).isPrint() &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                txtSearch[size_t(i)]->insert(text == QLatin1String("'") ? QStringLiteral(" ") : text.toUpper());
                return true;
            }
            return false;
        }
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
            (std::find(flexMSHList.begin(), flexMSHList.end(), watched) != flexMSHList.end()))
            guarded("flexMSHList_KeyDown", [this] { flexMSHList_GotFocus(); });
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == flexMSHSubList)
            guarded("flexMSHSubList_GotFocus", [this] { flexMSHSubList_GotFocus(); });
        else if (std::find(flexMSHList.begin(), flexMSHList.end(), watched) != flexMSHList.end())
            guarded("flexMSHList_GotFocus", [this] { flexMSHList_GotFocus(); });
    } else if (event->type() == QEvent::MouseButtonRelease && (watched == lblExpire || watched == Picture2)) {
        lblExpire_Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

QString frmMedicare::cell(const ListGrid* grid, int col) const {
    if (!grid || grid->Rows() < 2 || col >= grid->Cols()) return {};
    const int row = grid->Row() > 0 ? grid->Row() : 1;
    return grid->TextMatrix(row, col);
}

// ---- loading

int frmMedicare::optRegistration() const { return optPast->isChecked() ? 2 : optCurrent->isChecked() ? 1 : 0; }

int frmMedicare::optSex(int index) const {
    const size_t k = size_t(index);
    return optFemale[k]->isChecked() ? 3 : optMale[k]->isChecked() ? 2 : optAll[k]->isChecked() ? 1 : 0;
}

int frmMedicare::optPatientType() const {
    return optPT[2]->isChecked() ? 3 : optPT[1]->isChecked() ? 2 : optPT[0]->isChecked() ? 1 : 0;
}

void frmMedicare::LoadLists(int tab) {
    if (tab < 0 || tab > 4) return;
    ensurePage(tab);
    {
        ui::Busy busy(QStringLiteral("Loading List..."));
        showLoadingNow();
        fillList(tab);
    }
    // the rest of a long list still arriving: the status says so until its last row has come; else the
    // text painted for the load goes with it
    if (anyListLoading())
        ui::setStatus(QStringLiteral("Loading List..."));
    else
        Panel(1)->setText(ui::statusText());
    if (!listLoading(tab)) emit listComplete(tab);
}

// The status line's text is shown when the program is next idle; "Loading List..." is painted at once,
// before the list's read keeps the program busy.
void frmMedicare::showLoadingNow() {
    QLabel* panel = Panel(1);
    if (panel->text() == QLatin1String("Loading List...")) return;
    panel->setText(QStringLiteral("Loading List..."));
    if (panel->isVisible()) panel->repaint();
}

bool frmMedicare::anyListLoading() const {
    for (int t = 0; t < 5; ++t)
        if (listLoading(t)) return true;
    return false;
}

// A page's list has every row: the status line is cleared once no list is arriving.
void frmMedicare::listArrived(int tab) {
    if (!anyListLoading()) ui::setStatus(QString());
    emit listComplete(tab);
}

void frmMedicare::fillList(int tab) {
    db::Recordset rs;
    const QString search = txtSearch[size_t(tab)]->text();
    const bool byId = !search.trimmed().isEmpty() && search.trimmed().at(0).isDigit();
    switch (tab) {
        case 0:
            rs = ClaimLibrary().ListConfinedPatients(search);
            break;
        case 1: {
            bool numeric = false;
            search.toDouble(&numeric);
            rs = ClaimLibrary().ListOutPatients(numeric ? claimkey::outPatientKey(search) : search, optRegistration(),
                                                optSex(0));
            break;
        }
        case 2: {
            const int sex = optSex(1);
            if (search.trimmed().isEmpty()) {
                rs = listLoad(tab)->start(db::shared(), [search, sex](db::Connection& c, int limit) {
                    return database::patients::dischargedPatients(c, search, sex, limit);
                });
            } else {
                // a search's patients are sorted whole before its first row comes (its name range, or
                // its numbers): a first page of it costs what the whole answer costs, so it is read once
                listLoad(tab)->cancel();
                rs = database::patients::dischargedPatients(db::shared(), search, sex);
            }
            break;
        }
        case 3: {
            const int sex = optAll[2]->isChecked()      ? 1
                            : optMale[2]->isChecked()   ? 2
                            : optFemale[2]->isChecked() ? 3
                                                        : 0;
            const int type = optInOut[0]->isChecked() ? 1 : optInOut[1]->isChecked() ? 2 : 0;
            const QString procedure = byId ? QStringLiteral("Medicare..Medic_PatientComputedListInOutByID")
                                           : QStringLiteral("Medicare..Medic_PatientComputedInOutList");
            const QVariantList args{search, QString::number(sex), QString::number(type),
                                    QString::number(chkRecent->isChecked() ? 1 : 0)};
            if (chkRecent->isChecked()) {
                // the claims computed today are a day's work, not the hospital's history, and their
                // answer is sorted whole before its first row comes: read once, as the In-Patient list
                listLoad(tab)->cancel();
                rs = db::shared().call(procedure, args);
            } else {
                rs = listLoad(tab)->start(db::shared(), limitedCall(procedure, args));
            }
            break;
        }
        case 4: {
            const bool all = cmbType->currentText().trimmed() == QLatin1String("ALL");
            const QString procedure = byId ? QStringLiteral("Medicare..Medic_PatientPostedListIPByID")
                                           : QStringLiteral("Medicare..Medic_PatientPostedIPList");
            // the member type goes as its code, never as its place in the list
            const QVariantList args{search, all ? 1 : 2,
                                    all ? QString() : QString::number(cmbType->currentData().toInt()),
                                    QString::number(optPatientType()), chkWithPayments->isChecked() ? 1 : 0};
            if (search.trimmed().isEmpty()) {
                rs = listLoad(tab)->start(db::shared(), limitedCall(procedure, args));
            } else {
                // a search's answer is sorted whole before its first row comes: a first page of it
                // would cost what the whole list costs, so it is read once
                listLoad(tab)->cancel();
                rs = db::shared().call(procedure, args);
            }
            break;
        }
    }
    showList(tab, rs);
}

void frmMedicare::showList(int tab, const db::Recordset& rs, const QString& keep) {
    ListGrid* grid = flexMSHList[size_t(tab)];
    const QSignalBlocker quiet(grid);  // filling the list is no cell entry of the user
    grid->setRedraw(false);
    if (tab == 2) grid->setSelectionColor(kDischargeSelection);
    // the loading pattern gives the columns' widths of a list with rows (its headings are the result's)
    if (rs.isEmpty()) {
        showEmpty(grid, kEmpty[tab]);
    } else {
        applyPattern(grid, kLoading[tab]);
        grid->bind(rs, shownColumns(rs));
    }
    if (tab == 3 && !rs.isEmpty() && grid->Cols() > 1) grid->setColWidthTwips(6, 0);
    colourRows(tab, rs, 1);
    if ((tab == 3 || tab == 4) && grid->Rows() > 1) grid->setRow(1);
    // the Claim Form 1 colouring goes over the In-Patient list row by row and leaves its last row
    // current (the blank row of an empty list); the list stays where it is shown
    if (tab == 0) {
        const bool scroll = grid->hasAutoScroll();
        grid->setAutoScroll(false);
        grid->setRow(grid->Rows() - 1);
        grid->setAutoScroll(scroll);
    }
    const int kept = keep.isEmpty() ? 0 : rowOf(grid, tab == 2 ? 2 : keyColumn(tab), keep);
    if (kept > 0) grid->setRow(kept);
    grid->setRedraw(true);

    if (tab == 2) LoadSubReceivableList(cell(grid, 2));
    setGridCellForeColor(grid);
    showHighlighted(tab, &rs);
}

// A saved computation takes its claim's row away from the list it came from. The list's last claim
// leaves the list as a list without claims shows: its headings over one blank row.
void frmMedicare::removeClaimRow(ListGrid* grid, int col, const QString& key) {
    // the claim's own row: while the screen was open the list may have been shown again from its whole
    // answer, with other rows before it
    const int row = rowOf(grid, col, key);
    if (row <= 0) return;
    if (grid->Rows() > 2) {
        grid->RemoveItem(row);
        return;
    }
    for (int tab = 0; tab < 5; ++tab)
        if (grid == flexMSHList[size_t(tab)]) showEmpty(grid, kEmpty[tab]);
    if (grid == flexMSHSubList) showEmpty(grid, kEmpty[5]);
}

int frmMedicare::rowOf(const ListGrid* grid, int col, const QString& text) {
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, col) == text) return r;
    return 0;
}

// The whole list read again after its first page (a claim changed between the two reads): shown whole,
// on the row of the clerk's claim (the Discharge page: the patient and the confinement chosen), as far
// as it is still in the list.
void frmMedicare::refillList(int tab, const db::Recordset& rows) {
    ListGrid* grid = flexMSHList[size_t(tab)];
    const bool picked = grid->Rows() > 1 && grid->Row() > 0;
    const QString keep = picked ? grid->TextMatrix(grid->Row(), tab == 2 ? 2 : keyColumn(tab)) : QString();
    const int top = grid->TopRow(), was = grid->Row();
    const QString confinement = tab == 2 ? cell(flexMSHSubList, 3) : QString();
    showList(tab, rows, keep);
    if (!picked || grid->Row() <= 0 || grid->TextMatrix(grid->Row(), tab == 2 ? 2 : keyColumn(tab)) != keep) return;
    // the claim stays where it was on the screen
    if (top > 0) grid->setTopRow(std::max(1, top + grid->Row() - was));
    if (tab == 2 && !confinement.isEmpty()) {
        const int row = rowOf(flexMSHSubList, 3, confinement);
        if (row > 0) {
            const QSignalBlocker quiet(flexMSHSubList);
            flexMSHSubList->setRow(row);
            showHighlighted(tab);
        }
    }
}

void frmMedicare::colourRows(int tab, const db::Recordset& rs, int firstRow) {
    if (tab == 0) CheckIfPapersComplete(0, rs);
    if (tab == 3) {
        ListGrid* grid = flexMSHList[3];
        if (!rs.isEmpty() && grid->Cols() > 1) {
            const int last = std::min(grid->Rows() - 1, firstRow + rs.rowCount() - 1);
            for (int r = firstRow; r <= last; ++r)
                if (grid->TextMatrix(r, 6) == QLatin1String("True")) grid->setRowColors(r, QColor(), kCreditMemoColour);
        }
        Put_ColorDetails(3, rs, firstRow);
    }
    if (tab == 4) Put_ColorDetails(4, rs, firstRow);
}

void frmMedicare::appendList(int tab, const db::Recordset& rows) {
    ListGrid* grid = flexMSHList[size_t(tab)];
    // rows come only to a list that has its first page: the list shown is the load's
    if (rows.isEmpty() || grid->Rows() < 2) return;
    const QSignalBlocker quiet(grid);
    grid->setRedraw(false);
    const int firstRow = grid->Rows();
    grid->appendRows(rows);
    colourRows(tab, rows, firstRow);
    grid->setRedraw(true);
}

bool frmMedicare::listLoading(int tab) const {
    return tab >= 0 && tab < 5 && listLoads[size_t(tab)] && listLoads[size_t(tab)]->loading();
}

db::ListLoad* frmMedicare::listLoad(int tab) {
    db::ListLoad*& load = listLoads[size_t(tab)];
    if (load) return load;
    load = new db::ListLoad(this);
    connect(load, &db::ListLoad::rowsArrived, this,
            [this, tab](const db::Recordset& rows) { guarded("LoadLists", [&] { appendList(tab, rows); }); });
    // the rows changed between the first page and the rest: the list is shown again whole
    connect(load, &db::ListLoad::restarted, this,
            [this, tab](const db::Recordset& rows) { guarded("LoadLists", [&] { refillList(tab, rows); }); });
    connect(load, &db::ListLoad::finished, this, [this, tab] { listArrived(tab); });
    connect(load, &db::ListLoad::failed, this, [this, tab](const QString& message) {
        ui::msg(message, ui::Icon::Critical, QStringLiteral("Error"));
        listArrived(tab);
    });
    return load;
}

// After a reload the boxes and the transmittal frames show the claim the list now highlights (or
// nothing on an empty list), not the claim selected before the reload. `shown`: the answer the list
// was just filled from, row for row. The Computed list's answer holds each claim's transmittal date
// (its colour column, read from the same claim row): its highlighted claim's date is taken from there
// rather than read again.
void frmMedicare::showHighlighted(int tab, const db::Recordset* shown) {
    ListGrid* grid = flexMSHList[size_t(tab)];
    const QString key = (tab == 2 ? cell(flexMSHSubList, 3) : cell(grid, keyColumn(tab))).trimmed();
    for (QCheckBox* box : {chkHemo, chkChemo, chkRT}) {
        box->setEnabled(!key.isEmpty());
        box->setChecked(false);
    }
    readTherapyFlags(key);
    const int row = grid->Row();
    if (tab == 3 && shown && !key.isEmpty() && row > 0 && row <= shown->rowCount() &&
        shown->columnIndex(kTagDateColumn) >= 0)
        showTransmittalDate(db::Recordset::toDateTime(shown->at(row - 1, shown->columnIndex(kTagDateColumn))));
    else if (tab == 3 || tab == 4)
        showTransmittal(tab, key);
}

// The Computed page's transmittal frame: the claim's transmittal date, the frame hidden when it has none.
void frmMedicare::showTransmittalDate(const QDateTime& transDate) {
    lblTransDate->setText(transDate.isValid() ? dates::text(transDate) : QString());
    Frame2->setVisible(transDate.isValid());
}

void frmMedicare::LoadSubReceivableList(const QString& hospNum) {
    ListGrid* grid = flexMSHSubList;
    const QSignalBlocker quiet(grid);
    grid->setRedraw(false);
    applyPattern(grid, kLoading[5]);
    const db::Recordset rs = ClaimLibrary().ListPatientConfinements(hospNum);
    if (rs.isEmpty()) {
        showEmpty(grid, kEmpty[5]);
    } else {
        grid->bind(rs);
        grid->setCurrentCell(0, 0);
    }
    grid->setRedraw(true);
    setGridCellForeColor(grid);
}

void frmMedicare::Put_ColorDetails(int tab, const db::Recordset& rs, int firstRow) {
    ListGrid* grid = flexMSHList[size_t(tab)];
    if (grid->Cols() <= 1) return;
    const QSignalBlocker quiet(grid);
    const int tagDate = rs.columnIndex(kTagDateColumn), filed = rs.columnIndex(kFiledColumn);
    for (int r = firstRow; r < grid->Rows() && r - firstRow < rs.rowCount(); ++r) {
        if (db::Recordset::toDateTime(rs.at(r - firstRow, tagDate)).isValid())
            grid->setRowColors(r, QColor(), kTaggedColour);
        else if (db::Recordset::toFlag(rs.at(r - firstRow, filed)))
            grid->setRowColors(r, QColor(), kFiledColour);
    }
}

void frmMedicare::CheckIfPapersComplete(int tab, const db::Recordset& rs) {
    ListGrid* grid = flexMSHList[size_t(tab)];
    const int form1 = rs.columnIndex(kForm1Column);
    for (int r = 1; r < grid->Rows() && r <= rs.rowCount(); ++r)
        if (db::Recordset::toFlag(rs.at(r - 1, form1))) grid->setRowColors(r, Qt::black, kForm1Colour);
}

QString frmMedicare::GetIDNUM() const {
    const int tab = ssTabMed->currentIndex();
    if (tab == 2) return cell(flexMSHSubList, 3);
    if (tab < 0 || tab > 4) return {};
    return cell(flexMSHList[size_t(tab)], keyColumn(tab));
}

QString frmMedicare::GetSelectedHospNum() const {
    const QString key = claimkey::normalized(SelectedIDNum);
    return database::patients::hospNum(db::shared(), key, QStringLiteral("frmMedicare.GetSelectedHospNum"));
}

// ---- searching

void frmMedicare::cmdSearch_Click(int index) {
    guarded("cmdSearch_Click", [this] { LoadLists(ssTabMed->currentIndex()); });
    cmdSearch[size_t(index)]->setEnabled(false);
}

void frmMedicare::mnuRefresh_Click() { LoadLists(ssTabMed->currentIndex()); }

void frmMedicare::mnuAutoSearch_Click() {
    // the item's check mark is already toggled by the click
    const bool on = menuItem(QStringLiteral("mnuAutoSearch"))->isChecked();
    searchesOff_ = on;
    for (QPushButton* b : cmdSearch)
        if (b) b->setEnabled(!on);
}

void frmMedicare::txtSearch_Change(int index) {
    if (menuItem(QStringLiteral("mnuAutoSearch"))->isChecked())
        guarded("txtSearch_Change", [this] { LoadLists(ssTabMed->currentIndex()); });
    else
        cmdSearch[size_t(index)]->setEnabled(true);
}

void frmMedicare::filter_Click(int tab) {
    if (menuItem(QStringLiteral("mnuAutoSearch"))->isChecked())
        guarded("filter_Click", [this] { LoadLists(ssTabMed->currentIndex()); });
    else
        cmdSearch[size_t(tab)]->setEnabled(true);
}

// ---- page change and row selection

void frmMedicare::ssTabMed_Click() {
    const int tab = ssTabMed->currentIndex();
    enablePages();
    guarded("ssTabMed_Click", [this, tab] {
        EnableDisableOptions(tab);
        if (menuItem(QStringLiteral("mnuAutoSearch"))->isChecked()) LoadLists(tab);
    });
    if (SkipSearchFocus)
        SkipSearchFocus = false;
    else
        txtSearch[size_t(tab)]->setFocus();
    applyPageRights(tab);
    for (QCheckBox* box : {chkChemo, chkHemo, chkRT}) box->setChecked(false);
    flexMSHList_Click(tab);
}

void frmMedicare::applyPageRights(int tab) {
    UserSetting::setEnabled(menuItem(QStringLiteral("mnuReason")),
                            tab == 4 && rights::mayUse(rights::Command::ReasonUnderpayment));
    UserSetting::setEnabled(menuItem(QStringLiteral("mnuPHICReceived")),
                            tab == 4 && rights::mayUse(rights::Command::PHICReceivedTagging));
    UserSetting::setEnabled(menuItem(QStringLiteral("mnuForm1")), rights::mayUse(rights::Command::Form1Entry));
}

void frmMedicare::flexMSHList_GotFocus() {
    const int tab = ssTabMed->currentIndex();
    if (tab < 0 || tab > 4) return;
    ListGrid* grid = flexMSHList[size_t(tab)];
    // the Discharge page's claim is the confinement its sub-list shows (the patients' list holds no
    // claim key: its column 1 is the birth date), the one the boxes write and the commands act on
    const QString key = (tab == 2 ? cell(flexMSHSubList, 3) : cell(grid, keyColumn(tab))).trimmed();
    SelectedIDNum = key;
    for (QCheckBox* box : {chkHemo, chkChemo, chkRT}) box->setEnabled(!key.isEmpty());
    readTherapyFlags(key);
    setGridCellForeColor(grid);
    const QString package = mdlMembers::GetPatientPackage(key);
    setWindowTitle(package.isEmpty() ? QStringLiteral("PhilHealth")
                                     : QStringLiteral("PhilHealth (") + package + QStringLiteral(")"));
}

// The therapy flags of the claim's admission or visit; without a row the boxes keep their state.
void frmMedicare::readTherapyFlags(const QString& key) {
    if (key.isEmpty()) return;
    const std::optional<database::patients::TherapyFlags> flags =
        database::patients::therapyFlags(db::shared(), key, QStringLiteral("frmMedicare.flexMSHList_GotFocus"));
    if (!flags) return;
    chkHemo->setChecked(flags->hemodialysis);
    chkChemo->setChecked(flags->chemotherapy);
    chkRT->setChecked(flags->radiotherapy);
}

void frmMedicare::setAutoComputeEnabled(bool on) {
    UserSetting::setEnabled(menuItem(QStringLiteral("mnuAutomaticComputation")), on);
    Buttons(4)->setEnabled(on);
}

void frmMedicare::applySoaVersions(const QString& key) {
    if (modLookup::IsMultipleAccount(key))
        UserSetting::setEnabled(menuItem(QStringLiteral("mnu_SOACompleteVer2")), false);
    else
        UserSetting::setEnabled(menuItem(QStringLiteral("mnu_SOACompleteVer2_MultiAcct")), false);
}

void frmMedicare::flexMSHList_Click(int index) {
    guarded("flexMSHList_Click", [this, index] {
        UserSetting::setEnabled(menuItem(QStringLiteral("mnu_SOACompleteVer2")), true);
        UserSetting::setEnabled(menuItem(QStringLiteral("mnu_SOACompleteVer2_MultiAcct")), true);
        flexMSHList_GotFocus();
        ListGrid* grid = flexMSHList[size_t(index)];
        const QString key = cell(grid, keyColumn(index)).trimmed();
        if (index == 0 || index == 1) {
            if (mainwindow::mainWindowOptions().computeWithoutForm1) {
                setAutoComputeEnabled(true);
            } else {
                Form1Exists = mdlMembers::HasForm1(key);
                setAutoComputeEnabled(Form1Exists);
            }
        }
        if (index != 2) applySoaVersions(key);
        if (index == 3) {
            UserSetting::setEnabled(menuItem(QStringLiteral("mnuCF3MCP")), true);
            UserSetting::setEnabled(menuItem(QStringLiteral("mnuCF3NonMCP")), true);
        }
        if (index == 3 || index == 4) showTransmittal(index, key);
    });
}

// The transmittal date (Computed) or the transmitting user and the Denied and RTH marks (Posted).
void frmMedicare::showTransmittal(int tab, const QString& key) {
    // a claim without a claim row (an empty list's blank row, a claim computed but not entered) is not
    // transmitted: its frames show nothing of the claim selected before
    const database::claims::TransmittalInfo rs =
        key.isEmpty()
            ? database::claims::TransmittalInfo()
            : database::claims::transmittalInfo(db::shared(), key, QStringLiteral("frmMedicare.flexMSHList_Click"))
                  .value_or(database::claims::TransmittalInfo());
    const QDateTime transDate = rs.transDate;
    if (tab == 3) {
        showTransmittalDate(transDate);
        return;
    }
    // a claim not transmitted shows no transmitting user (not the one of the claim selected before)
    const QString name = transDate.isValid() ? rs.userName : QString();
    lblName->setText(name);
    lblName->setToolTip(name);
    Frame3->setVisible(transDate.isValid());
    const bool denied = rs.paymentDenied, returned = rs.returnedToHospital;
    lblDeied->setVisible(denied);
    lblRTH->setVisible(returned);
    if (denied || returned) Frame3->setVisible(true);
}

void frmMedicare::flexMSHList_EnterCell(int index) {
    guarded("flexMSHList_EnterCell", [this, index] {
        ListGrid* grid = flexMSHList[size_t(index)];
        if (index == 2 && grid->Row() > 0) LoadSubReceivableList(grid->TextMatrix(grid->Row(), 2));
        setGridCellForeColor(grid);
    });
}

void frmMedicare::flexMSHSubList_GotFocus() {
    const QString key = cell(flexMSHSubList, 3).trimmed();
    SelectedIDNum = key;
    for (QCheckBox* box : {chkHemo, chkChemo, chkRT}) box->setEnabled(!key.isEmpty());
    readTherapyFlags(key);
    setGridCellForeColor(flexMSHSubList);
}

void frmMedicare::flexMSHSubList_Click() {
    guarded("flexMSHSubList_Click", [this] {
        flexMSHSubList_GotFocus();
        if (mainwindow::mainWindowOptions().computeWithoutForm1) {
            setAutoComputeEnabled(true);
            return;
        }
        Form1Exists = mdlMembers::HasForm1(SelectedIDNum);
        setAutoComputeEnabled(Form1Exists);
    });
}

void frmMedicare::flexMSHList_DblClick(int index) {
    guarded("flexMSHList_DblClick", [this, index] {
        const QString key = cell(flexMSHList[4], 4).trimmed();
        if (index == 4 && !key.isEmpty() && optPT[2]->isChecked() &&
            ui::yesNo(QStringLiteral("Are you sure you want to delete this record?"), QStringLiteral("Message"),
                      ui::Icon::Information)) {
            db::shared().call(QStringLiteral("Medicare..Medic_DeleteDirectFiling"), {key});
            cmdSearch_Click(4);
        }
        flexMSHList_GotFocus();
        if (index == 0 || index == 1)
            ui::screens().open(QStringLiteral("frmPatientAccount"),
                               {{QStringLiteral("HospNum"), GetSelectedHospNum()}});
    });
}

// A click on a therapy box writes its flag to the admission (in-patient key) or visit of the claim
// selected on the current page (on the Discharge page: in its confinement sub-list); a key without its
// record changes nothing and says so.
void frmMedicare::chkTherapy_Click(QCheckBox* box) {
    guarded("chkTherapy_Click", [this, box] {
        const QString key = claimkey::normalized(GetIDNUM());
        using database::patients::Therapy;
        const Therapy therapy = box == chkHemo    ? Therapy::Hemodialysis
                                : box == chkChemo ? Therapy::Chemotherapy
                                                  : Therapy::Radiotherapy;
        const int changed = database::patients::setTherapyFlag(db::shared(), key, therapy, box->isChecked(),
                                                               QStringLiteral("frmMedicare.chkTherapy_Click"));
        if (changed == 0) {
            box->setChecked(!box->isChecked());
            ui::msg(QStringLiteral("No admission or out-patient visit was found for this claim; nothing was changed."),
                    ui::Icon::Exclamation, QStringLiteral("Message"));
        }
    });
}
