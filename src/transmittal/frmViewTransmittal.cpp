// The transmitted and untransmitted claims, and the received date of many claims at once.
#include "frmViewTransmittal.h"

#include "ClaimStatusCommon.h"
#include "ClaimsData.h"
#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "GridHelpers.h"
#include "Keys.h"
#include "Kit.h"
#include "ListGrid.h"
#include "MemberTypeStore.h"
#include "Messages.h"
#include "TransmittalColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {

// Both columns lie past the eight headings of the received list and get width 0 in Grid_Init, so
// they carry state without being seen: column 8 holds "1" for a claim already received, column 9
// the mark that cmdSave_Click reads. kShown is the height in twips of a visible row; height 0
// hides one.
constexpr int kMarkCol = 9, kReceivedCol = 8, kShown = 225;
// The number keeps red in its lowest byte: 247 + 216 * 256 + 157 * 65536 = 10344695.
const QColor kMarked = systemColor(10344695);  // RGB(247, 216, 157)

// Hands back the pointer it was given, with its own type, so that a widget can be made, named and
// assigned in one expression.
template <class T>
T* named(T* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

/// One tab of the screen: a row of filters above a list and a row of commands below it.
QWidget* tab(QTabWidget* tabs, const QString& caption, const QList<QWidget*>& filters, ListGrid* grid,
             const QList<QWidget*>& commands) {
    // The controls arrive with the screen as their parent; the layouts set on the page make them
    // its children, so they show and hide with their tab.
    auto* page = new QWidget(tabs);
    auto* top = new QHBoxLayout;
    for (QWidget* w : filters) top->addWidget(w);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    // A null entry in the commands is no widget but a stretch: what follows it is pushed to the
    // right edge. The filters have no such entry, so their loop adds each pointer as it is.
    for (QWidget* w : commands) w ? bottom->addWidget(w) : bottom->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);
    tabs->addTab(page, caption);
    return page;
}

}  // namespace

// Builds the three tabs and connects them, without reading any data. The tab order matters:
// loadScreen addresses the tabs by index, 0 transmitted, 1 untransmitted, 2 received.
frmViewTransmittal::frmViewTransmittal(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmViewTransmittal"));
    setWindowTitle(QStringLiteral("Un/Transmitted Claims"));
    tabTransmittal = named(new QTabWidget(this), "tabTransmittal");

    cmbMedType = named(new QComboBox(this), "cmbMedType");
    dtpDate1 = ui::kit::datePicker(this, QStringLiteral("dtpDate1"));
    dtpDate5 = ui::kit::datePicker(this, QStringLiteral("dtpDate5"));
    cmdSearch = kit::button(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    grdTransmit = named(new ListGrid(this), "grdTransmit");
    txtSearch = kit::textBox(this, QStringLiteral("txtSearch"));
    auto* cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    tab(tabTransmittal, QStringLiteral("Transmitted Claims"), {cmbMedType, dtpDate1, dtpDate5, cmdSearch}, grdTransmit,
        {new QLabel(QStringLiteral("Search:"), this), txtSearch, nullptr, cmdExit});

    cmbMedType2 = named(new QComboBox(this), "cmbMedType2");
    dtpDate2 = ui::kit::datePicker(this, QStringLiteral("dtpDate2"));
    dtpDate4 = ui::kit::datePicker(this, QStringLiteral("dtpDate4"));
    cmdSearch2 = kit::button(this, QStringLiteral("cmdSearch2"), QStringLiteral("Search"));
    grdUntransmit = named(new ListGrid(this), "grdUntransmit");
    txtSearch2 = kit::textBox(this, QStringLiteral("txtSearch2"));
    auto* cmdExit2 = kit::button(this, QStringLiteral("cmdExit2"), QStringLiteral("Exit"));
    tab(tabTransmittal, QStringLiteral("Untransmitted Claims"), {cmbMedType2, dtpDate2, dtpDate4, cmdSearch2},
        grdUntransmit, {new QLabel(QStringLiteral("Search:"), this), txtSearch2, nullptr, cmdExit2});

    dtpDate3 = ui::kit::datePicker(this, QStringLiteral("dtpDate3"));
    cmbMedType3 = named(new QComboBox(this), "cmbMedType3");
    cmdSearch3 = kit::button(this, QStringLiteral("cmdSearch3"), QStringLiteral("..."));
    txtSearch3 = kit::textBox(this, QStringLiteral("txtSearch3"));
    grdPHICReceived = named(new ListGrid(this), "grdPHICReceived");
    chkSelectAll = kit::checkBox(this, QStringLiteral("chkSelectAll"), QStringLiteral("Select All"));
    chkShow = kit::checkBox(this, QStringLiteral("chkShow"), QStringLiteral("Show Already Received"));
    dtpReceived = named(new QDateTimeEdit(this), "dtpReceived");
    dtpReceived->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    dtpReceived->setCalendarPopup(true);
    cmdSave = kit::button(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    auto* cmdExit3 = kit::button(this, QStringLiteral("cmdExit3"), QStringLiteral("Exit"));
    tab(tabTransmittal, QStringLiteral("PHIC Received"),
        {dtpDate3, cmbMedType3, cmdSearch3, new QLabel(QStringLiteral("Search:"), this), txtSearch3}, grdPHICReceived,
        {chkSelectAll, chkShow, nullptr, new QLabel(QStringLiteral("Date Received:"), this), dtpReceived, cmdSave,
         cmdExit3});

    (new QVBoxLayout(this))->addWidget(tabTransmittal);
    // Sizes are in twips, 1440 to the inch: 12600 twips are 8.75 inches.
    resize(twips::toPixels(12600), twips::toPixels(7000));
    ui::upperCaseInput(txtSearch);
    ui::upperCaseInput(txtSearch2);

    // The search handlers let a database error escape, and an exception must not leave a slot in
    // Qt. This wraps a handler so that it runs inside ui::safely.
    const auto guarded = [this](void (frmViewTransmittal::*handler)()) {
        return [this, handler] { ui::safely([this, handler] { (this->*handler)(); }); };
    };
    connect(cmdSearch, &QPushButton::clicked, this, guarded(&frmViewTransmittal::cmdSearch_Click));
    connect(cmdSearch2, &QPushButton::clicked, this, guarded(&frmViewTransmittal::cmdSearch2_Click));
    connect(cmdSearch3, &QPushButton::clicked, this, guarded(&frmViewTransmittal::cmdSearch3_Click));
    // Connected without the wrapper, since the handler catches the errors of its own new search;
    // the bool it returns is ignored here.
    connect(cmdSave, &QPushButton::clicked, this, &frmViewTransmittal::cmdSave_Click);
    connect(grdPHICReceived, &ListGrid::rowClicked, this, &frmViewTransmittal::grdPHICReceived_Click);
    connect(chkSelectAll, &QCheckBox::toggled, this, &frmViewTransmittal::chkSelectAll_Click);
    connect(chkShow, &QCheckBox::toggled, this, &frmViewTransmittal::chkShow_Click);
    connect(txtSearch, &QLineEdit::textChanged, this,
            [this](const QString& t) { claimstatus::findRow(*grdTransmit, 1, t); });
    connect(txtSearch2, &QLineEdit::textChanged, this,
            [this](const QString& t) { claimstatus::findRow(*grdUntransmit, 1, t); });
    // The patient's name is searched in column 2 here, not 1 as in the other two lists, because
    // column 0 of this list holds the tick picture and moves the rest one to the right.
    connect(txtSearch3, &QLineEdit::textChanged, this,
            [this](const QString& t) { claimstatus::findRow(*grdPHICReceived, 2, t); });
    for (QPushButton* b : {cmdExit, cmdExit2, cmdExit3}) connect(b, &QPushButton::clicked, this, &ui::Screen::unload);
    transmittal::limitColumns(this);
}

// ViewType must be set before this runs, as it decides which tabs, which queries and which search
// box are used. Any text other than exactly "View" gives the received tab.
void frmViewTransmittal::loadScreen() {
    const bool view = ViewType == QLatin1String("View");
    for (int i = 0; i < 3; ++i) {
        // View mode shows tabs 0 and 1, the other mode tab 2 alone.
        const bool shown = view ? i < 2 : i == 2;
        tabTransmittal->setTabEnabled(i, shown);
        tabTransmittal->setTabVisible(i, shown);
    }
    tabTransmittal->setCurrentIndex(view ? 0 : 2);
    // Signals are blocked because a toggled box would at once work on the rows of a list that is
    // about to be filled again.
    for (QCheckBox* box : {chkSelectAll, chkShow}) {
        const QSignalBlocker block(box);
        box->setChecked(false);
    }
    // Blocked for the same reason: clearing a box would otherwise start a row search in its list.
    for (QLineEdit* box : {txtSearch, txtSearch2, txtSearch3}) {
        const QSignalBlocker block(box);
        box->clear();
    }
    try {
        // Comes before the lists are filled, and sets the date pickers to the same day the opening
        // queries ask for.
        GetMemberType();
        const QString today = dates::text(QDate::currentDate());
        if (view) {
            // The opening queries use kinds "1" and "2" with no member type; the Search buttons
            // use "3" and "4" with the type chosen in the box.
            fill(grdTransmit, today, today, QStringLiteral("1"), QString(), false);
            fill(grdUntransmit, today, today, QStringLiteral("2"), QString(), false);
        } else {
            fill(grdPHICReceived, today, today, QStringLiteral("5"), QStringLiteral(" 0"), true);
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Stands outside the try block so that the lists get their headings and widths even when a
    // query has failed.
    Grid_Init();
    (view ? txtSearch : txtSearch3)->setFocus();
}

// Fills the three member type boxes and resets the dates. The boxes are cleared first, so a second
// load doesn't double their entries.
void frmViewTransmittal::GetMemberType() {
    const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
    for (QComboBox* box : {cmbMedType2, cmbMedType, cmbMedType3}) {
        box->clear();
        // The collection counts from 1. The code goes in as item data, where typeCode finds it;
        // the list position is not the code.
        for (int i = 1; i <= types.Count(); ++i) box->addItem(types.Item(i).TypeName, types.Item(i).MemberTypeCode);
        // With no types the index becomes -1, which typeCode answers with a null string.
        box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    }
    // Read once, so that the pickers and the received time can't fall on different days around
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    for (QDateEdit* d : {dtpDate2, dtpDate1, dtpDate4, dtpDate5, dtpDate3}) d->setDate(now.date());
    dtpReceived->setDateTime(now);
}

// The code goes through an integer, so the query gets plain digits: item data "03" would become
// "3", and data that is no number "0".
QString frmViewTransmittal::typeCode(const QComboBox* box) const {
    return box->currentIndex() < 0 ? QString() : QString::number(box->currentData().toInt());
}

// Runs the claims query and puts the result in the given list. An empty result is bound as it is
// unless blankRow is set. Errors pass to the caller; as the query runs before the list is touched,
// a failed one leaves the old rows standing.
void frmViewTransmittal::fill(ListGrid* grid, const QString& from, const QString& to, const QString& kind,
                              const QString& memberType, bool blankRow) {
    const db::Recordset rs =
        db::shared().call(QStringLiteral("Medicare..Medic_GetClaimsTransmitted"), {from, to, kind, memberType});
    grid->setRedraw(false);
    if (!rs.isEmpty() || !blankRow) {
        grid->bind(rs);
    } else {
        grid->clearRows();
        // Row 0 is the heading, so two rows mean one blank line. CompleteRow is false for that
        // line, which keeps it from being ticked or saved.
        grid->setRows(2);
    }
    grid->setRedraw(true);
}

// Sets headings and widths, then brings the received list to its starting state. It must follow
// each fill of that list, as cmdSearch3_Click does, because new rows have neither marks nor hidden
// lines yet.
void frmViewTransmittal::Grid_Init() {
    const int six[6] = {800, 2500, 2500, 1500, 1500, 1500};
    for (ListGrid* grid : {grdTransmit, grdUntransmit}) {
        grid->setCols(6);
        grid->setFormatString(
            QStringLiteral("<Adm. # |<Patient Name |< Member Name |< Member Number |<Date Transmitted |< Member Type"));
        for (int c = 0; c < 6; ++c) grid->setColWidthTwips(c, six[c]);
    }
    ListGrid* g = grdPHICReceived;
    g->setRedraw(false);
    // Ten columns although the format names eight: the last two are the received flag and the
    // mark.
    g->setCols(10);
    g->setFormatString(QStringLiteral(
        " |<Adm. # |<Patient Name |< Member Name |< Member Number |<Date Transmitted |< Member Type |< PHIC Received"));
    const int ten[10] = {300, 800, 2500, 2500, 1500, 1500, 1500, 1500, 0, 0};
    for (int c = 0; c < 10; ++c) g->setColWidthTwips(c, ten[c]);
    // Starts at 1 to pass over the heading. Each row gets an explicit "0" mark, and claims already
    // received are folded to height 0 unless the box asks for them.
    for (int r = 1; r < g->Rows(); ++r) {
        setMark(r, false);
        if (!chkShow->isChecked())
            g->setRowHeightTwips(r, g->TextMatrix(r, kReceivedCol) == QLatin1String("1") ? 0 : kShown);
    }
    // When the last claim is one already received, a blank row is added after it. With three
    // claims the list has 4 rows; if row 3 is received it grows to 5, and row 4 is the blank one.
    if (g->TextMatrix(g->Rows() - 1, kReceivedCol) == QLatin1String("1")) g->setRows(g->Rows() + 1);
    g->setRedraw(true);
}

// One of the two cells is enough: a row counts as a claim when it has an admission number or a
// patient's name, and fails only when both are empty.
bool frmViewTransmittal::CompleteRow(int row) const {
    return !(grdPHICReceived->TextMatrix(row, 1).isEmpty() && grdPHICReceived->TextMatrix(row, 2).isEmpty());
}

// Reads the hidden text, not the picture or the colour, so setMark must stay the one place that
// changes a mark.
bool frmViewTransmittal::isMarked(int row) const {
    return grdPHICReceived->TextMatrix(row, kMarkCol) == QLatin1String("1");
}

// Changes the three signs of a mark together: the hidden text the save goes by, and the picture
// and row colour the user sees.
void frmViewTransmittal::setMark(int row, bool marked) {
    ListGrid* g = grdPHICReceived;
    g->setTextMatrix(row, kMarkCol, marked ? QStringLiteral("1") : QStringLiteral("0"));
    g->setCellPicture(row, 0, marked ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
    for (int c = 0; c < g->Cols(); ++c) g->setCellBackColor(row, c, marked ? kMarked : QColor());
}

void frmViewTransmittal::cmdSearch_Click() {
    fill(grdTransmit, dates::text(dtpDate1->date()), dates::text(dtpDate5->date()), QStringLiteral("3"),
         typeCode(cmbMedType), false);
}

void frmViewTransmittal::cmdSearch2_Click() {
    fill(grdUntransmit, dates::text(dtpDate2->date()), dates::text(dtpDate4->date()), QStringLiteral("4"),
         typeCode(cmbMedType2), false);
}

void frmViewTransmittal::cmdSearch3_Click() {
    const QString day = dates::text(dtpDate3->date());
    fill(grdPHICReceived, day, day, QStringLiteral("5"), typeCode(cmbMedType3), true);
    Grid_Init();
}

// A click turns the mark over. The heading (row 0) and blank lines are passed by.
void frmViewTransmittal::grdPHICReceived_Click(int row) {
    if (row < 1 || !CompleteRow(row)) return;
    setMark(row, !isMarked(row));
}

void frmViewTransmittal::chkSelectAll_Click() {
    // only the claims the list shows: a claim hidden as already received keeps its recorded date
    ListGrid* g = grdPHICReceived;
    g->setRedraw(false);
    // Height above 0 is the test for a row being shown. The same loop ticks and unticks, following
    // the box.
    for (int r = 1; r < g->Rows(); ++r)
        if (CompleteRow(r) && g->RowHeightTwips(r) > 0) setMark(r, chkSelectAll->isChecked());
    g->setRedraw(true);
}

// Works on the rows already loaded, without a new query. Claims not yet received keep their
// height.
void frmViewTransmittal::chkShow_Click() {
    ListGrid* g = grdPHICReceived;
    g->setRedraw(false);
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, kReceivedCol) == QLatin1String("1"))
            g->setRowHeightTwips(r, chkShow->isChecked() ? kShown : 0);
    g->setRedraw(true);
}

// Collects the admission numbers of the ticked rows, records one received time for them and loads
// the list again. With no key the || skips saveAll and the result is true, so true doesn't prove
// that something was written.
bool frmViewTransmittal::cmdSave_Click() {
    QStringList keys;
    for (int r = 1; r < grdPHICReceived->Rows(); ++r)
        if (isMarked(r) && CompleteRow(r)) keys << grdPHICReceived->TextMatrix(r, 1).trimmed();
    // with no claim ticked nothing is written; the list is searched again all the same
    const QDateTime received = dtpReceived->dateTime();
    const QString user = CurrentUser().EmployeeCode().trimmed();
    const QString caller = objectName() + QStringLiteral(".cmdSave_Click");
    // The work must go through the connection handed to the lambda, not db::shared(), so that all
    // the claims stand or fall together.
    const bool saved = keys.isEmpty() || claimstatus::saveAll(caller, [&](db::Connection& c) {
                           for (const QString& key : keys) {
                               // a refiled claim receives the day in its refiled received date, any other the day and
                               // time
                               database::claims::recordReceived(c, key, received, user, caller);
                           }
                       });
    // Reads the rows back from the database, which also drops the ticks through Grid_Init. An
    // error here is shown but leaves the result alone, since the saving is already decided.
    try {
        cmdSearch3_Click();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    return saved;
}
