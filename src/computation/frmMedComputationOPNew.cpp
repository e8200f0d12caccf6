// frmMedComputationOPNew: the visit's options of the dated-rate computation screen, and its notices of
// the patient's earlier confinements. Every command is the in-patient screen's.
#include "frmMedComputationOPNew.h"

#include "Components.h"
#include "Connection.h"
#include "Fit.h"
#include "Formats.h"
#include "GridEntry.h"
#include "Kit.h"
#include "PatientStore.h"
#include "Recordset.h"
#include "mdlMembers.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace dated = computation::dated;

frmMedComputationOPNew::frmMedComputationOPNew(QWidget* parent)
    : frmMedComputationOPNew(computation::FormOptions::datedRatesOutPatient(), parent) {}

frmMedComputationOPNew::frmMedComputationOPNew(computation::FormOptions options, QWidget* parent)
    : frmMedComputationNew(std::move(options), parent) {
    setObjectName(QStringLiteral("frmMedComputationOPNew"));
    setWindowTitle(QStringLiteral("Automatic Computation (Out-Patient)"));
    // five patient labels: the visit's registration date, no discharge date
    lblPatCaption[1]->setText(QStringLiteral("Registered"));
    for (QLabel* l : {lblPatCaption[2], lblPatInfo[2]}) l->setVisible(false);
    chkRecompute->setText(QStringLiteral("&Recompute"));
    Frame5->setObjectName(QStringLiteral("Frame6"));  // the visit's "Processing" frame
    if (auto* caseType = findChild<QGroupBox*>(QStringLiteral("fraCompute0")))
        caseType->setTitle(QStringLiteral("Case &Type"));
    // no days, no operation size, no package box
    for (QWidget* w :
         std::initializer_list<QWidget*>{findChild<QWidget*>(QStringLiteral("fraCompute1")), fraOperation, chkPackage})
        w->setVisible(false);
    // the notices stand above the computation, as they push it down
    QWidget* history = Picture1->parentWidget();
    if (auto* column = qobject_cast<QBoxLayout*>(layout())) {
        column->removeWidget(history);
        column->insertWidget(2, history);
    }
    // and come next in the entry order, after the options
    ui::kit::entryOrder({chkPackage, cmdDetails, cmdlist, cmdBenefitsExit, grdBenefits});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(9300), twips::toPixels(9390)));
}

// ---- the notices of earlier confinements

bool frmMedComputationOPNew::CheckOtherConfinement() {
    const comp::OutPatientVisit& rec = PatientLibrary().clsOutPatient();
    return dated::otherComputedVisits(rec.IDNumber, rec.HospitalNumber,
                                      dates::parseDate(lblPatInfo[1]->text().trimmed()));
}

int frmMedComputationOPNew::GetDaysDiffer() {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetOPConfinedDaysDiffer"),
                                               {PatientLibrary().clsOutPatient().HospitalNumber, idNum_});
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("DaysDiffer"));
}

void frmMedComputationOPNew::LoadBenefitsList() {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetBenefitsListOP"),
                                               {PatientLibrary().clsOutPatient().HospitalNumber, idNum_});
    grdBenefits->ClearCells();
    grdBenefits->setColumnCount(8);
    grdBenefits->setRowCount(1);
    if (!rs.isEmpty()) {
        grdBenefits->setEnabled(true);
        grdBenefits->setRowCount(rs.rowCount() + 1);
        for (int r = 0; r < rs.rowCount(); ++r)
            for (int c = 0; c < std::min(8, rs.columnCount()); ++c)
                grdBenefits->setCellText(r + 1, c, db::Recordset::toText(rs.at(r, c)));
    } else {
        grdBenefits->setEnabled(false);
    }
    grdBenefits->setHeaderFormat(
        QStringLiteral("<IDNum |<Confinement |<Room |<Drugs |<Others |<OR    |<Days    |<Type"));
    const int widths[] = {1000, 2000, 1000, 1000, 1000, 1000, 1000, 1500};
    for (int c = 0; c < 8; ++c) grdBenefits->setColumnWidth(c, widths[c]);
}

void frmMedComputationOPNew::layOutNotices() {
    if (idNum_.isEmpty() || layingOut_) return;
    layingOut_ = true;
    // asked again at every layout
    const dated::Notices shown = dated::visitNotices(
        CheckOtherConfinement(), mdlMembers::HasConfinementInOtherHospital(idNum_), [this] { return GetDaysDiffer(); });
    if (shown.ninetyDays) LoadBenefitsList();
    Picture1->setVisible(shown.ninetyDays);
    Picture2->setVisible(shown.otherHospital);
    noticeLayout_ = shown.layout;
    // the window takes the layout's height (the frame and title bar included); the width stays
    if (shown.layout)
        ui::resizeWithinScreen(this, QSize(width(), twips::toPixels(shown.layout->height) - ui::kWindowFrame.height()));
    layingOut_ = false;
}

void frmMedComputationOPNew::resizeEvent(QResizeEvent* e) {
    frmMedComputationNew::resizeEvent(e);
    if (isVisible()) layOutNotices();
}

void frmMedComputationOPNew::showEvent(QShowEvent* e) {
    frmMedComputationNew::showEvent(e);
    layOutNotices();
}
