// The old-format entry screen: opening stored and new claims, its handlers, the save's own statements
// under the old format's options in one transaction, and Claim Form 2 by its form numbers.
#include "Child.h"
#include "ClaimForm2Hooks.h"
#include "ComponentData.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "EntrySupport.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Procedures.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmOldEntry.h"
#include "procedures/Registration.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

// Drives the old-format entry screen against the test database: the tests store or list a claim
// through entryclaims, open frmOldEntry on it, set widgets and press buttons, then read the
// tables, the recorded messages or the recorded procedure calls. This helper clears the recorder
// once the screen is open, so later checks see just what the test itself caused. Tests that need
// the focus use drive, which works inside the screen's script. Procedures and the print hook that
// a test replaces stay replaced until cleanup. Setting EntrySaved before close keeps the exit
// question away.
frmOldEntry* open(const QString& key) {
    ui::screens().open(QStringLiteral("frmOldEntry"), {{QStringLiteral("IdNum"), key}});
    auto* w = qobject_cast<frmOldEntry*>(ui::screens().screen(QStringLiteral("frmOldEntry")));
    scripted::recorder().clear();
    return w;
}

/// Opens the screen on a claim as the active window (the focus moves only there) and drives it while
/// it is shown; the screen is closed without the question afterwards.
void drive(const QString& key, const std::function<void(frmOldEntry*)>& fn) {
    // The script must be in place before the screen is opened, since opening runs it. The lambda
    // holds fn by reference, which works because the script has run by the time open returns.
    ui::screens().script(QStringLiteral("frmOldEntry"), [&](QWidget* s) {
        auto* w = qobject_cast<frmOldEntry*>(s);
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // A check that fails inside fn returns from fn alone, so the screen is still marked as
        // saved and closed below.
        fn(w);
        w->EntrySaved = true;
        w->close();
    });
    ui::screens().open(QStringLiteral("frmOldEntry"), {{QStringLiteral("IdNum"), key}});
}

/// Counts the Tab keys that reach a widget while it holds the focus.
class TabSpy : public QObject {
public:
    // The widget becomes the spy's QObject parent and deletes it, so a test creates the spy with
    // new and does not delete it.
    explicit TabSpy(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    int tabs = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // A key press that a focused child ignores is passed up to its parents; asking for the
        // focus keeps such a press from being counted. The constructor installs the filter on a
        // widget, so the cast of o holds.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab &&
            static_cast<QWidget*>(o)->hasFocus())
            ++tabs;
        // False lets the key go on to the widget, so counting it does not change where the focus
        // moves.
        return false;
    }
};

// Gives the first column of the first row, so a query should name the one column it wants. The
// text "<no row>" keeps a missing row apart from an empty stored value.
QString text(const QString& sql, const QVariantList& params = {}) {
    const db::Recordset rs = db::shared().query(sql, params);
    return rs.isEmpty() ? QStringLiteral("<no row>") : rs.text(rs.columns().value(0));
}

/// Every row of the tables a save writes, as text.
QStringList savedRows() {
    // Whole tables are read, not one claim, so a stray write to another claim shows too. A SELECT
    // without ORDER BY promises no order, hence the sort: lists taken before and after then
    // compare equal if nothing was written.
    QStringList out;
    for (const char* table : {"Medicare.tbMedPatient", "Medicare.tbMedDoctors", "Medicare.tbMedDiagnosis",
                              "Medicare.tbMedActual", "Medicare.tbMedMember", "Medicare.tbMedPrintRegister"}) {
        const db::Recordset rs = db::shared().query(QStringLiteral("SELECT * FROM ") + QLatin1String(table));
        for (const QVariantList& r : rs.rows()) {
            QStringList cells;
            for (const QVariant& v : r) cells << v.toString();
            out << QLatin1String(table) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    }
    out.sort();
    return out;
}

// One call of a recorded procedure, with its arguments copied in order so that a test can check
// them by position after the save.
struct Call {
    QString procedure;
    QVariantList args;
};

}  // namespace

// The recorded calls and prints are members because the replaced procedures and the print hook
// hold this and fill them while the screen is working. Both lists are emptied in init, so a test
// counts only its own.
class tst_OldFormatEntry : public QObject {
    Q_OBJECT
    QList<Call> calls;
    // The claim's key and the form number of each print, in the order they were asked for.
    QList<std::pair<QString, int>> prints;

    /// The screen's own procedures record their arguments and write nothing.
    void recordOwnProcedures() {
        // Adding a procedure under a registered name takes the place of the one before. Tests that
        // use this read the arguments from calls; in the tables they can find only what the save
        // writes by other statements.
        for (const char* name : {"Medic_SaveDiagnosis", "Medic_SavePhysicianInfo"})
            db::ProcedureRegistry::instance().add(QLatin1String(name),
                                                  [this, name](db::Connection&, const db::ProcArgs& a) {
                                                      QVariantList args;
                                                      for (int i = 0; i < a.count(); ++i) args << a.at(i);
                                                      calls << Call{QLatin1String(name), args};
                                                      return db::Recordset();
                                                  });
    }

private slots:
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        entryclaims::clerkSession();
        g().ClientName = QStringLiteral("TEST");
        calls.clear();
        prints.clear();
        core::claimForm2Values() = {};
        // Printing ends in this hook, which notes the key and the form number and leaves the third
        // argument out.
        core::claimForm2Printing().PrintClaimForm2 = [this](const QString& key, int form, bool) {
            prints << std::make_pair(key, form);
        };
    }
    void cleanup() {
        // The print hook holds this, so it is taken out when the test ends. The two register calls
        // then put back the procedures a test replaced; one left behind would answer in the next
        // test and could write to the locals of a test that is over.
        core::claimForm2Printing() = {};
        database::procedures::registerNewFormatEntry(db::ProcedureRegistry::instance());
        database::procedures::registerEntry(db::ProcedureRegistry::instance());
    }

    // ---------------------------------------------------------------- opening

    void storedClaimOpensOnItsGrids() {
        const QString key = entryclaims::storedInPatient();
        frmOldEntry* w = open(key);
        QCOMPARE(w->windowTitle(), QString("Medicare Data Entry"));
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 0)->text(), key);
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 2)->text(), QString("DELA CRUZ1"));
        // the grids of the old format: 20 diagnosis rows, P, S, A × 5, the charges with their total
        QCOMPARE(child::of<GridEntry>(w, "geDx")->RowCount(), 20);
        // Five places for each of three roles make 15 rows, and the caption row makes 16. The 20
        // rows of the diagnosis grid include its caption row as well, so 19 take a diagnosis.
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->RowCount(), 16);
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(2, 0), QString("Surgeon 1 "));
        QCOMPARE(child::of<GridEntry>(w, "geCharges")->CellText(6, 0), QString("TOTAL"));
        QVERIFY(!child::of<QDateTimeEdit>(w, "dtpAdm")->isEnabled());
        QVERIFY(!child::of<QDateTimeEdit>(w, "dpDcrTime")->isEnabled());
        QVERIFY(child::of<QGroupBox>(w, "fraPrint")->isHidden());
        QCOMPARE(child::of<QLabel>(w, "lblMember0")->text(), child::of<QComboBox>(w, "cmbType")->currentText() + " #");
        w->EntrySaved = true;
        w->close();
    }

    // A stored claim without its admission date shows no date and no days, never 01/01/1900 and the
    // days since then.
    void openingAFiledClaimWritesItsFlagOnceMore_data() {
        QTest::addColumn<int>("filed");
        QTest::addColumn<QList<int>>("written");
        QTest::newRow("filed") << 1 << QList<int>{1};
        QTest::newRow("not filed") << 0 << QList<int>{};
    }
    void openingAFiledClaimWritesItsFlagOnceMore() {
        QFETCH(int, filed);
        QFETCH(QList<int>, written);
        const QString key = entryclaims::storedInPatient();
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET isFiled = ? WHERE IDNum = ?"),
                             {filed, key});
        QList<int> statements;
        QStringList keys;
        // The replacement is set before the screen is opened, because the write to be caught
        // happens during the opening. Its lambda refers to the two local lists and may be called
        // only while this test runs.
        db::ProcedureRegistry::instance().add(QStringLiteral("Medic_UpdatePatientFiledStatus"),
                                              [&](db::Connection&, const db::ProcArgs& a) {
                                                  keys << a.text(0);
                                                  statements << a.integer(1);
                                                  return db::Recordset();
                                              });
        frmOldEntry* w = open(key);
        QCOMPARE(child::of<QCheckBox>(w, "chkFiled")->isChecked(), filed == 1);
        QCOMPARE(statements, written);
        // One key for each expected write: the filed claim gives a single call with its own key,
        // the other gives none, so a claim that is not filed gets no flag written by being opened.
        QCOMPARE(keys, QStringList(written.size(), key));
    }

    void aStoredClaimWithoutAdmissionDateShowsItBlank() {
        const QString key = entryclaims::storedInPatient();
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET AdmDate = NULL WHERE IDNum = ?"), {key});
        frmOldEntry* w = open(key);
        // A blank picker may still show spaces, hence the trim. The days must stay empty too,
        // although the discharge date is there.
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpAdm")->text().trimmed(), QString());
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString());
        QVERIFY(!child::of<QDateTimeEdit>(w, "dtpDcr")->text().trimmed().isEmpty());
        w->EntrySaved = true;
        w->close();
    }

    void closingAsksUnlessSaved() {
        const QString key = entryclaims::storedInPatient();
        frmOldEntry* w = nullptr;
        ui::screens().script(QStringLiteral("frmOldEntry"), [&](QWidget* s) {
            w = qobject_cast<frmOldEntry*>(s);
            // Cleared inside the script, so the questions counted below start with this close.
            // Just one answer, No, is queued.
            scripted::recorder().clear();
            scripted::recorder().answers.enqueue(false);
            s->close();
            QVERIFY(s->isVisible());  // "No" keeps it open
        });
        ui::screens().open(QStringLiteral("frmOldEntry"), {{QStringLiteral("IdNum"), key}});
        // The first question belongs to the close in the script and takes the queued No. The
        // second comes after it, with no answer left in the queue, and this time the screen does
        // close.
        QCOMPARE(scripted::recorder().asked.size(), 2);
        QCOMPARE(scripted::recorder().asked[0].text, QString("Are you sure to exit?"));
        QVERIFY(!w->isVisible());
    }

    void listedDoctorsTakeTheirRows_data() {
        QTest::addColumn<bool>("inPatient");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QList<int>>("rows");
        // The roles repeat in the order P, S, A, so the nth doctor of a role stands on 3 × (n − 1)
        // plus 1, 2 or 3: S2 gives 3 + 2 = 5, and P5 further down gives 3 × 4 + 1 = 13.
        QTest::newRow("confinement P S A P2 S2 A2")
            << true << QStringList{"P", "S", "A", "P2", "S2", "A2"} << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("confinement: the fourth anesthesiologist A4")
            << true << QStringList{"A", "A2", "A3", "A4"} << QList<int>{3, 6, 9, 12};
        // On a visit the bare letter is enough: the second and third S go by their position to 3 +
        // 2 = 5 and 6 + 2 = 8.
        QTest::newRow("visit S S S") << false << QStringList{"S", "S", "S"} << QList<int>{2, 5, 8};
        QTest::newRow("confinement: five physicians")
            << true << QStringList{"P", "P2", "P3", "P4", "P5"} << QList<int>{1, 4, 7, 10, 13};
    }
    void listedDoctorsTakeTheirRows() {
        QFETCH(bool, inPatient);
        QFETCH(QStringList, types);
        QFETCH(QList<int>, rows);
        const QString key = inPatient ? entryclaims::newInPatient() : entryclaims::newOutPatient();
        // The doctors are coded D1, D2 and so on in list order, so the row expected for type i
        // must show the code with number i + 1.
        for (int i = 0; i < types.size(); ++i) {
            const QString code = QStringLiteral("D%1").arg(i + 1);
            fixture::doctor(code, QStringLiteral("DR. %1").arg(i + 1));
            entryclaims::computedDoctor(key, code, types[i]);
        }
        frmOldEntry* w = open(key);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(rows[i], 1), QStringLiteral("D%1").arg(i + 1));
        // a confinement's physicians carry the stay as their services
        if (inPatient && types.first() == "P")
            QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(1, 6),
                     QString("DAILY VISIT 04/10/2024-04/13/2024"));
        // the stay goes on the rows of physicians 2 to 4 without "DAILY VISIT", not on a fifth's
        for (int i = 1; i < rows.size() && types[i].startsWith('P'); ++i)
            QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CellText(rows[i], 6),
                     rows[i] == 13 ? QString() : QString("04/10/2024-04/13/2024"));
        QVERIFY(!child::of<QDateTimeEdit>(w, "dtpDcr")->isEnabled());
        QCOMPARE(child::of<QGroupBox>(w, "fraCondition")->isEnabled(), inPatient);
        w->EntrySaved = true;
        w->close();
    }

    // A listed doctor whose type has no row in its place is told to the clerk, not dropped unseen;
    // the doctors placed around it keep their rows.
    void listedDoctorWithoutARowIsTold() {
        const QString key = entryclaims::newInPatient();
        // S2 is the first surgeon in the list and so has no row, while P takes row 1 and A row 3
        // on either side of it.
        const QStringList types{"P", "S2", "A"};
        for (int i = 0; i < types.size(); ++i) {
            const QString code = QStringLiteral("D%1").arg(i + 1);
            fixture::doctor(code, QStringLiteral("DR. %1").arg(i + 1));
            entryclaims::computedDoctor(key, code, types[i]);
        }
        // The helper open would not do here: it clears the recorder after opening, and the message
        // to be checked comes while the screen opens.
        scripted::recorder().clear();
        ui::screens().open(QStringLiteral("frmOldEntry"), {{QStringLiteral("IdNum"), key}});
        auto* w = qobject_cast<frmOldEntry*>(ui::screens().screen(QStringLiteral("frmOldEntry")));
        QCOMPARE(
            scripted::recorder().texts(),
            QStringList{"The doctors grid has no row for DR. 2 (D2), listed as S2; the doctor is not shown there."});
        QCOMPARE(scripted::recorder().shown.value(0).title, QString("Medicare"));
        const GridEntry* docs = child::of<GridEntry>(w, "geDoctors");
        QCOMPARE(docs->CellText(1, 1), QString("D1"));
        QCOMPARE(docs->CellText(3, 1), QString("D3"));
        // The search takes in every row, the caption row too, so the doctor cannot have landed on
        // another role's row unnoticed.
        for (int r = 0; r < docs->RowCount(); ++r) QVERIFY(docs->CellText(r, 1) != QLatin1String("D2"));
        w->EntrySaved = true;
        w->close();
    }

    // ---------------------------------------------------------------- handlers

    void ageStepper_data() {
        QTest::addColumn<QString>("age");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        QTest::newRow("1 down") << "1" << false << "0";
        QTest::newRow("0 down stays") << "0" << false << "0";
        // An empty age counts as 0, so up gives 1. In "5M" only the leading digits count: 5 steps
        // down to 4 and the unit is lost.
        QTest::newRow("empty up") << "" << true << "1";
        QTest::newRow("5M down drops the unit") << "5M" << false << "4";
    }
    void ageStepper() {
        QFETCH(QString, age);
        QFETCH(bool, up);
        QFETCH(QString, after);
        frmOldEntry* w = open(entryclaims::storedInPatient());
        child::of<QLineEdit>(w, "txtPatInfo", 7)->setText(age);
        up ? w->UpDownAge_UpClick() : w->UpDownAge_DownClick();
        QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 7)->text(), after);
        w->EntrySaved = true;
        w->close();
    }

    void codeConversions() {
        QCOMPARE(frmOldEntry::GetRelString("S"), QString("Spouse"));
        // The relation codes are matched by case, and a code that is not known gives an empty
        // string and no message.
        QCOMPARE(frmOldEntry::GetRelString("s"), QString());
        QCOMPARE(frmOldEntry::GetCaseString("I"), QString("B"));
        QCOMPARE(frmOldEntry::GetCaseString("A"), QString());
        frmOldEntry* w = open(entryclaims::storedInPatient());
        // Qt keeps the checked button of an exclusive group checked, so the exclusivity goes off
        // first; otherwise one condition would stay chosen and the empty answer of GetCondition
        // could not be reached.
        for (QRadioButton* b : child::all<QRadioButton>(w, "optCondition", 2))
            b->setAutoExclusive(false), b->setChecked(false);
        QCOMPARE(w->GetCondition(), QString());
        child::of<QRadioButton>(w, "optCase", 3)->setChecked(true);
        QCOMPARE(w->GetCase(), QString("D"));
        w->EntrySaved = true;
        w->close();
    }

    void chargesPatientShare() {
        // With both switches on, the result does not depend on which of the two this claim's share
        // goes by.
        g().isAllowEntryAutomaticCompute = true;
        g().isAllowDirectAutomaticCompute = true;
        frmOldEntry* w = open(entryclaims::storedInPatient());
        child::of<GridEntry>(w, "geCharges")->setCellText(3, 1, QStringLiteral("1000"));
        child::of<GridEntry>(w, "geCharges")->setCellText(3, 2, QStringLiteral("250.5"));
        // The cells were filled from code, so the handler is called by hand. In row 3 it must give
        // 1000 − 250.5 = 749.50, with two decimals.
        w->geCharges_CellChanged();
        QCOMPARE(child::of<GridEntry>(w, "geCharges")->CellText(3, 3), QString("749.50"));
        w->EntrySaved = true;
        w->close();
    }

    // "Update" passes the code as it stands, an empty one too, and says "Membership updated.".
    void admittingTypeTakesAnyCode_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("empty") << "";
        QTest::newRow("not in the table, small letters") << "zz";
    }
    void admittingTypeTakesAnyCode() {
        QFETCH(QString, code);
        const QString key = entryclaims::storedInPatient();
        frmOldEntry* w = open(key);
        child::of<QLineEdit>(w, "txtMedCode")->setText(code);
        child::press(w, "cmdUpdateMedicare");
        QCOMPARE(scripted::recorder().texts(), QStringList{"Membership updated."});
        QCOMPARE(scripted::recorder().shown[0].title, QString("MESSAGE"));
        // The code is stored in capitals, so zz must come back as ZZ. For the empty code the
        // answer must be empty text and not "<no row>", which also shows that the patient's row is
        // still there.
        QCOMPARE(text("SELECT MedicareType FROM Patient_Data.tbPatient WHERE IDNum = ?", {key}), code.toUpper());
        w->EntrySaved = true;
        w->close();
    }

    // The admission diagnosis takes several lines: a text with a line break (typed, then pasted) is
    // saved and shown again whole.
    void admissionDiagnosisOfSeveralLinesRoundTrips() {
        const QString key = entryclaims::storedInPatient();
        drive(key, [&](frmOldEntry* w) {
            // A widget on a tab that is not shown cannot take the focus, so the tab is changed
            // before the box is used.
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(1);
            auto* box = child::of<QPlainTextEdit>(w, "txtAdmDx");
            box->setFocus();
            box->clear();
            QTest::keyClicks(box, QStringLiteral("HIGH FEVER"));
            // The line break has to come from the clipboard, because Enter adds none in this box.
            QGuiApplication::clipboard()->setText(QStringLiteral("\nWITH COUGH"));
            QTest::keySequence(box, QKeySequence::Paste);
            QCOMPARE(box->toPlainText(), QString("HIGH FEVER\nWITH COUGH"));
            child::press(w, "cmdSave");
            QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        });
        QCOMPARE(text("SELECT AdmDiagnosis FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}),
                 QString("HIGH FEVER\nWITH COUGH"));
        // Opening the claim a second time fills the box from the database, so this checks the way
        // back and not the text left over from the first opening.
        drive(key, [](frmOldEntry* w) {
            QCOMPARE(child::of<QPlainTextEdit>(w, "txtAdmDx")->toPlainText(), QString("HIGH FEVER\nWITH COUGH"));
        });
    }

    // At most 5000 characters are typed or pasted into the admission diagnosis; a longer stored text
    // is shown whole. Enter adds no line break: the grid takes the focus and the screen's Tab reaches it.
    void admissionDiagnosisKeys() {
        drive(entryclaims::storedInPatient(), [](frmOldEntry* w) {
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(1);
            auto* box = child::of<QPlainTextEdit>(w, "txtAdmDx");
            box->setFocus();
            box->setPlainText(QString(4998, QLatin1Char('A')));
            // setPlainText leaves the cursor at the start, so it is moved before typing. 4998
            // characters leave two places: B and C go in, D is refused.
            box->moveCursor(QTextCursor::End);
            QTest::keyClicks(box, QStringLiteral("BCD"));
            QCOMPARE(box->toPlainText(), QString(4998, QLatin1Char('A')) + QStringLiteral("BC"));
            box->setPlainText(QString(4997, QLatin1Char('A')));
            box->moveCursor(QTextCursor::End);
            // Three places are left, so the paste is cut and not refused as a whole: XYZ goes in
            // and W is dropped.
            QGuiApplication::clipboard()->setText(QStringLiteral("XYZW"));
            QTest::keySequence(box, QKeySequence::Paste);
            QCOMPARE(box->toPlainText(), QString(4997, QLatin1Char('A')) + QStringLiteral("XYZ"));
            // The limit is on keys and pasting, not on text set from code. If it were, a longer
            // stored diagnosis would lose its end on the screen and then in the next save.
            box->setPlainText(QString(5001, QLatin1Char('A')));
            QCOMPARE(box->toPlainText().size(), 5001);

            box->setPlainText(QStringLiteral("FEVER"));
            auto* spy = new TabSpy(child::of<GridEntry>(w, "geDx")->view());
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(box->toPlainText(), QString("FEVER"));
            // The spy sits on the grid's view and counts only while that has the focus, so one Tab
            // here means the focus had left the box before the Tab was sent.
            QCOMPARE(spy->tabs, 1);
            QVERIFY(QApplication::focusWidget() != box);
        });
    }

    // Enter in the footer remarks sends a Tab: no line break, the focus moves on.
    void footerRemarksEnterSendsATab() {
        drive(entryclaims::storedInPatient(), [](frmOldEntry* w) {
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(2);
            auto* footer = child::of<QPlainTextEdit>(w, "txtFooter");
            footer->setFocus();
            footer->setPlainText(QStringLiteral("FOR REFILING"));
            footer->moveCursor(QTextCursor::End);
            QTest::keyClick(footer, Qt::Key_Return);
            QCOMPARE(footer->toPlainText(), QString("FOR REFILING"));
            QVERIFY(QApplication::focusWidget() != footer);
        });
    }

    // ---------------------------------------------------------------- the save

    void saveSendsRowsSixToTwentyAndPhysiciansThreeAndFour() {
        recordOwnProcedures();
        const QString key = entryclaims::storedInPatient();
        frmOldEntry* w = open(key);
        // The loop ends at row 19, the last of 20 rows counted from 0. The procedure takes pairs
        // up to 20, so the last pair has no row behind it and is sent empty.
        for (int r = 6; r < child::of<GridEntry>(w, "geDx")->RowCount(); ++r) {
            child::of<GridEntry>(w, "geDx")->setCellText(r, 1, QStringLiteral("T%1").arg(r));
            child::of<GridEntry>(w, "geDx")->setCellText(r, 2, QStringLiteral("C%1").arg(r));
        }
        // Row 10 is 3 × 3 + 1, the fourth physician. Row 7, the third, stays empty so that the
        // save is seen to send an empty row too.
        child::of<GridEntry>(w, "geDoctors")->setCellText(10, 1, QStringLiteral("D10"));
        child::of<GridEntry>(w, "geDoctors")->setCellText(10, 3, QStringLiteral("1,500.50"));
        child::of<QLineEdit>(w, "txtRVS")->setText(QStringLiteral("99213"));
        child::press(w, "cmdSave");
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        QCOMPARE(calls.size(), 3);
        // the key and 30 values: texts 6–15, codes 6–15, texts 16–20, codes 16–20; pair 20 is empty
        QCOMPARE(calls[0].procedure, QString("Medic_SaveDiagnosis"));
        // The procedure's arguments go by position, so the order counts as much as the values: the
        // key, then 10 texts, 10 codes, 5 texts and 5 codes, 31 in all.
        QStringList expected{key};
        for (int r = 6; r <= 15; ++r) expected << QStringLiteral("T%1").arg(r);
        for (int r = 6; r <= 15; ++r) expected << QStringLiteral("C%1").arg(r);
        for (int r = 16; r <= 20; ++r) expected << (r < 20 ? QStringLiteral("T%1").arg(r) : QString());
        for (int r = 16; r <= 20; ++r) expected << (r < 20 ? QStringLiteral("C%1").arg(r) : QString());
        QStringList sent;
        for (const QVariant& v : calls[0].args) sent << v.toString();
        QCOMPARE(sent, expected);
        // rows 7 and 10, empty or not; an empty date is no date (the system's 12/30/1899), fees read whole
        for (int i : {1, 2}) {
            // Argument 1 is the doctor's code, 3 the date, 4 the fee and 7 the grid row. The typed
            // 1,500.50 must arrive as 1500.5 and not stop at the comma, and the empty fee must
            // equal a default Money.
            const Call& c = calls[i];
            QCOMPARE(c.procedure, QString("Medic_SavePhysicianInfo"));
            QCOMPARE(c.args[7].toInt(), i == 1 ? 7 : 10);
            QVERIFY(c.args[3].isNull() || !c.args[3].toDate().isValid());
            QCOMPARE(c.args[1].toString(), i == 1 ? QString() : QString("D10"));
            QCOMPARE(Money::fromVariant(c.args[4]), i == 1 ? Money() : Money::fromText("1500.5"));
        }
        // The fields for Claim Form 2 are counted from 0, so grid row 6 is index 5, with its text
        // at 0.
        QCOMPARE(core::claimForm2Values().DiagnosisRowFields[5][0], QString("T6"));
        // The RVS code reaches the table although the two procedures only record their calls, so
        // it is written by another statement of the save.
        QCOMPARE(text("SELECT RVS FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), QString("99213"));
    }

    // The age goes to the claim as typed: the claim's age column is text.
    void ageIsSavedAsTyped_data() {
        QTest::addColumn<QString>("age");
        QTest::newRow("days") << "5 D";
        // QLineEdit cuts a text given to setText at its maxLength, so this row of four characters
        // would fail if the field had a maxLength of 3.
        QTest::newRow("days, longer than the three typed characters") << "15 D";
        QTest::newRow("months") << "3M";
        QTest::newRow("years") << "41";
    }
    void ageIsSavedAsTyped() {
        QFETCH(QString, age);
        const QString key = entryclaims::storedInPatient();
        frmOldEntry* w = open(key);
        child::of<QLineEdit>(w, "txtPatInfo", 7)->setText(age);
        child::press(w, "cmdSave");
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        QCOMPARE(text("SELECT Age FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), age);
    }

    void printSavesPhysiciansFirstAndNoCategory() {
        recordOwnProcedures();
        g().ClientName = QStringLiteral("ZUH");
        const QString key = entryclaims::storedInPatient();
        // A known category is stored first, so that a print which wrote another or emptied it
        // would show in the last comparison.
        db::shared().execute("UPDATE Medicare.tbMedPatient SET TransMemberType = 'P' WHERE IDNum = ?", {key});
        frmOldEntry* w = open(key);
        child::of<QRadioButton>(w, "optOptions", 0)->setChecked(true);
        child::press(w, "cmdPrint");
        QStringList order;
        for (const Call& c : calls) order << c.procedure;
        // The order differs from that of the Save button, where Medic_SaveDiagnosis is called
        // before the two physicians.
        QCOMPARE(order, QStringList({"Medic_SavePhysicianInfo", "Medic_SavePhysicianInfo", "Medic_SaveDiagnosis"}));
        // the print leaves the transmittal category as it was
        QCOMPARE(text("SELECT TransMemberType FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), QString("P"));
        w->close();
    }

    void failureLeavesTheDatabaseAsBefore() {
        const QString key = entryclaims::storedInPatient();
        frmOldEntry* w = open(key);
        // Taken after the opening, so that anything written while the screen opens is not counted
        // against the save.
        const QStringList before = savedRows();
        // The procedure fails with a real SQL error on the connection it is handed. The save calls
        // Medic_SaveDiagnosis before it, so there may be earlier writes to undo, and the changed
        // last name must not stay either.
        db::ProcedureRegistry::instance().add("Medic_SavePhysicianInfo", [](db::Connection& c, const db::ProcArgs&) {
            c.query("SELECT NoSuchColumn FROM Medicare.tbMedPatient");
            return db::Recordset();
        });
        child::of<QLineEdit>(w, "txtPatInfo", 2)->setText(QStringLiteral("CHANGED"));
        child::press(w, "cmdSave");
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY(!w->EntrySaved);
        QCOMPARE(savedRows(), before);
        // once the procedure works again the same screen saves
        database::procedures::registerNewFormatEntry(db::ProcedureRegistry::instance());
        scripted::recorder().clear();
        // The same screen is used again without being opened anew: after a failed save it must
        // still hold what was typed, and its connection must take another transaction. CHANGED is
        // stored only now.
        child::press(w, "cmdSave");
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        QCOMPARE(text("SELECT LastName FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), QString("CHANGED"));
    }

    void dateCellsAreCheckedBeforeAnyWrite() {
        const QString key = entryclaims::storedInPatient();
        frmOldEntry* w = open(key);
        const QStringList before = savedRows();
        // Row 5 is the second surgeon, 3 + 2, and column 7 holds the date.
        child::of<GridEntry>(w, "geDoctors")->setCellText(5, 7, QStringLiteral("NOT A DATE"));
        child::press(w, "cmdSave");
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY(!w->EntrySaved);
        QCOMPARE(savedRows(), before);
        // The current row moves to the one with the bad date, so the clerk is led to the cell to
        // correct.
        QCOMPARE(child::of<GridEntry>(w, "geDoctors")->CurrentRow(), 5);
        w->EntrySaved = true;
        w->close();
    }

    // The stored doctors' dates through a save: an emptied date cell keeps the stored date (the
    // anesthesiologist's as the surgeon's), a date written with the month's name is converted, but a
    // physician's date cell that does not begin with a digit keeps the physician's stored date.
    void doctorDatesThroughTheSave_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QDate>("stored");
        QTest::newRow("anesthesiologist's date emptied") << 3 << ""
                                                         << "D41" << QDate(2024, 3, 3);
        QTest::newRow("surgeon's date emptied") << 5 << ""
                                                << "D31" << QDate(2024, 3, 3);
        QTest::newRow("surgeon's date by the month's name") << 5 << "March 5, 2008"
                                                            << "D31" << QDate(2008, 3, 5);
        QTest::newRow("anesthesiologist's date by the month's name") << 3 << "Mar 5, 2008"
                                                                     << "D41" << QDate(2008, 3, 5);
        // The text begins with M, so the physician keeps March 2, 2024, while the same text in the
        // surgeon's row 5 is stored as March 5, 2008.
        QTest::newRow("physician's date by the month's name") << 1 << "March 5, 2008"
                                                              << "D11" << QDate(2024, 3, 2);
    }
    void doctorDatesThroughTheSave() {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(QDate, stored);
        const QString key = entryclaims::storedInPatient();
        frmOldEntry* w = open(key);
        GridEntry* docs = child::of<GridEntry>(w, "geDoctors");
        // This and the next check guard the case itself: the row must hold the expected doctor and
        // already show a date, or emptying the cell would prove nothing.
        QCOMPARE(docs->CellText(row, 1), code);
        QVERIFY(!docs->CellText(row, 7).isEmpty());
        docs->setCellText(row, 7, typed);
        child::press(w, "cmdSave");
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        QCOMPARE(
            db::shared()
                .query("SELECT DatePerformed FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = ?", {key, code})
                .date("DatePerformed"),
            stored);
    }

    // ---------------------------------------------------------------- the print

    void printFormNumbers_data() {
        QTest::addColumn<bool>("prePrinted");
        QTest::addColumn<bool>("maternity");
        QTest::addColumn<int>("form");
        // The number is 3, plus 1 for the pre-printed form, plus 2 for maternity: 3 + 1 + 2 = 6
        // here, and 3 when neither is set.
        QTest::newRow("pre-printed maternity") << true << true << 6;
        QTest::newRow("pre-printed") << true << false << 4;
        QTest::newRow("printed maternity") << false << true << 5;
        QTest::newRow("printed") << false << false << 3;
    }
    void printFormNumbers() {
        QFETCH(bool, prePrinted);
        QFETCH(bool, maternity);
        QFETCH(int, form);
        const QString key = entryclaims::storedInPatient();
        frmOldEntry* w = open(key);
        // This button only brings up the frame with the print options; the print itself starts
        // with cmdPrint, so the options are set between the two.
        child::press(w, "cmdPrintClaim");
        QVERIFY(!child::of<QGroupBox>(w, "fraPrint")->isHidden());
        child::of<QRadioButton>(w, "OptPrint", prePrinted ? 0 : 1)->setChecked(true);
        child::of<QCheckBox>(w, "chkMaternity")->setChecked(maternity);
        child::of<QLineEdit>(w, "txtIllnessCode")->setText(QStringLiteral("IC9"));
        child::press(w, "cmdPrint");
        QVERIFY2(scripted::recorder().texts().isEmpty(), qPrintable(scripted::recorder().texts().join(" / ")));
        QCOMPARE(prints.size(), 1);
        QCOMPARE(prints[0].first, key);
        QCOMPARE(prints[0].second, form);
        QCOMPARE(core::claimForm2Values().IsPrePrinted, prePrinted);
        QCOMPARE(core::claimForm2Values().IsMaternityPackage, maternity);
        // The print stores the claim as well: the illness code typed a moment ago is in the table
        // without Save being pressed, and the print register has gained its one row.
        QCOMPARE(text("SELECT IllnessCode FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), QString("IC9"));
        QCOMPARE(text("SELECT COUNT(*) AS n FROM Medicare.tbMedPrintRegister"), QString("1"));
        // the screen stays open with its frame hidden; closing asks nothing
        QVERIFY(w->EntrySaved);
        QVERIFY(child::of<QGroupBox>(w, "fraPrint")->isHidden());
        w->close();
        // The recorder was last cleared when the screen was opened, so an empty list means that
        // neither the print nor the close asked anything.
        QVERIFY(scripted::recorder().asked.isEmpty());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output is included below, after
// the class; without it the test would not link.
PHIC_TEST(tst_OldFormatEntry)
#include "tst_OldFormatEntry.moc"
