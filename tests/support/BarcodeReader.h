// Reading the barcodes of a rendered page back, as a scanner would.
#pragma once

#include <QStringList>

class QImage;

namespace barcodes {

/// The texts of the Code 128 barcodes (the program's only kind) zbar finds in the image, in the order it
/// reports them (each symbol once); empty when none can be read. The image is read in shades of grey.
QStringList decode(const QImage& image);

}  // namespace barcodes
