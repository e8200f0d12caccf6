// The program's own settings file (database location, password scrambling key and seed, outside commands).
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

/// The settings file in use: the one named by --config or PHIC_CONFIG, else the user's
/// "PHIC Claims/phic.ini". Tests point it at a file of their own.
QSettings& appSettings();
/// Uses the settings file at `path` from now on.
void useSettingsFile(const QString& path);
