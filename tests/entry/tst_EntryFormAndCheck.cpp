// The all-case-rates entry screen's choice of Claim Form 2 layout, and its online member check: the
// tracking number stored with the claim, a cancelled check storing nothing, a claim not yet saved keeping
// it for its save, the days asked for.
#include "Child.h"
#include "ClaimForm2Hooks.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Procedures.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "ScriptedMemberCheck.h"
#include "Setup.h"
#include "TestMain.h"
#include "frmEntryACR.h"
#include "procedures/Registration.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

// The host is asked for the screen again once it is open, and qobject_cast gives null when what it
// returns is not a frmEntryACR. The tests use the pointer without a check, so a failed opening
// shows up as a crash rather than as a failed comparison.
frmEntryACR* open(const QString& key) {
    ui::screens().open(QStringLiteral("frmEntryACR"), {{QStringLiteral("IdNum"), key}});
    return qobject_cast<frmEntryACR*>(ui::screens().screen(QStringLiteral("frmEntryACR")));
}

/// The claim opened, with every field the checks ask for filled.
frmEntryACR* openFilled(const QString& key) {
    frmEntryACR* w = open(key);
    entryclaims::fillSaveChecks(w);
    // Messages raised while the screen opened and was filled are dropped here. The counts the
    // tests make later, such as exactly one message after a cancelled check, then cover just their
    // own steps.
    scripted::recorder().clear();
    return w;
}

/// The stored in-patient claim "1001" opened, with every field the checks ask for filled.
frmEntryACR* openValid() {
    const QString key = entryclaims::storedInPatient();
    fixture::insert(QStringLiteral("Patient_Data.tbPatientHistory"),
                    {{QStringLiteral("IDNum"), key}, {QStringLiteral("AdmDiagnosis"), QStringLiteral("OLD")}});
    return openFilled(key);
}

// Gives the first column of the first row as text. A query without rows gives "<no row>", so an
// absent claim cannot pass for a claim whose stored value is empty.
QString text(const QString& sql) {
    const db::Recordset rs = db::shared().query(sql);
    return rs.isEmpty() ? QStringLiteral("<no row>") : rs.text(rs.columns().value(0));
}
}  // namespace

// Form2Layout is tested as a plain static call on a table of cases. The member check tests open
// the screen, script the answer of the check, press the button and then compare the database row,
// the recorded messages and which buttons are hidden.
class tst_EntryFormAndCheck : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The reset has to come first, because what follows builds on the cleared state: the
        // screens are registered, and the employee is created before the login that uses it.
        fixture::resetProgram();
        entry::registerScreens();
        // A bare screen takes the place of the user validation, so code that opens it by name
        // meets no questions.
        ui::screens().registerScreen("frmTransaction_UserValidation", [] { return new ui::Screen; });
        entryclaims::memberTypes();
        fixture::employee(QStringLiteral("E01"), QStringLiteral("pw"));
        fixture::login(QStringLiteral("E01"), QStringLiteral("pw"));
        g().ClientName = QStringLiteral("TEST");
        g().UserValidated = true;
        core::claimForm2Values() = {};
        // the print stands still: what the check stores is the question here
        core::claimForm2Printing().PrintClaimForm2 = [](const QString&, int, bool) {};
        core::claimForm2Printing().PrintACRPartsIIIandIV = [](const QString&) {};
    }
    void cleanup() {
        // The print hooks are shared by the whole process. Emptying them takes out the do-nothing
        // functions set in init, and the entry save procedures are registered anew for whatever
        // runs next.
        core::claimForm2Printing() = {};
        database::procedures::registerEntrySave(db::ProcedureRegistry::instance());
    }

    // ---------------------------------------------------------------- the print's layout

    void printLayouts_data() {
        QTest::addColumn<bool>("prePrinted");
        QTest::addColumn<int>("variant");  // -1: none selected
        QTest::addColumn<bool>("maternity");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("isMaternity");  // -1: left as it was
        // Maternity matters for variant 0 alone: 6 or 4 pre-printed, 5 or 3 otherwise. Variant 1
        // gives 9 or 10, and variant 2 shares 11 or 12 with no variant at all.
        QTest::newRow("pre-printed #1 maternity") << true << 0 << true << 6 << 1;
        QTest::newRow("pre-printed #1") << true << 0 << false << 4 << 0;
        QTest::newRow("pre-printed #2") << true << 1 << true << 9 << -1;
        QTest::newRow("pre-printed #3") << true << 2 << false << 11 << -1;
        QTest::newRow("pre-printed, no variant") << true << -1 << false << 11 << -1;
        QTest::newRow("printed #1 maternity") << false << 0 << true << 5 << 1;
        QTest::newRow("printed #1") << false << 0 << false << 3 << 0;
        QTest::newRow("printed #2") << false << 1 << false << 10 << -1;
        QTest::newRow("printed #3") << false << 2 << true << 12 << -1;
        QTest::newRow("printed, no variant") << false << -1 << false << 12 << -1;
    }
    void printLayouts() {
        QFETCH(bool, prePrinted);
        QFETCH(int, variant);
        QFETCH(bool, maternity);
        QFETCH(int, layout);
        QFETCH(int, isMaternity);
        // The flag starts as true on purpose. For variants that decide nothing about maternity the
        // call must empty it, so a call that left it untouched would fail the has_value check.
        std::optional<bool> m = true;
        QCOMPARE(frmEntryACR::Form2Layout(prePrinted, variant, maternity, m), layout);
        QCOMPARE(m.has_value(), isMaternity >= 0);
        if (m) QCOMPARE(*m, isMaternity == 1);
    }

    // ---------------------------------------------------------------- online member check

    void memberCheckStoresTheTrackingNumber() {
        scripted::MemberCheck& check = scripted::installMemberCheck();
        g().ActivatePhase1_2 = true;
        g().HospitalCode = QStringLiteral("H0001");
        frmEntryACR* w = openValid();
        // With ActivatePhase1_2 on, the print button is hidden until a check has succeeded; the
        // check button stands in view instead, and the two swap at the end of this test.
        QVERIFY(child::of<QPushButton>(w, "cmdPrintClaim")->isHidden());
        QVERIFY(!child::of<QPushButton>(w, "cmdChkMDR")->isHidden());
        // The number reaches the check in two forms. The outer blanks and the slash go from both,
        // giving "01050000001-1", and the second form loses the hyphen too, giving "010500000011".
        child::of<QLineEdit>(w, "txtMemNumber")->setText(QStringLiteral(" 01/050000001-1 "));
        // Row 6 holds the totals: column 1 goes out as the total charges and column 2 as the claim
        // amount. "2,000.00" must arrive as 200000 centavos and "800.00" as 80000.
        child::of<GridEntry>(w, "geCharges")->setCellText(6, 1, QStringLiteral("2,000.00"));
        child::of<GridEntry>(w, "geCharges")->setCellText(6, 2, QStringLiteral("800.00"));
        check.answer(QStringLiteral("1234-5678-9012"));
        child::press(w, "cmdChkMDR");
        QCOMPARE(check.requests.size(), 1);
        const comp::MemberCheckRequest& r = check.requests[0];
        QCOMPARE(r.MemberCheckNumberText, QString("01050000001-1"));
        QCOMPARE(r.MemberCheckNumber, QString("010500000011"));
        QCOMPARE(r.MemberCheckTotalCharges, Money::fromCentavos(200000));
        QCOMPARE(r.MemberCheckClaimAmount, Money::fromCentavos(80000));
        QCOMPARE(r.MemberCheckHospitalCode, QString("H0001"));
        // The tracking number is stored without its hyphens, so "1234-5678-9012" becomes
        // "123456789012".
        QCOMPARE(text("SELECT TrackingNumber FROM Medicare.tbMedPatient WHERE IDNum = '1001'"),
                 QString("123456789012"));
        QVERIFY(child::of<QPushButton>(w, "cmdChkMDR")->isHidden());
        QVERIFY(!child::of<QPushButton>(w, "cmdPrintClaim")->isHidden());
        QVERIFY(child::of<QGroupBox>(w, "fraWait")->isHidden());
    }

    void cancelledMemberCheckChangesNothing_data() {
        QTest::addColumn<bool>("cancelled");
        // The second case answers "--", which has nothing left once the hyphens are dropped. It
        // must end like a cancel and not store an empty number.
        QTest::newRow("cancelled") << true;
        QTest::newRow("empty tracking number") << false;
    }
    void cancelledMemberCheckChangesNothing() {
        QFETCH(bool, cancelled);
        scripted::MemberCheck& check = scripted::installMemberCheck();
        g().ActivatePhase1_2 = true;
        frmEntryACR* w = openValid();
        // An old number is put in the row so that a wrongly stored empty value would be seen;
        // comparing with an empty column could not show it.
        db::shared().execute("UPDATE Medicare.tbMedPatient SET TrackingNumber = 'OLD123' WHERE IDNum = '1001'");
        if (cancelled)
            check.fail(QStringLiteral("cancelled by the clerk"));
        else
            check.answer(QStringLiteral("--"));
        child::press(w, "cmdChkMDR");
        QCOMPARE(text("SELECT TrackingNumber FROM Medicare.tbMedPatient WHERE IDNum = '1001'"), QString("OLD123"));
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY(scripted::recorder().shown[0].text.contains("Nothing was stored"));
        // The check button stays visible and enabled and the wait frame is gone, so the clerk can
        // try again at once. Printing stays closed.
        QVERIFY(!child::of<QPushButton>(w, "cmdChkMDR")->isHidden());
        QVERIFY(child::of<QPushButton>(w, "cmdChkMDR")->isEnabled());
        QVERIFY(child::of<QPushButton>(w, "cmdPrintClaim")->isHidden());
        QVERIFY(child::of<QGroupBox>(w, "fraWait")->isHidden());
    }

    // A claim never saved has no row to take the tracking number: the screen keeps it, and the save or
    // the print stores it with the claim.
    void memberCheckOfAClaimNotYetSaved_data() {
        QTest::addColumn<bool>("print");
        QTest::newRow("save") << false;
        QTest::newRow("print") << true;
    }
    void memberCheckOfAClaimNotYetSaved() {
        QFETCH(bool, print);
        scripted::MemberCheck& check = scripted::installMemberCheck();
        g().ActivatePhase1_2 = true;
        frmEntryACR* w = openFilled(entryclaims::newInPatient());
        check.answer(QStringLiteral("1234-5678-9012"));
        child::press(w, "cmdChkMDR");
        // The check must not create the row by itself; the count stays 0 until the save or the
        // print below.
        QCOMPARE(text("SELECT COUNT(*) FROM Medicare.tbMedPatient WHERE IDNum = '1002'"), QString("0"));
        QVERIFY(scripted::recorder().shown.isEmpty());
        QVERIFY(child::of<QPushButton>(w, "cmdChkMDR")->isHidden());
        QVERIFY(!child::of<QPushButton>(w, "cmdPrintClaim")->isHidden());
        if (print)
            child::press(w, "cmdPrint");
        else
            child::press(w, "cmdSave");
        // On failure the recorded messages are printed, since a refused save explains itself
        // there.
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        QCOMPARE(text("SELECT TrackingNumber FROM Medicare.tbMedPatient WHERE IDNum = '1002'"),
                 QString("123456789012"));
        w->close();
    }

    void memberCheckNeedsTheDays() {
        scripted::MemberCheck& check = scripted::installMemberCheck();
        frmEntryACR* w = openValid();
        // Two blanks count as no days. The message has to come before the check is asked, so no
        // request may be recorded.
        child::of<QLineEdit>(w, "txtDays")->setText(QStringLiteral("  "));
        child::press(w, "cmdChkMDR");
        QCOMPARE(scripted::recorder().texts(), QStringList{"Please check (Confinement Days)!"});
        QVERIFY(check.requests.isEmpty());
    }
};

PHIC_TEST(tst_EntryFormAndCheck)
#include "tst_EntryFormAndCheck.moc"
