// The benchmarks of PaymentBenchmarks.h, each program path beside its floor.
#include "PaymentBenchmarks.h"

#include "ClaimBalance.h"
#include "ClaimBenchmarks.h"
#include "ClaimKey.h"
#include "DbError.h"
#include "Globals.h"
#include "Hospital.h"
#include "ListGrid.h"
#include "Money.h"
#include "PeriodDialogs.h"
#include "PlainScreen.h"
#include "Session.h"
#include "frmMedPaymentByPatient.h"
#include "frmORList.h"
#include "frmPayment.h"
#include "frmPaymentBatchEntry.h"
#include "frmPurging.h"
#include "frmSearchOR.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>

namespace bench {

namespace {

// ---- the payment list: a paid claim opened with its payments, hospital claim and status, beside the
// plain reads of the same rows

QString nextPaidKey() {
    static QStringList keys;
    static int n = 0;
    if (keys.isEmpty()) {
        keys = spreadSample(
            QStringLiteral("SELECT IDNum FROM Medicare.tbMedPayment WHERE PaymentOrder = 1 ORDER BY IDNum"));
        if (keys.isEmpty()) throw db::DbError(QStringLiteral("the hospital has no paid claim"));
    }
    return keys[n++ % keys.size()];
}

}  // namespace

Timed programPaymentList() {
    session().window();
    const QString key = nextPaidKey();
    qint64 rows = -1;
    const ScopedScript script(QStringLiteral("frmPaymentList"), [&rows](QWidget* w) {
        rows = w->findChild<QTreeWidget*>(QStringLiteral("lvPayment"))->topLevelItemCount();
    });
    Stopwatch clock;
    ui::screens().open(QStringLiteral("frmPaymentList"), {{QStringLiteral("IdNum"), key}});
    const double seconds = clock.seconds();
    const QStringList errors = session().takeErrors();
    if (!errors.isEmpty()) throw db::DbError(errors.join(QStringLiteral("; ")));
    if (rows < 1) throw db::DbError(QStringLiteral("the payment list of %1 shows no payment").arg(key));
    return {seconds, -1};  // the two sides take their claims in turn, not the same ones
}

// The floor: the claim's rows as the claim store reads them (its payments among them), its 'SS' lines,
// its payments' sums, the admission's account number and the claim's change stamp.
Timed floorPaymentList() {
    session().handle();
    const QString key = nextPaidKey();
    const QString bills = claimkey::isInPatient(key) ? QStringLiteral("Billing.tbBillDailyBill")
                                                     : QStringLiteral("Billing.tbBillOPDailyOut");
    const ScreenShape& shape = screenShape(QStringLiteral("frmPaymentList"));
    Stopwatch clock;
    const PlainClaim c = openPlain(key);
    if (c.header.isEmpty()) throw db::DbError(QStringLiteral("claim %1 not found").arg(key));
    plainMaps(QStringLiteral("SELECT SUM(Amount) AS Amount FROM ") + bills +
                  QStringLiteral(" WHERE IDNum = ? AND RevenueID = 'SS'"),
              {key});
    plainMaps(QStringLiteral("SELECT SUM(Amount) + SUM(Tax) AS Amount FROM Medicare.tbMedPayment WHERE IDNum = ?"),
              {key});
    plainMaps(QStringLiteral("SELECT AccountNum FROM Patient_Data.tbPatient WHERE IDNum = ?"), {key});
    plainMaps(
        QStringLiteral("SELECT COALESCE(ChangeStamp, 0) AS ChangeStamp FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key});
    showPlainScreen(shape);
    return {clock.seconds(), -1};
}

namespace {

// ---- the payment entry: a receipt accepted in the receipt box (the claim's own receipts, the cashier's
// look-up, what the receipt already paid), beside the plain reads of the same rows

QString nextReceipt() {
    static QStringList receipts;
    static int n = 0;
    if (receipts.isEmpty()) {
        receipts = spreadSample(QStringLiteral("SELECT RefNum FROM Billing.tbCashORMaster ORDER BY RefNum"));
        if (receipts.isEmpty()) throw db::DbError(QStringLiteral("the hospital has no cashier receipt"));
    }
    return receipts[n++ % receipts.size()];
}

}  // namespace

Timed programReceiptAccepted() {
    session().window();
    auto* w = static_cast<frmPayment*>(ui::screens().screen(QStringLiteral("frmPayment")));
    static bool loaded = false;
    if (!loaded) {
        // a new payment of a claim that holds none of the receipts
        w->IdNum = nextPaidKey();
        w->EntryMode = 1;
        w->ORNumber.clear();
        w->Payment = Money();
        w->DatePaid = QDate::currentDate();
        w->loadScreen();
        loaded = true;
    }
    const QString receipt = nextReceipt();
    auto* box = control<QLineEdit>(w, QStringLiteral("txtPayment"));
    Stopwatch clock;
    box->setText(receipt);
    const bool accepted = w->receiptEntered() != frmPayment::ReceiptTaken::Refused;
    const double seconds = clock.seconds();
    if (!accepted) throw db::DbError(QStringLiteral("receipt %1 was not accepted").arg(receipt));
    return {seconds, -1};
}

// The floor: the claim's payment under the receipt, the cashier's row of the receipt, and what the
// receipt's payments and doctors' payments took of it.
Timed floorReceiptAccepted() {
    session().handle();
    const QString key = nextPaidKey();
    const QString receipt = nextReceipt();
    Stopwatch clock;
    plainMaps(QStringLiteral("SELECT IDNum FROM Medicare.tbMedPayment WHERE IDNum = ? AND ORNumber = ?"),
              {key, receipt});
    const QList<QVariantMap> cashier = plainMaps(
        QStringLiteral("SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = ? AND IDNum IN ('PHIC', 'PHGS', "
                       "'PHOW', 'PHIC-SSS', 'PHIC-GSI', 'PHIC-OWW', ?)"),
        {receipt, g().AccountNum});
    plainMaps(QStringLiteral("SELECT (COALESCE(SUM(Amount), 0) - COALESCE(SUM(Tax), 0)) + (SELECT "
                             "COALESCE(SUM(Payment), 0) FROM Medicare.tbMedDoctors WHERE OrNumber = ?) AS Amount "
                             "FROM Medicare.tbMedPayment WHERE ORNumber = ?"),
              {receipt, receipt});
    const double seconds = clock.seconds();
    if (cashier.isEmpty()) throw db::DbError(QStringLiteral("receipt %1 not at the cashier").arg(receipt));
    return {seconds, -1};
}

namespace {

// ---- the receipt search: the insurer's receipts of the latest month with receipts

std::pair<QDate, QDate> receiptMonth() {
    static const QDate first = [] {
        const QList<QVariantMap> rows = plainMaps(
            QStringLiteral("SELECT MAX(TransDate) AS Latest FROM Billing.tbBillOPDailyOut WHERE IDNum = 'PHIC' AND "
                           "RevenueID = 'CP'"),
            {});
        const QVariant v = rows.value(0).value(QStringLiteral("latest"));
        const QDate latest = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date()
                                                                : QDate::fromString(v.toString().left(10), Qt::ISODate);
        const QDate d = latest.isValid() ? latest : QDate::currentDate();
        return QDate(d.year(), d.month(), 1).addMonths(-1);  // a whole month
    }();
    return {first, first.addMonths(1).addDays(-1)};
}

}  // namespace

Timed programReceiptSearch() {
    session().window();
    auto* w = static_cast<frmSearchOR*>(ui::screens().screen(QStringLiteral("frmSearchOR")));
    const auto [from, to] = receiptMonth();
    auto* start = control<QDateEdit>(w, QStringLiteral("dpStart"));
    auto* end = control<QDateEdit>(w, QStringLiteral("dpEnd"));
    auto* rows = control<QTreeWidget>(w, QStringLiteral("grdOR"));
    {
        const QSignalBlocker a(start), b(end);
        start->setDate(from);
        end->setDate(to);
    }
    rows->clear();
    Stopwatch clock;
    w->LoadReceipts();
    w->InitReceiptGrid();
    const double seconds = clock.seconds();
    return {seconds, rows->topLevelItemCount()};
}

// The floor: the month's receipt lines of the insurer's payer codes, summed per payer and receipt.
Timed floorReceiptSearch() {
    session().handle();
    const auto [from, to] = receiptMonth();
    Stopwatch clock;
    const qint64 rows =
        plainMaps(QStringLiteral("SELECT RefNum, MAX(TransDate) AS TransDate, SUM(Amount) AS Amount FROM "
                                 "Billing.tbBillOPDailyOut WHERE IDNum IN ('PHGS', 'PHIC', 'PHOW') AND RevenueID = "
                                 "'CP' AND TransDate >= ? AND TransDate < ? GROUP BY IDNum, RefNum"),
                  {dbDate(from), dbDate(to.addDays(1))})
            .size();
    return {clock.seconds(), rows};
}

namespace {

// ---- the receipt list of the payment register: every receipt of every member type, and those of
// one month, each shown with the patients of the first receipt

/// The latest whole month with payments: its first and last day.
std::pair<QDate, QDate> paymentMonth() {
    static const QDate first = [] {
        const QList<QVariantMap> rows =
            plainMaps(QStringLiteral("SELECT MAX(DatePaid) AS Latest FROM Medicare.tbMedPayment"), {});
        const QVariant v = rows.value(0).value(QStringLiteral("latest"));
        const QDate latest = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date()
                                                                : QDate::fromString(v.toString().left(10), Qt::ISODate);
        const QDate d = latest.isValid() ? latest : QDate::currentDate();
        return QDate(d.year(), d.month(), 1).addMonths(-1);
    }();
    return {first, first.addMonths(1).addDays(-1)};
}

}  // namespace

Timed programReceiptList(bool month) {
    session().window();
    auto* w = static_cast<frmORList*>(ui::screens().screen(QStringLiteral("frmORList")));
    const auto [from, to] = paymentMonth();
    auto* all = control<QCheckBox>(w, QStringLiteral("chkAll"));
    auto* byDate = control<QCheckBox>(w, QStringLiteral("chkDate"));
    auto* allReceipts = control<QCheckBox>(w, QStringLiteral("chkAllOR"));
    auto* start = control<QDateEdit>(w, QStringLiteral("dpStart"));
    auto* end = control<QDateEdit>(w, QStringLiteral("dpEnd"));
    auto* list = control<ListGrid>(w, QStringLiteral("flexMSHORList"));
    {
        const QSignalBlocker a(all), b(byDate), c(allReceipts), d(start), e(end);
        control<QRadioButton>(w, QStringLiteral("OptByOR"))->setChecked(true);
        allReceipts->setChecked(false);
        all->setChecked(true);  // every member type
        byDate->setChecked(month);
        start->setDate(from);
        end->setDate(to);
    }
    Stopwatch clock;
    w->LoadORList(QStringLiteral("1"), QString(), month ? from : QDate(), month ? to : QDate());
    const double seconds = clock.seconds();
    const qint64 rows = list->Rows() - 1;
    if (rows < 1 || list->TextMatrix(1, 0).isEmpty())
        throw db::DbError(QStringLiteral("the receipt list shows no receipt"));
    return {seconds, rows};
}

// The floor: the receipts grouped from the payments (of the month), and the first one's payments
// with their patients.
Timed floorReceiptList(bool month) {
    session().handle();
    const auto [from, to] = paymentMonth();
    QVariantList params;
    QString sql = QStringLiteral(
        "SELECT ORNumber, MIN(DatePaid) AS DatePaid, COUNT(DISTINCT IDNum) AS Claims, SUM(Amount) AS Amount "
        "FROM Medicare.tbMedPayment WHERE ORNumber <> ''");
    if (month) {
        sql += QStringLiteral(" AND DatePaid >= ? AND DatePaid < ?");
        params << dbDate(from) << dbDate(to.addDays(1));
    }
    Stopwatch clock;
    const QList<QVariantMap> receipts = plainMaps(sql + QStringLiteral(" GROUP BY ORNumber ORDER BY ORNumber"), params);
    if (receipts.isEmpty()) throw db::DbError(QStringLiteral("no receipt"));
    QVariantList first{receipts.first().value(QStringLiteral("ornumber"))};
    QString details = QStringLiteral(
        "SELECT y.IDNum, y.PaymentOrder, y.Amount, m.LastName, m.FirstName, m.MiddleName, mp.LastName AS L, "
        "mp.FirstName AS F, mp.MiddleName AS M, COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate) AS AdmDate, "
        "COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) AS DcrDate FROM Medicare.tbMedPayment y "
        "JOIN Medicare.tbMedPatient mp ON mp.IDNum = y.IDNum "
        "LEFT JOIN Patient_Data.tbPatient p ON p.IDNum = y.IDNum "
        "LEFT JOIN Patient_Data.tbOutPatient o ON o.IDNum = y.IDNum "
        "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) WHERE y.ORNumber = ?");
    if (month) {
        details += QStringLiteral(" AND y.DatePaid >= ? AND y.DatePaid < ?");
        first << dbDate(from) << dbDate(to.addDays(1));
    }
    plainMaps(details + QStringLiteral(" ORDER BY m.LastName, y.IDNum"), first);
    return {clock.seconds(), receipts.size()};
}

// ---- payments by patient: the under-paid claims of a year (every member type) written into the
// clerk's rows of the payment-status table and listed

Timed programPaymentsByPatient() {
    session().window();
    auto* w = static_cast<frmMedPaymentByPatient*>(ui::screens().screen(QStringLiteral("frmMedPaymentByPatient")));
    const auto [from, to] = reportYear();
    w->ReportType = QStringLiteral("1");
    w->FromReport = false;
    w->loadScreen();
    auto* start = control<QDateEdit>(w, QStringLiteral("dpStart"));
    auto* end = control<QDateEdit>(w, QStringLiteral("dpEnd"));
    control<QCheckBox>(w, QStringLiteral("chkViewAll"))->setChecked(true);
    start->setMaximumDate(to);
    end->setMaximumDate(to);
    start->setDate(from);
    end->setDate(to);
    Stopwatch clock;
    w->cmdSearch_Click();
    const double seconds = clock.seconds();
    return {seconds, control<ListGrid>(w, QStringLiteral("grdMedPayment"))->Rows() - 1};
}

// The floor: the year's under-paid claims read bare, the clerk's rows replaced by them in one
// transaction (one prepared insert), and read back. A payment counts as the program's rule counts it
// (`database::balance::paymentSql`: its tax withheld too), so the floor writes the rows the list shows.
Timed floorPaymentsByPatient() {
    QSqlDatabase h = session().handle();
    const auto [from, to] = reportYear();
    const QString user = QLatin1String(kBenchUser);
    Stopwatch clock;
    const QList<QVariantMap> claims = plainMaps(
        QStringLiteral(
            "SELECT * FROM (SELECT mp.IDNum, mp.LastName, mp.FirstName, mp.MiddleName, mp.AdmDate, mp.DcrDate, "
            "mp.MemberNumber, a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR AS Claim, (SELECT SUM(%1) "
            "FROM Medicare.tbMedPayment y WHERE y.IDNum = mp.IDNum) AS Paid FROM Medicare.tbMedPatient mp "
            "JOIN Medicare.tbMedActual a ON a.IDNum = mp.IDNum WHERE mp.IDNum IN (SELECT IDNum FROM "
            "Medicare.tbMedPayment WHERE DatePaid >= ? AND DatePaid < ?)) c WHERE Paid > 0 AND "
            "ROUND(Paid - Claim, 2) < 0")
            .arg(database::balance::paymentSql()),
        {dbDate(from), dbDate(to.addDays(1))});
    h.transaction();
    session().plainExecute(QStringLiteral("DELETE FROM Medicare.Medic_Underpaid WHERE UserID = ?"), {user});
    for (const QVariantMap& c : claims) {
        QSqlQuery& q = session().kept(
            QStringLiteral("INSERT INTO Medicare.Medic_Underpaid (IDNum, PatientName, HospitalClaim, Payments, "
                           "Balance, Confinement, MemberNumber, UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {c.value("idnum"), c.value("lastname"), c.value("claim"), c.value("paid"), c.value("claim"),
             c.value("admdate").toString(), c.value("membernumber"), user});
        q.finish();
    }
    h.commit();
    const qint64 rows =
        plainMaps(QStringLiteral("SELECT * FROM Medicare.Medic_Underpaid WHERE UserID = ? ORDER BY PatientName"),
                  {user})
            .size();
    return {clock.seconds(), rows};
}

// ---- the purge list: the claims paid in full discharged in a year

Timed programPurgeList() {
    session().window();
    auto* w = static_cast<frmPurging*>(ui::screens().screen(QStringLiteral("frmPurging")));
    const auto [from, to] = reportYear();
    w->loadScreen();
    auto* category = control<QComboBox>(w, QStringLiteral("cmbPurging"));
    category->setCurrentIndex(category->findText(QStringLiteral("FULLY PAID"), Qt::MatchStartsWith));
    control<QDateEdit>(w, QStringLiteral("DTstart"))->setDate(from);
    control<QDateEdit>(w, QStringLiteral("DTend"))->setDate(to);
    Stopwatch clock;
    w->cmdSearch_Click();
    const double seconds = clock.seconds();
    return {seconds, control<ListGrid>(w, QStringLiteral("gridPurging"))->Rows() - 1};
}

// The floor: the year's discharged claims whose payments equal the insurer's share claimed, with
// their mark and what the list shows of them: the patient's name (the patient's record, as the list
// names a patient), the hospital number and the confinement's dates (the admission's or the visit's).
Timed floorPurgeList() {
    session().handle();
    const auto [from, to] = reportYear();
    Stopwatch clock;
    const qint64 rows =
        plainMaps(
            QStringLiteral("SELECT mp.ForPurging, mp.IDNum, COALESCE(p.HospNum, o.HospNum, mp.HospNum) AS HospNum, "
                           "m.LastName, m.FirstName, m.MiddleName, COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate) AS "
                           "AdmDate, COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) AS DcrDate "
                           "FROM Medicare.tbMedPatient mp JOIN Medicare.tbMedActual a ON a.IDNum = mp.IDNum "
                           "LEFT JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum "
                           "LEFT JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum "
                           "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) "
                           "WHERE mp.DcrDate >= ? AND mp.DcrDate < ? AND ROUND((SELECT SUM(%1) FROM "
                           "Medicare.tbMedPayment y WHERE y.IDNum = mp.IDNum) - (a.MedRoomBoard + a.MedDrug + "
                           "a.MedOthers + a.MedOR), 2) = 0 ORDER BY m.LastName")
                .arg(database::balance::paymentSql()),
            {dbDate(from), dbDate(to.addDays(1))})
            .size();
    return {clock.seconds(), rows};
}

namespace {

// ---- the batch payment entry: OK on a receipt that paid 50 claims (the cashier's look-up, the
// receipt's payments with their claims' status, the doctors' fees, what remains, the audit row)

QString batchReceipt() {
    static const QString receipt = [] {
        const QList<QVariantMap> rows =
            plainMaps(QStringLiteral("SELECT ORNumber FROM Medicare.tbMedPayment WHERE PaymentOrder = 1 GROUP BY "
                                     "ORNumber HAVING COUNT(*) = 50 ORDER BY ORNumber"),
                      {});
        if (rows.isEmpty()) throw db::DbError(QStringLiteral("the hospital has no receipt of 50 claims"));
        return rows.first().value(QStringLiteral("ornumber")).toString();
    }();
    return receipt;
}

}  // namespace

Timed programBatchReceipt() {
    session().window();
    auto* w = static_cast<frmPaymentBatchEntry*>(ui::screens().screen(QStringLiteral("frmPaymentBatchEntry")));
    const QString receipt = batchReceipt();
    w->loadScreen();
    w->findChild<QLineEdit*>(QStringLiteral("txtPayment"))->setText(receipt);
    auto* ok = w->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    Stopwatch clock;
    ok->click();
    const double seconds = clock.seconds();
    const qint64 rows = w->findChild<QTreeWidget*>(QStringLiteral("flexMSHList"))->topLevelItemCount();
    if (rows < 50) throw db::DbError(QStringLiteral("receipt %1 lists %2 payments").arg(receipt).arg(rows));
    return {seconds, rows};
}

// The floor: the cashier's row, the receipt's first date, its payments with their patients, each
// claim's payments and share, the doctors' fees, and the audit row.
Timed floorBatchReceipt() {
    session().handle();
    const QString receipt = batchReceipt();
    Stopwatch clock;
    plainMaps(QStringLiteral("SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = ? AND IDNum IN ('PHIC', "
                             "'PHGS', 'PHOW', 'PHIC-SSS', 'PHIC-GSI', 'PHIC-OWW', ?)"),
              {receipt, g().AccountNum});
    plainMaps(QStringLiteral("SELECT MIN(DatePaid) AS DatePaid FROM Medicare.tbMedPayment WHERE ORNumber = ?"),
              {receipt});
    const qint64 rows =
        plainMaps(QStringLiteral(
                      "SELECT p.IDNum, p.PaymentOrder, p.DatePaid, p.Amount, p.Tax, m.LastName, m.FirstName, "
                      "m.MiddleName, m.AdmDate, m.DcrDate, q.Paid, a.MedRoomBoard + a.MedDrug + a.MedOthers + "
                      "a.MedOR AS Share FROM Medicare.tbMedPayment p "
                      "LEFT JOIN Medicare.tbMedPatient m ON m.IDNum = p.IDNum "
                      "LEFT JOIN (SELECT IDNum, SUM(Amount + Tax) AS Paid FROM Medicare.tbMedPayment WHERE IDNum IN "
                      "(SELECT IDNum FROM Medicare.tbMedPayment WHERE ORNumber = ?) GROUP BY IDNum) q "
                      "ON q.IDNum = p.IDNum LEFT JOIN Medicare.tbMedActual a ON a.IDNum = p.IDNum "
                      "WHERE p.ORNumber = ? ORDER BY m.LastName, m.FirstName, p.IDNum, p.PaymentOrder"),
                  {receipt, receipt})
            .size();
    plainMaps(QStringLiteral("SELECT SUM(Payment) AS PFClaim FROM Medicare.tbMedDoctors WHERE OrNumber = ?"),
              {receipt});
    QSqlQuery& log = session().kept(
        QStringLiteral("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, LoginPeriod, IDNum) VALUES (?, ?, "
                       "CURRENT_TIMESTAMP, '')"),
        {QLatin1String(kBenchUser), QStringLiteral("OR#:") + receipt + QStringLiteral(" - Click Ok OR# By Batch")});
    log.finish();
    return {clock.seconds(), rows};
}

// ---- the underpayment summary's company list at its opening: every company with an under-paid claim

Timed programUnderpaidCompanies() {
    session().window();
    auto* w = static_cast<frmReportCompany*>(ui::screens().screen(QStringLiteral("frmReportCompany")));
    Stopwatch clock;
    w->LoadCompanyCombo(QString(), QString());
    return {clock.seconds(), control<QComboBox>(w, QStringLiteral("cboCompany"))->count()};
}

// The floor: the companies of the admissions paid less than their share, each claim's payments
// summed in one grouped read as the program's rule counts them (`database::balance::paymentSql`).
Timed floorUnderpaidCompanies() {
    session().handle();
    Stopwatch clock;
    const PlainRows rows = session().plain(
        QStringLiteral(
            "SELECT k.Company, k.AccountNum FROM Patient_Data.tbCompanyAccount k WHERE k.AccountNum IN "
            "(SELECT p.AccountNum FROM Patient_Data.tbPatient p JOIN Medicare.tbMedActual a ON a.IDNum = p.IDNum "
            "JOIN (SELECT y.IDNum, SUM(%1) AS Paid FROM Medicare.tbMedPayment y GROUP BY y.IDNum) y "
            "ON y.IDNum = p.IDNum WHERE p.DcrDate IS NOT NULL AND y.Paid > 0 AND y.Paid < COALESCE(a.MedRoomBoard, 0) "
            "+ "
            "COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0)) ORDER BY k.Company, "
            "k.AccountNum")
            .arg(database::balance::paymentSql()));
    return {clock.seconds(), rows.size()};
}

}  // namespace bench
