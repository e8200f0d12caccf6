// Test functions run again on a laptop's 1366×768 screen: the offscreen platform's own screen is smaller.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

namespace laptop {

inline constexpr QSize kScreen(1366, 768);

/// Whether the program runs on a laptop's screen.
inline bool onALaptopScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->availableGeometry().size() == kScreen;
}

/// Runs test functions of a test class again in a process of their own whose (offscreen) screen is a
/// laptop's 1366×768; answers their output when one failed, "" when they passed.
inline QString runOnALaptopScreen(const QString& testClass, const QStringList& functions) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("laptop.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write ") + config;
    file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("-only"), testClass} + functions);
    if (!p.waitForFinished(600000)) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("the run on a laptop's screen did not end in time");
    }
    const QString out = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? QString() : out;
}

}  // namespace laptop
