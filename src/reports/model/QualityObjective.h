// The transmittal quality objective without widgets: the months of a period and their regeneration.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace db {
class Connection;
}

namespace qualityobjective {

/// The first day of each month of the start's year from the start's month number to the end's, in
/// order; the years and the days play no part (02/15/2011 to 04/03/2011: February, March and April
/// 2011; 02/15/2011 to 02/03/2011: February; 03/01/2010 to 05/31/2011: March to May 2010). None when
/// the end's month number is below the start's (11/10/2010 to 02/10/2011).
QList<QDate> months(const QDate& start, const QDate& end);

/// A month as the procedure takes it: the two-digit month, "/01/" and the year ("09/01/2011").
QString monthArgument(const QDate& month);

/// Regenerates the work table Medicare.tbmedQO for the months: empties it and has
/// MedicRep_GenerateQualityObjective fill it month by month, all in one transaction that holds the
/// table against a second generation until it ends (the table is shared). `done` is called after
/// each month with the number of months done. A failure rolls back: the table keeps what it held.
void regenerate(db::Connection& c, const QList<QDate>& months, const std::function<void(int)>& done,
                const QString& caller);

}  // namespace qualityobjective
