// Claim entry: a stored claim opened in the entry screens (all case rates, new format, old format, a long
// bill, a direct filing opened and saved), a member found by the number typed, Claim Form 1's member
// number typed, the member account's search and load.
#pragma once

#include "BenchKit.h"

namespace bench {

Timed programEntryOpen();
Timed floorEntryOpen();
Timed programEntryNewFormatOpen();
Timed floorEntryNewFormatOpen();
Timed programEntryOldFormatOpen();
Timed floorEntryOldFormatOpen();
Timed programDirectOpenSave();
Timed floorDirectOpenSave();
Timed programEntryOpenLongBill();
Timed floorEntryOpenLongBill();
Timed programMemberLookup();
Timed floorMemberLookup();
Timed programForm1Typing();
Timed floorForm1Typing();
Timed programMemberAccountSearch();
Timed floorMemberAccountSearch();
Timed programMemberAccountLoad();
Timed floorMemberAccountLoad();

}  // namespace bench
