// The forms a clerk sends for the demo hospital's own claims, as it is seeded: the billing lines by
// category (the demo's lettered revenue groups), Claim Form 2 of a posted claim printed from the main
// window (condition, charges per category, Total PhilHealth, age), the statement of account of a posted
// claim and the boxes of the forms without ICD-10 codes. Every figure is worked by hand from demo.sql.
#include "CatalogueFixture.h"
#include "ClaimForm2Fixture.h"
#include "ClaimForm2Print.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Fonts.h"
#include "Globals.h"
#include "PrintingFixture.h"
#include "Report.h"
#include "ReportViewer.h"
#include "Scripted.h"
#include "Setup.h"
#include "TestMain.h"
#include "frmView.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTest>

using cf2fixture::field;
using printing::PrintClaimForm2;

namespace {

/// The Claim Form 2 tests' program, on the demo hospital's rows in place of the fixture's hospital.
void startOnTheDemo() {
    cf2fixture::start();
    for (const char* table : {"Medicare.tbMedHospital", "Patient_Data.tbHospitalInfo",
                              "Build_File.tbcoBuildFileSetting", "Medicare.tbMedType", "Medicare.tbMedSignatory"})
        db::shared().execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    database::loadDemoData(db::shared());
    g().FormsImplementationDate = QDate(2009, 4, 5);
    g().ACRFormsImplementationDate = QDate(2011, 9, 1);
    g().ServerDate = QDateTime(QDate(2026, 12, 16), QTime(9, 0));
}

/// The user's charge work rows of a claim by category, "category amount".
QStringList workTotals(const QString& table, const QString& key) {
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT Position, SUM(Amount) AS Total FROM %1 WHERE IDNum = ? AND UserID = 'U1' "
                       "GROUP BY Position ORDER BY Position")
            .arg(table),
        {key});
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i)
        out << rs.at(i, 0).toString() + QLatin1Char(' ') + Money::fromVariant(rs.at(i, 1)).toPlain();
    return out;
}

/// Claim Form 2 of a claim as the main window prints it: the claim opened, the standard layout.
cf2fixture::Page printedForm(const QString& key) {
    cf2fixture::pages().clear();
    if (!ClaimLibrary().OpenClaim(key)) return {};
    PrintClaimForm2(key, 3, false);
    return cf2fixture::pages().value(0);
}

QStringList fields(const cf2fixture::Page& page, const QList<int>& numbers) {
    QStringList out;
    for (int n : numbers) out << field(page, n);
    return out;
}

}  // namespace

class tst_DemoClaimForms : public QObject {
    Q_OBJECT
private slots:
    void init() { startOnTheDemo(); }

    // 2612000101: WARD 4,000.00 (RB, group R), CEFTRIAXONE 3,250.50 (PH, D), CHEST PA 650.00 (XR, X) and
    // CBC 420.00 (LB, L): room and board, drugs, and 1,070.00 of X-ray, laboratory and others
    void billingLinesByCategory() {
        db::shared().call(QStringLiteral("Medicare..Medic_AutoComputeCharges"), {"2612000101", "U1"});
        QCOMPARE(workTotals(QStringLiteral("REPORTS.rpt_ChargeWork"), "2612000101"),
                 QStringList({"1 4000.00", "2 3250.50", "3 1070.00"}));
        // 2612000102: the O.R. fee of 12,000.00 is the operating room's
        db::shared().call(QStringLiteral("Medicare..Medic_AutoComputeCharges"), {"2612000102", "U1"});
        QCOMPARE(workTotals(QStringLiteral("REPORTS.rpt_ChargeWork"), "2612000102"),
                 QStringList({"1 7500.00", "2 2180.00", "3 180.00", "4 12000.00"}));
        // the charges statement groups the same lines the same way: the WARD line under room and board
        printingfixture::prepareCharges(QStringLiteral("2612000101"), QStringLiteral("U1"));
        QCOMPARE(workTotals(QStringLiteral("REPORTS.rpt_Charges"), "2612000101"),
                 QStringList({"1 4000.00", "2 3250.50", "3 1070.00"}));
        QStringList texts;
        printingfixture::openView({{"WhatReport", 1}, {"IdNum", "2612000101"}, {"UserID", "U1"}},
                                  [&](frmView* v) { texts = printingfixture::viewerOf(v)->document()->dumpLines(); });
        const double ward = cataloguefixture::yOf(texts, QStringLiteral("WARD"));
        QVERIFY(ward > cataloguefixture::yOf(texts, QStringLiteral("ROOM AND BOARD")));
        QVERIFY(ward < cataloguefixture::yOf(texts, QStringLiteral("Total ROOM AND BOARD")));
    }

    // the posted claim 2609000101 (asthma, case rate J45.9 of package 1023), printed from the main window
    // before any entry screen saved its charges: its saved computation's charges, 5,000.00 + 2,800.00 +
    // 950.00 = 8,750.00 actual, 3,591.00 + 2,016.00 + 693.00 = 6,300.00 PhilHealth
    void chargesOfAClaimNoEntryScreenSaved() {
        const cf2fixture::Page page = printedForm(QStringLiteral("2609000101"));
        QCOMPARE(page.file, QString("NewClaimForm2ACR.rpt"));
        QCOMPARE(fields(page, {30, 31, 32, 33, 34, 45}),
                 QStringList({"5,000.00", "2,800.00", "950.00", "0.00", "0.00", "8,750.00"}));
        QCOMPARE(fields(page, {35, 36, 37, 38, 39}), QStringList({"3,591.00", "2,016.00", "693.00", "0.00", "0.00"}));
        // once the claim's charges are saved (as the entry screen's print saves them) the form is the same
        comp::ClaimStore& store = ClaimLibrary();
        QVERIFY(store.OpenClaim(QStringLiteral("2609000101")));
        store.SaveClaim();
        QCOMPARE(
            db::shared()
                .query(QStringLiteral("SELECT ActualRoomBoard FROM Medicare.tbMedClaim WHERE IDNum = '2609000101'"))
                .money(QStringLiteral("ActualRoomBoard")),
            Money::fromCentavos(500000));
        const cf2fixture::Page again = printedForm(QStringLiteral("2609000101"));
        QCOMPARE(again.fields, page.fields);
    }

    // the "(Old)" forms of the same claim, from the main window: the same charges and the final diagnosis;
    // without the codes no diagnosis row and no case
    void oldFormsOfAClaimNoEntryScreenSaved_data() {
        QTest::addColumn<int>("format");
        QTest::newRow("standard (old)") << 1;
        QTest::newRow("pre-printed (old)") << 2;
    }
    void oldFormsOfAClaimNoEntryScreenSaved() {
        QFETCH(int, format);
        cf2fixture::pages().clear();
        QVERIFY(ClaimLibrary().OpenClaim(QStringLiteral("2609000101")));
        PrintClaimForm2(QStringLiteral("2609000101"), format, false);
        const cf2fixture::Page page = cf2fixture::pages().value(0);
        QCOMPARE(fields(page, {30, 31, 32, 35, 36, 37}),
                 QStringList({"5,000.00", "2,800.00", "950.00", "3,591.00", "2,016.00", "693.00"}));
        QCOMPARE(field(page, 51), QString("BRONCHIAL ASTHMA"));
        for (const int n : {52, 74, 75, 76, 77, 78, 79, 86, 91})
            for (const QString& given : page.fields)
                QVERIFY2(!given.startsWith(QString::number(n) + '='), qPrintable(given));
    }

    // the all-case-rates claim's Total PhilHealth is the computation's share, not a package looked up by
    // its case-rate code; the same whether or not the claim's charges were saved
    void totalPhilHealthOfAnAllCaseRatesClaim() {
        QCOMPARE(field(printedForm(QStringLiteral("2609000101")), 46), QString("6,300.00"));
        ClaimLibrary().OpenClaim(QStringLiteral("2609000101"));
        ClaimLibrary().SaveClaim();
        QCOMPARE(field(printedForm(QStringLiteral("2609000101")), 46), QString("6,300.00"));
        // 2610000104: 4,851.00 + 3,267.00 + 1,782.00
        QCOMPARE(field(printedForm(QStringLiteral("2610000104")), 46), QString("9,900.00"));
    }

    // a claim stored without a condition is a discharge: no date of death; only "E" prints one
    void conditionOnTheForm() {
        QCOMPARE(field(printedForm(QStringLiteral("2609000101")), 29), QString("n/a"));
        db::shared().execute(
            QStringLiteral("UPDATE Medicare.tbMedPatient SET Condition = 'E' WHERE IDNum = '2609000101'"));
        QCOMPARE(field(printedForm(QStringLiteral("2609000101")), 29), QString("09/07/2026"));
    }

    // the age at admission: JUAN DELA CRUZ, born 05/14/1975, admitted 09/02/2026, is 51; the direct
    // filing of GRACE O'CONNOR has no hospital number, so no birth date: the age her claim stores, 38
    void ageAtAdmission() {
        QCOMPARE(field(printedForm(QStringLiteral("2609000101")), 21), QString("51"));
        const cf2fixture::Page direct = printedForm(QStringLiteral("2612000105D"));
        QCOMPARE(direct.file, QString("NewClaimForm2ACR.rpt"));
        QCOMPARE(field(direct, 21), QString("38"));
        // born 06/10/2026 and admitted 09/02/2026: two full months
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbMaster SET BirthDate = ? WHERE HospNum = '000101'"),
                             {QDateTime(QDate(2026, 6, 10), QTime(0, 0))});
        QCOMPARE(field(printedForm(QStringLiteral("2609000101")), 21), QString("M2"));
    }

    // the statement of account of the posted claim: its patient, its stay and its total. Its bill: room
    // and board 5,000.00, drugs 2,800.00, X-ray 350.00 and laboratory 600.00 (its hospital claim, SS, is a
    // credit, not a charge); PhilHealth pays the hospital 3,591.00 + 2,016.00 + 693.00 and the physician
    // 2,700.00: the case rate's 9,000.00
    void statementOfAPostedClaim() {
        QStringList texts;
        printingfixture::openView({{"WhatReport", 58}, {"ReportType", 2}, {"IdNum", "2609000101"}},
                                  [&](frmView* v) { texts = printingfixture::viewerOf(v)->document()->dumpLines(); });
        QCOMPARE(scripted::recorder().texts(), QStringList{});
        QCOMPARE(cataloguefixture::rowTexts(texts, "Patient:"),
                 QStringList({"Patient:", "DELA CRUZ, JUAN PEREZ", "Adm. No.:", "2609000101"}));
        QCOMPARE(cataloguefixture::rowTexts(texts, "Admitted:"),
                 QStringList({"Admitted:", "09/02/2026 09:00 AM", "Age:", "51"}));
        QCOMPARE(cataloguefixture::rowTexts(texts, "Discharged:").mid(0, 2),
                 QStringList({"Discharged:", "09/07/2026 03:00 PM"}));
        QCOMPARE(cataloguefixture::rowTexts(texts, "TOTAL"), QStringList({"TOTAL", "8,750.00", "9,000.00"}));
    }

    // the standard form without ICD-10 codes (format 1) has a box only for the values it names
    void formsWithoutCodesBoxOnlyNamedValues() {
        const QString file = QStringLiteral("NewClaim.rpt");
        report::Report& r = printing::openClaimFormReport(file);
        QCOMPARE(r.parameterFields().size(), 215);  // every position is still declared
        const QStringList texts = r.layout().texts(1);
        QVERIFY(texts.contains(QStringLiteral("46 Total PhilHealth")));
        for (const QString& t : texts) QVERIFY2(!t.endsWith(QLatin1String(" Entry")), qPrintable(t));
        printing::CrReport().reset();
    }

    // The disposition options of the all-case-rates form: each caption whole at its size beside its tick
    // box, clear of the next option's box, on paper and on a screen of 96 dots an inch alike (where small
    // type is drawn wider)
    void theDispositionCaptionsPrintWholeBesideTheirBoxes() {
        const cf2fixture::Page page = printedForm(QStringLiteral("2609000101"));
        QCOMPARE(page.file, QString("NewClaimForm2ACR.rpt"));
        const QStringList captions{"Improved",  "Recovered", "Home/Discharged Against Medical Advise",
                                   "Absconded", "Expired",   "Transferred/Referred"};
        QVector<report::Item> items;
        for (const QString& caption : captions)
            for (const report::Item& it : page.first.items)
                if (it.kind == report::Item::Kind::Text && it.text == caption) items << it;
        QCOMPARE(items.size(), captions.size());
        for (int i = 0; i < items.size(); ++i) {
            const report::Item& it = items[i];
            QCOMPARE(it.font.size, 5.0);  // neither set smaller nor wrapped
            for (const int dpi : {96, 1200}) {
                QImage device(1, 1, QImage::Format_Mono);
                device.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
                device.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
                const double width =
                    QFontMetricsF(report::drawnFont(it.font, it.font.size), &device).horizontalAdvance(it.text) * 72 /
                    dpi;
                QVERIFY2(width <= it.rect.width(),
                         qPrintable(QStringLiteral("\"%1\" is %2pt wide at %3 dots an inch in %4pt")
                                        .arg(it.text)
                                        .arg(width)
                                        .arg(dpi)
                                        .arg(it.rect.width())));
            }
            // the next option's tick box lies beyond the caption's room
            if (i + 1 < items.size()) QVERIFY(it.rect.right() < items[i + 1].rect.left() - 72 * 0.08);
        }
    }

    // The transmittal letter names each claim's case-rate package by its code, not by the number of its
    // row in the package table: the kidney claim 2610000104 is staged under package 1028, N18.5
    void theLetterNamesThePackageByItsCode() {
        db::shared().execute(
            QStringLiteral("INSERT INTO Medicare.Medic_DumpTransmittal (IdNum, PatientName, MemberName, PackageID, "
                           "TrackingNumber, isRefiled, MemberType, UserID) VALUES ('2610000104', 'VILLANUEVA, ROSA C', "
                           "'', '1028', '261025000104', '0', '5', 'U1')"));
        const std::unique_ptr<report::Report> letter =
            report::Report::open(printingfixture::home() + QStringLiteral("/Reports/TEST/Transmittal5.rpt"));
        letter->findParameter(QStringLiteral("@STRUSERID"))->addCurrentValue(QStringLiteral("U1"));
        QStringList row;
        for (const QStringList& line : letter->layout().lines().value(0))
            if (line.contains(QStringLiteral("2610000104"))) row = line;
        QVERIFY2(row.contains(QStringLiteral("N18.5")), qPrintable(row.join(QLatin1Char('|'))));
        QVERIFY(!row.contains(QStringLiteral("1028")));
    }
};

PHIC_TEST(tst_DemoClaimForms)
#include "tst_DemoClaimForms.moc"
