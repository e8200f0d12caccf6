// The report engine's barcode element: Code 128 of its template, in code set B when the file asks,
// drawn only when the template gives data, shown or hidden by a named option.
#include "Fixture.h"
#include "Report.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const report::Item* barcodeOf(const report::Document& doc) {
    for (const report::Page& p : doc.pages)
        for (const report::Item& it : p.items)
            if (it.kind == report::Item::Kind::Barcode) return &it;
    return nullptr;
}

}  // namespace

class tst_ReportBarcode : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture::resetProgram(); }

    void codeSetAndOption_data() {
        QTest::addColumn<QString>("codeSet");
        QTest::addColumn<int>("modules");
        // "1234": code set C packs digit pairs (start, 2 symbols, check, stop); code set B takes a
        // symbol per digit (start, 4 symbols, check, stop)
        QTest::newRow("automatic") << "" << 11 * 4 + 13;
        QTest::newRow("code set B") << "B" << 11 * 6 + 13;
    }
    void codeSetAndOption() {
        QFETCH(QString, codeSet);
        QFETCH(int, modules);
        QTemporaryDir dir;
        QFile f(dir.filePath("Code.rpt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral(R"({"parameters": ["Number"], "options": {"Show": true},
            "form": [{"type": "barcode", "x": 10, "y": 10, "w": 200, "h": 30, "text": "{?Number}", "codeSet": "%1",
                      "visible": "$Show"}]})")
                    .arg(codeSet)
                    .toUtf8());
        f.close();
        auto r = report::Report::open(f.fileName());
        QVERIFY(!barcodeOf(r->layout()));  // no data, no symbol
        r->parameter(1).addCurrentValue(QStringLiteral("1234"));
        const report::Item* code = barcodeOf(r->layout());
        QVERIFY(code);
        QCOMPARE(code->text, QStringLiteral("1234"));
        QCOMPARE(code->modules, modules);
        r->setOption(QStringLiteral("Show"), false);
        QVERIFY(!barcodeOf(r->layout()));
    }
};

PHIC_TEST(tst_ReportBarcode)
#include "tst_ReportBarcode.moc"
