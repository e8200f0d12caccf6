// frmMedComputationOP: the first schedule's options of the visit's computation screen, its limits and
// fees, its default case type and its notice. The commands are the dated screens'.
#include "frmMedComputationOP.h"

#include "Busy.h"
#include "ComputationCommands.h"
#include "ComputationScreenParts.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
#include "ScreenHost.h"
#include "mdlMembers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace first = computation::first;
namespace dated = computation::dated;
using computation::screen::GridCells;

frmMedComputationOP::frmMedComputationOP(QWidget* parent)
    : frmMedComputationOPNew(computation::FormOptions::firstScheduleOutPatient(), parent) {
    setObjectName(QStringLiteral("frmMedComputationOP"));
    // four patient labels: no age
    for (QLabel* l : {lblPatCaption[5], lblPatInfo[5]}) l->setVisible(false);
    // no package frame: of the package choice only the cataract options (in their own frame) are this schedule's
    findChild<QWidget*>(QStringLiteral("fraCompute3"))->setVisible(false);
    cmdRecompute->setVisible(false);
    cmdDetails->setVisible(false);
}

void frmMedComputationOP::loadScreen() {
    frmMedComputationOPNew::loadScreen();
    // the Maximize box shows whatever the installation allows; no recompute or manual allocation
    chkMaximize->setVisible(true);
    cmdRecompute->setVisible(false);
    cmdManual->setVisible(false);
    // the visit's saved Hosp Claim answer, for the claim-form printing
    mdlMembers::CheckPTB(shownKey());
}

void frmMedComputationOP::chooseDefaultCaseType() {
    cmdSlashing->setEnabled(false);
    // a loaded charge writes every Actual HB cell
    const bool loaded = !geCompute->CellText(1, 1).isEmpty();
    if (!first::visitDefaultCase(!form_.clients().ordinaryCaseByDefault, loaded).isEmpty()) choose(optOrdinary);
}

void frmMedComputationOP::LoadTempAmounts(bool) {
    const QString letter = GetCase();
    const int type = memberType();
    const dated::ScheduleRates rates =
        pricedSchedule(QStringList{QStringLiteral("first"), letter, QString::number(type), QString()}.join(QChar(0x1f)),
                       [&] { return first::loadVisitSchedule(letter, type); });
    if (!rates.found) return;
    ui::setStatus(QStringLiteral("Computing Medicare Deduction..."));
    GridCells cells(geCompute);
    first::applyVisitLimits(cells, form_.options().grid, rates, chosenCaseType());
    ui::setStatus(QString());
}

void frmMedComputationOP::ComputeRVUProfessionalFees() {
    GridCells cells(geDoctor);
    first::computeRvuFees(
        cells, lastDoctorRow(), dated::visitRvuFee(lblRUV->text(), g().PCF),
        dated::visitFeeRules(form_.clients().billedDoctorFeesKept, form_.clients().visitUnitsFeeNotWritten));
}

bool frmMedComputationOP::readyToSave() {
    return computation::screen::amountsReadable(geCompute, form_.options().grid.totalRow(), geDoctor);
}

void frmMedComputationOP::layOutNotices() {
    if (idNum_.isEmpty()) return;
    // asked again at every layout
    const bool elsewhere = mdlMembers::HasConfinementInOtherHospital(idNum_);
    Picture1->setVisible(false);
    Picture2->setVisible(elsewhere);
    const first::VisitLayout chosen = first::visitLayout(elsewhere);
    if (laidOut_ && chosen.height == layout_.height) return;
    layout_ = chosen;
    laidOut_ = true;
    ui::resizeWithinScreen(this, QSize(width(), twips::toPixels(layout_.height) - ui::kWindowFrame.height()));
}
