// The rights of the main window's commands.
#include "CommandRights.h"

#include "Globals.h"

namespace rights {

// Answers a command from one flag of the global settings, read anew at each call, so a changed
// flag counts from the next question on.
bool mayUse(Command command) {
    const Globals& s = g();
    switch (command) {
        case Command::DataEntry:
            return s.AllowDataEntry;
        case Command::AutomaticComputation:
            return s.AllowAutoCompute;
        case Command::Form1Entry:
            return s.AllowForm1Entry;
        case Command::PHICReceivedTagging:
            return s.AllowPHICReceivedTagging;
        case Command::PaymentEntry:
            return s.AllowPaymentEntry;
        case Command::ReasonUnderpayment:
            return s.AllowReasonUnderpayment;
        case Command::StatementOfAccount:
            return s.AllowSOA;
        case Command::PartsThreeAndFour:
            return s.AllowForm3;
        case Command::ClaimForm2:
            return s.AllowForm2;
        case Command::TransmittalReport:
            return s.AllowTransmittalReport;
        case Command::FeeUpdate:
            return s.AllowFeeUpdate;
    }
    // Reached only by a value that matches no case, which is refused. As the switch has no
    // default, a compiler can warn about an enumerator left out.
    return false;
}

}  // namespace rights
