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

// The claim's flags of Medicare.tbMedPatient, each Null read as false and false without a row.
/// The claim's cash medicines flag (isCashMeds).
bool isCashMeds(db::Connection& c, const QString& idNum);
/// Whether the claim is filed (isFiled).
bool isFiled(db::Connection& c, const QString& idNum);
/// Whether the insurer denied the claim's payment (PaymentDenied).
bool isPaymentDenied(db::Connection& c, const QString& idNum);
/// Whether the claim is tagged as returned to the hospital (isTagRTH).
bool isTaggedRTH(db::Connection& c, const QString& idNum);
/// Whether the claim's Claim Form 2 has been printed (isForm2Printed).
bool isForm2Printed(db::Connection& c, const QString& idNum);
/// Whether the claim has been transmitted (a TransDate is stored).
bool isTransmitted(db::Connection& c, const QString& idNum);
/// The date the insurer received the claim (PHICReceived): nullopt without a row, invalid when not yet.
std::optional<QDateTime> phicReceived(db::Connection& c, const QString& idNum);
/// The claim's tracking number; "" when none.
QString trackingNumber(db::Connection& c, const QString& idNum);

}  // namespace database::claims
