// The mandatory report without widgets: count cells, the stored form of descriptions, the 39 rows of a
// save, the period check and question, the one-transaction save and the statistics procedures.
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "MandatoryReport.h"
#include "Procedures.h"
#include "Setup.h"
#include "TestMain.h"

#include <QTest>

namespace {

const QDate kStart(2009, 3, 1), kEnd(2009, 3, 31);

/// Every section of the mandatory report filled: description "<letter><row>", counts row and 2 × row.
mandatory::Grids filled() {
    mandatory::Grids grids;
    for (const mandatory::Section& s : mandatory::mandatorySections())
        for (int r = 1; r <= s.rows; ++r)
            grids[s.letter] << mandatory::Row{QString(s.letter) + QString::number(r), QString::number(r),
                                              QString::number(2 * r)};
    return grids;
}

int storedCount(const QDate& start, const QDate& end) {
    return db::shared()
        .query("SELECT COUNT(*) FROM Medicare.tbMedStatisticsReport WHERE StartDate = ? AND EndDate = ?",
               {QDateTime(start, QTime(0, 0)), QDateTime(end, QTime(0, 0))})
        .at(0, 0)
        .toInt();
}

void confinement(const QString& key, const QDate& discharged, bool claim, const QString& condition = {}) {
    fixture::insert("Patient_Data.tbPatient", {{"IDNum", key},
                                               {"HospNum", "H" + key},
                                               {"AdmDate", QDateTime(discharged.addDays(-3), QTime(8, 0))},
                                               {"DcrDate", QDateTime(discharged, QTime(10, 0))},
                                               {"ConditionCode", condition}});
    if (claim)
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", key},
                                                  {"LastName", "CRUZ"},
                                                  {"FirstName", "ANA"},
                                                  {"DcrDate", QDateTime(discharged, QTime(10, 0))}});
}

void diagnosis(const QString& key, int id, const QString& text, const QString& rvs = {},
               const QString& operation = {}) {
    fixture::insert(
        "Medicare.tbMedDiagnosis",
        {{"IDNum", key}, {"DiagID", id}, {"Diagnosis", text}, {"RVSCode", rvs}, {"RelatedOperation", operation}});
}

}  // namespace

class tst_MandatoryReport : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture::resetProgram(); }
    void cleanup() { database::registerProcedures(db::ProcedureRegistry::instance()); }

    // The numeric value of the cell: the number at its start, whatever follows; any text is taken.
    void countOfACell_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<double>("count");
        QTest::newRow("a word after the number") << "12 abc" << 12.0;
        QTest::newRow("digit grouping ends it") << "1,234" << 1.0;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("blanks skipped") << " 7" << 7.0;
        QTest::newRow("negative") << "-3" << -3.0;
        QTest::newRow("a fraction") << "1.5" << 1.5;
    }
    void countOfACell() {
        QFETCH(QString, cell);
        QFETCH(double, count);
        QCOMPARE(mandatory::countOf(cell), count);
    }

    void descriptionsAreStoredWithBackquotes() {
        QCOMPARE(mandatory::storedDescription("Mother's child's"), QString("Mother`s child`s"));
        QCOMPARE(mandatory::shownDescription("Mother`s"), QString("Mother's"));
        QCOMPARE(mandatory::storedDescription(mandatory::storedDescription("Mother's")), QString("Mother`s"));
    }

    void periodCheckAndQuestion() {
        QCOMPARE(mandatory::periodProblem(kEnd, kStart), QString("Beginning date is greater than ending date."));
        QVERIFY(mandatory::periodProblem(kStart, kStart).isEmpty());
        QVERIFY(mandatory::periodProblem(kStart, kEnd).isEmpty());
        QCOMPARE(mandatory::existenceQuestion(kStart, kEnd),
                 QString("A previous record for Top 10 Procedures has already been generated for 03/01/2009 - "
                         "03/31/2009. Do you want to generate a new record?"));
    }

    // Every listed row of the seven sections, filled or not, in the order A, B, H, I, E, F, G: 39 rows;
    // rows of a grid beyond the listed ones are not stored.
    void aSaveWritesThirtyNineRows() {
        mandatory::Grids grids = filled();
        grids[QLatin1Char('B')][6] = mandatory::Row{};
        grids[QLatin1Char('A')][0] = {"Mother's care", "12 abc", "1,234"};
        grids[QLatin1Char('A')] << mandatory::Row{"ELEVENTH", "1", "1"};
        const QList<QVariantList> rows = mandatory::saveRows(mandatory::mandatorySections(), grids, kStart, kEnd);
        QCOMPARE(rows.size(), 39);
        QCOMPARE(rows[0], (QVariantList{"03/01/2009", "03/31/2009", "A", "Mother`s care", 12.0, 1.0, 1}));
        QCOMPARE(rows[16], (QVariantList{"03/01/2009", "03/31/2009", "B", "", 0.0, 0.0, 7}));
        QStringList order;
        for (const QVariantList& c : rows)
            if (order.isEmpty() || order.last() != c[2].toString()) order << c[2].toString();
        QCOMPARE(order, QStringList({"A", "B", "H", "I", "E", "F", "G"}));
        QCOMPARE(rows.last(), (QVariantList{"03/01/2009", "03/31/2009", "G", "G5", 5.0, 10.0, 5}));
    }

    // Any text in a count cell is stored by its numeric value: nothing is refused.
    void everyCountCellIsStoredByItsNumericValue() {
        mandatory::Grids grids = filled();
        grids[QLatin1Char('H')][1].nonNhip = "-4";
        grids[QLatin1Char('H')][0].nhip = "abc";
        const QList<QVariantList> rows = mandatory::saveRows(mandatory::mandatorySections(), grids, kStart, kEnd);
        QCOMPARE(rows.size(), 39);
        QCOMPARE(rows[20].mid(2), (QVariantList{"H", "H1", 0.0, 2.0, 1}));
        QCOMPARE(rows[21].mid(2), (QVariantList{"H", "H2", 2.0, -4.0, 2}));
        QVERIFY(!mandatory::newbornSave("", "", kStart));
        QCOMPARE(*mandatory::newbornSave("3", "x", kStart), (QVariantList{"03/01/2009", 3.0, 0.0}));
    }

    // Stored and read back: descriptions shown as stored (a backquote stays), a count 0 as an empty cell, the newborn
    // counts by the start date's month; a second save replaces every row of the period, a period that
    // differs in its end is kept apart.
    void saveAndReload() {
        db::Connection& c = db::shared();
        mandatory::Grids grids = filled();
        grids[QLatin1Char('A')][0] = {"Mother's care", "0", "5"};
        const auto rows = mandatory::saveRows(mandatory::mandatorySections(), grids, kStart, kEnd);
        mandatory::save(c, kStart, kEnd, rows, mandatory::newbornSave("4", "0", kStart), "test");
        QCOMPARE(storedCount(kStart, kEnd), 39);
        QVERIFY(mandatory::hasSavedReport(c, kStart, kEnd, "test"));
        QVERIFY(!mandatory::hasSavedReport(c, kStart, kEnd.addDays(-1), "test"));
        QCOMPARE(c.query("SELECT Description FROM Medicare.tbMedStatisticsReport WHERE TransType = 'A' AND RowNum = 1")
                     .text("Description"),
                 QString("Mother`s care"));
        const mandatory::Grids back = mandatory::storedRows(c, kStart, kEnd);
        QCOMPARE(back.value(QLatin1Char('A')).first(), (mandatory::Row{"Mother`s care", "", "5"}));
        QCOMPARE(back.value(QLatin1Char('G')).size(), 5);
        QCOMPARE(back.value(QLatin1Char('I'))[1], (mandatory::Row{"I2", "2", "4"}));
        QCOMPARE(*mandatory::newbornOf(c, QDate(2009, 3, 20), "test"), (mandatory::Row{"", "4", "0"}));
        QVERIFY(!mandatory::newbornOf(c, QDate(2009, 4, 1), "test"));

        const auto other = mandatory::saveRows(mandatory::mandatorySections(), grids, kStart, kEnd.addDays(-1));
        mandatory::save(c, kStart, kEnd.addDays(-1), other.mid(0, 3), std::nullopt, "test");
        mandatory::save(c, kStart, kEnd, rows.mid(0, 2), std::nullopt, "test");
        QCOMPARE(storedCount(kStart, kEnd), 2);
        QCOMPARE(storedCount(kStart, kEnd.addDays(-1)), 3);
        // the newborn row of the month is kept when a save gives none
        QCOMPARE(mandatory::newbornOf(c, kStart, "test")->nhip, QString("4"));
    }

    // A failure in the middle of a save undoes the delete and the rows written before it.
    void aFailureMidSaveKeepsThePreviousRows() {
        db::Connection& c = db::shared();
        const auto before = mandatory::saveRows(mandatory::mandatorySections(), filled(), kStart, kEnd);
        mandatory::save(c, kStart, kEnd, before, std::nullopt, "test");

        auto original = std::make_shared<db::ProcedureRegistry>();
        database::registerProcedures(*original);
        auto calls = std::make_shared<int>(0);
        db::ProcedureRegistry::instance().add("Medic_SaveMandatoryData",
                                              [original, calls](db::Connection& conn, const db::ProcArgs& a) {
                                                  if (++*calls == 20) throw db::DbError("injected failure");
                                                  return original->call(conn, "Medic_SaveMandatoryData", a.values());
                                              });
        mandatory::Grids changed = filled();
        changed[QLatin1Char('A')][0] = {"CHANGED", "9", "9"};
        const auto after = mandatory::saveRows(mandatory::mandatorySections(), changed, kStart, kEnd);
        QVERIFY_THROWS_EXCEPTION(db::DbError, mandatory::save(c, kStart, kEnd, after, std::nullopt, "test"));
        QCOMPARE(*calls, 20);
        QCOMPARE(storedCount(kStart, kEnd), 39);
        QCOMPARE(mandatory::storedRows(c, kStart, kEnd).value(QLatin1Char('A')).first(),
                 (mandatory::Row{"A1", "1", "2"}));
    }

    // The statistics of a period from its discharged confinements: a claim counts under PHIC, the
    // others under NONPHIC; the most frequent first; the fixed rows always two.
    void statisticsOfAPeriod() {
        db::Connection& c = db::shared();
        confinement("1", QDate(2009, 3, 2), true);
        diagnosis("1", 1, "PNEUMONIA");
        confinement("2", QDate(2009, 3, 5), true, "4");
        diagnosis("2", 1, "PNEUMONIA");
        confinement("3", QDate(2009, 3, 9), true);
        diagnosis("3", 1, "CHILD`S FEVER");
        confinement("4", QDate(2009, 3, 31), true);
        diagnosis("4", 1, "CEPHALOPELVIC DISPROPORTION", "59514", "CAESAREAN SECTION");
        diagnosis("4", 2, "TUBAL LIGATION", "58605", "BILATERAL TUBAL LIGATION");
        confinement("5", QDate(2009, 3, 12), false, "4");
        confinement("6", QDate(2009, 4, 1), true);  // outside the period
        diagnosis("6", 1, "PNEUMONIA");

        const QList<mandatory::Generated> sections = mandatory::generate(c, kStart, kEnd);
        QCOMPARE(sections.size(), 6);
        QCOMPARE(sections[0].grid, QString("geConfinement"));
        QCOMPARE(sections[0].rows.size(), 3);
        QCOMPARE(sections[0].rows[0], (mandatory::Row{"PNEUMONIA", "2", "0"}));
        QCOMPARE(sections[0].rows[2], (mandatory::Row{"CHILD'S FEVER", "1", "0"}));  // shown with an apostrophe
        QCOMPARE(sections[1].rows.size(), 2);                                        // the surgical output
        QCOMPARE(sections[2].rows, (QVector<mandatory::Row>{{"PNEUMONIA", "1", "0"}, {"UNSPECIFIED", "0", "1"}}));
        QCOMPARE(sections[3].rows,
                 (QVector<mandatory::Row>{{"BILATERAL TUBAL LIGATION", "1", "0"}, {"VASECTOMY", "0", "0"}}));
        QCOMPARE(sections[4].rows, (QVector<mandatory::Row>{{"TOTAL NUMBER OF DELIVERIES", "1", "0"},
                                                            {"TOTAL NUMBER OF CEASARIAN CASES", "1", "0"}}));
        QCOMPARE(sections[5].rows, (QVector<mandatory::Row>{{"CEPHALOPELVIC DISPROPORTION", "1", "0"}}));
        // the reload of a saved report reads the live rows of section 1 as returned: the backquote stays
        const QVector<mandatory::Row> live =
            mandatory::statisticsRows(c, "Medic_GetCausesOfConfinement", "ICDDiagnosis", kStart, kEnd);
        QCOMPARE(live.value(2), (mandatory::Row{"CHILD`S FEVER", "1", "0"}));
    }
};

PHIC_TEST(tst_MandatoryReport)

#include "tst_MandatoryReport.moc"
