// The case-rate search: the first-100 list with its shares, the searches, and the pick into the
// in-patient computation screen with its rules (90-day repetition, second case rate, minimum hours
// of stay, emergency-room question); the rules refuse before anything reaches the screen.
#include "CaseRateCaller.h"
#include "Child.h"
#include "ComponentData.h"
#include "ComputationScreens.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmLookUp.h"
#include "frmMedComputationACR.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The screens' controls, found by their object names.
namespace {
// Button 1 of the search selects the row and button 0 closes the window. The index is appended to
// the name, so button 1 is the object cmdOptions_1.
QPushButton* cmdOptions(const QObject* w, int i) { return child::of<QPushButton>(w, "cmdOptions_", i); }
ListGrid* flxPackage(const QObject* w) { return child::of<ListGrid>(w, "flxPackage"); }
// Option 0 searches by description, 1 by ICD code and 2 by RVS code; the tests below pass these
// numbers directly.
QRadioButton* optSearchType(const QObject* w, int i) { return child::of<QRadioButton>(w, "optSearchType_", i); }
QLineEdit* txtRepitition(const QObject* w) { return child::of<QLineEdit>(w, "txtRepitition"); }
QLineEdit* txtSearch(const QObject* w) { return child::of<QLineEdit>(w, "txtSearch"); }
}  // namespace

/// The out-patient computation screen as the search meets it: its header, the slot controls and a
/// log of the calls, with the fee shown at the moment of each pricing.
class OutPatientStandIn : public ui::Screen, public computation::CaseRateCaller {
    Q_OBJECT
public:
    OutPatientStandIn() {
        setObjectName(QStringLiteral("frmMedComputationOPACR"));
        for (int i = 0; i < 2; ++i) {
            c.lblCaseRates[i] = new QLabel(QStringLiteral("NONE"), this);
            c.txtIcdCode[i] = new QLineEdit(this);
            c.cmbPackageID[i] = new QComboBox(this);
            c.cmbPackageID[i]->setEditable(true);
            c.fee[i] = &fees[i];
        }
        c.lblfirstPF = new QLabel(this);
        c.lblSecondPF = new QLabel(this);
        c.lblPF = new QLabel(this);
        c.cmdLookPackage1 = new QPushButton(this);
        c.cmdManual = new QPushButton(this);
        c.cmdSave = new QPushButton(this);
    }
    QString headerClaimKey() const override { return QStringLiteral("2001B"); }
    QString headerAdmissionDate() const override { return QStringLiteral("03/01/2024"); }
    QString headerAge() const override { return QStringLiteral("40"); }
    computation::CaseRateSlotControls caseRateSlots() override { return c; }
    void setFirstProcMultiplier(int v) override { calls << QStringLiteral("first x%1").arg(v); }
    void setSecondProcMultiplier(int v) override { calls << QStringLiteral("second x%1").arg(v); }
    // Records the state at the moment of the call, since the final state cannot show whether the
    // fee or the question came before the pricing. A zero fee is logged as '', which means that no
    // fee had been written yet.
    void ComputePackage(int index, const QString& id) override {
        if (index == 0) questionsAtFirstPricing = int(scripted::recorder().asked.size());
        const Money fee = fees[size_t(index)];
        // The two-string arg fills %2 and %3 in one pass, so a percent sign in the id could not be
        // taken for a placeholder.
        calls << QStringLiteral("price %1 %2 fee '%3'")
                     .arg(index)
                     .arg(id, fee.isZero() ? QString() : QString::number(fee.toDouble()));
    }
    computation::CaseRateSlotControls c;
    std::array<Money, 2> fees{};
    QStringList calls;
    // Stays -1 until slot 0 is priced. After that, 0 means no question had been asked by then, and
    // 1 would mean the question came first.
    int questionsAtFirstPricing = -1;
};

namespace {

const QString kUser = QStringLiteral("E01");

/// The last question asked ("" when none).
QString lastQuestion() {
    const auto& asked = scripted::recorder().asked;
    return asked.isEmpty() ? QString() : asked.last().text;
}

// Inserts one case rate that is offered (Status 1) and gives no second-case percentages. Amount is
// the whole rate and PF the fee inside it, so the hospital share of a first case rate is the
// difference: 10000 with a fee of 3000 is listed as 7000.00/3000.00.
void caseRate(const QString& code, const QString& packageId, const QString& name, double amount, double pf,
              const QVariantMap& more = {}) {
    QVariantMap row{
        {"Code", code}, {"PackageID", packageId}, {"Package", name},  {"Amount", amount}, {"PF", pf}, {"isACR", 1},
        {"Status", 1},  {"HCIPercentage", 0},     {"PFPercentage", 0}};
    // Merging comes last because inserting a map replaces the values of equal keys; this is how
    // {"Status", 0} overrides the default 1.
    row.insert(more);
    fixture::insert(QStringLiteral("Medicare.tbmedpackage_New"), row);
}

/// The rows of the search's list: code and the two shares.
QStringList listed(const ListGrid* g) {
    // Row 0 of the grid is its header, so reading starts at 1. A list without matches still holds
    // a blank row, which is skipped so that it compares equal to an empty QStringList.
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r)
        if (!g->TextMatrix(r, 1).isEmpty())
            out << g->TextMatrix(r, 1) + QLatin1Char(' ') + g->TextMatrix(r, 3) + QLatin1Char('/') +
                       g->TextMatrix(r, 4);
    return out;
}

// The window remains reachable after it closes, which lets tests check its visibility, key and
// captions afterwards. The cast gives null if another kind of screen is registered under the name.
frmLookUp* lookUp() { return qobject_cast<frmLookUp*>(ui::screens().screen(QStringLiteral("frmLookUp"))); }

frmMedComputationACR* openClaim(const QString& key) {
    ui::screens().open(QStringLiteral("frmMedComputationACR"), {{QStringLiteral("IdNum"), key}});
    return qobject_cast<frmMedComputationACR*>(ui::screens().screen(QStringLiteral("frmMedComputationACR")));
}

/// Opens the search from the screen's slot button; the script picks the row with that code (or does
/// `then` with the search open).
void searchAndPick(frmMedComputationACR* w, int slot, const QString& code,
                   const QString& repetitions = QStringLiteral("1"), std::function<void(frmLookUp*)> then = {}) {
    // The script has to be in place before the click below, because it runs while the search is
    // open and the click returns once it is done. That is also why a `then` may capture the test's
    // locals by reference.
    ui::screens().script(QStringLiteral("frmLookUp"), [=](QWidget*) {
        frmLookUp* s = lookUp();
        // This return must stay ahead of code.front(), which is not defined for an empty string;
        // the callers that pass {} as code rely on `then` taking over here.
        if (then) return then(s);
        // A code that begins with a digit, such as 90935, is searched as RVS (2), and one that
        // begins with a letter, such as A91, as ICD (1).
        optSearchType(s, code.front().isDigit() ? 2 : 1)->click();
        txtSearch(s)->setText(code);
        txtRepitition(s)->setText(repetitions);
        // The header plus at least one row; a shorter grid would leave Select nothing to take.
        QVERIFY(flxPackage(s)->Rows() >= 2);
        cmdOptions(s, 1)->click();
    });
    child::of<QPushButton>(w, "cmdLookPackage", slot)->click();
}

}  // namespace

class tst_LookUp : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row, so records, switches, scripts
    // and queued answers start afresh and no case depends on another. The program is reset first,
    // and the employee must exist before the login.
    void init() {
        fixture::resetProgram();
        scripted::install();
        computation::registerScreens();
        fixture::hospital();
        fixture::employee(kUser, QStringLiteral("pw"));
        fixture::login(kUser, QStringLiteral("pw"));
        g().ClientName = QStringLiteral("TEST");
        g().ServerDate = QDateTime::currentDateTime();
        g().BenefitsImplementationDate = QDate(2013, 1, 1);
        fixture::memberType(1, QStringLiteral("SSS"));
        fixture::patient(QStringLiteral("H-1"), QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"),
                         QStringLiteral("P"));
        // A91 may be a first case rate only: it has no isallowSecondCR, so second-case searches
        // leave it out.
        caseRate(QStringLiteral("A91"), QStringLiteral("5"), QStringLiteral("DENGUE FEVER"), 10000, 3000);
        // As a second case rate this one pays half of the whole 15000 on each side,
        // 7500.00/7500.00, against 10500.00/4500.00 as a first.
        caseRate(QStringLiteral("J18.9"), QStringLiteral("6"), QStringLiteral("PNEUMONIA"), 15000, 4500,
                 {{"isallowSecondCR", 1}, {"HCIPercentage", 50}, {"PFPercentage", 50}});
        // The one repeatable case rate here (canMultiple). As a second case rate at 100 percent
        // its hospital share is the MedRoomBoard of 2250, the same figure as 2600 less 350, so
        // both lists show 2250.00/350.00.
        caseRate(QStringLiteral("90935"), QStringLiteral("7"), QStringLiteral("HEMODIALYSIS"), 2600, 350,
                 {{"isallowSecondCR", 1},
                  {"HCIPercentage", 100},
                  {"PFPercentage", 100},
                  {"MedRoomBoard", 2250},
                  {"canMultiple", 1}});
        caseRate(QStringLiteral("OPER1"), QStringLiteral("8"), QStringLiteral("ED CONSULTATION"), 1000, 200);
        caseRate(QStringLiteral("X00"), QStringLiteral("9"), QStringLiteral("WITHDRAWN"), 1000, 100, {{"Status", 0}});
        // The fixed fees behind the emergency-room question: code 4 is used for emergent (500) and
        // code 5 for urgent (300). They take the place of the package's own fee of 200.
        fixture::insert(QStringLiteral("Build_File.ESOA_ER"), {{"code", "4"}, {"fixedfee", 500}});
        fixture::insert(QStringLiteral("Build_File.ESOA_ER"), {{"code", "5"}, {"fixedfee", 300}});
        // Taken from the database's clock, so that the stay and the 90-day limits are measured
        // against the same time.
        const QDateTime now = db::shared().serverTime();
        // a stay of 30 hours, discharged
        fixture::admission(QStringLiteral("2001"), QStringLiteral("H-1"), now.addDays(-3),
                           now.addDays(-3).addSecs(30 * 3600));
    }

    void theFirstHundredWithTheirShares() {
        // With the four offered case rates from init this makes 105 candidates, more than the list
        // may show, so the limit of 100 really cuts. The numbers are padded to three digits,
        // giving codes Z000 to Z100 and package ids 1000 to 1100, clear of the ids 5 to 9.
        for (int i = 0; i < 101; ++i)
            caseRate(QStringLiteral("Z%1").arg(i, 3, 10, QLatin1Char('0')),
                     QStringLiteral("1%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("FILLER"), 100, 10);
        // An empty script leaves the window untouched, so the rows read afterwards are those of
        // the opening fill.
        ui::screens().script(QStringLiteral("frmLookUp"), [](QWidget*) {});
        ui::screens().open(QStringLiteral("frmLookUp"), {{"strCase", "1"}, {"IdNum", "2001"}});
        const QStringList first = listed(flxPackage(lookUp()));
        QCOMPARE(first.size(), 100);
        QVERIFY(!first.join(',').contains("X00"));  // not offered
        QCOMPARE(flxPackage(lookUp())->ColWidthTwips(5), 0);
        ui::screens().open(QStringLiteral("frmLookUp"), {{"strCase", "2"}, {"IdNum", "2001"}});
        // a second case rate: by percentage of the rate, or the room-and-board base when paid in full
        QCOMPARE(listed(flxPackage(lookUp())), (QStringList{"J18.9 7500.00/7500.00", "90935 2250.00/350.00"}));
    }

    void searches_data() {
        QTest::addColumn<QString>("strCase");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("codes");
        // The lower-case text finds PNEUMONIA, so the description search ignores case.
        QTest::newRow("first, description") << "1" << 0 << "pne" << QStringList{"J18.9 10500.00/4500.00"};
        QTest::newRow("first, ICD") << "1" << 1 << "A" << QStringList{"A91 7000.00/3000.00"};
        // A91 and J18.9 contain a 9 too, but neither begins with it, and neither may appear here.
        QTest::newRow("first, RVS") << "1" << 2 << "9" << QStringList{"90935 2250.00/350.00"};
        // DENGUE FEVER exists but may not be a second case rate, so the list is empty and the grid
        // must be disabled.
        QTest::newRow("second, description") << "2" << 0 << "DENGUE" << QStringList{};
        QTest::newRow("second, ICD") << "2" << 1 << "J" << QStringList{"J18.9 7500.00/7500.00"};
        QTest::newRow("checklist, RVS: the second-case search")
            << "5" << 2 << "90" << QStringList{"90935 2250.00/350.00"};
    }
    void searches() {
        QFETCH(QString, strCase);
        QFETCH(int, option);
        QFETCH(QString, text);
        QFETCH(QStringList, codes);
        g().isAllowNewSearchingCaseRate = true;
        ui::screens().script(QStringLiteral("frmLookUp"), [&](QWidget*) {
            frmLookUp* s = lookUp();
            optSearchType(s, size_t(option))->click();
            txtSearch(s)->setText(text);
            QCOMPARE(listed(flxPackage(s)), codes);
            QCOMPARE(flxPackage(s)->isEnabled(), !codes.isEmpty());
            // an empty text lists the first hundred again
            txtSearch(s)->clear();
            // More than two rows means the header and at least two case rates. The second-case
            // list has exactly two, J18.9 and 90935, so a higher bound would fail there.
            QVERIFY(flxPackage(s)->Rows() > 2);
        });
        ui::screens().open(QStringLiteral("frmLookUp"), {{"strCase", strCase}, {"IdNum", "2001"}});
    }

    void aFirstPickIsWrittenAndPriced() {
        frmMedComputationACR* w = openClaim(QStringLiteral("2001"));
        // Two repetitions double both shares: 7000 becomes 14000 for the hospital and 3000 becomes
        // 6000 for the fee.
        searchAndPick(w, 0, QStringLiteral("A91"), QStringLiteral("2"));
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString("DENGUE FEVER"));
        // The code boxes are numbered from 1 while the slots count from 0, so txtIcdCode1 belongs
        // to slot 0.
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode1")->text(), QString("A91"));
        QCOMPARE(child::of<QComboBox>(w, "cmbPackageID", 0)->currentText(), QString("5"));
        QCOMPARE(w->firstMultiplier(), 2);
        QCOMPARE(w->slotHospital(0), Money::fromText(QString("14000")));
        QCOMPARE(w->slotFee(0), Money::fromText(QString("6000")));
        QCOMPARE(child::of<QLabel>(w, "lblPF")->text(), QString("6,000.00"));
        QCOMPARE(w->FirstICDRVS(), QString("A91"));
        // The second slot's button opens up once the first slot holds a case rate.
        QVERIFY(child::of<QPushButton>(w, "cmdLookPackage", 1)->isEnabled());
        QVERIFY(child::of<QPushButton>(w, "cmdManual")->isEnabled());
        QVERIFY(!lookUp()->isVisible());
        QCOMPARE(lookUp()->IdNum(), QString());  // the key leaves with the window
    }

    void ninetyDayRule_data() {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<QString>("position");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<bool>("refused");
        // The limit is inclusive, and the days count back from today. Counted from the admission
        // three days ago, the 91-day row would come to 88 days and be refused as well.
        QTest::newRow("90 days ago") << 90 << "FirstICDRVS" << true << true;
        QTest::newRow("91 days ago") << 91 << "FirstICDRVS" << true << false;
        QTest::newRow("the code as second case rate") << 10 << "SecondICDRVS" << true << false;
        QTest::newRow("switch off") << 10 << "FirstICDRVS" << false << false;
    }
    void ninetyDayRule() {
        QFETCH(int, daysAgo);
        QFETCH(QString, position);
        QFETCH(bool, switchOn);
        QFETCH(bool, refused);
        g().isValidate90daysCaserate = switchOn;
        const QDateTime dcr = db::shared().serverTime().addDays(-daysAgo);
        // An earlier claim of the same patient, H-1. The column name comes from the data row, so
        // one insert serves both the first and the second position.
        fixture::insert(QStringLiteral("Medicare.tbMedPatient"),
                        {{"IDNum", "1500"}, {"HospNum", "H-1"}, {position, "A91"}, {"DcrDate", dcr}});
        frmMedComputationACR* w = openClaim(QStringLiteral("2001"));
        searchAndPick(w, 0, QStringLiteral("A91"));
        QCOMPARE(scripted::recorder().texts().contains("Patient already availed the same Caserate within 90 days."),
                 refused);
        // a refused case rate is never left on the screen
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), refused ? QString("NONE") : QString("DENGUE FEVER"));
        QCOMPARE(w->slotHospital(0).isZero(), refused);
    }

    // Five days is well inside the limit, and the same code stands in the first position, so with
    // the switch on the pick can only pass because 90935 is repeatable.
    void aRepeatableCaseRateIsExemptFromTheNinetyDays() {
        g().isValidate90daysCaserate = true;
        fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", "1500"},
                                                                  {"HospNum", "H-1"},
                                                                  {"FirstICDRVS", "90935"},
                                                                  {"DcrDate", db::shared().serverTime().addDays(-5)}});
        frmMedComputationACR* w = openClaim(QStringLiteral("2001"));
        searchAndPick(w, 0, QStringLiteral("90935"));
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString("HEMODIALYSIS"));
    }

    void minimumHours_data() {
        QTest::addColumn<int>("required");
        QTest::addColumn<bool>("hemo");
        QTest::addColumn<bool>("refused");
        // With 0 no terms row is inserted, and the default of 24 hours applies; the 30 hours from
        // init satisfy it.
        QTest::newRow("no terms: 24 hours, 30 stayed") << 0 << false << false;
        QTest::newRow("31 required") << 31 << false << true;
        // The hours required are a minimum, so a stay of exactly that length passes.
        QTest::newRow("equal") << 30 << false << false;
        QTest::newRow("hemodialysis claim") << 31 << true << false;
    }
    void minimumHours() {
        QFETCH(int, required);
        QFETCH(bool, hemo);
        QFETCH(bool, refused);
        g().isAllowCaseRateTerms = true;
        // The terms count from this date, so it has to lie before the admission for the rule to
        // apply.
        g().AllowCaseRateTermsImplementationDate = QDate(2015, 1, 1);
        if (required)
            fixture::insert(
                QStringLiteral("Medicare.tbmed_CaseRateTerms"),
                {{"CRcode", "A91"}, {"TermNum", 1}, {"Age", "0"}, {"Terms", "4"}, {"Hours", required}, {"Status", 1}});
        if (hemo)
            db::shared().execute(
                QStringLiteral("UPDATE Patient_Data.tbPatient SET IsHemodialysis = 1 WHERE IDNum = '2001'"));
        frmMedComputationACR* w = openClaim(QStringLiteral("2001"));
        // Disabled by hand so that the check at the end means something: an accepted pick must
        // enable it, while a refused one must leave it as it was.
        child::of<QPushButton>(w, "cmdManual")->setEnabled(false);
        searchAndPick(w, 0, QStringLiteral("A91"));
        const QString message =
            QStringLiteral(
                "Patient must have %1 hours of stay for A91 case or select P0000/P00000 as First Case or must be a "
                "Hemodialysis/Chemotherapy/Outpatient to continue.")
                .arg(required);
        QCOMPARE(scripted::recorder().texts().contains(message), refused);
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), refused ? QString("NONE") : QString("DENGUE FEVER"));
        // The code box is checked besides the label, because a refusal must come before any part
        // of the slot is written.
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode1")->text().isEmpty(), refused);
        QCOMPARE(child::of<QPushButton>(w, "cmdManual")->isEnabled(), !refused);
    }

    void theSecondCaseRate() {
        frmMedComputationACR* w = openClaim(QStringLiteral("2001"));
        // The search matches the beginning of a code, so J18 finds J18.9. Its fee of 4500 stays in
        // slot 0 and goes into the total checked at the end.
        searchAndPick(w, 0, QStringLiteral("J18"));
        // the same case rate again as second, without a package that allows it: refused
        searchAndPick(w, 1, QStringLiteral("J18"));
        QVERIFY(scripted::recorder().texts().contains("Already pick as first Case Rate!"));
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 1)->text(), QString("NONE"));
        searchAndPick(w, 1, QStringLiteral("90935"), QStringLiteral("2"));
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 1)->text(), QString("HEMODIALYSIS"));
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode2")->text(), QString("90935"));
        QCOMPARE(w->secondMultiplier(), 2);
        // Two repetitions of the second-case shares: 2 x 2250 for the hospital and 2 x 350 for the
        // fee.
        QCOMPARE(w->slotHospital(1), Money::fromText(QString("4500")));
        QCOMPARE(w->slotFee(1), Money::fromText(QString("700")));
        QCOMPARE(child::of<QLabel>(w, "lblPF")->text(), QString("5,200.00"));  // 4,500.00 + 700.00
        QCOMPARE(w->SecondICDRVS(), QString("90935"));
    }

    void theEmergencyRoomQuestion() {
        frmMedComputationACR* w = openClaim(QStringLiteral("2001"));
        // The answer must be queued before the pick, since the question comes up while Select is
        // still being handled.
        scripted::recorder().answers.enqueue(false);  // urgent
        searchAndPick(w, 0, QStringLiteral("OPER1"));
        QCOMPARE(lastQuestion(),
                 QString("CLICK YES IF ED CONSULTATION IS EMERGENT ER, CLICK NO IF ED CONSULTATION IS URGENT ER?"));
        QCOMPARE(w->slotFee(0), Money::fromText(QString("300")));
        // The slot's own label shows the plain number, unlike the total in lblPF, which is
        // formatted like 6,000.00.
        QCOMPARE(child::of<QLabel>(w, "lblfirstPF")->text(), QString("300"));
    }

    void theOutPatientScreen() {
        g().isAllowCaseRateTerms = true;  // the hours rule is the in-patient screen's only
        g().AllowCaseRateTermsImplementationDate = QDate(2015, 1, 1);
        fixture::visit(QStringLiteral("2001B"), QStringLiteral("H-1"), QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
        ui::screens().registerScreen(QStringLiteral("frmMedComputationOPACR"), [] { return new OutPatientStandIn; });
        auto* op = qobject_cast<OutPatientStandIn*>(ui::screens().screen(QStringLiteral("frmMedComputationOPACR")));
        op->c.cmdManual->setEnabled(false);
        auto pick = [](const QString& strCase, int option, const QString& code) {
            ui::screens().script(QStringLiteral("frmLookUp"), [=](QWidget*) {
                frmLookUp* s = lookUp();
                optSearchType(s, size_t(option))->click();
                txtSearch(s)->setText(code);
                cmdOptions(s, 1)->click();
            });
            ui::screens().open(QStringLiteral("frmLookUp"),
                               {{"strCase", strCase}, {"strPatType", "OUTPATIENT"}, {"IdNum", "2001B"}});
        };
        scripted::recorder().answers.enqueue(true);  // emergent
        pick(QStringLiteral("1"), 1, QStringLiteral("OPER1"));
        // The out-patient wording differs in case from the in-patient question, so the two texts
        // are not interchangeable.
        QCOMPARE(lastQuestion(),
                 QString("Click YES if ED CONSULTATION is EMERGENT ER, Click NO if ED CONSULTATION is URGENT ER?"));
        QCOMPARE(scripted::recorder().asked.last().title, QString("Warning"));
        QCOMPARE(op->questionsAtFirstPricing, 0);  // asked after the pricing, for the fee
        pick(QStringLiteral("2"), 2, QStringLiteral("90935"));
        // the second case rate is priced after its fee is written
        QCOMPARE(op->calls, (QStringList{"first x1", "price 0 7 fee ''", "second x1", "price 1 6 fee '350'"}));
        QCOMPARE(op->fees[0], Money::fromText("500"));
        // The emergent fee of 500 plus 350 for the second case rate; the package's own 200 no
        // longer counts.
        QCOMPARE(op->c.lblPF->text(), QString("850.00"));
        QVERIFY(!op->c.cmdManual->isEnabled());  // not the out-patient screen's
        QVERIFY(op->c.cmdSave->isEnabled());
        ui::screens().unregisterScreen(QStringLiteral("frmMedComputationOPACR"));
    }

    // Select on an empty list takes its blank row: the blank case rate is written and priced with "-1"
    void selectOnAnEmptyListPicksTheBlankRow() {
        frmMedComputationACR* w = openClaim(QStringLiteral("2001"));
        // The empty code and repetitions are never read, since the `then` given here does the
        // whole search.
        searchAndPick(w, 0, {}, {}, [](frmLookUp* s) {
            txtSearch(s)->setText(QStringLiteral("NO SUCH CASE"));
            QVERIFY(!flxPackage(s)->isEnabled());
            cmdOptions(s, 1)->click();
            QVERIFY(!s->isVisible());
        });
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString());
        QCOMPARE(child::of<QLineEdit>(w, "txtIcdCode1")->text(), QString());
        // The second slot is released by the label being anything but "NONE", and a blank label
        // meets that.
        QVERIFY(child::of<QPushButton>(w, "cmdLookPackage", 1)->isEnabled());  // not "NONE"
        QCOMPARE(lookUp()->ICDRVSCode, QString());
        // the package id the screen is given: the blank one less one
        ui::screens().registerScreen(QStringLiteral("frmMedComputationOPACR"), [] { return new OutPatientStandIn; });
        auto* op = qobject_cast<OutPatientStandIn*>(ui::screens().screen(QStringLiteral("frmMedComputationOPACR")));
        ui::screens().script(QStringLiteral("frmLookUp"), [](QWidget*) {
            txtSearch(lookUp())->setText(QStringLiteral("NO SUCH CASE"));
            cmdOptions(lookUp(), 1)->click();
        });
        ui::screens().open(QStringLiteral("frmLookUp"),
                           {{"strCase", "1"}, {"strPatType", "OUTPATIENT"}, {"IdNum", "2001B"}});
        // The blank id counts as 0, and less one it becomes -1.
        QCOMPARE(op->calls, (QStringList{"first x1", "price 0 -1 fee ''"}));
        ui::screens().unregisterScreen(QStringLiteral("frmMedComputationOPACR"));
    }

    // the repetition frame follows a click on a row only: not the list's fill, a search or the arrow keys
    void theRepetitionFrameFollowsARowClick() {
        ui::screens().script(QStringLiteral("frmLookUp"), [](QWidget*) {
            frmLookUp* s = lookUp();
            ListGrid* g = flxPackage(s);
            auto* frame = child::of<QGroupBox>(s, "Frame3");
            // Sends a real mouse press to the row instead of setting the current row, as the frame
            // reacts to the click itself. The grid counts its header as row 0 and the model does
            // not, hence r - 1.
            const auto click = [g](const QString& code) {
                for (int r = 1; r < g->Rows(); ++r)
                    if (g->TextMatrix(r, 1) == code)
                        return QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                                                 g->visualRect(g->model()->index(r - 1, 1)).center());
                QFAIL(qPrintable(QStringLiteral("no row ") + code));
            };
            QVERIFY(!frame->isEnabled());
            optSearchType(s, 2)->click();
            txtSearch(s)->setText(QStringLiteral("90935"));  // a case rate that may be repeated, first row
            QCOMPARE(g->TextMatrix(1, 1), QString("90935"));
            QVERIFY(!frame->isEnabled());
            txtSearch(s)->clear();
            g->setFocus();
            // As many presses as the grid has rows carry the selection to the last row, passing
            // 90935 on the way; the frame must stay disabled throughout.
            for (int i = 0; i < g->Rows(); ++i) QTest::keyClick(g, Qt::Key_Down);
            QTest::keyClick(g, Qt::Key_Up);
            QVERIFY(!frame->isEnabled());
            click(QStringLiteral("90935"));
            QVERIFY(frame->isEnabled());
            QTest::keyClicks(txtRepitition(s), QStringLiteral("x2"));
            click(QStringLiteral("A91"));
            QVERIFY(!frame->isEnabled());
            // The box opens with "1" and the typed text is added behind it. Clicking A91 disables
            // the frame but does not reset the box.
            QCOMPARE(txtRepitition(s)->text(), QString("1x2"));  // the box keeps its text
            cmdOptions(s, 0)->click();
        });
        ui::screens().open(QStringLiteral("frmLookUp"), {{"strCase", "1"}, {"IdNum", "2001"}});
    }

    // the repetition box takes any text; the pick reads the number it begins with
    void theRepetitionsAreTheLeadingNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<QString>("fee");  // 350 a time
        QTest::newRow("two sessions") << "2 sessions" << 2 << "700";
        // The multiplier is a whole number and drops the half, but the fee is worked out with the
        // full 2.5: 350 x 2.5 = 875.
        QTest::newRow("two and a half") << "2.5x" << 2 << "875";
        // Text without a leading number counts as 0, not as 1, so the case rate is still written
        // but with a fee of 0.
        QTest::newRow("no number") << "twice" << 0 << "0";
    }
    void theRepetitionsAreTheLeadingNumber() {
        QFETCH(QString, typed);
        QFETCH(int, multiplier);
        QFETCH(QString, fee);
        frmMedComputationACR* w = openClaim(QStringLiteral("2001"));
        searchAndPick(w, 0, {}, {}, [&](frmLookUp* s) {
            optSearchType(s, 2)->click();
            txtSearch(s)->setText(QStringLiteral("90935"));
            ListGrid* g = flxPackage(s);
            // The row must be clicked before typing, because the click is what enables the
            // repetition frame. Model row 0 is the first case rate and column 1 its code.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 1)).center());
            // Selecting the text first makes the typing replace the "1" already in the box.
            txtRepitition(s)->selectAll();
            QTest::keyClicks(txtRepitition(s), typed);
            QCOMPARE(txtRepitition(s)->text(), typed);
            cmdOptions(s, 1)->click();
        });
        QCOMPARE(child::of<QLabel>(w, "lblCaseRates", 0)->text(), QString("HEMODIALYSIS"));
        QCOMPARE(w->firstMultiplier(), multiplier);
        QCOMPARE(w->slotFee(0), Money::fromText(fee));
    }

    void closeSetsTheScreensButtons() {
        g().isAllowCaseRateTerms = true;
        g().AllowCaseRateTermsImplementationDate = QDate(2015, 1, 1);
        // A saved computation for this claim, with A91 as its first case rate, is on record before
        // the screen opens.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", "2001"}, {"UserID", kUser}, {"FirstICDRVS", "A91"}});
        frmMedComputationACR* w = openClaim(QStringLiteral("2001"));
        // Enabled by hand, so that finding it disabled after Close shows that closing did it.
        child::of<QPushButton>(w, "cmdManual")->setEnabled(true);
        searchAndPick(w, 0, {}, {}, [](frmLookUp* s) {
            cmdOptions(s, 0)->click();
            // the terms are in force for the admission
            auto* acr =
                qobject_cast<frmMedComputationACR*>(ui::screens().screen(QStringLiteral("frmMedComputationACR")));
            QVERIFY(!child::of<QPushButton>(acr, "cmdManual")->isEnabled());
            QVERIFY(!child::of<QPushButton>(acr, "cmdSave")->isEnabled());
        });
    }

    void theChecklistOnlyCloses() {
        // The window can be fetched and altered before it is opened; these changes must survive
        // the opening and be undone by the closing.
        QWidget* s = ui::screens().screen(QStringLiteral("frmLookUp"));
        s->findChild<QWidget*>(QStringLiteral("cmdOptions_1"))->setVisible(false);
        s->findChild<QPushButton*>(QStringLiteral("cmdOptions_0"))->setText(QStringLiteral("Close"));
        ui::screens().script(QStringLiteral("frmLookUp"), [](QWidget*) {
            frmLookUp* l = lookUp();
            QVERIFY(cmdOptions(l, 1)->isHidden());
            QCOMPARE(l->IdNum(), QString());
            QVERIFY(flxPackage(l)->Rows() > 2);  // second-case list
            // click() works on a hidden button as long as it is enabled, so this reaches the
            // handler even though the user cannot see the button.
            cmdOptions(l, 1)->click();           // a double click: closes only
            QVERIFY(!l->isVisible());
        });
        ui::screens().open(QStringLiteral("frmLookUp"), {{"strCase", "5"}});
        // closed, the window is as designed again
        QVERIFY(!cmdOptions(lookUp(), 1)->isHidden());
        QCOMPARE(cmdOptions(lookUp(), 0)->text(), QString("&Close"));
    }
};

// Both Q_OBJECT classes are defined in this source file, so their generated moc code has to be
// included after them; without it the program does not link.
PHIC_TEST(tst_LookUp)

#include "tst_LookUp.moc"
