// The plain report windows.
#include "frmReportViewer.h"

#include "Fit.h"
#include "Messages.h"
#include "Report.h"
#include "ReportViewer.h"

#include <QVBoxLayout>

namespace printing {
// A caller puts a finished report in this slot, and loadScreen lends it to the viewer control to
// show or print. The static lives for the whole run, so windows of either name work on the same
// report.
std::unique_ptr<report::Report>& ViewerReport() {
    static std::unique_ptr<report::Report> r;
    return r;
}
}  // namespace printing

frmReportViewer::frmReportViewer(const QString& name, QWidget* parent) : ui::Screen(parent) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("Form1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
    layout->addWidget(CRViewer1);  // fills the window at every size
    ui::resizeWithinScreen(this, QSize(900, 700));
    connect(this, &ui::Screen::unloaded, this, [this] {
        // Detach first: the control holds a bare pointer, which the reset would leave dangling.
        CRViewer1->setReportSource(nullptr);
        printing::ViewerReport().reset();
    });
}

frmReportViewer::~frmReportViewer() { CRViewer1->setReportSource(nullptr); }

void frmReportViewer::loadScreen() {
    CRViewer1->setReportSource(printing::ViewerReport().get());
    CRViewer1->setDisplayToolbar(true);
    CRViewer1->setEnablePrintButton(true);
    CRViewer1->setDisplayGroupTree(ShowGroupTree);
    // With an empty slot the window still opens, with its toolbar but no report.
    if (!printing::ViewerReport()) return;
    try {
        if (DirectPrint)
            CRViewer1->printReport();
        else
            CRViewer1->viewReport();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}
