// Procedures of the second viewer's reports: the claims register of a span of months.
// Tables: Medicare.tbMedPatient, tbMedActual, tbMedPayment, tbMedType (read).
#include "ClaimBalance.h"
#include "Connection.h"
#include "Formats.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Registration.h"

#include <QRegularExpression>

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

/// A month as the month dialogs give it ("mm/yyyy"), or a date of it; invalid when it names none.
QDate monthOf(const QString& text) {
    static const QRegularExpression month(QStringLiteral("^\\s*(\\d{1,2})\\s*/\\s*(\\d{4})\\s*$"));
    const QRegularExpressionMatch m = month.match(text);
    if (m.hasMatch()) return QDate(m.captured(2).toInt(), m.captured(1).toInt(), 1);
    const QDate d = dates::parseDate(text);
    return d.isValid() ? QDate(d.year(), d.month(), 1) : QDate();
}

// (first month, last month, member type): the claims discharged in the months, by member type, each with
// its actual charges, the insurer's share and what was paid. The last month empty: the first month
// alone. Member type "", "0" or "ALL": every type. Columns C1 to C4, A1 to A3 and G (the member type) of
// the shared register layout.
Recordset MedicRep_ClaimsRegister(Connection& c, const ProcArgs& a) {
    const QDate first = monthOf(a.text(0));
    QDate last = monthOf(a.text(1));
    if (!last.isValid()) last = first;
    const QString memberType = a.text(2).trimmed();
    const bool allTypes = memberType.isEmpty() || memberType == QLatin1String("0") ||
                          memberType.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0;
    const QVariant from =
        first.isValid() ? QVariant(QDateTime(first, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime));
    const QVariant to = last.isValid() ? QVariant(QDateTime(last.addMonths(1), QTime(0, 0)))
                                       : QVariant(QMetaType(QMetaType::QDateTime));
    return c.query(
        QStringLiteral(
            "SELECT p.IDNum AS C1, %1 AS C2, p.MemberNumber AS C3, p.DcrDate AS C4, "
            "COALESCE(x.ActualRoomBoard, 0) + COALESCE(x.ActualDrug, 0) + COALESCE(x.ActualOthers, 0) + "
            "COALESCE(x.ActualOR, 0) AS A1, "
            "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) "
            "AS A2, "
            "%2 AS A3, "
            "COALESCE(t.Name, p.MemberType) AS G "
            "FROM Medicare.tbMedPatient p JOIN Medicare.tbMedActual x ON x.IDNum = p.IDNum "
            "LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType "
            "WHERE p.DcrDate >= ? AND p.DcrDate < ? AND (? = 1 OR p.MemberType = ?) "
            "ORDER BY G, p.DcrDate, p.IDNum")
            .arg(personname::displaySql(QStringLiteral("p.LastName"), QStringLiteral("p.FirstName"),
                                        QStringLiteral("p.MiddleName")),
                 database::balance::paidSql(QStringLiteral("p.IDNum"))),
        {from, to, allTypes ? 1 : 0, memberType}, QStringLiteral("MedicRep_ClaimsRegister"));
}

}  // namespace

void registerViewer2Reports(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("MedicRep_ClaimsRegister"), MedicRep_ClaimsRegister);
}

}  // namespace database::procedures
