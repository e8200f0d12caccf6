// Money, the number and date formats of the program, twips.
#include "Formats.h"
#include "Money.h"
#include "TestMain.h"

#include <QLocale>
#include <QTest>

// Checks conversions against fixed texts and whole numbers worked out by hand, so a change of
// rounding or pattern shows at once. Qt Test runs each _data slot first and then calls the slot of
// the same name once for each row of its table. The slots share no fields; the one thing touched
// outside them is the process-wide default locale.
class tst_Formats : public QObject {
    Q_OBJECT
private slots:
    void moneyRoundsHalfAwayFromZero_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("centavos");
        // As a double 1.005 lies a hair below its written value, and times 100 it gives
        // 100.49999999999999; 101 is expected, so the rounding must follow the decimal value as
        // written.
        QTest::newRow("half up") << 1.005 << qint64(101);
        // Half away from zero takes -234.5 to -235; rounding towards the larger number would give
        // -234.
        QTest::newRow("half of a negative") << -2.345 << qint64(-235);
        QTest::newRow("below half") << 10.994 << qint64(1099);
        QTest::newRow("exact") << 1234.5 << qint64(123450);
        // The centavos here do not fit in 32 bits.
        QTest::newRow("large") << 9999999999.99 << qint64(999999999999);
    }
    void moneyRoundsHalfAwayFromZero() {
        QFETCH(double, value);
        QFETCH(qint64, centavos);
        QCOMPARE(Money::fromDouble(value).centavos(), centavos);
    }

    void moneyArithmeticIsExact() {
        // The sum relies on a new Money being zero. Ten doubles of 0.1 add up to
        // 0.9999999999999999, ten times 10 centavos to exactly 100.
        Money sum;
        for (int i = 0; i < 10; ++i) sum += Money::fromText("0.10");
        QCOMPARE(sum, Money::fromCentavos(100));
        QCOMPARE(Money::fromText("1,234.56").toPlain(), QString("1234.56"));
        // Empty text and text that is no number read as zero, not as an error.
        QCOMPARE(Money::fromText("").centavos(), qint64(0));
        QCOMPARE(Money::fromText("abc").centavos(), qint64(0));
        // The sign has to survive although the whole part is 0.
        QCOMPARE(Money::fromCentavos(-5).toPlain(), QString("-0.05"));
        QCOMPARE(Money::fromText("100").times(0.125).toPlain(), QString("12.50"));
    }

    void numberPatterns_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << 1234.5 << "#########0.00"
                               << "1234.50";
        QTest::newRow("plain zero") << 0.0 << "#########0.00"
                                    << "0.00";
        QTest::newRow("grouped") << 1234567.891 << "###,###,##0.00"
                                 << "1,234,567.89";
        QTest::newRow("grouped small") << 12.0 << "###,##0.00"
                                       << "12.00";
        // Without a 0 before the point the pattern writes no leading zero.
        QTest::newRow("no leading zero") << 0.5 << "#######.00"
                                         << ".50";
        QTest::newRow("negative") << -1500.0 << "###,##0.00"
                                  << "-1,500.00";
        QTest::newRow("whole") << 7.6 << "0"
                               << "8";
        QTest::newRow("rounds half away") << 2.675 << "#########0.00"
                                          << "2.68";
    }
    void numberPatterns() {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(fmt::number(value, pattern), text);
        // Reads the text back and expects the value rounded to the decimals shown: 1234567.891
        // comes back as 1234567.89. Only two or no decimals are told apart, so a row with another
        // pattern needs this line widened.
        QCOMPARE(fmt::readNumber(text), roundHalfAway(value, text.contains(QLatin1Char('.')) ? 2 : 0));
    }

    void dates() {
        QCOMPARE(dates::text(QDate(2012, 3, 1)), QString("03/01/2012"));
        QVERIFY(dates::text(QDate()).isEmpty());
        // the date's digits are written by hand within four-digit years: the same text as Qt's pattern
        for (const QDate& d : {QDate(1, 1, 1), QDate(999, 12, 31), QDate(1900, 1, 1), QDate(2024, 2, 29),
                               QDate(2026, 10, 9), QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-5, 6, 7)})
            QCOMPARE(dates::text(d), d.toString(QStringLiteral("MM/dd/yyyy")));
        // With the year first, plain text comparison gives date order.
        QCOMPARE(dates::compareText(QDate(2009, 4, 5)), QString("2009/04/05"));
        {
            // the month's name is English on a workstation of another language
            const QLocale before;
            QLocale::setDefault(QLocale(QLocale::Filipino, QLocale::Philippines));
            QCOMPARE(dates::monthYearText(QDate(2024, 3, 2)), QString("March 2024"));
            // The default locale holds for the whole process, so later checks need the old one
            // back.
            QLocale::setDefault(before);
        }
        QCOMPARE(dates::timeText(QDateTime(QDate(2012, 3, 1), QTime(14, 5, 9))), QString("14:05:09"));
        // The month comes first: 3/1 is the first of March.
        QCOMPARE(dates::parse("3/1/2012 2:05 PM"), QDateTime(QDate(2012, 3, 1), QTime(14, 5)));
        QCOMPARE(dates::parse("2012-03-01 08:00:00.250"), QDateTime(QDate(2012, 3, 1), QTime(8, 0, 0, 250)));
        // These texts stand for no date, with or without leading zeros or a midnight time;
        // 1/1/1990 is among them.
        for (const char* empty :
             {"01/01/1900", "1/1/1900", "12/30/1899", "1/1/1990", "  /  /    ", "NULL", "", "1900-01-01 00:00:00"})
            QVERIFY2(!dates::parse(empty).isValid(), empty);
        QVERIFY(dates::parse("01/01/1900 08:00").isValid());  // a time on that day is a real value
        // a period's last day ends at midnight of the next day (compared with "<")
        QCOMPARE(dates::periodEnd(QDate(2024, 2, 29)), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        QVERIFY(dates::toDb(QDate()).isNull());
        // A pixel is 15 twips, so 2505 / 15 = 167.
        QCOMPARE(twips::toPixels(2505), 167);
        QCOMPARE(twips::toPixels(15), 1);
        // sizes the main window computes: a fraction, and a position left of the frame (to the nearest pixel)
        QCOMPARE(twips::toPixels(3345.6), 223);
        // -100 / 15 is -6.67 and goes to -7, where cutting the fraction off would give -6; -7 / 15
        // is -0.47 and goes to 0.
        QCOMPARE(twips::toPixels(-100), -7);
        QCOMPARE(twips::toPixels(-7), 0);
    }
};

PHIC_TEST(tst_Formats)
#include "tst_Formats.moc"
