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

/// "Beginning date is greater than ending date." when the end is earlier than the start, else empty.
QString periodProblem(const QDate& start, const QDate& end);

/// The first day of every month from the start's month to the end's month, in order, across years
/// (02/15/2011 to 04/03/2011: February, March and April 2011); none when the end is before the start.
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
