// The laid-out pages of a report: what is drawn where, and the text dump tests read.
#pragma once

#include "Definition.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

class QPainter;

namespace report {

/// One thing placed on a page, in points from the page's top-left corner.
struct Item {
    enum class Kind { Text, Line, Box, Image, Barcode };
    Kind kind = Kind::Text;
    QRectF rect;
    QString text;  // Text: the text; Barcode: the data encoded; Image: the file's full path
    FontDef font;
    Qt::Alignment align = Qt::AlignLeft;
    double lineWidth = 0.5;
    QVector<QRectF> bars;  // Barcode: the bars, in points relative to rect
    int modules = 0;       // Barcode: the symbol's width in modules
    bool showText = false;
};

struct Page {
    int number = 0;
    QVector<Item> items;
};

/// One value of an exported detail row: the value as read and the text as printed.
struct Cell {
    QVariant value;
    QString text;
    QString format;
};

struct Document {
    QString name;
    QSizeF pageSize;  // points
    QVector<Page> pages;
    QStringList detailHeadings;
    QVector<QVector<Cell>> detailRows;

    int pageCount() const { return int(pages.size()); }
    /// One line per item, in page order then placing order: "page x,y text" (points, rounded);
    /// lines, boxes, images and barcodes show as "[line WxH]", "[box WxH]", "[image name]",
    /// "[barcode data]".
    QStringList dumpLines() const;
    /// The texts of a page (1-based) in placing order.
    QStringList texts(int page) const;
    /// The rows of printed text (items sharing a baseline joined left to right), per page.
    QVector<QVector<QStringList>> lines() const;
};

/// The texts of one run of pages (a file, a print job) as they were shaped: a text drawn again in the
/// same font reuses its glyphs and their positions instead of being laid out anew. Give one to every
/// page of the run on the same painter.
class ShapedTexts {
public:
    ShapedTexts();
    ~ShapedTexts();
    ShapedTexts(const ShapedTexts&) = delete;
    ShapedTexts& operator=(const ShapedTexts&) = delete;

private:
    friend void paintPage(QPainter&, const Page&, double, ShapedTexts*);
    struct Data;
    std::unique_ptr<Data> d_;
};

/// Draws a page on any paint device (printer, PDF writer, screen) at its resolution; `zoom` scales
/// it on screen. With `shaped`, the texts already drawn in this run are not shaped again (the drawing
/// is the same).
void paintPage(QPainter& painter, const Page& page, double zoom = 1.0, ShapedTexts* shaped = nullptr);

}  // namespace report
