// The benchmarks of ReportBenchmarks.h, each program path beside its floor.
#include "ReportBenchmarks.h"

#include "DbError.h"
#include "Document.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
#include "PersonName.h"
#include "PlainScreen.h"
#include "Report.h"
#include "ReportViewer.h"
#include "ReportsScreens.h"
#include "Session.h"
#include "frmView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTime>
#include <memory>

namespace bench {

// ---- report 25, the PhilHealth logbook of last month: its rows written and the report laid out in the
// viewer, beside the same rows written by plain statements in one transaction, read back as the report
// reads them and put on plain pages

namespace {

// A run finds the logbook's work rows as the generator left them: the section logbooks' rows that the
// report dialogs' rows of an earlier run left for the benchmarks' employee (report 25 lists every row of
// its user, and its rows grew from 1,638 to 4,542 in a second run of the day) are cleared once, untimed,
// before report 25's first run, which comes before the dialogs' rows.
void clearEarlierRunsLogBook() {
    static bool cleared = false;
    if (cleared) return;
    cleared = true;
    session().window();  // the program signed in: its employee is the rows' user
    session().plainExecute(QStringLiteral("DELETE FROM REPORTS.rpt_LogBook WHERE UserID = ?"), {benchUser()});
}

}  // namespace

Timed programLogBook() {
    clearEarlierRunsLogBook();
    session().window();
    g().AppPath = QStringLiteral(PHIC_SOURCE_DIR);  // the program folder holding Reports/
    const QString client = g().ClientName;
    g().ClientName = QStringLiteral("JOT");  // a client whose first part writes the logbook rows first
    const auto [start, end] = lastMonth();
    qint64 rows = -1;
    const ScopedScript script(QStringLiteral("frmView"), [&rows](QWidget* w) {
        notePage(w);  // the page the floor's plain viewer shows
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
    clearEarlierRunsLogBook();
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
    showPlainScreen(shape, {{}, pageShown(shape.name), firstPageLines(rows)});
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
        notePage(w);  // the page the floor's plain viewer shows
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
    showPlainScreen(shape, {{}, pageShown(shape.name), firstPageLines(rows)});
    return {clock.seconds(), rows.size()};
}

namespace {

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

}  // namespace

Timed programClaimsWithoutPayments() {
    session().window();
    if (!ui::screens().isRegistered(QStringLiteral("frmView2"))) printing::registerScreens();
    const QString appPath = g().AppPath;
    g().AppPath = QStringLiteral(PHIC_REPORTS_HOME);  // the report files of the source tree
    qint64 rows = -1;
    const ScopedScript script(QStringLiteral("frmView2"), [&rows](QWidget* w) {
        notePage(w);  // the page the floor's plain viewer shows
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
    showPlainScreen(shape, {{}, pageShown(shape.name), firstPageLines(rows)});
    return {clock.seconds(), rows.size()};
}

namespace {

// ---- the report dialogs: Generate pressed on a dialog, the user's rows prepared, the report laid out and
// written to a PDF file, the rows cleared; beside the same writes, the report's rows read plainly and the
// clearing, as plain statements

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
        notePage(w);  // the page the floor's plain viewer shows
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

}  // namespace bench
