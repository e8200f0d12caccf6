// The program's screens, registered as main() registers them.
#include "EveryScreen.h"

#include "Components.h"
#include "ComputationScreens.h"
#include "EntryScreens.h"
#include "MasterfilesScreens.h"
#include "PaymentsScreens.h"
#include "Screens.h"
#include "TransmittalScreens.h"
#include "frmMedicare.h"
#include "frmView.h"

namespace screenstest {

void registerEveryScreen() {
    core::registerScreens();
    masterfiles::registerScreens();
    comp::registerScreens();
    mainwindow::registerScreens();
    printing::registerScreens();
    entry::registerScreens();
    computation::registerScreens();
    transmittal::registerScreens();
    payments::registerScreens();
}

}  // namespace screenstest
