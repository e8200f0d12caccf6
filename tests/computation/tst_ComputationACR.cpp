// The in-patient all-case-rates computation screen: opening fixture claims (header, days, charges,
// saved case rates, flags), a case rate picked through a scripted search, priced and distributed,
// and the client variants of the pricing.
#include "Child.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedComputationACR.h"
#include "mdlMembers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

/// The case-rate search as the computation screen meets it: opened by name with strCase, strPatType
/// and the claim's table suffix; ICDRVSCode is the code of its last pick.
class LookUpStandIn : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString strCase MEMBER strCase)
    Q_PROPERTY(QString strPatType MEMBER strPatType)
    Q_PROPERTY(QString txtOld MEMBER txtOld)
    Q_PROPERTY(QString ICDRVSCode MEMBER ICDRVSCode)
public:
    // Because these are properties of the screen, the host can set them by name when the
    // computation screen opens the search. `txtOld` takes the suffix of the claim's case-rate
    // table, "20120101" in the dated test.
    QString strCase, strPatType, txtOld, ICDRVSCode;
};

namespace {

using computationtest::kUser;

using computationtest::column;

// Opens the claim without showing the screen, unlike computationtest::open, which is why that one
// is not brought in by a using line. Tests that check isVisible() or send keys call show()
// themselves.
frmMedComputationACR* open(const QString& key) {
    return computationtest::openScreen<frmMedComputationACR>(QStringLiteral("frmMedComputationACR"), key);
}

using computationtest::caseRate;
using computationtest::charges;
using computationtest::pick;

/// Scripts the search to pick that case rate (or to close without a pick when `code` is empty); as
/// the search does, it leaves Save enabled exactly while the claim has no first case rate saved.
void scriptSearch(int slot, const QString& packageId, const QString& code, const QString& name, double fee,
                  int repetitions) {
    // The values are captured by copy because the script runs later, when the search command is
    // clicked and this function has already returned.
    ui::screens().script(QStringLiteral("frmLookUp"), [=](QWidget* w) {
        // The widget handed to the script is the search, so the computation screen that receives
        // the pick has to be fetched from the host by name.
        auto* s = qobject_cast<frmMedComputationACR*>(ui::screens().screen(QStringLiteral("frmMedComputationACR")));
        if (code.isEmpty()) return;
        // The code is set on the search as well as on the computation screen: after the search
        // closes, the screen's FirstICDRVS or SecondICDRVS is expected to hold it, depending on
        // the slot.
        static_cast<LookUpStandIn*>(w)->ICDRVSCode = code;
        pick(s, slot, packageId, code, name, fee, repetitions);
        child::of<QPushButton>(s, "cmdSave")
            ->setEnabled(!mdlMembers::HasFirstCaseRate(static_cast<computation::CaseRateCaller*>(s)->headerClaimKey()));
    });
}

}  // namespace

// Drives the in-patient computation screen against fixture rows. A test inserts an admission with
// its bill or saved computation, opens the claim through the host, then works the controls found
// by object name and compares grid columns, amounts and database rows. The case-rate search is
// replaced by LookUpStandIn, whose behaviour a test scripts before clicking the search command.
// Questions are answered from the recorder's queue, so answers must be queued before the action
// that asks. Each test starts from init(), and settings such as the client name are changed after
// it.
class tst_ComputationACR : public QObject {
    Q_OBJECT
private slots:
    void init() {
        computationtest::setUp();
        ui::screens().registerScreen(QStringLiteral("frmLookUp"), [] {
            auto* s = new LookUpStandIn;
            s->setObjectName(QStringLiteral("frmLookUp"));
            return s;
        });
        // A fixed server date makes the days of a patient still confined predictable: admitted on
        // 06/20/2014, the count is 10. It also differs from the admission days, so a test can tell
        // which of the two dates was used.
        g().ServerDate = QDateTime(QDate(2014, 6, 30), QTime(10, 0));
    }

    void openingANewClaim() {
        fixture::admission(QStringLiteral("1001"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 30)),
                           QDateTime(QDate(2014, 3, 5), QTime(14, 45)), {}, {}, QStringLiteral("ACC-9"));
        // The four amounts add up to 1000.00, so the TOTAL row is easy to check, and they differ
        // from one another, so a swapped category would show.
        charges(QStringLiteral("1001"), {"400.00", "300.00", "200.00", "100.00"});
        frmMedComputationACR* w = open(QStringLiteral("1001"));
        QCOMPARE(w->windowTitle(), QString("Automatic Computation (In-Patient)"));
        // The header labels hold their text after one leading blank, which the expected values
        // repeat.
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 0)->text(), QString(" DELA CRUZ, JUAN P"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 1)->text(), QString(" 03/01/2014"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 2)->text(), QString(" 03/05/2014"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 3)->text(), QString(" 1001"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 4)->text(), QString(" ACC-9"));
        // 03/01 to 03/05 counts as 4 days; the day of admission is not added to make 5.
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("4"));
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 0),
                 (QStringList{"Room and Board", "Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"}));
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 1),
                 (QStringList{"400.00", "300.00", "200.00", "100.00", "1000.00"}));
        // no first case rate: the insurer's column is cleared and the patient bears the bill
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 2),
                 (QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"}));
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 3),
                 (QStringList{"400.00", "300.00", "200.00", "100.00", "1000.00"}));
        // "NONE" is what a claim without a saved case rate shows in both slots, while both code
        // boxes stay empty.
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString("NONE"));
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 1)->text(), QString("NONE"));
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode1")->text(), QString());
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode2")->text(), QString());
        // Index 1 is the choice of a claim with nothing saved. A saved isPTB of "N" and a saved
        // isCataract of 1 select index 0 instead, as the saved-computation test checks.
        QVERIFY(child::of<QRadioButton>(w, "optPTB", 1)->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optCataract", 1)->isChecked());
        // Save and the Part 3 and 4 print are opposites here: with no first case rate saved, Save
        // is open and the print is closed. A claim with a saved one shows the reverse.
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled());
        QVERIFY(!child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
        QCOMPARE(child::of<QComboBox>(w, "cmbType")->currentText(), QString("SSS"));
        QCOMPARE(w->firstMultiplier(), 0);  // a fresh claim: 0, whatever the last claim picked
        QVERIFY(!w->SavedEntry());
    }

    void daysOfConfinement_data() {
        QTest::addColumn<QDateTime>("admitted");
        QTest::addColumn<QDateTime>("discharged");
        QTest::addColumn<QString>("days");
        // January 1 to March 2, 2014 is 31 + 28 + 1 = 60 days, above the 45 that the box shows at
        // most in this case.
        QTest::newRow("60 days shows 45")
            << QDateTime(QDate(2014, 1, 1), QTime(8, 0)) << QDateTime(QDate(2014, 3, 2), QTime(8, 0)) << "45";
        // Without a discharge date the count runs to the server date set in init(): June 20 to
        // June 30 is 10 days.
        QTest::newRow("still confined: to the server date")
            << QDateTime(QDate(2014, 6, 20), QTime(8, 0)) << QDateTime() << "10";
        QTest::newRow("one day leaves the text")
            << QDateTime(QDate(2014, 6, 1), QTime(8, 0)) << QDateTime(QDate(2014, 6, 2), QTime(8, 0)) << "1";
    }
    void daysOfConfinement() {
        QFETCH(QDateTime, admitted);
        QFETCH(QDateTime, discharged);
        QFETCH(QString, days);
        fixture::admission(QStringLiteral("1002"), QStringLiteral("H-1"), admitted, discharged);
        QCOMPARE(child::of<QLineEdit>(open(QStringLiteral("1002")), "txtDays")->text(), days);
    }

    void openingASavedComputation() {
        fixture::admission(QStringLiteral("1003"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 30)),
                           QDateTime(QDate(2014, 3, 5), QTime(14, 45)));
        // The bill is 1.00 a category, far from the saved charges, so a grid filled from the
        // billing instead of the saved row would be seen at once.
        charges(QStringLiteral("1003"), {"1.00", "1.00", "1.00", "1.00"});
        // The hospital's part of one case is 12600 - 3600 = 9000. With the saved multiplier of 2,
        // the screen must show 18,000.00 for the hospital and 7,200.00 for the fee.
        caseRate(QStringLiteral("A91"), QStringLiteral("5"), QStringLiteral("DENGUE FEVER"), 12600, 3600);
        // The row has neither a second code nor a second multiplier. Both stay Null, and the
        // checks below expect the screen to load each of them as 1.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", "1003"},
                                                                 {"UserID", kUser},
                                                                 {"PackageID", "5"},
                                                                 {"FirstICDRVS", "A91"},
                                                                 {"FirstMultiplier", 2},
                                                                 {"ActualRoomBoard", 40000},
                                                                 {"ActualDrug", 30000},
                                                                 {"ActualOthers", 20000},
                                                                 {"ActualOR", 10000},
                                                                 {"MedRoomBoard", 7200},
                                                                 {"isPTB", "N"},
                                                                 {"isCataract", 1},
                                                                 {"isMaximize", 1}});
        frmMedComputationACR* w = open(QStringLiteral("1003"));
        // the saved actual charges, not the billing's
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 1),
                 (QStringList{"40000.00", "30000.00", "20000.00", "10000.00", "100000.00"}));
        QCOMPARE(w->firstMultiplier(), 2);
        QCOMPARE(w->secondMultiplier(), 1);
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString("DENGUE FEVER"));
        QCOMPARE(child::of<QComboBox>(w, "cmbPackageID", 0)->currentText(), QString("5"));
        // Hospital share and fee are kept apart: 2 × 9000 is in slotHospital and lblPackageAmount,
        // 2 × 3600 in slotFee and the two fee labels.
        QCOMPARE(w->slotHospital(0), Money::fromText(QString("18000")));
        QCOMPARE(child::of<QLabel>(w, "lblPackageAmount")->text(), QString("18,000.00"));
        QCOMPARE(w->slotFee(0), Money::fromText(QString("7200")));
        QCOMPARE(child::of<QLabel>(w, "lblPF")->text(), QString("7,200.00"));
        QCOMPARE(child::of<QLabel>(w, "lblfirstPF")->text(), QString("7,200.00"));
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode1")->text(), QString("A91"));
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode2")->text(), QString("1"));  // a second code stored as Null
        QVERIFY(child::of<QRadioButton>(w, "optPTB", 0)->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optCataract", 0)->isChecked());
        QVERIFY(child::of<QCheckBox>(w, "chkMaximize")->isChecked());
        QVERIFY(!child::of<QPushButton>(w, "cmdSlashing")->isEnabled());
        QVERIFY(!child::of<QPushButton>(w, "cmdSave")->isEnabled());  // a first case rate is saved
        QVERIFY(child::of<QPushButton>(w, "cmdPrint34")->isEnabled());
        QVERIFY(child::of<QGroupBox>(w, "Frame2")->isEnabled());  // saved by the current user
    }

    // Opens a claim with saved choices and then one without, to check that nothing read for the
    // first shows on the second.
    void oneInstanceOpensClaimsInTurn() {
        // what an opening reads once belongs to that opening: the next claim, and reads after the
        // opening, see the rows as they stand
        fixture::admission(QStringLiteral("1005"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 30)));
        fixture::admission(QStringLiteral("1006"), QStringLiteral("H-2"), QDateTime(QDate(2014, 3, 2), QTime(8, 30)));
        caseRate(QStringLiteral("A91"), QStringLiteral("5"), QStringLiteral("DENGUE FEVER"), 12600, 3600);
        // This row is built to leave traces: another user's name closes Frame2, the multiplier is
        // 3 and both option pairs move to index 0. Opening claim 1006 must undo each of them.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", "1005"},
                                                                 {"UserID", "OTHER"},
                                                                 {"FirstICDRVS", "A91"},
                                                                 {"FirstMultiplier", 3},
                                                                 {"isPTB", "N"},
                                                                 {"isCataract", 1}});
        frmMedComputationACR* w = open(QStringLiteral("1005"));
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode1")->text(), QString("A91"));
        QCOMPARE(w->firstMultiplier(), 3);
        QVERIFY(child::of<QRadioButton>(w, "optPTB", 0)->isChecked());
        QVERIFY(!child::of<QGroupBox>(w, "Frame2")->isEnabled());
        // Claim 1006 has no saved computation, so the code, multiplier, case name, options and
        // locks must be those of a fresh claim. A value kept from 1005 would show as A91, 3 or a
        // closed Frame2.
        w = open(QStringLiteral("1006"));
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode1")->text(), QString());
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode2")->text(), QString());
        QCOMPARE(w->firstMultiplier(), 0);
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString("NONE"));
        QVERIFY(child::of<QRadioButton>(w, "optPTB", 1)->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optCataract", 1)->isChecked());
        QVERIFY(child::of<QGroupBox>(w, "Frame2")->isEnabled());
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled());
        // another workstation saves meanwhile: the screen's next read sees it
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "1006"}, {"UserID", "OTHER"}, {"FirstICDRVS", "A91"}});
        // The row was inserted after the opening, when no first code was on file. This call must
        // therefore query the table again; an answer remembered from the opening would leave the
        // box empty.
        w->GETFirstICDRVS(QStringLiteral("1006"));
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode1")->text(), QString("A91"));
    }

    // Fills the screen by loading and by hand, saves nothing, and then opens another patient's
    // claim. What the second claim has no data for must come up blank, not with the first claim's
    // values.
    void theNextClaimOpensOnAnEmptyScreen() {
        const QTime t(8, 0);
        // a discharged claim with a notice, a doctor line and a case rate picked on the screen
        fixture::admission(QStringLiteral("1030"), QStringLiteral("H-1"), QDateTime(QDate(2014, 5, 1), t),
                           QDateTime(QDate(2014, 5, 12), t), {}, {}, QStringLiteral("ACC-1"));
        charges(QStringLiteral("1030"), {"400.00", "300.00", "200.00", "100.00"});
        // The row for another hospital is what makes the Picture2 notice appear for this claim.
        // The next claim has no such row and must hide it.
        fixture::insert(
            QStringLiteral("Medicare.tbPHICOtherHospital"),
            {{"MemberNumber", "190000000009"}, {"IDNum", "1030"}, {"OrderNum", 1}, {"HospitalName", "ST. LUKE"}});
        caseRate(QStringLiteral("A91"), QStringLiteral("7"), QStringLiteral("DENGUE FEVER"), 1000, 400);
        frmMedComputationACR* w = open(QStringLiteral("1030"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 2)->text(), QString(" 05/12/2014"));
        QVERIFY(!child::of<QWidget>(w, "Picture2")->isHidden());
        // The pick goes straight through the screen's side of the search, without opening it. It
        // fills the name, code, package, hospital share and fee of slot 0, and the pricing locks
        // the case type frame.
        pick(w, 0, QStringLiteral("7"), QStringLiteral("A91"), QStringLiteral("DENGUE FEVER"), 400, 1);
        // The doctor is typed into the grid and not stored. The next opening finds no doctor rows
        // to overwrite it with, so the grid has to be emptied on its own.
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 0, QStringLiteral("D01"));
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 1, QStringLiteral("SANTOS, JOSE"));
        // a patient still confined, without an account, a notice or doctors
        fixture::patient(QStringLiteral("H-2"), QStringLiteral("REYES"), QStringLiteral("ANA"));
        // There is no discharge date, so the second date label must become empty instead of
        // keeping 05/12/2014, while the days are counted to the server date: 10.
        fixture::admission(QStringLiteral("1031"), QStringLiteral("H-2"), QDateTime(QDate(2014, 6, 20), t));
        w = open(QStringLiteral("1031"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 2)->text(), QString());
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 4)->text().trimmed(), QString());
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("10"));
        QVERIFY(child::of<QWidget>(w, "Picture1")->isHidden());
        QVERIFY(child::of<QWidget>(w, "Picture2")->isHidden());
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString("NONE"));
        QCOMPARE(child::of<QComboBox>(w, "cmbPackageID", 0)->currentText(), QString());
        // An empty text converted to Money is the expected amount, so the share of the earlier
        // case rate, 1000 - 400 = 600, must be gone from the slot as well as from the label.
        QCOMPARE(w->slotHospital(0), Money::fromText(QString()));
        QCOMPARE(child::of<QLabel>(w, "lblPackageAmount")->text(), QString());
        QCOMPARE(w->slotFee(0), Money::fromText(QString()));
        QCOMPARE(child::of<QLabel>(w, "lblPF")->text(), QString());
        QVERIFY(child::of<QGroupBox>(w, "fraCompute0")->isEnabled());  // the pricing had locked the case type
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 0), QString());
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 1), QString());
    }

    // Column widths are measured before the screen has been shown, when a grid without its final
    // size could easily get widths too small for its contents.
    void theGridsHaveTheirWidthsAtTheFirstOpening() {
        fixture::admission(QStringLiteral("1032"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 30)));
        charges(QStringLiteral("1032"), {"40000.00", "30000.00", "20000.00", "10000.00"});
        // the first opening of the run: the screen was never shown before
        frmMedComputationACR* w = computationtest::openScreen<frmMedComputationACR>(
            QStringLiteral("frmMedComputationACR"), QStringLiteral("1032"));
        // The widths are kept so that the second opening below can be compared column by column
        // with the first.
        QList<int> first;
        for (int c = 0; c <= 4; ++c) first << child::of<GridEntry>(w, "geCompute")->ColumnWidth(c);
        // an amount column takes the TOTAL row's amount, the category column its longest name
        const QFontMetrics fm(child::of<GridEntry>(w, "geCompute")->view()->font());
        // ColumnWidth answers twips and the font measures pixels, hence the conversion. The text
        // measured is the TOTAL of this bill: 40000 + 30000 + 20000 + 10000.
        QVERIFY2(twips::toPixels(first[1]) > fm.horizontalAdvance(QStringLiteral("100000.00")),
                 qPrintable(QString::number(first[1])));
        QVERIFY(twips::toPixels(first[0]) > fm.horizontalAdvance(QStringLiteral("Xray/Lab/Others")));
        // The category column is laid out at exactly twice an amount column, in twips, before any
        // rounding to pixels.
        QCOMPARE(first[0], 2 * first[1]);
        QVERIFY(child::of<GridEntry>(w, "geDoctor")->ColumnWidth(0) > 0);  // the doctor's code column is shown
        // the next opening of the same kind of claim gives the same widths
        w = open(QStringLiteral("1032"));
        for (int c = 0; c <= 4; ++c) QCOMPARE(child::of<GridEntry>(w, "geCompute")->ColumnWidth(c), first[c]);
    }

    void theSavingUserLocksTheFrames_data() {
        QTest::addColumn<QVariant>("savedBy");
        QTest::addColumn<bool>("open");
        // a row saved without an owner is nobody's: closed like another user's
        QTest::newRow("another user") << QVariant("OTHER") << false;
        // The owner is a typed Null here and two blanks in the next row. Both must close the
        // frames, so neither may be mistaken for the current user.
        QTest::newRow("no owner") << QVariant(QMetaType(QMetaType::QString)) << false;
        QTest::newRow("blank owner") << QVariant("  ") << false;
        QTest::newRow("this user") << QVariant(computationtest::kUser) << true;
    }
    void theSavingUserLocksTheFrames() {
        QFETCH(QVariant, savedBy);
        QFETCH(bool, open);
        fixture::admission(QStringLiteral("1004"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 30)));
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "1004"}, {"UserID", savedBy}, {"FirstMultiplier", 0}});
        // The local `open` fetched above hides the function of that name, so the call needs the
        // leading `::`.
        frmMedComputationACR* w = ::open(QStringLiteral("1004"));
        // The three frames must agree: they are open together for the saving user and closed
        // together for anyone else.
        QCOMPARE(child::of<QGroupBox>(w, "fraCompute5")->isEnabled(), open);
        QCOMPARE(child::of<QGroupBox>(w, "Frame2")->isEnabled(), open);
        QCOMPARE(child::of<QGroupBox>(w, "Frame3")->isEnabled(), open);
        QCOMPARE(w->firstMultiplier(), 1);                           // a saved 0 loads as 1
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled());  // no first case rate saved
    }

    // The hospital share is the rate less its fee, times the multiplier. It is spread over the
    // four categories in proportion to their actual charges, and the patient bears the rest,
    // except where a client has its own rule.
    void pickPricesAndDistributes_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("pf");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<QStringList>("actuals");
        QTest::addColumn<QString>("hospitalShare");
        QTest::addColumn<QStringList>("philHealth");
        QTest::addColumn<QStringList>("patient");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("print34");
        QTest::addColumn<bool>("manual");
        const QStringList small{"400.00", "300.00", "200.00", "100.00"};
        // 1000 - 400 leaves 600 for a bill of 1000, so each category is covered at 60 percent:
        // 400.00 gives 240.00 to the insurer and 160.00 to the patient.
        QTest::newRow("600 over 1000") << "TEST" << 1000.0 << 400.0 << 1 << small << "600"
                                       << QStringList{"240.00", "180.00", "120.00", "60.00", "600.00"}
                                       << QStringList{"160.00", "120.00", "80.00", "40.00", "400.00"} << true << false
                                       << false;
        // (12600 - 3600) × 2 = 18000 over a bill of 100000 is 18 percent: 40000.00 gives 7,200.00
        // and leaves 32800.00. Category cells of the insurer's column carry a thousands separator,
        // and its TOTAL cell does not.
        QTest::newRow("12,600 less 3,600, twice")
            << "TEST" << 12600.0 << 3600.0 << 2 << QStringList{"40000.00", "30000.00", "20000.00", "10000.00"}
            << "18000" << QStringList{"7,200.00", "5,400.00", "3,600.00", "1,800.00", "18000.00"}
            << QStringList{"32800.00", "24600.00", "16400.00", "8200.00", "82000.00"} << true << false << false;
        // The share of 600 is still priced into the slot, but none of it is spread, so the
        // patient's column equals the bill. This is also the one row that expects cmdManual to be
        // enabled.
        QTest::newRow("ZUH clears the insurer's column")
            << "ZUH" << 1000.0 << 400.0 << 1 << small << "600" << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"}
            << QStringList{"400.00", "300.00", "200.00", "100.00", "1000.00"} << true << false << true;
        // The 600 stands whole in the first category instead of being spread. Room and board then
        // shows 400 - 600 = -200.00 for the patient, and the negative amount is kept, so the
        // column still adds up to 400.00.
        QTest::newRow("YV takes the procedure's categories")
            << "YV" << 1000.0 << 400.0 << 1 << small << "600" << QStringList{"600", "0", "0", "0", "600.00"}
            << QStringList{"-200.00", "300.00", "200.00", "100.00", "400.00"} << true << false << false;
        // The amounts are those of the first row: this client's difference lies in the commands,
        // not in the distribution.
        QTest::newRow("RAVO leaves the commands to the cataract choice")
            << "RAVO" << 1000.0 << 400.0 << 1 << small << "600"
            << QStringList{"240.00", "180.00", "120.00", "60.00", "600.00"}
            << QStringList{"160.00", "120.00", "80.00", "40.00", "400.00"} << true << false << false;
    }
    void pickPricesAndDistributes() {
        QFETCH(QString, client);
        QFETCH(double, amount);
        QFETCH(double, pf);
        QFETCH(int, multiplier);
        QFETCH(QStringList, actuals);
        QFETCH(QString, hospitalShare);
        QFETCH(QStringList, philHealth);
        QFETCH(QStringList, patient);
        QFETCH(bool, save);
        QFETCH(bool, print34);
        QFETCH(bool, manual);
        // The client name is set before the claim is opened, so the opening and the pricing both
        // run under the same client.
        g().ClientName = client;
        fixture::admission(QStringLiteral("1005"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 30)),
                           QDateTime(QDate(2014, 3, 5), QTime(14, 45)));
        charges(QStringLiteral("1005"), actuals);
        caseRate(QStringLiteral("A91"), QStringLiteral("7"), QStringLiteral("DENGUE FEVER"), amount, pf);
        frmMedComputationACR* w = open(QStringLiteral("1005"));
        // Manual entry is switched off first, so finding it enabled at the end can come only from
        // what the search and pricing did.
        child::of<QPushButton>(w, "cmdManual")->setEnabled(false);
        // The script has to be in place before the click. It hands over the fee of one case and
        // the repetitions, and pick() multiplies them: 3600 × 2 gives a slot fee of 7200.
        scriptSearch(0, QStringLiteral("7"), QStringLiteral("A91"), QStringLiteral("DENGUE FEVER"), pf, multiplier);
        child::of<QPushButton>(w, "cmdLookPackage", 0)->click();

        // The last request is the search itself. Slot 0 passes "1" as strCase, and an admission
        // passes "INPATIENT" as the patient type.
        const ui::ScreenRequest& search = ui::screens().requests().last();
        QCOMPARE(search.name, QString("frmLookUp"));
        QCOMPARE(search.properties.value("strCase").toString(), QString("1"));
        QCOMPARE(search.properties.value("strPatType").toString(), QString("INPATIENT"));
        // A pick for the first slot sets this flag; the test of the second slot expects it to stay
        // false.
        QVERIFY(w->packageLookedUp());
        QCOMPARE(w->FirstICDRVS(), QString("A91"));
        QCOMPARE(child::of<QComboBox>(w, "cmbPackageID", 0)->currentText(), QString("7"));
        QCOMPARE(w->slotHospital(0), Money::fromText(hospitalShare));
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 2), philHealth);
        // after the search the compensable column shows the claim's temporary-actual totals again
        QStringList compensable;
        // The fixture amounts are plain, such as 40000.00, while this column shows separators, so
        // the expected texts are formatted to 40,000.00 before comparing.
        for (const QString& a : actuals) compensable << fmt::number(fmt::amount(a), QStringLiteral("###,##0.00"));
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 4).mid(0, 4), compensable);
        // The comparison stops at the four categories, so the fifth value of the expected patient
        // column, its total, is not checked here.
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 3).mid(0, 4), patient.mid(0, 4));
        QVERIFY(child::of<QRadioButton>(w, "optD")->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optCataract", 1)->isChecked());
        QCOMPARE(child::of<QPushButton>(w, "cmdSave")->isEnabled(), save);
        QCOMPARE(child::of<QPushButton>(w, "cmdPrint34")->isEnabled(), print34);
        QCOMPARE(child::of<QPushButton>(w, "cmdManual")->isEnabled(), manual);
    }

    void searchClosedWithoutAPickKeepsTheCode() {
        fixture::admission(QStringLiteral("1006"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 30)));
        frmMedComputationACR* w = open(QStringLiteral("1006"));
        // A code set by hand stands for what the slot held before the search. It must survive a
        // search that closes without a pick, although the search itself reports B01.
        w->setFirstICDRVS(QStringLiteral("OLD"));
        // the search still holds the code of an earlier pick for the other slot
        ui::screens().script(QStringLiteral("frmLookUp"),
                             [](QWidget* s) { static_cast<LookUpStandIn*>(s)->ICDRVSCode = QStringLiteral("B01"); });
        child::of<QPushButton>(w, "cmdLookPackage", 0)->click();
        // The code may be taken over only after a real pick. Reading ICDRVSCode whenever the
        // search closes would put B01, picked earlier for the other slot, into this one.
        QCOMPARE(w->FirstICDRVS(), QString("OLD"));
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString("NONE"));
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled());
    }

    void secondCaseRateIsPricedAloneAndDistributedWithTheFirst() {
        fixture::admission(QStringLiteral("1007"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 30)));
        caseRate(QStringLiteral("A91"), QStringLiteral("5"), QStringLiteral("DENGUE FEVER"), 10000, 3000);
        // The 50 goes into both percentage columns, so as a second case rate this one counts for
        // half: 7500 of 15000 for the hospital and 2250 of 4500 for the fee.
        caseRate(QStringLiteral("J18"), QStringLiteral("6"), QStringLiteral("PNEUMONIA"), 15000, 4500, 50);
        // The saved actual charges, 100000 in total, take the place of a bill: no billing rows are
        // inserted for this claim.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", "1007"},
                                                                 {"UserID", kUser},
                                                                 {"PackageID", "5"},
                                                                 {"FirstICDRVS", "A91"},
                                                                 {"FirstMultiplier", 1},
                                                                 {"ActualRoomBoard", 40000},
                                                                 {"ActualDrug", 30000},
                                                                 {"ActualOthers", 20000},
                                                                 {"ActualOR", 10000}});
        frmMedComputationACR* w = open(QStringLiteral("1007"));
        QVERIFY(child::of<QPushButton>(w, "cmdLookPackage", 1)->isEnabled());
        // Slot 1 makes the script set the second multiplier, the second code box and the second
        // package. The fee handed over is already halved: 2250.
        scriptSearch(1, QStringLiteral("6"), QStringLiteral("J18"), QStringLiteral("PNEUMONIA"), 2250, 1);
        child::of<QPushButton>(w, "cmdLookPackage", 1)->click();
        QVERIFY(!w->packageLookedUp());
        QCOMPARE(w->SecondICDRVS(), QString("J18"));
        // the second case rate alone: half of the rate
        QCOMPARE(w->slotHospital(1), Money::fromText(QString("7500")));
        // The label shows both hospital shares together: 10000 - 3000 = 7000 for the first and
        // 7500 for the second.
        QCOMPARE(child::of<QLabel>(w, "lblPackageAmount")->text(), QString("14,500.00"));
        // both distributed together: 7000 + 7500
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 2).mid(0, 4),
                 (QStringList{"5,800.00", "4,350.00", "2,900.00", "1,450.00"}));
    }

    void datedCaseRateTable() {
        // The shared set-up starts the benefits on 01/01/2013, later than this claim's admission
        // of June 2012. The date is moved back so that the admission falls within them.
        g().BenefitsImplementationDate = QDate(2011, 1, 1);
        // The dated table carries its suffix in its name and is created here for the test. IF NOT
        // EXISTS keeps the statement from failing when the table is already there.
        db::shared().execute(
            "CREATE TABLE IF NOT EXISTS Medicare.tbmedpackage_New20120101 (PackageID VARCHAR(10), Code VARCHAR(20), "
            "Package TEXT, Amount NUMERIC(14,2), PF NUMERIC(14,2), MedRoomBoard NUMERIC(14,2), "
            "HCIPercentage NUMERIC(7,2), PFPercentage NUMERIC(7,2), isACR INTEGER)");
        // The suffix applies to a range of dates, and the admission of 06/01/2012 lies inside it,
        // so this row decides which case-rate table the claim reads.
        fixture::insert("Medicare.tbMedDatedCaseRate", {{"DateValue", "20120101"},
                                                        {"ValidFrom", QDateTime(QDate(2012, 1, 1), QTime(0, 0))},
                                                        {"ValidTo", QDateTime(QDate(2013, 1, 1), QTime(0, 0))}});
        // The same code and package exist in the table in force with other amounts. Reading the
        // wrong table would give 12600 - 3600 = 9000, where the dated one gives 8000 - 2000 =
        // 6000.
        caseRate(QStringLiteral("A91"), QStringLiteral("5"), QStringLiteral("DENGUE FEVER"), 12600, 3600);
        fixture::insert("Medicare.tbmedpackage_New20120101", {{"Code", "A91"},
                                                              {"PackageID", "5"},
                                                              {"Package", "DENGUE (2012)"},
                                                              {"Amount", 8000},
                                                              {"PF", 2000},
                                                              {"isACR", 1}});
        fixture::admission(QStringLiteral("1010"), QStringLiteral("H-1"), QDateTime(QDate(2012, 6, 1), QTime(8, 0)),
                           QDateTime(QDate(2012, 6, 4), QTime(8, 0)));
        charges(QStringLiteral("1010"), {"4000.00", "3000.00", "2000.00", "1000.00"});
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "1010"}, {"UserID", kUser}, {"FirstICDRVS", "A91"}, {"FirstMultiplier", 1}});
        frmMedComputationACR* w = open(QStringLiteral("1010"));
        QCOMPARE(w->caseRateSuffix(), QString("20120101"));
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString("DENGUE (2012)"));
        QCOMPARE(w->slotHospital(0), Money::fromText(QString("6000")));
        // the pricing procedure reads the claim's dated table too
        scriptSearch(0, QStringLiteral("5"), QStringLiteral("A91"), QStringLiteral("DENGUE (2012)"), 2000, 1);
        child::of<QPushButton>(w, "cmdLookPackage", 0)->click();
        // The search must receive the suffix too, so that it lists the rates of the same table the
        // claim is priced from.
        QCOMPARE(ui::screens().requests().last().properties.value("txtOld").toString(), QString("20120101"));
        // The share is checked again after the pick because the pricing runs separately from the
        // opening: 6000 once more shows that it did not fall back to the table in force.
        QCOMPARE(w->slotHospital(0), Money::fromText(QString("6000")));
    }

    void datedSuffixThatNamesNoTableIsRefused() {
        // The suffix becomes part of a table name, which cannot be passed as a bound value. A
        // suffix with other characters would change the statement itself, so the opening has to
        // stop with an exception.
        fixture::insert("Medicare.tbMedDatedCaseRate",
                        {{"DateValue", "x; DROP"}, {"ValidFrom", QDateTime(QDate(2012, 1, 1), QTime(0, 0))}});
        fixture::admission(QStringLiteral("1011"), QStringLiteral("H-1"), QDateTime(QDate(2012, 6, 1), QTime(8, 0)));
        bool refused = false;
        // The exception is caught here so that the refusal can be checked as a result; if it
        // escaped from the test function, the run would be cut short.
        try {
            open(QStringLiteral("1011"));
        } catch (const std::exception&) {
            refused = true;
        }
        QVERIFY(refused);
    }

    // Two rules of the search command are tried together: the question asked from 45 consumed days
    // on, and the senior discount on room and board. Rows for one rule keep the other neutral,
    // with a birth date of 1980 or 0 consumed days.
    void searchCommand_data() {
        QTest::addColumn<QString>("consumed");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QString>("roomAndBoard");
        QTest::newRow("under 45 days") << "44" << true << false << true << QDate(1980, 1, 1) << "1234.56";
        // 45 is the lowest number that asks, while 44 in the row before opens the search without a
        // question.
        QTest::newRow("45 days, Yes") << "45" << true << true << true << QDate(1980, 1, 1) << "1234.56";
        QTest::newRow("46 days, No: no search") << "46" << false << true << false << QDate(1980, 1, 1) << "1234.56";
        // the age on the admission day (03/01/2014), not on the server's (06/30/2014)
        QTest::newRow("aged 60: 20% off") << "0" << true << false << true << QDate(1954, 3, 1) << "987.65";
        // Born one day later, the patient is 59 at admission but already 60 on the server date.
        // Using the server date would wrongly give the discount.
        QTest::newRow("aged 59") << "0" << true << false << true << QDate(1954, 3, 2) << "1234.56";
    }
    void searchCommand() {
        QFETCH(QString, consumed);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, opened);
        QFETCH(QDate, birth);
        QFETCH(QString, roomAndBoard);
        // The discount depends on this setting, so it is switched on for the rows without a
        // discount as well; there, age alone decides.
        g().isAlloSeniorDiscountPhic = true;
        fixture::patient(QStringLiteral("H-2"), QStringLiteral("SANTOS"), QStringLiteral("ANA"), QStringLiteral("L"),
                         QStringLiteral("F"), birth);
        fixture::admission(QStringLiteral("1012"), QStringLiteral("H-2"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)),
                           QDateTime(QDate(2014, 3, 3), QTime(8, 0)));
        charges(QStringLiteral("1012"), {"1234.56", "100.00", "0.00", "0.00"});
        frmMedComputationACR* w = open(QStringLiteral("1012"));
        w->show();
        child::of<QLineEdit>(w, "txtConsumed")->setText(consumed);
        // Save is disabled before the click and again by the script, so the enabled button at the
        // end must be the work of the search command after the search has closed.
        child::of<QPushButton>(w, "cmdSave")->setEnabled(false);
        // the search disables Save (as for a claim whose first case rate is saved)
        ui::screens().script(QStringLiteral("frmLookUp"),
                             [w](QWidget*) { child::of<QPushButton>(w, "cmdSave")->setEnabled(false); });
        // Opening the claim was itself a request to the host. With the list cleared, a request
        // found later can only be the search.
        ui::screens().clearRequests();
        // The first answer is for the 45-day question. When that question is not asked, this
        // answer stays in the queue, which is why the queue is emptied further down.
        scripted::recorder().answers.enqueue(answer);
        scripted::recorder().answers.enqueue(false);  // No to the activation's warning, were it asked
        // Questions recorded before the click are skipped by remembering their count, so the list
        // compared below holds just what the click asked.
        const int before = int(scripted::recorder().asked.size());
        child::of<QPushButton>(w, "cmdLookPackage", 0)->click();
        QStringList questions;
        for (int i = before; i < scripted::recorder().asked.size(); ++i)
            questions << scripted::recorder().asked[i].text;
        // the only question: no search declined runs the activation (whose No would close the screen)
        QCOMPARE(questions, asked ? QStringList{"Patient has already consumed 45 days allowable for PhilHealth Claims, "
                                                "Do you want to proceed?"}
                                  : QStringList());
        scripted::recorder().answers.clear();
        QVERIFY(w->isVisible());
        QCOMPARE(!ui::screens().requests().isEmpty(), opened);
        QVERIFY(child::of<QRadioButton>(w, "optD")->isChecked());
        QVERIFY(child::of<QPushButton>(w, "cmdSave")->isEnabled());  // whatever the search set, searched or not
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(1, 1), roomAndBoard);
        w->hide();
    }

    // Checks the grid that splits the bill between two case rates: its cells are closed to typing,
    // and the TOTAL row is computed from the category rows.
    void splitCaseGridTotals() {
        fixture::admission(QStringLiteral("1013"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
        frmMedComputationACR* w = open(QStringLiteral("1013"));
        // The grid's name hides the function g() within this test, so the program's settings
        // cannot be reached by that name here.
        GridEntry* g = child::of<GridEntry>(w, "geCompute_Package");
        QCOMPARE(g->HeaderFormat(), QString("<Category |>Actual HB |>1st Case |>2nd Case |>Patient "));
        QVERIFY(!g->isCellEditable(1, 1));
        QVERIFY(!g->isCellEditable(5, 2));
        // 1,000.50 + 99.50 must give 1100.00: the thousands separator is accepted in a cell but is
        // not written into the total.
        g->setCellText(1, 2, "1,000.50");
        g->setCellText(2, 2, "99.50");
        // A cell that begins with a number counts with that number, so "12 x" adds 12.00 and does
        // not turn the whole column to zero.
        g->setCellText(3, 3, "12 x");
        // The signal is sent once the three cells are filled, and the totals are read after it.
        // The untouched patient column must then show 0.00, not an empty cell.
        emit g->CellChanged();
        QCOMPARE(g->CellText(5, 2), QString("1100.00"));
        QCOMPARE(g->CellText(5, 3), QString("12.00"));
        QCOMPARE(g->CellText(5, 4), QString("0.00"));
    }

    // Opening a claim may delete work rows left by an earlier slashing. What goes depends on the
    // slashing form and on whether a computation is saved, and a saved computation keeps both
    // tables as they are.
    void slashingWorkRows_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("dumpLeft");
        QTest::addColumn<int>("compensableLeft");
        QTest::addColumn<bool>("recompute");
        // Form 1 clears both tables for an unsaved claim. Form 3 clears just the dump table and
        // also closes the recompute box, saved or not.
        QTest::newRow("form 1, not saved") << "1" << false << 0 << 0 << true;
        QTest::newRow("form 1, saved") << "1" << true << 1 << 1 << true;
        QTest::newRow("form 3, not saved") << "3" << false << 0 << 1 << false;
        QTest::newRow("form 3, saved") << "3" << true << 1 << 1 << false;
        // Form 2 leaves both rows although nothing is saved, so the missing computation alone is
        // not a reason to delete.
        QTest::newRow("form 2") << "2" << false << 1 << 1 << true;
    }
    void slashingWorkRows() {
        QFETCH(QString, form);
        QFETCH(bool, saved);
        QFETCH(int, dumpLeft);
        QFETCH(int, compensableLeft);
        QFETCH(bool, recompute);
        // Both settings must stand before the claim is opened, because the opening itself decides
        // about the deletion.
        g().isAllowSlashing = true;
        g().SlashingForm = form;
        fixture::admission(QStringLiteral("1014"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
        fixture::insert("Medicare.Medic_DumpCompensable",
                        {{"IDNum", "1014"}, {"UserID", kUser}, {"Code", "I1"}, {"RevenueID", "DR"}, {"RefNum", "R1"}});
        fixture::insert("Medicare.Medic_Compensable",
                        {{"IDNum", "1014"}, {"Code", "I1"}, {"RevenueID", "DR"}, {"LocationID", "20"}});
        if (saved) fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", "1014"}, {"UserID", kUser}});
        frmMedComputationACR* w = open(QStringLiteral("1014"));
        // The table names are fixed texts of this test, so joining them into the statement is
        // enough; a table name could not be bound as a value.
        auto count = [](const char* table) {
            return db::shared()
                .query(QStringLiteral("SELECT COUNT(*) AS n FROM ") + QLatin1String(table) + " WHERE IDNum = '1014'")
                .integer("n");
        };
        QCOMPARE(count("Medicare.Medic_DumpCompensable"), dumpLeft);
        QCOMPARE(count("Medicare.Medic_Compensable"), compensableLeft);
        QCOMPARE(child::of<QCheckBox>(w, "chkRecompute")->isEnabled(), recompute);
    }

    void distributeCommand() {
        g().isAllowSlashing = true;
        g().isAllowDistributeSlashing = true;
        fixture::admission(QStringLiteral("1015"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
        frmMedComputationACR* w = open(QStringLiteral("1015"));
        QVERIFY(!w->CheckisDistribute());
        // The answer turns on isDistribute being 1 in a row of this claim. The row is added after
        // the opening, so CheckisDistribute has to read the table at the time of the call.
        fixture::insert("Medicare.Medic_Compensable", {{"IDNum", "1015"},
                                                       {"Code", "I1"},
                                                       {"RevenueID", "DR"},
                                                       {"LocationID", "20"},
                                                       {"Position", "2"},
                                                       {"isCompensable", 0},
                                                       {"isDistribute", 1}});
        QVERIFY(w->CheckisDistribute());
        ui::screens().clearRequests();
        // click() on a disabled button does nothing in Qt, so the command is enabled first. The
        // test is about what the command opens, not about when it is available.
        child::of<QPushButton>(w, "cmdDistribute")->setEnabled(true);
        child::of<QPushButton>(w, "cmdDistribute")->click();
        QCOMPARE(ui::screens().requests().last().name, QString("frmPHICAmountNew"));
        QCOMPARE(ui::screens().requests().last().properties.value("IdNum").toString(), QString("1015"));
    }

    void descriptionPanel() {
        fixture::admission(QStringLiteral("1016"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
        frmMedComputationACR* w = open(QStringLiteral("1016"));
        // isVisible() answers false for a child while its window is hidden, so the screen has to
        // be shown before the panel can be checked.
        w->show();
        child::of<QLabel>(w, "lblCaseRates", 1)
            ->setText(QStringLiteral("PNEUMONIA, MODERATE RISK, WITH A VERY LONG NAME"));
        // The second label is clicked, not the first, so the panel must take its text from the
        // label that was clicked.
        QTest::mouseClick(child::of<QLabel>(w, "lblCaseRates", 1), Qt::LeftButton);
        QVERIFY(child::of<QGroupBox>(w, "fraDescription")->isVisible());
        QCOMPARE(child::of<QLabel>(w, "lblDescription")->text(), child::of<QLabel>(w, "lblCaseRates", 1)->text());
        child::of<QPushButton>(w, "cmdHide")->click();
        QVERIFY(!child::of<QGroupBox>(w, "fraDescription")->isVisible());
        // Hiding the panel must leave the label's full text as it was; the panel only shows a
        // copy.
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 1)->text(),
                 QString("PNEUMONIA, MODERATE RISK, WITH A VERY LONG NAME"));
        w->hide();
    }

    void memberCaseTypeAndCreditMemo() {
        g().ClientName = QStringLiteral("RAVO");
        fixture::admission(QStringLiteral("1017"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
        // The stored letters and digits choose the options: CaseType "I" selects optIntensive, and
        // OperationType "2" selects optMedium.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "1017"}, {"UserID", kUser}, {"CaseType", "I"}, {"OperationType", "2"}});
        // The memo lies in a table of its own, linked by the claim key. Finding it ticks chkCM and
        // fills in the number, although the computation row says nothing about it.
        fixture::insert(QStringLiteral("Medicare.tbMedCM"), {{"IDNum", "1017"}, {"CMNumber", "CM-7"}});
        frmMedComputationACR* w = open(QStringLiteral("1017"));
        QVERIFY(child::of<QRadioButton>(w, "optIntensive")->isChecked());
        QCOMPARE(w->GetCase(), QString("I"));
        QVERIFY(child::of<QRadioButton>(w, "optMedium")->isChecked());
        QVERIFY(child::of<QCheckBox>(w, "chkCM")->isChecked());
        QCOMPARE(child::of<QLineEdit>(w, "txtCM")->text(), QString("CM-7"));
        // a credit memo marks the claim late at every activation
        QVERIFY(child::of<QCheckBox>(w, "chkLate")->isEnabled());
        QVERIFY(child::of<QCheckBox>(w, "chkLate")->isChecked());
    }

    void emergencyVisitOfRAVO() {
        g().ClientName = QStringLiteral("RAVO");
        fixture::visit(QStringLiteral("5001B"), QStringLiteral("H-1"), QDateTime(QDate(2014, 4, 2), QTime(22, 0)));
        // The ER number makes the screen treat this out-patient visit as an emergency one, which
        // the title shows. The discharge date is set here as well, because visit() is given only
        // the start.
        db::shared().execute("UPDATE Patient_Data.tbOutPatient SET ERNum = 'ER-1', DcrDate = ? WHERE IDNum = '5001B'",
                             {QDateTime(QDate(2014, 4, 4), QTime(9, 0))});
        const char* revenues[] = {"RB", "DR", "LB", "OR"};
        // The revenue codes are those of an admission, but the lines go to the out-patient bill.
        // 350.25 + 120 must come out as 470.25, with 0.00 in the two categories without charges.
        const double amounts[] = {0, 350.25, 120, 0};
        for (int i = 0; i < 4; ++i)
            fixture::insert(QStringLiteral("Billing.tbBillOPDailyOut"), {{"IDNum", "5001B"},
                                                                         {"RevenueID", QLatin1String(revenues[i])},
                                                                         {"ItemID", "I1"},
                                                                         {"RefNum", "R1"},
                                                                         {"Amount", amounts[i]},
                                                                         {"Quantity", 1}});
        frmMedComputationACR* w = open(QStringLiteral("5001B"));
        QCOMPARE(w->windowTitle(), QString("Automatic Computation (ER-Patient)"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 3)->text(), QString(" 5001B"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 1)->text(), QString(" 04/02/2014"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 2)->text(), QString(" 04/04/2014"));
        // From 22:00 on 04/02 to 09:00 on 04/04 is 35 hours, less than two full days. The expected
        // 2 shows that dates are counted, not hours.
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("2"));
        QCOMPARE(column(child::of<GridEntry>(w, "geCompute"), 1),
                 (QStringList{"0.00", "350.25", "120.00", "0.00", "470.25"}));
        // The screen is not shown in this test, so isVisibleTo asks whether the box would be
        // visible if it were.
        QVERIFY(child::of<QCheckBox>(w, "chkCM")->isVisibleTo(w));
    }

    void saveWritesTheComputationAndReopensIt() {
        fixture::admission(QStringLiteral("1030"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 30)));
        fixture::insert(QStringLiteral("Patient_Data.tbPatient"), {{"IDNum", "1031"}});  // unrelated row stays
        charges(QStringLiteral("1030"), {"400.00", "300.00", "200.00", "100.00"});
        frmMedComputationACR* w = open(QStringLiteral("1030"));
        // The screen is shown so that its disappearance after the save can be observed; a screen
        // that was hidden all along would pass that check for the wrong reason.
        w->show();
        child::of<QRadioButton>(w, "optIntensive")->setChecked(true);
        child::of<QRadioButton>(w, "optMedium")->setChecked(true);
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        QVERIFY(!w->isVisible());  // a save from the Save button closes the screen
        const db::Recordset rs =
            db::shared().query(QStringLiteral("SELECT * FROM Medicare.tbMedActual WHERE IDNum = ?"), {"1030"});
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.money("ActualRoomBoard"), Money::fromDouble(400));
        QCOMPARE(rs.money("ActualOR"), Money::fromDouble(100));
        QCOMPARE(rs.money("MedDrug"), Money::fromDouble(0));
        QCOMPARE(rs.money("PatOthers"), Money::fromDouble(200));
        QCOMPARE(rs.text("UserID"), kUser);
        QCOMPARE(rs.text("CaseType"), QString("I"));
        QCOMPARE(rs.text("OperationType"), QString("2"));
        // The option left at index 1 by a new claim is stored as "Y", the counterpart of the "N"
        // that selects index 0 when a saved claim is loaded.
        QCOMPARE(rs.text("isPTB"), QString("Y"));
        QCOMPARE(rs.text("FilingCode"), QString("1"));
        // The stamp counts saves of the row: 1 after the first, 2 after the second. The stale-save
        // test relies on it to stand for another workstation's save.
        QCOMPARE(rs.integer("ChangeStamp"), 1);
        const db::Recordset log =
            db::shared().query(QStringLiteral("SELECT Remarks FROM Medicare.tbMedLogs WHERE IDNum = ?"), {"1030"});
        QCOMPARE(log.text("Remarks"), QString("Adm#: 1030 - Click Save Computation"));
        // reopened, the saved case type and operation size come back, and a second save bumps the stamp
        w = open(QStringLiteral("1030"));
        QVERIFY(child::of<QRadioButton>(w, "optIntensive")->isChecked());
        QVERIFY(child::of<QRadioButton>(w, "optMedium")->isChecked());
        // Save is still open on the reopened claim because no first case rate was saved with it;
        // otherwise this click would do nothing and the stamp would stay at 1.
        child::of<QPushButton>(w, "cmdSave")->click();
        QCOMPARE(db::shared()
                     .query(QStringLiteral("SELECT ChangeStamp FROM Medicare.tbMedActual WHERE IDNum = ?"), {"1030"})
                     .integer("ChangeStamp"),
                 2);
    }

    // The three guards differ in how far the save gets. A refused re-validation stops it before
    // the computation log is written, while the other two leave one log row and no computation of
    // their own.
    void saveGuardsWriteNothing_data() {
        QTest::addColumn<QString>("guard");
        QTest::addColumn<int>("logged");  // the computation log keeps an attempt that got past the re-validation
        QTest::newRow("saved by another workstation meanwhile") << "stale" << 1;
        QTest::newRow("endorsed account") << "endorsed" << 1;
        QTest::newRow("re-validation refused") << "revalidation" << 0;
    }
    void saveGuardsWriteNothing() {
        QFETCH(QString, guard);
        QFETCH(int, logged);
        fixture::admission(QStringLiteral("1032"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 30)));
        charges(QStringLiteral("1032"), {"400.00", "300.00", "200.00", "100.00"});
        frmMedComputationACR* w = open(QStringLiteral("1032"));
        w->show();
        // The row is inserted after the opening, so the screen still believes that the claim has
        // no computation. The save must notice the difference and leave the row alone.
        if (guard == QLatin1String("stale"))
            fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                            {{"IDNum", "1032"}, {"UserID", "OTHER"}, {"ChangeStamp", 1}, {"ChangedBy", "OTHER"}});
        // An invoice number together with isAdjust 0 marks the account as endorsed. This too
        // changes after the opening, so the save has to look at the admission again.
        if (guard == QLatin1String("endorsed"))
            db::shared().execute(
                QStringLiteral(
                    "UPDATE Patient_Data.tbPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = ?"),
                {"1032"});
        if (guard == QLatin1String("revalidation"))
            g().IsAllowUserVerification = true;  // the dialog is not registered: nobody signs in
        // Messages recorded while the claim was opened are dropped, so the last one shown belongs
        // to the save.
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(!w->SavedEntry());
        QVERIFY(w->isVisible());
        const db::Recordset rs = db::shared().query(QStringLiteral("SELECT UserID FROM Medicare.tbMedActual"));
        // In the stale case the one row allowed is the other workstation's, and the check on
        // UserID further down shows that it was not overwritten.
        QCOMPARE(rs.rowCount(), guard == QLatin1String("stale") ? 1 : 0);
        const db::Recordset log = db::shared().query(
            QStringLiteral("SELECT Remarks FROM Medicare.tbMedComputedLog WHERE IDNum = ?"), {"1032"});
        QCOMPARE(log.rowCount(), logged);
        // The remark shows what the log saw: with the other workstation's row present, the attempt
        // is recorded as a recomputation, otherwise as a first one.
        if (logged)
            QCOMPARE(log.text("Remarks"), guard == QLatin1String("stale")
                                              ? QString("Recompute from the last computation of !")
                                              : QString("Computed!"));
        if (guard == QLatin1String("stale")) {
            QCOMPARE(rs.text("UserID"), QString("OTHER"));
            // The user is told who saved the claim in between, so the message must contain the
            // name in the row, OTHER.
            QVERIFY(scripted::recorder().shown.last().text.contains(QStringLiteral("saved by OTHER")));
        }
        if (guard == QLatin1String("endorsed"))
            QCOMPARE(scripted::recorder().shown.last().text,
                     QString("You cannot make any adjustments in this account because its already been endorsed. "
                             "Kindly asked permission from KELO to Adjust the Account."));
        w->hide();
    }

    // Makes a statement in the middle of the save fail, to show that the computation row written
    // before it is taken back and that the same screen can save afterwards.
    void aFailedStatementLeavesNothingHalfWritten() {
        fixture::admission(QStringLiteral("1033"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 30)));
        charges(QStringLiteral("1033"), {"400.00", "300.00", "200.00", "100.00"});
        frmMedComputationACR* w = open(QStringLiteral("1033"));
        w->show();
        // With this code, a save also sets isHemodialysis on the admission, which gives the test a
        // later statement to break.
        child::of<QLineEdit>(w, "txtIcdCode1")->setText(QStringLiteral("90935"));
        // the hemodialysis update, after the computation's row, fails
        db::shared().execute(
            QStringLiteral("ALTER TABLE Patient_Data.tbPatient RENAME COLUMN isHemodialysis TO isHemodialysisAway"));
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdSave")->click();
        // The column gets its name back before anything is checked. A failing check returns from
        // the test function at once and would otherwise leave the column renamed.
        db::shared().execute(
            QStringLiteral("ALTER TABLE Patient_Data.tbPatient RENAME COLUMN isHemodialysisAway TO isHemodialysis"));
        QVERIFY(!w->SavedEntry());
        QVERIFY(w->isVisible());
        QVERIFY(!scripted::recorder().shown.isEmpty());
        // No row may remain. A computation kept without its mark on the admission would be the
        // half-written state that this test rules out.
        QCOMPARE(db::shared().query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedActual")).rowCount(), 0);
        // only the computation log, written on its own after the failure, stays
        QCOMPARE(db::shared().query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedComputedLog")).rowCount(), 1);
        // saved again, the admission is marked
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        QCOMPARE(
            db::shared()
                .query(QStringLiteral("SELECT isHemodialysis FROM Patient_Data.tbPatient WHERE IDNum = ?"), {"1033"})
                .integer("isHemodialysis"),
            1);
    }

    void exitAnsweredNoStaysOpen() {
        fixture::admission(QStringLiteral("1008"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 30)));
        frmMedComputationACR* w = open(QStringLiteral("1008"));
        w->show();
        // A code is put in the box so that the effect of Exit on it can be seen, whatever the
        // answer to the question is.
        child::of<QLineEdit>(w, "txtIcdCode1")->setText(QStringLiteral("A91"));
        scripted::recorder().answers.enqueue(false);
        // The answer No was queued before this click, because the question is asked and answered
        // while the click is being handled.
        child::of<QPushButton>(w, "cmdCancel")->click();
        QVERIFY(w->isVisible());
        QCOMPARE(scripted::recorder().asked.last().text, QString("Are you sure to exit this window?"));
        // Although the answer was No, the first code and the case name are now blank. The name is
        // empty, not "NONE" as on a newly opened claim.
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode1")->text(), QString());
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString());
        // The exit is written to the audit log with the claim's key even though the screen stays
        // open.
        const db::Recordset log = db::shared().query(
            QStringLiteral("SELECT Remarks, IDNum FROM Medicare.tbMedLogs WHERE UserID = ?"), {kUser});
        QCOMPARE(log.text("Remarks"), QString("Exit Automatic Computation"));
        QCOMPARE(log.text("IDNum"), QString("1008"));
        w->hide();
    }

    void keysRunEnabledCommandsOnly() {
        fixture::admission(QStringLiteral("1018"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
        frmMedComputationACR* w = open(QStringLiteral("1018"));
        w->show();
        scripted::recorder().clear();
        // F3 runs the Exit command through its button, so with the button disabled the key must do
        // nothing: no question and no closing.
        child::of<QPushButton>(w, "cmdCancel")->setEnabled(false);
        QTest::keyClick(w, Qt::Key_F3);
        QVERIFY(w->isVisible());
        QVERIFY(scripted::recorder().asked.isEmpty());
        // Esc asks, writes no audit line, and No keeps the screen open
        scripted::recorder().answers.enqueue(false);
        // Exit is still disabled at this point, and Escape asks all the same, so it does not go
        // through the button as F3 does.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QVERIFY(db::shared().query("SELECT * FROM Medicare.tbMedLogs").isEmpty());
        child::of<QPushButton>(w, "cmdCancel")->setEnabled(true);
        scripted::recorder().answers.enqueue(true);
        // With the button enabled again, F3 takes the whole way of the command: it asks, gets Yes,
        // closes the screen and writes the single audit line.
        QTest::keyClick(w, Qt::Key_F3);
        QVERIFY(!w->isVisible());
        QCOMPARE(db::shared().query("SELECT * FROM Medicare.tbMedLogs").rowCount(), 1);
    }

    void answeringNoToThe45DaysClosesWithoutTheExitQuestion() {
        fixture::admission(QStringLiteral("1019"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 0)));
        frmMedComputationACR* w = open(QStringLiteral("1019"));
        w->show();
        scripted::recorder().clear();
        child::of<QLineEdit>(w, "txtConsumed")->setText(QStringLiteral("46"));
        scripted::recorder().answers.enqueue(false);
        // Activation is called directly, as a window system may not activate a window in a test
        // run. With 46 consumed days it asks, and the queued No closes the screen.
        w->activate();
        QVERIFY(!w->isVisible());
        // One question in all shows that this closing skips "Are you sure to exit this window?",
        // for which no answer was queued.
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QVERIFY(!w->SavedEntry());
    }

    void consumedDaysAskAtActivation() {
        fixture::admission(QStringLiteral("1009"), QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 1), QTime(8, 30)));
        frmMedComputationACR* w = open(QStringLiteral("1009"));
        // Activation warns at 46 but not at 45, one day later than the search command, which
        // already asks at 45. The two limits must not be merged.
        child::of<QLineEdit>(w, "txtConsumed")->setText(QStringLiteral("46"));
        scripted::recorder().answers.enqueue(true);
        w->activate();
        QCOMPARE(scripted::recorder().asked.last().title, QString("Warning"));
        child::of<QLineEdit>(w, "txtConsumed")->setText(QStringLiteral("45"));
        // The count is taken after the first warning, so an unchanged number shows that the second
        // activation, with 45 days, asked nothing.
        const int asked = int(scripted::recorder().asked.size());
        w->activate();
        QCOMPARE(int(scripted::recorder().asked.size()), asked);
    }
};

PHIC_TEST(tst_ComputationACR)

#include "tst_ComputationACR.moc"
