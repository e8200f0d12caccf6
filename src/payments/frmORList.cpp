// The receipt and voucher lists.
#include "frmORList.h"

#include "Busy.h"
#include "Components.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Keys.h"
#include "Kit.h"
#include "ListGrid.h"
#include "MemberTypeStore.h"
#include "Messages.h"
#include "PaymentsCore.h"
#include "PaymentsOptions.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace receiptlist = payments::receiptlist;

namespace {

/// The pickers' date as designed, and the day the system set a disabled picker to (no date).
const QDate kDesignDate(2014, 3, 18);
// Serves in disablePickers as both the lowest date allowed and the date set.
const QDate kNoDate(1990, 1, 1);

// Raises a flag for the length of a scope, also when the scope is left by an exception. It puts
// back the value found rather than false, so the guard inside showList can end without lifting the
// one loadScreen still holds.
class Loading {
public:
    explicit Loading(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Loading() { flag_ = was_; }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

private:
    // A reference, so the flag has to outlive the guard; here it is the screen's own loading_.
    bool& flag_;
    bool was_;
};

}  // namespace

// Builds the widgets and connects them. Most handlers end in LoadORList, which fills the receipt
// list and, through showList, the patients of its first row; entering another row reloads the
// patients alone.
frmORList::frmORList(QWidget* parent) : ui::Screen(parent) {
    using namespace ui::kit;
    setObjectName(QStringLiteral("frmORList"));
    // ReportType is not set yet at this point; loadScreen replaces the title once it is.
    setWindowTitle(receiptlist::caption(0));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;

    auto* typeRow = new QHBoxLayout;
    QGroupBox* type = frame(this, QStringLiteral("fraType"), QStringLiteral("&Medicare Type"), typeRow);
    cmbType = new QComboBox(type);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    chkAll = checkBox(type, QStringLiteral("chkAll"), QStringLiteral("All"));
    typeRow->addWidget(cmbType, 1);
    typeRow->addWidget(chkAll);

    auto* searchRows = new QVBoxLayout;
    QGroupBox* search = frame(this, QStringLiteral("fraSearch"), QStringLiteral("&Search"), searchRows);
    auto* options = new QHBoxLayout;
    OptByOR = option(search, QStringLiteral("OptByOR"), QStringLiteral("OR"));
    optByAPV = option(search, QStringLiteral("optByAPV"), QStringLiteral("APV"));
    OptByDate = option(search, QStringLiteral("OptByDate"), QStringLiteral("Date"));
    chkAllOR = checkBox(search, QStringLiteral("chkAllOR"), QStringLiteral("All"));
    chkDate = checkBox(search, QStringLiteral("chkDate"), QStringLiteral("Date"));
    for (QWidget* w : std::initializer_list<QWidget*>{OptByOR, optByAPV, OptByDate, chkAllOR, chkDate})
        options->addWidget(w);
    searchRows->addLayout(options);
    txtSearch = textBox(search, QStringLiteral("txtSearch"));
    ui::upperCaseInput(txtSearch);
    ui::selectAllOnFocus(txtSearch);
    searchRows->addWidget(txtSearch);
    auto* period = new QHBoxLayout;
    lblFrom = label(search, QStringLiteral("From"), QStringLiteral("lblFrom"));
    dpStart = datePicker(search, QStringLiteral("dpStart"));
    lblTo = label(search, QStringLiteral("To"), QStringLiteral("lblTo"));
    dpEnd = datePicker(search, QStringLiteral("dpEnd"));
    period->addWidget(lblFrom);
    period->addWidget(dpStart, 1);
    period->addWidget(lblTo);
    period->addWidget(dpEnd, 1);
    searchRows->addLayout(period);
    top->addWidget(type, 1);
    top->addWidget(search, 2);
    layout->addLayout(top);

    auto* lists = new QHBoxLayout;
    auto* listRow = new QVBoxLayout;
    Frame1 = frame(this, QStringLiteral("Frame1"), QStringLiteral("&O.R. List"), listRow);
    flexMSHORList = new ListGrid(Frame1);
    flexMSHORList->setObjectName(QStringLiteral("flexMSHORList"));
    listRow->addWidget(flexMSHORList);
    auto* detailsRow = new QVBoxLayout;
    fraOrDetails = frame(this, QStringLiteral("fraOrDetails"), QStringLiteral("Patient List"), detailsRow);
    flexMSHORDetails = new ListGrid(fraOrDetails);
    flexMSHORDetails->setObjectName(QStringLiteral("flexMSHORDetails"));
    detailsRow->addWidget(flexMSHORDetails);
    lists->addWidget(Frame1, 2);
    lists->addWidget(fraOrDetails, 3);
    layout->addLayout(lists, 1);

    auto* descriptionRow = new QVBoxLayout;
    frmDescription = frame(this, QStringLiteral("frmDescription"), QStringLiteral("Report Name"), descriptionRow);
    txtDescription = new QPlainTextEdit(frmDescription);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setReadOnly(true);
    txtDescription->setMaximumHeight(twips::toPixels(900));
    descriptionRow->addWidget(txtDescription);
    layout->addWidget(frmDescription);

    cmdGenerate = button(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"));
    cmdClose = button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    commandRow(layout, {cmdGenerate, cmdClose});

    entryOrder({cmbType, chkAll, OptByOR, optByAPV, OptByDate, chkAllOR, chkDate, txtSearch, dpStart, dpEnd,
                flexMSHORList, flexMSHORDetails, txtDescription, cmdGenerate, cmdClose});
    comp::fields::limit(this, {comp::fields::Column("txtSearch", "Medicare.tbMedPayment", "ORNumber")});

    // Makes a slot from a member function: it does nothing while loading_ is up, and otherwise
    // runs the step through ui::safely. The step is captured by value, since the slot is called
    // long after the constructor has returned.
    const auto guarded = [this](void (frmORList::*step)()) {
        return [this, step] {
            if (!loading_) ui::safely([this, step] { (this->*step)(); });
        };
    };
    connect(cmbType, &QComboBox::currentIndexChanged, this, guarded(&frmORList::cmbType_Click));
    // The check boxes and options use clicked, which Qt sends for the user's clicks but not for
    // setChecked, so ticks set by the program start no reload.
    connect(chkAll, &QCheckBox::clicked, this, guarded(&frmORList::chkAll_Click));
    connect(chkAllOR, &QCheckBox::clicked, this, guarded(&frmORList::chkAllOR_Click));
    connect(chkDate, &QCheckBox::clicked, this, guarded(&frmORList::chkDate_Click));
    // textChanged also fires when the program clears the box, and chkAllOR_Click and
    // OptByDate_Click count on that to reload the list.
    connect(txtSearch, &QLineEdit::textChanged, this, guarded(&frmORList::txtSearch_Change));
    connect(dpEnd, &QDateEdit::dateChanged, this, guarded(&frmORList::dpEnd_Change));
    connect(OptByOR, &QRadioButton::clicked, this, guarded(&frmORList::OptByOR_Click));
    connect(optByAPV, &QRadioButton::clicked, this, guarded(&frmORList::optByAPV_Click));
    connect(OptByDate, &QRadioButton::clicked, this, guarded(&frmORList::OptByDate_Click));
    // Moving sideways within a row loads nothing, and row -1, which means no current cell, is
    // passed over.
    connect(flexMSHORList, &ListGrid::currentCellChanged, this, [this, guarded](int row, int, int previousRow, int) {
        if (row != previousRow && row >= 0) guarded (&frmORList::flexMSHORList_EnterCell)();
    });
    flexMSHORList->installEventFilter(this);
    connect(cmdGenerate, &QPushButton::clicked, this, [this] { ui::safely([this] { cmdGenerate_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    ui::resizeWithinScreen(this, QSize(twips::toPixels(10920), twips::toPixels(7815)));
}

// loading_ stays up to the end, so filling the combo and setting the dates run no handlers; the
// one load wanted is made explicitly at the bottom.
void frmORList::loadScreen() {
    Loading loading(loading_);
    // the design state: nothing is carried over from an earlier opening
    ui::kit::setOption(OptByOR, true);
    for (QCheckBox* c : {chkAll, chkAllOR, chkDate}) {
        c->setChecked(false);
        c->setVisible(true);
        c->setEnabled(true);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{OptByOR, optByAPV, OptByDate, txtSearch, dpStart, dpEnd, cmbType,
                                                      flexMSHORList}) {
        w->setVisible(true);
        w->setEnabled(true);
    }
    lblFrom->setVisible(false);
    lblTo->setVisible(false);
    txtSearch->clear();
    const QDate today = QDate::currentDate();
    for (QDateEdit* d : {dpStart, dpEnd}) {
        d->setMaximumDate(today);
        // This date lasts only in the as-designed setup; otherwise disablePickers puts the empty
        // day over it further down.
        d->setDate(kDesignDate);
    }
    Frame1->setTitle(QStringLiteral("&O.R. List"));
    fraOrDetails->setTitle(QStringLiteral("Patient List"));

    const bool describe = g().IsAllowShowReportDescription;
    frmDescription->setVisible(describe);
    if (describe) {
        const QString description = modLookup::GetReportDescription(QString::number(DescriptionType));
        // The first dash splits the description: the text before it goes into the box, the text
        // after it becomes the frame's title. "A-B-C" gives the text "A" and the title "B-C";
        // without a dash the title is empty and all the text goes into the box.
        const int dash = description.indexOf(QLatin1Char('-'));
        frmDescription->setTitle(dash < 0 ? QString() : description.mid(dash + 1));
        txtDescription->setPlainText(dash < 0 ? description : description.left(dash));
    }
    // The description frame gets 1050 twips more height: 7815 becomes 8865.
    ui::resizeWithinScreen(this, QSize(twips::toPixels(10920), twips::toPixels(describe ? 8865 : 7815)));

    flexMSHORList->clearRows();
    flexMSHORList->setCols(3);
    flexMSHORList->setFormatString(QStringLiteral("<OR. # |<APV |<Date"));
    const int half = twips::fromPixels(flexMSHORList->viewport()->width()) / 2;
    for (int c = 0; c < 3; ++c) flexMSHORList->setColWidthTwips(c, half);

    const payments::PaymentsOptions& client = payments::paymentsOptions();
    // As designed, the reset above stands: the pickers are enabled with their design date, and the
    // APV and Date options are visible.
    if (client.receiptPickersAsDesigned) {
        // as designed
    } else {
        optByAPV->setVisible(client.receiptListByVoucherAndDate);
        OptByDate->setVisible(client.receiptListByVoucherAndDate);
        disablePickers();
        // setChecked does not run chkAllOR_Click, so the search box and the list are disabled by
        // hand, as that handler would do for a tick.
        if (client.receiptListAllReceipts) {
            chkAllOR->setChecked(true);
            txtSearch->setEnabled(false);
            flexMSHORList->setEnabled(false);
        }
    }
    detailsEmptyLayout();

    cmbType->clear();
    const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
    // Items are counted from 1 and combo entries from 0; memberTypeCode relies on this same order
    // to find the code again.
    for (int i = 1; i <= types.Count(); ++i) cmbType->addItem(types.Item(i).TypeName);
    cmbType->setCurrentIndex(cmbType->count() > 0 ? 0 : -1);

    setWindowTitle(receiptlist::caption(ReportType));
    // Report 3 has neither box. They are unticked as well as hidden because the queries read their
    // state whether or not they can be seen.
    if (ReportType == 3) {
        for (QCheckBox* c : {chkAll, chkDate}) {
            c->setChecked(false);
            c->setVisible(false);
        }
    }

    // the first activation fills the lists
    try {
        // The search box was cleared above, so the first list is for the first member type with an
        // empty search and no dates.
        LoadORList(memberTypeCode(), txtSearch->text().trimmed(), QDate(), QDate());
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Index 0 stands for Item(1). With nothing selected the code is an empty string, not "0".
QString frmORList::memberTypeCode() const {
    const int index = cmbType->currentIndex();
    if (index < 0) return QString();
    // the list holds the types in the order of their codes
    return QString::number(MedicareTypeLibrary().MemberTypes().Item(index + 1).MemberTypeCode);
}

QString frmORList::memberTypeName() const { return cmbType->currentText(); }

// There are two modes for three options: Date counts as Voucher here. Only cmdGenerate_Click tells
// the three apart.
receiptlist::Mode frmORList::mode() const {
    return OptByOR->isChecked() ? receiptlist::Mode::Receipt : receiptlist::Mode::Voucher;
}

// A picker on the empty day gives a null date, so the queries built from these two do not take it
// for a chosen one.
QDate frmORList::startDate() const { return dates::isEmptySentinelDay(dpStart->date()) ? QDate() : dpStart->date(); }
QDate frmORList::endDate() const { return dates::isEmptySentinelDay(dpEnd->date()) ? QDate() : dpEnd->date(); }

void frmORList::disablePickers() {
    for (QDateEdit* d : {dpStart, dpEnd}) {
        // Without the blocker the change of dpEnd would run dpEnd_Change and reload the list from
        // inside this method.
        const QSignalBlocker quiet(d);
        // The minimum goes first, since a later one would keep the picker from reaching this date.
        // It is not raised again, so an enabled picker can still go back to 1 January 1990.
        d->setMinimumDate(kNoDate);
        d->setDate(kNoDate);
        d->setEnabled(false);
    }
    // loadScreen hides the two labels earlier on; a screen with disabled pickers shows them again.
    lblFrom->setVisible(true);
    lblTo->setVisible(true);
}

// Leaves the heading and one blank row. Row 1 therefore exists with an empty number, which is what
// loadDetailsOfRow1 reads after an empty result.
void frmORList::listEmptyLayout() {
    flexMSHORList->clearRows();
    flexMSHORList->setCols(2);
    flexMSHORList->setFormatString(QStringLiteral("<OR. # |<Date"));
    flexMSHORList->setRows(2);
    // Two columns of half the visible width fill the list: 6000 twips give 3000 each.
    const int half = twips::fromPixels(flexMSHORList->viewport()->width()) / 2;
    for (int c = 0; c < 2; ++c) flexMSHORList->setColWidthTwips(c, half);
}

void frmORList::detailsEmptyLayout() {
    flexMSHORDetails->clearRows();
    flexMSHORDetails->setCols(5);
    flexMSHORDetails->setFormatString(QStringLiteral("<Adm. # |<Patient Name |<Amount |<Confinement |<Index #"));
    flexMSHORDetails->setRows(2);
    const double width = twips::fromPixels(flexMSHORDetails->viewport()->width());
    // Shares in fifths of the visible width. They add up to nine fifths, so the list scrolls
    // sideways: at 5000 twips the columns are 1000, 3000, 1000, 2000 and 2000, together 9000.
    const double fifths[] = {1, 3, 1, 2, 2};
    for (int c = 0; c < 5; ++c) flexMSHORDetails->setColWidthTwips(c, int(width * fifths[c] / 5 + 0.5));
}

// An empty result leaves the patient list alone, so callers that want it emptied call
// loadDetailsOfRow1 themselves. A result with rows selects the first one and loads its patients.
void frmORList::showList(const receiptlist::Query& q) {
    const db::Recordset rs = db::shared().call(q.procedure, q.args);
    if (rs.isEmpty()) {
        listEmptyLayout();
        cmdGenerate->setEnabled(false);
        return;
    }
    {
        Loading quiet(loading_);  // a selection by the program is no row entered
        flexMSHORList->bind(rs);
        flexMSHORList->setRow(1);
    }
    // Takes the place of the row entry silenced above. Unlike a real one it leaves the title of
    // the patient frame unchanged.
    loadDetailsOfRow1();
    // This is only the default after a load: handlers with a rule of their own call
    // applyGenerateRule afterwards, and doing so before the load would lose its result here.
    cmdGenerate->setEnabled(true);
}

// Reads the first data row, not the current one; a list with only its heading gives an empty
// number. The selected option decides whether that number is taken as a receipt or a voucher.
void frmORList::loadDetailsOfRow1() {
    const QString number = flexMSHORList->Rows() > 1 ? flexMSHORList->TextMatrix(1, 0) : QString();
    if (mode() == receiptlist::Mode::Receipt)
        LoadORDetails(number, memberTypeCode());
    else
        LoadAPVDetails(number, memberTypeCode());
}

void frmORList::showDetails(const receiptlist::Query& q) {
    const db::Recordset rs = db::shared().call(q.procedure, q.args);
    if (rs.isEmpty()) {
        // Clears the patients of the row shown before, so they do not stay under another number.
        detailsEmptyLayout();
        return;
    }
    flexMSHORDetails->bind(rs);
    flexMSHORDetails->setRow(1);
}

// The ticks and the mode are read at the moment of the call, while type, search text and dates
// come from the caller. The busy state spans the patients' query too, as showList makes it.
void frmORList::LoadORList(const QString& memberType, const QString& searchKey, const QDate& start, const QDate& end) {
    ui::Busy busy;
    showList(
        receiptlist::listQuery(chkDate->isChecked(), chkAll->isChecked(), mode(), memberType, searchKey, start, end));
}

// The period comes from the pickers themselves, whatever dates the caller gave LoadORList for the
// list.
void frmORList::LoadORDetails(const QString& number, const QString& memberType) {
    showDetails(receiptlist::detailsQuery(receiptlist::Mode::Receipt, chkAllOR->isChecked(), chkAll->isChecked(),
                                          chkDate->isChecked(), number, memberType, startDate(), endDate()));
}

// The mode is fixed by the method and not read from the options, so the caller must already have
// chosen the right one of the pair.
void frmORList::LoadAPVDetails(const QString& number, const QString& memberType) {
    showDetails(receiptlist::detailsQuery(receiptlist::Mode::Voucher, chkAllOR->isChecked(), chkAll->isChecked(),
                                          chkDate->isChecked(), number, memberType, startDate(), endDate()));
}

// Has to come after a load, because showList sets the same button by whether rows were found.
void frmORList::applyGenerateRule() {
    cmdGenerate->setEnabled(
        receiptlist::generateEnabled(chkDate->isChecked(), chkAllOR->isChecked(), chkAll->isChecked()));
}

// With APV or Date selected, All receipts holds only while Date or All is ticked; with OR selected
// it is left as it is. Clearing it from here does not run chkAllOR_Click.
void frmORList::applyUntickRule() {
    if (!OptByOR->isChecked() && !chkDate->isChecked() && !chkAll->isChecked()) chkAllOR->setChecked(false);
}

void frmORList::cmbType_Click() {
    LoadORList(memberTypeCode(), txtSearch->text().trimmed(), startDate(), endDate());
    loadDetailsOfRow1();  // an empty list: no patients either
    // No generate rule follows here, so the button keeps the state that the load gave it.
    applyUntickRule();
}

void frmORList::chkAll_Click() {
    const bool ticked = chkAll->isChecked();
    // One member type has no meaning while all of them are listed, so the combo is locked for as
    // long as the box is ticked.
    cmbType->setEnabled(!ticked);
    // Ticking lists with the pickers' dates, unticking with none.
    if (ticked)
        LoadORList(memberTypeCode(), txtSearch->text().trimmed(), startDate(), endDate());
    else
        LoadORList(memberTypeCode(), txtSearch->text().trimmed(), QDate(), QDate());
    loadDetailsOfRow1();  // an empty list: no patients either
    applyGenerateRule();
    applyUntickRule();
}

void frmORList::chkAllOR_Click() {
    const bool ticked = chkAllOR->isChecked();
    // The reload happens only if the box held text, since clearing an empty one sends no change.
    // It runs before applyGenerateRule, which then has the last word on the button.
    if (ticked) txtSearch->clear();  // a changed search reloads the list
    txtSearch->setEnabled(!ticked);
    flexMSHORList->setEnabled(!ticked);
    applyGenerateRule();
}

void frmORList::chkDate_Click() {
    LoadORList(QStringLiteral("1"), QString(), QDate(), QDate());
    const bool ticked = chkDate->isChecked();
    if (ticked) {
        // Enabling does not change the dates: pickers disabled before still stand on 1 January
        // 1990 until the user picks a day.
        dpStart->setEnabled(true);
        dpEnd->setEnabled(true);
    } else {
        disablePickers();
    }
    lblFrom->setVisible(true);
    lblTo->setVisible(true);
    applyGenerateRule();
    applyUntickRule();
}

// Runs for each change of the text, so every typed character is a query. The pickers count only
// while Date is ticked; otherwise null dates go out.
void frmORList::txtSearch_Change() {
    const bool dated = chkDate->isChecked();
    LoadORList(memberTypeCode(), txtSearch->text().trimmed(), dated ? startDate() : QDate(),
               dated ? endDate() : QDate());
}

// Only the To date reloads the list. A new From date takes effect with the next load, so it is
// best picked first.
void frmORList::dpEnd_Change() { LoadORList(memberTypeCode(), txtSearch->text().trimmed(), startDate(), endDate()); }

// Shared by OR and APV. The option is already switched when the click arrives, so the load below
// sees the new mode; clicking the option already selected loads again.
void frmORList::modeClicked(const QString& listCaption) {
    lblFrom->setVisible(true);
    lblTo->setVisible(true);
    dpStart->setVisible(true);
    dpEnd->setVisible(true);
    {
        // Unblocked, clearing a filled box would load the list once here and again below.
        const QSignalBlocker quiet(txtSearch);  // the list is loaded below
        txtSearch->clear();
    }
    // This and the next two lines undo what OptByDate_Click hid or disabled.
    txtSearch->setVisible(true);
    flexMSHORList->setEnabled(true);
    chkAll->setEnabled(true);
    ui::resizeWithinScreen(this, QSize(twips::toPixels(10920), twips::toPixels(6330)));
    LoadORList(QStringLiteral("1"), QString(), QDate(), QDate());
    Frame1->setTitle(listCaption);
}

void frmORList::OptByOR_Click() { modeClicked(QStringLiteral("OR List")); }
void frmORList::optByAPV_Click() { modeClicked(QStringLiteral("APV List")); }

// Choosing by date needs no single receipt, so the search box is hidden and the list locked. An
// already empty search box means no reload, and the rows shown stay.
void frmORList::OptByDate_Click() {
    lblFrom->setVisible(true);
    lblTo->setVisible(true);
    dpStart->setVisible(true);
    dpEnd->setVisible(true);
    txtSearch->setVisible(false);
    txtSearch->clear();  // a changed search reloads the list
    flexMSHORList->setEnabled(false);
    chkAll->setEnabled(false);
}

// A newly entered row also renames the patient frame; the focus path in eventFilter passes false
// and keeps the title.
void frmORList::flexMSHORList_EnterCell() { loadDetailsOfCurrentRow(true); }

void frmORList::loadDetailsOfCurrentRow(bool caption) {
    // With the Date option no single row is chosen, so no patients are loaded for one.
    if (OptByDate->isChecked()) return;
    const QString number = flexMSHORList->TextMatrix(flexMSHORList->Row(), 0);
    if (OptByOR->isChecked()) {
        if (caption) fraOrDetails->setTitle(QStringLiteral("O.R. # ") + number + QStringLiteral(" Details"));
        LoadORDetails(number, memberTypeCode());
    } else {
        if (caption) fraOrDetails->setTitle(QStringLiteral("APV # ") + number + QStringLiteral(" Details"));
        LoadAPVDetails(number, memberTypeCode());
    }
}

bool frmORList::eventFilter(QObject* o, QEvent* e) {
    // the receipt list getting the focus loads the patients of its current row again
    if (o == flexMSHORList && e->type() == QEvent::FocusIn) ui::safely([this] { loadDetailsOfCurrentRow(false); });
    // The focus event is watched, not consumed: the base class decides, so the list still gets its
    // focus.
    return ui::Screen::eventFilter(o, e);
}

// Gathers the screen's choices into one Selection and lets receiptlist decide which screen to open
// and with which properties.
void frmORList::cmdGenerate_Click() {
    const int row = flexMSHORList->Row();
    receiptlist::Selection s;
    // Anything that is neither OR nor APV counts as Date, so the three options must stay
    // exclusive.
    s.option = OptByOR->isChecked()    ? receiptlist::Selection::Option::Receipt
               : optByAPV->isChecked() ? receiptlist::Selection::Option::Voucher
                                       : receiptlist::Selection::Option::Date;
    s.allReceipts = chkAllOR->isChecked();
    s.allTypes = chkAll->isChecked();
    s.reportType = ReportType;
    // Without a current data row the number and the date go as empty strings.
    s.number = row >= 1 ? flexMSHORList->TextMatrix(row, 0) : QString();
    s.date = row >= 1 ? flexMSHORList->TextMatrix(row, 1) : QString();
    s.memberType = memberTypeCode();
    s.memberTypeName = memberTypeName();
    // These are the pickers' plain dates, not passed through startDate and endDate, so a disabled
    // picker hands over 1 January 1990.
    s.start = dpStart->date();
    s.end = dpEnd->date();
    receiptlist::Report report;
    if (payments::paymentsOptions().paymentSummaryReport) {
        // A receipt without a cashier amount goes in with a default Money instead of stopping the
        // report.
        report = receiptlist::generatePaymentSummary(s, payments::cashierAmount(s.number).value_or(Money()).toDouble());
    } else {
        report = receiptlist::generate(s);
    }
    // An empty screen name means there is no report for these choices, and nothing opens.
    if (!report.screen.isEmpty()) ui::screens().open(report.screen, report.properties);
}

// Esc closes the screen at once and is not passed on; other keys go to the base class.
void frmORList::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        unload();
        return;
    }
    ui::Screen::keyPressEvent(e);
}
