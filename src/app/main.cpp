// The program: QApplication, the screens and the start-up sequence.
#include "AppSettings.h"
#include "Application.h"
#include "Components.h"
#include "Connection.h"
#include "Globals.h"
#include "LocalZone.h"
#include "MainCommands.h"
#include "Messages.h"
#include "ReportViewer.h"
#include "Setup.h"
#include "Startup.h"
#include "Subsystems.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

int main(int argc, char* argv[]) {
    // every date SQLite returns becomes a local date-time: the zone is read once, not per date
    dates::readLocalZoneOnce();
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PHIC Claims"));
    QApplication::setOrganizationName(QStringLiteral("PHIC Claims"));
    QApplication::setApplicationVersion(QStringLiteral(PHIC_VERSION));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Settings file to use."),
                              QStringLiteral("file"));
    QCommandLineOption home(QStringLiteral("home"), QStringLiteral("Program folder (holds Reports/)."),
                            QStringLiteral("folder"));
    QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Load the demo hospital into a new database."));
    parser.addOptions({config, home, demo});
    parser.process(app);

    if (parser.isSet(config)) useSettingsFile(parser.value(config));
    g().AppPath = QDir(parser.isSet(home) ? parser.value(home) : QCoreApplication::applicationDirPath()).absolutePath();

    if (parser.isSet(demo)) {
        comp::CurrentUserComponent::setConnectionFactory([] {
            auto c = comp::CurrentUserComponent::openConfiguredConnection();
            if (database::isEmpty(*c)) database::loadDemoData(*c);
            return c;
        });
    }

    database::registerProcedures();
    ui::installAsker();
    subsystems::registerScreens();
    report::askForPdfFileWhenNoPrinter();

    // start-up, the event loop and the closing of the program on every path (a cancelled login, a
    // failed start, the main window closed): screens, components and the database connection end
    // here, before QApplication and Qt SQL go. The exit codes: startup::ExitCode.
    return startup::run([&app] { return app.exec(); });
}
