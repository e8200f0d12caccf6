// The claim store's transmittal-letter call.
#pragma once

#include <QString>

namespace comp::claimletters {

/// Prepares the employee's transmittal letter: the letter lists the employee's letter rows (the
/// staging rows of `Medicare.Medic_DumpTransmittal` that carry the employee's code, and the reprint
/// rows of `Medicare.tbMedTransmittal` of the date), so that each letter shows only the claims put on
/// it. The letter commands call it before they put their claims on the letter and again after the
/// letter has closed: it takes the employee's staging rows off the letter (the claims stay staged) and
/// clears the employee's reprint rows of the date. `transDate` is "mm/dd/yyyy"; a text that is not a
/// date clears no reprint row.
void refreshTransmittalLetter(const QString& employeeCode, const QString& transDate);

}  // namespace comp::claimletters
