// The main window's loading, closing, expiring-licences indicator and claim notifications.
#include "Child.h"
#include "ClaimsData.h"
#include "Connection.h"
#include "DoctorAccreditation.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "MainFixture.h"
#include "MenuCatalogue.h"
#include "Pictures.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "StatementCount.h"
#include "TestMain.h"
#include "UserSetting.h"
#include "frmMedicare.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace mainfixture;

// Drives frmMedicare through Qt Test: rows go into the test database, the window is opened for a
// client with optional hospital switches, and the widgets are then looked up by name and index and
// compared. What loading reads has to be inserted before the window opens; later inserts show only
// what a timer tick, a click or a reopened window picks up. Screens that the window opens are read
// from the requests recorded by the screen host, and its questions are answered from a scripted
// queue. The claim tests also hold the stored procedures behind the lists against the checks in
// database::claims.
class tst_MainWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and also before each row of a data-driven one,
    // which is why the rows can insert the same keys, such as D1 or 2610000001, again and again.
    void init() { fixture::resetProgram(); }

    void loadingSetsUpTheWindow() {
        QCoreApplication::setApplicationVersion("1.4.2");
        // The codes 1 and 3 leave a gap on purpose for the combo box check below: the second type
        // sits at index 2 but has code 3, so an index mistaken for a code would be noticed.
        fixture::insert("Medicare.tbMedType", {{"Code", 1}, {"Name", "Employed - Private"}});
        fixture::insert("Medicare.tbMedType", {{"Code", 3}, {"Name", "Individually Paying"}});
        frmMedicare* w = window();
        QCOMPARE(child::of<QLabel>(w, "Panel_", 2)->text(), " Server :" + db::shared().serverName());
        QCOMPARE(child::of<QLabel>(w, "Panel_", 3)->text(), QString(" Current User :CRUZ , ANA"));
        QCOMPARE(child::of<QLabel>(w, "Panel_", 4)->text(), g().ServerDate.toString("MM/dd/yyyy hh:mm:ss AP"));
        QCOMPARE(w->windowTitle(), QString("VELQUA PhilHealth v.1.4.2"));
        QVERIFY(!w->menuItem("mnuSlashing")->isVisible());
        QVERIFY(!w->menuItem("mnuFeeAdjustment")->isVisible() && !w->menuItem("mnuViewResults")->isVisible() &&
                !w->menuItem("mnuSOAMaternity")->isVisible());
        QVERIFY(!w->menuItem("mnuPHICReceived")->isEnabled());
        QVERIFY(!UserSetting::isEnabled(w->menuItem("mnuReason")));
        QVERIFY(!w->menuItem("mnuAutoSearch")->isChecked());
        QVERIFY(child::of<QFrame>(w, "frmMain_", 0)->isEnabled());
        QVERIFY(w->LoadComplete && w->SkipSearchFocus);
        // nothing fills a list when the window opens
        QCOMPARE(child::of<ListGrid>(w, "flexMSHList_", 0)->Rows(), 2);
        QCOMPARE(w->GetIDNUM(), QString());
        // with both hospital switches off: no check, no returned-claims timer
        QVERIFY(!child::of<QToolButton>(w, "btnRTH")->isVisibleTo(w) && !child::of<QTimer>(w, "TimerRTH")->isActive());
        // With its switch off the notification button still stands in the window and just does not
        // blink. isHidden() tells only whether the widget itself was hidden, whereas isVisible()
        // is also false while a parent or the window is not shown.
        QVERIFY(!child::of<QToolButton>(w, "btnNotification")->isHidden() &&
                !child::of<QTimer>(w, "timerImg")->isActive());
        // the other pages as the clerk first opens them: the member types as loading read them, no credit
        // memo button for this client, only the page shown taking input
        fixture::insert("Medicare.tbMedType", {{"Code", 5}, {"Name", "Sponsored"}});
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(4);
        // Three entries are ALL plus the two types inserted before loading. Reading the table
        // again on opening the page would bring in Sponsored and give four.
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->count(), 3);
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->itemText(0), QString("ALL"));
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->itemText(2), QString("Individually Paying"));
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->itemData(2).toInt(), 3);  // the type's code, not its place
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentIndex(), 0);
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(3);
        QVERIFY(child::of<QPushButton>(w, "cmdPrintCM")->isHidden());
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(0);
        // Pages 3 and 4 have both been opened above, so this also proves that leaving a page
        // disables its frame again.
        QVERIFY(child::of<QFrame>(w, "frmMain_", 0)->isEnabled() && !child::of<QFrame>(w, "frmMain_", 3)->isEnabled() &&
                !child::of<QFrame>(w, "frmMain_", 4)->isEnabled());
    }

    // Two clients that differ from the default one: RAVO gets the Print CM button, TUVO the
    // mnuSlashing item. Both are absent or hidden in loadingSetsUpTheWindow.
    void clientVariantsOfLoading() {
        frmMedicare* w = window("RAVO");
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(3);
        QVERIFY(!child::of<QPushButton>(w, "cmdPrintCM")->isHidden());
        QCOMPARE(child::of<QPushButton>(w, "cmdPrintCM")->text(), QString("&Print CM"));
        // The first window is given up before the program state is reset, and w is assigned anew
        // below; the old pointer must not be used past this point.
        ui::screens().reset();
        fixture::resetProgram();
        w = window("TUVO");
        QVERIFY(w->menuItem("mnuSlashing")->isVisible());
    }

    // Checks one direction only: each catalogue entry for frmMedicare must be found in the window.
    // An item that the window has and the catalogue lacks does not fail here.
    void everyCatalogueItemIsInTheWindow() {
        frmMedicare* w = window();
        int items = 0;
        for (const menus::MenuEntry& e : menus::catalogue()) {
            if (QLatin1String(e.window) != QLatin1String("frmMedicare")) continue;
            QVERIFY2(w->menuItem(QLatin1String(e.item)), e.item);
            ++items;
        }
        // The fixed count catches entries dropped from the catalogue, which the loop alone would
        // pass over without a word. Adding or removing a frmMedicare entry means changing this
        // number too.
        QCOMPARE(items, 59);
    }

    // The notice is for the sixtieth day exactly, not for a range: 59 and 61 days both leave it
    // hidden. A negative number stands for a doctor without an expiry date.
    void expiringLicences_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("shown");
        QTest::newRow("59 days") << 59 << false;
        QTest::newRow("60 days") << 60 << true;
        QTest::newRow("61 days") << 61 << false;
        QTest::newRow("no date") << -1 << false;
    }
    void expiringLicences() {
        QFETCH(int, days);
        QFETCH(bool, shown);
        // The missing date is a null that still has the QDateTime type. The others carry nine
        // extra hours, so 60 days and 9 hours from today() must still count as 60 days.
        const QVariant expiry =
            days < 0 ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(today().addDays(days).addSecs(9 * 3600));
        fixture::insert("Build_File.tbcoDoctor",
                        {{"DoctorID", "D1"}, {"DoctorName", "REYES"}, {"PHICExpireDate", expiry}});
        frmMedicare* w = window();
        QCOMPARE(!child::of<QLabel>(w, "lblExpire")->isHidden(), shown);
        QCOMPARE(!child::of<QFrame>(w, "Picture2")->isHidden(), shown);
        // Only a shown label is clicked; it must ask for frmView2 with report 40.
        if (shown) {
            QTest::mouseClick(child::of<QLabel>(w, "lblExpire"), Qt::LeftButton);
            QCOMPARE(ui::screens().requests().last().name, QString("frmView2"));
            QCOMPARE(ui::screens().requests().last().properties.value("WhatReport").toInt(), 40);
        }
    }

    // a new end of accreditation saved in the doctors' accreditation build file counts at the next loading
    void expiringLicencesFollowTheBuildFile() {
        // Ten days is not the sixtieth day, so the first loading leaves the label hidden and the
        // later change can come only from the saved accreditation.
        fixture::insert("Build_File.tbcoDoctor",
                        {{"DoctorID", "D1"}, {"DoctorName", "REYES"}, {"PHICExpireDate", today().addDays(10)}});
        frmMedicare* w = window();
        QVERIFY(child::of<QLabel>(w, "lblExpire")->isHidden());
        masterfiles::accreditation::DoctorAccreditation a;
        a.code = "D1";
        a.number = "123456789012";
        a.validFrom = today().date().addYears(-1);
        a.validTo = today().date().addDays(60);
        masterfiles::accreditation::save(a, "CLERK");
        // The notice is worked out at loading, so the window is released and requested again to
        // load afresh. The earlier w is not to be used after the release, and the cast is right
        // only because the name asked for is frmMedicare.
        ui::screens().release("frmMedicare");
        w = static_cast<frmMedicare*>(ui::screens().screen("frmMedicare"));
        QVERIFY(!child::of<QLabel>(w, "lblExpire")->isHidden());
    }

    void closingAsks() {
        frmMedicare* w = window();
        w->show();
        scripted::Messages& m = scripted::recorder();
        // The answer must be queued before the key press, because the question is asked and
        // answered while the press is being handled. False keeps the window open.
        m.answers.enqueue(false);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QCOMPARE(m.asked.size(), 1);
        QCOMPARE(m.asked[0].text, QString("Are you sure to close the PhilHealth program?"));
        QCOMPARE(m.asked[0].title, QString("MESSAGE"));
        QCOMPARE(m.asked[0].icon, ui::Icon::Question);
        m.answers.enqueue(true);
        w->close();
        // Two questions for two attempts: Escape and close() each ask exactly once.
        QCOMPARE(m.asked.size(), 2);
        QVERIFY(!w->isVisible());
    }

    // Alt+1 .. Alt+5: the page buttons and the tabs carry the same captions; one press of a key shows its
    // page, again and again, and the button's caption marks the page shown.
    void pageKeysShowTheirPageAtOnePress() {
        frmMedicare* w = window();
        w->show();
        // Qt delivers the Alt shortcuts only to the active window, so the keys below would do
        // nothing if the test did not wait for activation.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* tabs = child::of<QTabWidget>(w, "ssTabMed");
        const QStringList captions{"&1. In-Patient", "&2. Out-Patient", "&3. Discharge", "&4. Computed", "&5. Posted"};
        // Tabs are numbered from 0 but the vkCommand buttons from 1, so tab 0 and button 1 share
        // the caption "&1. In-Patient".
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(tabs->tabText(k), captions[k]);
            QCOMPARE(child::of<QPushButton>(w, "vkCommand", k + 1)->text(), captions[k]);
        }
        // The repeated 3 and 2 matter: a button and a tab with the same mnemonic make the shortcut
        // ambiguous, and Qt then moves between the candidates instead of triggering one. A page
        // pressed twice must simply stay shown.
        for (int page : {2, 3, 3, 5, 1, 4, 2, 2, 1}) {
            QTest::keyClick(w, Qt::Key(Qt::Key_0 + page), Qt::AltModifier);
            QCOMPARE(tabs->currentIndex(), page - 1);
            // These constants keep blue in the high byte, so &H400000 becomes #000040 and &HFF0000
            // becomes #0000ff in the style sheet.
            for (int k = 1; k <= 5; ++k)  // &H400000 the chosen button, &HFF0000 the others
                QVERIFY(child::of<QPushButton>(w, "vkCommand", k)
                            ->styleSheet()
                            .contains(k == page ? "color: #000040" : "color: #0000ff"));
        }
    }

    // The property and g().CurrentIDNum must agree in both directions, so the window may not keep
    // a separate copy. The second number ends in a letter, hence text and not an integer.
    void idNumIsTheCurrentClaim() {
        frmMedicare* w = window();
        w->setProperty("IdNum", "2612000101");
        QCOMPARE(g().CurrentIDNum, QString("2612000101"));
        g().CurrentIDNum = "261200201B";
        QCOMPARE(w->property("IdNum").toString(), QString("261200201B"));
    }

    void nearlyElapsedButtonFollowsItsProcedure() {
        patient("H1", "SANTOS", "MARIA");
        // Discharged 50 days ago, inside the 45 to 60 days that nearlyElapsedWindow tests, and
        // inserted before the window opens so that the check at loading finds it.
        admission("2610000001", "H1", today().addDays(-55), today().addDays(-50));
        posted("2610000001", {{"MemberNumber", "0102"}});
        frmMedicare* w = window("TEST", {{"isAllowShowElapsedClaims", 1}});
        QVERIFY(!child::of<QToolButton>(w, "btnNotification")->isHidden());
        QVERIFY(child::of<QTimer>(w, "timerImg")->isActive());
        // the claim is transmitted meanwhile: the check after the list window hides the button
        g().ServerDate = {};
        db::shared().execute("UPDATE Medicare.tbMedPatient SET TransDate = ? WHERE IDNum = ?", {today(), "2610000001"});
        // The click first requests the list window and then repeats the check, so by the time it
        // returns the transmitted claim no longer counts and both the button and its timer are
        // off.
        child::of<QToolButton>(w, "btnNotification")->click();
        QCOMPARE(ui::screens().requests().last().name, QString("frmNearlyElapsedClaims"));
        QVERIFY(child::of<QToolButton>(w, "btnNotification")->isHidden());
        QVERIFY(!child::of<QTimer>(w, "timerImg")->isActive());
        QVERIFY(g().ServerDate.isValid());  // read again
    }

    // Both ends of the range belong to it: days 45 and 60 are listed, 44 and 61 are not.
    void nearlyElapsedWindow_data() {
        QTest::addColumn<int>("daysSinceDischarge");
        QTest::addColumn<bool>("listed");
        QTest::newRow("44 days") << 44 << false;
        QTest::newRow("45 days") << 45 << true;
        QTest::newRow("60 days") << 60 << true;
        QTest::newRow("61 days") << 61 << false;
    }
    void nearlyElapsedWindow() {
        QFETCH(int, daysSinceDischarge);
        QFETCH(bool, listed);
        patient("H1", "SANTOS", "MARIA");
        // The extra hour makes a discharge 45 days back only 44 days and 23 hours before today().
        // It must be listed all the same, so counting whole 24-hour spans from there would miss
        // it.
        admission("2610000001", "H1", today().addDays(-daysSinceDischarge - 3),
                  today().addDays(-daysSinceDischarge).addSecs(3600));
        posted("2610000001", {{"MemberNumber", "0102"}, {"MemberType", "2"}});
        const db::Recordset all = db::shared().call("Medicare..Medic_CheckNearlyElapsedClaims", {"0"});
        QCOMPARE(all.rowCount(), listed ? 1 : 0);
        QCOMPARE(database::claims::anyNearlyElapsed(db::shared()), listed);  // the button's check, by the same rule
        if (listed) {
            QCOMPARE(all.columns(),
                     QStringList({"IDNum", "Patient Name", "Member Number", "Confinement", "Claims", "Days"}));
            // Days is what remains until day 60: a discharge 45 days ago leaves 15, one 60 days
            // ago leaves 0.
            QCOMPARE(all.text("Days"), QString::number(60 - daysSinceDischarge));
        }
        // The argument selects the member type. The claim has type 2, so "3" finds nothing and "2"
        // finds the same row as "0", which takes every type.
        QCOMPARE(db::shared().call("Medicare..Medic_CheckNearlyElapsedClaims", {"3"}).rowCount(), 0);
        QCOMPARE(db::shared().call("Medicare..Medic_CheckNearlyElapsedClaims", {"2"}).rowCount(), listed ? 1 : 0);
    }

    // The discharge the list shows decides: the admission's, else the visit's, else the claim's own.
    void nearlyElapsedByTheDischargeShown_data() {
        QTest::addColumn<int>("admitted");  // days since the admission's discharge; 0: no admission
        QTest::addColumn<int>("visited");   // days since the visit; 0: no visit
        QTest::addColumn<int>("claimRow");  // days since the claim row's own discharge; 0: none
        QTest::addColumn<bool>("listed");
        QTest::newRow("the claim row alone") << 0 << 0 << 50 << true;
        QTest::newRow("a visit") << 0 << 50 << 0 << true;
        QTest::newRow("the admission over the claim row") << 50 << 0 << 10 << true;
        // In this row and the next the claim's own date, 50 days back, would qualify. It must not
        // be used as a fallback when the admission or visit date falls outside the range.
        QTest::newRow("the admission outside, the claim row inside") << 10 << 0 << 50 << false;
        QTest::newRow("the visit over the claim row") << 0 << 70 << 50 << false;
    }
    void nearlyElapsedByTheDischargeShown() {
        QFETCH(int, admitted);
        QFETCH(int, visited);
        QFETCH(int, claimRow);
        QFETCH(bool, listed);
        patient("H1", "SANTOS", "MARIA");
        if (admitted) admission("2610000001", "H1", today().addDays(-admitted - 3), today().addDays(-admitted));
        if (visited) visit("2610000001", "H1", today().addDays(-visited));
        QVariantMap row{{"MemberNumber", "0102"}};
        // The column is added only when a date is wanted; otherwise the insert does not mention
        // DcrDate at all.
        if (claimRow) row["DcrDate"] = today().addDays(-claimRow);
        posted("2610000001", row);
        QCOMPARE(db::shared().call("Medicare..Medic_CheckNearlyElapsedClaims", {"0"}).rowCount(), listed ? 1 : 0);
        QCOMPARE(database::claims::anyNearlyElapsed(db::shared()), listed);
    }

    // Follows the button through a whole round: hidden without claims, shown by a tick once a
    // claim is returned, hidden by the next tick after refiling.
    void returnedClaimsButtonFollowsItsTimer() {
        frmMedicare* w = window("TEST", {{"isAllowShowRTHClaims", 1}});
        QVERIFY(child::of<QTimer>(w, "TimerRTH")->isActive());
        QCOMPARE(child::of<QTimer>(w, "TimerRTH")->interval(), 55000);
        QVERIFY(child::of<QToolButton>(w, "btnRTH")->isHidden());
        patient("H1", "SANTOS", "MARIA");
        admission("2610000001", "H1", today().addDays(-20), today().addDays(-15));
        posted("2610000001", {{"isTagRTH", 1}, {"RTHDate", today().addDays(-2)}});
        // The claim was inserted after loading, so only the timer's own check can reveal the
        // button. The tick replaces the 55-second wait.
        tick(w, "TimerRTH");
        QVERIFY(!child::of<QToolButton>(w, "btnRTH")->isHidden());
        QVERIFY(child::of<QTimer>(w, "TimerImg2")->isActive());
        const db::Recordset rs = db::shared().call("Medicare..Medic_CheckRTHClaims");
        QCOMPARE(rs.columnCount(), 7);
        QCOMPARE(rs.at(0, 1).toString(), QString("2610000001"));
        QCOMPARE(rs.text("Days"), QString("2"));
        child::of<QToolButton>(w, "btnRTH")->click();
        QCOMPARE(ui::screens().requests().last().name, QString("frmRTHList"));
        // No WHERE is needed, as the table holds just the one claim.
        db::shared().execute("UPDATE Medicare.tbMedPatient SET RefiledNum = 'R-1'");
        tick(w, "TimerRTH");
        QVERIFY(child::of<QToolButton>(w, "btnRTH")->isHidden());
        QVERIFY(!child::of<QTimer>(w, "TimerImg2")->isActive());
    }

    // The returned claims the button counts: not refiled, a blank number being none; transmitted or not.
    void returnedCheckFollowsItsList_data() {
        // The columns are QVariant so that a null can be told apart from 0 and from a blank text;
        // a null return mark counts as not returned.
        QTest::addColumn<QVariant>("returned");
        QTest::addColumn<QVariant>("refiled");
        QTest::addColumn<bool>("listed");
        QTest::newRow("returned") << QVariant(1) << QVariant() << true;
        QTest::newRow("refiled blank") << QVariant(1) << QVariant("  ") << true;
        QTest::newRow("refiled") << QVariant(1) << QVariant("R-1") << false;
        QTest::newRow("not returned") << QVariant(0) << QVariant() << false;
        QTest::newRow("no return mark") << QVariant() << QVariant() << false;
    }
    void returnedCheckFollowsItsList() {
        QFETCH(QVariant, returned);
        QFETCH(QVariant, refiled);
        QFETCH(bool, listed);
        posted("2610000001", {{"isTagRTH", returned}, {"RefiledNum", refiled}, {"RTHDate", today().addDays(-2)}});
        // A second claim that was never returned is always present, so a check that ignored the
        // mark would find a row in the cases expecting none.
        posted("2610000002", {{"isTagRTH", 0}});
        QCOMPARE(db::shared().call("Medicare..Medic_CheckRTHClaims").rowCount(), listed ? 1 : 0);
        QCOMPARE(database::claims::anyReturnedNotRefiled(db::shared()), listed);
    }

    // The two notices show only whether their lists have a claim: the window's loading and the
    // returned-claims tick stop at the first claim and read none of the lists' rows (names, members,
    // amounts), whatever the lists hold; the lists are read when their windows open.
    void noticesReadNoListRow() {
        patient("H1", "SANTOS", "MARIA");
        // All three claims are nearly elapsed and the third is returned as well, so each notice
        // has something to find.
        for (int n = 1; n <= 3; ++n) {
            const QString key = QStringLiteral("261000000%1").arg(n);
            admission(key, "H1", today().addDays(-55), today().addDays(-50));
            posted(key, {{"MemberNumber", "0102"}, {"isTagRTH", n == 3 ? 1 : 0}});
        }
        frmMedicare* w = window("TEST", {{"isAllowShowElapsedClaims", 1}, {"isAllowShowRTHClaims", 1}});
        // The first window puts the client and its switches in place. Counting starts only now,
        // and the window is then reopened so that the statements of a full loading are recorded.
        statements::Counter counter(db::shared());
        if (!counter.available()) QSKIP("statements are counted on SQLite");
        ui::screens().release("frmMedicare");
        w = static_cast<frmMedicare*>(ui::screens().screen("frmMedicare"));
        tick(w, "TimerRTH");
        QVERIFY(!child::of<QToolButton>(w, "btnNotification")->isHidden());
        QVERIFY(!child::of<QToolButton>(w, "btnRTH")->isHidden());
        // Picks out the statements that read the claims table under the alias mp, with or without
        // the leading join to k. One is expected for each notice.
        const QStringList checks =
            counter.texts().filter(QRegularExpression("FROM (k JOIN )?Medicare\\.tbMedPatient mp"));
        QCOMPARE(checks.size(), 2);
        for (const QString& sql : checks) {
            QVERIFY2(sql.endsWith("LIMIT 1"), qPrintable(sql));
            QVERIFY2(!sql.contains("tbMaster") && !sql.contains("tbMedActual"), qPrintable(sql));
        }
    }

    // Panel 4 shows the server's date and time of start-up and is not refreshed afterwards.
    void panelFourKeepsTheStartUpTime() {
        frmMedicare* w = window();
        const QString shown = g().ServerDate.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
        QCOMPARE(child::of<QLabel>(w, "Panel_", 4)->text(), shown);
        // Longer than a second, so a panel running as a clock would show other seconds. qWait
        // keeps processing events, so timers do fire meanwhile.
        QTest::qWait(1500);
        QCOMPARE(child::of<QLabel>(w, "Panel_", 4)->text(), shown);
    }

    void blinkingCyclesThePictures() {
        frmMedicare* w = window();
        QList<int> notification, returned;
        // Sixteen ticks go one past the last picture, to show the number returning from 15 to 1.
        for (int i = 0; i < 16; ++i) {
            tick(w, "timerImg");
            notification << child::of<QToolButton>(w, "btnNotification")->property("pictureNumber").toInt();
        }
        for (int i = 0; i < 5; ++i) {
            tick(w, "TimerImg2");
            returned << child::of<QToolButton>(w, "btnRTH")->property("pictureNumber").toInt();
        }
        // The cycles run from 1 to the frame count less one: 16 frames give 1 to 15, and 3 frames
        // give 1 and 2. Number 0 does not come up in either, so a change in the frames changes
        // these lists too.
        QCOMPARE(notification, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1}));
        QCOMPARE(returned, QList<int>({1, 2, 1, 2, 1}));
        QCOMPARE(mainwindow::pictures::notificationFrames().size(), 16);
        QCOMPARE(mainwindow::pictures::returnedClaimsFrames().size(), 3);
    }
};

// The moc include must follow, because a Q_OBJECT class defined in a .cpp file gets its
// meta-object code that way; without it the program does not link.
PHIC_TEST(tst_MainWindow)
#include "tst_MainWindow.moc"
