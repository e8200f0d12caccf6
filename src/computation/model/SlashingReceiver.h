// What a slashing screen hands back to the computation screen that opened it: the computation grid's
// cells, its refresh box and the commands that viewing mode locks.
#pragma once

#include "CaseRateCore.h"

namespace computation {

/// Given by every computation screen that opens a slashing screen (the opener passes itself as the
/// slashing screen's `Receiver`). The slashing screen writes the drugs and X-ray/laboratory/others rows
/// while items are tagged and the TOTAL row when it closes; nothing else of the opener is reached.
class SlashingReceiver {
public:
    virtual ~SlashingReceiver() = default;
    /// The computation grid (`geCompute`): row 0 the heading, column 0 the category.
    virtual CellTable& slashingCells() = 0;
    /// Redraws the computation grid after the slashing screen wrote into it.
    virtual void refreshSlashingCells() = 0;
    /// Clears the refresh box (`chkRecompute`) without running its handler's work.
    virtual void clearSlashingRefresh() = 0;
    /// Viewing mode: the opener's Save, Distribute and Part 3 and 4 commands are disabled.
    virtual void lockAfterSlashingView() = 0;
    /// The opener's commands that the per-user slashing screens enable or disable one by one.
    enum class Command { Save, Part34 };
    virtual void setSlashingCommand(Command which, bool enabled) = 0;
};

}  // namespace computation
