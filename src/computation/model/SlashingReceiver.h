// What a slashing screen hands back to the computation screen that opened it: the computation grid's
// cells, its refresh box and the commands that viewing mode locks.
#pragma once

#include "CaseRateCore.h"

namespace computation {

/// The computation screens that open the slashing screens (a first-schedule, dated-rate or
/// all-case-rates screen, of an admission or of a visit).
enum class ComputationScreen { FirstSchedule, FirstScheduleVisit, Dated, DatedVisit, AllCaseRates, AllCaseRatesVisit };

/// Given by every computation screen that opens a slashing screen (the opener passes itself as the
/// slashing screen's `Receiver`). The slashing screen writes the drugs and X-ray/laboratory/others rows
/// while items are tagged and the TOTAL row when it closes, and sets the commands of the screen its
/// hand-back names when the opener is that screen; nothing else of the opener is reached.
class SlashingReceiver {
public:
    virtual ~SlashingReceiver() = default;
    /// Which computation screen the opener is: a slashing screen sets the commands of the screen its
    /// hand-back names only when the opener is that screen.
    virtual ComputationScreen slashingScreen() const = 0;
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
