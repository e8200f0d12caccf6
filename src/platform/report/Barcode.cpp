// Code 128 barcodes: zint encodes, the report sizes the bars in the element's box.
#include "Barcode.h"

#include "Report.h"

#include <zint.h>
#include <algorithm>
#include <cmath>
#include <memory>

namespace report {

// Has zint encode the text as vector rectangles and scales those into points: the module width is
// settled first, then accepted or refused, and only then are the bars placed. The symbol is freed
// on each way out, throws included, and `modules` is already set when the box turns out too
// narrow.
QVector<QRectF> code128Bars(const QString& data, double width, double height, int* modules, bool setB) {
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol) throw ReportError(QStringLiteral("The barcode could not be made."));
    symbol->symbology = setB ? BARCODE_CODE128B : BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    const QByteArray utf8 = data.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()), 0);
    // Codes below ZINT_ERROR are warnings, which leave a usable symbol.
    if (rc >= ZINT_ERROR)
        throw ReportError(QStringLiteral("The barcode of \"%1\" could not be made: %2")
                              .arg(data, QString::fromLatin1(symbol->errtxt)));
    if (modules) *modules = symbol->width;
    QVector<QRectF> bars;
    const zint_vector* v = symbol->vector;
    if (!v || v->width <= 0 || v->height <= 0 || symbol->width <= 0) return bars;
    // zint's vector draws one module as v->width / symbol->width of its own units
    const double module = std::min(kWidestModule, width / (symbol->width + 2 * kCode128QuietZone));
    // For 100 modules, a box of 80 pt gives 80 / 120 = 0.67 and is refused with 90 pt as the width
    // needed; 200 pt gives 1.67, held at 1.5.
    if (module < kNarrowestModule)
        throw ReportError(QStringLiteral("The barcode of \"%1\" needs a box %2 pt wide; its box is %3 pt wide.")
                              .arg(data)
                              .arg(std::ceil((symbol->width + 2 * kCode128QuietZone) * kNarrowestModule))
                              .arg(width, 0, 'f', 1));
    const double sx = module * symbol->width / v->width;
    const double sy = height / v->height;
    // 100 modules at 1.5 pt in a box of 200 pt leave 25 pt on each side.
    const double left = (width - module * symbol->width) / 2;
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next)
        bars.append(QRectF(left + r->x * sx, r->y * sy, r->width * sx, r->height * sy));
    return bars;
}

}  // namespace report
