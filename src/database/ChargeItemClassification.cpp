// A charge item's classification: its list columns and its write.
#include "ChargeItemClassification.h"

#include "Connection.h"
#include "DbError.h"
#include "Recordset.h"

#include <QVariantList>

namespace database::classification {

namespace {
// Both arguments are pasted into the SQL text, not bound, so they must be constants of the code,
// as in listSelect(). A null column fails the comparison and falls to the ELSE, giving an empty
// mark rather than null.
QString flag(const char* column, const char* value) {
    return QStringLiteral("CASE WHEN i.%1 = '%2' THEN 'X' ELSE '' END")
        .arg(QLatin1String(column), QLatin1String(value));
}
}  // namespace

// Each group of marks tests one column, so a row carries at most one X among M and NM, one among
// RB, PH, OT and OR, and one among A to D. The aliases are quoted because OR is an SQL keyword.
// The text ends in a space so that a caller can append its WHERE directly.
QString listSelect() {
    return QStringLiteral("SELECT i.ItemID AS \"Code\", COALESCE(i.Description, '') AS \"Description\", ") +
           flag("Coverage", "M") + QStringLiteral(" AS \"M\", ") + flag("Coverage", "N") +
           QStringLiteral(" AS \"NM\", ") + flag("MedicareType", "1") + QStringLiteral(" AS \"RB\", ") +
           flag("MedicareType", "2") + QStringLiteral(" AS \"PH\", ") + flag("MedicareType", "3") +
           QStringLiteral(" AS \"OT\", ") + flag("MedicareType", "4") + QStringLiteral(" AS \"OR\", ") +
           flag("Category", "A") + QStringLiteral(" AS \"A\", ") + flag("Category", "B") +
           QStringLiteral(" AS \"B\", ") + flag("Category", "C") + QStringLiteral(" AS \"C\", ") +
           flag("Category", "D") + QStringLiteral(" AS \"D\" FROM Build_File.tbcoMedicareItem i ");
}

// Raises only the text to upper case, so the column it is compared with must go through UPPER()
// too, as in centreItems(): "ab" becomes "AB%". An empty text becomes "%", which there lists all
// the centre's items.
QString startsWith(const QString& text) { return text.toUpper() + QLatin1Char('%'); }

// Builds the SET list and its parameters in step. A type leaves the stored category as it was and
// the reverse: "b" writes Coverage and Category 'B' and does not touch MedicareType.
void write(db::Connection& c, QChar coverage, const QString& centre, const QString& itemCode, const QString& classCode,
           const QString& caller) {
    const QString code = classCode.trimmed().toUpper();
    QString sql = QStringLiteral("UPDATE Build_File.tbcoMedicareItem SET Coverage = ?");
    QVariantList params{QString(coverage)};
    // The size test is needed because strings are compared: "12" sorts between "1" and "4" and
    // would pass the range alone.
    if (code.size() == 1 && code >= QLatin1String("1") && code <= QLatin1String("4")) {
        sql += QStringLiteral(", MedicareType = ?");
        params << code;
    } else if (code.size() == 1 && code >= QLatin1String("A") && code <= QLatin1String("D")) {
        sql += QStringLiteral(", Category = ?");
        params << code;
    } else if (!code.isEmpty()) {
        throw db::DbError(caller + QStringLiteral(": invalid classification code"));
    }
    // Placeholders are bound by position, so the WHERE values go in last, after the optional type
    // or category.
    params << centre << itemCode.trimmed();
    c.execute(sql + QStringLiteral(" WHERE Centre = ? AND ItemID = ?"), params, caller);
}

// Reads the whole table without an ORDER BY, so rows must be matched by OtherRevenueID, not by
// position.
db::Recordset otherRevenueCompensable(db::Connection& c) {
    return c.query(QStringLiteral("SELECT OtherRevenueID, NM_Compensable FROM Build_File.tbCoOtherRevenue"), {},
                   QStringLiteral("frmBuildFiles.LoadList"));
}

QString otherRevenueSection(db::Connection& c, const QString& itemCode) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT SectionID FROM Build_File.tbCoOtherRevenue WHERE OtherRevenueID = ?"),
                {itemCode}, QStringLiteral("frmBuildFiles.InsertLogs"));
    return rs.isEmpty() ? QString() : db::Recordset::toText(rs.at(0, 0));
}

QString otherRevenueOtherSection(db::Connection& c, const QString& itemCode) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT OtherSectionID FROM Build_File.tbCoOtherRevenue WHERE OtherRevenueID = ?"),
                {itemCode}, QStringLiteral("frmBuildFiles.CheckRevenueID"));
    return rs.isEmpty() ? QString() : db::Recordset::toText(rs.at(0, 0));
}

void setOtherRevenueCompensable(db::Connection& c, const QString& itemCode, bool compensable) {
    c.execute(QStringLiteral("UPDATE Build_File.tbCoOtherRevenue SET NM_Compensable = ? WHERE OtherRevenueID = ?"),
              {compensable ? QStringLiteral("Y") : QStringLiteral("N"), itemCode},
              QStringLiteral("frmBuildFiles.flexMSHList_Click"));
}

// The search text is bound twice, once for the code and once for the description; either match is
// enough. ItemID breaks ties between equal descriptions, which keeps the list order steady.
db::Recordset centreItems(db::Connection& c, const QString& centre, const QString& text, const QString& caller) {
    return c.query(
        listSelect() + QStringLiteral("WHERE i.Centre = ? AND (UPPER(i.ItemID) LIKE ? OR "
                                      "UPPER(COALESCE(i.Description, '')) LIKE ?) ORDER BY i.Description, i.ItemID"),
        {centre, startsWith(text), startsWith(text)}, caller);
}

}  // namespace database::classification
