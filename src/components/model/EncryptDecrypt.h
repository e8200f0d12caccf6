// The keyed scrambling of passwords, in the form the hospital's password table stores them.
#pragma once

#include <QString>

/// Scrambles (mode "E") or unscrambles (mode "D") `text` with `key` into upper-case hexadecimal pairs,
/// led by the seed's two digits; a value below 16 is written as a blank and one digit.
/// Characters are taken in the Windows-1252 code page, as the hospital's other systems write them. A text
/// with a character outside that code page has no scrambled form: "E" answers the null string (no
/// character is replaced by a stand-in, which would make two passwords scramble alike).
QString EncryptDecrypt(const QString& mode, const QString& key, const QString& text);

namespace passwords {
/// The key all password checks pass (setting "security/passwordKey", default "QUENTIVARDOSH").
QString key();
/// The seed byte (setting "security/passwordSeed", two hexadecimal digits, default "A5").
int seed();
/// The scrambled form of a password with the installation's key and seed; null when the password is
/// not storable().
QString scramble(const QString& password);
/// True when every character of the password is in Windows-1252, so that it has a scrambled form, and
/// none is a control character (NUL, Tab, the C1 controls). A check refuses a password that is not
/// before comparing anything; setting one is refused.
bool storable(const QString& password);
/// True when the password holds a control character (Unicode category Cc).
bool hasControlCharacter(const QString& password);
/// The message that refuses a typed password holding a control character.
QString controlCharacterText();
/// The most characters a password may have: its scrambled form (two digits for the seed and two for
/// each character) must fit the password column (database::columnWidth). The password boxes take no more.
int maxLength();
/// Why the password cannot be stored, in the program's words (a control character, characters outside Windows-1252, or
/// more than maxLength()); empty when it can. Never quotes the password.
QString problem(const QString& password);
}  // namespace passwords
