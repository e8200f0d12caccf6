// The case-type groups of the installations whose transmittals go by case type instead of member type.
#pragma once

#include <QString>

namespace database {

/// An SQL condition that the claim belongs to the case-type group of `code` (the case type's list
/// position plus one): "1" claims without operating room, "2" operating-room claims (an operating-room
/// record of the station or an operating-room charge; a member of type 5 only with a package), any other
/// code operating-room claims of a member of type 5 without a package. The statement names the claim
/// `A` (Medicare.tbMedPatient), its charges `C` (Medicare.tbMedClaim) and its saved computation `D`
/// (Medicare.tbMedActual), both joined to the claim; a claim without charges belongs to no group.
QString caseTypeGroupCondition(const QString& code);

}  // namespace database
