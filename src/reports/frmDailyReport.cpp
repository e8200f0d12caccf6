// The daily report dialog.
#include "frmDailyReport.h"

#include "Fit.h"
#include "Formats.h"
#include "Kit.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Asks for one date and runs the daily report that ReportType selects. The constructor builds the
// controls, loadScreen sets size, date and title, and the button turns the date, the type and the
// user's code into a plan that the base dialog generates.
frmDailyReport::frmDailyReport(QWidget* parent)
    : ReportDialog(QStringLiteral("frmDailyReport"), QStringLiteral("Daily Report"), parent) {
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    Period = kit::frame(this, QStringLiteral("Period"), QStringLiteral("&Report Period"), row);
    dpStart = datePicker(Period, QStringLiteral("dpStart"));
    row->addWidget(kit::label(Period, QStringLiteral("Date:"), QStringLiteral("Label1")));
    row->addWidget(dpStart, 1);
    layout->addWidget(Period);
    cmdGenerate1 = kit::button(this, QStringLiteral("cmdGenerate_1"), QStringLiteral("Generate Report"));
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    kit::commandRow(layout, {cmdGenerate1, cmdClose});
    frmDescription->setVisible(false);  // this dialog shows no description
    connect(cmdGenerate1, &QPushButton::clicked, this, &frmDailyReport::cmdGenerate_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDailyReport::unload);
}

void frmDailyReport::loadScreen() {
    ui::resizeWithinScreen(this, QSize(twips::toPixels(4500), twips::toPixels(3030)));
    startPeriod({dpStart});
    // The title is derived from ReportType, so the caller must have set that property before the
    // screen loads.
    setWindowTitle(reports::daily::caption(ReportType));
}

void frmDailyReport::cmdGenerate_Click() {
    // The plan is built anew on each click, so a changed date takes effect without reopening the
    // dialog.
    const reports::ReportPlan plan = reports::daily::plan(ReportType, dpStart->date(), reports::userCode());
    // An empty plan means there is nothing to run, and the click then ends silently.
    if (!plan.isEmpty()) generate(plan);
}
