// Password scrambling.
#include "EncryptDecrypt.h"

#include "AppSettings.h"
#include "ColumnWidths.h"

#include <algorithm>

namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the page is Latin-1.
const char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The Windows-1252 byte of a character; -1 when the code page has none for it.
int ansiCode(QChar c) {
    const char16_t u = c.unicode();
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == u) return 0x80 + i;
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    return -1;
}

// A key character: one outside the code page counts as '?', as the hospital's other systems take it
// (the key is a setting, not a secret typed at a login, and stored passwords depend on it).
int keyCode(QChar c) {
    const int code = ansiCode(c);
    return code < 0 ? '?' : code;
}

QChar fromAnsi(int code) {
    if (code >= 0x80 && code <= 0x9F) return QChar(kCp1252High[code - 0x80]);
    return QChar(code);
}

QString hexPair(int v) { return QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char(' ')); }

}  // namespace

QString EncryptDecrypt(const QString& mode, const QString& key, const QString& text) {
    const int seedValue = passwords::seed();
    if (key.isEmpty()) return text;
    if (mode.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0) {
        QString out = hexPair(seedValue);
        int previous = seedValue;
        int keyPos = 0;
        for (const QChar ch : text) {
            const int code = ansiCode(ch);
            if (code < 0) return {};  // never a stand-in such as '?': two passwords would scramble alike
            int value = (code + previous) % 255;
            value ^= keyCode(key.at(keyPos));
            keyPos = (keyPos + 1) % int(key.size());
            out += hexPair(value);
            previous = value;
        }
        return out;
    }
    // "D": the pairs back to the text
    QString out;
    if (text.size() < 2) return out;
    bool ok = false;
    int previous = text.left(2).trimmed().toInt(&ok, 16);
    if (!ok) return out;
    int keyPos = 0;
    for (int i = 2; i + 1 < text.size(); i += 2) {
        const int value = text.mid(i, 2).trimmed().toInt(&ok, 16);
        if (!ok) return {};
        int code = (value ^ keyCode(key.at(keyPos))) - previous;
        keyPos = (keyPos + 1) % int(key.size());
        while (code < 0) code += 255;
        out += fromAnsi(code);
        previous = value;
    }
    return out;
}

namespace passwords {

QString key() {
    return appSettings().value(QStringLiteral("security/passwordKey"), QStringLiteral("QUENTIVARDOSH")).toString();
}

int seed() {
    bool ok = false;
    const int v =
        appSettings().value(QStringLiteral("security/passwordSeed"), QStringLiteral("A5")).toString().toInt(&ok, 16);
    return ok && v >= 16 && v <= 255 ? v : 0xA5;
}

QString scramble(const QString& password) {
    if (!storable(password)) return {};
    return EncryptDecrypt(QStringLiteral("E"), key(), password);
}

bool hasControlCharacter(const QString& password) {
    return std::any_of(password.begin(), password.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool storable(const QString& password) {
    // a control character is never typed on purpose, and NUL scrambles as code 255 does ("a" + NUL
    // would open the account whose password is "a\u00FF")
    return !hasControlCharacter(password) &&
           std::all_of(password.begin(), password.end(), [](QChar c) { return ansiCode(c) >= 0; });
}

QString controlCharacterText() {
    return QStringLiteral(
        "The password holds a control character (such as Tab or an invisible character like NUL), which a "
        "password may not hold. Please type the password again.");
}

int maxLength() {
    // the scrambled form: the seed's two digits, then two for each character
    return (database::columnWidth(QStringLiteral("Password.tbPasswordMain"), QStringLiteral("Password")) - 2) / 2;
}

QString problem(const QString& password) {
    if (hasControlCharacter(password)) return controlCharacterText();
    if (!storable(password))
        return QStringLiteral(
            "The password may hold only letters, digits and signs of the Western European "
            "(Windows-1252) character set. Please choose another password.");
    if (password.size() > maxLength())
        return QStringLiteral("The password can hold at most %1 characters.").arg(maxLength());
    return {};
}

}  // namespace passwords
