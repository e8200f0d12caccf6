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

namespace database::members {}  // namespace database::members
