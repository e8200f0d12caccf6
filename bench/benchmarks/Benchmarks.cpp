// The benchmarks: start-up, the five main-window lists (default filters, a name search, an ID
// search), the peak memory of the largest list, the rights editor, the claim store's open and save,
// a stored claim opened in the claim entry screen, a claim opened and priced in the computation screen,
// the electronic claims file of a transmittal date, a year's untransmitted claims laid out by the
// report viewer, the PhilHealth logbook of a month (report 25), the second viewer's claims without
// payments (its report 28).
// Each program path is timed beside its floor: the plain statement(s) returning the same rows
// through the same Qt SQL driver on the same connection, read into a QVector of QVariant rows.
#include "Benchmarks.h"
#include "BenchKit.h"
#include "ClaimBenchmarks.h"
#include "ClaimsFileFloor.h"
#include "ComputationBenchmarks.h"
#include "EntryBenchmarks.h"
#include "ListBenchmarks.h"
#include "PrintingBenchmarks.h"
#include "StartupBenchmarks.h"
#include "TransmittalBenchmarks.h"
#include "WindowBenchmarks.h"

#include "AccountScreens.h"

#include "BatchPartsPrint.h"

#include "AppSettings.h"
#include "ChargeCategory.h"
#include "ClaimBalance.h"
#include "ClaimForm2Fields.h"
#include "ClaimKey.h"
#include "Components.h"
#include "Connection.h"
#include "DatedRateCore.h"
#include "DbError.h"
#include "Document.h"
#include "EncryptDecrypt.h"
#include "Errors.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Hospital.h"
#include "ListGrid.h"
#include "ListLoad.h"
#include "Memory.h"
#include "Messages.h"
#include "NumberSearch.h"
#include "PeriodDialogs.h"
#include "PersonName.h"
#include "PlainGrid.h"
#include "PlainScreen.h"
#include "Reads.h"
#include "RelativeValueScale.h"
#include "Report.h"
#include "ReportViewer.h"
#include "ReportsScreens.h"
#include "Results.h"
#include "ScreenHost.h"
#include "Session.h"
#include "StartupFloor.h"
#include "TransmittalNumbering.h"
#include "frmBuildFiles.h"
#include "frmEntryACR.h"
#include "frmForTransmittal.h"
#include "frmForm1Entry.h"
#include "frmLookUp.h"
#include "frmMedComputation.h"
#include "frmMedComputationACR.h"
#include "frmMedComputationNew.h"
#include "frmMedComputationOPNew.h"
#include "frmMedPaymentByPatient.h"
#include "frmMedicare.h"
#include "frmORList.h"
#include "frmPayment.h"
#include "frmPaymentBatchEntry.h"
#include "frmPurging.h"
#include "frmReportList.h"
#include "frmSearchOR.h"
#include "frmSlashingNew.h"
#include "frmStatusofClaims.h"
#include "frmTransmittalByBatch.h"
#include "frmTransmittalReport.h"
#include "frmUserSetting.h"
#include "frmView.h"
#include "frmXML.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <cstdio>
#include <functional>
#include <optional>

namespace bench {

namespace {

// ---- report 25, the PhilHealth logbook of last month: its rows written and the report laid out in the
// viewer, beside the same rows written by plain statements in one transaction, read back as the report
// reads them and put on plain pages

Timed programLogBook() {
    session().window();
    g().AppPath = QStringLiteral(PHIC_SOURCE_DIR);  // the program folder holding Reports/
    const QString client = g().ClientName;
    g().ClientName = QStringLiteral("JOT");  // a client whose first part writes the logbook rows first
    const auto [start, end] = lastMonth();
    qint64 rows = -1;
    const ScopedScript script(QStringLiteral("frmView"), [&rows](QWidget* w) {
        if (const report::Document* d = w->findChild<report::ReportViewer*>(QStringLiteral("CRViewer1"))->document())
            rows = d->detailRows.size();
    });
    Stopwatch clock;
    ui::screens().open(QStringLiteral("frmView"), {{QStringLiteral("WhatReport"), 25},
                                                   {QStringLiteral("ReportType"), 1},
                                                   {QStringLiteral("StartDate"), start},
                                                   {QStringLiteral("EndDate"), end},
                                                   {QStringLiteral("StartCount"), QStringLiteral("1")}});
    const double seconds = clock.seconds();
    g().ClientName = client;
    const QStringList errors = session().takeErrors();
    if (!errors.isEmpty()) throw db::DbError(errors.join(QStringLiteral("; ")));
    if (rows < 0) throw db::DbError(QStringLiteral("report 25 was not laid out"));
    return {seconds, rows};
}

Timed floorLogBook() {
    QSqlDatabase h = session().handle();
    const auto [start, end] = lastMonth();
    const QString user = benchUser();
    const QString insert =
        QStringLiteral(
            "INSERT INTO REPORTS.rpt_LogBook (UserID, LogBookKind, IDNum, HospNum, PatientName, MemberNumber, "
            "TransDate, Description, Amount, PHICAmount) SELECT ?, 'P', p.IDNum, p.HospNum, %1, p.MemberNumber, "
            "p.DcrDate, t.Name, COALESCE(x.ActualRoomBoard, 0) + COALESCE(x.ActualDrug, 0) + "
            "COALESCE(x.ActualOthers, 0) + COALESCE(x.ActualOR, 0), COALESCE(x.MedRoomBoard, 0) + "
            "COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) FROM Medicare.tbMedPatient p "
            "LEFT JOIN Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON "
            "CAST(t.Code AS VARCHAR(4)) = p.MemberType WHERE p.DcrDate >= ? AND p.DcrDate < ?")
            .arg(personname::displaySql(QStringLiteral("p.LastName"), QStringLiteral("p.FirstName"),
                                        QStringLiteral("p.MiddleName")));
    const ScreenShape& shape = screenShape(QStringLiteral("frmView"));
    Stopwatch clock;
    if (!h.transaction()) throw db::DbError(h.lastError().text());
    session().plainExecute(QStringLiteral("DELETE FROM REPORTS.rpt_LogBook WHERE UserID = ? AND LogBookKind = 'P'"),
                           {user});
    session().plainExecute(insert, {user, boundMoment(dates::periodStart(dates::parseDate(start))),
                                    boundMoment(dates::periodEnd(dates::parseDate(end)))});
    if (!h.commit()) throw db::DbError(h.lastError().text());
    const QList<QVariantMap> rows = plainMaps(
        QStringLiteral("SELECT CAST(? AS INTEGER) + ROW_NUMBER() OVER (ORDER BY l.TransDate, l.PatientName, "
                       "l.EntryID) - 1 AS LineNo, l.EntryID, l.IDNum, l.HospNum, l.PatientName, l.MemberNumber, "
                       "l.TransDate, l.RevenueID, l.ItemID, l.RefNum, l.Description, l.Quantity, l.Amount, "
                       "l.PHICAmount, l.DoctorID FROM REPORTS.rpt_LogBook l WHERE l.UserID = ? "
                       "ORDER BY l.TransDate, l.PatientName, l.EntryID"),
        {1, user});
    if (plainPages(rows).isEmpty()) throw db::DbError(QStringLiteral("the floor laid out no page"));
    showPlainScreen(shape);
    return {clock.seconds(), rows.size()};
}

// ---- the mandatory monthly report: the screen opened, last month typed and Search pressed (its sections
// generated from the statistics procedures and the month's newborn counts), beside the screen's two checks
// for a stored report, the period's confinements and their diagnoses read once, and the newborn counts

Timed programMandatoryGenerate() {
    session().window();
    if (!ui::screens().isRegistered(QStringLiteral("frmMandatory"))) reports::registerScreens();
    const auto [start, end] = lastMonth();
    QString firstCause;
    const ScopedScript search(QStringLiteral("frmMandatory"), [&](QWidget* w) {
        w->findChild<QDateEdit*>(QStringLiteral("dpStart"))->setDate(dates::parseDate(start));
        w->findChild<QDateEdit*>(QStringLiteral("dpEndDate"))->setDate(dates::parseDate(end));
        w->findChild<QPushButton*>(QStringLiteral("cmdSearch"))->click();
        firstCause = w->findChild<GridEntry*>(QStringLiteral("geConfinement"))->CellText(1, 1);
    });
    Stopwatch clock;
    ui::screens().open(QStringLiteral("frmMandatory"), {});
    const double seconds = clock.seconds();
    const QStringList errors = session().takeErrors();
    if (!errors.isEmpty()) throw db::DbError(errors.join(QStringLiteral("; ")));
    if (firstCause.trimmed().isEmpty())
        throw db::DbError(QStringLiteral("the mandatory report found no cause of confinement last month"));
    return {seconds, -1};
}

Timed floorMandatoryGenerate() {
    session().handle();
    const auto [start, end] = lastMonth();
    const QDate from = dates::parseDate(start), to = dates::parseDate(end), today = QDate::currentDate();
    const QDate month(from.year(), from.month(), 1);
    const auto midnight = [](const QDate& d) { return boundMoment(QDateTime(d, QTime(0, 0))); };
    const QVariantList period{midnight(from), boundMoment(dates::periodEnd(to))};
    const QString stored = QStringLiteral(
        "SELECT 1 FROM Medicare.tbMedStatisticsReport WHERE StartDate = ? AND EndDate = ? AND TransType = 'B' LIMIT 1");
    const ScreenShape& shape = screenShape(QStringLiteral("frmMandatory"));
    Stopwatch clock;
    qint64 rows = plainMaps(stored, {midnight(today), midnight(today)}).size();
    rows += plainMaps(stored, {midnight(from), midnight(to)}).size();
    rows +=
        plainMaps(QStringLiteral("SELECT a.IDNum, COALESCE(a.ConditionCode, '') AS ConditionCode, CASE WHEN m.IDNum "
                                 "IS NULL THEN 0 ELSE 1 END AS HasClaim FROM Patient_Data.tbPatient a LEFT JOIN "
                                 "Medicare.tbMedPatient m ON m.IDNum = a.IDNum WHERE a.DcrDate >= ? AND "
                                 "a.DcrDate < ? ORDER BY a.IDNum"),
                  period)
            .size();
    rows += plainMaps(QStringLiteral("SELECT d.IDNum, COALESCE(d.Diagnosis, '') AS Diagnosis, COALESCE(d.ICDCode, '') "
                                     "AS ICDCode, COALESCE(d.RVSCode, '') AS RVSCode, COALESCE(d.RelatedOperation, '') "
                                     "AS RelatedOperation FROM Medicare.tbMedDiagnosis d JOIN Patient_Data.tbPatient a "
                                     "ON a.IDNum = d.IDNum WHERE a.DcrDate >= ? AND a.DcrDate < ? ORDER BY d.IDNum, "
                                     "d.DiagID"),
                      period)
                .size();
    rows += plainMaps(QStringLiteral("SELECT NHIP, NONNHIP FROM Medicare.Medic_NewBornMandatory WHERE ReportMonth >= ? "
                                     "AND ReportMonth < ? ORDER BY ReportMonth"),
                      {midnight(month), midnight(month.addMonths(1))})
                .size();
    showPlainScreen(shape);
    return {clock.seconds(), rows};
}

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
    const bool accepted = w->receiptEntered();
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

const char* const kListNames[] = {"In-Patient", "Out-Patient", "Discharge", "Computed", "Posted"};

const char* const kListKeys[] = {"inpatient", "outpatient", "discharge", "computed", "posted"};

}  // namespace

// ---- report 70: the untransmitted claims of the latest year of discharges, opened and laid out by the viewer,
// beside the plain read of the same rows put on plain pages

Timed programUntransmittedReport() {
    session().window();
    if (!ui::screens().isRegistered(QStringLiteral("frmView"))) printing::registerScreens();
    const auto [from, to] = reportYear();
    const QString appPath = g().AppPath;
    g().AppPath = QStringLiteral(PHIC_REPORTS_HOME);  // the report files of the source tree
    qint64 rows = -1;
    const ScopedScript script(QStringLiteral("frmView"), [&rows](QWidget* w) {
        if (const report::Document* d = w->findChild<report::ReportViewer*>(QStringLiteral("CRViewer1"))->document())
            rows = d->detailRows.size();
    });
    Stopwatch clock;
    ui::screens().open(QStringLiteral("frmView"),
                       {{QStringLiteral("WhatReport"), 70},
                        {QStringLiteral("ReportType"), 1},
                        {QStringLiteral("StartDate"), from.toString(QStringLiteral("MM/dd/yyyy"))},
                        {QStringLiteral("EndDate"), to.toString(QStringLiteral("MM/dd/yyyy"))}});
    const double seconds = clock.seconds();
    g().AppPath = appPath;
    if (rows < 0) throw db::DbError(QStringLiteral("report 70 was not laid out"));
    return {seconds, rows};
}

Timed floorUntransmittedReport() {
    session().handle();
    const auto [from, to] = reportYear();
    const ScreenShape& shape = screenShape(QStringLiteral("frmView"));
    Stopwatch clock;
    const QList<QVariantMap> rows =
        plainMaps(QStringLiteral("SELECT p.IDNum, %1 AS PatientName, p.MemberNumber, t.Name, p.AdmDate, p.DcrDate "
                                 "FROM Medicare.tbMedPatient p LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
                                 "VARCHAR(4)) = TRIM(p.MemberType) "
                                 "WHERE COALESCE(p.TransmittalNum, '') = '' AND p.DcrDate >= ? AND p.DcrDate <= ? "
                                 "ORDER BY p.DcrDate, p.IDNum")
                      .arg(personname::displaySql(QStringLiteral("p.LastName"), QStringLiteral("p.FirstName"),
                                                  QStringLiteral("p.MiddleName"))),
                  {dbDate(from), to.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59.999")});
    if (plainPages(rows).isEmpty()) throw db::DbError(QStringLiteral("the floor laid out no page"));
    showPlainScreen(shape);
    return {clock.seconds(), rows.size()};
}

// ---- the second viewer's report 28: every transmitted claim without a payment, opened and laid out, beside
// the plain read of the same rows put on plain pages

/// Answers No to every question while it lives (the viewer's export offer of report 28 is not timed).
class AnswerNo : public ui::MessageService {
public:
    AnswerNo() : previous_(&ui::messages()) { ui::setMessageService(this); }
    ~AnswerNo() override { ui::setMessageService(previous_); }
    AnswerNo(const AnswerNo&) = delete;
    AnswerNo& operator=(const AnswerNo&) = delete;
    void show(const QString& text, const QString& title, ui::Icon icon) override { previous_->show(text, title, icon); }
    bool ask(const QString&, const QString&, ui::Icon) override { return false; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString inputText(const QString&, const QString&, const QString&, bool* ok) override {
        if (ok) *ok = false;
        return {};
    }

private:
    ui::MessageService* previous_;
};

Timed programClaimsWithoutPayments() {
    session().window();
    if (!ui::screens().isRegistered(QStringLiteral("frmView2"))) printing::registerScreens();
    const QString appPath = g().AppPath;
    g().AppPath = QStringLiteral(PHIC_REPORTS_HOME);  // the report files of the source tree
    qint64 rows = -1;
    const ScopedScript script(QStringLiteral("frmView2"), [&rows](QWidget* w) {
        if (const report::Document* d = w->findChild<report::ReportViewer*>(QStringLiteral("CRViewer1"))->document())
            rows = d->detailRows.size();
    });
    const AnswerNo no;
    Stopwatch clock;
    ui::screens().open(QStringLiteral("frmView2"), {{QStringLiteral("WhatReport"), 28}});
    const double seconds = clock.seconds();
    g().AppPath = appPath;
    if (rows < 0) throw db::DbError(QStringLiteral("report 28 of the second viewer was not laid out"));
    return {seconds, rows};
}

Timed floorClaimsWithoutPayments() {
    session().handle();
    const ScreenShape& shape = screenShape(QStringLiteral("frmView2"));
    Stopwatch clock;
    const QList<QVariantMap> rows = plainMaps(
        QStringLiteral(
            "SELECT p.IDNum, %1 AS PatientName, p.TransmittalNum, p.TransDate, "
            "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) "
            "AS Claim, (SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare.tbMedDoctors d WHERE d.IDNum = p.IDNum) AS "
            "PF "
            "FROM Medicare.tbMedPatient p JOIN Medicare.tbMedActual x ON x.IDNum = p.IDNum "
            "WHERE COALESCE(p.TransmittalNum, '') <> '' AND COALESCE(p.PaymentDenied, 0) = 0 "
            "AND NOT EXISTS (SELECT 1 FROM Medicare.tbMedPayment y WHERE y.IDNum = p.IDNum) "
            "ORDER BY p.TransDate, p.IDNum")
            .arg(personname::displaySql(QStringLiteral("p.LastName"), QStringLiteral("p.FirstName"),
                                        QStringLiteral("p.MiddleName"))),
        {});
    if (plainPages(rows).isEmpty()) throw db::DbError(QStringLiteral("the floor laid out no page"));
    showPlainScreen(shape);
    return {clock.seconds(), rows.size()};
}

// ---- the report dialogs: Generate pressed on a dialog, the user's rows prepared, the report laid out and
// written to a PDF file, the rows cleared; beside the same writes, the report's rows read plainly and the
// clearing, as plain statements

namespace {

/// Opens `dialog` with `properties`, sets its period to the last `inputs.months` months, applies `inputs`,
/// presses `generate` and writes the report the viewer `viewer` opened to a PDF file. Answers the report's
/// detail rows, and the report's definition file in `report`.
qint64 dialogReportToPdf(const QString& dialog, const QVariantMap& properties, const QString& generate,
                         const QString& viewer, const DialogInputs& inputs, QString& report) {
    session().window();
    if (!ui::screens().isRegistered(viewer)) printing::registerScreens();
    if (!ui::screens().isRegistered(dialog)) reports::registerScreens();
    const auto [start, end] = lastMonths(inputs.months);
    // one folder for every run, as the floor keeps its own: making and removing a folder per run is the
    // benchmark's cost, not the program's; the last run's file goes first, so the check below sees this one's
    static QTemporaryDir folder;
    const QString file = folder.path() + QStringLiteral("/report.pdf");
    QFile::remove(file);
    qint64 rows = -1;
    const ScopedScript view(viewer, [&rows, &file, &report](QWidget* w) {
        if (report::Report* r = static_cast<frmView*>(w)->mainReport()) {
            rows = r->layout().detailRows.size();
            r->exportPdf(file);
            report = r->path();
        }
    });
    const ScopedScript press(dialog, [&](QWidget* w) {
        w->findChild<QDateEdit*>(QStringLiteral("dpStart"))->setDate(dates::parseDate(start));
        if (auto* last = w->findChild<QDateEdit*>(QStringLiteral("dpEnd"))) last->setDate(dates::parseDate(end));
        for (const auto& [name, text] : inputs.typed) w->findChild<QLineEdit*>(name)->setText(text);
        for (const auto& [name, on] : inputs.checked) w->findChild<QAbstractButton*>(name)->setChecked(on);
        for (const auto& [name, index] : inputs.chosen) w->findChild<QComboBox*>(name)->setCurrentIndex(index);
        w->findChild<QPushButton*>(generate)->click();
    });
    const AnswerNo no;  // the payment window's question after a payment list
    ui::screens().open(dialog, properties);
    const QStringList errors = session().takeErrors();
    if (!errors.isEmpty()) throw db::DbError(errors.join(QStringLiteral("; ")));
    if (rows < 0) throw db::DbError(dialog + QStringLiteral(": the report was not laid out"));
    if (!QFileInfo(file).size()) throw db::DbError(dialog + QStringLiteral(": no PDF file was written"));
    return rows;
}

}  // namespace

Timed programDialogReport(const QString& dialog, const QVariantMap& properties, const QString& generate,
                          const QString& viewer, const DialogInputs& inputs, QString* report) {
    session().window();  // a program started here sets its own folder: the report files' folder goes after it
    const QString appPath = g().AppPath;
    g().AppPath = QStringLiteral(PHIC_REPORTS_HOME);  // the report files of the source tree
    QString laidOut;
    Stopwatch clock;
    qint64 rows = -1;
    try {
        rows = dialogReportToPdf(dialog, properties, generate, viewer, inputs, laidOut);
    } catch (...) {
        g().AppPath = appPath;
        throw;
    }
    const double seconds = clock.seconds();
    g().AppPath = appPath;
    if (report) *report = laidOut;
    return {seconds, rows};
}

namespace {

// The plain column names a band's fields and texts draw, in their order ("Amount", "{PatientName}"; not
// a total, a parameter, a formula, an option or a page's number).
void bandColumns(const report::Band& band, QStringList& columns) {
    static const QRegularExpression token(QStringLiteral("\\{(\\w+)\\}"));
    static const QRegularExpression plain(QStringLiteral("^\\w+$"));
    auto add = [&columns](const QString& name) {
        if (!columns.contains(name.toLower())) columns << name.toLower();
    };
    for (const report::Element& e : band.elements) {
        if (e.kind == report::Element::Kind::Field && plain.match(e.field).hasMatch()) add(e.field);
        if (e.kind == report::Element::Kind::Text)
            for (auto it = token.globalMatch(e.text); it.hasNext();) add(it.next().captured(1));
    }
}

void reportColumns(const QString& path, QStringList& columns, int depth) {
    const std::shared_ptr<const report::Definition> def = report::readDefinition(path);
    bandColumns(def->detail, columns);
    for (const report::GroupDef& group : def->groups) {
        bandColumns(group.header, columns);
        bandColumns(group.footer, columns);
    }
    if (depth < 3)
        for (const QString& file : def->subreports) reportColumns(QDir(def->folder).filePath(file), columns, depth + 1);
}

}  // namespace

QStringList reportFields(const QString& path) {
    QStringList columns;
    if (!path.isEmpty()) reportColumns(path, columns, 0);
    return columns;
}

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

void registerBenchmarks(const RunConfig& config) {
    timed({QStringLiteral("startup"), QStringLiteral("start-up to the main window with its checks"), Measure::Time},
          programStartup, floorStartup, config);

    const Operation memoryOp{QStringLiteral("posted.memory"),
                             QStringLiteral("peak memory of the largest list: Posted, default filters"),
                             Measure::Memory};
    Results::instance().declare(memoryOp);
    registerMemorySide(memoryOp.key, false, floorPostedMemory);
    registerMemorySide(memoryOp.key, true, programPostedMemory);

    for (int tab = 0; tab < 5; ++tab) {
        const QString key = QLatin1String(kListKeys[tab]), list = QLatin1String(kListNames[tab]);
        timed(
            {key + QStringLiteral(".default"), list + QStringLiteral(" list, default filters"), Measure::Time},
            [tab] { return loadList(tab, {}); }, [tab] { return floorList(tab, Search::None, {}); }, config);
        if (tab >= 2)
            timed(
                {key + QStringLiteral(".default.first"),
                 list + QStringLiteral(" list, default filters: the first screenful"), Measure::Time},
                [tab] { return loadList(tab, {}, true); },
                [tab] { return floorList(tab, Search::None, {}, db::ListLoad::pageSize()); }, config);
        timed(
            {key + QStringLiteral(".name"), list + QStringLiteral(" list, name search \"DELA\""), Measure::Time},
            [tab] { return loadList(tab, QStringLiteral("DELA")); },
            [tab] { return floorList(tab, Search::Name, QStringLiteral("DELA")); }, config);
        timed(
            {key + QStringLiteral(".id"),
             list + (tab == 2 ? QStringLiteral(" list, hospital number search") : QStringLiteral(" list, ID search")),
             Measure::Time},
            [tab] { return loadList(tab, idSearch(tab)); }, [tab] { return floorList(tab, Search::Id, idSearch(tab)); },
            config);
    }

    timed({QStringLiteral("rights.load"), QStringLiteral("rights editor: open, an employee's rights"), Measure::Time},
          programRights, floorRights, config);
    timed({QStringLiteral("reports.open"),
           QStringLiteral("reports and logbooks window: opened again, both rights tables read and applied")},
          programReportList, floorReportList, config);
    timed({QStringLiteral("rvs.open"), QStringLiteral("relative value scale window: open, the whole scale as a tree"),
           Measure::Time},
          programRelativeValueScale, floorRelativeValueScale, config);
    timed({QStringLiteral("classification.typing"),
           QStringLiteral(
               "classification window: the largest centre's list under Auto Search, a word typed letter by letter"),
           Measure::Time},
          programClassification, floorClassification, config);
    timed({QStringLiteral("claim.open"), QStringLiteral("claim store: open one claim"), Measure::Time}, programOpen,
          floorOpen, config);
    timed({QStringLiteral("claim.save"), QStringLiteral("claim store: save one claim"), Measure::Time}, programSave,
          floorSave, config);
    timed({QStringLiteral("cf2.fill"), QStringLiteral("Claim Form 2: fill one claim's fields"), Measure::Time},
          programClaimForm2, floorClaimForm2, config);
    timed({QStringLiteral("cf2.pdf"), QStringLiteral("Claim Form 2: one claim filled and rendered to a PDF file"),
           Measure::Time},
          programClaimForm2Pdf, floorClaimForm2Pdf, config);
    timed({QStringLiteral("entry.open"), QStringLiteral("claim entry screen: open a stored claim"), Measure::Time},
          programEntryOpen, floorEntryOpen, config);
    timed({QStringLiteral("entry.newformat"), QStringLiteral("new-format claim entry screen: open a stored claim"),
           Measure::Time},
          programEntryNewFormatOpen, floorEntryNewFormatOpen, config);
    timed({QStringLiteral("entry.oldformat"), QStringLiteral("old-format claim entry screen: open a stored claim"),
           Measure::Time},
          programEntryOldFormatOpen, floorEntryOldFormatOpen, config);
    timed({QStringLiteral("entry.direct"),
           QStringLiteral("direct-filing claim entry screen: open a stored direct filing and save it"), Measure::Time},
          programDirectOpenSave, floorDirectOpenSave, config);
    timed({QStringLiteral("entry.longbill"),
           QStringLiteral("claim entry screen: open a stored claim with 300 charge lines"), Measure::Time},
          programEntryOpenLongBill, floorEntryOpenLongBill, config);
    timed({QStringLiteral("slashing.list"),
           QStringLiteral("slashing screen: open the item list of a claim with 2,000 charge lines"), Measure::Time},
          programSlashingList, floorSlashingList, config);
    timed({QStringLiteral("entry.member"), QStringLiteral("claim entry screen: a member found by the number typed"),
           Measure::Time},
          programMemberLookup, floorMemberLookup, config);
    timed({QStringLiteral("form1.typing"),
           QStringLiteral("Claim Form 1 entry: a member number typed, both lists reloaded at each keystroke"),
           Measure::Time},
          programForm1Typing, floorForm1Typing, config);
    timed({QStringLiteral("transmittal.list"), QStringLiteral("Transmittal Report: the claims transmitted on a date"),
           Measure::Time},
          programTransmittedList, floorTransmittedList, config);
    timed(
        {QStringLiteral("claimstatus.list"), QStringLiteral("claim status list: the claims transmitted in a month"),
         Measure::Time},
        [] { return programClaimStatus(false); }, [] { return floorClaimStatus(false); }, config);
    timed(
        {QStringLiteral("claimstatus.year"), QStringLiteral("claim status list: the claims transmitted in a year"),
         Measure::Time},
        [] { return programClaimStatus(true); }, [] { return floorClaimStatus(true); }, config);
    timed(
        {QStringLiteral("batchprint.default"),
         QStringLiteral("batch printing of Parts III and IV: the list, empty search (computed today)"), Measure::Time},
        [] { return programBatchPrintList({}); }, [] { return floorBatchPrintList({}); }, config);
    timed(
        {QStringLiteral("batchprint.name"),
         QStringLiteral("batch printing of Parts III and IV: the list, name search \"DELA\""), Measure::Time},
        [] { return programBatchPrintList(QStringLiteral("DELA")); },
        [] { return floorBatchPrintList(QStringLiteral("DELA")); }, config);
    timed({QStringLiteral("transmittal.batch"),
           QStringLiteral("Transmittal by Batch: the numbers of a date and the claims of the first and without one"),
           Measure::Time},
          programBatchLists, floorBatchLists, config);
    timed({QStringLiteral("transmittal.ready"),
           QStringLiteral("List of claims for transmittal: the claims of a member type ready"), Measure::Time},
          programReadyClaims, floorReadyClaims, config);
    timed(
        {QStringLiteral("computation.price"),
         QStringLiteral("computation screen: open an admission, price a case rate"), Measure::Time},
        [] { return programComputation(kInPatient); }, [] { return floorComputation(kInPatient); }, config);
    timed(
        {QStringLiteral("computation.op.price"),
         QStringLiteral("out-patient computation screen: open a visit, price a case rate"), Measure::Time},
        [] { return programComputation(kOutPatient); }, [] { return floorComputation(kOutPatient); }, config);
    timed(
        {QStringLiteral("computation.dated.price"),
         QStringLiteral("dated-rate computation screen: open an admission, price its limits"), Measure::Time},
        [] { return programDatedComputation(kDatedInPatient); }, [] { return floorDatedComputation(kDatedInPatient); },
        config);
    timed(
        {QStringLiteral("computation.dated.op.price"),
         QStringLiteral("dated-rate out-patient computation screen: open a visit, price its limits"), Measure::Time},
        [] { return programDatedComputation(kDatedOutPatient); },
        [] { return floorDatedComputation(kDatedOutPatient); }, config);
    timed({QStringLiteral("computation.first.price"),
           QStringLiteral("first schedule's computation screen: open an admission, price its limits"), Measure::Time},
          programFirstComputation, floorFirstComputation, config);
    timed({QStringLiteral("computation.first.op.price"),
           QStringLiteral("first schedule's visit screen: open a visit, price its limits"), Measure::Time},
          programFirstVisitComputation, floorFirstVisitComputation, config);
    timed({QStringLiteral("eclaims.date"),
           QStringLiteral("electronic claims file of the busiest transmittal date (the backlog day)"), Measure::Time},
          programClaimsFile, floorClaimsFile, config);
    timed({QStringLiteral("report.untransmitted"),
           QStringLiteral("report 70: a year's untransmitted claims, opened and laid out"), Measure::Time},
          programUntransmittedReport, floorUntransmittedReport, config);
    timed({QStringLiteral("report.withoutpayments"),
           QStringLiteral("second viewer's report 28: every transmitted claim without a payment, opened and laid out"),
           Measure::Time},
          programClaimsWithoutPayments, floorClaimsWithoutPayments, config);
    timed(
        {QStringLiteral("computation.save"), QStringLiteral("computation screen: save an admission's computation"),
         Measure::Time},
        [] { return programComputationSave(kInPatient); }, [] { return floorComputationSave(kInPatient); }, config);
    timed(
        {QStringLiteral("computation.op.save"),
         QStringLiteral("out-patient computation screen: save a visit's computation"), Measure::Time},
        [] { return programComputationSave(kOutPatient); }, [] { return floorComputationSave(kOutPatient); }, config);
    timed(
        {QStringLiteral("computation.first.save"),
         QStringLiteral("first schedule's computation screen: save an admission's computation"), Measure::Time},
        [] { return programComputationSave(kFirstInPatient); }, [] { return floorComputationSave(kFirstInPatient); },
        config);
    timed(
        {QStringLiteral("computation.dated.save"),
         QStringLiteral("dated-rate computation screen: save an admission's computation"), Measure::Time},
        programDatedComputationSave, [] { return floorComputationSave(kInPatient); }, config);
    timed(
        {QStringLiteral("caserates.list"), QStringLiteral("case-rate search: open, the first 100 case rates"),
         Measure::Time},
        [] { return programCaseRateSearch({}); }, [] { return floorCaseRateSearch({}); }, config);
    timed(
        {QStringLiteral("caserates.search"), QStringLiteral("case-rate search: open, search descriptions \"DENGUE\""),
         Measure::Time},
        [] { return programCaseRateSearch(QStringLiteral("DENGUE")); },
        [] { return floorCaseRateSearch(QStringLiteral("DENGUE")); }, config);
    timed({QStringLiteral("payments.list"),
           QStringLiteral("payment list: open a paid claim (payments, hospital claim, status)"), Measure::Time},
          programPaymentList, floorPaymentList, config);
    timed({QStringLiteral("payments.receipt"),
           QStringLiteral("payment entry: a receipt accepted (the cashier's look-up, what it already paid)"),
           Measure::Time},
          programReceiptAccepted, floorReceiptAccepted, config);
    timed({QStringLiteral("payments.receipts.month"),
           QStringLiteral("receipt search: the insurer's receipts of a month"), Measure::Time},
          programReceiptSearch, floorReceiptSearch, config);
    timed(
        {QStringLiteral("payments.orlist.all"),
         QStringLiteral("payment register's receipt list: every receipt, every member type"), Measure::Time},
        [] { return programReceiptList(false); }, [] { return floorReceiptList(false); }, config);
    timed(
        {QStringLiteral("payments.orlist.month"),
         QStringLiteral("payment register's receipt list: the receipts of a month, every member type"), Measure::Time},
        [] { return programReceiptList(true); }, [] { return floorReceiptList(true); }, config);
    timed({QStringLiteral("payments.bypatient.year"),
           QStringLiteral("payments by patient: the under-paid claims of a year, every member type"), Measure::Time},
          programPaymentsByPatient, floorPaymentsByPatient, config);
    timed({QStringLiteral("purging.list.year"), QStringLiteral("purging: the claims paid in full discharged in a year"),
           Measure::Time},
          programPurgeList, floorPurgeList, config);
    timed({QStringLiteral("payments.batch.ok"),
           QStringLiteral("batch payment entry: OK on a receipt that paid 50 claims"), Measure::Time},
          programBatchReceipt, floorBatchReceipt, config);
    timed({QStringLiteral("report.logbook"),
           QStringLiteral("report 25: PhilHealth logbook of last month (rows written, laid out)"), Measure::Time},
          programLogBook, floorLogBook, config);
    timed({QStringLiteral("mandatory.generate"),
           QStringLiteral("mandatory monthly report: opened, last month's sections generated (Search)"), Measure::Time},
          programMandatoryGenerate, floorMandatoryGenerate, config);
    timed({QStringLiteral("memberaccount.search"),
           QStringLiteral("member account: search a common last name \"SANTOS\" (the pick list)"), Measure::Time},
          programMemberAccountSearch, floorMemberAccountSearch, config);
    timed({QStringLiteral("memberaccount.load"),
           QStringLiteral("member account: a member's claims and days since the start date"), Measure::Time},
          programMemberAccountLoad, floorMemberAccountLoad, config);
    timed({QStringLiteral("reports.underpaid.companies"),
           QStringLiteral("underpayment summary: the companies with an under-paid claim (the list at opening)"),
           Measure::Time},
          programUnderpaidCompanies, floorUnderpaidCompanies, config);
    registerReportDialogBenchmarks(config);
}

}  // namespace bench
