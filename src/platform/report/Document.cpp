// Laid-out pages: the text dump and the painting shared by the printer, the PDF file and the screen.
#include "Document.h"

#include "Fonts.h"

#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QPaintDevice>
#include <QPainter>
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
}  // namespace

void paintPage(QPainter& painter, const Page& page, double zoom) {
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
    const auto setFont = [&](const FontDef& f) {
        if (!font || !sameFont(*font, f)) painter.setFont(toFont(f, device));
        font = &f;
    };
    for (const Item& it : page.items) {
        switch (it.kind) {
            case Item::Kind::Text:
                setTextPen();
                setFont(it.font);
                painter.drawText(it.rect, int(it.align | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine),
                                 it.text);
                break;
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
