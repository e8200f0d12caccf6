// Builders of the reports window's tests: a logged-in clerk, the window opened through the host.
#pragma once

#include <QString>
#include <QStringList>

class frmReportList;

namespace reportsfixture {

/// A fresh program with a clerk "CLERK" logged in at the client `client` and the reports screens
/// registered.
void start(const QString& client = QStringLiteral("TEST"));
/// Opens the window through the host (its load step runs) and answers it.
frmReportList* open();
/// Installation rows ("188:True", stored as 1 or 0) replacing the seeded ones, and the clerk's rights rows.
void installationRows(const QStringList& rows);
void userRows(const QStringList& rows);
/// A row "True" for every number of the catalogue, in both tables.
void everythingAllowed();

}  // namespace reportsfixture
