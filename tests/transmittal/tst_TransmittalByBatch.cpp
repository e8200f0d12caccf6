// Transmittal by batch: the numbers of a date with the first chosen, the claims of a number, giving a
// number to the claims of the date without one (all or none), exclusion, the submission date and the
// reprint of a number's letter (its rows put on the clerk's letter and taken off again).
#include "Child.h"
#include "Components.h"
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "Procedures.h"
#include "Scripted.h"
#include "TestMain.h"
#include "TransmittalScreens.h"
#include "TransmittalTestSupport.h"
#include "frmTransmittalByBatch.h"
#include "procedures/Registration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

// The screens' controls, found by their object names.
namespace {
QCheckBox* chkRefile(const QObject* w) { return child::of<QCheckBox>(w, "chkRefile"); }
QCheckBox* chkSubmitDate(const QObject* w) { return child::of<QCheckBox>(w, "chkSubmitDate"); }
QPushButton* cmdSaveSubmit(const QObject* w) { return child::of<QPushButton>(w, "cmdSaveSubmit"); }
QDateEdit* dpTransDate(const QObject* w) { return child::of<QDateEdit>(w, "dpTransDate"); }
QDateEdit* dtSubmitDate(const QObject* w) { return child::of<QDateEdit>(w, "dtSubmitDate"); }
ListGrid* grdBatch(const QObject* w) { return child::of<ListGrid>(w, "grdBatch"); }
ListGrid* grdBatch2(const QObject* w) { return child::of<ListGrid>(w, "grdBatch2"); }
ListGrid* grdTransmittalList(const QObject* w) { return child::of<ListGrid>(w, "grdTransmittalList"); }
ListGrid* grdTransmittalList2(const QObject* w) { return child::of<ListGrid>(w, "grdTransmittalList2"); }
QTabWidget* tabTransmittal(const QObject* w) { return child::of<QTabWidget>(w, "tabTransmittal"); }
}  // namespace

namespace {
using transmittaltest::clickRow;
using transmittaltest::keys;
using transmittaltest::lastRequest;
using transmittaltest::requested;
const QDate kDay(2024, 5, 31);

void claim(const QString& key, const QString& number, const QDate& transDate = kDay, const QString& memberType = "1") {
    QVariantMap row{{"IDNum", key},
                    {"LastName", "CRUZ"},
                    {"FirstName", "ANA " + key},
                    {"MemberType", memberType},
                    {"AdmDate", QDateTime(QDate(2024, 5, 1), QTime(8, 0))},
                    {"DcrDate", QDateTime(QDate(2024, 5, 5), QTime(8, 0))}};
    if (transDate.isValid()) row["TransDate"] = QDateTime(transDate, QTime(9, 30));
    if (!number.isEmpty()) row["TransmittalNum"] = number;
    fixture::insert("Medicare.tbMedPatient", row);
    fixture::insert("Medicare.tbMedActual",
                    {{"IDNum", key}, {"PackageID", "1"}});  // fee for service: the numbers "&All" lists
}

QString column(const QString& key, const QString& col) {
    return db::lookupText("SELECT " + col + " AS v FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}, "v").trimmed();
}

int letterRows() {
    return db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.Medic_DumpTransmittal WHERE UserID = 'E01'", {}, "n");
}

// Update on the allocation page. The window opens on today, which has no claim to number here, and that
// page then stays disabled while the window is open: the page is enabled as an opening on the tests' day
// leaves it, then the command runs.
void pressUpdate(const QObject* w) {
    tabTransmittal(w)->setTabEnabled(1, true);
    child::press(w, "cmdUpdate");
}
}  // namespace

class tst_TransmittalByBatch : public QObject {
    Q_OBJECT

    std::shared_ptr<db::Connection> connection_;

    frmTransmittalByBatch* window() {
        auto* w = static_cast<frmTransmittalByBatch*>(ui::screens().screen("frmTransmittalByBatch"));
        w->loadScreen();
        dpTransDate(w)->setDate(kDay);
        scripted::recorder().clear();
        return w;
    }

private slots:
    void init() {
        connection_ = fixture::resetProgram();
        transmittal::registerScreens();
        g().ClientName = "TEST";
        g().IsAllowDeleteTransmittal = true;
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        fixture::insert("Medicare.tbMedType", {{"Code", 1}, {"Name", "SSS"}});
        fixture::insert("Medicare.tbMedType", {{"Code", 2}, {"Name", "GSIS"}});
        claim("1001", "0042");
        claim("1002", "0042");
        claim("1003", "0043");
        claim("1004", "");
        claim("1005", "");
        claim("1006", "0044", kDay.addDays(1));  // another date
        claim("1007", "0045", kDay, "2");        // another member type
    }

    void numbersOfTheDateWithTheFirstChosen() {
        frmTransmittalByBatch* w = window();
        QCOMPARE(grdBatch(w)->Rows(), 3);
        QCOMPARE(grdBatch(w)->TextMatrix(1, 1), QString("0042"));
        QCOMPARE(grdBatch(w)->TextMatrix(2, 1), QString("0043"));
        QCOMPARE(grdBatch(w)->TextMatrix(1, 2), QString("1"));
        QCOMPARE(grdBatch(w)->TextMatrix(2, 2), QString("0"));
        QCOMPARE(grdBatch(w)->Row(), 1);
        QCOMPARE(keys(grdTransmittalList(w)), (QStringList{"1001", "1002"}));
        QCOMPARE(grdTransmittalList(w)->TextMatrix(1, 6), QString("1"));  // every claim ticked
        QCOMPARE(keys(grdTransmittalList2(w)), (QStringList{"1004", "1005"}));
        QCOMPARE(tabTransmittal(w)->currentIndex(), 1);
        // another number lists its claims; a click on the chosen one keeps the ticks
        clickRow(grdBatch(w), 2);
        QCOMPARE(keys(grdTransmittalList(w)), QStringList{"1003"});
        QCOMPARE(grdBatch(w)->TextMatrix(1, 2), QString("0"));
        QCOMPARE(grdBatch(w)->TextMatrix(2, 2), QString("1"));
        clickRow(grdBatch(w), 2);
        QCOMPARE(grdBatch(w)->TextMatrix(2, 2), QString("1"));
        // a date without numbers: nothing listed, the allocation tab disabled
        dpTransDate(w)->setDate(kDay.addDays(-3));
        QCOMPARE(grdBatch(w)->TextMatrix(1, 1), QString());
        QCOMPARE(keys(grdTransmittalList(w)), QStringList{});
        QVERIFY(!tabTransmittal(w)->isTabEnabled(1));
        // the cleared number list keeps its row number in column 0, beside the first row's mark
        QCOMPARE(grdBatch(w)->TextMatrix(1, 0), QString("1"));
        QCOMPARE(grdBatch(w)->TextMatrix(1, 2), QString("1"));
        QCOMPARE(grdBatch(w)->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // the cleared claim list likewise, its one row ticked as every row of the list is
        QCOMPARE(grdTransmittalList(w)->TextMatrix(1, 0), QString("1"));
        QCOMPARE(grdTransmittalList(w)->TextMatrix(1, 6), QString("1"));
    }

    // the claim lists' cells, column by column: a member's name, a case-rate package, a tracking number,
    // a claim not discharged yet; the claims without a number apart
    // the set-up by client: the batch kinds shown (all five for XEB, else Hemo and Chemo, moved), the
    // type label and list (case types for PEL and RAVO, the position CaseType chosen, not "Medical")
    void setUpByClient_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("allKinds");
        QTest::newRow("TEST") << "TEST"
                              << "Medicare Type"
                              << "SSS" << false;
        QTest::newRow("XEB") << "XEB"
                             << "Medicare Type"
                             << "SSS" << true;
        QTest::newRow("PEL") << "PEL"
                             << "Case Type"
                             << "Surgical" << false;
        QTest::newRow("RAVO") << "RAVO"
                              << "Case Type"
                              << "Surgical" << false;
    }
    void setUpByClient() {
        QFETCH(QString, client);
        QFETCH(QString, label);
        QFETCH(QString, chosen);
        QFETCH(bool, allKinds);
        g().ClientName = client;
        fixture::insert("Medicare.tbCaseType", {{"Code", "1"}, {"Name", "Surgical"}});
        fixture::insert("Medicare.tbCaseType", {{"Code", "2"}, {"Name", "Medical"}});
        frmTransmittalByBatch* w = window();
        QCOMPARE(child::of<QLabel>(w, "Label2")->text(), label);
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentText(), chosen);
        const QStringList captions{"Hemo", "Radio Therapy", "Chemo", "Other", "TP"};
        for (int i = 0; i < 5; ++i) {
            auto* kind = child::of<QRadioButton>(w, "OptCancer", i);
            QCOMPARE(kind->text(), captions[i]);
            QCOMPARE(kind->isVisibleTo(w), allKinds || i == 0 || i == 2);
        }
        QVERIFY(child::of<QRadioButton>(w, "OptCancer", 3)->isChecked());  // Other: no batch kind given
        if (!allKinds) {
            QCOMPARE(child::of<QRadioButton>(w, "OptCancer", 0)->pos(),
                     QPoint(twips::toPixels(1100), twips::toPixels(300)));
            QCOMPARE(child::of<QRadioButton>(w, "OptCancer", 2)->pos(),
                     QPoint(twips::toPixels(2395), twips::toPixels(300)));
        }
    }

    // the date picker opens on the server's date, the latest it takes
    void datePickerOnTheServerDate() {
        g().ServerDate = QDateTime(QDate(2024, 6, 10), QTime(14, 0));
        auto* w = static_cast<frmTransmittalByBatch*>(ui::screens().screen("frmTransmittalByBatch"));
        w->loadScreen();
        QCOMPARE(dpTransDate(w)->date(), QDate(2024, 6, 10));
        QCOMPARE(dpTransDate(w)->maximumDate(), QDate(2024, 6, 10));
    }

    // ticking Refiled enables RTH and Denied; unticking disables and clears them
    void refiledEnablesAndClearsItsKinds() {
        frmTransmittalByBatch* w = window();
        auto* rth = child::of<QRadioButton>(w, "optRefiled", 0);
        auto* denied = child::of<QRadioButton>(w, "optRefiled", 1);
        QVERIFY(!rth->isEnabled() && !denied->isEnabled());
        chkRefile(w)->click();
        QVERIFY(rth->isEnabled() && denied->isEnabled());
        denied->click();
        QVERIFY(denied->isChecked());
        chkRefile(w)->click();
        QVERIFY(!rth->isEnabled() && !denied->isEnabled());
        QVERIFY(!rth->isChecked() && !denied->isChecked());
    }

    // the hospital's new-transmittal switch on: every number of the date, the empty one of the claims
    // without a number included; refiled, the refiled numbers of the claims without operating room
    void batchesUnderTheNewTransmittalSwitch() {
        g().isAllowNewTransmital = true;
        // refiled claims of the date, fee for service: one plain, one with an operating-room record and
        // charge (left out), one refiled as denied
        const auto refiled = [](const QString& key, const QVariantMap& more) {
            QVariantMap row{{"IDNum", key}, {"LastName", "REYES"}, {"MemberType", "1"}, {"TransmittalNum", "0010"}};
            for (auto it = more.begin(); it != more.end(); ++it) row[it.key()] = it.value();
            fixture::insert("Medicare.tbMedPatient", row);
            fixture::insert("Medicare.tbMedActual", {{"IDNum", key}, {"PackageID", "1"}});
            fixture::insert("Medicare.tbMedClaim", {{"IDNum", key}, {"ActualOR", key == "3002" ? 1500 : 0}});
        };
        const QDateTime at(kDay, QTime(10, 0));
        refiled("3001", {{"RefiledNum", "R1"}, {"RefiledDate", at}});
        refiled("3002", {{"RefiledNum", "R2"}, {"RefiledDate", at}});
        fixture::insert("Station.tbORMasterFile", {{"IdNum", "3002"}});
        refiled("3003", {{"RefiledDeniedNum", "D1"}, {"RefiledDeniedDate", at}});
        frmTransmittalByBatch* w = window();
        QStringList batches;
        for (int r = 1; r < grdBatch(w)->Rows(); ++r) batches << grdBatch(w)->TextMatrix(r, 1);
        QCOMPARE(batches, (QStringList{"", "0042", "0043"}));
        chkRefile(w)->click();
        batches.clear();
        for (int r = 1; r < grdBatch(w)->Rows(); ++r) batches << grdBatch(w)->TextMatrix(r, 1);
        QCOMPARE(batches, QStringList{"R1"});
        child::of<QRadioButton>(w, "optRefiled", 1)->click();  // Denied
        QCOMPARE(grdBatch(w)->TextMatrix(1, 1), QString("D1"));
        QCOMPARE(grdBatch(w)->Rows(), 2);
    }

    // client XEB: the quality-objective step of each listed claim gets the key as the list holds it
    void reprintQualityObjectiveOfXeb() {
        g().ClientName = "XEB";
        frmTransmittalByBatch* w = window();
        QList<QVariantList> calls;
        db::ProcedureRegistry::instance().add("sp_Medic_UpdateQOTransmittal",
                                              [&calls](db::Connection&, const db::ProcArgs& a) {
                                                  calls << QVariantList{a.text(0), a.text(2)};
                                                  return db::noRows();
                                              });
        ui::screens().registerScreen("frmView", [] { return new ui::Screen; });
        grdTransmittalList(w)->setTextMatrix(1, 1, "1001 ");  // a key padded as a fixed-width column holds it
        child::press(w, "cmdGenerate");
        database::procedures::registerAll(db::ProcedureRegistry::instance());  // the real procedures back
        ui::screens().unregisterScreen("frmView");
        QCOMPARE(calls, (QList<QVariantList>{{"1001 ", "05/31/2024"}, {"1002", "05/31/2024"}}));
    }

    void claimListCells() {
        const QDate day = kDay.addDays(2);
        const QDateTime admitted(QDate(2024, 5, 1), QTime(8, 0));
        fixture::insert(
            "Medicare.tbMedMember",
            {{"MemberNumber", "12-345"}, {"LastName", "CRUZ"}, {"FirstName", "JOSE"}, {"MiddleName", "LIM"}});
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "2001"},
                                                  {"LastName", "CRUZ"},
                                                  {"FirstName", "ANA"},
                                                  {"MemberType", "1"},
                                                  {"MemberNumber", "12-345"},
                                                  {"AdmDate", admitted},
                                                  {"DcrDate", admitted.addDays(3)},
                                                  {"TransDate", QDateTime(day, QTime(9, 0))},
                                                  {"TransmittalNum", "0050"},
                                                  {"TrackingNumber", " TRK1 "}});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "2001"}, {"PackageID", "P7 "}});
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "2002"},
                                                  {"LastName", "ABAD"},
                                                  {"MemberType", "1"},
                                                  {"AdmDate", admitted},
                                                  {"TransDate", QDateTime(day, QTime(10, 0))}});
        const auto list = [&](const QString& number) {
            return transmittaltest::texts(
                db::shared().call("Medicare..Medic_TransmittalListByBatch", {dates::text(day), "1", 0, "", number, 0}));
        };
        QCOMPARE(list("0050"), (QList<QStringList>{{"2001", "CRUZ, ANA", "05/01/2024 - 05/04/2024", "12-345",
                                                    "CRUZ, JOSE LIM", "P7", "TRK1", "1"}}));
        QCOMPARE(list(""), (QList<QStringList>{{"2002", "ABAD,", "05/01/2024 - ", "", "", "1", "", "1"}}));
    }

    void allocationGivesTheTickedNumber() {
        frmTransmittalByBatch* w = window();
        clickRow(grdBatch2(w), 2);  // 0043
        clickRow(grdBatch2(w), 1);  // 0042 only
        clickRow(grdBatch2(w), 1);  // a click on the ticked number unticks all
        QCOMPARE(grdBatch2(w)->TextMatrix(1, 2), QString("0"));
        clickRow(grdTransmittalList2(w), 1);
        pressUpdate(w);
        QCOMPARE(scripted::recorder().texts(), QStringList{"Mark check the batch number to allocate."});
        QCOMPARE(column("1004", "TransmittalNum"), QString());

        clickRow(grdBatch2(w), 2);
        pressUpdate(w);
        QCOMPARE(column("1004", "TransmittalNum"), QString("0043"));
        QCOMPARE(column("1005", "TransmittalNum"), QString());
        QCOMPARE(grdBatch(w)->TextMatrix(2, 2), QString("1"));
        QCOMPARE(keys(grdTransmittalList(w)), (QStringList{"1003", "1004"}));
        QCOMPARE(keys(grdTransmittalList2(w)), QStringList{"1005"});
    }

    // "&Update" with a number ticked and no claim: nothing written, no message; the number becomes the
    // chosen batch and the lists reload
    void updateWithoutAClaimSwitchesTheBatch() {
        frmTransmittalByBatch* w = window();
        clickRow(grdBatch2(w), 2);  // 0043
        pressUpdate(w);
        QCOMPARE(scripted::recorder().texts(), QStringList{});
        QCOMPARE(column("1004", "TransmittalNum"), QString());
        QCOMPARE(column("1005", "TransmittalNum"), QString());
        QCOMPARE(grdBatch(w)->TextMatrix(1, 2), QString("0"));
        QCOMPARE(grdBatch(w)->TextMatrix(2, 2), QString("1"));
        QCOMPARE(grdBatch(w)->Row(), 2);
        QCOMPARE(keys(grdTransmittalList(w)), QStringList{"1003"});
        QCOMPARE(keys(grdTransmittalList2(w)), (QStringList{"1004", "1005"}));
    }

    // the empty number of the date (the claims without one) ticked: "&Update" gives the ticked claims the
    // empty number, says nothing and makes it the chosen batch
    void updateWithTheEmptyNumber() {
        g().isAllowNewTransmital = true;
        frmTransmittalByBatch* w = window();
        QCOMPARE(grdBatch2(w)->TextMatrix(1, 1), QString());
        clickRow(grdBatch(w), 2);  // 0042 chosen
        clickRow(grdBatch2(w), 1);
        const int claimRow = keys(grdTransmittalList2(w)).indexOf("1004") + 1;
        QVERIFY(claimRow > 0);
        clickRow(grdTransmittalList2(w), claimRow);
        scripted::recorder().clear();
        pressUpdate(w);
        QCOMPARE(scripted::recorder().texts(), QStringList{});
        QCOMPARE(db::lookupText("SELECT COALESCE(TransmittalNum, 'none') AS v FROM Medicare.tbMedPatient "
                                "WHERE IDNum = '1004'",
                                {}, "v"),
                 QString(""));
        QCOMPARE(db::lookupText("SELECT COALESCE(TransmittalNum, 'none') AS v FROM Medicare.tbMedPatient "
                                "WHERE IDNum = '1005'",
                                {}, "v"),
                 QString("none"));
        QCOMPARE(grdBatch(w)->TextMatrix(1, 2), QString("1"));
        QCOMPARE(grdBatch(w)->TextMatrix(2, 2), QString("0"));
        QCOMPARE(grdBatch(w)->Row(), 1);
    }

    // the first listed claim sets "&Package": ticked for a claim with a package; taken off for one
    // without, which leaves no patient-type option chosen
    void packageOptionFollowsTheFirstClaim() {
        // a claim with a package heads the list of 0043
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "1008"},
                                                  {"LastName", "ABAD"},
                                                  {"MemberType", "1"},
                                                  {"TransDate", QDateTime(kDay, QTime(9, 0))},
                                                  {"TransmittalNum", "0043"}});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "1008"}, {"PackageID", "P7"}});
        frmTransmittalByBatch* w = window();
        clickRow(grdBatch(w), 2);  // 0043: a package first
        QCOMPARE(keys(grdTransmittalList(w)).value(0), QString("1008"));
        QVERIFY(child::of<QRadioButton>(w, "optAll", 3)->isChecked());
        clickRow(grdBatch(w), 1);  // 0042: no package
        for (int i = 0; i < 4; ++i) QVERIFY(!child::of<QRadioButton>(w, "optAll", i)->isChecked());
    }

    void allocationIsAllOrNone() {
        frmTransmittalByBatch* w = window();
        clickRow(grdBatch2(w), 1);
        clickRow(grdTransmittalList2(w), 1);
        clickRow(grdTransmittalList2(w), 2);
        // another workstation numbers the second claim meanwhile
        db::shared().execute("UPDATE Medicare.tbMedPatient SET TransmittalNum = '0099' WHERE IDNum = '1005'");
        scripted::recorder().clear();
        pressUpdate(w);
        QCOMPARE(scripted::recorder().texts().size(), 1);
        QVERIFY(scripted::recorder().texts().first().contains("1005"));
        QCOMPARE(column("1004", "TransmittalNum"), QString());
        QCOMPARE(column("1005", "TransmittalNum"), QString("0099"));
    }

    void refiledAllocationWritesTheRefiledNumber() {
        for (const QString key : {"2001", "2002"}) {
            fixture::insert("Medicare.tbMedPatient", {{"IDNum", key},
                                                      {"LastName", "REYES"},
                                                      {"FirstName", key},
                                                      {"MemberType", "1"},
                                                      {"TransmittalNum", "0010"},
                                                      {"RefiledDate", QDateTime(kDay, QTime(10, 0))},
                                                      {"RefiledNum", key == "2001" ? "R0007" : ""}});
            fixture::insert("Medicare.tbMedActual", {{"IDNum", key}, {"PackageID", "1"}});
        }
        frmTransmittalByBatch* w = window();
        chkRefile(w)->setChecked(true);
        w->reload();
        QCOMPARE(grdBatch(w)->TextMatrix(1, 1), QString("R0007"));
        QCOMPARE(keys(grdTransmittalList(w)), QStringList{"2001"});
        QCOMPARE(keys(grdTransmittalList2(w)), QStringList{"2002"});
        clickRow(grdBatch2(w), 1);
        clickRow(grdTransmittalList2(w), 1);
        pressUpdate(w);
        QCOMPARE(column("2002", "RefiledNum"), QString("R0007"));
        QCOMPARE(column("2002", "TransmittalNum"), QString("0010"));
        QCOMPARE(keys(grdTransmittalList(w)), (QStringList{"2001", "2002"}));
    }

    void exclusion_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("first row is emptied") << 1 << true << true << QStringList{"1002"};
        QTest::newRow("another row is removed") << 2 << true << true << QStringList{"1001"};
        QTest::newRow("no keeps it ticked") << 2 << false << true << QStringList{"1001", "1002"};
        QTest::newRow("not allowed") << 2 << true << false << QStringList{"1001", "1002"};
    }
    void exclusion() {
        QFETCH(int, row);
        QFETCH(bool, yes);
        QFETCH(bool, allowed);
        QFETCH(QStringList, listed);
        g().IsAllowDeleteTransmittal = allowed;
        frmTransmittalByBatch* w = window();
        const QString key = grdTransmittalList(w)->TextMatrix(row, 1);
        scripted::recorder().answers.enqueue(yes);
        clickRow(grdTransmittalList(w), row);
        QCOMPARE(keys(grdTransmittalList(w)), listed);
        QCOMPARE(grdTransmittalList(w)->Rows(), listed.size() == 1 && row == 1 ? 3 : listed.size() + 1);
        QCOMPARE(column(key, "TransmittalNum"), (yes && allowed) ? QString() : QString("0042"));
        if (!(yes && allowed)) QCOMPARE(grdTransmittalList(w)->TextMatrix(row, 6), QString("1"));
    }

    // a click on the emptied first row is a click on a row: the question, then No ticks it, Yes unticks
    // it and takes the empty key out of its transmittal
    void exclusionOfTheEmptiedRow() {
        frmTransmittalByBatch* w = window();
        ListGrid* list = grdTransmittalList(w);
        scripted::recorder().answers.enqueue(true);
        clickRow(list, 1);  // 1001 taken out: its row emptied
        QCOMPARE(list->TextMatrix(1, 1), QString());
        scripted::recorder().clear();
        scripted::recorder().answers.enqueue(false);
        clickRow(list, 1);
        QCOMPARE(scripted::recorder().asked.size(), 1);
        const scripted::Message& q = scripted::recorder().asked.first();
        QCOMPARE(q.text, QString("Are you sure you want to exclude this patient?"));
        QCOMPARE(q.title, QString("WARNING"));
        QCOMPARE(q.icon, ui::Icon::None);
        QCOMPARE(list->TextMatrix(1, 6), QString("1"));
        const auto ticked = [list] {
            return list->model()->index(0, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        };
        QVERIFY(ticked());

        db::ProcedureRegistry& r = db::ProcedureRegistry::instance();
        QStringList calls;
        r.add("Medic_DeleteTransmittal", [&calls](db::Connection&, const db::ProcArgs& a) -> db::Recordset {
            calls << a.text(0) + "|" + a.text(1);
            return {};
        });
        scripted::recorder().answers.enqueue(true);
        clickRow(list, 1);
        database::procedures::registerTransmittal(r);
        QCOMPARE(scripted::recorder().asked.size(), 2);
        QCOMPARE(calls, QStringList{"|0"});
        QVERIFY(!ticked());
        QCOMPARE(keys(list), QStringList{"1002"});
        QCOMPARE(column("1002", "TransmittalNum"), QString("0042"));
    }

    void submissionDateRoundTrips() {
        frmTransmittalByBatch* w = window();
        chkSubmitDate(w)->click();
        QCOMPARE(chkSubmitDate(w)->isChecked(), true);
        QVERIFY(cmdSaveSubmit(w)->isEnabled());
        QCOMPARE(dtSubmitDate(w)->date(), QDate(1900, 1, 1));  // none stored yet
        dtSubmitDate(w)->setDate(QDate(2024, 6, 3));
        cmdSaveSubmit(w)->click();
        QCOMPARE(scripted::recorder().texts(), QStringList{"Submission Date Successfully Save.."});
        QCOMPARE(db::shared()
                     .query("SELECT SubmissionDate FROM Medicare.tbMedPatient WHERE IDNum = '1002'")
                     .date("SubmissionDate"),
                 QDate(2024, 6, 3));
        QVERIFY(db::shared()
                    .query("SELECT SubmissionDate FROM Medicare.tbMedPatient WHERE IDNum = '1003'")
                    .isNull("SubmissionDate"));
        dtSubmitDate(w)->setDate(QDate(2000, 1, 1));
        chkSubmitDate(w)->click();
        QCOMPARE(chkSubmitDate(w)->isChecked(), false);
        chkSubmitDate(w)->click();
        QCOMPARE(chkSubmitDate(w)->isChecked(), true);
        QCOMPARE(dtSubmitDate(w)->date(), QDate(2024, 6, 3));
    }

    void reprintPutsTheNumbersClaimsOnTheLetter() {
        frmTransmittalByBatch* w = window();
        int onLetter = -1;
        QVariantMap letter;
        ui::screens().registerScreen("frmView", [] { return new ui::Screen; });  // the viewer's stand-in
        ui::screens().script("frmView", [&](QWidget* v) {
            onLetter = letterRows();
            letter = ui::screens().requests().last().properties;
            Q_UNUSED(v);
        });
        child::press(w, "cmdGenerate");
        QCOMPARE(onLetter, 2);
        QCOMPARE(letter.value("TransmittalNum").toString(), QString("0042"));
        QCOMPARE(letter.value("StartCount").toString(), QString("2"));
        QCOMPARE(letter.value("PatientType").toString(), QString("1"));
        QCOMPARE(letter.value("Title").toString(), QString("Transmittal Letter (SSS Members)"));
        QCOMPARE(letterRows(), 0);  // taken off again
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.Medic_DumpTransmittal", {}, "n"), 0);
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedTransmittal", {}, "n"),
                 0);  // reprint records refreshed away
        ui::screens().unregisterScreen("frmView");
    }

    void reprintFailingStagesNothingAndSaysNothing() {
        frmTransmittalByBatch* w = window();
        // the reprint record of the second claim fails after the first claim's was written
        db::ProcedureRegistry::instance().add("Medic_InsertTransmittal_Reprint",
                                              [](db::Connection& c, const db::ProcArgs& a) {
                                                  if (a.text(0) == "1002")
                                                      throw db::DbError("disk full", "test", {}, "test");
                                                  c.execute(
                                                      "INSERT INTO Medicare.Medic_DumpTransmittal (IdNum, PatientName, "
                                                      "MemberName, UserID) VALUES (?, '', '', 'E01')",
                                                      {a.text(0)});
                                                  return db::noRows();
                                              });
        child::press(w, "cmdGenerate");
        QVERIFY(!requested("frmView"));
        QCOMPARE(scripted::recorder().texts(), QStringList{});  // the reprint traps its errors without a word
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.Medic_DumpTransmittal", {}, "n"), 0);
        database::procedures::registerAll(db::ProcedureRegistry::instance());  // the real procedures back
    }
};

PHIC_TEST(tst_TransmittalByBatch)
#include "tst_TransmittalByBatch.moc"
