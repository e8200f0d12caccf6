// The computation screen's side panels: the credit memo (issuing one moves the insurer's shares of
// the categories into the memo and locks the grids; a memo saved with the claim comes back with its
// amounts), the previous-confinement notices, the Hosp Claim and processing options, the HBPS
// panel, the calculator, the charge reports and the dialogs of the claim's other records.
#include "frmMedComputationACR.h"

#include "Busy.h"
#include "Components.h"
#include "ComputationCommands.h"
#include "Connection.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "Messages.h"
#include "PatientStore.h"
#include "PatientsData.h"
#include "Programs.h"
#include "Recordset.h"
#include "ScreenHost.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void frmMedComputationACR::restoreCreditMemo() { form_.loadCreditMemo(idNum_); }

void frmMedComputationACR::chkCM_Click() {
    using Grids = computation::screen::CreditMemoControls::Grids;
    computation::screen::creditMemoChanged(
        form_,
        {chkCM, fraCM, txtCM, geCompute, geDoctor, mOutPatient, mOutPatient ? Grids::Disabled : Grids::EditingOff},
        mLoading);
}

// ---- the previous-confinement notices, the claim flags and the side buttons

void frmMedComputationACR::buildSidePanels(QBoxLayout* layout) {
    namespace kit = ui::kit;
    const auto notice = [&](const QString& name, const QString& text, QPushButton*& button, const QString& buttonName,
                            const QString& caption) {
        auto* w = new QWidget(this);
        w->setObjectName(name);
        auto* row = new QHBoxLayout(w);
        row->addWidget(kit::label(w, text), 1);
        button = kit::button(w, buttonName, caption);
        row->addWidget(button);
        w->setVisible(false);
        layout->insertWidget(1, w);
        return w;
    };
    Picture1 = notice(QStringLiteral("Picture1"), QStringLiteral("This patient has previous confinement w/in 90 days"),
                      cmdDetails1, QStringLiteral("cmdDetails1"), QStringLiteral("Details"));
    Picture2 =
        notice(QStringLiteral("Picture2"), QStringLiteral("This patient has previous confinement in other hospital"),
               cmdlist, QStringLiteral("cmdlist"), QStringLiteral("List"));
    auto* side = new QWidget(this);
    auto* sideRow = new QHBoxLayout(side);
    const auto button = [&](QPushButton*& b, const QString& name, const QString& caption) {
        b = kit::button(side, name, caption);
        sideRow->addWidget(b);
    };
    button(cmdDetails, QStringLiteral("cmdDetails"), QStringLiteral("Confinement &History"));
    button(cmdDx, QStringLiteral("cmdDx"), QStringLiteral("IC&D"));
    button(cmdOP, QStringLiteral("cmdOP"), QStringLiteral("IC&P"));
    button(cmdCharges, QStringLiteral("cmdCharges"), QStringLiteral("Print &Charges"));
    button(cmdMedItems, QStringLiteral("cmdMedItems"), QStringLiteral("&PhilHealth Items"));
    button(cmdCalc, QStringLiteral("cmdCalc"), QStringLiteral("Calculator"));
    button(cmdHBPS, QStringLiteral("cmdHBPS"), QStringLiteral("HBPS"));
    auto* processing = new QHBoxLayout;
    Frame5 = kit::frame(side, QStringLiteral("Frame5"), QStringLiteral("Processing"), processing);
    optFP = kit::option(Frame5, QStringLiteral("optFP"), QStringLiteral("&FP"));
    optFP->setToolTip(QStringLiteral("For Processing only"));
    optMR = kit::option(Frame5, QStringLiteral("optMR"), QStringLiteral("&MR"));
    optMR->setToolTip(QStringLiteral("Medicare Receivable"));
    processing->addWidget(optFP);
    processing->addWidget(optMR);
    sideRow->addWidget(Frame5);
    auto* hbps = new QHBoxLayout;
    Frame6 = kit::frame(side, QStringLiteral("Frame6"), QStringLiteral("HBPS"), hbps);
    txtHBPS = kit::textBox(Frame6, QStringLiteral("txtHBPS"));
    hbps->addWidget(txtHBPS);
    Frame6->setVisible(false);
    sideRow->addWidget(Frame6);
    layout->addWidget(side);

    const auto benefits = [this] {
        const comp::PatientRecord& adm = patientRecord();
        ui::screens().open(QStringLiteral("frmBenefitList"),
                           {{QStringLiteral("HospNum"), adm.HospitalNumber},
                            {QStringLiteral("IdNum"), adm.IDNumber},
                            {QStringLiteral("MemberNum"), modLookup::GetMemberNumber(adm.IDNumber)}});
        activate();
    };
    const auto byKey = [this](const char* screen) {
        return [this, screen] {
            ui::screens().open(QLatin1String(screen), {{QStringLiteral("IdNum"), idNum_}});
            activate();
        };
    };
    connect(cmdDetails, &QPushButton::clicked, this, benefits);
    connect(cmdDetails1, &QPushButton::clicked, this, benefits);
    connect(cmdlist, &QPushButton::clicked, this, byKey("frmListOtherHospital"));
    connect(cmdDx, &QPushButton::clicked, this, byKey("frmDiagnosis"));
    connect(cmdOP, &QPushButton::clicked, this, byKey("frmProcedures"));
    connect(cmdCharges, &QPushButton::clicked, this, &frmMedComputationACR::cmdCharges_Click);
    connect(cmdMedItems, &QPushButton::clicked, this, &frmMedComputationACR::cmdMedItems_Click);
    connect(cmdCalc, &QPushButton::clicked, this, &frmMedComputationACR::cmdCalc_Click);
    connect(cmdHBPS, &QPushButton::clicked, this, &frmMedComputationACR::cmdHBPS_Click);
    connect(optFP, &QRadioButton::clicked, this, &frmMedComputationACR::optFP_Click);
    for (QRadioButton* b : optPTB)
        connect(b, &QRadioButton::toggled, this, [this] { chkPackage->setEnabled(optPTB[0]->isChecked()); });
}

void frmMedComputationACR::showSidePanels() {
    // every visit has the processing options and the HBPS button and frame (the nurse's note of the
    // fees); the admission's are its clients' (processing RAVO, HBPS NARP)
    Frame5->setVisible(mOutPatient || form_.clients().processingFrames);
    cmdHBPS->setVisible(mOutPatient || form_.clients().hbpsCommand);
    Frame6->setVisible(mOutPatient || form_.clients().hbpsCommand);
    optFP->setAutoExclusive(false);
    optFP->setChecked(false);
    optMR->setChecked(false);
    optFP->setAutoExclusive(true);
    chkPackage->setEnabled(optPTB[0]->isChecked());
}

void frmMedComputationACR::LoadMedicalFeesNote() {
    // any one of the visit's discharge notices; without one the box stays empty
    txtHBPS->setText(database::patients::medicalFeesNote(db::shared(), idNum_,
                                                         objectName() + QStringLiteral(".LoadMedicalFeesNote")));
}

bool frmMedComputationACR::CheckOtherConfinement() {
    const comp::PatientRecord& adm = patientRecord();
    const QDate admitted = dates::parseDate(lblPatInfo[1]->text().trimmed());
    if (!admitted.isValid()) return false;
    if (mOutPatient) {
        // the patient's earlier visits of the year with an insurer's share, at most 90 days before the
        // visit's stored date
        const db::Recordset rs = database::patients::earlierComputedVisits(
            db::shared(), adm.IDNumber, adm.HospitalNumber, admitted.startOfDay(),
            objectName() + QStringLiteral(".CheckOtherConfinement"));
        int earlier = 0;
        for (int i = 0; i < rs.rowCount(); ++i) {
            const QDate d = dates::parse(db::Recordset::toText(rs.at(i, QStringLiteral("AdmDate")))).date();
            const QDate visit = dates::parse(db::Recordset::toText(rs.at(i, QStringLiteral("VisitDate")))).date();
            if (d.year() == admitted.year() && visit.isValid() && d.daysTo(visit) <= 90) ++earlier;
        }
        return earlier > 1;
    }
    const db::Recordset rs =
        database::patients::earlierComputedAdmissions(db::shared(), adm.HospitalNumber, admitted.startOfDay(),
                                                      objectName() + QStringLiteral(".CheckOtherConfinement"));
    int earlier = 0;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QDate d = dates::parse(db::Recordset::toText(rs.at(i, QStringLiteral("AdmDate")))).date();
        if (d.year() == admitted.year() && d.daysTo(admitted) <= 90) ++earlier;
    }
    return earlier > 1;
}

int frmMedComputationACR::GetDaysDiffer() {
    const comp::PatientRecord& adm = patientRecord();
    const db::Recordset rs = mOutPatient ? db::shared().call(QStringLiteral("Medicare..Medic_GetOPConfinedDaysDiffer"),
                                                             {adm.HospitalNumber, idNum_})
                                         : db::shared().call(QStringLiteral("Medicare..Medic_GetConfinedDaysDiffer"),
                                                             {adm.HospitalNumber, adm.IDNumber});
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("DaysDiffer"));
}

void frmMedComputationACR::layOutConfinementNotices() {
    if (!Picture1 || idNum_.isEmpty()) return;
    // the checks in their order, asked again at every layout: earlier confinements, then another hospital
    const bool previous = CheckOtherConfinement();
    const bool otherHospital = mdlMembers::HasConfinementInOtherHospital(idNum_);
    const computation::ScreenLayout layout = computation::screenLayout(
        previous, otherHospital, [this] { return GetDaysDiffer(); },
        [this] { return modLookup::IsConfinementWithin90Days(idNum_); });
    if (layout.number == 0) return;
    Picture1->setVisible(layout.within90Shown);
    Picture2->setVisible(layout.otherHospitalShown);
    // the layout's height replaces the one the HBPS button set
    setWindowHeight(layout.height);
}

void frmMedComputationACR::setWindowHeight(int twipsHigh) {
    if (twipsHigh <= 0 || twipsHigh == mWindowHeight) return;
    mWindowHeight = twipsHigh;
    // the window takes the height with its frame and title bar; the width stays (the Qt layout places
    // the frames and commands within it)
    ui::resizeWithinScreen(this, QSize(width(), twips::toPixels(twipsHigh) - ui::kWindowFrame.height()));
}

void frmMedComputationACR::cmdHBPS_Click() {
    const computation::HbpsToggle step = computation::hbpsToggle(mHBPSShown, mWindowHeight, mOutPatient);
    mHBPSShown = step.shown;
    setWindowHeight(step.height);
    // a layout of the claim sets its own height again
    layOutConfinementNotices();
}

void frmMedComputationACR::resizeEvent(QResizeEvent* e) {
    ui::Screen::resizeEvent(e);
    // the showing lays them out (a screen shown again keeps its size: no resize comes)
    if (isVisible()) layOutConfinementNotices();
}

void frmMedComputationACR::showEvent(QShowEvent* e) {
    ui::Screen::showEvent(e);
    layOutConfinementNotices();
}

void frmMedComputationACR::optFP_Click() {
    // the visit's screen: nothing once the computation is in the billing, and the TOTAL row as well
    if (mOutPatient ? mComputationSaved : mCaseTypeActive) return;
    const int last = mOutPatient ? totalRow() : totalRow() - 1;
    for (int r = 1; r <= last; ++r) geCompute->setCellText(r, 4, geCompute->CellText(r, 2));
}

void frmMedComputationACR::cmdCalc_Click() { ui::startCalculator(ui::ProgramWindow::Minimized); }

void frmMedComputationACR::cmdCharges_Click() {
    computation::screen::showCharges(idNum_, form_.options().chargesProcedure);
    activate();
}

void frmMedComputationACR::cmdMedItems_Click() {
    computation::screen::showMedicareItems(idNum_, lblPatInfo[0]->text());
    activate();
}
