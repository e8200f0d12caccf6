// Printing: Claim Form 2 filled, and filled and rendered to a PDF file; the batch printing list of Parts
// III and IV.
#pragma once

#include "BenchKit.h"

namespace bench {

Timed programClaimForm2();
Timed floorClaimForm2();
Timed programClaimForm2Pdf();
Timed floorClaimForm2Pdf();
/// An empty search (the claims computed today) or a name.
Timed programBatchPrintList(const QString& search);
Timed floorBatchPrintList(const QString& search);

}  // namespace bench
