// Procedures of the receipt and voucher lists: the insurer's receipts (or accounts-payable vouchers)
// found on the payments, and the claims each paid.
// Tables: Medicare.tbMedPayment, tbMedPatient, Patient_Data.tbPatient, tbOutPatient, tbMaster (read).
#include "ClaimSql.h"
#include "Connection.h"
#include "Formats.h"
#include "Procedures.h"
#include "Registration.h"

#include <optional>

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

enum class Number { Receipt, Voucher };

QString numberColumn(Number n) { return n == Number::Receipt ? QStringLiteral("ORNumber") : QStringLiteral("APVNum"); }

/// The period's conditions on the payment date `y.DatePaid`: a null bound (no date, or the empty-date
/// sentinels such as "1/1/1990") leaves that side open.
QString periodCondition(const QVariant& start, const QVariant& end, QVariantList& params) {
    QString sql;
    const QDate from = Recordset::toDateTime(start).date(), to = Recordset::toDateTime(end).date();
    if (from.isValid()) {
        sql += QStringLiteral(" AND y.DatePaid >= ?");
        params << dates::toDb(dates::periodStart(from));
    }
    if (to.isValid()) {
        sql += QStringLiteral(" AND y.DatePaid < ?");
        params << dates::toDb(dates::periodEnd(to));
    }
    return sql;
}

/// The claim's member type: its code as the claim stores it ("1" the first type).
QString memberTypeCondition(const QString& code, QVariantList& params) {
    params << code.trimmed();
    return QStringLiteral(" AND TRIM(COALESCE(mp.MemberType, '')) = ?");
}

/// The receipts (or vouchers) of the payments, one row each, by number: the number, the date of its
/// earliest payment ("mm/dd/yyyy"), the claims it paid and the sum of its payments. `search` (not
/// empty) keeps the numbers that begin with it; `memberType` (when given) the payments of claims of
/// that type; the period (`start`, `end`; either may be null) the payments dated in it.
Recordset numberList(Connection& c, Number n, const std::optional<QString>& memberType, const QString& search,
                     const QVariant& start, const QVariant& end, const QString& caller) {
    const QString column = numberColumn(n);
    QVariantList params;
    QString sql = QStringLiteral(
                      "SELECT y.%1 AS Number, MIN(y.DatePaid) AS DatePaid, COUNT(DISTINCT y.IDNum) AS Claims, "
                      "SUM(COALESCE(y.Amount, 0)) AS Amount FROM Medicare.tbMedPayment y ")
                      .arg(column);
    if (memberType) sql += QStringLiteral("JOIN Medicare.tbMedPatient mp ON mp.IDNum = y.IDNum ");
    sql += QStringLiteral("WHERE y.%1 IS NOT NULL AND y.%1 <> ''").arg(column);
    if (memberType) sql += memberTypeCondition(*memberType, params);
    if (!search.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND y.%1 LIKE ?").arg(column);
        params << search.trimmed() + QLatin1Char('%');
    }
    sql += periodCondition(start, end, params);
    sql += QStringLiteral(" GROUP BY y.%1 ORDER BY y.%1").arg(column);
    const Recordset rs = c.query(sql, params, caller);
    Recordset out({n == Number::Receipt ? QStringLiteral("OR. #") : QStringLiteral("APV #"), QStringLiteral("Date"),
                   QStringLiteral("Claims"), QStringLiteral("Amount")});
    for (int i = 0; i < rs.rowCount(); ++i)
        out.appendRow(
            {Recordset::toText(rs.at(i, QStringLiteral("Number"))).trimmed(),
             dates::text(Recordset::toDateTime(rs.at(i, QStringLiteral("DatePaid")))),
             rs.at(i, QStringLiteral("Claims")).toInt(),
             fmt::number(Money::fromVariant(rs.at(i, QStringLiteral("Amount"))), QStringLiteral("#,##0.00"))});
    return out;
}

/// The claims paid by one receipt (or voucher), one row per payment, by patient name, key and order:
/// "Adm. #", "Patient Name", "Amount" (the payment), "Confinement" ("mm/dd/yyyy - mm/dd/yyyy") and
/// "Index #" (the payment's order among the claim's payments). Narrowed like numberList.
Recordset breakdown(Connection& c, Number n, const QString& number, const std::optional<QString>& memberType,
                    const QVariant& start, const QVariant& end, const QString& caller) {
    QVariantList params{number.trimmed()};
    QString sql = QStringLiteral(
                      "SELECT y.IDNum, y.PaymentOrder, COALESCE(y.Amount, 0) AS Amount, %1 AS PatientName, "
                      "COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate) AS AdmDate, "
                      "COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) AS DcrDate "
                      "FROM Medicare.tbMedPayment y JOIN Medicare.tbMedPatient mp ON mp.IDNum = y.IDNum "
                      "LEFT OUTER JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum "
                      "LEFT OUTER JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum "
                      "LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) "
                      "WHERE y.%2 = ?")
                      .arg(database::claimsql::patientName(), numberColumn(n));
    if (memberType) sql += memberTypeCondition(*memberType, params);
    sql += periodCondition(start, end, params);
    const Recordset rs = c.query(sql + QStringLiteral(" ORDER BY 4, 1, 2"), params, caller);
    Recordset out({QStringLiteral("Adm. #"), QStringLiteral("Patient Name"), QStringLiteral("Amount"),
                   QStringLiteral("Confinement"), QStringLiteral("Index #")});
    for (int i = 0; i < rs.rowCount(); ++i)
        out.appendRow({Recordset::toText(rs.at(i, QStringLiteral("IDNum"))).trimmed(),
                       rs.at(i, QStringLiteral("PatientName")),
                       fmt::number(Money::fromVariant(rs.at(i, QStringLiteral("Amount"))), QStringLiteral("#,##0.00")),
                       dates::text(Recordset::toDateTime(rs.at(i, QStringLiteral("AdmDate")))) + QStringLiteral(" - ") +
                           dates::text(Recordset::toDateTime(rs.at(i, QStringLiteral("DcrDate")))),
                       rs.at(i, QStringLiteral("PaymentOrder")).toInt()});
    return out;
}

// The lists: member type, search / member type, search, start, end / search / search, start, end.
db::Procedure list(Number n, bool byType, bool byPeriod, const QString& name) {
    return [=](Connection& c, const ProcArgs& a) {
        const int first = byType ? 1 : 0;
        const std::optional<QString> type = byType ? std::optional<QString>(a.text(0)) : std::nullopt;
        return numberList(c, n, type, a.text(first), byPeriod ? a.at(first + 1) : QVariant(),
                          byPeriod ? a.at(first + 2) : QVariant(), name);
    };
}

// The breakdowns: number, member type / number / number, start, end.
db::Procedure details(Number n, bool byType, bool byPeriod, const QString& name) {
    return [=](Connection& c, const ProcArgs& a) {
        const std::optional<QString> type = byType ? std::optional<QString>(a.text(1)) : std::nullopt;
        return breakdown(c, n, a.text(0), type, byPeriod ? a.at(1) : QVariant(), byPeriod ? a.at(2) : QVariant(), name);
    };
}

}  // namespace

void registerReceiptLists(db::ProcedureRegistry& r) {
    for (const auto& [n, word] : {std::pair{Number::Receipt, "OR"}, std::pair{Number::Voucher, "APV"}}) {
        const QString prefix = QStringLiteral("Medic_") + QLatin1String(word);
        const auto add = [&](const QString& name, db::Procedure p) { r.add(name, std::move(p)); };
        add(prefix + QStringLiteral("List"), list(n, true, false, prefix + QStringLiteral("List")));
        add(prefix + QStringLiteral("ListByDateRange"),
            list(n, true, true, prefix + QStringLiteral("ListByDateRange")));
        add(prefix + QStringLiteral("ListAll"), list(n, false, false, prefix + QStringLiteral("ListAll")));
        add(prefix + QStringLiteral("ListAllByDateRange"),
            list(n, false, true, prefix + QStringLiteral("ListAllByDateRange")));
        add(prefix + QStringLiteral("BreakDownList"),
            details(n, true, false, prefix + QStringLiteral("BreakDownList")));
        add(prefix + QStringLiteral("BreakDownListAll"),
            details(n, false, false, prefix + QStringLiteral("BreakDownListAll")));
    }
    r.add(QStringLiteral("Medic_ORBreakdownListAll_WDateRange"),
          details(Number::Receipt, false, true, QStringLiteral("Medic_ORBreakdownListAll_WDateRange")));
}

}  // namespace database::procedures
