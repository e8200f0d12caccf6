// Slashing of a claim's charge items: the core's rules through plain tables (the list's totals, tags,
// copying arguments; the hand-back's cells), the slashing procedures on a claim's bill, and the
// slashing screen driven with a fake computation screen as the receiver of its amounts.
#include "Child.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "ListGrid.h"
#include "Procedures.h"
#include "SlashingCore.h"
#include "SlashingReceiver.h"
#include "SlashingTest.h"
#include "TestMain.h"
#include "frmSlashingNew.h"
#include "procedures/Registration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <tuple>

// The screens' controls, found by their object names.
namespace {
// Declared in this file alone; the other controls the tests drive, such as cmdActivate or
// grdCompensable, come from the two test namespaces opened below.
QPushButton* cmdPrint(const QObject* w) { return child::of<QPushButton>(w, "cmdPrint"); }
}  // namespace

using namespace computationtest;
using namespace slashingtest;
namespace sl = computation::slashing;
using computation::TextTable;

namespace {

/// An item-list row: code, description, amount, revenue, quantity, position, tag, location, ref, user.
QStringList item(const QString& code, const QString& description, const QString& amount, const QString& revenue,
                 const QString& quantity, const QString& position, const QString& tag, const QString& location,
                 const QString& refNum, const QString& user = {}) {
    // Sized to the core's column count first, so the cells below can be assigned by the core's
    // column constants in whatever order those have. A column not assigned here stays a null
    // string.
    QStringList row(sl::kItemColumns);
    row[sl::Code] = code;
    row[sl::Description] = description;
    row[sl::Amount] = amount;
    row[sl::Revenue] = revenue;
    row[sl::Quantity] = quantity;
    row[sl::Position] = position;
    row[sl::Tag] = tag;
    row[sl::Location] = location;
    row[sl::RefNum] = refNum;
    row[sl::User] = user;
    return row;
}

// Builds the core's table from item() rows. One extra row is made because row 0 stands for the
// headings and the items start at row 1, so list({}) gives a table with just row 0. Every row
// passed must hold at least kItemColumns entries, since they are read by index.
TextTable list(const QList<QStringList>& rows) {
    TextTable t(int(rows.size()) + 1, sl::kItemColumns);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < sl::kItemColumns; ++c) t.setText(r + 1, c, rows[r][c]);
    return t;
}

/// Selects the list row whose code is `code` and double-clicks it.
void tag(frmSlashingNew* s, const QString& code) {
    // Starts below the heading row and stops at the first match, so a code that occurs twice would
    // be tagged on its first row.
    for (int r = 1; r < grdCompensable(s)->Rows(); ++r)
        if (grdCompensable(s)->TextMatrix(r, sl::Code) == code) {
            // The row is made current before the signal, as a real double-click would leave it.
            // Emitting the signal instead of sending mouse events also reaches rows of zero
            // height, which the billing tests need for AMOX.
            grdCompensable(s)->setRow(r);
            emit grdCompensable(s)->rowDoubleClicked(grdCompensable(s)->Row());
            return;
        }
    // QFAIL records the failure and returns from this helper alone; the calling script goes on
    // with its next line.
    QFAIL(qPrintable(QStringLiteral("no row ") + code));
}

}  // namespace

// Three layers of tests: the core's functions on plain tables, then one screen opened by open()
// against a FakeComputation, then the real computation screens as openers. The screen tests put
// their steps and many checks in a script that runs while the screen is shown. A failed QCOMPARE
// there leaves just the script, so its closing click on cmdExit is skipped. What the hand-back did
// is checked after open() returns.
class tst_Slashing : public QObject {
    Q_OBJECT

    /// Opens the slashing screen for 3001 with the fake receiver, running `script` while it is shown.
    void open(FakeComputation& fake, const QString& department, std::function<void(frmSlashingNew*)> script,
              bool refreshed = false) {
        // The script has to be registered before the screen is opened, because it runs during that
        // opening. It is held by value, while the tests' lambdas refer to their own locals, which
        // outlive the call.
        ui::screens().script(QStringLiteral("frmSlashingNew"),
                             [script](QWidget* w) { script(qobject_cast<frmSlashingNew*>(w)); });
        // The receiver travels as a plain QObject pointer inside a QVariant, so the fake must live
        // until the screen is closed; the tests keep it as a local declared before this call. The
        // medicine type has a leading space on purpose of form: copyArguments shows that the core
        // trims " 1" to "1".
        ui::screens().open(QStringLiteral("frmSlashingNew"),
                           {{QStringLiteral("IdNum"), QStringLiteral("3001")},
                            {QStringLiteral("CaseType"), QStringLiteral("O")},
                            {QStringLiteral("MedType"), QStringLiteral(" 1")},
                            {QStringLiteral("PatientType"), QStringLiteral("INPATIENT")},
                            {QStringLiteral("Department"), department},
                            {QStringLiteral("Refreshed"), refreshed},
                            {QStringLiteral("NewCircularPatient"), true},
                            {QStringLiteral("Receiver"), QVariant::fromValue<QObject*>(&fake)}});
        // Removes the script so that a later opening of the same screen does not run lambdas whose
        // captured locals are gone.
        ui::screens().unscript(QStringLiteral("frmSlashingNew"));
    }

private slots:
    // Qt Test runs this before each test function and again before each data row. The globals are
    // set after setUp() so that these values hold whatever setUp() leaves: no supervisor check,
    // and an accepted one if a test switches the check on.
    void init() {
        setUp();
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
    }
    // Also runs after a test that failed halfway, so its screens and scripts do not reach the next
    // one.
    void cleanup() { ui::screens().reset(); }

    // ---- the hand-back's cells

    void totalsRow_data() {
        // The two lists of a row must have the same length, because the test walks the first and
        // reads the second with the same index. An in-patient row has four charges and an
        // out-patient row three.
        QTest::addColumn<bool>("inPatient");
        QTest::addColumn<QStringList>("medicare");
        QTest::addColumn<QStringList>("patient");
        QTest::addColumn<QString>("medicareTotal");
        QTest::addColumn<QString>("patientTotal");
        // 1,000.00 + 250.50 + 0.00 + 49.50 gives 1,300.00. On the patient's side the empty cell
        // and the cell with a single space both count as zero, leaving 10.00 + 5 = 15.00.
        QTest::newRow("in-patient") << true << QStringList{"1,000.00", "250.50", "0.00", "49.50"}
                                    << QStringList{"10.00", "", " ", "5"} << "1,300.00"
                                    << "15.00";
        // A zero total is written as ".00" in both columns, without the leading zero that
        // totalText gives for the list's totals.
        QTest::newRow("all zero") << true << QStringList{"0.00", "0.00", "0.00", "0.00"}
                                  << QStringList{"0.00", "0.00", "0.00", "0.00"} << ".00"
                                  << ".00";
        // The blank cell is first in one column and last in the other: 700.00 + 8,000.00 is
        // 8,700.00, and 1.50 + 2.50 is 4.00.
        QTest::newRow("out-patient, a blank cell")
            << false << QStringList{"", "700.00", "8,000.00"} << QStringList{"1.50", "2.50", ""} << "8,700.00"
            << "4.00";
    }
    void totalsRow() {
        QFETCH(bool, inPatient);
        QFETCH(QStringList, medicare);
        QFETCH(QStringList, patient);
        QFETCH(QString, medicareTotal);
        QFETCH(QString, patientTotal);
        // Row 0 and column 0 are left for headings, so the charges start at row 1 and row 5 is the
        // last one.
        TextTable grid(6, 6);
        for (int r = 0; r < medicare.size(); ++r) {
            grid.setText(r + 1, computation::PhilHealth, medicare[r]);
            grid.setText(r + 1, computation::Patient, patient[r]);
        }
        sl::writeTotals(grid, inPatient);
        // The total goes in the row right below the charges: row 5 after four in-patient charges,
        // row 4 after three out-patient ones.
        const int total = inPatient ? 5 : 4;
        QCOMPARE(grid.text(total, computation::PhilHealth), medicareTotal);
        QCOMPARE(grid.text(total, computation::Patient), patientTotal);
    }

    void dumpChargeCells_data() {
        // The rows share an actual charge of 1,200.00, so the expected patient's share is 1,200.00
        // less the amount given. A row of -1 means the position writes nothing, and its two
        // expected texts are then not read.
        QTest::addColumn<bool>("inPatient");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("row");  // the row written, -1 none
        QTest::addColumn<QString>("medicare");
        QTest::addColumn<QString>("patient");
        // The patient's share is not cut off at zero: 1,200.00 - 1,500.00 is written as -300.00.
        QTest::newRow("drugs above the bill") << true << "2"
                                              << "1500.00" << 2 << "1,500.00"
                                              << "-300.00";
        // A zero amount is still written and puts the full 1,200.00 on the patient. For the drugs
        // position the zero reads ".00".
        QTest::newRow("no drugs charges") << true << "2"
                                          << "0" << 2 << ".00"
                                          << "1,200.00";
        // The others position writes the same zero as "0.00", so the two positions have different
        // zero formats and cannot share one without changing a cell.
        QTest::newRow("no others charges") << true << "3"
                                           << "0" << 3 << "0.00"
                                           << "1,200.00";
        // An out-patient grid has no room row, so the drugs move up from row 2 to row 1: 1,200.00
        // - 200.25 leaves 999.75.
        QTest::newRow("out-patient drugs") << false << "2"
                                           << "200.25" << 1 << "200.25"
                                           << "999.75";
        // Others move up likewise, from row 3 to row 2. An amount equal to the charge leaves the
        // patient "0.00".
        QTest::newRow("out-patient others") << false << "3"
                                            << "1200" << 2 << "1,200.00"
                                            << "0.00";
        // Positions 1 and 4 do not belong to the amounts this function hands back, so the grid
        // must stay as it was.
        QTest::newRow("room and board") << true << "1"
                                        << "100" << -1 << ""
                                        << "";
        QTest::newRow("operating room") << true << "4"
                                        << "100" << -1 << ""
                                        << "";
    }
    void dumpChargeCells() {
        QFETCH(bool, inPatient);
        QFETCH(QString, position);
        QFETCH(QString, amount);
        QFETCH(int, row);
        QFETCH(QString, medicare);
        QFETCH(QString, patient);
        // The second grid is filled like the first and not passed to the core, which makes it the
        // reference for cells that must not change.
        TextTable grid(6, 6), before(6, 6);
        for (int r = 1; r <= 5; ++r) {
            // Every charge row gets the same actual amount, so a result written to the wrong row
            // shows up as a changed cell and not as a wrong figure.
            grid.setText(r, computation::ActualHB, QStringLiteral("1200.00"));
            before.setText(r, computation::ActualHB, QStringLiteral("1200.00"));
        }
        sl::writeDumpChargeTotal(grid, inPatient, position, Money::fromText(amount));
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c) {
                // Excludes the two cells that the call is expected to write. With a row of -1 this
                // is false throughout, so the whole area is compared with the reference.
                const bool written = r == row && (c == computation::PhilHealth || c == computation::Patient);
                if (!written) QCOMPARE(grid.text(r, c), before.text(r, c));
            }
        // There is no row to read when nothing was expected to be written.
        if (row < 0) return;
        QCOMPARE(grid.text(row, computation::PhilHealth), medicare);
        QCOMPARE(grid.text(row, computation::Patient), patient);
    }

    // ---- the list's rules

    void listTotalsCountHiddenRows() {
        // Row A is tagged 1, non-compensable, and alone makes up 1,000.50. The rest are tagged 0:
        // 250 + 12 + 0 = 262.00, where "12 pcs" counts by its leading number and the empty amount
        // as zero.
        const TextTable t = list({item("A", "", "1000.50", "DR", "1", "2", "1", "20", "1"),
                                  item("B", "", "250", "LB", "1", "3", "0", "40", "2"),
                                  item("C", "", "12 pcs", "LB", "1", "3", "0", "40", "3"),
                                  item("D", "", "", "RB", "1", "1", "0", "10", "4")});
        // The call gets the table and its last row but no department, so hiding a row for a
        // department cannot take it out of the totals.
        const sl::Totals totals = sl::totals(t, 4);
        QCOMPARE(sl::totalText(totals.nonCompensable), QString("1,000.50"));
        QCOMPARE(sl::totalText(totals.compensable), QString("262.00"));
        // With a last row of 0 there is nothing to add, and the total reads "0.00".
        QCOMPARE(sl::totalText(sl::totals(list({}), 0).compensable), QString("0.00"));
        // the pharmacy's row is billing's hidden row, and the pharmacy hides the others
        QVERIFY(sl::hiddenFor(sl::kBilling, "20"));
        // Location 20 is the pharmacy's and 40 is not. The two departments give opposite answers
        // for both, so one of them shows what the other hides.
        QVERIFY(!sl::hiddenFor(sl::kBilling, "40"));
        QVERIFY(!sl::hiddenFor(sl::kPharmacy, "20"));
        QVERIFY(sl::hiddenFor(sl::kPharmacy, "40"));
    }

    void toggleAndSearchRules() {
        // One drug that may be tagged, then a room row and an operating room row that may not; the
        // last starts with tag 1 to show what a refusal does to it.
        TextTable t = list({item("A", "", "100", "DR", "1", "2", "0", "20", "1"),
                            item("R", "", "100", "RB", "1", "1", "0", "10", "2"),
                            item("O", "", "100", "OR", "1", "4", "1", "50", "3")});
        // Viewing only is decided first: the drug could be tagged, yet the call reports
        // ViewingOnly and leaves the cell at "0".
        QCOMPARE(sl::toggle(t, 1, true), sl::Toggle::ViewingOnly);
        QCOMPARE(t.text(1, sl::Tag), QString("0"));
        // The result names the state after the change. Tag "0" becomes "1", non-compensable, and
        // the next call turns it back, so toggling twice restores the row.
        QCOMPARE(sl::toggle(t, 1, false), sl::Toggle::NonCompensable);
        QCOMPARE(t.text(1, sl::Tag), QString("1"));
        QCOMPARE(sl::toggle(t, 1, false), sl::Toggle::Compensable);
        QCOMPARE(t.text(1, sl::Tag), QString("0"));
        QCOMPARE(sl::toggle(t, 2, false), sl::Toggle::NotTaggable);
        // A refused row keeps the tag it has; it is not reset to "0".
        QCOMPARE(sl::toggle(t, 3, false), sl::Toggle::NotTaggable);
        QCOMPARE(t.text(3, sl::Tag), QString("1"));
        // search kinds: PHARMACY 2, OTHERS 3, OR 4, ALL 5
        QCOMPARE(sl::searchKind(0), QString("2"));
        // The kind is the combo box index plus 2, as text, so index 0 gives "2" and index 3 gives
        // "5".
        QCOMPARE(sl::searchKind(3), QString("5"));
        for (int i = 0; i < 4; ++i) {
            // The rules complement each other: billing may search everything except index 0, the
            // pharmacy nothing but index 0.
            QCOMPARE(sl::searchAllowed(sl::kBilling, i), i != 0);
            QCOMPARE(sl::searchAllowed(sl::kPharmacy, i), i == 0);
        }
    }

    void copyArguments() {
        // The first two rows carry user E09 and the third none, which separates the two reasons
        // for falling back to the current user.
        const TextTable t = list({item("AMOX", "CHILDREN'S SYRUP", "1000.50", "DR", "10", "2", "0", "20", "P1", "E09"),
                                  item("CBC", "CBC", "300", "LB", "1", "3", "0", "40", "L1", "E09"),
                                  item("PARA", "PARA", "500", "DR", "20", "2", "0", "20", "P2")});
        // The spaces around the case type and before the medicine type are there to be trimmed;
        // the checks on arguments 10 and 11 expect "O" and "1".
        const sl::CopyContext context{"3001", " O ", " 1", kUser};
        // The arguments are positional, so inserting or moving one shifts the indexes checked
        // below along with the procedure's parameters.
        const QVariantList first = sl::insertArguments(t, 1, context);
        QCOMPARE(first.size(), 13);
        QCOMPARE(first[1].toString(), QString("CHILDRENS SYRUP"));  // copied with its apostrophes removed
        QCOMPARE(first[2].toDouble(), 10.0);
        // Compared as Money so that the test does not depend on how the variant stores the amount.
        QCOMPARE(Money::fromVariant(first[3]), Money::fromText("1000.50"));
        QCOMPARE(first[7].toString(), QString("E09"));  // a pharmacy item's own user
        QCOMPARE(first[10].toString(), QString("O"));
        QCOMPARE(first[11].toString(), QString("1"));
        QCOMPARE(first[12].toString(), QString("P1"));
        QCOMPARE(sl::insertArguments(t, 2, context)[7].toString(), kUser);  // not a pharmacy item
        QCOMPARE(sl::insertArguments(t, 3, context)[7].toString(), kUser);  // a pharmacy item without a user
    }

    // ---- the screen, with a fake computation screen receiving its amounts

    void activateTagAndHandBack() {
        // The bill has five items worth 4,600.00, two of them drugs: AMOX for 1,000.00 and PARA
        // for 500.00. Most figures below follow from these.
        slashingtest::bill();
        FakeComputation fake(true);
        // The patient's share is worked out from these actual charges, so they must be in the
        // receiver before the first tag.
        for (int r = 1; r <= 4; ++r) fake.grid.setText(r, computation::ActualHB, QStringLiteral("1200.00"));
        // Filled inside the script and compared after the screen has closed.
        QString hidden, afterActivation, afterTag, afterUntag;
        open(fake, sl::kBilling, [&](frmSlashingNew* s) {
            QCOMPARE(sbMode(s)->text(), QString("Saving Mode..."));
            QVERIFY(!fraCompensable(s)->isEnabled());
            QVERIFY(cmdActivate(s)->isVisible());
            // billing hides the pharmacy's rows; they count in the totals
            for (int r = 1; r < grdCompensable(s)->Rows(); ++r)
                if (grdCompensable(s)->RowHeightTwips(r) == 0) hidden += grdCompensable(s)->TextMatrix(r, sl::Code);
            // 4,600.00 is the sum of the five rows, so it includes the 1,500.00 of the two drugs
            // that billing cannot see.
            QCOMPARE(lblTotal1(s)->text(), QString("4,600.00"));
            cmdActivate(s)->click();
            QVERIFY(!cmdActivate(s)->isVisible());
            // Activation copies the whole bill to work rows under the current user, the hidden
            // drugs included.
            QCOMPARE(count("Medicare.Medic_DumpCompensable", "IDNum = '3001' AND UserID = 'E01'"), 5);
            // the description is copied without its apostrophe
            QCOMPARE(db::shared()
                         .query("SELECT Description FROM Medicare.Medic_DumpCompensable WHERE Code = 'AMOX'")
                         .text("Description"),
                     QString("CHILDRENS AMOXICILLIN"));
            afterActivation = QString::number(count("Medicare.Medic_DumpCharges"));
            // AMOX is one of billing's hidden rows; the helper reaches it because it works by row
            // and not by what is visible.
            tag(s, "AMOX");
            afterTag = workRow("AMOX", "isCompensable, QtyAllowed, AmountAllowed");
            // The labels differ in letter case alone: lblTOTAL is the non-compensable total and
            // lblTotal1 the compensable one. Tagging AMOX moves its 1,000.00 across, so 4,600.00
            // becomes 3,600.00.
            QCOMPARE(lblTOTAL(s)->text(), QString("1,000.00"));
            QCOMPARE(lblTotal1(s)->text(), QString("3,600.00"));
            // the drugs row of the receiver: the insurer's amount of the compensable drugs
            QCOMPARE(fake.grid.text(2, computation::PhilHealth), QString("500.00"));
            // PARA's 500.00 is what remains compensable, and 1,200.00 - 500.00 leaves 700.00 to
            // the patient.
            QCOMPARE(fake.grid.text(2, computation::Patient), QString("700.00"));
            tag(s, "AMOX");
            afterUntag = workRow("AMOX", "isCompensable, QtyAllowed, AmountAllowed");
            // With AMOX compensable again the drugs come to 1,500.00, above the actual 1,200.00,
            // hence the negative share on the next line.
            QCOMPARE(fake.grid.text(2, computation::PhilHealth), QString("1,500.00"));
            QCOMPARE(fake.grid.text(2, computation::Patient), QString("-300.00"));
            // The ward row cannot be tagged, and the user is told so with the message for viewing
            // only, although the screen is in saving mode.
            tag(s, "WARD");
            QCOMPARE(scripted::recorder().texts().last(), QString("This item is Viewing only!"));
            // Tagging and untagging AMOX leaves its tag as it was, but the screen still counts as
            // touched.
            QVERIFY(!s->IsUntouched);
            cmdExit(s)->click();
        });
        QCOMPARE(hidden, QString("AMOXPARA"));
        QCOMPARE(afterActivation, QString("5"));
        QCOMPARE(afterTag, QString("1.00/0.00/0.00"));        // non-compensable: nothing allowed
        QCOMPARE(afterUntag, QString("0.00/10.00/1000.00"));  // compensable: its quantity and amount
        // Row 5 is the in-patient total. The drugs row is the one holding an insurer's amount, so
        // both read 1,500.00.
        QCOMPARE(fake.grid.text(5, computation::PhilHealth), QString("1,500.00"));
        QVERIFY(fake.refreshCleared);
        QVERIFY(!fake.locked);
        QVERIFY(fake.refreshed > 0);
        // the derived tables follow the last tag
        QCOMPARE(count("Medicare.Medic_Compensable", "IDNum = '3001' AND isCompensable = 0"), 5);
        // Nothing is tagged at the end, so the insurer's amounts add up to the whole bill. The sum
        // goes through Money because the driver decides the variant's type.
        QCOMPARE(Money::fromVariant(
                     db::shared()
                         .query("SELECT SUM(PHICAmount2) AS s FROM Medicare.Medic_DumpCharges WHERE IDNum = '3001'")
                         .value("s")),
                 Money::fromText("4600"));
    }

    void aTagThatFailsSavesNothing() {
        slashingtest::bill();
        FakeComputation fake(true);
        open(fake, sl::kBilling, [&](frmSlashingNew* s) {
            cmdActivate(s)->click();
            // Taken after activation, as the number that must still be there once the failed tag
            // is undone.
            const int dumpRows = count("Medicare.Medic_DumpCharges");
            // the rebuild fails after the tag's own statements ran
            db::ProcedureRegistry::instance().add(
                "Medic_GetDumpChargesNew",
                [](db::Connection&, const db::ProcArgs&) -> db::Recordset { throw db::DbError("rebuild failed"); });
            tag(s, "CBC");
            // The registry is shared by the whole process. The real procedures go back before the
            // first check, so that a failing check cannot leave the throwing one registered for
            // later tests.
            database::procedures::registerSlashing(db::ProcedureRegistry::instance());
            QVERIFY(scripted::recorder().texts().last().contains("rebuild failed"));
            // The tag's own statements had already run when the rebuild threw, so the old tag and
            // the full 300.00 show that they were undone together with it.
            QCOMPARE(workRow("CBC", "isCompensable, AmountAllowed"), QString("0.00/300.00"));
            QCOMPARE(count("Medicare.Medic_DumpCharges"), dumpRows);
            QCOMPARE(lblTOTAL(s)->text(), QString("0.00"));
            // Relies on CBC being in the list; the search has no end of its own.
            int r = 1;
            while (grdCompensable(s)->TextMatrix(r, sl::Code) != QLatin1String("CBC")) ++r;
            // The list must go back as well, or it would show a tag that the database does not
            // have.
            QCOMPARE(grdCompensable(s)->TextMatrix(r, sl::Tag), QString("0"));
            cmdExit(s)->click();
        });
    }

    void updateAndPrintCharges() {
        slashingtest::bill();
        g().IsAllowUserVerification = true;
        FakeComputation fake(true);
        QStringList opened;
        // Gives the screens requested since the last clearing, in order, so the test can compare
        // the path taken and not just the last screen.
        const auto names = [] {
            QStringList out;
            for (const ui::ScreenRequest& r : ui::screens().requests()) out << r.name;
            return out;
        };
        open(fake, sl::kBilling, [&](frmSlashingNew* s) {
            QVERIFY(cmdPrint(s)->isVisible());  // before the first reload, for every department
            cmdActivate(s)->click();
            QVERIFY(!cmdPrint(s)->isVisible());
            ui::screens().clearRequests();
            // The flag plays the answer of the validation screen. It is read after that screen was
            // requested, so the refused attempt still records one request and stops there.
            g().UserValidated = false;  // the supervisor refused
            cmdUpdate(s)->click();
            opened << names();
            ui::screens().clearRequests();
            g().UserValidated = true;
            cmdUpdate(s)->click();
            opened << names();
            const ui::ScreenRequest update = ui::screens().requests().last();
            QCOMPARE(update.properties.value("Department").toString(), sl::kBilling);
            QCOMPARE(update.properties.value("IdNum").toString(), QString("3001"));
            QCOMPARE(grdCompensable(s)->Rows() - 1, 5);  // reloaded from the work rows
            ui::screens().clearRequests();
            // The button is hidden by now, but click() acts on a hidden button as long as it is
            // enabled.
            cmdPrint(s)->click();
            QCOMPARE(ui::screens().requests().last().name, QString("frmView"));
            QCOMPARE(ui::screens().requests().last().properties.value("WhatReport").toInt(), 60);
            cmdExit(s)->click();
        });
        // One name from the refused update, then two from the accepted one, where the charges
        // screen follows the validation.
        QCOMPARE(opened,
                 (QStringList{"frmTransaction_UserValidation", "frmTransaction_UserValidation", "frmOverMedication"}));
    }

    void viewingAnotherUsersPosting() {
        slashingtest::bill();
        fixture::employee(QStringLiteral("E02"), QStringLiteral("pw"));
        // A posting of this claim by someone other than the current user is what raises the
        // question on opening.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", "3001"}, {"UserID", "E02"}});
        FakeComputation fake(true);
        // Queued before the screen opens, because the question comes up while it is opening. Yes
        // means view the other user's posting.
        scripted::recorder().answers.enqueue(true);
        open(fake, sl::kBilling, [&](frmSlashingNew* s) {
            QVERIFY(s->IsViewingOnly);
            QCOMPARE(sbMode(s)->text(), QString("Viewing Mode"));
            QVERIFY(!cmdActivate(s)->isVisible());
            grdCompensable(s)->setRow(2);
            emit grdCompensable(s)->rowDoubleClicked(grdCompensable(s)->Row());
            cmdExit(s)->click();
        });
        // Compared by its beginning, since the rest of the text depends on who posted.
        QVERIFY(scripted::recorder().asked.last().text.startsWith("Items already been post by "));
        QCOMPARE(scripted::recorder().asked.last().title, QString("Notice"));
        QCOMPARE(scripted::recorder().asked.last().icon, ui::Icon::None);
        QCOMPARE(scripted::recorder().shown.last().text,
                 QString("You are not allowed to slash! This is a Viewing Only!"));
        QCOMPARE(scripted::recorder().shown.last().title, QString("Slashing Message"));
        // Viewing ends with the receiver locked and without a hand-back: its refresh mark stays,
        // its total cell is empty and no work rows were made.
        QVERIFY(fake.locked);
        QVERIFY(!fake.refreshCleared);
        QCOMPARE(fake.grid.text(5, computation::PhilHealth), QString());
        QCOMPARE(count("Medicare.Medic_DumpCompensable"), 0);
    }

    void pharmacyClosesWithoutHandBack() {
        slashingtest::bill();
        FakeComputation fake(true);
        open(fake, sl::kPharmacy, [&](frmSlashingNew* s) {
            cmdActivate(s)->click();
            // The pharmacy keeps Print after activation, whereas billing loses it.
            QVERIFY(cmdPrint(s)->isVisible());
            tag(s, "PARA");
            // Setting the index from code does not emit activated(), which Qt keeps for the user's
            // choice, so the signal is sent by hand.
            cmbSearch(s)->setCurrentIndex(1);
            emit cmbSearch(s)->activated(1);  // OTHERS: not the pharmacy's
            QCOMPARE(scripted::recorder().texts().last(), QString("Sorry you cannot search this option!"));
            cmdExit(s)->click();
        });
        // The tag itself is saved; what the pharmacy leaves out is passing amounts to the
        // receiver, whose grid is still empty.
        QCOMPARE(workRow("PARA", "isCompensable"), QString("1.00"));
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c) QCOMPARE(fake.grid.text(r, c), QString());
        QVERIFY(!fake.refreshCleared);
    }

    void computationScreenIsTheReceiver() {
        // Set before the computation screen opens. SlashingForm "2" selects frmSlashingNew as the
        // screen behind its Slashing button.
        g().isAllowSlashing = true;
        g().SlashingForm = QStringLiteral("2");
        slashingtest::bill();
        // Qualified because the class's own open() hides the namespace's function of that name.
        frmMedComputationACR* w = computationtest::open(QStringLiteral("3001"));
        ui::screens().clearRequests();
        // Enabled by hand, since click() does nothing on a disabled button.
        child::of<QPushButton>(w, "cmdSlashing")->setEnabled(true);
        // Checked beforehand so that the hand-back's clearing of it can be seen.
        child::of<QCheckBox>(w, "chkRecompute")->setChecked(true);
        computation::SlashingReceiver* seen = nullptr;
        ui::screens().script(QStringLiteral("frmSlashingNew"), [&](QWidget* s) {
            // Both sides of the later comparison are pointers to the interface. A base's address
            // can differ from the object's own, so the raw pointers would not compare reliably.
            // The variable stays null if the script does not run.
            seen = dynamic_cast<computation::SlashingReceiver*>(qobject_cast<frmSlashingNew*>(s)->receiver());
            cmdExit(s)->click();
        });
        child::of<QPushButton>(w, "cmdSlashing")->click();
        ui::screens().unscript(QStringLiteral("frmSlashingNew"));
        QCOMPARE(seen, static_cast<computation::SlashingReceiver*>(w));
        QVERIFY(!child::of<QCheckBox>(w, "chkRecompute")->isChecked());
        w->hide();
    }

    // Another user's posting: viewing it locks the commands of the screen the hand-back names, and No
    // to it disables the all-case-rates admission's Save alone; an opener that is another screen keeps
    // the commands its Slashing enabled.
    void openerCommandsAfterAnotherUsersPosting_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("form");     // SlashingForm
        QTest::addColumn<bool>("view");        // the answer to the posted-by question
        QTest::addColumn<QDate>("acrDate");    // ACRFormsImplementationDate; the admission is of 2014/03/01
        QTest::addColumn<QString>("enabled");  // Save, Part 3 and 4, Distribute afterwards: 1 enabled
        const QString acr = QStringLiteral("frmMedComputationACR"), dated = QStringLiteral("frmMedComputationNew"),
                      first = QStringLiteral("frmMedComputation");
        // Named for where the date lies relative to the admission: "before" puts it earlier, so
        // the all-case-rates rules are already in force on admission.
        const QDate before(2013, 1, 1), after(2015, 1, 1);
        // Form 2 and form 3 do not name the all-case-rates screen in their hand-back, so its three
        // buttons keep their state.
        QTest::newRow("all case rates, form 2, viewing") << acr << "2" << true << before << "111";
        QTest::newRow("all case rates, form 3, viewing") << acr << "3" << true << before << "111";
        QTest::newRow("all case rates, form 1, viewing") << acr << "1" << true << before << "000";
        // The same as the row above except for the date. An admission older than the date is not
        // matched with this screen, and the buttons stay enabled.
        QTest::newRow("all case rates, form 1, viewing, admitted before the date")
            << acr << "1" << true << after << "111";
        QTest::newRow("dated, form 2, viewing") << dated << "2" << true << before << "000";
        // Form 3 locks Save and Part 3 and 4 but leaves Distribute enabled, unlike form 2 on the
        // same screen.
        QTest::newRow("dated, form 3, viewing") << dated << "3" << true << before << "001";
        QTest::newRow("first schedule, form 1, viewing") << first << "1" << true << before << "000";
        // Without viewing, Save alone is disabled here, while the two rows below keep all three
        // buttons.
        QTest::newRow("all case rates, form 1, not viewing") << acr << "1" << false << before << "011";
        QTest::newRow("dated, form 1, not viewing") << dated << "1" << false << before << "111";
        QTest::newRow("first schedule, form 1, not viewing") << first << "1" << false << before << "111";
    }
    void openerCommandsAfterAnotherUsersPosting() {
        QFETCH(QString, opener);
        QFETCH(QString, form);
        QFETCH(bool, view);
        QFETCH(QDate, acrDate);
        QFETCH(QString, enabled);
        g().isAllowSlashing = true;
        g().SlashingForm = form;
        g().ACRFormsImplementationDate = acrDate;
        slashingtest::bill();
        fixture::employee(QStringLiteral("E02"), QStringLiteral("pw"));
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "3001"}, {"UserID", "E02"}, {"CaseType", "O"}});
        // Opened by name so that one test body serves the three kinds of computation screen.
        ui::screens().open(opener, {{QStringLiteral("IdNum"), QStringLiteral("3001")}});
        QWidget* w = ui::screens().screen(opener);
        w->show();
        // All three start enabled, so a 0 in the result can come from nothing but the slashing.
        for (const char* name : {"cmdSave", "cmdPrint34", "cmdDistribute"})
            child::of<QPushButton>(w, name)->setEnabled(true);
        // Repeats the choice of screen made from SlashingForm. The script must be set for the
        // screen that will really open, otherwise it does not run and the check on asked fails.
        const QString slashing = form == QLatin1String("2")   ? QStringLiteral("frmSlashingNew")
                                 : form == QLatin1String("3") ? QStringLiteral("frmNewSlashing")
                                                              : QStringLiteral("frmSlashing");
        bool asked = false;
        ui::screens().script(slashing, [&](QWidget* s) {
            // Read inside the script to show that the question came before the screen was shown.
            // This holds for a No as well: the screen opens for either answer.
            asked = scripted::recorder().asked.last().text.startsWith(QStringLiteral("Items already been post by "));
            cmdExit(s)->click();
        });
        scripted::recorder().answers.enqueue(view);
        child::press(w, "cmdSlashing");
        ui::screens().unscript(slashing);
        QVERIFY(asked);
        QString commands;
        // Built in the order the data column gives: Save, Part 3 and 4, Distribute.
        for (const char* name : {"cmdSave", "cmdPrint34", "cmdDistribute"})
            commands += child::of<QPushButton>(w, name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(commands, enabled);
        w->hide();
    }
};

PHIC_TEST(tst_Slashing)
#include "tst_Slashing.moc"
