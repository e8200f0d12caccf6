// The logbook dialog of client ZUH.
#include "frmReportLogZUH.h"

#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Kit.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Collects a period, a patient class and the starting case and page numbers, and generates a
// numbered logbook from them. loadScreen resets the fields, then sets the title and size from
// ReportType and FormHeight, so both must hold their values before it runs. A Generate click
// passes the fields with ReportType to numberedlog::plan, and a plan that is not empty goes on to
// the base class's generate.
frmReportLogZUH::frmReportLogZUH(QWidget* parent)
    : ReportDialog(QStringLiteral("frmReportLogZUH"), QStringLiteral("Medicare Logbook"), parent) {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Period = periodFrame(this, QStringLiteral("&Report Period"), dpStart, dpEnd);
    top->addWidget(Period, 1);
    Frame2 = kit::frame(this, QStringLiteral("Frame2"), QString(), new QVBoxLayout);
    Animation1 = new QLabel(Frame2);
    Animation1->setObjectName(QStringLiteral("Animation1"));
    Animation1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    Frame2->layout()->addWidget(Animation1);
    top->addWidget(Frame2);
    layout->addLayout(top);

    auto* types = new QHBoxLayout;
    fraPatientType = kit::frame(this, QStringLiteral("fraPatientType"), QStringLiteral("&Patient Type"), types);
    // Both options have the frame as their parent, which Qt treats as one exclusive group.
    // Checking one clears the other, so the rest of the code tests optPatientType0 alone.
    optPatientType0 = kit::option(fraPatientType, QStringLiteral("optPatientType_0"), QStringLiteral("Inpatient"));
    optPatientType1 = kit::option(fraPatientType, QStringLiteral("optPatientType_1"), QStringLiteral("Outpatient"));
    types->addWidget(optPatientType0);
    types->addWidget(optPatientType1);
    layout->addWidget(fraPatientType);

    auto* starting = new QGridLayout;
    Frame3 = kit::frame(this, QStringLiteral("Frame3"), QStringLiteral("&Starting"), starting);
    txtStartCase = kit::textBox(Frame3, QStringLiteral("txtStartCase"));
    txtStartPage = kit::textBox(Frame3, QStringLiteral("txtStartPage"));
    starting->addWidget(kit::label(Frame3, QStringLiteral("Case #")), 0, 0);
    starting->addWidget(txtStartCase, 0, 1);
    starting->addWidget(kit::label(Frame3, QStringLiteral("Page #")), 1, 0);
    starting->addWidget(txtStartPage, 1, 1);
    layout->addWidget(Frame3);

    cmdGenerate0 = kit::button(this, QStringLiteral("cmdGenerate_0"), QStringLiteral("&Generate"));
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    kit::commandRow(layout, {cmdGenerate0, cmdClose});
    frmDescription->setVisible(false);  // this dialog shows no description

    // A click on either option sets the laboratory logbook's caption, whatever the kind.
    const auto follow = [this] { setWindowTitle(reports::numberedlog::caption(2, optPatientType0->isChecked())); };
    // The signal is clicked, which setChecked does not emit, so the title loadScreen derives from
    // ReportType stands until the user clicks. The option's state has already changed when the
    // signal arrives.
    connect(optPatientType0, &QRadioButton::clicked, this, follow);
    connect(optPatientType1, &QRadioButton::clicked, this, follow);
    connect(cmdGenerate0, &QPushButton::clicked, this, &frmReportLogZUH::cmdGenerate_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmReportLogZUH::unload);
    comp::fields::limit(this, {{"txtStartCase"}, {"txtStartPage"}});  // starting numbers, not columns
}

void frmReportLogZUH::loadScreen() {
    startPeriod({dpStart, dpEnd});
    optPatientType0->setChecked(true);
    // Both numbers start blank, not at 1; an untouched field reaches the plan as an empty text.
    txtStartCase->clear();
    txtStartPage->clear();
    setWindowTitle(reports::numberedlog::caption(ReportType, true));
    // Heights are in twips, 1440 to the inch, and a positive FormHeight wins over the dialog's
    // own. With ReportType 2 and FormHeight 0 the height is 3780; with FormHeight 4500 it is 4500
    // for every type. At 96 dots per inch 4200 twips make 280 pixels.
    int height = ReportType == 2 ? 3780 : 4200;
    if (FormHeight > 0) height = FormHeight;
    ui::resizeWithinScreen(this, QSize(twips::toPixels(5200), twips::toPixels(height)));
}

void frmReportLogZUH::cmdGenerate_Click() {
    // The case and page numbers go in as typed, with no check here. An empty plan ends the click
    // with nothing generated.
    const reports::ReportPlan plan =
        reports::numberedlog::plan(ReportType, dpStart->date(), dpEnd->date(), txtStartCase->text(),
                                   txtStartPage->text(), optPatientType0->isChecked());
    if (!plan.isEmpty()) generate(plan);
}
