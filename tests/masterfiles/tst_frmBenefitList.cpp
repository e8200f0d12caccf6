// The list of previous confinements: the benefit days against the yearly limit, the member or
// dependent caption and width, the case rates of a clicked confinement, and the two list procedures.
#include "BenefitDays.h"
#include "Child.h"
#include "Claims.h"
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "ListGrid.h"
#include "MasterfilesScreens.h"
#include "Procedures.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "Setup.h"
#include "TestMain.h"
#include "frmBenefitList.h"

#include <QLineEdit>
#include <QTest>

namespace {
// The screen's controls, found by their object names.
ListGrid* grdBenefits(const QObject* w) { return child::of<ListGrid>(w, "grdBenefits"); }
QLineEdit* txtAvailable(const QObject* w) { return child::of<QLineEdit>(w, "txtAvailable"); }
QLineEdit* txtConsumed(const QObject* w) { return child::of<QLineEdit>(w, "txtConsumed"); }
QLineEdit* txtFirstCR(const QObject* w) { return child::of<QLineEdit>(w, "txtFirstCR"); }
QLineEdit* txtOtherAvailable(const QObject* w) { return child::of<QLineEdit>(w, "txtOtherAvailable"); }
QLineEdit* txtOtherConsumed(const QObject* w) { return child::of<QLineEdit>(w, "txtOtherConsumed"); }
QLineEdit* txtOtherFirstCR(const QObject* w) { return child::of<QLineEdit>(w, "txtOtherFirstCR"); }
QLineEdit* txtSecondCR(const QObject* w) { return child::of<QLineEdit>(w, "txtSecondCR"); }
}  // namespace

namespace benefits = masterfiles::benefits;

namespace {
db::Recordset daysRows(const QString& hospNum, const QStringList& keys, const QStringList& days) {
    db::Recordset rs({"HospNum", "IDNum", "Confinement", "Room", "Drugs", "Others", "OR", "Days"});
    for (int i = 0; i < keys.size(); ++i)
        rs.appendRow({hospNum, keys[i], "01/02/2026 - 01/05/2026", "", "", "", "", days.value(i)});
    return rs;
}

// Takes one column, counted from 0, as texts in row order, so that a single comparison checks the
// values, their order and the number of rows.
QStringList column(const db::Recordset& rs, int col) {
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i) out << db::Recordset::toText(rs.at(i, col));
    return out;
}
}  // namespace

// Runs the screen against two sources: lists() puts fixed rows behind the two procedure names for
// the tests of the screen, while theListProcedures calls the real procedures on inserted rows. w
// stays null until open() has run.
class tst_frmBenefitList : public QObject {
    Q_OBJECT
    frmBenefitList* w = nullptr;
    QStringList flags;  // the patient-is-member texts the patient list was asked with

    // The two lists answered by stand-ins of the procedures.
    void lists(const QStringList& patientDays, const QStringList& dependentDays) {
        // The registry is one shared instance, so what is added here outlasts the test until
        // cleanup() registers the real procedures again.
        auto& r = db::ProcedureRegistry::instance();
        // The days are captured by value because the procedure runs later, when the screen loads
        // and lists() has already returned. Capturing this is what lets it reach flags.
        r.add("Medic_GetBenefitsList", [this, patientDays](db::Connection&, const db::ProcArgs& a) {
            // Index 2 is the third argument, the 'True' or 'False' that follows the hospital
            // number and the claim number.
            flags << a.text(2);
            QStringList keys;
            // The patient's keys run 100, 101 and so on. theCaseRatesOfAConfinement relies on this
            // when it inserts a claim row for 100.
            for (int i = 0; i < patientDays.size(); ++i) keys << QString("10%1").arg(i);
            return daysRows(a.text(0), keys, patientDays);
        });
        r.add("Medic_GetOtherBenefitsList", [dependentDays](db::Connection&, const db::ProcArgs&) {
            QStringList keys;
            // The dependents' keys start at 200, so they differ from the patient's keys in these
            // short lists.
            for (int i = 0; i < dependentDays.size(); ++i) keys << QString("20%1").arg(i);
            return daysRows("H-2", keys, dependentDays);
        });
    }
    // Opens the window for one claim. The cast is unchecked, so init() must have registered the
    // screens first. The properties are set before loadScreen() so that the load runs with the
    // claim, patient and member numbers in place.
    void open(const QString& idNum) {
        w = static_cast<frmBenefitList*>(ui::screens().screen("frmBenefitList"));
        w->setProperty("IdNum", idNum);
        w->setProperty("HospNum", "H-1");
        w->setProperty("MemberNum", "01-0000005-1");
        w->show();
        w->loadScreen();
    }

private slots:
    void init() {
        fixture::resetProgram();
        masterfiles::registerScreens();
        flags.clear();
        // These two codes are what theCaptionAndWidth writes into MedicareType; the Member column,
        // 1 or 0, is what tells a member from a dependent.
        fixture::insert("Medicare.tbAdmPHICTable", {{"PHICCode", "M"}, {"PHICDescription", "MEMBER"}, {"Member", 1}});
        fixture::insert("Medicare.tbAdmPHICTable",
                        {{"PHICCode", "D"}, {"PHICDescription", "DEPENDENT"}, {"Member", 0}});
    }
    void cleanup() {
        // w is still null when a test never opens the window, as in theListProcedures.
        if (w) w->hide();
        w = nullptr;
        database::registerProcedures(db::ProcedureRegistry::instance());  // the real lists again
    }

    // Consumed and available days of both groups against the limit.
    void theDays_data() {
        QTest::addColumn<QStringList>("patientDays");
        QTest::addColumn<QStringList>("dependentDays");
        QTest::addColumn<bool>("hemodialysis");
        QTest::addColumn<QList<int>>("expected");  // patient consumed, available; dependents consumed, available
        // 3 and 2.5 come to 6 whole days, with the empty text and the word adding nothing, and 45
        // - 6 leaves 39. The dependents have used nothing and keep all 45.
        QTest::newRow("3, 2.5, empty and a word")
            << QStringList{"3", "2.5", "", "abc"} << QStringList{} << false << QList<int>{6, 39, 0, 45};
        // 40 + 7 = 47 is over 45, so the patient has 0 left, not -2. The dependents get 0 as well,
        // although their own 2 days would leave 43: a patient past the limit takes their days away
        // too.
        QTest::newRow("patient past the limit")
            << QStringList{"40", "7"} << QStringList{"2"} << false << QList<int>{47, 0, 2, 0};
        // At exactly 45 the patient has 0 left, but the dependents still have 45 - 10 = 35. Their
        // days are cut off only when the patient is past the limit, not when he reaches it.
        QTest::newRow("patient exactly at the limit")
            << QStringList{"45"} << QStringList{"10"} << false << QList<int>{45, 0, 10, 35};
        // 30 + 20 = 50 leaves the dependents 0, not -5. Their excess does not touch the patient,
        // who keeps 45.
        QTest::newRow("dependents past the limit")
            << QStringList{} << QStringList{"30", "20"} << false << QList<int>{0, 45, 50, 0};
        // Here the limit is 90: 90 - 47 leaves the patient 43, where a limit of 45 would leave 0,
        // and the dependents keep the full 90.
        QTest::newRow("hemodialysis visit") << QStringList{"47"} << QStringList{} << true << QList<int>{47, 43, 0, 90};
    }
    void theDays() {
        QFETCH(QStringList, patientDays);
        QFETCH(QStringList, dependentDays);
        QFETCH(bool, hemodialysis);
        QFETCH(QList<int>, expected);
        // The arithmetic is checked on the plain functions first. A failed comparison ends the
        // test function, so a failure further down points to the screen and not to the
        // calculation.
        const int limit = benefits::yearlyLimit(hemodialysis);
        const int patient = benefits::consumed(patientDays), others = benefits::consumed(dependentDays);
        QCOMPARE((QList<int>{patient, benefits::patientAvailable(limit, patient), others,
                             benefits::dependentsAvailable(limit, patient, others)}),
                 expected);
        // the screen shows the same
        lists(patientDays, dependentDays);
        // The screen is told only the claim number, so the hemodialysis limit has to come from the
        // visit's own row. The visit must exist before the UPDATE, which would otherwise match
        // nothing.
        if (hemodialysis) {
            claims::visit("12000001B", "H-1", QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
            db::shared().execute("UPDATE Patient_Data.tbOutPatient SET isHemodialysis = 1 WHERE IDNum = '12000001B'");
        }
        open(hemodialysis ? "12000001B" : "2026000001");
        QCOMPARE((QList<int>{txtConsumed(w)->text().toInt(), txtAvailable(w)->text().toInt(),
                             txtOtherConsumed(w)->text().toInt(), txtOtherAvailable(w)->text().toInt()}),
                 expected);
        // Row 0 is the heading row, and column 7 matches the place of Days in the procedure's
        // result.
        QCOMPARE(grdBenefits(w)->TextMatrix(0, 7), QString("Days"));
        QCOMPARE(grdBenefits(w)->ColWidthTwips(2), 2000);
    }

    // The member sees his own list only, in a narrower window; a dependent (or a claim without a
    // membership row) sees both, and the patient list is asked with 'False'.
    void theCaptionAndWidth_data() {
        QTest::addColumn<QString>("membership");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("width");
        QTest::newRow("member") << "M"
                                << " (THE PATIENT IS MEMBER)"
                                << "True" << frmBenefitList::kMemberWidthTwips;
        QTest::newRow("dependent") << "D"
                                   << " (THE PATIENT IS DEPENDENT)"
                                   << "False" << frmBenefitList::kFullWidthTwips;
        QTest::newRow("no membership row") << ""
                                           << " (THE PATIENT IS DEPENDENT)"
                                           << "False" << frmBenefitList::kFullWidthTwips;
    }
    void theCaptionAndWidth() {
        QFETCH(QString, membership);
        QFETCH(QString, suffix);
        QFETCH(QString, flag);
        QFETCH(int, width);
        // The two lists get different totals, 3 and 4, so the last check cannot pass on the
        // patient's days by mistake.
        lists({"3"}, {"4"});
        claims::admission("2026000001", "H-1", QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
        // With an empty membership the UPDATE is skipped and the admission stays as the fixture
        // made it. That is the third row's case, which must come out like a dependent.
        if (!membership.isEmpty())
            db::shared().execute("UPDATE Patient_Data.tbPatient SET MedicareType = ? WHERE IDNum = '2026000001'",
                                 {membership});
        open("2026000001");
        QCOMPARE(w->windowTitle(), "List of Previous Confinements" + suffix);
        // One entry is expected, so the patient list must be asked exactly once per opening.
        QCOMPARE(flags, QStringList{flag});
        // the full width as far as the screen allows (the test screen is narrower than the design)
        if (width == frmBenefitList::kMemberWidthTwips)
            QCOMPARE(w->width(), twips::toPixels(width));
        else
            QVERIFY(w->width() > twips::toPixels(frmBenefitList::kMemberWidthTwips));
        // the other dependents' list is loaded and counted either way
        QCOMPARE(txtOtherConsumed(w)->text(), QString("4"));
    }

    // The case rates of the first confinement at opening, of a clicked one after; none without a claim row.
    void theCaseRatesOfAConfinement() {
        // Two confinements come back, with keys 100 and 101, but only 100 gets a claim row below.
        lists({"3", "2"}, {});
        fixture::insert("Medicare.tbMedPatient",
                        {{"IDNum", "100"}, {"FirstICDRVS", "J18.9"}, {"SecondICDRVS", "44950"}});
        open("2026000001");
        QCOMPARE(txtFirstCR(w)->text(), QString("J18.9"));
        QCOMPARE(txtSecondCR(w)->text(), QString("44950"));
        // The signal is emitted directly in place of a mouse click. Row 0 is the heading, so row 2
        // is key 101, which has no claim row: the boxes must be emptied, not left with the rates
        // of key 100.
        emit grdBenefits(w)->rowClicked(2);
        QVERIFY(txtFirstCR(w)->text().isEmpty());
        QVERIFY(txtSecondCR(w)->text().isEmpty());
        QVERIFY(txtOtherFirstCR(w)->text().isEmpty());
    }

    // The lists themselves: this year's discharged confinements of the patient other than the claim;
    // the member's other dependents by the member's number, dashes ignored.
    void theListProcedures() {
        // The year is taken from the server's clock, so the test does not depend on the year in
        // which it runs.
        const int year = db::shared().serverTime().date().year();
        const auto at = [year](int month, int day) { return QDateTime(QDate(year, month, day), QTime(8, 0)); };
        claims::admission("A1", "H-1", at(1, 2), at(1, 5));
        // Already discharged and in this year, so A2 is left out of the patient's list only
        // because it is the claim passed in the call.
        claims::admission("A2", "H-1", at(2, 1), at(2, 1));
        claims::admission("A3", "H-1", at(3, 1));                                                  // still confined
        // Its discharge falls on January 1 of this year and it is still left out, so the year goes
        // by the admission and not by the discharge.
        claims::admission("A0", "H-1", QDateTime(QDate(year - 1, 12, 1), QTime(8, 0)), at(1, 1));  // last year's
        claims::admission("B1", "H-2", at(1, 10), at(1, 14));
        claims::admission("C1", "H-3", at(1, 10), at(1, 12));
        fixture::insert("Medicare.tbMedForm1", {{"IDNum", "A1"}, {"MemberNumber", "01-0000005-1"}});
        // Without its dashes, A1's 01-0000005-1 reads 0100000051, so B1 belongs to the same member
        // although the two are stored differently.
        fixture::insert("Medicare.tbMedForm1", {{"IDNum", "B1"}, {"MemberNumber", "0100000051"}});
        fixture::insert("Medicare.tbMedForm1", {{"IDNum", "C1"}, {"MemberNumber", "02-0000009-1"}});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "A1"}, {"MedRoomBoard", "1500.5"}});
        const db::Recordset mine = db::shared().call("Medicare..Medic_GetBenefitsList", {"H-1", "A2", "True"});
        QCOMPARE(column(mine, 1), QStringList{"A1"});
        // January 2 to January 5 counts as 3 days: the difference of the dates, without counting
        // both ends.
        QCOMPARE(column(mine, 7), QStringList{"3"});
        // The stored 1500.5 comes back in the Room column with two decimals.
        QCOMPARE(column(mine, 3), QStringList{"1500.50"});
        QCOMPARE(mine.columnCount(), 8);
        const db::Recordset others =
            db::shared().call("Medicare..Medic_GetOtherBenefitsList", {"01-0000005-1", "H-1", 0});
        // A1 has the same member number but is left out because it belongs to H-1, the patient
        // passed in the call. C1 is left out for its different member number.
        QCOMPARE(column(others, 1), QStringList{"B1"});
        QCOMPARE(column(others, 7), QStringList{"4"});
        // An empty member number must give no rows at all, not the confinements of everyone
        // without a number.
        QCOMPARE(db::shared().call("Medicare..Medic_GetOtherBenefitsList", {"", "H-1", 0}).rowCount(), 0);
    }
};

PHIC_TEST(tst_frmBenefitList)
#include "tst_frmBenefitList.moc"
