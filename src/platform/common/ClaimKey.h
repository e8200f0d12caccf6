// The kind of a claim key, read from its last character as the lookups do.
#pragma once

#include <QString>

namespace claimkey {

/// True when the key's last character is a digit 0-9: an in-patient confinement (the test is exact
/// and the key is not trimmed first).
inline bool isInPatient(const QString& key) {
    return !key.isEmpty() && key.back() >= QLatin1Char('0') && key.back() <= QLatin1Char('9');
}
/// True when the key ends in an upper-case "B": an out-patient visit.
inline bool isOutPatient(const QString& key) { return key.endsWith(QLatin1Char('B')); }
/// True when the key ends in an upper-case "D": a directly filed claim.
inline bool isDirectFiling(const QString& key) { return key.endsWith(QLatin1Char('D')); }

/// The admission table the lookups read for a key: the in-patient table for a digit, the
/// out-patient table for anything else.
inline QString admissionTable(const QString& key) {
    return isInPatient(key) ? QStringLiteral("Patient_Data.tbPatient") : QStringLiteral("Patient_Data.tbOutPatient");
}

}  // namespace claimkey
