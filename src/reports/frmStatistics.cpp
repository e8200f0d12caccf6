// "Mandatory Report ": the older statistics screen.
#include "frmStatistics.h"

#include "Busy.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "GridEntry.h"
#include "Kit.h"
#include "Messages.h"
#include "SectionGrids.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace kit = ui::kit;

namespace {

// Shows and saves four sections of statistics for a period, each in its own grid. A letter ties
// each grid to its stored rows, "A" for deliveries through "D" for referrals, and loading and
// saving must agree on it. Opening the screen, changing a date or clicking a picker reads the
// stored rows into the grids, over anything typed there. SaveStatisticsReport takes the opposite
// way, from the cells through sectionRows to mandatory::save, while reportValues supplies what the
// viewer needs. The loading_ flag keeps the date changes made by loadScreen from starting loads of
// their own.
const char* const kTable = "Medicare.tbMedStatisticsReport";
const QString kDeliveries = QStringLiteral("TOTAL NUMBER OF DELIVERIES");

}  // namespace

frmStatistics::frmStatistics(QWidget* parent)
    : MandatoryScreen(parent, QStringLiteral("frmStatistics"), QStringLiteral("Mandatory Report "),
                      QStringLiteral("Statistics Report")) {
    auto* page = new QWidget;
    auto* sections = new QVBoxLayout(page);
    QGroupBox* f = nullptr;
    // Each call to framed returns the grid and puts its frame in `f`. The same variable serves all
    // four sections, so a frame has to be added to the layout before the next call.
    geDelivery =
        sectiongrids::framed(page, f, QStringLiteral("fraDelivery"), QStringLiteral("&1. Total Number of Deliveries"),
                             QStringLiteral("geDelivery"), 2);
    sections->addWidget(f);
    geCeasarian =
        sectiongrids::framed(page, f, QStringLiteral("fraCeasarian"),
                             QStringLiteral("&2. Total Number of Ceasarian Cases"), QStringLiteral("geCeasarian"), 6);
    sections->addWidget(f);
    geAdverseDrug = sectiongrids::framed(page, f, QStringLiteral("fraAdverseDrug"),
                                         QStringLiteral("&3. Adverse Drug Reaction ( Top 5 Drugs )"),
                                         QStringLiteral("geAdverseDrug"), 6);
    sections->addWidget(f);
    geReferrals = sectiongrids::framed(page, f, QStringLiteral("fraReferrals"), QStringLiteral("&4. Referrals"),
                                       QStringLiteral("geReferrals"), 6);
    sections->addWidget(f);
    sections->addStretch();

    layOut(page, {cmdFront, cmdBack});
    kit::entryOrder(
        {dpStart, dpEndDate, chkNewFormat, geDelivery, geCeasarian, geAdverseDrug, geReferrals, cmdFront, cmdBack});
    ui::resizeWithinScreen(this, QSize(600, 700));

    layOutGrids();
    // a change of either date reloads the period's rows, and so does a click on either picker (its box
    // or its button)
    for (QDateEdit* d : {dpStart, dpEndDate}) {
        connect(d, &QDateEdit::dateChanged, this, &frmStatistics::reload);
        // The text part of a QDateEdit is a child line edit that receives the mouse events itself,
        // so the filter has to sit on the child to see a click there.
        if (auto* box = d->findChild<QLineEdit*>()) box->installEventFilter(this);
    }

    // Ties each column to the table field it is saved in. The deliveries grid has no caption
    // column, so its description and counts are in columns 0 to 2; in the other grids they are in
    // 1 to 3.
    QList<comp::fields::Column> limits{comp::fields::Column("geDelivery", 0, kTable, "Description", "description"),
                                       comp::fields::Column("geDelivery", 1, kTable, "NHIP"),
                                       comp::fields::Column("geDelivery", 2, kTable, "NONNHIP")};
    for (const char* grid : {"geCeasarian", "geAdverseDrug", "geReferrals"}) {
        limits << comp::fields::Column(grid, 1, kTable, "Description", "description")
               << comp::fields::Column(grid, 2, kTable, "NHIP") << comp::fields::Column(grid, 3, kTable, "NONNHIP");
    }
    comp::fields::limit(this, limits);
}

void frmStatistics::layOutGrids() {
    // the deliveries grid: three columns, no caption column, its label in column 0
    geDelivery->setColumnCount(3);
    geDelivery->setFixedColumnCount(0);
    geDelivery->setHeaderFormat(QStringLiteral(" |NHIP |NONNHIP"));
    // The width is split in six shares, four for the label and one for each count. A total of 600
    // would give 400, 100 and 100.
    const int count = int(std::lround(sectiongrids::kGridTwips / 6.0));
    geDelivery->setColumnWidth(0, 4 * count);
    geDelivery->setColumnWidth(1, count);
    geDelivery->setColumnWidth(2, count);
    // The label is fixed text, so the user may type only in the two count columns.
    geDelivery->LockColumn(0, true);
    for (int c = 1; c <= 2; ++c) {
        geDelivery->SetColumnKind(c, GridEntry::CountKind);
        geDelivery->SetColumnAlignment(c, GridEntry::AlignRight);
    }
    // One heading row and one data row. The row must exist before the label is written to row 1.
    geDelivery->setRowCount(2);
    geDelivery->setCellText(1, 0, kDeliveries);
    sectiongrids::setUp(geCeasarian, QStringLiteral(" |CEASARIAN CASE |NHIP |NONNHIP"), 6, 5);
    sectiongrids::setUp(geAdverseDrug, QStringLiteral(" |NAME OF DRUG |NHIP |NONNHIP"), 6, 5);
    sectiongrids::setUp(geReferrals, QStringLiteral(" |MOST COMMON REASONS FOR REFERRAL |NHIP |NONNHIP"), 6, 5);
}

void frmStatistics::loadScreen() {
    const QDate today = QDate::currentDate();
    // Each setDate may emit dateChanged, and the first would load a period with a new start and an
    // old end. With the flag up reload() returns at once, and the single load below sees both
    // dates.
    loading_ = true;
    dpStart->setDate(today);
    dpEndDate->setDate(today);
    loading_ = false;
    chkNewFormat->setChecked(true);
    for (GridEntry* g : {geDelivery, geCeasarian, geAdverseDrug, geReferrals}) g->ClearCells();
    // Has to follow the clearing, because it writes the deliveries label back into its cell.
    layOutGrids();
    try {
        LoadMandatoryData();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Slot for the dates and the picker clicks. It catches whatever the load throws, since Qt does not
// support an exception leaving a slot or an event filter.
void frmStatistics::reload() {
    if (loading_) return;
    try {
        LoadMandatoryData();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

bool frmStatistics::eventFilter(QObject* o, QEvent* e) {
    // a click: released on the picker's box, or pressed on its button (whose calendar then takes the
    // release)
    if ((e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonPress) &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // A click on the text part sends a press and a release with the line edit as `o`; only the
        // release matches onBox, so the click loads once. A press whose `o` is the picker itself
        // matches onButton.
        for (QDateEdit* d : {dpStart, dpEndDate}) {
            const bool onBox = o->parent() == d && e->type() == QEvent::MouseButtonRelease;
            const bool onButton = o == d && e->type() == QEvent::MouseButtonPress;
            if (onBox || onButton) {
                reload();
                break;
            }
        }
    }
    // The click is passed on, not consumed, so the picker still places its cursor or opens its
    // calendar.
    return MandatoryScreen::eventFilter(o, e);
}

void frmStatistics::LoadMandatoryData() {
    const mandatory::Grids stored = mandatory::storedRows(db::shared(), dpStart->date(), dpEndDate->date());
    // Nothing stored for the period blanks the data rows, one for the deliveries and five in each
    // other grid, so figures of the previous period do not stay on the screen.
    if (stored.isEmpty()) {
        sectiongrids::blank(geDelivery, 1, false, 0, 1);
        for (GridEntry* g : {geCeasarian, geAdverseDrug, geReferrals}) sectiongrids::blank(g, 5);
        return;
    }
    const QList<std::pair<QChar, GridEntry*>> grids{
        {QLatin1Char('B'), geCeasarian}, {QLatin1Char('C'), geAdverseDrug}, {QLatin1Char('D'), geReferrals}};
    // each further "A" row writes row 1 again: the last one stays
    for (const mandatory::Row& row : stored.value(QLatin1Char('A'))) sectiongrids::write(geDelivery, 1, row, 0, 1);
    for (const auto& [letter, g] : grids) {
        const QVector<mandatory::Row> rows = stored.value(letter);
        // Row 0 of a grid is its heading, so the first stored row, k = 0, goes to grid row 1.
        for (int k = 0; k < rows.size(); ++k) sectiongrids::write(g, k + 1, rows[k]);
    }
}

mandatory::Grids frmStatistics::sectionRows() const {
    mandatory::Grids grids;
    // The last two arguments shift the columns for this grid: description in 0, counts from 1.
    grids[QLatin1Char('A')] << sectiongrids::rowOf(geDelivery, 1, 0, 1);
    const QList<std::pair<QChar, GridEntry*>> five{
        {QLatin1Char('B'), geCeasarian}, {QLatin1Char('C'), geAdverseDrug}, {QLatin1Char('D'), geReferrals}};
    for (const auto& [letter, g] : five)
        for (int r = 1; r <= 5; ++r) grids[letter] << sectiongrids::rowOf(g, r);
    return grids;
}

bool frmStatistics::SaveStatisticsReport() {
    // Read once, so that the rows built and the period they are saved under cannot differ.
    const QDate start = dpStart->date(), end = dpEndDate->date();
    try {
        // Declared inside the try block so that it is destroyed before the handler shows its
        // message.
        ui::Busy busy;
        mandatory::save(db::shared(), start, end,
                        mandatory::saveRows(mandatory::statisticsSections(), sectionRows(), start, end), std::nullopt,
                        objectName() + QStringLiteral(".SaveStatisticsReport"));
    } catch (const std::exception& e) {
        // The user has been told by the time false is returned, so a caller need not report the
        // failure again.
        ui::showError(e);
        return false;
    }
    return true;
}

QVariantMap frmStatistics::reportValues(bool front, const QDate& start, const QDate& end) const {
    // The front page is report 14 and the back page 15. The dates come from the arguments, not
    // from the pickers.
    QVariantMap view{{QStringLiteral("WhatReport"), front ? 14 : 15},
                     {QStringLiteral("StartDate"), mandatory::dateText(start)},
                     {QStringLiteral("EndDate"), mandatory::dateText(end)}};
    if (front) {
        // The month is given as the end date's text, so a period from 20 January to 5 February
        // counts as February. Month and the format choice, 1 for the new format and 2 otherwise,
        // go only with the front page.
        view.insert(QStringLiteral("Month"), mandatory::dateText(end));
        view.insert(QStringLiteral("ReportOption"), chkNewFormat->isChecked() ? 1 : 2);
    }
    return view;
}
