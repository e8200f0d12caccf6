// What differs between the hospitals in the main window's lists, commands and menu: read once from the
// client code into named options, which the window asks.
#pragma once

#include <QString>

namespace mainwindow {

struct MainWindowOptions {
    /// PhilHealth Data Entry works on every list (else on the Computed and Posted lists only).
    bool dataEntryOnEveryList = false;
    /// Automatic Computation needs no Claim Form 1: it is enabled on the In-Patient and Out-Patient
    /// lists without one, and the Discharge list does not ask for it.
    bool computeWithoutForm1 = false;
    /// The insurer's 45 days a year stop Automatic Computation (else they are only asked).
    bool yearlyConfinementLimit = false;
    /// An out-patient visit with an emergency-room record is computed on the in-patient screens.
    bool emergencyVisitsAsConfinements = false;
    /// Payment Entry takes direct filers too.
    bool directFilerPayments = false;
    /// The new-format Parts III and IV print through the second viewer's report 26.
    bool newPartsOnSecondViewer = false;
    /// The older blank Part V prints (Part V blank and Parts IV and V blank before the forms date).
    bool olderBlankPartFive = true;
    /// The rights editor opens after the password dialog (else after the user's own rights check).
    bool rightsEditorByPassword = false;
    bool slashingMenu = false;     // the Slashing menu item is shown
    bool creditMemoPrint = false;  // the credit-memo print button is shown
};

/// The options of a client code.
MainWindowOptions mainWindowOptions(const QString& client);
/// The options of the installation's client (made once per client code).
const MainWindowOptions& mainWindowOptions();

}  // namespace mainwindow
