// Procedures of the payment-status lists: the claims paid in a period, under-paid, over-paid or paid in
// full, and the receivable status (unpaid, under-paid, over-paid, fully paid) of the claims discharged in
// a period, written into Medicare.Medic_Underpaid for the user who asked (each user's rows apart); and
// the under-paid and refundable claims of a company or a patient, answered as rows. Every status is
// the claim's standing by the one rule of `database::balance`, to the centavo.
// Tables: Medicare.Medic_Underpaid (written), Medicare.tbMedPatient, tbMedActual, tbMedPayment,
// tbMedForm1, tbMedMember, Patient_Data.tbPatient, tbOutPatient, tbMaster (read).
#include "ClaimBalance.h"
#include "ClaimKey.h"
#include "ClaimSql.h"
#include "Connection.h"
#include "Formats.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Registration.h"
#include "Transaction.h"

#include <functional>

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

using Paid = database::balance::List;
enum class Group { Both, Individual, Company };

// A status list's computed claims `mp` with their computation `a`, and the joins it may add: the admission
// `p`, the visit `o`, the patient `m`, Claim Form 1 `f` and its member `mm`.
const char* kComputedClaims = "FROM Medicare.tbMedPatient mp JOIN Medicare.tbMedActual a ON a.IDNum = mp.IDNum ";
const char* kAdmission = "LEFT OUTER JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum ";
const char* kVisit = "LEFT OUTER JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum ";
const char* kPatient = "LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) ";
const char* kForm1 = "LEFT OUTER JOIN Medicare.tbMedForm1 f ON f.IDNum = mp.IDNum ";
const char* kMember =
    "LEFT OUTER JOIN Medicare.tbMedMember mm ON mm.MemberNumber = COALESCE(f.MemberNumber, mp.MemberNumber) ";

/// The claims a status list looks at: the computed claims `mp` (with `a` their computation) that meet
/// `where` (a WHERE clause, its values `whereParams`), which may name the joins in `joins` (of the above);
/// what was paid on each is `paid` (its values `paidParams`), the discharge date `discharged`.
struct StatusClaims {
    QString paid;
    QVariantList paidParams;
    QString discharged;
    QString joins;
    QString where;
    QVariantList whereParams;
};

/// The rows a status list writes, of the claims `keys` of `claims`: IDNum, PatientName, Claim, Paid
/// (`claims.paid`), AdmDate, DcrDate (`claims.discharged`), MemberNumber. (The list's reader orders them.)
Recordset claimRows(Connection& c, const StatusClaims& claims, const QVariantList& keys, const QString& caller) {
    QStringList marks;
    for (qsizetype i = 0; i < keys.size(); ++i) marks << QStringLiteral("?");
    const QString sql =
        QStringLiteral(
            "SELECT mp.IDNum, %1 AS PatientName, %2 AS Claim, %3 AS Paid, "
            "COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate) AS AdmDate, %4 AS DcrDate, "
            "COALESCE(f.MemberNumber, mp.MemberNumber) AS MemberNumber ")
            .arg(database::claimsql::patientName(), database::claimsql::claimAmount(), claims.paid, claims.discharged) +
        QLatin1String(kComputedClaims) + QLatin1String(kAdmission) + QLatin1String(kVisit) + QLatin1String(kPatient) +
        QLatin1String(kForm1) + QStringLiteral("WHERE mp.IDNum IN (%1)").arg(marks.join(QStringLiteral(", ")));
    return c.query(sql, claims.paidParams + keys, caller);
}

/// Calls `part(at, n)` over [0, count) in parts of `most` items, then of halves of it for the rest, so
/// that the statements kept prepared for the parts are a handful whatever the count.
void inParts(qsizetype count, qsizetype most, const std::function<void(qsizetype at, qsizetype n)>& part) {
    for (qsizetype at = 0; at < count;) {
        qsizetype n = most;
        while (n > count - at) n /= 2;
        part(at, n);
        at += n;
    }
}

/// Narrows `sql` to the claims of a member type code ("0" or empty: every type).
void ofMemberType(QString& sql, QVariantList& params, const QString& memberType) {
    const QString code = memberType.trimmed();
    if (code.isEmpty() || code == QLatin1String("0")) return;
    sql += QStringLiteral(" AND TRIM(COALESCE(mp.MemberType, '')) = ?");
    params << code;
}

/// The most rows one statement of `writeRows` inserts: a list of thousands of claims is written in a few
/// dozen statements, not a round trip to the server per claim.
constexpr int kRowsPerInsert = 64;

/// Replaces the user's rows of Medic_Underpaid with `rs` (IDNum, PatientName, Claim, Paid, AdmDate, DcrDate,
/// MemberNumber) in one transaction: the balance is the claim less the payments, the confinement
/// "mm/dd/yyyy - mm/dd/yyyy" (admitted, discharged). The rows go in statements of kRowsPerInsert rows, then
/// of halves of it for the rest, so that the statements kept prepared are a handful whatever the count.
void writeRows(Connection& c, const Recordset& rs, const QString& user, const QString& caller,
               const std::function<bool(Money claim, Money paid)>& keep = {}) {
    db::Transaction t(c, caller);
    c.execute(QStringLiteral("DELETE FROM Medicare.Medic_Underpaid WHERE UserID = ?"), {user}, caller);
    QList<QVariantList> rows;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const Money claimed = Money::fromVariant(rs.at(i, QStringLiteral("Claim")));
        const Money paidAmount = Money::fromVariant(rs.at(i, QStringLiteral("Paid")));
        if (keep && !keep(claimed, paidAmount)) continue;
        const QString confinement = dates::text(Recordset::toDateTime(rs.at(i, QStringLiteral("AdmDate")))) +
                                    QStringLiteral(" - ") +
                                    dates::text(Recordset::toDateTime(rs.at(i, QStringLiteral("DcrDate"))));
        rows.append({rs.at(i, QStringLiteral("IDNum")), rs.at(i, QStringLiteral("PatientName")), db::money(claimed),
                     db::money(paidAmount), db::money(claimed - paidAmount), confinement,
                     rs.at(i, QStringLiteral("MemberNumber")), user});
    }
    inParts(rows.size(), kRowsPerInsert, [&](qsizetype at, qsizetype n) {
        QStringList values;
        QVariantList params;
        for (qsizetype i = at; i < at + n; ++i) {
            values << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?)");
            params << rows.at(i);
        }
        c.execute(QStringLiteral("INSERT INTO Medicare.Medic_Underpaid (IDNum, PatientName, HospitalClaim, Payments, "
                                 "Balance, Confinement, MemberNumber, UserID) VALUES ") +
                      values.join(QStringLiteral(", ")),
                  params, caller);
    });
    t.commit();
}

/// Whether a claim of `claim` with `paid` paid so far is on the status list `list`
/// (`database::balance::onList`, to the centavo).
bool stands(Paid list, Money claim, Money paid) {
    return database::balance::onList(list, database::balance::standing(claim, paid));
}

/// The most claims one statement of `listedRows` reads the columns of.
constexpr int kKeysPerRead = 256;

/// The rows (as `claimRows`) of the claims of `claims` on the list `list`. Read in two steps: each claim's
/// key, claim and payments, only the claims near the list's test (`mayBeOnListSql`), of which `stands`
/// decides each one; then the columns written, of the claims on the list only. Read at once, the columns'
/// joins ran for every claim near the test: the under- and over-paid lists' margin holds the claims paid
/// in full, most of the claims paid in a period.
Recordset listedRows(Connection& c, const StatusClaims& claims, Paid list, const QString& caller) {
    const Recordset near =
        c.query(QStringLiteral("SELECT * FROM (SELECT mp.IDNum, %1 AS Claim, %2 AS Paid ")
                        .arg(database::claimsql::claimAmount(), claims.paid) +
                    QLatin1String(kComputedClaims) + claims.joins + claims.where + QStringLiteral(") c WHERE ") +
                    database::balance::mayBeOnListSql(list, QStringLiteral("c.Claim"), QStringLiteral("c.Paid")),
                claims.paidParams + claims.whereParams, caller);
    QVariantList keys;
    for (int i = 0; i < near.rowCount(); ++i)
        if (stands(list, Money::fromVariant(near.at(i, 1)), Money::fromVariant(near.at(i, 2)))) keys << near.at(i, 0);
    Recordset rows;
    inParts(keys.size(), kKeysPerRead, [&](qsizetype at, qsizetype n) {
        const Recordset part = claimRows(c, claims, keys.mid(at, n), caller);
        if (rows.columns().isEmpty()) rows = Recordset(part.columns(), {});
        for (const QVariantList& row : part.rows()) rows.appendRow(row);
    });
    return rows;
}

/// Fills the user's rows of Medic_Underpaid (replacing them, in one transaction) with the claims that
/// have a payment dated in the period [start, end] and whose payments stand to the insurer's share
/// claimed as `paid` says (to the centavo): of one member type (its code; "0" or empty every type) or
/// of all, of the patient type (1 every claim, 2 admissions, 3 out-patient visits, 4 direct filings)
/// and of the group (individual: the claim's member has no employer; company: it has one).
/// Columns written: the key, the patient's name, the claim, the payments, the balance (claim less
/// payments), the confinement ("mm/dd/yyyy - mm/dd/yyyy": admitted first, discharged last) and the
/// member number.
Recordset fillPaymentStatus(Connection& c, Paid paid, Group group, const QDate& start, const QDate& end,
                            const QString& memberType, int patientType, const QString& user, const QString& caller) {
    StatusClaims claims;
    claims.paid = database::claimsql::paidAmount();
    claims.discharged = QStringLiteral("COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate)");
    claims.where = QStringLiteral(
        "WHERE mp.IDNum IN (SELECT y.IDNum FROM Medicare.tbMedPayment y WHERE y.DatePaid >= ? AND y.DatePaid < ?)");
    claims.whereParams << dates::toDb(dates::periodStart(start)) << dates::toDb(dates::periodEnd(end));
    ofMemberType(claims.where, claims.whereParams, memberType);
    if (patientType == 2) {
        claims.joins = QLatin1String(kAdmission);
        claims.where += QStringLiteral(" AND p.IDNum IS NOT NULL");
    }
    if (patientType == 3) {
        claims.joins = QLatin1String(kVisit);
        claims.where += QStringLiteral(" AND o.IDNum IS NOT NULL");
    }
    if (patientType == 4)
        claims.where += QStringLiteral(" AND ") + claimkey::sqlIsDirectFiling(QStringLiteral("mp.IDNum"));
    if (group != Group::Both) {
        claims.joins += QLatin1String(kForm1) + QLatin1String(kMember);
        const QString employer =
            QStringLiteral("COALESCE(NULLIF(TRIM(f.employernum), ''), NULLIF(TRIM(mm.EmployerNum), ''))");
        claims.where +=
            (group == Group::Individual ? QStringLiteral(" AND %1 IS NULL") : QStringLiteral(" AND %1 IS NOT NULL"))
                .arg(employer);
    }
    writeRows(c, listedRows(c, claims, paid, caller), user, caller,
              [paid](Money claim, Money paidSoFar) { return stands(paid, claim, paidSoFar); });
    return db::noRows();
}

/// The receivable status of the computed claims discharged in [start, end], written into the user's rows
/// of Medic_Underpaid: of one member type (its code; "0" or empty every type). A plain list counts the
/// payments dated up to the end of the period (the status the period closed with); an updated list
/// counts every payment made so far.
Recordset fillReceivableStatus(Connection& c, Paid status, bool updated, const QDate& start, const QDate& end,
                               const QString& memberType, const QString& user, const QString& caller) {
    const QVariant until = dates::toDb(dates::periodEnd(end));
    StatusClaims claims;
    claims.paid = database::claimsql::paidAmount();
    claims.discharged = QStringLiteral("mp.DcrDate");
    if (!updated) {
        claims.paid = database::balance::paidSql(QStringLiteral("mp.IDNum"), QStringLiteral("y.DatePaid < ?"));
        claims.paidParams << until;
    }
    claims.where = QStringLiteral("WHERE mp.DcrDate >= ? AND mp.DcrDate < ?");
    claims.whereParams << dates::toDb(dates::periodStart(start)) << until;
    ofMemberType(claims.where, claims.whereParams, memberType);
    writeRows(c, listedRows(c, claims, status, caller), user, caller,
              [status](Money claim, Money paidSoFar) { return stands(status, claim, paidSoFar); });
    return db::noRows();
}

/// The claims discharged in [start, end] (each bound only when given) of a company account or a patient
/// that stand as `kind` says, answered as rows for the reports of the company dialog: "UNDER" the
/// under-paid claims of the in-patients of an account (`who` the company's account number or the
/// patient's hospital number; empty: every claim); "COMPANY" and "PATIENT" the over-paid claims not yet
/// refunded of the admissions of an account (`who` the account number) or of a patient (the hospital
/// number). Columns: IDNum, HospNum, PatientName, MemberNumber, MemberTypeName, AdmDate, DcrDate,
/// AccountNum, HospitalClaim, Payments, Balance (the claim less the payments) and Refundable (the
/// payments less the claim), by member type, discharge and name.
Recordset MedicRep_ClaimStanding(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("MedicRep_ClaimStanding");
    const QString kind = a.text(0).trimmed().toUpper(), who = a.text(3).trimmed();
    QString sql = QStringLiteral(
                      "SELECT mp.IDNum, mp.HospNum, %1 AS PatientName, mp.MemberNumber, "
                      "COALESCE(t.Name, mp.MemberType) AS MemberTypeName, mp.AdmDate, mp.DcrDate, p.AccountNum, "
                      "%2 AS Claim, %3 AS Paid, mp.isRefunded "
                      "FROM Medicare.tbMedPatient mp JOIN Medicare.tbMedActual a ON a.IDNum = mp.IDNum "
                      "LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = mp.MemberType "
                      "LEFT JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum WHERE 1 = 1")
                      .arg(personname::displaySql(QStringLiteral("mp.LastName"), QStringLiteral("mp.FirstName"),
                                                  QStringLiteral("mp.MiddleName")),
                           database::claimsql::claimAmount(), database::claimsql::paidAmount());
    QVariantList params;
    if (a.dateTime(1).isValid()) {
        sql += QStringLiteral(" AND mp.DcrDate >= ?");
        params << dates::toDb(dates::periodStart(a.dateTime(1).date()));
    }
    if (a.dateTime(2).isValid()) {
        sql += QStringLiteral(" AND mp.DcrDate < ?");
        params << dates::toDb(dates::periodEnd(a.dateTime(2).date()));
    }
    Paid list = Paid::Over;
    if (kind == QLatin1String("UNDER")) {
        list = Paid::Under;
        if (!who.isEmpty()) {
            sql += QStringLiteral(" AND (p.AccountNum = ? OR mp.HospNum = ?)");
            params << who << who;
        }
    } else {
        sql += kind == QLatin1String("PATIENT") ? QStringLiteral(" AND mp.HospNum = ?")
                                                : QStringLiteral(" AND p.AccountNum = ?");
        sql += QStringLiteral(" AND COALESCE(mp.isRefunded, 0) <> 1");
        params << who;
    }
    const Recordset rs = c.query(sql + QStringLiteral(" ORDER BY 5, 7, 3, 1"), params, caller);
    Recordset out({QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("PatientName"),
                   QStringLiteral("MemberNumber"), QStringLiteral("MemberTypeName"), QStringLiteral("AdmDate"),
                   QStringLiteral("DcrDate"), QStringLiteral("AccountNum"), QStringLiteral("HospitalClaim"),
                   QStringLiteral("Payments"), QStringLiteral("Balance"), QStringLiteral("Refundable")});
    for (int i = 0; i < rs.rowCount(); ++i) {
        const auto s = database::balance::standing(Money::fromVariant(rs.at(i, QStringLiteral("Claim"))),
                                                   Money::fromVariant(rs.at(i, QStringLiteral("Paid"))));
        if (!database::balance::onList(list, s)) continue;
        QVariantList row;
        for (int col = 0; col < 8; ++col) row << rs.at(i, col);
        row << s.claim.toDouble() << s.paid.toDouble() << s.balance.toDouble() << (-s.balance).toDouble();
        out.appendRow(row);
    }
    return out;
}

/// One of the nine procedures of a member type: start, end, member type code, user, patient type.
db::Procedure oneType(Paid paid, Group group, const QString& name) {
    return [=](Connection& c, const ProcArgs& a) {
        return fillPaymentStatus(c, paid, group, a.dateTime(0).date(), a.dateTime(1).date(), a.text(2), a.integer(4, 1),
                                 a.text(3).trimmed(), name);
    };
}
/// One of the nine procedures of every member type: start, end, patient type, user.
db::Procedure allTypes(Paid paid, Group group, const QString& name) {
    return [=](Connection& c, const ProcArgs& a) {
        return fillPaymentStatus(c, paid, group, a.dateTime(0).date(), a.dateTime(1).date(), QString(), a.integer(2, 1),
                                 a.text(3).trimmed(), name);
    };
}

}  // namespace

void registerPaymentStatus(db::ProcedureRegistry& r) {
    const struct {
        Paid paid;
        const char* word;
    } kinds[] = {{Paid::Under, "UnderPaid"}, {Paid::Over, "OverPaid"}, {Paid::Fully, "FullyPaid"}};
    const struct {
        Group group;
        const char* suffix;
    } groups[] = {{Group::Both, ""}, {Group::Individual, "ByIndividual"}, {Group::Company, "ByCompany"}};
    for (const auto& k : kinds)
        for (const auto& g : groups) {
            const QString one = QStringLiteral("MedicRep_GetPayment") + QLatin1String(k.word) + QLatin1String(g.suffix);
            const QString all = QStringLiteral("MedicRep_GetPayment") + QLatin1String(k.word) + QStringLiteral("All") +
                                QLatin1String(g.suffix);
            r.add(one, oneType(k.paid, g.group, one));
            r.add(all, allTypes(k.paid, g.group, all));
        }
    // The receivable-status lists: start, end, member type code (the "All" lists are sent it too and take
    // every type; the "updated" lists take "0" for every type), user.
    const struct {
        Paid paid;
        const char* word;
    } statuses[] = {
        {Paid::Unpaid, "UnPaid"}, {Paid::Under, "UnderPaid"}, {Paid::Over, "OverPaid"}, {Paid::Fully, "FullyPaid"}};
    for (const auto& k : statuses)
        for (const char* variant : {"", "All", "Updated"}) {
            const QString name = QStringLiteral("MedicRep_Get") + QLatin1String(k.word) + QLatin1String(variant);
            const bool all = QLatin1String(variant) == QLatin1String("All");
            const bool updated = QLatin1String(variant) == QLatin1String("Updated");
            r.add(name, [=, paid = k.paid](Connection& c, const ProcArgs& a) {
                return fillReceivableStatus(c, paid, updated, a.dateTime(0).date(), a.dateTime(1).date(),
                                            all ? QString() : a.text(2), a.text(3).trimmed(), name);
            });
        }
    r.add(QStringLiteral("MedicRep_ClaimStanding"), MedicRep_ClaimStanding);
    // Clears the user's rows (argument: the user).
    r.add(QStringLiteral("MedicRep_DeleteUnderPaid"), [](Connection& c, const ProcArgs& a) {
        c.execute(QStringLiteral("DELETE FROM Medicare.Medic_Underpaid WHERE UserID = ?"), {a.text(0).trimmed()},
                  QStringLiteral("MedicRep_DeleteUnderPaid"));
        return db::noRows();
    });
}

}  // namespace database::procedures
