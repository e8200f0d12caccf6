// The period report dialogs, their options and the members with inputs of their own.
#include "PeriodDialogs.h"

#include "Busy.h"
#include "CodeTablesData.h"
#include "Components.h"
#include "Connection.h"
#include "DoctorListSearch.h"
#include "DoctorStore.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Kit.h"
#include "Messages.h"
#include "ReportDialogRules.h"
#include "ScreenHost.h"
#include "WindowValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kit = ui::kit;
namespace period = reports::period;
namespace rules = reports::dialogs;

namespace {

using Pickers = QList<QPair<QString, QString>>;
// Describes each period dialog as a set of options and registers a factory for it with the screen
// host. Dialogs that need only the common inputs are plain PeriodDialog objects; those with
// fields, values or a Generate of their own are derived classes. A derived constructor first
// passes its options to the base, which builds the common frames and buttons, and then adds its
// own widgets to them. loadMore resets those widgets at each opening. Two dialogs also offer
// values by name through ui::windowValues, for reports that read them from the dialog.
const Pickers kFromTo{{QStringLiteral("dpStart"), QStringLiteral("From")},
                      {QStringLiteral("dpEnd"), QStringLiteral("To")}};
// The order matters, because inputs() passes the position and not the text: BOTH is 0, INPATIENT
// 1, OUTPATIENT 2 and DOS PATIENT 3.
const QStringList kPatientTypes{QStringLiteral("BOTH"), QStringLiteral("INPATIENT"), QStringLiteral("OUTPATIENT"),
                                QStringLiteral("DOS PATIENT")};

/// The dialog's window size in twips for this showing.
void sizeTo(QWidget* w, int width, int height) {
    // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make one pixel: 4440 by 1815 twips
    // come to 296 by 121 pixels.
    ui::resizeWithinScreen(w, QSize(twips::toPixels(width), twips::toPixels(height)));
}

/// A member's object name and design caption.
PeriodOptions member(const QString& name, const QString& caption) {
    PeriodOptions o;
    o.name = name;
    o.caption = caption;
    return o;
}

/// A member of one picker and the button pair `cmdOptions` (0 runs the report, 1 closes), deaf to Esc.
PeriodOptions onePickerWithOptions(const QString& name, const QString& caption, const QString& picker,
                                   const QString& label) {
    PeriodOptions o = member(name, caption);
    // An empty caption leaves the frame untitled; the picker's own label says what to enter.
    o.periodCaption = QString();
    o.pickers = {{picker, label}};
    o.generateName = QStringLiteral("cmdOptions_0");
    o.closeName = QStringLiteral("cmdOptions_1");
    o.escCloses = false;
    return o;
}

PeriodOptions reportDateOptions() {
    PeriodOptions o = onePickerWithOptions(QStringLiteral("frmReportDate"), QStringLiteral("Report Date Entry"),
                                           QStringLiteral("dtpReportDate"), QStringLiteral("Report Date"));
    o.width = 4200, o.tall = 3000, o.shortHeight = 1575;
    // ReportType is compared as text here. Any value but "A" returns an empty string, which keeps
    // the design caption set above.
    o.captionFor = [](const PeriodDialog& d) {
        return d.typeText() == QLatin1String("A") ? QStringLiteral("Filed Medicare Claims") : QString();
    };
    o.plan = [](const PeriodDialog& d) { return period::reportDate(d.typeText(), d.inputs()); };
    return o;
}

PeriodOptions byYearOptions() {
    PeriodOptions o = member(QStringLiteral("frmReportByYear"), QStringLiteral("Aging Report ( by Member Type )"));
    o.typeFrame = QStringLiteral("Frame1");
    o.typeTakesNoTyping = true;
    o.pickers = {{QStringLiteral("dpYear"), QString()}};
    // The format hides the month and day but the picker still holds them. Loaded on 03/15/2024 and
    // turned back one year, it returns 03/15/2023, so the plan receives a full date and not a bare
    // year.
    o.pickerFormat = QStringLiteral("yyyy");
    o.width = 3600, o.tall = 4860, o.shortHeight = 3105;
    o.plan = [](const PeriodDialog& d) { return period::reportByYear(d.type(), d.inputs()); };
    return o;
}

// One builder serves two dialogs that differ in name, captions, heights, pickers and plan. The
// member type, View All and patient type inputs are the same in both.
PeriodOptions newOptions(bool byYear) {
    PeriodOptions o;
    o.name = byYear ? QStringLiteral("frmReportByYearNew") : QStringLiteral("frmReportNew");
    o.caption = byYear ? QStringLiteral("Form1") : QStringLiteral("Report");
    o.typeFrame = QStringLiteral("Frame1");
    o.typeTakesNoTyping = true;
    o.viewAllCaption = QStringLiteral("View All Member Type");
    o.patientFrame = QStringLiteral("Frame2");
    o.patientFrameCaption = QStringLiteral("Patient Type");
    o.patientCombo = QStringLiteral("cmbPatientType");
    o.patientTypes = kPatientTypes;
    // With byYear there is one picker, so inputs() fills only the start. It still shows a full
    // date, because pickerFormat keeps its default.
    o.pickers = byYear ? Pickers{{QStringLiteral("dpStart"), QStringLiteral("From")}} : kFromTo;
    o.generateCaption = byYear ? QStringLiteral("&Generate") : QStringLiteral("Generate");
    o.width = 4600;
    o.tall = byYear ? 6075 : 6855, o.shortHeight = byYear ? 4380 : 4665;
    // ReportType affects only the caption in these two dialogs; both plans below are made from the
    // inputs alone.
    o.captionFor = [](const PeriodDialog& d) { return period::possibleChargesCaption(d.typeText()); };
    if (byYear)
        o.plan = [](const PeriodDialog& d) { return period::reportByYearNew(d.inputs()); };
    else
        o.plan = [](const PeriodDialog& d) { return period::reportNew(d.inputs()); };
    return o;
}

PeriodOptions monthMemberOptions() {
    PeriodOptions o = member(QStringLiteral("frmReportMonthMember"), QStringLiteral("Monthly Receivable"));
    o.typeFrame = QStringLiteral("Frame3");
    o.periodCaption = QStringLiteral("&Report Period");
    o.pickers = kFromTo;
    // Both pickers show month and year but keep the day they were loaded with. Loaded on the 15th,
    // a choice of 03/2024 is passed on as 03/15/2024.
    o.pickerFormat = QStringLiteral("MM/yyyy");
    o.generateName = QStringLiteral("cmdGenerate_0");
    o.secondGenerateName = QStringLiteral("cmdGenerate_1");
    o.secondGenerateCaption = QStringLiteral("&Generate Part &2");
    o.width = 4200, o.tall = 4755, o.shortHeight = 2760;
    o.animation = true;
    // Evaluated at each opening, so the frame hidden for type 2 comes back for another type.
    // Hiding it does not clear the combo, and inputs() still reports its current entry.
    o.typeFrameShown = [](const PeriodDialog& d) { return d.type() != 2; };
    o.plan = [](const PeriodDialog& d) { return period::reportMonthMember(d.type(), d.inputs()); };
    return o;
}

PeriodOptions byMonthOptions() {
    PeriodOptions o = onePickerWithOptions(QStringLiteral("frmReportByMonth"), QStringLiteral("Monthly Report"),
                                           QStringLiteral("dtpReportMonth"), QStringLiteral("Report Month"));
    o.pickerFormat = QStringLiteral("MM/yyyy");
    // Lifts the limit of today, so a later month can be chosen.
    o.latestToday = false;
    o.generateCaption = QStringLiteral("&OK");
    o.closeCaption = QStringLiteral("&Cancel");
    o.width = 4200, o.tall = 2970, o.shortHeight = 1755;
    o.captionFor = [](const PeriodDialog& d) { return period::byMonthCaption(d.type()); };
    o.plan = [](const PeriodDialog& d) { return period::reportByMonth(d.type(), d.inputs()); };
    return o;
}

}  // namespace

// ---- the payment lists by date ----

frmReportRange::frmReportRange()
    : PeriodDialog([] {
          // The caption is left empty on purpose of the load: loadScreen then sets no title of its
          // own, and the one given by the opener stays.
          PeriodOptions o = member(QStringLiteral("frmReportRange"), QString());
          o.pickers = {{QStringLiteral("dtpStartDate"), QStringLiteral("From")},
                       {QStringLiteral("dptEndDate"), QStringLiteral("To")}};
          o.latestToday = false;
          // The start value comes from the server's date, and the absence of an upper limit lets
          // it stand even when the workstation's clock is a day behind. With a maximum of today,
          // the picker would pull it back to the workstation's date.
          o.serverDate = true;
          o.generateName = QStringLiteral("cmdOk");
          o.generateCaption = QStringLiteral("&OK");
          o.closeName = QStringLiteral("cmdCancel");
          o.closeCaption = QStringLiteral("&Cancel");
          o.escCloses = false;
          // The tall height stays 0, which makes loadScreen hide the description and use the short
          // height.
          o.width = 3600, o.shortHeight = 1900;
          o.plan = [](const PeriodDialog& d) {
              // The cast holds because these options are given to this class alone. WhatReport is
              // read when Generate runs, not when the options are built, so it may be set after
              // construction.
              return period::reportRange(static_cast<const frmReportRange&>(d).WhatReport, d.inputs());
          };
          return o;
      }()) {
    failureEndsClick();  // any error during OK ends the click silently
}

// ---- the yearly reports of all patients ----

frmReportAllYear::frmReportAllYear()
    : PeriodDialog([] {
          PeriodOptions o = member(QStringLiteral("frmReportAllYear"), QStringLiteral("Aging Report ( All )"));
          o.pickers = {{QStringLiteral("dpYear"), QString()}};
          o.pickerFormat = QStringLiteral("yyyy");
          o.generateCaption = QStringLiteral("&Generate Report");
          o.width = 3600, o.tall = 4605, o.shortHeight = 2540;
          // Type 2 alone changes the title; an empty result keeps the design caption.
          o.captionFor = [](const PeriodDialog& d) {
              return d.type() == 2 ? QStringLiteral("DOH Yearly Report") : QString();
          };
          o.plan = [](const PeriodDialog& d) {
              // CensusReport is read at each Generate, so a value set after construction still
              // counts. The cast is valid because only this class uses these options.
              return period::reportAllYear(d.type(), static_cast<const frmReportAllYear&>(d).CensusReport, d.inputs());
          };
          return o;
      }()) {}

// ---- the doctors' fee summary ----

frmReportPatientType::frmReportPatientType()
    : PeriodDialog([] {
          PeriodOptions o = member(QStringLiteral("frmReportPatientType"), QStringLiteral("Medicare Reports"));
          // Puts the period frame above the patient type, the reverse of the default order.
          o.periodFirst = true;
          o.periodCaption = QStringLiteral("&Report Period");
          o.pickers = {{QStringLiteral("dpStart_1"), QStringLiteral("From")},
                       {QStringLiteral("dpEnd_1"), QStringLiteral("To")}};
          o.patientFrame = QStringLiteral("fraType");
          o.patientFrameCaption = QStringLiteral("Type");
          o.patientCombo = QStringLiteral("Combo1");
          o.patientTypes = {QStringLiteral("Inpatient"), QStringLiteral("Outpatient"), QStringLiteral("Dialysis"),
                            QStringLiteral("All")};
          // Makes the list open blank and accept typed text. The index that inputs() passes is -1
          // until an entry is chosen, while the offered value below gives the text.
          o.patientTypeEditable = true;
          o.generateName = QStringLiteral("cmdGenerate_1");
          o.width = 4200, o.tall = 5280, o.shortHeight = 3030;
          o.plan = [](const PeriodDialog& d) { return period::reportPatientType(d.type(), d.inputs()); };
          return o;
      }()) {
    // the report reads the list's text while the dialog stays open beneath the viewer
    ui::windowValues().offer(objectName(), this, [this](const QString& name) {
        // An unknown name, or a request while the dialog is hidden, gets an invalid QVariant, so a
        // choice left over from an earlier showing is not handed out.
        if (name != QLatin1String("Combo1") || !isVisible()) return QVariant();
        return QVariant(patientCombo->currentText());
    });
}

// The blank is filled before the base builds and opens the report, so a report that asks for
// Combo1 while opening already finds "All" and not an empty text.
void frmReportPatientType::Generate() {
    // no patient type chosen: all of them
    if (patientCombo->currentText().isEmpty()) patientCombo->setCurrentText(QStringLiteral("All"));
    PeriodDialog::Generate();
}

// ---- the doctor's patients ----

frmReportRangeWithDoc::frmReportRangeWithDoc()
    : PeriodDialog([] {
          PeriodOptions o = member(QStringLiteral("frmReportRangeWithDoc"), QStringLiteral("Medicare "));
          o.periodCaption = QStringLiteral("&Report Period");
          o.pickers = kFromTo;
          o.generateName = QStringLiteral("cmdGenerate_1");
          o.generateCaption = QStringLiteral("Generate Report");
          o.width = 4800, o.tall = 4080, o.shortHeight = 2790;
          o.captionFor = [](const PeriodDialog& d) {
              return d.type() == 1 ? QStringLiteral("Doctors Report") : QString();
          };
          o.plan = [](const PeriodDialog& d) {
              // inputs() knows only the common controls, so the doctor's code is added to its
              // result here, as it stands in the box. The box is created after this function is
              // stored, which works because the plan runs only on Generate.
              period::Inputs in = d.inputs();
              in.doctorID = static_cast<const frmReportRangeWithDoc&>(d).txtDoctorID->text();
              return period::reportRangeWithDoc(d.type(), in);
          };
          return o;
      }()) {
    // A form row takes one field widget, so the code, the name and the search button are gathered
    // in a container of their own.
    auto* row = new QWidget(periodFrame);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    txtDoctorID = kit::textBox(row, QStringLiteral("txtDoctorID"));
    txtDoctor = kit::textBox(row, QStringLiteral("txtDoctor"));
    // The name is only displayed; it is filled from the doctor that was loaded, never typed.
    txtDoctor->setReadOnly(true);
    cmdDoctor = kit::button(row, QStringLiteral("cmdDoctor"), QStringLiteral("..."));
    h->addWidget(txtDoctorID, 1);
    h->addWidget(txtDoctor, 2);
    h->addWidget(cmdDoctor);
    // The cast relies on addPeriod, which gives the period frame a QFormLayout.
    static_cast<QFormLayout*>(periodFrame->layout())->addRow(QStringLiteral("Dr."), row);
    // These widgets are created after the base's buttons and would come after them in the tab
    // order. The chain places them between the last picker and Generate.
    setTabOrder(pickers.last(), txtDoctorID);
    setTabOrder(txtDoctorID, txtDoctor);
    setTabOrder(txtDoctor, cmdDoctor);
    setTabOrder(cmdDoctor, cmdGenerate);
    comp::fields::limit(this, {{"txtDoctorID", "Build_File.tbcoDoctor", "DoctorID"}, {"txtDoctor"}});
    connect(cmdDoctor, &QPushButton::clicked, this, &frmReportRangeWithDoc::cmdDoctor_Click);
    // The two filters give Enter a meaning of its own in the code box and in the first picker;
    // eventFilter below handles both.
    txtDoctorID->installEventFilter(this);
    pickers.first()->installEventFilter(this);
}

// Clears both boxes at each opening, so the doctor of an earlier report does not carry over.
void frmReportRangeWithDoc::loadMore() {
    txtDoctorID->clear();
    txtDoctor->clear();
}

// Starts the search with an empty text, not with what the code box holds. The code and name are
// then both taken from the loaded doctor, so the two boxes describe the same one. If nothing
// loads, both are emptied together, which also drops a code the user had typed.
void frmReportRangeWithDoc::cmdDoctor_Click() {
    const QString code = DoctorListLibrary().SearchDoctor(QString());
    if (DoctorLibrary().LoadDoctor(code)) {
        txtDoctorID->setText(DoctorLibrary().LoadedDoctorCode());
        txtDoctor->setText(DoctorLibrary().LoadedDoctorName());
        // With the doctor settled, the focus goes to the end date, the second picker.
        pickers.at(1)->setFocus();
    } else {
        txtDoctorID->clear();
        txtDoctor->clear();
        txtDoctorID->setFocus();
    }
}

bool frmReportRangeWithDoc::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter,
        // so both are tested.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (o == txtDoctorID) {
                ui::safely([this] { cmdDoctor_Click(); });
                // Returning true uses the key up, so the box does not process it as well.
                return true;
            }
            if (o == pickers.first()) {
                // Enter in the From picker skips the remaining fields and lands on Generate
                // without pressing it.
                cmdGenerate->setFocus();
                return true;
            }
        }
    }
    return PeriodDialog::eventFilter(o, e);
}

// ---- the operations of one operating-room section ----

frmReportOR::frmReportOR()
    : PeriodDialog([] {
          PeriodOptions o = member(QStringLiteral("frmReportOR"), QStringLiteral("Operations"));
          o.periodCaption = QStringLiteral("&Report Period");
          o.pickers = {{QStringLiteral("dtDate"), QStringLiteral("From")}};
          o.latestToday = false;
          o.generateName = QStringLiteral("cmdGenerate_1");
          o.generateCaption = QStringLiteral("Generate");
          o.width = 4200, o.tall = 4095, o.shortHeight = 2790;
          o.animation = true;
          // The plan gets the type alone. The date and the section reach the report through the
          // values offered by the constructor.
          o.plan = [](const PeriodDialog& d) { return period::reportOR(d.type()); };
          return o;
      }()) {
    auto* option = kit::frame(this, QStringLiteral("Option"), QStringLiteral("Option"), new QVBoxLayout);
    cmbOption = new QComboBox(option);
    cmbOption->setObjectName(QStringLiteral("cmbOption"));
    option->layout()->addWidget(cmbOption);
    // Index 0 puts the option frame above the period frame, which the base has already added.
    inputsLayout()->insertWidget(0, option);
    setTabOrder(cmbOption, pickers.first());
    // the operations report reads the last Generate's date and section, the dialog open or not
    ui::windowValues().offer(objectName(), this, [this](const QString& name) {
        if (name == QLatin1String("ReportDate")) return QVariant(ReportDate);
        if (name == QLatin1String("SectionID")) return QVariant(SectionID);
        // A name other than these two gets an invalid QVariant.
        return QVariant();
    });
}

void frmReportOR::loadMore() {
    cmbOption->clear();  // the list is filled once per opening
    // For other types the list stays empty and the database is not asked.
    if (type() == 1) LoadOptionCombo();
}

// The two values are stored before the base opens the report, because the report may ask for them
// while it opens. They are copies, so changing the picker or the list afterwards does not affect a
// report until the next Generate. For types other than 1 they keep what they held.
void frmReportOR::Generate() {
    if (type() == 1) {  // the report reads both from the dialog
        ReportDate = reports::dateText(pickers.first()->date());
        // The section code is taken back out of the entry's text, so this must agree with the
        // "code - name" form that LoadOptionCombo builds.
        SectionID = rules::sectionCode(cmbOption->currentText());
    }
    PeriodDialog::Generate();
}

// Each entry joins the code and the name: a code of 12 and a name of MAIN become "12 - MAIN". The
// first entry is chosen at the start; with no sections the combo stays empty and its text is an
// empty string.
void frmReportOR::LoadOptionCombo() {
    for (const auto& [id, name] :
         database::codes::sections(db::shared(), QStringLiteral("OR"), QStringLiteral("frmReportOR.LoadOptionCombo")))
        cmbOption->addItem(id + QStringLiteral(" - ") + name);
    if (cmbOption->count() > 0) cmbOption->setCurrentIndex(0);
}

// ---- the newer dialog ----

frmReportOthersNew::frmReportOthersNew()
    : PeriodDialog([] {
          PeriodOptions o = member(QStringLiteral("frmReportOthersNew"), QStringLiteral("Medicare Logbook"));
          o.periodFirst = true;
          o.periodCaption = QStringLiteral("&Report Period");
          o.pickers = kFromTo;
          o.typeFrame = QStringLiteral("Frame1");
          o.viewAllCaption = QStringLiteral("View All");
          // View All then switches only the combo. The enabled state of the whole frame is left to
          // loadMore, which sets it by report type, and ticking the box cannot undo that.
          o.viewAllDisablesCombo = true;
          o.generateName = QStringLiteral("cmdGenerate_1");
          o.generateCaption = QStringLiteral("Generate");
          o.width = 4425, o.tall = 3165, o.shortHeight = 1905;
          o.captionFor = [](const PeriodDialog& d) { return period::othersNewCaption(d.type()); };
          o.plan = [](const PeriodDialog& d) { return period::reportOthersNew(d.type(), d.inputs()); };
          return o;
      }()) {}

void frmReportOthersNew::loadMore() {
    const int t = type();
    // The member type can be changed for types 12, 14 and 15; for the rest the frame is disabled,
    // and its combo with it.
    typeFrame->setEnabled(t == 12 || t == 14 || t == 15);
    // Types 1 to 6 and 8 to 11 ask for the period alone. Type 7 is not among them and keeps the
    // common size, as do 12 and 15.
    const bool narrow = (t >= 1 && t <= 6) || (t >= 8 && t <= 11);
    // at the narrow widths the member type, View All and Close lie outside the window
    typeFrame->setVisible(!narrow);
    chkViewAll->setVisible(!narrow);
    // Esc is not switched off in this dialog's options, so it does not depend on the hidden
    // button. Visibility is set in both directions, so a later opening with a wider type shows the
    // three controls again.
    cmdClose->setVisible(!narrow);
    if (narrow) {
        frmDescription->setVisible(false);
        // Runs after the common load and so replaces the size set there. Type 3 gets a width of
        // 2385 twips and type 9 gets 2445.
        sizeTo(this, t <= 6 ? 2385 : 2445, 1815);
    } else if (t == 14) {
        // Type 14 keeps its member type and View All but goes without the description, at a width
        // of its own.
        frmDescription->setVisible(false);
        sizeTo(this, 4440, 1815);
    }
}

// ---- the financial reports of a period ----

frmReportFinancial::frmReportFinancial()
    : PeriodDialog([] {
          PeriodOptions o = member(QStringLiteral("frmReportFinancial"), QStringLiteral("DATE RANGE"));
          o.periodCaption = QStringLiteral("&Report Period");
          o.pickers = kFromTo;
          o.generateName = QStringLiteral("cmdGenerate_0");
          o.width = 2235 + 240, o.shortHeight = 2200;
          o.captionFor = [](const PeriodDialog& d) { return period::financialCaption(d.type()); };
          o.plan = [](const PeriodDialog& d) {
              // financial() is called when Generate runs, so the plan sees the options as they are
              // at that moment.
              return period::reportFinancial(d.type(), d.inputs(),
                                             static_cast<const frmReportFinancial&>(d).financial());
          };
          return o;
      }()) {
    auto* account = kit::frame(this, QStringLiteral("Frame1"), QStringLiteral("Choose Account"), new QVBoxLayout);
    // Radio buttons exclude one another within the same parent. Account, report type and format
    // each have their own frame, so one choice can be made in each.
    optCompany = kit::option(account, QStringLiteral("optCompany"), QStringLiteral("Company"));
    optPersonal = kit::option(account, QStringLiteral("optPersonal"), QStringLiteral("Personal"));
    cboCompany = new QComboBox(account);
    cboCompany->setObjectName(QStringLiteral("cboCompany"));
    // The list needs one common element type, hence the casts: radio buttons and a combo do not
    // deduce to QWidget* by themselves.
    for (QWidget* w :
         {static_cast<QWidget*>(optCompany), static_cast<QWidget*>(optPersonal), static_cast<QWidget*>(cboCompany)})
        account->layout()->addWidget(w);
    auto* kind = kit::frame(this, QStringLiteral("Frame2"), QStringLiteral("Report Type"), new QVBoxLayout);
    optAll = kit::option(kind, QStringLiteral("optAll"), QStringLiteral("ALL"));
    optPaid = kit::option(kind, QStringLiteral("optPaid"), QStringLiteral("Paid"));
    optUnPaid = kit::option(kind, QStringLiteral("optUnPaid"), QStringLiteral("UnPaid/UnderPaid"));
    optRefund = kit::option(kind, QStringLiteral("optRefund"), QStringLiteral("Refund"));
    for (QWidget* w : {optAll, optPaid, optUnPaid, optRefund}) kind->layout()->addWidget(w);
    auto* format = kit::frame(this, QStringLiteral("Frame3"), QStringLiteral("Report Format"), new QVBoxLayout);
    OptNew = kit::option(format, QStringLiteral("OptNew"), QStringLiteral("New"));
    OptOld = kit::option(format, QStringLiteral("OptOld"), QStringLiteral("Old"));
    format->layout()->addWidget(OptNew);
    format->layout()->addWidget(OptOld);
    // designed beside the period, outside the window's width: only the report types 11 to 13 read them
    for (QGroupBox* f : {account, kind, format}) {
        inputsLayout()->addWidget(f);
        // The frames are hidden but their controls exist, so financial() and loadMore can use them
        // for every report type without testing for null.
        f->setVisible(false);
    }
    // The chain runs from the last picker through the three frames to Generate. Hidden controls
    // are skipped when tabbing, so the same order serves whether or not the frames show.
    setTabOrder(pickers.last(), optCompany);
    setTabOrder(optCompany, optPersonal);
    setTabOrder(optPersonal, cboCompany);
    setTabOrder(cboCompany, optAll);
    setTabOrder(optAll, optPaid);
    setTabOrder(optPaid, optUnPaid);
    setTabOrder(optUnPaid, optRefund);
    setTabOrder(optRefund, OptNew);
    setTabOrder(OptNew, OptOld);
    setTabOrder(OptOld, cmdGenerate);
    // Only Company needs an entry from the list, so choosing Personal disables the combo. The
    // clicked signal comes from the user and not from a state set in code, which is why loadMore
    // enables the combo itself.
    connect(optCompany, &QRadioButton::clicked, this, [this] { cboCompany->setEnabled(optCompany->isChecked()); });
    connect(optPersonal, &QRadioButton::clicked, this, [this] { cboCompany->setEnabled(!optPersonal->isChecked()); });
}

// Resets the choices to Company, ALL and Old at each opening. While the frames are hidden the user
// cannot change them, so these are the values that financial() passes to the plan.
void frmReportFinancial::loadMore() {
    kit::setOption(optCompany, true);
    cboCompany->setEnabled(true);
    kit::setOption(optAll, true);
    kit::setOption(OptOld, true);
    cboCompany->clear();
    // Types 1 to 9 get the company list; for any other type the combo stays empty after the clear
    // above.
    if (type() >= 1 && type() <= 9) LoadCompanyCombo();
}

void frmReportFinancial::LoadCompanyCombo(const QString&, const QString&) {
    ui::Busy busy;
    cboCompany->clear();
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetCompany"));
    // The row number is stored as the item's data, but financial() passes on the displayed text.
    for (int i = 0; i < rs.rowCount(); ++i) cboCompany->addItem(db::Recordset::toText(rs.at(i, 0)), i);
    // Adding the first entry to an empty combo selects it. Setting -1 afterwards leaves nothing
    // chosen, so companyItem is empty until the user picks a company.
    cboCompany->setCurrentIndex(-1);
}

// Takes a snapshot of the choices. The company text is included even when Personal is chosen, so a
// reader has to look at the company flag first. The format needs one flag: oldFormat false means
// New.
period::Financial frmReportFinancial::financial() const {
    period::Financial f;
    f.company = optCompany->isChecked();
    f.companyItem = cboCompany->currentText();
    f.all = optAll->isChecked();
    f.paid = optPaid->isChecked();
    f.unpaid = optUnPaid->isChecked();
    f.refund = optRefund->isChecked();
    f.oldFormat = OptOld->isChecked();
    return f;
}

// ---- the underpayment summary ----

frmReportCompany::frmReportCompany()
    : PeriodDialog([] {
          PeriodOptions o = member(QStringLiteral("frmReportCompany"), QStringLiteral("PHIC Underpayment"));
          o.periodCaption = QStringLiteral("&Report Period");
          o.pickers = kFromTo;
          o.generateName = QStringLiteral("cmdGenerate_0");
          o.secondGenerateName = QStringLiteral("cmdGenerate_1");
          o.secondGenerateCaption = QStringLiteral("&Generate");
          o.width = 5400, o.tall = 5130, o.shortHeight = 3945;
          // No plan is set, because this class overrides Generate and builds its plan there. The
          // base version would do nothing without one.
          return o;
      }()) {
    auto* choice = kit::frame(this, QStringLiteral("Frame2"), QString(), new QFormLayout);
    auto* form = static_cast<QFormLayout*>(choice->layout());
    chkAll = kit::checkBox(choice, QStringLiteral("chkAll"), QStringLiteral("All"));
    chkPersonal = kit::checkBox(choice, QStringLiteral("chkPersonal"), QStringLiteral("Personal    Hospital #"));
    txtHospNum = kit::textBox(choice, QStringLiteral("txtHospNum"));
    cboCompany = new QComboBox(choice);
    cboCompany->setObjectName(QStringLiteral("cboCompany"));
    form->addRow(chkAll);
    form->addRow(chkPersonal, txtHospNum);
    form->addRow(QStringLiteral("Company"), cboCompany);
    chkRefunded = kit::checkBox(this, QStringLiteral("chkRefunded"), QStringLiteral("&Refunded"));
    auto* names = new QWidget(this);
    auto* namesForm = new QFormLayout(names);
    namesForm->setContentsMargins(0, 0, 0, 0);
    cboPrepared = new QComboBox(names);
    cboPrepared->setObjectName(QStringLiteral("cboPrepared"));
    cboChecked = new QComboBox(names);
    cboChecked->setObjectName(QStringLiteral("cboChecked"));
    namesForm->addRow(QStringLiteral("Prepared By"), cboPrepared);
    namesForm->addRow(QStringLiteral("Checked By"), cboChecked);
    // The button sits in the period frame because it reloads the companies for the dates chosen
    // there; changing a date alone does not refresh the list.
    cmdLoad = kit::button(periodFrame, QStringLiteral("cmdLoad"), QStringLiteral("Load"));
    static_cast<QFormLayout*>(periodFrame->layout())->addRow(QString(), cmdLoad);
    auto* starting = kit::frame(this, QStringLiteral("Frame1"), QStringLiteral("&Starting Number"), new QVBoxLayout);
    txtNumber = kit::textBox(starting, QStringLiteral("txtNumber"));
    starting->layout()->addWidget(txtNumber);
    // The base has put only the period frame into this layout. Inserting at 0, 1 and 2 moves it to
    // fourth place, and the starting number is appended as the fifth.
    inputsLayout()->insertWidget(0, choice);
    inputsLayout()->insertWidget(1, chkRefunded);
    inputsLayout()->insertWidget(2, names);
    inputsLayout()->addWidget(starting);
    // reading order: who, names, period, starting number, the buttons
    QWidget::setTabOrder(chkAll, chkPersonal);
    QWidget::setTabOrder(chkPersonal, txtHospNum);
    QWidget::setTabOrder(txtHospNum, cboCompany);
    QWidget::setTabOrder(cboCompany, chkRefunded);
    QWidget::setTabOrder(chkRefunded, cboPrepared);
    QWidget::setTabOrder(cboPrepared, cboChecked);
    QWidget::setTabOrder(cboChecked, pickers.first());
    QWidget::setTabOrder(pickers.first(), pickers.last());
    QWidget::setTabOrder(pickers.last(), cmdLoad);
    QWidget::setTabOrder(cmdLoad, txtNumber);
    QWidget::setTabOrder(txtNumber, cmdGenerate);
    QWidget::setTabOrder(cmdGenerate, cmdGenerate2);
    QWidget::setTabOrder(cmdGenerate2, cmdClose);
    comp::fields::limit(this, {{"txtHospNum", "Patient_Data.tbMaster", "HospNum"}, {"txtNumber"}});
    connect(cmdLoad, &QPushButton::clicked, this, [this] {
        ui::safely([this] {
            // The dates are read at the click and passed as text, first the start and then the
            // end.
            LoadCompanyCombo(reports::dateText(pickers.first()->date()), reports::dateText(pickers.last()->date()));
        });
    });
    // Both boxes are connected through clicked, not toggled, so the states loadMore sets in code
    // do not run these handlers. loadMore has to set the matching visible and enabled states
    // itself.
    connect(chkAll, &QCheckBox::clicked, this, &frmReportCompany::chkAll_Click);
    connect(chkPersonal, &QCheckBox::clicked, this, &frmReportCompany::chkPersonal_Click);
    txtNumber->installEventFilter(this);
}

void frmReportCompany::loadMore() {
    txtNumber->setText(QStringLiteral("1"));
    LoadUsersCombo();
    // The first filling passes two empty texts in place of dates; the Load button repeats the call
    // with the chosen period.
    LoadCompanyCombo(QString(), QString());
    txtHospNum->clear();
    chkPersonal->setChecked(false);
    chkAll->setVisible(true);
    chkAll->setChecked(true);
    // Goes with the ticked All box: a single company can be chosen only once All is cleared, which
    // chkAll_Click handles.
    cboCompany->setEnabled(false);
    // Cleared before it is hidden, so a tick from before does not reach Generate, which reads the
    // box whether it shows or not.
    chkRefunded->setChecked(false);
    chkRefunded->setVisible(false);
    // the refunds (kind 1, which no opener sets) ask for the patient too
    const bool refunds = type() == 1;
    if (refunds) setWindowTitle(QStringLiteral("ReportCompany"));
    // For other types the patient fields start hidden and appear when the user clears All. For
    // refunds they show from the start, with All still ticked.
    chkPersonal->setVisible(refunds);
    txtHospNum->setVisible(refunds);
}

// One result fills both lists, so the same names stand in the same order in each. Both combos open
// on the first name, since adding to an empty combo selects its first entry.
void frmReportCompany::LoadUsersCombo() {
    cboPrepared->clear();
    cboChecked->clear();
    const db::Recordset rs = db::shared().call(QStringLiteral("Medic_GetMedicareUser"));
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QString name = db::Recordset::toText(rs.at(i, QStringLiteral("UserName")));
        cboPrepared->addItem(name);
        cboChecked->addItem(name);
    }
}

void frmReportCompany::LoadCompanyCombo(const QString& start, const QString& end) {
    ui::Busy busy;
    cboCompany->clear();
    const db::Recordset rs =
        db::shared().call(QStringLiteral("Medic_GetMedicareCompanyWithPHICUnderPaid"), {start, end});
    // The company is read from the first column by position. Unlike the financial dialog, the
    // first company stays selected after the list is filled.
    for (int i = 0; i < rs.rowCount(); ++i) cboCompany->addItem(db::Recordset::toText(rs.at(i, 0)));
}

// All and the narrower choices exclude each other: ticking it disables the company list and hides
// the patient fields, and clearing it brings them back.
void frmReportCompany::chkAll_Click() {
    const bool all = chkAll->isChecked();
    cboCompany->setEnabled(!all);
    chkPersonal->setVisible(!all);
    txtHospNum->setVisible(!all);
}

// Lets the user name either a patient or a company. The field in use is enabled before it gets the
// focus, because a disabled widget cannot take it.
void frmReportCompany::chkPersonal_Click() {
    if (chkPersonal->isChecked()) {
        cboCompany->setEnabled(false);
        txtHospNum->setEnabled(true);
        txtHospNum->setFocus();
    } else {
        cboCompany->setEnabled(true);
        cboCompany->setFocus();
        txtHospNum->setEnabled(false);
    }
}

// Collects the choices, looks up the patient's name where it is needed, and asks for the plan. A
// message from the planning step means the input was refused, so it is shown and no report is
// opened. Both Generate buttons arrive here and run the same steps.
void frmReportCompany::Generate() {
    period::Underpayment u;
    u.all = chkAll->isChecked();
    u.personal = chkPersonal->isChecked();
    u.hospitalNumber = txtHospNum->text();
    u.companyItem = cboCompany->currentText();
    u.preparedBy = cboPrepared->currentText();
    u.checkedBy = cboChecked->currentText();
    u.refunded = chkRefunded->isChecked();
    // Only the refunds of a single patient need the name. The lookup may throw, and the error is
    // then shown and ends the click before a plan is made.
    if (type() == 1 && u.personal) {
        try {
            // The number is trimmed for the lookup only; the plan receives it as typed.
            u.patientName = period::patientNameOf(u.hospitalNumber.trimmed());
        } catch (const std::exception& e) {
            ui::showError(e);
            return;
        }
    }
    QString message;
    // The message is an output of the call. It is tested before the plan is used, and an empty one
    // means the plan can go ahead.
    const reports::ReportPlan plan = period::reportCompany(type(), inputs(), u, &message);
    if (!message.isEmpty()) {
        // The types differ only in how the refusal looks: type 2 shows an information icon and a
        // title, the others neither.
        if (type() == 2)
            ui::msg(message, ui::Icon::Information, QStringLiteral("Message"));
        else
            ui::msg(message, ui::Icon::None);
        txtHospNum->setFocus();
        return;
    }
    generate(plan);
}

bool frmReportCompany::eventFilter(QObject* o, QEvent* e) {
    if (o == txtNumber && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Digits, Backspace and both Enter keys pass, and so do keys that carry no text, such as
        // the arrows and Shift. Typing 7 is accepted, while a minus sign or a letter never reaches
        // the box.
        const bool passes = (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9) || k->key() == Qt::Key_Backspace ||
                            k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->text().isEmpty();
        if (!passes) return true;  // every other key is discarded
    }
    return PeriodDialog::eventFilter(o, e);
}

// ---- registration ----

namespace reports {

void registerPeriodDialogs() {
    // Each entry is a factory, so no dialog is built here; one is created when the host calls its
    // function. The registered name is the same as the object name in the dialog's options, and
    // the two have to be changed together.
    ui::ScreenHost& host = ui::screens();
    host.registerScreen(QStringLiteral("frmReportDate"), [] { return new PeriodDialog(reportDateOptions()); });
    host.registerScreen(QStringLiteral("frmReportRange"), [] { return new frmReportRange; });
    host.registerScreen(QStringLiteral("frmReportByYear"), [] { return new PeriodDialog(byYearOptions()); });
    host.registerScreen(QStringLiteral("frmReportAllYear"), [] { return new frmReportAllYear; });
    // The same builder is registered twice: false gives the dialog with a From and To period, true
    // the one with a single date.
    host.registerScreen(QStringLiteral("frmReportNew"), [] { return new PeriodDialog(newOptions(false)); });
    host.registerScreen(QStringLiteral("frmReportByYearNew"), [] { return new PeriodDialog(newOptions(true)); });
    host.registerScreen(QStringLiteral("frmReportMonthMember"), [] { return new PeriodDialog(monthMemberOptions()); });
    host.registerScreen(QStringLiteral("frmReportByMonth"), [] { return new PeriodDialog(byMonthOptions()); });
    host.registerScreen(QStringLiteral("frmReportRangeWithDoc"), [] { return new frmReportRangeWithDoc; });
    host.registerScreen(QStringLiteral("frmReportOR"), [] { return new frmReportOR; });
    host.registerScreen(QStringLiteral("frmReportOthersNew"), [] { return new frmReportOthersNew; });
    host.registerScreen(QStringLiteral("frmReportFinancial"), [] { return new frmReportFinancial; });
    host.registerScreen(QStringLiteral("frmReportCompany"), [] { return new frmReportCompany; });
    host.registerScreen(QStringLiteral("frmReportPatientType"), [] { return new frmReportPatientType; });
}

}  // namespace reports
