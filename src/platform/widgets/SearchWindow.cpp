// Search windows of the class libraries.
#include "SearchWindow.h"

#include "Connection.h"
#include "Formats.h"
#include "Keys.h"
#include "Kit.h"
#include "ListGrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace comp {

QString startsWith(const QString& text) { return text.toUpper() + QLatin1Char('%'); }
QString contains(const QString& text) { return QLatin1Char('%') + text.toUpper() + QLatin1Char('%'); }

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

    connect(txtSearch, &QLineEdit::textChanged, this, [this] { refreshList(); });
    connect(grdList, &ListGrid::rowDoubleClicked, this, [this](int) { selectCurrent(); });
    connect(cmdSelect, &QPushButton::clicked, this, &SearchWindow::selectCurrent);
    connect(cmdCancel, &QPushButton::clicked, this, &SearchWindow::close);
    txtSearch->installEventFilter(this);
    grdList->installEventFilter(this);
}

void SearchWindow::loadScreen() {
    selected_.clear();
    const QSignalBlocker block(txtSearch);
    txtSearch->setText(searchText_);
    refreshList();
    txtSearch->setFocus();
    txtSearch->selectAll();
}

void SearchWindow::refreshList() {
    const Statement st = spec_.statement(txtSearch->text(), filter_);
    grdList->bind(db::shared().query(st.sql, st.params, objectName() + QStringLiteral(".refreshList")));
    grdList->setFormatString(spec_.format);
    for (int c = 0; c < spec_.widthsTwips.size(); ++c) grdList->setColWidthTwips(c, spec_.widthsTwips[c]);
}

void SearchWindow::selectCurrent() {
    const int row = grdList->Row();
    if (row < 1 || row >= grdList->Rows()) return;
    selected_ = grdList->TextMatrix(row, spec_.keyColumn).trimmed();
    close();
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return ui::Screen::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == txtSearch) {
        if (enter) {
            refreshList();
            return true;
        }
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
        if (key == Qt::Key_Up && grdList->Row() <= 1) {
            txtSearch->setFocus();
            return true;
        }
    }
    return ui::Screen::eventFilter(watched, event);
}

QString runSearch(const QString& name, const QString& text, const QString& filter) {
    QWidget* w = ui::screens().open(name, {{QStringLiteral("SearchText"), text}, {QStringLiteral("Filter"), filter}});
    return w ? w->property("SelectedCode").toString() : QString();
}

namespace {
QString limit() { return QStringLiteral(" LIMIT ") + QString::number(SearchRowLimit); }
QString withoutDashes(QString s) { return s.remove(QLatin1Char('-')); }
}  // namespace

QList<SearchSpec> searchSpecs() {
    QList<SearchSpec> specs;
    specs << SearchSpec{QStringLiteral("frmDoctorSearch"),
                        QStringLiteral("Doctor Search"),
                        QStringLiteral("<Code|<Doctor's Name|<Specialization|<PhilHealth #"),
                        {1200, 4200, 2000, 1800},
                        [](const QString& text, const QString&) {
                            return Statement{
                                QStringLiteral("SELECT DoctorID, COALESCE(DoctorName, '') AS DoctorName, "
                                               "COALESCE(Specialization, '') AS Specialization, "
                                               "COALESCE(PhilHealthNum, '') AS PhilHealthNum "
                                               "FROM Build_File.tbcoDoctor "
                                               "WHERE UPPER(COALESCE(DoctorName, '')) LIKE ? OR UPPER(DoctorID) LIKE ? "
                                               "ORDER BY DoctorName, DoctorID") +
                                    limit(),
                                {startsWith(text), startsWith(text)}};
                        },
                        0};
    specs << SearchSpec{QStringLiteral("frmZipSearch"),
                        QStringLiteral("Zip Code Search"),
                        QStringLiteral("<Zip Code|<Town / City|<Province"),
                        {1100, 3500, 3000},
                        [](const QString& text, const QString&) {
                            return Statement{
                                QStringLiteral("SELECT ZipCode, COALESCE(Town, '') AS Town, "
                                               "COALESCE(Province, '') AS Province FROM Build_File.tbcoZipCode "
                                               "WHERE ZipCode LIKE ? OR UPPER(COALESCE(Town, '')) LIKE ? "
                                               "OR UPPER(COALESCE(Province, '')) LIKE ? ORDER BY Town, ZipCode") +
                                    limit(),
                                {startsWith(text), startsWith(text), startsWith(text)}};
                        },
                        0};
    specs << SearchSpec{
        QStringLiteral("frmMemberSearch"),
        QStringLiteral("Member Search"),
        QStringLiteral("<PhilHealth #|<Last Name|<First Name|<Middle Name|<Birth Date"),
        {1900, 2200, 2200, 1800, 1300},
        [](const QString& text, const QString& filter) {
            QString sql = QStringLiteral(
                "SELECT MemberNumber, COALESCE(LastName, '') AS LastName, COALESCE(FirstName, '') AS FirstName, "
                "COALESCE(MiddleName, '') AS MiddleName, BirthDate FROM Medicare.tbMedMember "
                "WHERE (UPPER(COALESCE(LastName, '')) LIKE ? OR REPLACE(MemberNumber, '-', '') LIKE ?)");
            QVariantList params{startsWith(text), startsWith(withoutDashes(text))};
            // members of the chosen type, and those whose type was never recorded
            if (!filter.trimmed().isEmpty()) {
                sql += QStringLiteral(" AND (COALESCE(TRIM(MemberType), '') = '' OR TRIM(MemberType) = ?)");
                params << filter.trimmed();
            }
            return Statement{sql + QStringLiteral(" ORDER BY LastName, FirstName, MemberNumber") + limit(), params};
        },
        0};
    specs << SearchSpec{QStringLiteral("frmEmployerList"),
                        QStringLiteral("Employer List"),
                        QStringLiteral("<Employer #|<Employer|<Address"),
                        {1900, 3800, 3800},
                        [](const QString& text, const QString&) {
                            return Statement{
                                QStringLiteral("SELECT EmployerNum, COALESCE(Name, '') AS Name, "
                                               "COALESCE(Address, '') AS Address FROM Medicare.tbMedEmployer "
                                               "WHERE UPPER(COALESCE(Name, '')) LIKE ? "
                                               "OR REPLACE(EmployerNum, '-', '') LIKE ? ORDER BY Name, EmployerNum") +
                                    limit(),
                                {startsWith(text), startsWith(withoutDashes(text))}};
                        },
                        0};
    specs << SearchSpec{QStringLiteral("frmICDSearch"),
                        QStringLiteral("ICD-10 Search"),
                        QStringLiteral("<ICD-10 Code|<Description"),
                        {1300, 7500},
                        [](const QString& text, const QString&) {
                            return Statement{
                                QStringLiteral("SELECT Code, COALESCE(Description, '') AS Description "
                                               "FROM Build_File.tbIcdDiagMain WHERE UPPER(Code) LIKE ? "
                                               "OR UPPER(COALESCE(Description, '')) LIKE ? ORDER BY Code") +
                                    limit(),
                                {startsWith(text), contains(text)}};
                        },
                        0};
    specs << SearchSpec{QStringLiteral("frmCodeSearch"),
                        QStringLiteral("Company Accounts"),
                        QStringLiteral("<Account #|<Company"),
                        {1600, 6000},
                        [](const QString& text, const QString&) {
                            return Statement{
                                QStringLiteral("SELECT AccountNum, COALESCE(Company, '') AS Company "
                                               "FROM Patient_Data.tbCompanyAccount WHERE UPPER(AccountNum) LIKE ? "
                                               "OR UPPER(COALESCE(Company, '')) LIKE ? ORDER BY Company, AccountNum") +
                                    limit(),
                                {startsWith(text), startsWith(text)}};
                        },
                        0};
    specs << SearchSpec{QStringLiteral("frmRVSLookup"),
                        QStringLiteral("Relative Value Scale"),
                        QStringLiteral("<RVS Code|<Description|>Units"),
                        {1300, 6500, 900},
                        [](const QString& text, const QString&) {
                            // classification nodes (keys beginning with "_") are not codes
                            return Statement{
                                QStringLiteral("SELECT Node_Key, COALESCE(Description, '') AS Description, "
                                               "COALESCE(Unit, NewUnit) AS Units FROM Medicare.tbMedRVS "
                                               "WHERE SUBSTR(Node_Key, 1, 1) <> '_' AND (UPPER(Node_Key) LIKE ? "
                                               "OR UPPER(COALESCE(Description, '')) LIKE ?) ORDER BY Node_Key") +
                                    limit(),
                                {startsWith(text), contains(text)}};
                        },
                        0};
    return specs;
}

}  // namespace comp
