// Transmittal rules shared by the transmittal screens: counters, number formats, numbers of a day.
#include "TransmittalNumbering.h"

#include "CaseTypeGroups.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "Globals.h"
#include "Recordset.h"

namespace transmittal {

namespace {
ModuleGlobals& theGlobals() {
    static ModuleGlobals g;
    return g;
}

const QString kCaller = QStringLiteral("frmTransmittalReport.TransNumber");

/// The counter column a client's number comes from; "" when the options give none (client TIRB
/// with neither Fee For Service nor Case Rate chosen).
QString counterColumn(const Options& o) {
    if (isClient({"TANOK", "TUVO"})) return QStringLiteral("Sequence");
    if (isClient({"TIRB"})) {
        if (o.feeForServiceChosen) return o.refiled ? QStringLiteral("RefiledNumFFS") : QStringLiteral("TransNumFFS");
        if (o.caseRateChosen)
            return o.refiled ? QStringLiteral("RefiledNumCaseRate") : QStringLiteral("TransNumCaseRate");
        return {};
    }
    return o.refiled ? QStringLiteral("RefiledNum") : QStringLiteral("TransNum");
}
}  // namespace

ModuleGlobals& globals() { return theGlobals(); }
void resetGlobals() { theGlobals() = ModuleGlobals{}; }

QString numberColumn(const Options& o) {
    if (!o.refiled) return QStringLiteral("TransmittalNum");
    return o.refiledKind == QLatin1String("R") ? QStringLiteral("RefiledNum") : QStringLiteral("RefiledDeniedNum");
}

QString takeNumber(db::Connection& c, const Options& o) {
    const QString column = counterColumn(o);
    if (column.isEmpty()) return {};
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Sequence, YearNow, %1 AS Counter FROM Medicare.tbMedIndexNumber").arg(column) +
                    c.dialect().forUpdate(),
                {}, kCaller);
    const bool tanok = isClient({"TANOK"}), tuvo = isClient({"TUVO"});
    if (rs.isEmpty() || rs.isNull(QStringLiteral("Counter"))) {
        if (tuvo) return {};  // the counter's update changes nothing; the generation goes on without a number
        throw db::DbError(
            QStringLiteral("The transmittal counter holds no number."), {}, {}, kCaller,
            QStringLiteral(
                "The transmittal counter %1 of Medicare.tbMedIndexNumber holds no number, so no transmittal number "
                "can be given. Nothing was written.")
                .arg(column));
    }
    const qint64 stored = rs.value(QStringLiteral("Counter")).toLongLong();
    const int serverYear = c.serverTime(kCaller).date().year();
    QString number;
    if (tanok) {
        // the counter's year follows the server's: a new year is written before the sequence moves on,
        // and the number carries the server's year (the sequence does not restart)
        if (rs.integer(QStringLiteral("YearNow")) != serverYear)
            c.execute(QStringLiteral("UPDATE Medicare.tbMedIndexNumber SET YearNow = ?"), {serverYear}, kCaller);
        number = QString::number(serverYear) + QLatin1Char('-') + QString::number(stored + 1);
    } else if (tuvo) {
        number = QString::number(serverYear % 1000) + QLatin1Char('-') + QString::number(stored + 1);
    } else {
        number = QString::number(stored);
    }
    c.execute(QStringLiteral("UPDATE Medicare.tbMedIndexNumber SET %1 = ?").arg(column), {stored + 1}, kCaller);
    return number;
}

int numbersGivenOnDay(db::Connection& c, const Options& o) {
    const QString date = o.refiled ? QStringLiteral("A.RefiledDate") : QStringLiteral("A.TransDate");
    const QString batch = o.refiled ? QStringLiteral("A.RefiledBatch") : QStringLiteral("A.TransBatch");
    const QString tag = o.refiled ? QStringLiteral("A.TagRefiled") : QStringLiteral("A.TagTransmittal");
    QString sql = QStringLiteral(
                      "SELECT COUNT(DISTINCT A.TransmittalNum) AS n FROM Medicare.tbMedPatient A "
                      "LEFT JOIN Medicare.tbMedClaim C ON C.IDNum = A.IDNum LEFT JOIN Medicare.tbMedActual D ON "
                      "D.IDNum = A.IDNum "
                      "WHERE %1 >= ? AND %1 < ? AND COALESCE(%2, 1) = ? AND COALESCE(A.BatchType, 'O') = ? AND %3 = 1 "
                      "AND COALESCE(A.TransmittalNum, '') <> '' ")
                      .arg(date, batch, tag);
    QVariantList params{dates::periodStart(o.transDate), dates::periodEnd(o.transDate), o.viewCode, o.transmittalKind};
    if (isClient({"PEL", "RAVO"})) {
        // the member-type list holds case types: the claim's case-type group
        sql += QStringLiteral("AND ") + database::caseTypeGroupCondition(o.memberTypeCode);
    } else {
        sql += QStringLiteral("AND A.MemberType = ?");
        params << o.memberTypeCode;
        if (isClient({"ZUH"})) {
            sql += QStringLiteral(" AND COALESCE(A.TransMemberType, '') = ?");
            params << o.category;
        }
    }
    return c.query(sql, params, QStringLiteral("frmTransmittalReport.CheckTransmittalNum"))
        .integer(QStringLiteral("n"));
}

QString claimTransmittalNumber(db::Connection& c, const QString& key) {
    const db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT COALESCE(TransmittalNum, '') AS TransmittalNum FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                {key.trimmed()}, QStringLiteral("frmTransmittalReport.GetTransmittalNum"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("TransmittalNum")).trimmed();
}

QString batchIndexNumber(db::Connection& c, const QString& firstKey, const QDate& transDate) {
    const db::Recordset own = c.query(
        QStringLiteral("SELECT COALESCE(IndexNumber, '') AS IndexNumber FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {firstKey.trimmed()}, QStringLiteral("frmTransmittalReport.GetIndexNumber"));
    QString index = own.isEmpty() ? QString() : own.text(QStringLiteral("IndexNumber")).trimmed();
    if (index.isEmpty()) {
        const db::Recordset fresh = c.call(QStringLiteral("Medicare..Medic_GetIndexNumber"),
                                           {transDate.toString(QStringLiteral("MM/dd/yyyy"))});
        index = fresh.isEmpty() ? QString() : fresh.text(QStringLiteral("IndexNumber")).trimmed();
    }
    return index;
}

BatchNumbering::BatchNumbering(db::Connection& c, const QStringList& keys, bool newBatch, bool manyNumbersOnDay,
                               bool gridHasNumbers, const QString& taken)
    : newBatch_(newBatch),
      many_(manyNumbersOnDay && !isClient({"KAJEL"})),
      joining_(!newBatch && !many_ && gridHasNumbers),
      taken_(taken) {
    if (!joining_) {
        letter_ = taken_;
        return;
    }
    for (const QString& key : keys) {
        batchNumber_ = claimTransmittalNumber(c, key);
        if (!batchNumber_.isEmpty()) break;
    }
    letter_ = batchNumber_;
}

ClaimNumber BatchNumbering::next(db::Connection& c, const QString& key) {
    if (newBatch_) return {false, true, taken_};
    if (many_) return {true, false, {}};
    if (!joining_) return {false, !taken_.isEmpty(), taken_};
    const QString own = claimTransmittalNumber(c, key);
    if (!own.isEmpty()) {
        batchNumber_ = own;
        letter_ = own;
        return {false, true, own};
    }
    letter_ = batchNumber_;
    return {false, true, batchNumber_};
}

}  // namespace transmittal
