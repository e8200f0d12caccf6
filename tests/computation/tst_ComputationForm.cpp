// The computation form without its screen: the checks before a save and the rows a save writes, one
// row of data per case, and a saved computation read back by load().
#include "ComputationForm.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Globals.h"
#include "TestMain.h"
#include "Transaction.h"

#include <QRegularExpression>
#include <QTest>

namespace {

using computation::ComputationForm;
using computation::FormOptions;

const QString kAdmission = QStringLiteral("4001");
const QString kVisit = QStringLiteral("6001B");

/// A column of the claim's row, numbers without trailing zeros ("250.5", "1"), NULL as "NULL".
QString stored(const QString& tableColumn, const QString& key) {
    const int dot = int(tableColumn.lastIndexOf(QLatin1Char('.')));
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT %1 AS v FROM %2 WHERE IDNum = ?").arg(tableColumn.mid(dot + 1), tableColumn.left(dot)),
        {key});
    if (rs.isEmpty()) return QStringLiteral("no row");
    if (rs.isNull(QStringLiteral("v"))) return QStringLiteral("NULL");
    const QString t = rs.text(QStringLiteral("v")).trimmed();
    static const QRegularExpression number(QStringLiteral("^-?\\d+\\.\\d+$"));
    if (!number.match(t).hasMatch()) return t;
    QString s = t;
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s;
}

/// A form for the fixture admission (or visit), its values as a fresh screen binds them.
ComputationForm form(bool visit) {
    ComputationForm f(visit ? FormOptions::outPatient() : FormOptions::inPatient(), computation::computationOptions());
    f.values.key = visit ? kVisit : kAdmission;
    f.values.hospitalNumber = QStringLiteral("H-1");
    f.values.visitKey = f.values.key;
    const double actual[] = {400, 300, 200, 100};
    for (int kind = visit ? 1 : 0; kind < 4; ++kind)
        f.values.categories[size_t(kind)] = {Money::fromDouble(actual[kind]), Money(), Money::fromDouble(actual[kind])};
    return f;
}

/// A visit's form of those options: the fixture visit, its hospital number and the hospital's claim or not.
ComputationForm visitForm(const FormOptions& options, bool hospitalClaim = true) {
    ComputationForm f(options, computation::computationOptions());
    f.values.key = kVisit;
    f.values.hospitalNumber = QStringLiteral("H-1");
    f.values.hospitalClaim = hospitalClaim;
    return f;
}

/// The computation the claims library's path writes: the hospital number, the twelve amounts by charge
/// kind (room and board 0 on the visit), the saver, the late code, patient type 2, the units and the RVS
/// label as shown.
void expectAmounts(const database::computed::ComputedAmounts& a, const QStringList& actual,
                   const QStringList& philHealth, const QStringList& patient, int lateCode, double ruv,
                   const QString& rvs) {
    const auto texts = [](const std::array<Money, 4>& m) {
        QStringList out;
        for (Money x : m) out << x.toPlain();
        return out;
    };
    const auto plain = [](const QStringList& l) {
        QStringList out;
        for (const QString& s : l) out << Money::fromText(s).toPlain();
        return out;
    };
    QCOMPARE(a.hospitalNumber, QStringLiteral("H-1"));
    QCOMPARE(texts(a.actual), plain(actual));
    QCOMPARE(texts(a.philHealth), plain(philHealth));
    QCOMPARE(texts(a.patient), plain(patient));
    QCOMPARE(a.user, computationtest::kUser);
    QCOMPARE(a.filingCode, QString::number(lateCode));
    QCOMPARE(a.patientType, QStringLiteral("2"));
    QCOMPARE(a.ruv, ruv);
    QCOMPARE(a.rvs, rvs);
}

void saveInOneTransaction(ComputationForm& f) {
    db::Transaction t(db::shared(), QStringLiteral("test"), db::Transaction::Allocation);
    f.save(t);
    t.commit();
}

}  // namespace

class tst_ComputationForm : public QObject {
    Q_OBJECT
private slots:
    void init() {
        computationtest::setUp();
        g().ServerDate = QDateTime(QDate(2014, 3, 10), QTime(10, 0));
        fixture::admission(kAdmission, QStringLiteral("H-1"), QDateTime(QDate(2014, 2, 25), QTime(8, 0)),
                           QDateTime(QDate(2014, 3, 1), QTime(9, 0)));
        fixture::visit(kVisit, QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        for (const QString& key : {kAdmission, kVisit})
            fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", key}, {"HospNum", "H-1"}});
        fixture::companyAccount(QStringLiteral("12345"), QStringLiteral("LISTED CORP"));
    }

    void checks_data() {
        QTest::addColumn<bool>("visit");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("invoice");  // the admission's invoice number
        QTest::addColumn<int>("adjust");       // isAdjust: 0, 1, -1 NULL
        QTest::addColumn<bool>("hospitalClaim");
        QTest::addColumn<bool>("package");
        QTest::addColumn<QString>("account");
        QTest::addColumn<double>("owed");      // the bill's lines less the payments
        QTest::addColumn<QString>("refusal");  // the first check's message, "" none
        const QString endorsed = QStringLiteral(
            "You cannot make any adjustments in this account because its already been endorsed. Kindly asked "
            "permission from KELO to Adjust the Account.");
        const QString unpaid = QStringLiteral("This patient has an unpaid bill! ");
        QTest::newRow("nothing refuses") << false << "TEST"
                                         << "" << 0 << true << false << "" << 0.0 << "";
        QTest::newRow("endorsed") << false << "TEST"
                                  << "INV-1" << 0 << true << false << "" << 0.0 << endorsed;
        QTest::newRow("endorsed, opened for adjustment") << false << "TEST"
                                                         << "INV-1" << 1 << true << false << "" << 0.0 << "";
        QTest::newRow("endorsed, adjustment unknown") << false << "TEST"
                                                      << "INV-1" << -1 << true << false << "" << 0.0 << "";
        QTest::newRow("endorsed before unpaid") << false << "TEST"
                                                << "INV-1" << 0 << false << false << "777" << 10.0 << endorsed;
        QTest::newRow("patient's claim, unpaid") << false << "TEST"
                                                 << "" << 0 << false << false << "777" << 0.01 << unpaid;
        QTest::newRow("patient's claim, paid") << false << "TEST"
                                               << "" << 0 << false << false << "777" << 0.0 << "";
        QTest::newRow("patient's claim, package") << false << "TEST"
                                                  << "" << 0 << false << true << "777" << 10.0 << "";
        QTest::newRow("patient's claim, company") << false << "TEST"
                                                  << "" << 0 << false << false << "ACME" << 10.0 << "";
        QTest::newRow("hospital's claim, unpaid") << false << "TEST"
                                                  << "" << 0 << true << false << "777" << 10.0 << "";
        QTest::newRow("VULK, listed company") << false << "VULK"
                                              << "" << 0 << false << false << "12345" << 10.0 << "";
        QTest::newRow("VULK, unlisted account") << false << "VULK"
                                                << "" << 0 << false << false << "ACME" << 10.0 << unpaid;
        QTest::newRow("visit: one path, no unpaid check") << true << "TEST"
                                                          << "" << 0 << false << false << "" << 10.0 << "";
    }
    void checks() {
        QFETCH(bool, visit);
        QFETCH(QString, client);
        QFETCH(QString, invoice);
        QFETCH(int, adjust);
        QFETCH(bool, hospitalClaim);
        QFETCH(bool, package);
        QFETCH(QString, account);
        QFETCH(double, owed);
        QFETCH(QString, refusal);
        g().ClientName = client;
        const QString key = visit ? kVisit : kAdmission;
        const QString table =
            visit ? QStringLiteral("Patient_Data.tbOutPatient") : QStringLiteral("Patient_Data.tbPatient");
        db::shared().execute(
            QStringLiteral("UPDATE %1 SET InvoiceNumber = ?, isAdjust = ? WHERE IDNum = ?").arg(table),
            {invoice.isEmpty() ? QVariant() : QVariant(invoice), adjust < 0 ? QVariant() : QVariant(adjust), key});
        if (!visit)
            db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET AccountNum = ? WHERE IDNum = ?"),
                                 {account, key});
        if (owed != 0)
            fixture::insert(
                visit ? QStringLiteral("Billing.tbBillOPDailyOut") : QStringLiteral("Billing.tbBillDailyBill"),
                {{"IDNum", key},
                 {"RevenueID", "DR"},
                 {"ItemID", "I1"},
                 {"RefNum", "R1"},
                 {"Amount", owed},
                 {"Quantity", 1}});
        ComputationForm f = form(visit);
        f.values.hospitalClaim = hospitalClaim;
        f.values.package = package;
        const std::optional<computation::Failure> failure = f.checks();
        QCOMPARE(failure ? failure->message : QString(), refusal);
    }

    void save_data() {
        QTest::addColumn<bool>("visit");
        QTest::addColumn<QString>("change");      // what the user did before saving
        QTest::addColumn<QStringList>("stored");  // "Table.Column=value" of the claim's rows afterwards
        QTest::newRow("hospital's claim")
            << false << ""
            << QStringList{"Medicare.tbMedActual.ActualRoomBoard=400",
                           "Medicare.tbMedActual.PatDrug=300",
                           "Medicare.tbMedActual.isPTB=Y",
                           "Medicare.tbMedActual.FilingCode=1",
                           "Medicare.tbMedActual.PatientType=1",
                           "Medicare.tbMedActual.ChangeStamp=1",
                           "Medicare.tbMedActual.ChangedBy=E01",
                           "Medicare.tbMedActual.CaseType=NULL",
                           "Medicare.tbMedPatient.MemberType=1",
                           "Medicare.tbMedPatient.LateSubmission=0",
                           "Medicare.tbMedComputedLog.Remarks=Computed!",
                           "Medicare.tbMedLogs.Remarks=Adm#: 4001 - Click Save Computation",
                           "Medicare.tbMedCM.CMNumber=no row",
                           "Medicare.tbMedActual_Package.IDNum=no row"};
        QTest::newRow("insurer's shares to the centavo")
            << false << "shares"
            << QStringList{"Medicare.tbMedActual.MedRoomBoard=399.99", "Medicare.tbMedActual.PatRoomBoard=0.01",
                           "Medicare.tbMedActual.MedDrug=250.5", "Medicare.tbMedActual.PatDrug=49.5"};
        QTest::newRow("late, marked") << false << "late"
                                      << QStringList{"Medicare.tbMedActual.FilingCode=2",
                                                     "Medicare.tbMedPatient.LateSubmission=1"};
        QTest::newRow("patient's own claim")
            << false << "patient's claim"
            << QStringList{"Medicare.tbMedActual.isPTB=N", "Medicare.tbMedActual.FilingCode=NULL",
                           "Medicare.tbMedActual.ActualDrug=300"};
        QTest::newRow("visit not claimed by the hospital")
            << true << "patient's claim"
            << QStringList{"Medicare.tbMedActual.isPTB=N", "Medicare.tbMedActual.FilingCode=2",
                           "Medicare.tbMedActual.PatientType=2", "Medicare.tbMedActual.ActualRoomBoard=0",
                           "Medicare.tbMedActual.ActualOR=100"};
        QTest::newRow("case rates, options and member type")
            << false << "case rates"
            << QStringList{"Medicare.tbMedActual.FirstICDRVS=A91",
                           "Medicare.tbMedActual.SecondICDRVS=J18",
                           "Medicare.tbMedActual.PackageID=5",
                           "Medicare.tbMedActual.SecondMultiplier=2",
                           "Medicare.tbMedActual.FirstICDRVSAmount=8000",
                           "Medicare.tbMedActual.SecondICDRVSAmount=1250.5",
                           "Medicare.tbMedActual.CaseType=C",
                           "Medicare.tbMedActual.OperationType=3",
                           "Medicare.tbMedActual.isCataract=1",
                           "Medicare.tbMedActual.RUV=12.5",
                           "Medicare.tbMedActual.RVS=47562",
                           "Medicare.tbMedPatient.MemberType=2"};
        QTest::newRow("split case") << false << "split"
                                    << QStringList{"Medicare.tbMedActual_Package.PackageID=5",
                                                   "Medicare.tbMedActual_Package.FirstICDRVS=A91",
                                                   "Medicare.tbMedActualDoctor.PF1=3000",
                                                   "Medicare.tbMedActualDoctor.TotalActualPF=1500"};
        QTest::newRow("credit memo") << false << "memo"
                                     << QStringList{"Medicare.tbMedCM.CMNumber=CM-9",
                                                    "Medicare.tbMedCM.CMRoomBoard=400",
                                                    "Medicare.tbMedCM.CMDrug=250.5"};
        QTest::newRow("a doctor's fees") << false << "doctor"
                                         << QStringList{"Medicare.tbMedActualDoctor.DoctorID=D1",
                                                        "Medicare.tbMedActualDoctor.ActualPF=1500",
                                                        "Medicare.tbMedActualDoctor.MedicarePF=1200",
                                                        "Medicare.tbMedActualDoctor.DocType=S"};
        QTest::newRow("hemodialysis code")
            << true << "hemodialysis" << QStringList{"Patient_Data.tbOutPatient.isHemodialysis=1"};
        QTest::newRow("recomputed by the same user")
            << false << "saved before"
            << QStringList{"Medicare.tbMedActual.ChangeStamp=4",
                           "Medicare.tbMedComputedLog.Remarks=Recompute without refreshing the Slashed Items!"};
    }
    void save() {
        QFETCH(bool, visit);
        QFETCH(QString, change);
        QFETCH(QStringList, stored);
        ComputationForm f = form(visit);
        computation::ComputationValues& v = f.values;
        if (change == QLatin1String("shares")) {
            v.categories[0] = {Money::fromDouble(400), Money::fromText(QStringLiteral("399.99")),
                               Money::fromText(QStringLiteral("0.01"))};
            v.categories[1] = {Money::fromDouble(300), Money::fromText(QStringLiteral("250.50")),
                               Money::fromText(QStringLiteral("49.50"))};
        } else if (change == QLatin1String("late")) {
            g().isAllowLateSubmission = true;
            v.late = true;
        } else if (change == QLatin1String("patient's claim")) {
            v.hospitalClaim = false;
        } else if (change == QLatin1String("case rates")) {
            v.caseRates[0] = {QStringLiteral("A91"),   QStringLiteral("A91"),  QStringLiteral("5"), 1,
                              Money::fromDouble(8000), Money::fromDouble(3000)};
            v.caseRates[1] = {QStringLiteral("J18"),
                              QStringLiteral("J18"),
                              QStringLiteral("7"),
                              2,
                              Money::fromText(QStringLiteral("1,250.50")),
                              Money()};
            v.caseType = QStringLiteral("C");
            v.operationSize = QStringLiteral("3");
            v.cataract = true;
            v.relativeValue = 12.5;
            v.rvs = QStringLiteral("47562");
            v.memberType = 2;
        } else if (change == QLatin1String("split")) {
            g().isallowSplitCaserate = true;
            v.caseRates[0] = {QStringLiteral("A91"),   QStringLiteral("A91"),  QStringLiteral("5"), 1,
                              Money::fromDouble(8000), Money::fromDouble(3000)};
            v.totalActualPF = Money::fromDouble(1500);
            v.doctors = {{QStringLiteral("D1"), Money::fromDouble(1500), Money::fromDouble(1200),
                          Money::fromDouble(700), Money(), QStringLiteral("S")}};
        } else if (change == QLatin1String("memo")) {
            v.creditMemo = true;
            v.creditMemoNumber = QStringLiteral("CM-9");
            v.creditMemoAmounts = {Money::fromDouble(400), Money::fromText(QStringLiteral("250.50")), Money(), Money()};
        } else if (change == QLatin1String("doctor")) {
            v.doctors = {{QStringLiteral("D1"), Money::fromDouble(1500), Money::fromDouble(1200), Money(), Money(),
                          QStringLiteral("S")}};
        } else if (change == QLatin1String("hemodialysis")) {
            v.caseRates[1].codeBox = QStringLiteral(" 90935 ");
        } else if (change == QLatin1String("saved before")) {
            fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                            {{"IDNum", kAdmission}, {"UserID", computationtest::kUser}, {"ChangeStamp", 3}});
            v.stamp = 3;
        }
        saveInOneTransaction(f);
        for (const QString& expected : stored) {
            const int eq = int(expected.indexOf(QLatin1Char('=')));
            QCOMPARE(QString(expected.left(eq) + QLatin1Char('=') + ::stored(expected.left(eq), v.key)), expected);
        }
    }

    // The dated visit writes the claims library's computation: its amounts, late code and units.
    void datedVisitValues_data() {
        QTest::addColumn<bool>("hospitalClaim");
        QTest::addColumn<bool>("late");
        QTest::addColumn<int>("lateCode");
        QTest::newRow("hospital's claim") << true << false << 1;
        QTest::newRow("not claimed by the hospital: filed late") << false << false << 2;
        QTest::newRow("late submission, marked") << true << true << 2;
    }
    void datedVisitValues() {
        QFETCH(bool, hospitalClaim);
        QFETCH(bool, late);
        QFETCH(int, lateCode);
        g().isAllowLateSubmission = true;
        ComputationForm f = visitForm(FormOptions::datedRatesOutPatient(), hospitalClaim);
        computation::ComputationValues& v = f.values;
        v.late = late;
        v.categories[1] = {Money::fromDouble(300), Money::fromText(QStringLiteral("250.50")),
                           Money::fromText(QStringLiteral("49.50"))};
        v.categories[2] = {Money::fromDouble(200), Money::fromDouble(200), Money()};
        v.categories[3] = {Money::fromDouble(100), Money::fromDouble(60), Money::fromDouble(40)};
        v.relativeValue = 12.5;
        v.rvsCaption = QStringLiteral(" 47562");
        expectAmounts(f.computedAmounts(), {"0", "300", "200", "100"}, {"0", "250.50", "200", "60"},
                      {"0", "49.50", "0", "40"}, lateCode, 12.5, QStringLiteral(" 47562"));
        saveInOneTransaction(f);
        QCOMPARE(stored(QStringLiteral("Medicare.tbMedActual.MedDrug"), kVisit), QString("250.5"));
        QCOMPARE(stored(QStringLiteral("Medicare.tbMedActual.FilingCode"), kVisit), QString::number(lateCode));
        QCOMPARE(stored(QStringLiteral("Medicare.tbMedActual.isPTB"), kVisit), QString(hospitalClaim ? "Y" : "N"));
        QCOMPARE(stored(QStringLiteral("Medicare.tbMedActual.ChangeStamp"), kVisit), QString("1"));
    }

    // With slashing the dated visit saves its statement of account whatever its TOTAL and the hospital
    // claim; a failure inside the save leaves the claim's rows as they were.
    void datedVisitStatementAndFailure() {
        g().isAllowSlashing = true;
        g().SlashingForm = QStringLiteral("1");
        fixture::insert(QStringLiteral("Medicare.Medic_Compensable"), {{"IDNum", kVisit},
                                                                       {"Code", "X1"},
                                                                       {"RevenueID", "PH"},
                                                                       {"LocationID", ""},
                                                                       {"Position", "2"},
                                                                       {"Amount", 100},
                                                                       {"isCompensable", 0},
                                                                       {"isDistribute", 0}});
        const auto visit = [] {
            ComputationForm f = visitForm(FormOptions::datedRatesOutPatient(), false);
            f.values.categories[1] = {Money::fromDouble(300), Money::fromDouble(50), Money::fromDouble(250)};
            return f;  // the insurer's TOTAL left at 0
        };
        // the doctor's fee, the save's last statement, fails
        ComputationForm failing = visit();
        failing.values.doctors.push_back({QStringLiteral("D1"), Money::fromDouble(100), Money::fromDouble(50), Money(),
                                          Money(), QStringLiteral("S")});
        db::shared().execute(
            QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctor RENAME COLUMN ActualPF TO ActualPFAway"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, saveInOneTransaction(failing));
        db::shared().execute(
            QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctor RENAME COLUMN ActualPFAway TO ActualPF"));
        for (const char* column : {"Medicare.tbMedActual.MedDrug", "Medicare.tbMedSOA.PHICAmount",
                                   "Medicare.tbMedComputedLog.Remarks", "Medicare.tbMedActualDoctor.DoctorID"})
            QCOMPARE(stored(QLatin1String(column), kVisit), QString("no row"));
        ComputationForm f = visit();
        saveInOneTransaction(f);
        QCOMPARE(stored(QStringLiteral("Medicare.tbMedSOA.PHICAmount"), kVisit), QString("50"));
        QCOMPARE(stored(QStringLiteral("Medicare.tbMedActual.MedDrug"), kVisit), QString("50"));
    }

    // The first schedule's visit writes the claims library's computation with Hosp Claim, Maximize and
    // Cataract and the change stamp.
    void firstVisitSave_data() {
        QTest::addColumn<bool>("hospitalClaim");
        QTest::addColumn<bool>("late");       // Late Submission ticked
        QTest::addColumn<bool>("allowLate");  // isAllowLateSubmission
        QTest::addColumn<bool>("cataract");
        QTest::addColumn<bool>("allowMaximize");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("flags");  // isPTB, isCataract, isMaximize as stored
        QTest::newRow("Yes, not late: 1; cataract Yes") << true << false << true << true << false << 1 << "Y 1 0";
        QTest::newRow("No, not late: 2; cataract No") << false << false << true << false << false << 2 << "N 0 0";
        QTest::newRow("late allowed and ticked: 2 with Yes") << true << true << true << false << false << 2 << "Y 0 0";
        QTest::newRow("late ticked, not allowed: Yes gives 1")
            << true << true << false << false << false << 1 << "Y 0 0";
        QTest::newRow("Maximize allowed, No and cataract") << false << false << false << true << true << 2 << "N 1 1";
    }
    void firstVisitSave() {
        QFETCH(bool, hospitalClaim);
        QFETCH(bool, late);
        QFETCH(bool, allowLate);
        QFETCH(bool, cataract);
        QFETCH(bool, allowMaximize);
        QFETCH(int, flag);
        QFETCH(QString, flags);
        g().isAllowLateSubmission = allowLate;
        g().isAllowMaximize = allowMaximize;
        ComputationForm f = visitForm(FormOptions::firstScheduleOutPatient(), hospitalClaim);
        computation::ComputationValues& v = f.values;
        v.late = late;
        v.cataract = cataract;
        v.maximize = true;
        v.caseType = QStringLiteral("D");
        v.categories[1] = {Money::fromDouble(1500), Money::fromDouble(1000), Money::fromDouble(500)};
        v.categories[2] = {Money::fromDouble(800), Money(), Money::fromDouble(800)};
        v.categories[3] = {Money::fromDouble(250), Money::fromText(QStringLiteral("200.50")),
                           Money::fromText(QStringLiteral("49.50"))};
        v.relativeValue = 20;
        v.rvsCaption = QStringLiteral(" 66984");
        v.doctors = {{QStringLiteral("D1"), Money::fromDouble(5000), Money::fromDouble(2000), Money(), Money(),
                      QStringLiteral("S")}};
        expectAmounts(f.computedAmounts(), {"0", "1500", "800", "250"}, {"0", "1000", "0", "200.50"},
                      {"0", "500", "800", "49.50"}, flag, 20, QStringLiteral(" 66984"));
        saveInOneTransaction(f);
        const auto at = [](const char* column) { return stored(QLatin1String(column), kVisit); };
        QCOMPARE(QStringList({at("Medicare.tbMedActual.isPTB"), at("Medicare.tbMedActual.isCataract"),
                              at("Medicare.tbMedActual.isMaximize")})
                     .join(QLatin1Char(' ')),
                 flags);
        QCOMPARE(at("Medicare.tbMedActual.FilingCode"), QString::number(flag));
        QCOMPARE(at("Medicare.tbMedActual.MedOR"), QString("200.5"));
        QCOMPARE(at("Medicare.tbMedActual.ChangeStamp"), QString("1"));
        QCOMPARE(at("Medicare.tbMedActualDoctor.DoctorID"), QString("D1"));
        QCOMPARE(at("Medicare.tbMedComputedLog.Remarks"), QString("Computed!"));
        QCOMPARE(at("Medicare.tbMedLogs.Remarks"), QString("no row"));  // no audit line
    }

    // With slashing the visit's statement of account is saved whatever "Hosp Claim" says: from the
    // distribution when its isDistribute is not false (never set counts), else from the computation;
    // slashing form 3 always from the computation.
    void firstVisitStatement_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QVariant>("isDistribute");
        QTest::addColumn<bool>("hospitalClaim");
        QTest::addColumn<QString>("soa");  // PHICAmount of the item's statement row
        QTest::newRow("never set: the distribution") << "1" << QVariant() << true << "77";
        QTest::newRow("never set, Hosp Claim No: still saved") << "1" << QVariant() << false << "77";
        QTest::newRow("distributed") << "2" << QVariant(1) << true << "77";
        QTest::newRow("not distributed: the computation's share") << "1" << QVariant(0) << false << "50";
        QTest::newRow("form 3: the computation's share") << "3" << QVariant() << true << "50";
    }
    void firstVisitStatement() {
        QFETCH(QString, form);
        QFETCH(QVariant, isDistribute);
        QFETCH(bool, hospitalClaim);
        QFETCH(QString, soa);
        g().isAllowSlashing = true;
        g().SlashingForm = form;
        fixture::insert(QStringLiteral("Medicare.Medic_Compensable"), {{"IDNum", kVisit},
                                                                       {"Code", "X1"},
                                                                       {"RevenueID", "PH"},
                                                                       {"LocationID", ""},
                                                                       {"Position", "2"},
                                                                       {"Amount", 100},
                                                                       {"PHICAmount", 77},
                                                                       {"isDistribute", isDistribute},
                                                                       {"isCompensable", 0}});
        ComputationForm f = visitForm(FormOptions::firstScheduleOutPatient(), hospitalClaim);
        f.values.categories[1] = {Money::fromDouble(300), Money::fromDouble(50), Money::fromDouble(250)};
        QCOMPARE(f.distributed(), !isDistribute.isValid() || isDistribute.toInt() == 1);
        saveInOneTransaction(f);
        QCOMPARE(stored(QStringLiteral("Medicare.tbMedSOA.PHICAmount"), kVisit), soa);
    }

    // TUVO: the visit's doctors' fee lines ("MF") of the out-patient bill go; a numeric visit number
    // is an admission's key: the endorsed check and the adjustment read tbPatient.
    void firstVisitTuvoAndNumericKey() {
        g().ClientName = QStringLiteral("TUVO");
        for (const char* revenue : {"MF", "MD"})
            fixture::insert(QStringLiteral("Billing.tbBillOPDailyOut"),
                            {{"IDNum", kVisit}, {"RevenueID", revenue}, {"ItemID", "I1"}, {"RefNum", "R1"}});
        db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbOutPatient SET isAdjust = 1 WHERE IDNum = ?"),
                             {kVisit});
        ComputationForm f = visitForm(FormOptions::firstScheduleOutPatient());
        saveInOneTransaction(f);
        const db::Recordset lines = db::shared().query(
            QStringLiteral("SELECT RevenueID FROM Billing.tbBillOPDailyOut WHERE IDNum = ? ORDER BY RevenueID"),
            {kVisit});
        QCOMPARE(lines.rowCount(), 1);
        QCOMPARE(lines.text(QStringLiteral("RevenueID")), QString("MD"));
        QCOMPARE(stored(QStringLiteral("Patient_Data.tbOutPatient.isAdjust"), kVisit), QString("0"));
        db::shared().execute(
            QStringLiteral("UPDATE Patient_Data.tbPatient SET InvoiceNumber = 'INV-1', isAdjust = 0 WHERE IDNum = ?"),
            {kAdmission});
        f.values.key = kAdmission;
        QVERIFY(f.endorsedAccount().has_value());
    }

    // A failure inside the visit's save (the doctors' lines, after the claims library took the
    // computation) or a computation saved meanwhile by another workstation: the database as before.
    void firstVisitFailureLeavesNothing() {
        const auto visit = [](int stamp) {
            ComputationForm f = visitForm(FormOptions::firstScheduleOutPatient());
            f.values.stamp = stamp;
            f.values.categories[1] = {Money::fromDouble(300), Money::fromDouble(50), Money::fromDouble(250)};
            return f;
        };
        ComputationForm failing = visit(-1);
        db::shared().execute(QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctor RENAME TO tbMedActualDoctorAway"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, saveInOneTransaction(failing));
        db::shared().execute(QStringLiteral("ALTER TABLE Medicare.tbMedActualDoctorAway RENAME TO tbMedActualDoctor"));
        for (const char* column : {"Medicare.tbMedActual.MedDrug", "Medicare.tbMedComputedLog.Remarks"})
            QCOMPARE(stored(QLatin1String(column), kVisit), QString("no row"));
        ComputationForm first = visit(-1);
        saveInOneTransaction(first);
        ComputationForm stale = visit(-1);  // opened before the first save
        stale.values.categories[1].philHealth = Money::fromDouble(99);
        QVERIFY_THROWS_EXCEPTION(db::DbError, saveInOneTransaction(stale));
        QCOMPARE(stored(QStringLiteral("Medicare.tbMedActual.MedDrug"), kVisit), QString("50"));
    }

    // Another workstation saved the computation after this one read it: nothing of the save stays.
    void aStaleStampSavesNothing() {
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", kAdmission}, {"UserID", "E02"}, {"ChangeStamp", 2}, {"ChangedBy", "E02"}});
        ComputationForm f = form(false);
        f.values.stamp = 1;
        QVERIFY_THROWS_EXCEPTION(db::DbError, saveInOneTransaction(f));
        QCOMPARE(stored(QStringLiteral("Medicare.tbMedActual.ChangeStamp"), kAdmission), QString("2"));
        QCOMPARE(stored(QStringLiteral("Medicare.tbMedComputedLog.Remarks"), kAdmission), QString("no row"));
    }

    // What a save wrote comes back through load(), amounts to the centavo.
    void loadReadsWhatSaveWrote() {
        g().isallowSplitCaserate = true;
        ComputationForm f = form(false);
        computation::ComputationValues& v = f.values;
        v.categories[1] = {Money::fromDouble(300), Money::fromText(QStringLiteral("250.50")),
                           Money::fromText(QStringLiteral("49.50"))};
        v.caseRates[0] = {QStringLiteral("A91"),   QStringLiteral("A91"),  QStringLiteral("5"), 1,
                          Money::fromDouble(8000), Money::fromDouble(3000)};
        v.caseType = QStringLiteral("I");
        v.operationSize = QStringLiteral("2");
        v.memberType = 2;
        v.creditMemo = true;
        v.creditMemoNumber = QStringLiteral("CM-9");
        v.creditMemoAmounts = {Money::fromDouble(400), Money(), Money(), Money()};
        v.doctors = {{QStringLiteral("D1"), Money::fromDouble(1500), Money::fromDouble(1200), Money(), Money(),
                      QStringLiteral("S")}};
        saveInOneTransaction(f);
        ComputationForm read(FormOptions::inPatient(), computation::computationOptions());
        read.load(kAdmission);
        const computation::ComputationValues& r = read.values;
        QCOMPARE(r.stamp, 1);
        QCOMPARE(r.categories[1].philHealth, Money::fromText(QStringLiteral("250.50")));
        QCOMPARE(r.categories[1].patient, Money::fromText(QStringLiteral("49.50")));
        QCOMPARE(r.philHealthTotal, Money::fromText(QStringLiteral("250.50")));
        QCOMPARE(r.caseRates[0].code, QString("A91"));
        QCOMPARE(r.caseRates[0].hospital, Money::fromDouble(8000));
        QCOMPARE(r.caseType, QString("I"));
        QCOMPARE(r.operationSize, QString("2"));
        QCOMPARE(r.memberType, 2);
        QCOMPARE(r.creditMemoNumber, QString("CM-9"));
        QCOMPARE(r.creditMemoAmounts[0], Money::fromDouble(400));
        QCOMPARE(r.doctors.size(), 1);
        QCOMPARE(r.doctors[0].philHealth, Money::fromDouble(1200));
        QCOMPARE(r.doctors[0].actual, Money::fromDouble(1500));
    }
};

PHIC_TEST(tst_ComputationForm)
#include "tst_ComputationForm.moc"
