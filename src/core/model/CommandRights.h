// Which right each command of the main window needs: the one rule the main window's toolbar and items
// and every notice or list window that leads to the same command follow.
#pragma once

namespace rights {

/// The main window's commands that follow a right flag (the flags the user's rights rows set, with
/// the MenuIDs of their items). A window that offers one of them as a button of its own enables it
/// with mayUse() of the same command.
enum class Command {
    DataEntry,             // "Data Entr&y" (1): claim data entry, direct filing, deleting a direct filing
    AutomaticComputation,  // 4
    Form1Entry,            // 6
    PHICReceivedTagging,   // 9
    PaymentEntry,          // 13
    ReasonUnderpayment,    // 19
    StatementOfAccount,    // 22
    PartsThreeAndFour,     // "Form III and IV" (25): prints Parts III and IV and marks them printed
    ClaimForm2,            // 28
    TransmittalReport,     // 37
    FeeUpdate,             // no item: nothing grants it
};

/// True when the logged-in user holds the right the command needs (the flag its rights row set at
/// start-up, at Lock or at the rights editor's save).
bool mayUse(Command command);

}  // namespace rights
