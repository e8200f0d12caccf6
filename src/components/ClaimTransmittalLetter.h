// The claim store's transmittal-letter call.
#pragma once

#include <QString>

namespace comp::claimletters {

/// Clears the employee's reprint staging of a transmittal date (`Medicare.tbMedTransmittal` rows
/// marked as reprint), so that each transmittal letter shows only the claims staged for it; the
/// letter commands call it before they stage the claims and again after the letter has closed.
/// `transDate` is "mm/dd/yyyy"; a text that is not a date clears nothing.
void refreshTransmittalLetter(const QString& employeeCode, const QString& transDate);

}  // namespace comp::claimletters
