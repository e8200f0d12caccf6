// The road test: on the demo hospital as it is seeded, one claim of each period (the first schedule
// in-patient and out-patient, the dated rates with the new forms out-patient, and the discharged
// confinement of all case rates) goes the way a clerk takes it: its entry screen and the computation
// screen of its period (for all case rates with the final diagnosis coded and the case rate picked in
// the case-rate search), Claim Form 2 in both layouts (plain and pre-printed), a numbered transmittal
// and the electronic claims file of the claims transmitted that day, a payment recorded on the payment
// list (which shows the claim's hospital claim, then the claim fully paid) and the claim's statement of
// account, printed from the main window's toolbar.
// Every screen is opened by name through the screen host and driven by the names of its controls.
#include "AppSettings.h"
#include "BarcodeReader.h"
#include "ClaimForm2Fields.h"
#include "ClaimForm2Hooks.h"
#include "ClaimForm2Print.h"
#include "ClaimKey.h"
#include "ClaimPeriod.h"
#include "Components.h"
#include "Connection.h"
#include "Document.h"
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
#include "frmMedicare.h"
#include "mdlMembers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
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

/// What the program told the clerk since the recorder was cleared, less the reminder that a claim whose
/// bill closed long ago is a late submission, which the entry and computation screens give such a claim.
QStringList toldBesidesLateReminder(const QString& key) {
    QStringList told = scripted::recorder().texts();
    if (const db::Recordset claim = claimRow(key); !claim.isEmpty())
        told.removeAll(QStringLiteral("Patient's bill was closed last ") +
                       claim.dateTime("DcrDate").toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")) +
                       QStringLiteral(". Please make sure that LATE SUBMISSION option is checked."));
    return told;
}

/// The columns of a claim's row, "Column=value" in the given order (amounts to the centavo, "" for none).
QStringList snapshot(const QString& table, const QString& key, const QStringList& columns) {
    const db::Recordset rs =
        db::shared().query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE IDNum = ?"), {key});
    QStringList out;
    for (const QString& c : columns) {
        const QVariant v = rs.isEmpty() || rs.isNull(c) ? QVariant() : rs.value(c);
        const bool amount = v.isValid() && (v.typeId() == QMetaType::Double || c.startsWith(QLatin1String("Actual")) ||
                                            c.startsWith(QLatin1String("Med")) || c.startsWith(QLatin1String("Pat")) ||
                                            c.endsWith(QLatin1String("Amount")));
        out << c + QLatin1Char('=') + (amount ? Money::fromVariant(v).toPlain() : v.toString().trimmed());
    }
    return out;
}

/// What a claim's computation holds: its case rate and the charges, the insurer's and the patient's share
/// by category (its case type is the entry's, which the entry save writes last).
const QStringList kComputed{"PackageID",    "FirstICDRVS",  "FirstICDRVSAmount", "ActualRoomBoard", "ActualDrug",
                            "ActualOthers", "ActualOR",     "MedRoomBoard",      "MedDrug",         "MedOthers",
                            "MedOR",        "PatRoomBoard", "PatDrug",           "PatOthers",       "PatOR"};
/// What the entry screens save of a claim: its charge row, condition, case type, age, admitting diagnosis,
/// case rates and date of claim (its first save's, which later saves keep).
const QStringList kCharges{"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR", "ActualOutside",
                           "MedRoomBoard",    "MedDrug",    "MedOthers",    "MedOR",    "MedOutside",
                           "PatRoomBoard",    "PatDrug",    "PatOthers",    "PatOR",    "PatOutside"};
const QStringList kHeader{"Condition", "CaseCode",     "Age",         "MemberType",
                          "LastName",  "AdmDiagnosis", "FirstICDRVS", "ClaimDate"};

/// The values Claim Form 2 was given, by field number, on the first page of the claim printed as the
/// Posted list prints it; `file` the form's report file.
QMap<int, QString> claimForm2Fields(const QString& key, QString* file = nullptr) {
    QMap<int, QString> fields;
    ui::screens().script(QStringLiteral("frmViewForm2"), [&fields, file](QWidget*) {
        if (!fields.isEmpty()) return;
        report::Report* r = printing::CrReport().get();
        if (file) *file = QFileInfo(r->path()).fileName();
        for (report::ParameterField* p : r->parameterFields())
            if (!p->currentValues().isEmpty()) fields.insert(p->position(), p->value().toString());
    });
    core::claimForm2Printing().PrintClaimForm2(key, 3, false);
    return fields;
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

    // Each demo claim holds what the program's own writers save for it: its saved computation is what the
    // computation screen of its period saves again, unchanged, and an entered claim's charge row,
    // condition, case type and age are what its entry screen saves again.
    void theDemoClaimsAreWhatTheProgramSaves_data() {
        QTest::addColumn<QString>("key");
        for (const char* key : {"0806000101", "080700201B", "1003000102", "100600201B", "2609000101", "2610000104",
                                "261200201B", "2612000101", "2612000105D"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void theDemoClaimsAreWhatTheProgramSaves() {
        QFETCH(QString, key);
        const claimperiod::Period period = claimperiod::periodOf(mdlMembers::GetAdmissionDate(key));
        if (count(QStringLiteral("Medicare.tbMedActual"), key) == 1) {
            const QStringList before = snapshot(QStringLiteral("Medicare.tbMedActual"), key, kComputed);
            const QString screen = claimperiod::computationScreen(period, !claimkey::isInPatient(key));
            // a computation with a case rate is saved once (the screen opens the save only while no case
            // rate is saved): the claim is computed afresh as the clerk does it, its case rate found by its
            // ICD-10 code (a procedure's by its RVS code) in the case-rate search and picked
            const db::Recordset caseRate = db::shared().query(
                QStringLiteral("SELECT a.FirstICDRVS, a.PackageID, p.Type FROM Medicare.tbMedActual a "
                               "JOIN Medicare.tbmedpackage_New p ON p.PackageID = a.PackageID WHERE a.IDNum = ?"),
                {key});
            if (!caseRate.isEmpty())
                db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedActual WHERE IDNum = ?"), {key});
            ui::screens().script(QStringLiteral("frmLookUp"), [&caseRate](QWidget* w) {
                const bool procedure = caseRate.text("Type") == QLatin1String("S");
                control<QRadioButton>(w,
                                      procedure ? QStringLiteral("optSearchType_2") : QStringLiteral("optSearchType_1"))
                    ->click();
                control<QLineEdit>(w, QStringLiteral("txtSearch"))->setText(caseRate.text("FirstICDRVS"));
                auto* list = control<ListGrid>(w, QStringLiteral("flxPackage"));
                QVERIFY(list->Rows() > 1);
                QCOMPARE(list->TextMatrix(1, 0), caseRate.text("PackageID"));
                list->setRow(1);
                control<QPushButton>(w, QStringLiteral("cmdOptions_1"))->click();  // Select
            });
            ui::screens().script(screen, [&caseRate](QWidget* w) {
                if (!caseRate.isEmpty()) control<QPushButton>(w, QStringLiteral("cmdLookPackage0"))->click();
                control<QPushButton>(w, QStringLiteral("cmdSave"))->click();
            });
            ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
            const QStringList told = toldBesidesLateReminder(key);
            QVERIFY2(told.isEmpty(), qPrintable(screen + QStringLiteral(": ") + told.join(QLatin1Char('|'))));
            QCOMPARE(snapshot(QStringLiteral("Medicare.tbMedActual"), key, {QStringLiteral("UserID")}),
                     QStringList{"UserID=" + kAdmin});  // saved
            QCOMPARE(snapshot(QStringLiteral("Medicare.tbMedActual"), key, kComputed), before);
        }
        if (count(QStringLiteral("Medicare.tbMedPatient"), key) == 1) {
            const auto saved = [&key] {
                return snapshot(QStringLiteral("Medicare.tbMedClaim"), key, kCharges) +
                       snapshot(QStringLiteral("Medicare.tbMedPatient"), key, kHeader) +
                       snapshot(QStringLiteral("Medicare.tbMedConfinementInfo"), key,
                                {QStringLiteral("PatientDisposition")});
            };
            const QStringList before = saved();
            const QString screen =
                claimkey::isDirectFiling(key) ? QStringLiteral("frmDirect") : claimperiod::entryScreen(period);
            ui::screens().script(screen,
                                 [](QWidget* w) { control<QPushButton>(w, QStringLiteral("cmdSave"))->click(); });
            ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
            const QStringList told = toldBesidesLateReminder(key);
            QVERIFY2(told.isEmpty(), qPrintable(screen + QStringLiteral(": ") + told.join(QLatin1Char('|'))));
            QCOMPARE(saved(), before);
        }
    }

    // What a clerk reads of each entered demo claim, worked out by hand from its admission, charges and
    // case rate: the entry screen's condition and Claim Form 2 as the Posted list prints it (the patient's
    // age at admission, the confinement's disposition, the charges and the insurer's share by category
    // with their totals, the attending physician).
    void eachDemoClaimPrintsItsFacts_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("disposition");  // the all-case-rates forms' ("" on the older forms)
        // room and board, drugs, X-ray/laboratory/others, O.R., outside
        QTest::addColumn<QStringList>("charges");
        QTest::addColumn<QStringList>("insurer");
        QTest::addColumn<QString>("totalCharges");
        QTest::addColumn<QString>("totalInsurer");
        QTest::addColumn<QString>("physician");
        const QString none = QStringLiteral("0.00");
        // the first schedule: room and board at 300.00 a day for 4 days, drugs and others up to their
        // ceilings (2,700.00, 1,800.00); out-patient: no room
        QTest::newRow("first schedule, in-patient")
            << "0806000101"
            << "33"
            << "" << QStringList{"1,500.00", "2,200.00", "900.00", none, none}
            << QStringList{"1,200.00", "2,200.00", "900.00", none, none} << "4,600.00"
            << "4,300.00"
            << "n/a";
        QTest::newRow("first schedule, out-patient") << "080700201B"
                                                     << "33"
                                                     << "" << QStringList{none, "300.00", "450.00", none, none}
                                                     << QStringList{none, "300.00", "450.00", none, none} << "750.00"
                                                     << "750.00"
                                                     << "n/a";
        // the dated rates: room and board at 500.00 a day for 4 days, drugs and others under their
        // ceilings (4,200.00, 3,200.00)
        QTest::newRow("dated rates, in-patient")
            << "1003000102"
            << "19"
            << "" << QStringList{"2,000.00", "1,850.00", "1,200.00", none, none}
            << QStringList{"2,000.00", "1,850.00", "1,200.00", none, none} << "5,050.00"
            << "5,050.00"
            << "n/a";
        QTest::newRow("dated rates, out-patient") << "100600201B"
                                                  << "19"
                                                  << "" << QStringList{none, "350.00", "600.00", none, none}
                                                  << QStringList{none, "350.00", "600.00", none, none} << "950.00"
                                                  << "950.00"
                                                  << "n/a";
        // all case rates: the case rate's hospital share over the charges in proportion to them (the
        // ratio to two decimals): asthma 6,300.00 over 5,000/2,800/950 at .57/.32/.11; chronic kidney
        // disease 9,900.00 over 6,000/4,100/2,200 at .49/.33/.18; a hemodialysis session 2,250.00 over
        // drugs 1,450 and O.R. 2,600 at .36/.64
        QTest::newRow("all case rates, in-patient (asthma)")
            << "2609000101"
            << "51"
            << "I" << QStringList{"5,000.00", "2,800.00", "950.00", none, none}
            << QStringList{"3,591.00", "2,016.00", "693.00", none, none} << "8,750.00"
            << "6,300.00"
            << "REYES, JOSE A.";
        QTest::newRow("all case rates, in-patient (kidney disease)")
            << "2610000104"
            << "64"
            << "I" << QStringList{"6,000.00", "4,100.00", "2,200.00", none, none}
            << QStringList{"4,851.00", "3,267.00", "1,782.00", none, none} << "12,300.00"
            << "9,900.00"
            << "REYES, JOSE A.";
        QTest::newRow("all case rates, visit (hemodialysis)")
            << "261200201B"
            << "64"
            << "I" << QStringList{none, "1,450.00", none, "2,600.00", none}
            << QStringList{none, "810.00", none, "1,440.00", none} << "4,050.00"
            << "2,250.00"
            << "REYES, JOSE A.";
    }
    void eachDemoClaimPrintsItsFacts() {
        QFETCH(QString, key);
        QFETCH(QString, age);
        QFETCH(QString, disposition);
        QFETCH(QStringList, charges);
        QFETCH(QStringList, insurer);
        QFETCH(QString, totalCharges);
        QFETCH(QString, totalInsurer);
        QFETCH(QString, physician);
        namespace field = printing::cf2::field;

        // the entry screen opens on the claim discharged
        const QString entry = claimperiod::entryScreen(claimperiod::periodOf(mdlMembers::GetAdmissionDate(key)));
        bool discharged = false;
        ui::screens().script(entry, [&discharged](QWidget* w) {
            discharged = control<QRadioButton>(w, QStringLiteral("optCondition0"))->isChecked();
        });
        ui::screens().open(entry, {{QStringLiteral("IdNum"), key}});
        QVERIFY(discharged);
        scripted::recorder().clear();

        // Claim Form 2 as the Posted list prints it
        const QMap<int, QString> form = claimForm2Fields(key);
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(form.value(field::PatientAge), age);
        QCOMPARE(form.value(field::DateOfDeath), QString("n/a"));
        if (!disposition.isEmpty()) QCOMPARE(form.value(field::Disposition), disposition);
        QStringList chargesPrinted, insurerPrinted;
        for (int i = 0; i < 5; ++i) {
            chargesPrinted << form.value(field::at(field::ActualCharges, i));
            insurerPrinted << form.value(field::at(field::HospitalClaim, i));
        }
        QCOMPARE(chargesPrinted, charges);
        QCOMPARE(insurerPrinted, insurer);
        QCOMPARE(form.value(field::TotalActualCharges), totalCharges);
        QCOMPARE(form.value(field::TotalHospitalClaim), totalInsurer);
        QCOMPARE(form.value(field::at(field::PhysicianBlock, field::DoctorName)), physician);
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
        // the statement of account's total of the bill's charges (its lines less the hospital claim):
        // 1,500.00 + 2,200.00 + 900.00; 450.00 + 300.00; 600.00 + 350.00; 4,000.00 + 3,250.50 + 650.00 + 420.00
        QTest::addColumn<QString>("statementTotal");
        QTest::newRow("first schedule, in-patient") << "0806000101"
                                                    << "frmOldEntry"
                                                    << "frmMedComputation"
                                                    << "DELA CRUZ"
                                                    << "06/10/2008"
                                                    << "4"
                                                    << "4300.00"
                                                    << ""
                                                    << ""
                                                    << "optAll4"
                                                    << "4,600.00";
        QTest::newRow("first schedule, out-patient") << "080700201B"
                                                     << "frmOldEntry"
                                                     << "frmMedComputationOP"
                                                     << "DELA CRUZ"
                                                     << "07/02/2008"
                                                     << ""
                                                     << "750.00"
                                                     << ""
                                                     << ""
                                                     << "optAll4"
                                                     << "750.00";
        QTest::newRow("dated rates and new forms, out-patient") << "100600201B"
                                                                << "frmEntry"
                                                                << "frmMedComputationOPNew"
                                                                << "SANTOS"
                                                                << "06/07/2010"
                                                                << ""
                                                                << "950.00"
                                                                << ""
                                                                << ""
                                                                << "optAll4"
                                                                << "950.00";
        QTest::newRow("all case rates, in-patient") << "2612000101"
                                                    << "frmEntryACR"
                                                    << "frmMedComputationACR"
                                                    << "DELA CRUZ"
                                                    << "12/01/2026"
                                                    << "4"
                                                    << "8320.50"
                                                    << "J18.9"
                                                    << "1021"
                                                    << "optAll3"
                                                    << "8,320.50";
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
        QFETCH(QString, statementTotal);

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
        QCOMPARE(shown(), QStringLiteral("Record Saved !!!     "));
        const QDate today = db::shared().serverTime().date();
        const db::Recordset transmitted = claimRow(key);
        // the counter's next number, after the demo's transmittals 1 to 3
        QCOMPARE(transmitted.text("TransmittalNum"), QString("4"));
        QCOMPARE(transmitted.integer("TagTransmittal"), 1);
        QCOMPARE(transmitted.date("TransDate"), today);
        QCOMPARE(count(QStringLiteral("Medicare.tbMedTransmittal"), key), 1);
        // the demo hospital's code, the day and the transmittal's number
        QCOMPARE(xmlNumber, QStringLiteral("300123") + today.toString(QStringLiteral("yyMMdd")) + QStringLiteral("4"));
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

        // 7. the claim's statement of account as the clerk prints it: the claim selected on its page of
        // the main window (an admission among its patient's confinements on the Discharge page, a visit
        // on the Out-Patient page) and "Statement of Accounts" pressed on the toolbar, to the PDF file
        // the clerk names
        const QString soa = folder->filePath(key + QStringLiteral("-soa.pdf"));
        scripted::recorder().fileNames.enqueue(soa);
        QVector<QVector<QStringList>> statement;
        ui::screens().script(QStringLiteral("frmView"), [&statement](QWidget* w) {
            statement = control<report::ReportViewer>(w, QStringLiteral("CRViewer1"))->document()->lines();
            control<QPushButton>(w, QStringLiteral("cmdPrint"))->click();
        });
        frmMedicare* main = road::openMainWindow();
        QVERIFY(road::selectClaim(main, claimkey::isInPatient(key) ? 2 : 1, key));
        road::pressToolbarButton(main, 9);
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(road::printedRow(statement, QStringLiteral("Patient:")).value(1).section(QLatin1Char(','), 0, 0),
                 lastName);
        QCOMPARE(road::printedRow(statement, QStringLiteral("Hosp. No.:")).value(3), admitted);
        QCOMPARE(road::printedRow(statement, QStringLiteral("TOTAL CHARGES")),
                 (QStringList{QStringLiteral("TOTAL CHARGES"), statementTotal}));
        QVERIFY2(isPdf(soa), qPrintable(soa));
    }
};

PHIC_TEST(tst_RoadTest)
#include "tst_RoadTest.moc"
