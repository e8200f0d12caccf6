// Reports: the PhilHealth logbook (report 25), the mandatory monthly report, report 70 and the second
// viewer's report 28, and a report dialog run to a PDF file (the report dialogs' rows are in
// ReportDialogBenchmarks.cpp).
#pragma once

#include "BenchKit.h"

namespace bench {

Timed programLogBook();
Timed floorLogBook();
Timed programMandatoryGenerate();
Timed floorMandatoryGenerate();
Timed programUntransmittedReport();
Timed floorUntransmittedReport();
Timed programClaimsWithoutPayments();
Timed floorClaimsWithoutPayments();

/// What a report dialog's benchmark does on the dialog before its button is pressed: boxes typed,
/// check boxes and options set, list entries chosen (by object name).
struct DialogInputs {
    QList<QPair<QString, QString>> typed;  // a line edit and its text
    QList<QPair<QString, bool>> checked;   // a check box or option and its state
    QList<QPair<QString, int>> chosen;     // a combo box and its index
    int months = 1;                        // the period: the last whole months
};

/// Opens `dialog` with `properties`, sets its period to the last `inputs.months` months (a one-date dialog
/// its first day),
/// applies `inputs`, presses `generate` and writes the report the viewer `viewer` opened to a PDF file;
/// the time of it all and the report's detail rows; `report`, when given, the file of the report laid out.
Timed programDialogReport(const QString& dialog, const QVariantMap& properties, const QString& generate,
                          const QString& viewer, const DialogInputs& inputs = {}, QString* report = nullptr);
/// The columns a report draws of its rows: the plain column names its detail band's and its groups'
/// fields and texts show, its subreports' too, lower-cased, in the order drawn (empty for no file).
QStringList reportFields(const QString& path);

/// The report dialogs' benchmarks of ReportDialogBenchmarks.cpp.
void registerReportDialogBenchmarks(const RunConfig& config);

}  // namespace bench
