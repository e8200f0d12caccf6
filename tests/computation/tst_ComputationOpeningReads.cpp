// What opening a computation screen costs the database: each screen opened on a priced claim makes at
// most its ceiling of statements, and the reads that answer the same thing for the whole opening (the
// claim's member type, the hospital's peso conversion factor, the schedule's O.R. bands, the charge
// totals of each position, the package list, the filing checks with the server's time, the patient's
// confinement days of the year) run once however many parts of the opening ask for them; the notices of
// earlier confinements are read at every layout (two showings here, and a height a layout sets). Counted on SQLite,
// where every statement is seen; the limits the opening priced are checked alongside, so that a
// cheaper opening cannot be a wrong one.
#include "ComputationTest.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "StatementCount.h"
#include "TestMain.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

using namespace computationtest;

namespace {

/// The dated schedule of member type 1 from 04/05/2009: the case types' rates and the four O.R. bands.
void datedSchedule() {
    datedRate("O", 300, 2700, 1800);
    datedRate("I", 400, 6000, 4000);
    const int bands[4][3] = {{0, 30, 1000}, {31, 80, 2000}, {81, 200, 3000}, {201, 500, 4000}};
    for (const auto& b : bands)
        fixture::insert(QStringLiteral("Medicare.tbMedNewORRates"),
                        {{"Type", "1"},
                         {"AppliedDate", QDateTime(QDate(2009, 4, 5), QTime())},
                         {"FromRUV", b[0]},
                         {"ToRUV", b[1]},
                         {"RUVRate", b[2]}});
}

/// The first schedule of member type 1: the case types' rates, case D's row and the O.R. amounts.
void firstSchedule() {
    for (auto [letter, drugs, others] : {std::tuple{"O", 2500, 1500}, {"I", 5400, 3600}, {"D", 900, 50}})
        fixture::insert(
            QStringLiteral("Medicare.tbMedRates"),
            {{"Type", "1"}, {"Category", letter}, {"RoomAndBoard", 300}, {"Drugs", drugs}, {"Others", others}});
    for (int item = 1; item <= 4; ++item)
        fixture::insert(QStringLiteral("Medicare.tbMedORFixedRates"),
                        {{"Type", "1"}, {"CaseType", "O"}, {"Item", item}, {"Amount", 500 * item}});
}

/// The statements of `texts` that match `pattern`.
int matching(const QStringList& texts, const QString& pattern) {
    const QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption);
    return int(std::count_if(texts.begin(), texts.end(), [&re](const QString& t) { return re.match(t).hasMatch(); }));
}

}  // namespace

class tst_ComputationOpeningReads : public QObject {
    Q_OBJECT
private slots:
    void init() { setUp(); }

    void opening_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("visit");
        QTest::addColumn<QDate>("admitted");
        QTest::addColumn<int>("ceiling");
        QTest::addColumn<QString>("drugsLimit");  // the insurer's drugs limit the opening leaves

        QTest::newRow("dated rates, admission")
            << "frmMedComputationNew" << false << QDate(2010, 6, 1) << 28 << "2700.00";
        // the dated visit asks its notices' three tests again at each layout (three statements each time)
        QTest::newRow("dated rates, visit") << "frmMedComputationOPNew" << true << QDate(2010, 6, 1) << 30 << "2700.00";
        // the first schedule's admission lays its notices out at each showing, which reads the
        // confinements elsewhere and the year's admissions (two statements each time)
        QTest::newRow("first schedule, admission")
            << "frmMedComputation" << false << QDate(2009, 1, 10) << 32 << "2500.00";
        QTest::newRow("first schedule, visit") << "frmMedComputationOP" << true << QDate(2009, 1, 10) << 26 << "";
        QTest::newRow("all case rates, admission")
            << "frmMedComputationACR" << false << QDate(2014, 3, 10) << 32 << "0.00";
        QTest::newRow("all case rates, visit")
            << "frmMedComputationOPACR" << true << QDate(2014, 3, 10) << 33 << "0.00";
    }

    void opening() {
        QFETCH(QString, screen);
        QFETCH(bool, visit);
        QFETCH(QDate, admitted);
        QFETCH(int, ceiling);
        QFETCH(QString, drugsLimit);
        datedSchedule();
        firstSchedule();
        // the claim's operation: 12.5 units at a peso conversion factor of 100
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedHospital SET PCF = 100"));
        g().PCF = 100;
        fixture::insert(QStringLiteral("Medicare.tbMedRVS"), {{"Node_Key", "47562"}, {"Unit", 12.5}});
        const QString key = visit ? QStringLiteral("3001B") : QStringLiteral("3001");
        g().ServerDate = QDateTime(admitted.addDays(9), QTime(10, 0));
        if (visit) {
            visitWithBill(key, QDateTime(admitted, QTime(9, 0)), {"3000.00", "2000.00", "1000.00"});
        } else {
            fixture::admission(key, QStringLiteral("H-1"), QDateTime(admitted, QTime(8, 0)),
                               QDateTime(admitted.addDays(5), QTime(10, 0)));
            fixture::insert(QStringLiteral("Medicare.tbMedPatient"),
                            {{"IDNum", key}, {"HospNum", "H-1"}, {"MemberType", 1}});
            charges(key, {"9000", "8000", "6000", "5000"});
        }

        fixture::insert(QStringLiteral("Medicare.tbMedDiagnosis"),
                        {{"IDNum", key}, {"DiagID", 1}, {"RVSCode", "47562"}});

        statements::Counter counter(db::shared());
        if (!counter.available()) QSKIP("statements are counted on SQLite");
        ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
        auto* w = qobject_cast<QWidget*>(ui::screens().screen(screen));
        QVERIFY(w);
        w->show();
        const QStringList texts = counter.texts();
        counter.reset();
        w->hide();

        const QString all = texts.join(QLatin1Char('\n'));
        QVERIFY2(texts.size() <= ceiling,
                 qPrintable(QStringLiteral("%1 statements, at most %2:\n%3").arg(texts.size()).arg(ceiling).arg(all)));
        // what holds for the whole opening is read once (the units' amount once per procedure that
        // prices them: the dated in-patient screen asks two)
        const QList<std::pair<QString, int>> once{
            {QStringLiteral("SELECT MemberType FROM Medicare\\.tbMedPatient"), 1},
            {QStringLiteral("FROM Medicare\\.tbMedType ORDER BY"), 1},
            {QStringLiteral("\\bPCF\\b"), 2},
            {QStringLiteral("FROM Medicare\\.tbMedNewORRates WHERE .*AppliedDate"), 1},
            {QStringLiteral("FROM Medicare\\.Medic_DumpCompensable WHERE IDNum = .* LIMIT 1"), 1},
            {QStringLiteral("FROM Medicare\\.tbMedDiagnosis d LEFT JOIN Medicare\\.tbMedRVS"), 1},
            {QStringLiteral("FROM Medicare\\.tbMedPackage WHERE Status = 1"), 1},
            {QStringLiteral("\\bAS Now\\b"), 1},
            {QStringLiteral("RevenueID = 'CF'"), 1},
            {QStringLiteral("LateSubmission"), 1},
            {QStringLiteral("FROM Patient_Data\\.tbPatient a LEFT JOIN Medicare\\.tbMedPatient m"), 1},
            // (read again at every layout, the one its own height sets included)
            {QStringLiteral("FROM Medicare\\.tbPHICOtherHospital"), 4},
        };
        for (const auto& [read, most] : once)
            QVERIFY2(matching(texts, read) <= most,
                     qPrintable(QStringLiteral("%1 read %2 times:\n%3").arg(read).arg(matching(texts, read)).arg(all)));
        QCOMPARE(matching(texts, QStringLiteral("rpt_ChargeWork WHERE .*Position = ")), 0);

        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblAmt"))->text(), QString("1,250.00"));
        {
            auto* grid = w->findChild<GridEntry*>(QStringLiteral("geCompute"));
            QVERIFY(grid);
            const int drugs = visit ? 1 : 2;
            QCOMPARE(grid->CellText(drugs, computation::PhilHealth), drugsLimit);
        }
    }
};

PHIC_TEST(tst_ComputationOpeningReads)
#include "tst_ComputationOpeningReads.moc"
