// Procedures of the claim entry screens: doctors, diagnoses and the preparation of the actual charges.
// Tables: Medicare.tbMedDoctors, Medicare.tbMedDiagnosis, REPORTS.rpt_ChargeWork,
//         Billing.tbBillDailyBill, Billing.tbBillOPDailyOut, Build_File.tbcoRevenueCode.
#include "ClaimEntry.h"
#include "ChargeCategory.h"

#include "Connection.h"
#include "Formats.h"
#include "Procedures.h"
#include "Registration.h"
#include "Transaction.h"

#include <utility>

namespace database::claimentry {

namespace {
// An absent text becomes an invalid QVariant rather than an empty string, so the two cases stay
// distinct for whoever binds the value.
QVariant optionalText(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }

// The claim's row of a doctor, if any: its type ("" when none).
std::optional<QString> doctorType(db::Connection& c, const QString& idNum, const QString& code) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT DocType FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"),
                {idNum, code}, QStringLiteral("claimentry.doctorType"));
    // No row and a row without a type are different answers: saveDoctor looks for a rank to keep
    // only when a row exists.
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("DocType"));
}

// "?, ?, ?": the places of n bound values of an IN list.
QString marks(qsizetype n) {
    // marks(3) gives "?, ?, ?", but marks(0) gives an empty text and so "IN ()", which many
    // databases reject. Callers here therefore test their list for emptiness first, and must bind
    // exactly as many values as they asked places for.
    QStringList m;
    for (qsizetype i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// SQL condition: each of these diagnosis columns is empty (Null or blanks).
QString allEmpty(const QStringList& columns) {
    // COALESCE turns a Null into '', so one comparison covers Null and blanks. The column names go
    // into the SQL as text, so they must be fixed names from the code and not input.
    QStringList parts;
    for (const QString& col : columns) parts << QStringLiteral("COALESCE(TRIM(%1), '') = ''").arg(col);
    return parts.join(QStringLiteral(" AND "));
}
// The columns that make a diagnosis row worth keeping once its text and ICD code are gone.
// saveDiagnosisTexts uses them to choose between deleting and emptying a row, and saveDiagnosis
// adds the text and code to them for its own test of an empty row.
const QStringList& detailColumns() {
    static const QStringList cols{QStringLiteral("RVSCode"), QStringLiteral("RelatedOperation"),
                                  QStringLiteral("DateOfOperation"), QStringLiteral("Laterality")};
    return cols;
}
}  // namespace

// Cuts the trailing digits off the type, leaving the kind in capitals: " ob2 " gives "OB", "S"
// stays "S", and a type of digits alone gives "".
QString doctorKind(const QString& type) {
    QString kind = type.trimmed().toUpper();
    while (!kind.isEmpty() && kind.back().isDigit()) kind.chop(1);
    return kind;
}

namespace {
// The kinds of doctor a claim records and the word the entry screens show for each.
const std::pair<const char*, const char*> kSpecializations[] = {
    {"P", "Physician"},     {"S", "Surgeon"},       {"A", "Anesthesiologist"}, {"C", "Cardiologist"},
    {"OB", "Obstetrician"}, {"PD", "Pediatrician"}, {"R", "Referral"}};
}  // namespace

// The rank plays no part in the word: "S2" is looked up as "S" and gives "Surgeon". A kind outside
// the table gives an empty text.
QString specializationOfType(const QString& type) {
    const QString kind = doctorKind(type);
    for (const auto& [code, word] : kSpecializations)
        if (kind == QLatin1String(code)) return QLatin1String(word);
    return {};
}

// The word must match the table exactly, capitals included; anything else, an empty text too,
// counts as a physician. Going from type to word and back loses the rank: "S2" gives "Surgeon",
// which gives "S".
QString typeOfSpecialization(const QString& specialization) {
    for (const auto& [code, word] : kSpecializations)
        if (specialization == QLatin1String(word)) return QLatin1String(code);
    return QStringLiteral("P");
}

// The rank is what follows the kind: "S2" gives 2. A type without digits, a zero, or a number too
// large for an int all give 1, because toInt answers 0 when it fails.
int doctorRank(const QString& type) {
    const QString t = type.trimmed();
    // Works on the trimmed type because doctorKind trims as well; otherwise leading blanks would
    // shift the point where the digits begin.
    const QString digits = t.mid(doctorKind(t).size());
    const int rank = digits.toInt();
    return rank > 0 ? rank : 1;
}

QHash<QString, QString> doctorTypes(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT DocCode, DocType FROM Medicare.tbMedDoctors WHERE IDNum = ?"), {idNum.trimmed()},
                QStringLiteral("claimentry.doctorTypes"));
    QHash<QString, QString> types;
    // The codes are trimmed to serve as keys, while the types stay as stored; callers take them
    // apart with doctorKind and doctorRank, which trim for themselves.
    for (int r = 0; r < rs.rowCount(); ++r)
        types.insert(db::Recordset::toText(rs.at(r, 0)).trimmed(), db::Recordset::toText(rs.at(r, 1)));
    return types;
}

void deleteDoctors(db::Connection& c, const QString& idNum, const QStringList& codes) {
    if (codes.isEmpty()) return;
    // The claim's key comes first and the codes after it, in the order of the places in the
    // statement.
    QVariantList values{idNum.trimmed()};
    for (const QString& code : codes) values << code.trimmed();
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode IN (%1)")
                  .arg(marks(codes.size())),
              values, QStringLiteral("claimentry.deleteDoctors"));
}

// Each found doctor maps to three texts in a fixed order: name, PhilHealth number, TIN. A code the
// master does not hold has no entry, so callers must allow for a missing key.
QHash<QString, QStringList> doctorMasterDetails(db::Connection& c, const QStringList& codes) {
    QHash<QString, QStringList> details;
    if (codes.isEmpty()) return details;
    QVariantList values;
    for (const QString& code : codes) values << code.trimmed();
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT DoctorID, DoctorName, PhilHealthNum, TinNumber FROM Build_File.tbcoDoctor "
                               "WHERE DoctorID IN (%1)")
                    .arg(marks(codes.size())),
                values, QStringLiteral("claimentry.doctorMasterDetails"));
    for (int r = 0; r < rs.rowCount(); ++r)
        details.insert(db::Recordset::toText(rs.at(r, 0)),
                       {db::Recordset::toText(rs.at(r, 1)), db::Recordset::toText(rs.at(r, 2)),
                        db::Recordset::toText(rs.at(r, 3))});
    return details;
}

// Writes one row per claim and doctor: a second save of the same pair updates the first. A blank
// claim key or doctor code is ignored without an error.
void saveDoctor(db::Connection& c, const QString& idNum, const DoctorRow& row) {
    const QString key = idNum.trimmed();
    const QString code = row.code.trimmed();
    if (key.isEmpty() || code.isEmpty()) return;
    // With rankKnown false, an incoming "S" over a stored "S2" is written as "S2", while over a
    // stored "P2" it is written as "S", since the kind has changed. An incoming "S3" carries its
    // own rank and is written as given.
    QString type = row.type.trimmed().toUpper();
    // a writer that knows only the kind keeps the rank another writer gave the doctor
    if (!row.rankKnown && type == doctorKind(type))
        if (const std::optional<QString> existing = doctorType(c, key, code); existing && doctorKind(*existing) == type)
            type = existing->trimmed().toUpper();

    // These seven columns are overwritten on each save. Names and values are matched by position
    // only, so an addition to one list needs its counterpart at the same place in the other.
    QStringList columns{QStringLiteral("DocType"),       QStringLiteral("OrderNum"), QStringLiteral("ServicePerformed"),
                        QStringLiteral("DatePerformed"), QStringLiteral("ActualPF"), QStringLiteral("MedicarePF"),
                        QStringLiteral("PatientPF")};
    QVariantList values{type,
                        row.order,
                        row.services,
                        dates::toDb(row.datePerformed),
                        db::money(row.actualPF),
                        db::money(row.philHealthPF),
                        db::money(row.patientPF)};
    // An absent optional leaves its column out of the statement, so the stored value survives the
    // update; a present but empty text overwrites it. The three optional columns below follow the
    // same rule.
    if (row.name) {
        columns << QStringLiteral("DoctorName");
        values << optionalText(row.name);
    }
    if (row.phicNumber) {
        columns << QStringLiteral("PHICNumber");
        values << optionalText(row.phicNumber);
    }
    if (row.tinNumber) {
        columns << QStringLiteral("TinNumber");
        values << optionalText(row.tinNumber);
    }
    if (row.surgeonOperationDate) {
        columns << QStringLiteral("SurgeonOperationDate");
        values << dates::toDb(*row.surgeonOperationDate);
    }

    // The key columns lead the column list just as the key and code lead the values; the upsert
    // also uses them to find the row to update.
    const QStringList keys{QStringLiteral("IDNum"), QStringLiteral("DocCode")};
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedDoctors"), keys + columns, keys),
              QVariantList{key, code} + values, QStringLiteral("claimentry.saveDoctor"));
}

// An absent column is left as stored, a blank one is emptied. Any non-blank value inserts or
// updates the row; blanks alone only update an existing row, which is then deleted if nothing is
// left in it. Row numbers start at 1, and a lower one is ignored.
void saveDiagnosis(db::Connection& c, const QString& idNum, int diagId, const DiagnosisColumns& columns) {
    const QString key = idNum.trimmed();
    if (key.isEmpty() || diagId < 1) return;
    const QList<QPair<QString, std::optional<QString>>> given{
        {QStringLiteral("Diagnosis"), columns.diagnosis},
        {QStringLiteral("ICDCode"), columns.icdCode},
        {QStringLiteral("RVSCode"), columns.rvsCode},
        {QStringLiteral("RelatedOperation"), columns.relatedOperation},
        {QStringLiteral("DateOfOperation"), columns.dateOfOperation},
        {QStringLiteral("Laterality"), columns.laterality}};
    // Names, SET parts and values grow together so that their positions agree. The upsert binds
    // the row's key before the values, the UPDATE after them, where its WHERE stands.
    QStringList names, sets;
    QVariantList values;
    // One non-blank value is enough to clear this. With an empty diagnosis and the code "A09", the
    // upsert writes both, so the old text is emptied while the code is stored.
    bool blank = true;
    for (const auto& [name, value] : given) {
        if (!value) continue;
        names << name;
        sets << name + QStringLiteral(" = ?");
        values << *value;
        if (!value->trimmed().isEmpty()) blank = false;
    }
    const QString caller = QStringLiteral("claimentry.saveDiagnosis");
    if (!blank) {
        c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedDiagnosis"),
                                     QStringList{QStringLiteral("IDNum"), QStringLiteral("DiagID")} + names,
                                     {QStringLiteral("IDNum"), QStringLiteral("DiagID")}),
                  QVariantList{key, diagId} + values, caller);
        return;  // the row holds what was just written
    }
    // With no column given, the UPDATE below would have an empty SET list, and there is nothing to
    // change anyway.
    if (names.isEmpty()) return;
    // blank values empty a stored row, they never add one; a row with nothing left in it is no diagnosis
    c.execute(QStringLiteral("UPDATE Medicare.tbMedDiagnosis SET %1 WHERE IDNum = ? AND DiagID = ?")
                  .arg(sets.join(QStringLiteral(", "))),
              values + QVariantList{key, diagId}, caller);
    // The test reads the stored row, not the arguments, so a row still holding, say, an RVS code
    // that this call did not mention is kept.
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND DiagID = ? AND ") +
                  allEmpty(QStringList{QStringLiteral("Diagnosis"), QStringLiteral("ICDCode")} + detailColumns()),
              {key, diagId}, caller);
}

// Takes the lines as the claim's complete list: a stored row that no filled line names loses its
// text and code, or goes altogether. Answers the numbers of the rows that held operation details
// when read, whether or not their text was changed.
QSet<int> saveDiagnosisTexts(db::Connection& c, const QString& idNum, const QList<DiagnosisText>& lines) {
    const QString key = idNum.trimmed();
    if (key.isEmpty()) return {};
    const QString caller = QStringLiteral("claimentry.saveDiagnosisTexts");
    // Details is 0 when all four detail columns are empty, otherwise 1. Rows numbered 0 or below
    // are not read, so the steps that follow leave them alone.
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT DiagID, CASE WHEN %1 THEN 0 ELSE 1 END AS Details, Diagnosis, ICDCode "
                               "FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND DiagID > 0")
                    .arg(allEmpty(detailColumns())),
                {key}, caller);
    // Only lines with a text or a code count. A line with both blank is treated like a missing
    // one, so its stored row is deleted or emptied.
    QSet<int> written;
    for (const DiagnosisText& line : lines)
        if (line.diagId > 0 && (!line.diagnosis.trimmed().isEmpty() || !line.icdCode.trimmed().isEmpty()))
            written.insert(line.diagId);
    // the claim's other rows: those holding only a text and a code go, the others lose them
    QSet<int> details;
    // Say rows 1, 2 and 3 are stored, only row 2 has an RVS code, and the lines name just row 3:
    // row 1 goes to `gone` and row 2 to `emptied`.
    QVariantList gone, emptied;
    QHash<int, std::pair<QVariant, QVariant>> stored;  // text and code of each row, as stored
    for (int r = 0; r < rs.rowCount(); ++r) {
        const int id = rs.at(r, 0).toInt();
        const bool kept = rs.at(r, 1).toInt() != 0;
        if (kept) details.insert(id);
        if (!written.contains(id)) (kept ? emptied : gone) << id;
        stored.insert(id, {rs.at(r, 2), rs.at(r, 3)});
    }
    // a line whose row already holds its text and code is not written again
    const auto same = [](const QVariant& value, const QString& text) {
        // The comparison is exact, blanks and capitals included. A stored Null equals nothing, not
        // even an empty text, so such a line is written again.
        return !value.isNull() && db::Recordset::toText(value) == text;
    };
    // This must come after the loop over the stored rows. Were unchanged lines taken out of
    // `written` earlier, that loop would see their rows as dropped and delete or empty them.
    for (const DiagnosisText& line : lines)
        if (const auto it = stored.constFind(line.diagId);
            it != stored.constEnd() && same(it->first, line.diagnosis) && same(it->second, line.icdCode))
            written.remove(line.diagId);
    if (!gone.isEmpty())
        c.execute(QStringLiteral("DELETE FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND DiagID IN (%1)")
                      .arg(marks(gone.size())),
                  QVariantList{key} + gone, caller);
    if (!emptied.isEmpty())
        c.execute(QStringLiteral("UPDATE Medicare.tbMedDiagnosis SET Diagnosis = NULL, ICDCode = NULL WHERE IDNum = ? "
                                 "AND DiagID IN (%1)")
                      .arg(marks(emptied.size())),
                  QVariantList{key} + emptied, caller);
    const QStringList keys{QStringLiteral("IDNum"), QStringLiteral("DiagID")};
    // The upsert names only the text and the code, so the operation details of an existing row are
    // left as they are. It is built once and run for each line still to be written.
    const QString upsert =
        c.dialect().upsert(QStringLiteral("Medicare.tbMedDiagnosis"),
                           keys + QStringList{QStringLiteral("Diagnosis"), QStringLiteral("ICDCode")}, keys);
    for (const DiagnosisText& line : lines)
        if (written.contains(line.diagId)) c.execute(upsert, {key, line.diagId, line.diagnosis, line.icdCode}, caller);
    return details;
}

}  // namespace database::claimentry

namespace database::procedures {

namespace {

using namespace database::claimentry;

// One doctor of the claim from the specialization doctors grid: key, code, services, date,
// actual, PhilHealth and patient fees, order, type.
db::Recordset Medic_SaveDoctors(db::Connection& c, const db::ProcArgs& a) {
    // The grid supplies no name, PhilHealth number, TIN or surgeon's operation date, so those
    // fields, and rankKnown, keep the defaults of DoctorRow.
    DoctorRow row;
    row.code = a.text(1);
    row.services = a.text(2);
    row.datePerformed = a.dateTime(3).date();  // a date value, or a date text
    row.actualPF = a.money(4);
    row.philHealthPF = a.money(5);
    row.patientPF = a.money(6);
    row.order = a.integer(7);
    row.type = a.text(8).trimmed();
    // A blank type becomes a physician, the same fallback as in typeOfSpecialization.
    if (row.type.isEmpty()) row.type = QStringLiteral("P");
    saveDoctor(c, a.text(0), row);
    return db::noRows();
}

// Diagnosis rows 1 to 20 of the claim: key, then 20 texts, 20 ICD-10 codes, 20 RVS codes,
// 20 related procedures, 20 dates of operation and 20 lateralities.
db::Recordset Medic_SaveDiagnosis_New(db::Connection& c, const db::ProcArgs& a) {
    const QString key = a.text(0).trimmed();
    // The arguments come in blocks of 20, one block per column, after the key at 0. Row 3 thus
    // reads arguments 3, 23, 43, 63, 83 and 103, and the last one used is 120. All six columns are
    // given, so a wholly blank row removes the stored one.
    for (int r = 1; r <= 20; ++r) {
        DiagnosisColumns row;
        row.diagnosis = a.text(r);
        row.icdCode = a.text(20 + r);
        row.rvsCode = a.text(40 + r);
        row.relatedOperation = a.text(60 + r);
        row.dateOfOperation = a.text(80 + r);
        // Only the first character is kept: "Left" is stored as "L".
        row.laterality = a.text(100 + r).trimmed().left(1);
        saveDiagnosis(c, key, r, row);
    }
    return db::noRows();
}

// Empties the user's actual-charge work rows of the claim: key, user.
db::Recordset Medic_CreateTempTable(db::Connection& c, const db::ProcArgs& a) {
    // The user is part of the condition, so another user's work rows for the same claim stay.
    c.execute(QStringLiteral("DELETE FROM REPORTS.rpt_ChargeWork WHERE IDNum = ? AND UserID = ?"),
              {a.text(0).trimmed(), a.text(1).trimmed()}, QStringLiteral("Medic_CreateTempTable"));
    return db::noRows();
}

// The billing lines of the claim as the user's work rows, each with its charge category
// (database::chargecategory).
void prepareCharges(db::Connection& c, const QString& key, const QString& user, const QString& billTable,
                    const QString& caller) {
    // The delete and the insert share one transaction, so a failing insert does not leave the user
    // without the earlier work rows.
    db::Transaction t(c, caller);
    // Clearing first keeps a repeated run from listing each billing line twice.
    c.execute(QStringLiteral("DELETE FROM REPORTS.rpt_ChargeWork WHERE IDNum = ? AND UserID = ?"), {key, user}, caller);
    // The outer join keeps billing lines whose revenue code is not in the master; their location
    // and description are Null. All three texts go through one arg call, so a "%1" inside an
    // inserted piece is not replaced in turn. The user is bound first because its place stands in
    // the SELECT, ahead of the WHERE. The table name enters as text and must be a constant, as
    // both callers pass.
    c.execute(
        QStringLiteral(
            "INSERT INTO REPORTS.rpt_ChargeWork (IDNum, UserID, TransDate, RevenueID, ItemID, RefNum, "
            "LocationID, Description, Quantity, Amount, Position) "
            "SELECT b.IDNum, ?, %1, b.RevenueID, b.ItemID, b.RefNum, r.LocationID, r.ItemName, b.Quantity, b.Amount, "
            "%3 FROM %2 b LEFT OUTER JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
            "WHERE b.IDNum = ?")
            .arg(c.dialect().serverNow(), billTable, chargecategory::sql()),
        {user, key}, caller);
    t.commit();
}

// The in-patient billing lines of the claim as the user's work rows: key, user.
db::Recordset Medic_AutoComputeCharges(db::Connection& c, const db::ProcArgs& a) {
    prepareCharges(c, a.text(0).trimmed(), a.text(1).trimmed(), QStringLiteral("Billing.tbBillDailyBill"),
                   QStringLiteral("Medic_AutoComputeCharges"));
    return db::noRows();
}

// The out-patient billing lines of the claim as the user's work rows: key, user.
db::Recordset Medic_AutoComputeChargesOP(db::Connection& c, const db::ProcArgs& a) {
    // Fills the same work table as the in-patient procedure, so running either one replaces what
    // the other prepared for that claim and user.
    prepareCharges(c, a.text(0).trimmed(), a.text(1).trimmed(), QStringLiteral("Billing.tbBillOPDailyOut"),
                   QStringLiteral("Medic_AutoComputeChargesOP"));
    return db::noRows();
}

}  // namespace

// Procedures are registered by name and read their arguments by position, so a change to a name or
// to the argument order must be made at the callers too.
void registerClaimEntry(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_SaveDoctors"), Medic_SaveDoctors);
    r.add(QStringLiteral("Medic_SaveDiagnosis_New"), Medic_SaveDiagnosis_New);
    r.add(QStringLiteral("Medic_CreateTempTable"), Medic_CreateTempTable);
    r.add(QStringLiteral("Medic_AutoComputeCharges"), Medic_AutoComputeCharges);
    r.add(QStringLiteral("Medic_AutoComputeChargesOP"), Medic_AutoComputeChargesOP);
}

}  // namespace database::procedures
