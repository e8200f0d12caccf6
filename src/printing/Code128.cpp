// Code 128 check characters of the claim forms' barcode.
#include "Code128.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace printing {

namespace {
/// The character's code in Windows-1252 (the barcode font's code page); 0 for one it lacks.
int ansiCode(QChar ch) {
    QStringEncoder encode("windows-1252");
    const QByteArray b = encode(QString(ch));
    return encode.hasError() || b.size() != 1 ? 0 : int(static_cast<unsigned char>(b.at(0)));
}

QChar fromAnsi(int code) {
    QStringDecoder decode("windows-1252");
    const char c = char(code);
    const QString s = decode(QByteArray(&c, 1));
    return s.isEmpty() ? QChar() : s.at(0);
}
}  // namespace

int Code128Value(int code) {
    if (code == 128) return 0;
    if (code >= 33 && code <= 126) return code - 32;
    if (code >= 127) return code - 50;
    return 0;
}

int Code128Char(int value) {
    if (value < 0) return 0;
    if (value == 0) return 128;
    if (value <= 94) return value + 32;
    return value + 50;
}

int Code128CheckValue(const QString& text) {
    qint64 sum = 104;
    for (qsizetype i = 0; i < text.size(); ++i) sum += qint64(i + 1) * Code128Value(ansiCode(text.at(i)));
    return int(sum % 103);
}

QChar Code128CheckChar(const QString& text) { return fromAnsi(Code128Char(Code128CheckValue(text))); }

}  // namespace printing
