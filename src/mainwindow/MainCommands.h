// What the main window's commands use of subsystems that are not linked to it.
#pragma once

#include "ClaimForm2Hooks.h"

#include <QString>
#include <functional>

class QTabWidget;

namespace mainwindow {

/// Claim Form 2 printing, as the main window's print commands call it (core's procedures, shared with
/// the claim entry screens). The subsystem that prints Claim Form 2 installs them; while none is
/// installed the commands print nothing.
using ClaimForm2Printing = core::ClaimForm2Printing;
ClaimForm2Printing& claimForm2Printing();
/// Installs the main window's printouts that other screens call: Parts III and IV in the
/// all-case-rates format for a claim given by key; nothing while `pages` shows the Posted page.
void installClaimPrintouts(QTabWidget* pages);

}  // namespace mainwindow
