// The general report dialog.
#include "frmReportOthers.h"

#include "FieldLimits.h"
#include "Formats.h"
#include "Kit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Serves many reports with one set of controls, shown or hidden by ReportType. loadScreen first
// puts every control in a default state, then adapts the frames to the type, and applies the
// caller's settings last. A Generate click has inputs() read the controls into one record, from
// which others::plan makes the report plan. Hidden controls are read as well, so their defaults
// matter as much as those of the visible ones.
frmReportOthers::frmReportOthers(QWidget* parent)
    : ReportDialog(QStringLiteral("frmReportOthers"), QStringLiteral("Medicare Logbook"), parent) {
    failureEndsClick();  // an error that reaches Generate ends the click without a message
    auto* layout = new QVBoxLayout(this);
    frmRefnum = kit::frame(this, QStringLiteral("frmRefnum"), QStringLiteral("Enter Refnum/ORNumber"), new QVBoxLayout);
    txtRefnum = kit::textBox(frmRefnum, QStringLiteral("txtRefnum"));
    frmRefnum->layout()->addWidget(txtRefnum);
    layout->addWidget(frmRefnum);

    Period = periodFrame(this, QStringLiteral("&Report Period"), dpStart, dpEnd);
    // The cast is unchecked: periodFrame has to keep giving this frame a QGridLayout. The option
    // frames below take rows 2 to 4 of it.
    auto* grid = static_cast<QGridLayout*>(Period->layout());
    frmPatientTypeNew =
        kit::frame(Period, QStringLiteral("frmPatientTypeNew"), QStringLiteral("Type"), new QVBoxLayout);
    cmbPatientTypeNew = new QComboBox(frmPatientTypeNew);
    cmbPatientTypeNew->setObjectName(QStringLiteral("cmbPatientTypeNew"));
    // The order of these entries matters, because inputs() passes the index, not the text, to
    // patientTypeNumber: "INPATIENT" is 0 and "ALL" is 3.
    cmbPatientTypeNew->addItems(
        {QStringLiteral("INPATIENT"), QStringLiteral("HEMO"), QStringLiteral("OPD/ ER"), QStringLiteral("ALL")});
    frmPatientTypeNew->layout()->addWidget(cmbPatientTypeNew);
    grid->addWidget(frmPatientTypeNew, 2, 0, 1, 2);
    frmMedType = kit::frame(Period, QStringLiteral("frmMedType"), QStringLiteral("&4. Medicare Type"), new QVBoxLayout);
    cmbType = new QComboBox(frmMedType);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    frmMedType->layout()->addWidget(cmbType);
    grid->addWidget(frmMedType, 3, 0, 1, 2);
    // The frame is drawn around the three options, which belong to the period frame: an opener that
    // hides the frame alone keeps the patient class choice.
    // The frame also holds a patient-type list that no report reads; it hides with the frame.
    fraType = kit::frame(Period, QStringLiteral("fraType"), QStringLiteral("Type"), new QHBoxLayout);
    grid->addWidget(fraType, 4, 0, 1, 2);
    const int inset = fraType->fontMetrics().height();
    cmbPatientType = new QComboBox(fraType);
    cmbPatientType->setObjectName(QStringLiteral("cmbPatientType"));
    cmbPatientType->addItems({QStringLiteral("INPATIENT"), QStringLiteral("ER/ HEMO")});
    fraType->layout()->setContentsMargins(inset, inset, inset, inset / 2);
    static_cast<QHBoxLayout*>(fraType->layout())->addStretch(1);
    fraType->layout()->addWidget(cmbPatientType);
    auto* options = new QHBoxLayout;
    // This layout shares its grid cell with fraType, so its margins have to clear the frame's
    // title and border. With a font height of 16 they are 16 left and right, 24 on top and 8 at
    // the bottom.
    options->setContentsMargins(inset, inset + inset / 2, inset, inset / 2);
    // Created after fraType under the same parent, the options lie above it and receive the
    // clicks. Sharing that parent also makes them one exclusive group.
    optOptIn = kit::option(Period, QStringLiteral("optOptIn"), QStringLiteral("IN"));
    optOut = kit::option(Period, QStringLiteral("optOut"), QStringLiteral("OUT"));
    OptAll = kit::option(Period, QStringLiteral("OptAll"), QStringLiteral("ALL"));
    options->addWidget(optOptIn);
    options->addWidget(optOut);
    options->addWidget(OptAll);
    options->addStretch(1);  // the frame's list lies on the right
    grid->addLayout(options, 4, 0, 1, 2);
    layout->addWidget(Period);

    cmdGenerate1 = kit::button(this, QStringLiteral("cmdGenerate_1"), QStringLiteral("Generate Report"));
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    kit::commandRow(layout, {cmdGenerate1, cmdClose});
    addDescription(layout);

    connect(cmbType, &QComboBox::currentTextChanged, this,
            [this](const QString& name) { memberTypeCode_ = reports::others::memberTypeCode(name, memberTypeCode_); });
    connect(cmdGenerate1, &QPushButton::clicked, this, &frmReportOthers::cmdGenerate_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmReportOthers::unload);
    comp::fields::limit(this, {{"txtRefnum"}});  // a reference the report looks for, not a column written
}

void frmReportOthers::loadScreen() {
    loadDescription(5000, 5280, 3810);
    startPeriod({dpStart, dpEnd});
    txtRefnum->clear();
    frmRefnum->setVisible(false);
    frmMedType->setVisible(false);
    fraType->setVisible(true);
    for (QRadioButton* o : {optOptIn, optOut, OptAll}) o->setVisible(true);
    // ALL is the default class. It is set even for reports that hide the options, since inputs()
    // reads them regardless.
    OptAll->setChecked(true);
    cmbPatientTypeNew->setCurrentIndex(0);
    frmPatientTypeNew->setVisible(ReportType == 6 || ReportType == 7);
    const QString caption = reports::others::caption(ReportType);
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Medicare Logbook") : caption);
    // These types offer no patient class. Hiding the options leaves OptAll checked, so unless a
    // caller's setting changes it the class passed is "C".
    const bool noClass = ReportType == 9 || ReportType == 22 || ReportType == 27 || ReportType == 51 ||
                         (ReportType >= 13 && ReportType <= 17);
    if (noClass) {
        fraType->setVisible(false);
        for (QRadioButton* o : {optOptIn, optOut, OptAll}) o->setVisible(false);
    }
    // Types 13 to 17 are also in noClass, so at this point only the period and the buttons remain
    // on the window.
    if (ReportType >= 13 && ReportType <= 17) {  // the short window, which cuts the description off
        frmMedType->setVisible(false);
        frmDescription->setVisible(false);
        resize(width(), twips::toPixels(2520));
    }
    fillMemberTypes(cmbType);
    // Derived here from the selected name, so that the code agrees with the list even when filling
    // it signalled no change of text.
    memberTypeCode_ = reports::others::memberTypeCode(cmbType->currentText(), memberTypeCode_);
    // Runs after all the defaults above; placed earlier, the caller's settings could be
    // overwritten by them.
    applyCallerSettings();
}

reports::others::Inputs frmReportOthers::inputs() const {
    reports::others::Inputs in;
    in.reportType = ReportType;
    in.start = dpStart->date();
    in.end = dpEnd->date();
    in.user = reports::userCode();
    in.patientTypeNumber = reports::others::patientTypeNumber(cmbPatientTypeNew->currentIndex());
    // IN gives "A", OUT gives "B", and everything else falls to "C", including the case where no
    // option is checked.
    in.patientClass = optOptIn->isChecked() ? QStringLiteral("A")
                      : optOut->isChecked() ? QStringLiteral("B")
                                            : QStringLiteral("C");
    // The position and the code both travel with the inputs. The position is -1 when the list is
    // empty, while the code keeps its last value.
    in.memberTypeIndex = cmbType->currentIndex();
    in.memberTypeCode = memberTypeCode_;
    in.idNum = IdNum;
    in.patientType = PatientType;
    in.refnum = txtRefnum->text();
    return in;
}

void frmReportOthers::cmdGenerate_Click() {
    const reports::ReportPlan plan = reports::others::plan(inputs());
    if (plan.isEmpty()) return;
    const bool ok = generate(plan);
    // Only report type 12 closes the dialog, and only after success; a failed attempt leaves the
    // entries in place for another try.
    if (ok && ReportType == 12) unload();
}
