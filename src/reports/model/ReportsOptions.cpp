// The reports' options of each client: the one place that reads the client code for them.
#include "ReportsOptions.h"

#include "ClientOptions.h"
#include "Globals.h"

namespace reports {

ReportsOptions reportsOptions(const QString& client) {
    ReportsOptions o;
    if (isClient(client, {"DORV"})) o.monthlySummarySigner = QStringLiteral("Hospital Administrator:");
    return o;
}

const ReportsOptions& reportsOptions() { return optionsForClient<ReportsOptions>(&reportsOptions); }

}  // namespace reports
