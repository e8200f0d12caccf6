// The period report dialogs: one dialog kind, its members as options.
#include "PeriodDialog.h"

#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Keys.h"
#include "Kit.h"
#include "ReportAnimation.h"
#include "ReportDialogRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Builds a dialog from its options, loads it at each opening and turns the user's choices into a
// report. The constructor creates only the controls the options name, so the pointers of the
// others stay null and later code tests them before use. loadScreen resets the inputs, calls
// loadMore for a derived dialog's own fields and applies the caller's settings last, so that these
// win. Generate hands the dialog to the plan function, which normally reads the choices back
// through inputs(), and passes the resulting plan to the base class.
PeriodDialog::PeriodDialog(PeriodOptions options, QWidget* parent)
    : ReportDialog(options.name, options.caption, parent), o_(std::move(options)) {
    if (!o_.escCloses) escDoesNothing();  // the dialog does not react to Esc
    auto* outer = new QVBoxLayout(this);
    // The inputs have a layout of their own inside the outer one, so frames that a derived
    // constructor adds later still land above the buttons.
    inputs_ = new QVBoxLayout;
    outer->addLayout(inputs_);
    if (o_.periodFirst) addPeriod();
    if (!o_.typeFrame.isEmpty()) {
        typeFrame = kit::frame(this, o_.typeFrame, QStringLiteral("Type"), new QVBoxLayout);
        cmbType = new QComboBox(typeFrame);
        cmbType->setObjectName(QStringLiteral("cmbType"));
        if (o_.typeTakesNoTyping) ui::discardTypedKeys(cmbType);
        typeFrame->layout()->addWidget(cmbType);
        inputs_->addWidget(typeFrame);
    }
    if (!o_.viewAllCaption.isEmpty()) {
        chkViewAll = kit::checkBox(this, QStringLiteral("chkViewAll"), o_.viewAllCaption);
        inputs_->addWidget(chkViewAll);
        connect(chkViewAll, &QCheckBox::toggled, this, &PeriodDialog::viewAllClicked);
    }
    if (!o_.patientFrame.isEmpty()) {
        patientFrame = kit::frame(this, o_.patientFrame, o_.patientFrameCaption, new QVBoxLayout);
        patientCombo = new QComboBox(patientFrame);
        patientCombo->setObjectName(o_.patientCombo);
        patientCombo->setEditable(o_.patientTypeEditable);
        patientFrame->layout()->addWidget(patientCombo);
        inputs_->addWidget(patientFrame);
    }
    if (!o_.periodFirst) addPeriod();
    cmdGenerate = kit::button(this, o_.generateName, o_.generateCaption);
    if (!o_.secondGenerateName.isEmpty()) {
        cmdGenerate2 = kit::button(this, o_.secondGenerateName, o_.secondGenerateCaption);
        connect(cmdGenerate2, &QPushButton::clicked, this, &PeriodDialog::Generate);
    }
    cmdClose = kit::button(this, o_.closeName, o_.closeCaption);
    QHBoxLayout* commands = cmdGenerate2 ? kit::commandRow(outer, {cmdGenerate, cmdGenerate2, cmdClose})
                                         : kit::commandRow(outer, {cmdGenerate, cmdClose});
    if (o_.animation) {
        Animation1 = new ReportAnimation(this);
        commands->insertWidget(0, Animation1);
    }
    addDescription(outer);
    // Generate is virtual, so a click reaches a derived dialog's version even though the
    // connection is made in this base constructor.
    connect(cmdGenerate, &QPushButton::clicked, this, &PeriodDialog::Generate);
    connect(cmdClose, &QPushButton::clicked, this, &PeriodDialog::unload);
}

void PeriodDialog::addPeriod() {
    periodFrame = kit::frame(this, o_.periodFrame, o_.periodCaption, new QFormLayout);
    // The order of the pickers carries their meaning: inputs() takes the first as the start and
    // the second as the end.
    for (const auto& [name, label] : o_.pickers) {
        QDateEdit* d = datePicker(periodFrame, name);
        d->setDisplayFormat(o_.pickerFormat);
        static_cast<QFormLayout*>(periodFrame->layout())->addRow(label, d);
        pickers << d;
    }
    inputs_->addWidget(periodFrame);
}

void PeriodDialog::loadScreen() {
    if (o_.tall > 0) {
        loadDescription(o_.width, o_.tall, o_.shortHeight);
    } else {
        frmDescription->setVisible(false);
        ui::resizeWithinScreen(this, QSize(twips::toPixels(o_.width), twips::toPixels(o_.shortHeight)));
    }
    if (cmbType) fillMemberTypes(cmbType);
    if (chkViewAll) {
        // setChecked emits toggled only when the state changes, so viewAllClicked is also called
        // directly to bring the enabled state in line when the box was already clear.
        chkViewAll->setChecked(false);
        viewAllClicked();
    }
    if (patientCombo) {
        patientCombo->clear();
        patientCombo->addItems(o_.patientTypes);
        // An editable list opens blank, with index -1; a fixed one opens on its first entry.
        patientCombo->setCurrentIndex(o_.patientTypeEditable ? -1 : 0);
    }
    const QDate start = o_.serverDate ? g().ServerDate.date() : QDate::currentDate();
    for (QDateEdit* d : pickers) {
        // The maximum is set before the date because a picker holds its date within its limits. If
        // the dialog is loaded again a day later, the old maximum would otherwise hold back the
        // new date.
        d->setMaximumDate(o_.latestToday ? QDate::currentDate() : QDate(9999, 12, 31));
        d->setDate(start);
    }
    if (!o_.caption.isEmpty()) setWindowTitle(o_.caption);  // else the opener's
    if (o_.captionFor) {
        const QString caption = o_.captionFor(*this);
        if (!caption.isEmpty()) setWindowTitle(caption);
    }
    loadMore();
    // Runs after loadMore, so its answer overrides any visibility set there.
    if (o_.typeFrameShown && typeFrame) typeFrame->setVisible(o_.typeFrameShown(*this));
    applyCallerSettings();
}

void PeriodDialog::viewAllClicked() {
    if (o_.viewAllDisablesCombo) {
        if (cmbType) cmbType->setEnabled(!chkViewAll->isChecked());
    } else if (typeFrame) {
        typeFrame->setEnabled(!chkViewAll->isChecked());
    }
}

reports::period::Inputs PeriodDialog::inputs() const {
    reports::period::Inputs in;
    // A control the dialog lacks leaves its field at the default of Inputs; with a single picker,
    // for example, only the start is filled.
    if (!pickers.isEmpty()) in.start = pickers.first()->date();
    if (pickers.size() > 1) in.end = pickers.at(1)->date();
    if (cmbType) {
        in.memberType = cmbType->currentIndex();
        in.memberTypeName = cmbType->currentText().trimmed();
    }
    in.viewAll = chkViewAll && chkViewAll->isChecked();
    if (patientCombo) in.patientType = patientCombo->currentIndex();
    in.user = reports::userCode();
    return in;
}

void PeriodDialog::Generate() {
    if (!o_.plan) return;
    const reports::ReportPlan plan = o_.plan(*this);
    // The object lives to the end of the function, so it spans the generate call. An empty plan
    // gets a null animation, and nothing plays.
    const PlayingAnimation playing(plan.isEmpty() ? nullptr : Animation1);
    generate(plan);
}
