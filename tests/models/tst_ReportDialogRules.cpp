// The values the period report dialogs derive from their inputs: month and year bounds, member-type
// codes, the possible-charges titles, the account and company slices, the kind letter, the section code.
#include "ReportDialogRules.h"
#include "TestMain.h"

#include <QTest>

namespace rules = reports::dialogs;

// Three of the tests are table driven: a slot ending in _data fills rows, and Qt Test runs the
// slot of the same name once per row. QFETCH finds a column by name and type, so renaming or
// retyping one means changing both slots. The rules are plain functions of their arguments, so no
// init is needed and the tests may run in any order.
class tst_ReportDialogRules : public QObject {
    Q_OBJECT
private slots:
    // Both bounds are compared as month/day/year text with leading zeros, so a change of format
    // fails here just as a wrong day does.
    void monthBounds_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("February of a leap year") << QDate(2024, 2, 14) << "02/01/2024"
                                                 << "02/29/2024";
        QTest::newRow("its last day") << QDate(2024, 2, 29) << "02/01/2024"
                                      << "02/29/2024";
        QTest::newRow("February of another year") << QDate(2023, 2, 1) << "02/01/2023"
                                                  << "02/28/2023";
        // A calculation that goes to the first of the next month and steps back one day passes
        // through 01/01/2024 here and must still end in 2023.
        QTest::newRow("December, across the year and back") << QDate(2023, 12, 15) << "12/01/2023"
                                                            << "12/31/2023";
        QTest::newRow("a month of 30 days") << QDate(2024, 4, 30) << "04/01/2024"
                                            << "04/30/2024";
        QTest::newRow("March 15") << QDate(2024, 3, 15) << "03/01/2024"
                                  << "03/31/2024";
    }
    void monthBounds() {
        QFETCH(QDate, day);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const rules::MonthBounds b = rules::monthBounds(day);
        QCOMPARE(b.first, first);
        QCOMPARE(b.last, last);
    }

    void yearsAndMonths() {
        QCOMPARE(rules::yearStart(QDate(2024, 7, 9)), QString("01/01/2024"));
        QCOMPARE(rules::yearEnd(QDate(2024, 7, 9)), QString("12/31/2024"));
        // January 1 must stay in its own year: the end is 12/31/2023, not the last day of 2022.
        QCOMPARE(rules::yearEnd(QDate(2023, 1, 1)), QString("12/31/2023"));
        QCOMPARE(rules::monthText(QDate(2024, 3, 15)), QString("03/2024"));
    }

    // The code is the list index plus one, as text: 0 gives "1" and 10 gives "11". An index of -1,
    // which a Qt combo box reports when nothing is selected, therefore gives "0" and not an empty
    // text.
    void memberTypeCodes() {
        QCOMPARE(rules::memberTypeCode(0), QString("1"));
        QCOMPARE(rules::memberTypeCode(2), QString("3"));  // no leading blank
        QCOMPARE(rules::memberTypeCode(10), QString("11"));
        QCOMPARE(rules::memberTypeCode(-1), QString("0"));
    }

    // Without the all flag, the period title is the patient type itself. With it, 4 is added for
    // types 0 to 2, so 1 becomes "5". The year title follows the patient type alone, whatever the
    // flag says.
    void possibleChargesTitles_data() {
        QTest::addColumn<int>("patientType");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("year");
        QTest::newRow("BOTH") << 0 << false << "0"
                              << "0";
        QTest::newRow("INPATIENT") << 1 << false << "1"
                                   << "1";
        QTest::newRow("OUTPATIENT") << 2 << false << "2"
                                    << "2";
        QTest::newRow("DOS PATIENT") << 3 << false << "3"
                                     << "3";
        QTest::newRow("BOTH, all member types") << 0 << true << "4"
                                                << "0";
        QTest::newRow("INPATIENT, all member types") << 1 << true << "5"
                                                     << "1";
        QTest::newRow("OUTPATIENT, all member types") << 2 << true << "6"
                                                      << "2";
        // Adding 4 would give "7", but this type falls back to "4", the same title as type 0. The
        // year title does not fall back and stays "3".
        QTest::newRow("DOS PATIENT, all member types: as BOTH") << 3 << true << "4"
                                                                << "3";
    }
    void possibleChargesTitles() {
        QFETCH(int, patientType);
        QFETCH(bool, all);
        QFETCH(QString, period);
        QFETCH(QString, year);
        QCOMPARE(rules::possibleChargesTitle(patientType, all), period);
        QCOMPARE(rules::possibleChargesYearTitle(patientType), year);
    }

    // For a company the account is the last 15 characters of the list item, trimmed. Otherwise the
    // item is ignored and a fixed word is returned.
    void accounts_data() {
        QTest::addColumn<bool>("company");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("account");
        QTest::newRow("short: whole, trimmed") << true << "  ACME 123  "
                                               << "ACME 123";
        // This text is exactly 15 characters long, the boundary at which the slice is still the
        // whole item.
        QTest::newRow("15 characters") << true << "ACME TRADING CO"
                                       << "ACME TRADING CO";
        // The item is 100 + 15 = 115 characters. Its last 15 are "ACC-1" and ten blanks, and
        // trimming leaves the code.
        QTest::newRow("longer: the last 15, trimmed")
            << true << QString("ACME TRADING").leftJustified(100) + QString("ACC-1").leftJustified(15) << "ACC-1";
        // Of these 20 letters the first five, A to E, are cut off. A slice that is one character
        // out shows at once because there are no blanks to trim away.
        QTest::newRow("longer, no blanks") << true << "ABCDEFGHIJKLMNOPQRST"
                                           << "FGHIJKLMNOPQRST";
        QTest::newRow("nothing chosen") << true << ""
                                        << "";
        QTest::newRow("personal, whatever the list shows") << false << "ACME TRADING CO"
                                                           << "PERSONAL";
    }
    void accounts() {
        QFETCH(bool, company);
        QFETCH(QString, item);
        QFETCH(QString, account);
        QCOMPARE(rules::account(company, item), account);
    }

    // The four flags are tested in argument order, giving A, U, P and R in turn.
    void kindLettersAndFormats() {
        QCOMPARE(rules::kindLetter(true, false, false, false), QString("A"));
        QCOMPARE(rules::kindLetter(false, true, false, false), QString("U"));
        QCOMPARE(rules::kindLetter(false, false, true, false), QString("P"));
        QCOMPARE(rules::kindLetter(false, false, false, true), QString("R"));
        QCOMPARE(rules::kindLetter(true, true, true, true), QString("A"));  // the first chosen wins
        QCOMPARE(rules::formatWord(true), QString("OLD"));
        QCOMPARE(rules::formatWord(false), QString("NEW"));
    }

    // The item is 110 characters: the name fills the first 100 and the code the last 10, both
    // padded with blanks. The code slice is 10 wide here, against 15 for the account.
    void companySlices() {
        const QString item = QString("ACME TRADING").leftJustified(100) + QString("ACC-1").leftJustified(10);
        QCOMPARE(rules::companyName(item), QString("ACME TRADING"));
        QCOMPARE(rules::companyCode(item), QString("ACC-1"));
        // a shorter item: both cut from the same text by position
        QCOMPARE(rules::companyName("SMALL CO  C-9"), QString("SMALL CO  C-9"));
        // The item has 13 characters, so the last 10 start after "SMA" and the code takes in part
        // of the name. An item shorter than the padded layout is not recognised as such.
        QCOMPARE(rules::companyCode("SMALL CO  C-9"), QString("LL CO  C-9"));
    }

    // The code is the first two characters, trimmed: "5 - X" is cut to "5 " and then to "5".
    // Nothing looks for the dash, so sections that share their first two letters also share a
    // code.
    void sectionCodes_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("code");
        QTest::newRow("one character: the blank trimmed") << "5 - X"
                                                          << "5";
        QTest::newRow("two characters") << "OR - MAIN THEATRE"
                                        << "OR";
        QTest::newRow("three characters: cut to two") << "ORA - ANNEX"
                                                      << "OR";
        QTest::newRow("no section") << ""
                                    << "";
    }
    void sectionCodes() {
        QFETCH(QString, item);
        QFETCH(QString, code);
        QCOMPARE(rules::sectionCode(item), code);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source and not
// in a header.
PHIC_TEST(tst_ReportDialogRules)
#include "tst_ReportDialogRules.moc"
