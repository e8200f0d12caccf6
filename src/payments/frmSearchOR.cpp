// The receipt search.
#include "frmSearchOR.h"

#include "ChargesData.h"
#include "Connection.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "Messages.h"
#include "Money.h"
#include "PaymentsOptions.h"

#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kit = ui::kit;

// Lists the insurer's receipts within a period and hands the one picked back through ORNumber,
// ORAmount and OK_. Loading sets both dates to today and fills the grid, and each later date
// change is checked in periodChanged before the list is read again. A double click or Select Item
// ends in pick, which copies the current row and unloads the screen. The command strip is drawn by
// hand: an event filter moves the underline with the mouse, and markCommand moves the highlight
// and arrow on a click.
frmSearchOR::frmSearchOR(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmSearchOR"));
    setWindowTitle(QStringLiteral("OR List"));

    auto* title = new QHBoxLayout;
    title->addWidget(kit::label(this, QStringLiteral("OR List")));
    title->addStretch();
    cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("X"));

    auto* period = new QHBoxLayout;
    period->addWidget(kit::label(this, QStringLiteral("OR Period :")));
    dpStart = new QDateEdit(this);
    dpEnd = new QDateEdit(this);
    dpStart->setObjectName(QStringLiteral("dpStart"));
    dpEnd->setObjectName(QStringLiteral("dpEnd"));
    for (QDateEdit* d : {dpStart, dpEnd}) {
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setCalendarPopup(true);
    }
    period->addWidget(dpStart);
    period->addWidget(kit::label(this, QStringLiteral("To")));
    period->addWidget(dpEnd);
    period->addStretch();

    // the command strip: three clickable labels, the highlight and the arrow on the one clicked last
    picButton = new QWidget(this);
    picButton->setObjectName(QStringLiteral("picButton"));
    picButton->setMouseTracking(true);  // the mouse over the strip itself takes the underline away
    picButton->installEventFilter(this);
    shapeSwitch = new QFrame(picButton);
    shapeSwitch->setObjectName(QStringLiteral("shapeSwitch"));
    shapeSwitch->setFrameShape(QFrame::Box);
    shapeSwitch->setAutoFillBackground(true);
    shapeSwitch->setBackgroundRole(QPalette::Highlight);
    imgArrow = new QLabel(QStringLiteral("\u25B6"), picButton);
    imgArrow->setObjectName(QStringLiteral("imgArrow"));
    lblSelect = kit::button(picButton, QStringLiteral("lblSelect"), QStringLiteral("Select Item"));
    lblSearch = kit::button(picButton, QStringLiteral("lblSearch"), QStringLiteral("Search Item"));
    lblCancel = kit::button(picButton, QStringLiteral("lblCancel"), QStringLiteral("Cancel"));
    auto* strip = new QHBoxLayout(picButton);
    strip->setContentsMargins(24, 4, 4, 4);
    strip->setSpacing(28);  // room for the arrow left of each label
    // Qt runs slots in the order they were connected, so markCommand, connected here, moves the
    // highlight before pick or lblCancel_Click, connected further down, unloads the screen.
    for (QPushButton* b : {lblSelect, lblSearch, lblCancel}) {
        b->setFlat(true);
        b->installEventFilter(this);
        strip->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, b] { markCommand(b); });
    }
    strip->addStretch();

    grdOR = new QTreeWidget(this);
    grdOR->setObjectName(QStringLiteral("grdOR"));
    grdOR->setRootIsDecorated(false);
    grdOR->setSelectionMode(QAbstractItemView::SingleSelection);
    lblResult = kit::label(this, QStringLiteral("Currently there are no search result to display."),
                           QStringLiteral("lblResult"));
    auto* hint = kit::label(this, QStringLiteral("Enter a term in the Search box above and press the search button."),
                            QStringLiteral("Label3"));
    // the header buttons over the receipt columns; they do nothing
    auto* headings = new QHBoxLayout;
    headings->setSpacing(0);
    headings->addSpacing(twips::toPixels(300));  // over the row selector
    const char* captions[] = {"OR Number", "OR DATE", "OR AMOUNT"};
    for (int i = 0; i < 3; ++i) {
        cmdGrid[i] = kit::button(this, QStringLiteral("cmdGrid%1").arg(i), QLatin1String(captions[i]));
        // 1800 twips is 1.25 inches, the width the grid column below also gets. A caption that
        // needs more room widens its button instead of being cut off.
        cmdGrid[i]->setFixedWidth(std::max(twips::toPixels(1800), cmdGrid[i]->sizeHint().width()));
        headings->addWidget(cmdGrid[i]);
    }
    headings->addStretch();

    auto* layout = new QVBoxLayout(this);
    title->addWidget(cmdExit);
    layout->addLayout(title);
    layout->addLayout(period);
    layout->addWidget(picButton);
    layout->addLayout(headings);
    layout->addWidget(grdOR, 1);
    layout->addWidget(lblResult);
    layout->addWidget(hint);
    kit::entryOrder(
        {cmdExit, dpStart, dpEnd, lblSelect, lblSearch, lblCancel, cmdGrid[0], cmdGrid[1], cmdGrid[2], grdOR});
    ui::resizeWithinScreen(this, QSize(560, 420));
    InitReceiptGrid();

    connect(cmdExit, &QPushButton::clicked, this, &ui::Screen::unload);
    connect(lblSelect, &QPushButton::clicked, this, &frmSearchOR::pick);
    connect(lblCancel, &QPushButton::clicked, this, &frmSearchOR::lblCancel_Click);
    connect(grdOR, &QTreeWidget::itemDoubleClicked, this, &frmSearchOR::pick);
    // Each box passes itself, so periodChanged knows which date to complain about and reset.
    connect(dpStart, &QDateEdit::dateChanged, this, [this] { periodChanged(dpStart); });
    connect(dpEnd, &QDateEdit::dateChanged, this, [this] { periodChanged(dpEnd); });
}

// The frame and arrow are children of the strip but not in its layout, so they are placed by hand,
// in the same coordinates as the labels. With the first label at x = 24 and an arrow 10 pixels
// wide, the arrow starts at 24 - 10 - 6 = 8, inside the left margin.
void frmSearchOR::markCommand(QPushButton* label) {
    // Before the strip is first shown its labels may not have been laid out yet. Activating the
    // layout makes geometry() return their real positions, which loadScreen needs.
    picButton->layout()->activate();
    const QRect r = label->geometry();
    shapeSwitch->setGeometry(r.adjusted(-2, -2, 2, 2));
    // The frame fills its background, so it must lie behind the flat label or it would cover the
    // text.
    shapeSwitch->lower();
    const QSize arrow = imgArrow->sizeHint();
    imgArrow->setGeometry(r.left() - arrow.width() - 6, r.center().y() - arrow.height() / 2, arrow.width(),
                          arrow.height());
    imgArrow->raise();
}

// Exactly one label can be underlined at a time; nullptr matches none and clears all three.
void frmSearchOR::underline(QPushButton* label) {
    for (QPushButton* b : {lblSelect, lblSearch, lblCancel}) {
        QFont f = b->font();
        f.setUnderline(b == label);
        b->setFont(f);
    }
}

// Going from a label back to the strip sends the strip no new Enter event, as the mouse never left
// it, so mouse moves are handled too. The event is always passed on to the base class, so clicks
// and hover effects keep working.
bool frmSearchOR::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) {
        if (o == picButton) underline(nullptr);
        for (QPushButton* b : {lblSelect, lblSearch, lblCancel})
            if (o == b) underline(b);
    }
    return ui::Screen::eventFilter(o, e);
}

void frmSearchOR::loadScreen() {
    // Only pick sets this to true, so leaving by the X button, which just unloads, also counts as
    // nothing chosen.
    OK_ = false;
    // LoadReceipts keeps the old rows when it finds none, so the rows of an earlier use have to be
    // removed here.
    grdOR->clear();
    const QDate today = QDate::currentDate();
    {
        // The two dates are set one after the other. With signals on, an end date left at last
        // week would make setting the start to today look like an invalid period, and the list
        // could be read twice.
        const QSignalBlocker a(dpStart), b(dpEnd);
        dpStart->setDate(today);
        dpEnd->setDate(today);
    }
    try {
        LoadReceipts();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    InitReceiptGrid();
    underline(nullptr);
    markCommand(lblSelect);
}

// Column 0 is a narrow, empty row selector, so the receipt number, date and amount are columns 1
// to 3. As this also runs after each load, column widths changed by the user go back to the fixed
// ones.
void frmSearchOR::InitReceiptGrid() {
    grdOR->setColumnCount(4);
    grdOR->setHeaderLabels(
        {QString(), QStringLiteral("OR NUMBER"), QStringLiteral("OR DATE"), QStringLiteral("OR AMOUNT")});
    grdOR->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    const int widths[] = {300, 1800, 1800, 1800};
    for (int i = 0; i < 4; ++i) grdOR->setColumnWidth(i, twips::toPixels(widths[i]));
}

void frmSearchOR::LoadReceipts() {
    // the payer and revenue codes of the insurer's receipts, by client
    const payments::PaymentsOptions& client = payments::paymentsOptions();
    const QStringList& revenueIds = client.receiptRevenueIds;
    const QStringList& payers = client.receiptPayers;
    const db::Recordset rs =
        database::charges::receiptsOf(db::shared(), revenueIds, payers, dates::periodStart(dpStart->date()),
                                      dates::periodEnd(dpEnd->date()), objectName() + QStringLiteral(".LoadReceipts"));
    if (rs.isEmpty()) return;  // the rows of the earlier period stay
    grdOR->clear();
    grdOR->setEnabled(true);
    for (int r = 0; r < rs.rowCount(); ++r) {
        // pick reads columns 1 and 3 back from their text, so a change to their order or to the
        // amount's format must still suit Money::fromText there.
        auto* row =
            new QTreeWidgetItem(grdOR, {QString(), db::Recordset::toText(rs.at(r, QStringLiteral("RefNum"))),
                                        dates::text(db::Recordset::toDateTime(rs.at(r, QStringLiteral("TransDate")))),
                                        fmt::plain(Money::fromVariant(rs.at(r, QStringLiteral("Amount"))))});
        row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Makes the first receipt current, so Select Item works without a click on a row. The empty
    // result has returned above, so item 0 exists.
    grdOR->setCurrentItem(grdOR->topLevelItem(0));
}

void frmSearchOR::periodChanged(QDateEdit* changed) {
    // Equal dates pass, so a period of one day is allowed.
    if (dpStart->date() > dpEnd->date()) {
        ui::msg(changed == dpStart ? QStringLiteral("Invalid Date! Start date must be lower than the end date.")
                                   : QStringLiteral("Invalid Date! End date must be higher than the start date."),
                ui::Icon::Information, QStringLiteral("OR LIST"));
        // back to today: a change like any other, which loads the list for the period now shown
        changed->setDate(QDate::currentDate());
        changed->setFocus();
        // The reset above has already run this method again for the new date. If today is March 10
        // and the start of a period ending March 31 is set to April 5, the nested call loads March
        // 10 to 31, and nothing is left to do here.
        return;
    }
    try {
        LoadReceipts();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    InitReceiptGrid();
}

// With no current row, or one without a receipt number, nothing happens and the screen stays open.
// The results are set before unload, so they are ready once the screen closes.
void frmSearchOR::pick() {
    const QTreeWidgetItem* row = grdOR->currentItem();
    if (!row || row->text(1).trimmed().isEmpty()) return;
    ORNumber = row->text(1);
    ORAmount = Money::fromText(row->text(3));
    OK_ = true;
    unload();
}

// ORNumber and ORAmount keep their earlier values, so OK_ must be checked before they are used.
void frmSearchOR::lblCancel_Click() {
    OK_ = false;
    unload();
}
