// The words of the two all-case-rates computation screens: the captions of their frames, boxes and
// buttons, and the day-allowance questions and warnings, compared as the user reads them.
#include "Child.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedComputationACR.h"
#include "frmMedComputationOPACR.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

/// An admission of 1 to 3 March 2014, or a visit of 10 March 2014, with its bill; the screen of its kind.
frmMedComputationACR* openClaim(bool visit, const QString& key) {
    // The visit branch returns the OPACR screen through a pointer to the ACR type, so the tests
    // can drive both screens with the same code. The bill is stored before the screen opens, so it
    // is already there to be read.
    if (visit) {
        computationtest::visitWithBill(key, QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        return computationtest::openScreen<frmMedComputationOPACR>(QStringLiteral("frmMedComputationOPACR"), key);
    }
    fixture::admission(key, QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)),
                       QDateTime(QDate(2014, 3, 3), QTime(8, 0)));
    computationtest::charges(key, {"1000.00", "300.00", "200.00", "100.00"});
    return computationtest::openScreen<frmMedComputationACR>(QStringLiteral("frmMedComputationACR"), key);
}

// Changes a row that has to exist already: with no tbOutPatient row for the key, the UPDATE
// matches nothing. The caller therefore stores the visit first and opens the screen only
// afterwards.
void makeHemodialysis(const QString& key) {
    db::shared().execute(
        QStringLiteral("UPDATE Patient_Data.tbOutPatient SET isHemodialysis = '1', HemoNum = 'HM-1' WHERE IDNum = ?"),
        {key});
}

/// The frame holding a control.
QString frameOf(QWidget* w) {
    // The climb starts at the parent, so the innermost group box wins and a group box passed in is
    // not its own answer. With no group box above, the result is empty, the same as for an
    // untitled one.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* box = qobject_cast<QGroupBox*>(p)) return box->title();
    return QString();
}

// isVisibleTo asks whether a label would show if the screen were shown, so this also works on a
// screen that was never shown. Plain isVisible would drop every label there.
QStringList labels(QWidget* w) {
    QStringList out;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisibleTo(w) && !l->text().isEmpty()) out << l->text();
    return out;
}

}  // namespace

class tst_ComputationWords : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each data row. The server date is assigned after setUp, so this
    // value stands whatever setUp does to the globals.
    void init() {
        computationtest::setUp();
        g().ServerDate = QDateTime(QDate(2014, 6, 30), QTime(10, 0));
    }

    void captions_data() {
        QTest::addColumn<bool>("visit");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");  // its own, or of the frame around it ("frame:")
        for (bool visit : {false, true}) {
            const char* screen = visit ? "visit: " : "admission: ";
            // The screen's prefix goes into the row name because six of the controls are listed
            // for both screens; without it their rows could not be told apart in a report.
            const auto row = [&](const char* control, const char* caption) {
                QTest::addRow("%s%s %s", screen, control, caption) << visit << control << caption;
            };
            row("cmdRecompute", "&Recompute");
            row("chkRecompute", visit ? "&Recompute" : "&Refresh");
            row("chkLate", "&Late Submission");
            row("chkCM", "Credit Memo");
            row("cmbType", "frame:Ty&pe");
            // The ampersand marks the shortcut letter and is part of the text compared, so "Case
            // &Type" and "Case Type" are different captions.
            row("optOrdinary", visit ? "frame:Case &Type" : "frame:Case Type");
            if (!visit) {
                row("chkPackage", "&Package");
                row("txtDays", "frame:Confinement");
            }
        }
    }
    void captions() {
        QFETCH(bool, visit);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        frmMedComputationACR* w = openClaim(visit, visit ? QStringLiteral("1001B") : QStringLiteral("1001"));
        auto* c = w->findChild<QWidget*>(control);
        QVERIFY(c);
        // Six is the length of "frame:", so "frame:Ty&pe" is compared as "Ty&pe" with the title of
        // the surrounding frame. A row without the prefix has to name a button, since its own text
        // is read through the cast.
        if (caption.startsWith(QLatin1String("frame:")))
            QCOMPARE(frameOf(c), caption.mid(6));
        else
            QCOMPARE(qobject_cast<QAbstractButton*>(c)->text(), caption);
    }

    void dayLabels_data() {
        QTest::addColumn<bool>("visit");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        // The comparison is of whole labels and case-sensitive: "days" must be present while
        // "Days" must not. The blanks around the colon, and the one after it, count too.
        QTest::newRow("admission") << false << QStringList{"days"}
                                   << QStringList{"Days", "Days Consumed : ", "Days Available : "};
        QTest::newRow("visit") << true << QStringList{"Days Consumed : ", "Days Available : "}
                               << QStringList{"Days", "days"};
    }
    void dayLabels() {
        QFETCH(bool, visit);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        frmMedComputationACR* w = openClaim(visit, visit ? QStringLiteral("1002B") : QStringLiteral("1002"));
        const QStringList seen = labels(w);
        for (const QString& s : shown) QVERIFY2(seen.contains(s), qPrintable(s));
        for (const QString& s : absent) QVERIFY2(!seen.contains(s), qPrintable(s));
    }

    // the visit's manual allocation in its own frame for ZUH; its Maximize box by the hospital's setting
    void visitClientControls_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("maximize");
        // The expected visibility of the Maximize box is the very value put into the setting, so
        // one column serves as input and as result.
        QTest::newRow("ZUH, Maximize allowed") << "ZUH" << true;
        QTest::newRow("another client") << "TEST" << false;
    }
    void visitClientControls() {
        QFETCH(QString, client);
        QFETCH(bool, maximize);
        // Both globals are set before the screen opens, so whatever it decides while opening
        // already sees them.
        g().ClientName = client;
        g().isAllowMaximize = maximize;
        frmMedComputationACR* w = openClaim(true, QStringLiteral("1004B"));
        const bool zuh = client == QLatin1String("ZUH");
        auto* manual = child::of<QPushButton>(w, "cmdManual");
        // The button's place in Frame7 is checked for both clients; only the frame's visibility
        // depends on ZUH. fraCompute4 has to stay hidden in both rows.
        QCOMPARE(manual->parentWidget()->objectName(), QString("Frame7"));
        QCOMPARE(manual->parentWidget()->isVisibleTo(w), zuh);
        QVERIFY(!child::of<QWidget>(w, "fraCompute4")->isVisibleTo(w));
        QCOMPARE(child::of<QWidget>(w, "chkMaximize")->isVisibleTo(w), maximize);
    }

    // the search's question and the activation's warning, by the visit's allowance
    void allowanceWords_data() {
        QTest::addColumn<bool>("visit");
        QTest::addColumn<bool>("hemodialysis");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("warning");
        // One template per message, filled with 45 or 90 days, so the rows differ only in the
        // allowance.
        const QString q = QStringLiteral(
            "Patient has already consumed %1 days allowable for PhilHealth Claims, Do you want to proceed?");
        const QString wn = QStringLiteral(
            "Warning:Patient already consumed the maximum of %1 days in a year for PhilHealth.\nDo you wish to "
            "continue?");
        QTest::newRow("admission") << false << false << q.arg(45) << wn.arg(45);
        QTest::newRow("visit") << true << false << q.arg(45) << wn.arg(45);
        QTest::newRow("hemodialysis visit") << true << true << q.arg(90) << wn.arg(90);
    }
    void allowanceWords() {
        QFETCH(bool, visit);
        QFETCH(bool, hemodialysis);
        QFETCH(QString, question);
        QFETCH(QString, warning);
        const QString key = visit ? QStringLiteral("1003B") : QStringLiteral("1003");
        // The visit is stored here and not through openClaim, because the hemodialysis mark has to
        // be in its row before the screen opens.
        if (visit) computationtest::visitWithBill(key, QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        if (hemodialysis) makeHemodialysis(key);
        frmMedComputationACR* w =
            visit ? computationtest::openScreen<frmMedComputationOPACR>(QStringLiteral("frmMedComputationOPACR"), key)
                  : openClaim(false, key);
        w->show();
        // One day above the allowance in each case: 46 against 45, and 91 against 90 for
        // hemodialysis.
        child::of<QLineEdit>(w, "txtConsumed")->setText(hemodialysis ? QStringLiteral("91") : QStringLiteral("46"));
        // the search, declined
        scripted::recorder().clear();
        // The answer is queued before the click because the question is asked during it. The
        // recorder was emptied first, so the first entry in asked belongs to this click.
        scripted::recorder().answers.enqueue(false);
        child::of<QPushButton>(w, "cmdLookPackage", 0)->click();
        QVERIFY(!scripted::recorder().asked.isEmpty());
        QCOMPARE(scripted::recorder().asked.first().text, question);
        QCOMPARE(scripted::recorder().asked.first().title, QString("MESSAGE"));
        QVERIFY(scripted::recorder().asked.first().icon == ui::Icon::None);
        // the activation's warning
        scripted::recorder().clear();
        scripted::recorder().answers.enqueue(true);
        // Activation is called directly, so the test does not depend on a window system giving the
        // screen focus. The last question is the one compared, as others may come before it.
        w->activate();
        QVERIFY(!scripted::recorder().asked.isEmpty());
        QCOMPARE(scripted::recorder().asked.last().text, warning);
        QCOMPARE(scripted::recorder().asked.last().title, QString("Warning"));
        // An answer that was not used up would otherwise wait in the queue for the next question.
        scripted::recorder().answers.clear();
        w->hide();
    }
};

// The .moc include has to follow because the Q_OBJECT class is declared in this .cpp; without it
// the class's meta-object code would be missing.
PHIC_TEST(tst_ComputationWords)
#include "tst_ComputationWords.moc"
