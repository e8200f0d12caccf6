// The doctors of a claim (Medicare.tbMedDoctors) and their daily-discharge dates (tbMedicOutDischarges).
// The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::claimdoctors {

/// What the claim's doctors were paid: the sum of their `Payment` (0 without rows).
Money claimDoctorPayments(db::Connection& c, const QString& idNum);

/// What the doctors received under the receipt: the sum of their `Payment` (0 without rows).
Money receiptDoctorPayments(db::Connection& c, const QString& orNumber);

}  // namespace database::claimdoctors
