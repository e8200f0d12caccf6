// A claim's coded diagnoses (Medicare.tbMedDiagnosis) and its Claim Form 5 codes (tbMedCF5Diagnosis) with
// their change stamp (tbMedCF5Stamp).
#include "DiagnosesData.h"

#include "Connection.h"
#include "RecordStamp.h"
#include "Recordset.h"

namespace database::diagnoses {

// Reads all of the claim's rows at once and keys them by number, so a caller can look up several
// diagnoses without further statements. A claim without rows gives an empty hash.
QHash<int, DiagnosisDetail> diagnosisDetails(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT DiagID, COALESCE(Laterality, '') AS Laterality, COALESCE(RVSCode, '') AS RVSCode, "
            "COALESCE(RelatedOperation, '') AS RelatedOperation, COALESCE(DateOfOperation, '') AS DateOfOperation "
            "FROM Medicare.tbMedDiagnosis WHERE IDNum = ? ORDER BY DiagID"),
        {key}, caller);
    QHash<int, DiagnosisDetail> details;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const auto text = [&](const char* column) { return db::Recordset::toText(rs.at(i, QLatin1String(column))); };
        // a number held twice shows one of its rows, as a read of that number alone did
        const int diagId = text("DiagID").toInt();
        // The test is needed because QHash::insert would replace the entry already there; with it,
        // the first row read for a number stays.
        if (!details.contains(diagId))
            details.insert(diagId, DiagnosisDetail{text("Laterality"), text("RVSCode"), text("RelatedOperation"),
                                                   text("DateOfOperation")});
    }
    return details;
}

QList<Cf5Diagnosis> cf5Diagnoses(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT DiagID, COALESCE(ICDCode, '') AS ICDCode, COALESCE(RVSCode, '') AS RVSCode, "
                               "COALESCE(Laterality, '') AS Laterality, COALESCE(Sites, '') AS Sites, "
                               "COALESCE(Times, '') AS Times, COALESCE(IsNewBorn, '') AS IsNewBorn, "
                               "COALESCE(NewBornWeight1, '') AS NewBornWeight1, COALESCE(NewBornWeight2, '') AS "
                               "NewBornWeight2, COALESCE(NewBornWeight3, '') AS NewBornWeight3 "
                               "FROM Medicare.tbMedCF5Diagnosis WHERE IdNum = ? ORDER BY DiagID"),
                {idNum}, QStringLiteral("ClaimForm5.LoadCF5"));
    QList<Cf5Diagnosis> rows;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const auto text = [&](const char* column) { return db::Recordset::toText(rs.at(i, QLatin1String(column))); };
        // The values are matched to the fields of Cf5Diagnosis by position alone, so a field added
        // or moved there must be added or moved here too. Most fields are strings, and swapping
        // two of them would still compile.
        rows.append({text("DiagID").toInt(), text("ICDCode"), text("RVSCode"), text("Laterality"), text("Sites"),
                     text("Times"), db::Recordset::toFlag(rs.at(i, QStringLiteral("IsNewBorn"))),
                     text("NewBornWeight1"), text("NewBornWeight2"), text("NewBornWeight3")});
    }
    return rows;
}

void replaceCf5Diagnoses(db::Connection& c, const QString& idNum, const QList<Cf5Diagnosis>& rows,
                         const QString& caller) {
    // The old rows go first, so numbers dropped from the form do not linger and kept ones are not
    // stored twice. An empty `rows` therefore clears the claim's codes. Delete and inserts are
    // separate statements: without the caller's transaction, a failure midway would leave the
    // claim with only part of its rows.
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedCF5Diagnosis WHERE IdNum = ?"), {idNum}, caller);
    for (const Cf5Diagnosis& r : rows)
        c.execute(QStringLiteral("INSERT INTO Medicare.tbMedCF5Diagnosis (DiagID, ICDCode, RVSCode, Laterality, "
                                 "Sites, Times, IsNewBorn, IdNum, NewBornWeight1, NewBornWeight2, NewBornWeight3) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {r.diagId, r.icd, r.rvs, r.laterality, r.sites, r.times,
                   r.newborn ? QStringLiteral("1") : QStringLiteral("0"), idNum, r.weight1, r.weight2, r.weight3},
                  caller);
}

namespace {
// The one stamp row of a claim's Claim Form 5 codes.
database::stamps::Record cf5StampRow(const QString& idNum) {
    return {QStringLiteral("Medicare.tbMedCF5Stamp"),
            QStringLiteral("IDNum = ?"),
            {idNum},
            QStringLiteral("Claim Form 5 of claim %1").arg(idNum)};
}
}  // namespace

// The result is what a later checkCf5Stamp expects as `opened`, so the form has to keep it from
// loading until saving, including the -1 for no stamp.
int cf5Stamp(db::Connection& c, const QString& idNum, const QString& caller) {
    return database::stamps::read(c, cf5StampRow(idNum), caller);
}

int checkCf5Stamp(db::Connection& c, const QString& idNum, int opened, const QString& user, const QString& caller) {
    // a form opened without a stamp makes the row, unless another save made it meanwhile (then the
    // check below finds its stamp and refuses)
    if (opened < 0 && c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedCF5Stamp"), {QStringLiteral("IDNum")},
                                                   {QStringLiteral("IDNum")}),
                                {idNum}, caller) > 0)
        opened = 0;
    // Runs in every case, also after the row was just made: a first save goes from 0 to 1, and a
    // form opened at 3 gets 4 if the stamp is still 3. `opened` is a copy, so the caller must take
    // the new stamp from the result.
    return database::stamps::check(c, cf5StampRow(idNum), opened, user, caller);
}

// An aggregate without grouping returns one row even when nothing matches, so a claim without
// diagnoses gives 0. Numbers of 0 or below are counted too, although claimDiagnoses leaves them
// out, so the two can differ.
int diagnosisCount(db::Connection& c, const QString& idNum, const QString& caller) {
    return c
        .query(QStringLiteral("SELECT COUNT(DiagID) AS Total FROM Medicare.tbMedDiagnosis WHERE IDNum = ?"), {idNum},
               caller)
        .integer(QStringLiteral("Total"));
}

// Only the presence of a row matters; the selected column is never read.
bool hasDiagnosis(db::Connection& c, const QString& idNum, int diagId) {
    return !c.query(QStringLiteral("SELECT DiagID FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND DiagID = ?"),
                    {idNum, diagId}, QStringLiteral("DiagnosisExists"))
                .isEmpty();
}

// The range is half open: `firstDiagId` 5 with `count` 4 binds 5 and 9 and reads numbers 5 to 8.
// Numbers without a row are simply absent, and the statement sets no order, so results must be
// matched by `diagId`, not by position.
QList<DiagnosisOperation> diagnosisOperations(db::Connection& c, const QString& key, int firstDiagId, int count) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT DiagID, COALESCE(Laterality, '') AS Laterality, COALESCE(RelatedOperation, '') "
                               "AS RelatedOperation, COALESCE(DateOfOperation, '') AS DateOfOperation, "
                               "COALESCE(RVSCode, '') AS RVSCode "
                               "FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND DiagID >= ? AND DiagID < ?"),
                {key, firstDiagId, firstDiagId + count}, QStringLiteral("LoadDiagnosisOperations"));
    QList<DiagnosisOperation> operations;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const auto text = [&](const char* column) { return db::Recordset::toText(rs.at(i, QLatin1String(column))); };
        operations.append({rs.at(i, QStringLiteral("DiagID")).toInt(), text("Laterality"), text("RelatedOperation"),
                           text("DateOfOperation"), text("RVSCode")});
    }
    return operations;
}

QList<DiagnosisLine> claimDiagnoses(db::Connection& c, const QString& idNum) {
    // The condition on DiagID also drops rows where it is Null, since a comparison with Null is
    // not true.
    const db::Recordset rs = c.query(QStringLiteral("SELECT DiagID, Diagnosis, ICDCode FROM Medicare.tbMedDiagnosis "
                                                    "WHERE IDNum = ? AND DiagID > 0 ORDER BY DiagID"),
                                     {idNum}, QStringLiteral("ClaimLibrary.OpenClaim diagnoses"));
    QList<DiagnosisLine> lines;
    for (int r = 0; r < rs.rowCount(); ++r)
        lines << DiagnosisLine{rs.at(r, QStringLiteral("DiagID")).toInt(),
                               db::Recordset::toText(rs.at(r, QStringLiteral("Diagnosis"))),
                               db::Recordset::toText(rs.at(r, QStringLiteral("ICDCode")))};
    return lines;
}

}  // namespace database::diagnoses
