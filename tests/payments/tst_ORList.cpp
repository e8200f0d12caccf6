// The receipt and voucher lists: the procedure each switch chooses and what it lists, the patients of a
// receipt, the Generate rule and the reports Generate asks for, the openings by client.
#include "Child.h"
#include "ClaimBalance.h"
#include "ComponentData.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "PaymentsFixture.h"
#include "PaymentsScreens.h"
#include "ReceiptList.h"
#include "Report.h"
#include "ScreenHost.h"
#include "TestMain.h"
#include "frmORList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace receiptlist = payments::receiptlist;
using Mode = receiptlist::Mode;
using Option = receiptlist::Selection::Option;

namespace {

// The receipt list's controls the tests read and use, found by their object names.
struct ListControls {
    // Looks up every control by its object name, so renaming a widget in the form breaks these
    // tests at run time and not when they are built.
    explicit ListControls(const QObject* w)
        : cmbType(child::of<QComboBox>(w, "cmbType")),
          chkAll(child::of<QCheckBox>(w, "chkAll")),
          optByAPV(child::of<QRadioButton>(w, "optByAPV")),
          OptByDate(child::of<QRadioButton>(w, "OptByDate")),
          chkAllOR(child::of<QCheckBox>(w, "chkAllOR")),
          chkDate(child::of<QCheckBox>(w, "chkDate")),
          txtSearch(child::of<QLineEdit>(w, "txtSearch")),
          lblFrom(child::of<QLabel>(w, "lblFrom")),
          dpStart(child::of<QDateEdit>(w, "dpStart")),
          dpEnd(child::of<QDateEdit>(w, "dpEnd")),
          Frame1(child::of<QGroupBox>(w, "Frame1")),
          flexMSHORList(child::of<ListGrid>(w, "flexMSHORList")),
          fraOrDetails(child::of<QGroupBox>(w, "fraOrDetails")),
          flexMSHORDetails(child::of<ListGrid>(w, "flexMSHORDetails")),
          cmdGenerate(child::of<QPushButton>(w, "cmdGenerate")) {}
    // The widgets belong to the window; these pointers are borrowed and must not outlive it.
    QComboBox* cmbType;
    QCheckBox* chkAll;
    QRadioButton* optByAPV;
    QRadioButton* OptByDate;
    QCheckBox* chkAllOR;
    QCheckBox* chkDate;
    QLineEdit* txtSearch;
    QLabel* lblFrom;
    QDateEdit* dpStart;
    QDateEdit* dpEnd;
    QGroupBox* Frame1;
    ListGrid* flexMSHORList;
    QGroupBox* fraOrDetails;
    ListGrid* flexMSHORDetails;
    QPushButton* cmdGenerate;
};

// Looks the controls up afresh on each call, so no test keeps pointers from a window that a later
// open() has replaced.
ListControls ctl(const QObject* w) { return ListControls(w); }

// Keeps the order of the rows, so comparing the result checks the procedure's sorting as well as
// its contents.
QStringList column0(const db::Recordset& rs) {
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i) out << db::Recordset::toText(rs.at(i, 0));
    return out;
}

// Starts at row 1 because row 0 holds the headers. Rows with an empty first cell are skipped, so a
// grid that keeps a blank row when it has nothing to list still gives an empty list.
QStringList gridColumn0(ListGrid* g) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r)
        if (!g->TextMatrix(r, 0).isEmpty()) out << g->TextMatrix(r, 0);
    return out;
}

// Runs the chosen procedure on the test database, so a data row checks the choice of procedure and
// arguments together with what they really list.
db::Recordset run(const receiptlist::Query& q) { return db::shared().call(q.procedure, q.args); }

}  // namespace

// Works on two levels: lists, details, generateRule and generate call the receiptlist functions
// directly, while openings, reactions, patientsFollowTheList and ravo drive the window. All share
// the three payments that init stores, so changing one of them shifts the expected lists
// throughout.
class tst_ORList : public QObject {
    Q_OBJECT
    frmORList* w = nullptr;

    // The client and the two types are set before loadScreen(), because the opening state depends
    // on them. Requests made while loading are dropped, so a later last() belongs to a click of
    // the test. A test that opens a second client hides the window first.
    frmORList* open(const QString& client, int reportType = 2) {
        g().ClientName = client;
        w = static_cast<frmORList*>(ui::screens().screen("frmORList"));
        w->DescriptionType = 29;
        w->ReportType = reportType;
        w->show();
        w->loadScreen();
        ui::screens().clearRequests();
        return w;
    }

private slots:
    void init() {
        fixture::resetProgram();
        payments::registerScreens();
        fixture::hospital();
        int code = 1;
        // The codes run 1 for SSS, 2 for GSIS and 3 for Indigent, one above the index the same
        // type has in cmbType.
        for (const char* name : {"SSS", "GSIS", "Indigent"}) fixture::memberType(code++, QLatin1String(name));
        // OR-A paid 100 (SSS) and 200 (GSIS) in April under voucher V-1; OR-B paid 300 (SSS) in May, V-2
        const struct {
            const char *key, *type, *receipt, *voucher, *amount;
            QDate paid;
        } rows[] = {{"100", "1", "OR-A", "V-1", "1000.00", QDate(2024, 4, 10)},
                    {"200", "2", "OR-A", "V-1", "2500.50", QDate(2024, 4, 12)},
                    {"300", "1", "OR-B", "V-2", "700.00", QDate(2024, 5, 20)}};
        // The fixture functions take neither member type nor voucher, so both are written by
        // updates once the claim and payment rows exist; an update run earlier would match no row.
        for (const auto& r : rows) {
            payfix::claim(r.key);
            payfix::payment(r.key, 1, r.receipt, r.amount, "0", r.paid);
            db::shared().execute("UPDATE Medicare.tbMedPatient SET MemberType = ? WHERE IDNum = ?", {r.type, r.key});
            db::shared().execute("UPDATE Medicare.tbMedPayment SET APVNum = ? WHERE IDNum = ?", {r.voucher, r.key});
        }
    }
    // The tests that never open the window leave w null, so it is checked first; it is reset so
    // that the next test does not hide a window it did not open.
    void cleanup() {
        if (w) w->hide();
        w = nullptr;
    }

    // the three switches choose the procedure and its arguments; each lists what it says
    void lists_data() {
        QTest::addColumn<bool>("dated");
        QTest::addColumn<bool>("allTypes");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QStringList>("numbers");
        // Two ways of giving no date: `none` is a null QDate, while 1/1/1990 is the date the
        // window's pickers hold until one is chosen.
        const QDate none, april1(2024, 4, 1), april30(2024, 4, 30), may1(2024, 5, 1), noDate(1990, 1, 1);
        const int r = int(Mode::Receipt), v = int(Mode::Voucher);
        // SSS paid on both receipts (claims 100 and 300), so both are listed; GSIS paid only claim
        // 200, which leaves OR-A in the next row.
        QTest::newRow("OR, one type") << false << false << r << "1"
                                      << "" << none << none << "Medic_ORList" << QStringList{"OR-A", "OR-B"};
        QTest::newRow("OR, another type") << false << false << r << "2"
                                          << "" << none << none << "Medic_ORList" << QStringList{"OR-A"};
        QTest::newRow("OR, all types, search") << false << true << r << "1"
                                               << "OR-B" << none << none << "Medic_ORListAll" << QStringList{"OR-B"};
        // OR-A has two payments in April, on the 10th and the 12th, yet it must appear once.
        QTest::newRow("OR, all types, April")
            << true << true << r << "1"
            << "" << april1 << april30 << "Medic_ORListAllByDateRange" << QStringList{"OR-A"};
        // Only the start is given, so the range has no upper end: the SSS payment of 04/10 falls
        // out and the one of 05/20 stays.
        QTest::newRow("OR, one type, from May")
            << true << false << r << "1"
            << "" << may1 << none << "Medic_ORListByDateRange" << QStringList{"OR-B"};
        // Taken as a real range, 1/1/1990 to 1/1/1990 would list nothing, as the payments are all
        // of 2024; both receipts must come back.
        QTest::newRow("OR, 1/1/1990 is no date")
            << true << true << r << "1"
            << "" << noDate << noDate << "Medic_ORListAllByDateRange" << QStringList{"OR-A", "OR-B"};
        // If the quotes were read as SQL, the condition would hold for every row and both receipts
        // would be listed. The empty list shows that the whole text is matched as a receipt
        // number.
        QTest::newRow("OR, a quote is searched as typed")
            << false << true << r << "1"
            << "OR-A' OR '1'='1" << none << none << "Medic_ORListAll" << QStringList{};
        QTest::newRow("APV, one type") << false << false << v << "2"
                                       << "" << none << none << "Medic_APVList" << QStringList{"V-1"};
        // The search matches part of a number: "V" finds both V-1 and V-2.
        QTest::newRow("APV, all types") << false << true << v << "1"
                                        << "V" << none << none << "Medic_APVListAll" << QStringList{"V-1", "V-2"};
        // V-2 was paid on 05/20 and V-1 in April, so a start of 05/01 leaves V-2 alone.
        QTest::newRow("APV, all types, May")
            << true << true << v << "1"
            << "" << may1 << none << "Medic_APVListAllByDateRange" << QStringList{"V-2"};
        QTest::newRow("APV, one type, April")
            << true << false << v << "1"
            << "" << april1 << april30 << "Medic_APVListByDateRange" << QStringList{"V-1"};
    }
    void lists() {
        QFETCH(bool, dated);
        QFETCH(bool, allTypes);
        QFETCH(int, mode);
        QFETCH(QString, type);
        QFETCH(QString, search);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, procedure);
        QFETCH(QStringList, numbers);
        const receiptlist::Query q = receiptlist::listQuery(dated, allTypes, Mode(mode), type, search, start, end);
        QCOMPARE(q.procedure, "Medicare.dbo." + procedure);
        // One type passes the type and the search, all types the search alone, and a date range
        // adds its two ends. So one type with dates gives 2 + 2 = 4 arguments, and all types
        // without dates gives 1.
        const int expectedArgs = (allTypes ? 1 : 2) + (dated ? 2 : 0);
        QCOMPARE(q.args.size(), expectedArgs);
        // When the type is passed it must come first, since the arguments are matched to the
        // procedure by position.
        if (!allTypes) QCOMPARE(q.args.first().toString(), type);
        const db::Recordset rs = run(q);
        QCOMPARE(column0(rs), numbers);
        // The second column is the date as text; only the first row is checked, and an empty list
        // has none to read.
        if (!numbers.isEmpty()) QVERIFY(QDate::fromString(db::Recordset::toText(rs.at(0, 1)), "MM/dd/yyyy").isValid());
    }

    // the patients of one receipt or voucher
    void details_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("allReceipts");
        QTest::addColumn<bool>("allTypes");
        QTest::addColumn<bool>("dated");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QStringList>("keys");
        const int r = int(Mode::Receipt), v = int(Mode::Voucher);
        // The blanks around the number must be trimmed, or no receipt would match. Of OR-A's two
        // claims only 200 is GSIS.
        QTest::newRow("receipt, one type") << r << false << false << false << " OR-A "
                                           << "2"
                                           << "Medic_ORBreakDownList" << QStringList{"200"};
        // The type "2" is still given but must not narrow the list: the SSS claim 100 is there
        // too.
        QTest::newRow("receipt, all types") << r << false << true << false << "OR-A"
                                            << "2"
                                            << "Medic_ORBreakDownListAll" << QStringList{"100", "200"};
        // details() passes a start of 04/11/2024 for each row, but only the dated receipt row uses
        // it: claim 100, paid on 04/10, drops out and claim 200, paid on 04/12, stays.
        QTest::newRow("receipt, all types, 04/11 on") << r << false << true << true << "OR-A"
                                                      << "2"
                                                      << "Medic_ORBreakdownListAll_WDateRange" << QStringList{"200"};
        // every receipt: the member-type code in the receipt's place, "1" as the type
        QTest::newRow("all receipts") << r << true << false << false << "OR-A"
                                      << "1"
                                      << "Medic_ORBreakDownList" << QStringList{};
        QTest::newRow("voucher, one type") << v << false << false << false << "V-1"
                                           << "1"
                                           << "Medic_APVBreakDownList" << QStringList{"100"};
        // Dates do not narrow a voucher's patients: `dated` is set and the start is 04/11, yet
        // claim 100, paid on 04/10, is still listed.
        QTest::newRow("voucher, all types") << v << false << true << true << "V-1"
                                            << "1"
                                            << "Medic_APVBreakDownListAll" << QStringList{"100", "200"};
    }
    void details() {
        QFETCH(int, mode);
        QFETCH(bool, allReceipts);
        QFETCH(bool, allTypes);
        QFETCH(bool, dated);
        QFETCH(QString, number);
        QFETCH(QString, type);
        QFETCH(QString, procedure);
        QFETCH(QStringList, keys);
        // The end is a null date, so the range is open upwards.
        const receiptlist::Query q = receiptlist::detailsQuery(Mode(mode), allReceipts, allTypes, dated, number, type,
                                                               QDate(2024, 4, 11), QDate());
        QCOMPARE(q.procedure, "Medicare.dbo." + procedure);
        const db::Recordset rs = run(q);
        QCOMPARE(column0(rs), keys);
        // The column names are compared in order because they are what the procedure returns as
        // headings, and the cells below are read by position.
        QCOMPARE(rs.columns(), (QStringList{"Adm. #", "Patient Name", "Amount", "Confinement", "Index #"}));
        // Rows that list claim 200 alone also check the text of its cells: the stored 2500.50
        // becomes "2,500.50", and the admission and discharge dates are joined into one
        // confinement.
        if (keys == QStringList{"200"}) {
            QCOMPARE(db::Recordset::toText(rs.at(0, 1)), QString("SANTOS, ANA REYES"));
            QCOMPARE(db::Recordset::toText(rs.at(0, 2)), QString("2,500.50"));
            QCOMPARE(db::Recordset::toText(rs.at(0, 3)), QString("03/01/2024 - 03/04/2024"));
        }
    }

    // Only one combination is refused: no date range with both every receipt and every type.
    // Changing any one of the three flags from there enables Generate, as the other three calls
    // show.
    void generateRule() {
        QVERIFY(!receiptlist::generateEnabled(false, true, true));
        QVERIFY(receiptlist::generateEnabled(true, true, true));
        QVERIFY(receiptlist::generateEnabled(false, false, true));
        QVERIFY(receiptlist::generateEnabled(false, true, false));
    }

    // the report of each selection (every client but RAVO)
    void generate_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("allReceipts");
        QTest::addColumn<bool>("allTypes");
        QTest::addColumn<int>("windowType");
        QTest::addColumn<QVariantMap>("expected");  // empty: no report
        const int r = int(Option::Receipt), v = int(Option::Voucher), d = int(Option::Date);
        // The properties shared by the receipt reports. The voucher rows spell out their own maps,
        // because PaymentByAPV is true there and APVNumber takes the place of ORNumber.
        const QVariantMap common{{"MedicType", "2"}, {"PaymentByAPV", false}};
        // The map is taken by value, so adding a row's own properties leaves `common` as it was
        // for the next row.
        auto with = [](QVariantMap m, const QVariantMap& more) {
            m.insert(more);
            return m;
        };
        // With every receipt the window's type 2 is not passed on: ReportType is 1 for one member
        // type and 2 for all. The selected number still goes along, and so does the date range.
        QTest::newRow("all receipts, one type: 92/1") << r << true << false << 2
                                                      << with(common, {{"WhatReport", 92},
                                                                       {"ReportType", 1},
                                                                       {"ORNumber", "OR-A"},
                                                                       {"Agency", "GSIS"},
                                                                       {"StartDate", "04/01/2024"},
                                                                       {"EndDate", "04/30/2024"}});
        // All types changes the agency to "ALL - " but leaves MedicType at the selected "2".
        QTest::newRow("all receipts, all types: 92/2") << r << true << true << 2
                                                       << with(common, {{"WhatReport", 92},
                                                                        {"ReportType", 2},
                                                                        {"ORNumber", "OR-A"},
                                                                        {"Agency", "ALL - "},
                                                                        {"StartDate", "04/01/2024"},
                                                                        {"EndDate", "04/30/2024"}});
        QTest::newRow("all receipts, vouchers: none") << v << true << false << 2 << QVariantMap();
        // A single receipt of one type passes the window's own type through, here 3, and carries
        // no dates.
        QTest::newRow("receipt: the window's type")
            << r << false << false << 3
            << with(common, {{"WhatReport", 24}, {"ReportType", 3}, {"ORNumber", "OR-A"}, {"Agency", "GSIS"}});
        // All types overrides the window's type: 3 goes in and 5 comes out. The same choice for a
        // voucher gives 2, in the row further down.
        QTest::newRow("receipt, all types: 24/5")
            << r << false << true << 3
            << with(common, {{"WhatReport", 24}, {"ReportType", 5}, {"ORNumber", "OR-A"}, {"Agency", "ALL - "}});
        // The selected number goes out as APVNumber and there is no ORNumber at all.
        QTest::newRow("voucher: the window's type, by voucher")
            << v << false << false << 3 << QVariantMap{{"WhatReport", 24}, {"ReportType", 3},  {"APVNumber", "OR-A"},
                                                       {"MedicType", "2"}, {"Agency", "GSIS"}, {"PaymentByAPV", true}};
        QTest::newRow("voucher, all types: 24/2")
            << v << false << true << 3 << QVariantMap{{"WhatReport", 24}, {"ReportType", 2},    {"APVNumber", "OR-A"},
                                                      {"MedicType", "2"}, {"Agency", "ALL - "}, {"PaymentByAPV", true}};
        QTest::newRow("date option: none") << d << false << false << 2 << QVariantMap();
    }
    // Fills a Selection by hand, so the rule is tested without a window. The maps are compared
    // whole: a property too many fails as surely as one missing or wrong.
    void generate() {
        QFETCH(int, option);
        QFETCH(bool, allReceipts);
        QFETCH(bool, allTypes);
        QFETCH(int, windowType);
        QFETCH(QVariantMap, expected);
        receiptlist::Selection s;
        s.option = Option(option);
        s.allReceipts = allReceipts;
        s.allTypes = allTypes;
        s.reportType = windowType;
        s.number = "OR-A";
        // No expected map holds this date, so it must not leak into these reports.
        s.date = "04/10/2024";
        s.memberType = "2";
        s.memberTypeName = "GSIS";
        s.start = QDate(2024, 4, 1);
        s.end = QDate(2024, 4, 30);
        const receiptlist::Report report = receiptlist::generate(s);
        // No report means an empty screen name as well as an empty property map.
        QCOMPARE(report.screen, expected.isEmpty() ? QString() : QString("frmView"));
        QCOMPARE(report.properties, expected);
    }

    // opening by client and report type
    void openings() {
        // The plain opening: no voucher or date option, and the pickers disabled at 1/1/1990,
        // which the lists take as no date.
        open("TEST");
        QCOMPARE(w->windowTitle(), QString("Payment Register"));
        // isVisibleTo(w) tells whether a control would show with its window, so the answer does
        // not depend on the window really being on screen.
        QVERIFY(!ctl(w).optByAPV->isVisibleTo(w) && !ctl(w).OptByDate->isVisibleTo(w));
        QVERIFY(!ctl(w).dpStart->isEnabled() && !ctl(w).dpEnd->isEnabled());
        QCOMPARE(ctl(w).dpEnd->date(), QDate(1990, 1, 1));
        QVERIFY(ctl(w).lblFrom->isVisibleTo(w));
        QCOMPARE(ctl(w).cmbType->currentText(), QString("SSS"));
        QCOMPARE(gridColumn0(ctl(w).flexMSHORList), (QStringList{"OR-A", "OR-B"}));
        // The first receipt is selected on opening, and its patients are narrowed to the selected
        // member type: claim 200 is on OR-A too, but it is GSIS.
        QCOMPARE(gridColumn0(ctl(w).flexMSHORDetails), QStringList{"100"});  // OR-A's SSS claim
        QVERIFY(ctl(w).cmdGenerate->isEnabled());

        w->hide();
        open("ZUH");
        QVERIFY(ctl(w).chkAllOR->isChecked());
        // With every receipt chosen there is nothing to search or select, so both the box and the
        // list are disabled.
        QVERIFY(!ctl(w).txtSearch->isEnabled() && !ctl(w).flexMSHORList->isEnabled());
        QVERIFY(!ctl(w).dpStart->isEnabled());
        QVERIFY(!ctl(w).OptByDate->isVisibleTo(w));
        // All receipts is ticked and all types is not, so the report is 92 with type 1, as in the
        // first row of generate_data.
        ctl(w).cmdGenerate->click();
        QCOMPARE(ui::screens().requests().last().properties.value("WhatReport").toInt(), 92);
        QCOMPARE(ui::screens().requests().last().properties.value("ReportType").toInt(), 1);

        w->hide();
        // The other openings use report type 2; type 3 brings the other title.
        open("ZOPAR", 3);
        QCOMPARE(w->windowTitle(), QString("Schedule of UnderPayment Per OR"));
        QVERIFY(ctl(w).optByAPV->isVisibleTo(w));
        QVERIFY(!ctl(w).chkAll->isVisibleTo(w) && !ctl(w).chkDate->isVisibleTo(w));
        QVERIFY(!ctl(w).chkAllOR->isChecked());

        w->hide();
        open("FOY");
        QVERIFY(ctl(w).dpStart->isEnabled());
        QVERIFY(!ctl(w).lblFrom->isVisibleTo(w));
    }

    // the reactions: search, member type, the Generate rule, the date range, the voucher mode
    void reactions() {
        open("FOY");
        // Typed letters turn into capitals, and the list narrows while typing, with no button
        // pressed.
        QTest::keyClicks(ctl(w).txtSearch, "or-b");
        QCOMPARE(ctl(w).txtSearch->text(), QString("OR-B"));
        QCOMPARE(gridColumn0(ctl(w).flexMSHORList), QStringList{"OR-B"});
        ctl(w).txtSearch->clear();
        // Changing the type reloads both grids: GSIS has only claim 200 on OR-A.
        ctl(w).cmbType->setCurrentIndex(1);  // GSIS
        QCOMPARE(gridColumn0(ctl(w).flexMSHORList), QStringList{"OR-A"});
        QCOMPARE(gridColumn0(ctl(w).flexMSHORDetails), QStringList{"200"});
        // With no receipt listed there is nothing to report on, so Generate is disabled, but the
        // header row must survive the emptied grid.
        ctl(w).cmbType->setCurrentIndex(2);  // no payment of an indigent member
        QVERIFY(!ctl(w).cmdGenerate->isEnabled());
        QCOMPARE(ctl(w).flexMSHORList->TextMatrix(0, 1), QString("Date"));

        // all receipts and all types without a date: no report; the date range enables it, report 92/2
        ctl(w).chkAll->click();
        // The type box is locked while all types are listed, as its choice no longer matters.
        QVERIFY(!ctl(w).cmbType->isEnabled());
        ctl(w).chkAllOR->click();
        // This is the one combination that generateRule refuses, reached here through the window's
        // own controls.
        QVERIFY(!ctl(w).cmdGenerate->isEnabled());
        ctl(w).chkDate->click();
        QVERIFY(ctl(w).cmdGenerate->isEnabled() && ctl(w).dpEnd->isEnabled());
        // Both ends are set because the report passes them on as text, which is checked below.
        ctl(w).dpStart->setDate(QDate(2024, 4, 1));
        ctl(w).dpEnd->setDate(QDate(2024, 4, 30));
        ctl(w).cmdGenerate->click();
        const QVariantMap p = ui::screens().requests().last().properties;
        QCOMPARE(p.value("WhatReport").toInt(), 92);
        QCOMPARE(p.value("ReportType").toInt(), 2);
        QCOMPARE(p.value("StartDate").toString(), QString("04/01/2024"));
        QCOMPARE(p.value("Agency").toString(), QString("ALL - "));

        // the voucher mode lists the vouchers; entering a row names it and lists its patients
        ctl(w).chkAllOR->click();
        // All receipts was unticked just before, since vouchers combined with every receipt give
        // no report. All types stays ticked, so V-1 and V-2 can both be listed.
        ctl(w).optByAPV->click();
        QCOMPARE(ctl(w).Frame1->title(), QString("APV List"));
        // The range is widened to the whole year; the April range set above would hide V-2, paid
        // on 05/20.
        ctl(w).dpStart->setDate(QDate(2024, 1, 1));
        ctl(w).dpEnd->setDate(QDate(2024, 12, 31));
        QCOMPARE(gridColumn0(ctl(w).flexMSHORList), (QStringList{"V-1", "V-2"}));
        // Row 0 is the header, so row 2 is the second voucher, V-2.
        ctl(w).flexMSHORList->setRow(2);
        QCOMPARE(ctl(w).fraOrDetails->title(), QString("APV # V-2 Details"));
        QCOMPARE(gridColumn0(ctl(w).flexMSHORDetails), QStringList{"300"});
        ctl(w).cmdGenerate->click();
        QCOMPARE(ui::screens().requests().last().properties.value("APVNumber").toString(), QString("V-2"));
        QVERIFY(ui::screens().requests().last().properties.value("PaymentByAPV").toBool());
    }

    // the patient list follows the receipt list: cleared after a member type without receipts, loaded
    // again when the receipt list gets the focus; the search box selects its text on focus
    void patientsFollowTheList() {
        open("FOY");
        // Focus events reach the controls only in an active window, and both the reload and the
        // selection tested here hang on them.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        ctl(w).cmbType->setCurrentIndex(2);  // no payment of an indigent member
        QCOMPARE(gridColumn0(ctl(w).flexMSHORDetails), QStringList());
        QCOMPARE(ctl(w).flexMSHORDetails->TextMatrix(0, 1).trimmed(), QString("Patient Name"));
        ctl(w).cmbType->setCurrentIndex(0);
        // OR-B is entered first so that the reload below has a current receipt to load the
        // patients of.
        ctl(w).flexMSHORList->setRow(2);
        QCOMPARE(ctl(w).fraOrDetails->title(), QString("O.R. # OR-B Details"));
        QCOMPARE(gridColumn0(ctl(w).flexMSHORDetails), QStringList{"300"});

        // another SSS claim paid under OR-B meanwhile; the title stays as it is
        payfix::claim("400");
        // The payment is stored without the window knowing, so claim 400 can appear only if the
        // patients are really read again.
        payfix::payment("400", 1, "OR-B", "50.00", "0", QDate(2024, 5, 21));
        db::shared().execute("UPDATE Medicare.tbMedPatient SET MemberType = '1' WHERE IDNum = '400'");
        // A marker: the reload on focus must leave the title alone, whereas entering a row writes
        // it.
        ctl(w).fraOrDetails->setTitle("Patient List");
        // The focus is moved to the search box first, so that giving it to the list afterwards is
        // a real change and raises the focus event.
        ctl(w).txtSearch->setFocus(Qt::TabFocusReason);
        ctl(w).flexMSHORList->setFocus(Qt::TabFocusReason);
        QCOMPARE(gridColumn0(ctl(w).flexMSHORDetails), (QStringList{"300", "400"}));
        QCOMPARE(ctl(w).fraOrDetails->title(), QString("Patient List"));

        // The keys go straight to the box, whichever control has the focus. The list is then
        // focused again so that returning to the box counts as a new entry.
        QTest::keyClicks(ctl(w).txtSearch, "OR");
        ctl(w).flexMSHORList->setFocus(Qt::TabFocusReason);
        ctl(w).txtSearch->setFocus(Qt::TabFocusReason);
        // The comparison is retried for a while because the selection need not be made within the
        // focus event itself.
        QTRY_COMPARE(ctl(w).txtSearch->selectedText(), QString("OR"));
    }

    // RAVO: the third viewer's summary with the cashier's amount of the receipt (0 when unknown)
    void ravo() {
        // RAVO's cashier keeps the receipt with an "N" after it, and its cheque's amount
        fixture::insert("Billing.tbCashORMaster",
                        {{"RefNum", "OR-AN"}, {"RevenueID", "CP"}, {"IDNum", "PHIC"}, {"CheckAmount", "5000.00"}});
        // The window opens with OR-A selected, so Generate can be pressed at once.
        open("RAVO");
        ctl(w).cmdGenerate->click();
        QVariantMap p = ui::screens().requests().last().properties;
        QCOMPARE(ui::screens().requests().last().name, QString("frmView3"));
        QCOMPARE(p.value("WhatReport").toInt(), 16);
        // The amount is found under "OR-AN", the receipt number with the "N" added, and comes from
        // the cheque: neither OR-A's payment of 1000.00 nor the sum of its two is 5000.
        QCOMPARE(p.value("TotalORAmount").toDouble(), 5000.0);
        QCOMPARE(p.value("ORNumber").toString(), QString("OR-A"));
        QCOMPARE(p.value("StartDate").toString(), QString("04/10/2024"));
        QCOMPARE(p.value("MemberType").toString(), QString("1"));
        ctl(w).flexMSHORList->setRow(2);
        ctl(w).cmdGenerate->click();
        p = ui::screens().requests().last().properties;
        QCOMPARE(p.value("ORNumber").toString(), QString("OR-B"));
        // No cashier row exists for "OR-BN", so the amount falls back to 0 and must not keep the
        // 5000 of the receipt before.
        QCOMPARE(p.value("TotalORAmount").toDouble(), 0.0);
        // The type's name is matched by exact case: "Indigent" becomes "3", while "INDIGENT" comes
        // back as it was given.
        QCOMPARE(receiptlist::paymentSummaryMemberType("Indigent"), QString("3"));
        QCOMPARE(receiptlist::paymentSummaryMemberType("INDIGENT"), QString("INDIGENT"));
    }

    // reports 24 and 92 lay out the receipt's payments from the values Generate passes
    void reportsLayOut() {
        // the claim's balance and payments by the one rule, as the program defines them on the engine
        for (const auto& e : database::balance::reportExpressions()) report::Report::defineExpression(e.name, e.sql);
        // Opens a report, sets its parameters and joins the texts it lays out, so a test can look
        // for an amount anywhere among them. findParameter() is used without a check, so each key
        // must name a parameter the report has.
        const auto texts = [](const QString& file, const QVariantMap& values) {
            const std::unique_ptr<report::Report> r = report::Report::open(QStringLiteral(PHIC_REPORTS_DIR "/") + file);
            for (auto it = values.begin(); it != values.end(); ++it)
                r->findParameter(it.key())->setCurrentValue(it.value());
            return r->layout().texts(1).join(" / ");
        };
        // OR-A holds 1,000.00 for SSS and 2,500.50 for GSIS; with member type 2 only the GSIS
        // payment may be laid out.
        const QString register24 = texts("DEMO/PaymentRegister.rpt", {{"@MEMBERTYPE", "2"},
                                                                      {"TITLE", "GSIS"},
                                                                      {"@ORNUMBER", "OR-A"},
                                                                      {"HOSPITALNAME", "H"},
                                                                      {"HOSPITALADDRESS", "A"}});
        QVERIFY2(register24.contains("200") && register24.contains("2,500.50"), qPrintable(register24));
        // The missing SSS amount proves that the report narrows by member type and not by receipt
        // alone.
        QVERIFY2(!register24.contains("1,000.00"), qPrintable(register24));
        // Member type 1 is passed, yet the GSIS amount must appear beside the SSS one: this report
        // covers all types within the dates, and both payments were made in April.
        const QString all92 = texts("DEMO/PaymentRegisterAll_ALL_OR_WDaterange.rpt", {{"TITLE", "ALL - "},
                                                                                      {"@HOSPITALNAME", "H"},
                                                                                      {"@HOSPITALADDRESS", "A"},
                                                                                      {"@STARTDATE", "04/01/2024"},
                                                                                      {"@ENDDATE", "04/30/2024"},
                                                                                      {"@MEMBERTYPE", "1"},
                                                                                      {"@ORNUMBER", "OR-A"}});
        QVERIFY2(all92.contains("1,000.00") && all92.contains("2,500.50"), qPrintable(all92));
    }
};

PHIC_TEST(tst_ORList)
#include "tst_ORList.moc"
