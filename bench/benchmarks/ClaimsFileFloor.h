// The electronic claims file's floor: the day's rows read in one plain statement per list and the
// file's text made from them in plain code, without the program's claim rows, lists or writer.
#pragma once

#include "Session.h"

#include <QByteArray>
#include <QVariantList>

namespace bench {

/// The rows the file is made from: the claims of the day in the file's order, each list of all of them
/// ordered by claim.
struct ClaimsFileRows {
    PlainRows claims, diagnoses, doctors, caseRates, admissionDrugs, visitDrugs;
};

/// Reads the rows of the claims transmitted in `period` (its start and end as the program binds them).
ClaimsFileRows readClaimsFileRows(const QVariantList& period);

/// The file's bytes made from the rows: the same elements, attributes and values as the program's file
/// of every claim of a date (the settings' texts as the program takes them).
QByteArray claimsFileText(const ClaimsFileRows& rows);

}  // namespace bench
