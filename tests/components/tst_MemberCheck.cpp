// The online member check: what is sent, the tracking number that comes back, and failures.
#include "Child.h"
#include "ColumnWidths.h"
#include "Components.h"
#include "Fixture.h"
#include "ScreenHost.h"
#include "ScriptedMemberCheck.h"
#include "TestMain.h"
#include "frmMemberCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The window's controls the tests use, found by their object names.
struct CheckControls {
    // Looks up all four controls once, when the object is built; the pointers are borrowed, so
    // they are usable only while the window exists.
    explicit CheckControls(const QObject* w)
        : lblDetails(child::of<QLabel>(w, "lblDetails")),
          txtTrackingNumber(child::of<QLineEdit>(w, "txtTrackingNumber")),
          cmdOK(child::of<QPushButton>(w, "cmdOK")),
          cmdCancel(child::of<QPushButton>(w, "cmdCancel")) {}
    QLabel* lblDetails;
    QLineEdit* txtTrackingNumber;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

// Every call searches the window again, so no pointer is carried over from one scripted window to
// the next.
CheckControls ctl(const QObject* w) { return CheckControls(w); }

comp::MemberCheckRequest request() {
    comp::MemberCheckRequest r;
    // Goes through the setter because one text yields two forms: without blanks and slash it is
    // "01-234567-89", and without the dashes too it is "0123456789". The other fields are assigned
    // directly.
    r.setMemberNumber(" 01-234/567-89 ");
    r.MemberCheckTotalCharges = Money::fromText("15250.50");
    r.MemberCheckClaimAmount = Money::fromText("9800.00");
    r.MemberCheckHospitalCode = "H12345";
    r.MemberCheckHospitalName = "TEST GENERAL HOSPITAL";
    r.MemberCheckClaimKey = "1001";
    return r;
}
}  // namespace

// The tests get their answers in two ways: from an installed scripted check, or from
// frmMemberCheck, which a script registered beforehand operates during the
// MemberCheckTrackingNumber call.
class tst_MemberCheck : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function; the screens are registered after the reset.
    void init() {
        fixture::resetProgram();
        comp::registerScreens();
    }

    void memberNumberLosesSlashesAndDashes() {
        const comp::MemberCheckRequest r = request();
        QCOMPARE(r.MemberCheckNumberText, QString("01-234567-89"));
        QCOMPARE(r.MemberCheckNumber, QString("0123456789"));
    }

    void scriptedTrackingNumberComesBack() {
        scripted::MemberCheck& check = scripted::installMemberCheck();
        check.answer("TN-2024-0001");
        const comp::MemberCheckAnswer a = MemberCheckLibrary().MemberCheckTrackingNumber(request());
        QVERIFY(a.ok);
        QCOMPARE(a.TrackingNumber, QString("TN-2024-0001"));
        // The answer keeps the number as received, while storedNumber() drops the dashes.
        QCOMPARE(a.storedNumber(), QString("TN20240001"));
        // One call must send exactly one request, carrying the member number without its
        // separators.
        QCOMPARE(check.requests.size(), 1);
        QCOMPARE(check.requests[0].MemberCheckNumber, QString("0123456789"));
        QCOMPARE(check.requests[0].MemberCheckTotalCharges, Money::fromText("15250.50"));
    }

    void failuresAreNeverAnEmptySuccess() {
        scripted::MemberCheck& check = scripted::installMemberCheck();
        // Outcomes are used up in the order they are queued: the first call gets the failure, the
        // second the blank number, and the third finds nothing left.
        check.fail("insurer unreachable");
        check.answer("  -  ");  // a "number" of blanks and dashes
        comp::MemberCheckAnswer a = MemberCheckLibrary().MemberCheckTrackingNumber(request());
        QVERIFY(!a && a.reason == "insurer unreachable");
        a = MemberCheckLibrary().MemberCheckTrackingNumber(request());
        // Without its blanks and dashes this number is empty, so it must count as a failure.
        QVERIFY(!a.ok);
        a = MemberCheckLibrary().MemberCheckTrackingNumber(request());  // nothing scripted
        QVERIFY(!a.ok);
    }

    void clerkTypesTheTrackingNumber() {
        // Filled inside the script and checked after the call, when the label is no longer at
        // hand.
        QString shown;
        ui::screens().script("frmMemberCheck", [&shown](QWidget* w) {
            // The cast is unchecked and relies on the script's screen name belonging to this
            // window class.
            auto* f = static_cast<comp::frmMemberCheck*>(w);
            shown = ctl(f).lblDetails->text();
            QVERIFY(!ctl(f).cmdOK->isEnabled());
            QTest::keyClicks(ctl(f).txtTrackingNumber, "TN-77");
            QVERIFY(ctl(f).cmdOK->isEnabled());
            QTest::mouseClick(ctl(f).cmdOK, Qt::LeftButton);
        });
        const comp::MemberCheckAnswer a = MemberCheckLibrary().MemberCheckTrackingNumber(request());
        QVERIFY(a.ok);
        QCOMPARE(a.storedNumber(), QString("TN77"));
        // The label shows the member number without dashes and the total with a thousands
        // separator: 15250.50 appears as 15,250.50.
        QVERIFY(shown.contains("0123456789") && shown.contains("15,250.50") && shown.contains("H12345"));
    }

    void theTrackingNumberBoxTakesWhatItsColumnHolds() {
        // No column width is -1, so the comparison below also fails if the script never ran.
        int limit = -1;
        ui::screens().script("frmMemberCheck", [&limit](QWidget* w) {
            auto* f = static_cast<comp::frmMemberCheck*>(w);
            limit = ctl(f).txtTrackingNumber->maxLength();
            // QLineEdit drops keys beyond maxLength, so exactly limit sevens come back. This works
            // only while the column holds at most 40 characters.
            QTest::keyClicks(ctl(f).txtTrackingNumber, QString(40, '7'));
            QTest::mouseClick(ctl(f).cmdOK, Qt::LeftButton);
        });
        const comp::MemberCheckAnswer a = MemberCheckLibrary().MemberCheckTrackingNumber(request());
        QCOMPARE(limit, database::columnWidth("Medicare.tbMedPatient", "TrackingNumber"));
        QCOMPARE(a.TrackingNumber, QString(limit, '7'));
    }

    void cancelledOrEmptyWindowIsAFailure() {
        ui::screens().script("frmMemberCheck", [](QWidget* w) {
            auto* f = static_cast<comp::frmMemberCheck*>(w);
            // A number is typed before Cancel to prove that cancelling discards it.
            QTest::keyClicks(ctl(f).txtTrackingNumber, "TN-1");
            QTest::mouseClick(ctl(f).cmdCancel, Qt::LeftButton);
        });
        comp::MemberCheckAnswer a = MemberCheckLibrary().MemberCheckTrackingNumber(request());
        QVERIFY(!a.ok);
        QVERIFY(a.TrackingNumber.isEmpty());
        // only dashes typed: OK stays off, Enter takes nothing, the window is closed unanswered
        ui::screens().script("frmMemberCheck", [](QWidget* w) {
            auto* f = static_cast<comp::frmMemberCheck*>(w);
            QTest::keyClicks(ctl(f).txtTrackingNumber, "--");
            QVERIFY(!ctl(f).cmdOK->isEnabled());
            // Enter must not get around the disabled OK button.
            QTest::keyClick(ctl(f).txtTrackingNumber, Qt::Key_Return);
        });
        a = MemberCheckLibrary().MemberCheckTrackingNumber(request());
        QVERIFY(!a.ok);
        // the number of an earlier check is not answered again
        ui::screens().script("frmMemberCheck", [](QWidget* w) {
            auto* f = static_cast<comp::frmMemberCheck*>(w);
            QTest::keyClicks(ctl(f).txtTrackingNumber, "TN-2");
            QTest::mouseClick(ctl(f).cmdOK, Qt::LeftButton);
        });
        QVERIFY(MemberCheckLibrary().MemberCheckTrackingNumber(request()).ok);
        // Closed with nothing typed, right after TN-2 was accepted: a success here would mean the
        // earlier answer had been kept.
        ui::screens().script("frmMemberCheck", [](QWidget* w) { w->close(); });
        QVERIFY(!MemberCheckLibrary().MemberCheckTrackingNumber(request()).ok);
    }
};

PHIC_TEST(tst_MemberCheck)
#include "tst_MemberCheck.moc"
