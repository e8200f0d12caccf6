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

/// The total of the claim's doctors' actual fees (`ActualPF` of Medicare.tbMedDoctors); 0 without doctors.
Money actualPFTotal(db::Connection& c, const QString& key);

/// The claim's doctors' actual fees plus the doctors' charges (revenue "MD") of the admission's bill: the
/// in-patient daily bill (Billing.tbBillDailyBill), or the out-patient bill (tbBillOPDailyOut) when
/// `inPatientBill` is false.
Money actualPFWithBilling(db::Connection& c, const QString& key, bool inPatientBill);

}  // namespace database::claimdoctors
