// The report dialogs' floors (DialogFloors.h): the work rows the dialogs prepare, a row's picked value, the
// statements' own notation made plain SQL, and a floor's run.
#include "DialogFloors.h"

#include "ClaimBalance.h"
#include "DbError.h"
#include "Formats.h"
#include "PersonName.h"
#include "PlainScreen.h"
#include "Session.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>

#include <algorithm>

namespace bench {

// ---- the work rows the dialogs prepare

const Read kClearDailyMedicare{"DELETE FROM REPORTS.rpt_DailyMedicare WHERE UserID = ?", {kUser}};

/// The daily deduction rows: every claim discharged in the period (`kType` 0) or only the computed ones (1).
const Read kWriteDailyMedicare{
    "INSERT INTO REPORTS.rpt_DailyMedicare (UserID, IDNum, HospNum, PatientName, MemberNumber, MemberType, "
    "PatientType, AdmDate, DcrDate, PackageID, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, "
    "MedDrug, MedOthers, MedOR, PF, TotalActual, TotalMedicare) SELECT ?, mp.IDNum, mp.HospNum, {name:mp}, "
    "mp.MemberNumber, mp.MemberType, CASE WHEN mp.IDNum LIKE '%B' THEN 'O' ELSE 'I' END, mp.AdmDate, mp.DcrDate, "
    "a.PackageID, COALESCE(a.ActualRoomBoard, 0), COALESCE(a.ActualDrug, 0), COALESCE(a.ActualOthers, 0), "
    "COALESCE(a.ActualOR, 0), COALESCE(a.MedRoomBoard, 0), COALESCE(a.MedDrug, 0), COALESCE(a.MedOthers, 0), "
    "COALESCE(a.MedOR, 0), COALESCE((SELECT SUM(d.MedicarePF) FROM Medicare.tbMedDoctors d WHERE d.IDNum = "
    "mp.IDNum), 0), COALESCE(a.ActualRoomBoard, 0) + COALESCE(a.ActualDrug, 0) + COALESCE(a.ActualOthers, 0) + "
    "COALESCE(a.ActualOR, 0), COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + "
    "COALESCE(a.MedOR, 0) FROM Medicare.tbMedPatient mp LEFT JOIN Medicare.tbMedActual a ON a.IDNum = mp.IDNum "
    "WHERE mp.DcrDate >= ? AND mp.DcrDate < ? AND (? = 0 OR a.IDNum IS NOT NULL)",
    {kUser, kStart, kNext, kType}};

const Read kClearLogBook{"DELETE FROM REPORTS.rpt_LogBook WHERE UserID = ? AND LogBookKind = ?", {kUser, kKind}};

/// A section's logbook rows: an admission's bill lines of the section dated by its discharge, a visit's by
/// their own date.
const Read kWriteLogBookAdmissions{
    "INSERT INTO REPORTS.rpt_LogBook (UserID, LogBookKind, IDNum, HospNum, PatientName, MemberNumber, TransDate, "
    "RevenueID, ItemID, RefNum, Description, Quantity, Amount) SELECT ?, ?, mp.IDNum, mp.HospNum, {name:mp}, "
    "mp.MemberNumber, mp.DcrDate, b.RevenueID, b.ItemID, b.RefNum, b.ItemID, b.Quantity, b.Amount FROM "
    "Billing.tbBillDailyBill b JOIN Medicare.tbMedPatient mp ON mp.IDNum = b.IDNum WHERE b.RevenueID = ? AND "
    "mp.DcrDate >= ? AND mp.DcrDate < ?",
    {kUser, kKind, kRevenue, kStart, kNext}};
const Read kWriteLogBookVisits{
    "INSERT INTO REPORTS.rpt_LogBook (UserID, LogBookKind, IDNum, HospNum, PatientName, MemberNumber, TransDate, "
    "RevenueID, ItemID, RefNum, Description, Quantity, Amount) SELECT ?, ?, mp.IDNum, mp.HospNum, {name:mp}, "
    "mp.MemberNumber, b.TransDate, b.RevenueID, b.ItemID, b.RefNum, b.ItemID, b.Quantity, b.Amount FROM "
    "Billing.tbBillOPDailyOut b JOIN Medicare.tbMedPatient mp ON mp.IDNum = b.IDNum WHERE b.RevenueID = ? AND "
    "b.TransDate >= ? AND b.TransDate < ?",
    {kUser, kKind, kRevenue, kStart, kNext}};

/// The section logbook report (7) over the user's rows of its kind.
const Read kSectionLogBook{
    "SELECT l.EntryID, l.IDNum, l.HospNum, l.PatientName, l.MemberNumber, l.TransDate, l.RevenueID, l.ItemID, "
    "l.RefNum, l.Description, l.Quantity, l.Amount, l.PHICAmount, l.DoctorID FROM REPORTS.rpt_LogBook l WHERE "
    "l.UserID = ? AND l.LogBookKind = ? AND l.TransDate >= ? AND l.TransDate <= ? ORDER BY l.TransDate, "
    "l.PatientName, l.EntryID",
    {kUser, kKind, kStart, kEnd}};

const Read kClearUnderpaid{"DELETE FROM Medicare.Medic_Underpaid WHERE UserID = ?", {kUser}};

/// The receivable lists' rows of member type 1 (`kStatus` "U" under-paid, "O" over-paid, "F" fully paid,
/// "N" unpaid), the claim and the payments counted up to the period's end by the program's rule, to the
/// centavo, as the status is decided: the columns the program writes, its confinement text ("mm/dd/yyyy -
/// mm/dd/yyyy", admitted and discharged), the patient's name and the member number as it reads them (the
/// hospital's patient name when there is one, Claim Form 1's number).
const Read kWriteStatusRows{
    "INSERT INTO Medicare.Medic_Underpaid (IDNum, PatientName, HospitalClaim, Payments, Balance, Confinement, "
    "MemberNumber, UserID) SELECT c.IDNum, c.PatientName, c.Claim, c.Paid, c.Claim - c.Paid, {day:c.AdmDate} || "
    "' - ' || {day:c.DcrDate}, c.MemberNumber, ? FROM (SELECT mp.IDNum, CASE WHEN m.HospNum IS NULL THEN "
    "{name:mp} ELSE {name:m} END AS PatientName, ROUND(COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + "
    "COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0), 2) AS Claim, {paidbefore:mp.IDNum} AS Paid, "
    "COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate) AS AdmDate, mp.DcrDate, COALESCE(f.MemberNumber, "
    "mp.MemberNumber) AS MemberNumber FROM Medicare.tbMedPatient mp JOIN Medicare.tbMedActual a ON a.IDNum = "
    "mp.IDNum LEFT JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum LEFT JOIN Patient_Data.tbOutPatient o ON "
    "o.IDNum = mp.IDNum LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) LEFT JOIN "
    "Medicare.tbMedForm1 f ON f.IDNum = mp.IDNum WHERE mp.DcrDate >= ? AND mp.DcrDate < ? AND "
    "TRIM(COALESCE(mp.MemberType, '')) = '1') c WHERE (? = 'U' AND c.Paid > 0 AND c.Paid < c.Claim) OR (? = 'O' "
    "AND c.Paid > c.Claim) OR (? = 'F' AND c.Claim > 0 AND c.Paid = c.Claim) OR (? = 'N' AND c.Paid = 0)",
    {kUser, kNext, kStart, kNext, kStatus, kStatus, kStatus, kStatus}};

/// The payment lists' rows: the under-paid claims of member type 1 with a payment dated in the period, the
/// columns as `kWriteStatusRows` writes them (discharged: the admission's or the visit's date first).
const Read kWritePaymentRows{
    "INSERT INTO Medicare.Medic_Underpaid (IDNum, PatientName, HospitalClaim, Payments, Balance, Confinement, "
    "MemberNumber, UserID) SELECT c.IDNum, c.PatientName, c.Claim, c.Paid, c.Claim - c.Paid, {day:c.AdmDate} || "
    "' - ' || {day:c.DcrDate}, c.MemberNumber, ? FROM (SELECT mp.IDNum, CASE WHEN m.HospNum IS NULL THEN "
    "{name:mp} ELSE {name:m} END AS PatientName, ROUND(COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + "
    "COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0), 2) AS Claim, {paid:mp.IDNum} AS Paid, "
    "COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate) AS AdmDate, COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) AS "
    "DcrDate, COALESCE(f.MemberNumber, mp.MemberNumber) AS MemberNumber FROM Medicare.tbMedPatient mp JOIN "
    "Medicare.tbMedActual a ON a.IDNum = mp.IDNum LEFT JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum LEFT "
    "JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = "
    "COALESCE(p.HospNum, o.HospNum) LEFT JOIN Medicare.tbMedForm1 f ON f.IDNum = mp.IDNum WHERE mp.IDNum IN "
    "(SELECT y.IDNum FROM Medicare.tbMedPayment y WHERE y.DatePaid >= ? AND y.DatePaid < ?) AND "
    "TRIM(COALESCE(mp.MemberType, '')) = '1') c WHERE c.Paid > 0 AND c.Paid < c.Claim",
    {kUser, kStart, kNext}};

/// The value a pick statement answers for last month (the same for the program and its floor).
QVariant picked(const char* pick) {
    static QHash<QString, QVariant> answers;
    const QString sql = QString::fromLatin1(pick);
    if (!answers.contains(sql)) {
        const QList<QVariantMap> rows = plainMaps(sql, lastMonthBound());
        if (rows.isEmpty() || rows.first().value(QStringLiteral("picked")).toString().isEmpty())
            throw db::DbError(QStringLiteral("the hospital has no row for: ") + sql);
        answers.insert(sql, rows.first().value(QStringLiteral("picked")));
    }
    return answers.value(sql);
}

namespace {

QString plainSql(const char* sql) {
    static const QRegularExpression name(QStringLiteral("\\{name:(\\w+)\\}"));
    QString text = QString::fromLatin1(sql).replace(QStringLiteral("{claims}"), QLatin1String(kClaimRows));
    // {day:x}: the date x as "mm/dd/yyyy" (empty without one), as the program writes a date into text
    static const QRegularExpression day(QStringLiteral("\\{day:([\\w.]+)\\}"));
    const bool sqlite = session().where().engine == db::Engine::SQLite;
    QRegularExpressionMatch m;
    while ((m = day.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(),
                     (sqlite ? QStringLiteral("COALESCE(strftime('%m/%d/%Y', %1), '')")
                             : QStringLiteral("COALESCE(to_char(%1, 'MM/DD/YYYY'), '')"))
                         .arg(m.captured(1)));
    // {age:x}: the whole days from the moment x to today
    static const QRegularExpression age(QStringLiteral("\\{age:([^{}]+)\\}"));
    while ((m = age.match(text)).hasMatch())
        text.replace(
            m.capturedStart(), m.capturedLength(),
            (sqlite ? QStringLiteral("CAST(julianday('now', 'localtime', 'start of day') - julianday(date(%1)) AS "
                                     "INTEGER)")
                    : QStringLiteral("(CURRENT_DATE - CAST(%1 AS DATE))"))
                .arg(m.captured(1)));
    while ((m = name.match(text)).hasMatch()) {
        const QString t = m.captured(1);
        text.replace(m.capturedStart(), m.capturedLength(),
                     personname::displaySql(t + QStringLiteral(".LastName"), t + QStringLiteral(".FirstName"),
                                            t + QStringLiteral(".MiddleName")));
    }
    // {paidbefore:mp.IDNum}: what the claim's payments dated before the bound moment count, to the centavo
    static const QRegularExpression paidBefore(QStringLiteral("\\{paidbefore:([\\w.]+)\\}"));
    while ((m = paidBefore.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(),
                     QStringLiteral("ROUND(%1, 2)")
                         .arg(database::balance::paidSql(m.captured(1), QStringLiteral("y.DatePaid < ?"))));
    // {paid:p.IDNum}, {claim:...}, {balance:...}, {payment:y}, {feebalance:d}: the program's one rule of what
    // a claim asks and what was paid on it, as the report definitions write it
    static const QRegularExpression rule(QStringLiteral("\\{(\\w+):([\\w.]+)\\}"));
    while ((m = rule.match(text)).hasMatch()) {
        const auto& all = database::balance::reportExpressions();
        const auto e = std::find_if(all.begin(), all.end(), [&m](const auto& x) { return x.name == m.captured(1); });
        if (e == all.end()) throw db::DbError(QStringLiteral("the program has no expression ") + m.captured(0));
        text.replace(m.capturedStart(), m.capturedLength(), e->sql(m.captured(2)));
    }
    return text;
}

}  // namespace

/// The floor: every statement as plain SQL with its values bound, timed together, with the plain dialog
/// shown (after the figures it reads as it opens) and the plain viewer (after the report's rows), the
/// rows' `fields` (the columns the report draws, reportFields) drawn into the PDF file.
Timed floorOf(const Floor& f, const QString& dialog, const QString& viewer, const QStringList& fields) {
    session().handle();
    const auto [first, last] = lastMonths(f.months);
    const QDate from = dates::parseDate(first), to = f.oneDay ? from : dates::parseDate(last);
    QVariantMap values = f.values;
    values.insert(kStart, boundMoment(dates::periodStart(from)));
    values.insert(kEnd, boundMoment(QDateTime(to, QTime(23, 59, 59, 999))));
    values.insert(kNext, boundMoment(dates::periodEnd(to)));
    values.insert(kUser, benchUser());
    if (f.pick) values.insert(kPicked, picked(f.pick));
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it.value() == kFirstMemberType)
            it.value() = plainMaps(QStringLiteral("SELECT Name FROM Medicare.tbMedType ORDER BY Code"), {})
                             .value(0)
                             .value(QStringLiteral("name"));
    const auto statement = [&values](const Read& r) {
        QVariantList binds;
        for (const QVariant& b : r.binds) {
            const QString marker = b.typeId() == QMetaType::QString ? b.toString() : QString();
            binds << (values.contains(marker) ? values.value(marker) : b);
        }
        return std::make_pair(plainSql(r.sql), binds);
    };
    static QTemporaryDir folder;
    const ScreenShape& dialogShape = screenShape(dialog);
    const ScreenShape& viewerShape = screenShape(viewer);
    Stopwatch clock;
    for (const Read& r : f.shown) {
        const auto [sql, binds] = statement(r);
        plainMaps(sql, binds);
    }
    showPlainScreen(dialogShape);
    // the work rows written in one transaction, as each dialog's procedure writes them
    if (!f.writes.isEmpty()) {
        QSqlDatabase h = session().handle();
        if (!h.transaction()) throw db::DbError(h.lastError().text());
        for (const Read& w : f.writes) {
            const auto [sql, binds] = statement(w);
            session().plainExecute(sql, binds);
        }
        if (!h.commit()) throw db::DbError(h.lastError().text());
    }
    // the report's own rows (the first read) are the rows it counts, as the program's side counts the detail
    // rows of its report; its subreports' rows are read and drawn too
    QList<QVariantMap> rows;
    qsizetype reportRows = -1;
    for (const Read& r : f.reads) {
        const auto [sql, binds] = statement(r);
        rows += plainMaps(sql, binds);
        if (reportRows < 0) reportRows = rows.size();
    }
    showPlainScreen(viewerShape, {{}, pageShown(viewer), firstPageLines(rows, fields)});
    // what the user is given: the rows drawn on pages into a PDF file
    plainPdf(rows, folder.path() + QStringLiteral("/floor.pdf"), fields);
    for (const Read& c : f.clears) {
        const auto [sql, binds] = statement(c);
        session().plainExecute(sql, binds);
    }
    const double seconds = clock.seconds();
    // a floor draws what the report draws: its rows must hold the report's fields
    if (!rows.isEmpty() && std::none_of(fields.begin(), fields.end(),
                                        [&rows](const QString& field) { return rows.first().contains(field); }))
        throw db::DbError(QStringLiteral("the floor reads none of the report's fields (%1)").arg(fields.join(", ")));
    return {seconds, std::max<qsizetype>(reportRows, 0)};
}

}  // namespace bench
