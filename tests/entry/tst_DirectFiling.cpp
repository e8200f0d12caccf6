// The direct-filing entry screen: its rules (the direct-filing key, the treatment dates, the waiver's
// values, the form numbers), new filings saved under keys of their own, the TB-DOTS flag, the save of
// an existing claim under its change stamp, the waiver and Claim Form 2 prints; the zip-code searches,
// the doctor search, capitals as typed, the member number's caption and its look-up on leaving the
// box, and the employer's focus flags.
#include "Child.h"
#include "ClaimForm2Hooks.h"
#include "ClaimStore.h"
#include "ComponentData.h"
#include "Components.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "EntrySupport.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ListGrid.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "SearchControls.h"
#include "SearchWindow.h"
#include "TestMain.h"
#include "frmDirect.h"
#include "frmDirectRules.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

// Callers don't delete the screen they get, and they may go on reading it once it has closed:
// newFilingsGetKeysOfTheirOwn takes IdNum() from a window that is no longer visible.
frmDirect* open(const QString& key) {
    ui::screens().open(QStringLiteral("frmDirect"), {{QStringLiteral("IdNum"), key}});
    auto* w = qobject_cast<frmDirect*>(ui::screens().screen(QStringLiteral("frmDirect")));
    // Messages shown while opening are dropped, so a test that counts or compares messages sees
    // just those its own steps cause. A test of the opening itself can't use this helper.
    scripted::recorder().clear();
    return w;
}

// The key is bound as a parameter and matched exactly, without trimming. A key without a claim
// gives an empty recordset, which is how the tests check that nothing was saved under it.
db::Recordset patientRow(const QString& key) {
    return db::shared().query(QStringLiteral("SELECT * FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key});
}

// NEW is searched for along with the DF keys, so a filing saved under the placeholder instead of a
// key of its own would be found too. The order by key matters to callers that compare the list
// with the order in which they saved.
QStringList directKeys() {
    const db::Recordset rs = db::shared().query(QStringLiteral(
        "SELECT IDNum FROM Medicare.tbMedPatient WHERE IDNum LIKE 'DF%' OR IDNum = 'NEW' ORDER BY IDNum"));
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) out << rs.at(r, 0).toString();
    return out;
}

/// Opens the screen on `key`, brings `tab` forward, makes the window the active one (the focus
/// handlers run only there) and drives it while it is shown; it closes without the question.
void drive(const QString& key, int tab, const std::function<void(frmDirect*)>& fn) {
    // The lambda holds fn and tab by reference, so it has to run before drive() returns; that
    // happens inside the open call below. The script must therefore be set first. A check that
    // fails in fn returns from fn alone, and the screen is still marked as saved.
    ui::screens().script(QStringLiteral("frmDirect"), [&](QWidget* s) {
        auto* w = qobject_cast<frmDirect*>(s);
        w->show();
        QApplication::setActiveWindow(w);
        // A failure here leaves the lambda at once: fn doesn't run and EntrySaved stays unset, so
        // the open call ends in the ordinary way of closing.
        QVERIFY(QTest::qWaitForWindowActive(w));
        child::of<QTabWidget>(w, "stMed")->setCurrentIndex(tab);
        fn(w);
        w->EntrySaved = true;
    });
    ui::screens().open(QStringLiteral("frmDirect"), {{QStringLiteral("IdNum"), key}});
}

// Null when no widget of the program has the focus, so callers that use the result directly depend
// on the active window that drive() has waited for.
QWidget* focused() { return QApplication::focusWidget(); }

/// Scripts a search window to pick the first row listed for `pick` (or to close without a pick when
/// it is empty) and records the text it was started with ("-" when it was not opened).
void scriptSearch(const QString& window, const QString& pick, QString* startedWith) {
    *startedWith = QStringLiteral("-");
    // The pointer is kept by the script, so the caller's string has to live until the search has
    // run. Setting "-" beforehand is what tells a search that did not open from one started with
    // empty text.
    ui::screens().script(window, [pick, startedWith](QWidget* f) {
        // The cast is unchecked: the window name passed in must belong to a screen derived from
        // comp::SearchWindow, as the zip and doctor searches are used here.
        auto* win = static_cast<comp::SearchWindow*>(f);
        *startedWith = win->SearchText();
        // Leaving before the select button is pressed is the cancelled search; the starting text
        // has been recorded by then.
        if (pick.isEmpty()) return;
        // The box may already hold the text the search was started with, and the typed pick would
        // otherwise be added to it.
        searchwin::box(win)->clear();
        QTest::keyClicks(searchwin::box(win), pick);
        // Rows count from 1 here, so this is the first match for the typed text; the pick must be
        // specific enough to bring the wanted entry to the top.
        searchwin::list(win)->setRow(1);
        QTest::mouseClick(searchwin::select(win), Qt::LeftButton);
    });
}

// One call of the Claim Form 2 print hook. The form defaults to 0, a number that none of the
// expected forms 3, 4, 7 and 8 uses, so an unset value can't pass for a real one.
struct PrintRequest {
    QString key;
    int form = 0;
};

}  // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each one and around
// each row of a data table. The prints list is filled by the hook that init() installs, so no test
// needs a printer.
class tst_DirectFiling : public QObject {
    Q_OBJECT
    QList<PrintRequest> prints;

private slots:
    // The program's state is global, so it is rebuilt before each test: reset first, then the
    // screens and the clerk's session that the opening depends on. Moving resetProgram() further
    // down would undo what the other calls set up.
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        entryclaims::clerkSession();
        // A client other than ZUH, for which the transmittal categories stay hidden. Tests that
        // need them set the name again before they open the screen.
        g().ClientName = QStringLiteral("TEST");
        prints.clear();
        // The form's values live in one shared object and would otherwise carry over from the test
        // before.
        core::claimForm2Values() = {};
        // The hook replaces the real print and notes the key and form number; its third argument
        // is ignored. It captures this test object, so it must not stay installed longer than the
        // object lives.
        core::claimForm2Printing().PrintClaimForm2 = [this](const QString& key, int form, bool) {
            prints << PrintRequest{key, form};
        };
    }
    // Puts an empty set of hooks back, which also drops the lambda that points to this object.
    void cleanup() { core::claimForm2Printing() = {}; }

    // ---------------------------------------------------------------- the rules

    void directIdnum_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("direct");
        // The rule adds a capital D to the key: 12345 becomes 12345D.
        QTest::newRow("admission number") << "12345"
                                          << "12345D";
        // A key that already ends in D is left alone, so saving a direct filing again doesn't make
        // 777DD of it.
        QTest::newRow("already a direct filing") << "777D"
                                                 << "777D";
        // The test for the ending is case-sensitive: a small d doesn't count as the mark, and the
        // capital is added after it.
        QTest::newRow("small d") << "12d"
                                 << "12dD";
        // Outer blanks are removed before the ending is looked at, and the B of a visit stays in
        // front of the added D.
        QTest::newRow("visit") << " 2001B "
                               << "2001BD";
    }
    void directIdnum() {
        QFETCH(QString, key);
        QFETCH(QString, direct);
        QCOMPARE(entry::directIdnum(key), direct);
    }

    void treatmentDatesText_data() {
        // QFETCH finds a column by name and type, so the column type here has to be the same
        // QList<QDate> that the test fetches.
        QTest::addColumn<QList<QDate>>("dates");
        QTest::addColumn<QString>("text");
        const QDate a(2024, 1, 5), b(2024, 1, 12), c(2024, 1, 19);
        // Without dates the text is empty, not a lone year or separator.
        QTest::newRow("none") << QList<QDate>{} << "";
        QTest::newRow("one") << QList<QDate>{a} << "01/05/2024";
        QTest::newRow("two") << QList<QDate>{a, b} << "01/05 & 01/12/2024";
        // Only the last date carries the year. The last two dates are joined by an ampersand and
        // the ones before by commas, so three dates read 01/05, 01/12 & 01/19/2024.
        QTest::newRow("three") << QList<QDate>{a, b, c} << "01/05, 01/12 & 01/19/2024";
        // Dates are neither sorted nor merged: 19, 5 and 5 January come out in that order, with
        // the repeated day shown twice.
        QTest::newRow("list order, a date twice") << QList<QDate>{c, a, a} << "01/19, 01/05 & 01/05/2024";
    }
    void treatmentDatesText() {
        QFETCH(QList<QDate>, dates);
        QFETCH(QString, text);
        QCOMPARE(direct::treatmentDatesText(dates), text);
    }

    void waiverAmount_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("read");
        QTest::addColumn<double>("amount");
        // An empty box counts as an amount of zero and not as an error, and so does a lone decimal
        // point, which a clerk may leave behind while typing.
        QTest::newRow("empty") << "" << true << 0.0;
        QTest::newRow("a lone point") << "." << true << 0.0;
        QTest::newRow("amount") << "1500.50" << true << 1500.5;
        // Digits followed by a letter are refused as a whole; the leading 12 is not taken as the
        // amount.
        QTest::newRow("no number") << "12a" << false << 0.0;
    }
    void waiverAmount() {
        QFETCH(QString, typed);
        QFETCH(bool, read);
        QFETCH(double, amount);
        // The result is an optional: no value means the text couldn't be read, which keeps it
        // apart from a true zero.
        const auto a = direct::waiverAmount(typed);
        QCOMPARE(a.has_value(), read);
        // The value may be read only when there is one, so the amount is compared just for the
        // readable rows.
        if (read) QCOMPARE(*a, amount);
    }

    // Builds the print's values twice from the same object: first with the kind and the
    // single-receipt flag at their defaults, then as another out-patient treatment. This shows
    // which properties depend on the kind.
    void waiverViewerValues() {
        direct::WaiverPrint p;
        p.idNum = QStringLiteral("DF000001D");
        p.treatmentDates = {QDate(2024, 1, 5), QDate(2024, 1, 12)};
        p.admitted = QDate(2024, 1, 5);
        p.discharged = QDate(2024, 1, 9);
        p.amount = 250;
        // The blanks around the receipt number are there to show that it is trimmed before it
        // reaches the viewer.
        p.refNum = QStringLiteral(" OR-7 ");
        // a confinement: the period, whatever the dates list holds; the number of dates still counts
        QVariantMap m = direct::waiverViewerProperties(p);
        QCOMPARE(m.value("WhatReport").toInt(), 14);
        QCOMPARE(m.value("ReportType").toInt(), 1);
        QCOMPARE(m.value("WaiverType").toString(), QString("CO"));
        // The period comes from the admission and discharge dates, 5 to 9 January, each with its
        // year, and not from the two treatment dates.
        QCOMPARE(m.value("TransDate").toString(), QString("01/05/2024 - 01/09/2024"));
        // The session count is passed as text and is the length of the treatment date list, here
        // two.
        QCOMPARE(m.value("Session").toString(), QString("2"));
        QCOMPARE(m.value("isSingleOR").toBool(), true);
        QCOMPARE(m.value("AmountVariousOR").toDouble(), 250.0);
        QCOMPARE(m.value("RefNum").toString(), QString("OR-7"));
        // For a confinement the examinations property is left out altogether instead of being
        // passed empty.
        QVERIFY(!m.contains("ExamNameVarious"));
        // other out-patient treatment: the examinations and the treatment dates
        p.kind = 3;
        p.singleOR = false;
        p.examinations = QStringLiteral("CT SCAN");
        m = direct::waiverViewerProperties(p);
        // Kind 3 gives report type 4, where the default kind gave 1, and the waiver type changes
        // from CO to OPD with it.
        QCOMPARE(m.value("ReportType").toInt(), 4);
        QCOMPARE(m.value("WaiverType").toString(), QString("OPD"));
        QCOMPARE(m.value("ExamNameVarious").toString(), QString("CT SCAN"));
        // The same date list that was ignored for the confinement now supplies the text, in the
        // format tested by treatmentDatesText.
        QCOMPARE(m.value("TransDate").toString(), QString("01/05 & 01/12/2024"));
        QCOMPARE(m.value("isSingleOR").toBool(), false);
    }

    // ---------------------------------------------------------------- opening

    void newRecord() {
        frmDirect* w = open(QStringLiteral("NEW"));
        // The loader shows the placeholder with a leading blank, so the comparison is exact and
        // other tests trim the box before they compare a key.
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 0)->text(), QString(" NEW"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 1)->text(), QString(" NEW"));
        // Both number boxes are locked, since the key of a new filing is given by the save and not
        // typed by the clerk.
        QVERIFY(!child::of<QLineEdit>(w, "txtPatInfo", 0)->isEnabled());
        QVERIFY(!child::of<QLineEdit>(w, "txtPatInfo", 1)->isEnabled());
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpAdm")->date(), QDate::currentDate());
        // A waiver is offered for a claim that exists, so its tab is missing until the filing has
        // been opened under a key.
        QVERIFY(!child::of<QTabWidget>(w, "stMed")->isTabVisible(frmDirect::kWaiverTab));
        QVERIFY(child::of<QRadioButton>(w, "optTBDotsNo")->isChecked());
        QVERIFY(directKeys().isEmpty());  // opening makes no record
        // the diagnosis grid: five rows of 100 characters; ten doctor rows
        QCOMPARE(child::of<GridEntry>(w, "geDx")->RowCount(), 6);
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->RowCount(), 11);
        // Captions are compared to the letter: the first surgeon's ends in a blank, the third's
        // doesn't.
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(2, 0), QString("Surgeon 1 "));
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(7, 0), QString("Surgeon 3"));
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(10, 0), QString("Anesthesiologist 4"));
    }

    // Only the exact key NEW starts a new filing with the waiver tab hidden. Other spellings
    // follow the path of an ordinary key that happens to have no record.
    void keysThatAreNotNew_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("small letters") << "new";
        QTest::newRow("leading blank") << " NEW";
    }
    void keysThatAreNotNew() {
        QFETCH(QString, key);
        frmDirect* w = open(key);
        // The visible waiver tab is what tells this path from newRecord, because the number box
        // reads the same in both.
        QVERIFY(child::of<QTabWidget>(w, "stMed")->isTabVisible(frmDirect::kWaiverTab));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 0)->text(),
                 QString(" NEW"));  // the new-record display of the loader
    }

    // Closing without a save asks "Are you sure to exit?" with no title of its own; No keeps the screen.
    void closingAsksWithoutATitle() {
        // Declared outside the script so that the screen can be checked again after the open call
        // has ended.
        frmDirect* w = nullptr;
        ui::screens().script(QStringLiteral("frmDirect"), [&](QWidget* s) {
            w = qobject_cast<frmDirect*>(s);
            // Cleared inside the script, when the opening is over, so the count below covers only
            // the questions about closing.
            scripted::recorder().clear();
            // One answer, No, is queued for the first close. The second close finds the queue
            // empty and is allowed to go through.
            scripted::recorder().answers.enqueue(false);
            s->close();
            QVERIFY(s->isVisible());
        });
        ui::screens().open(QStringLiteral("frmDirect"), {{QStringLiteral("IdNum"), QStringLiteral("NEW")}});
        // Two questions: the refused close in the script, and the close that ends the open call.
        QCOMPARE(scripted::recorder().asked.size(), 2);
        for (const scripted::Message& m : scripted::recorder().asked) {
            QCOMPARE(m.text, QString("Are you sure to exit?"));
            QCOMPARE(m.title, QString());
            QCOMPARE(m.icon, ui::Icon::Question);
        }
        // The second close did shut the window, and leaving it this way stored no filing.
        QVERIFY(!w->isVisible());
        QVERIFY(directKeys().isEmpty());
    }

    void emptyMemberTypeListOpens() {
        // With no member types the list box has no entry to select, and the opening must still
        // reach the point where it fills the number boxes.
        db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedType"));
        frmDirect* w = open(QStringLiteral("NEW"));
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->count(), 0);
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 0)->text(), QString(" NEW"));
    }

    void storedClaimLoads() {
        const QString key = entryclaims::storedInPatient();
        // The stored reason is set to NULL on purpose: it must show as an empty box, not stop the
        // load.
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET directFreason = NULL WHERE IDNum = ?"),
                             {key});
        frmDirect* w = open(key);
        // Trimmed because the loader may put a blank in front of the number, as it does with NEW.
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 0)->text().trimmed(), key);
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 2)->text(), QString("DELA CRUZ1"));
        QCOMPARE(child::of<QPlainTextEdit>(w, "txtDirectReason")->toPlainText(), QString());
        QVERIFY(child::of<QTabWidget>(w, "stMed")->isTabVisible(frmDirect::kWaiverTab));
        // the row exists: the TB DOTS tab is hidden, "No" chosen
        QVERIFY(!child::of<QTabWidget>(w, "stMed")->isTabVisible(frmDirect::kTBDotsTab));
        QVERIFY(child::of<QRadioButton>(w, "optTBDotsNo")->isChecked());
    }

    // The doctors grid has two physician rows: a third stored physician is told with that count, and
    // skipped.
    void doctorPastTheGridsRowsIsToldItsKindsCount() {
        const QString key = entryclaims::storedInPatient();
        // Type P3 marks a third physician, one more than the grid has rows for.
        fixture::insert(QStringLiteral("Medicare.tbMedDoctors"),
                        {{"IDNum", key}, {"DocCode", "X31"}, {"DocType", "P3"}, {"DoctorName", "DR. THREE"}});
        // The recorder is cleared before the opening and the screen is opened by hand, since
        // open() would throw away the very message this test looks for.
        scripted::recorder().clear();
        ui::screens().open(QStringLiteral("frmDirect"), {{QStringLiteral("IdNum"), key}});
        auto* w = qobject_cast<frmDirect*>(ui::screens().screen(QStringLiteral("frmDirect")));
        QCOMPARE(scripted::recorder().texts(),
                 QStringList({"The doctors grid holds two physicians; DR. THREE (X31) is not shown there."}));
        QCOMPARE(scripted::recorder().shown[0].title, QString("Medicare"));
        auto* doctors = child::of<GridEntry>(w, "geDoctors");
        // Starts below the heading row and looks at the code column: the extra doctor must not
        // have landed in a row meant for a surgeon or anesthesiologist either.
        for (int r = 1; r < doctors->RowCount(); ++r) QVERIFY(doctors->CellText(r, 1) != QLatin1String("X31"));
    }

    /// The header's options as the save reads them (the family's codes; the screen has no admitting
    /// type, so none is handed over), the hospital number trimmed.
    void headerValues_data() {
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("relationship");
        QTest::addColumn<int>("condition");
        QTest::addColumn<int>("caseType");
        QTest::addColumn<bool>("ptb");
        QTest::addColumn<QString>("codes");  // sex, relationship, condition, case
        // The member's own claim has no relationship code, hence the empty second part. The first
        // case option gives O.
        QTest::newRow("male self discharged A") << 0 << 0 << 0 << 0 << false << "M||D|O";
        QTest::newRow("female spouse expired B PTB") << 1 << 1 << 1 << 1 << true << "F|S|E|I";
        QTest::newRow("child C") << 0 << 2 << 0 << 2 << false << "M|C|D|C";
        QTest::newRow("parent D") << 1 << 3 << 1 << 3 << false << "F|P|E|D";
    }
    void headerValues() {
        QFETCH(int, sex);
        QFETCH(int, relationship);
        QFETCH(int, condition);
        QFETCH(int, caseType);
        QFETCH(bool, ptb);
        QFETCH(QString, codes);
        frmDirect* w = open(entryclaims::storedInPatient());
        (sex == 0 ? child::of<QRadioButton>(w, "optPatMale") : child::of<QRadioButton>(w, "optPatFemale"))
            ->setChecked(true);
        // The options are control arrays, and the row's number picks the button; exclusive radio
        // buttons clear the one chosen by the load.
        child::of<QRadioButton>(w, "optRel", size_t(relationship))->setChecked(true);
        child::of<QRadioButton>(w, "optCondition", size_t(condition))->setChecked(true);
        child::of<QRadioButton>(w, "optCase", size_t(caseType))->setChecked(true);
        (ptb ? child::of<QRadioButton>(w, "optPTBYes") : child::of<QRadioButton>(w, "optPTBNo"))->setChecked(true);
        // Set with blanks on both sides to show that formValues() trims it.
        child::of<QLineEdit>(w, "txtPatInfo", 1)->setText(QStringLiteral(" 12345 "));
        const entry::EntryValues v = w->formValues();
        // Joined with bars so that an empty code keeps its place and a mismatch shows all four
        // codes at once.
        QCOMPARE(QStringList({v.sex, v.relationship, v.condition, v.caseCode}).join('|'), codes);
        QCOMPARE(v.ptb, ptb);
        QCOMPARE(v.hospitalNumber, QString("12345"));
        QCOMPARE(v.admittingTypeCode, QString());
        // The code is turned back into the option's letter: for caseType 1 the code is I, and
        // GetCaseString gives B, the second letter of ABCD.
        QCOMPARE(frmDirect::GetCaseString(v.caseCode), QString("ABCD").mid(caseType, 1));
        // Marked as saved so that the close doesn't stop to ask the clerk.
        w->EntrySaved = true;
        w->close();
    }

    // ---------------------------------------------------------------- saving

    void newFilingsGetKeysOfTheirOwn() {
        QStringList saved;
        // Two filings in a row from the same placeholder: the second must not overwrite the first,
        // so different last names are used to tell the records apart.
        for (const char* name : {"REYES", "SANTOS"}) {
            frmDirect* w = open(QStringLiteral("NEW"));
            child::of<QLineEdit>(w, "txtPatInfo", 2)->setText(QLatin1String(name));
            child::press(w, "cmdSave");
            QVERIFY(w->EntrySaved);
            // A save that succeeds also closes the window, unlike a refused one, which leaves it
            // open.
            QVERIFY(!w->isVisible());
            // The screen has taken over the key it was saved under, so IdNum() no longer gives
            // NEW.
            saved << w->IdNum();
        }
        // The stored keys come back sorted, so this also requires the second filing's key to sort
        // after the first.
        QCOMPARE(directKeys(), saved);
        QCOMPARE(saved.size(), 2);
        QVERIFY(saved[0] != saved[1]);
        for (const QString& key : saved) {
            QVERIFY(key.endsWith('D'));
            // A new filing's key already ends in D, so its direct-filing number is the key itself
            // with nothing added.
            QCOMPARE(patientRow(key).text("DirectIdnum"), key);
        }
        QCOMPARE(patientRow(saved[0]).text("LastName"), QString("REYES"));
        QCOMPARE(patientRow(saved[1]).text("LastName"), QString("SANTOS"));
        // The placeholder must not be left behind as a record of its own.
        QVERIFY(patientRow("NEW").isEmpty());
    }

    void newFilingTakesNothingOfTheClaimOpenedBefore() {
        const QString stored = entryclaims::storedInPatient();
        // Opening the stored claim loads its diagnoses into the shared claim library, which
        // outlives the screen; the returned pointer isn't needed.
        open(stored);
        // Checks that there is something to leak: with an empty library the rest of the test would
        // pass without proving anything.
        QVERIFY(ClaimLibrary().ClaimDiagnoses().ClaimDiagnosisList().Count() > 0);
        frmDirect* w = open(QStringLiteral("NEW"));
        child::of<QLineEdit>(w, "txtPatInfo", 2)->setText(QStringLiteral("REYES"));
        child::press(w, "cmdSave");
        // Blank rows are allowed, so the count takes only rows with a diagnosis; the COALESCE
        // treats NULL like empty text.
        const db::Recordset rs = db::shared().query(
            QStringLiteral(
                "SELECT COUNT(*) AS n FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND COALESCE(Diagnosis, '') <> ''"),
            {w->IdNum()});
        QCOMPARE(rs.integer("n"), 0);
        // The doctors are checked in the same way, by their code.
        QCOMPARE(db::shared()
                     .query(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedDoctors WHERE IDNum = ? AND "
                                           "COALESCE(DocCode, '') <> ''"),
                            {w->IdNum()})
                     .integer("n"),
                 0);
    }

    void tbDotsFlag_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void tbDotsFlag() {
        QFETCH(bool, yes);
        frmDirect* w = open(QStringLiteral("NEW"));
        (yes ? child::of<QRadioButton>(w, "optTBDotsYes") : child::of<QRadioButton>(w, "optTBDotsNo"))->click();
        // Choosing Yes must not bring the TB-DOTS tab into view; the choice is just stored as a
        // flag.
        QVERIFY(!child::of<QTabWidget>(w, "stMed")->isTabVisible(frmDirect::kTBDotsTab));
        child::press(w, "cmdSave");
        // The key is read before the screen is opened again, because w is given a new value below.
        const QString key = w->IdNum();
        QCOMPARE(patientRow(key).integer("isTBDotsPatient"), yes ? 1 : 0);
        w = open(key);
        // Reading the flag back through the screen checks the load as well as the save.
        QCOMPARE(child::of<QRadioButton>(w, "optTBDotsYes")->isChecked(), yes);
        QVERIFY(!child::of<QTabWidget>(w, "stMed")->isTabVisible(frmDirect::kTBDotsTab));
    }

    void existingClaimSavesItsColumns() {
        const QString key = entryclaims::storedInPatient();
        // The switch is on so that the days typed below are accepted and stored.
        g().IsAllowEditPatientDays = true;
        frmDirect* w = open(key);
        // The blanks show that the reason is trimmed on its way to the record.
        child::of<QPlainTextEdit>(w, "txtDirectReason")->setPlainText(QStringLiteral("  ABROAD  "));
        child::of<QLineEdit>(w, "txtDays")->setText(QStringLiteral("6"));
        child::press(w, "cmdSave");
        QVERIFY(w->EntrySaved);
        const db::Recordset row = patientRow(key);
        QCOMPARE(row.text("directFreason"), QString("ABROAD"));
        // The number derived for direct filing goes into its own column, and the claim keeps the
        // key it had: H-numbers and keys in other tables still refer to it.
        QCOMPARE(row.text("DirectIdnum"), key + "D");
        QCOMPARE(row.integer("PatientDays"), 6);
        QCOMPARE(w->IdNum(), key);
    }

    void anotherWorkstationsSaveComesFirst() {
        const QString key = entryclaims::storedInPatient();
        frmDirect* w = open(key);
        // Shown explicitly, so that the later check for a visible window proves that the refused
        // save kept it open.
        w->show();
        child::of<QPlainTextEdit>(w, "txtDirectReason")->setPlainText(QStringLiteral("MINE"));
        // another clerk saved the claim meanwhile
        db::shared().execute(
            QStringLiteral(
                "UPDATE Medicare.tbMedPatient SET ChangeStamp = COALESCE(ChangeStamp, 0) + 5 WHERE IDNum = ?"),
            {key});
        child::press(w, "cmdSave");
        QVERIFY(!w->EntrySaved);
        QVERIFY(w->isVisible());
        // Exactly one message tells the clerk. Its wording is not tested here.
        QCOMPARE(scripted::recorder().shown.size(), 1);
        // The typed reason must not have reached the record, or the other clerk's save would be
        // mixed with this one.
        QCOMPARE(patientRow(key).text("directFreason"), QString());
        w->EntrySaved = true;
        w->close();
    }

    // ---------------------------------------------------------------- prints

    void claimForm2Forms_data() {
        // The form number combines two choices: 3 is the printed form, pre-printed adds 1 and
        // TB-DOTS adds 4, so a pre-printed TB-DOTS form is 3 + 1 + 4 = 8.
        QTest::addColumn<bool>("prePrinted");
        QTest::addColumn<bool>("tbDots");
        QTest::addColumn<int>("form");
        QTest::newRow("printed") << false << false << 3;
        QTest::newRow("pre-printed") << true << false << 4;
        QTest::newRow("printed TB-DOTS") << false << true << 7;
        QTest::newRow("pre-printed TB-DOTS") << true << true << 8;
    }
    void claimForm2Forms() {
        QFETCH(bool, prePrinted);
        QFETCH(bool, tbDots);
        QFETCH(int, form);
        const QString key = entryclaims::storedInPatient();
        // an earlier print of another claim left diagnoses on rows 6 to 20
        for (auto& row : core::claimForm2Values().DiagnosisRowFields) row = {"OTHER", "X00", "", "", "", ""};
        frmDirect* w = open(key);
        // Opens the print options first; the print button that does the work is pressed further
        // down.
        child::press(w, "cmdPrintClaim");
        (prePrinted ? child::of<QRadioButton>(w, "OptPrint", 0) : child::of<QRadioButton>(w, "OptPrint", 1))
            ->setChecked(true);
        (tbDots ? child::of<QRadioButton>(w, "optTBDotsYes") : child::of<QRadioButton>(w, "optTBDotsNo"))
            ->setChecked(true);
        // The item is made by the same function the screen's rules use, so its text can be read
        // back as a date when the print builds its values.
        child::of<QListWidget>(w, "lstTransDates")->addItem(direct::treatmentDateItem(QDate(2024, 1, 5)));
        child::press(w, "cmdPrint");
        QCOMPARE(prints.size(), 1);
        QCOMPARE(prints[0].key, key);
        QCOMPARE(prints[0].form, form);
        const core::ClaimForm2Values& cf2 = core::claimForm2Values();
        QCOMPARE(cf2.PayToText, QString("Pay to the Doctor"));
        QCOMPARE(cf2.PayServiceText, QString("Pay"));
        QCOMPARE(cf2.TransDatesText, QString("01/05/2024"));
        // Indexes 5 to 19 are rows 6 to 20. Clearing them matters because the values object is
        // shared, and a claim with fewer diagnoses would otherwise print those of the claim before
        // it.
        for (size_t r = 5; r < 20; ++r) QCOMPARE(cf2.DiagnosisRowFields[r][0], QString());
        // The print saves the claim first, yet the print options stay in place, so another form
        // can follow.
        QVERIFY(w->EntrySaved);
        QVERIFY(!child::of<QGroupBox>(w, "fraPrint")->isHidden());
        QCOMPARE(patientRow(key).integer("isTBDotsPatient"), tbDots ? 1 : 0);
        // One print leaves one entry in the register for this claim.
        QCOMPARE(
            db::shared()
                .query(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedPrintRegister WHERE IDNum = ?"), {key})
                .integer("n"),
            1);
    }

    // A filing that has not been saved yet has no key to print under. The print must save it first
    // and pass on the key it was given.
    void newFilingPrintsUnderItsKey() {
        frmDirect* w = open(QStringLiteral("NEW"));
        child::press(w, "cmdPrint");
        const QStringList keys = directKeys();
        QCOMPARE(keys.size(), 1);
        QCOMPARE(prints.size(), 1);
        QCOMPARE(prints[0].key, keys[0]);
        // The screen now holds the real key. If it still held NEW, the second print below would
        // file the claim again under another key.
        QCOMPARE(w->IdNum(), keys[0]);
        // a second print saves the same claim again
        child::press(w, "cmdPrint");
        // The same single key after two prints shows that the second one updated the record.
        QCOMPARE(directKeys(), keys);
    }

    void waiverPrint() {
        const QString key = entryclaims::storedInPatient();
        frmDirect* w = open(key);
        child::press(w, "cmdWaiver");
        QVERIFY(!child::of<QGroupBox>(w, "fraWaiver")->isHidden());
        // A lone point is accepted as an amount of zero, the case tested in waiverAmount.
        child::of<QLineEdit>(w, "txtAmount")->setText(QStringLiteral("."));
        child::of<QLineEdit>(w, "txtORNumber")->setText(QStringLiteral("OR-1"));
        // Requests for earlier screens, this one's own opening among them, are removed so that the
        // count below is for the viewer alone.
        ui::screens().clearRequests();
        child::press(w, "cmdPrintWaiver");
        const QList<ui::ScreenRequest>& requests = ui::screens().requests();
        QCOMPARE(requests.size(), 1);
        const QVariantMap& p = requests[0].properties;
        QCOMPARE(requests[0].name, QString("frmView3"));
        QCOMPARE(p.value("WhatReport").toInt(), 14);
        QCOMPARE(p.value("ReportType").toInt(), 1);
        QCOMPARE(p.value("WaiverType").toString(), QString("CO"));
        QCOMPARE(p.value("IdNum").toString(), key);
        QCOMPARE(p.value("AmountVariousOR").toDouble(), 0.0);
        // The first waiver option is a confinement, so the claim's own period is printed: admitted
        // 1 March, discharged 5 March.
        QCOMPARE(p.value("TransDate").toString(), QString("03/01/2024 - 03/05/2024"));
        QVERIFY(!w->EntrySaved);  // the waiver leaves the screen open, its saved flag as it was
    }

    void waiverAmountThatIsNoNumberIsRefused() {
        frmDirect* w = open(entryclaims::storedInPatient());
        // The validator is taken off so that text with two points can stand in the box and the
        // check made by the print itself is the one tested.
        child::of<QLineEdit>(w, "txtAmount")->setValidator(nullptr);
        child::of<QLineEdit>(w, "txtAmount")->setText(QStringLiteral("1.2.3"));
        ui::screens().clearRequests();
        child::press(w, "cmdPrintWaiver");
        QCOMPARE(scripted::recorder().texts(), QStringList{"Please enter the waiver amount as a number."});
        // The message alone isn't enough: the viewer must not be asked for either, since it would
        // print a wrong amount.
        QVERIFY(ui::screens().requests().isEmpty());
    }

    void treatmentDatesListAndDelete() {
        frmDirect* w = open(entryclaims::storedInPatient());
        child::of<QRadioButton>(w, "optWaiver", 1)->click();
        QVERIFY(!child::of<QListWidget>(w, "lstTransDates")->isHidden() || !w->isVisible());
        // Each pass sets the date picker and then adds its date to the list, so the items stand in
        // the order 5, 12, 19.
        for (int day : {5, 12, 19}) {
            child::of<QDateTimeEdit>(w, "dtTransaction")->setDate(QDate(2024, 1, day));
            w->addTreatmentDate();
        }
        // The first and the last item are ticked. Removing the first moves the others up, so a
        // delete that goes on counting from the old positions would take the wrong one or miss the
        // third.
        child::of<QListWidget>(w, "lstTransDates")->item(0)->setCheckState(Qt::Checked);
        child::of<QListWidget>(w, "lstTransDates")->item(2)->setCheckState(Qt::Checked);
        child::press(w, "cmdDelete");
        QCOMPARE(w->treatmentDates(), QList<QDate>{QDate(2024, 1, 12)});
    }

    // ---------------------------------------------------------------- look-ups and focus

    void zipCodes_data() {
        QTest::addColumn<bool>("member");
        QTest::addColumn<bool>("button");  // the "..." button, else Enter in the zip code
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pick");  // what the zip search picks ("" closes it)
        QTest::addColumn<QString>("searchedFor");
        QTest::addColumn<QString>("zip");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("focus");
        // Turns the plain strings of a row into the column types. The order of the arguments has
        // to follow the order of the columns above.
        const auto row = [](const char* name, bool member, bool button, const char* typed, const char* pick,
                            const char* searchedFor, const char* zip, const char* place, const char* focus) {
            QTest::newRow(name) << member << button << QString(typed) << QString(pick) << QString(searchedFor)
                                << QString(zip) << QString(place) << QString(focus);
        };
        const char* mandaue = "MANDAUE CITY, CEBU";
        const char* cebu = "CEBU CITY, CEBU";
        // A known code is answered from the zip table: "-" means that no search opened, the place
        // is filled in and the focus skips the search button.
        row("patient, Enter, known: no search, past the button", false, false, "6014", "", "-", "6014", mandaue,
            "txtPatInfo7");
        // An unknown 9999 opens the search with that code as its starting text, and the picked
        // 6000 replaces it.
        row("patient, Enter, unknown: the search on the typed code", false, false, "9999", "6000", "9999", "6000", cebu,
            "txtPatInfo7");
        // The button searches even when a code has been typed, and the blanks around 60 are
        // removed before it is used as the starting text.
        row("patient, button: the search on the typed code", false, true, " 60 ", "6000", "60", "6000", cebu,
            "txtPatInfo7");
        // The typed 60 stays in the box with the old place beside it, and the focus remains on the
        // button that was clicked.
        row("patient, button, cancelled: nothing changes", false, true, "60", "", "60", "60", "OLD PLACE",
            "cmdFindZip");
        row("member, Enter, known: on to the employer number", true, false, "6014", "", "-", "6014", mandaue,
            "txtEmplrNumber");
        // Here the member's side differs from the patient's: the unknown code is not handed to the
        // search, which starts empty.
        row("member, Enter, unknown: the search from empty", true, false, "9999", "6000", "", "6000", cebu,
            "txtEmplrNumber");
        // The search is also found by place name. After the member's button the focus stays on it,
        // where the patient's side moves on to the next box.
        row("member, button: the search from empty", true, true, "9999", "MANDAUE", "", "6014", mandaue,
            "cmdMemFindZip");
        row("member, button, cancelled: nothing changes", true, true, "9999", "", "", "9999", "OLD PLACE",
            "cmdMemFindZip");
    }
    void zipCodes() {
        QFETCH(bool, member);
        QFETCH(bool, button);
        QFETCH(QString, typed);
        QFETCH(QString, pick);
        QFETCH(QString, searchedFor);
        QFETCH(QString, zip);
        QFETCH(QString, place);
        QFETCH(QString, focus);
        // Just two codes exist, so 9999 is sure to be unknown.
        fixture::zipCode(QStringLiteral("6000"), QStringLiteral("CEBU CITY"), QStringLiteral("CEBU"));
        fixture::zipCode(QStringLiteral("6014"), QStringLiteral("MANDAUE CITY"), QStringLiteral("CEBU"));
        drive(QStringLiteral("NEW"), 0, [&](frmDirect* w) {
            QLineEdit* zipBox =
                member ? child::of<QLineEdit>(w, "txtMember", 3) : child::of<QLineEdit>(w, "txtPatInfo", 5);
            QLineEdit* placeBox =
                member ? child::of<QLineEdit>(w, "txtMember", 4) : child::of<QLineEdit>(w, "txtPatInfo", 6);
            // A marker text that no lookup returns: if it is still there at the end, the place was
            // left untouched.
            placeBox->setText(QStringLiteral("OLD PLACE"));
            zipBox->setFocus();
            zipBox->clear();
            QTest::keyClicks(zipBox, typed);
            QCOMPARE(placeBox->text(), QString("OLD PLACE"));  // typing names no place
            QString started;
            // Scripted before the key or click, because the search runs inside that action and
            // would otherwise wait for a user.
            scriptSearch(QStringLiteral("frmZipSearch"), pick, &started);
            if (button) {
                // the clicked button takes the focus, as the mouse gives it
                QPushButton* find =
                    member ? child::of<QPushButton>(w, "cmdMemFindZip") : child::of<QPushButton>(w, "cmdFindZip");
                find->setFocus(Qt::MouseFocusReason);
                find->click();
            } else
                QTest::keyClick(zipBox, Qt::Key_Return);
            QCOMPARE(started, searchedFor);
            // On a cancelled search this is the typed text; after a pick it is the code of the
            // chosen row.
            QCOMPARE(zipBox->text(), zip);
            QCOMPARE(placeBox->text(), place);
            QCOMPARE(focused()->objectName(), focus);
            // Enter in the member's zip code sends the focus past the employer list button for good
            QCOMPARE(w->ReturnToEmployerNumber, member && !button);
        });
    }

    void doctorSearch_data() {
        QTest::addColumn<QString>("code");   // the code the row holds
        QTest::addColumn<QString>("typed");  // typed into the code cell
        QTest::addColumn<int>("key");        // F3, Enter, or Right (leaving the cell)
        QTest::addColumn<QString>("pick");   // what the doctor search picks ("" closes it)
        QTest::addColumn<QString>("searchedFor");
        QTest::addColumn<QStringList>("row");  // code, name, actual, services
        QTest::addColumn<int>("column");       // the cursor's column after
        const auto row = [](const char* name, const char* code, const char* typed, int key, const char* pick,
                            const char* searchedFor, const QStringList& cells, int column) {
            // The cells are given as code, name, fee and services, the grid's columns 1, 2, 3 and
            // 6.
            QTest::newRow(name) << QString(code) << QString(typed) << key << QString(pick) << QString(searchedFor)
                                << cells << column;
        };
        // On an empty row the search fills in the code and the name, and leaves the fee and
        // services empty.
        const QStringList found{"D21", "DR. TWENTY ONE", "", ""};
        const QStringList empty{"", "", "", ""};
        row("F3 on an empty row: the search from empty", "", "", Qt::Key_F3, "D21", "", found, 1);
        // The typed D2 is not used as the starting text and is replaced by the picked code.
        row("F3 after typing: the search still from empty", "", "D2", Qt::Key_F3, "D21", "", found, 1);
        // With the code erased, F3 clears the whole row and opens no search, although one that
        // would pick D21 is scripted.
        row("F3 after erasing a doctor's code: the row cleared", "D5", "", Qt::Key_F3, "D21", "-", empty, 1);
        row("F3, the search closed: nothing changes", "", "", Qt::Key_F3, "", "", empty, 1);
        // Small letters are found as D21, and the cursor passes over the name to the fee in column
        // 3.
        row("Enter on a known code: no search, on to the fee", "", "d21", Qt::Key_Return, "", "-", found, 3);
        row("Enter on an unknown code: the search on it", "", "NOBO", Qt::Key_Return, "D21", "NOBO", found, 3);
        // With the search closed, NOBO stays in the cell and the rest of the row keeps the earlier
        // doctor's entries. The cursor returns to column 1 so that the code can be corrected.
        row("leaving an unknown code, the search closed: back on the code", "D5", "NOBO", Qt::Key_Right, "", "NOBO",
            {"NOBO", "DR. FIVE", "500", "DAILY VISIT"}, 1);
        // Only the name follows the new code; the fee of 500 and the services already entered
        // belong to the row and are kept. The cursor goes one column to the right.
        row("leaving a known code: its name", "D5", "D21", Qt::Key_Right, "", "-",
            {"D21", "DR. TWENTY ONE", "500", "DAILY VISIT"}, 2);
    }
    void doctorSearch() {
        QFETCH(QString, code);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, pick);
        QFETCH(QString, searchedFor);
        QFETCH(QStringList, row);
        QFETCH(int, column);
        // Both doctors are stored before the screen opens. NOBO is not, which makes it the unknown
        // code of the table.
        fixture::doctor(QStringLiteral("D21"), QStringLiteral("DR. TWENTY ONE"));
        fixture::doctor(QStringLiteral("D5"), QStringLiteral("DR. FIVE"));
        drive(QStringLiteral("NEW"), 3, [&](frmDirect* w) {
            GridEntry* docs = child::of<GridEntry>(w, "geDoctors");
            const int r = 5;  // "Surgeon 2"
            // Rows without a code start empty; the others are filled as if doctor D5 had been
            // entered before.
            if (!code.isEmpty())
                for (const auto& [c, text] : {std::pair{1, code},
                                              {2, QStringLiteral("DR. FIVE")},
                                              {3, QStringLiteral("500")},
                                              {6, QStringLiteral("DAILY VISIT")}})
                    docs->setCellText(r, c, text);
            docs->SetFocus();
            // The row and column are set after the focus, so that the keys below act on this cell.
            docs->setCurrentRow(r);
            docs->setCurrentColumn(1);
            // Erasing needs a key of its own: with no typed text the loop below sends nothing, and
            // the code would stand as if it had not been touched.
            if (typed.isEmpty() && !code.isEmpty())
                QTest::keyClick(docs->view(), Qt::Key_Backspace);  // the code erased, nothing typed
            // Keys go to the grid's view one at a time, which opens the cell for editing as a
            // clerk's typing does.
            for (const QChar ch : typed) QTest::keyClick(docs->view(), ch.toLatin1());
            QString started;
            scriptSearch(QStringLiteral("frmDoctorSearch"), pick, &started);
            QTest::keyClick(docs->view(), Qt::Key(key));
            QCOMPARE(started, searchedFor);
            QCOMPARE(
                (QStringList{docs->CellText(r, 1), docs->CellText(r, 2), docs->CellText(r, 3), docs->CellText(r, 6)}),
                row);
            QCOMPARE(docs->CurrentRow(), r);
            QCOMPARE(docs->CurrentColumn(), column);
        });
    }

    void memberNumberCaption_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<int>("chosen");  // the clerk's choice of member type (-1 none)
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("transmittalShown");
        QTest::addColumn<QString>("thirdCategory");
        // With -1 no choice is made, so this row checks the caption set by the opening itself.
        QTest::newRow("opening: the first type") << "TEST" << -1 << "SSS #" << false << "Self Employed";
        QTest::newRow("chosen by the clerk") << "TEST" << 2 << "OWWA #" << false << "Self Employed";
        // The transmittal group depends on both the client and the type: ZUH shows it for the
        // first two types, SSS and GSIS, and hides it for INDIGENT.
        QTest::newRow("ZUH, SSS: the transmittal category") << "ZUH" << 0 << "SSS #" << true << "Self Employed";
        // The third option changes its caption to Indigent for GSIS alone; with SSS it reads Self
        // Employed.
        QTest::newRow("ZUH, GSIS: indigent") << "ZUH" << 1 << "GSIS #" << true << "Indigent";
        QTest::newRow("ZUH, another type: no category") << "ZUH" << 3 << "INDIGENT #" << false << "Self Employed";
    }
    void memberNumberCaption() {
        QFETCH(QString, client);
        QFETCH(int, chosen);
        QFETCH(QString, caption);
        QFETCH(bool, transmittalShown);
        QFETCH(QString, thirdCategory);
        // Set before the opening, since that already decides what is shown.
        g().ClientName = client;
        frmDirect* w = open(QStringLiteral("NEW"));
        if (chosen >= 0) {
            child::of<QComboBox>(w, "cmbType")->setCurrentIndex(chosen);
            // QComboBox emits activated() for a user's choice and not for setCurrentIndex(), so
            // the signal is sent by hand to run the screen's handler.
            emit child::of<QComboBox>(w, "cmbType")->activated(chosen);
        }
        QCOMPARE(child::of<QLabel>(w, "lblMember0")->text(), caption);
        // The buddy is the box that the label's shortcut leads to. The cast gives both sides the
        // same pointer type, which QCOMPARE needs.
        QCOMPARE(child::of<QLabel>(w, "lblMember0")->buddy(),
                 static_cast<QWidget*>(child::of<QLineEdit>(w, "txtMemNumber")));
        // isHidden() tells whether the group itself was hidden, so the check holds even though its
        // window is not on the screen.
        QCOMPARE(!child::of<QGroupBox>(w, "fraTrans")->isHidden(), transmittalShown);
        QCOMPARE(child::of<QRadioButton>(w, "optOptions", 2)->text(), thirdCategory);
    }

    // The member type is chosen from the list: typed letters choose nothing (an "O" leaves GSIS, not
    // OWWA), the arrows still do, and the save stores the type the clerk chose.
    void memberTypeTakesNoTyping() {
        const QString key = entryclaims::storedInPatient();  // member type 2, GSIS
        drive(key, 0, [&](frmDirect* w) {
            auto* type = child::of<QComboBox>(w, "cmbType");
            type->setFocus();
            QCOMPARE(type->currentText(), QString("GSIS"));
            // A plain combo box would jump to the entry that starts with the typed letter; here
            // OWWA must not be taken by a stray key.
            QTest::keyClicks(type, QStringLiteral("O"));
            QCOMPARE(type->currentText(), QString("GSIS"));
            // The arrow key moves from GSIS to the next entry, OWWA, so the keyboard still works
            // for a deliberate choice.
            QTest::keyClick(type, Qt::Key_Down);
            QCOMPARE(type->currentText(), QString("OWWA"));
            QTest::keyClicks(type, QStringLiteral("SI"));
            QCOMPARE(type->currentText(), QString("OWWA"));
            QCOMPARE(child::of<QLabel>(w, "lblMember0")->text(), QString("OWWA #"));
            child::press(w, "cmdSave");
            // The messages shown so far are printed if the save fails, which tells why it was
            // refused.
            QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        });
        // The stored type counts from 1: OWWA is entry 2 of the list and is saved as 3.
        QCOMPARE(patientRow(key).text("MemberType").trimmed(), QString("3"));
    }

    // The charges grid of a direct filing only totals: an edit leaves the typed Patient Claim of rows 1
    // to 4, whatever the automatic-compute switches say.
    void chargesEditOnlyTotals_data() {
        QTest::addColumn<bool>("ptb");
        QTest::newRow("entry automatic compute") << false;
        QTest::newRow("PTB, direct automatic compute") << true;
    }
    void chargesEditOnlyTotals() {
        QFETCH(bool, ptb);
        // Both switches are on in both rows, so a calculation that wrongly obeys either of them
        // would change the cells under test.
        g().isAllowEntryAutomaticCompute = true;
        g().isAllowDirectAutomaticCompute = true;
        drive(entryclaims::storedInPatient(), 2, [&](frmDirect* w) {
            child::of<QRadioButton>(w, ptb ? "optPTBYes" : "optPTBNo")->setChecked(true);
            GridEntry* charges = child::of<GridEntry>(w, "geCharges");
            // Enter ends the edit, and with it the cell's handler runs; without that key the
            // totals would not be up to date.
            const auto type = [&](int row, int col, const char* keys) {
                charges->setCurrentRow(row);
                charges->setCurrentColumn(col);
                QTest::keyClicks(charges->view(), QLatin1String(keys));
                QTest::keyClick(charges->view(), Qt::Key_Return);
            };
            type(1, 3, "75");
            type(2, 3, "12.50");
            // The texts are noted after the grid has formatted them, so the later comparison is
            // not upset by how 75 is displayed.
            const QString room = charges->CellText(1, 3), drugs = charges->CellText(2, 3);
            QCOMPARE(entrysupport::cellValue(room), Money::fromText("75"));
            // These edits are in columns 1 and 2 of the same rows, the place from which an
            // automatic calculation would rewrite column 3.
            type(1, 1, "1000");
            type(2, 2, "3");
            QCOMPARE(charges->CellText(1, 3), room);
            QCOMPARE(charges->CellText(2, 3), drugs);
            // the total row follows every column
            for (int c = 1; c <= 3; ++c) {
                Money sum;
                // Row 6 must hold the sum of rows 1 to 5. Adding as Money avoids the rounding
                // errors of floating-point numbers.
                for (int r = 1; r <= 5; ++r) sum += entrysupport::cellValue(charges->CellText(r, c));
                QCOMPARE(entrysupport::cellValue(charges->CellText(6, c)), sum);
            }
            // Shows that the edit itself arrived; otherwise the unchanged cells above would prove
            // nothing.
            QCOMPARE(entrysupport::cellValue(charges->CellText(1, 1)), Money::fromText("1000"));
        });
    }

    void storedTransmittalCategoryKept() {
        // a stored category of a member type without categories is chosen all the same, so the save
        // writes it back unchanged
        g().ClientName = QStringLiteral("ZUH");
        const QString key = entryclaims::storedInPatient();
        // Type 3 is OWWA, which has no categories of its own, and P is the category stored with it
        // all the same.
        db::shared().execute(
            QStringLiteral("UPDATE Medicare.tbMedPatient SET TransMemberType = 'P', MemberType = '3' WHERE IDNum = ?"),
            {key});
        frmDirect* w = open(key);
        QCOMPARE(child::of<QLabel>(w, "lblMember0")->text(), QString("OWWA #"));
        // The option of the stored category is ticked because the save reads the category from the
        // options; without it P would be lost.
        QVERIFY(child::of<QRadioButton>(w, "optOptions", 1)->isChecked());
        QVERIFY(!child::of<QGroupBox>(w, "fraTrans")->isHidden());  // shown at the end of the opening whatever the type
        child::press(w, "cmdSave");
        QVERIFY(w->EntrySaved);
        QCOMPARE(patientRow(key).text("TransMemberType"), QString("P"));
    }

    void typedInCapitals_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("patient's last name") << "txtPatInfo2"
                                             << "dela cruz"
                                             << "DELA CRUZ";
        // The patient's zip code takes letters and turns them into capitals, whereas the member's
        // box below drops what is not a digit.
        QTest::newRow("patient's zip code: capitals") << "txtPatInfo5"
                                                      << "60a"
                                                      << "60A";
        QTest::newRow("member number") << "txtMemNumber"
                                       << "01-abc"
                                       << "01-ABC";
        QTest::newRow("member's first name") << "txtMember7"
                                             << "rosa"
                                             << "ROSA";
        // From 6a0-1 4 the letter, the dash and the blank are dropped as they are typed, which
        // leaves 6014.
        QTest::newRow("member's zip code: digits only") << "txtMember3"
                                                        << "6a0-1 4"
                                                        << "6014";
        QTest::newRow("employer number") << "txtEmplrNumber"
                                         << "emp-9"
                                         << "EMP-9";
        QTest::newRow("employer's name") << "txtMember5"
                                         << "acme corp"
                                         << "ACME CORP";
    }
    void typedInCapitals() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        drive(QStringLiteral("NEW"), 0, [&](frmDirect* w) {
            // Looked up by the full object name, number included, since the data table names the
            // box as text. The check for null comes before the first use.
            auto* edit = w->findChild<QLineEdit*>(box);
            QVERIFY(edit);
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(0);
            edit->setFocus();
            edit->clear();
            // Typed key by key, because the capitals and the digits-only rule apply to typing;
            // setting the text would not show the same thing.
            QTest::keyClicks(edit, typed);
            QCOMPARE(edit->text(), shown);
        });
    }
};

// The class with Q_OBJECT is defined in this source, so the .moc file has to be included here,
// after the definition it refers to.
PHIC_TEST(tst_DirectFiling)
#include "tst_DirectFiling.moc"
