// A claim's charges: its charge breakdown (Medicare.tbMedClaim), the insurer's share per bill item (tbMedSOA), the
// hospital's billing (the Billing tables) and the charge work rows (Medic_DumpCharges, Medic_DumpTable,
// REPORTS.rpt_ChargeWork). The statements that read and write them, as named functions with typed arguments and
// results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::charges {

/// The dialysis sessions of the admission: the quantity of its stock-card issues (Inventory.TBINVSTOCKCARD) of
/// revenue "KS" (the issuing location's revenue, else the issue's own), outside a package, not cancelled and
/// not of the operating room, anaesthesia or catheterisation ("OR", "AS", "CC", "AC" references); nullopt
/// when there is none.
std::optional<double> sessionCount(db::Connection& c, const QString& key);

/// The blood bags billed to the admission: the quantity of its laboratory charges (revenue "LB") of a blood-bag
/// exam (MedicareType "2" of Build_File.tbCoLabExam), from the in-patient daily bill or, when `inPatientBill`
/// is false, the out-patient bill; nullopt when there is none.
std::optional<double> bloodBagCount(db::Connection& c, const QString& key, bool inPatientBill);

/// Whether the admission's bill (in-patient or out-patient as for bloodBagCount) holds an emergency charge
/// (revenue "EA" or "EC").
bool hasEmergencyCharges(db::Connection& c, const QString& key, bool inPatientBill);

/// Whether either bill of the admission holds a blood component (the laboratory items of blood components).
bool hasBloodComponent(db::Connection& c, const QString& key);

}  // namespace database::charges
