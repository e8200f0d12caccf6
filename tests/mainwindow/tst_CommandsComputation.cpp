// Automatic Computation: the screen by admission date, list and client, the 45-day, emergency-room and
// Claim Form 1 rules, and the row a saved computation takes away.
#include "Child.h"
#include "CommandsFixture.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "MainFixture.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedicare.h"

#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace commands;

namespace {

const QStringList kScreens{"frmMedComputation",      "frmMedComputationOP",  "frmMedComputationNew",
                           "frmMedComputationOPNew", "frmMedComputationACR", "frmMedComputationOPACR"};

// Gives a date a fixed time of day, so that the tests depend on the date alone.
QDateTime at(const QDate& d) { return QDateTime(d, QTime(9, 0)); }

// The claim behind a key: an admission or a visit of patient H-1 (with an emergency-room number when asked).
void claim(const QString& key, const QDate& admitted, bool er = false) {
    // An invalid date writes nothing at all. That is how the case "no admission date" gets a key
    // in the list with no claim behind it.
    if (!admitted.isValid()) return;
    // The last character decides the kind of claim: "2009000001" ends in a digit and becomes an
    // admission, discharged three days later, while "09000001B" becomes a visit. The key must not
    // be empty, and the emergency-room request has no effect on an admission.
    if (key.back().isDigit()) {
        mainfixture::admission(key, "H-1", at(admitted), at(admitted.addDays(3)));
        return;
    }
    mainfixture::visit(key, "H-1", at(admitted));
    if (er) db::shared().execute("UPDATE Patient_Data.tbOutPatient SET ERNum = 'ER-7' WHERE IDNum = ?", {key});
}

// One row holding the key where the page keeps it (and the hospital number on the Computed list).
QList<QStringList> rowWith(int tab, const QString& key) {
    // The key sits in column 4 on page 0, in 3 on page 2 and in 1 elsewhere; keyColumn in
    // savedComputationRemovesTheRow must match. The Computed row carries H-3 while the claim
    // belongs to H-1, so a test can tell which of the two the command used.
    switch (tab) {
        case 0:
            return {{"DELA CRUZ, JUAN", "", "", "A-1", key}};
        case 2:
            return {{"DELA CRUZ, JUAN", "", "A-1", key}};
        case 3:
            return {{"DELA CRUZ, JUAN", key, "A-1", "", "CLERK", "H-3"}};
        default:
            return {{"DELA CRUZ, JUAN", key}};
    }
}

/// The headings of a list, left to right.
QStringList headings(const ListGrid* grid) {
    // Reads the model's horizontal header, not a grid row, so the result does not depend on the
    // rows the list holds.
    QStringList texts;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        texts << grid->model()->headerData(c, Qt::Horizontal).toString();
    return texts;
}

}  // namespace

// Drives the menu command on a filled list and judges it by its traces: the screens requested, the
// messages shown, the audit rows, the hospital numbers asked for and the rows left in the grid.
class tst_CommandsComputation : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        restoreProcedures();
        standIns(kScreens);
    }
    // Runs once after the last test, so that procedures changed by it do not stay behind in the
    // database.
    void cleanupTestCase() { restoreProcedures(); }

    void screenByDateListAndClient_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QDate>("admitted");
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("er");
        QTest::addColumn<bool>("computedOP");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("daysAskedFor");  // the hospital numbers of the 45-day rule
        const QStringList none, h1{"H-1", "H-1"};
        // These four rows sit on both sides of the two date limits. 04/04/2009 still opens the
        // first screen and 04/05/2009 the next one; 08/31/2011 is the last day of that one and
        // 09/01/2011 the first of ACR. The 45-day rule is not consulted on the first schedule.
        QTest::newRow("in-patient 04/04/2009")
            << 0 << "2009000001" << QDate(2009, 4, 4) << "TEST" << false << false << "frmMedComputation" << none;
        QTest::newRow("in-patient 04/05/2009")
            << 0 << "2009000001" << QDate(2009, 4, 5) << "TEST" << false << false << "frmMedComputationNew" << h1;
        QTest::newRow("in-patient day before ACR")
            << 0 << "2011000001" << QDate(2011, 8, 31) << "TEST" << false << false << "frmMedComputationNew" << h1;
        QTest::newRow("in-patient ACR date")
            << 0 << "2011000001" << QDate(2011, 9, 1) << "TEST" << false << false << "frmMedComputationACR" << h1;
        // With no claim to give a date, the command falls back to the first schedule's screen and
        // asks for no days.
        QTest::newRow("no admission date")
            << 0 << "2011000009" << QDate() << "TEST" << false << false << "frmMedComputation" << none;
        QTest::newRow("out-patient first")
            << 1 << "09000001B" << QDate(2009, 1, 2) << "TEST" << false << false << "frmMedComputationOP" << none;
        QTest::newRow("out-patient dated")
            << 1 << "10000001B" << QDate(2010, 1, 2) << "TEST" << false << false << "frmMedComputationOPNew" << h1;
        QTest::newRow("out-patient ACR") << 1 << "12000001B" << QDate(2012, 1, 2) << "TEST" << false << false
                                         << "frmMedComputationOPACR" << h1;
        // For RAVO an emergency-room visit is computed on the in-patient screens, but only from
        // the second schedule on; the first still opens the out-patient screen. The two rows after
        // the RAVO ones that reach ACR show that both the client and the emergency-room number are
        // needed.
        QTest::newRow("RAVO ER first") << 1 << "09000001B" << QDate(2009, 1, 2) << "RAVO" << true << false
                                       << "frmMedComputationOP" << none;
        QTest::newRow("RAVO ER dated") << 1 << "10000001B" << QDate(2010, 1, 2) << "RAVO" << true << false
                                       << "frmMedComputationNew" << h1;
        QTest::newRow("RAVO ER ACR") << 1 << "12000001B" << QDate(2012, 1, 2) << "RAVO" << true << false
                                     << "frmMedComputationACR" << h1;
        QTest::newRow("RAVO without ER") << 1 << "12000001B" << QDate(2012, 1, 2) << "RAVO" << false << false
                                         << "frmMedComputationOPACR" << h1;
        QTest::newRow("other client ER") << 1 << "12000001B" << QDate(2012, 1, 2) << "TEST" << true << false
                                         << "frmMedComputationOPACR" << h1;
        // The discharge list is expected to ask with H-0 and not with the H-1 of the claim, so the
        // number does not come from the admission here.
        QTest::newRow("discharge dated") << 2 << "2010000001" << QDate(2010, 1, 2) << "TEST" << false << false
                                         << "frmMedComputationNew" << QStringList{"H-0", "H-0"};
        QTest::newRow("discharge first") << 2 << "2009000001" << QDate(2009, 1, 2) << "TEST" << false << false
                                         << "frmMedComputation" << none;
        // On the Computed list the number comes from the last column of the row, hence H-3 rather
        // than H-1.
        QTest::newRow("computed I.P. ACR") << 3 << "2012000001" << QDate(2012, 1, 2) << "TEST" << false << false
                                           << "frmMedComputationACR" << QStringList{"H-3", "H-3"};
        QTest::newRow("computed O.P. ACR") << 3 << "12000001B" << QDate(2012, 1, 2) << "TEST" << false << true
                                           << "frmMedComputationOPACR" << QStringList{"H-3", "H-3"};
        // The RAVO emergency-room rule holds on the Computed list too: the in-patient screen opens
        // although O.P. is selected.
        QTest::newRow("computed O.P. RAVO ER dated") << 3 << "10000001B" << QDate(2010, 1, 2) << "RAVO" << true << true
                                                     << "frmMedComputationNew" << QStringList{"H-3", "H-3"};
        QTest::newRow("computed O.P. first")
            << 3 << "09000001B" << QDate(2009, 1, 2) << "TEST" << false << true << "frmMedComputationOP" << none;
    }
    void screenByDateListAndClient() {
        QFETCH(int, tab);
        QFETCH(QString, key);
        QFETCH(QDate, admitted);
        QFETCH(QString, client);
        QFETCH(bool, er);
        QFETCH(bool, computedOP);
        QFETCH(QString, screen);
        QFETCH(QStringList, daysAskedFor);
        mainfixture::patient("H-1", "DELA CRUZ", "JUAN");
        claim(key, admitted, er);
        frmMedicare* w = mainfixture::window(client);
        // No days used up, so the 45-day rule cannot stop the command and the choice of screen is
        // tested by itself.
        confinementDays(0, 0);
        page(w, tab, rowWith(tab, key));
        // Option 1 of the pair selects O.P. and option 0 I.P. It matters on the Computed page,
        // which holds both kinds.
        if (tab == 3) child::of<QRadioButton>(w, "optInOut_", computedOP ? 1 : 0)->setChecked(true);
        // The discharge list asks for a Claim Form 1 before computing, so one is written here;
        // without it the reminder would appear and no screen would open.
        if (tab == 2) mainfixture::form1(key);
        run(w, "mnuAutomaticComputation");
        QCOMPARE(requested(), QStringList{screen});
        QCOMPARE(lastRequest(screen), (QVariantMap{{"IdNum", key}}));
        QCOMPARE(ui::screens().requests().first().modality, ui::Modality::Modal);
        QCOMPARE(auditRows(), QStringList{"Open Automatic Computation|"});
        // The namespace has to be spelled out because the fetched local variable of the same name
        // hides the function.
        QCOMPARE(commands::daysAskedFor(), daysAskedFor);
        QVERIFY(scripted::recorder().shown.isEmpty());
    }

    void postedListAndEmptyKeyWriteOnlyTheAuditRow() {
        frmMedicare* w = mainfixture::window();
        // Even with a key in the row, the Posted list opens nothing. The second run uses page 0
        // with a blank key; both runs still add their audit row, which makes two.
        page(w, 4, {{"DELA CRUZ, JUAN", "01-1", "", "", "2012000001"}});
        run(w, "mnuAutomaticComputation");
        page(w, 0, {{"", "", "", "", ""}});
        run(w, "mnuAutomaticComputation");
        QVERIFY(ui::screens().requests().isEmpty());
        QVERIFY(scripted::recorder().shown.isEmpty());
        QCOMPARE(auditRows(), QStringList({"Open Automatic Computation|", "Open Automatic Computation|"}));
    }

    void savedComputationRemovesTheRow_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("claims");
        QTest::addColumn<bool>("computedOP");
        QTest::addColumn<QDate>("admitted");
        QTest::addColumn<bool>("removed");
        // A saved computation takes the row off the In-Patient, Out-Patient and Discharge lists,
        // including lists of a single claim.
        QTest::newRow("in-patient list of three") << 0 << 3 << false << QDate(2012, 1, 2) << true;
        QTest::newRow("in-patient list of one") << 0 << 1 << false << QDate(2012, 1, 2) << true;
        QTest::newRow("out-patient first schedule") << 1 << 2 << false << QDate(2009, 1, 2) << true;
        QTest::newRow("discharge sub-list") << 2 << 2 << false << QDate(2010, 1, 2) << true;
        QTest::newRow("computed I.P. dated") << 3 << 2 << false << QDate(2010, 1, 2) << true;
        QTest::newRow("computed I.P. ACR list of one") << 3 << 1 << false << QDate(2012, 1, 2) << true;
        QTest::newRow("discharge sub-list of one") << 2 << 1 << false << QDate(2010, 1, 2) << true;
        // On the Computed list the row goes for I.P. claims on the dated and ACR schedules, but
        // stays for the first schedule and for the O.P. claim.
        QTest::newRow("computed I.P. first schedule") << 3 << 2 << false << QDate(2009, 1, 2) << false;
        QTest::newRow("computed O.P. ACR") << 3 << 2 << true << QDate(2012, 1, 2) << false;
    }
    void savedComputationRemovesTheRow() {
        QFETCH(int, tab);
        QFETCH(int, claims);
        QFETCH(bool, computedOP);
        QFETCH(QDate, admitted);
        QFETCH(bool, removed);
        mainfixture::patient("H-1", "DELA CRUZ", "JUAN");
        QList<QStringList> rows;
        for (int n = 1; n <= claims; ++n) {
            // Builds the key from the year and a six-digit number, with a "B" for visits. For
            // 2009, page 1 and n = 2 this gives "2009000002B", which claim() then takes for a
            // visit.
            const QString key = QString::number(admitted.year()) + QString::number(n).rightJustified(6, '0') +
                                (tab == 1 || computedOP ? "B" : "");
            claim(key, admitted);
            rows << rowWith(tab, key);
        }
        frmMedicare* w = mainfixture::window();
        // the page as it is built when first shown: its list empty, under its headings
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(tab);
        // The discharge page keeps its claims in a sub-list, while the others use the grid with
        // the page's own index.
        ListGrid* grid =
            tab == 2 ? child::of<ListGrid>(w, "flexMSHSubList") : child::of<ListGrid>(w, "flexMSHList_", tab);
        // The headings are noted before the list is filled, for comparison at the end. The check
        // that they are not all blank keeps that comparison from passing on two empty lists.
        const QStringList built = headings(grid);
        QVERIFY(!built.join("").trimmed().isEmpty());
        page(w, tab, rows);
        if (tab == 3) child::of<QRadioButton>(w, "optInOut_", computedOP ? 1 : 0)->setChecked(true);
        const int keyColumn = tab == 0 ? 4 : tab == 2 ? 3 : 1;
        // Row 0 holds the headings, so the claims fill rows 1 to claims. The key is read before
        // the command runs, because the row may be gone afterwards.
        grid->setRow(claims);  // the last claim
        const QString key = grid->TextMatrix(claims, keyColumn);
        // a computation closed without saving leaves the list as it is
        run(w, "mnuAutomaticComputation");
        QCOMPARE(grid->Rows(), claims + 1);
        // The property marks the screen as saved. It is scripted on all six, since the date, the
        // list and the kind of claim decide which one opens.
        for (const QString& s : kScreens)
            ui::screens().script(s, [](QWidget* screen) { screen->setProperty("SavedEntry", true); });
        run(w, "mnuAutomaticComputation");
        if (!removed) {
            QCOMPARE(grid->Rows(), claims + 1);
            QCOMPARE(grid->TextMatrix(claims, keyColumn), key);
        } else if (claims > 1) {
            // One row fewer, for example from 4 to 3 with three claims, and the loop makes sure it
            // was the computed claim that went and not a neighbour.
            QCOMPARE(grid->Rows(), claims);
            for (int r = 1; r < grid->Rows(); ++r) QVERIFY(grid->TextMatrix(r, keyColumn) != key);
        } else {
            // the list of its last claim shows as the page built empty shows: its headings over one blank row
            QCOMPARE(grid->Rows(), 2);
            QCOMPARE(grid->TextMatrix(1, keyColumn), QString());
            QCOMPARE(headings(grid), built);
        }
    }

    void fortyFiveDaysForZEH_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QDate>("admitted");
        QTest::addColumn<int>("philHealthDays");
        QTest::addColumn<int>("owwaDays");
        QTest::addColumn<QString>("warning");
        const QString phic = "Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.";
        const QString owwa = "Warning:Patient already consumed the maximum of 45 days in a year for OWWA.";
        // The limit is inclusive: 45 days stop the command and 44 let it pass. OWWA days are
        // counted separately, so 44 PhilHealth days with 45 OWWA days still give a warning, worded
        // for OWWA.
        QTest::newRow("ZEH 45 days") << "ZEH" << QDate(2012, 1, 2) << 45 << 0 << phic;
        QTest::newRow("ZEH 44 days, OWWA 45") << "ZEH" << QDate(2012, 1, 2) << 44 << 45 << owwa;
        QTest::newRow("ZEH 44 and 44") << "ZEH" << QDate(2012, 1, 2) << 44 << 44 << QString();
        // The last two rows exceed the limit on both counts and still pass, one because the client
        // is not ZEH, the other because the claim falls under the first schedule.
        QTest::newRow("other client 90 days") << "TEST" << QDate(2012, 1, 2) << 90 << 90 << QString();
        QTest::newRow("ZEH first schedule") << "ZEH" << QDate(2009, 1, 2) << 90 << 90 << QString();
    }
    void fortyFiveDaysForZEH() {
        QFETCH(QString, client);
        QFETCH(QDate, admitted);
        QFETCH(int, philHealthDays);
        QFETCH(int, owwaDays);
        QFETCH(QString, warning);
        // The key stays the same in every row, even for the 2009 admission, so the schedule has to
        // follow from the date on the claim and not from the year in the key.
        claim("2012000001", admitted);
        frmMedicare* w = mainfixture::window(client);
        confinementDays(philHealthDays, owwaDays);
        page(w, 0, rowWith(0, "2012000001"));
        run(w, "mnuAutomaticComputation");
        const auto& shown = scripted::recorder().shown;
        // An empty warning stands for the case where the command goes through: no message and
        // exactly one screen. Otherwise the warning takes the place of the screen.
        if (warning.isEmpty()) {
            QVERIFY(shown.isEmpty());
            QCOMPARE(requested().size(), 1);
            return;
        }
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, warning);
        QCOMPARE(shown[0].title, QString("Warning"));
        QCOMPARE(shown[0].icon, ui::Icon::Information);
        QVERIFY(requested().isEmpty());
    }

    void claimForm1ReminderOnTheDischargeList_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("form1");
        QTest::addColumn<bool>("reminded");
        QTest::newRow("without Claim Form 1") << "TEST" << false << true;
        QTest::newRow("with Claim Form 1") << "TEST" << true << false;
        // PEL is exempt from the reminder, so the computation opens without a Claim Form 1.
        QTest::newRow("PEL without Claim Form 1") << "PEL" << false << false;
    }
    void claimForm1ReminderOnTheDischargeList() {
        QFETCH(QString, client);
        QFETCH(bool, form1);
        QFETCH(bool, reminded);
        claim("2012000001", QDate(2012, 1, 2));
        if (form1) mainfixture::form1("2012000001");
        frmMedicare* w = mainfixture::window(client);
        page(w, 2, rowWith(2, "2012000001"));
        // Set to the wrong value on purpose, so the later comparison passes only if the command
        // looked the form up itself. For PEL the flag must also end up false, although no reminder
        // follows.
        w->Form1Exists = !form1;
        run(w, "mnuAutomaticComputation");
        QCOMPARE(w->Form1Exists, form1);
        if (!reminded) {
            QCOMPARE(requested(), QStringList{"frmMedComputationACR"});
            return;
        }
        // The reminder stops the command before a computation screen is requested.
        QVERIFY(requested().isEmpty());
        const auto& shown = scripted::recorder().shown;
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QString("Please fill out the Patient's Claim Form 1 to proceed. Thank you!"));
        QCOMPARE(shown[0].title, QString("REMINDERS"));
        QCOMPARE(shown[0].icon, ui::Icon::Information);
    }
};

PHIC_TEST(tst_CommandsComputation)
#include "tst_CommandsComputation.moc"
