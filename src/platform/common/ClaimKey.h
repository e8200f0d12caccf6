// The kind of a claim key (IDNum), read from its last character: the one rule that every lookup,
// procedure, list and print of the program follows.
#pragma once

#include <QString>

namespace claimkey {

/// The key as it is decided and looked up: without its leading and trailing blanks. A caller that
/// decides a key's kind and then reads the key's rows binds this form, so that " 1001" and "1001 "
/// find what "1001" finds.
inline QString normalized(const QString& key) { return key.trimmed(); }

/// True when the last character of the trimmed key is a digit 0-9: an in-patient confinement.
inline bool isInPatient(const QString& key) {
    const QString k = normalized(key);
    return !k.isEmpty() && k.back() >= QLatin1Char('0') && k.back() <= QLatin1Char('9');
}
/// True when the trimmed key ends in an upper-case "B": an out-patient visit.
inline bool isOutPatient(const QString& key) { return normalized(key).endsWith(QLatin1Char('B')); }
/// True when the trimmed key ends in an upper-case "D": a directly filed claim.
inline bool isDirectFiling(const QString& key) { return normalized(key).endsWith(QLatin1Char('D')); }

/// The out-patient key of a visit number: the number without its blanks, then "B".
inline QString outPatientKey(const QString& number) { return normalized(number) + QLatin1Char('B'); }
/// The direct-filing key made of a stem: the stem without its blanks, then "D".
inline QString directFilingKey(const QString& stem) { return normalized(stem) + QLatin1Char('D'); }

/// The hospital's admission table of a key: the in-patient table for a digit, the out-patient table
/// for anything else (a direct filing has no row in either).
inline QString admissionTable(const QString& key) {
    return isInPatient(key) ? QStringLiteral("Patient_Data.tbPatient") : QStringLiteral("Patient_Data.tbOutPatient");
}

/// The table that holds a key's confinement (HospNum, AdmDate, DcrDate): the in-patient table for a
/// digit, the out-patient table for "B", the claim's own row for "D" (a direct filing's admission is
/// kept there), the in-patient table for any other key.
inline QString confinementTable(const QString& key) {
    if (isOutPatient(key)) return QStringLiteral("Patient_Data.tbOutPatient");
    if (isDirectFiling(key)) return QStringLiteral("Medicare.tbMedPatient");
    return QStringLiteral("Patient_Data.tbPatient");
}

/// An SQL condition, for both engines, that `column` holds a direct-filing key (the same rule as
/// isDirectFiling: the last character of the trimmed key is an upper-case "D").
inline QString sqlIsDirectFiling(const QString& column) {
    return QStringLiteral("SUBSTR(TRIM(%1), LENGTH(TRIM(%1)), 1) = 'D'").arg(column);
}

/// An SQL condition, for both engines, that `column` holds an in-patient key (the same rule as
/// isInPatient: the last character of the trimmed key is a digit).
inline QString sqlIsInPatient(const QString& column) {
    return QStringLiteral("SUBSTR(TRIM(%1), LENGTH(TRIM(%1)), 1) BETWEEN '0' AND '9'").arg(column);
}

}  // namespace claimkey
