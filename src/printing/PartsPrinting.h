// Parts III and IV of a claim as the page chooser and the batch printing windows print them: the
// report viewer opened on a number, a print watched, and the claim's print count.
#pragma once

#include <QString>
#include <QVariantMap>

namespace printing {

/// Opens the report viewer modally on report `number` with the values and answers whether a print
/// of the report went through while it was open (a print that failed, or none, answers false).
bool showReportWatched(int number, QVariantMap values);

/// Parts III and IV after a Claim Form 2 page (option `secondSheetAndParts`): the claim's charge work rows for the user
/// who computed it, then report 2 type 1 (first case-rate kind "4") or report 61, watched. Answers
/// whether it was printed.
bool showPartsIIIandIVWatched(const QString& idNum);

/// Counts the claim's Parts III and IV printed: its computation's CountPrinting becomes 1.
void markPartsPrinted(const QString& idNum);

/// Refreshes the claim's charge work rows for the user who computed it (the work table, then the
/// in-patient or out-patient charges), as the Parts III and IV report reads them.
void prepareClaimCharges(const QString& idNum, const QString& user);

}  // namespace printing
