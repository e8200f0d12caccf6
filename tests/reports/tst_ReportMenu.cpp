// The reports window's menu table and the dispatch of its items: each item's target and values, as
// the screen host records them, with the client variants, the blank forms and the forms date.
#include "ClaimForm2Hooks.h"
#include "Globals.h"
#include "MenuCatalogue.h"
#include "ReportMenu.h"
#include "ReportsFixture.h"
#include "ScreenHost.h"
#include "TestMain.h"
#include "UserSetting.h"
#include "frmReportList.h"

#include <QAction>
#include <QMenuBar>
#include <QSet>
#include <QTest>

using reports::menu::Entry;
using reports::menu::Kind;

namespace {

// The last request the host recorded; empty when none.
ui::ScreenRequest lastRequest() {
    // Returned by value, so a later clearRequests() does not touch a result already taken. With no
    // request recorded the result is a default ScreenRequest, and blankForms() relies on that: its
    // rows with screen "" compare equal to the default's name.
    const auto& requests = ui::screens().requests();
    return requests.isEmpty() ? ui::ScreenRequest{} : requests.last();
}

// The frames and captions a frmReport or frmReportOthers request carries when the item sets none.
QVariantMap plainShown() {
    // The four keys are present with empty values, not absent. itemValues() compares whole maps,
    // so a key missing here, or one added to the requests but not here, fails the frmReport and
    // frmReportOthers rows that use it.
    return {{"Caption", QString()},
            {"HiddenControls", QStringList()},
            {"ShownControls", QStringList()},
            {"EnabledControls", QStringList()}};
}
QVariantMap report(const QVariantMap& values) {
    // Inserting a map replaces the values of keys already there and adds the rest. For Denied
    // Claims the four neutral keys get DescriptionType 84 and ReportType 6 added, and Caption and
    // EnabledControls replaced, which gives six keys with HiddenControls and ShownControls still
    // empty.
    QVariantMap m = plainShown();
    m.insert(values);
    return m;
}
QVariantMap others(const QVariantMap& values) {
    // The merge is the same as in report(). Both start from plainShown(), so a neutral key that
    // belongs to one of the two targets alone cannot go there without failing the rows of the
    // other.
    QVariantMap m = plainShown();
    m.insert(values);
    return m;
}

}  // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each data row.
// choose() stands under plain private, so it is a helper and is not run by itself.
class tst_ReportMenu : public QObject {
    Q_OBJECT
private:
    // The kinds passed to the PrintBlankForm hook, in order of the calls. init() empties it before
    // a test or data row, but a slot that chooses several items and looks at it must clear it
    // between them, as everyItemDispatchesThroughTheHost() does.
    QList<int> blanks_;

    // Chooses an item of the opened window, whatever the rights say of it.
    void choose(const QString& control) {
        // The window is opened first because its opening applies the rights rows, which may
        // disable the item again. Enabling must follow, since QAction::trigger() does nothing on a
        // disabled action.
        frmReportList* w = reportsfixture::open();
        QAction* a = w->menuItem(control);
        // A failed check here returns from choose() alone. The calling slot runs on and may report
        // further failures that follow from this one, so the first message is the one to read.
        QVERIFY2(a, qPrintable(control));
        UserSetting::setEnabled(a, true);
        // Cleared between the opening and the trigger, so that the list holds what the item itself
        // asked for and a size of 1 means one request from one choice. Requests of an earlier
        // choose() are gone as well.
        ui::screens().clearRequests();
        a->trigger();
    }

private slots:
    void init() {
        // The fixture is set up before the hook is installed. The hook records the kind instead of
        // printing, and it captures this object, so it must not stay installed after the test.
        reportsfixture::start();
        blanks_.clear();
        core::claimForm2Printing().PrintBlankForm = [this](int kind) { blanks_ << kind; };
    }
    // Qt Test calls this after a failed test too, so the lambda holding this object is dropped in
    // that case as well.
    void cleanup() { core::claimForm2Printing().PrintBlankForm = nullptr; }

    // The tree as the window has it: 214 lines, 40 menus, 2 separators, 15 items designed hidden,
    // each name once, each under a menu given before it.
    void tableShape() {
        // One pass does all the checks. A parent is looked up among the menus met so far, so a
        // line placed above its menu fails even if the menu comes later. A menu's own name goes in
        // after its parent check, so a menu cannot be its own parent.
        int menus = 0, separators = 0, hidden = 0;
        QSet<QString> names, menuNames;
        for (const Entry& e : reports::menu::table()) {
            QVERIFY2(!names.contains(e.control), qPrintable(e.control));
            names.insert(e.control);
            QVERIFY2(e.parent.isEmpty() || menuNames.contains(e.parent), qPrintable(e.control));
            // The comma makes both steps one statement under the if: a menu is counted and its
            // name becomes a valid parent for the lines after it.
            if (e.kind == Kind::Menu) ++menus, menuNames.insert(e.control);
            if (e.kind == Kind::Separator) ++separators;
            if (e.designHidden) ++hidden;
        }
        // The totals are fixed numbers, so adding or removing a line of the table means changing
        // them here. designHidden is counted whatever the kind of the line.
        QCOMPARE(int(reports::menu::table().size()), 214);
        QCOMPARE(menus, 40);
        QCOMPARE(separators, 2);
        QCOMPARE(hidden, 15);
    }

    // The rights numbers of the table and the rights catalogue name the same items both ways.
    void rightsAgreeWithTheCatalogue() {
        // First direction, from table to catalogue. An entry may carry several numbers, and each
        // one the catalogue knows must lead back to the same window and item, so a number that
        // belongs to a main window item fails here.
        for (const Entry& e : reports::menu::table())
            for (int id : reports::menu::rightsNumbers(e)) {
                const menus::MenuEntry* c = menus::find(QString::number(id));
                if (!c) continue;  // numbers the rights steps do not compare (242)
                QCOMPARE(QString(c->window), QString("frmReportList"));
                QCOMPARE(QString(c->item), e.control);
            }
        // Second direction, from catalogue to table. It finds what the first loop cannot see: a
        // catalogue row whose item is not in the table, or whose number the table's entry does not
        // list. The catalogue covers other windows too, hence the filter.
        for (const menus::MenuEntry& c : menus::catalogue()) {
            if (QLatin1String(c.window) != QLatin1String("frmReportList")) continue;
            const Entry* e = reports::menu::find(QLatin1String(c.item));
            // The check has to come before the next line, which dereferences e; a failed QVERIFY2
            // leaves the slot.
            QVERIFY2(e, c.item);
            QVERIFY2(reports::menu::rightsNumbers(*e).contains(c.id), c.item);
        }
    }

    // Every acting item, chosen in the window, makes one request: its target with its values over
    // the target's neutral ones (or prints its blank form).
    void everyItemDispatchesThroughTheHost() {
        // An item's target can depend on the server's date, as blankForms() shows. One value is
        // set before the loop, so the expected request and the chosen item are worked out under
        // the same date.
        g().ServerDate = QDateTime::currentDateTime();
        int acting = 0;
        for (const Entry& e : reports::menu::table()) {
            if (e.kind != Kind::Item) continue;
            // The expectation comes from the table itself, so this loop proves that the window and
            // the host pass on what requestOf() gives. Whether the table's values are the right
            // ones is checked by the literal rows of itemValues().
            const reports::menu::Request expected = reports::menu::requestOf(e);
            blanks_.clear();
            choose(e.control);
            // An item without an action must leave both records empty, and it is not counted as
            // acting.
            if (expected.none()) {
                QVERIFY2(ui::screens().requests().isEmpty() && blanks_.isEmpty(), qPrintable(e.control));
                continue;
            }
            ++acting;
            // Comparing the whole list means the form was printed once and with that kind; a
            // second call would make the list longer and fail.
            if (expected.blankForm) {
                QCOMPARE(blanks_, QList<int>{expected.blankForm});
                continue;
            }
            QCOMPARE(ui::screens().requests().size(), 1);
            QCOMPARE(lastRequest().name, expected.screen);
            QCOMPARE(lastRequest().modality, ui::Modality::Modal);
            // An entry holds two possible targets, and the screen name tells which one was taken.
            // The Summary Report, for instance, opens frmReport at ZUH and frmReportOthers
            // elsewhere. If both named the same screen, then would be picked.
            const reports::menu::Target& chosen = e.then.screen == expected.screen ? e.then : e.otherwise;
            // The item's own values are checked one by one first, because the message can name the
            // item and the property. The comparison of the whole map after it also catches keys
            // that should not be there.
            for (const auto& [name, value] : chosen.values)
                QVERIFY2(lastRequest().properties.value(name) == value,
                         qPrintable(e.control + QLatin1Char('.') + name));
            QCOMPARE(lastRequest().properties, expected.properties);
        }
        // Blank forms are included, since the count goes up before their branch. Giving an inert
        // item an action, or adding an acting one, changes this number.
        QCOMPARE(acting, 151);
    }

    // The rows hold literal values. Those for frmReport and frmReportOthers go through report()
    // and others() to get the neutral keys; the other targets carry none, so their maps are
    // written out in full.
    void itemValues_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("properties");
        QTest::newRow("Summary of Payment at ZEH") << "ZEH"
                                                   << "mnuPaymentSummaryPHIC"
                                                   << "frmReportOthersNew" << QVariantMap{{"ReportType", 7}};
        // The client code is matched exactly: "zeh" gets the same target and values as the empty
        // code in the next row, not those of "ZEH".
        QTest::newRow("Summary of Payment at zeh (case counts)")
            << "zeh"
            << "mnuPaymentSummaryPHIC"
            << "frmReportOthers" << others({{"DescriptionType", 27}, {"ReportType", 10}});
        QTest::newRow("Summary of Payment, no client code")
            << ""
            << "mnuPaymentSummaryPHIC"
            << "frmReportOthers" << others({{"DescriptionType", 27}, {"ReportType", 10}});
        QTest::newRow("Summary Report at ZUH") << "ZUH"
                                               << "mnuPS"
                                               << "frmReport" << report({{"ReportType", 12}});
        QTest::newRow("Summary Report elsewhere") << "TEST"
                                                  << "mnuPS"
                                                  << "frmReportOthers" << others({{"ReportType", 5}});
        // ReportType is the text "2" for this target but the number 1 for frmReport in the next
        // row. The type belongs to the target, as with "D", "E" and "4" further down.
        QTest::newRow("Underpaid at XEB")
            << "XEB"
            << "mnuUnderPaid"
            << "frmReportWPatienttype" << QVariantMap{{"ReportType", "2"}, {"isUpdated", false}};
        QTest::newRow("Underpaid elsewhere")
            << "TEST"
            << "mnuUnderPaid"
            << "frmReport" << report({{"DescriptionType", 34}, {"ReportType", 1}, {"isUpdated", false}});
        QTest::newRow("Unpaid updated") << "XEB"
                                        << "mnuUpaidUpdated"
                                        << "frmReport"
                                        << report({{"DescriptionType", 42}, {"ReportType", 4}, {"isUpdated", true}});
        // No DescriptionType key may appear here, while FormHeight is sent even when it is 0.
        QTest::newRow("Admission Logbook at ZUH, no description")
            << "ZUH"
            << "mnuNewPHICAdm"
            << "frmReportLogZUH" << QVariantMap{{"ReportType", 1}, {"FormHeight", 0}};
        QTest::newRow("Admission Logbook elsewhere")
            << "TEST"
            << "mnuNewPHICAdm"
            << "frmReportLogNew" << QVariantMap{{"DescriptionType", 103}, {"ReportType", 1}};
        QTest::newRow("Laboratory Logbook at ZUH")
            << "ZUH"
            << "mnuLabLogbook"
            << "frmReportLogZUH" << QVariantMap{{"ReportType", 2}, {"FormHeight", 0}};
        QTest::newRow("Laboratory Logbook elsewhere") << "TEST"
                                                      << "mnuLabLogbook"
                                                      << "frmReportLog" << QVariantMap{{"ReportType", 1}};
        // ZUH's variant applies item by item: this one stays on frmReportLog there, while the
        // Laboratory Logbook moves to frmReportLogZUH. Both send ReportType 2, so the number has a
        // meaning only together with its screen.
        QTest::newRow("X-Ray LogBook at ZUH") << "ZUH"
                                              << "mnuXrayLogBook"
                                              << "frmReportLog" << QVariantMap{{"ReportType", 2}};
        QTest::newRow("Voucher Remittance B, shown 2370 twips high")
            << "TEST"
            << "mnuPHICVoucherDetailed"
            << "frmReportLogZUH" << QVariantMap{{"ReportType", 5}, {"FormHeight", 2370}};
        QTest::newRow("Monthly Transmittal List") << "TEST"
                                                  << "mnuMonthlyTransmittalList"
                                                  << "frmReportOthers"
                                                  << others({{"ReportType", 44},
                                                             {"Caption", "Monthly Transmittal Report"},
                                                             {"HiddenControls", QStringList{"fraType"}},
                                                             {"ShownControls", QStringList{"frmMedType"}}});
        // String lists compare in order, so the control names must stand in the same order as in
        // the table.
        QTest::newRow("Refundable Patients")
            << "TEST"
            << "mnuRefundCompany"
            << "frmReportOthers"
            << others({{"ReportType", 46},
                       {"Caption", "Refundable Patient"},
                       {"HiddenControls", QStringList{"fraType", "optAll", "optOptIn", "optOut"}}});
        QTest::newRow("Package by Refnum")
            << "TEST"
            << "mnuPackageRefnum"
            << "frmReportOthers"
            << others(
                   {{"ReportType", 48}, {"Caption", "Package by Refnum"}, {"ShownControls", QStringList{"frmRefnum"}}});
        QTest::newRow("Untransmitted by date range")
            << "TEST"
            << "mnuUntransmittedbyDateRange"
            << "frmReportOthers"
            << others({{"ReportType", 50},
                       {"Caption", "UnTransmitted Claims"},
                       {"HiddenControls", QStringList{"frmRefnum", "fraType"}}});
        QTest::newRow("Denied Claims") << "TEST"
                                       << "mnuDenied"
                                       << "frmReport"
                                       << report({{"DescriptionType", 84},
                                                  {"ReportType", 6},
                                                  {"Caption", "DENIED CLAIMS"},
                                                  {"EnabledControls", QStringList{"chkViewAll"}}});
        QTest::newRow("Doctors receivable, out-patients")
            << "TEST"
            << "mnuDocOut"
            << "frmReport" << report({{"DescriptionType", 145}, {"ReportType", 11}, {"PatientType", "O"}});
        // With no DescriptionType in the request, frmReport keeps the one it had: chosen after
        // Denied Claims, it would still hold 84.
        QTest::newRow("Refunded Claims keeps the description") << "TEST"
                                                               << "mnuRefund"
                                                               << "frmReport" << report({{"ReportType", 7}});
        QTest::newRow("Unprinted Claims named Out, captioned Inpatient")
            << "TEST"
            << "mnuUnprintedClaimOut"
            << "frmReportOthers" << others({{"ReportType", 15}});
        QTest::newRow("Daily PHIC Census, in-patients") << "TEST"
                                                        << "mnuDailyMedCensusIP"
                                                        << "frmReportDate" << QVariantMap{{"ReportType", "D"}};
        QTest::newRow("Daily Medicare Summary, out-patients")
            << "TEST"
            << "mnuDMCOP"
            << "frmReportDate" << QVariantMap{{"DescriptionType", 142}, {"ReportType", "E"}};
        QTest::newRow("Med. payment by individual, underpaid")
            << "TEST"
            << "mnuMedicPaymentByPxIndividualUnderpaid"
            << "frmMedPaymentByPatient" << QVariantMap{{"ReportType", "4"}, {"FromReport", false}};
        QTest::newRow("Claims Register Summary") << "TEST"
                                                 << "mnuClaimsRegisterSummary"
                                                 << "frmReportMonthMember" << QVariantMap{{"ReportType", 1}};
        // The empty map is a check too: a single property in the request, even a neutral one,
        // fails the row.
        QTest::newRow("Possible charges, unpaid: nothing set") << "TEST"
                                                               << "mnuPMCUnpaid"
                                                               << "frmReportNew" << QVariantMap{};
        QTest::newRow("Payment Summary By OR Number") << "TEST"
                                                      << "mnuPaymentSumByOR"
                                                      << "frmOREntry" << QVariantMap{{"ReportType", 1}};
        QTest::newRow("Expiring licences") << "TEST"
                                           << "mnu_ExpringPHICDoctors"
                                           << "frmView2" << QVariantMap{{"WhatReport", 39}, {"ReportType", 1}};
        QTest::newRow("Claims Without Payments") << "TEST"
                                                 << "mnuClaimsWithoutPayments"
                                                 << "frmView2" << QVariantMap{{"WhatReport", 28}};
        QTest::newRow("Claim Form 2 (ACR) - Back") << "TEST"
                                                   << "mnuForm2ACRBack"
                                                   << "frmView2" << QVariantMap{{"WhatReport", 38}, {"ReportType", 2}};
        QTest::newRow("Form 2 Hemo Format") << "TEST"
                                            << "mnuHemoCF2"
                                            << "frmView3" << QVariantMap{{"WhatReport", 19}};
        QTest::newRow("Cover Letter of Service Patients") << "TEST"
                                                          << "mnuServicePatientsList"
                                                          << "frmView3" << QVariantMap{{"WhatReport", 13}};
        QTest::newRow("List of Hospital Consultants") << "TEST"
                                                      << "mnuHospConsultants"
                                                      << "frmView" << QVariantMap{{"WhatReport", 30}};
        QTest::newRow("List of Chemotherapy Patient")
            << "TEST"
            << "mnuListChemo"
            << "frmView" << QVariantMap{{"WhatReport", 40}, {"ReportType", 3}};
        QTest::newRow("Monthly Summary of Activities") << "TEST"
                                                       << "mnuSummary"
                                                       << "frmMonthlySummary" << QVariantMap{};
        QTest::newRow("Generate Quality Objective") << "TEST"
                                                    << "mnuGenerateQO"
                                                    << "frmGenerateQO" << QVariantMap{};
        QTest::newRow("Census Report Details")
            << "TEST"
            << "mnu_CensusReportDetails_MonthRange"
            << "frmReportAllYear" << QVariantMap{{"ReportType", 3}, {"CensusReport", true}};
        QTest::newRow("Paid and Unpaid Monitoring") << "TEST"
                                                    << "mnu_PaidUnpaidMonitoring"
                                                    << "frmReportFinancial" << QVariantMap{{"ReportType", 15}};
    }
    // The client is set before choose(), which both opens the window and triggers the item. The
    // size is checked ahead of lastRequest(), so an item that asked for nothing fails there and
    // not on an empty name.
    void itemValues() {
        QFETCH(QString, client);
        QFETCH(QString, item);
        QFETCH(QString, screen);
        QFETCH(QVariantMap, properties);
        g().ClientName = client;
        choose(item);
        QCOMPARE(ui::screens().requests().size(), 1);
        QCOMPARE(lastRequest().name, screen);
        QCOMPARE(lastRequest().properties, properties);
        QVERIFY(blanks_.isEmpty());
    }

    // A property that an item does not set keeps what the target's previous opening left: after the
    // doctors' receivable of the in-patients, "&Denied Claims" opens frmReport with PatientType still
    // "I" (handed to the viewer as PatientName), and the general dialog keeps the main window's claim.
    void anUnsetPropertyKeepsThePreviousOpenings() {
        // The values are read from the target windows and not from the recorded requests, which
        // choose() clears each time. The window object has to survive between the two openings for
        // this to hold.
        choose(QStringLiteral("mnuDocIn"));
        choose(QStringLiteral("mnuDenied"));
        const QWidget* report = ui::screens().screen(QStringLiteral("frmReport"));
        QVERIFY(report);
        QCOMPARE(report->property("ReportType").toInt(), 6);
        QCOMPARE(report->property("PatientType").toString(), QStringLiteral("I"));
        // Opened directly through the host, as a caller other than the reports window would. The
        // item chosen next replaces ReportType 29 with 12 and leaves IdNum alone.
        ui::screens().open(QStringLiteral("frmReportOthers"),
                           {{"ReportType", 29}, {"IdNum", "2403000101"}, {"strtype", 1}});
        choose(QStringLiteral("mnuClaimStatus"));
        const QWidget* others = ui::screens().screen(QStringLiteral("frmReportOthers"));
        QCOMPARE(others->property("ReportType").toInt(), 12);
        QCOMPARE(others->property("IdNum").toString(), QStringLiteral("2403000101"));
    }

    // "Form 2 New Format": the new blank form from the implementation day on (the server's time of
    // day included), the printed form of kind 2 the day before; the other blank forms print.
    void blankForms_data() {
        // A blankKind of 0 means nothing is printed, and an empty screen means no request is made;
        // each row expects exactly one of the two.
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("daysBeforeImplementation");
        QTest::addColumn<int>("blankKind");
        QTest::addColumn<QString>("screen");
        QTest::newRow("new format on the day") << "mnuBFNF" << 0 << 0 << "frmView2";
        QTest::newRow("new format one day before") << "mnuBFNF" << 1 << 2 << "";
        QTest::newRow("old format") << "mnuBFOF" << 0 << 1 << "";
        QTest::newRow("Form IV") << "mnuBlankForm4" << 0 << 3 << "";
        // Run for the day before on purpose: unlike mnuBFNF, this item opens frmView2 on that day
        // too.
        QTest::newRow("Form 1 New Format") << "mnuBlankForm1" << 1 << 0 << "frmView2";
    }
    void blankForms() {
        QFETCH(QString, item);
        QFETCH(int, daysBeforeImplementation);
        QFETCH(int, blankKind);
        QFETCH(QString, screen);
        g().FormsImplementationDate = QDate(2024, 3, 1);
        // With 0 days the server reads 1 March 2024, 8:30, which is later than midnight of the
        // implementation day and must still count as that day. With 1 day it reads 29 February
        // 2024, 8:30, and mnuBFNF prints kind 2.
        g().ServerDate = QDateTime(QDate(2024, 3, 1).addDays(-daysBeforeImplementation), QTime(8, 30));
        choose(item);
        QCOMPARE(blanks_, blankKind ? QList<int>{blankKind} : QList<int>{});
        QCOMPARE(lastRequest().name, screen);
        if (!screen.isEmpty())
            QCOMPARE(lastRequest().properties.value("WhatReport").toInt(), item == "mnuBFNF" ? 2 : 1);
    }

    // The denied-claims list leaves the returned-to-hospital flag false, the returned list true,
    // whatever was set before and whether or not the dialog produced anything.
    void deniedClaimsFlag() {
        // Each flag starts from the opposite value, true before mnuDenied and false before mnuRTH,
        // so the checks prove that the item wrote it and did not just leave it.
        g().PrintRTH = true;
        choose("mnuDenied");
        QVERIFY(!g().PrintRTH);
        choose("mnuRTH");
        QVERIFY(g().PrintRTH);
        QCOMPARE(lastRequest().properties.value("ReportType").toInt(), 8);
        QCOMPARE(lastRequest().properties.value("Caption").toString(), QString("Returned to Hospital"));
    }

    // Items without an action open nothing; the same item chosen twice makes the same request twice.
    void noActionAndRepeats() {
        // choose() enables these items by force, so an empty record shows that they have no
        // action, not that their rights blocked them.
        for (const char* inert : {"mnuControlAndRefund", "mnuMonthlyOR", "mnuEDLogs", "mnuProcessPerformance1"}) {
            choose(inert);
            QVERIFY2(ui::screens().requests().isEmpty(), inert);
        }
        // choose() is not used here because it clears the requests at each call and would leave
        // one. Both triggers happen in a single opening, and the literal map shows that the second
        // request carries nothing over from the first.
        frmReportList* w = reportsfixture::open();
        ui::screens().clearRequests();
        UserSetting::setEnabled(w->menuItem("mnuMonthlyPDPS"), true);
        w->menuItem("mnuMonthlyPDPS")->trigger();
        w->menuItem("mnuMonthlyPDPS")->trigger();
        QCOMPARE(ui::screens().requests().size(), 2);
        QCOMPARE(ui::screens().requests().at(0).properties, ui::screens().requests().at(1).properties);
        QCOMPARE(ui::screens().requests().at(0).properties, (QVariantMap{{"ReportType", 4}}));
    }

    // The window: its caption, its three menus in order, and the captions and states as designed.
    void windowAsBuilt() {
        frmReportList* w = reportsfixture::open();
        QCOMPARE(w->windowTitle(), QString("Reports And Logbooks"));
        QStringList bar;
        // Each action on the bar must carry a menu, since menu() is dereferenced without a check.
        // The names are gathered in bar order, so a changed order fails as well as a missing menu.
        for (QAction* a : w->menuBar()->actions()) bar << a->menu()->objectName();
        QCOMPARE(bar, (QStringList{"mnuReports", "mnuLogBooks", "mnuSpecialReports"}));
        // The text includes the mnemonic's ampersand and two spaces before "Hospital"; tidying the
        // caption in the table breaks this comparison.
        QCOMPARE(w->menuItem("mnuRTH")->text(), QString("&List of Returned to  Hospital"));
        QVERIFY(w->menuItem("ep13")->isSeparator());
        QVERIFY(!w->menuItem("mnuWithHoldingTax")->isVisible());
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included below
// it for the slots to be found and linked.
PHIC_TEST(tst_ReportMenu)
#include "tst_ReportMenu.moc"
