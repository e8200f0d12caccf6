// Code 128 barcodes through zint.
#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

namespace report {

/// The bars of a Code 128 symbol of `data`, scaled into a box of `width` x `height` points (the
/// bars start at 0,0); `modules` receives the symbol's width in modules. Raises ReportError when
/// zint refuses the data (a character Code 128 cannot carry). `setB` keeps the symbol in code set B
/// (no digit pairs of code set C), as the insurer's forms print it.
QVector<QRectF> code128Bars(const QString& data, double width, double height, int* modules = nullptr,
                            bool setB = false);

}  // namespace report
