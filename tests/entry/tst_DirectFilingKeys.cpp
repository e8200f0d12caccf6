// The direct-filing and old-format entry screens driven by keys and focus: the tabs' focus, Enter and
// the screen's Tab, the employer boxes' focus flags, leaving the member number, the direct-filing
// screen's captions, typing limits and doctors' columns, the "Self" copy on focus.
#include "Child.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmDirect.h"
#include "frmOldEntry.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

/// Opens `screen` on `key`, makes its window the active one (the focus handlers run only there) and
/// drives it while it is shown; it closes without the question.
template <class Screen>
void driveScreen(const QString& screen, const QString& key, const std::function<void(Screen*)>& fn) {
    ui::screens().script(screen, [&](QWidget* s) {
        auto* w = qobject_cast<Screen*>(s);
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        fn(w);
        w->EntrySaved = true;
        w->close();
    });
    ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
}

void drive(const QString& key, int tab, const std::function<void(frmDirect*)>& fn) {
    driveScreen<frmDirect>(QStringLiteral("frmDirect"), key, [&](frmDirect* w) {
        child::of<QTabWidget>(w, "stMed")->setCurrentIndex(tab);
        fn(w);
    });
}

QWidget* focused() { return QApplication::focusWidget(); }

/// Member 01-000000009-9, ROSA BAUTISTA, of employer EMP-9, ACME CORP of MANDAUE.
void memberWithEmployer() {
    fixture::insert(QStringLiteral("Medicare.tbMedMember"), {{"MemberNumber", "01-000000009-9"},
                                                             {"LastName", "BAUTISTA"},
                                                             {"FirstName", "ROSA"},
                                                             {"EmployerNum", "EMP-9"},
                                                             {"MemberType", "1"}});
    fixture::insert(QStringLiteral("Medicare.tbMedEmployer"),
                    {{"EmployerNum", "EMP-9"}, {"Name", "ACME CORP"}, {"Address", "MANDAUE"}});
}

/// The tab changes of a screen after opening: the first moves no focus, the later ones and the tab
/// bar taking the focus give the tab's first field the focus.
void checkTabFocus(QWidget* w) {
    auto* tabs = child::of<QTabWidget>(w, "stMed");
    QWidget* start = child::of<QLineEdit>(w, "txtPatInfo", 2);
    start->setFocus();
    tabs->setCurrentIndex(2);
    QCOMPARE(focused(), start);
    tabs->setCurrentIndex(1);
    QCOMPARE(focused(), static_cast<QWidget*>(child::of<QWidget>(w, "txtAdmDx")));
    tabs->setCurrentIndex(0);
    QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtMemNumber")));
    start->setFocus();
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtMemNumber")));
}

}  // namespace

class tst_DirectFilingKeys : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        entryclaims::clerkSession();
        g().ClientName = QStringLiteral("TEST");
    }

    void tabsMoveTheFocus() {
        const QString key = entryclaims::storedInPatient();
        driveScreen<frmDirect>(QStringLiteral("frmDirect"), key, [](frmDirect* w) { checkTabFocus(w); });
        driveScreen<frmOldEntry>(QStringLiteral("frmOldEntry"), key, [](frmOldEntry* w) { checkTabFocus(w); });
    }

    // The old-format screen: once a member was found, the employer list button never keeps the focus.
    void oldFormatEmployerListNeverKeepsTheFocus() {
        driveScreen<frmOldEntry>(QStringLiteral("frmOldEntry"), entryclaims::storedInPatient(), [](frmOldEntry* w) {
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(0);
            auto* number = child::of<QLineEdit>(w, "txtMemNumber");
            number->setFocus();
            number->setText(QStringLiteral("010500000011"));
            QTest::keyClick(number, Qt::Key_Return);
            QCOMPARE(number->text(), QString("01-050000001-1"));
            for (int i = 0; i < 2; ++i) {
                QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtEmplrNumber")));
                QTest::keyClick(focused(), Qt::Key_Tab);
            }
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtEmplrNumber")));
        });
    }

    // The direct-filing captions as the forms name them, with their accelerators; the place names
    // stand beside their zip codes without a caption.
    void directCaptions() {
        drive(QStringLiteral("NEW"), 0, [](frmDirect* w) {
            QStringList labels;
            for (const QLabel* l : w->findChildren<QLabel*>()) labels << l->text();
            for (const char* caption : {"&Admission No.",
                                        "&Hospital No.",
                                        "T&ype",
                                        "&Last Name",
                                        "&First Name",
                                        "&Middle Name",
                                        "&Street",
                                        "&Barangay",
                                        "&Zip Code",
                                        "A&ge",
                                        "Date Admi&tted",
                                        "T&ime Admitted",
                                        "Date &Discharged",
                                        "Tim&e Discharged",
                                        "Last Name",
                                        "First Name",
                                        "Middle Name",
                                        "Street",
                                        "Barangay",
                                        "ZipCode",
                                        "Birthdate",
                                        "Employer #",
                                        "Employer",
                                        "Address",
                                        "Days"})
                QVERIFY2(labels.contains(QLatin1String(caption)), caption);
            QVERIFY(!labels.contains(QStringLiteral("Place")));
            // "&Zip Code" takes the clerk to the zip code, not to its search button
            for (const QLabel* l : w->findChildren<QLabel*>())
                if (l->text() == QLatin1String("&Zip Code")) {
                    QWidget* buddy = l->buddy();
                    while (buddy && buddy->focusProxy()) buddy = buddy->focusProxy();
                    QCOMPARE(buddy, static_cast<QWidget*>(child::of<QLineEdit>(w, "txtPatInfo", 5)));
                }
            QCOMPARE(child::of<QGroupBox>(w, "Frame10")->findChild<QLabel*>()->text(), QString("Days"));
            QStringList frames;
            for (const QGroupBox* f : w->findChildren<QGroupBox*>()) frames << f->title();
            for (const char* caption :
                 {"&Patient Information", "&Relationship", "&Condition", "Cas&e", "&PTB", "&TBDOTS", "   Conf."})
                QVERIFY2(frames.contains(QLatin1String(caption)), caption);
        });
    }

    // The lengths of the direct-filing screen: the doctors' code 4, fees 8, services 90, date 10; the
    // numbers 10 typed characters, the age 3, the employer number 20.
    void directLengths() {
        drive(QStringLiteral("NEW"), 0, [](frmDirect* w) {
            const GridEntry* doctors = child::of<GridEntry>(w, "geDoctors");
            QCOMPARE(
                QList<int>({doctors->ColumnMaxLength(1), doctors->ColumnMaxLength(3), doctors->ColumnMaxLength(4),
                            doctors->ColumnMaxLength(5), doctors->ColumnMaxLength(6), doctors->ColumnMaxLength(7)}),
                QList<int>({4, 8, 8, 8, 90, 10}));
            const std::pair<QLineEdit*, int> boxes[] = {{child::of<QLineEdit>(w, "txtPatInfo", 7), 3},
                                                        {child::of<QLineEdit>(w, "txtEmplrNumber"), 20}};
            for (const auto& [box, length] : boxes) {
                box->setFocus();
                box->clear();
                QTest::keyClicks(box, QStringLiteral("1234567890123456789012345"));
                QCOMPARE(box->text().size(), length);
            }
            child::of<QLineEdit>(w, "txtPatInfo", 7)->setText(QStringLiteral("15 D"));
            QCOMPARE(child::of<QLineEdit>(w, "txtPatInfo", 7)->text(), QString("15 D"));
        });
    }

    // The days: up to 20 characters of any kind, centred. The waiver's reason has no caption beside it.
    void directDaysAndReason() {
        drive(QStringLiteral("NEW"), 0, [](frmDirect* w) {
            auto* days = child::of<QLineEdit>(w, "txtDays");
            QVERIFY(days->alignment() & Qt::AlignHCenter);
            days->setFocus();
            days->clear();
            QTest::keyClicks(days, QStringLiteral("5 DAYS"));
            QCOMPARE(days->text(), QString("5 DAYS"));
            days->clear();
            QTest::keyClicks(days, QStringLiteral("1234567890123456789012345"));
            QCOMPARE(days->text().size(), 20);
            for (const QLabel* l : w->findChildren<QLabel*>())
                QVERIFY2(!l->text().contains(QLatin1String("Reason for direct filing")), qPrintable(l->text()));
        });
    }

    // Enter sends a Tab from the stay's four pickers, the case, condition, PTB and relationship options,
    // the member type and the text boxes (the waiver's boxes of several lines too, without a line break);
    // other pickers and options keep their Enter.
    void enterSendsTabFromTheControlsNamed() {
        drive(entryclaims::storedOutPatient(), 0, [](frmDirect* w) {
            // where the focus is after Enter on `control` (null: the control cannot take the focus)
            const auto enter = [](QWidget* control) -> QWidget* {
                control->setFocus();
                if (!control->hasFocus()) return nullptr;
                QTest::keyClick(control, Qt::Key_Return);
                return focused();
            };
            QList<QWidget*> moving;
            for (const char* name : {"dtpAdm", "dpAdmTime", "dtpDcr", "dpDcrTime", "cmbType", "optPTBYes"})
                moving << child::of<QWidget>(w, name);
            for (const char* group : {"optCase", "optCondition", "optRel"})
                moving << child::of<QRadioButton>(w, group, 1);
            moving << child::of<QLineEdit>(w, "txtPatInfo", 2);
            for (QWidget* control : moving) {
                QWidget* after = enter(control);
                QVERIFY2(after && after != control, qPrintable(control->objectName()));
            }
            for (const char* name : {"optPatMale", "optTBDotsNo"})
                QCOMPARE(enter(child::of<QWidget>(w, name)), child::of<QWidget>(w, name));
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(5);
            child::of<QRadioButton>(w, "optWaiver", 3)->click();  // the waiver that asks for the examinations
            for (const char* name : {"txtExaminations", "txtDirectReason"}) {
                auto* box = child::of<QPlainTextEdit>(w, name);
                box->setPlainText(QStringLiteral("LINE"));
                box->moveCursor(QTextCursor::End);
                QWidget* after = enter(box);
                QVERIFY2(after && after != box, name);
                QCOMPARE(box->toPlainText(), QString("LINE"));
            }
            QCOMPARE(enter(child::of<QRadioButton>(w, "optSingle", 1)),
                     static_cast<QWidget*>(child::of<QRadioButton>(w, "optSingle", 1)));
        });
    }

    // The admission diagnosis as on the old-format screen: its whole text selected on entering it; Enter
    // gives the diagnosis grid the focus, then the screen's Tab reaches the grid.
    void directAdmissionDiagnosis() {
        drive(entryclaims::storedInPatient(), 1, [](frmDirect* w) {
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
            child::of<GridEntry>(w, "geDx")->view()->installEventFilter(&spy);
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(tabs, 1);
            QVERIFY(focused() != box);
            child::of<GridEntry>(w, "geDx")->view()->removeEventFilter(&spy);
        });
    }

    // "Self" taking the focus copies the patient into the empty member boxes; a box takes the focus
    // with its whole text selected.
    void selfOnFocusAndSelectedText() {
        drive(QStringLiteral("NEW"), 0, [](frmDirect* w) {
            child::of<QLineEdit>(w, "txtPatInfo", 2)->setText(QStringLiteral("SANTOS"));
            child::of<QLineEdit>(w, "txtMember", 0)->clear();
            child::of<QRadioButton>(w, "optRel", 0)->setChecked(true);
            child::of<QRadioButton>(w, "optRel", 0)->setFocus(Qt::TabFocusReason);
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 0)->text(), QString("SANTOS"));
            auto* last = child::of<QLineEdit>(w, "txtPatInfo", 2);
            last->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(last->selectedText(), QString("SANTOS"));
        });
    }

    void memberNumberLeft_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("self");
        QTest::addColumn<int>("reason");  // how the box loses the focus
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("employer");
        QTest::addColumn<QString>("focus");  // where the focus rests after a Tab out of the box
        const int tab = Qt::TabFocusReason;
        QTest::newRow("found: the member and employer filled, on to the employer number")
            << "01-000000009-9" << false << tab << "BAUTISTA"
            << "ROSA"
            << "ACME CORP"
            << "txtEmplrNumber";
        QTest::newRow("unknown: name and address emptied, first name kept, on to the birth date")
            << "NOPE" << false << tab << ""
            << "KEPT"
            << "OLD EMPLOYER"
            << "dtpBday";
        QTest::newRow("unknown, the patient is the member: nothing emptied") << "NOPE" << true << tab << "OLD"
                                                                             << "KEPT"
                                                                             << "OLD EMPLOYER"
                                                                             << "dtpBday";
        QTest::newRow("to another window: no look-up")
            << "01-000000009-9" << false << int(Qt::ActiveWindowFocusReason) << "OLD"
            << "KEPT"
            << "OLD EMPLOYER"
            << "";
        QTest::newRow("to a menu: no look-up") << "NOPE" << false << int(Qt::PopupFocusReason) << "OLD"
                                               << "KEPT"
                                               << "OLD EMPLOYER"
                                               << "";
    }
    // Leaving the member number runs the look-up Enter runs: the focus and the flag follow the answer.
    void memberNumberLeft() {
        QFETCH(QString, number);
        QFETCH(bool, self);
        QFETCH(int, reason);
        QFETCH(QString, lastName);
        QFETCH(QString, firstName);
        QFETCH(QString, employer);
        QFETCH(QString, focus);
        memberWithEmployer();
        drive(QStringLiteral("NEW"), 0, [&](frmDirect* w) {
            child::of<QRadioButton>(w, "optRel", 0)->setChecked(self);
            child::of<QRadioButton>(w, "optRel", 1)->setChecked(!self);
            child::of<QLineEdit>(w, "txtMember", 0)->setText(QStringLiteral("OLD"));
            child::of<QLineEdit>(w, "txtMember", 7)->setText(QStringLiteral("KEPT"));
            child::of<QLineEdit>(w, "txtMember", 5)->setText(QStringLiteral("OLD EMPLOYER"));
            child::of<QLineEdit>(w, "txtMemNumber")->setFocus();
            child::of<QLineEdit>(w, "txtMemNumber")->setText(number);
            if (reason == Qt::TabFocusReason) {
                child::of<QLineEdit>(w, "txtMember", 1)->setFocus(Qt::TabFocusReason);
                QCOMPARE(focused()->objectName(), focus);
            } else {
                QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
                QApplication::sendEvent(child::of<QLineEdit>(w, "txtMemNumber"), &out);
            }
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 0)->text(), lastName);
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 7)->text(), firstName);
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 5)->text(), employer);
            QCOMPARE(w->ReturnToEmployerNumber, focus == "txtEmplrNumber");
        });
    }

    void employerFocusFlags() {
        memberWithEmployer();
        drive(QStringLiteral("NEW"), 0, [&](frmDirect* w) {
            // a member found by Enter: the focus on the employer number; the screen's Tab after the
            // Enter reaches the list button, which hands it back, and it does so every time after
            child::of<QLineEdit>(w, "txtMemNumber")->setFocus();
            child::of<QLineEdit>(w, "txtMemNumber")->setText(QStringLiteral("01-000000009-9"));
            QTest::keyClick(child::of<QLineEdit>(w, "txtMemNumber"), Qt::Key_Return);
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 0)->text(), QString("BAUTISTA"));
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 5)->text(), QString("ACME CORP"));
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtEmplrNumber")));
            QVERIFY(w->ReturnToEmployerNumber);
            for (int i = 0; i < 2; ++i) {
                QTest::keyClick(focused(), Qt::Key_Tab);
                QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtEmplrNumber")));
                QVERIFY(w->ReturnToEmployerNumber);
            }
            // Enter in the employer number: an unknown one empties name and address; the screen's Tab
            // reaches the address, which hands the focus back to the name, once
            child::of<QLineEdit>(w, "txtMember", 5)->setText(QStringLiteral("X"));
            child::of<QLineEdit>(w, "txtEmplrNumber")->setFocus();
            child::of<QLineEdit>(w, "txtEmplrNumber")->setText(QStringLiteral("NONE"));
            QTest::keyClick(child::of<QLineEdit>(w, "txtEmplrNumber"), Qt::Key_Return);
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 5)->text(), QString());
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtMember", 5)));
            QVERIFY(!w->ReturnToEmployerName);
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtMember", 6)));
            // a known one fills the employer; Enter in the address goes on to the diagnosis tab
            child::of<QLineEdit>(w, "txtEmplrNumber")->setFocus();
            child::of<QLineEdit>(w, "txtEmplrNumber")->setText(QStringLiteral("EMP-9"));
            QTest::keyClick(child::of<QLineEdit>(w, "txtEmplrNumber"), Qt::Key_Return);
            QCOMPARE(child::of<QLineEdit>(w, "txtMember", 6)->text(), QString("MANDAUE"));
            child::of<QLineEdit>(w, "txtMember", 6)->setFocus();
            QTest::keyClick(child::of<QLineEdit>(w, "txtMember", 6), Qt::Key_Return);
            QCOMPARE(child::of<QTabWidget>(w, "stMed")->currentIndex(), 1);
            // a member not found: the focus goes to the birth date, and the screen's Tab on from it
            child::of<QTabWidget>(w, "stMed")->setCurrentIndex(0);
            w->ReturnToEmployerNumber = false;
            child::of<QLineEdit>(w, "txtMemNumber")->setFocus();
            child::of<QLineEdit>(w, "txtMemNumber")->setText(QStringLiteral("NOPE"));
            QTest::keyClick(child::of<QLineEdit>(w, "txtMemNumber"), Qt::Key_Return);
            QCOMPARE(focused(), static_cast<QWidget*>(child::of<QLineEdit>(w, "txtEmplrNumber")));
            QVERIFY(!w->ReturnToEmployerNumber);
        });
    }
};

PHIC_TEST(tst_DirectFilingKeys)
#include "tst_DirectFilingKeys.moc"
