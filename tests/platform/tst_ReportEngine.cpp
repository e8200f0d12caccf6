// The report engine on small definitions: bands across pages, parameters, subreports, forms with a
// barcode, a form's texts fitted to their boxes, and the files it writes.
#include "Connection.h"
#include "Fixture.h"
#include "PrintService.h"
#include "Report.h"
#include "ReportSamples.h"
#include "TestMain.h"

#include <zlib.h>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// One member of a zip file (an .xlsx workbook), inflated; empty when absent.
QByteArray zipMember(const QString& zipFile, const QString& member) {
    QFile f(zipFile);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray z = f.readAll();
    auto u16 = [&](qsizetype at) { return quint16(uchar(z[at])) | quint16(uchar(z[at + 1])) << 8; };
    auto u32 = [&](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    const qsizetype end = z.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0) return {};
    qsizetype at = u32(end + 16);
    for (int i = 0, n = u16(end + 10); i < n; ++i) {
        const quint16 method = u16(at + 10);
        const quint32 packed = u32(at + 20), size = u32(at + 24);
        const quint16 nameLen = u16(at + 28), extraLen = u16(at + 30), commentLen = u16(at + 32);
        const QString name = QString::fromUtf8(z.mid(at + 46, nameLen));
        const quint32 local = u32(at + 42);
        at += 46 + nameLen + extraLen + commentLen;
        if (name != member) continue;
        const qsizetype data = local + 30 + u16(local + 26) + u16(local + 28);
        if (method == 0) return z.mid(data, size);
        QByteArray out(int(size), '\0');
        z_stream s{};
        inflateInit2(&s, -MAX_WBITS);
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(z.constData() + data));
        s.avail_in = packed;
        s.next_out = reinterpret_cast<Bytef*>(out.data());
        s.avail_out = size;
        inflate(&s, Z_FINISH);
        inflateEnd(&s);
        return out;
    }
    return {};
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void chargeRow(const QString& user, const QString& group, const QString& description, double amount) {
    fixture::insert(QStringLiteral("REPORTS.rpt_Charges"), {{QStringLiteral("IDNum"), QStringLiteral("T1")},
                                                            {QStringLiteral("UserID"), user},
                                                            {QStringLiteral("Position"), group},
                                                            {QStringLiteral("Description"), description},
                                                            {QStringLiteral("Amount"), amount}});
}

}  // namespace

/// The width of a laid-out text in points, measured as it is painted at a printer's resolution.
double printedWidth(const report::Item& it) {
    QImage device(1, 1, QImage::Format_Mono);
    device.setDotsPerMeterX(int(std::lround(1200 / 0.0254)));
    device.setDotsPerMeterY(int(std::lround(1200 / 0.0254)));
    QFont font(it.font.family);
    font.setPointSizeF(it.font.size);
    font.setBold(it.font.bold);
    return QFontMetricsF(font, &device).horizontalAdvance(it.text) * 72 / 1200;
}

class tst_ReportEngine : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString write(const QString& name, const QByteArray& json) {
        QFile f(dir_.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(json);
        return f.fileName();
    }

    std::unique_ptr<report::Report> grouped() {
        for (double a : {100.25, 200.0, 300.5, 50.0, 49.25}) chargeRow("U1", "A", QStringLiteral("a%1").arg(a), a);
        for (double a : {1000.0, 2000.1, 0.9, 9.0}) chargeRow("U1", "B", QStringLiteral("b%1").arg(a), a);
        chargeRow("U2", "A", "other user", 5.0);
        auto r = report::Report::open(write("Grouped.rpt", samples::groupedList));
        r->findParameter("@USER")->addCurrentValue("U1");
        return r;
    }

private slots:
    void init() { fixture::resetProgram(); }

    void groupedListRunsAcrossPagesWithItsTotals() {
        auto r = grouped();
        const report::Document& doc = r->layout();
        QCOMPARE(doc.pageCount(), 2);
        const QStringList lines = doc.dumpLines();
        // the report header opens page 1 above the page header; page 2 repeats the page header only
        QCOMPARE(lines.mid(0, 2), QStringList({"1 10,10 LIST", "1 10,30 HEAD p1"}));
        QVERIFY(lines.contains("2 10,10 HEAD p2"));
        QVERIFY(!doc.texts(2).contains("LIST"));
        // group footers: count and sum of their own rows; the report footer of all rows of this user
        QCOMPARE(doc.lines()[0].contains(QStringList({"Sub A", "5", "700.00"})), true);
        QVERIFY(doc.lines()[1].contains(QStringList({"Sub B", "4", "3,010.00"})));
        QVERIFY(doc.lines()[1].contains(QStringList({"Grand", "9", "3,710.00"})));
        // page footers at the foot of each page, with the page's own rows and the page count
        QVERIFY(lines.contains("1 10,175 Page 1 of 2"));
        QVERIFY(lines.contains("2 10,175 Page 2 of 2"));
        QVERIFY(doc.lines()[0].contains(QStringList({"Page 1 of 2", "700.00"})));
        QVERIFY(doc.lines()[1].contains(QStringList({"Page 2 of 2", "3,010.00"})));
        // the page breaks where the next band would run into the page footer
        QVERIFY(lines.contains("1 10,150 Group B"));
        QVERIFY(lines.contains("2 30,25 b1000"));
        QCOMPARE(doc.detailRows.size(), 9);
        // laid out once: the same pages until a value changes
        QCOMPARE(&r->layout(), &doc);
        r->findParameter("@USER")->setCurrentValue("U2");
        QCOMPARE(r->layout().pageCount(), 1);
        QVERIFY(r->layout().texts(1).contains("other user"));
    }

    void parameterFieldsByNameAndPosition() {
        const QString path = write("Params.rpt", samples::paramsReport);
        auto r = report::Report::open(path);
        QCOMPARE(r->parameterCount(), 6);
        // names as stored; found by their trimmed, upper-cased form
        QCOMPARE(r->parameter(1).name(), QString(" @StartDate "));
        QCOMPARE(r->findParameter("@STARTDATE"), &r->parameter(1));
        QCOMPARE(r->findParameter("@startdate"), nullptr);
        QCOMPARE(r->parameter(2).name(), QString("idnum"));
        QVERIFY_THROWS_EXCEPTION(report::ReportError, r->parameter(7));
        QVERIFY_THROWS_EXCEPTION(report::ReportError, r->parameter(0));
        // the last value given wins; replacing leaves one value
        r->parameter(1).addCurrentValue("01/01/2024");
        r->parameter(1).addCurrentValue("02/01/2024");
        r->parameter(2).addCurrentValue("A");
        r->parameter(2).setCurrentValue("B");
        QCOMPARE(r->parameter(2).currentValues(), QVariantList({"B"}));
        r->parameter(3).addCurrentValue("1,234.5");
        r->parameter(4).addCurrentValue("True");
        r->parameter(5).addCurrentValue("03/05/2024");
        QCOMPARE(r->layout().texts(1), QStringList({"02/01/2024|B|1234.5|True|03/05/2024|K0", "1,234.50"}));
        QCOMPARE(r->parameter(5).value(), QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))));
    }

    void subreportsTakeTheirOwnParametersAndDatabase() {
        chargeRow("U1", "A", "main row", 1);
        chargeRow("U9", "A", "sub row", 2);
        write("Sub.rpt", samples::subReport);
        auto r = report::Report::open(write("Main.rpt", samples::mainReport));
        r->findParameter("@USER")->addCurrentValue("U1");
        report::Report& sub = r->openSubreport("PART.RPT");
        QCOMPARE(&r->openSubreport("Part.rpt"), &sub);
        sub.findParameter("@USER")->addCurrentValue("U9");
        // the subreport's own database is Medicare until it is told otherwise
        QVERIFY_THROWS_EXCEPTION(std::exception, r->layout());
        sub.setDatabase("reports");
        QCOMPARE(sub.database(), QString("REPORTS"));
        const QStringList lines = r->layout().dumpLines();
        // the subreport flows in its band: what lies below it moves down by its length
        QCOMPARE(lines, QStringList({"1 0,0 main row", "1 0,12 above", "1 40,24 sub row", "1 0,38 below"}));
        QVERIFY_THROWS_EXCEPTION(report::ReportError, r->openSubreport("Missing.rpt"));
        QVERIFY_THROWS_EXCEPTION(report::ReportError, sub.setDatabase("Medicare; DROP TABLE x"));
        QVERIFY_THROWS_EXCEPTION(report::ReportError, r->setDatabase("pg_catalog"));
    }

    void formWithFixedFieldsOptionsAndBarcode() {
        auto r = report::Report::open(write("Form.rpt", samples::formReport));
        r->parameter(1).addCurrentValue("JUAN");
        r->parameter(2).addCurrentValue("OLD");
        r->parameter(2).setCurrentValue("ABC");
        QCOMPARE(r->layout().dumpLines(),
                 QStringList({"1 95,37 [box 200x100]", "1 105,47 JUAN", "1 105,59 BLANK LINES", "1 105,117 plain",
                              "1 15,7 [image logo.png]", "1 105,77 [barcode ABC]"}));
        // a named option and a formula in place of rewriting the report
        r->setOption("Preprinted", true);
        r->setFormula("{@Options}", "{?NAME} copy");
        const report::Document& doc = r->layout();
        QCOMPARE(doc.texts(1), QStringList({"JUAN", "JUAN copy"}));
        QCOMPARE(doc.pages[0].items[3].text, dir_.filePath("logo.png"));  // beside the definition
        const report::Item& bar = doc.pages[0].items.last();
        QCOMPARE(bar.kind, report::Item::Kind::Barcode);
        QCOMPARE(bar.modules, 11 * (3 + 3) + 2);  // start B, three data, check character, stop (13 modules)
        QVERIFY(!bar.bars.isEmpty());
        for (const QRectF& b : bar.bars) QVERIFY(QRectF(0, 0, 150.01, 30.01).contains(b));
        QVERIFY_THROWS_EXCEPTION(report::ReportError, r->setOption("NoSuch", 1));
        QVERIFY_THROWS_EXCEPTION(report::ReportError, r->setFormula("NoSuch", "x"));
        // an empty value prints no barcode
        r->parameter(2).setCurrentValue("");
        for (const report::Item& it : r->layout().pages[0].items) QVERIFY(it.kind != report::Item::Kind::Barcode);
    }

    // a form's text that does not fit its box is wrapped to the box's width, then set smaller while its
    // lines stand taller than the box; a word wider than the box at every size is broken; nothing is
    // cut off and nothing leaves the box
    void formTextsFitTheirBoxes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<int>("lines");  // -1: more than one
        QTest::addColumn<bool>("smaller");
        const QString name = "DELA CRUZ-SANTIAGO, MARIA CONCEPCION BEATRIZ OF BARANGAY LAHUG, CEBU CITY";
        QTest::newRow("fits as designed") << "JUAN" << QRectF(100, 50, 150, 12) << 1 << false;
        QTest::newRow("wrapped in a tall box") << name << QRectF(100, 50, 150, 60) << -1 << false;
        QTest::newRow("wrapped and set smaller") << name << QRectF(100, 50, 150, 24) << -1 << true;
        QTest::newRow("one line's height: set smaller") << name << QRectF(100, 50, 150, 5) << 1 << true;
        QTest::newRow("a word wider than the box")
            << "PHIC-2024-000123456789-ABCDEFGHIJ" << QRectF(100, 50, 30, 20) << -1 << true;
    }
    void formTextsFitTheirBoxes() {
        QFETCH(QString, text);
        QFETCH(QRectF, box);
        QFETCH(int, lines);
        QFETCH(bool, smaller);
        const QByteArray json = QStringLiteral(R"({"unit": "pt", "page": {"size": "Letter"}, "parameters": ["NAME"],
            "form": [{"type": "text", "x": %1, "y": %2, "w": %3, "h": %4, "text": "{?NAME}"},
                     {"type": "text", "x": 10, "y": 10, "w": 80, "h": 12, "text": "Name"}]})")
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height())
                                    .toUtf8();
        auto r = report::Report::open(write("Fit.rpt", json));
        r->parameter(1).addCurrentValue(text);
        const report::Page& page = r->layout().pages.first();
        QList<report::Item> placed;
        for (const report::Item& it : page.items)
            if (it.text != QLatin1String("Name")) placed << it;
        QVERIFY(!placed.isEmpty());
        if (lines > 0)
            QCOMPARE(placed.size(), lines);
        else
            QVERIFY(placed.size() > 1);
        QStringList printed;
        for (const report::Item& it : placed) {
            printed << it.text;
            QVERIFY2(printedWidth(it) <= box.width() + 0.5, qPrintable(it.text));
            QCOMPARE(it.rect.left(), box.left());
            QCOMPARE(it.rect.width(), box.width());
            if (placed.size() > 1) QVERIFY2(box.adjusted(0, -0.01, 0, 0.01).contains(it.rect), qPrintable(it.text));
            QCOMPARE(it.font.size < 9, smaller);  // the file's default size is 9
            QCOMPARE(it.font.size, placed.first().font.size);
        }
        // every character in its order: the lines break at blanks, or inside the word too wide for the box
        QCOMPARE(printed.join(QString()).remove(' '), QString(text).remove(' '));
        if (!text.startsWith("PHIC")) QCOMPARE(printed.join(' '), text);
        // the texts that fit keep their place and size
        const report::Item& label = page.items.last();
        QCOMPARE(label.text, QStringLiteral("Name"));
        QCOMPARE(label.rect, QRectF(10, 10, 80, 12));
        QCOMPARE(label.font.size, 9.0);
    }

    void aFileReadAgainGivesItsCurrentText() {
        // the same file twice: one reading, each report with its own values
        const QString path = write("Again.rpt", samples::paramsReport);
        auto first = report::Report::open(path);
        auto second = report::Report::open(path);
        QCOMPARE(&second->definition(), &first->definition());
        first->parameter(2).addCurrentValue("A");
        QVERIFY(second->parameter(2).currentValues().isEmpty());
        // the file rewritten with a text of the same length: the new text is read
        QByteArray renamed = samples::paramsReport;
        const qsizetype at = renamed.indexOf("idnum");
        QVERIFY(at > 0);
        renamed.replace(at, 5, "IDNUM");
        write("Again.rpt", renamed);
        auto third = report::Report::open(path);
        QCOMPARE(third->parameter(2).name(), QString("IDNUM"));
        QCOMPARE(first->parameter(2).name(), QString("idnum"));
        // a file that is gone is told as before
        QVERIFY(QFile::remove(path));
        QVERIFY_THROWS_EXCEPTION(report::ReportError, report::Report::open(path));
    }

    void aSharedPartReadAgainGivesItsCurrentText() {
        // a report on a shared part that lies on another: the parameters come from the lowest
        const QString path = write("OnBase.rpt", R"({"base": "Middle.json", "detail": {"height": 12}})");
        write("Middle.json", R"({"base": "Lowest.json"})");
        write("Lowest.json", R"({"parameters": [{"name": "idnum"}]})");
        auto first = report::Report::open(path);
        auto second = report::Report::open(path);
        QCOMPARE(&second->definition(), &first->definition());
        QCOMPARE(second->parameter(1).name(), QString("idnum"));
        // the lowest part rewritten with a text of the same length: the new text is read
        write("Lowest.json", R"({"parameters": [{"name": "IDNUM"}]})");
        auto third = report::Report::open(path);
        QCOMPARE(third->parameter(1).name(), QString("IDNUM"));
        // the middle part now naming no part below: the parameters are gone
        write("Middle.json", R"({"detail": {"height": 10}})");
        QCOMPARE(report::Report::open(path)->definition().parameters.size(), 0);
        // a shared part that is gone is told as before
        write("Middle.json", R"({"base": "Lowest.json"})");
        QCOMPARE(report::Report::open(path)->parameter(1).name(), QString("IDNUM"));
        QVERIFY(QFile::remove(dir_.filePath("Lowest.json")));
        QVERIFY_THROWS_EXCEPTION(report::ReportError, report::Report::open(path));
    }

    void filesAreWrittenAndReadBack() {
        auto r = grouped();
        const QString pdf = dir_.filePath("out.pdf"), xlsx = dir_.filePath("out.xlsx"), rtf = dir_.filePath("out.rtf");
        r->exportPdf(pdf);
        const QByteArray p = fileBytes(pdf);
        QVERIFY(p.startsWith("%PDF"));
        QCOMPARE(QString::fromLatin1(p).count(QRegularExpression("/Type\\s*/Page[^s]")), 2);

        r->exportOptions() = {report::ExportFormat::Excel, xlsx};
        r->exportReport();
        const QString strings = QString::fromUtf8(zipMember(xlsx, "xl/sharedStrings.xml"));
        const QString sheet = QString::fromUtf8(zipMember(xlsx, "xl/worksheets/sheet1.xml"));
        for (const char* s : {"Item", "Amount", "a100.25", "b0.9"}) QVERIFY2(strings.contains(s), s);
        QVERIFY(!strings.contains("Group A"));  // the detail rows, not the layout
        QVERIFY(sheet.contains("<v>100.25</v>"));
        QVERIFY(sheet.contains("<v>2000.1</v>"));
        QCOMPARE(sheet.count("<row "), 10);  // headings and nine rows

        r->exportOptions().formatType = report::ExportFormat::RichText;
        r->exportOptions().diskFileName = rtf;
        r->exportReport();
        const QString text = QString::fromLatin1(fileBytes(rtf));
        QVERIFY(text.startsWith("{\\rtf1"));
        for (const char* s : {"LIST", "HEAD p2", "Sub A", "700.00", "3,710.00", "Page 2 of 2"})
            QVERIFY2(text.contains(s), s);
        QCOMPARE(text.count("\\page\n"), 1);

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir_.filePath("printed.pdf"));
        r->print(printer);
        QVERIFY(fileBytes(dir_.filePath("printed.pdf")).startsWith("%PDF"));

        QVERIFY_THROWS_EXCEPTION(report::ReportError, r->exportXlsx(dir_.filePath("no/such/dir/x.xlsx")));
        QVERIFY_THROWS_EXCEPTION(report::ReportError, r->exportRtf(dir_.filePath("no/such/dir/x.rtf")));
    }

    void shapedTextsDrawTheSameFileAsThePainter() {
        // texts drawn once, twice and more, in each alignment and two fonts, off the points' grid, with
        // blanks around them, one another face draws and one underlined: the file is the painter's own
        report::Page page{1, {}};
        const QStringList texts{"Total",
                                "1,234.50",
                                "  padded  ",
                                QString::fromUtf8("\xc3\x91"
                                                  "ame \xc3\xa9"),
                                QString::fromUtf8("\xce\xb4"
                                                  "elta"),
                                "Total",
                                "1,234.50",
                                "  padded  ",
                                "Total"};
        const QList<Qt::Alignment> aligns{Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                          Qt::AlignLeft | Qt::AlignBottom, Qt::AlignRight | Qt::AlignTop};
        for (int i = 0; i < texts.size(); ++i)
            for (int a = 0; a < aligns.size(); ++a) {
                report::Item it;
                it.rect = QRectF(20.37 + 110.1 * a, 20.71 + 12.3 * i, 97.3, 11.3);
                it.text = texts[i];
                it.font.size = 8;
                it.font.bold = i % 3 == 0;
                it.font.underline = i == 7 && a == 0;
                it.align = aligns[a];
                page.items.append(it);
            }
        const auto file = [&](bool shaped) {
            const QString path = dir_.filePath(shaped ? "shaped.pdf" : "painter.pdf");
            report::ShapedTexts known;
            {
                QPdfWriter writer(path);
                writer.setResolution(600);
                QPainter painter(&writer);
                for (int p = 0; p < 2; ++p) {
                    if (p > 0) writer.newPage();
                    report::paintPage(painter, page, 1.0, shaped ? &known : nullptr);
                }
            }
            return QString::fromLatin1(fileBytes(path)).remove(QRegularExpression("/CreationDate \\([^)]*\\)"));
        };
        const QString painted = file(false);
        QVERIFY(painted.contains("/Type /Page"));
        QCOMPARE(file(true), painted);
    }

    void aFormWithoutDetailRowsExportsItsLines() {
        auto r = report::Report::open(write("Letter.rpt", samples::letterReport));
        r->parameter(1).addCurrentValue("Sir");
        r->exportXlsx(dir_.filePath("letter.xlsx"));
        const QString strings = QString::fromUtf8(zipMember(dir_.filePath("letter.xlsx"), "xl/sharedStrings.xml"));
        for (const char* s : {"Dear", "Sir", "Regards"}) QVERIFY2(strings.contains(s), s);
    }

    // A print that fails leaves Qt's printer active for good; the program's printer is put back in
    // working order, so the next print (to a PDF file here) succeeds in the same run.
    void aFailedPrintDoesNotStopTheNextOne() {
        auto r = report::Report::open(write("Letter.rpt", samples::letterReport));
        report::programPrinter().setOutputFileName(dir_.filePath("no/such/dir/failed.pdf"));
        QVERIFY_THROWS_EXCEPTION(report::ReportError, report::printService().print(*r));
        QCOMPARE(report::programPrinter().printerState(), QPrinter::Idle);
        report::programPrinter().setOutputFileName(dir_.filePath("after.pdf"));
        report::printService().print(*r);
        QVERIFY(fileBytes(dir_.filePath("after.pdf")).startsWith("%PDF"));
        report::programPrinter().setOutputFileName({});
    }

    // With no printer installed the print goes to the PDF file the user names; cancelling prints
    // nothing and says nothing; without a chooser the print is refused with a message.
    void withoutAPrinterThePrintGoesToAPdfFile() {
        if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("this machine has a printer installed");
        auto r = report::Report::open(write("Letter.rpt", samples::letterReport));
        report::programPrinter().setOutputFileName({});  // as set up on a machine without printers
        QString asked;
        QString answer = dir_.filePath("chosen.pdf");
        report::setPdfFileChooser([&](const QString& docName) {
            asked = docName;
            return answer;
        });
        report::printService().print(*r);
        QCOMPARE(asked, r->layout().name);
        QVERIFY(fileBytes(answer).startsWith("%PDF"));

        answer.clear();
        report::printService().print(*r);  // cancelled: no error

        report::setPdfFileChooser({});
        QVERIFY_THROWS_EXCEPTION(report::ReportError, report::printService().print(*r));
    }

    void faultsAreReported() {
        const auto message = [](const std::function<void()>& f) {
            try {
                f();
            } catch (const report::ReportError& e) {
                return e.message();
            }
            return QString();
        };
        QVERIFY(message([&] { report::Report::open(dir_.filePath("Missing.rpt")); }).contains("Missing.rpt"));
        const QString bad = write("Bad.rpt", "{ \"parameters\": [ }");
        QVERIFY(message([&] { report::Report::open(bad); }).startsWith("Report file Bad.rpt:"));
        const QString kind = write("Kind.rpt", samples::unknownKind);
        QVERIFY(message([&] { report::Report::open(kind); }).contains("circle"));
        auto r = report::Report::open(write("Field.rpt", samples::unknownField));
        QVERIFY(message([&] { r->layout(); }).contains("Two"));
    }

    // a total shown on every row adds up every row, Nulls left out of count(column); a condition of a
    // formula holds for the whole layout and is read again when the formula changes; a condition of a
    // column is read per row
    void totalsOnEveryRowAndConditionsOfOneLayout() {
        for (double a : {1.10, 2.20, 3.35}) chargeRow("U1", "A", QStringLiteral("a%1").arg(a), a);
        fixture::insert(QStringLiteral("REPORTS.rpt_Charges"), {{QStringLiteral("IDNum"), QStringLiteral("T1")},
                                                                {QStringLiteral("UserID"), QStringLiteral("U1")},
                                                                {QStringLiteral("Position"), QStringLiteral("B")},
                                                                {QStringLiteral("Description"), QStringLiteral("none")},
                                                                {QStringLiteral("Amount"), QVariant()}});
        auto r = report::Report::open(write("Totals.rpt", R"json({
          "page": {"width": 300, "height": 400},
          "formulas": [{"name": "Show", "text": "1"}],
          "data": {"schema": "REPORTS", "query": ["SELECT Position AS Grp, Description, Amount FROM {db}.rpt_Charges",
                                                  "WHERE UserID = 'U1' ORDER BY EntryID"]},
          "detail": {"height": 12, "elements": [
            {"type": "text", "x": 0, "y": 0, "w": 60, "h": 12, "text": "{Description} {count()}/{count(Amount)}"},
            {"type": "field", "x": 60, "y": 0, "w": 60, "h": 12, "field": "sum(Amount)", "format": "##0.00"},
            {"type": "text", "x": 120, "y": 0, "w": 40, "h": 12, "text": "shown", "visible": "@Show"},
            {"type": "text", "x": 160, "y": 0, "w": 40, "h": 12, "text": "in A", "visible": "Grp=A"}]}})json"));
        const QStringList rowA{"a1.1 4/3", "6.65", "shown", "in A"};
        QCOMPARE(r->layout().lines()[0], QVector<QStringList>({rowA,
                                                               {"a2.2 4/3", "6.65", "shown", "in A"},
                                                               {"a3.35 4/3", "6.65", "shown", "in A"},
                                                               {"none 4/3", "6.65", "shown"}}));
        r->setFormula("Show", "");
        QCOMPARE(r->layout().lines()[0].first(), QStringList({"a1.1 4/3", "6.65", "in A"}));
    }

    // A query names the program's expression of a column; one the program never defined, or an argument
    // that is not a column name, is refused rather than sent to the server.
    void aQueryWritesInTheProgramsExpressions_data() {
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("shown");
        QTest::newRow("defined") << "{twice:Amount}"
                                 << "2.20";
        QTest::newRow("not defined") << "{thrice:Amount}"
                                     << "refused";
        QTest::newRow("not a column") << "{twice:x.y.z}"
                                      << "refused";
    }
    void aQueryWritesInTheProgramsExpressions() {
        QFETCH(QString, ref);
        QFETCH(QString, shown);
        report::Report::defineExpression("twice", [](const QString& column) { return "(2 * " + column + ")"; });
        chargeRow("U1", "A", "a", 1.1);
        auto r = report::Report::open(write("Expression.rpt", QStringLiteral(R"json({
          "page": {"width": 300, "height": 400},
          "data": {"schema": "REPORTS", "query": "SELECT %1 AS Twice FROM {db}.rpt_Charges"},
          "detail": {"height": 12, "elements": [
            {"type": "field", "x": 0, "y": 0, "w": 60, "h": 12, "field": "Twice", "format": "##0.00"}]}})json")
                                                                  .arg(ref)
                                                                  .toUtf8()));
        QString got;
        try {
            got = r->layout().lines()[0].value(0).value(0);
        } catch (const report::ReportError&) {
            got = "refused";
        }
        QCOMPARE(got, shown);
    }

    void parameterValuesAreBoundIntoTheQuery() {
        const QString nasty = "O'B'); DELETE --";
        chargeRow(nasty, "A", "kept", 1);
        auto r = report::Report::open(write("Grouped.rpt", samples::groupedList));
        r->findParameter("@USER")->addCurrentValue(nasty);
        QVERIFY(r->layout().texts(1).contains("kept"));
        QCOMPARE(db::shared().query("SELECT COUNT(*) AS n FROM REPORTS.rpt_Charges").integer("n"), 1);
    }
};

PHIC_TEST(tst_ReportEngine)
#include "tst_ReportEngine.moc"
