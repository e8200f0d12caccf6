// The character U+0000 of a pasted text: text boxes drop it, and the connection refuses a value holding
// it in the program's words before any driver sees it (PostgreSQL's cut the statement there).
#include "Connection.h"
#include "DbError.h"
#include "FieldLimits.h"
#include "Fixture.h"
#include "Lookup.h"
#include "TestMain.h"

#include <QLineEdit>
#include <QTest>

class tst_NulCharacter : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }

    void aTextBoxDropsIt() {
        QLineEdit box;
        comp::fields::limitTo(&box, QStringLiteral("Medicare.tbMedLogs"), QStringLiteral("UserID"));
        box.setText(QStringLiteral("AB"));
        box.setCursorPosition(1);
        box.insert(QString::fromUtf16(u"x\0y", 3));  // a paste
        QCOMPARE(box.text(), QStringLiteral("AxyB"));
        QCOMPARE(box.cursorPosition(), 3);
        box.setText(QString::fromUtf16(u"\0E01\0", 5));
        QCOMPARE(box.text(), QStringLiteral("E01"));
    }

    void theConnectionRefusesIt_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("inside") << QString::fromUtf16(u"PASTED\0TEXT", 11);
        QTest::newRow("at the end") << QString::fromUtf16(u"PASTED\0", 7);
    }
    void theConnectionRefusesIt() {
        QFETCH(QString, value);
        const QString insert =
            QStringLiteral("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, IDNum) VALUES (?, ?, '')");
        try {
            db::shared().execute(insert, {QStringLiteral("U1"), value}, QStringLiteral("tst.nul"));
            QFAIL("the value should be refused");
        } catch (const db::DbError& e) {
            QVERIFY2(e.message().startsWith(QStringLiteral(
                         "A text holds the invisible character NUL (U+0000), which the database cannot store; "
                         "nothing of it was written.")),
                     qPrintable(e.message()));
            QVERIFY2(!e.message().contains(QStringLiteral("unterminated")), qPrintable(e.message()));
        }
        QCOMPARE(db::lookupInt(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedLogs"), {}, QStringLiteral("n")),
                 0);
        // the connection goes on: the same statement with a clean value runs
        db::shared().execute(insert, {QStringLiteral("U1"), QString(value).remove(QChar(0))},
                             QStringLiteral("tst.nul"));
        QCOMPARE(
            db::lookupText(QStringLiteral("SELECT Remarks FROM Medicare.tbMedLogs"), {}, QStringLiteral("Remarks")),
            QString(value).remove(QChar(0)));
    }
};

PHIC_TEST(tst_NulCharacter)
#include "tst_NulCharacter.moc"
