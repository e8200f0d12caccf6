// Transmittals: the Transmittal Report's claims of a date, the claim status list of a month and of a year,
// transmittal by batch, the claims ready for transmittal, the electronic claims file of a date.
#pragma once

#include "BenchKit.h"

namespace bench {

Timed programTransmittedList();
Timed floorTransmittedList();
/// The claims transmitted in the transmittal day's month, or (`year`) its year.
Timed programClaimStatus(bool year);
Timed floorClaimStatus(bool year);
Timed programBatchLists();
Timed floorBatchLists();
Timed programReadyClaims();
Timed floorReadyClaims();
Timed programClaimsFile();
Timed floorClaimsFile();

}  // namespace bench
