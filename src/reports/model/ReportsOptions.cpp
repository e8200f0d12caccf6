// The reports' options of each client: the one place that reads the client code for them.
#include "ReportsOptions.h"

#include "ClientOptions.h"

namespace reports {

ReportsOptions reportsOptions(const QString& client) {
    ReportsOptions o;
    if (clientIn(client, {"DORV"})) o.monthlySummarySigner = QStringLiteral("Hospital Administrator:");
    return o;
}

const ReportsOptions& reportsOptions() { return optionsOfClient<ReportsOptions>(&reportsOptions); }

}  // namespace reports
