// The maternity care package record as its save stores it (Medic_SaveMaternity: the LMP a date, the
// visit dates a list) prints on the maternity care page of Claim Form 3.
#include "CatalogueFixture.h"
#include "Connection.h"
#include "Document.h"
#include "Fixture.h"
#include "PrintingFixture.h"
#include "ReportViewer.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmView.h"

#include <QTest>

using namespace printingfixture;
using namespace cataloguefixture;

class tst_MaternityPrint : public QObject {
    Q_OBJECT
private slots:
    // start() comes before the claims are added, as in the other printing tests; the saved record
    // below belongs to claim 240001.
    void init() {
        start();
        catalogueClaims();
    }

    void theSavedRecordPrintsOnTheMaternityPage() {
        // The arguments are matched by position, so an entry added or dropped shifts all that
        // follow. Lists travel as one text with semicolons between the entries, and an empty entry
        // keeps its place: "09/01/23;;;;;;;;;;" fills the first visit only.
        QVariantList args{"240001",
                          QDateTime(QDate(2023, 8, 1), QTime(0, 0)),  // initial consultation
                          "1",
                          "1",
                          QDateTime(QDate(2023, 6, 20), QTime(0, 0)),  // LMP
                          "13",
                          "2;1;1;0;0;1",
                          "000000001",
                          "00000000000",
                          "PREGNANCY UTERINE",
                          "1",
                          QDateTime(QDate(2024, 3, 27), QTime(0, 0)),
                          "09/01/23;;;;;;;;;;",
                          "38;;;;;;;;;;",
                          ";;;;;;;;;;",
                          ";;;;;;;;;;",
                          ";;;;;;;;;;",
                          ";;;;;;;;;;",
                          ";;;;;;;;;;",
                          QDateTime(QDate(2024, 3, 2), QTime(14, 35)),  // delivery
                          "G2P1",
                          "38",
                          "NSD",
                          "CEPHALIC",
                          "ALIVE",
                          "F",
                          "3100",
                          "9",
                          QDateTime(QDate(2024, 3, 9), QTime(0, 0)),
                          QDateTime(QDate(2024, 3, 4), QTime(9, 5)),
                          "1000000",
                          ";;;;;;",
                          -1,
                          "NURSE"};
        // Saving through the procedure, not by a direct insert, makes the test cover the stored
        // form of the values as well as the printing.
        db::shared().call("Medicare..Medic_SaveMaternity", args);
        QStringList texts;
        openView({{"WhatReport", 64}, {"ReportType", 3}, {"IdNum", "240001"}},
                 [&](frmView* v) { texts = viewerOf(v)->document()->dumpLines(); });
        // No message box may have come up while the page was opened.
        QCOMPARE(scripted::recorder().texts(), QStringList{});
        // The row must hold the label and this value and nothing else. The date passed as June 20,
        // 2023 at midnight comes out as 06/20/2023, without a time.
        QCOMPARE(rowTexts(texts, "2. Last menstrual period:"),
                 QStringList({"2. Last menstrual period:", "06/20/2023"}));
        // The delivery was saved with its time, 14:35, but this row carries the date alone.
        QCOMPARE(rowTexts(texts, "6. Date of delivery:"), QStringList({"6. Date of delivery:", "03/02/2024"}));
        QCOMPARE(rowTexts(texts, "7. Manner of delivery:"), QStringList({"7. Manner of delivery:", "NSD"}));
    }
};

PHIC_TEST(tst_MaternityPrint)
#include "tst_MaternityPrint.moc"
