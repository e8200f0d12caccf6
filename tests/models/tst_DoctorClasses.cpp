// The doctor classes by type: loading a claim's doctors of one type and reading them by position.
#include "Connection.h"
#include "DbError.h"
#include "DoctorClasses.h"
#include "Fixture.h"
#include "Procedures.h"
#include "TestMain.h"
#include "procedures/Registration.h"

#include <QTest>

namespace {
// Stores one doctor of a claim, where key is the claim's IDNum. The fee is split in halves, so
// 5000 gives 2500 for each share. The order also serves as the day in March 2024 and must
// therefore lie between 1 and 31 to give a valid date.
void doctor(const QString& key, const QString& code, const QString& type, int order, double actual = 0) {
    // The name, TIN and PhilHealth number go to the doctor's own record and the rest to the
    // claim's row. A load has to bring both together by the doctor's code to answer all the
    // getters.
    fixture::insert("Build_File.tbcoDoctor", {{"DoctorID", code},
                                              {"DoctorName", "DR. " + code},
                                              {"TinNumber", "TIN-" + code},
                                              {"PhilHealthNum", "PH-" + code}});
    fixture::insert("Medicare.tbMedDoctors", {{"IDNum", key},
                                              {"DocCode", code},
                                              {"DocType", type},
                                              {"OrderNum", order},
                                              {"ActualPF", actual},
                                              {"MedicarePF", actual / 2},
                                              {"PatientPF", actual / 2},
                                              {"ServicePerformed", "SERVICE " + code},
                                              {"DatePerformed", QDateTime(QDate(2024, 3, order), QTime(0, 0))}});
}
}  // namespace

// The classes are reached through shared(), so they keep their claim and loaded rows from one use
// to the next. Each test sets the claim number first, then loads, then reads by position.
class tst_DoctorClasses : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }
    // Two tests below replace the Medic_DoctorInfo procedure with one that throws. Qt Test runs
    // this after each test, also after a failed one, so the real procedures are registered again
    // before the next test needs a working load.
    void cleanup() { database::procedures::registerEntry(db::ProcedureRegistry::instance()); }

    void readsTheDoctorsOfItsTypeByPosition() {
        // The amounts grow with the position, so a getter that reads the wrong row gives a wrong
        // number: the fifth doctor has 5000, the sixth 6000.
        for (int i = 1; i <= 6; ++i) doctor("1001", QString("C%1").arg(i), "C", i, 1000 * i);
        // A physician on the same claim must not be counted among the six cardiologists, and is
        // the only one the physician class finds below.
        doctor("1001", "P1", "P", 1, 500);
        clsCardiologist& c = clsCardiologist::shared();
        c.setIdNum("1001");
        QVERIFY(c.LoadCardioInfo());
        // six rows: the class grows past five
        QCOMPARE(c.count(), 6);
        // Positions start at 1, so the last valid one equals count().
        QCOMPARE(c.DocCode(1), QString("C1"));
        QCOMPARE(c.DocCode(6), QString("C6"));
        QCOMPARE(c.DocName(2), QString("DR. C2"));
        QCOMPARE(c.ServicePerformed(3), QString("SERVICE C3"));
        QCOMPARE(c.DatePeformed(4), QDateTime(QDate(2024, 3, 4), QTime(0, 0)));
        QCOMPARE(c.ActualPF(5), Money::fromDouble(5000));
        QCOMPARE(c.MedicarePF(5), Money::fromDouble(2500));
        QCOMPARE(c.PatientPF(5), Money::fromDouble(2500));
        QCOMPARE(c.TinNumber(1), QString("TIN-C1"));
        QCOMPARE(c.PHICNumber(1), QString("PH-C1"));
        // position 0 and past the count read empty
        for (int i : {0, 7, -1}) {
            // A read outside the loaded range returns an empty value and does not throw. Callers
            // that must tell a missing doctor from an empty field have to check count() first.
            QCOMPARE(c.DocCode(i), QString());
            QCOMPARE(c.ActualPF(i), Money());
            QVERIFY(!c.DatePeformed(i).isValid());
        }
        // The claim number is set on each class separately; setting it on the cardiologists does
        // not stand in for this call.
        clsPhysician::shared().setIdNum("1001");
        QVERIFY(clsPhysician::shared().LoadPhysicianInfo());
        QCOMPARE(clsPhysician::shared().count(), 1);
        QCOMPARE(clsPhysician::shared().DocCode(1), QString("P1"));
    }

    void eachLoadStartsEmpty() {
        // The first claim has more doctors than the second, four against one, so rows left over
        // from the first load would show up at positions 2 to 4.
        for (int i = 1; i <= 4; ++i) doctor("1001", QString("A%1").arg(i), "A", i);
        doctor("1002", "B1", "A", 1);
        clsAnesthesiologist& a = clsAnesthesiologist::shared();
        a.setIdNum("1001");
        QVERIFY(a.LoadAnesInfo());
        QCOMPARE(a.count(), 4);
        a.setIdNum("1002");
        QVERIFY(a.LoadAnesInfo());
        QCOMPARE(a.count(), 1);
        QCOMPARE(a.DocCode(1), QString("B1"));
        QCOMPARE(a.DocCode(2), QString());  // nothing of the earlier claim
        // A claim without doctors makes the load return false and leaves the class empty. That is
        // an ordinary result; a failing database call is reported by an exception instead.
        a.setIdNum("1003");
        QVERIFY(!a.LoadAnesInfo());
        QCOMPARE(a.count(), 0);
        QCOMPARE(a.DocCode(1), QString());
    }

    // A doctor without an order number comes first, as in the claim store's lists, on both engines
    // (SQLite and PostgreSQL place a Null at opposite ends of an ascending order).
    void aDoctorWithoutOrderComesFirst() {
        // The doctors are inserted with order 3 before order 1, so reading them back as A2, A1
        // shows that OrderNum decides and not the order of insertion.
        doctor("1001", "A1", "A", 3);
        doctor("1001", "A2", "A", 1);
        // This row is inserted directly because the helper cannot leave out the order number. A9
        // also gets no record in tbcoDoctor, yet it must still be listed: a doctor without such a
        // record is not dropped from the claim.
        fixture::insert("Medicare.tbMedDoctors", {{"IDNum", "1001"},
                                                  {"DocCode", "A9"},
                                                  {"DocType", "A"},
                                                  {"OrderNum", QVariant(QMetaType(QMetaType::Int))}});
        clsAnesthesiologist& a = clsAnesthesiologist::shared();
        a.setIdNum("1001");
        QVERIFY(a.LoadAnesInfo());
        QCOMPARE(QStringList({a.DocCode(1), a.DocCode(2), a.DocCode(3)}), QStringList({"A9", "A2", "A1"}));
    }

    // Each class reads the doctors stored under its own code, the pediatricians' as its siblings.
    void eachClassReadsItsOwnType() {
        int order = 0;
        // PD and PD2 differ by one character, so a match on the beginning of the type would give
        // the pediatricians two doctors instead of one.
        for (const char* type : {"P", "C", "A", "OB", "PD", "PD2"}) {
            ++order;
            doctor("1001", QStringLiteral("D-") + QLatin1String(type), QLatin1String(type), order, 100 * order);
        }
        clsPediatrician& pd = clsPediatrician::shared();
        pd.setIdNum("1001");
        QVERIFY(pd.LoadPediaInfo());
        QCOMPARE(pd.count(), 1);
        QCOMPARE(pd.DocCode(1), QString("D-PD"));
        QCOMPARE(pd.DocName(1), QString("DR. D-PD"));
        // PD is fifth in the list of types, and the amount is 100 times the order, hence 500.
        QCOMPARE(pd.ActualPF(1), Money::fromDouble(500));
        QCOMPARE(pd.PHICNumber(1), QString("PH-D-PD"));
        clsObstetrician::shared().setIdNum("1001");
        QVERIFY(clsObstetrician::shared().LoadObstetInfo());
        QCOMPARE(clsObstetrician::shared().DocCode(1), QString("D-OB"));
        pd.setIdNum("1002");
        QVERIFY(!pd.LoadPediaInfo());
        QCOMPARE(pd.count(), 0);
        // From here on, each load that runs this procedure fails, whichever class asks for it. The
        // successful loads therefore come first in this test.
        db::ProcedureRegistry::instance().add("Medic_DoctorInfo",
                                              [](db::Connection&, const db::ProcArgs&) -> db::Recordset {
                                                  throw db::DbError("broken", {}, "driver text", "Medic_DoctorInfo");
                                              });
        try {
            pd.LoadPediaInfo();
            // Reached only if the load returned normally; the expected exception skips it.
            QFAIL("no error");
        } catch (const db::DbError& e) {
            // The error leaving the class names the class itself, without the cls prefix, so the
            // user of the error can tell which of the similar loads failed.
            QCOMPARE(e.caller(), QString("Pediatrician"));
        }
    }

    void aFailingLoadNamesItsClass() {
        doctor("1001", "O1", "OB", 1);
        clsObstetrician::shared().setIdNum("1001");
        // A successful load comes first so that the class holds one doctor when the next load
        // fails. Without it, the count of 0 at the end would prove nothing.
        QVERIFY(clsObstetrician::shared().LoadObstetInfo());
        db::ProcedureRegistry::instance().add("Medic_DoctorInfo",
                                              [](db::Connection&, const db::ProcArgs&) -> db::Recordset {
                                                  throw db::DbError("broken", {}, "driver text", "Medic_DoctorInfo");
                                              });
        try {
            clsObstetrician::shared().LoadObstetInfo();
            QFAIL("no error");
        } catch (const db::DbError& e) {
            QCOMPARE(e.caller(), QString("Obstetrician"));
            // The driver's own message must survive when the class puts its name on the error.
            QCOMPARE(e.driverText(), QString("driver text"));
        }
        // A failed load leaves the class empty and does not keep the earlier doctor, so no caller
        // can read old rows after an error.
        QCOMPARE(clsObstetrician::shared().count(), 0);
    }
};

PHIC_TEST(tst_DoctorClasses)
#include "tst_DoctorClasses.moc"
