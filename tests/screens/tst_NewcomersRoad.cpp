// The newcomer's road: the demo hospital loaded into a new database, the first login creating the
// administrator, and one discharged claim of the demo taken through the entry screen's save, the
// computation with a case rate picked in the case-rate search, Claim Form 2 printed to the PDF file the
// clerk names (a workstation without a printer), a numbered transmittal, the electronic claims file
// and the insurer's received date. Every screen is opened by name through the screen host, as the
// program opens it, and driven by the names of its controls; each step's rows are checked.
#include "AppSettings.h"
#include "ClaimForm2Hooks.h"
#include "ClaimForm2Print.h"
#include "Components.h"
#include "ComputationScreens.h"
#include "Connection.h"
#include "ElectronicClaimsSettings.h"
#include "EntryScreens.h"
#include "EveryScreen.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ListGrid.h"
#include "MasterfilesScreens.h"
#include "PrintService.h"
#include "Report.h"
#include "ReportViewer.h"
#include "Road.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "Scripted.h"
#include "Settings.h"
#include "Setup.h"
#include "TestMain.h"
#include "TransmittalScreens.h"
#include "frmMedicare.h"
#include "frmView.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString kClaim =
    QStringLiteral("2612000101");  // JUAN DELA CRUZ, pneumonia, admitted 12/01/2026, discharged 12/05/2026
const QString kAdmin = QStringLiteral("ADMIN");

/// A control of a screen by its name; the test fails at the first use of a name the screen lacks.
template <class T>
T* control(QWidget* screen, const char* name) {
    T* w = screen->findChild<T*>(QLatin1String(name));
    if (!w) qFatal("the screen %s has no control %s", qPrintable(screen->objectName()), name);
    return w;
}

using road::element;
using road::shown;

/// The claim's row of a table (the first when several).
db::Recordset row(const QString& table, const QString& where = QStringLiteral("IDNum = ?"),
                  const QVariantList& params = {kClaim}) {
    return db::shared().query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + where, params);
}

int count(const QString& table, const QString& where, const QVariantList& params) {
    return db::shared()
        .query(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table + QStringLiteral(" WHERE ") + where, params)
        .integer(QStringLiteral("n"));
}

}  // namespace

class tst_NewcomersRoad : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> folder;

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        road::setUp(*folder);
    }
    void cleanup() { road::tearDown(); }

    void aDischargedDemoClaimWalksTheWholeRoad() {
        QCOMPARE(g().ClientName, QString("DEMO"));
        QCOMPARE(count(QStringLiteral("Medicare.tbMedPatient"), QStringLiteral("IDNum = ?"), {kClaim}), 0);

        // 1. the entry screen: the claim as the hospital's records give it; the clerk codes the final
        // diagnosis, ticks the disposition and saves
        ui::screens().script(QStringLiteral("frmEntryACR"), [](QWidget* w) {
            auto* dx = control<GridEntry>(w, "geDx");
            QCOMPARE(dx->CellText(1, 1), QString("PNEUMONIA, MODERATE RISK"));
            QCOMPARE(control<QLineEdit>(w, "txtMemNumber")->text(), QString("01-000000501-1"));
            dx->setCellText(1, 2, QStringLiteral("J18.9"));
            control<QRadioButton>(w, "optDisposition0")->click();  // Improved
            control<QPushButton>(w, "cmdSave")->click();
        });
        ui::screens().open(QStringLiteral("frmEntryACR"), {{QStringLiteral("IdNum"), kClaim}});
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
        const db::Recordset claim = row(QStringLiteral("Medicare.tbMedPatient"));
        QCOMPARE(claim.rowCount(), 1);
        QCOMPARE(claim.text("HospNum"), QString("000101"));
        QCOMPARE(claim.text("MemberNumber"), QString("01-000000501-1"));
        QCOMPARE(
            row(QStringLiteral("Medicare.tbMedDiagnosis"), QStringLiteral("IDNum = ? AND DiagID = 1")).text("ICDCode"),
            QString("J18.9"));
        QCOMPARE(row(QStringLiteral("Medicare.tbMedConfinementInfo")).text("PatientDisposition"), QString("I"));

        // 2. the computation: the case rate found by its ICD-10 code in the case-rate search and picked
        // as the clerk does, priced, spread over the charges and saved
        ui::screens().script(QStringLiteral("frmLookUp"), [](QWidget* w) {
            control<QRadioButton>(w, "optSearchType_1")->click();  // ICD code
            control<QLineEdit>(w, "txtSearch")->setText(QStringLiteral("J18.9"));
            auto* list = control<ListGrid>(w, "flxPackage");
            QCOMPARE(list->Rows(), 2);
            QCOMPARE(list->TextMatrix(1, 0), QString("1021"));
            QCOMPARE(list->TextMatrix(1, 3), QString("10500.00"));  // the hospital's share
            QCOMPARE(list->TextMatrix(1, 4), QString("4500.00"));   // the professional fee
            list->setRow(1);
            control<QPushButton>(w, "cmdOptions_1")->click();  // Select
        });
        ui::screens().script(QStringLiteral("frmMedComputationACR"), [](QWidget* w) {
            // the demo's earlier computation has no owner: open to this clerk
            QVERIFY(control<QWidget>(w, "fraCompute5")->isEnabled());
            control<QPushButton>(w, "cmdLookPackage0")->click();
            QCOMPARE(control<QLabel>(w, "lblCaseRates0")->text(), QString("PNEUMONIA, UNSPECIFIED (MODERATE RISK)"));
            control<QPushButton>(w, "cmdSave")->click();
        });
        ui::screens().open(QStringLiteral("frmMedComputationACR"), {{QStringLiteral("IdNum"), kClaim}});
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
        const db::Recordset computed = row(QStringLiteral("Medicare.tbMedActual"));
        QCOMPARE(computed.text("UserID"), kAdmin);
        QCOMPARE(computed.text("FirstICDRVS"), QString("J18.9"));
        QCOMPARE(computed.text("PackageID"), QString("1021"));
        QCOMPARE(computed.money("FirstICDRVSAmount"), Money::fromCentavos(1050000));
        // the hospital's share of 10,500.00 covers the whole bill of 8,320.50
        Money insurer;
        for (const char* c : {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"})
            insurer += computed.money(QLatin1String(c));
        QCOMPARE(insurer, Money::fromCentavos(832050));
        QCOMPARE(count(QStringLiteral("Medicare.tbMedComputedLog"), QStringLiteral("IDNum = ? AND UserID = ?"),
                       {kClaim, kAdmin}),
                 1);

        // 3. Claim Form 2 from the entry screen, to the PDF file the clerk names
        const QString pdf = folder->filePath(QStringLiteral("ClaimForm2.pdf"));
        scripted::recorder().fileNames.enqueue(pdf);
        int pages = 0;
        ui::screens().script(QStringLiteral("frmViewForm2"), [&pages](QWidget* w) {
            ++pages;
            control<QAction>(w, "actPrint")->trigger();
        });
        ui::screens().script(QStringLiteral("frmEntryACR"),
                             [](QWidget* w) { control<QPushButton>(w, "cmdPrintClaim")->click(); });
        ui::screens().open(QStringLiteral("frmEntryACR"), {{QStringLiteral("IdNum"), kClaim}});
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(pages, 1);
        QCOMPARE(scripted::recorder().fileNames.size(), 0);  // the file was asked for
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(5), QByteArray("%PDF-"));
        QCOMPARE(row(QStringLiteral("Medicare.tbMedPrintRegister")).text("PrintedBy"), kAdmin);
        QCOMPARE(count(QStringLiteral("Medicare.tbMedLogs"), QStringLiteral("IDNum = ? AND Remarks = ?"),
                       {kClaim, "Data Entry: Print CF2 " + kClaim}),
                 1);

        // 4. the transmittal: the claim added by its number and the transmittal generated with the
        // first number of the counter; 5. from the claims transmitted that day, the electronic claims file
        QString xmlNumber;
        ui::screens().script(QStringLiteral("frmXML"), [&xmlNumber](QWidget* w) {
            control<QCheckBox>(w, "chkSelectAll")->click();
            control<QPushButton>(w, "cmdGenerateXML")->click();
            xmlNumber = w->property("XMLNum").toString();
        });
        ui::screens().script(QStringLiteral("frmTransmittalReport"), [](QWidget* w) {
            control<QLineEdit>(w, "txtAdmNum")->setText(kClaim);
            control<QPushButton>(w, "cmdAdd")->click();
            control<QPushButton>(w, "cmdGenerate")->click();
            QVERIFY2(shown().isEmpty(), qPrintable(shown()));
            control<QRadioButton>(w, "optTransType5")->click();  // Transmitted
            control<QPushButton>(w, "cmdGenerateXML")->click();
        });
        ui::screens().open(QStringLiteral("frmTransmittalReport"));
        QCOMPARE(shown(), QStringLiteral("Record Saved !!!     "));
        const QDate today = db::shared().serverTime().date();
        const db::Recordset transmitted = row(QStringLiteral("Medicare.tbMedPatient"));
        // the counter's next number, after the demo's transmittals 1 to 3
        QCOMPARE(transmitted.text("TransmittalNum"), QString("4"));
        QCOMPARE(transmitted.integer("TagTransmittal"), 1);
        QCOMPARE(transmitted.text("TransUserID"), kAdmin);
        QCOMPARE(transmitted.date("TransDate"), today);
        QCOMPARE(row(QStringLiteral("Medicare.tbMedTransmittal")).text("TransmittalNum"), QString("4"));

        // the demo hospital's code, the day and the transmittal's number
        QCOMPARE(xmlNumber, QStringLiteral("300123") + today.toString(QStringLiteral("yyMMdd")) + QStringLiteral("4"));
        QFile xmlFile(folder->filePath(QStringLiteral("XML") + xmlNumber + QStringLiteral(".xml")));
        QVERIFY(xmlFile.open(QIODevice::ReadOnly));
        const QByteArray xml = xmlFile.readAll();
        QCOMPARE(element(xml, QStringLiteral("eTRANSMITTAL")).value(QStringLiteral("pTotalClaims")).toString(),
                 QString("1"));
        QCOMPARE(element(xml, QStringLiteral("CLAIM")).value(QStringLiteral("pClaimNumber")).toString(), kClaim);
        const QXmlStreamAttributes caseRate = element(xml, QStringLiteral("CASERATE"));
        QCOMPARE(caseRate.value(QStringLiteral("pCaseRateCode")).toString(), QString("CR1021"));
        QCOMPARE(caseRate.value(QStringLiteral("pICDCode")).toString(), QString("J18.9"));
        QCOMPARE(caseRate.value(QStringLiteral("pCaseRateAmount")).toString(), QString("10500.00"));
        QCOMPARE(element(xml, QStringLiteral("BENEFITS")).value(QStringLiteral("pTotalHCIFees")).toString(),
                 QString("8320.50"));

        // 6. the insurer's received date of the claim
        QVERIFY(!transmitted.dateTime("PHICReceived").isValid());
        scripted::recorder().clear();
        ui::screens().script(QStringLiteral("frmPHICReceived"), [today](QWidget* w) {
            control<QDateTimeEdit>(w, "dtpDateReceived")->setDate(today);
            control<QPushButton>(w, "CmdSave")->click();
        });
        ui::screens().open(QStringLiteral("frmPHICReceived"), {{QStringLiteral("IdNum"), kClaim}});
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(row(QStringLiteral("Medicare.tbMedPatient")).date("PHICReceived"), today);
    }

    // The demo's claim of the forms period carries its tracking number, which its Claim Form 2 draws
    // as a barcode.
    void theDemoClaimOfTheFormsPeriodPrintsItsTrackingNumber() {
        const QString key = QStringLiteral("1003000102");
        const QString tracking =
            row(QStringLiteral("Medicare.tbMedPatient"), QStringLiteral("IDNum = ?"), {key}).text("TrackingNumber");
        QCOMPARE(tracking, QString("201003190102"));
        QStringList barcodes;
        ui::screens().script(QStringLiteral("frmViewForm2"), [&barcodes](QWidget* w) {
            for (const report::Page& page : printing::CrReport()->layout().pages)
                for (const report::Item& it : page.items)
                    if (it.kind == report::Item::Kind::Barcode && !it.bars.isEmpty()) barcodes << it.text;
            control<QAction>(w, "actPrint")->trigger();
        });
        const QString pdf = folder->filePath(QStringLiteral("FormsPeriod.pdf"));
        scripted::recorder().fileNames.enqueue(pdf);
        core::setPrintTrackingNumberForm2(true);  // "w/ Tracking Number"
        core::claimForm2Printing().PrintClaimForm2(key, 3, false);
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(barcodes, QStringList{tracking});
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(5), QByteArray("%PDF-"));
    }
};

PHIC_TEST(tst_NewcomersRoad)
#include "tst_NewcomersRoad.moc"
