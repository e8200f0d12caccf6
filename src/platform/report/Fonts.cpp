// Report fonts: the layouts' families mapped to the installed metric-compatible families.
#include "Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>
#include <QStringList>

namespace report {

namespace {

/// The families the layouts name (lower case) and the family drawn for each.
const QHash<QString, QString>& standIns() {
    static const QHash<QString, QString> map{
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("times"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
    };
    return map;
}

/// The folders the stand-in families are installed in (Debian's fonts-liberation and
/// fonts-liberation2, and the user's and system's font folders).
QStringList fontFolders() {
    QStringList folders{QStringLiteral("/usr/share/fonts/truetype/liberation"),
                        QStringLiteral("/usr/share/fonts/truetype/liberation2")};
    folders << QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    return folders;
}

/// Whether the font database lists the family itself (not a family the configuration would give for it).
bool installed(const QString& family) { return QFontDatabase::families().contains(family, Qt::CaseInsensitive); }

/// Whether the family can be drawn; loads the stand-ins' files the first time a family is missing.
bool available(const QString& family) {
    static QMutex mutex;
    static bool loaded = false;
    const QMutexLocker lock(&mutex);
    if (installed(family)) return true;
    if (loaded) return false;
    loaded = true;
    for (const QString& folder : fontFolders()) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList({QStringLiteral("Liberation*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(dir.filePath(file));
    }
    return installed(family);
}

}  // namespace

QString drawnFamily(const QString& family) {
    const QString standIn = standIns().value(family.trimmed().toLower());
    if (standIn.isEmpty() || !qGuiApp) return family;
    static QMutex mutex;
    static QHash<QString, bool> known;
    {
        const QMutexLocker lock(&mutex);
        const auto it = known.constFind(standIn);
        if (it != known.constEnd()) return *it ? standIn : family;
    }
    const bool ok = available(standIn);
    const QMutexLocker lock(&mutex);
    known.insert(standIn, ok);
    return ok ? standIn : family;
}

QFont drawnFont(const FontDef& f, double pointSize) {
    QFont font(drawnFamily(f.family));
    font.setPointSizeF(pointSize);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

}  // namespace report
