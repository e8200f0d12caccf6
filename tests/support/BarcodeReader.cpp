// Barcodes read back through zbar's image scanner.
#include "BarcodeReader.h"

#include <zbar.h>
#include <QByteArray>
#include <QImage>
#include <cstring>
#include <memory>

namespace barcodes {

QStringList decode(const QImage& image) {
    using namespace zbar;  // its C interface, which the header puts in a namespace for C++
    if (image.isNull()) return {};
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = grey.width(), h = grey.height();
    // zbar wants the rows packed, one byte a pixel
    QByteArray pixels(qsizetype(w) * h, Qt::Uninitialized);
    for (int y = 0; y < h; ++y) std::memcpy(pixels.data() + qsizetype(y) * w, grey.constScanLine(y), size_t(w));

    std::unique_ptr<zbar_image_scanner_t, void (*)(zbar_image_scanner_t*)> scanner(zbar_image_scanner_create(),
                                                                                   zbar_image_scanner_destroy);
    // the program prints Code 128 only: the other decoders would only add noise and false reads
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_CODE128, ZBAR_CFG_ENABLE, 1);
    std::unique_ptr<zbar_image_t, void (*)(zbar_image_t*)> zimage(zbar_image_create(), zbar_image_destroy);
    zbar_image_set_format(zimage.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(zimage.get(), unsigned(w), unsigned(h));
    zbar_image_set_data(zimage.get(), pixels.constData(), unsigned(pixels.size()), nullptr);
    QStringList texts;
    if (zbar_scan_image(scanner.get(), zimage.get()) <= 0) return texts;
    for (const zbar_symbol_t* s = zbar_image_first_symbol(zimage.get()); s; s = zbar_symbol_next(s))
        texts << QString::fromUtf8(zbar_symbol_get_data(s), int(zbar_symbol_get_data_length(s)));
    return texts;
}

}  // namespace barcodes
