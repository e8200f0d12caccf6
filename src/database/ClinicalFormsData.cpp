// A claim's clinical forms.
#include "ClinicalFormsData.h"

#include "Connection.h"
#include "Formats.h"
#include "Recordset.h"

namespace database::clinical {

// Reads and writes a claim's Claim Form 4: one row of texts and a numbered list of ward-course
// lines, both keyed by IDNum. The two readers turn rows into plain structs and the two writers
// bind struct fields back into statements, with all state held in the database. The texts are
// upserted as one row, while the course is deleted and inserted again as a whole.
std::optional<Cf4Texts> cf4Texts(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT ChiefComplaint, HistoryOfIllness, PertinentFindings FROM Medicare.tbMedCF4 WHERE IDNum = ?"),
        {idNum}, QStringLiteral("frmCF4Entry.loadScreen"));
    if (rs.isEmpty()) return std::nullopt;
    return Cf4Texts{rs.text(QStringLiteral("ChiefComplaint")), rs.text(QStringLiteral("HistoryOfIllness")),
                    rs.text(QStringLiteral("PertinentFindings"))};
}

// IDNum alone is the upsert's key, so a claim has one row here. The bound values follow the column
// list position by position, so a new column needs its value at the same place in both lists.
void writeCf4Texts(db::Connection& c, const QString& idNum, const QString& stationId, const Cf4Texts& texts,
                   const QString& encodedBy, const QDateTime& encodedAt, const QString& caller) {
    c.execute(
        c.dialect().upsert(QStringLiteral("Medicare.tbMedCF4"),
                           {QStringLiteral("IDNum"), QStringLiteral("StationID"), QStringLiteral("ChiefComplaint"),
                            QStringLiteral("HistoryOfIllness"), QStringLiteral("PertinentFindings"),
                            QStringLiteral("EncodedBy"), QStringLiteral("EncodedDate")},
                           {QStringLiteral("IDNum")}),
        {idNum, stationId, texts.chiefComplaint, texts.historyOfIllness, texts.pertinentFindings, encodedBy, encodedAt},
        caller);
}

QList<Cf4CourseLine> cf4Course(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT CourseDate, DoctorsAction FROM Medicare.tbMedCF4Course WHERE IDNum = ? ORDER BY OrderNum"),
                {idNum}, QStringLiteral("frmCF4Entry.loadScreen"));
    // OrderNum only sorts the rows and is not handed back; the position in the list carries the
    // order. The indexes 0 and 1 follow the SELECT's column order.
    QList<Cf4CourseLine> lines;
    for (int r = 0; r < rs.rowCount(); ++r)
        lines << Cf4CourseLine{db::Recordset::toDateTime(rs.at(r, 0)), db::Recordset::toText(rs.at(r, 1))};
    return lines;
}

void replaceCf4Course(db::Connection& c, const QString& idNum, const QList<Cf4CourseLine>& lines,
                      const QString& caller) {
    // The old lines go first, so a shorter list leaves no leftovers. An empty list simply clears
    // the claim's course.
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedCF4Course WHERE IDNum = ?"), {idNum}, caller);
    // OrderNum is the list position plus one: three lines are stored as 1, 2 and 3, which is the
    // order cf4Course sorts by.
    for (int i = 0; i < lines.size(); ++i)
        c.execute(QStringLiteral("INSERT INTO Medicare.tbMedCF4Course (IDNum, OrderNum, CourseDate, DoctorsAction) "
                                 "VALUES (?, ?, ?, ?)"),
                  {idNum, i + 1, dates::toDb(lines[i].date), lines[i].action}, caller);
}

}  // namespace database::clinical
