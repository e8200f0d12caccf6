// The nearly elapsed claims window: the claims of the chosen member type (the rule the main window's
// notification asks), Parts III and IV prepared and marked under the computing user, and the commands
// that need a selected claim.
#include "Child.h"
#include "Components.h"
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "Procedures.h"
#include "Scripted.h"
#include "TestMain.h"
#include "TransmittalScreens.h"
#include "TransmittalTestSupport.h"
#include "frmNearlyElapsedClaims.h"
#include "procedures/Registration.h"

#include <QComboBox>
#include <QTest>

// The screens' controls, found by their object names.
namespace {
QComboBox* cmbType(const QObject* w) { return child::of<QComboBox>(w, "cmbType"); }
ListGrid* grdElapsed(const QObject* w) { return child::of<ListGrid>(w, "grdElapsed"); }
}  // namespace

namespace {
using transmittaltest::keys;
using transmittaltest::lastRequest;
using transmittaltest::requested;
// Adds a claim discharged the given number of days before today, with admission three days
// earlier. Counting from today keeps the days left the same whenever the suite runs. computedBy
// goes to tbMedActual.UserID, the user the parts are later prepared under, and the print count
// starts at 0.
void claim(const QString& key, const QString& memberType, int daysSinceDischarge, const QString& computedBy = "COMP") {
    const QDateTime discharged(QDate::currentDate().addDays(-daysSinceDischarge), QTime(10, 0));
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", key},
                                              {"LastName", "CRUZ"},
                                              {"FirstName", "ANA " + key},
                                              {"MemberType", memberType},
                                              {"MemberNumber", "12-" + key},
                                              {"AdmDate", discharged.addDays(-3)},
                                              {"DcrDate", discharged}});
    fixture::insert("Medicare.tbMedActual", {{"IDNum", key}, {"UserID", computedBy}, {"CountPrinting", 0}});
}

// The claim's print count, with a null count read as 0. The tests use it to tell whether preparing
// the parts marked the claim.
int printed(const QString& key) {
    return db::lookupInt("SELECT COALESCE(CountPrinting, 0) AS n FROM Medicare.tbMedActual WHERE IDNum = ?", {key},
                         "n");
}

}  // namespace

class tst_NearlyElapsedClaims : public QObject {
    Q_OBJECT

    std::shared_ptr<db::Connection> connection_;

    // Loads the window on the claims init has inserted, then empties the recorder so that only
    // messages of the test's own steps are counted.
    frmNearlyElapsedClaims* window() {
        auto* w = static_cast<frmNearlyElapsedClaims*>(ui::screens().screen("frmNearlyElapsedClaims"));
        w->loadScreen();
        scripted::recorder().clear();
        return w;
    }

private slots:
    void init() {
        connection_ = fixture::resetProgram();
        transmittal::registerScreens();
        g().ClientName = "TEST";
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        g().AllowDataEntry = g().AllowForm3 = true;  // the rights of the commands used here
        fixture::insert("Medicare.tbMedType", {{"Code", 1}, {"Name", "SSS"}});
        fixture::insert("Medicare.tbMedType", {{"Code", 2}, {"Name", "GSIS"}});
        // 1001 and 1004B share member type 1 but differ in computing user and in days since
        // discharge. 1002 is the only claim of type 2, so that type's list holds one row, or none
        // once 1002 is deleted.
        claim("1001", "1", 50);
        claim("1002", "2", 50);
        claim("1003", "1", 10);  // far from its deadline
        claim("1004B", "1", 55, "OTHER");
    }

    void listFollowsTheMemberType() {
        frmNearlyElapsedClaims* w = window();
        // The claim closest to its deadline comes first: 1004B was discharged 55 days ago, 1001
        // only 50. 1003, at 10 days, is left out.
        QCOMPARE(keys(grdElapsed(w)), (QStringList{"1004B", "1001"}));
        QCOMPARE(grdElapsed(w)->TextMatrix(2, 0), QString("2"));
        // Row 1 is 1004B: 55 days since discharge and 5 left make 60.
        QCOMPARE(grdElapsed(w)->TextMatrix(1, 6), QString("5"));  // days left, hidden
        cmbType(w)->setCurrentIndex(1);
        w->LoadGrid();
        w->Grid_Init();
        QCOMPARE(keys(grdElapsed(w)), QStringList{"1002"});
        // typed text that names no member type asks for every type's claims
        cmbType(w)->setEditText("SS");
        // "SS" is only the beginning of "SSS", so this also checks that a partial name is not
        // taken for the type.
        QCOMPARE(w->memberTypeCode(), QString());
    }

    void partsThreeAndFourUnderTheComputingUser_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("user");
        QTest::newRow("in-patient") << "1001"
                                    << "COMP";
        QTest::newRow("out-patient") << "1004B"
                                     << "OTHER";
    }
    void partsThreeAndFourUnderTheComputingUser() {
        QFETCH(QString, key);
        QFETCH(QString, user);
        // Amount 99 marks the old row. After the command no row of the claim may still carry it,
        // which shows that the new preparation replaced the earlier one.
        fixture::insert("REPORTS.rpt_ChargeWork",
                        {{"IDNum", key}, {"UserID", user}, {"Amount", 99}});  // an earlier preparation
        frmNearlyElapsedClaims* w = window();
        // The commands act on the grid's current row, so the claim is looked up by key; its row
        // differs between the two data rows.
        for (int r = 1; r < grdElapsed(w)->Rows(); ++r)
            if (grdElapsed(w)->TextMatrix(r, 1) == key) grdElapsed(w)->setRow(r);
        child::press(w, "cmdPart34");
        QCOMPARE(scripted::recorder().texts(),
                 QStringList{"This window is not available."});  // the viewer is not in this suite
        QCOMPARE(printed(key), 1);
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM REPORTS.rpt_ChargeWork WHERE IDNum = ? AND Amount = 99",
                               {key}, "n"),
                 0);
        // The request to open the viewer is recorded even though the viewer cannot open. It must
        // name the user who computed the claim, not E01, who is logged in.
        const QVariantMap p = lastRequest("frmView");
        QCOMPARE(p.value("WhatReport").toInt(), 2);
        QCOMPARE(p.value("UserID").toString(), user);
        QCOMPARE(p.value("IdNum").toString(), key);
    }

    void partsThreeAndFourFailingMarksNothing() {
        frmNearlyElapsedClaims* w = window();
        // Replaces the charge computation with one that throws, so the command fails while it is
        // preparing the parts.
        db::ProcedureRegistry::instance().add("Medic_AutoComputeCharges",
                                              [](db::Connection&, const db::ProcArgs&) -> db::Recordset {
                                                  throw db::DbError("billing unavailable", "test", {}, "test");
                                              });
        fixture::insert("REPORTS.rpt_ChargeWork", {{"IDNum", "1001"}, {"UserID", "COMP"}, {"Amount", 99}});
        // Row 2 is 1001, since 1004B heads the list.
        grdElapsed(w)->setRow(2);
        ui::screens().clearRequests();
        child::press(w, "cmdPart34");
        // The registry is shared by the whole program, so the throwing procedure would stay for
        // later tests. It is replaced before the comparisons because a failing QCOMPARE returns
        // from the function at once.
        database::procedures::registerAll(db::ProcedureRegistry::instance());  // the real procedures back
        QCOMPARE(scripted::recorder().texts().size(), 1);
        QCOMPARE(printed("1001"), 0);
        // Counts all work rows of the claim, not only those with 99: the earlier row must survive
        // the failure and no new one may be left beside it.
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM REPORTS.rpt_ChargeWork WHERE IDNum = '1001'", {}, "n"), 1);
        QVERIFY(lastRequest("frmView").isEmpty());
    }

    void commandsNeedASelectedClaim() {
        frmNearlyElapsedClaims* w = window();
        // Index 1 is the type whose only claim is 1002. With that claim deleted and the grid
        // loaded again, no row holds a key.
        cmbType(w)->setCurrentIndex(1);
        db::shared().execute("DELETE FROM Medicare.tbMedPatient WHERE IDNum = '1002'");
        w->LoadGrid();
        w->Grid_Init();
        QCOMPARE(keys(grdElapsed(w)), QStringList{});
        ui::screens().clearRequests();
        child::press(w, "cmdPart34");
        child::press(w, "cmdDataEntry");
        // One message for each of the two commands, and neither may get as far as requesting a
        // screen.
        QCOMPARE(scripted::recorder().texts(), (QStringList{"Please select a patient.", "Please select a patient."}));
        QVERIFY(ui::screens().requests().isEmpty());
        // Printing the list needs no selected claim, so it must request the viewer even with the
        // list empty.
        child::press(w, "cmdPrintElapse");
        QCOMPARE(lastRequest("frmView").value("WhatReport").toInt(), 62);
    }
};

PHIC_TEST(tst_NearlyElapsedClaims)
#include "tst_NearlyElapsedClaims.moc"
