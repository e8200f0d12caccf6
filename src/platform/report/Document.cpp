// Laid-out pages: the text dump and the painting shared by the printer, the PDF file and the screen.
#include "Document.h"

#include "Fonts.h"

#include <QFileInfo>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace report {

namespace {
QString pos(double v) { return QString::number(std::lround(v)); }

QString size(const QRectF& r) { return pos(r.width()) + QLatin1Char('x') + pos(r.height()); }
}  // namespace

QStringList Document::dumpLines() const {
    QStringList out;
    for (const Page& p : pages) {
        for (const Item& it : p.items) {
            QString what;
            switch (it.kind) {
                case Item::Kind::Text:
                    what = it.text;
                    break;
                case Item::Kind::Line:
                    what = QStringLiteral("[line %1]").arg(size(it.rect));
                    break;
                case Item::Kind::Box:
                    what = QStringLiteral("[box %1]").arg(size(it.rect));
                    break;
                case Item::Kind::Image:
                    what = QStringLiteral("[image %1]").arg(QFileInfo(it.text).fileName());
                    break;
                case Item::Kind::Barcode:
                    what = QStringLiteral("[barcode %1]").arg(it.text);
                    break;
            }
            out << QStringLiteral("%1 %2,%3 %4").arg(p.number).arg(pos(it.rect.x()), pos(it.rect.y()), what);
        }
    }
    return out;
}

QStringList Document::texts(int page) const {
    QStringList out;
    if (page < 1 || page > pages.size()) return out;
    for (const Item& it : pages[page - 1].items)
        if (it.kind == Item::Kind::Text) out << it.text;
    return out;
}

QVector<QVector<QStringList>> Document::lines() const {
    QVector<QVector<QStringList>> out;
    for (const Page& p : pages) {
        QMap<long, QMap<long, QString>> rows;  // y -> x -> text
        for (const Item& it : p.items) {
            if (it.kind != Item::Kind::Text || it.text.isEmpty()) continue;
            QString& cell = rows[std::lround(it.rect.y())][std::lround(it.rect.x())];
            cell = cell.isEmpty() ? it.text : cell + QLatin1Char(' ') + it.text;
        }
        QVector<QStringList> page;
        for (const auto& row : rows) page.append(row.values());
        out.append(page);
    }
    return out;
}

namespace {
QFont toFont(const FontDef& f, const QPaintDevice* device) {
    // the painter works in points; the device turns a font's point size into its own pixels
    const double dpi = device ? device->logicalDpiY() : 72.0;
    return drawnFont(f, f.size * 72.0 / dpi);
}

bool sameFont(const FontDef& a, const FontDef& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.family == b.family;
}

const FontDef kBarcodeTextFont{};

/// A text as one line of the painter's font: its glyphs with their positions from the line's top-left
/// corner, the line's advance and height. Without glyphs the text is drawn as a whole by the painter. A
/// text is shaped for later at its second drawing: shaping it costs more than drawing it once.
struct Shaped {
    bool once = false;  // drawn once, not shaped yet
    QList<QGlyphRun> runs;
    double advance = 0;
    double height = 0;
};

/// Whether the text is one line of printable Latin-1 characters: one run of one face, nothing the
/// painter's text drawing turns into something else (line ends, tabs, controls).
bool plainLine(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u > 0xff) return false;
    }
    return true;
}

/// The coordinate as the text engine keeps it: in 64ths of a unit, the rest dropped.
double onGrid(double v) { return double(int(v * 64.0)) / 64.0; }

/// The text shaped as the painter's drawText(rect, flags, text) shapes a single line: a layout of
/// unbounded width in the painter's direction (a Latin-1 text reads left to right), one line at the top.
Shaped shape(const QString& text, const QFont& font, Qt::LayoutDirection direction) {
    Shaped s;
    if (!plainLine(text)) return s;
    QTextLayout layout(text, font);
    QTextOption option = layout.textOption();
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
    }
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    if (!line.isValid() || more) return s;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1) return s;  // another face for some characters: the painter places them
    s.runs = runs;
    s.advance = line.horizontalAdvance();
    s.height = line.ascent() + line.descent();
    return s;
}
}  // namespace

struct ShapedTexts::Data {
    QHash<QString, QHash<QString, Shaped>> byFont;  // font key, then text
};

ShapedTexts::ShapedTexts() : d_(std::make_unique<Data>()) {}
ShapedTexts::~ShapedTexts() = default;

namespace {
QString fontKey(const FontDef& f) {
    return QString::number(f.size) + QLatin1Char(f.bold ? 'b' : '-') + QLatin1Char(f.italic ? 'i' : '-') + f.family;
}

/// Draws a text item from its shaped glyphs where drawText(rect, align | AlignVCenter | TextDontClip |
/// TextSingleLine) puts them; false when the text has no glyphs of its own to draw (the painter draws it).
bool drawShaped(QPainter& painter, const Item& it, const Shaped& s) {
    if (s.runs.isEmpty()) return false;
    const int flags = int(it.align | Qt::AlignVCenter);
    const QRectF& r = it.rect;
    double xoff = 0, yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = r.height() - s.height;
    else if (flags & Qt::AlignVCenter)
        yoff = (r.height() - s.height) / 2;
    if (flags & Qt::AlignRight)
        xoff = r.width() - s.advance;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - s.advance) / 2;
    const QPointF at(onGrid(r.x() + xoff), onGrid(r.y() + yoff));
    for (const QGlyphRun& run : s.runs) painter.drawGlyphRun(at, run);
    return true;
}
}  // namespace

void paintPage(QPainter& painter, const Page& page, double zoom, ShapedTexts* shaped) {
    const QPaintDevice* device = painter.device();
    const double scale = (device ? device->logicalDpiX() : 72.0) / 72.0 * zoom;
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // the text pen and the font are set only when they change: a page is mostly texts in a few fonts,
    // and every font set anew is looked up again for the next text
    bool textPen = false;
    const FontDef* font = nullptr;
    const auto setTextPen = [&] {
        if (!textPen) painter.setPen(Qt::black);
        textPen = true;
    };
    // shaped texts serve a painter that draws left to right (or as the text reads); underlined and justified
    // texts go to the painter
    const Qt::LayoutDirection direction = painter.layoutDirection();
    QHash<QString, QHash<QString, Shaped>>* texts =
        shaped && direction != Qt::RightToLeft ? &shaped->d_->byFont : nullptr;
    QHash<QString, Shaped>* known = nullptr;  // the texts shaped in the current font
    const auto setFont = [&](const FontDef& f) {
        if (!font || !sameFont(*font, f)) {
            painter.setFont(toFont(f, device));
            if (texts) known = &(*texts)[fontKey(f)];
        }
        font = &f;
    };
    for (const Item& it : page.items) {
        switch (it.kind) {
            case Item::Kind::Text: {
                setTextPen();
                setFont(it.font);
                if (known && !it.text.isEmpty() && !it.font.underline && !(it.align & Qt::AlignJustify)) {
                    const auto found = known->find(it.text);
                    if (found == known->end()) {
                        known->insert(it.text, Shaped{true, {}, 0, 0});
                    } else {
                        if (found->once) *found = shape(it.text, painter.font(), direction);
                        if (drawShaped(painter, it, *found)) break;
                    }
                }
                painter.drawText(it.rect, int(it.align | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine),
                                 it.text);
                break;
            }
            case Item::Kind::Line:
                painter.setPen(QPen(Qt::black, it.lineWidth));
                textPen = false;
                painter.drawLine(it.rect.topLeft(), it.rect.bottomRight());
                break;
            case Item::Kind::Box:
                painter.setPen(QPen(Qt::black, it.lineWidth));
                textPen = false;
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(it.rect);
                break;
            case Item::Kind::Image: {
                const QImage image(it.text);
                if (!image.isNull()) painter.drawImage(it.rect, image);
                break;
            }
            case Item::Kind::Barcode:
                painter.setPen(Qt::NoPen);
                textPen = false;
                painter.setBrush(Qt::black);
                for (const QRectF& bar : it.bars) painter.drawRect(bar.translated(it.rect.topLeft()));
                if (it.showText) {
                    setTextPen();
                    setFont(kBarcodeTextFont);
                    painter.drawText(QRectF(it.rect.left(), it.rect.bottom(), it.rect.width(), 10),
                                     int(Qt::AlignHCenter | Qt::TextDontClip), it.text);
                }
                break;
        }
    }
    painter.restore();
}

}  // namespace report
