// Claim Form 2's print driver: the file chosen by layout and period, the pages, the page chooser,
// the follow-up reports in order, the blank forms, the tracking-number barcode and its check
// character, and claims printed one after the other.
#include "Barcode.h"
#include "BarcodeReader.h"
#include "ClaimForm2Fields.h"
#include "ClaimForm2Fixture.h"
#include "ClaimForm2Hooks.h"
#include "ClaimForm2Print.h"
#include "ClaimPeriod.h"
#include "ClaimStore.h"
#include "Claims.h"
#include "Code128.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Fonts.h"
#include "Globals.h"
#include "Lookup.h"
#include "PrintingFixture.h"
#include "Report.h"
#include "Scripted.h"
#include "TestMain.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

using namespace cf2fixture;
using printing::PrintClaimForm2;

namespace {

/// The modules of a barcode, 1 for a bar and 0 for a space.
QString modulesOf(const QVector<QRectF>& bars, int modules) {
    if (bars.isEmpty() || modules <= 0) return {};
    double left = bars.first().left(), right = bars.first().right();
    for (const QRectF& b : bars) {
        left = std::min(left, b.left());
        right = std::max(right, b.right());
    }
    const double w = (right - left) / modules;
    QString out(modules, QLatin1Char('0'));
    for (const QRectF& b : bars)
        for (int m = int(std::lround((b.left() - left) / w)); m < int(std::lround((b.right() - left) / w)); ++m)
            out[m] = QLatin1Char('1');
    return out;
}

/// The metrics of a laid-out text's font as it is painted (the family drawn for the layout's family), at
/// a printer's resolution of 1200 dots an inch.
QFontMetricsF printedMetrics(const report::Item& it) {
    static QImage device = [] {
        QImage i(1, 1, QImage::Format_Mono);
        i.setDotsPerMeterX(int(std::lround(1200 / 0.0254)));
        i.setDotsPerMeterY(int(std::lround(1200 / 0.0254)));
        return i;
    }();
    return QFontMetricsF(report::drawnFont(it.font, it.font.size), &device);
}

/// The width of a laid-out text in points, measured as it is painted.
double printedWidth(const report::Item& it) { return printedMetrics(it).horizontalAdvance(it.text) * 72 / 1200; }

/// The height of a line of the item's font, in points.
double printedHeight(const report::Item& it) { return printedMetrics(it).height() * 72 / 1200; }

/// A laid-out page painted on white paper at `dpi` dots an inch, as a printer prints it.
QImage printedImage(const report::Page& page, const QSizeF& size, int dpi) {
    QImage image(QSize(int(std::ceil(size.width() * dpi / 72)), int(std::ceil(size.height() * dpi / 72))),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    report::paintPage(painter, page);
    painter.end();
    return image;
}

/// What a Claim Form 2 layout prints for the values `fill` gives, beyond what it prints with none:
/// "x,y wxh text" of each text and barcode, sorted.
QStringList printedValues(const QString& file, const std::function<void(report::Report&)>& fill) {
    const auto placed = [](const report::Document& doc) {
        QStringList out;
        for (const report::Item& it : doc.pages.value(0).items)
            if ((it.kind == report::Item::Kind::Text && !it.text.isEmpty()) || it.kind == report::Item::Kind::Barcode)
                out << QStringLiteral("%1,%2 %3x%4 %5%6")
                           .arg(it.rect.x(), 0, 'f', 2)
                           .arg(it.rect.y(), 0, 'f', 2)
                           .arg(it.rect.width(), 0, 'f', 2)
                           .arg(it.rect.height(), 0, 'f', 2)
                           .arg(it.kind == report::Item::Kind::Barcode ? QStringLiteral("[barcode] ") : QString(),
                                it.text);
        return out;
    };
    report::Report& r = printing::openClaimFormReport(file);
    const QStringList bare = placed(r.layout());
    fill(r);
    QStringList values;
    for (const QString& v : placed(r.layout()))
        if (!bare.contains(v)) values << v;
    values.sort();
    printing::CrReport().reset();
    return values;
}

/// Decodes a code set B symbol: the values of its symbols between the start and the stop code, the
/// patterns taken from zint's own drawing of each printable character.
QList<int> decodeSetB(const QString& modules) {
    QHash<QString, int> patterns;
    for (int v = 0; v <= 94; ++v) {
        int n = 0;
        const QVector<QRectF> bars = report::code128Bars(QString(QChar(32 + v)), 100, 10, &n, true);
        const QString m = modulesOf(bars, n);
        patterns.insert(m.mid(11, 11), v);
    }
    QList<int> values;
    for (int at = 11; at + 11 <= modules.size() - 13; at += 11) values << patterns.value(modules.mid(at, 11), -1);
    return values;
}

}  // namespace

class tst_ClaimForm2Print : public QObject {
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { core::claimForm2Printing().PrintACRPartsIIIandIV = nullptr; }

    void checkCharacter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");  // the check character's code in Windows-1252
        QTest::newRow("12345") << "12345" << int('z');
        QTest::newRow("value 0 is character 128") << "002" << 128;
        QTest::newRow("value 7 is one apostrophe") << "023" << int('\'');
        QTest::newRow("empty text") << "" << int('!');
        QTest::newRow("a blank counts 0") << "1 2" << int('h');
        QTest::newRow("value 95 is character 145") << "~" << 145;
        QTest::newRow("value 96 is character 146") << QString(QChar(0x2018)) << 146;  // character 145 has value 95
    }
    void checkCharacter() {
        QFETCH(QString, text);
        QFETCH(int, code);
        QCOMPARE(printing::Code128Char(printing::Code128CheckValue(text)), code);
        const char byte = char(code);
        QStringDecoder decode("windows-1252");
        const QString expected = decode(QByteArray(&byte, 1));
        QCOMPARE(printing::Code128CheckChar(text), expected.at(0));
    }

    void valuesAndCharacters() {
        QCOMPARE(printing::Code128Value(128), 0);
        QCOMPARE(printing::Code128Value(33), 1);
        QCOMPARE(printing::Code128Value(126), 94);
        QCOMPARE(printing::Code128Value(145), 95);
        QCOMPARE(printing::Code128Value(32), 0);
        QCOMPARE(printing::Code128Value(-5), 0);
        QCOMPARE(printing::Code128Char(0), 128);
        QCOMPARE(printing::Code128Char(94), 126);
        QCOMPARE(printing::Code128Char(106), 156);
        QCOMPARE(printing::Code128Char(-1), 0);
        QCOMPARE(printing::Code128Char(104), 154);
    }

    void fileByLayoutAndPeriod_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QDate>("admission");
        QTest::addColumn<QDate>("server");
        QTest::addColumn<QString>("file");
        // forms from 01/01/2010, all case rates from 01/01/2014
        const QDate old(2009, 6, 1), forms(2012, 6, 1), acr(2014, 1, 1), now(2024, 6, 3), early(2009, 12, 31);
        QTest::newRow("1") << 1 << acr << now << "NewClaim.rpt";
        QTest::newRow("2") << 2 << acr << now << "NewClaim_Old.rpt";
        QTest::newRow("3 acr on its date") << 3 << acr << now << "NewClaimForm2ACR.rpt";
        QTest::newRow("3 forms") << 3 << forms << now << "NewClaimForm2.rpt";
        QTest::newRow("3 old") << 3 << old << now << "NewClaimWithICD.rpt";
        QTest::newRow("3 server before forms") << 3 << acr << early << "NewClaimWithICD.rpt";
        QTest::newRow("4 acr") << 4 << acr << now << "NewClaimForm2_Preprinted.rpt";
        QTest::newRow("4 old") << 4 << old << now << "NewClaimWithICD_PrePrinted.rpt";
        QTest::newRow("5 acr") << 5 << acr << now << "NewClaimForm2ACR.rpt";
        QTest::newRow("5 old") << 5 << old << now << "NewClaimMaternity.rpt";
        QTest::newRow("6 forms") << 6 << forms << now << "NewClaimForm2_Preprinted.rpt";
        QTest::newRow("6 server before forms") << 6 << forms << early << "NewClaimMaternity_Preprinted.rpt";
        QTest::newRow("7") << 7 << acr << now << "NewClaimTBDots.rpt";
        QTest::newRow("8") << 8 << acr << now << "NewClaimTBDotsPreprinted.rpt";
        QTest::newRow("9") << 9 << acr << now << "NewClaimForm2_Preprinted_2.rpt";
        QTest::newRow("10") << 10 << acr << now << "NewClaimForm2_2.rpt";
        QTest::newRow("11") << 11 << acr << now << "NewClaimForm2_Preprinted_3.rpt";
        QTest::newRow("12") << 12 << acr << now << "NewClaimForm2_3.rpt";
        QTest::newRow("13 none") << 13 << acr << now << "";
    }
    void fileByLayoutAndPeriod() {
        QFETCH(int, format);
        QFETCH(QDate, admission);
        QFETCH(QDate, server);
        QFETCH(QString, file);
        g().FormsImplementationDate = QDate(2010, 1, 1);
        g().ACRFormsImplementationDate = QDate(2014, 1, 1);
        QCOMPARE(claimperiod::claimForm2File(format, admission, server), file);
        // every file of the table lays out a page with all its fields
        if (!file.isEmpty()) {
            report::Report& r = printing::openClaimFormReport(file);
            QCOMPARE(r.parameterCount(), 215);
            QCOMPARE(r.layout().pageCount(), 1);
        }
    }

    void diagnosisPages_data() {
        QTest::addColumn<int>("diagnoses");
        QTest::addColumn<QString>("pages");
        QTest::newRow("none") << 0 << "1";
        QTest::newRow("4") << 4 << "1";
        QTest::newRow("5") << 5 << "2";
        QTest::newRow("9") << 9 << "3";
        QTest::newRow("32") << 32 << "8";
        QTest::newRow("33: one page") << 33 << "1";
        QTest::newRow("40: one page") << 40 << "1";
    }
    void diagnosisPages() {
        QFETCH(int, diagnoses);
        QFETCH(QString, pages);
        for (int i = 1; i <= diagnoses; ++i)
            fixture::insert(QStringLiteral("Medicare.tbMedDiagnosis"),
                            {{"IDNum", "240001"}, {"DiagID", i}, {"Diagnosis", "X"}});
        QCOMPARE(printing::GetDiagnosisPageCount(QStringLiteral("240001")), pages);
    }

    // an all-case-rates claim of fifteen diagnoses prints four pages, each with its number and the same
    // diagnoses 1 to 12 with their operations; the 13th and later reach only the final diagnosis
    void allCaseRatesPages() {
        claim(QStringLiteral("240001"), 1, 15);
        // the operations of diagnoses 2 and 6: rows 2 and 6 of every page
        for (const int id : {2, 6})
            db::shared().execute(
                "UPDATE Medicare.tbMedDiagnosis SET Laterality = ?, RVSCode = ?, RelatedOperation = ?, DateOfOperation "
                "= ? "
                "WHERE IDNum = '240001' AND DiagID = ?",
                {id == 2 ? QStringLiteral("L") : QStringLiteral("R"), QStringLiteral("R%1").arg(id),
                 QStringLiteral("OP%1").arg(id), QStringLiteral("03/0%1/2024").arg(id), id});
        PrintClaimForm2(QStringLiteral("240001"), 3, false);
        QCOMPARE(cf2fixture::pages().size(), 4);
        for (int n = 1; n <= 4; ++n) {
            const Page& p = cf2fixture::pages()[n - 1];
            QCOMPARE(p.file, QStringLiteral("NewClaimForm2ACR.rpt"));
            QCOMPARE(p.properties.value("Index").toString(), QString::number(n));
            QCOMPARE(p.properties.value("IdNum").toString(), QStringLiteral("240001"));
            QCOMPARE(field(p, 196), QString::number(n));
            // diagnosis texts and codes of rows 1 to 12, in the form's positions
            const int texts[] = {74, 75, 76, 77, 78, 87, 88, 197, 198, 201, 202, 203};
            const int codes[] = {79, 80, 81, 82, 83, 89, 90, 199, 200, 204, 205, 206};
            for (int i = 1; i <= 12; ++i) {
                QCOMPARE(field(p, texts[i - 1]), QStringLiteral("DIAGNOSIS %1").arg(i));
                QCOMPARE(field(p, codes[i - 1]), QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')));
            }
            QVERIFY(field(p, 51).contains(QStringLiteral("DIAGNOSIS 15")));
            for (const QString& given : p.fields)
                if (!given.startsWith(QLatin1String("51=")))
                    QVERIFY2(!given.contains(QLatin1String("DIAGNOSIS 13")), qPrintable(given));
            QCOMPARE(field(p, 155), QStringLiteral("L"));    // laterality, row 2
            QCOMPARE(field(p, 165), QStringLiteral("OP2"));  // related operation, row 2
            QCOMPARE(field(p, 175), QStringLiteral("R2"));   // RVS code, row 2
            QCOMPARE(field(p, 185), QStringLiteral("03/02/2024"));
            QCOMPARE(field(p, 159), QStringLiteral("R"));  // laterality, row 6
            QCOMPARE(field(p, 169), QStringLiteral("OP6"));
            QCOMPARE(field(p, 154), QString());  // row 1 has no operation
            QCOMPARE(field(p, 91), QStringLiteral("15"));
        }
    }

    // more diagnoses than eight pages make: one page, as a page of any claim, with no message and no
    // diagnosis attachment
    void diagnosesPastTheLastPage() {
        claim(QStringLiteral("240001"), 1, 35);
        requests();
        PrintClaimForm2(QStringLiteral("240001"), 3, false);
        QCOMPARE(cf2fixture::pages().size(), 1);
        const Page& p = cf2fixture::pages().first();
        QCOMPARE(field(p, 196), QStringLiteral("1"));
        QCOMPARE(field(p, 74), QStringLiteral("DIAGNOSIS 1"));
        QCOMPARE(field(p, 91), QStringLiteral("35"));
        QVERIFY(!requests().contains(QStringLiteral("frmView 45")));
        QCOMPARE(scripted::recorder().texts(), QStringList{});
    }

    // an older claim with two physicians goes to the page chooser, which prints the pages
    void pageChooser() {
        setPeriod(Period::Forms);
        claim(QStringLiteral("240001"), 1, -1, false);
        requests();
        PrintClaimForm2(QStringLiteral("240001"), 6, true);
        QVERIFY(cf2fixture::pages().isEmpty());
        const ui::ScreenRequest& r = ui::screens().requests().first();
        QCOMPARE(r.name, QStringLiteral("frmForm2"));
        QCOMPARE(r.properties.value("FormCount").toInt(), 2);
        QCOMPARE(r.properties.value("Preprinted").toBool(), true);
        QCOMPARE(r.properties.value("HideDoctor").toBool(), true);
    }

    // a sixth physician never stops the print: the chooser gets five pages and the clerk is told
    void sixthDoctor() {
        setPeriod(Period::Forms);
        claim(QStringLiteral("240001"), 1);
        comp::ClaimStore& store = ClaimLibrary();
        QVERIFY(store.OpenClaim(QStringLiteral("240001")));
        for (int n = 2; n <= 6; ++n)
            store.ClaimDoctors().ClaimPhysicians().Add(n, QStringLiteral("X%1").arg(n),
                                                       QStringLiteral("DR. X%1").arg(n), QString(), QDate(), Money(),
                                                       Money(), Money(), QString(), QString());
        store.SaveClaim();
        requests();
        PrintClaimForm2(QStringLiteral("240001"), 3, false);
        QCOMPARE(ui::screens().requests().first().properties.value("FormCount").toInt(), 5);
        QVERIFY(scripted::recorder().texts().join('|').contains(QStringLiteral("has 6 physicians")));
    }

    // the reports that follow a page, in order
    void followUpReports() {
        setPeriod(Period::BeforeForms);
        g().IsAllowSeparatePart45 = true;
        g().isAllowPrintPartV = true;
        g().isAllowPrintOutDiagnosis = true;
        g().AllowedPrintOutDiagnosis = 2;
        claim(QStringLiteral("240001"), 1);
        fixture::insert(QStringLiteral("Medicare.tbMedicOutDischarges"),
                        {{"IDNum", "240001"},
                         {"DocID", "D1"},
                         {"OrderNum", 1},
                         {"DateDischarges", QDateTime(QDate(2024, 3, 3), QTime(0, 0))}});
        requests();
        PrintClaimForm2(QStringLiteral("240001"), 3, false);
        QCOMPARE(requests(),
                 (QStringList{"frmViewForm2 1", "frmViewForm2 2", "frmView 37", "frmView 45", "frmView 48"}));
        QCOMPARE(cf2fixture::pages()[1].file, QStringLiteral("ClaimNewPart4.rpt"));
    }

    // the driver's questions of an out-patient claim whose computation does not answer the first: "Is it
    // Hospital Claim?", then "Do you want Preprinted Part 5?", each without a title of its own or an icon
    void driverQuestionsHaveNoIcon() {
        setPeriod(Period::BeforeForms);
        g().isAllowPrintPartV = true;
        claim(QStringLiteral("240001B"), 1);
        claims::visit(QStringLiteral("240001B"), QStringLiteral("H-1"), QDateTime(QDate(2024, 3, 1), QTime(8, 30)));
        requests();
        scripted::recorder().clear();
        scripted::recorder().answers.enqueue(true);
        scripted::recorder().answers.enqueue(false);
        PrintClaimForm2(QStringLiteral("240001B"), 3, false);
        QStringList asked;
        for (const scripted::Message& m : scripted::recorder().asked) {
            asked << m.text;
            QCOMPARE(m.title, ui::appTitle());
            QCOMPARE(m.icon, ui::Icon::None);
        }
        QCOMPARE(asked, (QStringList{"Is it Hospital Claim?", "Do you want Preprinted Part 5?"}));
        QCOMPARE(g().HospitalClaimAnswer, QStringLiteral("Y"));
        QVERIFY(requests().contains(QStringLiteral("frmView 37")));
    }

    // client TUVO: the second copy, then Parts III and IV of the claim
    void followUpReportsOfTUVO() {
        start(Period::BeforeForms, QStringLiteral("TUVO"));
        g().AllowedPrintOutDiagnosis = 2;
        claim(QStringLiteral("240001"), 1);
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "240001"}, {"UserID", "U1"}, {"isPTB", "Y"}});
        requests();
        PrintClaimForm2(QStringLiteral("240001"), 3, false);
        PrintClaimForm2(QStringLiteral("240001"), 3, false);
        QCOMPARE(requests(), (QStringList{"frmViewForm2 1", "frmViewForm2 1", "frmView 61", "frmViewForm2 1",
                                          "frmViewForm2 1", "frmView 61"}));
        QCOMPARE(cf2fixture::pages()[1].file, QStringLiteral("NewClaimWithICD.rpt"));
        QCOMPARE(field(cf2fixture::pages()[1], 109), QStringLiteral("2"));
        // Parts III and IV were shown, never printed: the count stays
        QCOMPARE(
            db::lookupInt("SELECT COALESCE(CountPrinting, 0) AS n FROM Medicare.tbMedActual WHERE IDNum = '240001'", {},
                          "n"),
            0);
    }

    // all case rates: Parts III and IV of the claim just printed, after the last page
    void partsThreeAndFourOfTheClaimPrinted() {
        g().isPart34onEntry = true;
        QStringList printed;
        core::claimForm2Printing().PrintACRPartsIIIandIV = [&](const QString& key) { printed << key; };
        claim(QStringLiteral("240001"), 1, 5);
        PrintClaimForm2(QStringLiteral("240001"), 3, false);
        QCOMPARE(cf2fixture::pages().size(), 2);
        QCOMPARE(printed, QStringList{"240001"});
    }

    // every text of every Claim Form 2 layout fits its box with the longest values a claim holds: wrapped,
    // set smaller, never past the box's right edge, never cut off
    void everyTextFitsItsBox_data() {
        QTest::addColumn<QString>("file");
        for (const char* f :
             {"NewClaim.rpt", "NewClaim_Old.rpt", "NewClaimWithICD.rpt", "NewClaimWithICD_PrePrinted.rpt",
              "NewClaimForm2.rpt", "NewClaimForm2_Preprinted.rpt", "NewClaimForm2ACR.rpt", "NewClaimMaternity.rpt",
              "NewClaimMaternity_Preprinted.rpt", "NewClaimTBDots.rpt", "NewClaimTBDotsPreprinted.rpt",
              "NewClaimForm2_2.rpt", "NewClaimForm2_3.rpt", "NewClaimForm2_Preprinted_2.rpt",
              "NewClaimForm2_Preprinted_3.rpt"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void everyTextFitsItsBox() {
        QFETCH(QString, file);
        report::Report& r = printing::openClaimFormReport(file);
        const QString value =
            QStringLiteral("DELA CRUZ-SANTIAGO MARIA CONCEPCION BEATRIZ OF BARANGAY LAHUG CEBU CITY FIELD %1");
        for (report::ParameterField* p : r.parameterFields())
            if (p->type() == report::ValueType::Text) p->addCurrentValue(value.arg(p->position()));
        const report::Document& doc = r.layout();
        int texts = 0;
        for (const report::Page& page : doc.pages)
            for (const report::Item& it : page.items) {
                if (it.kind != report::Item::Kind::Text || it.text.isEmpty()) continue;
                ++texts;
                QVERIFY2(printedWidth(it) <= it.rect.width() + 0.5,
                         qPrintable(QStringLiteral("%1 at %2,%3 is %4 wide in a box of %5")
                                        .arg(it.text)
                                        .arg(it.rect.x())
                                        .arg(it.rect.y())
                                        .arg(printedWidth(it))
                                        .arg(it.rect.width())));
            }
        QVERIFY(texts > 100);
        // the admitting diagnosis, its one-line box far too narrow, is there whole
        QVERIFY(doc.texts(1).join(QLatin1Char(' ')).contains(value.arg(23)));
        printing::CrReport().reset();
    }

    // Claim Form 2 on plain paper draws itself as the form: every text (caption, label, value, option) lies
    // inside a box of the page, and no label or caption shares its place with a value; the codes of sex,
    // case and hospital claim and the yes/no fields tick their option's box instead of printing the code
    void plainPaperKeepsEveryTextInItsBox_data() {
        QTest::addColumn<QString>("file");
        for (const char* f :
             {"NewClaim.rpt", "NewClaimWithICD.rpt", "NewClaimForm2.rpt", "NewClaimForm2ACR.rpt",
              "NewClaimMaternity.rpt", "NewClaimTBDots.rpt", "NewClaimForm2_2.rpt", "NewClaimForm2_3.rpt"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void plainPaperKeepsEveryTextInItsBox() {
        QFETCH(QString, file);
        report::Report& r = printing::openClaimFormReport(file);
        if (file == QLatin1String("NewClaimForm2.rpt")) r.setOption(QStringLiteral("ShowTrackingNumber"), true);
        // the page without values: its captions and labels
        QVector<report::Item> fixed;
        for (const report::Item& it : r.layout().pages.value(0).items)
            if (it.kind == report::Item::Kind::Text && !it.text.isEmpty()) fixed << it;
        const QString longValue =
            QStringLiteral("DELA CRUZ-SANTIAGO MARIA CONCEPCION BEATRIZ OF BARANGAY LAHUG CEBU CITY FIELD %1");
        for (report::ParameterField* p : r.parameterFields()) {
            if (p->type() == report::ValueType::Boolean)
                p->addCurrentValue(true);
            else if (p->type() == report::ValueType::Text)
                p->addCurrentValue(p->position() == 21 ? QStringLiteral("43") : longValue.arg(p->position()));
        }
        r.parameterFields().at(21)->addCurrentValue(QStringLiteral("F"));  // sex
        r.parameterFields().at(51)->addCurrentValue(QStringLiteral("O"));  // case A
        r.parameterFields().at(84)->addCurrentValue(QStringLiteral("Y"));  // hospital claim
        r.parameterFields().at(108)->addCurrentValue(QStringLiteral("2024031234"));
        const report::Document& doc = r.layout();
        QCOMPARE(doc.pageCount(), 1);
        const QVector<report::Item>& items = doc.pages.first().items;
        QVector<QRectF> boxes;
        for (const report::Item& it : items)
            if (it.kind == report::Item::Kind::Box) boxes << it.rect;
        const auto sameItem = [](const report::Item& a, const report::Item& b) {
            return a.rect == b.rect && a.text == b.text;
        };
        const auto where = [](const report::Item& it) {
            return QStringLiteral("\"%1\" at %2,%3 %4x%5")
                .arg(it.text)
                .arg(it.rect.x())
                .arg(it.rect.y())
                .arg(it.rect.width())
                .arg(it.rect.height());
        };
        constexpr double slack = 0.5;  // points
        QVector<report::Item> values;
        int ticks = 0;
        for (const report::Item& it : items) {
            if (it.kind == report::Item::Kind::Barcode) {
                QVERIFY2(std::any_of(boxes.begin(), boxes.end(),
                                     [&](const QRectF& b) {
                                         return b.adjusted(-slack, -slack, slack, slack).contains(it.rect);
                                     }),
                         qPrintable(where(it)));
                continue;
            }
            if (it.kind != report::Item::Kind::Text || it.text.isEmpty()) continue;
            QVERIFY2(printedWidth(it) <= it.rect.width() + slack,
                     qPrintable(where(it) + QStringLiteral(" is too wide")));
            QVERIFY2(printedHeight(it) <= it.rect.height() + slack,
                     qPrintable(where(it) + QStringLiteral(" is too tall")));
            QVERIFY2(std::any_of(
                         boxes.begin(), boxes.end(),
                         [&](const QRectF& b) { return b.adjusted(-slack, -slack, slack, slack).contains(it.rect); }),
                     qPrintable(where(it) + QStringLiteral(" lies outside every box")));
            if (std::none_of(fixed.begin(), fixed.end(), [&](const report::Item& f) { return sameItem(f, it); })) {
                values << it;
                if (it.text == QLatin1String("X")) ++ticks;
            }
        }
        for (const report::Item& v : values)
            for (const report::Item& f : fixed) {
                const QRectF both = v.rect.intersected(f.rect);
                QVERIFY2(both.width() <= slack || both.height() <= slack,
                         qPrintable(QStringLiteral("the value %1 lies over the label %2").arg(where(v), where(f))));
            }
        const QString text = doc.texts(1).join(QLatin1Char(' '));
        QVERIFY(text.contains(longValue.arg(23)));  // the admitting diagnosis, whole
        QVERIFY(!text.contains(QStringLiteral("False")));
        QVERIFY(!text.contains(QStringLiteral(" True ")));
        QVERIFY(ticks >= 3);  // sex, case, hospital claim (and every yes/no field of the layout)
        QVERIFY(text.contains(QStringLiteral("Female")) &&
                text.contains(QStringLiteral("PART I - HEALTH CARE INSTITUTION (HCI) INFORMATION")));
        if (qEnvironmentVariableIsSet("PHIC_FORM_PNG")) {  // a picture of the page, for a look
            QImage image(QSize(int(doc.pageSize.width() * 2), int(doc.pageSize.height() * 2)), QImage::Format_RGB32);
            image.setDotsPerMeterX(int(std::lround(144 / 0.0254)));
            image.setDotsPerMeterY(int(std::lround(144 / 0.0254)));
            image.fill(Qt::white);
            QPainter painter(&image);
            report::paintPage(painter, doc.pages.first());
            painter.end();
            image.save(qEnvironmentVariable("PHIC_FORM_PNG") + QLatin1Char('/') + file + QStringLiteral(".png"));
        }
        printing::CrReport().reset();
    }

    // the layouts' families are drawn in the metric-compatible families the program installs, whatever the
    // machine's font configuration would give for them; a family without a stand-in is asked for as written
    void layoutFamiliesDrawnInTheirStandIns_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono";
    }
    void layoutFamiliesDrawnInTheirStandIns() {
        QFETCH(QString, family);
        QFETCH(QString, drawn);
        report::FontDef f;
        f.family = family;
        f.bold = true;
        QCOMPARE(report::drawnFamily(family), drawn);
        QCOMPARE(QFontInfo(report::drawnFont(f, 12)).family(), drawn);
        QCOMPARE(report::drawnFamily(QStringLiteral("Verdana")), QStringLiteral("Verdana"));
    }

    // a pre-printed layout is its plain twin without the paper's own lines and captions: every value and
    // every tick at the same place; a tick box whose field is off prints nothing at all
    void preprintedPlacesValuesAsItsPlainTwin_data() {
        QTest::addColumn<QString>("preprinted");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<bool>("allCaseRates");
        QTest::newRow("old") << "NewClaim_Old.rpt"
                             << "NewClaim.rpt" << false;
        QTest::newRow("with ICD") << "NewClaimWithICD_PrePrinted.rpt"
                                  << "NewClaimWithICD.rpt" << false;
        QTest::newRow("revised") << "NewClaimForm2_Preprinted.rpt"
                                 << "NewClaimForm2.rpt" << false;
        QTest::newRow("maternity") << "NewClaimMaternity_Preprinted.rpt"
                                   << "NewClaimMaternity.rpt" << false;
        QTest::newRow("TB-DOTS") << "NewClaimTBDotsPreprinted.rpt"
                                 << "NewClaimTBDots.rpt" << false;
        QTest::newRow("all case rates 2") << "NewClaimForm2_Preprinted_2.rpt"
                                          << "NewClaimForm2_2.rpt" << true;
        QTest::newRow("all case rates 3") << "NewClaimForm2_Preprinted_3.rpt"
                                          << "NewClaimForm2_3.rpt" << true;
    }
    void preprintedPlacesValuesAsItsPlainTwin() {
        QFETCH(QString, preprinted);
        QFETCH(QString, plain);
        QFETCH(bool, allCaseRates);
        // the paper carries the form: with no values nothing is printed
        report::Report& bare = printing::openClaimFormReport(preprinted);
        QCOMPARE(bare.parameterCount(), 215);
        QCOMPARE(bare.layout().pageCount(), 1);
        const QVector<report::Item>& items = bare.layout().pages.first().items;
        QVERIFY(std::all_of(items.begin(), items.end(), [](const report::Item& it) {
            return it.kind == report::Item::Kind::Text && it.text.isEmpty();
        }));
        printing::CrReport().reset();

        // every field given a value, every yes/no on, a code for each option field
        const auto ticked = [](report::Report& r) {
            for (report::ParameterField* p : r.parameterFields())
                p->addCurrentValue(p->type() == report::ValueType::Boolean
                                       ? QVariant(true)
                                       : QVariant(QStringLiteral("FIELD %1").arg(p->position())));
            r.parameter(22).addCurrentValue(QStringLiteral("F"));
            r.parameter(52).addCurrentValue(QStringLiteral("O"));
            r.parameter(85).addCurrentValue(QStringLiteral("Y"));
            r.parameter(109).addCurrentValue(QStringLiteral("20140312345678"));
            if (r.optionNames().contains(QStringLiteral("ShowTrackingNumber")))
                r.setOption(QStringLiteral("ShowTrackingNumber"), true);
        };
        const QStringList values = printedValues(preprinted, ticked);
        QCOMPARE(values, printedValues(plain, ticked));
        QVERIFY(std::any_of(values.begin(), values.end(), [](const QString& v) { return v.endsWith(" FIELD 9"); }));
        QVERIFY(std::count_if(values.begin(), values.end(), [](const QString& v) { return v.endsWith(" X"); }) >= 3);

        // the tick boxes off, or holding a code that is none of their options: no "False", "ABC", "0"
        const auto off = [&](report::Report& r) {
            for (report::ParameterField* p : r.parameterFields())
                if (p->type() == report::ValueType::Boolean) p->addCurrentValue(false);
            QList<int> codes{22, 52, 85};
            if (allCaseRates) codes << 110 << 115 << 147 << 148;
            for (int n : codes) r.parameter(n).addCurrentValue(QStringLiteral("ABC"));
            if (allCaseRates)
                for (int n = 138; n <= 146; ++n) r.parameter(n).addCurrentValue(QStringLiteral("0"));
        };
        QCOMPARE(printedValues(preprinted, off), QStringList());
    }

    // Part V on its pre-printed paper: the plain Part V's values and its tick at the same places, without
    // the captions, lines and boxes the paper carries
    void partVPreprintedPlacesValuesAsThePlainPartV() {
        claim(QStringLiteral("240001"), 1);
        const auto printed = [](const QString& file, QStringList* drawn) {
            report::Report& r = printing::openClaimFormReport(file);
            const QVariantList values{"Y", "240001", 3000, 4300, "MEDICAL DIRECTOR", "DR. ANA SANTOS"};
            for (int n = 1; n <= values.size(); ++n) r.parameter(n).addCurrentValue(values[n - 1]);
            QStringList texts;
            for (const report::Item& it : r.layout().pages.value(0).items) {
                if (it.kind == report::Item::Kind::Text && !it.text.isEmpty())
                    texts << QStringLiteral("%1,%2 %3").arg(it.rect.x()).arg(it.rect.y()).arg(it.text);
                else if (it.kind == report::Item::Kind::Line || it.kind == report::Item::Kind::Box)
                    *drawn << QStringLiteral("%1,%2").arg(it.rect.x()).arg(it.rect.y());
            }
            printing::CrReport().reset();
            return texts;
        };
        QStringList plainLines, preprintedLines;
        const QStringList plain = printed(QStringLiteral("Part5new.rpt"), &plainLines);
        const QStringList preprinted = printed(QStringLiteral("Part5newPreprinted.rpt"), &preprintedLines);
        for (const QString& t : preprinted) QVERIFY2(plain.contains(t), qPrintable(t));
        for (const char* value : {"DR. ANA SANTOS", "MEDICAL DIRECTOR", "X", "240001"})
            QVERIFY2(std::any_of(preprinted.begin(), preprinted.end(),
                                 [&](const QString& t) { return t.endsWith(QLatin1Char(' ') + QLatin1String(value)); }),
                     value);
        QVERIFY(!plainLines.isEmpty());
        QCOMPARE(preprintedLines, QStringList());
    }

    void claimNotInTheStorePrintsNothing() {
        PrintClaimForm2(QStringLiteral("999999"), 3, false);
        QVERIFY(cf2fixture::pages().isEmpty());
        QVERIFY(scripted::recorder().shown.isEmpty());
    }

    void blankForms_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("header");
        QTest::newRow("1") << 1 << "BlankForm2.rpt"
                           << "H07000123";
        QTest::newRow("2") << 2 << "NewClaimWithICDBlank.rpt"
                           << "TEST GENERAL HOSPITAL";
        QTest::newRow("3") << 3 << "BlankForm4.rpt"
                           << "CEBU CITY";
        QTest::newRow("4") << 4 << "Part4And5.rpt"
                           << "MARIA CLARA SANTOS";
        QTest::newRow("5") << 5 << "ClaimNewPart4.rpt"
                           << "Billing Head";
    }
    void blankForms() {
        QFETCH(int, kind);
        QFETCH(QString, file);
        QFETCH(QString, header);
        printing::PrintBlankForm(kind);
        QCOMPARE(cf2fixture::pages().size(), 1);
        const Page& p = cf2fixture::pages().first();
        QCOMPARE(p.file, file);
        QCOMPARE(p.properties.value("WhatReport").toInt(), 2);
        QCOMPARE(p.properties.value("Form2Type").toInt(), 2);
        QVERIFY2(p.texts.contains(header), qPrintable(p.texts.join('|')));
        printing::PrintBlankForm(6);
        QCOMPARE(cf2fixture::pages().size(), 1);
    }

    // the forms period prints the tracking number as a Code 128 symbol that reads back as the number,
    // its check symbol the one Code128CheckChar gives; the page renders to PDF
    void trackingNumberBarcode() {
        setPeriod(Period::Forms);
        claim(QStringLiteral("240001"), 1);
        const QString tracking = QStringLiteral("20140312345678");
        db::shared().execute("UPDATE Medicare.tbMedPatient SET TrackingNumber = ? WHERE IDNum = '240001'", {tracking});
        core::setPrintTrackingNumberForm2(true);
        PrintClaimForm2(QStringLiteral("240001"), 3, false);
        QCOMPARE(cf2fixture::pages().size(), 1);
        const Page& p = cf2fixture::pages().first();
        QCOMPARE(p.barcode, tracking);
        const QList<int> symbols = decodeSetB(modulesOf(p.bars, p.modules));

        QCOMPARE(symbols.size(), tracking.size() + 1);
        QString read;
        for (int i = 0; i < tracking.size(); ++i) read += QChar(32 + symbols[i]);
        QCOMPARE(read, tracking);
        const int check = printing::Code128CheckValue(tracking);
        QVERIFY(check <= 94);  // a printable check character, so that zint's drawing of it is in the table
        QCOMPARE(symbols.last(), check);
        QCOMPARE(printing::Code128Value(printing::Code128CheckChar(tracking).toLatin1()), check);

        // the same page as a PDF file
        ClaimLibrary().OpenClaim(QStringLiteral("240001"));
        report::Report& r = printing::openClaimFormReport(p.file);
        r.parameter(109).addCurrentValue(tracking);
        r.setOption(QStringLiteral("ShowTrackingNumber"), true);
        QTemporaryDir dir;
        r.exportPdf(dir.filePath("cf2.pdf"));
        QFile pdf(dir.filePath("cf2.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");

        // with the setting off the symbol is not drawn
        core::setPrintTrackingNumberForm2(false);
        cf2fixture::pages().clear();
        PrintClaimForm2(QStringLiteral("240001"), 3, false);
        QCOMPARE(cf2fixture::pages().first().barcode, QString());
        QCOMPARE(field(cf2fixture::pages().first(), 109), tracking);
    }

    // the tracking number's barcode, printed and scanned: a quiet zone of ten modules on each side inside
    // its box, modules no narrower than a printer keeps; on either paper it is drawn only when the
    // workstation's setting is on, and the setting starts off
    void trackingNumberScans_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("setting");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("tracking");
        const QString number = QStringLiteral("20140312345678");
        const QString longest = QStringLiteral("PH2014031234567890ABCDEFGHIJKL");  // the column's 30 characters
        QTest::newRow("plain, 200 dpi") << 3 << true << 200 << number;
        QTest::newRow("plain, 400 dpi") << 3 << true << 400 << number;
        QTest::newRow("plain, longest number") << 3 << true << 200 << longest;
        QTest::newRow("pre-printed, 200 dpi") << 4 << true << 200 << number;
        QTest::newRow("pre-printed, 400 dpi") << 4 << true << 400 << number;
        QTest::newRow("pre-printed, longest number") << 4 << true << 200 << longest;
        QTest::newRow("pre-printed, setting off") << 4 << false << 200 << number;
        QTest::newRow("plain, setting off") << 3 << false << 200 << number;
    }
    void trackingNumberScans() {
        QFETCH(int, format);
        QFETCH(bool, setting);
        QFETCH(int, dpi);
        QFETCH(QString, tracking);
        setPeriod(Period::Forms);
        claim(QStringLiteral("240001"), 1);
        db::shared().execute("UPDATE Medicare.tbMedPatient SET TrackingNumber = ? WHERE IDNum = '240001'", {tracking});
        if (setting) core::setPrintTrackingNumberForm2(true);  // off: as the workstation starts
        PrintClaimForm2(QStringLiteral("240001"), format, false);
        QCOMPARE(cf2fixture::pages().size(), 1);
        const Page& p = cf2fixture::pages().first();
        QCOMPARE(p.file,
                 format == 3 ? QStringLiteral("NewClaimForm2.rpt") : QStringLiteral("NewClaimForm2_Preprinted.rpt"));
        const QStringList read = barcodes::decode(printedImage(p.first, p.pageSize, dpi));
        if (!setting) {
            QCOMPARE(p.barcode, QString());
            QCOMPARE(read, QStringList());
            return;
        }
        QCOMPARE(read, QStringList{tracking});
        double left = p.barcodeBox.width(), right = 0;
        for (const QRectF& b : p.bars) {
            left = std::min(left, b.left());
            right = std::max(right, b.right());
        }
        const double module = (right - left) / p.modules;
        QVERIFY2(module >= report::kNarrowestModule - 1e-9, qPrintable(QString::number(module)));
        QVERIFY(left >= report::kCode128QuietZone * module - 1e-9);
        QVERIFY(p.barcodeBox.width() - right >= report::kCode128QuietZone * module - 1e-9);
        QVERIFY(std::all_of(p.bars.begin(), p.bars.end(), [&](const QRectF& b) {
            return b.top() >= 0 && b.bottom() <= p.barcodeBox.height() + 1e-9;
        }));
    }

    // a box too narrow for the symbol with its quiet zones at the narrowest module refuses it: squeezed
    // bars would print a barcode no scanner reads
    void barcodeTooWideForItsBox() {
        int modules = 0;
        const QVector<QRectF> bars = report::code128Bars(QStringLiteral("20140312345678"), 160, 20, &modules, true);
        QCOMPARE(modules, 189);  // start, 14 characters, check, stop
        QVERIFY_THROWS_EXCEPTION(report::ReportError,
                                 report::code128Bars(QStringLiteral("20140312345678"), 150, 20, nullptr, true));
    }

    // nothing of one claim reaches the next: a claim printed after another gets the values it gets alone
    void claimsPrintedOneAfterTheOther() {
        claim(QStringLiteral("240001"), 1, 9);
        claim(QStringLiteral("240002"), 2, 2);
        db::shared().execute(
            "UPDATE Medicare.tbMedPatient SET FirstICDRVS = 'A09', FirstICDRVSAddOn = 'X1', RVS = '47562' WHERE IDNum "
            "= '240001'");
        db::shared().execute(
            "UPDATE Medicare.tbMedDiagnosis SET Laterality = 'L', RVSCode = '47562', RelatedOperation = 'APPENDECTOMY' "
            "WHERE IDNum = '240001'");
        fixture::insert(QStringLiteral("Medicare.tbMedPackage"),
                        {{"PackageID", "A09"}, {"Amount", 9000}, {"PF", 2000}, {"Status", 1}});
        fixture::insert(
            QStringLiteral("Medicare.tbMedActual"),
            {{"IDNum", "240001"}, {"UserID", "U1"}, {"PackageID", "A09"}, {"FirstICDRVS", "A09"}, {"isPTB", "Y"}});
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "240002"}, {"UserID", "U1"}, {"isPTB", "Y"}});
        PrintClaimForm2(QStringLiteral("240002"), 3, false);
        const QStringList alone = cf2fixture::pages().last().fields;
        PrintClaimForm2(QStringLiteral("240001"), 3, false);
        const QStringList first = cf2fixture::pages().last().fields;
        PrintClaimForm2(QStringLiteral("240002"), 3, false);
        QCOMPARE(cf2fixture::pages().last().fields, alone);
        QVERIFY(first != alone);
        QCOMPARE(printing::cf2::state().PackageAmount, Money());
    }

    // an error of the print shows a message and leaves no report behind
    void failureShowsAMessage() {
        claim(QStringLiteral("240001"), 1);
        QFile::remove(printingfixture::home() + QStringLiteral("/Reports/NewClaimForm2ACR.rpt"));
        core::claimForm2Printing().PrintClaimForm2(QStringLiteral("240001"), 3, false);
        QVERIFY(scripted::recorder().texts().join('|').contains(QStringLiteral("Cannot open the report file")));
        QVERIFY(!printing::CrReport());
    }
};

PHIC_TEST(tst_ClaimForm2Print)
#include "tst_ClaimForm2Print.moc"
