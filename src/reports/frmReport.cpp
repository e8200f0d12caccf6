// The payment status dialogs.
#include "frmReport.h"

#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Keys.h"
#include "Kit.h"
#include "Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Provides two dialogs that gather member type, period and some extra choices, and turn them into
// a report. The base class builds the common controls, and each dialog adds its own in its
// constructor. ReportType has to be set before loadScreen, which resets the inputs and shapes the
// dialog by it. On Generate, inputs() takes a snapshot of the controls, a plan function turns it
// into a plan, and generate() carries that out.
MemberTypeDialog::MemberTypeDialog(const QString& name, const QString& generateCaption, QWidget* parent)
    : ReportDialog(name, QString(), parent) {
    layout_ = new QVBoxLayout(this);
    inputs_ = new QVBoxLayout;
    layout_->addLayout(inputs_);
    chkViewAll = kit::checkBox(this, QStringLiteral("chkViewAll"), QStringLiteral("View All Member Type"));
    layout_->addWidget(chkViewAll);
    Frame1 = kit::frame(this, QStringLiteral("Frame1"), QStringLiteral("Type"), new QVBoxLayout);
    cmbType = new QComboBox(Frame1);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    ui::discardTypedKeys(cmbType);  // only the list chooses
    Frame1->layout()->addWidget(cmbType);
    layout_->addWidget(Frame1);
    Period = periodFrame(this, QStringLiteral("Period"), dpStart, dpEnd);
    layout_->addWidget(Period);
    cmdGenerate = kit::button(this, QStringLiteral("cmdGenerate"), generateCaption);
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    kit::commandRow(layout_, {cmdGenerate, cmdClose});
    addDescription(layout_);
    // Ticking View All makes the single member type pointless, so its frame is greyed.
    connect(chkViewAll, &QCheckBox::toggled, this, [this](bool on) { Frame1->setEnabled(!on); });
    connect(cmdGenerate, &QPushButton::clicked, this, [this] { cmdGenerate_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &MemberTypeDialog::unload);
}

void MemberTypeDialog::resetInputs() {
    fillMemberTypes(cmbType);
    chkViewAll->setChecked(false);
    chkViewAll->setEnabled(true);
    // Needed on its own: toggled is emitted only when the tick really changes, so the lambda in
    // the constructor does not run for a box already unticked.
    Frame1->setEnabled(true);
    startPeriod({dpStart, dpEnd});
}

// ---- frmReport ----

frmReport::frmReport(QWidget* parent)
    : MemberTypeDialog(QStringLiteral("frmReport"), QStringLiteral("&Generate Report"), parent) {
    failureEndsClick();  // an error during Generate ends it without a message and without the clean-up
    chkPerDoctor = kit::checkBox(this, QStringLiteral("chkPerDoctor"), QStringLiteral("Per Doctor"));
    // Placed by position, since the base constructor has already filled the layout: Period is item
    // 3, so the box goes in at 4, above the buttons.
    layout_->insertWidget(layout_->indexOf(Period) + 1, chkPerDoctor);
}

void frmReport::loadScreen() {
    loadDescription(5000, 6225, 3900);
    if (ReportType == 9) {  // the short layout, whichever height the description gave
        chkViewAll->setVisible(false);
        Frame1->setVisible(false);
        frmDescription->setVisible(false);
        ui::resizeWithinScreen(this, QSize(twips::toPixels(5000), twips::toPixels(3150)));
    } else {
        // An earlier load with type 9 may have hidden these two.
        chkViewAll->setVisible(true);
        Frame1->setVisible(true);
    }
    resetInputs();
    chkPerDoctor->setChecked(false);
    chkPerDoctor->setVisible(ReportType == 11);
    // Must follow resetInputs, which enables the box again. It stays unticked and locked, so type
    // 16 keeps to a member type from the list.
    if (ReportType == 16) chkViewAll->setEnabled(false);
    setWindowTitle(reports::status::caption(ReportType));
    // Comes last, so that the resets above cannot overwrite what it sets.
    applyCallerSettings();
}

reports::status::Inputs frmReport::inputs() const {
    reports::status::Inputs in;
    in.reportType = ReportType;
    in.isUpdated = isUpdated;
    in.viewAll = chkViewAll->isChecked();
    in.perDoctor = chkPerDoctor->isChecked();
    in.memberTypeIndex = cmbType->currentIndex();
    in.memberTypeName = cmbType->currentText();
    in.patientType = PatientType;
    in.start = dpStart->date();
    in.end = dpEnd->date();
    in.user = reports::userCode();
    in.client = g().ClientName;
    return in;
}

void frmReport::cmdGenerate_Click() { generate(reports::status::plan(inputs())); }

// ---- frmReportWPatienttype ----

frmReportWPatienttype::frmReportWPatienttype(QWidget* parent)
    : MemberTypeDialog(QStringLiteral("frmReportWPatienttype"), QStringLiteral("&Generate"), parent) {
    Frame2 = kit::frame(this, QStringLiteral("Frame2"), QStringLiteral("Patient Type"), new QVBoxLayout);
    cmbPatientType = new QComboBox(Frame2);
    cmbPatientType->setObjectName(QStringLiteral("cmbPatientType"));
    cmbPatientType->setEditable(true);  // accepts typing; a text of no entry chooses none
    cmbPatientType->setInsertPolicy(QComboBox::NoInsert);
    cmbPatientType->addItems({QStringLiteral("BOTH"), QStringLiteral("INPATIENT"), QStringLiteral("OUTPATIENT"),
                              QStringLiteral("DOS PATIENT")});
    Frame2->layout()->addWidget(cmbPatientType);
    inputs_->addWidget(Frame2);
}

void frmReportWPatienttype::loadScreen() {
    loadDescription(5000, 6945, 4695);
    resetInputs();
    cmbPatientType->setCurrentIndex(0);
    setWindowTitle(reports::bytype::caption(ReportType));
}

reports::bytype::Inputs frmReportWPatienttype::inputs() const {
    reports::bytype::Inputs in;
    in.reportType = ReportType;
    in.isUpdated = isUpdated;
    in.viewAll = chkViewAll->isChecked();
    in.memberTypeIndex = cmbType->currentIndex();
    in.memberTypeText = cmbType->currentText();
    // Looks the text up instead of using currentIndex, which need not follow what was typed.
    // "OUTPATIENT" gives 2; "outpatient" or an unknown text gives -1.
    in.patientTypeIndex =
        cmbPatientType->findText(cmbPatientType->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    in.start = dpStart->date();
    in.end = dpEnd->date();
    in.user = reports::userCode();
    return in;
}

void frmReportWPatienttype::cmdGenerate_Click() {
    // Taken once, so the payment window opens with the same choices the report was generated with.
    // A failed generate, a report type without the offer or a No each leave the dialog open; only
    // Yes closes it.
    const reports::bytype::Inputs in = inputs();
    if (!generate(reports::bytype::plan(in))) return;
    if (!reports::bytype::offersPaymentWindow(ReportType)) return;
    // Yes and No, no title, no icon
    if (!ui::yesNo(reports::bytype::paymentWindowQuestion(), QString(), ui::Icon::None)) return;
    ui::screens().open(QStringLiteral("frmMedPaymentByPatient"), reports::bytype::paymentWindow(in));
    unload();
}
