// A charge item's classification in Build_File.tbcoMedicareItem: the twelve columns its lists show and
// the one write that stores a coverage with a type or a category. The build-files library and the
// classification procedures both read and write through these.
#pragma once

#include <QString>
#include "Recordset.h"

namespace db {
class Connection;
}

namespace database::classification {

/// "SELECT <Code, Description and the ten X-marked flags M, NM, RB, PH, OT, OR, A, B, C, D> FROM
/// Build_File.tbcoMedicareItem i " (the items under the alias `i`), to be followed by joins or a WHERE.
QString listSelect();

/// A search text bound as a prefix of either case.
QString startsWith(const QString& text);

/// Marks the centre's item with `coverage` ('M' or 'N') and stores a type ("1"-"4") or a category
/// ("A"-"D") given in `classCode` (trimmed, either case); an empty code only marks. Another code is
/// refused (db::DbError) before anything is written.
void write(db::Connection& c, QChar coverage, const QString& centre, const QString& itemCode, const QString& classCode,
           const QString& caller);

/// Each other-revenue item (Build_File.tbCoOtherRevenue) with its non-Medicare compensable flag
/// (`OtherRevenueID`, `NM_Compensable`).
db::Recordset otherRevenueCompensable(db::Connection& c);

/// The section of the other-revenue item (`SectionID`); "" when there is no such item.
QString otherRevenueSection(db::Connection& c, const QString& itemCode);

/// The other section of the other-revenue item (`OtherSectionID`, "EQ" for equipment); "" when there is
/// no such item.
QString otherRevenueOtherSection(db::Connection& c, const QString& itemCode);

/// Stores whether the other-revenue item is compensable outside Medicare (`NM_Compensable` "Y" or "N").
void setOtherRevenueCompensable(db::Connection& c, const QString& itemCode, bool compensable);

/// The centre's items whose code or description begins with `text` (either case), by description, in the
/// columns of listSelect().
db::Recordset centreItems(db::Connection& c, const QString& centre, const QString& text, const QString& caller);

}  // namespace database::classification
