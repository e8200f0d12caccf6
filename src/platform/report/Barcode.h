// Code 128 barcodes through zint.
#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

namespace report {

/// The blank a Code 128 symbol needs on each side of its bars for a scanner to find it, in modules.
constexpr int kCode128QuietZone = 10;
/// The narrowest module (the narrowest bar or space) drawn, in points: about 0.26 mm, which an office
/// printer keeps and a scanner reads.
constexpr double kNarrowestModule = 0.75;
/// The widest module drawn, in points: a wide box does not stretch the symbol past a scanner's reach.
constexpr double kWidestModule = 1.5;

/// The bars of a Code 128 symbol of `data` in a box of `width` x `height` points (the box's top left
/// corner at 0,0): every module of one width, as wide as the box allows with the quiet zone on both
/// sides but no wider than kWidestModule, the symbol centred in the box and as tall as it. `modules`
/// receives the symbol's width in modules (without its quiet zones). Raises ReportError when zint
/// refuses the data (a character Code 128 cannot carry) and when the symbol with its quiet zones
/// does not fit the box at kNarrowestModule: bars squeezed narrower would not scan. `setB` keeps the
/// symbol in code set B (no digit pairs of code set C), as the insurer's forms print it.
QVector<QRectF> code128Bars(const QString& data, double width, double height, int* modules = nullptr,
                            bool setB = false);

}  // namespace report
