// Report 1, the statement of account of a claim: the charges work rows and the printed statement.
#include "Connection.h"
#include "Fixture.h"
#include "PrintingFixture.h"
#include "Report.h"
#include "ReportViewer.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmView.h"

#include <QTest>

using namespace printingfixture;

namespace {
// Reads the user's rows for all claims, not just one, so a test also sees what is left over from
// another claim. Ordering by Position and then Description fixes the order within a category, and
// Money's plain text gives amounts such as "3000.00" that compare exactly.
QStringList workRows(const QString& user) {
    QStringList out;
    const db::Recordset rs = db::shared().query(
        "SELECT IDNum, Position, Description, Amount FROM REPORTS.rpt_Charges WHERE UserID = ? ORDER BY Position, "
        "Description",
        {user});
    for (int i = 0; i < rs.rowCount(); ++i)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(rs.at(i, 0).toString(), rs.at(i, 1).toString(), rs.at(i, 2).toString(),
                        Money::fromVariant(rs.at(i, 3)).toPlain());
    return out;
}
}  // namespace

class tst_Report1 : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test slot, so no test may count on rows prepared by an
    // earlier one.
    void init() { start(); }

    void workRowsHoldTheClaimsChargesByCategory() {
        inpatientClaim();
        prepareCharges("240001", "U1");
        // Position sorts as text, which puts "D" after "4"; within position 2, AMOX comes before
        // PARA500 by description.
        QCOMPARE(workRows("U1"),
                 QStringList({"240001 1 ROOM AND BOARD 3000.00", "240001 2 AMOX 120.00", "240001 2 PARA500 55.50",
                              "240001 3 CBC 350.00", "240001 4 ORFEE 5000.00", "240001 D DR. JOSE RIZAL 8000.00"}));
        // another user's rows of the same claim are their own; clearing takes only the user's rows of the claim
        prepareCharges("240001", "U2");
        // The same procedure for another claim adds to the user's rows instead of replacing them:
        // 6 rows of 240001 and 1 of 240009 make the 7 expected below. If the repeated call for
        // 240001 doubled its rows, there would be 13.
        db::shared().call("Medicare..Medic_ChargesPatient", {"240009", "U1"});
        db::shared().call("Medicare..Medic_ChargesPatient", {"240001", "U1"});  // again: replaced, not doubled
        QCOMPARE(workRows("U1").size(), 7);
        db::shared().call("Medicare..Medic_ChargesClearTable", {"240001", "U1"});
        QCOMPARE(workRows("U1"), QStringList({"240009 3 CBC 999.99"}));
        QCOMPARE(workRows("U2").size(), 6);
    }

    void statementListsTheChargesByCategoryWithTotals() {
        inpatientClaim();
        prepareCharges("240001", "U1");
        prepareCharges("240001", "U2");
        // Makes U2's rows of the same claim differ from U1's. A report that ignored UserID would
        // add six charges of 1.00 and total 16,531.50 instead of 16,525.50.
        db::shared().execute("UPDATE REPORTS.rpt_Charges SET Amount = 1 WHERE UserID = 'U2'");
        QString caption;
        QVector<QVector<QStringList>> lines;
        // A failed QVERIFY in the callback returns from the callback only, not from the test. The
        // results are therefore copied out and compared after openView returns.
        openView({{"WhatReport", 1}, {"IdNum", "240001"}, {"UserID", "U1"}}, [&](frmView* v) {
            caption = v->windowTitle();
            QVERIFY(viewerOf(v)->isViewing());
            lines = viewerOf(v)->document()->lines();
        });
        QVERIFY(scripted::recorder().shown.isEmpty());
        QCOMPARE(caption, QString("Statement of Accounts"));
        // Must precede lines[0]: if the viewer was not viewing, lines is still empty and the test
        // stops here.
        QCOMPARE(lines.size(), 1);
        const QVector<QStringList>& page = lines[0];
        // under the hospital's name and address, the claim and its patient
        QCOMPARE(page[0], QStringList({"TEST GENERAL HOSPITAL"}));
        QCOMPARE(page[1], QStringList({"1 MAIN ST, CEBU CITY"}));
        QCOMPARE(page[2], QStringList({"STATEMENT OF ACCOUNT"}));
        QCOMPARE(page[3], QStringList({"Patient:", "DELA CRUZ, JUAN SANTOS", "Adm. No.:", "240001"}));
        QCOMPARE(page[4], QStringList({"Hosp. No.:", "H-77", "Admitted:", "03/01/2024"}));
        QCOMPARE(page[5], QStringList({"Discharged:", "03/04/2024"}));
        // each category with its lines and its total; credits are not charges
        const QVector<QStringList> body = page.mid(7, 21);
        // Rows are compared by fixed index, 7 to 27 here, so a line added higher on the page
        // shifts every later check. A category's total line counts its charges, not their
        // quantities: the drugs show 2 for quantities of 12.00 and 10.00, and 120.00 + 55.50 =
        // 175.50.
        QCOMPARE(body, (QVector<QStringList>{{"ROOM AND BOARD"},
                                             {"R1", "ROOM AND BOARD", "3.00", "3,000.00"},
                                             {"Total ROOM AND BOARD", "1", "3,000.00"},
                                             {"DRUGS AND MEDICINES"},
                                             {"P2", "AMOX", "12.00", "120.00"},
                                             {"P1", "PARA500", "10.00", "55.50"},
                                             {"Total DRUGS AND MEDICINES", "2", "175.50"},
                                             {"X-RAY, LABORATORY AND OTHERS"},
                                             {"L1", "CBC", "1.00", "350.00"},
                                             {"Total X-RAY, LABORATORY AND OTHERS", "1", "350.00"},
                                             {"OPERATING ROOM"},
                                             {"O1", "ORFEE", "1.00", "5,000.00"},
                                             {"Total OPERATING ROOM", "1", "5,000.00"},
                                             {"PROFESSIONAL FEES"},
                                             {"F1", "DR. JOSE RIZAL", "1.00", "8,000.00"},
                                             {"Total PROFESSIONAL FEES", "1", "8,000.00"},
                                             {"TOTAL CHARGES", "16,525.50"},
                                             {"SUMMARY OF CHARGES"},
                                             {"Category", "Items", "Amount"},
                                             {"ROOM AND BOARD", "1", "3,000.00"},
                                             {"DRUGS AND MEDICINES", "2", "175.50"}}));
        // The summary must agree with the detail above: 1 + 2 + 1 + 1 + 1 = 6 items, and the five
        // category totals add up to the same 16,525.50.
        QCOMPARE(page.mid(29, 3), (QVector<QStringList>{{"OPERATING ROOM", "1", "5,000.00"},
                                                        {"PROFESSIONAL FEES", "1", "8,000.00"},
                                                        {"TOTAL", "6", "16,525.50"}}));
        QCOMPARE(page[32], QStringList({"Prepared by: TINA TESTER"}));  // the user by name, as the letters name them
    }

    void outPatientStatementShowsTheDates() {
        outpatientVisit();
        prepareCharges("240002B", "U1", true);
        QStringList texts;
        openView({{"WhatReport", 1}, {"IdNum", "240002B"}, {"UserID", "U1"}},
                 [&](frmView* v) { texts = viewerOf(v)->document()->texts(1); });
        // Each string must equal a whole printed item, wherever it stands on the page; the second
        // argument of QVERIFY2 names the one that is absent.
        for (const char* s :
             {"03/05/2024", "03/06/2024", "X1", "850.00", "Total X-RAY, LABORATORY AND OTHERS", "1,250.00"})
            QVERIFY2(texts.contains(s), s);
    }

    // Leaves out prepareCharges on purpose. The claim has charges, but the statement takes them
    // from the work rows alone, so it still prints the claim number with a total of zero.
    void aClaimWithoutWorkRowsPrintsAnEmptyStatement() {
        inpatientClaim();
        QStringList texts;
        openView({{"WhatReport", 1}, {"IdNum", "240001"}, {"UserID", "U1"}},
                 [&](frmView* v) { texts = viewerOf(v)->document()->texts(1); });
        QVERIFY(scripted::recorder().shown.isEmpty());
        QVERIFY(texts.contains("240001"));
        QVERIFY(texts.contains("TOTAL CHARGES"));
        QVERIFY(texts.contains("0.00"));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this source file, not
// in a header.
PHIC_TEST(tst_Report1)
#include "tst_Report1.moc"
