// What differs between the hospitals in the reports menu and its dialogs: read once from the client
// code into named options.
#pragma once

#include <QString>

namespace reports {

struct ReportsOptions {
    /// The caption of the monthly summary's signer.
    QString monthlySummarySigner = QStringLiteral("Medical Director:");
};

/// The options of a client code.
ReportsOptions reportsOptions(const QString& client);
/// The options of the installation's client (made once per client code).
const ReportsOptions& reportsOptions();

}  // namespace reports
