// The entry family's shared rules as tables: the doctor placement tables of each screen, the share
// rule by case type, the diagnosis splits, the charges recompute and the age stepper.
#include "EntryForm.h"
#include "EntryGrids.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Checks the entrygrids rules directly, with no screen opened, by comparing the cells, rows or
// flags they leave with expected values. A rule with several cases is a Qt Test table: a _data
// slot fills the rows, the slot of the same name runs once for each, and init resets the program
// before every run. The grid tests build their own GridEntry, call the rule on it and read the
// cells back as text. A Table value travels through the data as an int and is cast back before
// placeAll chooses the placement table.
enum Table { NewClaim, DoctorList, AllCaseRates, Visit };

// Places the types in list order with one set of counters, so an answer depends on the doctors
// before it. A visit passes an empty table and false as the last argument; its rows then follow
// from the letter and its count. Row 0 means the doctor gets no row.
QList<int> placeAll(Table table, const QStringList& types) {
    const QVector<entrygrids::Placement> rows = table == NewClaim       ? entrygrids::newFormatPlacement()
                                                : table == DoctorList   ? entrygrids::doctorListPlacement()
                                                : table == AllCaseRates ? entrygrids::allCaseRatesPlacement()
                                                                        : QVector<entrygrids::Placement>{};
    entrygrids::DoctorCounters counters;
    QList<int> out;
    for (const QString& type : types) out << entrygrids::placeListedDoctor(rows, type, counters, table != Visit).row;
    return out;
}

// Both ends are included, and a "to" below "from" gives an empty list: the split tests ask for
// rows 1 to 0 when they expect no cells.
QStringList column(const GridEntry& grid, int col, int from, int to) {
    QStringList out;
    for (int r = from; r <= to; ++r) out << grid.CellText(r, col);
    return out;
}

/// A diagnosis grid as the screens lay it out: 30 rows, three columns.
void diagnosisGrid(GridEntry& grid) {
    grid.setColumnCount(3);
    grid.setRowCount(30);
    grid.setFixedRowCount(1);
    grid.setFixedColumnCount(1);
}

}  // namespace

class tst_EntryShared : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }

    void placement_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QList<int>>("rows");
        // The roles repeat in the order P, S, C, A, so the nth doctor of a role stands on 4 × (n −
        // 1) plus 1, 2, 3 or 4. P2 gives 4 + 1 = 5 and S2 gives 4 + 2 = 6.
        QTest::newRow("new claim: the mixed list")
            << int(NewClaim) << QStringList{"P", "S", "P2", "A", "S2", "C"} << QList<int>{1, 2, 5, 4, 6, 3};
        QTest::newRow("new claim: surgeons by rank")
            << int(NewClaim) << QStringList{"S", "S2", "S3", "S4"} << QList<int>{2, 6, 10, 14};
        // S3 in second place gets no row but is still counted, so S2 is the third surgeon and
        // takes 4 × 2 + 2 = 10.
        QTest::newRow("new claim: S3 second has no row, S2 third")
            << int(NewClaim) << QStringList{"S", "S3", "S2"} << QList<int>{2, 0, 10};
        QTest::newRow("new claim: first surgeon S2 has no row") << int(NewClaim) << QStringList{"S2"} << QList<int>{0};
        QTest::newRow("new claim: P4 only fourth") << int(NewClaim) << QStringList{"P", "P4"} << QList<int>{1, 0};
        QTest::newRow("new claim: anesthesiologists and cardiologists to the fourth")
            << int(NewClaim) << QStringList{"A", "A2", "A3", "A4", "C", "C2", "C3", "C4"}
            << QList<int>{4, 8, 12, 16, 3, 7, 11, 15};
        QTest::newRow("new claim: a fifth physician is skipped")
            << int(NewClaim) << QStringList{"P", "P", "P", "P", "P"} << QList<int>{1, 5, 9, 13, 0};
        QTest::newRow("doctor list: the mixed list")
            << int(DoctorList) << QStringList{"P", "S", "A", "P2", "S2", "C"} << QList<int>{1, 2, 4, 5, 6, 3};
        QTest::newRow("doctor list: P4 by its position")
            << int(DoctorList) << QStringList{"P4", "P4"} << QList<int>{1, 5};
        // A bare A or C in second or third place gets no row but still counts, so A4 and C4 arrive
        // as fourth of their role: 4 × 3 + 4 = 16 and 4 × 3 + 3 = 15.
        QTest::newRow("doctor list: S4, A4, C4 on their own rows")
            << int(DoctorList) << QStringList{"S", "S2", "S3", "S4", "A", "A", "A", "A4", "C", "C", "C", "C4"}
            << QList<int>{2, 6, 10, 14, 4, 0, 0, 16, 3, 0, 0, 15};
        QTest::newRow("all case rates: A4 third")
            << int(AllCaseRates) << QStringList{"A", "A2", "A4"} << QList<int>{4, 8, 16};
        QTest::newRow("visit: bare letters by position")
            << int(Visit) << QStringList{"P", "S", "S", "A"} << QList<int>{1, 2, 6, 4};
        // S2 and C2 are counted with the physicians here, so the plain P after them is the third,
        // on 4 × 2 + 1 = 9.
        QTest::newRow("visit: numbered codes are physicians")
            << int(Visit) << QStringList{"S2", "C2", "P"} << QList<int>{1, 5, 9};
        QTest::newRow("visit: no fifth surgeon")
            << int(Visit) << QStringList{"S", "S", "S", "S", "S"} << QList<int>{2, 6, 10, 14, 0};
    }
    void placement() {
        QFETCH(int, table);
        QFETCH(QStringList, types);
        QFETCH(QList<int>, rows);
        QCOMPARE(placeAll(Table(table), types), rows);
    }

    void shareRule_data() {
        QTest::addColumn<int>("caseIndex");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("share");
        // 3 days give 1800.00, that is 600 a day, because the fee of 2500 is larger. With a fee of
        // 1500 the fee itself is the share.
        QTest::newRow("B, 3 days: days × rate") << 1 << "3"
                                                << "2500"
                                                << "1800.00";
        QTest::newRow("B, 3 days: the smaller fee") << 1 << "3"
                                                    << "1500"
                                                    << "1500.00";
        // 10 days at 600 would make 6000, still below the fee of 9000, so the ceiling of 3600
        // decides.
        QTest::newRow("B, 10 days: the ceiling") << 1 << "10"
                                                 << "9000"
                                                 << "3600.00";
        QTest::newRow("no case: D's rate") << -1 << "2"
                                           << "5000"
                                           << "1600.00";
        QTest::newRow("A: a fee read whole") << 0 << "30"
                                             << "1,250.00"
                                             << "1250.00";
        QTest::newRow("empty days") << 2 << ""
                                    << "5000"
                                    << "0.00";
    }
    void shareRule() {
        QFETCH(int, caseIndex);
        QFETCH(QString, days);
        QFETCH(QString, actual);
        QFETCH(QString, share);
        GridEntry grid;
        entrygrids::setUpFixedDoctorsGrid(&grid, QStringLiteral("<Category |<Code"), false);
        grid.setCellText(1, 3, actual);
        grid.setCellText(1, 5, QStringLiteral("7"));
        // feeCellEnter is given no row or column: it goes by the grid's current cell, so both must
        // be set before the call.
        grid.setCurrentRow(1);
        grid.setCurrentColumn(3);
        entrygrids::feeCellEnter(&grid, caseIndex, days, {});
        QCOMPARE(grid.CellText(1, 4), share);
        QCOMPARE(grid.CellText(1, 5), QString("7"));  // the patient's share waits for Enter in Medicare
    }

    void feeKeys_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("patientMakesActual");
        QTest::addColumn<bool>("feesAddUp");
        QTest::addColumn<QStringList>("fees");  // Actual, Medicare, Patient after Enter
        QTest::newRow("Medicare: the patient's share, may be negative")
            << 4 << true << false << QStringList{"100", "250", "-150.00"};
        // 250 + 25 = 275.00 replaces the Actual of 100, while the cell just entered keeps its text
        // as typed, 25 and not 25.00.
        QTest::newRow("Patient: Actual the sum") << 5 << true << false << QStringList{"275.00", "250", "25"};
        QTest::newRow("Patient: all case rates keeps Actual") << 5 << false << false << QStringList{"100", "250", "25"};
        // One Enter has two effects: the patient's share becomes 100 − 250 = −150.00, then Actual
        // becomes 250 − 150 = 100.00. The amount is unchanged, so only its form, 100.00 for 100,
        // shows that it was recomputed.
        QTest::newRow("fees add up after Medicare") << 4 << true << true << QStringList{"100.00", "250", "-150.00"};
    }
    void feeKeys() {
        QFETCH(int, column);
        QFETCH(bool, patientMakesActual);
        QFETCH(bool, feesAddUp);
        QFETCH(QStringList, fees);
        GridEntry grid;
        entrygrids::setUpFixedDoctorsGrid(&grid, QStringLiteral("<Category |<Code"), false);
        grid.setCellText(1, 3, QStringLiteral("100"));
        grid.setCellText(1, 4, QStringLiteral("250"));
        grid.setCellText(1, 5, QStringLiteral("25"));
        grid.setCurrentRow(1);
        grid.setCurrentColumn(column);
        entrygrids::FeeKeys keys;
        keys.patientMakesActual = patientMakesActual;
        keys.feesAddUp = feesAddUp;
        entrygrids::feeCellEnter(&grid, 1, QStringLiteral("3"), keys);
        QCOMPARE(column_(grid), fees);
    }

    void splitRows_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("currentRow");
        // The grid shrinks from 30 rows to the larger of 5 and the number of parts, plus the
        // caption row: one part gives 6, seven give 8. The current row moves to the last one, 5 or
        // 7.
        QTest::newRow("one part, trimmed") << "  A  " << QStringList{"A"} << 6 << 5;
        QTest::newRow("two parts") << "A; B" << QStringList{"A", "B"} << 6 << 5;
        QTest::newRow("seven parts") << "1;2;3;4;5;6;7" << QStringList{"1", "2", "3", "4", "5", "6", "7"} << 8 << 7;
        QTest::newRow("an empty part") << "A; ;B" << QStringList{"A", "", "B"} << 6 << 5;
        // The row count is still cut to 6, but the current row stays on the 1 set by the test.
        // With a single part before the ; the 30 rows stay as well.
        QTest::newRow("ends with ;: the current row stays") << "A;B;" << QStringList{"A", "B"} << 6 << 1;
        QTest::newRow("A;: the grid keeps its rows") << "A;" << QStringList{"A"} << 30 << 1;
        QTest::newRow("empty") << "" << QStringList{} << 30 << 1;
    }
    void splitRows() {
        QFETCH(QString, text);
        QFETCH(QStringList, cells);
        QFETCH(int, rowCount);
        QFETCH(int, currentRow);
        GridEntry grid;
        diagnosisGrid(grid);
        grid.setCurrentRow(1);
        grid.setCellText(3, 2, QStringLiteral("KEPT"));
        entrygrids::splitDiagnosisRows(&grid, text, true);
        // The split empties the caller's own text through the reference, so a caller that still
        // needs it must copy it first.
        QVERIFY(text.isEmpty());
        QCOMPARE(column(grid, 1, 1, int(cells.size())), cells);
        QCOMPARE(grid.RowCount(), rowCount);
        QCOMPARE(grid.CurrentRow(), currentRow);
    }

    void splitWithCodes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("hasCodes");
        QTest::newRow("two coded parts") << "Pneumonia (J18.9); Hypertension (I10)"
                                         << QStringList{"Pneumonia", "Hypertension"} << QStringList{"J18.9", "I10"}
                                         << true;
        QTest::newRow("unclosed ( last") << "Pneumonia (J18.9" << QStringList{"Pneumonia"} << QStringList{"J18.9"}
                                         << true;
        // An open ( is cut from the text only in the last part. Here the code reaches column 2,
        // but the text cell keeps the whole part and the flag stays false.
        QTest::newRow("unclosed ( in the middle")
            << "Pneumonia (J18.9; B" << QStringList{"Pneumonia (J18.9", "B"} << QStringList{"J18.9", "OLD"} << false;
        // With no ( all that stands before the ) is taken as the code and the text cell ends up
        // empty. B, last and without a code, leaves both OLD and the flag as they were.
        QTest::newRow(") without (") << "Fever); B" << QStringList{"", "B"} << QStringList{"Fever", "OLD"} << true;
        QTest::newRow("a middle part clears the flag")
            << "A (X1); B; C" << QStringList{"A", "B", "C"} << QStringList{"X1", "", "OLD"} << false;
        QTest::newRow("the visit's findings")
            << "ACUTE GASTRITIS(K29.1)" << QStringList{"ACUTE GASTRITIS"} << QStringList{"K29.1"} << true;
    }
    void splitWithCodes() {
        QFETCH(QString, text);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, codes);
        QFETCH(bool, hasCodes);
        GridEntry grid;
        diagnosisGrid(grid);
        // OLD tells a code cell the split emptied from one it never wrote.
        for (int r = 1; r <= 3; ++r) grid.setCellText(r, 2, QStringLiteral("OLD"));
        bool flag = false;
        entrygrids::splitDiagnosisWithCodes(&grid, text, flag, true);
        QCOMPARE(column(grid, 1, 1, int(texts.size())), texts);
        QCOMPARE(column(grid, 2, 1, int(codes.size())), codes);
        QCOMPARE(flag, hasCodes);
    }

    void splitGrowsTheGrid() {
        GridEntry grid;
        diagnosisGrid(grid);
        QStringList parts;
        for (int i = 1; i <= 35; ++i) parts << QString::number(i);
        QString text = parts.join(';');
        entrygrids::splitDiagnosisRows(&grid, text, true);
        QCOMPARE(grid.RowCount(), 36);
        QCOMPARE(column(grid, 1, 1, 35), parts);
    }

    void chargesRecompute_data() {
        QTest::addColumn<QString>("totalFormat");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<QStringList>("totals");
        // 1,250.00 + 250 = 1500, written "1500." because # forces no digit while the point stays;
        // 250.50 loses its last zero the same way.
        QTest::newRow("new format: no forced digits") << "#######.##" << 5 << QStringList{"1500.", "250.5"};
        QTest::newRow("outside purchases left out") << "#######.##" << 4 << QStringList{"1250.", "250.5"};
        QTest::newRow("all case rates") << "######0.00" << 5 << QStringList{"1500.00", "250.50"};
    }
    void chargesRecompute() {
        QFETCH(QString, totalFormat);
        QFETCH(int, lastRow);
        QFETCH(QStringList, totals);
        GridEntry grid;
        entrygrids::setUpChargesGrid(&grid, QStringLiteral("1001"));
        grid.setCellText(1, 1, QStringLiteral("1,250.00"));
        grid.setCellText(1, 2, QStringLiteral("250.50"));
        grid.setCellText(1, 3, QStringLiteral("-999"));
        grid.setCellText(5, 1, QStringLiteral("250"));
        grid.setCellText(2, 3, QStringLiteral("."));
        entrygrids::ChargesRule rule;
        rule.lastTotalledRow = lastRow;
        rule.totalFormat = totalFormat;
        // The first run leaves the shares alone and checks the totals; the second changes only
        // this switch on the same grid, and 1,250.00 − 250.50 = 999.50 must then replace the −999.
        rule.patientShare = false;
        entrygrids::recomputeCharges(&grid, rule);
        QCOMPARE(QStringList({grid.CellText(6, 1), grid.CellText(6, 2)}), totals);
        // with the patient's share recomputed, row 1 is actual less hospital
        rule.patientShare = true;
        entrygrids::recomputeCharges(&grid, rule);
        QCOMPARE(grid.CellText(1, 3), QString("999.50"));
        QCOMPARE(grid.CellText(5, 3), QString());  // the outside purchases are never recomputed
    }

    void chargesShareSwitches_data() {
        QTest::addColumn<bool>("ptbYes");
        QTest::addColumn<bool>("cashMedsAllowed");
        QTest::addColumn<bool>("cashMedsTicked");
        QTest::addColumn<bool>("recompute");
        QTest::newRow("PTB yes: the direct switch") << true << true << true << false;
        QTest::newRow("cash meds ticked: never") << false << true << true << false;
        QTest::newRow("cash meds unticked: the entry switch") << false << true << false << true;
        QTest::newRow("no cash meds setting: the entry switch") << false << false << true << true;
    }
    void chargesShareSwitches() {
        QFETCH(bool, ptbYes);
        QFETCH(bool, cashMedsAllowed);
        QFETCH(bool, cashMedsTicked);
        QFETCH(bool, recompute);
        // The two switches are set against each other, so a true result points to the entry
        // switch. The globals are set here in full, so the answer does not rest on what the reset
        // leaves in them.
        g().isAllowDirectAutomaticCompute = false;
        g().isAllowEntryAutomaticCompute = true;
        g().isAllowCashMeds = cashMedsAllowed;
        QCOMPARE(entrygrids::chargesRecomputeShare(ptbYes, cashMedsTicked), recompute);
    }

    void ageStepper_data() {
        QTest::addColumn<QString>("age");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("stepped");
        QTest::newRow("12 down") << "12" << -1 << "11";
        QTest::newRow("0 down stays") << "0" << -1 << "0";
        QTest::newRow("0 up") << "0" << 1 << "1";
        // The number is read up to the first character that is no digit: "3 M" steps from 3 to 4
        // and loses its unit, while "M3" has no leading digit and steps from 0 to 1.
        QTest::newRow("3 M up drops the letter") << "3 M" << 1 << "4";
        QTest::newRow("a letter first counts 0") << "M3" << 1 << "1";
    }
    void ageStepper() {
        QFETCH(QString, age);
        QFETCH(int, step);
        QFETCH(QString, stepped);
        QCOMPARE(entrygrids::steppedAge(age, step), stepped);
    }

    void rowCaptions() {
        // The captions follow the same order of roles: 2 is 4 × 0 + 2, the first surgeon, and 15
        // is 4 × 3 + 3, the fourth cardiologist. The blank after "Surgeon 1" is part of the
        // caption.
        QCOMPARE(entrygrids::doctorRowCaption(2), QString("Surgeon 1 "));
        QCOMPARE(entrygrids::doctorRowCaption(15), QString("Cardiologist 4"));
        QCOMPARE(entrygrids::doctorRow(5, entrygrids::Surgeon), 0);
    }

private:
    // A private function and not a slot, so Qt Test does not run it as a test. feeKeys cannot call
    // the free function column, because QFETCH makes a local of that name there which hides it.
    static QStringList column_(const GridEntry& grid) {
        return {grid.CellText(1, 3), grid.CellText(1, 4), grid.CellText(1, 5)};
    }
};

PHIC_TEST(tst_EntryShared)
#include "tst_EntryShared.moc"
