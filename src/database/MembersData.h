// Members and their claims' Claim Form 1: the form row (Medicare.tbMedForm1), members (tbMedMember), employers
// (tbMedEmployer), the patient's relation (tbMedRelationship), confinements in other hospitals (tbPHICOtherHospital)
// and the quality-objective trail (tbQualityObjective). The statements that read and write them, as named functions
// with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::members {

/// Writes the cancellation of the claim's Claim Form 1 to its quality-objective trail (Remarks, CancelForm1 "1"
/// when cancelled, "0" when restored).
void setQualityObjectiveCancel(db::Connection& c, const QString& key, const QString& remarks, bool cancelled,
                               const QString& caller);

/// Cancels the claim's Claim Form 1 (Cancelled "1") with the remarks, the user and the server's time.
void cancelForm1(db::Connection& c, const QString& key, const QString& remarks, const QString& user,
                 const QString& caller);

/// Restores the claim's cancelled Claim Form 1 (Cancelled "0", no remarks) with the user and the server's time.
void restoreForm1(db::Connection& c, const QString& key, const QString& user, const QString& caller);

}  // namespace database::members
