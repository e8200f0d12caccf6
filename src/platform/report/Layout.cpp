// Laying out a report: rows into bands, bands onto pages (page headers and footers, groups with their
// totals, subreports flowing in their band), and the fixed-position fields of forms.
#include "Barcode.h"
#include "Fonts.h"
#include "Formats.h"
#include "Report.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace report {

namespace {
const QString pageMarker = QStringLiteral("\x02PAGE\x02");
const QString pagesMarker = QStringLiteral("\x02PAGES\x02");
constexpr int maxDepth = 6;

QString plainText(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return {};
    switch (v.typeId()) {
        case QMetaType::QDate:
            return dates::text(v.toDate());
        case QMetaType::QDateTime:
            return dates::text(v.toDateTime());
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = v.toDouble();
            return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::number(d, 'g', 15);
        }
        default:
            return v.toString();
    }
}

bool isNumberPattern(const QString& format) {
    if (format.isEmpty()) return false;
    for (const QChar c : format)
        if (c != QLatin1Char('#') && c != QLatin1Char('0') && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return false;
    return true;
}

bool truthy(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && v.typeId() != QMetaType::QString) return d != 0;
    const QString t = plainText(v).trimmed().toLower();
    return !t.isEmpty() && t != QLatin1String("0") && t != QLatin1String("false") && t != QLatin1String("n") &&
           t != QLatin1String("no");
}
}  // namespace

namespace {

/// Widths and line heights of a text in page points, as the pages are painted: the font that is drawn,
/// measured at 720 dots an inch, where hinting no longer bends the widths of small type.
class TextMeasure {
public:
    TextMeasure(const FontDef& f, double size) : metrics_(drawnFont(f, size), device()) {}
    double width(const QString& text) const { return metrics_.horizontalAdvance(text) / kScale; }
    double lineHeight() const { return metrics_.lineSpacing() / kScale; }

private:
    static constexpr double kScale = 10;  // 720 dots an inch, pages in points (72 an inch)
    static QPaintDevice* device() {
        static QImage image = [] {
            QImage i(1, 1, QImage::Format_Mono);
            i.setDotsPerMeterX(int(std::lround(720 / 0.0254)));
            i.setDotsPerMeterY(int(std::lround(720 / 0.0254)));
            return i;
        }();
        return &image;
    }
    QFontMetricsF metrics_;
};

constexpr double kFitTolerance = 0.01;  // points
constexpr double kSizeStep = 0.25;      // points
constexpr double kSmallestSize = 1;     // points

/// The text in lines no wider than `width`, broken at blanks (and at its own line breaks). A word wider
/// than the width is broken between its characters when `breakWords` is set; otherwise the wrapping
/// fails (answers an empty list).
QStringList wrapText(const QString& text, const TextMeasure& m, double width, bool breakWords) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (m.width(joined) <= width + kFitTolerance) {
                line = joined;
                continue;
            }
            if (!line.isEmpty()) lines << line;
            line = word;
            if (m.width(word) <= width + kFitTolerance) continue;
            if (!breakWords) return {};
            line.clear();
            for (const QChar ch : word) {
                if (!line.isEmpty() && m.width(line + ch) > width + kFitTolerance) {
                    lines << line;
                    line.clear();
                }
                line += ch;
            }
        }
        lines << line;
    }
    return lines;
}

/// A text of a form's fixed position, fitted to its box: as designed when it fits on one line;
/// otherwise wrapped to the box's width and, while the lines stand taller than the box, set smaller
/// (whole words down to half the designed size; then words too wide for the box are broken, from the
/// designed size down). Nothing is cut off. Each line becomes an item of its own, the lines centred in
/// the box's height.
QVector<Item> fitToBox(const Item& it) {
    const double width = it.rect.width(), height = it.rect.height();
    if (!qGuiApp || it.text.isEmpty() || width <= 0) return {it};
    if (!it.text.contains(QLatin1Char('\n')) &&
        TextMeasure(it.font, it.font.size).width(it.text) <= width + kFitTolerance)
        return {it};
    // the largest size whose lines fit; past the smallest, the smallest size's lines as they came
    QStringList lines;
    double size = it.font.size, lineHeight = 0;
    bool fitted = false;
    for (const bool breakWords : {false, true}) {
        // whole words down to half the designed size; below it a word is broken rather than made tiny
        const double smallest = breakWords ? kSmallestSize : std::max(kSmallestSize, it.font.size / 2);
        for (double s = it.font.size; s >= smallest && !fitted; s -= kSizeStep) {
            const TextMeasure m(it.font, s);
            lines = wrapText(it.text, m, width, breakWords);
            lineHeight = m.lineHeight();
            size = s;
            fitted = !lines.isEmpty() && (lines.size() == 1 || lines.size() * lineHeight <= height + kFitTolerance);
        }
        if (fitted) break;
    }
    if (lines.size() == 1) {
        Item one = it;
        one.text = lines.first();
        one.font.size = size;
        return {one};
    }
    QVector<Item> out;
    const double top = it.rect.top() + std::max(0.0, (height - lines.size() * lineHeight) / 2);
    for (int i = 0; i < lines.size(); ++i) {
        Item line = it;
        line.text = lines[i];
        line.font.size = size;
        line.rect = QRectF(it.rect.left(), top + i * lineHeight, width, lineHeight);
        out.append(line);
    }
    return out;
}

/// The running totals of one report's rows, column by column, made at the first total of a column: the
/// sum (in centavos) and the count of the values of any range of rows are then two subtractions, so a
/// total costs the same whether it adds up a group, a page or every row, and a band that shows a total
/// on every row does not read every row again.
class Totals {
public:
    explicit Totals(const db::Recordset& rows) : rows_(rows) {}
    struct Range {
        Money sum;
        int count = 0;
    };
    /// The values of rows first to last (a valid, non-empty range) of a column.
    Range over(int column, int first, int last) {
        const Running& r = running(column);
        return {Money::fromCentavos(r.centavos[last + 1] - r.centavos[first]), r.counts[last + 1] - r.counts[first]};
    }

private:
    struct Running {
        QVector<std::int64_t> centavos;  // [i]: the sum of rows 0 .. i-1
        QVector<int> counts;             // [i]: the values (not Null) of rows 0 .. i-1
    };
    const Running& running(int column) {
        auto it = columns_.find(column);
        if (it != columns_.end()) return *it;
        Running r;
        const int n = rows_.rowCount();
        r.centavos.resize(n + 1);
        r.counts.resize(n + 1);
        r.centavos[0] = 0;
        r.counts[0] = 0;
        for (int i = 0; i < n; ++i) {
            const QVariant& v = rows_.rows()[i][column];
            const bool value = !v.isNull();
            r.centavos[i + 1] = r.centavos[i] + (value ? Money::fromVariant(v).centavos() : 0);
            r.counts[i + 1] = r.counts[i] + (value ? 1 : 0);
        }
        return *columns_.insert(column, std::move(r));
    }
    const db::Recordset& rows_;
    QHash<int, Running> columns_;
};

}  // namespace

/// Formats a value as a field prints it: a number pattern of the program, a date pattern, or plain.
QString formatValue(const QVariant& v, const QString& format) {
    if (v.isNull() || !v.isValid()) return {};
    if (format.isEmpty()) return plainText(v);
    if (isNumberPattern(format)) {
        bool ok = false;
        const double d = v.typeId() == QMetaType::QString
                             ? v.toString().trimmed().remove(QLatin1Char(',')).toDouble(&ok)
                             : v.toDouble(&ok);
        return ok ? fmt::number(d, format) : plainText(v);
    }
    QDateTime dt = v.toDateTime();
    if (v.typeId() == QMetaType::QString) dt = dates::parse(v.toString());
    return dt.isValid() ? dt.toString(format) : plainText(v);
}

class Layout {
public:
    explicit Layout(Report& report) : main_(report), def_(report.definition()) {}

    std::unique_ptr<Document> run() {
        doc_ = std::make_unique<Document>();
        doc_->name = def_.name;
        doc_->pageSize = def_.pageSize;
        mainRows_ = main_.fetchRows();
        mainTotals_ = std::make_unique<Totals>(mainRows_);
        const QList<Element>& detail = def_.detail.elements;
        for (int i = 0; i < detail.size(); ++i)
            if (detail[i].kind == Element::Kind::Field) detailFields_ << i;
        std::stable_sort(detailFields_.begin(), detailFields_.end(),
                         [&](int a, int b) { return detail[a].rect.x() < detail[b].rect.x(); });
        // a heading may be a template (a shared layout's heading from a formula of the report)
        for (const int i : detailFields_) {
            const Element& e = detail[i];
            doc_->detailHeadings << (e.heading.contains(QLatin1Char('{')) ? evalTemplate(e.heading, Ctx{&main_})
                                                                          : e.heading);
        }

        QVector<Instance> flow;
        generate(main_, mainRows_, *mainTotals_, def_.margins.left(), flow, true, 0);
        for (Instance& in : flow) place(in);
        if (!page_) startPage();
        finishPage();

        const QString pages = QString::number(doc_->pages.size());
        for (Page& p : doc_->pages)
            for (Item& it : p.items)
                if (it.text.contains(QLatin1Char('\x02')))
                    it.text.replace(pageMarker, QString::number(p.number)).replace(pagesMarker, pages);
        mainTotals_.reset();
        return std::move(doc_);
    }

private:
    struct Ctx {
        Report* report = nullptr;
        const db::Recordset* rows = nullptr;
        Totals* totals = nullptr;  // the running totals of `rows`
        int row = -1;
        int first = 0, last = -1;                // the rows an aggregate adds up
        const QVector<int>* pageRows = nullptr;  // a page footer's rows
        int depth = 0;
    };
    struct Instance {
        double height = 0;
        QVector<Item> items;
        bool reportHeader = false;
        bool detail = false;
        int row = -1;
        QVector<Cell> cells;
    };

    /// The context of a report's row whose aggregates add up all its rows.
    static Ctx wholeReport(Report& rep, const db::Recordset& rows, Totals& totals, int row, int depth) {
        Ctx c;
        c.report = &rep;
        c.rows = &rows;
        c.totals = &totals;
        c.row = row;
        c.first = 0;
        c.last = rows.rowCount() - 1;
        c.depth = depth;
        return c;
    }

    // ---- evaluation ----

    QVariant aggregate(const QString& fn, const QString& column, const Ctx& ctx) {
        const bool counting = fn == QLatin1String("count");
        if (counting && column.isEmpty())
            return double(ctx.pageRows ? ctx.pageRows->size() : std::max(0, ctx.last - ctx.first + 1));
        const int col = ctx.rows ? ctx.rows->columnIndex(column) : -1;
        if (col < 0) {
            if (ctx.rows && ctx.rows->columnCount() > 0)
                throw ReportError(QStringLiteral("Report %1 has no field %2.").arg(ctx.report->name(), column));
            return 0.0;
        }
        // sums add amounts exactly, in whole centavos; the total is handed on as the number nearest it,
        // which the formats write back to the centavo
        Money sum;
        int count = 0;
        const auto add = [&](int first, int last) {
            const Totals::Range r = ctx.totals->over(col, first, last);
            sum += r.sum;
            count += r.count;
        };
        if (ctx.pageRows)
            for (int r : *ctx.pageRows) add(r, r);
        else if (ctx.last >= ctx.first)
            add(ctx.first, ctx.last);
        return counting ? double(count) : sum.toDouble();
    }

    QVariant evalRef(const QString& raw, const Ctx& ctx) {
        const QString ref = raw.trimmed();
        Report& r = *ctx.report;
        if (ref.startsWith(QLatin1Char('?'))) {
            ParameterField* p = r.findParameter(ref.mid(1).trimmed().toUpper());
            if (!p) throw ReportError(QStringLiteral("Report %1 has no parameter field %2.").arg(r.name(), ref.mid(1)));
            return p->value();
        }
        if (ref.startsWith(QLatin1Char('@'))) {
            if (ctx.depth > maxDepth) throw ReportError(QStringLiteral("Formula %1 refers to itself.").arg(ref));
            if (!r.hasFormula(ref.mid(1)))
                throw ReportError(QStringLiteral("Report %1 has no formula %2.").arg(r.name(), ref.mid(1)));
            Ctx inner = ctx;
            ++inner.depth;
            return evalTemplate(r.formula(ref.mid(1)), inner);
        }
        if (ref.startsWith(QLatin1Char('$'))) {
            if (!r.hasOption(ref.mid(1)))
                throw ReportError(QStringLiteral("Report %1 has no option %2.").arg(r.name(), ref.mid(1)));
            return r.option(ref.mid(1));
        }
        if (ref.startsWith(QLatin1Char('#'))) {
            const QString what = ref.mid(1).toLower();
            if (what == QLatin1String("reporttext1")) return r.reportText(1);
            if (what == QLatin1String("reporttext2")) return r.reportText(2);
            if (what == QLatin1String("reportdate"))
                return r.reportDate().isValid() ? QVariant(r.reportDate()) : QVariant();
            if (what == QLatin1String("printdate")) return QDate::currentDate();
            if (what == QLatin1String("page")) return pageMarker;
            if (what == QLatin1String("pages")) return pagesMarker;
            if (what == QLatin1String("recordcount")) return double(ctx.rows ? ctx.rows->rowCount() : 0);
            throw ReportError(QStringLiteral("Report %1 refers to an unknown value %2.").arg(r.name(), ref));
        }
        static const QRegularExpression agg(QStringLiteral("^(sum|count)\\s*\\(\\s*([^()]*?)\\s*\\)$"),
                                            QRegularExpression::CaseInsensitiveOption);
        if (ref.contains(QLatin1Char('('))) {
            const QRegularExpressionMatch m = agg.match(ref);
            if (m.hasMatch()) return aggregate(m.captured(1).toLower(), m.captured(2), ctx);
        }
        if (!ctx.rows || ctx.rows->columnCount() == 0) return {};
        const int col = ctx.rows->columnIndex(ref);
        if (col < 0) throw ReportError(QStringLiteral("Report %1 has no field %2.").arg(r.name(), ref));
        return ctx.row >= 0 && ctx.row < ctx.rows->rowCount() ? ctx.rows->at(ctx.row, col) : QVariant();
    }

    QString evalTemplate(const QString& tpl, const Ctx& ctx) {
        if (!tpl.contains(QLatin1Char('{'))) return tpl;  // a plain text
        static const QRegularExpression token(QStringLiteral("\\{([^{}]+)\\}"));
        QString out;
        qsizetype last = 0;
        for (auto it = token.globalMatch(tpl); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += tpl.mid(last, m.capturedStart() - last);
            out += plainText(evalRef(m.captured(1), ctx));
            last = m.capturedEnd();
        }
        return out + tpl.mid(last);
    }

    /// True when a reference reads the same value on every row and page of this layout: a parameter, an
    /// option, a report-level text or date, or a formula of plain text.
    bool constantRef(const QString& raw, const Report& r) const {
        const QString ref = raw.trimmed();
        if (ref.startsWith(QLatin1Char('?')) || ref.startsWith(QLatin1Char('$'))) return true;
        if (ref.startsWith(QLatin1Char('@')))
            return r.hasFormula(ref.mid(1)) && !r.formula(ref.mid(1)).contains(QLatin1Char('{'));
        const QString what = ref.toLower();
        return what == QLatin1String("#reporttext1") || what == QLatin1String("#reporttext2") ||
               what == QLatin1String("#reportdate");
    }

    /// A band's or element's condition; one that reads the same on every row (a heading's formula deciding
    /// whether an amount column shows) is worked out once per report and kept for the layout.
    bool visible(const QString& condition, const Ctx& ctx) {
        if (condition.isEmpty()) return true;
        // conditions joined by " && " all hold
        if (const qsizetype both = condition.indexOf(QLatin1String(" && ")); both > 0)
            return visible(condition.left(both), ctx) && visible(condition.mid(both + 4), ctx);
        QHash<QString, bool>& known = constantConditions_[ctx.report];
        const auto found = known.constFind(condition);
        if (found != known.constEnd()) return *found;
        QString c = condition.trimmed();
        if (c.isEmpty()) return true;
        bool negate = false;
        if (c.startsWith(QLatin1Char('!'))) {
            negate = true;
            c = c.mid(1);
        }
        bool result;
        const qsizetype ne = c.indexOf(QLatin1String("!="));
        const qsizetype eq = c.indexOf(QLatin1Char('='));
        const QString ref = ne > 0 ? c.left(ne) : eq > 0 ? c.left(eq) : c;
        if (ne > 0)
            result = plainText(evalRef(ref, ctx)).trimmed() != c.mid(ne + 2).trimmed();
        else if (eq > 0)
            result = plainText(evalRef(ref, ctx)).trimmed() == c.mid(eq + 1).trimmed();
        else
            result = truthy(evalRef(ref, ctx));
        if (constantRef(ref, *ctx.report)) known.insert(condition, result != negate);
        return result != negate;
    }

    // ---- bands ----

    /// Every element of a band (or form), moved right by `x`.
    Instance render(const QList<Element>& elements, double height, const Ctx& ctx, double x) {
        return render(elements, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0, height, ctx,
                      x);
    }

    /// The elements whose top lies in [from, to), moved up by `shift` and right by `x`. With `fields`, the
    /// value and text of each field drawn is kept there by the element's position in `elements`.
    Instance render(const QList<Element>& elements, double from, double to, double shift, double height, const Ctx& ctx,
                    double x, std::vector<std::optional<Cell>>* fields = nullptr) {
        Instance in;
        in.height = height;
        in.row = ctx.row;
        for (int index = 0; index < elements.size(); ++index) {
            const Element& e = elements[index];
            if (e.kind == Element::Kind::Subreport || e.rect.y() < from || e.rect.y() >= to) continue;
            if (!visible(e.visible, ctx)) continue;
            Item it;
            it.rect = e.rect.translated(x, -shift);
            it.font = e.font;
            it.align = e.align;
            it.lineWidth = e.lineWidth;
            switch (e.kind) {
                case Element::Kind::Text:
                    it.text = evalTemplate(e.text, ctx);
                    break;
                case Element::Kind::Field: {
                    const QVariant v = evalRef(e.field, ctx);
                    it.text = formatValue(v, e.format);
                    if (fields) (*fields)[size_t(index)] = Cell{v, it.text, e.format};
                    break;
                }
                case Element::Kind::Line:
                    it.kind = Item::Kind::Line;
                    break;
                case Element::Kind::Box:
                    it.kind = Item::Kind::Box;
                    break;
                case Element::Kind::Image:
                    it.kind = Item::Kind::Image;
                    it.text = ctx.report->definition().folder + QLatin1Char('/') + e.source;
                    break;
                case Element::Kind::Barcode: {
                    it.kind = Item::Kind::Barcode;
                    it.text = evalTemplate(e.text, ctx);
                    if (it.text.isEmpty()) continue;
                    it.showText = e.showText;
                    const double barHeight = e.showText ? std::max(1.0, e.rect.height() - 10) : e.rect.height();
                    it.bars = code128Bars(it.text, e.rect.width(), barHeight, &it.modules, e.codeSetB);
                    break;
                }
                case Element::Kind::Subreport:
                    break;
            }
            in.items.append(it);
        }
        return in;
    }

    /// A band, split around its subreports, whose bands flow in between.
    void emitBand(const Band& band, const Ctx& ctx, double x, QVector<Instance>& out, bool reportHeader, bool detail) {
        if (!band.present || !visible(band.visible, ctx)) return;
        QList<Element> subs;
        for (const Element& e : band.elements)
            if (e.kind == Element::Kind::Subreport && visible(e.visible, ctx)) subs << e;
        std::stable_sort(subs.begin(), subs.end(),
                         [](const Element& a, const Element& b) { return a.rect.y() < b.rect.y(); });
        double from = -std::numeric_limits<double>::max(), shift = 0;
        auto push = [&](Instance in) {
            in.reportHeader = reportHeader;
            out.append(std::move(in));
        };
        const int firstIndex = int(out.size());
        // a detail row of the report's own rows keeps its fields' values for the spreadsheet export
        const bool detailRow = detail && ctx.report == &main_;
        std::vector<std::optional<Cell>> fields(detailRow ? size_t(band.elements.size()) : 0);
        std::vector<std::optional<Cell>>* kept = detailRow ? &fields : nullptr;
        for (const Element& s : subs) {
            push(render(band.elements, from, s.rect.y(), shift, s.rect.y() - shift, ctx, x, kept));
            if (ctx.depth >= maxDepth) throw ReportError(QStringLiteral("Subreports are nested too deeply."));
            Report& sub = ctx.report->openSubreport(s.subreport);
            const db::Recordset rows = sub.fetchRows();
            Totals totals(rows);
            const int before = int(out.size());
            generate(sub, rows, totals, x + s.rect.x(), out, false, ctx.depth + 1);
            for (int i = before; i < out.size(); ++i) {
                out[i].reportHeader = out[i].reportHeader || reportHeader;
                out[i].row = ctx.row;  // a page header placed among them reads the outer report's row
            }
            from = shift = s.rect.y();
        }
        push(render(band.elements, from, std::numeric_limits<double>::max(), shift, band.height - shift, ctx, x, kept));
        if (detailRow) {
            Instance& first = out[firstIndex];
            first.detail = true;
            // every field was drawn unless its condition hid it: a hidden field exports as empty
            for (const int i : detailFields_)
                first.cells.append(fields[size_t(i)].value_or(Cell{QVariant(), QString(), band.elements[i].format}));
        }
    }

    /// The report header, groups with their details, and the report footer of one report's rows.
    void generate(Report& rep, const db::Recordset& rows, Totals& totals, double x, QVector<Instance>& out, bool isMain,
                  int depth) {
        const Definition& d = rep.definition();
        const Ctx all = wholeReport(rep, rows, totals, rows.isEmpty() ? -1 : 0, depth);
        emitBand(d.reportHeader, all, x, out, true, false);

        const int n = rows.rowCount();
        const int levels = int(d.groups.size());
        QVector<QStringList> keys(n);
        for (int i = 0; i < n; ++i) {
            Ctx c = all;
            c.row = i;
            for (const GroupDef& g : d.groups) keys[i] << plainText(evalRef(g.field, c));
        }
        auto changesAt = [&](int i, int level) {  // a group of `level` starts at row i
            if (i == 0) return true;
            for (int h = 0; h <= level; ++h)
                if (keys[i][h] != keys[i - 1][h]) return true;
            return false;
        };
        QVector<int> start(levels, 0);
        for (int i = 0; i < n; ++i) {
            for (int g = 0; g < levels; ++g) {
                if (!changesAt(i, g)) continue;
                start[g] = i;
                int end = i;
                while (end + 1 < n && !changesAt(end + 1, g)) ++end;
                Ctx c = all;
                c.row = i;
                c.first = i;
                c.last = end;
                emitBand(d.groups[g].header, c, x, out, false, false);
            }
            Ctx c = all;
            c.row = i;
            emitBand(d.detail, c, x, out, false, isMain);
            for (int g = levels - 1; g >= 0; --g) {
                if (i + 1 < n && !changesAt(i + 1, g)) continue;
                Ctx f = all;
                f.row = i;
                f.first = start[g];
                f.last = i;
                emitBand(d.groups[g].footer, f, x, out, false, false);
            }
        }
        Ctx footer = all;
        footer.row = n - 1;
        emitBand(d.reportFooter, footer, x, out, false, false);
    }

    // ---- pages ----

    Ctx pageCtx(int row) { return wholeReport(main_, mainRows_, *mainTotals_, row, 0); }

    /// Moves the items of a band onto the page, `y` points down.
    void drawAt(Instance& in, double y) {
        // the page's list grows by its own steps: reserving each band's exact room would move every item
        // of the page again at each band
        for (Item& it : in.items) {
            it.rect.translate(0, y);
            page_->items.append(std::move(it));
        }
        in.items.clear();
    }
    void drawAt(Instance&& in, double y) { drawAt(in, y); }

    void startPage() {
        doc_->pages.append(Page{int(doc_->pages.size()) + 1, {}});
        page_ = &doc_->pages.last();
        pageRows_.clear();
        y_ = def_.margins.top();
        bodyPlaced_ = false;
        headerDone_ = false;
        const double footer = def_.pageFooter.present ? def_.pageFooter.height : 0;
        bottom_ = def_.pageSize.height() - def_.margins.bottom() - footer;
        if (!def_.form.isEmpty()) {
            // the form's texts each fit their box
            const Instance form = render(def_.form, 0, pageCtx(mainRows_.isEmpty() ? -1 : 0), 0);
            Instance fitted = form;
            fitted.items.clear();
            for (const Item& it : form.items) {
                if (it.kind == Item::Kind::Text)
                    fitted.items += fitToBox(it);
                else
                    fitted.items.append(it);
            }
            drawAt(fitted, 0);
        }
    }

    void pageHeader(int row) {
        headerDone_ = true;
        const Ctx c = pageCtx(row);
        if (!def_.pageHeader.present || !visible(def_.pageHeader.visible, c)) return;
        drawAt(render(def_.pageHeader.elements, def_.pageHeader.height, c, def_.margins.left()), y_);
        y_ += def_.pageHeader.height;
    }

    void finishPage() {
        Ctx c = pageCtx(pageRows_.isEmpty() ? -1 : pageRows_.last());
        c.pageRows = &pageRows_;
        if (def_.pageFooter.present && visible(def_.pageFooter.visible, c))
            drawAt(render(def_.pageFooter.elements, def_.pageFooter.height, c, def_.margins.left()),
                   def_.pageSize.height() - def_.margins.bottom() - def_.pageFooter.height);
    }

    void place(Instance& in) {
        if (!page_) startPage();
        if (!in.reportHeader && !headerDone_) pageHeader(in.row);
        if (bodyPlaced_ && y_ + in.height > bottom_ + 0.001) {
            finishPage();
            startPage();
            if (!in.reportHeader) pageHeader(in.row);
        }
        const double height = in.height;
        drawAt(in, y_);
        y_ += height;
        bodyPlaced_ = true;
        if (in.detail) {
            pageRows_.append(in.row);
            doc_->detailRows.append(std::move(in.cells));
        }
    }

    Report& main_;
    const Definition& def_;
    db::Recordset mainRows_;
    std::unique_ptr<Totals> mainTotals_;
    QHash<const Report*, QHash<QString, bool>> constantConditions_;
    QVector<int> detailFields_;  // the detail band's fields (their positions in it) from left to right
    std::unique_ptr<Document> doc_;
    Page* page_ = nullptr;
    QVector<int> pageRows_;
    double y_ = 0, bottom_ = 0;
    bool bodyPlaced_ = false, headerDone_ = false;
};

const Document& Report::layout() {
    if (!document_) document_ = Layout(*this).run();
    return *document_;
}

}  // namespace report
