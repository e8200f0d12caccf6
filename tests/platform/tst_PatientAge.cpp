// A patient's age at admission: whole years, an infant's months, the months of a shorter month.
#include "PatientAge.h"
#include "TestMain.h"

#include <QTest>

// Feeds pairs of birth and admission dates to textAtAdmission and compares the text it returns.
// From the first birthday on, that text is the completed years; before it, M and the completed
// months. A missing date or a birth after the admission gives an empty text.
class tst_PatientAge : public QObject {
    Q_OBJECT
private slots:
    void atAdmission_data() {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("admitted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("adult, birthday passed") << QDate(1975, 5, 14) << QDate(2026, 12, 1) << "51";
        QTest::newRow("adult, on the birthday") << QDate(1975, 12, 1) << QDate(2026, 12, 1) << "51";
        QTest::newRow("adult, day before the birthday") << QDate(1975, 12, 2) << QDate(2026, 12, 1) << "50";
        QTest::newRow("one year old") << QDate(2025, 11, 20) << QDate(2026, 11, 20) << "1";
        QTest::newRow("infant, five months") << QDate(2026, 6, 10) << QDate(2026, 11, 20) << "M5";
        QTest::newRow("newborn") << QDate(2026, 11, 20) << QDate(2026, 11, 20) << "M0";
        // The calendar year differs by one, yet only 21 days have passed.
        QTest::newRow("across the year") << QDate(2025, 12, 20) << QDate(2026, 1, 10) << "M0";
        // The eleventh month would be complete on 20 November, a day later, so ten count.
        QTest::newRow("eleven months") << QDate(2025, 12, 20) << QDate(2026, 11, 19) << "M10";
        // February has no 30th, so the first month is complete on its 29th; the second needs 30
        // March, one day after this admission.
        QTest::newRow("born the 30th, leap year") << QDate(2024, 1, 30) << QDate(2024, 3, 29) << "M1";
        QTest::newRow("born the 31st, full on February's last") << QDate(2025, 1, 31) << QDate(2025, 2, 28) << "M1";
        QTest::newRow("born the 31st, before") << QDate(2025, 1, 31) << QDate(2025, 2, 27) << "M0";
        QTest::newRow("no birth date") << QDate() << QDate(2026, 11, 20) << "";
        QTest::newRow("no admission") << QDate(2000, 1, 1) << QDate() << "";
        QTest::newRow("born after the admission") << QDate(2026, 12, 2) << QDate(2026, 12, 1) << "";
    }
    void atAdmission() {
        QFETCH(QDate, birth);
        QFETCH(QDate, admitted);
        QFETCH(QString, expected);
        QCOMPARE(patientage::textAtAdmission(birth, admitted), expected);
    }
};

PHIC_TEST(tst_PatientAge)
#include "tst_PatientAge.moc"
