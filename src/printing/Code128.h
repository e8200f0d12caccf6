// Code 128 (code set B) as the claim forms' barcode font encodes it: symbol values, their characters,
// and the check character of a text.
#pragma once

#include <QChar>
#include <QString>

namespace printing {

/// The symbol value of a character code: 128 gives 0, 33 to 126 give code - 32, 127 and above give
/// code - 50, anything else (a blank, control codes, negative codes) 0.
int Code128Value(int code);
/// The character code of a symbol value: 0 gives 128, 1 to 94 give value + 32, 95 and above give
/// value + 50, a negative value 0.
int Code128Char(int value);
/// The check value (0 to 102) of a text in code set B: 104 plus each character's value times its
/// position (from 1), modulo 103. Characters are taken in Windows-1252; the sum is kept in a wide
/// integer, so a text of any length has its check value.
int Code128CheckValue(const QString& text);
/// The check character of a text, one character in the font's encoding (Windows-1252): "12345"
/// gives "z", "002" character 128, "023" the apostrophe.
QChar Code128CheckChar(const QString& text);

}  // namespace printing
