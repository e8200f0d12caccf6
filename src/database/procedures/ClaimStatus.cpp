// Procedures of the claim-status screens: the transmitted and untransmitted claims with their
// received dates, the denial record, the old unpaid and underpaid claims and their batch denial, the
// Claim Form 1 list for cancellation and the claim status list.
// Tables: Medicare.tbMedPatient, tbMedActual, tbMedPayment, tbMedForm1, tbMedMember, tbMedType,
// Patient_Data.tbPatient, Patient_Data.tbOutPatient, Patient_Data.tbMaster.
#include "ClaimBalance.h"
#include "ClaimKey.h"
#include "ClaimNameSearch.h"
#include "ClaimSql.h"
#include "Connection.h"
#include "Formats.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Registration.h"
#include "Transaction.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

const QString kMemberName = personname::displaySql(QStringLiteral("mm.LastName"), QStringLiteral("mm.FirstName"),
                                                   QStringLiteral("mm.MiddleName"));

/// The claim row `mp` with its patient (`p`, `o`, `m`) and member (`mm`): the joins of every list here.
const char* kClaimJoins =
    " FROM Medicare.tbMedPatient mp "
    "LEFT OUTER JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum "
    "LEFT OUTER JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum "
    "LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) "
    "LEFT OUTER JOIN Medicare.tbMedMember mm ON mm.MemberNumber = mp.MemberNumber ";

const QString& patientName() { return database::claimsql::patientName(); }

/// The insurer's share of the claim's saved computation.
const QString kClaimAmount = database::claimsql::claimAmount();

/// A member-type argument: "" or "0" (blanks aside) every type, else the type's code.
QString memberTypeCondition(const QString& type, QVariantList& params) {
    const QString code = type.trimmed();
    if (code.isEmpty() || code == QLatin1String("0")) return {};
    params << code;
    return QStringLiteral(" AND TRIM(COALESCE(mp.MemberType, '')) = ?");
}

/// A date argument "mm/dd/yyyy"; no day for any other text.
QDate dayOf(const ProcArgs& a, int i) { return dates::parseDate(a.text(i)); }

/// Empty text for a null date, else "mm/dd/yyyy".
QString dayText(const QVariant& v) { return dates::text(Recordset::toDateTime(v)); }
QString dayText(const Recordset& rs, const QString& column) { return dayText(rs.value(column)); }

// Transmitted and untransmitted claims of a period: from, to ("mm/dd/yyyy"), kind, member type.
// Kinds 1 and 3 the claims transmitted in the period, 2 and 4 the computed claims discharged in the
// period and not transmitted, 5 the transmitted claims of the period with their received dates.
// Kinds 1-4: Adm. #, Patient Name, Member Name, Member Number, Date Transmitted, Member Type.
// Kind 5: a blank first column, the same six, PHIC Received (the refiled claim's refiled received
// date), the received flag ("1" when that date is recorded) and the mark "0".
Recordset Medic_GetClaimsTransmitted(Connection& c, const ProcArgs& a) {
    const QDate from = dayOf(a, 0), to = dayOf(a, 1);
    const QString kind = a.text(2).trimmed();
    const bool untransmitted = kind == QLatin1String("2") || kind == QLatin1String("4");
    QVariantList params{dates::toDb(dates::periodStart(from)), dates::toDb(dates::periodEnd(to))};
    QString sql =
        QStringLiteral(
            "SELECT mp.IDNum, %1 AS PatientName, %2 AS MemberName, mp.MemberNumber, mp.TransDate, t.Name AS TypeName, "
            "COALESCE(mp.TagRefiled, 0) AS TagRefiled, mp.PHICReceived, mp.PHICRefiledReceived")
            .arg(patientName(), kMemberName) +
        QLatin1String(kClaimJoins) +
        QStringLiteral(
            "LEFT OUTER JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(10)) = TRIM(COALESCE(mp.MemberType, '')) ");
    if (untransmitted)
        sql += QStringLiteral(
            "WHERE mp.TransDate IS NULL AND EXISTS (SELECT 1 FROM Medicare.tbMedActual a WHERE a.IDNum = mp.IDNum) "
            "AND COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) >= ? AND COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) < ?");
    else
        sql += QStringLiteral("WHERE mp.TransDate >= ? AND mp.TransDate < ?");
    sql += memberTypeCondition(a.text(3), params) + QStringLiteral(" ORDER BY 2, 1");
    Recordset rs = c.query(sql, params, QStringLiteral("Medic_GetClaimsTransmitted"));

    const QStringList six{QStringLiteral("Adm. #"),           QStringLiteral("Patient Name"),
                          QStringLiteral("Member Name"),      QStringLiteral("Member Number"),
                          QStringLiteral("Date Transmitted"), QStringLiteral("Member Type")};
    const bool tagging = kind == QLatin1String("5");
    Recordset out(
        tagging ? QStringList{QString()} + six +
                      QStringList{QStringLiteral("PHIC Received"), QStringLiteral("Received"), QStringLiteral("Mark")}
                : six);
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QVariantList row{
            rs.at(r, 0), rs.at(r, 1), rs.at(r, 2), rs.at(r, 3), dates::text(db::Recordset::toDateTime(rs.at(r, 4))),
            rs.at(r, 5)};
        if (!tagging) {
            out.appendRow(row);
            continue;
        }
        const bool refiled = rs.at(r, 6).toInt() == 1;
        const QDateTime received = db::Recordset::toDateTime(rs.at(r, refiled ? 8 : 7));
        out.appendRow(QVariantList{QString()} + row +
                      QVariantList{dates::text(received),
                                   received.isValid() ? QStringLiteral("1") : QStringLiteral("0"),
                                   QStringLiteral("0")});
    }
    return out;
}

// The denial record of a claim: key. One row (none for an unknown claim).
Recordset Medic_DeniedInfo(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral(
            "SELECT DateDenied, ReasonDenied, DateAppealMain, DateApproved, DateDeniedMain, ReasonDeniedMain, "
            "RTHDate, RTHRemarks, COALESCE(isTagRTH, 0) AS istagrth, COALESCE(PaymentDenied, 0) AS PaymentDenied "
            "FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {claimkey::normalized(a.text(0))}, QStringLiteral("Medic_DeniedInfo"));
}

// Stores the denial record: key, regional denial date, its reason, appeal date, approval date, head
// office's denial date, its reason. Dates "mm/dd/yyyy"; an empty date is stored as no date.
Recordset Medic_UpdateINFODenied(Connection& c, const ProcArgs& a) {
    const auto day = [&a](int i) { return dates::toDb(dates::parseDate(a.text(i).trimmed())); };
    c.execute(
        QStringLiteral(
            "UPDATE Medicare.tbMedPatient SET DateDenied = ?, ReasonDenied = ?, DateAppealMain = ?, DateApproved = ?, "
            "DateDeniedMain = ?, ReasonDeniedMain = ? WHERE IDNum = ?"),
        {day(1), a.text(2), day(3), day(4), day(5), a.text(6), claimkey::normalized(a.text(0))},
        QStringLiteral("Medic_UpdateINFODenied"));
    return db::noRows();
}

/// The old claims that may be converted to self-pay: transmitted before the first day of last year,
/// not denied, and for kind "1" without any payment, for "2" paid in part with a payment broken
/// down, for "0" paid in part with no payment broken down.
QString deniableClaims(Connection& c, const QString& kind, QVariantList& params) {
    const QDate today = c.serverTime(QStringLiteral("MedicRep_GetListofDeniedClaims")).date();
    params << dates::toDb(dates::periodStart(QDate(today.year() - 1, 1, 1)));
    const QString paid = QStringLiteral("COALESCE(pay.Paid, 0)");
    QString kindCondition;
    if (kind == QLatin1String("1"))
        kindCondition = QStringLiteral("%1 = 0").arg(paid);
    else
        kindCondition =
            QStringLiteral("%1 > 0 AND %1 < %2 AND COALESCE(pay.BrokenDown, 0) %3 0")
                .arg(paid, kClaimAmount, kind == QLatin1String("2") ? QStringLiteral(">") : QStringLiteral("="));
    return QStringLiteral(
               " FROM Medicare.tbMedPatient mp "
               "JOIN Medicare.tbMedActual a ON a.IDNum = mp.IDNum "
               "LEFT OUTER JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum "
               "LEFT OUTER JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum "
               "LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) "
               "LEFT OUTER JOIN (SELECT y.IDNum, SUM(%2) AS Paid, "
               "SUM(CASE WHEN COALESCE(y.RoomBoardAmt, 0) <> 0 OR COALESCE(y.DrugAmt, 0) <> 0 OR COALESCE(y.OthersAmt, "
               "0) <> 0 "
               "OR COALESCE(y.ORAmt, 0) <> 0 THEN 1 ELSE 0 END) AS BrokenDown "
               "FROM Medicare.tbMedPayment y GROUP BY y.IDNum) pay ON pay.IDNum = mp.IDNum "
               "WHERE mp.TransDate < ? AND COALESCE(mp.PaymentDenied, 0) = 0 AND %1")
        .arg(kindCondition, database::balance::paymentSql());
}

// The old unpaid or underpaid claims of a kind ("0", "1" or "2", see deniableClaims). Fourteen
// columns: a blank (the tick), Patient Name, Confinement, Hospital # (hidden), Adm. #, Transmitted,
// Hospital Claim, Payments, Balance, the insurer's four shares, the tick flag "0" (hidden).
Recordset MedicRep_GetListofDeniedClaims(Connection& c, const ProcArgs& a) {
    QVariantList params;
    const QString from = deniableClaims(c, a.text(0).trimmed(), params);
    Recordset rs =
        c.query(QStringLiteral("SELECT %1 AS PatientName, COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate) AS AdmDate, "
                               "COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) AS DcrDate, COALESCE(p.HospNum, o.HospNum, "
                               "mp.HospNum) AS HospNum, "
                               "mp.IDNum, mp.TransDate, %2 AS Claim, COALESCE(pay.Paid, 0) AS Paid, a.MedRoomBoard, "
                               "a.MedDrug, a.MedOthers, a.MedOR")
                        .arg(patientName(), kClaimAmount) +
                    from + QStringLiteral(" ORDER BY 1, 5"),
                params, QStringLiteral("MedicRep_GetListofDeniedClaims"));
    Recordset out({QString(), QStringLiteral("Patient Name"), QStringLiteral("Confinement"),
                   QStringLiteral("Hospital #"), QStringLiteral("Adm. #"), QStringLiteral("Transmitted"),
                   QStringLiteral("Hospital Claim"), QStringLiteral("Payments"), QStringLiteral("Balance"),
                   QStringLiteral("Room"), QStringLiteral("Drugs"), QStringLiteral("Others"), QStringLiteral("O.R."),
                   QStringLiteral("Tick")});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const Money claim = rs.money(QStringLiteral("Claim")), paid = rs.money(QStringLiteral("Paid"));
        out.appendRow(
            {QString(), rs.text(QStringLiteral("PatientName")),
             dayText(rs, QStringLiteral("AdmDate")) + QStringLiteral(" - ") + dayText(rs, QStringLiteral("DcrDate")),
             rs.text(QStringLiteral("HospNum")), rs.text(QStringLiteral("IDNum")),
             dayText(rs, QStringLiteral("TransDate")), fmt::grouped(claim), fmt::grouped(paid),
             fmt::grouped(claim - paid), fmt::grouped(rs.money(QStringLiteral("MedRoomBoard"))),
             fmt::grouped(rs.money(QStringLiteral("MedDrug"))), fmt::grouped(rs.money(QStringLiteral("MedOthers"))),
             fmt::grouped(rs.money(QStringLiteral("MedOR"))), QStringLiteral("0")});
    }
    return out;
}

// The totals of MedicRep_GetListofDeniedClaims for a kind: ctr, Claim, Payments, Balance.
Recordset MedicRep_GetTotalOfDeniedClaims(Connection& c, const ProcArgs& a) {
    QVariantList params;
    const QString from = deniableClaims(c, a.text(0).trimmed(), params);
    Recordset rs =
        c.query(QStringLiteral("SELECT COUNT(*) AS ctr, SUM(%1) AS Claim, SUM(COALESCE(pay.Paid, 0)) AS Paid")
                        .arg(kClaimAmount) +
                    from,
                params, QStringLiteral("MedicRep_GetTotalOfDeniedClaims"));
    const Money claim = rs.money(QStringLiteral("Claim")), paid = rs.money(QStringLiteral("Paid"));
    return Recordset(
        {QStringLiteral("ctr"), QStringLiteral("Claim"), QStringLiteral("Payments"), QStringLiteral("Balance")},
        {{rs.integer(QStringLiteral("ctr")), db::money(claim), db::money(paid), db::money(claim - paid)}});
}

// Tags a claim denied or not: key, flag (1/0), remark, employee. A denial records the remark as its
// reason and the server's day as its date when the claim has none; the claim's change stamp moves on.
Recordset updatePaymentDenied(Connection& c, const ProcArgs& a, const QString& caller) {
    const QString key = claimkey::normalized(a.text(0));
    const int denied = a.integer(1) != 0 ? 1 : 0;
    const QDateTime now = c.serverTime(caller);
    db::Transaction t(c, caller);
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET PaymentDenied = ?, UpdateUserID = ?, ChangeStamp = "
                             "COALESCE(ChangeStamp, 0) + 1, "
                             "ChangedBy = ?, ChangedAt = ? WHERE IDNum = ?"),
              {denied, a.text(3).trimmed(), a.text(3).trimmed(), now, key}, caller);
    if (denied && !a.text(2).trimmed().isEmpty())
        c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET ReasonDenied = ?, DateDenied = COALESCE(DateDenied, "
                                 "?) WHERE IDNum = ?"),
                  {a.text(2).trimmed(), dates::toDb(QDateTime(now.date(), QTime(0, 0))), key}, caller);
    t.commit();
    return db::noRows();
}
Recordset Medic_UpdatePaymentDenied(Connection& c, const ProcArgs& a) {
    return updatePaymentDenied(c, a, QStringLiteral("Medic_UpdatePaymentDenied"));
}
// The same for an underpaid claim whose payments carry no breakdown.
Recordset Medic_UpdatePDWithoutBreakDown(Connection& c, const ProcArgs& a) {
    return updatePaymentDenied(c, a, QStringLiteral("Medic_UpdatePDWithoutBreakDown"));
}

// The claims with a Claim Form 1, for its cancellation: category (the start of the patient's name;
// empty for every claim). Eight columns: a blank (the status picture), Member Number, Adm. #,
// Patient Name, Member Name, Submitted Date, Remarks (the cancellation reason), Cancelled ("1"/"0").
Recordset Medic_SearchListWithPHIC(Connection& c, const ProcArgs& a) {
    QVariantList params;
    const QString condition =
        QStringLiteral(" WHERE 1 = 1") +
        database::claimNameCondition(c.dialect(), QStringLiteral("mp.IDNum"), patientName(), a.text(0), params);
    Recordset rs = c.query(
        QStringLiteral("SELECT f.MemberNumber, mp.IDNum, %1 AS PatientName, %2 AS MemberName, mp.SubmissionDate, "
                       "f.CancelledRemarks, f.Cancelled FROM Medicare.tbMedForm1 f "
                       "JOIN Medicare.tbMedPatient mp ON mp.IDNum = f.IDNum "
                       "LEFT OUTER JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum "
                       "LEFT OUTER JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum "
                       "LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) "
                       "LEFT OUTER JOIN Medicare.tbMedMember mm ON mm.MemberNumber = f.MemberNumber")
                .arg(patientName(), kMemberName) +
            condition + QStringLiteral(" ORDER BY 3, 2"),
        params, QStringLiteral("Medic_SearchListWithPHIC"));
    Recordset out({QString(), QStringLiteral("Member Number"), QStringLiteral("Adm. #"), QStringLiteral("Patient Name"),
                   QStringLiteral("Member Name"), QStringLiteral("Submitted Date"), QStringLiteral("Remarks"),
                   QStringLiteral("Cancelled")});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.appendRow({QString(), rs.text(QStringLiteral("MemberNumber")), rs.text(QStringLiteral("IDNum")),
                       rs.text(QStringLiteral("PatientName")), rs.text(QStringLiteral("MemberName")),
                       dayText(rs, QStringLiteral("SubmissionDate")), rs.text(QStringLiteral("CancelledRemarks")),
                       rs.text(QStringLiteral("Cancelled")).trimmed() == QLatin1String("1") ? QStringLiteral("1")
                                                                                            : QStringLiteral("0")});
    return out;
}

// Where the claims transmitted in a period stand with the insurer: start, end ("mm/dd/yyyy").
// Columns: Adm. Number, Transmital Date, Processed Date (the last payment's date), PHIC Received
// Date (the refiled claim's refiled received date), Reason Denied (the head office's reason when it
// gave one). Read through the transmittal-date index; ordered by that date and key.
Recordset Medic_ClaimStatus(Connection& c, const ProcArgs& a) {
    Recordset rs = c.query(QStringLiteral("SELECT mp.IDNum, mp.TransDate, (SELECT MAX(y.DatePaid) FROM "
                                          "Medicare.tbMedPayment y WHERE y.IDNum = mp.IDNum) AS Processed, "
                                          "CASE WHEN COALESCE(mp.TagRefiled, 0) = 1 THEN mp.PHICRefiledReceived ELSE "
                                          "mp.PHICReceived END AS Received, "
                                          "COALESCE(NULLIF(mp.ReasonDeniedMain, ''), mp.ReasonDenied) AS Reason "
                                          "FROM Medicare.tbMedPatient mp WHERE mp.TransDate >= ? AND mp.TransDate < ? "
                                          "ORDER BY mp.TransDate, mp.IDNum"),
                           {dates::toDb(dates::periodStart(dayOf(a, 0))), dates::toDb(dates::periodEnd(dayOf(a, 1)))},
                           QStringLiteral("Medic_ClaimStatus"));
    Recordset out({QStringLiteral("Adm. Number"), QStringLiteral("Transmital Date"), QStringLiteral("Processed Date"),
                   QStringLiteral("PHIC Received Date"), QStringLiteral("Reason Denied")});
    // the columns by their place in the statement: a month holds a thousand claims and more
    for (const QVariantList& row : rs.rows())
        out.appendRow(
            {Recordset::toText(row[0]), dayText(row[1]), dayText(row[2]), dayText(row[3]), Recordset::toText(row[4])});
    return out;
}

}  // namespace

void registerClaimStatus(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetClaimsTransmitted"), Medic_GetClaimsTransmitted);
    r.add(QStringLiteral("Medic_DeniedInfo"), Medic_DeniedInfo);
    r.add(QStringLiteral("Medic_UpdateINFODenied"), Medic_UpdateINFODenied);
    r.add(QStringLiteral("MedicRep_GetListofDeniedClaims"), MedicRep_GetListofDeniedClaims);
    r.add(QStringLiteral("MedicRep_GetTotalOfDeniedClaims"), MedicRep_GetTotalOfDeniedClaims);
    r.add(QStringLiteral("Medic_UpdatePaymentDenied"), Medic_UpdatePaymentDenied);
    r.add(QStringLiteral("Medic_UpdatePDWithoutBreakDown"), Medic_UpdatePDWithoutBreakDown);
    r.add(QStringLiteral("Medic_SearchListWithPHIC"), Medic_SearchListWithPHIC);
    r.add(QStringLiteral("Medic_ClaimStatus"), Medic_ClaimStatus);
}

}  // namespace database::procedures
