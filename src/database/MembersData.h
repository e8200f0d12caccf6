// Members and their claims' Claim Form 1: the form row (Medicare.tbMedForm1), members (tbMedMember), employers
// (tbMedEmployer), the patient's relation (tbMedRelationship), confinements in other hospitals (tbPHICOtherHospital)
// and the quality-objective trail (tbQualityObjective). The statements that read and write them, as named functions
// with typed arguments and results.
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

namespace database::members {

/// Whether the claim has its Claim Form 1 row (Medicare.tbMedForm1).
bool hasForm1(db::Connection& c, const QString& idNum);
/// The member number of the claim's Claim Form 1; "" when none.
QString memberNumber(db::Connection& c, const QString& idNum);
/// The patient's relation to the member (Medicare.tbMedRelationship, "" when Null); nullopt without a row.
std::optional<QString> relationship(db::Connection& c, const QString& idNum);

}  // namespace database::members
