// The shared services' variants of each client code.
#include "CoreOptions.h"
#include "Globals.h"
#include "TestMain.h"

#include <QTest>

using database::payments::ReceiptBook;

class tst_CoreOptions : public QObject {
    Q_OBJECT
private slots:
    // Starts each data row from fresh globals, although the options here are asked for by an
    // explicit client code.
    void init() { resetGlobals(); }

    // Every client code the shared services know, and one they do not.
    void variantsOfEachClient_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<bool>("prefixed");
        QTest::addColumn<bool>("suffixed");
        QTest::addColumn<ReceiptBook>("book");
        QTest::addColumn<bool>("doctorPaymentProcedure");
        // The row for an unknown code spells out the defaults: prefixed, not suffixed, the insurer
        // accounts' book and no doctor payment procedure. The rows below differ from it only in
        // what their client changes.
        QTest::newRow("no variants") << "DEMO" << true << false << ReceiptBook::InsurerAccounts << false;
        QTest::newRow("codes compare exactly") << "Tuvo" << true << false << ReceiptBook::InsurerAccounts << false;
        // The only row whose receipt numbers have no prefix. The row above, with "Tuvo", keeps the
        // prefix because the case differs.
        QTest::newRow("TUVO") << "TUVO" << false << false << ReceiptBook::InsurerAccounts << true;
        QTest::newRow("RAVO") << "RAVO" << true << true << ReceiptBook::CheckAmount << false;
        QTest::newRow("PEL") << "PEL" << true << false << ReceiptBook::LumpSum << false;
        // TANOK shares its receipt book with PEL and its doctor payment procedure with TUVO, so
        // neither setting can be derived from the other.
        QTest::newRow("TANOK") << "TANOK" << true << false << ReceiptBook::LumpSum << true;
        QTest::newRow("ZEH") << "ZEH" << true << false << ReceiptBook::CashPayments << false;
        QTest::newRow("BELNIQ") << "BELNIQ" << true << false << ReceiptBook::ProfessionalFees << false;
    }
    void variantsOfEachClient() {
        QFETCH(QString, client);
        QFETCH(bool, prefixed);
        QFETCH(bool, suffixed);
        QFETCH(ReceiptBook, book);
        QFETCH(bool, doctorPaymentProcedure);
        const core::CoreOptions o = core::coreOptions(client);
        QCOMPARE(o.receiptNumberPrefixed, prefixed);
        QCOMPARE(o.receiptNumberSuffixed, suffixed);
        QCOMPARE(o.receiptBook, book);
        QCOMPARE(o.doctorPaymentProcedure, doctorPaymentProcedure);
        // For the client without variants the whole object is compared with a default one, not
        // just the four fields fetched above.
        if (client == QLatin1String("DEMO")) QCOMPARE(o, core::CoreOptions());
    }
};

PHIC_TEST(tst_CoreOptions)
#include "tst_CoreOptions.moc"
