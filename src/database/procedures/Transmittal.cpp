// Procedures of the transmittal report: marking, recording and taking back a claim's transmittal, the
// log of claims taken out, the batch index number, the quality-objective step and the lists of the
// claims transmitted on a date.
// Tables: Medicare.tbMedPatient, tbMedActual, tbMedClaim, tbMedTransmittal, tbMedTransmittalLog,
// Medic_DumpTransmittal, tbQualityObjective, tbMedMember, Station.tbORMasterFile.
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

/// The day of a date argument ("mm/dd/yyyy", or a date itself, which is read without a parse); an
/// argument that is no date names no day.
QDate dayOf(const ProcArgs& a, int i) { return a.dateTime(i).date(); }

/// The refile kind of a refiled claim's number: "R" (returned to the hospital) writes RefiledNum,
/// any other kind RefiledDeniedNum.
QString refiledNumberColumn(const QString& kind) {
    return kind.trimmed() == QLatin1String("R") ? QStringLiteral("RefiledNum") : QStringLiteral("RefiledDeniedNum");
}

// Marks the claim as transmitted (or refiled) on a date: key, employee, date, refiled (True/False),
// view code (the batch), kind letter [, refile kind]; the date, batch, kind and tag columns that the
// numbering and the lists read.
Recordset Medic_UpdateTransmittal(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    const QDate day = dayOf(a, 2);
    const QVariant when = day.isValid() ? QVariant(QDateTime(day, QTime(0, 0))) : QVariant();
    const int batch = a.integer(4, 1);
    const QString kind = a.text(5).trimmed().isEmpty() ? QStringLiteral("O") : a.text(5).trimmed();
    if (a.flag(3)) {
        c.execute(
            QStringLiteral(
                "UPDATE Medicare.tbMedPatient SET RefiledDate = ?, RefiledBatch = ?, BatchType = ?, TagRefiled = 1, "
                "TransUserID = ? WHERE IDNum = ?"),
            {when, batch, kind, a.text(1).trimmed(), key}, QStringLiteral("Medic_UpdateTransmittal"));
        if (a.text(6).trimmed() != QLatin1String("R"))
            c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET RefiledDeniedDate = ? WHERE IDNum = ?"),
                      {when, key}, QStringLiteral("Medic_UpdateTransmittal"));
    } else {
        c.execute(
            QStringLiteral(
                "UPDATE Medicare.tbMedPatient SET TransDate = ?, TransBatch = ?, BatchType = ?, TagTransmittal = 1, "
                "TransUserID = ? WHERE IDNum = ?"),
            {when, batch, kind, a.text(1).trimmed(), key}, QStringLiteral("Medic_UpdateTransmittal"));
    }
    return db::noRows();
}

// Records the claim in its transmittal: key, employee, date, refiled (True/False), view code. The
// record carries the number the claim holds now.
Recordset Medic_InsertTransmittal(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    const bool refiled = a.flag(3);
    const Recordset claim = c.query(
        QStringLiteral("SELECT TransmittalNum, RefiledNum, RefiledDeniedNum, BatchType FROM Medicare.tbMedPatient "
                       "WHERE IDNum = ?"),
        {key}, QStringLiteral("Medic_InsertTransmittal"));
    QString number, refiledKind;
    if (!claim.isEmpty()) {
        number = claim.text(QStringLiteral("TransmittalNum"));
        if (refiled) {
            refiledKind = claim.text(QStringLiteral("RefiledNum")).trimmed().isEmpty() ? QStringLiteral("D")
                                                                                       : QStringLiteral("R");
            number = claim.text(refiledNumberColumn(refiledKind));
        }
    }
    const QDate day = dayOf(a, 2);
    c.execute(
        QStringLiteral(
            "INSERT INTO Medicare.tbMedTransmittal (IDNum, TransmittalNum, TransDate, UserID, isRefiled, BatchKind, "
            "TransmittalKind, RefiledKind, isReprint) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)"),
        {key, number.trimmed(), day.isValid() ? QVariant(QDateTime(day, QTime(0, 0))) : QVariant(), a.text(1).trimmed(),
         refiled ? 1 : 0, a.integer(4, 1), claim.isEmpty() ? QString() : claim.text(QStringLiteral("BatchType")),
         refiledKind},
        QStringLiteral("Medic_InsertTransmittal"));
    return db::noRows();
}

// Takes the claim out of the transmittal being built (its staging row) and out of its previous
// transmittal: key, refiled (0/1) [, refile kind "R", "D" or ""]. Not refiled: the number, date,
// batch, kind, tag and index number; refiled: the refiled number of the kind, its date and batch.
Recordset Medic_DeleteTransmittal(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    const QString caller = QStringLiteral("Medic_DeleteTransmittal");
    const bool refiled = a.flag(1);
    c.execute(QStringLiteral("DELETE FROM Medicare.Medic_DumpTransmittal WHERE IdNum = ?"), {key}, caller);
    if (refiled) {
        const QString column = refiledNumberColumn(a.text(2));
        c.execute(
            QStringLiteral(
                "UPDATE Medicare.tbMedPatient SET %1 = NULL, RefiledDate = NULL, RefiledBatch = NULL%2 WHERE IDNum = ?")
                .arg(column, column == QLatin1String("RefiledDeniedNum") ? QStringLiteral(", RefiledDeniedDate = NULL")
                                                                         : QString()),
            {key}, caller);
    } else {
        c.execute(QStringLiteral(
                      "UPDATE Medicare.tbMedPatient SET TransmittalNum = NULL, TransDate = NULL, TransUserID = NULL, "
                      "TransBatch = NULL, BatchType = NULL, TagTransmittal = 0, IndexNumber = NULL WHERE IDNum = ?"),
                  {key}, caller);
    }
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedTransmittal WHERE IDNum = ? AND COALESCE(isRefiled, 0) = ? AND "
                             "COALESCE(isReprint, 0) = 0"),
              {key, refiled ? 1 : 0}, caller);
    return db::noRows();
}

// Records who took the claim out of its transmittal: key, employee, refiled (0/1), refile kind.
Recordset Medic_DeleteTransmittalLogs(Connection& c, const ProcArgs& a) {
    c.execute(QStringLiteral("INSERT INTO Medicare.tbMedTransmittalLog (IDNum, UserID, isRefiled, RefiledKind, "
                             "LogDate) VALUES (?, ?, ?, ?, %1)")
                  .arg(c.dialect().serverNow()),
              {claimkey::normalized(a.text(0)), a.text(1).trimmed(), a.flag(2) ? 1 : 0, a.text(3).trimmed()},
              QStringLiteral("Medic_DeleteTransmittalLogs"));
    return db::noRows();
}

// A new batch index number for a transmittal date ("MM/dd/yyyy"): "yyyyMMdd-" and one more than the
// index numbers already given to the claims transmitted that day. Callers take it inside their
// allocating transaction, so that two generations of one day do not share it.
Recordset Medic_GetIndexNumber(Connection& c, const ProcArgs& a) {
    const QDate day = dayOf(a, 0);
    if (!day.isValid()) return Recordset({QStringLiteral("IndexNumber")});
    const int given =
        c.query(QStringLiteral("SELECT COUNT(DISTINCT IndexNumber) AS n FROM Medicare.tbMedPatient "
                               "WHERE TransDate >= ? AND TransDate < ? AND COALESCE(IndexNumber, '') <> ''"),
                {dates::periodStart(day), dates::periodEnd(day)}, QStringLiteral("Medic_GetIndexNumber"))
            .integer(QStringLiteral("n"));
    return Recordset({QStringLiteral("IndexNumber")},
                     {{day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') +
                       QString::number(given + 1).rightJustified(3, QLatin1Char('0'))}});
}

// The transmittal step of the claim's quality-objective trail: key (as the grid holds it), the
// user's name, the transmittal date.
Recordset sp_Medic_UpdateQOTransmittal(Connection& c, const ProcArgs& a) {
    const QDate day = dayOf(a, 2);
    c.execute(c.dialect().upsert(
                  QStringLiteral("Medicare.tbQualityObjective"),
                  {QStringLiteral("IDNum"), QStringLiteral("TransmittalBy"), QStringLiteral("TransmittalDate")},
                  {QStringLiteral("IDNum")}),
              {claimkey::normalized(a.text(0)), a.text(1).trimmed().left(20),
               day.isValid() ? QVariant(QDateTime(day, QTime(0, 0))) : QVariant()},
              QStringLiteral("sp_Medic_UpdateQOTransmittal"));
    return db::noRows();
}

// ---- the lists of transmitted claims

/// Which claims of the day a list shows, beside the date, batch and kind every list filters on.
enum class ListKind { CaseRate, All, InPatient, OutPatient, FeeForService, CaseTypeGroup };

/// The claims transmitted (or refiled) on a date: Adm. #, Patient Name, Member Name and the number
/// the claim carries (the hidden fourth column). Arguments: date, member type code (case type code
/// for the case-type lists), sort flag ("0" by patient name), view code, kind letter; then the refile
/// kind (refiled RTH/Denied list) or the transmittal category (a sixth argument, client ZUH).
Recordset transmittedList(Connection& c, const ProcArgs& a, ListKind kind, bool refiled, bool byRefileKind,
                          const QString& caller) {
    const QDate day = dayOf(a, 0);
    const QString number = refiled ? QStringLiteral("COALESCE(NULLIF(TRIM(A.RefiledNum), ''), A.RefiledDeniedNum)")
                                   : QStringLiteral("A.TransmittalNum");
    QString sql = QStringLiteral(
                      "SELECT A.IDNum AS \"Adm. #\", %1 AS \"Patient Name\", %2 AS \"Member Name\", "
                      "COALESCE(%3, '') AS \"TransmittalNum\" FROM Medicare.tbMedPatient A "
                      "LEFT JOIN Medicare.tbMedMember M ON M.MemberNumber = A.MemberNumber "
                      "LEFT JOIN Medicare.tbMedActual D ON D.IDNum = A.IDNum ")
                      .arg(personname::displaySql(QStringLiteral("A.LastName"), QStringLiteral("A.FirstName"),
                                                  QStringLiteral("A.MiddleName")),
                           personname::displaySql(QStringLiteral("M.LastName"), QStringLiteral("M.FirstName"),
                                                  QStringLiteral("M.MiddleName")),
                           number);
    QVariantList params;
    if (kind == ListKind::CaseTypeGroup) sql += QStringLiteral("LEFT JOIN Medicare.tbMedClaim C ON C.IDNum = A.IDNum ");
    if (refiled) {
        sql += QStringLiteral(
            "WHERE A.RefiledDate >= ? AND A.RefiledDate < ? AND COALESCE(A.RefiledBatch, 1) = ? AND A.TagRefiled = 1 ");
    } else {
        sql += QStringLiteral(
            "WHERE A.TransDate >= ? AND A.TransDate < ? AND COALESCE(A.TransBatch, 1) = ? AND A.TagTransmittal = 1 ");
    }
    params << dates::periodStart(day) << dates::periodEnd(day) << a.integer(3, 1);
    sql += QStringLiteral("AND COALESCE(A.BatchType, 'O') = ? ");
    params << (a.text(4).trimmed().isEmpty() ? QStringLiteral("O") : a.text(4).trimmed());
    switch (kind) {
        case ListKind::CaseTypeGroup:
            sql += QStringLiteral("AND ") + database::caseTypeGroupCondition(a.text(1)) + QLatin1Char(' ');
            break;
        case ListKind::All:
            break;
        case ListKind::InPatient:
            sql += QStringLiteral("AND ") + claimkey::sqlIsInPatient(QStringLiteral("A.IDNum")) + QLatin1Char(' ');
            break;
        case ListKind::OutPatient:
            sql += QStringLiteral("AND NOT (") + claimkey::sqlIsInPatient(QStringLiteral("A.IDNum")) +
                   QStringLiteral(") ");
            break;
        case ListKind::FeeForService:
            sql += QStringLiteral("AND COALESCE(D.PackageID, '1') = '1' ");
            break;
        case ListKind::CaseRate:
            sql += QStringLiteral("AND COALESCE(D.PackageID, '1') <> '1' ");
            break;
    }
    if (kind != ListKind::CaseTypeGroup) {
        sql += QStringLiteral("AND TRIM(A.MemberType) = ? ");
        params << a.text(1).trimmed();
    }
    if (byRefileKind) {
        // the refile kind of the RTH/Denied list: the claims refiled under that kind's number
        sql += QStringLiteral("AND COALESCE(TRIM(A.%1), '') <> '' ").arg(refiledNumberColumn(a.text(5)));
    } else if (a.count() >= 6) {
        // client ZUH's transmittal category
        sql += QStringLiteral("AND COALESCE(A.TransMemberType, '') = ? ");
        params << a.text(5).trimmed();
    }
    sql += a.text(2).trimmed() == QLatin1String("0") ? QStringLiteral("ORDER BY 2, A.IDNum")
                                                     : QStringLiteral("ORDER BY 4, A.IDNum");
    return c.query(sql, params, caller);
}

template <ListKind Kind, bool Refiled>
Recordset listProcedure(Connection& c, const ProcArgs& a) {
    return transmittedList(c, a, Kind, Refiled, false, QStringLiteral("transmittal list"));
}

// The refiled claims of a date under one refile kind: the five list arguments and the refile kind.
Recordset MedicTransmittalRefiled_RTHDenied_List(Connection& c, const ProcArgs& a) {
    return transmittedList(c, a, ListKind::All, true, true, QStringLiteral("MedicTransmittalRefiled_RTHDenied_List"));
}

}  // namespace

void registerTransmittal(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_UpdateTransmittal"), Medic_UpdateTransmittal);
    r.add(QStringLiteral("Medic_InsertTransmittal"), Medic_InsertTransmittal);
    r.add(QStringLiteral("Medic_DeleteTransmittal"), Medic_DeleteTransmittal);
    r.add(QStringLiteral("Medic_DeleteTransmittalLogs"), Medic_DeleteTransmittalLogs);
    r.add(QStringLiteral("Medic_GetIndexNumber"), Medic_GetIndexNumber);
    r.add(QStringLiteral("sp_Medic_UpdateQOTransmittal"), sp_Medic_UpdateQOTransmittal);
    // the claims of the case-rate view (and of no view), of every view, in-patients, out-patients,
    // fee-for-service claims, and (clients RAVO and PEL) of a case-type group
    r.add(QStringLiteral("MedicTransmittal_List"), listProcedure<ListKind::CaseRate, false>);
    r.add(QStringLiteral("MedicTransmittal_List_All"), listProcedure<ListKind::All, false>);
    r.add(QStringLiteral("MedicTransmittal_List_IN"), listProcedure<ListKind::InPatient, false>);
    r.add(QStringLiteral("MedicTransmittal_List_Out"), listProcedure<ListKind::OutPatient, false>);
    r.add(QStringLiteral("MedicTransmittal_List_FeeService"), listProcedure<ListKind::FeeForService, false>);
    r.add(QStringLiteral("MedicTransmittal_List_New"), listProcedure<ListKind::CaseTypeGroup, false>);
    r.add(QStringLiteral("MedicTransmittalRefiled_List"), listProcedure<ListKind::All, true>);
    r.add(QStringLiteral("MedicTransmittalRefiled_List_New"), listProcedure<ListKind::CaseTypeGroup, true>);
    r.add(QStringLiteral("MedicTransmittalRefiled_RTHDenied_List"), MedicTransmittalRefiled_RTHDenied_List);
}

}  // namespace database::procedures
