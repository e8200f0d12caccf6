// The program's settings file.
#include "AppSettings.h"

#include <QCoreApplication>

namespace {
// Keeps the one settings object in a function-local static, which appSettings() creates on first
// use and useSettingsFile() replaces.
std::unique_ptr<QSettings>& settings() {
    static std::unique_ptr<QSettings> s;
    return s;
}
}  // namespace

QSettings& appSettings() {
    auto& s = settings();
    if (!s) {
        const QString env = qEnvironmentVariable("PHIC_CONFIG");
        if (!env.isEmpty())
            s = std::make_unique<QSettings>(env, QSettings::IniFormat);
        else
            s = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("PHIC Claims"),
                                            QStringLiteral("phic"));
    }
    return *s;
}

// Replacing the object destroys the old one, so a reference taken earlier from appSettings() must
// not be used after this call.
void useSettingsFile(const QString& path) { settings() = std::make_unique<QSettings>(path, QSettings::IniFormat); }
