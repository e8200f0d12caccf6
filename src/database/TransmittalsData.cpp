// Transmittals.
#include "TransmittalsData.h"

#include "Connection.h"
#include "Formats.h"
#include "Recordset.h"

namespace database::transmittals {

namespace {
// Runs the statements that number transmittals, stage claims for them, put claims on an employee's
// letter and keep a user's selection for the XML file. A staged claim is a row of
// Medic_DumpTransmittal found by IdNum, and its UserID says whose letter it is on, Null meaning
// none. To allocate a number, a caller reads lockedCounter and writes with setCounter in one
// transaction, which it has to open itself because nothing here begins or commits one.
const QString kCounterCaller = QStringLiteral("frmTransmittalReport.TransNumber");
const QString kStagingCaller = QStringLiteral("frmTransmittalReport.AddPatientToGrid");
const QString kLetterCaller = QStringLiteral("frmTransmittalReport.letter");
}  // namespace

// The name is pasted into the SQL of lockedCounter and setCounter, because a column cannot be
// bound as a value. It therefore has to match the column exactly and come only from these
// literals.
QString counterName(Counter counter) {
    switch (counter) {
        case Counter::Sequence:
            return QStringLiteral("Sequence");
        case Counter::TransNum:
            return QStringLiteral("TransNum");
        case Counter::RefiledNum:
            return QStringLiteral("RefiledNum");
        case Counter::TransNumFFS:
            return QStringLiteral("TransNumFFS");
        case Counter::RefiledNumFFS:
            return QStringLiteral("RefiledNumFFS");
        case Counter::TransNumCaseRate:
            return QStringLiteral("TransNumCaseRate");
        case Counter::RefiledNumCaseRate:
            return QStringLiteral("RefiledNumCaseRate");
    }
    // Reached only by a value outside the enumerators.
    return QStringLiteral("TransNum");
}

// The lock clause goes at the end of the select, and the row stays locked until the caller's
// transaction ends, so a second allocation cannot read the same value in between.
std::optional<CounterRow> lockedCounter(db::Connection& c, Counter counter) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Sequence, YearNow, %1 AS Counter FROM Medicare.tbMedIndexNumber")
                        .arg(counterName(counter)) +
                    c.dialect().forUpdate(),
                {}, kCounterCaller);
    if (rs.isEmpty()) return std::nullopt;
    CounterRow row;
    // A Null counter leaves value unset, which keeps it distinct from a counter standing at 0.
    if (!rs.isNull(QStringLiteral("Counter"))) row.value = rs.value(QStringLiteral("Counter")).toLongLong();
    row.yearNow = rs.integer(QStringLiteral("YearNow"));
    return row;
}

// The counters share this one year. Once it is written, the next lockedCounter of any other
// counter shows the new year too, so a restart of the numbering has to take them all into account.
void setCounterYear(db::Connection& c, int year) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedIndexNumber SET YearNow = ?"), {year}, kCounterCaller);
}

// Writes the value as given; adding one is up to the caller, under the lock taken by
// lockedCounter.
void setCounter(db::Connection& c, Counter counter, qint64 value) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedIndexNumber SET %1 = ?").arg(counterName(counter)), {value},
              kCounterCaller);
}

bool stage(db::Connection& c, const StagedRow& row) {
    // Only the key is inserted at first. A count of 0 means the row was already there, and the
    // claim is left to whoever staged it.
    if (c.execute(c.dialect().upsert(QStringLiteral("Medicare.Medic_DumpTransmittal"), {QStringLiteral("IdNum")},
                                     {QStringLiteral("IdNum")}),
                  {row.key}, kStagingCaller) == 0)
        return false;
    // Runs only after the insert succeeded, so the details of an earlier staging are not
    // overwritten. UserID is not set here: staging alone puts the claim on no letter.
    c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpTransmittal SET PatientName = ?, MemberName = '', PackageID = "
                             "?, TrackingNumber = ?, "
                             "isRefiled = ?, MemberType = ?, ishemo = ?, isMemberType5 = ? WHERE IdNum = ?"),
              {row.patientName, row.packageId, row.trackingNumber, row.refiledFlag, row.memberTypeCode,
               row.hemo ? 1 : 0, row.memberType5 ? 1 : 0, row.key},
              kStagingCaller);
    return true;
}

bool isStaged(db::Connection& c, const QString& key) {
    return !c.query(QStringLiteral("SELECT 1 FROM Medicare.Medic_DumpTransmittal WHERE IdNum = ?"), {key},
                    QStringLiteral("frmTransmittalReport.isAdded"))
                .isEmpty();
}

void unstage(db::Connection& c, const QString& key) {
    c.execute(QStringLiteral("DELETE FROM Medicare.Medic_DumpTransmittal WHERE IdNum = ?"), {key},
              QStringLiteral("frmTransmittalReport.cmdGenerate"));
}

// Replaces whatever UserID the row had, so a claim on another employee's letter moves to this one.
bool putStagedOnLetter(db::Connection& c, const QString& key, const QString& employee) {
    return c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpTransmittal SET UserID = ? WHERE IdNum = ?"),
                     {employee, key}, kLetterCaller) > 0;
}

void addLetterRow(db::Connection& c, const QString& key, const QString& patientName, const QString& packageId,
                  const QString& trackingNumber, const QString& employee) {
    // The select supplies the member type and also decides whether anything is inserted, since a
    // claim without a tbMedPatient row yields no row. The key is bound twice, first as the
    // inserted value and last as the condition.
    c.execute(QStringLiteral("INSERT INTO Medicare.Medic_DumpTransmittal (IdNum, PatientName, MemberName, PackageID, "
                             "TrackingNumber, "
                             "isRefiled, MemberType, UserID) SELECT ?, ?, '', ?, ?, '0', COALESCE(MemberType, ''), ? "
                             "FROM Medicare.tbMedPatient WHERE IDNum = ?"),
              {key, patientName, packageId, trackingNumber, employee, key}, kLetterCaller);
}

// The user in the condition spares a row that has gone to another employee's letter. A claim put
// on the letter by putStagedOnLetter matches as well and would lose its staging, so call this only
// for rows made by addLetterRow.
void removeLetterRow(db::Connection& c, const QString& key, const QString& employee) {
    c.execute(QStringLiteral("DELETE FROM Medicare.Medic_DumpTransmittal WHERE IdNum = ? AND UserID = ?"),
              {key, employee}, kLetterCaller);
}

// The rows themselves stay. Rows made by addLetterRow have to go through removeLetterRow first,
// because that finds them by the UserID cleared here.
void clearLetter(db::Connection& c, const QString& employee) {
    c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpTransmittal SET UserID = NULL WHERE UserID = ?"), {employee},
              kLetterCaller);
}

// Puts the statement together from shared conditions. The values are bound by place, so member
// type and refiled flag stand in params in the order of the marks in ofKind.
db::Recordset stagedClaims(db::Connection& c, const StagedQuery& q) {
    QString sql = QStringLiteral(
        "SELECT A.IdNum AS \"Adm. #\", A.PatientName AS \"Patient Name\", A.MemberName AS \"Member Name\", "
        "A.PackageID, A.TrackingNumber, A.isRefiled, A.MemberType FROM Medicare.Medic_DumpTransmittal A "
        "LEFT JOIN Medicare.tbMedPatient B ON A.IdNum = B.IDNum WHERE ");
    // A Null package counts as '1', fee for service, while an empty one differs from '1' and falls
    // under case rate. A claim is thus in exactly one of the two groups.
    const QString feeForService = QStringLiteral("COALESCE(A.PackageID, '1') = '1' AND ");
    const QString caseRate = QStringLiteral("COALESCE(A.PackageID, '1') <> '1' AND ");
    const QString tracked = QStringLiteral("COALESCE(A.TrackingNumber, '') <> '' AND ");
    const QString untracked = QStringLiteral("COALESCE(A.TrackingNumber, '') = '' AND ");
    const QString ofKind = QStringLiteral("A.MemberType = ? AND A.isRefiled = ?");
    QVariantList params{q.memberTypeCode, q.refiledFlag};
    switch (q.filter) {
        case StagedFilter::FeeForServiceTracked:
            sql += feeForService + tracked + ofKind;
            break;
        case StagedFilter::CaseRateTracked:
            sql += caseRate + tracked + ofKind;
            break;
        case StagedFilter::UntrackedReturned:
            // A condition on B drops staged claims without a tbMedPatient row, although the join
            // is a left one; the same holds for PaymentDenied below.
            sql += untracked + ofKind + QStringLiteral(" AND B.isTagRTH = 1");
            break;
        case StagedFilter::UntrackedDenied:
            sql += untracked + ofKind + QStringLiteral(" AND B.PaymentDenied = 1");
            break;
        case StagedFilter::Untracked:
            sql += untracked + ofKind;
            break;
        case StagedFilter::FeeForServiceUntracked:
            sql += feeForService + untracked + ofKind;
            break;
        case StagedFilter::CaseRateUntransmitted:
            // a claim without a claim row, or whose tag was never written, is not transmitted either
            sql += caseRate + untracked + QStringLiteral("A.MemberType = ? AND COALESCE(B.TagTransmittal, 0) = 0");
            // This condition has a single mark, so the refiled flag must leave the list or the
            // values would not match the marks.
            params = {q.memberTypeCode};
            break;
        case StagedFilter::CaseRateUntracked:
            sql += caseRate + untracked + ofKind;
            break;
    }
    // Unset adds no condition. A row whose ishemo is Null matches neither 1 nor 0 and shows only
    // when hemo is unset.
    if (q.hemo) sql += *q.hemo ? QStringLiteral(" AND A.ishemo = 1") : QStringLiteral(" AND A.ishemo = 0");
    if (q.alphabetical) sql += QStringLiteral(" ORDER BY A.PatientName");
    // The limit applies after the sorting; without alphabetical, which ten rows come is up to the
    // database.
    if (q.firstTen) sql += QStringLiteral(" LIMIT 10");
    return c.query(sql, params, QStringLiteral("frmTransmittalReport.optTransType_Click"));
}

void clearXmlSelection(db::Connection& c, const QString& user, const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbmed_dumpXMLTransmittal WHERE UserID = ?"), {user}, caller);
}

void selectXmlTransmittal(db::Connection& c, const QString& transmittalNum, const QString& user,
                          const QString& caller) {
    // Both columns form the key, so selecting the same number again leaves one row.
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbmed_dumpXMLTransmittal"),
                                 {QStringLiteral("TransmittalNum"), QStringLiteral("UserID")},
                                 {QStringLiteral("TransmittalNum"), QStringLiteral("UserID")}),
              {transmittalNum, user}, caller);
}

void unselectXmlTransmittal(db::Connection& c, const QString& transmittalNum, const QString& user,
                            const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbmed_dumpXMLTransmittal WHERE TransmittalNum = ? AND UserID = ?"),
              {transmittalNum, user}, caller);
}

int xmlSelectionCount(db::Connection& c, const QString& user, const QString& caller) {
    // COUNT yields a row even for an empty selection, so the result is read without a check for
    // emptiness.
    return c
        .query(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbmed_dumpXMLTransmittal WHERE UserID = ?"), {user},
               caller)
        .integer(QStringLiteral("n"));
}

// Has the same effect as clearLetter, but runs under the caller's own name.
void releaseStagedClaims(db::Connection& c, const QString& user, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpTransmittal SET UserID = NULL WHERE UserID = ?"), {user},
              caller);
}

void deleteReprintedLetters(db::Connection& c, const QString& user, const QDate& day, const QString& caller) {
    // The range is half open, so rows with a time of day are found and the end moment itself is
    // left out. Letters of that day that are not reprints stay.
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedTransmittal WHERE UserID = ? AND isReprint = 1 AND "
                             "TransDate >= ? AND TransDate < ?"),
              {user, dates::periodStart(day), dates::periodEnd(day)}, caller);
}

}  // namespace database::transmittals
