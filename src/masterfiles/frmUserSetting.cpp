// Rights editor.
#include "frmUserSetting.h"

#include "Connection.h"
#include "DbError.h"
#include "FieldLimits.h"
#include "Keys.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "Transaction.h"
#include "UserSetting.h"
#include "UsersData.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {
// Lets a user pick an employee and tick the menu entries that employee may use. chooseEmployee
// checks the department, opens the rights tab and has LoadMenus read the rights in one go and deal
// them out to six grids. The hidden fourth column of each grid holds the right as "1" or "0";
// clicks and Select All change it through setStatus, and cmdSave_Click writes it back. The group
// table, the grids and the remembered Select All states share one index from 0 to 5, so their
// order must stay the same.
struct Group {
    const char* caption;
    const char* letter;
    int level;
    const char* headings;
    int descriptionWidth;
};
// The letter picks the rows of a group in LoadMenus, and letter and level together ask for them.
// The headings name three columns; the fourth, the status, is hidden and needs none.
const Group kGroups[6] = {{"Menu", "", 1, "|Code |Menu Description", 4000},
                          {"File", "A", 2, "|<Code |Menu Description", 5000},
                          {"Reports", "B", 2, "|<Code |<Menu Description", 5000},
                          {"Options", "C", 2, "|Code |Menu Description", 5000},
                          {"Logbooks", "D", 2, "|Code |Menu Description", 5000},
                          {"Special Buttons", "E", 2, "|Code |Menu Description", 5000}};
const QColor kFound(247, 216, 157);
}  // namespace

frmUserSetting::frmUserSetting(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmUserSetting"));
    setWindowTitle(QStringLiteral("User Rights"));
    auto* layout = new QVBoxLayout(this);
    sstUserSetting = new QTabWidget(this);
    sstUserSetting->setObjectName(QStringLiteral("sstUserSetting"));

    auto* users = new QWidget;
    auto* usersLayout = new QVBoxLayout(users);
    txtSearch = kit::textBox(users, QStringLiteral("txtSearch"));
    grdUsers = new ListGrid(users);
    grdUsers->setObjectName(QStringLiteral("grdUsers"));
    // every load sets the four columns' widths after the bind (LoadEmployees)
    grdUsers->setScreenSizedColumns(4);
    usersLayout->addWidget(txtSearch);
    usersLayout->addWidget(grdUsers);
    sstUserSetting->addTab(users, QStringLiteral("Users"));

    auto* rights = new QWidget;
    auto* rightsLayout = new QVBoxLayout(rights);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Employee Name:"), rights));
    lblName = kit::label(rights, QString(), QStringLiteral("lblName"));
    nameRow->addWidget(lblName, 1);
    rightsLayout->addLayout(nameRow);
    tabMenu = new QTabWidget(rights);
    tabMenu->setObjectName(QStringLiteral("tabMenu"));
    const char* names[6] = {"grdMenu", "gridFile", "grdReports", "grdOptions", "grdLogbooks", "grdSpecialButtons"};
    // Pointers to the members, in the order of grids() and kGroups, so that one loop can create
    // the grids and store them.
    ListGrid** members[6] = {&grdMenu, &gridFile, &grdReports, &grdOptions, &grdLogbooks, &grdSpecialButtons};
    for (int i = 0; i < 6; ++i) {
        *members[i] = new ListGrid;
        (*members[i])->setObjectName(QLatin1String(names[i]));
        // every load sets the four columns' headings and widths after the bind (prepareRightsGrid)
        (*members[i])->setScreenSizedColumns(4);
        tabMenu->addTab(*members[i], QLatin1String(kGroups[i].caption));
        ListGrid* grid = *members[i];
        // The signal counts data rows from 0, while TextMatrix has the headings in row 0, hence
        // the + 1: a click on the first entry arrives as 0 and concerns row 1. The click turns the
        // status over, "1" to "0" and anything else to "1".
        connect(grid, &ListGrid::cellClicked, this, [this, grid](int row, int col) {
            if (col != 0) return;  // only a click in the tick column counts
            setStatus(grid, row + 1, grid->TextMatrix(row + 1, 3) != QLatin1String("1"));
        });
    }
    // the rights grids get their headings and widths with the first employee's rights (LoadMenus);
    // their page cannot be reached before that
    rightsLayout->addWidget(tabMenu, 1);
    chkSelect = kit::checkBox(rights, QStringLiteral("chkSelect"), QStringLiteral("Select All"));
    rightsLayout->addWidget(chkSelect);
    sstUserSetting->addTab(rights, QStringLiteral("User Setting"));
    layout->addWidget(sstUserSetting, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSave = kit::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // In a dialog an auto-default button may answer Enter pressed in another widget; neither
    // saving nor closing should happen that way.
    for (QPushButton* b : {cmdSave, cmdClose}) b->setAutoDefault(false);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    resize(640, 520);

    // searchChanged compares with regard to case, so the typed text is brought to capitals to
    // match names held in capitals.
    ui::upperCaseInput(txtSearch);
    txtSearch->installEventFilter(this);
    grdUsers->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmUserSetting::searchChanged);
    connect(grdUsers, &ListGrid::rowDoubleClicked, this, [this](int) { chooseEmployee(); });
    // Uses clicked, which a setChecked in code does not send. That is why the tab handler below
    // calls selectAll itself.
    connect(chkSelect, &QCheckBox::clicked, this, [this](bool on) { selectAll(tabMenu->currentIndex(), on); });
    // Connected after the tabs are added, since adding the first tab already reports a change of
    // the current one.
    connect(tabMenu, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab < 0) return;
        // The one box serves six tabs, and selectAll_ remembers its state for each. Where the box
        // already agrees with the tab, the rows are left alone.
        if (chkSelect->isChecked() != selectAll_[tab]) {
            chkSelect->setChecked(selectAll_[tab]);  // a change of the box counts as its click
            selectAll(tab, selectAll_[tab]);
        }
    });
    connect(sstUserSetting, &QTabWidget::currentChanged, this, [this](int tab) {
        // leaving the user list disables the rights tab at once, also on the switch a choice makes: the
        // rights show under a disabled caption, and are reached again only by choosing an employee
        const bool leftUsers = shownTab_ == 0 && tab != 0;
        shownTab_ = tab;
        if (!leftUsers) return;
        // Disabling the current tab makes the tab bar choose another one; unblocked, that would
        // come back into this handler.
        const QSignalBlocker quiet(sstUserSetting);
        setRightsReachable(false);
        // the tab bar moves off a tab it disables: back to it
        if (sstUserSetting->currentIndex() != tab) sstUserSetting->setCurrentIndex(tab);
    });
    connect(cmdSave, &QPushButton::clicked, this, &frmUserSetting::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmUserSetting::unload);
    comp::fields::limit(this, {{"txtSearch"}});  // a search feeds no column
}

// The order is that of kGroups and of the tabs; index i means the same group in all three.
std::array<ListGrid*, 6> frmUserSetting::grids() const {
    return {grdMenu, gridFile, grdReports, grdOptions, grdLogbooks, grdSpecialButtons};
}

void frmUserSetting::setRightsReachable(bool on) {
    // only the tab is greyed: the page is hidden while the tab is off, and switching the page's own
    // state would walk its six grids twice per choice
    sstUserSetting->tabBar()->setTabEnabled(1, on);
}

void frmUserSetting::loadScreen() {
    // The user list is shown first and the rights tab disabled after, so that the tab being
    // disabled is not the current one.
    sstUserSetting->setCurrentIndex(0);
    shownTab_ = 0;
    setRightsReachable(false);
    cmdSave->setEnabled(false);
    lblName->clear();
    employee_.clear();
    // Without the block, emptying the box would run searchChanged over the list of the last
    // opening, which is about to be replaced.
    txtSearch->blockSignals(true);
    txtSearch->clear();
    txtSearch->blockSignals(false);
    chkSelect->setChecked(false);
    // the headings and widths stay as the last load left them
    for (ListGrid* grid : grids()) grid->clearRows();
    tabMenu->setCurrentIndex(0);
    LoadEmployees();
    selectAll_.fill(false);
}

// Reads the employees with the search text as filter and binds them with a running number in
// front. loadScreen empties the box beforehand, so an opening does not start from an old search.
void frmUserSetting::LoadEmployees() {
    const db::Recordset rs = database::users::employeesByLastName(db::shared(), txtSearch->text().trimmed());
    // the list shows a row number before the code, name and department
    db::Recordset numbered(
        {QStringLiteral("#"), QStringLiteral("Code "), QStringLiteral("Employee Name"), QStringLiteral("Dept")});
    // The number is only the position in this list. It shifts the read columns by one: code 1,
    // name 2, department 3.
    for (int r = 0; r < rs.rowCount(); ++r)
        numbered.appendRow({QString::number(r + 1), rs.at(r, 0), rs.at(r, 1), rs.at(r, 2)});
    grdUsers->setEnabled(rs.rowCount() > 0);
    grdUsers->bind(numbered);
    grdUsers->setFormatString(QStringLiteral("|Code |Employee Name"));
    // The department is hidden by width 0 but must stay in the grid, because chooseEmployee checks
    // it.
    const int widths[4] = {600, 1500, 6000, 0};
    for (int c = 0; c < 4; ++c) grdUsers->setColWidthTwips(c, widths[c]);
}

// Goes to the first row whose name begins with the typed text, marks it and scrolls it to the top.
// No row is filtered out, and a text without a match leaves the current row where it was.
void frmUserSetting::searchChanged(const QString& text) {
    for (int r = 1; r < grdUsers->Rows(); ++r) {
        if (!grdUsers->TextMatrix(r, 2).startsWith(text, Qt::CaseSensitive)) continue;
        grdUsers->setRow(r);
        for (int c = 1; c < grdUsers->Cols(); ++c) grdUsers->setCellBackColor(r, c, kFound);
        grdUsers->setTopRow(r);
        break;
    }
    // Has to come after the search: every name begins with the empty text, so the loop above has
    // just chosen and marked the first row, and this takes the colour off again.
    if (text.isEmpty())
        for (int r = 1; r < grdUsers->Rows(); ++r)
            for (int c = 1; c < grdUsers->Cols(); ++c) grdUsers->setCellBackColor(r, c, QColor());
}

// Reached by a double click or by Enter in the user list. The checks come first, so a refused
// employee changes neither the name shown nor the employee that a save would write for.
void frmUserSetting::chooseEmployee() {
    const int row = grdUsers->Row();
    if (row <= 0) return;
    const QString dept = grdUsers->TextMatrix(row, 3).trimmed();
    // The text is compared, not a number: "8" and "00" pass, while "08" or "0" would be refused.
    if (dept != QLatin1String("8") && dept != QLatin1String("00")) {
        ui::msg(QStringLiteral("Invalid User! Please verify your department!"), ui::Icon::None);
        return;
    }
    setRightsReachable(true);
    // This switch runs the tab handler, which disables the rights tab again while its page stays
    // in view.
    sstUserSetting->setCurrentIndex(1);
    lblName->setText(grdUsers->TextMatrix(row, 2).trimmed());
    // Must be set before LoadMenus, which reads the rights of employee_; cmdSave_Click writes for
    // the same one.
    employee_ = grdUsers->TextMatrix(row, 1).trimmed();
    cmdSave->setEnabled(true);
    LoadMenus();
}

// Gives one grid its headings and widths, to be called after the bind. Width 0 hides the status
// column, which setStatus, LoadGridImage and the save still use.
void frmUserSetting::prepareRightsGrid(int index) {
    ListGrid* grid = grids()[index];
    // The loops and handlers address columns 0 to 3, so a grid with fewer is widened first.
    if (grid->columnCount() < 4) grid->setColumnCount(4);
    grid->setFormatString(QLatin1String(kGroups[index].headings));
    const int widths[4] = {400, 1000, kGroups[index].descriptionWidth, 0};
    for (int c = 0; c < 4; ++c) grid->setColWidthTwips(c, widths[c]);
}

void frmUserSetting::LoadMenus() {
    // the six groups in one read, each grid bound with its own group's rows
    QList<database::users::MenuGroup> wanted;
    for (const Group& g : kGroups) wanted << database::users::MenuGroup{QLatin1String(g.letter), g.level};
    const db::Recordset all = database::users::menuRights(db::shared(), employee_, wanted);
    std::array<db::Recordset, 6> groups;
    for (db::Recordset& rs : groups)
        rs = db::Recordset(
            {QStringLiteral("Img"), QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Status")});
    for (int r = 0; r < all.rowCount(); ++r) {
        // The fifth column of the read names the group and is not copied. A row with letter "B"
        // goes to index 2, the Reports grid, and a row whose letter is not in kGroups is dropped.
        const QString letter = db::Recordset::toText(all.at(r, 4));
        for (int i = 0; i < 6; ++i)
            if (letter == QLatin1String(kGroups[i].letter)) {
                groups[i].appendRow({all.at(r, 0), all.at(r, 1), all.at(r, 2), all.at(r, 3)});
                break;
            }
    }
    for (int i = 0; i < 6; ++i) {
        const db::Recordset& rs = groups[i];
        ListGrid* grid = grids()[i];
        // a group without rows is emptied: no earlier employee's rows stay to be saved for this one
        grid->setEnabled(!rs.isEmpty());
        grid->bind(rs);
        prepareRightsGrid(i);
    }
    // Comes last because it takes the ticks from the status cells that the binds above have just
    // filled.
    LoadGridImage();
}

// Keeps the status cell and the tick together; changing only one would save something other than
// what is shown. The status cell is the one that is saved.
void frmUserSetting::setStatus(ListGrid* grid, int row, bool allowed) {
    grid->setTextMatrix(row, 3, allowed ? QStringLiteral("1") : QStringLiteral("0"));
    grid->setTextMatrix(row, 0, QString());
    grid->setCellChecked(row, 0, allowed);
}

void frmUserSetting::LoadGridImage() {
    // the read gives the status column as "1"/"0" and an empty picture column: only the ticks are drawn
    for (ListGrid* grid : grids()) {
        // Drawing is held back while the ticks are set, so a long grid is not painted again for
        // each row; it must be switched on again after the loop.
        grid->setRedraw(false);
        for (int r = 1; r < grid->Rows(); ++r) grid->setCellChecked(r, 0, grid->TextMatrix(r, 3) == QLatin1String("1"));
        grid->setRedraw(true);
    }
}

// Sets all entries of one tab and remembers the choice for it. A later click on a single entry
// does not alter the remembered state. An index outside 0 to 5, such as -1 for no tab, is ignored.
void frmUserSetting::selectAll(int tab, bool on) {
    if (tab < 0 || tab >= 6) return;
    ListGrid* grid = grids()[tab];
    for (int r = 1; r < grid->Rows(); ++r) setStatus(grid, r, on);
    selectAll_[tab] = on;
}

// Writes the rights of all six grids for the chosen employee, not just those changed or on the
// visible tab. After a database error the message is shown and the screen stays open with the
// ticks as set.
void frmUserSetting::cmdSave_Click() {
    if (employee_.isEmpty()) return;
    try {
        db::Connection& c = db::shared();
        // One transaction spans the six grids and is committed after the last row, so a failure
        // halfway does not leave an employee with half of the new rights.
        db::Transaction t(c, QStringLiteral("frmUserSetting.cmdSave_Click"));
        for (ListGrid* grid : grids())
            for (int r = 1; r < grid->Rows(); ++r) {
                const QString menuId = grid->TextMatrix(r, 1);
                // A row without a menu code has nothing to save.
                if (menuId.isEmpty()) continue;
                // Rights that are off are sent as 0 and not left out, since otherwise taking away
                // a tick would never reach the table.
                c.call(QStringLiteral("Medic_SaveUserRights"),
                       {employee_, menuId, grid->TextMatrix(r, 3) == QLatin1String("1") ? 1 : 0});
            }
        t.commit();
    } catch (const db::DbError& e) {
        ui::showError(e);
        return;
    }
    // After the commit, so that the signed-in user's rights are applied from what has been saved;
    // it runs whichever employee was edited.
    UserSetting::instance().reapplyForCurrentUser();
    unload();
}

bool frmUserSetting::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == txtSearch && k->key() == Qt::Key_Down) {
            grdUsers->setFocus();
            // rowAt takes a height in the visible area, so 0 gives the topmost row in view, which
            // after a search is normally the match. It is -1 when the list has no rows.
            const int top = grdUsers->rowAt(0);
            if (top >= 0) grdUsers->selectRow(top);
            return true;
        }
        // Enter does the same as a double click and is consumed, so the grid does not act on it as
        // well.
        if (o == grdUsers && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            chooseEmployee();
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}
