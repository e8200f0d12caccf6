// The second and third report viewers: frmView's viewer code with their options and catalogues.
#include "frmView2.h"

#include "Globals.h"
#include "PrintingOptions.h"

namespace {
// Both viewers build their failure text from this. It has no trailing space, so a viewer that adds
// the failure's description must add the separator itself.
const QString kUnable = QStringLiteral("Unable to open the report! Please contact EDP personell for assistance.");
}

frmView::Options frmView2::viewerOptions() {
    Options o;
    o.name = QStringLiteral("frmView2");
    o.designCaption = QStringLiteral("Form1");
    o.caseOf = printing::viewer2Case;
    // The added space separates the sentence from the failure's description that follows it;
    // frmView3 shows no description and uses the bare text.
    o.failurePrefix = kUnable + QLatin1Char(' ');
    o.failureIconInformation = true;
    // Evaluated on the viewer passed in, so the report number may be set after construction.
    // Report 28 offers the export for every client, report 12 only where exportsMonthlyReport is
    // set.
    o.offersExport = [](const frmView& v) {
        return v.get_WhatReport() == 28 ||
               (printing::printingOptions().exportsMonthlyReport && v.get_WhatReport() == 12);
    };
    o.exportsToExportFolder = true;
    o.logsPrints = false;
    return o;
}

// viewerOptions is static because it runs before the frmView base exists.
frmView2::frmView2(QWidget* parent) : frmView(viewerOptions(), parent) {}

frmView::Options frmView3::viewerOptions() {
    Options o;
    o.name = QStringLiteral("frmView3");
    o.designCaption = QStringLiteral("frmView");
    o.caseOf = printing::viewer3Case;
    o.failurePrefix = kUnable;
    o.failureDescription = false;
    o.failureIconInformation = true;
    // All three conditions must hold: report 5 of another type, or type 4 of another report,
    // offers no export.
    o.offersExport = [](const frmView& v) {
        return printing::printingOptions().exportsReport5Type4 && v.get_ReportType() == 4 && v.get_WhatReport() == 5;
    };
    o.exportsToExportFolder = true;
    o.logsPrints = false;
    return o;
}

frmView3::frmView3(QWidget* parent) : frmView(viewerOptions(), parent) {}
