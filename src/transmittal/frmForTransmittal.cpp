// The list of claims for transmittal: set-up, the opening and period queries, row states, picks and
// the staging at Close.
#include "frmForTransmittal.h"

#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "Recordset.h"
#include "TransmittalColumns.h"
#include "TransmittalNumbering.h"
#include "TransmittalOptions.h"
#include "frmTransmittalReport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QVBoxLayout>

#include <array>

namespace kit = ui::kit;

namespace {
// Shows the claims that can go on a transmittal and lets a click pick or unpick each one in the
// open report window. A load runs in three steps: a query fills the grid, Grid_Init fixes six
// columns, and CompareGrid writes a state into column 5. That column has zero width and is the
// only record of a row's state; the click handler and the loop at Close read it back. The period
// search repeats the three steps with its own query. Row 0 is the heading, so loops over claims
// start at 1.
const int kState = 5;

/// The picture of a row state: "0" an empty box (imgEmpty), "1" the For Transmittal mark (imgPrint),
/// "2" the Already Ready mark (ImgPrinted).
QIcon statePicture(const QString& state) {
    // drawn once: a list of thousands of claims shows one of the three on each row (kept for the
    // program's life, as the style's own icons are)
    static const auto* pictures = [] {
        // The lambda runs on the first call of statePicture, not at program start, because the
        // style and pixmaps need a running QApplication.
        QStyle* s = QApplication::style();
        QPixmap box(16, 16);
        // A new QPixmap holds undefined pixels, so it is cleared before the outline is drawn.
        box.fill(Qt::transparent);
        QPainter p(&box);
        p.setPen(Qt::gray);
        p.drawRect(2, 2, 11, 11);
        // The painter is ended before box is copied into an icon, so the copy is not taken while
        // the pixmap is still being painted on.
        p.end();
        // The order in the array is the state's digit: index 0 for "0", 1 for "1", 2 for "2".
        return new std::array<QIcon, 3>{QIcon(box), s->standardIcon(QStyle::SP_DialogApplyButton),
                                        s->standardIcon(QStyle::SP_DialogYesButton)};
    }();
    if (state == QLatin1String("1")) return (*pictures)[1];
    if (state == QLatin1String("2")) return (*pictures)[2];
    // Any other text, an empty state included, falls back to the empty box.
    return (*pictures)[0];
}
}  // namespace

// Builds the controls and joins their signals to the handlers. Nothing is read from the database
// here: the inputs are not set yet, so everything that depends on them waits for loadScreen.
frmForTransmittal::frmForTransmittal(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmForTransmittal"));
    setWindowTitle(QStringLiteral("List of Patient For Transmittal"));
    auto* layout = new QVBoxLayout(this);

    auto* Picture1 = new QWidget(this);
    auto* legend = new QHBoxLayout(Picture1);
    legend->addWidget(new QLabel(QStringLiteral("Click to select patient ready for transmittal")));
    // the three state pictures, each with its legend
    const std::pair<const char*, const char*> states[] = {
        {"imgEmpty", "Not for Transmittal"}, {"imgPrint", "For Transmittal"}, {"ImgPrinted", "Already Ready"}};
    for (int i = 0; i < 3; ++i) {
        auto* picture = new QLabel(Picture1);
        picture->setObjectName(QLatin1String(states[i].first));
        // The loop index doubles as the state, so i = 1 asks for "1" and gets the For Transmittal
        // mark. The legend therefore shows the same pictures as the rows.
        picture->setPixmap(statePicture(QString::number(i)).pixmap(16, 16));
        legend->addWidget(picture);
        legend->addWidget(new QLabel(QLatin1String(states[i].second), Picture1));
    }
    layout->addWidget(Picture1);

    auto* search = new QWidget(this);
    auto* sl = new QHBoxLayout(search);
    cmbSearch = new QComboBox(search);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Adm #"), QStringLiteral("Dcr. Date")});
    // a drop-down the clerk may also type into; its design text until loading chooses "Last Name"
    cmbSearch->setEditable(true);
    // Without NoInsert, pressing Enter on typed text would add it to the three search choices.
    cmbSearch->setInsertPolicy(QComboBox::NoInsert);
    // With no entry current, the edit text can show the prompt. The change signal is connected
    // further down, so cmbSearch_Click does not run during construction.
    cmbSearch->setCurrentIndex(-1);
    cmbSearch->setEditText(QStringLiteral("Search By"));
    txtSearch = kit::textBox(search, QStringLiteral("txtSearch"));
    dtpStartDate = new QDateEdit(search);
    dtpStartDate->setObjectName(QStringLiteral("dtpStartDate"));
    dtpEndDate = new QDateEdit(search);
    dtpEndDate->setObjectName(QStringLiteral("dtpEndDate"));
    for (QDateEdit* d : {dtpStartDate, dtpEndDate}) {
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setCalendarPopup(true);
    }
    // the period opens on the month up to today
    dtpEndDate->setDate(QDate::currentDate());
    // addMonths keeps the day where it can and otherwise takes the month's last one: 15 March
    // gives 15 February, 31 March gives 28 or 29 February.
    dtpStartDate->setDate(QDate::currentDate().addMonths(-1));
    cmdSearchNew3 =
        new QPushButton(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView), QString(), search);
    cmdSearchNew3->setObjectName(QStringLiteral("cmdSearchNew3"));
    lblMemberType = kit::label(search, QString(), QStringLiteral("lblMemberType"));
    sl->addWidget(cmbSearch);
    sl->addWidget(txtSearch, 1);
    lblFrom = kit::label(search, QStringLiteral("From"), QStringLiteral("lblFrom"));
    lblTo = kit::label(search, QStringLiteral("to"), QStringLiteral("lblTo"));
    sl->addWidget(lblFrom);
    sl->addWidget(dtpStartDate);
    sl->addWidget(lblTo);
    sl->addWidget(dtpEndDate);
    sl->addWidget(cmdSearchNew3);
    sl->addStretch();
    sl->addWidget(lblMemberType);
    layout->addWidget(search);

    Frame5 = kit::frame(this, QStringLiteral("Frame5"), QStringLiteral("SSS -Type"));
    auto* fl = new QHBoxLayout(Frame5);
    const char* captions[] = {"Employed", "Pensioner", "Self Employed"};
    for (int i = 0; i < 3; ++i) {
        optOptions[i] = kit::option(Frame5, QStringLiteral("optOptions%1").arg(i), QLatin1String(captions[i]));
        fl->addWidget(optOptions[i]);
    }
    layout->addWidget(Frame5);

    grdForTransmittal = new ListGrid(this);
    grdForTransmittal->setObjectName(QStringLiteral("grdForTransmittal"));
    // Column 0 is the fixed one; it carries the state picture and no claim data.
    grdForTransmittal->setFixedCols(1);
    layout->addWidget(grdForTransmittal, 1);

    auto* buttons = new QHBoxLayout;
    cmdSearch = kit::button(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    cmdSearch->setVisible(false);  // kept out of view, as the window always had it
    cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("&Close"));
    // With auto-default off, Enter in a search field does not press one of these buttons when the
    // window acts as a dialog.
    for (QPushButton* b : {cmdSearch, cmdExit, cmdSearchNew3}) b->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);
    resize(twips::toPixels(10545), twips::toPixels(6240));

    connect(grdForTransmittal, &ListGrid::rowClicked, this, [this](int row) { grdForTransmittal_Click(row); });
    connect(cmdSearchNew3, &QPushButton::clicked, this, [this] { cmdSearchNew_Click(); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    // textEdited fires only for the user's own typing, so the setText below does not call this
    // handler again. It does raise textChanged, which runs the row search on the upper-case text.
    connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            // setText moves the cursor to the end, so the position is kept and put back. Typing b
            // between A and C gives "AbC" with the cursor at 2; the text becomes "ABC" and the
            // cursor returns to 2.
            const int pos = txtSearch->cursorPosition();
            txtSearch->setText(t.toUpper());
            txtSearch->setCursorPosition(pos);
        }
    });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });
    // a choice from the list and a change of its text alike
    connect(cmbSearch, &QComboBox::currentTextChanged, this, [this] { cmbSearch_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    transmittal::limitColumns(this);
}

// Finds the report window by its screen name. The result is null when what is found is not a
// frmTransmittalReport, so callers test it before use.
frmTransmittalReport* frmForTransmittal::report() const {
    return qobject_cast<frmTransmittalReport*>(ui::screens().screen(QStringLiteral("frmTransmittalReport")));
}

// Gives the report's list from the Transmittal input, or null when that is unset or is not a
// ListGrid. CompareGrid then treats no claim as held.
ListGrid* frmForTransmittal::reportGrid() const { return qobject_cast<ListGrid*>(Transmittal); }

// Prepares the window from its inputs: the member type name first, since the category frame, the
// caption and some of LoadGrid's queries use it, then the search fields, and last the list with
// its columns and states.
void frmForTransmittal::loadScreen() {
    const transmittal::TransmittalOptions& client = transmittal::transmittalOptions();
    const bool caseTypes = client.caseTypes;
    memberTypeName_.clear();
    // With case types in use the name stays empty. The category frame below then stays hidden,
    // because it needs the name SSS or GSIS, and the caption shows CaseTypeName instead.
    if (!caseTypes) {
        const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
        // toInt gives 0 for empty or non-numeric text, and the range test then leaves the name
        // empty. Items count from 1, so "2" takes the second type.
        const int n = MemberType.trimmed().toInt();
        if (n >= 1 && n <= types.Count()) memberTypeName_ = types.Item(n).TypeName;
    }
    Frame5->setVisible(false);
    if (client.memberCategories) {
        const QString name = memberTypeName_.trimmed();
        if (name == QLatin1String("SSS") || name == QLatin1String("GSIS")) {
            const bool gsis = name == QLatin1String("GSIS");
            Frame5->setTitle(gsis ? QStringLiteral("GSIS-Type") : QStringLiteral("SSS-Type"));
            optOptions[2]->setText(gsis ? QStringLiteral("Indigent") : QStringLiteral("Self Employed"));
            Frame5->setVisible(true);
            const QString sub = MemberSubType.trimmed();
            // Qt does not let the checked button of an exclusive group be unchecked, so
            // exclusiveness is lifted while each is cleared. Otherwise a choice from an earlier
            // showing could remain.
            for (QRadioButton* o : optOptions)
                o->setAutoExclusive(false), o->setChecked(false), o->setAutoExclusive(true);
            if (sub == QLatin1String("E"))
                optOptions[0]->setChecked(true);
            else if (sub == QLatin1String("P"))
                optOptions[1]->setChecked(true);
            else if (sub == QLatin1String("S") || sub == QLatin1String("I"))
                optOptions[2]->setChecked(true);
        }
    }
    {
        // The signal is blocked and the handler called by hand below, so it runs exactly once,
        // even when entry 0 was already current and no signal would come.
        const QSignalBlocker block(cmbSearch);
        cmbSearch->setCurrentIndex(0);
    }
    cmbSearch_Click();
    lblMemberType->setText(caseTypes ? CaseTypeName : memberTypeName_);
    grdForTransmittal->clearRows();
    // Two rows are the heading and one blank line, which is what remains on view when the query
    // finds nothing.
    grdForTransmittal->setRows(2);
    try {
        // A failed query is reported and loading goes on, so the grid still gets its columns and
        // states.
        LoadGrid();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Grid_Init comes before CompareGrid because the latter writes to column 5, which setCols(6)
    // makes sure exists.
    Grid_Init();
    CompareGrid();
    cmdSearchNew3->setVisible(false);
}

// Binds fields 0 to 3 of the answer. An empty answer returns early and leaves the old rows in
// place, so loadScreen and cmdSearchNew_Click clear the grid before they load.
void frmForTransmittal::show(const db::Recordset& rs) {
    if (rs.isEmpty()) return;
    grdForTransmittal->setEnabled(true);
    grdForTransmittal->bind(rs, {0, 1, 2, 3});
}

// Chooses one stored procedure; the first matching case wins. Member categories come before case
// types, those before refiling, and the case rate flag counts only when none of them applies. With
// member categories on, Refiled is therefore not looked at. The first query passes the MemberType
// code, while the last three pass the type's name.
void frmForTransmittal::LoadGrid() {
    db::Connection& c = db::shared();
    const transmittal::TransmittalOptions& client = transmittal::transmittalOptions();
    const bool caseTypes = client.caseTypes;
    const QString patientType = QString::number(PatientType);
    db::Recordset rs;
    if (client.memberCategories)
        rs = c.call(QStringLiteral("Medicare..Medic_GetForTransmittal"), {MemberType, MemberSubType});
    else if (caseTypes)
        rs = c.call(Refiled ? QStringLiteral("Medicare..Medic_GetForRefiledTransmittal_New")
                            : QStringLiteral("Medicare..Medic_GetForTransmittal_New"),
                    {CaseType, patientType});
    else if (Refiled)
        rs = c.call(QStringLiteral("Medic_GetForTransmittal_Refiled"), {memberTypeName_, RefiledType});
    else if (transmittal::globals().IsCaseRateTransmittal)
        rs = c.call(QStringLiteral("Medic_GetForTransmittal_CaseService"), {memberTypeName_});
    else
        rs = c.call(QStringLiteral("Medic_GetForTransmittal_FeeService"), {memberTypeName_});
    show(rs);
}

void frmForTransmittal::LoadGridByPeriod() {
    db::Connection& c = db::shared();
    const QString start = dates::text(dtpStartDate->date());
    const QString end = dates::text(dtpEndDate->date());
    // The member category query takes no dates, so with this option on the search loads the same
    // list as at opening.
    if (transmittal::transmittalOptions().memberCategories) {
        LoadGrid();
        return;
    }
    db::Recordset rs;
    if (transmittal::transmittalOptions().caseTypes)
        rs = c.call(Refiled ? QStringLiteral("Medicare..Medic_GetForRefiledTransmittalByPeriod_New")
                            : QStringLiteral("Medicare..Medic_GetForTransmittalByPeriod_New"),
                    {CaseType, start, end});
    else if (Refiled)
        rs = c.call(QStringLiteral("Medicare..Medic_GetForRefiledTransmittalByPeriod"),
                    {MemberType, start, end, RefiledType});
    else
        rs = c.call(QStringLiteral("Medicare..Medic_GetForTransmittalByPeriod"), {MemberType, start, end});
    show(rs);
}

// Sets the column count, headings and widths, and is called after each load. It does not touch the
// states, which CompareGrid fills next.
void frmForTransmittal::Grid_Init() {
    grdForTransmittal->setRedraw(false);
    grdForTransmittal->setCols(6);
    grdForTransmittal->setFormatString(QStringLiteral("|<Adm # |<Patient Name |^Confinement Date |^Member Number"));
    // Widths are in twips. The last one is 0, which keeps the state column out of sight while its
    // text stays readable.
    const int widths[] = {250, 1500, 3700, 2500, 2000, 0};
    for (int col = 0; col < 6; ++col) grdForTransmittal->setColWidthTwips(col, widths[col]);
    grdForTransmittal->setRedraw(true);
}

// Changes the text and the picture together, so that what the user sees is what the next click
// reads.
void frmForTransmittal::setState(int row, const QString& state) {
    grdForTransmittal->setTextMatrix(row, kState, state);
    grdForTransmittal->setCellPicture(row, 0, statePicture(state));
}

// Compares trimmed admission numbers, so padding on either side does not matter. Each row is set
// afresh, so a "1" from an earlier click is lost; such a claim comes back as "2" if the report's
// list holds it and as "0" if not.
void frmForTransmittal::CompareGrid() {
    // the claims the report's list holds, read once for the whole list
    QSet<QString> held;
    if (ListGrid* opener = reportGrid())
        for (int o = 1; o < opener->Rows(); ++o)
            if (!opener->TextMatrix(o, 1).isEmpty()) held.insert(opener->TextMatrix(o, 1).trimmed());
    grdForTransmittal->setRedraw(false);
    for (int r = 1; r < grdForTransmittal->Rows(); ++r) {
        const QString key = grdForTransmittal->TextMatrix(r, 1).trimmed();
        const QString state = !key.isEmpty() && held.contains(key) ? QStringLiteral("2") : QStringLiteral("0");
        // A blank line gets the state text but no picture, so it does not look like a claim that
        // can be picked.
        if (key.isEmpty())
            grdForTransmittal->setTextMatrix(r, kState, state);
        else
            setState(r, state);
    }
    grdForTransmittal->setRedraw(true);
}

// Moves a row between "0" and "1" and keeps the report's list in step. The report is changed
// through its own methods, so without an open report the click only selects the row.
void frmForTransmittal::grdForTransmittal_Click(int row) {
    if (row < 1 || row >= grdForTransmittal->Rows()) return;
    grdForTransmittal->setRow(row);
    const QString key = grdForTransmittal->TextMatrix(row, 1).trimmed();
    // Column 4 is the member number: a claim without one cannot be picked, and neither can the
    // blank line.
    if (key.isEmpty() || grdForTransmittal->TextMatrix(row, 4).trimmed().isEmpty()) return;
    frmTransmittalReport* opener = report();
    if (!opener) return;
    const QString state = grdForTransmittal->TextMatrix(row, kState);
    if (state == QLatin1String("0")) {
        // AddForTransmittal takes no argument, so the admission number is put into the report's
        // own field before the call.
        if (auto* admission = opener->findChild<QLineEdit*>(QStringLiteral("txtAdmNum"))) admission->setText(key);
        opener->AddForTransmittal();
        // The report tells the outcome through blnAddForTransmittal; if it is false the row stays
        // at "0" and can be clicked again.
        if (opener->blnAddForTransmittal) setState(row, QStringLiteral("1"));
    } else if (state == QLatin1String("1")) {
        setState(row, QStringLiteral("0"));
        // The row goes back to "0" whatever GetRow finds; only a result above 0 names a line to
        // remove, since row 0 is the heading.
        const int found = opener->GetRow(key);
        if (found > 0) {
            qobject_cast<ListGrid*>(opener->Transmittal())->RemoveItem(found);
            opener->RowNumber();
        }
    } else if (state == QLatin1String("2")) {
        ui::msg(QStringLiteral("Patient already selected!"), ui::Icon::None);
    }
}

void frmForTransmittal::cmdSearchNew_Click() {
    const QDate today = QDate::currentDate();
    // The end may not lie after today or before the start; equal dates pass. With today 10 March,
    // 5 to 5 March is accepted and 5 to 11 March is refused. After a refusal the end is set to
    // today and no query runs until the next click.
    if (dtpEndDate->date() > today || dtpEndDate->date() < dtpStartDate->date()) {
        ui::msg(QStringLiteral("Invalid Date! End period must be higher or equal the start period."),
                ui::Icon::Critical, QStringLiteral("NOTIFICATION"));
        dtpEndDate->setDate(today);
        return;
    }
    // Cleared before loading because show leaves the rows alone on an empty answer; the former
    // period's claims would otherwise stay on view.
    grdForTransmittal->clearRows();
    grdForTransmittal->setRows(2);
    grdForTransmittal->setRow(1);
    try {
        LoadGridByPeriod();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    Grid_Init();
    CompareGrid();
}

void frmForTransmittal::cmdSearch_Click() {
    try {
        // The type is taken from the caption label, which loadScreen filled with the case type
        // name or the member type name.
        const db::Recordset rs =
            db::shared().call(QStringLiteral("Medicare..Medic_GetForTransmittal_FeeService_SearchbyLastName"),
                              {lblMemberType->text(), txtSearch->text()});
        if (!rs.isEmpty()) grdForTransmittal->bind(rs, {0, 1, 2, 3});
        // An empty answer keeps the rows but disables the grid; the next load that finds claims
        // enables it again in show.
        grdForTransmittal->setEnabled(!rs.isEmpty());
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Moves the selection to the first row whose text begins with what was typed; it filters nothing
// out. With no match the selection stays where it was.
void frmForTransmittal::txtSearch_Change() {
    const QString item = cmbSearch->currentText();
    if (item != QLatin1String("Last Name") && item != QLatin1String("Adm #")) return;
    // Column 2 holds the patient name and column 1 the admission number.
    const int col = item == QLatin1String("Last Name") ? 2 : 1;
    const QString typed = txtSearch->text().trimmed();
    grdForTransmittal->setRedraw(false);
    for (int r = 1; r < grdForTransmittal->Rows(); ++r) {
        // Typing "SAN" compares the first three characters, so "SANTOS" matches. The comparison is
        // case-sensitive. An empty box matches row 1, which takes the list back to its top.
        if (grdForTransmittal->TextMatrix(r, col).left(int(txtSearch->text().size())) == typed || typed.isEmpty()) {
            grdForTransmittal->setRow(r);
            grdForTransmittal->setTopRow(r);
            break;
        }
    }
    grdForTransmittal->setRedraw(true);
}

void frmForTransmittal::cmbSearch_Click() {
    // Typed text that is not exactly "Dcr. Date" counts as no period, so the text box shows.
    const bool period = cmbSearch->currentText() == QLatin1String("Dcr. Date");
    // the search box covers the period fields, their captions included
    txtSearch->setVisible(!period);
    for (QWidget* w : std::initializer_list<QWidget*>{lblFrom, dtpStartDate, lblTo, dtpEndDate}) w->setVisible(period);
    cmdSearchNew3->setVisible(period);
}

void frmForTransmittal::cmdExit_Click() {
    frmTransmittalReport* opener = report();
    // The global flag decides here, not the Refiled input that the queries use. Only rows at "1"
    // are handed over; those at "2" were in the report's list already.
    if (!transmittal::globals().IsRefiledTransmittal && opener)
        for (int r = 1; r < grdForTransmittal->Rows(); ++r)
            if (grdForTransmittal->TextMatrix(r, kState) == QLatin1String("1"))
                opener->AddPatientToGrid(grdForTransmittal->TextMatrix(r, 1));
    // The flag is shared by the program and LoadGrid reads it, so it is cleared here; left set, it
    // could steer the next opening to the case rate query.
    transmittal::globals().IsCaseRateTransmittal = false;
    // Closing comes last because the loop above still reads the grid.
    unload();
}
