// The entry screen's member, employer and patient fields driven by keys and focus: the look-ups by
// number and by list, "Self", the zip codes and the age; the options, tabs and keys of the screen.
#include "Child.h"
#include "ComponentData.h"
#include "Components.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ListGrid.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "SearchControls.h"
#include "SearchWindow.h"
#include "TestMain.h"
#include "frmEntryACR.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

/// Opens the screen on a claim, brings `tab` forward, makes the window the active one (the focus
/// handlers run only there) and drives it while it is shown.
void drive(const QString& key, int tab, const std::function<void(frmEntryACR*)>& fn) {
    ui::screens().script(QStringLiteral("frmEntryACR"), [&](QWidget* s) {
        auto* w = qobject_cast<frmEntryACR*>(s);
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        child::of<QTabWidget>(w, "stMed")->setCurrentIndex(tab);
        fn(w);
    });
    ui::screens().open(QStringLiteral("frmEntryACR"), {{QStringLiteral("IdNum"), key}});
}

QWidget* focused() { return QApplication::focusWidget(); }

/// Scripts a search window to pick the first row listed for `text`, or to close without a pick.
void scriptPick(const QString& window, const QString& text, bool pick = true) {
    ui::screens().script(window, [text, pick](QWidget* f) {
        auto* win = static_cast<comp::SearchWindow*>(f);
        if (!pick) return;
        searchwin::box(win)->clear();
        QTest::keyClicks(searchwin::box(win), text);
        searchwin::list(win)->setRow(1);
        QTest::mouseClick(searchwin::select(win), Qt::LeftButton);
    });
}

QStringList memberFields(const frmEntryACR* w) {
    QStringList out{child::of<QLineEdit>(w, "txtMemNumber")->text()};
    for (int i : {0, 7, 8, 1, 2, 3, 4}) out << child::of<QLineEdit>(w, "txtMember", i)->text();
    return out;
}
QStringList employerFields(const frmEntryACR* w) {
    return {child::of<QLineEdit>(w, "txtEmplrNumber")->text(), child::of<QLineEdit>(w, "txtMember", 5)->text(),
            child::of<QLineEdit>(w, "txtMember", 6)->text()};
}

const QStringList kFoundMember{"01-000000009-9", "BAUTISTA", "ROSA", "LIM",
                               "12 RIZAL ST",    "LAHUG",    "6000", "CEBU CITY, CEBU"};
const QStringList kFoundEmployer{"EMP-9", "ACME CORP", "MANDAUE"};

}  // namespace

class tst_EntryFields : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        entryclaims::clerkSession();
        fixture::zipCode(QStringLiteral("6000"), QStringLiteral("CEBU CITY"), QStringLiteral("CEBU"));
        fixture::zipCode(QStringLiteral("6014"), QStringLiteral("MANDAUE CITY"), QStringLiteral("CEBU"));
        fixture::insert(QStringLiteral("Medicare.tbMedMember"),
                        {{"MemberNumber", "01-000000009-9"},
                         {"LastName", "BAUTISTA"},
                         {"FirstName", "ROSA"},
                         {"MiddleName", "LIM"},
                         {"HouseStreet", "12 RIZAL ST"},
                         {"Barangay", "LAHUG"},
                         {"ZipCode", "6000"},
                         {"BirthDate", QDateTime(QDate(1980, 2, 3), QTime(0, 0))},
                         {"EmployerNum", "EMP-9"},
                         {"MemberType", "1"}});
        fixture::insert(QStringLiteral("Medicare.tbMedEmployer"),
                        {{"EmployerNum", "EMP-9"}, {"Name", "ACME CORP"}, {"Address", "MANDAUE"}});
        fixture::insert(QStringLiteral("Medicare.tbMedEmployer"),
                        {{"EmployerNum", "emp-7"}, {"Name", "SMALL SHOP"}, {"Address", "TALISAY"}});
    }

    void memberFoundByNumber() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            child::of<QLineEdit>(w, "txtEmplrNumber")->setText(QStringLiteral("TYPED"));
            child::of<QLineEdit>(w, "txtMemNumber")->setFocus();
            child::of<QLineEdit>(w, "txtMemNumber")->clear();
            QTest::keyClicks(child::of<QLineEdit>(w, "txtMemNumber"), QStringLiteral("010000000099"));
            QTest::keyClick(child::of<QLineEdit>(w, "txtMemNumber"), Qt::Key_Return);
            // the number as the member file spells it, the place of the zip code, the employer over what was typed
            QCOMPARE(memberFields(w), kFoundMember);
            QCOMPARE(child::of<QDateTimeEdit>(w, "dtpBday")->date(), QDate(1980, 2, 3));
            QCOMPARE(employerFields(w), kFoundEmployer);
            // Enter goes on past the employer number; the list button hands the focus back, once
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtEmplrNumber")));
            QVERIFY(!w->EmployerNumberFocusFlag);
            child::of<QPushButton>(w, "cmdEmployerList")->setFocus(Qt::TabFocusReason);
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QPushButton>(w, "cmdEmployerList")));
        });
    }

    // Leaving the box with a known number does what Enter does: the member shown, the focus on the
    // employer number, and the employer list button hands its next focus back.
    void memberFoundLeavingTheBox() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            child::of<QLineEdit>(w, "txtMemNumber")->setFocus();
            child::of<QLineEdit>(w, "txtMemNumber")->setText(QStringLiteral("010000000099"));
            QTest::keyClick(child::of<QLineEdit>(w, "txtMemNumber"), Qt::Key_Tab);
            QCOMPARE(memberFields(w), kFoundMember);
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtEmplrNumber")));
            QVERIFY(w->EmployerNumberFocusFlag);
            child::of<QPushButton>(w, "cmdEmployerList")->setFocus(Qt::TabFocusReason);
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtEmplrNumber")));
        });
    }

    void memberNotFoundLeavingTheBox_data() {
        QTest::addColumn<bool>("self");
        QTest::newRow("spouse: name and address emptied") << false;
        QTest::newRow("self: kept") << true;
    }
    void memberNotFoundLeavingTheBox() {
        QFETCH(bool, self);
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            child::of<QRadioButton>(w, "optRel", self ? 0 : 1)->setChecked(true);
            for (int i = 0; i < 9; ++i) child::of<QLineEdit>(w, "txtMember", i)->setText(QStringLiteral("F%1").arg(i));
            child::of<QLineEdit>(w, "txtMember", 3)->setText(QStringLiteral("6014"));
            child::of<QLineEdit>(w, "txtMemNumber")->setFocus();
            child::of<QLineEdit>(w, "txtMemNumber")->setText(QStringLiteral("99-UNKNOWN"));
            const QStringList before = memberFields(w);
            child::of<QLineEdit>(w, "txtMember", 7)
                ->setFocus();  // leaving the box looks the number up as Enter does: not found, to the birth date
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QDateTimeEdit>(w, "dtpBday")));
            const QStringList after = memberFields(w);
            QCOMPARE(after, self ? before : QStringList({"99-UNKNOWN", "", "F7", "F8", "", "", "", ""}));
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 5)->text(), QString("F5"));
        });
    }

    void memberFoundByList() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            child::of<QComboBox>(w, "cmbType")->setCurrentIndex(0);  // the list shows the members of the first type
            scriptPick(QStringLiteral("frmMemberSearch"), QStringLiteral("01-000000009"));
            child::of<QPushButton>(w, "cmdMemberList")->click();
            QCOMPARE(memberFields(w), kFoundMember);
            QCOMPARE(employerFields(w), kFoundEmployer);
            // a cancelled list changes nothing and gives the focus back to the button
            child::of<QLineEdit>(w, "txtMember", 0)->setText(QStringLiteral("KEPT"));
            child::of<QLineEdit>(w, "txtMember", 0)->setFocus();
            scriptPick(QStringLiteral("frmMemberSearch"), QString(), false);
            child::of<QPushButton>(w, "cmdMemberList")->click();
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 0)->text(), QString("KEPT"));
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QPushButton>(w, "cmdMemberList")));
        });
    }

    void employerFoundByNumber() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            // found: number as filed, name and address; the focus goes on from the address
            child::of<QLineEdit>(w, "txtEmplrNumber")->setFocus();
            child::of<QLineEdit>(w, "txtEmplrNumber")->setText(QStringLiteral("EMP9"));
            QTest::keyClick(child::of<QLineEdit>(w, "txtEmplrNumber"), Qt::Key_Return);
            QCOMPARE(employerFields(w), kFoundEmployer);
            QVERIFY(w->EmployerNameFocusFlag);
            // not found: name and address emptied, the typed number kept, the focus on the name
            w->EmployerNameFocusFlag = false;
            child::of<QLineEdit>(w, "txtEmplrNumber")->setFocus();
            child::of<QLineEdit>(w, "txtEmplrNumber")->setText(QStringLiteral("nobody"));
            QTest::keyClick(child::of<QLineEdit>(w, "txtEmplrNumber"), Qt::Key_Return);
            QCOMPARE(employerFields(w), QStringList({"nobody", "", ""}));
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtMember", 5)));
            QVERIFY(!w->EmployerNameFocusFlag);  // used once by the address box
            // an empty box: no look-up, yet the flag is set
            child::of<QLineEdit>(w, "txtMember", 5)->setText(QStringLiteral("TYPED"));
            child::of<QLineEdit>(w, "txtEmplrNumber")->setFocus();
            child::of<QLineEdit>(w, "txtEmplrNumber")->clear();
            QTest::keyClick(child::of<QLineEdit>(w, "txtEmplrNumber"), Qt::Key_Return);
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 5)->text(), QString("TYPED"));
        });
    }

    void employerFoundByList() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            scriptPick(QStringLiteral("frmEmployerList"), QStringLiteral("SMALL"));
            child::of<QPushButton>(w, "cmdEmployerList")->click();
            QCOMPARE(employerFields(w), QStringList({"emp-7", "SMALL SHOP", "TALISAY"}));
            scriptPick(QStringLiteral("frmEmployerList"), QString(), false);
            child::of<QLineEdit>(w, "txtMember", 5)->setFocus();
            child::of<QPushButton>(w, "cmdEmployerList")->click();
            QCOMPARE(employerFields(w), QStringList({"emp-7", "SMALL SHOP", "TALISAY"}));
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QPushButton>(w, "cmdEmployerList")));
            // Enter in the employer's address goes on to the diagnosis tab
            QTest::keyClick(child::of<QLineEdit>(w, "txtMember", 6), Qt::Key_Return);
            QCOMPARE(child::of<QTabWidget>(w, "stMed")->currentIndex(), 1);
        });
    }

    void selfCopiesThePatientIntoEmptyMemberFields() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            for (int i = 0; i < 9; ++i) child::of<QLineEdit>(w, "txtMember", i)->clear();
            const QStringList patient{"REYES", "5 MAIN ST", "MABOLO", "6014", "OLD PLACE", "JUAN", "CRUZ"};
            const int patientIndex[] = {2, 3, 4, 5, 6, 8, 9};
            for (int i = 0; i < 7; ++i) child::of<QLineEdit>(w, "txtPatInfo", patientIndex[i])->setText(patient[i]);
            child::of<QLineEdit>(w, "txtMember", 7)->setText(QStringLiteral("PEDRO"));  // typed before: kept
            child::of<QRadioButton>(w, "optRel", 2)->click();                           // another option copies nothing
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 0)->text(), QString());
            QTest::mouseClick(child::of<QRadioButton>(w, "optRel", 0), Qt::LeftButton);
            QStringList member;
            for (int i : {0, 1, 2, 3, 4, 7, 8}) member << child::of<QLineEdit>(w, "txtMember", i)->text();
            // the zip code comes first and names its place, which the copy then leaves
            QCOMPARE(member,
                     QStringList({"REYES", "5 MAIN ST", "MABOLO", "6014", "MANDAUE CITY, CEBU", "PEDRO", "CRUZ"}));
        });
    }

    void zipCodesAgeAndTypedKeys() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            child::of<QLineEdit>(w, "txtMember", 3)->clear();
            QTest::keyClicks(child::of<QLineEdit>(w, "txtMember", 3), QStringLiteral("6a0x00"));  // letters dropped
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 3)->text(), QString("6000"));
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 4)->text(), QString("CEBU CITY, CEBU"));
            child::of<QLineEdit>(w, "txtMember", 3)->clear();
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 4)->text(), QString());
            child::of<QLineEdit>(w, "txtPatInfo", 5)->clear();
            QTest::keyClicks(child::of<QLineEdit>(w, "txtPatInfo", 5), QStringLiteral("a"));  // any key, in capitals
            QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 5)->text(), QString("A"));
            // Enter in the patient's zip code names the place; an unknown one opens the zip search
            child::of<QLineEdit>(w, "txtPatInfo", 5)->setFocus();
            child::of<QLineEdit>(w, "txtPatInfo", 5)->setText(QStringLiteral("6014"));
            child::of<QLineEdit>(w, "txtPatInfo", 6)->clear();
            QTest::keyClick(child::of<QLineEdit>(w, "txtPatInfo", 5), Qt::Key_Return);
            QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 6)->text(), QString("MANDAUE CITY, CEBU"));
            QVERIFY(focused() != child::of<QLineEdit>(w, "txtPatInfo", 5));
            scriptPick(QStringLiteral("frmZipSearch"), QStringLiteral("6000"));
            child::of<QLineEdit>(w, "txtPatInfo", 5)->setText(QStringLiteral("9999"));
            QTest::keyClick(child::of<QLineEdit>(w, "txtPatInfo", 5), Qt::Key_Return);
            QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 5)->text(), QString("6000"));
            QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 6)->text(), QString("CEBU CITY, CEBU"));
            child::of<QLineEdit>(w, "txtEmplrNumber")->clear();
            QTest::keyClicks(child::of<QLineEdit>(w, "txtEmplrNumber"), QStringLiteral("ab-1"));
            QCOMPARE(child::of<QLineEdit>(w, "txtEmplrNumber")->text(), QString("ab-1"));
            child::of<QLineEdit>(w, "txtMemNumber")->clear();
            QTest::keyClicks(child::of<QLineEdit>(w, "txtMemNumber"), QStringLiteral("ab"));
            QCOMPARE(child::of<QLineEdit>(w, "txtMemNumber")->text(), QString("AB"));
            // the member's zip search fills the place without moving the focus
            scriptPick(QStringLiteral("frmZipSearch"), QStringLiteral("MANDAUE"));
            child::of<QLineEdit>(w, "txtMember", 0)->setFocus();
            child::of<QPushButton>(w, "cmdMemFindZip")->click();
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 3)->text(), QString("6014"));
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 4)->text(), QString("MANDAUE CITY, CEBU"));

            const struct {
                const char* age;
                QToolButton* arrow;
                const char* after;
            } steps[] = {{"0", child::of<QToolButton>(w, "UpDownAgeDown"), "0"},
                         {"12", child::of<QToolButton>(w, "UpDownAgeUp"), "13"},
                         {"3 M", child::of<QToolButton>(w, "UpDownAgeUp"), "4"},
                         {"3 M", child::of<QToolButton>(w, "UpDownAgeDown"), "2"},
                         {"", child::of<QToolButton>(w, "UpDownAgeUp"), "1"}};
            for (const auto& s : steps) {
                child::of<QLineEdit>(w, "txtPatInfo", 7)->setText(QLatin1String(s.age));
                s.arrow->click();
                QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 7)->text(), QString(QLatin1String(s.after)));
            }
        });
    }

    // Enter in a text box: the box's own Enter first, then the screen's Tab from wherever that left the
    // focus. An unknown member number leaves the focus on the birth date, which the Tab moves past; a
    // known zip code sends a Tab of its own, so that two reach the place name past the zip search.
    void enterSendsTabAfterTheBoxsOwnEnter() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            auto* number = child::of<QLineEdit>(w, "txtMemNumber");
            number->setFocus();
            number->setText(QStringLiteral("99-UNKNOWN"));
            QTest::keyClick(number, Qt::Key_Return);
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QRadioButton>(w, "optPat", 0)));
            auto* zip = child::of<QLineEdit>(w, "txtPatInfo", 5);
            zip->setFocus();
            zip->setText(QStringLiteral("6014"));
            QTest::keyClick(zip, Qt::Key_Return);
            QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 6)->text(), QString("MANDAUE CITY, CEBU"));
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtPatInfo", 6)));
        });
    }

    void daysBoxKeys() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            child::of<QLineEdit>(w, "txtDays")->setFocus();
            child::of<QLineEdit>(w, "txtDays")->clear();
            QTest::keyClicks(child::of<QLineEdit>(w, "txtDays"),
                             QStringLiteral("1x.5."));  // letters and a second point dropped
            QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("1.5"));
            // (Enter moves on twice: tst_EntryLayout::enterInTheDaysMovesOnTwice)
            // only blanks count as empty
            child::of<QLineEdit>(w, "txtDays")->setText(QStringLiteral("  "));
            QVERIFY(!w->FieldsValid);
            QCOMPARE(w->MissingFieldText, QString("(Confinement Days)"));
        });
    }

    // The admission diagnosis: its whole text selected on entering it; Enter gives the diagnosis grid the
    // focus, then the screen's Tab reaches the grid.
    void admissionDiagnosisKeys() {
        drive(entryclaims::storedInPatient(), 1, [&](frmEntryACR* w) {
            auto* box = child::of<QLineEdit>(w, "txtAdmDx");
            box->setText(QStringLiteral("FEVER"));
            child::of<QPushButton>(w, "cmdMedDiag")->setFocus();
            box->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(box->selectedText(), QString("FEVER"));
            int tabs = 0;
            struct TabSpy : QObject {
                int* count;
                bool eventFilter(QObject*, QEvent* e) override {
                    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) ++*count;
                    return false;
                }
            } spy;
            spy.count = &tabs;
            QTableView* view = child::of<GridEntry>(w, "geDx")->view();
            view->installEventFilter(&spy);
            QTest::keyClick(box, Qt::Key_Return);
            view->removeEventFilter(&spy);
            QCOMPARE(tabs, 1);
            QVERIFY(focused() != box);
        });
    }

    void optionsOpenAndCloseTheirFields() {
        drive(entryclaims::storedInPatient(), 4, [&](frmEntryACR* w) {
            // one hearing result per ear
            child::of<QCheckBox>(w, "chkNewbornCP", 2)->setChecked(true);
            child::of<QCheckBox>(w, "chkNHSTRightEarP")->click();
            child::of<QCheckBox>(w, "chkNHSTRightEarR")->click();
            QVERIFY(!child::of<QCheckBox>(w, "chkNHSTRightEarP")->isChecked());
            QVERIFY(child::of<QCheckBox>(w, "chkNHSTRightEarR")->isChecked());
            child::of<QCheckBox>(w, "chkNHSTRightEarR")->click();  // unticking leaves none
            QVERIFY(!child::of<QCheckBox>(w, "chkNHSTRightEarP")->isChecked() &&
                    !child::of<QCheckBox>(w, "chkNHSTRightEarR")->isChecked());
            // a repetitive procedure opens its dates; unticked they are locked and cleared
            child::of<QCheckBox>(w, "chkProcedure", 0)->click();
            QVERIFY(child::of<QCheckBox>(w, "chkProcedure", 0)->isChecked() &&
                    !child::of<QLineEdit>(w, "txtProcedures", 0)->isReadOnly());
            child::of<QLineEdit>(w, "txtProcedures", 0)->setText(QStringLiteral("03-01-2024"));
            child::of<QCheckBox>(w, "chkProcedure", 0)->click();
            QVERIFY(child::of<QLineEdit>(w, "txtProcedures", 0)->isReadOnly());
            QCOMPARE(child::of<QLineEdit>(w, "txtProcedures", 0)->text(), QString());
            // double-clicking the chosen TB DOTS phase leaves none and empties the card number
            child::of<QRadioButton>(w, "optTBDots", 1)->click();
            child::of<QLineEdit>(w, "txtNTPCardNo")->setText(QStringLiteral("NTP-1"));
            QTest::mouseDClick(child::of<QRadioButton>(w, "optTBDots", 1), Qt::LeftButton);
            QVERIFY(!child::of<QRadioButton>(w, "optTBDots", 0)->isChecked() &&
                    !child::of<QRadioButton>(w, "optTBDots", 1)->isChecked());
            QCOMPARE(child::of<QLineEdit>(w, "txtNTPCardNo")->text(), QString());
            QVERIFY(!child::of<QLineEdit>(w, "txtNTPCardNo")->isEnabled());

            // consent: "N/A" as relationship gives "N/A" as reason, both boxes empty and closed
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(5);
            child::of<QRadioButton>(w, "optRepresentativeRel", 4)->click();
            QVERIFY(child::of<QLineEdit>(w, "txtRelationshipDescription")->isEnabled());
            QVERIFY(!child::of<QLineEdit>(w, "txtReasonforSigning")->isEnabled());
            child::of<QLineEdit>(w, "txtRelationshipDescription")->setText(QStringLiteral("COUSIN"));
            child::of<QRadioButton>(w, "optRepresentativeRel", 5)->click();
            QVERIFY(child::of<QRadioButton>(w, "optResonForSigning", 2)->isChecked());
            QCOMPARE(child::of<QLineEdit>(w, "txtRelationshipDescription")->text(), QString());
            QVERIFY(!child::of<QLineEdit>(w, "txtRelationshipDescription")->isEnabled() &&
                    !child::of<QLineEdit>(w, "txtReasonforSigning")->isEnabled());
            // the special tabs close the four working frames and move no focus
            for (QWidget* frame : child::all<QWidget>(w, "frmMain", 4)) QVERIFY(!frame->isEnabled());
        });
    }

    void tabChangeSkipsTheFocusOnceAfterLoading() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            // the loading asked to skip one focus move; the drive's own tab change used it
            child::of<QLineEdit>(w, "txtPatInfo", 2)->setFocus();
            w->SkipTabFocusOnce = true;
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(1);
            QVERIFY(child::of<QWidget>(w, "frmMain", 1)->isEnabled());
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtPatInfo", 2)));
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(0);
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtMemNumber")));
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(3);  // the fixed doctors grid takes the focus
            QVERIFY(child::of<GridEntry>(w, "geDoctors")->isAncestorOf(focused()));
        });
    }
};

PHIC_TEST(tst_EntryFields)
#include "tst_EntryFields.moc"
