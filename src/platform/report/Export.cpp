// Printing and the exports: PDF, Excel workbook (libxlsxwriter) and Rich Text.
#include "Report.h"

#include <xlsxwriter.h>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>

namespace report {

namespace {

// Turns a report's laid-out document into output for a printer, a PDF, an Excel workbook or an RTF
// file. Each route starts from layout(), which builds the document once and keeps it. Printing and
// PDF share the page painting, while the workbook is filled from the detail rows, or from the
// printed lines when there are none, and the RTF from the pages' text items alone. Page margins
// are zero here because item positions already include the report's margins. An output that cannot
// be opened, or a file that cannot be written, raises ReportError.
QPageLayout pageLayout(const Document& doc) {
    return QPageLayout(QPageSize(doc.pageSize, QPageSize::Point), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// The painter must already be active on the device: beginning it opens the first page, so
// newPage() is called only from the second page on.
void paintAll(QPainter& painter, QPagedPaintDevice& device, const Document& doc) {
    ShapedTexts shaped;  // a text drawn on several pages (headings, dates, names, amounts) is shaped once
    for (int i = 0; i < doc.pages.size(); ++i) {
        if (i > 0) device.newPage();
        paintPage(painter, doc.pages[i], 1.0, &shaped);
    }
}

/// The spreadsheet's number format for a number pattern of the program.
QString excelNumberFormat(const QString& pattern) {
    // "#,##0.00" has its dot at 5 of 8 characters, giving 2 decimals and "#,##0.00"; "0" has no
    // dot and stays "0". Decimal places always become zeros, so "#.##" gives "0.00".
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : int(pattern.size() - dot - 1);
    QString f = pattern.contains(QLatin1Char(',')) ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0) f += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return f;
}

// Decides whether a cell is exported as a number or as its printed text. Numeric types qualify
// whatever their format; a string qualifies only if its format is a number pattern and it parses
// once commas are removed. A code such as "00123" without a pattern therefore stays text and keeps
// its leading zeros.
bool isNumeric(const Cell& c) {
    static const QRegularExpression numberPattern(QStringLiteral("^[#0,.]+$"));
    if (c.value.isNull() || !c.value.isValid()) return false;
    switch (c.value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        case QMetaType::QString: {
            if (!numberPattern.match(c.format).hasMatch()) return false;
            bool ok = false;
            c.value.toString().trimmed().remove(QLatin1Char(',')).toDouble(&ok);
            return ok;
        }
        default:
            return false;
    }
}

// Excel refuses these characters in a sheet name and allows at most 31 characters; a name left
// empty becomes "Report".
QString sheetName(const QString& name) {
    QString s = name;
    s.replace(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]")), QStringLiteral(" "));
    s = s.trimmed().left(31);
    return s.isEmpty() ? QStringLiteral("Report") : s;
}

QByteArray rtfText(const QString& text) {
    QByteArray out;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u < 0x80) {
            out += char(u);
        } else {
            // RTF takes a signed 16-bit number here, so U+20AC is written as 8364 but U+FB01
            // (64257) as -1279. The question mark is what a reader without Unicode support shows
            // instead.
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

}  // namespace

void Report::print(QPrinter& printer) {
    const Document& doc = layout();
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(doc));
    printer.setDocName(doc.name);
    QPainter painter;
    if (!painter.begin(&printer)) throw ReportError(QStringLiteral("The printer could not be opened."));
    paintAll(painter, printer, doc);
    painter.end();
}

void Report::exportPdf(const QString& fileName) {
    const Document& doc = layout();
    QPdfWriter writer(fileName);
    writer.setResolution(600);
    writer.setPageLayout(pageLayout(doc));
    writer.setTitle(doc.name);
    writer.setCreator(QStringLiteral("PHIC Claims"));
    QPainter painter;
    if (!painter.begin(&writer)) throw ReportError(QStringLiteral("The file %1 could not be written.").arg(fileName));
    paintAll(painter, writer, doc);
    if (!painter.end()) throw ReportError(QStringLiteral("The file %1 could not be written.").arg(fileName));
}

void Report::exportXlsx(const QString& fileName) {
    const Document& doc = layout();
    const QByteArray path = QFile::encodeName(fileName);
    lxw_workbook* workbook = workbook_new(path.constData());
    if (!workbook) throw ReportError(QStringLiteral("The file %1 could not be written.").arg(fileName));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName(doc.name).toUtf8().constData());
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    QHash<QString, lxw_format*> numberFormats;
    // Formats are shared by their converted pattern, so each is added to the workbook once; null
    // leaves the cell in the default format.
    auto numberFormat = [&](const QString& pattern) -> lxw_format* {
        if (pattern.isEmpty()) return nullptr;
        const QString f = excelNumberFormat(pattern);
        if (!numberFormats.contains(f)) {
            lxw_format* nf = workbook_add_format(workbook);
            format_set_num_format(nf, f.toUtf8().constData());
            numberFormats.insert(f, nf);
        }
        return numberFormats.value(f);
    };
    auto writeText = [&](int row, int col, const QString& text, lxw_format* format) {
        worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(col), text.toUtf8().constData(), format);
    };

    if (!doc.detailRows.isEmpty()) {
        // Headings and cells were both collected in the detail fields' left-to-right order, so one
        // index serves both. Headings take row 0, which is why data row r goes to r + 1.
        for (int c = 0; c < doc.detailHeadings.size(); ++c) writeText(0, c, doc.detailHeadings[c], bold);
        for (int r = 0; r < doc.detailRows.size(); ++r) {
            const QVector<Cell>& cells = doc.detailRows[r];
            for (int c = 0; c < cells.size(); ++c) {
                const Cell& cell = cells[c];
                if (isNumeric(cell)) {
                    // Cleans the string just as isNumeric did, so the conversion cannot fail: "
                    // 1,234.50" becomes 1234.5.
                    const double d = cell.value.typeId() == QMetaType::QString
                                         ? cell.value.toString().trimmed().remove(QLatin1Char(',')).toDouble()
                                         : cell.value.toDouble();
                    worksheet_write_number(sheet, lxw_row_t(r + 1), lxw_col_t(c), d, numberFormat(cell.format));
                } else if (!cell.text.isEmpty()) {
                    // An empty text writes nothing but still uses up its column, so a hidden field
                    // does not shift those after it.
                    writeText(r + 1, c, cell.text, nullptr);
                }
            }
        }
    } else {
        // a report without detail rows (a form, a letter): its printed lines, one row each
        int row = 0;
        // The row number runs on across pages, so a second page's lines follow directly below the
        // first's.
        for (const QVector<QStringList>& page : doc.lines())
            for (const QStringList& line : page) {
                for (int c = 0; c < line.size(); ++c) writeText(row, c, line[c], nullptr);
                ++row;
            }
    }
    // The file is written only here. The call also frees the workbook with its sheet and formats,
    // so none of them may be used afterwards.
    const lxw_error rc = workbook_close(workbook);
    if (rc != LXW_NO_ERROR)
        throw ReportError(
            QStringLiteral("The file %1 could not be written: %2").arg(fileName, QString::fromUtf8(lxw_strerror(rc))));
}

void Report::exportRtf(const QString& fileName) {
    const Document& doc = layout();
    // RTF measures in twips, 20 to a point: a width of 612 points becomes 12240.
    const auto twips = [](double points) { return QByteArray::number(std::lround(points * 20)); };
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n";
    rtf += "\\paperw" + twips(doc.pageSize.width()) + "\\paperh" + twips(doc.pageSize.height()) +
           "\\margl0\\margr0\\margt0\\margb0\n";
    for (int p = 0; p < doc.pages.size(); ++p) {
        if (p > 0) rtf += "\\page\n";
        // the page's texts, line by line from the top, each at its own tab stop
        QMap<long, QMap<long, const Item*>> rows;
        for (const Item& it : doc.pages[p].items)
            if (it.kind == Item::Kind::Text && !it.text.isEmpty())
                rows[std::lround(it.rect.y())].insert(std::lround(it.rect.x() * 20), &it);
        double lastY = 0;
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            QByteArray stops, text, size = "18";
            for (auto cell = row.value().begin(); cell != row.value().end(); ++cell) {
                const Item* it = cell.value();
                // A right-aligned text ends at a right tab on its box's right edge; any other
                // starts at its left edge.
                if (it->align & Qt::AlignRight)
                    stops += "\\tqr\\tx" + twips(it->rect.right());
                else
                    stops += "\\tx" + QByteArray::number(cell.key());
                text += "\\tab " + rtfText(it->text);
                // RTF sizes are in half points, so 9 points gives 18. A row has a single size,
                // that of its rightmost text.
                size = QByteArray::number(std::lround(it->font.size * 2));
            }
            // The negative line spacing sets an exact height: rows at 72 and 84 points give 12,
            // written as -240. At least 1 point is kept because a spacing of zero would mean
            // automatic height.
            const double gap = std::max(1.0, double(row.key()) - lastY);
            rtf += "\\pard\\sl-" + twips(gap) + "\\slmult0" + stops + "\\f0\\fs" + size + " " + text + "\\par\n";
            lastY = double(row.key());
        }
    }
    rtf += "}\n";
    // QSaveFile replaces the target only on commit, so a failed or short write leaves an existing
    // file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size() || !file.commit())
        throw ReportError(QStringLiteral("The file %1 could not be written.").arg(fileName));
}

}  // namespace report
