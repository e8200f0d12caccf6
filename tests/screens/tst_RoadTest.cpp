// The road test: on the demo hospital as it is seeded, one claim of each period (the first schedule
// in-patient and out-patient, the dated rates with the new forms out-patient, and the discharged
// confinement of all case rates) goes the way a clerk takes it: its entry screen and the computation
// screen of its period (for all case rates with the final diagnosis coded and the case rate picked in
// the case-rate search), Claim Form 2 in both layouts (plain and pre-printed), a numbered transmittal
// and the electronic claims file of the claims transmitted that day, a payment recorded on the payment
// list (which shows the claim's hospital claim, then the claim fully paid) and the claim's statement of
// account.
// Every screen is opened by name through the screen host and driven by the names of its controls.
#include "AppSettings.h"
#include "BarcodeReader.h"
#include "ClaimForm2Hooks.h"
#include "ClaimForm2Print.h"
#include "Components.h"
#include "Connection.h"
#include "ElectronicClaimsSettings.h"
#include "EveryScreen.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ListGrid.h"
#include "PaymentsCore.h"
#include "PrintService.h"
#include "Report.h"
#include "ReportViewer.h"
#include "Road.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "Settings.h"
#include "Setup.h"
#include "TestMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace {

const QString kAdmin = QStringLiteral("ADMIN");

template <class T>
T* control(QWidget* screen, const QString& name) {
    T* w = screen->findChild<T*>(name);
    if (!w) qFatal("the screen %s has no control %s", qPrintable(screen->objectName()), qPrintable(name));
    return w;
}

using road::element;
using road::shown;

db::Recordset claimRow(const QString& key) {
    return db::shared().query(QStringLiteral("SELECT * FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key});
}

int count(const QString& table, const QString& key) {
    return db::shared()
        .query(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table + QStringLiteral(" WHERE IDNum = ?"), {key})
        .integer(QStringLiteral("n"));
}

bool isPdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == QByteArray("%PDF-");
}

/// The tracking numbers a scanner reads off the laid-out pages that carry a barcode, each page printed
/// on white paper at 200 dots an inch.
QStringList scannedBarcodes(const report::Document& doc) {
    QStringList read;
    for (const report::Page& page : doc.pages) {
        if (std::none_of(page.items.begin(), page.items.end(),
                         [](const report::Item& it) { return it.kind == report::Item::Kind::Barcode; }))
            continue;
        const int dpi = 200;
        QImage image(
            QSize(int(std::ceil(doc.pageSize.width() * dpi / 72)), int(std::ceil(doc.pageSize.height() * dpi / 72))),
            QImage::Format_RGB32);
        image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
        image.fill(Qt::white);
        QPainter painter(&image);
        report::paintPage(painter, page);
        painter.end();
        read << barcodes::decode(image);
    }
    return read;
}

}  // namespace

class tst_RoadTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> folder;

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        road::setUp(*folder);
    }
    void cleanup() { road::tearDown(); }

    // The demo's claims as the hospital's systems hold them: each claim row with its admission date and
    // patient, and each filed claim's hospital claim (what the billing posts) equal to the insurer's share
    // of its saved computation, which is what the payment screens compare the payments with.
    void everyDemoClaimIsComplete() {
        const db::Recordset claims = db::shared().query(QStringLiteral(
            "SELECT p.IDNum, p.AdmDate, p.LastName, COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + "
            "COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0) AS Share FROM Medicare.tbMedPatient p "
            "LEFT JOIN Medicare.tbMedActual a ON a.IDNum = p.IDNum ORDER BY p.IDNum"));
        QVERIFY(claims.rowCount() >= 7);
        QSet<QDate> periods;
        for (int r = 0; r < claims.rowCount(); ++r) {
            const QString key = claims.at(r, QStringLiteral("IDNum")).toString();
            const QDateTime admitted = db::Recordset::toDateTime(claims.at(r, QStringLiteral("AdmDate")));
            QVERIFY2(admitted.isValid(), qPrintable(key));
            QVERIFY2(!claims.at(r, QStringLiteral("LastName")).toString().trimmed().isEmpty(), qPrintable(key));
            if (key.endsWith(QLatin1Char('D'))) continue;  // filed by the member: no billing of ours
            QCOMPARE(payments::LoadHospitalClaim(key), Money::fromVariant(claims.at(r, QStringLiteral("Share"))));
            periods << (admitted.date() < QDate(2009, 4, 5)                ? QDate(2009, 4, 5)
                        : admitted.date() < g().ACRFormsImplementationDate ? g().ACRFormsImplementationDate
                                                                           : QDate(9999, 1, 1));
        }
        QCOMPARE(periods.size(), 3);
    }

    void aClaimOfEachPeriodGoesTheWholeRoad_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("computation");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("admitted");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("hospitalClaim");
        // all case rates: the final diagnosis the clerk codes and the case rate picked for it (the
        // older periods have neither)
        QTest::addColumn<QString>("diagnosisCode");
        QTest::addColumn<QString>("caseRate");
        // the transmittal's kind of the claims transmitted that day: fee for service or case rate
        QTest::addColumn<QString>("transmittalKind");
        QTest::newRow("first schedule, in-patient") << "0806000101"
                                                    << "frmOldEntry"
                                                    << "frmMedComputation"
                                                    << "DELA CRUZ"
                                                    << "06/10/2008"
                                                    << "4"
                                                    << "4300.00"
                                                    << ""
                                                    << ""
                                                    << "optAll4";
        QTest::newRow("first schedule, out-patient") << "080700201B"
                                                     << "frmOldEntry"
                                                     << "frmMedComputationOP"
                                                     << "DELA CRUZ"
                                                     << "07/02/2008"
                                                     << ""
                                                     << "750.00"
                                                     << ""
                                                     << ""
                                                     << "optAll4";
        QTest::newRow("dated rates and new forms, out-patient") << "100600201B"
                                                                << "frmEntry"
                                                                << "frmMedComputationOPNew"
                                                                << "SANTOS"
                                                                << "06/07/2010"
                                                                << ""
                                                                << "950.00"
                                                                << ""
                                                                << ""
                                                                << "optAll4";
        QTest::newRow("all case rates, in-patient") << "2612000101"
                                                    << "frmEntryACR"
                                                    << "frmMedComputationACR"
                                                    << "DELA CRUZ"
                                                    << "12/01/2026"
                                                    << "4"
                                                    << "8320.50"
                                                    << "J18.9"
                                                    << "1021"
                                                    << "optAll3";
    }
    void aClaimOfEachPeriodGoesTheWholeRoad() {
        QFETCH(QString, key);
        QFETCH(QString, entry);
        QFETCH(QString, computation);
        QFETCH(QString, lastName);
        QFETCH(QString, admitted);
        QFETCH(QString, days);
        QFETCH(QString, hospitalClaim);
        QFETCH(QString, diagnosisCode);
        QFETCH(QString, caseRate);
        QFETCH(QString, transmittalKind);

        // 1. the entry screen opens on the claim as the demo holds it, and saves it
        QString patientShown, admittedShown, daysShown;
        bool entrySaved = false;
        ui::screens().script(entry, [&](QWidget* w) {
            patientShown = control<QLineEdit>(w, QStringLiteral("txtPatInfo2"))->text();
            admittedShown = control<QDateTimeEdit>(w, QStringLiteral("dtpAdm"))->text();
            daysShown = control<QLineEdit>(w, QStringLiteral("txtDays"))->text();
            if (!diagnosisCode.isEmpty()) {
                control<GridEntry>(w, QStringLiteral("geDx"))->setCellText(1, 2, diagnosisCode);
                control<QRadioButton>(w, QStringLiteral("optDisposition0"))->click();  // Improved
            }
            control<QPushButton>(w, QStringLiteral("cmdSave"))->click();
            entrySaved = !w->isVisible();  // a saved entry closes its screen
        });
        ui::screens().open(entry, {{QStringLiteral("IdNum"), key}});
        QCOMPARE(patientShown, lastName);
        QCOMPARE(admittedShown, admitted);
        if (!days.isEmpty()) QCOMPARE(daysShown, days);
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
        QVERIFY(entrySaved);

        // 2. the computation screen of the claim's period opens on its charges and saves
        ui::screens().script(QStringLiteral("frmLookUp"), [&](QWidget* w) {
            control<QRadioButton>(w, QStringLiteral("optSearchType_1"))->click();  // ICD code
            control<QLineEdit>(w, QStringLiteral("txtSearch"))->setText(diagnosisCode);
            auto* list = control<ListGrid>(w, QStringLiteral("flxPackage"));
            QVERIFY(list->Rows() > 1);
            QCOMPARE(list->TextMatrix(1, 0), caseRate);
            list->setRow(1);
            control<QPushButton>(w, QStringLiteral("cmdOptions_1"))->click();  // Select
        });
        ui::screens().script(computation, [&](QWidget* w) {
            if (!caseRate.isEmpty()) control<QPushButton>(w, QStringLiteral("cmdLookPackage0"))->click();
            control<QPushButton>(w, QStringLiteral("cmdSave"))->click();
        });
        ui::screens().open(computation, {{QStringLiteral("IdNum"), key}});
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
        const db::Recordset computed =
            db::shared().query(QStringLiteral("SELECT * FROM Medicare.tbMedActual WHERE IDNum = ?"), {key});
        QCOMPARE(computed.text("UserID"), kAdmin);
        if (!caseRate.isEmpty()) QCOMPARE(computed.text("PackageID"), caseRate);
        // the case rate covers the whole bill: the insurer's share of the hospital charges, which the
        // billing claims from the insurer
        if (!caseRate.isEmpty()) {
            Money insurer;
            for (const char* c : {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"})
                insurer += computed.money(QLatin1String(c));
            QCOMPARE(insurer, Money::fromText(hospitalClaim));
        }

        // the insurer's tracking number of the claim, as the member check hands it over; the form's barcode
        // must carry it where a scanner reads it
        const QString tracking = QStringLiteral("1") + QString(key).remove(QLatin1Char('B')) + QStringLiteral("0042");
        QCOMPARE(
            db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET TrackingNumber = ? WHERE IDNum = ?"),
                                 {tracking, key}),
            1);

        // 3. Claim Form 2 in both layouts, each to the PDF file the clerk names
        for (const auto& [layout, name] : {std::pair{3, "plain"}, std::pair{4, "preprinted"}}) {
            const QString pdf = folder->filePath(key + QLatin1Char('-') + QLatin1String(name) + QStringLiteral(".pdf"));
            scripted::recorder().fileNames.enqueue(pdf);
            QStringList scanned;
            bool carriesBarcode = false;  // the older periods' forms have no tracking-number box
            ui::screens().script(QStringLiteral("frmViewForm2"), [&scanned, &carriesBarcode](QWidget* w) {
                const report::Document& doc = printing::CrReport()->layout();
                for (const report::Page& page : doc.pages)
                    for (const report::Item& it : page.items)
                        carriesBarcode = carriesBarcode || it.kind == report::Item::Kind::Barcode;
                scanned = scannedBarcodes(doc);
                control<QAction>(w, QStringLiteral("actPrint"))->trigger();
            });
            core::setPrintTrackingNumberForm2(true);  // "w/ Tracking Number"
            core::claimForm2Printing().PrintClaimForm2(key, layout, false);
            QVERIFY2(shown().isEmpty(), qPrintable(name + QStringLiteral(": ") + shown()));
            QVERIFY2(isPdf(pdf), qPrintable(pdf));
            // the tracking number the form carries, read back from what was printed
            QCOMPARE(scanned, carriesBarcode ? QStringList{tracking} : QStringList());
        }

        // 4. the transmittal: the claim added by its number and generated with the first number of the
        // counter; 5. from the claims transmitted that day, the electronic claims file holding the claim
        scripted::recorder().clear();
        QString xmlNumber;
        ui::screens().script(QStringLiteral("frmXML"), [&xmlNumber](QWidget* w) {
            control<QCheckBox>(w, QStringLiteral("chkSelectAll"))->click();
            control<QPushButton>(w, QStringLiteral("cmdGenerateXML"))->click();
            xmlNumber = w->property("XMLNum").toString();
        });
        // the claim carries the insurer's tracking number: an e-claim, listed under the claim's member type
        // with the E-Claims box ticked
        const int memberType = claimRow(key).text("MemberType").toInt();
        ui::screens().script(QStringLiteral("frmTransmittalReport"), [&key, memberType, &transmittalKind](QWidget* w) {
            control<QComboBox>(w, QStringLiteral("cmbType"))->setCurrentIndex(memberType - 1);
            control<QCheckBox>(w, QStringLiteral("chkEClaims"))->click();
            control<QLineEdit>(w, QStringLiteral("txtAdmNum"))->setText(key);
            control<QPushButton>(w, QStringLiteral("cmdAdd"))->click();
            control<QPushButton>(w, QStringLiteral("cmdGenerate"))->click();
            QVERIFY2(shown().isEmpty(), qPrintable(shown()));
            // the claims of the day transmitted of the claim's kind
            control<QRadioButton>(w, transmittalKind)->click();                  // Fee For Service, Case Rate
            control<QRadioButton>(w, QStringLiteral("optTransType5"))->click();  // Transmitted
            control<QPushButton>(w, QStringLiteral("cmdGenerateXML"))->click();
        });
        ui::screens().open(QStringLiteral("frmTransmittalReport"));
        QVERIFY2(shown().startsWith(QStringLiteral("Record Saved !!!     \n")), qPrintable(shown()));
        QVERIFY2(shown().endsWith(QStringLiteral(".xml")), qPrintable(shown()));  // the file's path
        const QDate today = db::shared().serverTime().date();
        const db::Recordset transmitted = claimRow(key);
        QCOMPARE(transmitted.text("TransmittalNum"), QString("1"));
        QCOMPARE(transmitted.integer("TagTransmittal"), 1);
        QCOMPARE(transmitted.date("TransDate"), today);
        QCOMPARE(count(QStringLiteral("Medicare.tbMedTransmittal"), key), 1);
        QCOMPARE(xmlNumber, QStringLiteral("408213") + today.toString(QStringLiteral("yyMMdd")) + QStringLiteral("1"));
        QFile xmlFile(folder->filePath(QStringLiteral("XML") + xmlNumber + QStringLiteral(".xml")));
        QVERIFY(xmlFile.open(QIODevice::ReadOnly));
        const QByteArray xml = xmlFile.readAll();
        QCOMPARE(element(xml, QStringLiteral("eTRANSMITTAL")).value(QStringLiteral("pTotalClaims")).toString(),
                 QString("1"));
        QCOMPARE(element(xml, QStringLiteral("CLAIM")).value(QStringLiteral("pClaimNumber")).toString(), key);

        // 6. a payment of the whole hospital claim under the insurer's cashier receipt: the list shows the
        // claim's amount, then the claim fully paid
        // the claim computed on the road has no hospital claim in the billing yet: the billing posts the
        // insurer's share of the saved computation, as it did for the demo's filed claims
        if (payments::LoadHospitalClaim(key).isZero())
            fixture::insert(QStringLiteral("Billing.tbBillDailyBill"),
                            {{QStringLiteral("IDNum"), key},
                             {QStringLiteral("RevenueID"), QStringLiteral("SS")},
                             {QStringLiteral("ItemID"), QStringLiteral("PHIC")},
                             {QStringLiteral("RefNum"), QStringLiteral("S") + key},
                             {QStringLiteral("Amount"), hospitalClaim},
                             {QStringLiteral("Quantity"), 1}});
        QCOMPARE(payments::LoadHospitalClaim(key), Money::fromText(hospitalClaim));
        const QString receipt = QStringLiteral("OR") + key;
        fixture::insert(QStringLiteral("Billing.tbCashORMaster"), {{QStringLiteral("RefNum"), receipt},
                                                                   {QStringLiteral("RevenueID"), QStringLiteral("CP")},
                                                                   {QStringLiteral("IDNum"), QStringLiteral("PHIC")},
                                                                   {QStringLiteral("Amount"), hospitalClaim}});
        scripted::recorder().clear();
        QString claimBefore, statusBefore, claimAfter, balanceAfter;
        bool fullyPaid = false;
        ui::screens().script(QStringLiteral("frmPayment"), [&](QWidget* w) {
            auto* box = control<QLineEdit>(w, QStringLiteral("txtPayment"));
            box->setText(receipt);
            QTest::keyClick(box, Qt::Key_Return);
            control<QLineEdit>(w, QStringLiteral("txtOthers"))->setText(hospitalClaim);
            QTest::keyClick(control<QLineEdit>(w, QStringLiteral("txtOthers")), Qt::Key_Return);
            control<QPushButton>(w, QStringLiteral("cmdSave"))->click();
        });
        ui::screens().script(QStringLiteral("frmPaymentList"), [&](QWidget* w) {
            claimBefore = control<QLabel>(w, QStringLiteral("lblDetails_0"))->text().trimmed();
            statusBefore = control<QRadioButton>(w, QStringLiteral("optUnder"))->isChecked() ? QStringLiteral("under")
                                                                                             : QStringLiteral("other");
            control<QPushButton>(w, QStringLiteral("cmdNew"))->click();
            claimAfter = control<QLabel>(w, QStringLiteral("lblDetails_0"))->text().trimmed();
            balanceAfter = control<QLabel>(w, QStringLiteral("lblDetails_2"))->text().trimmed();
            fullyPaid = control<QRadioButton>(w, QStringLiteral("optFull"))->isChecked();
        });
        ui::screens().open(QStringLiteral("frmPaymentList"), {{QStringLiteral("IdNum"), key}});
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(claimBefore, hospitalClaim);
        QCOMPARE(statusBefore, QString("under"));
        QCOMPARE(count(QStringLiteral("Medicare.tbMedPayment"), key), 1);
        QCOMPARE(claimAfter, hospitalClaim);
        QCOMPARE(balanceAfter, QString("0.00"));
        QVERIFY(fullyPaid);

        // 7. a report of the claim: its statement of account, to the PDF file the clerk names
        const QString soa = folder->filePath(key + QStringLiteral("-soa.pdf"));
        scripted::recorder().fileNames.enqueue(soa);
        ui::screens().script(QStringLiteral("frmView"),
                             [](QWidget* w) { control<QPushButton>(w, QStringLiteral("cmdPrint"))->click(); });
        ui::screens().open(
            QStringLiteral("frmView"),
            {{QStringLiteral("WhatReport"), 1}, {QStringLiteral("IdNum"), key}, {QStringLiteral("UserID"), kAdmin}});
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
        QVERIFY2(isPdf(soa), qPrintable(soa));
    }
};

PHIC_TEST(tst_RoadTest)
#include "tst_RoadTest.moc"
