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
#include "PaymentBenchmarks.h"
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
