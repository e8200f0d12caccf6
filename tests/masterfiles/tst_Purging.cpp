// Purging: what each category lists, the tag, and the purge of the tagged rows only.
#include "AdditionalClass.h"
#include "AppSettings.h"
#include "Child.h"
#include "Claims.h"
#include "ColumnWidths.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "MasterfilesScreens.h"
#include "Purging.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmPurging.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {
// The screen's controls, found by their object names.
QDateEdit* DTend(const QObject* w) { return child::of<QDateEdit>(w, "DTend"); }
QDateEdit* DTstart(const QObject* w) { return child::of<QDateEdit>(w, "DTstart"); }
QComboBox* cmbPurging(const QObject* w) { return child::of<QComboBox>(w, "cmbPurging"); }
QPushButton* cmdDelete(const QObject* w) { return child::of<QPushButton>(w, "cmdDelete"); }
QPushButton* cmdDeleteAll(const QObject* w) { return child::of<QPushButton>(w, "cmdDeleteAll"); }
QPushButton* cmdReport(const QObject* w) { return child::of<QPushButton>(w, "cmdReport"); }
QPushButton* cmdSearch(const QObject* w) { return child::of<QPushButton>(w, "cmdSearch"); }
QPushButton* cmdTag(const QObject* w) { return child::of<QPushButton>(w, "cmdTag"); }
ListGrid* gridPurging(const QObject* w) { return child::of<ListGrid>(w, "gridPurging"); }
}  // namespace

namespace purging = masterfiles::purging;

namespace {
const QDate kDay(2024, 3, 10);

/// A claim of an admission discharged on `discharged`, its computation claiming `claim` (none when
/// not `computed`) and paid `paid` with `tax` withheld (no payment row for 0), with the given flags.
void claim(const QString& key, const QString& last, const QDate& discharged, double claimed, double paid,
           const QString& forPurging = QStringLiteral("0"), int denied = 0, bool computed = true, double tax = 0) {
    const QString hosp = QStringLiteral("H") + key;
    claims::patient(hosp, last, QStringLiteral("ANA"));
    claims::admission(key, hosp, QDateTime(discharged.addDays(-3), QTime(8, 0)), QDateTime(discharged, QTime(10, 0)));
    fixture::insert("Medicare.tbMedPatient",
                    {{"IDNum", key}, {"HospNum", hosp}, {"ForPurging", forPurging}, {"PaymentDenied", denied}});
    if (computed)
        fixture::insert("Medicare.tbMedActual", {{"IDNum", key}, {"MedRoomBoard", claimed - 100}, {"MedDrug", 100}});
    if (paid > 0)
        fixture::insert("Medicare.tbMedPayment", {{"IDNum", key},
                                                  {"PaymentOrder", 1},
                                                  {"ORNumber", "OR" + key},
                                                  {"Amount", paid},
                                                  {"Tax", tax},
                                                  {"DatePaid", QDateTime(discharged.addDays(20), QTime(9, 0))}});
}

QStringList keys(const db::Recordset& rs) {
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i) out << db::Recordset::toText(rs.at(i, 1));
    return out;
}

QString mark(const QString& key) {
    return db::lookupText("SELECT ForPurging AS m FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}, "m");
}

/// Every table of Medicare that holds rows of a claim (but the claim's own), with what its row needs
/// beside the key.
const QList<std::pair<QString, QVariantMap>>& claimTables() {
    static const QList<std::pair<QString, QVariantMap>> tables = {
        {"tbMedActual", {}},
        {"tbMedActual_Package", {}},
        {"tbMedActualDoctor", {{"DoctorID", "D1"}}},
        {"tbMedCM", {}},
        {"tbMedClaim", {}},
        {"tbMedDiagnosis", {{"DiagID", 1}}},
        {"tbMedDoctors", {{"DocCode", "D1"}}},
        {"tbMedicOutDischarges", {{"DocID", "D1"}, {"OrderNum", 1}}},
        {"tbMedConfinementInfo", {}},
        {"tbMedCF5Diagnosis", {{"DiagID", 1}}},
        {"tbMedCF5Stamp", {}},
        {"tbMedCF4", {}},
        {"tbMedCF4Course", {{"OrderNum", 1}}},
        {"tbMedSOA", {{"RevenueID", "PH"}, {"ItemID", "I1"}, {"LocationID", "L1"}}},
        {"tbMedForm1", {}},
        {"tbMedRelationship", {}},
        {"tbMedPatientCase", {}},
        {"tbMedMaternity", {}},
        {"tbPHICOtherHospital", {{"OrderNum", 1}}},  // MemberNumber: the claim's key, unique enough here
        {"tbMedPayment", {{"PaymentOrder", 1}}},
        {"tbmedpettycash", {{"AllocationNo", 1}}},
        {"tbMedLetterOfUnderpaid", {}},
        {"tbMedTransmittal", {}},
        {"tbMedTransmittalLog", {}},
        {"tbMedComputedLog", {}},
        {"tbMedPrintRegister", {}},
        {"tbQualityObjective", {}},
        {"tbmedQO", {}},
        {"Medic_DumpCompensable", {{"UserID", "CLERK"}, {"Code", "C1"}, {"RevenueID", "PH"}, {"RefNum", "R1"}}},
        {"Medic_Compensable", {{"Code", "C1"}, {"RevenueID", "PH"}, {"LocationID", "L1"}}},
        {"Medic_DumpCharges", {}},
        {"Medic_DumpTable", {}},
        {"Medic_DumpActual", {}},
        {"Medic_DumpTransmittal", {}},
        {"Medic_Underpaid", {}},
    };
    return tables;
}

/// A claim "key" tagged or not, with a row in every table of claimTables() and one in the audit trail.
void claimInEveryTable(const QString& key, bool tagged) {
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", key}, {"ForPurging", tagged ? "1" : "0"}});
    for (const auto& [table, more] : claimTables()) {
        QVariantMap row = more;
        row["IDNum"] = key;
        if (table == "tbPHICOtherHospital") row["MemberNumber"] = key;
        fixture::insert("Medicare." + table, row);
    }
    fixture::insert("Medicare.tbMedLogs", {{"IDNum", key}, {"UserID", "CLERK"}, {"Remarks", "Computed " + key}});
}

/// The claim's rows in each table of claimTables() and in tbMedPatient, "table:count".
QStringList rowsOf(const QString& key) {
    QStringList out{"tbMedPatient:" + QString::number(claims::rows("Medicare.tbMedPatient", key))};
    for (const auto& entry : claimTables())
        out << entry.first + ":" + QString::number(claims::rows("Medicare." + entry.first, key));
    return out;
}

/// A table of Medicare renamed away for the life of the object: the statements on it fail.
struct TableAway {
    QString table;
    explicit TableAway(QString t) : table(std::move(t)) {
        db::shared().execute(QStringLiteral("ALTER TABLE Medicare.%1 RENAME TO %1_away").arg(table));
    }
    ~TableAway() { db::shared().execute(QStringLiteral("ALTER TABLE Medicare.%1_away RENAME TO %1").arg(table)); }
};
}  // namespace

class tst_Purging : public QObject {
    Q_OBJECT
    frmPurging* w = nullptr;

    void open() {
        w = static_cast<frmPurging*>(ui::screens().screen("frmPurging"));
        w->show();
        w->loadScreen();
        DTstart(w)->setMaximumDate(QDate(2100, 1, 1));  // the fixtures' days lie in the past anyway
        DTstart(w)->setDate(QDate(2024, 3, 1));
        DTend(w)->setDate(QDate(2024, 3, 31));
    }
    QStringList marks() const {
        QStringList out;
        for (int r = 1; r < gridPurging(w)->Rows(); ++r)
            out << gridPurging(w)->TextMatrix(r, 2) + ":" + gridPurging(w)->TextMatrix(r, 1);
        return out;
    }

private slots:
    void init() {
        fixture::resetProgram();
        masterfiles::registerScreens();
        fixture::employee("CLERK", "pw");
        fixture::login("CLERK", "pw");
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
        claim("100", "ABAD", kDay, 1000, 980, "0", 0, true, 20);  // fully paid: the share less the 2% withheld
        claim("200", "BAUTISTA", kDay, 1000, 1200.5);             // refundable
        claim("300", "CRUZ", kDay, 1000, 980, "0", 0, true, 10);  // under-paid by the tax not withheld
        claim("400", "DIAZ", kDay, 1000, 0);                      // not paid: in no payment category
        claim("450", "DUQUE", kDay, 1000, 1000, "0", 0, false);   // paid, no computation: in no payment category
        claim("500", "ESPINO", kDay, 1000, 0, "0", 1);            // disapproved
        claim("600", "FLORES", kDay, 1000, 1000, "1");            // fully paid, tagged
        claim("700", "GARCIA", kDay.addMonths(-2), 1000, 1000);   // fully paid, discharged before the period
    }
    void cleanup() {
        if (w) w->hide();
        w = nullptr;
    }

    void categoriesList_data() {
        QTest::addColumn<int>("purgeType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("fully paid") << 1 << "" << QStringList{"100", "600"};
        QTest::newRow("refundable") << 2 << "" << QStringList{"200"};
        QTest::newRow("under-paid") << 3 << "" << QStringList{"300"};
        QTest::newRow("disapproved") << 4 << "" << QStringList{"500"};
        QTest::newRow("tagged") << 5 << "" << QStringList{"600"};
        QTest::newRow("by last name") << 1 << "flo" << QStringList{"600"};
        QTest::newRow("unknown category") << 9 << "" << QStringList{};
    }
    void categoriesList() {
        QFETCH(int, purgeType);
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        const db::Recordset rs = purging::load(db::shared(), QDate(2024, 3, 1), QDate(2024, 3, 31), purgeType, name);
        QCOMPARE(keys(rs), expected);
        if (purgeType == 5) {
            QCOMPARE(db::Recordset::toText(rs.at(0, 0)), QString("*"));
            QCOMPARE(db::Recordset::toText(rs.at(0, 2)), QString("H600"));
            QCOMPARE(db::Recordset::toText(rs.at(0, 3)), QString("FLORES, ANA"));
            QCOMPARE(db::Recordset::toText(rs.at(0, 4)), QString("03/07/2024 - 03/10/2024"));
        }
    }

    // The period ends at the midnight after its last day; a claim without an admission or a visit is found
    // by its own discharge.
    void periodBounds() {
        const QDate last(2024, 3, 31);
        claim("800", "HIZON", last, 1000, 1000);
        db::shared().execute("UPDATE Patient_Data.tbPatient SET DcrDate = ? WHERE IDNum = '800'",
                             {QDateTime(last, QTime(23, 59, 59))});
        claim("900", "IBARRA", last, 1000, 1000);
        db::shared().execute("UPDATE Patient_Data.tbPatient SET DcrDate = ? WHERE IDNum = '900'",
                             {QDateTime(last.addDays(1), QTime(0, 0))});
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "950D"},
                                                  {"LastName", "JACINTO"},
                                                  {"FirstName", "ANA"},
                                                  {"DcrDate", QDateTime(QDate(2024, 3, 15), QTime(9, 0))}});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "950D"}, {"MedRoomBoard", 1000}});
        fixture::insert("Medicare.tbMedPayment",
                        {{"IDNum", "950D"}, {"PaymentOrder", 1}, {"ORNumber", "OR950"}, {"Amount", 1000}});
        const db::Recordset rs = purging::load(db::shared(), QDate(2024, 3, 1), last, 1, QString());
        QCOMPARE(keys(rs), (QStringList{"100", "600", "800", "950D"}));
    }

    // The discharge the list shows decides, whichever of the claim's dates found it: a claim discharged in
    // the period by its own date and its admission's is listed once, one whose admission ended after the
    // period is not, whatever its own date; a visit's discharge finds a claim without a date of its own.
    void theDischargeShownDecides() {
        const QDate after(2024, 4, 2);
        claim("810", "KATIGBAK", kDay, 1000, 1000);
        claim("820", "LACSON", after, 1000, 1000);
        for (const QString& key : {QStringLiteral("810"), QStringLiteral("820")})
            db::shared().execute("UPDATE Medicare.tbMedPatient SET DcrDate = ? WHERE IDNum = ?",
                                 {QDateTime(kDay, QTime(10, 0)), key});
        claims::patient("H840", "MACARAEG", "ANA");
        fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "840"},
                                                      {"HospNum", "H840"},
                                                      {"AdmDate", QDateTime(kDay, QTime(8, 0))},
                                                      {"DcrDate", QDateTime(kDay, QTime(11, 0))}});
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "840"}, {"HospNum", "H840"}});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "840"}, {"MedRoomBoard", 500}});
        fixture::insert("Medicare.tbMedPayment",
                        {{"IDNum", "840"}, {"PaymentOrder", 1}, {"ORNumber", "OR840"}, {"Amount", 500}});
        const db::Recordset rs = purging::load(db::shared(), QDate(2024, 3, 1), QDate(2024, 3, 31), 1, QString());
        QCOMPARE(keys(rs), (QStringList{"100", "600", "810", "840"}));
    }

    // The combo's entries send their category; a search without rows says so and empties the list's
    // cells, its earlier rows staying as empty rows.
    void searchSendsTheCategory() {
        open();
        QCOMPARE(cmbPurging(w)->count(), 5);
        QCOMPARE(cmbPurging(w)->itemText(0), QString("ALL ITEMS MARKED FOR PURGING"));
        const int expected[] = {5, 1, 2, 3, 4};
        for (int i = 0; i < 5; ++i) {
            cmbPurging(w)->setCurrentIndex(i);
            cmdSearch(w)->click();
            QCOMPARE(w->PurgeType, expected[i]);
        }
        cmbPurging(w)->setCurrentIndex(1);
        cmdSearch(w)->click();
        QCOMPARE(marks(), (QStringList{"100:", "600:*"}));
        cmbPurging(w)->setEditText("SOMETHING TYPED");  // no entry chosen: the category stays
        cmdSearch(w)->click();
        QCOMPARE(w->PurgeType, 1);
        DTend(w)->setDate(QDate(2024, 3, 2));
        scripted::recorder().shown.clear();
        cmdSearch(w)->click();
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QCOMPARE(scripted::recorder().shown[0].text, QString("No record found."));
        // the earlier rows stay as empty rows, under the headings set again
        QCOMPARE(gridPurging(w)->Rows(), 3);
        for (int r = 1; r <= 2; ++r)
            for (int c = 0; c < gridPurging(w)->Cols(); ++c) QVERIFY(gridPurging(w)->TextMatrix(r, c).isEmpty());
        QCOMPARE(gridPurging(w)->TextMatrix(0, 2).trimmed(), QString("ADM #"));
        // such a row names no claim: a tag says so and shows no mark
        gridPurging(w)->setRow(1);
        scripted::recorder().answers.enqueue(true);
        cmdTag(w)->click();
        QCOMPARE(scripted::recorder().shown.last().text, QString("No claim was tagged: the row holds no claim."));
        QVERIFY(gridPurging(w)->TextMatrix(1, 1).isEmpty());
    }

    // Tagging a row that shows "*" untags it; the mark and the employee are written.
    void tagToggles() {
        open();
        cmbPurging(w)->setCurrentIndex(1);
        cmdSearch(w)->click();
        gridPurging(w)->setRow(1);
        scripted::recorder().clear();
        cmdTag(w)->click();
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked[0].text,
                 QString("Are sure you want to Tag/Untaged this record for purging?"));
        QCOMPARE(scripted::recorder().asked[0].title, QString("QUESTION"));
        QCOMPARE(scripted::recorder().asked[0].icon, ui::Icon::Question);
        QCOMPARE(marks(), (QStringList{"100:*", "600:*"}));
        QCOMPARE(mark("100"), QString("1"));
        QCOMPARE(db::lookupText("SELECT UpdateUserID AS u FROM Medicare.tbMedPatient WHERE IDNum = '100'", {}, "u"),
                 QString("CLERK"));
        gridPurging(w)->setRow(2);
        scripted::recorder().answers.enqueue(false);  // "Cancelled": nothing written
        cmdTag(w)->click();
        QCOMPARE(mark("600"), QString("1"));
        QCOMPARE(scripted::recorder().shown.last().text, QString("Cancelled"));
        QCOMPARE(scripted::recorder().shown.last().icon, ui::Icon::None);
        cmdTag(w)->click();
        QCOMPARE(marks(), (QStringList{"100:*", "600:"}));
        QCOMPARE(mark("600"), QString("0"));
    }

    // Delete on an untagged row asks nothing; Delete All purges the tagged rows only and counts them,
    // a claim untagged by another workstation since the list was loaded included in neither.
    void deleteAllPurgesTheTaggedRowsOnly() {
        open();
        cmbPurging(w)->setCurrentIndex(1);
        cmdSearch(w)->click();
        gridPurging(w)->setRow(1);
        scripted::recorder().asked.clear();
        cmdDelete(w)->click();
        QVERIFY(scripted::recorder().asked.isEmpty());
        QCOMPARE(claims::rows("Medicare.tbMedPatient", "100"), 1);

        for (const QString key : {"100", "200", "300"}) purging::tag(db::shared(), key, true, "CLERK");
        cmbPurging(w)->setCurrentIndex(0);  // every claim tagged: 100, 200, 300, 600
        cmdSearch(w)->click();
        QCOMPARE(marks(), (QStringList{"100:*", "200:*", "300:*", "600:*"}));
        // a tagged row: the question, and No cancels
        gridPurging(w)->setRow(1);
        scripted::recorder().answers.enqueue(false);
        cmdDelete(w)->click();
        QCOMPARE(scripted::recorder().asked.last().text, QString("Permanently delete this record?"));
        QCOMPARE(scripted::recorder().asked.last().title, QString("Message"));
        QCOMPARE(scripted::recorder().asked.last().icon, ui::Icon::Question);
        QCOMPARE(scripted::recorder().shown.last().text, QString("Cancelled"));
        QCOMPARE(scripted::recorder().shown.last().icon, ui::Icon::Information);
        QCOMPARE(claims::rows("Medicare.tbMedPatient", "100"), 1);
        purging::tag(db::shared(), "300", false, "OTHER");  // another workstation untags it
        scripted::recorder().shown.clear();
        cmdDeleteAll(w)->click();
        QCOMPARE(scripted::recorder().asked.last().text, QString("Permanently delete this all marked record?"));
        QCOMPARE(scripted::recorder().asked.last().title, QString("Message"));
        QCOMPARE(scripted::recorder().asked.last().icon, ui::Icon::Question);
        QCOMPARE(scripted::recorder().shown.first().text, QString("3  Record Deleted!"));
        for (const QString key : {"100", "200", "600"}) QCOMPARE(claims::rows("Medicare.tbMedPatient", key), 0);
        QCOMPARE(claims::rows("Medicare.tbMedPatient", "300"), 1);
        QCOMPARE(claims::rows("Medicare.tbMedActual", "300"), 1);
        QCOMPARE(claims::rows("Medicare.tbMedActual", "100"), 0);
        // the list is loaded again: nothing tagged is left, the four rows stay as empty rows
        QCOMPARE(scripted::recorder().shown.last().text, QString("No record found."));
        QCOMPARE(gridPurging(w)->Rows(), 5);
        for (int r = 1; r < gridPurging(w)->Rows(); ++r) QVERIFY(gridPurging(w)->TextMatrix(r, 2).isEmpty());
        // an empty key is never handed to the purge
        QVERIFY(!AdditionalClass::shared().PurgeData("  "));
    }

    // A purge removes the claim's rows from every table of Medicare that holds rows of a claim, and no
    // other claim's; the audit trail keeps the claim's rows and gains the purge's own.
    void purgeRemovesEveryRowOfTheClaim() {
        // every table the schema gives a claim key is in the list (a new one is not forgotten here)
        QSet<QString> keyed, listed;
        const QHash<QString, int> columns = database::columnWidths();
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            const QStringList parts = it.key().split('.');
            if (parts.size() == 3 && parts[0] == "medicare" && parts[2] == "idnum") keyed << parts[1];
        }
        for (const QString kept : {"tbmedpatient", "tbmedlogs"}) QVERIFY(keyed.remove(kept));
        for (const auto& entry : claimTables()) listed << entry.first.toLower();
        QCOMPARE(listed, keyed);

        claimInEveryTable("800", true);
        claimInEveryTable("810", false);
        QVERIFY(AdditionalClass::shared().PurgeData("800"));
        QStringList none{"tbMedPatient:0"}, whole{"tbMedPatient:1"};
        for (const auto& entry : claimTables()) {
            none << entry.first + ":0";
            whole << entry.first + ":1";
        }
        QCOMPARE(rowsOf("800"), none);
        QCOMPARE(rowsOf("810"), whole);
        const db::Recordset logs =
            db::shared().query("SELECT Remarks, UserID FROM Medicare.tbMedLogs WHERE IDNum = '800' ORDER BY LogID");
        QCOMPARE(logs.rowCount(), 2);
        QCOMPARE(db::Recordset::toText(logs.at(0, 0)), QString("Computed 800"));
        QCOMPARE(db::Recordset::toText(logs.at(1, 0)), QString("Purge Adm#: 800"));
        QCOMPARE(db::Recordset::toText(logs.at(1, 1)), QString("CLERK"));
        // an untagged claim is not purged
        QVERIFY(!AdditionalClass::shared().PurgeData("810"));
        QCOMPARE(rowsOf("810"), whole);
    }

    // A statement of the purge that fails (here the audit row, its last) leaves the claim whole and tagged.
    void aFailedPurgeLeavesTheClaimWhole() {
        claimInEveryTable("800", true);
        QStringList whole{"tbMedPatient:1"};
        for (const auto& entry : claimTables()) whole << entry.first + ":1";
        bool failed = false;
        {
            TableAway away("tbMedLogs");
            try {
                AdditionalClass::shared().PurgeData("800");
            } catch (const std::exception&) {
                failed = true;
            }
        }
        QVERIFY(failed);
        QCOMPARE(rowsOf("800"), whole);
        QCOMPARE(mark("800"), QString("1"));
        // once the statement works again the purge goes through
        QVERIFY(AdditionalClass::shared().PurgeData("800"));
        QCOMPARE(claims::rows("Medicare.tbMedPatient", "800"), 0);
    }

    // The deleted-claims logbook is for the employees of the setting; it shows the period's report 26.
    void reportIsForTheSettingsEmployees() {
        open();
        QVERIFY(cmdReport(w)->isHidden());
        appSettings().setValue("purging/reportEmployees", "7315, CLERK");
        open();
        QVERIFY(!cmdReport(w)->isHidden());
        ui::screens().registerScreen("frmView", [] {
            auto* s = new ui::Screen;
            s->setObjectName("frmView");
            return s;
        });
        ui::screens().clearRequests();
        cmdReport(w)->click();
        QCOMPARE(ui::screens().requests().size(), 1);
        const QVariantMap p = ui::screens().requests().first().properties;
        QCOMPARE(p["WhatReport"].toInt(), 26);
        QCOMPARE(p["StartDate"].toString(), QString("03/01/2024"));
        QCOMPARE(p["EndDate"].toString(), QString("03/31/2024"));
        QVERIFY(!purging::mayPrintReport(""));
    }
};

PHIC_TEST(tst_Purging)
#include "tst_Purging.moc"
