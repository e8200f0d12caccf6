// The hospital settings loaders.
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "Procedures.h"
#include "Settings.h"
#include "Setup.h"
#include "TestMain.h"
#include "procedures/Registration.h"

#include <QTest>

// Each test prepares the tables or the procedure registry, runs the loaders, and reads the outcome
// from the globals returned by g(). The loaders hand nothing back directly, so those globals are
// the whole result.
class tst_Settings : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test. The globals outlive a test, so values loaded by one
    // would otherwise pass for the defaults in the next.
    void init() { fixture::resetProgram(); }

    void emptyTablesLeaveTheDefaults() {
        // Both flags start false so that the checks below can tell them apart: one must still be
        // false after loading, the other must have been turned on.
        g().IsAllowUserVerification = false;
        g().UserValidated = false;
        settings::LoadAll();
        QCOMPARE(g().PCF, 0.0);
        QCOMPARE(g().HospitalCode, QString());
        QCOMPARE(g().Region, QString());
        QVERIFY(!g().isPart34onEntry && !g().isAllowNewTransmital && !g().isAlloSeniorDiscountPhic);
        QVERIFY(!g().ActivatePhase1 && !g().ActivatePhase1_2 && !g().IsAllowShowReportDescription);
        QVERIFY(!g().ACRFormsImplementationDate.isValid());
        QCOMPARE(g().ClientName, QString());
        QVERIFY(!g().IsAllowUserVerification);
        QVERIFY(g().UserValidated);  // set before the query, row or no row
        QVERIFY(g().ServerDate.isValid());
    }

    void aSettingsRowIsReadIntoTheGlobals() {
        fixture::hospital("BELNIQ", {{"PCF", 1.236},
                                     {"isPart34onEntry", 1},
                                     {"isAllowShowRTHClaims", 1},
                                     {"ActivatePhase1_2", 1},
                                     {"SlashingForm", QVariant(QMetaType(QMetaType::QString))},
                                     {"AllowedPrintOutDiagnosis", 7}});
        fixture::insert("Build_File.tbcoBuildFileSetting", {{"isAllowUserVerification", 1}});
        settings::LoadAll();
        // The factor is rounded to two decimals: 1.236 is stored and 1.24 is read.
        QCOMPARE(g().PCF, 1.24);
        // The test sets no hospital code itself. The default is empty, so this value must have
        // come from the rows that fixture::hospital inserted.
        QCOMPARE(g().HospitalCode, QString("H12345"));
        QVERIFY(g().isPart34onEntry);
        QVERIFY(g().isAllowShowRTHClaims);
        QVERIFY(g().ActivatePhase1_2);
        // The column was stored as a null text, which must arrive as an empty string.
        QCOMPARE(g().SlashingForm, QString());
        QCOMPARE(g().AllowedPrintOutDiagnosis, 7);
        QCOMPARE(g().Administrator, QString("DR. ADMIN"));
        QCOMPARE(g().FormsImplementationDate, QDate(2009, 4, 5));
        QCOMPARE(g().ACRFormsImplementationDate, QDate(2011, 9, 1));
        QCOMPARE(g().HospitalName, QString("TEST GENERAL HOSPITAL"));
        QCOMPARE(g().HospitalAddress, QString("1 MAIN ST, CEBU CITY"));
        QCOMPARE(g().ClientName, QString("BELNIQ"));
        QCOMPARE(g().Region, QString("VII"));
        QVERIFY(g().IsAllowUserVerification);
    }

    void aProcedureWithoutRowKeepsTheTableDate() {
        fixture::hospital();
        // The registry is one shared instance, so the replacement below stays in force until the
        // procedures are registered again.
        auto& registry = db::ProcedureRegistry::instance();
        registry.add("Medic_ValidateHospitalInfo",
                     [](db::Connection&, const db::ProcArgs&) { return db::Recordset({"Administrator"}); });
        g().Administrator = "KEPT";
        // The table is loaded first so that the date is already in place when the procedure, which
        // returns columns but no row, gets its chance to overwrite it.
        settings::LoadHospitalSetup();
        settings::ValidateHospitalInfo();
        // This comes before the comparisons because a failing QCOMPARE leaves the function at
        // once, and later tests would then run with the empty procedure.
        database::procedures::registerAll(registry);  // the shipped procedure again
        QCOMPARE(g().Administrator, QString("KEPT"));
        QCOMPARE(g().ACRFormsImplementationDate, QDate(2011, 9, 1));
    }

    void serverDateIsToTheWholeSecond() {
        settings::LoadServerDate();
        // The local time is read after the load, so the server date, cut down to the second,
        // cannot be later than it when both clocks are the same.
        const QDateTime now = QDateTime::currentDateTime();
        QCOMPARE(g().ServerDate.time().msec(), 0);
        QVERIFY(qAbs(g().ServerDate.secsTo(now)) < 5);
        QVERIFY(g().ServerDate <= now);
    }
};

PHIC_TEST(tst_Settings)
#include "tst_Settings.moc"
