// The road tests' shared setting.
#include "Road.h"

#include "AppSettings.h"
#include "Child.h"
#include "ClaimForm2Hooks.h"
#include "Components.h"
#include "Connection.h"
#include "ElectronicClaimsSettings.h"
#include "EveryScreen.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "PrintService.h"
#include "ReportViewer.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "Settings.h"
#include "Setup.h"
#include "Startup.h"
#include "frmMedicare.h"

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QXmlStreamReader>

namespace road {

namespace {
// QVERIFY returns from the function it stands in, so this one must return void, and a failed step
// skips those after it. The reset comes first because logInToTheDemo() fails when an administrator
// already exists.
void setUpOrFail(const QTemporaryDir& folder) {
    fixture::resetProgram();
    QVERIFY(screenstest::logInToTheDemo());
    g().AppPath = QStringLiteral(PHIC_SOURCE_DIR);  // the program folder holds Reports/
    screenstest::registerEveryScreen();
    // a workstation without a printer: a print goes to the PDF file the clerk names
    report::askForPdfFileWhenNoPrinter();
    report::programPrinter().setOutputFormat(QPrinter::PdfFormat);
    report::programPrinter().setOutputFileName(QString());
    // the installation's settings of the electronic claims file
    appSettings().setValue(QStringLiteral("eclaims/outputFolder"), folder.path());
    QVERIFY(eclaims::setUserPassword(QStringLiteral("demo-pass")));
    // Cleared last, so that shown() starts with nothing told during the setting up.
    scripted::recorder().clear();
}
}  // namespace

void setUp(const QTemporaryDir& folder) { setUpOrFail(folder); }

// The printer, the file chooser and the Form 2 choice belong to the whole program and would
// otherwise carry over into the next test.
void tearDown() {
    ui::screens().reset();
    report::programPrinter().setOutputFormat(QPrinter::NativeFormat);
    report::setPdfFileChooser(nullptr);
    core::setPrintTrackingNumberForm2(false);
}

// Pending events are handled before returning so that the window is laid out when clicks are aimed
// at positions in it. Null when the screen opened is not a frmMedicare.
frmMedicare* openMainWindow() {
    startup::hooks().applyMenuRights();
    startup::hooks().enableDisableOptions(0);
    auto* w = qobject_cast<frmMedicare*>(ui::screens().open(QStringLiteral("frmMedicare"), {}, ui::Modality::Modeless));
    QApplication::processEvents();
    return w;
}

// Grid rows count the headings as row 0 while the model does not, so grid row 1 is model row 0.
void clickRow(ListGrid* list, int row) {
    const QRect cell = list->visualRect(list->model()->index(row - 1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

namespace {
// The row of a list whose column holds the text (trimmed), 0 when none.
int rowOf(const ListGrid* list, int column, const QString& text) {
    // Starts below the headings, which leaves 0 free to mean that no row matched.
    for (int r = 1; r < list->Rows(); ++r)
        if (list->TextMatrix(r, column).trimmed() == text) return r;
    return 0;
}
}  // namespace

// The button names count from 1 and the pages from 0: page 4 is opened by vkCommand5. The page's
// options are set before the search so that the list is filled under them.
bool selectClaim(frmMedicare* w, int page, const QString& key) {
    child::of<QPushButton>(w, (QStringLiteral("vkCommand") + QString::number(page + 1)).toLatin1().constData())
        ->click();
    if (page == 1) child::of<QRadioButton>(w, "optPast")->click();
    if (page == 4) child::of<QRadioButton>(w, "optPT_", key.endsWith(QLatin1Char('D')) ? 2 : 0)->click();
    auto* search = child::of<QPushButton>(w, "cmdSearch_", page);
    if (search->isEnabled()) search->click();
    auto* list = child::of<ListGrid>(w, "flexMSHList_", page);
    // This page lists patients, not claims, so the claim's hospital number is looked up first. The
    // patient's row has to be clicked before the list of confinements is read.
    if (page == 2) {
        const QString hospNum =
            db::shared()
                .query(QStringLiteral("SELECT HospNum FROM Patient_Data.tbPatient WHERE IDNum = ?"), {key})
                .text("HospNum");
        const int patient = rowOf(list, 2, hospNum);
        if (patient == 0) return false;
        clickRow(list, patient);
        list = child::of<ListGrid>(w, "flexMSHSubList");
    }
    // The column holding the claim's key, by page. The entry for page 2 applies to the list of
    // confinements, not to the patients' list. The page must be 0 to 4.
    const int keyColumn[] = {4, 1, 3, 1, 4};
    const int row = rowOf(list, keyColumn[page], key);
    if (row == 0) return false;
    clickRow(list, row);
    return true;
}

// The click lands on the button's own widget instead of triggering the action, so it takes the
// path of a clerk's mouse.
void pressToolbarButton(frmMedicare* w, int index) {
    QAction* button = child::of<QAction>(w, "tbMedicare_Button", index);
    QTest::mouseClick(child::of<QToolBar>(w, "tbMedicare")->widgetForAction(button), Qt::LeftButton);
}

// Pages are read in order and the first match wins. value(0) gives an empty text for a row without
// texts, where an index would be out of range.
QStringList printedRow(const QVector<QVector<QStringList>>& pages, const QString& first) {
    for (const QVector<QStringList>& page : pages)
        for (const QStringList& row : page)
            if (row.value(0) == first) return row;
    return {};
}

QString shown() { return scripted::recorder().texts().join(QLatin1Char('|')); }

// Malformed XML also ends the loop, since the reader is at its end after an error. An empty answer
// can mean a missing element or one without attributes.
QXmlStreamAttributes element(const QByteArray& xml, const QString& name) {
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == name) return r.attributes();
    return {};
}

}  // namespace road
