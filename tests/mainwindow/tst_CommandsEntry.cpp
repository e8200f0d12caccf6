// The claim entry commands: the entry screen by admission date, direct filing, Claim Forms 1 and 5,
// CF4 entry, maternity entry, slashing, payment entry and the reason for underpayment.
#include "Child.h"
#include "CommandsFixture.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "MainFixture.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedicare.h"

#include <QRadioButton>
#include <QTest>

using namespace commands;

namespace {
// The hour is fixed at 09:00, so the date alone decides which entry screen a data row expects.
QDateTime at(const QDate& d) { return QDateTime(d, QTime(9, 0)); }
// Moves the forms period's start to 1 January 2010 for dataEntryScreenByDate, whose rows for 1
// January 2010 and 31 December 2009 then fall on either side of the boundary.
const QVariantMap kFormsIn2010{{"FormsImplementationDate", QDateTime(QDate(2010, 1, 1), QTime(0, 0))}};
}  // namespace

// Each test fills a list with page(), runs a command and compares the screen requests and audit
// rows it left. page() also starts the request list afresh, while run() and audit rows accumulate;
// expected lists therefore cover everything since the last page() for requests, but since init()
// for audit rows.
class tst_CommandsEntry : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so no globals, rows or
    // messages carry over. Tests that need further substitute screens register them themselves.
    void init() {
        fixture::resetProgram();
        standIns({"frmForm1Entry"});
    }

    // An empty screen column means that no entry screen may open. The dates come in pairs a day
    // apart, so a comparison that is off by one day fails in one of the two rows.
    void dataEntryScreenByDate_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QDate>("admitted");
        QTest::addColumn<QString>("screen");
        // The admission date is valid here, yet nothing opens: from the In-Patient list the
        // command serves client YV, as the next row shows, but not TEST.
        QTest::newRow("in-patient list") << "TEST" << 0 << QDate(2012, 1, 2) << QString();
        QTest::newRow("YV in-patient list") << "YV" << 0 << QDate(2012, 1, 2) << "frmEntryACR";
        QTest::newRow("all-case-rates date") << "TEST" << 3 << QDate(2011, 9, 1) << "frmEntryACR";
        QTest::newRow("the day before") << "TEST" << 3 << QDate(2011, 8, 31) << "frmEntry";
        // The first day of the forms period already belongs to it: 1 January 2010 gives frmEntry,
        // and one day earlier gives frmOldEntry.
        QTest::newRow("forms date") << "TEST" << 4 << QDate(2010, 1, 1) << "frmEntry";
        QTest::newRow("before the forms date") << "TEST" << 4 << QDate(2009, 12, 31) << "frmOldEntry";
        QTest::newRow("no admission date") << "TEST" << 3 << QDate() << QString();
    }
    // A claim whose admission date cannot be read opens nothing, and the clerk is told why.
    void dataEntryScreenByDate() {
        QFETCH(QString, client);
        QFETCH(int, tab);
        QFETCH(QDate, admitted);
        QFETCH(QString, screen);
        // For the row without a date no admission is stored at all, so the command has nothing to
        // read the date from.
        if (admitted.isValid()) mainfixture::admission("2012000001", "H-1", at(admitted));
        frmMedicare* w = mainfixture::window(client, kFormsIn2010);
        const QString key = "2012000001";
        // The key sits in column 1 on the Computed list (tab 3) and in column 4 on the In-Patient
        // and Posted lists, so the row is shaped to suit the tab.
        page(w, tab, {tab == 3 ? QStringList{"A", key} : QStringList{"A", "", "", "", key}});
        // Drops messages shown while the window and page were set up; what is checked below then
        // comes from the button press.
        scripted::recorder().clear();
        press(w, 3);
        QCOMPARE(requested(), screen.isEmpty() ? QStringList() : QStringList{screen});
        if (!screen.isEmpty()) QCOMPARE(lastRequest(screen), (QVariantMap{{"IdNum", key}}));
        // The audit row is expected in every case, including those where no screen opens, and its
        // key part after the bar stays empty.
        QCOMPARE(auditRows(), QStringList{"Open PhilHealth Data Entry|"});
        // Tells the two silent-looking cases apart. TEST on tab 0 opens nothing and says nothing,
        // so refused is false; TEST on tab 3 without a date opens nothing but must explain itself,
        // so refused is true.
        const bool refused = screen.isEmpty() && (tab != 0 || client == "YV");
        const QString why(
            "The admission date of claim 2012000001 cannot be read, so its entry screen cannot be "
            "chosen. Please check the admission's date in the admission record.");
        // Comparing with refused works both ways: a missing explanation fails, and so does one
        // shown when a screen did open.
        QCOMPARE(scripted::recorder().texts().contains(why), refused);
        for (const scripted::Message& m : scripted::recorder().shown)
            if (m.text == why) QCOMPARE(m.title, QString("Medicare"));
    }

    void directFilers() {
        frmMedicare* w = mainfixture::window();
        page(w, 4, {{"A", "", "", "", "DF000001D"}});
        child::of<QRadioButton>(w, "optPT_", 2)->setChecked(true);
        run(w, "mnuMedicareDataEntry");
        QCOMPARE(lastRequest("frmDirect"), (QVariantMap{{"IdNum", "DF000001D"}}));
        // Direct Filing on the Posted list always starts a new claim; elsewhere it takes the row's claim
        run(w, "mnuDirect");
        QCOMPARE(lastRequest("frmDirect"), (QVariantMap{{"IdNum", "NEW"}}));
        page(w, 1, {{"A", "12000001B"}});
        run(w, "mnuDirect");
        QCOMPARE(lastRequest("frmDirect"), (QVariantMap{{"IdNum", "12000001B"}}));
        // Off the Posted list an empty key cell also falls back to "NEW", so the command never
        // passes an empty IdNum here.
        page(w, 1, {{"", ""}});
        run(w, "mnuDirect");
        QCOMPARE(lastRequest("frmDirect"), (QVariantMap{{"IdNum", "NEW"}}));
    }

    // Messages and screens are listed in the order the test runs the commands: payment entry
    // first, then the reason for underpayment.
    void paymentAndReasonRefuseDirectFilers_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("screens");
        const QString payments = "You can't post payments for direct filers.",
                      reason = "You can't post reason for direct filers.";
        // The blanks around the key check that it is trimmed before it is recognised as a direct
        // filer's; otherwise the trailing blank would hide the final D.
        QTest::newRow("direct filer") << "TEST"
                                      << " DF000001D " << QStringList{payments, reason} << QStringList();
        // Client ZUH may post payments for direct filers, so the payment screen opens, but the
        // reason is still refused.
        QTest::newRow("direct filer at ZUH") << "ZUH"
                                             << "DF000001D" << QStringList{reason} << QStringList{"frmPaymentList"};
        QTest::newRow("in-patient claim")
            << "TEST"
            << " 2012000001 " << QStringList() << QStringList{"frmPaymentList", "frmReason"};
        // The two commands differ on an empty key: payment entry silently does nothing, while the
        // reason screen opens with an empty IdNum.
        QTest::newRow("empty key") << "TEST"
                                   << "" << QStringList() << QStringList{"frmReason"};
    }
    void paymentAndReasonRefuseDirectFilers() {
        QFETCH(QString, client);
        QFETCH(QString, cell);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, screens);
        standIns({"frmPaymentList", "frmReason"});  // not built yet: they would say so
        frmMedicare* w = mainfixture::window(client);
        page(w, 4, {{"A", "", "", "", cell}});
        press(w, 7);
        run(w, "mnuReason");
        QCOMPARE(scripted::recorder().texts(), messages);
        for (const scripted::Message& m : scripted::recorder().shown) {
            QCOMPARE(m.title, QString());
            QCOMPARE(m.icon, ui::Icon::None);
        }
        QCOMPARE(requested(), screens);
        // The screens get the trimmed key even when the cell has blanks around it, as in "
        // 2012000001 ".
        for (const QString& s : screens) QCOMPARE(lastRequest(s), (QVariantMap{{"IdNum", cell.trimmed()}}));
        // payment entry writes its audit row on every list; off the Posted list it does nothing else
        page(w, 3, {{"A", "2012000001"}});
        run(w, "mnuPaymentEntry");
        QVERIFY(ui::screens().requests().isEmpty());
        // One row comes from the button on the Posted list and one from the menu on the Computed
        // list. The reason command adds none.
        QCOMPARE(auditRows(), QStringList({"Open Payment Entry|", "Open Payment Entry|"}));
    }

    void claimForm1EntryIsModelessAndKeepsItsOpenWindow() {
        frmMedicare* w = mainfixture::window();
        page(w, 1, {{"A", " 12000001B"}});
        run(w, "mnuForm1");
        // The globals keep the cell's text exactly, leading blank included, whereas the audit row
        // below holds the trimmed key.
        QCOMPARE(g().Form1SelectionKey, QString(" 12000001B"));
        QCOMPARE(g().Form1SelectedIDNum, QString(" 12000001B"));
        QCOMPARE(ui::screens().requests().size(), 1);
        QCOMPARE(ui::screens().requests()[0].modality, ui::Modality::Modeless);
        // while it is open the keys change and the window comes forward, not loaded again
        page(w, 0, {{"", "", "", "", ""}});
        run(w, "mnuForm1");
        QCOMPARE(g().Form1SelectedIDNum, QString());
        QVERIFY(ui::screens().requests().isEmpty());
        QCOMPARE(auditRows(), QStringList({"Open PhilHealth Form1 Entry|12000001B", "Open PhilHealth Form1 Entry|"}));
        // The window is modeless and outlives the command, so the test closes it itself.
        ui::screens().screen("frmForm1Entry")->close();
    }

    void claimForm5AndCF4TakeTheLastSelectedKey() {
        frmMedicare* w = mainfixture::window();
        // The second row has a name but no key; it is there to show what happens to a remembered
        // key when the selection moves to a row without one.
        page(w, 2, {{"REYES, ANA ", "", "A-1", "2012000001"}, {"CRUZ", "", "", ""}});
        run(w, "ClaimForm5Entry");
        QCOMPARE(request("ClaimForm5").properties, (QVariantMap{{"IdNum", "2012000001"}}));
        QCOMPARE(request("ClaimForm5").modality, ui::Modality::Modeless);
        run(w, "mnuCF4Entry");
        QCOMPARE(lastRequest("frmCF4Entry"), (QVariantMap{{"IdNum", "2012000001"},
                                                          {"StationID", "PHIC"},
                                                          {"Title", "CF4 Entries - 2012000001 REYES, ANA"},
                                                          {"EmployeeCode", "CLERK"}}));
        QCOMPARE(request("frmCF4Entry").modality, ui::Modality::Modal);
        // an empty key cell: the key selected last, and no patient name
        child::of<ListGrid>(w, "flexMSHSubList")->setRow(2);
        // Row 2 is CRUZ's. Its empty key must not replace the remembered 2012000001, and its name
        // must not be joined to another patient's key, so the title ends after the key.
        run(w, "ClaimForm5Entry");
        run(w, "mnuCF4Entry");
        QCOMPARE(lastRequest("ClaimForm5"), (QVariantMap{{"IdNum", "2012000001"}}));
        QCOMPARE(lastRequest("frmCF4Entry").value("Title").toString(), QString("CF4 Entries - 2012000001 "));
        // no key at all: the entry object gets its values and no window opens
        w->SelectedIDNum.clear();
        run(w, "mnuCF4Entry");
        // Four entries from five runs since page(): the last CF4 run, with no key, requested
        // nothing.
        QCOMPARE(requested(), QStringList({"ClaimForm5", "frmCF4Entry", "ClaimForm5", "frmCF4Entry"}));
        // The title is built as "CF4 Entries - ", key, blank, name. With key and name both empty
        // two blanks are left at the end.
        QCOMPARE(CurrentUser().VELQUAClasses().clsCF4().Title, QString("CF4 Entries -  "));
    }

    void slashingAndMaternityEntry() {
        frmMedicare* w = mainfixture::window();
        // The trailing blank shows that both commands hand over the cell's text untrimmed.
        page(w, 3, {{"A", "2012000001 "}});
        run(w, "mnuSlashing");
        run(w, "mnuMaternityEntry");
        QCOMPARE(requested(), QStringList({"frmSlashingInfo", "frmMaternity"}));
        QCOMPARE(lastRequest("frmSlashingInfo"), (QVariantMap{{"IdNum", "2012000001 "}}));
        QCOMPARE(lastRequest("frmMaternity"), (QVariantMap{{"IdNum", "2012000001 "}}));
        // an empty key, and maternity entry on a list it does not serve
        page(w, 0, {{"", "", "", "", "2012000002"}, {"", "", "", "", ""}});
        // The selected row has a key, 2012000002, so the list itself is the reason why no
        // maternity screen opens.
        run(w, "mnuMaternityEntry");
        child::of<ListGrid>(w, "flexMSHList_", 0)->setRow(2);
        run(w, "mnuSlashing");
        QVERIFY(ui::screens().requests().isEmpty());
        // Slashing writes its audit row even when an empty key opens no screen. The description
        // holds the untrimmed key, hence two blanks before the dash, and the key part holds the
        // trimmed one. Maternity entry writes no row.
        QCOMPARE(auditRows(), QStringList({"Adm#: 2012000001  - Open Slashing for Pharmacy|2012000001",
                                           "Adm#:  - Open Slashing for Pharmacy|"}));
    }
};

// The .moc include below has to stay: a Q_OBJECT class defined in a source file needs its
// generated code compiled in the same place.
PHIC_TEST(tst_CommandsEntry)
#include "tst_CommandsEntry.moc"
