// Code 128 barcodes: zint encodes, the report scales the bars into the element's box.
#include "Barcode.h"

#include "Report.h"

#include <zint.h>
#include <memory>

namespace report {

QVector<QRectF> code128Bars(const QString& data, double width, double height, int* modules, bool setB) {
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol) throw ReportError(QStringLiteral("The barcode could not be made."));
    symbol->symbology = setB ? BARCODE_CODE128B : BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    const QByteArray utf8 = data.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()), 0);
    if (rc >= ZINT_ERROR)
        throw ReportError(QStringLiteral("The barcode of \"%1\" could not be made: %2")
                              .arg(data, QString::fromLatin1(symbol->errtxt)));
    if (modules) *modules = symbol->width;
    QVector<QRectF> bars;
    const zint_vector* v = symbol->vector;
    if (!v || v->width <= 0 || v->height <= 0) return bars;
    const double sx = width / v->width;
    const double sy = height / v->height;
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next)
        bars.append(QRectF(r->x * sx, r->y * sy, r->width * sx, r->height * sy));
    return bars;
}

}  // namespace report
