// A claim and its confinement: the claim row (Medicare.tbMedPatient), its confinement details (tbMedConfinementInfo)
// and the older claim table (tbMedicare). The statements that read and write them, as named functions with typed
// arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::claims {

/// The claim's flags of Medicare.tbMedPatient (Null read as false); false without a row.
bool isCashMeds(db::Connection& c, const QString& idNum);
bool isFiled(db::Connection& c, const QString& idNum);
bool isPaymentDenied(db::Connection& c, const QString& idNum);
bool isTaggedRTH(db::Connection& c, const QString& idNum);
bool isForm2Printed(db::Connection& c, const QString& idNum);
/// Whether the claim has been transmitted (a TransDate is stored).
bool isTransmitted(db::Connection& c, const QString& idNum);
/// The date the insurer received the claim (PHICReceived): nullopt without a row, invalid when not yet.
std::optional<QDateTime> phicReceived(db::Connection& c, const QString& idNum);
/// The claim's tracking number; "" when none.
QString trackingNumber(db::Connection& c, const QString& idNum);

}  // namespace database::claims
