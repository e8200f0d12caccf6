// The main window's options of each client: the one place that reads the client code for them.
#include "MainWindowOptions.h"

#include "ClientOptions.h"
#include "Globals.h"

namespace mainwindow {

MainWindowOptions mainWindowOptions(const QString& client) {
    MainWindowOptions o;
    o.dataEntryOnEveryList = isClient(client, {"YV"});
    o.computeWithoutForm1 = isClient(client, {"PEL"});
    o.yearlyConfinementLimit = isClient(client, {"ZEH"});
    o.emergencyVisitsAsConfinements = isClient(client, {"RAVO"});
    o.directFilerPayments = isClient(client, {"ZUH"});
    o.newPartsOnSecondViewer = isClient(client, {"TIRB"});
    o.olderBlankPartFive = !isClient(client, {"TANOK"});
    o.rightsEditorByPassword = isClient(client, {"WAM", "BELNIQ", "TUVO", "RAVO"});
    o.slashingMenu = isClient(client, {"TUVO"});
    o.creditMemoPrint = isClient(client, {"RAVO"});
    return o;
}

const MainWindowOptions& mainWindowOptions() { return optionsForClient<MainWindowOptions>(&mainWindowOptions); }

}  // namespace mainwindow
