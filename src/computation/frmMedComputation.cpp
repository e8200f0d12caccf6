// frmMedComputation: the first schedule's options of the in-patient computation screen, its save's
// amount check and values, and its previous-confinement notices. The commands are the dated screen's.
#include "frmMedComputation.h"

#include "Components.h"
#include "ComputationCommands.h"
#include "Connection.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
#include "PatientsData.h"
#include "Recordset.h"
#include "mdlMembers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

frmMedComputation::frmMedComputation(QWidget* parent)
    : frmMedComputationNew(computation::FormOptions::firstScheduleInPatient(), parent) {
    setObjectName(QStringLiteral("frmMedComputation"));
    chkRecompute->setText(QStringLiteral("&Refresh Slashed Item"));
    // five patient labels: no age
    for (QLabel* l : {lblPatCaption[5], lblPatInfo[5]}) l->setVisible(false);
    // the dated schedule's cataract, manual allocation and recompute commands are not this schedule's
    if (auto* packages = findChild<QGroupBox*>(QStringLiteral("fraCompute3"))) packages->setVisible(false);
    cmdRecompute->setVisible(false);
    // the previous-confinement notices have no benefits list; the 90 days' text in red, the other
    // hospital's in dark blue
    cmdDetails->setVisible(false);
    for (auto [notice, colour] : {std::pair{Picture1, "color: rgb(255, 0, 0)"}, {Picture2, "color: rgb(0, 0, 128)"}})
        for (QLabel* text : notice->findChildren<QLabel*>()) text->setStyleSheet(QLatin1String(colour));
}

void frmMedComputation::loadScreen() {
    frmMedComputationNew::loadScreen();
    cmdRecompute->setVisible(false);
    if (isVisible()) layOutConfinementNotices();
}

// ---- the save

std::optional<QString> frmMedComputation::unreadableAmount() const {
    return computation::screen::unreadableAmount(geCompute, form_.options().grid.totalRow(), geDoctor);
}

void frmMedComputation::bindValues() {
    frmMedComputationNew::bindValues();
    computation::ComputationValues& v = form_.values;
    // the insurer's total of the grid's own category rows; the schedule has no cataract
    v.philHealthTotal = Money();
    for (const computation::CategoryAmounts& a : v.categories) v.philHealthTotal += a.philHealth;
    v.cataract = false;
}

bool frmMedComputation::readyToSave() {
    return computation::screen::amountsReadable(geCompute, form_.options().grid.totalRow(), geDoctor);
}

// ---- the previous-confinement notices

bool frmMedComputation::CheckOtherConfinement() {
    const QDate admitted = dates::parseDate(lblPatInfo[1]->text().trimmed());
    if (!admitted.isValid()) return false;
    const QDate from(admitted.year(), 1, 1);
    return database::patients::admissions(db::shared(), hospNum_, from.startOfDay(), from.addYears(1).startOfDay(),
                                          objectName() + QStringLiteral(".CheckOtherConfinement")) > 1;
}

int frmMedComputation::GetDaysDiffer() {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetConfinedDaysDiffer"),
                                               {hospNum_, PatientLibrary().clsAdmission().IDNumber});
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("DaysDiffer"));
}

void frmMedComputation::layOutConfinementNotices() {
    if (idNum_.isEmpty()) return;
    // asked again at every layout
    const computation::first::ConfinementNotices shown = computation::first::confinementNotices(
        CheckOtherConfinement(), mdlMembers::HasConfinementInOtherHospital(idNum_), [this] { return GetDaysDiffer(); });
    Picture1->setVisible(shown.within90Days);
    Picture2->setVisible(shown.otherHospital);
    // the window takes the layout's height (the frame and title bar included); the width stays
    const int height = computation::first::inPatientHeight(shown);
    if (height == noticeHeight_) return;
    noticeHeight_ = height;
    ui::resizeWithinScreen(this, QSize(width(), twips::toPixels(height) - ui::kWindowFrame.height()));
}

void frmMedComputation::resizeEvent(QResizeEvent* e) {
    frmMedComputationNew::resizeEvent(e);
    if (isVisible()) layOutConfinementNotices();
}

void frmMedComputation::showEvent(QShowEvent* e) {
    frmMedComputationNew::showEvent(e);
    layOutConfinementNotices();
}
