// Procedures of the transmittal-by-batch window, the list of claims for transmittal and the TB-DOTS
// transmittal: the numbers given on a day, the claims of a number (or without one), the claims ready
// for a transmittal, the reprint record of a letter and the TB-DOTS claims of a date.
// Tables: Medicare.tbMedPatient, tbMedActual, tbMedClaim, tbMedMember, tbMedType, tbMedTransmittal,
// Station.tbORMasterFile.
#include "CaseTypeGroups.h"
#include "ClaimKey.h"
#include "Connection.h"
#include "Formats.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

/// The number column and the date column of a transmittal: not refiled TransmittalNum by TransDate;
/// refiled RefiledNum by RefiledDate, or for the refile kind "D" RefiledDeniedNum by RefiledDeniedDate.
struct NumberColumns {
    QString number, date;
};
NumberColumns numberColumns(bool refiled, const QString& refileKind) {
    if (!refiled) return {QStringLiteral("TransmittalNum"), QStringLiteral("TransDate")};
    if (refileKind.trimmed() == QLatin1String("D"))
        return {QStringLiteral("RefiledDeniedNum"), QStringLiteral("RefiledDeniedDate")};
    return {QStringLiteral("RefiledNum"), QStringLiteral("RefiledDate")};
}

QString patientName() {
    return personname::displaySql(QStringLiteral("A.LastName"), QStringLiteral("A.FirstName"),
                                  QStringLiteral("A.MiddleName"));
}
QString memberName() {
    return personname::displaySql(QStringLiteral("M.LastName"), QStringLiteral("M.FirstName"),
                                  QStringLiteral("M.MiddleName"));
}
/// "admitted - discharged" of two date cells.
QString confinement(const QVariant& admitted, const QVariant& discharged) {
    return dates::text(Recordset::toDateTime(admitted)) + QStringLiteral(" - ") +
           dates::text(Recordset::toDateTime(discharged));
}

// The numbers given on a day (the batches of the transmittal-by-batch window), one column "Batch #":
// date; statement family "A" (the hospital's new-transmittal switch on) or "B"; refiled 0/1; case
// type (family A: 2 and 1 the operating-room claims, any other the claims of the member type); member
// type code; package ("P" the package option; family B also "F" the All option, "" neither); refile
// kind ("D" Denied chosen without RTH, family A); client ZUH's transmittal member type (family B, ""
// any); case-type group flag (1: the type code is a case type, whose group the claims must be of).
// Family A, not refiled, lists every number of the member type's claims of the date, the empty number
// of the claims without one included; refiled, the numbered claims without operating room by their
// package, under the refiled number (RefiledDeniedNum by its date for "D"). Family B lists the numbered
// claims of the member type by package.
Recordset Medic_TransmittalBatchNumbers(Connection& c, const ProcArgs& a) {
    const QDate day = a.dateTime(0).date();
    const bool familyA = a.text(1).trimmed() == QLatin1String("A");
    const bool refiled = a.flag(2);
    const int caseType = a.integer(3, 0);
    const bool operatingRoom = familyA && (caseType == 1 || caseType == 2);
    const QString package = a.text(5).trimmed();
    NumberColumns col = numberColumns(refiled, QString());
    if (familyA && refiled && !operatingRoom && a.text(6).trimmed() == QLatin1String("D"))
        col = numberColumns(true, QStringLiteral("D"));
    QString sql =
        QStringLiteral("SELECT COALESCE(TRIM(A.%1), '') AS \"Batch #\" FROM Medicare.tbMedPatient A ").arg(col.number);
    if (familyA)
        sql += QStringLiteral(
                   "LEFT JOIN Medicare.tbMedClaim C ON C.IDNum = A.IDNum LEFT JOIN Medicare.tbMedActual B "
                   "ON B.IDNum = %1.IDNum ")
                   .arg(refiled ? QStringLiteral("A") : QStringLiteral("C"));
    else
        sql += QStringLiteral("LEFT JOIN Medicare.tbMedActual B ON B.IDNum = A.IDNum ");
    sql += QStringLiteral("WHERE A.%1 >= ? AND A.%1 < ? ").arg(col.date);
    QVariantList params{dates::periodStart(day), dates::periodEnd(day)};
    const QString record = QStringLiteral("EXISTS (SELECT 1 FROM Station.tbORMasterFile R WHERE R.IDNum = A.IDNum)");
    const QString transmitted = QStringLiteral("AND COALESCE(A.TransmittalNum, '') <> '' ");
    const QString packageIs = QStringLiteral("AND TRIM(B.PackageID) = '1' ");
    const QString packageIsNot = QStringLiteral("AND TRIM(B.PackageID) <> '1' ");
    if (operatingRoom) {
        sql += QStringLiteral("AND (%1 OR C.ActualOR > 0) ").arg(record) + transmitted;
        if (caseType == 2)
            sql += QStringLiteral("AND COALESCE(TRIM(B.PackageID), '1') = '1' AND TRIM(A.MemberType) = '5' ");
        else
            sql += QStringLiteral(
                       "AND (TRIM(A.MemberType) <> '5' OR (COALESCE(TRIM(B.PackageID), '1') <> '1' AND "
                       "TRIM(A.MemberType) = '5')) ") +
                   (package == QLatin1String("P") ? packageIsNot : packageIs);
    } else {
        if (a.integer(8, 0) == 1) {
            sql += QStringLiteral("AND ") + database::caseTypeGroupCondition(a.text(4)) + QLatin1Char(' ');
        } else {
            sql += QStringLiteral("AND TRIM(A.MemberType) = ? ");
            params << a.text(4).trimmed();
        }
        if (familyA && refiled) {
            // the claims without operating-room record or charge
            sql += QStringLiteral("AND (NOT %1 OR C.ActualOR = 0) ").arg(record) + transmitted +
                   (package == QLatin1String("P") ? packageIsNot : packageIs);
        } else if (!familyA) {
            sql += QStringLiteral("AND COALESCE(TRIM(A.%1), '') <> '' ").arg(col.number);
            if (package == QLatin1String("P"))
                sql += packageIsNot;
            else if (package == QLatin1String("F"))
                sql += packageIs;
            if (!a.text(7).trimmed().isEmpty()) {
                sql += QStringLiteral("AND COALESCE(TRIM(A.TransMemberType), '') = ? ");
                params << a.text(7).trimmed();
            }
        }
    }
    return c.query(sql + QStringLiteral("GROUP BY COALESCE(TRIM(A.%1), '') ORDER BY 1").arg(col.number), params,
                   QStringLiteral("Medic_TransmittalBatchNumbers"));
}

/// The claims of one number on a day, or with an empty number the claims of the day that carry none.
/// Columns: IDNum, Patient Name, Confinement, Member #, Member Name, Case Type (the package, "1"
/// without one), Tracking Number, Voluntary (the member type).
Recordset claimsOfBatch(Connection& c, const ProcArgs& a, const NumberColumns& col, bool caseTypeGroup,
                        const QString& caller) {
    const QDate day = a.dateTime(0).date();
    QString sql = QStringLiteral(
                      "SELECT A.IDNum, %1 AS PatientName, A.AdmDate, A.DcrDate, A.MemberNumber, %2 AS MemberName, "
                      "COALESCE(D.PackageID, '1') AS PackageID, COALESCE(A.TrackingNumber, '') AS TrackingNumber, "
                      "COALESCE(A.MemberType, '') AS MemberType FROM Medicare.tbMedPatient A "
                      "LEFT JOIN Medicare.tbMedMember M ON M.MemberNumber = A.MemberNumber "
                      "LEFT JOIN Medicare.tbMedActual D ON D.IDNum = A.IDNum ")
                      .arg(patientName(), memberName());
    if (caseTypeGroup) sql += QStringLiteral("LEFT JOIN Medicare.tbMedClaim C ON C.IDNum = A.IDNum ");
    const QString batch = a.text(4).trimmed();
    sql += QStringLiteral("WHERE A.%1 >= ? AND A.%1 < ? ").arg(col.date);
    QVariantList params{dates::periodStart(day), dates::periodEnd(day)};
    if (batch.isEmpty()) {
        sql += QStringLiteral("AND COALESCE(TRIM(A.%1), '') = '' ").arg(col.number);
    } else {
        sql += QStringLiteral("AND TRIM(A.%1) = ? ").arg(col.number);
        params << batch;
    }
    if (caseTypeGroup) {
        sql += QStringLiteral("AND ") + database::caseTypeGroupCondition(a.text(1)) + QLatin1Char(' ');
    } else {
        sql += QStringLiteral("AND TRIM(A.MemberType) = ? ");
        params << a.text(1).trimmed();
    }
    // patient type: 2 in-patients, 3 the others, anything else every claim
    const int patientType = a.integer(2, 0);
    if (patientType == 2)
        sql += QStringLiteral("AND ") + claimkey::sqlIsInPatient(QStringLiteral("A.IDNum")) + QLatin1Char(' ');
    else if (patientType == 3)
        sql += QStringLiteral("AND NOT (") + claimkey::sqlIsInPatient(QStringLiteral("A.IDNum")) + QStringLiteral(") ");
    const QString batchKind = a.text(3).trimmed();
    if (!batchKind.isEmpty()) {
        sql += QStringLiteral("AND COALESCE(A.BatchType, 'O') = ? ");
        params << batchKind;
    }
    if (!caseTypeGroup && a.count() >= 7 && !a.text(6).trimmed().isEmpty()) {
        sql += QStringLiteral("AND COALESCE(A.TransMemberType, '') = ? ");
        params << a.text(6).trimmed();
    }
    Recordset rs = c.query(sql + QStringLiteral("ORDER BY 2, A.IDNum"), params, caller);
    Recordset out({QStringLiteral("IDNum"), QStringLiteral("Patient Name"), QStringLiteral("Confinement"),
                   QStringLiteral("Member #"), QStringLiteral("Member Name"), QStringLiteral("Case Type"),
                   QStringLiteral("Tracking Number"), QStringLiteral("Voluntary")});
    // the columns by their place in the statement above
    for (const QVariantList& row : rs.rows())
        out.appendRow({Recordset::toText(row[0]), Recordset::toText(row[1]), confinement(row[2], row[3]),
                       Recordset::toText(row[4]), Recordset::toText(row[5]), Recordset::toText(row[6]).trimmed(),
                       Recordset::toText(row[7]).trimmed(), Recordset::toText(row[8]).trimmed()});
    return out;
}

// The claims of a number: date, member type code, patient type, batch kind ("" any), number ("" the
// claims of the day without one), refiled 0/1 [, ZUH's transmittal category].
Recordset Medic_TransmittalListByBatch(Connection& c, const ProcArgs& a) {
    return claimsOfBatch(c, a, numberColumns(a.flag(5), QString()), false,
                         QStringLiteral("Medic_TransmittalListByBatch"));
}

// The same for a case-type group (the case type code in place of the member type).
Recordset Medic_TransmittalListByBatch_New(Connection& c, const ProcArgs& a) {
    return claimsOfBatch(c, a, numberColumns(a.flag(5), QString()), true,
                         QStringLiteral("Medic_TransmittalListByBatch_New"));
}

// The refiled claims of a number: the six arguments and the refile kind ("D" the denied numbers).
Recordset Medic_TransmittalListByBatch_Refile(Connection& c, const ProcArgs& a) {
    return claimsOfBatch(c, a, numberColumns(true, a.text(6)), false,
                         QStringLiteral("Medic_TransmittalListByBatch_Refile"));
}

// The reprint record of a claim on a letter: key, employee, date, refiled 0/1, batch kind. The record
// carries the number the claim holds; the letter's refresh takes the employee's reprint rows away.
Recordset Medic_InsertTransmittal_Reprint(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    const bool refiled = a.flag(3);
    const QDate day = dates::parseDate(a.text(2));
    c.execute(
        QStringLiteral(
            "INSERT INTO Medicare.tbMedTransmittal (IDNum, TransmittalNum, TransDate, UserID, isRefiled, BatchKind, "
            "TransmittalKind, RefiledKind, isReprint) "
            "SELECT IDNum, TRIM(COALESCE(%1, '')), ?, ?, ?, ?, BatchType, '', 1 FROM Medicare.tbMedPatient WHERE IDNum "
            "= ?")
            .arg(refiled ? QStringLiteral("COALESCE(NULLIF(TRIM(RefiledNum), ''), RefiledDeniedNum)")
                         : QStringLiteral("TransmittalNum")),
        {day.isValid() ? QVariant(QDateTime(day, QTime(0, 0))) : QVariant(), a.text(1).trimmed(), refiled ? 1 : 0,
         a.integer(4, 1), key},
        QStringLiteral("Medic_InsertTransmittal_Reprint"));
    return db::noRows();
}

// ---- the claims ready for a transmittal

/// Which claims are ready: computed (a saved computation), not transmitted; not refiling: of the
/// package kind asked; refiling: returned to the hospital ("R") or denied ("D"), not refiled yet.
enum class Ready { FeeForService, CaseRate, Any, Refiled };

/// The list of claims for transmittal: Adm #, Patient Name, Confinement Date, Member Number. The
/// member type is given by its code, or by its name (`byName`); a case-type group by its code.
Recordset readyClaims(Connection& c, Ready ready, const QString& type, bool byName, bool caseTypeGroup,
                      const QString& refileKind, const QDate& from, const QDate& to, const QString& category,
                      const QString& caller, const QString& lastName = QString()) {
    QString sql =
        QStringLiteral(
            "SELECT A.IDNum, %1 AS PatientName, A.AdmDate, A.DcrDate, A.MemberNumber FROM Medicare.tbMedPatient A "
            "JOIN Medicare.tbMedActual D ON D.IDNum = A.IDNum ")
            .arg(patientName());
    if (caseTypeGroup) sql += QStringLiteral("LEFT JOIN Medicare.tbMedClaim C ON C.IDNum = A.IDNum ");
    QVariantList params;
    if (caseTypeGroup) {
        sql += QStringLiteral("WHERE ") + database::caseTypeGroupCondition(type) + QLatin1Char(' ');
    } else if (byName) {
        sql += QStringLiteral(
            "WHERE TRIM(A.MemberType) = (SELECT CAST(T.Code AS VARCHAR(10)) FROM Medicare.tbMedType T WHERE "
            "TRIM(T.Name) = ?) ");
        params << type.trimmed();
    } else {
        sql += QStringLiteral("WHERE TRIM(A.MemberType) = ? ");
        params << type.trimmed();
    }
    switch (ready) {
        case Ready::Refiled:
            sql += refileKind.trimmed() == QLatin1String("D")
                       ? QStringLiteral(
                             "AND COALESCE(A.PaymentDenied, 0) = 1 AND COALESCE(TRIM(A.RefiledDeniedNum), '') = '' ")
                       : QStringLiteral("AND COALESCE(A.isTagRTH, 0) = 1 AND COALESCE(TRIM(A.RefiledNum), '') = '' ");
            break;
        case Ready::FeeForService:
            sql += QStringLiteral("AND A.TransDate IS NULL AND COALESCE(D.PackageID, '1') = '1' ");
            break;
        case Ready::CaseRate:
            sql += QStringLiteral("AND A.TransDate IS NULL AND COALESCE(D.PackageID, '1') <> '1' ");
            break;
        case Ready::Any:
            sql += QStringLiteral("AND A.TransDate IS NULL ");
            break;
    }
    if (from.isValid() && to.isValid()) {
        sql += QStringLiteral("AND A.DcrDate >= ? AND A.DcrDate < ? ");
        params << dates::periodStart(from) << dates::periodEnd(to);
    }
    if (!category.trimmed().isEmpty()) {
        sql += QStringLiteral("AND COALESCE(A.TransMemberType, '') = ? ");
        params << category.trimmed();
    }
    if (!lastName.trimmed().isEmpty()) {
        // the typed beginning compared as text: no character of it acts as a wildcard
        const QString typed = lastName.trimmed().toUpper();
        sql += QStringLiteral("AND SUBSTR(UPPER(A.LastName), 1, ?) = ? ");
        params << int(typed.size()) << typed;
    }
    Recordset rs = c.query(sql + QStringLiteral("ORDER BY 2, A.IDNum"), params, caller);
    Recordset out({QStringLiteral("Adm #"), QStringLiteral("Patient Name"), QStringLiteral("Confinement Date"),
                   QStringLiteral("Member Number")});
    // the columns by their place in the statement above: the list holds every claim not transmitted
    for (const QVariantList& row : rs.rows())
        out.appendRow({Recordset::toText(row[0]), Recordset::toText(row[1]), confinement(row[2], row[3]),
                       Recordset::toText(row[4])});
    return out;
}

// member type name
Recordset Medic_GetForTransmittal_FeeService(Connection& c, const ProcArgs& a) {
    return readyClaims(c, Ready::FeeForService, a.text(0), true, false, {}, {}, {}, {},
                       QStringLiteral("Medic_GetForTransmittal_FeeService"));
}
// member type name
Recordset Medic_GetForTransmittal_CaseService(Connection& c, const ProcArgs& a) {
    return readyClaims(c, Ready::CaseRate, a.text(0), true, false, {}, {}, {}, {},
                       QStringLiteral("Medic_GetForTransmittal_CaseService"));
}
// member type name, the beginning of the patient's last name
Recordset Medic_GetForTransmittal_FeeService_SearchbyLastName(Connection& c, const ProcArgs& a) {
    return readyClaims(c, Ready::FeeForService, a.text(0), true, false, {}, {}, {}, {},
                       QStringLiteral("Medic_GetForTransmittal_FeeService_SearchbyLastName"), a.text(1));
}
// member type name, refile kind
Recordset Medic_GetForTransmittal_Refiled(Connection& c, const ProcArgs& a) {
    return readyClaims(c, Ready::Refiled, a.text(0), true, false, a.text(1), {}, {}, {},
                       QStringLiteral("Medic_GetForTransmittal_Refiled"));
}
// member type code, transmittal category (client ZUH)
Recordset Medic_GetForTransmittal(Connection& c, const ProcArgs& a) {
    return readyClaims(c, Ready::Any, a.text(0), false, false, {}, {}, {}, a.text(1),
                       QStringLiteral("Medic_GetForTransmittal"));
}
// member type code, first and last discharge day
Recordset Medic_GetForTransmittalByPeriod(Connection& c, const ProcArgs& a) {
    return readyClaims(c, Ready::Any, a.text(0), false, false, {}, dates::parseDate(a.text(1)),
                       dates::parseDate(a.text(2)), {}, QStringLiteral("Medic_GetForTransmittalByPeriod"));
}
// member type code, first and last discharge day, refile kind
Recordset Medic_GetForRefiledTransmittalByPeriod(Connection& c, const ProcArgs& a) {
    return readyClaims(c, Ready::Refiled, a.text(0), false, false, a.text(3), dates::parseDate(a.text(1)),
                       dates::parseDate(a.text(2)), {}, QStringLiteral("Medic_GetForRefiledTransmittalByPeriod"));
}
// case type code, transmittal type
Recordset Medic_GetForTransmittal_New(Connection& c, const ProcArgs& a) {
    return readyClaims(c, Ready::Any, a.text(0), false, true, {}, {}, {}, {},
                       QStringLiteral("Medic_GetForTransmittal_New"));
}
// case type code, transmittal type
Recordset Medic_GetForRefiledTransmittal_New(Connection& c, const ProcArgs& a) {
    return readyClaims(c, Ready::Refiled, a.text(0), false, true, QStringLiteral("R"), {}, {}, {},
                       QStringLiteral("Medic_GetForRefiledTransmittal_New"));
}
// case type code, first and last discharge day
Recordset Medic_GetForTransmittalByPeriod_New(Connection& c, const ProcArgs& a) {
    return readyClaims(c, Ready::Any, a.text(0), false, true, {}, dates::parseDate(a.text(1)),
                       dates::parseDate(a.text(2)), {}, QStringLiteral("Medic_GetForTransmittalByPeriod_New"));
}
// case type code, first and last discharge day
Recordset Medic_GetForRefiledTransmittalByPeriod_New(Connection& c, const ProcArgs& a) {
    return readyClaims(c, Ready::Refiled, a.text(0), false, true, QStringLiteral("R"), dates::parseDate(a.text(1)),
                       dates::parseDate(a.text(2)), {}, QStringLiteral("Medic_GetForRefiledTransmittalByPeriod_New"));
}

// The TB-DOTS claims transmitted on a date: Adm. #, Patient Name, Member Name, the number (hidden).
Recordset Medic_TBDotsTransmittalList(Connection& c, const ProcArgs& a) {
    const QDate day = dates::parseDate(a.text(0));
    return c.query(
        QStringLiteral(
            "SELECT A.IDNum AS \"Adm. #\", %1 AS \"Patient Name\", %2 AS \"Member Name\", "
            "COALESCE(A.TransmittalNum, '') AS \"TransmittalNum\" FROM Medicare.tbMedPatient A "
            "LEFT JOIN Medicare.tbMedMember M ON M.MemberNumber = A.MemberNumber "
            "WHERE A.TransDate >= ? AND A.TransDate < ? AND COALESCE(A.isTBDotsPatient, 0) = 1 ORDER BY 2, A.IDNum")
            .arg(patientName(), memberName()),
        {dates::periodStart(day), dates::periodEnd(day)}, QStringLiteral("Medic_TBDotsTransmittalList"));
}

}  // namespace

void registerTransmittalBatch(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_TransmittalBatchNumbers"), Medic_TransmittalBatchNumbers);
    r.add(QStringLiteral("Medic_TransmittalListByBatch"), Medic_TransmittalListByBatch);
    r.add(QStringLiteral("Medic_TransmittalListByBatch_New"), Medic_TransmittalListByBatch_New);
    r.add(QStringLiteral("Medic_TransmittalListByBatch_Refile"), Medic_TransmittalListByBatch_Refile);
    r.add(QStringLiteral("Medic_InsertTransmittal_Reprint"), Medic_InsertTransmittal_Reprint);
    r.add(QStringLiteral("Medic_GetForTransmittal_FeeService"), Medic_GetForTransmittal_FeeService);
    r.add(QStringLiteral("Medic_GetForTransmittal_FeeService_SearchbyLastName"),
          Medic_GetForTransmittal_FeeService_SearchbyLastName);
    r.add(QStringLiteral("Medic_GetForTransmittal_CaseService"), Medic_GetForTransmittal_CaseService);
    r.add(QStringLiteral("Medic_GetForTransmittal_Refiled"), Medic_GetForTransmittal_Refiled);
    r.add(QStringLiteral("Medic_GetForTransmittal"), Medic_GetForTransmittal);
    r.add(QStringLiteral("Medic_GetForTransmittalByPeriod"), Medic_GetForTransmittalByPeriod);
    r.add(QStringLiteral("Medic_GetForRefiledTransmittalByPeriod"), Medic_GetForRefiledTransmittalByPeriod);
    r.add(QStringLiteral("Medic_GetForTransmittal_New"), Medic_GetForTransmittal_New);
    r.add(QStringLiteral("Medic_GetForRefiledTransmittal_New"), Medic_GetForRefiledTransmittal_New);
    r.add(QStringLiteral("Medic_GetForTransmittalByPeriod_New"), Medic_GetForTransmittalByPeriod_New);
    r.add(QStringLiteral("Medic_GetForRefiledTransmittalByPeriod_New"), Medic_GetForRefiledTransmittalByPeriod_New);
    r.add(QStringLiteral("Medic_TBDotsTransmittalList"), Medic_TBDotsTransmittalList);
}

}  // namespace database::procedures
