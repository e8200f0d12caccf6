// The keyed scrambling of passwords, in the form the hospital's password table stores them.
#pragma once

#include <QString>

/// Scrambles (mode "E") or unscrambles (mode "D") `text` with `key` into upper-case hexadecimal pairs,
/// led by the seed's two digits; a value below 16 is written as a blank and one digit.
/// Characters are taken in the Windows-1252 code page, as the hospital's other systems write them.
QString EncryptDecrypt(const QString& mode, const QString& key, const QString& text);

namespace passwords {
/// The key all password checks pass (setting "security/passwordKey", default "QUENTIVARDOSH").
QString key();
/// The seed byte (setting "security/passwordSeed", two hexadecimal digits, default "A5").
int seed();
/// The scrambled form of a password with the installation's key and seed.
QString scramble(const QString& password);
}  // namespace passwords
