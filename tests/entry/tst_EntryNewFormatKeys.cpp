// The new-format entry screen driven by keys and focus: the tabs' focus, Enter and the screen's Tab,
// the employer boxes' focus flags, leaving the member number, the typing limits, the admitting type's
// Update, the stored doctors' empty dates, the online member check answering no number.
#include "Child.h"
#include "ComponentData.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "ScriptedMemberCheck.h"
#include "TestMain.h"
#include "frmEntry.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

/// Opens the screen on a claim, makes its window the active one (the focus handlers run only there)
/// and drives it while it is shown; the screen is closed without the question afterwards.
void drive(const QString& key, const std::function<void(frmEntry*)>& fn) {
    ui::screens().script(QStringLiteral("frmEntry"), [&](QWidget* s) {
        auto* w = qobject_cast<frmEntry*>(s);
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        fn(w);
        w->EntrySaved = true;
        w->close();
    });
    ui::screens().open(QStringLiteral("frmEntry"), {{QStringLiteral("IdNum"), key}});
}

frmEntry* open(const QString& key) {
    ui::screens().open(QStringLiteral("frmEntry"), {{QStringLiteral("IdNum"), key}});
    return qobject_cast<frmEntry*>(ui::screens().screen(QStringLiteral("frmEntry")));
}

QWidget* focused() { return QApplication::focusWidget(); }

template <class W>
QWidget* at(const frmEntry* w, const char* name, int index = -1) {
    return index < 0 ? static_cast<QWidget*>(child::of<W>(w, name))
                     : static_cast<QWidget*>(child::of<W>(w, name, index));
}

/// Counts the Tab keys that reach a widget while it holds the focus.
class TabSpy : public QObject {
public:
    explicit TabSpy(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    int tabs = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab &&
            static_cast<QWidget*>(o)->hasFocus())
            ++tabs;
        return false;
    }
};

QString text(const char* sql, const QVariantList& args) {
    const db::Recordset rs = db::shared().query(QLatin1String(sql), args);
    return rs.isEmpty() ? QStringLiteral("<no row>") : rs.rows()[0][0].toString();
}

}  // namespace

class tst_EntryNewFormatKeys : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        entryclaims::clerkSession();
        g().ClientName = QStringLiteral("TEST");
    }

    // The first tab change after opening moves no focus; every later one, and the tab bar taking the
    // focus, gives the tab's first field the focus.
    void tabsMoveTheFocus() {
        drive(entryclaims::storedInPatient(), [](frmEntry* w) {
            auto* tabs = child::of<QTabWidget>(w, "stMed");
            at<QLineEdit>(w, "txtPatInfo", 2)->setFocus();
            tabs->setCurrentIndex(2);
            QCOMPARE(focused(), at<QLineEdit>(w, "txtPatInfo", 2));
            tabs->setCurrentIndex(1);
            QCOMPARE(focused(), at<QLineEdit>(w, "txtAdmDx"));
            tabs->setCurrentIndex(3);
            QVERIFY(at<GridEntry>(w, "geDoctors")->isAncestorOf(focused()) ||
                    focused() == at<GridEntry>(w, "geDoctors"));
            tabs->setCurrentIndex(0);
            QCOMPARE(focused(), at<QLineEdit>(w, "txtMemNumber"));
            // the tab bar receiving the focus hands it to the tab's first field
            at<QLineEdit>(w, "txtPatInfo", 2)->setFocus();
            tabs->tabBar()->setFocus(Qt::TabFocusReason);
            QCOMPARE(focused(), at<QLineEdit>(w, "txtMemNumber"));
        });
    }

    // Enter in the admission diagnosis gives the diagnosis grid the focus, and the screen's Tab, sent
    // after it, reaches the grid.
    void admissionDiagnosisEnterReachesTheGrid() {
        drive(entryclaims::storedInPatient(), [](frmEntry* w) {
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(1);
            auto* box = child::of<QLineEdit>(w, "txtAdmDx");
            box->setFocus();
            QCOMPARE(focused(), static_cast<QWidget*>(box));
            auto* spy = new TabSpy(child::of<GridEntry>(w, "geDx")->view());
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(spy->tabs, 1);
            QVERIFY(focused() != box);
        });
    }

    // The admission diagnosis box stands in its frame "&Admission Diagnosis" on the diagnosis tab.
    void admissionDiagnosisFrame() {
        frmEntry* w = open(entryclaims::storedInPatient());
        const auto* frame = child::of<QGroupBox>(w, "fraAdmDx");
        QCOMPARE(frame->title(), QString("&Admission Diagnosis"));
        QCOMPARE(child::of<QLineEdit>(w, "txtAdmDx")->parentWidget(), static_cast<const QWidget*>(frame));
        QVERIFY(child::of<QWidget>(w, "frmMain", 1)->isAncestorOf(frame));
    }

    // Enter on a found member number: the member shown, the focus on the employer number, and the
    // screen's Tab after it used the employer list's redirect: the next Tab reaches the list button.
    void memberFoundByEnter() {
        drive(entryclaims::storedInPatient(), [](frmEntry* w) {
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(0);
            auto* number = child::of<QLineEdit>(w, "txtMemNumber");
            number->setFocus();
            number->setText(QStringLiteral("010500000011"));
            QTest::keyClick(number, Qt::Key_Return);
            QCOMPARE(number->text(), QString("01-050000001-1"));
            QCOMPARE(focused(), at<QLineEdit>(w, "txtEmplrNumber"));
            QVERIFY(!w->blnEmployerNoFocus);
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), at<QPushButton>(w, "cmdEmployerList"));
        });
    }

    // Leaving the member number with Tab looks it up as Enter does: found, the focus on the employer
    // number and the redirect set for the list button.
    void memberFoundLeavingTheBox() {
        drive(entryclaims::storedInPatient(), [](frmEntry* w) {
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(0);
            auto* number = child::of<QLineEdit>(w, "txtMemNumber");
            number->setFocus();
            number->setText(QStringLiteral("010500000011"));
            child::of<QLineEdit>(w, "txtEmplrNumber")->clear();
            QTest::keyClick(number, Qt::Key_Tab);
            QCOMPARE(number->text(), QString("01-050000001-1"));
            QCOMPARE(child::of<QLineEdit>(w, "txtEmplrNumber")->text(), QString("20-000001-3"));
            QCOMPARE(focused(), at<QLineEdit>(w, "txtEmplrNumber"));
            QVERIFY(w->blnEmployerNoFocus);
            QTest::keyClick(focused(), Qt::Key_Tab);  // the list button hands it back, once
            QCOMPARE(focused(), at<QLineEdit>(w, "txtEmplrNumber"));
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), at<QPushButton>(w, "cmdEmployerList"));
        });
    }

    // Enter on an unknown employer number: name and address emptied; the screen's Tab reaches the
    // address, which hands the focus back: it rests on the name, and the next Tab goes to the address.
    void employerNotFoundByEnter() {
        drive(entryclaims::storedInPatient(), [](frmEntry* w) {
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(0);
            auto* employer = child::of<QLineEdit>(w, "txtEmplrNumber");
            employer->setFocus();
            employer->setText(QStringLiteral("NOBODY"));
            QTest::keyClick(employer, Qt::Key_Return);
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 5)->text(), QString());
            QCOMPARE(focused(), at<QLineEdit>(w, "txtMember", 5));
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), at<QLineEdit>(w, "txtMember", 6));
        });
    }

    // The member page's reading order: the member, the employer (number, list, name, address); the
    // birth date comes after the other pages' controls.
    void memberPageOrder() {
        drive(entryclaims::storedInPatient(), [](frmEntry* w) {
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(0);
            const QList<QWidget*> order{at<QLineEdit>(w, "txtMemNumber"),      at<QPushButton>(w, "cmdMemberList"),
                                        at<QLineEdit>(w, "txtMember", 0),      at<QLineEdit>(w, "txtMember", 7),
                                        at<QLineEdit>(w, "txtMember", 8),      at<QLineEdit>(w, "txtMember", 1),
                                        at<QLineEdit>(w, "txtMember", 2),      at<QLineEdit>(w, "txtMember", 3),
                                        at<QPushButton>(w, "cmdMemFindZip"),   at<QLineEdit>(w, "txtEmplrNumber"),
                                        at<QPushButton>(w, "cmdEmployerList"), at<QLineEdit>(w, "txtMember", 5),
                                        at<QLineEdit>(w, "txtMember", 6)};
            QWidget* next = order.first();
            for (QWidget* expected : order) {
                QCOMPARE(next, expected);
                next = next->nextInFocusChain();
                while (next && (!next->isEnabled() || next->focusPolicy() == Qt::NoFocus || !next->isVisible()))
                    next = next->nextInFocusChain();
            }
            QVERIFY(!order.contains(at<QDateTimeEdit>(w, "dtpBday")->previousInFocusChain()));
            // the zip code is followed by its search and then the sex
            QCOMPARE(at<QLineEdit>(w, "txtPatInfo", 5)->nextInFocusChain(), at<QPushButton>(w, "cmdFindZip"));
        });
    }

    // Enter on a known patient zip code: its place, and two Tabs: past the zip search to the sex.
    void patientZipEnter() {
        fixture::zipCode(QStringLiteral("6000"), QStringLiteral("CEBU CITY"), QStringLiteral("CEBU"));
        drive(entryclaims::storedInPatient(), [](frmEntry* w) {
            auto* zip = child::of<QLineEdit>(w, "txtPatInfo", 5);
            zip->setFocus();
            zip->setText(QStringLiteral("6000"));
            QTest::keyClick(zip, Qt::Key_Return);
            QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 6)->text(), QString("CEBU CITY, CEBU"));
            QVERIFY(qobject_cast<QRadioButton*>(focused()));
            QCOMPARE(focused()->parentWidget()->objectName(), QString("fraSex"));
        });
    }

    // The admission and hospital numbers take 10 typed characters, the zip code 4, the age 3; what
    // the program sets stays whole.
    void typedLengths_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("length");
        QTest::newRow("admission no.") << 0 << 10;
        QTest::newRow("hospital no.") << 1 << 10;
        QTest::newRow("zip code") << 5 << 4;
        QTest::newRow("age") << 7 << 3;
    }
    void typedLengths() {
        QFETCH(int, box);
        QFETCH(int, length);
        const QString key = entryclaims::storedInPatient();
        drive(key, [&](frmEntry* w) {
            auto* b = child::of<QLineEdit>(w, "txtPatInfo", box);
            b->setReadOnly(false);  // the numbers are read-only: their limit is for typing all the same
            b->setFocus();
            b->clear();
            QTest::keyClicks(b, QStringLiteral("123456789012345"));
            QCOMPARE(b->text().size(), length);
        });
        if (box == 7) {
            frmEntry* w = open(key);
            child::of<QLineEdit>(w, "txtPatInfo", 7)->setText(QStringLiteral("15 D"));
            QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 7)->text(), QString("15 D"));
        }
    }

    // "Update" passes the code as it stands, an empty one too, and says "Membership updated.".
    void updateAdmittingTypeWithAnyCode() {
        const QString key = entryclaims::storedInPatient();
        frmEntry* w = open(key);
        for (const char* code : {"", "zz"}) {
            child::of<QLineEdit>(w, "txtMedCode")->setText(QLatin1String(code));
            scripted::recorder().clear();
            child::of<QPushButton>(w, "cmdUpdateMedicare")->click();
            QCOMPARE(scripted::recorder().texts(), QStringList{"Membership updated."});
            QCOMPARE(scripted::recorder().shown[0].title, QString("MESSAGE"));
            QCOMPARE(text("SELECT MedicareType FROM Patient_Data.tbPatient WHERE IDNum = ?", {key}),
                     QString(QLatin1String(code)).toUpper());
        }
    }

    // A stored discharge earlier than the admission, with none in the admission system, shows the
    // workstation's date and time: the server's clock (put 14 hours off where the engine allows it)
    // is not asked.
    void storedDischargeBeforeAdmissionIsNow() {
        const QString key = entryclaims::storedInPatient();
        db::shared().execute(
            QStringLiteral("UPDATE Medicare.tbMedPatient SET DcrDate = ?, DischargeText = NULL WHERE IDNum = ?"),
            {QDateTime(QDate(2024, 2, 1), QTime(10, 0)), key});
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET DcrDate = NULL WHERE IDNum = ?"), {key});
        const bool offset = !db::shared().dialect().isSQLite();
        if (offset) db::shared().execute(QStringLiteral("SET TIME ZONE 'Pacific/Kiritimati'"));
        frmEntry* w = open(key);
        const QDateTime now = QDateTime::currentDateTime();
        if (offset) db::shared().execute(QStringLiteral("RESET TIME ZONE"));
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpDcr")->date(), now.date());
        QVERIFY(qAbs(child::of<QDateTimeEdit>(w, "dpDcrTime")->time().secsTo(now.time())) < 300);
    }

    // A new admission not yet discharged: the discharge pickers show the workstation's date and time, and
    // XEB's attending doctor's services run to the workstation's today, on the new-format, old-format and
    // all-case-rates screens; the server's clock (put 14 hours off where the engine allows it) is not asked.
    void notYetDischargedIsTheWorkstationsNow_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("new format") << "frmEntry";
        QTest::newRow("old format") << "frmOldEntry";
        QTest::newRow("all case rates") << "frmEntryACR";
    }
    void notYetDischargedIsTheWorkstationsNow() {
        QFETCH(QString, screen);
        g().ClientName = QStringLiteral("XEB");
        const QString key = entryclaims::newInPatient();
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET DcrDate = NULL WHERE IDNum = ?"), {key});
        const bool offset = !db::shared().dialect().isSQLite();
        if (offset) db::shared().execute(QStringLiteral("SET TIME ZONE 'Pacific/Kiritimati'"));
        ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
        const QDateTime now = QDateTime::currentDateTime();
        if (offset) db::shared().execute(QStringLiteral("RESET TIME ZONE"));
        QWidget* w = ui::screens().screen(screen);
        QVERIFY(w);
        QCOMPARE(child::of<QDateTimeEdit>(w, "dtpDcr")->date(), now.date());
        QVERIFY(qAbs(child::of<QDateTimeEdit>(w, "dpDcrTime")->time().secsTo(now.time())) < 300);
        auto* grid = child::of<GridEntry>(w, "geDoctors");
        QCOMPARE(grid->CellText(1, 1), QString("DOC-A"));
        QCOMPARE(grid->CellText(1, 6),
                 QStringLiteral("04/10/2024-") + now.date().toString(QStringLiteral("MM/dd/yyyy")));
    }

    // A stored doctor and a stored cardiologist without a date show the empty date "01/01/1900".
    void storedDoctorsWithoutDate() {
        const QString key = entryclaims::storedInPatient();
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedDoctors SET DatePerformed = NULL WHERE IDNum = ?"),
                             {key});
        fixture::insert(
            QStringLiteral("Medicare.tbMedDoctors"),
            {{"IDNum", key}, {"DocCode", "C01"}, {"DocType", "C"}, {"DoctorName", "DR. HEART"}, {"ActualPF", 100}});
        frmEntry* w = open(key);
        auto* grid = child::of<GridEntry>(w, "geDoctors");
        QCOMPARE(grid->CellText(1, 1), QString("D11"));
        QCOMPARE(grid->CellText(1, 7), QString("01/01/1900"));
        QCOMPARE(grid->CellText(3, 1), QString("C01"));
        QCOMPARE(grid->CellText(3, 7), QString("01/01/1900"));
    }

    // The online check answering no number (no digits): the empty number stored where the claim held
    // none, a stored number kept; no message; "&Print Form 2" takes the command's place all the same.
    void memberCheckWithoutDigits_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("after");
        QTest::newRow("none stored: empty") << QVariant() << "";
        QTest::newRow("a stored number kept") << QVariant("OLD123") << "OLD123";
    }
    void memberCheckWithoutDigits() {
        QFETCH(QVariant, stored);
        QFETCH(QString, after);
        scripted::MemberCheck& check = scripted::installMemberCheck();
        g().ActivatePhase1_2 = true;
        const QString key = entryclaims::storedInPatient();
        if (stored.isValid())
            db::shared().execute("UPDATE Medicare.tbMedPatient SET TrackingNumber = ? WHERE IDNum = ?", {stored, key});
        else
            db::shared().execute("UPDATE Medicare.tbMedPatient SET TrackingNumber = NULL WHERE IDNum = ?", {key});
        frmEntry* w = open(key);
        check.answer(QStringLiteral("--"));
        scripted::recorder().clear();
        child::press(w, "cmdChkMDR");
        QCOMPARE(text("SELECT TrackingNumber FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), after);
        QCOMPARE(scripted::recorder().texts().join(QLatin1String(" / ")), QString());
        QVERIFY(child::of<QPushButton>(w, "cmdChkMDR")->isHidden());
        QVERIFY(!child::of<QPushButton>(w, "cmdPrintClaim")->isHidden());
        QVERIFY(child::of<QGroupBox>(w, "fraWait")->isHidden());
    }
};

PHIC_TEST(tst_EntryNewFormatKeys)
#include "tst_EntryNewFormatKeys.moc"
