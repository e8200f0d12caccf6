// Procedures of the main window: the Computed and Posted lists, the two claim notifications and the
// deletion of a direct-filing claim.
// Tables: Medicare.tbMedActual, Medicare.tbMedComputedLog, Medicare.tbMedCM, Medicare.tbMedPatient,
// Medicare.tbMedPayment, Medicare.tbMedClaim and the other rows of a claim (delete),
// Patient_Data.tbPatient, Patient_Data.tbOutPatient, Patient_Data.tbMaster, Password.tbPasswordMaster.
#include "ClaimKey.h"
#include "ClaimNameSearch.h"
#include "ClaimSql.h"
#include "ClaimsData.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "NumberSearch.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Registration.h"
#include "Transaction.h"

namespace database::procedures {

namespace {

// Days a claim may wait after discharge before the insurer refuses it, and the days before that
// limit from which the main window warns.
constexpr int kFilingDays = 60;
constexpr int kWarningDays = 15;

const QString kMasterName =
    personname::displaySql(QStringLiteral("m.LastName"), QStringLiteral("m.FirstName"), QStringLiteral("m.MiddleName"));
const QString kClaimName = personname::displaySql(QStringLiteral("mp.LastName"), QStringLiteral("mp.FirstName"),
                                                  QStringLiteral("mp.MiddleName"));

// The name search of the Computed list: the start of the patient's shown name, the last name's index
// first.
QString patientNameCondition(const db::Dialect& d, const QString& search, QVariantList& params) {
    if (search.trimmed().isEmpty()) return {};
    return QStringLiteral(" AND ") + db::namePrefixMatch(d, kMasterName, QStringLiteral("m.LastName"), search, params);
}

// The search by the claim key's beginning, which the key's index answers.
QString idCondition(const QString& column, const QString& search, QVariantList& params) {
    return search.trimmed().isEmpty() ? QString() : db::numberPrefixCondition(column, search, params);
}

// The facts of the lists' row colours, read from the claim row `alias` of tbMedPatient in the list's own
// statement and answered after the shown columns (the main window reads them by name and does not show
// them): "Tag Date" the transmittal tag date (Null when not tagged), "Filed" 1 for a filed claim.
QString colourColumns(const char* alias) {
    return QStringLiteral("%1.TransDate AS \"Tag Date\", COALESCE(%1.isFiled, 0) AS \"Filed\"")
        .arg(QLatin1String(alias));
}

QString sexCondition(int sex) {
    if (sex == 2) return QStringLiteral(" AND m.Sex = 'M'");
    if (sex == 3) return QStringLiteral(" AND m.Sex = 'F'");
    return {};
}

QDateTime serverToday(db::Connection& c) {
    return QDateTime(c.serverTime(QStringLiteral("serverToday")).date(), QTime(0, 0));
}

// Computed list: the claims with a saved computation, of in-patients (table tbPatient) or out-patients.
// Columns: the seven of the list (the last, "CM", hidden), then the colour columns. "Date Computed" is
// the claim's last log row, read through the log's (IDNum, LogDate) index; "computed today" keeps the
// claims with a log row from today on (their last one is), found through the LogDate index first, so
// neither reads the whole log.
QString computedSelect(const db::Dialect& d, const QString& patientTable, const QString& account, bool byId,
                       const QString& search, int sex, bool recent, const QString& today, QVariantList& params) {
    QString sql =
        QStringLiteral(
            "SELECT %1 AS \"Patient Name\", a.IDNum AS \"Admission #\", %2 AS \"Account #\", "
            "(SELECT MAX(c.LogDate) FROM Medicare.tbMedComputedLog c WHERE c.IDNum = a.IDNum) AS \"Date Computed\", "
            "%4 AS \"Computed by\", p.HospNum AS \"Hospital #\", "
            "CASE WHEN cm.IDNum IS NULL THEN 'False' ELSE 'True' END AS \"CM\", %5 "
            "FROM Medicare.tbMedActual a JOIN %3 p ON p.IDNum = a.IDNum "
            "LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
            "LEFT OUTER JOIN Password.tbPasswordMaster u ON u.EmployeeID = a.UserID "
            "LEFT OUTER JOIN Medicare.tbMedCM cm ON cm.IDNum = a.IDNum "
            "LEFT OUTER JOIN Medicare.tbMedPatient t ON t.IDNum = a.IDNum WHERE 1 = 1")
            .arg(kMasterName, account, patientTable,
                 personname::displaySql(QStringLiteral("u.LastName"), QStringLiteral("u.FirstName")),
                 colourColumns("t"));
    sql += byId ? idCondition(QStringLiteral("a.IDNum"), search, params) : patientNameCondition(d, search, params);
    sql += sexCondition(sex);
    if (recent) {
        sql += QStringLiteral(" AND a.IDNum IN (SELECT c.IDNum FROM Medicare.tbMedComputedLog c WHERE c.LogDate >= %1")
                   .arg(today);
        // the key's condition again on the log's rows: a plan that starts from the day's log rows (a
        // server's plan made without the typed key) keeps the searched claims' rows before any join
        if (byId) sql += idCondition(QStringLiteral("c.IDNum"), search, params);
        sql += QLatin1Char(')');
    }
    return sql;
}

// " LIMIT ?" with its value when the call's argument `at` asks for the first rows only (above 0).
QString firstRows(const db::ProcArgs& a, int at, QVariantList& params) {
    const int limit = a.integer(at);
    if (limit <= 0) return {};
    params << limit;
    return QStringLiteral(" LIMIT ?");
}

db::Recordset computedList(db::Connection& c, const db::ProcArgs& a, bool byId) {
    const QString search = a.text(0);
    const int sex = a.integer(1), patientType = a.integer(2);
    const bool recent = a.integer(3) == 1;
    const QString today = c.dialect().serverToday();
    QVariantList params;
    QStringList parts;
    if (patientType != 2)
        parts << computedSelect(c.dialect(), QStringLiteral("Patient_Data.tbPatient"),
                                QStringLiteral("COALESCE(p.AccountNum, '')"), byId, search, sex, recent, today, params);
    if (patientType != 1)
        parts << computedSelect(c.dialect(), QStringLiteral("Patient_Data.tbOutPatient"), QStringLiteral("''"), byId,
                                search, sex, recent, today, params);
    const QString limit = firstRows(a, 4, params);
    // kept even without values (the claims computed today, no search): the list read at each search is
    // planned once, its plan the larger part of its time on PostgreSQL
    return c.keptQuery(
        parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2") + limit, params,
        byId ? QStringLiteral("Medic_PatientComputedListInOutByID") : QStringLiteral("Medic_PatientComputedInOutList"));
}

// Computed list by name: search text, sex (0-3), patient type (0 both, 1 in, 2 out), computed today only (1),
// then optionally the count of first rows wanted (the main window's first page; absent or 0: all). The
// order (name, claim key) is total.
db::Recordset Medic_PatientComputedInOutList(db::Connection& c, const db::ProcArgs& a) {
    return computedList(c, a, false);
}
// As Medic_PatientComputedInOutList, searching the admission number.
db::Recordset Medic_PatientComputedListInOutByID(db::Connection& c, const db::ProcArgs& a) {
    return computedList(c, a, true);
}

// The Posted list's statement over the claims `from` (mp the claim, p its admission, o its visit, m
// their patient), on the conditions `where`.
QString postedSelect(const QString& name, const QString& from, const QString& where) {
    return QStringLiteral(
               "SELECT %1 AS \"Patient Name\", mp.MemberNumber AS \"Member Number\", "
               "COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate) AS \"Admitted\", COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) "
               "AS \"Discharged\", "
               "mp.IDNum AS \"Admission #\", mp.TransmittalNum AS \"Transmittal\", mp.RefiledNum AS \"Refiled\", %2 "
               "FROM %3 WHERE %4")
        .arg(name, colourColumns("mp"), from, where);
}

// Every claim with its admission, visit and patient: the patient is the admission's, else the visit's.
const char* kPostedClaims =
    "Medicare.tbMedPatient mp "
    "LEFT OUTER JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum "
    "LEFT OUTER JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum "
    "LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum)";

// Implied by "m.HospNum IS NULL" in the claims' own names' part (an admission's patient on file is the
// claim's patient), and asked as a look-up by the admission's hospital number: the claims found by their
// own name are nearly all some patient's on file, and the look-up drops them before their visits and
// patients are joined. Without it PostgreSQL's plan for a prepared statement's later executions joined
// every one of them first and took twice as long.
const char* kNoAdmissionPatient =
    " AND (SELECT m2.HospNum FROM Patient_Data.tbMaster m2 WHERE m2.HospNum = p.HospNum) IS NULL";

// The three ways a claim of the Posted list gets its name, disjoint, together every claim of
// kPostedClaims: the patient of its admission (the patients to their admissions by hospital number and
// on to the claims by key); the patient of its visit, when its admission gives none; its own name, when
// neither gives a patient on file. Each part names its claims by its own plain expression (the list's
// name is that one where the part holds), so that an index of that expression gives the part in the
// list's order.
struct PostedPart {
    const char* from;
    QString lastName;   // the last name its name search reads by range
    QString condition;  // what keeps the part's claims to the part
    const QString& name;
};

const PostedPart kPostedParts[] = {
    {"Patient_Data.tbMaster m JOIN Patient_Data.tbPatient p ON p.HospNum = m.HospNum "
     "JOIN Medicare.tbMedPatient mp ON mp.IDNum = p.IDNum "
     "LEFT OUTER JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum",
     QStringLiteral("m.LastName"), QString(), kMasterName},
    {"Patient_Data.tbMaster m JOIN Patient_Data.tbOutPatient o ON o.HospNum = m.HospNum "
     "JOIN Medicare.tbMedPatient mp ON mp.IDNum = o.IDNum "
     "LEFT OUTER JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum",
     QStringLiteral("m.LastName"), QStringLiteral(" AND p.HospNum IS NULL"), kMasterName},
    {kPostedClaims, QStringLiteral("mp.LastName"),
     QStringLiteral(" AND m.HospNum IS NULL") + QLatin1String(kNoAdmissionPatient), kClaimName},
};

// One part of the Posted list: its claims kept by the page's filters `rest` and, when `search` is given,
// by the start of their shown name (the last names' range first). `extra` is a further condition
// without values.
QString postedPart(const db::Dialect& d, const PostedPart& part, const QString& search, const QString& rest,
                   const QVariantList& restParams, const QString& extra, QVariantList& params) {
    QString where = QStringLiteral("1 = 1");
    if (!search.isEmpty()) {
        where = db::lastNameRange(d, part.lastName, search, params);
        where += QStringLiteral(" AND UPPER(%1) LIKE ?").arg(part.name);
        params << search + QLatin1Char('%');
    }
    params << restParams;
    return postedSelect(part.name, QString::fromLatin1(part.from), where + part.condition + extra + rest);
}

// The list's order, total: the name, then the claim key.
const QString kPostedOrder = QStringLiteral(" ORDER BY 1, 5");

// The Posted list's parts in one answer: every row, or (`limit` above 0) its first `limit` rows. A
// search's range keeps few claims, sorted whole. The in-patients' first rows without a search (`walk`)
// are found without joining every claim: the first rows of the admissions' part are read in the
// patients' name index order, and of the other two parts (claims of an admission without a patient on
// file: a few, or none) only those up to the name of the last of those rows can come first (all of them
// when the admissions give fewer rows). Walked so, a part the filters leave sparse would be walked
// whole: the walk is kept to the one filter whose walked part is its claims' bulk, on PostgreSQL (the
// claims' names' index is its own; SQLite sorts the joined claims at once).
QString postedParts(const db::Dialect& d, const QString& search, const QString& rest, const QVariantList& restParams,
                    int limit, bool walk, QVariantList& params) {
    if (!walk) {
        QStringList parts;
        for (const PostedPart& part : kPostedParts)
            parts << postedPart(d, part, search, rest, restParams, QString(), params);
        QString sql = parts.join(QStringLiteral(" UNION ALL ")) + kPostedOrder;
        if (limit > 0) {
            sql += QStringLiteral(" LIMIT ?");
            params << limit;
        }
        return sql;
    }
    auto first = [&](const PostedPart& part, const QString& extra) {
        const QString sql = postedPart(d, part, search, rest, restParams, extra, params);
        params << limit;
        return QStringLiteral("SELECT * FROM (%1%2 LIMIT ?)").arg(sql, kPostedOrder);
    };
    QString sql = QStringLiteral("WITH f AS (") + first(kPostedParts[0], QString()) + QStringLiteral(" a UNION ALL ") +
                  first(kPostedParts[1], QString()) + QStringLiteral(" b), ");
    sql += QStringLiteral(
        "lastrow AS (SELECT f.\"Patient Name\" AS n FROM f ORDER BY f.\"Patient Name\", f.\"Admission #\" LIMIT 1 "
        "OFFSET ?) SELECT * FROM f UNION ALL ");
    params << limit - 1;
    sql += first(kPostedParts[2], QStringLiteral(" AND %1 <= (SELECT n FROM lastrow)").arg(kClaimName)) +
           QStringLiteral(" c UNION ALL ");
    sql += first(kPostedParts[2], QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM lastrow)")) + QStringLiteral(" d");
    params << limit;
    return sql + kPostedOrder + QStringLiteral(" LIMIT ?");
}

db::Recordset postedList(db::Connection& c, const db::ProcArgs& a, bool byId) {
    const QString typed = a.text(0), search = typed.trimmed().toUpper();
    const bool oneType = a.integer(1) == 2;
    const QString memberType = a.text(2).trimmed();
    const int patientType = a.integer(3);
    const bool withPayments = a.integer(4) == 1;
    const int limit = a.integer(5);
    // the filters of the page's options
    QString rest;
    QVariantList restParams;
    if (oneType) {
        rest += QStringLiteral(" AND TRIM(COALESCE(mp.MemberType, '')) = ?");
        restParams << memberType;
    }
    if (patientType == 1) rest += QStringLiteral(" AND p.IDNum IS NOT NULL");
    if (patientType == 2) rest += QStringLiteral(" AND o.IDNum IS NOT NULL");
    if (patientType == 3) rest += QStringLiteral(" AND ") + claimkey::sqlIsDirectFiling(QStringLiteral("mp.IDNum"));
    if (!withPayments)
        rest += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Medicare.tbMedPayment y WHERE y.IDNum = mp.IDNum)");
    const QString caller =
        byId ? QStringLiteral("Medic_PatientPostedListIPByID") : QStringLiteral("Medic_PatientPostedIPList");
    QVariantList params;
    // by name: the parts, when the search gives a last names' range, or for the in-patients' first page
    // without a search; else every claim in one join
    QVariantList probe;
    const bool walk = search.isEmpty() && limit > 0 && patientType == 1 && !c.dialect().isSQLite();
    if (!byId && (walk || (!search.isEmpty() &&
                           !db::lastNameRange(c.dialect(), kPostedParts[0].lastName, search, probe).isEmpty())))
        return c.query(postedParts(c.dialect(), search, rest, restParams, limit, walk, params), params, caller);
    const QString name = QStringLiteral("CASE WHEN m.HospNum IS NULL THEN %1 ELSE %2 END").arg(kClaimName, kMasterName);
    QString sql = postedSelect(name, QString::fromLatin1(kPostedClaims), QStringLiteral("1 = 1"));
    sql += byId ? idCondition(QStringLiteral("mp.IDNum"), typed, params)
                : database::claimNameCondition(c.dialect(), QStringLiteral("mp.IDNum"), name, typed, params);
    params << restParams;
    const QString limitSql = firstRows(a, 5, params);
    return c.query(sql + rest + kPostedOrder + limitSql, params, caller);
}

// Posted list by name: search, '1' all member types or '2' one (its code next), patient type
// (0 all, 1 in, 2 out, 3 direct filers), '1' to include the claims with posted payments, then optionally
// the count of first rows wanted (absent or 0: all). Columns: the seven of the list, then the colour
// columns; the order (name, claim key) is total.
db::Recordset Medic_PatientPostedIPList(db::Connection& c, const db::ProcArgs& a) { return postedList(c, a, false); }
// As Medic_PatientPostedIPList, searching the admission number.
db::Recordset Medic_PatientPostedListIPByID(db::Connection& c, const db::ProcArgs& a) { return postedList(c, a, true); }

// The claims of tbMedPatient with their patient, member number, confinement and insurer amount.
const char* kClaimRows =
    "SELECT mp.IDNum, CASE WHEN m.HospNum IS NULL THEN %1 ELSE %2 END AS PatientName, mp.MemberNumber, "
    "COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate) AS AdmDate, COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) AS DcrDate, "
    "COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0) AS Claims, "
    "mp.RTHDate "
    "FROM %3 "
    "LEFT OUTER JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum "
    "LEFT OUTER JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum "
    "LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) "
    "LEFT OUTER JOIN Medicare.tbMedActual a ON a.IDNum = mp.IDNum WHERE ";

// `from` names the claims `mp` the rows start from: every claim, or some keys joined to their claim.
QString claimRows(const QString& condition, const QString& from = QStringLiteral("Medicare.tbMedPatient mp")) {
    return QString::fromLatin1(kClaimRows).arg(kClaimName, kMasterName, from) + condition;
}

QString confinement(const db::Recordset& rs) {
    return dates::text(rs.dateTime(QStringLiteral("AdmDate"))) + QStringLiteral(" - ") +
           dates::text(rs.dateTime(QStringLiteral("DcrDate")));
}

// The nearly elapsed rule (below) over the claim `mp` with its admission `p` and visit `o`, binding its
// values into `params`. The claims discharged in the warning days are found by their discharge dates'
// indexes first (the `k` of the caller), then tested: the untransmitted claims of every year are many, and
// the test is written as a CASE so that no engine reads them all through the transmittal date's index
// (PostgreSQL would, to meet the few of the warning days in a hash join). "> 0" rather than "= 1": a CASE
// has no statistics, and PostgreSQL guesses that an equality keeps one row in 200, an inequality one in
// three; with one in 200 it expected so few claims that a check stopping at the first would read most of
// the period, and planned it on parallel workers whose start costs more than the check itself.
QString nearlyElapsedCondition(const QDateTime& today, QVariantList& params) {
    const QVariant from = dates::toDb(today.addDays(-kFilingDays)),
                   to = dates::toDb(today.addDays(kWarningDays - kFilingDays + 1));
    params << from << to << from << to << from << to << from << to;
    return QStringLiteral(
        "CASE WHEN mp.TransDate IS NULL AND COALESCE(mp.isTagRTH, 0) = 0 THEN 1 ELSE 0 END > 0 "
        "AND COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) >= ? AND COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) < ?");
}

// The nearly elapsed claims' rows, discharge date first.
db::Recordset nearlyElapsedRows(db::Connection& c, const QString& memberType, const QDateTime& today) {
    QVariantList params;
    QString condition = nearlyElapsedCondition(today, params);
    if (!memberType.isEmpty() && memberType != QLatin1String("0")) {
        condition += QStringLiteral(" AND TRIM(COALESCE(mp.MemberType, '')) = ?");
        params << memberType;
    }
    return c.query(database::claimsql::dischargedKeys() +
                       claimRows(condition, QStringLiteral("k JOIN Medicare.tbMedPatient mp ON mp.IDNum = k.IDNum")) +
                       QStringLiteral(" ORDER BY 5, 1"),
                   params, QStringLiteral("Medic_CheckNearlyElapsedClaims"));
}

// The claims returned to the hospital and not refiled yet, as the partial index of schema step 176 states
// them: the check reads those claims, not every claim returned in the hospital's years.
const char* kReturnedNotRefiled = "mp.isTagRTH = 1 AND TRIM(COALESCE(mp.RefiledNum, '')) = ''";

// The rows of the claims returned to the hospital and not refiled yet, by patient name.
db::Recordset returnedRows(db::Connection& c) {
    return c.query(claimRows(QLatin1String(kReturnedNotRefiled)) + QStringLiteral(" ORDER BY 2, 1"), {},
                   QStringLiteral("Medic_CheckRTHClaims"));
}

// Nearly elapsed claims: not transmitted, not returned, discharged so long ago that at most 15 days
// remain of the 60 the insurer allows. Argument: member type code ('0' or '' for all).
// Columns: IDNum, Patient Name, Member Number, Confinement, Claims (insurer amount), Days (left).
db::Recordset Medic_CheckNearlyElapsedClaims(db::Connection& c, const db::ProcArgs& a) {
    const QDateTime today = serverToday(c);
    db::Recordset rs = nearlyElapsedRows(c, a.text(0).trimmed(), today);
    db::Recordset out({QStringLiteral("IDNum"), QStringLiteral("Patient Name"), QStringLiteral("Member Number"),
                       QStringLiteral("Confinement"), QStringLiteral("Claims"), QStringLiteral("Days")});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const qint64 elapsed = rs.dateTime(QStringLiteral("DcrDate")).date().daysTo(today.date());
        out.appendRow({rs.text(QStringLiteral("IDNum")), rs.text(QStringLiteral("PatientName")),
                       rs.text(QStringLiteral("MemberNumber")), confinement(rs),
                       fmt::grouped(rs.money(QStringLiteral("Claims"))), int(kFilingDays - elapsed)});
    }
    return out;
}

// Claims returned to the hospital and not refiled yet. Columns: (row number, blank), IDNum,
// Patient Name, Member Number, Confinement, Claims (insurer amount), Days (since the return).
db::Recordset Medic_CheckRTHClaims(db::Connection& c, const db::ProcArgs&) {
    const QDateTime today = serverToday(c);
    db::Recordset rs = returnedRows(c);
    db::Recordset out({QStringLiteral("No"), QStringLiteral("IDNum"), QStringLiteral("Patient Name"),
                       QStringLiteral("Member Number"), QStringLiteral("Confinement"), QStringLiteral("Claims"),
                       QStringLiteral("Days")});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QDateTime returned = rs.dateTime(QStringLiteral("RTHDate"));
        out.appendRow({QString(), rs.text(QStringLiteral("IDNum")), rs.text(QStringLiteral("PatientName")),
                       rs.text(QStringLiteral("MemberNumber")), confinement(rs),
                       fmt::grouped(rs.money(QStringLiteral("Claims"))),
                       returned.isValid() ? QVariant(int(returned.date().daysTo(today.date()))) : QVariant(QString())});
    }
    return out;
}

// Deletes a direct-filing claim ("D" key, trimmed) with every row of it; other keys are refused.
db::Recordset Medic_DeleteDirectFiling(db::Connection& c, const db::ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    if (!claimkey::isDirectFiling(key) || key.size() < 2)
        throw db::DbError(QStringLiteral("Only a direct-filing claim can be deleted here."),
                          QStringLiteral("Medic_DeleteDirectFiling"), {}, QStringLiteral("Medic_DeleteDirectFiling"));
    db::Transaction t(c, QStringLiteral("Medic_DeleteDirectFiling"));
    for (const char* table : {"tbMedClaim", "tbMedDiagnosis", "tbMedDoctors", "tbMedActual", "tbMedActualDoctor",
                              "tbMedCM", "tbMedSOA", "tbMedForm1", "tbMedRelationship", "tbMedConfinementInfo",
                              "tbMedCF5Diagnosis", "tbMedCF5Stamp", "tbMedPatient"})
        c.execute(QStringLiteral("DELETE FROM Medicare.%1 WHERE IDNum = ?").arg(QLatin1String(table)), {key},
                  QStringLiteral("Medic_DeleteDirectFiling"));
    t.commit();
    return db::noRows();
}

}  // namespace

void registerMainWindow(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_PatientComputedInOutList"), Medic_PatientComputedInOutList);
    r.add(QStringLiteral("Medic_PatientComputedListInOutByID"), Medic_PatientComputedListInOutByID);
    r.add(QStringLiteral("Medic_PatientPostedIPList"), Medic_PatientPostedIPList);
    r.add(QStringLiteral("Medic_PatientPostedListIPByID"), Medic_PatientPostedListIPByID);
    r.add(QStringLiteral("Medic_CheckNearlyElapsedClaims"), Medic_CheckNearlyElapsedClaims);
    r.add(QStringLiteral("Medic_CheckRTHClaims"), Medic_CheckRTHClaims);
    r.add(QStringLiteral("Medic_DeleteDirectFiling"), Medic_DeleteDirectFiling);
}

}  // namespace database::procedures

namespace database::claims {

// The main window shows only whether a list has a claim: each check stops at the first claim its list
// would show, by the list's own rule, and reads none of the list's columns.

bool anyNearlyElapsed(db::Connection& c) {
    QVariantList params;
    const QString condition = procedures::nearlyElapsedCondition(procedures::serverToday(c), params);
    // the warning days' discharges as their indexes give them: the first claim that passes answers
    return !c.query(database::claimsql::dischargedKeys(true) +
                        QStringLiteral("SELECT 1 AS Found FROM k JOIN Medicare.tbMedPatient mp ON mp.IDNum = k.IDNum "
                                       "LEFT OUTER JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum "
                                       "LEFT OUTER JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum WHERE ") +
                        condition + QStringLiteral(" LIMIT 1"),
                    params, QStringLiteral("frmMedicare.CheckNearlyElapsedClaims"))
                .isEmpty();
}

bool anyReturnedNotRefiled(db::Connection& c) {
    return !c.query(QStringLiteral("SELECT 1 AS Found FROM Medicare.tbMedPatient mp WHERE ") +
                        QLatin1String(procedures::kReturnedNotRefiled) + QStringLiteral(" LIMIT 1"),
                    {}, QStringLiteral("frmMedicare.TimerRTH_Timer"))
                .isEmpty();
}

}  // namespace database::claims
