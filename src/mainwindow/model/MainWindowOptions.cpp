// The main window's options of each client: the one place that reads the client code for them.
#include "MainWindowOptions.h"

#include "ClientOptions.h"

namespace mainwindow {

MainWindowOptions mainWindowOptions(const QString& client) {
    MainWindowOptions o;
    o.dataEntryOnEveryList = clientIn(client, {"YV"});
    o.computeWithoutForm1 = clientIn(client, {"PEL"});
    o.yearlyConfinementLimit = clientIn(client, {"ZEH"});
    o.emergencyVisitsAsConfinements = clientIn(client, {"RAVO"});
    o.directFilerPayments = clientIn(client, {"ZUH"});
    o.newPartsOnSecondViewer = clientIn(client, {"TIRB"});
    o.olderBlankPartFive = !clientIn(client, {"TANOK"});
    o.rightsEditorByPassword = clientIn(client, {"WAM", "BELNIQ", "TUVO", "RAVO"});
    o.slashingMenu = clientIn(client, {"TUVO"});
    o.creditMemoPrint = clientIn(client, {"RAVO"});
    return o;
}

const MainWindowOptions& mainWindowOptions() { return optionsOfClient<MainWindowOptions>(&mainWindowOptions); }

}  // namespace mainwindow
