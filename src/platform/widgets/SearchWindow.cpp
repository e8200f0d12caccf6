// Search windows of the class libraries.
#include "SearchWindow.h"

#include "Connection.h"
#include "Formats.h"
#include "Keys.h"
#include "Kit.h"
#include "ListGrid.h"
#include "ListSearch.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace comp {

// Shows a list that narrows as text is typed and hands one picked code back to the caller.
// runSearch opens a window by name with SearchText and Filter set as properties; loadScreen copies
// the text into the box and refreshList queries the rows. A pick goes through selectCurrent, which
// stores the code in selected_ and closes, and runSearch then reads it as SelectedCode.
// searchSpecs holds what differs between the windows as data, so a new search needs a new spec and
// no new class.
SearchWindow::SearchWindow(SearchSpec spec, QWidget* parent) : ui::Screen(parent), spec_(std::move(spec)) {
    setObjectName(spec_.name);
    setWindowTitle(spec_.title);
    auto* layout = new QVBoxLayout(this);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Search"), this));
    txtSearch = kit::textBox(this, QStringLiteral("txtSearch"));
    searchRow->addWidget(txtSearch);
    layout->addLayout(searchRow);
    grdList = new ListGrid(this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setMinimumWidth(twips::toPixels(7000));
    layout->addWidget(grdList);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSelect = kit::button(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdCancel = kit::button(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    // textChanged also fires when code sets the text, not just on typing, which is why loadScreen
    // has to block it.
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { refreshList(); });
    // The clicked row number is dropped because selectCurrent reads the grid's current row itself.
    connect(grdList, &ListGrid::rowDoubleClicked, this, [this](int) { selectCurrent(); });
    connect(cmdSelect, &QPushButton::clicked, this, &SearchWindow::selectCurrent);
    connect(cmdCancel, &QPushButton::clicked, this, &SearchWindow::close);
    escClicks(cmdCancel);
    // Both children send their keys through eventFilter first, so Enter and the arrow keys can be
    // taken before the box or the grid acts on them.
    txtSearch->installEventFilter(this);
    grdList->installEventFilter(this);
}

void SearchWindow::loadScreen() {
    // A pick left from an earlier showing would otherwise be answered again when the clerk cancels
    // this time.
    selected_.clear();
    // With the signal live, setText would run the query once and the call below would run it
    // again. The explicit call is still needed, since setting a text equal to the present one
    // emits nothing.
    const QSignalBlocker block(txtSearch);
    txtSearch->setText(searchText_);
    refreshList();
    txtSearch->setFocus();
    // The starting text is selected so that the first typed character replaces it.
    txtSearch->selectAll();
}

void SearchWindow::refreshList() {
    // The text comes from the box and not from searchText_, which is just the starting value. The
    // search text and filter_ go into the statement together, so each relisting keeps the caller's
    // filter.
    const db::Statement st = db::listSearchStatement(spec_.search, txtSearch->text(), filter_);
    grdList->bind(db::shared().query(st.sql, st.params, objectName() + QStringLiteral(".refreshList")));
    // Headings and widths are set again after each bind, so that the spec's layout is applied to
    // the newly bound rows.
    grdList->setFormatString(spec_.format);
    for (int c = 0; c < spec_.widthsTwips.size(); ++c) grdList->setColWidthTwips(c, spec_.widthsTwips[c]);
}

void SearchWindow::selectCurrent() {
    // Row 0 holds the headings, so valid rows run from 1 to Rows() - 1. On an empty list Rows() is
    // 1, nothing is picked and the window stays open.
    const int row = grdList->Row();
    if (row < 1 || row >= grdList->Rows()) return;
    // The code is stored before close() because the caller reads it once the window has gone.
    // Trimming keeps padding in the column out of the answer.
    selected_ = grdList->TextMatrix(row, spec_.keyColumn).trimmed();
    close();
}

// Returning true swallows a key, so neither the child nor the window sees it. What is not handled
// here goes on to the base class, which must stay the last resort.
bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return ui::Screen::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Key_Return is the main keyboard's key and Key_Enter the keypad's; both have to be tested.
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == txtSearch) {
        if (enter) {
            // Enter queries even when the text has not changed, which shows rows added since the
            // last listing.
            refreshList();
            return true;
        }
        // Rows() counts the heading, so more than 1 means there is a row to move to. With an empty
        // list the focus stays in the box.
        if (key == Qt::Key_Down && grdList->Rows() > 1) {
            grdList->setFocus();
            grdList->setRow(1);
            return true;
        }
    } else if (watched == grdList) {
        if (enter) {
            selectCurrent();
            return true;
        }
        // Up on the first row leads back to the box, mirroring Down there. From row 2 the grid
        // handles the key and moves to row 1.
        if (key == Qt::Key_Up && grdList->Row() <= 1) {
            txtSearch->setFocus();
            return true;
        }
    }
    return ui::Screen::eventFilter(watched, event);
}

// The answer is read by property name, so this function needs no pointer to SearchWindow. The
// names here must match the Q_PROPERTY names of the class.
QString runSearch(const QString& name, const QString& text, const QString& filter) {
    QWidget* w = ui::screens().open(name, {{QStringLiteral("SearchText"), text}, {QStringLiteral("Filter"), filter}});
    return w ? w->property("SelectedCode").toString() : QString();
}

namespace {
using db::ListColumn;
using db::Match;

// A search window's list of `table`: its code `key`, the other columns, the columns matched and the order.
db::ListSearch list(const QString& table, const QString& key, QList<ListColumn> columns, QList<db::SearchMatch> matches,
                    QStringList orderBy) {
    db::ListSearch s;
    s.table = table;
    s.key = key;
    s.columns = std::move(columns);
    s.matches = std::move(matches);
    s.orderBy = std::move(orderBy);
    // The row limit is the same for each window built here. filterColumn and excludedKeyPrefix
    // keep their defaults, and a spec that needs one sets it on the result.
    s.limit = SearchRowLimit;
    return s;
}
}  // namespace

// In each spec the headings, the widths and the key followed by the columns must line up one to
// one. The doctor list, for example, has four headings, four widths, and DoctorID plus three
// columns. The closing 0 is keyColumn, as the key is listed first.
QList<SearchSpec> searchSpecs() {
    QList<SearchSpec> specs;
    specs << SearchSpec{
        QStringLiteral("frmDoctorSearch"),
        QStringLiteral("Doctor Search"),
        QStringLiteral("<Code|<Doctor's Name|<Specialization|<PhilHealth #"),
        {1200, 4200, 2000, 1800},
        list(QStringLiteral("Build_File.tbcoDoctor"), QStringLiteral("DoctorID"),
             {{QStringLiteral("DoctorName")}, {QStringLiteral("Specialization")}, {QStringLiteral("PhilHealthNum")}},
             {{QStringLiteral("DoctorName"), Match::Prefix}, {QStringLiteral("DoctorID"), Match::Prefix}},
             {QStringLiteral("DoctorName"), QStringLiteral("DoctorID")}),
        0};
    // Towns lead the order and ZipCode decides between the several codes of one town.
    specs << SearchSpec{QStringLiteral("frmZipSearch"),
                        QStringLiteral("Zip Code Search"),
                        QStringLiteral("<Zip Code|<Town / City|<Province"),
                        {1100, 3500, 3000},
                        list(QStringLiteral("Build_File.tbcoZipCode"), QStringLiteral("ZipCode"),
                             {{QStringLiteral("Town")}, {QStringLiteral("Province")}},
                             {{QStringLiteral("ZipCode"), Match::PrefixAsStored},
                              {QStringLiteral("Town"), Match::Prefix},
                              {QStringLiteral("Province"), Match::Prefix}},
                             {QStringLiteral("Town"), QStringLiteral("ZipCode")}),
                        0};
    // members of the type the caller filters by, and those whose type was never recorded
    db::ListSearch members = list(
        QStringLiteral("Medicare.tbMedMember"), QStringLiteral("MemberNumber"),
        {{QStringLiteral("LastName")},
         {QStringLiteral("FirstName")},
         {QStringLiteral("MiddleName")},
         {QStringLiteral("BirthDate"), {}, {}, true}},
        {{QStringLiteral("LastName"), Match::Prefix}, {QStringLiteral("MemberNumber"), Match::PrefixWithoutDashes}},
        {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MemberNumber")});
    // The Filter given to runSearch works through this column. It has to be set before members is
    // copied into the spec below.
    members.filterColumn = QStringLiteral("MemberType");
    specs << SearchSpec{QStringLiteral("frmMemberSearch"),
                        QStringLiteral("Member Search"),
                        QStringLiteral("<PhilHealth #|<Last Name|<First Name|<Middle Name|<Birth Date"),
                        {1900, 2200, 2200, 1800, 1300},
                        members,
                        0};
    // The name is matched by its beginning, while the number uses the dash-free match, as the
    // member number does above.
    specs << SearchSpec{
        QStringLiteral("frmEmployerList"),
        QStringLiteral("Employer List"),
        QStringLiteral("<Employer #|<Employer|<Address"),
        {1900, 3800, 3800},
        list(QStringLiteral("Medicare.tbMedEmployer"), QStringLiteral("EmployerNum"),
             {{QStringLiteral("Name")}, {QStringLiteral("Address")}},
             {{QStringLiteral("Name"), Match::Prefix}, {QStringLiteral("EmployerNum"), Match::PrefixWithoutDashes}},
             {QStringLiteral("Name"), QStringLiteral("EmployerNum")}),
        0};
    // The description is matched anywhere, so "fever" also finds a text with the word in its
    // middle, while the code is matched from its start.
    specs << SearchSpec{
        QStringLiteral("frmICDSearch"),
        QStringLiteral("ICD-10 Search"),
        QStringLiteral("<ICD-10 Code|<Description"),
        {1300, 7500},
        list(QStringLiteral("Build_File.tbIcdDiagMain"), QStringLiteral("Code"), {{QStringLiteral("Description")}},
             {{QStringLiteral("Code"), Match::Prefix}, {QStringLiteral("Description"), Match::Contains}},
             {QStringLiteral("Code")}),
        0};
    specs << SearchSpec{
        QStringLiteral("frmCodeSearch"),
        QStringLiteral("Company Accounts"),
        QStringLiteral("<Account #|<Company"),
        {1600, 6000},
        list(QStringLiteral("Patient_Data.tbCompanyAccount"), QStringLiteral("AccountNum"),
             {{QStringLiteral("Company")}},
             {{QStringLiteral("AccountNum"), Match::Prefix}, {QStringLiteral("Company"), Match::Prefix}},
             {QStringLiteral("Company"), QStringLiteral("AccountNum")}),
        0};
    // classification nodes (keys beginning with "_") are not codes
    db::ListSearch rvs = list(
        QStringLiteral("Medicare.tbMedRVS"), QStringLiteral("Node_Key"),
        {{QStringLiteral("Description")}, {QStringLiteral("Unit"), QStringLiteral("NewUnit"), QStringLiteral("Units")}},
        {{QStringLiteral("Node_Key"), Match::Prefix}, {QStringLiteral("Description"), Match::Contains}},
        {QStringLiteral("Node_Key")});
    // Being part of the search, the exclusion goes into the statement on each relisting and needs
    // no pass over the grid afterwards.
    rvs.excludedKeyPrefix = QStringLiteral("_");
    specs << SearchSpec{QStringLiteral("frmRVSLookup"),
                        QStringLiteral("Relative Value Scale"),
                        QStringLiteral("<RVS Code|<Description|>Units"),
                        {1300, 6500, 900},
                        rvs,
                        0};
    return specs;
}

}  // namespace comp
