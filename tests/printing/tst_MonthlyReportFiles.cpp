// The monthly reports laid out from stored rows: the back portion of the mandatory report (the period's
// sections and the month's newborn counts), the summary of activities and the quality objective.
#include "Connection.h"
#include "Fixture.h"
#include "PrintingFixture.h"
#include "Report.h"
#include "ReportViewer.h"
#include "TestMain.h"
#include "clsSummary.h"
#include "frmView.h"

#include <QTest>

using namespace printingfixture;

namespace {

// Stores one line of a section for a period. The letter picks the section and the row number its
// line there; both dates are stored at midnight, the form in which the period is kept.
void section(const QDate& start, const QDate& end, const QString& letter, int row, const QString& text, int nhip,
             int other) {
    fixture::insert("Medicare.tbMedStatisticsReport", {{"StartDate", QDateTime(start, QTime(0, 0))},
                                                       {"EndDate", QDateTime(end, QTime(0, 0))},
                                                       {"TransType", letter},
                                                       {"Description", text},
                                                       {"NHIP", nhip},
                                                       {"NONNHIP", other},
                                                       {"RowNum", row}});
}

// The lines are copied inside the callback, while the viewer and its document exist. Joined by
// line breaks they can be searched as one text, though a phrase is found only if it lies within a
// single line.
QString laidOut(const QVariantMap& properties) {
    QStringList texts;
    openView(properties, [&](frmView* v) { texts = viewerOf(v)->document()->dumpLines(); });
    return texts.join('\n');
}

}  // namespace

class tst_MonthlyReportFiles : public QObject {
    Q_OBJECT
private slots:
    void init() { start(); }

    void backPortionPrintsTheStoredSections() {
        const QDate first(2024, 3, 1), last(2024, 3, 31);
        // Letter A prints as section 1 and letter G as section 7, which the headings checked below
        // rely on.
        section(first, last, "A", 1, "PNEUMONIA", 3, 1);
        // The text is stored with a backtick for the apostrophe and must print as MOTHER'S FEVER,
        // with no backtick left on the page.
        section(first, last, "A", 2, "MOTHER`S FEVER", 2, 0);
        section(first, last, "G", 1, "NO ICU BED", 0, 1);
        // Same start but ending March 30, one day short: the report has to match the whole period,
        // not merely its first day or an overlap.
        section(first, last.addDays(-1), "A", 1, "ANOTHER PERIOD", 9, 9);
        // The newborn counts are kept by month, under its first day, and not by start and end
        // date.
        fixture::insert("Medicare.Medic_NewBornMandatory",
                        {{"ReportMonth", QDateTime(first, QTime(0, 0))}, {"NHIP", 4}, {"NONNHIP", 2}});
        const QString page = laidOut({{"WhatReport", 15},
                                      {"StartDate", "03/01/2024"},
                                      {"EndDate", "03/31/2024"},
                                      {"Title", "DR. ANA SANTOS - ADMINISTRATOR"}});
        for (const char* s : {"1. COMMON CAUSES OF CONFINEMENT", "PNEUMONIA", "MOTHER'S FEVER", "7. REFERRALS",
                              "NO ICU BED", "8. NEWBORN", "Total # of Newborn", "DR. ANA SANTOS - ADMINISTRATOR"})
            QVERIFY2(page.contains(s), s);
        QVERIFY(!page.contains("ANOTHER PERIOD"));
        QVERIFY(!page.contains("`"));
        // indexOf gives -1 for a missing text, which would pass as "before"; the loop above has
        // already shown that both headings are there.
        QVERIFY(page.indexOf("1. COMMON CAUSES") < page.indexOf("7. REFERRALS"));
    }

    void summaryOfActivitiesPrintsTheHandedOverTexts() {
        // The texts are handed over in the shared object and not as properties, so they must be
        // set before the report is opened. They stay set after the test.
        clsSummary& s = clsSummary::shared();
        s.Month = "JUNE 2010";
        s.PrevMonth = "12";
        s.Admitted = "30";
        s.Remaining = "17";
        s.Director = "DR. JOSE RIZAL";
        const QString page = laidOut({{"WhatReport", 35}});
        for (const char* t : {"JUNE 2010", "DR. JOSE RIZAL", "17", "30"}) QVERIFY2(page.contains(t), t);
    }

    // The claim is discharged on February 10, 2011 and its TransDate is February 25, both inside
    // the month passed to the procedure.
    void qualityObjectivePrintsTheWorkTable() {
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "7001"},
                                                  {"LastName", "SANTOS"},
                                                  {"FirstName", "MARIA"},
                                                  {"DcrDate", QDateTime(QDate(2011, 2, 10), QTime(9, 0))},
                                                  {"TransDate", QDateTime(QDate(2011, 2, 25), QTime(9, 0))}});
        // This must run before the report is opened: the report is given no month and prints what
        // the procedure left in the work table.
        db::shared().call("Medicare..MedicRep_GenerateQualityObjective", {"02/01/2011"});
        const QString page = laidOut({{"WhatReport", 51}});
        // The name is stored in two columns and printed as one, last name first. On failure the
        // whole page is shown.
        QVERIFY2(page.contains("SANTOS, MARIA"), qPrintable(page));
        QVERIFY(page.contains("7001"));
    }
};

PHIC_TEST(tst_MonthlyReportFiles)

#include "tst_MonthlyReportFiles.moc"
