// The entry screen's member, employer and patient fields driven by keys and focus: the look-ups by
// number and by list, "Self", the zip codes and the age; the options, tabs and keys of the screen.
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
#include "SearchWindow.h"
#include "TestMain.h"
#include "frmEntryACR.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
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
        w->stMed->setCurrentIndex(tab);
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
        win->txtSearch->clear();
        QTest::keyClicks(win->txtSearch, text);
        win->grdList->setRow(1);
        QTest::mouseClick(win->cmdSelect, Qt::LeftButton);
    });
}

QStringList memberFields(const frmEntryACR* w) {
    QStringList out{w->txtMemNumber->text()};
    for (int i : {0, 7, 8, 1, 2, 3, 4}) out << w->txtMember[i]->text();
    return out;
}
QStringList employerFields(const frmEntryACR* w) {
    return {w->txtEmplrNumber->text(), w->txtMember[5]->text(), w->txtMember[6]->text()};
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
            w->txtEmplrNumber->setText(QStringLiteral("TYPED"));
            w->txtMemNumber->setFocus();
            w->txtMemNumber->clear();
            QTest::keyClicks(w->txtMemNumber, QStringLiteral("010000000099"));
            QTest::keyClick(w->txtMemNumber, Qt::Key_Return);
            // the number as the member file spells it, the place of the zip code, the employer over what was typed
            QCOMPARE(memberFields(w), kFoundMember);
            QCOMPARE(w->dtpBday->date(), QDate(1980, 2, 3));
            QCOMPARE(employerFields(w), kFoundEmployer);
            // Enter goes on past the employer number; the list button hands the focus back, once
            QCOMPARE(focused(), static_cast<QWidget*>(w->txtEmplrNumber));
            QVERIFY(!w->EmployerNumberFocusFlag);
            w->cmdEmployerList->setFocus(Qt::TabFocusReason);
            QCOMPARE(focused(), static_cast<QWidget*>(w->cmdEmployerList));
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
            w->optRel[self ? 0 : 1]->setChecked(true);
            for (int i = 0; i < 9; ++i) w->txtMember[i]->setText(QStringLiteral("F%1").arg(i));
            w->txtMember[3]->setText(QStringLiteral("6014"));
            w->txtMemNumber->setFocus();
            w->txtMemNumber->setText(QStringLiteral("99-UNKNOWN"));
            const QStringList before = memberFields(w);
            w->txtMember[7]->setFocus();  // leaving the box looks the number up; the focus stays where it went
            QCOMPARE(focused(), static_cast<QWidget*>(w->txtMember[7]));
            const QStringList after = memberFields(w);
            QCOMPARE(after, self ? before : QStringList({"99-UNKNOWN", "", "F7", "F8", "", "", "", ""}));
            QCOMPARE(w->txtMember[5]->text(), QString("F5"));
        });
    }

    void memberFoundByList() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            w->cmbType->setCurrentIndex(0);  // the list shows the members of the first type
            scriptPick(QStringLiteral("frmMemberSearch"), QStringLiteral("01-000000009"));
            w->cmdMemberList->click();
            QCOMPARE(memberFields(w), kFoundMember);
            QCOMPARE(employerFields(w), kFoundEmployer);
            // a cancelled list changes nothing and gives the focus back to the button
            w->txtMember[0]->setText(QStringLiteral("KEPT"));
            w->txtMember[0]->setFocus();
            scriptPick(QStringLiteral("frmMemberSearch"), QString(), false);
            w->cmdMemberList->click();
            QCOMPARE(w->txtMember[0]->text(), QString("KEPT"));
            QCOMPARE(focused(), static_cast<QWidget*>(w->cmdMemberList));
        });
    }

    void employerFoundByNumber() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            // found: number as filed, name and address; the focus goes on from the address
            w->txtEmplrNumber->setFocus();
            w->txtEmplrNumber->setText(QStringLiteral("EMP9"));
            QTest::keyClick(w->txtEmplrNumber, Qt::Key_Return);
            QCOMPARE(employerFields(w), kFoundEmployer);
            QVERIFY(w->EmployerNameFocusFlag);
            // not found: name and address emptied, the typed number kept, the focus on the name
            w->EmployerNameFocusFlag = false;
            w->txtEmplrNumber->setFocus();
            w->txtEmplrNumber->setText(QStringLiteral("nobody"));
            QTest::keyClick(w->txtEmplrNumber, Qt::Key_Return);
            QCOMPARE(employerFields(w), QStringList({"nobody", "", ""}));
            QCOMPARE(focused(), static_cast<QWidget*>(w->txtMember[5]));
            QVERIFY(!w->EmployerNameFocusFlag);  // used once by the address box
            // an empty box: no look-up, yet the flag is set
            w->txtMember[5]->setText(QStringLiteral("TYPED"));
            w->txtEmplrNumber->setFocus();
            w->txtEmplrNumber->clear();
            QTest::keyClick(w->txtEmplrNumber, Qt::Key_Return);
            QCOMPARE(w->txtMember[5]->text(), QString("TYPED"));
        });
    }

    void employerFoundByList() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            scriptPick(QStringLiteral("frmEmployerList"), QStringLiteral("SMALL"));
            w->cmdEmployerList->click();
            QCOMPARE(employerFields(w), QStringList({"emp-7", "SMALL SHOP", "TALISAY"}));
            scriptPick(QStringLiteral("frmEmployerList"), QString(), false);
            w->txtMember[5]->setFocus();
            w->cmdEmployerList->click();
            QCOMPARE(employerFields(w), QStringList({"emp-7", "SMALL SHOP", "TALISAY"}));
            QCOMPARE(focused(), static_cast<QWidget*>(w->cmdEmployerList));
            // Enter in the employer's address goes on to the diagnosis tab
            QTest::keyClick(w->txtMember[6], Qt::Key_Return);
            QCOMPARE(w->stMed->currentIndex(), 1);
        });
    }

    void selfCopiesThePatientIntoEmptyMemberFields() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            for (int i = 0; i < 9; ++i) w->txtMember[i]->clear();
            const QStringList patient{"REYES", "5 MAIN ST", "MABOLO", "6014", "OLD PLACE", "JUAN", "CRUZ"};
            const int patientIndex[] = {2, 3, 4, 5, 6, 8, 9};
            for (int i = 0; i < 7; ++i) w->txtPatInfo[patientIndex[i]]->setText(patient[i]);
            w->txtMember[7]->setText(QStringLiteral("PEDRO"));  // typed before: kept
            w->optRel[2]->click();                              // another option copies nothing
            QCOMPARE(w->txtMember[0]->text(), QString());
            QTest::mouseClick(w->optRel[0], Qt::LeftButton);
            QStringList member;
            for (int i : {0, 1, 2, 3, 4, 7, 8}) member << w->txtMember[i]->text();
            // the zip code comes first and names its place, which the copy then leaves
            QCOMPARE(member,
                     QStringList({"REYES", "5 MAIN ST", "MABOLO", "6014", "MANDAUE CITY, CEBU", "PEDRO", "CRUZ"}));
        });
    }

    void zipCodesAgeAndTypedKeys() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            w->txtMember[3]->clear();
            QTest::keyClicks(w->txtMember[3], QStringLiteral("6a0x00"));  // letters dropped
            QCOMPARE(w->txtMember[3]->text(), QString("6000"));
            QCOMPARE(w->txtMember[4]->text(), QString("CEBU CITY, CEBU"));
            w->txtMember[3]->clear();
            QCOMPARE(w->txtMember[4]->text(), QString());
            w->txtPatInfo[5]->clear();
            QTest::keyClicks(w->txtPatInfo[5], QStringLiteral("a"));  // any key, in capitals
            QCOMPARE(w->txtPatInfo[5]->text(), QString("A"));
            // Enter in the patient's zip code names the place; an unknown one opens the zip search
            w->txtPatInfo[5]->setFocus();
            w->txtPatInfo[5]->setText(QStringLiteral("6014"));
            w->txtPatInfo[6]->clear();
            QTest::keyClick(w->txtPatInfo[5], Qt::Key_Return);
            QCOMPARE(w->txtPatInfo[6]->text(), QString("MANDAUE CITY, CEBU"));
            QVERIFY(focused() != w->txtPatInfo[5]);
            scriptPick(QStringLiteral("frmZipSearch"), QStringLiteral("6000"));
            w->txtPatInfo[5]->setText(QStringLiteral("9999"));
            QTest::keyClick(w->txtPatInfo[5], Qt::Key_Return);
            QCOMPARE(w->txtPatInfo[5]->text(), QString("6000"));
            QCOMPARE(w->txtPatInfo[6]->text(), QString("CEBU CITY, CEBU"));
            w->txtEmplrNumber->clear();
            QTest::keyClicks(w->txtEmplrNumber, QStringLiteral("ab-1"));
            QCOMPARE(w->txtEmplrNumber->text(), QString("ab-1"));
            w->txtMemNumber->clear();
            QTest::keyClicks(w->txtMemNumber, QStringLiteral("ab"));
            QCOMPARE(w->txtMemNumber->text(), QString("AB"));
            // the member's zip search fills the place without moving the focus
            scriptPick(QStringLiteral("frmZipSearch"), QStringLiteral("MANDAUE"));
            w->txtMember[0]->setFocus();
            w->cmdMemFindZip->click();
            QCOMPARE(w->txtMember[3]->text(), QString("6014"));
            QCOMPARE(w->txtMember[4]->text(), QString("MANDAUE CITY, CEBU"));

            const struct {
                const char* age;
                QToolButton* arrow;
                const char* after;
            } steps[] = {{"0", w->UpDownAgeDown, "0"},
                         {"12", w->UpDownAgeUp, "13"},
                         {"3 M", w->UpDownAgeUp, "4"},
                         {"3 M", w->UpDownAgeDown, "2"},
                         {"", w->UpDownAgeUp, "1"}};
            for (const auto& s : steps) {
                w->txtPatInfo[7]->setText(QLatin1String(s.age));
                s.arrow->click();
                QCOMPARE(w->txtPatInfo[7]->text(), QString(QLatin1String(s.after)));
            }
        });
    }

    void daysBoxKeys() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            w->txtDays->setFocus();
            w->txtDays->clear();
            QTest::keyClicks(w->txtDays, QStringLiteral("1x.5."));  // letters and a second point dropped
            QCOMPARE(w->txtDays->text(), QString("1.5"));
            // Enter moves the focus once
            QWidget* next = w->txtDays->nextInFocusChain();
            while (!(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled() || !next->isVisible())
                next = next->nextInFocusChain();
            QTest::keyClick(w->txtDays, Qt::Key_Return);
            QCOMPARE(focused(), next);
            // only blanks count as empty
            w->txtDays->setText(QStringLiteral("  "));
            QVERIFY(!w->FieldsValid);
            QCOMPARE(w->MissingFieldText, QString("(Confinement Days)"));
        });
    }

    void optionsOpenAndCloseTheirFields() {
        drive(entryclaims::storedInPatient(), 4, [&](frmEntryACR* w) {
            // one hearing result per ear
            w->chkNewbornCP[2]->setChecked(true);
            w->chkNHSTRightEarP->click();
            w->chkNHSTRightEarR->click();
            QVERIFY(!w->chkNHSTRightEarP->isChecked());
            QVERIFY(w->chkNHSTRightEarR->isChecked());
            w->chkNHSTRightEarR->click();  // unticking leaves none
            QVERIFY(!w->chkNHSTRightEarP->isChecked() && !w->chkNHSTRightEarR->isChecked());
            // a repetitive procedure opens its dates; unticked they are locked and cleared
            w->chkProcedure[0]->click();
            QVERIFY(w->chkProcedure[0]->isChecked() && !w->txtProcedures[0]->isReadOnly());
            w->txtProcedures[0]->setText(QStringLiteral("03-01-2024"));
            w->chkProcedure[0]->click();
            QVERIFY(w->txtProcedures[0]->isReadOnly());
            QCOMPARE(w->txtProcedures[0]->text(), QString());
            // double-clicking the chosen TB DOTS phase leaves none and empties the card number
            w->optTBDots[1]->click();
            w->txtNTPCardNo->setText(QStringLiteral("NTP-1"));
            QTest::mouseDClick(w->optTBDots[1], Qt::LeftButton);
            QVERIFY(!w->optTBDots[0]->isChecked() && !w->optTBDots[1]->isChecked());
            QCOMPARE(w->txtNTPCardNo->text(), QString());
            QVERIFY(!w->txtNTPCardNo->isEnabled());

            // consent: "N/A" as relationship gives "N/A" as reason, both boxes empty and closed
            w->stMed->setCurrentIndex(5);
            w->optRepresentativeRel[4]->click();
            QVERIFY(w->txtRelationshipDescription->isEnabled());
            QVERIFY(!w->txtReasonforSigning->isEnabled());
            w->txtRelationshipDescription->setText(QStringLiteral("COUSIN"));
            w->optRepresentativeRel[5]->click();
            QVERIFY(w->optResonForSigning[2]->isChecked());
            QCOMPARE(w->txtRelationshipDescription->text(), QString());
            QVERIFY(!w->txtRelationshipDescription->isEnabled() && !w->txtReasonforSigning->isEnabled());
            // the special tabs close the four working frames and move no focus
            for (QWidget* frame : w->frmMain) QVERIFY(!frame->isEnabled());
        });
    }

    void tabChangeSkipsTheFocusOnceAfterLoading() {
        drive(entryclaims::storedInPatient(), 0, [&](frmEntryACR* w) {
            // the loading asked to skip one focus move; the drive's own tab change used it
            w->txtPatInfo[2]->setFocus();
            w->SkipTabFocusOnce = true;
            w->stMed->setCurrentIndex(1);
            QVERIFY(w->frmMain[1]->isEnabled());
            QCOMPARE(focused(), static_cast<QWidget*>(w->txtPatInfo[2]));
            w->stMed->setCurrentIndex(0);
            QCOMPARE(focused(), static_cast<QWidget*>(w->txtMemNumber));
            w->stMed->setCurrentIndex(3);  // the specialization grid takes the keys, never the fixed one
            QVERIFY(w->geDoctorsNew->isAncestorOf(focused()));
        });
    }
};

PHIC_TEST(tst_EntryFields)
#include "tst_EntryFields.moc"
