// Report work rows and statistics: the payment-status rows (Medicare.Medic_Underpaid), the statistics and
// mandatory-report tables, the print register and the REPORTS work tables. The statements that read and write them, as
// named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <QDateTime>
#include <optional>
#include <utility>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::reportrows {

/// Removes the saved statistics report of the period (tbMedStatisticsReport).
void deleteStatistics(db::Connection& c, const QDate& start, const QDate& end, const QString& caller);
/// Whether a statistics report of the period is saved (its rows of the letter 'B').
bool hasStatistics(db::Connection& c, const QDate& start, const QDate& end, const QString& caller);

/// The newborn counts of the mandatory report (Medic_NewBornMandatory) of the month of that day (the
/// first row dated in it): NHIP and NONNHIP as stored; none without a row.
std::optional<std::pair<QVariant, QVariant>> newbornCounts(db::Connection& c, const QDate& month,
                                                           const QString& caller);

/// Whether the summary of monthly activities of the month starting then was generated
/// (Medic_SummaryMonthlyActivities).
bool monthlySummaryExists(db::Connection& c, const QDate& startMonth, const QString& caller);

/// Empties the quality-objective rows (Medicare.tbmedQO), locking the table first where the engine
/// needs it so that a second generation waits for the transaction holding it.
void clearQualityObjectives(db::Connection& c, const QString& caller);

/// The user's rows of the payments-by-patient list (Medicare.Medic_Underpaid): `IDNum`, `PatientName`,
/// `HospitalClaim`, `Payments`, `Balance`, `Confinement`, `MemberNumber`, by patient name and key.
db::Recordset underpaidRows(db::Connection& c, const QString& user);

/// Adds a row to the print register (Medicare.tbMedPrintRegister): the claim, the form printed, who printed
/// it, at the server's time.
void registerPrint(db::Connection& c, const QString& idNum, const QString& formId, const QString& printedBy,
                   const QString& caller);

}  // namespace database::reportrows
