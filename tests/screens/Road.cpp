// The road tests' shared setting.
#include "Road.h"

#include "AppSettings.h"
#include "ClaimForm2Hooks.h"
#include "Components.h"
#include "Connection.h"
#include "ElectronicClaimsSettings.h"
#include "EveryScreen.h"
#include "Fixture.h"
#include "Globals.h"
#include "PrintService.h"
#include "ReportViewer.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "Settings.h"
#include "Setup.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace road {

namespace {
void setUpOrFail(const QTemporaryDir& folder) {
    fixture::resetProgram();
    database::loadDemoData(db::shared());
    QVERIFY(CurrentUser().needsFirstAdministrator());
    QVERIFY(CurrentUser().createFirstAdministrator(QStringLiteral("ADMIN"), QStringLiteral("ROSALES"),
                                                   QStringLiteral("NINA"), QStringLiteral("s3cret")));
    fixture::login(QStringLiteral("ADMIN"), QStringLiteral("s3cret"));
    settings::LoadAll();
    g().AppPath = QStringLiteral(PHIC_SOURCE_DIR);  // the program folder holds Reports/
    screenstest::registerEveryScreen();
    // a workstation without a printer: a print goes to the PDF file the clerk names
    report::askForPdfFileWhenNoPrinter();
    report::programPrinter().setOutputFormat(QPrinter::PdfFormat);
    report::programPrinter().setOutputFileName(QString());
    // the installation's settings of the electronic claims file
    appSettings().setValue(QStringLiteral("eclaims/outputFolder"), folder.path());
    QVERIFY(eclaims::setUserPassword(QStringLiteral("demo-pass")));
    scripted::recorder().clear();
}
}  // namespace

void setUp(const QTemporaryDir& folder) { setUpOrFail(folder); }

void tearDown() {
    ui::screens().reset();
    report::programPrinter().setOutputFormat(QPrinter::NativeFormat);
    report::setPdfFileChooser(nullptr);
    core::setPrintTrackingNumberForm2(false);
}

QString shown() { return scripted::recorder().texts().join(QLatin1Char('|')); }

QXmlStreamAttributes element(const QByteArray& xml, const QString& name) {
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == name) return r.attributes();
    return {};
}

}  // namespace road
