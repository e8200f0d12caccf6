// What the main window's commands use of subsystems that are not linked to it.
#pragma once

#include <QString>
#include <functional>

namespace mainwindow {

/// Claim Form 2 printing, as the main window's print commands call it. The subsystem that prints
/// Claim Form 2 installs the two procedures; while none is installed the commands print nothing.
struct ClaimForm2Printing {
    /// PrintClaimForm2(claim key, layout number, hide-doctor flag): prints the claim's Claim Form 2.
    std::function<void(const QString& idNum, int formatType, bool hideDoctor)> PrintClaimForm2;
    /// PrintBlankForm(kind): the blank form of that kind (4: blank Parts IV and V).
    std::function<void(int kind)> PrintBlankForm;
};
ClaimForm2Printing& claimForm2Printing();

}  // namespace mainwindow
