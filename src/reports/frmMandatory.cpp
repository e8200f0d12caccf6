// "MANDATORY REPORT": the hospital's mandatory monthly report of a period.
#include "frmMandatory.h"

#include "Busy.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "Messages.h"
#include "SectionGrids.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace kit = ui::kit;

namespace {

// Shows a period's mandatory report in eight section grids, lets the user edit it, saves it and
// supplies the values for its front and back pages. A search either generates the sections afresh
// or reloads the saved ones, depending on the user's answer. From then on the grids themselves
// hold the report: saving reads the rows back from their cells, edits included. Seven sections are
// addressed by a letter, while the newborn counts are loaded and saved on their own path.
const char* const kTable = "Medicare.tbMedStatisticsReport";

}  // namespace

// The period frame, its row, the date pickers, the format box and the front and back buttons are
// used but not created here: the base constructor has to have made them already.
frmMandatory::frmMandatory(QWidget* parent)
    : MandatoryScreen(parent, QStringLiteral("frmMandatory"), QStringLiteral("MANDATORY REPORT"),
                      QStringLiteral("Mandatory Report")) {
    cmdSearch = kit::button(fraPeriod, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    periodRow->addWidget(cmdSearch);

    // the sections, in the order of their frame numbers: the left column 1, 2, 3, 5; the right 5.1 to 8
    auto* page = new QWidget;
    auto* columns = new QGridLayout(page);
    QGroupBox* f = nullptr;
    // The row count includes the header, so 12 gives 11 data rows. It should match the count given
    // to setUp in layOutGrids, or the fixed height no longer fits the grid.
    geConfinement =
        sectiongrids::framed(page, f, QStringLiteral("fraConfinement"),
                             QStringLiteral("&1. Common Causes of Confinement"), QStringLiteral("geConfinement"), 12);
    columns->addWidget(f, 0, 0);
    geSurgical = sectiongrids::framed(page, f, QStringLiteral("fraSurgical"),
                                      QStringLiteral("&2. Surgical Output - Top 10 Procedures"),
                                      QStringLiteral("geSurgical"), 11);
    columns->addWidget(f, 1, 0);
    geSterilization =
        sectiongrids::framed(page, f, QStringLiteral("fraSterilization"),
                             QStringLiteral("&3. Total Surgical Sterilization"), QStringLiteral("geSterilization"), 3);
    columns->addWidget(f, 2, 0);
    geObstetrical =
        sectiongrids::framed(page, f, QStringLiteral("fraObstetrical"), QStringLiteral("5. Obstetrical Procedures"),
                             QStringLiteral("geObstetrical"), 3);
    columns->addWidget(f, 3, 0);
    geCeasarian = sectiongrids::framed(page, f, QStringLiteral("fraCeasarian"),
                                       QStringLiteral("5.1. Indications ( For Ceasarian Section)"),
                                       QStringLiteral("geCeasarian"), 6);
    columns->addWidget(f, 0, 1);
    geMortality = sectiongrids::framed(page, f, QStringLiteral("fraMortality"),
                                       QStringLiteral("&6. Monthly Mortality Census (All Cases)"),
                                       QStringLiteral("geMortality"), 7);
    columns->addWidget(f, 1, 1);
    geReferrals = sectiongrids::framed(page, f, QStringLiteral("fraReferrals"), QStringLiteral("&7. Referrals"),
                                       QStringLiteral("geReferrals"), 6);
    columns->addWidget(f, 2, 1);
    geNewborn = sectiongrids::framed(page, f, QStringLiteral("fraNewborn"), QStringLiteral("&8. NewBorn"),
                                     QStringLiteral("geNewborn"), 2);
    columns->addWidget(f, 3, 1);
    // Row 4 holds no frame; it takes the spare height so that the frames above are not stretched.
    columns->setRowStretch(4, 1);

    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    layOut(page, {cmdFront, cmdBack, cmdClose});
    kit::entryOrder({dpStart, dpEndDate, cmdSearch, chkNewFormat, geConfinement, geSurgical, geSterilization,
                     geObstetrical, geCeasarian, geMortality, geReferrals, geNewborn, cmdFront, cmdBack, cmdClose});
    ui::resizeWithinScreen(this, QSize(1100, 740));

    layOutGrids();
    connect(cmdSearch, &QPushButton::clicked, this, &frmMandatory::cmdSearch_Click);
    connect(cmdClose, &QPushButton::clicked, this, &ui::Screen::unload);

    // Ties each editable grid column to the database column behind it. The names are the grids'
    // object names, so renaming a grid means changing it here too.
    QList<comp::fields::Column> limits;
    for (const char* grid : {"geConfinement", "geSurgical", "geSterilization", "geObstetrical", "geCeasarian",
                             "geMortality", "geReferrals"}) {
        limits << comp::fields::Column(grid, 1, kTable, "Description", "description")
               << comp::fields::Column(grid, 2, kTable, "NHIP") << comp::fields::Column(grid, 3, kTable, "NONNHIP");
    }
    // Column 1 is left out for this grid because its description is a locked, fixed caption.
    limits << comp::fields::Column("geNewborn", 2, "Medicare.Medic_NewBornMandatory", "NHIP")
           << comp::fields::Column("geNewborn", 3, "Medicare.Medic_NewBornMandatory", "NONNHIP");
    comp::fields::limit(this, limits);
}

void frmMandatory::layOutGrids() {
    sectiongrids::setUp(geConfinement, QStringLiteral(" |DIAGNOSIS |NHIP |NONNHIP"), 12, 10);
    // Replaces the 4600, 1150 and 1150 that setUp has just computed, so these lines must follow
    // it. The total stays the same: 500 + 5000 + 950 + 950 = 7400.
    geConfinement->setColumnWidth(1, 5000);
    geConfinement->setColumnWidth(2, 950);
    geConfinement->setColumnWidth(3, 950);
    sectiongrids::setUp(geSurgical, QStringLiteral(" |SURGICAL PROCEDURES |NHIP |NONNHIP"), 11, 10);
    sectiongrids::setUp(geSterilization, QStringLiteral(" |SURGICAL STERILIZATION PROCEDURE |NHIP |NONNHIP"), 3, 2);
    sectiongrids::setUp(geObstetrical, QStringLiteral(" |OBSTETRICAL PROCEDURES |NHIP |NONNHIP"), 3, 2);
    sectiongrids::setUp(geCeasarian, QStringLiteral(" |INDICATIONS (FOR CEASARIAN SECTION) |NHIP |NONNHIP"), 6, 5);
    sectiongrids::setUp(geMortality, QStringLiteral(" |DIAGNOSIS |NHIP |NONNHIP"), 7, 5);
    sectiongrids::setUp(geReferrals, QStringLiteral(" |MOST COMMON REASONS FOR REFERRAL |NHIP |NONNHIP"), 6, 5);
    sectiongrids::setUp(geNewborn, QStringLiteral(" |New Born |NHIP |NONNHIP"), 2, 1);
    geNewborn->LockColumn(1, true);
    // Fixed descriptions, written after setUp has given the grids their rows. They belong to the
    // form and not to the data, which is why blanking these grids elsewhere spares column 1.
    geSterilization->setCellText(1, 1, QStringLiteral("BILATERAL TUBAL LIGATION"));
    geSterilization->setCellText(2, 1, QStringLiteral("VASECTOMY"));
    geObstetrical->setCellText(1, 1, QStringLiteral("TOTAL NUMBER OF DELIVERIES"));
    geObstetrical->setCellText(2, 1, QStringLiteral("TOTAL NUMBER OF CEASARIAN CASES"));
    geNewborn->setCellText(1, 1, QStringLiteral("Total # of Newborn"));
}

void frmMandatory::loadScreen() {
    const QDate today = QDate::currentDate();
    dpStart->setDate(today);
    dpEndDate->setDate(today);
    chkNewFormat->setChecked(true);
    // Clearing comes before the layout, which then writes the row numbers and fixed captions anew.
    for (GridEntry* g :
         {geConfinement, geSurgical, geSterilization, geObstetrical, geCeasarian, geMortality, geReferrals, geNewborn})
        g->ClearCells();
    layOutGrids();
    // These are enabled only by a successful cmdSearch_Click, not by the loading below.
    cmdFront->setEnabled(false);
    cmdBack->setEnabled(false);
    try {
        // With no report saved for today the grids stay empty and nothing is generated on opening.
        // If there is one, generateOrReload checks again and asks the user which way to go.
        if (mandatory::hasSavedReport(db::shared(), today, today, objectName() + QStringLiteral(".loadScreen")))
            generateOrReload();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// The letters are the keys under which rows are stored and saved, and they do not follow the
// section numbers on the frames: H is section 3 and E is 5.1. The newborn grid has no letter, and
// an unknown letter gives nullptr, which callers must expect.
GridEntry* frmMandatory::gridOf(QChar letter) const {
    switch (letter.unicode()) {
        case 'A':
            return geConfinement;
        case 'B':
            return geSurgical;
        case 'H':
            return geSterilization;
        case 'I':
            return geObstetrical;
        case 'E':
            return geCeasarian;
        case 'F':
            return geMortality;
        case 'G':
            return geReferrals;
        default:
            return nullptr;
    }
}

mandatory::Grids frmMandatory::sectionRows() const {
    mandatory::Grids grids;
    for (const mandatory::Section& s : mandatory::mandatorySections()) {
        const GridEntry* g = gridOf(s.letter);
        // Every row of the section is taken, blank ones too, so a row's place in the list is its
        // grid row minus one. The grid is not tested for nullptr, so a letter added to
        // mandatorySections also needs a case in gridOf.
        for (int r = 1; r <= s.rows; ++r) grids[s.letter] << sectiongrids::rowOf(g, r);
    }
    return grids;
}

void frmMandatory::generateOrReload() {
    const QDate start = dpStart->date(), end = dpEndDate->date();
    // The question is asked only when a saved report exists. Yes generates the figures again, no
    // reloads the saved ones, and without a saved report generation starts unasked.
    if (mandatory::hasSavedReport(db::shared(), start, end, objectName() + QStringLiteral(".cmdSearch_Click")) &&
        !ui::yesNo(mandatory::existenceQuestion(start, end), QStringLiteral("MESSAGE"), ui::Icon::None))
        LoadMandatoryData_Exists();
    else
        LoadMandatoryData();
}

void frmMandatory::cmdSearch_Click() {
    try {
        generateOrReload();
    } catch (const std::exception& e) {
        ui::showError(e);
        // Leaves before the buttons are enabled, so a failed first search does not open the way to
        // printing.
        return;
    }
    cmdFront->setEnabled(true);
    cmdBack->setEnabled(true);
}

void frmMandatory::LoadMandatoryData() {
    db::Connection& c = db::shared();
    const QDate start = dpStart->date(), end = dpEndDate->date();
    for (const mandatory::Generated& section : mandatory::generate(c, start, end)) {
        // The grid is found by its object name, so the names given in the constructor must equal
        // those that mandatory::generate returns.
        auto* g = findChild<GridEntry*>(section.grid);
        if (section.rows.isEmpty()) sectiongrids::blank(g, section.blankRows);
        // List index 0 goes to grid row 1, below the header; write drops rows beyond the grid's
        // end.
        for (int k = 0; k < section.rows.size(); ++k) sectiongrids::write(g, k + 1, section.rows[k]);
    }
    // Looked up by the start date alone, unlike the sections, which use both ends of the period.
    // When no record is found both counts are emptied, so no figures of an earlier search remain.
    const auto newborn = mandatory::newbornOf(c, start, objectName() + QStringLiteral(".LoadMandatoryData"));
    geNewborn->setCellText(1, 2, newborn ? newborn->nhip : QString());
    geNewborn->setCellText(1, 3, newborn ? newborn->nonNhip : QString());
}

void frmMandatory::LoadMandatoryData_Exists() {
    db::Connection& c = db::shared();
    const QDate start = dpStart->date(), end = dpEndDate->date();
    // sections 1 and 6 live first; their stored rows then replace them from row 1
    const QList<std::pair<GridEntry*, const char*>> live{{geConfinement, "Medic_GetCausesOfConfinement"},
                                                         {geMortality, "Medic_GetMortalityCensus"}};
    for (const auto& [g, procedure] : live) {
        const QVector<mandatory::Row> rows =
            mandatory::statisticsRows(c, QLatin1String(procedure), QStringLiteral("ICDDiagnosis"), start, end);
        // The limits equal the numbered rows of the two grids: 10 causes of confinement and 5 of
        // mortality.
        if (rows.isEmpty()) sectiongrids::blank(g, g == geConfinement ? 10 : 5);
        for (int k = 0; k < rows.size(); ++k) sectiongrids::write(g, k + 1, rows[k]);
    }
    // Must come after the live rows, because stored rows overwrite by position. With 10 live rows
    // and 3 stored ones, rows 1 to 3 show the stored text and rows 4 to 10 keep the live one.
    const mandatory::Grids stored = mandatory::storedRows(c, start, end);
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        GridEntry* g = gridOf(it.key());
        if (!g) continue;  // a letter of the statistics screen
        for (int k = 0; k < it.value().size(); ++k) sectiongrids::write(g, k + 1, it.value()[k]);
    }
    if (stored.isEmpty()) {
        // The false keeps the fixed captions of these two grids and empties only their counts; in
        // the two grids after them the descriptions are data and go as well.
        sectiongrids::blank(geObstetrical, 2, false);
        sectiongrids::blank(geSterilization, 2, false);
        sectiongrids::blank(geCeasarian, 5);
        sectiongrids::blank(geReferrals, 5);
    }
    const auto newborn = mandatory::newbornOf(c, start, objectName() + QStringLiteral(".LoadMandatoryData_Exists"));
    geNewborn->setCellText(1, 2, newborn ? newborn->nhip : QString());
    geNewborn->setCellText(1, 3, newborn ? newborn->nonNhip : QString());
}

// Returns true only when the sections and the newborn counts were handed over and saved without an
// exception. What is stored is what the grids show at this moment, under the dates now in the
// pickers, even if those were changed since the last search.
bool frmMandatory::SaveStatisticsReport() {
    const QDate start = dpStart->date(), end = dpEndDate->date();
    try {
        ui::Busy busy;
        mandatory::save(db::shared(), start, end,
                        mandatory::saveRows(mandatory::mandatorySections(), sectionRows(), start, end),
                        mandatory::newbornSave(geNewborn->CellText(1, 2), geNewborn->CellText(1, 3), start),
                        objectName() + QStringLiteral(".SaveStatisticsReport"));
    } catch (const std::exception&) {
        // the print ends here without a message: the save rolled back and no report opens
        return false;
    }
    return true;
}

// The front page is report 14 and the back page 15, and the two take different values. The front
// gets the start date as year/month/day, so 1 March 2024 becomes 2024/03/01, while the other dates
// go through mandatory::dateText. Its Month value is the end date, and ReportOption is 1 for the
// new format and 2 otherwise.
QVariantMap frmMandatory::reportValues(bool front, const QDate& start, const QDate& end) const {
    if (front)
        return {{QStringLiteral("WhatReport"), 14},
                {QStringLiteral("StartDate"), start.toString(QStringLiteral("yyyy/MM/dd"))},
                {QStringLiteral("EndDate"), mandatory::dateText(end)},
                {QStringLiteral("Month"), mandatory::dateText(end)},
                {QStringLiteral("ReportOption"), chkNewFormat->isChecked() ? 1 : 2}};
    // Title joins two program-wide values with a dash; g() here is the accessor of the globals,
    // not one of the grids that are called g elsewhere.
    return {{QStringLiteral("WhatReport"), 15},
            {QStringLiteral("StartDate"), mandatory::dateText(start)},
            {QStringLiteral("EndDate"), mandatory::dateText(end)},
            {QStringLiteral("Title"), g().Administrator + QStringLiteral(" - ") + g().AdminTitle}};
}
