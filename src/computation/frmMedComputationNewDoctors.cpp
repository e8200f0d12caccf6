// frmMedComputationNew: the doctors' grid (look-up, search, specialization, new rows), the
// doctor-type menu and the operation's relative value units with the surgeons' and
// anesthesiologists' fees (the computation core's rules).
#include "frmMedComputationNew.h"

#include "Components.h"
#include "ComputationScreenParts.h"
#include "Connection.h"
#include "DoctorGrid.h"
#include "FirstScheduleCore.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
#include "Recordset.h"
#include "ScreenHost.h"
#include "mdlMembers.h"

#include <QAction>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using namespace computation::screen;
namespace dated = computation::dated;

namespace {
const QString kFeePattern = QStringLiteral("########0.00");
/// A cell's text taken as a number as a whole (an empty cell or a text that is no number: 0).
Money wholeNumber(const QString& text) {
    bool ok = false;
    fmt::amount(text, &ok);
    return ok ? Money::fromText(text.trimmed()) : Money();
}
}  // namespace

void frmMedComputationNew::InitGridDoctor() {
    geDoctor->ClearCells();
    // the visit's grid has no hidden working column
    geDoctor->setScrollBarMode(2);
    geDoctor->setColumnCount(visit() ? 5 : 6);
    geDoctor->setRowCount(2);
    geDoctor->setFixedColumnCount(0);  // the code column takes typing
    geDoctor->setHeaderFormat(QStringLiteral("<Code |<Doctor's Name |>Actual |>Medicare |"));
    geDoctor->SetColumnMaxLength(0, 15);
    geDoctor->SetColumnMaxLength(2, 8);
    geDoctor->SetColumnMaxLength(3, 8);
    // a fifth of the width less 75; the first schedule takes a half to the even neighbour
    const double fifth = geDoctor->Width() / 5.0;
    const int unit = int(firstSchedule() ? roundHalfEven(fifth, 0) : roundHalfAway(fifth, 0)) - 75;
    geDoctor->setColumnWidth(2, unit);
    geDoctor->setColumnWidth(0, unit - 350);
    geDoctor->setColumnWidth(1, 2 * unit);
    geDoctor->setColumnWidth(3, unit);
    geDoctor->setColumnWidth(4, 500);
    if (!visit()) geDoctor->setColumnWidth(5, 0);
    geDoctor->SetColumnKind(0, GridEntry::CodeKind);
    geDoctor->SetColumnKind(2, GridEntry::AmountKind);
    geDoctor->SetColumnKind(3, GridEntry::AmountKind);
    for (int c : {1, 4}) geDoctor->LockColumn(c, true);
    if (!visit()) geDoctor->LockColumn(5, true);
    geDoctor->LockColumn(2, !g().isAllowUpdateDoctorPF);
    geDoctor->SetColumnLookup(0, 1);
}

DoctorGrid frmMedComputationNew::doctors() const { return {geDoctor, fraDocSpec, lblDocSpec}; }

int frmMedComputationNew::lastDoctorRow() const { return doctors().lastRow(); }

void frmMedComputationNew::geDoctor_Enter() {
    const int row = geDoctor->CurrentRow();
    doctors().enterCode(row, idNum_);
    if (visit()) return;  // the visit's Enter only looks the doctor up
    // an Actual of 0 takes the Medicare amount where the Actual may be edited
    if (!wholeNumber(geDoctor->CellText(row, 2)).isZero() || !g().isAllowUpdateDoctorPF) return;
    geDoctor->setCellText(row, 2, geDoctor->CellText(row, 3));
    // FARNEB's first schedule keeps that amount as the base fee, as its text, and bills it on top of the share
    if (firstSchedule() && form_.clients().doctorFeeOnTop) {
        geDoctor->setCellText(row, 5, geDoctor->CellText(row, 2));
        geDoctor->setCellText(row, 2,
                              fmt::number(computation::cellAmount(geDoctor->CellText(row, 3)) +
                                              computation::cellAmount(geDoctor->CellText(row, 5)),
                                          kFeePattern));
    }
}

void frmMedComputationNew::addBaseFee(int row, Money base) {
    geDoctor->setCellText(row, 5, fmt::shortest(base.toDouble()));
    geDoctor->setCellText(row, 2, fmt::number(computation::cellAmount(geDoctor->CellText(row, 3)) + base, kFeePattern));
}

void frmMedComputationNew::geDoctor_LookUp() {
    doctors().lookUp(geDoctor->CurrentRow(), idNum_);
    ComputeRVUProfessionalFees();
}

void frmMedComputationNew::geDoctor_RightClick() {
    const int row = geDoctor->CurrentRow();
    if (geDoctor->CellText(row, 1).isEmpty()) return;
    const QString type = geDoctor->CellText(row, 4);
    for (const dated::DoctorTypeItem& item : doctorTypes())
        if (item.marked)
            if (QAction* a = mnuDoctors->findChild<QAction*>(item.name)) a->setChecked(type == item.code);
    mnuDoctors->exec(QCursor::pos());  // the chosen entry's handler runs before exec returns
    ComputeRVUProfessionalFees();
    if (visit()) {
        // an Actual of 0 (the text as a whole) becomes the Medicare amount; no memories, no FARNEB fee
        if (wholeNumber(geDoctor->CellText(row, 2)).isZero()) geDoctor->setCellText(row, 2, geDoctor->CellText(row, 3));
        return;
    }
    // an Actual of 0 becomes the Medicare amount (remembered); FARNEB adds the doctor's own fee
    const int slot = row - 1;
    if (filledActualPF_.size() <= slot) filledActualPF_.resize(slot + 1);
    if (loadedActualPF_.size() <= slot) loadedActualPF_.resize(slot + 1);
    if (wholeNumber(geDoctor->CellText(row, 2)).isZero()) {
        geDoctor->setCellText(row, 2, geDoctor->CellText(row, 3));
        filledActualPF_[slot] = computation::cellAmount(geDoctor->CellText(row, 2));
    } else if (form_.clients().doctorFeeOnTop) {
        addBaseFee(row, !loadedActualPF_[slot].isZero() ? loadedActualPF_[slot] : filledActualPF_[slot]);
    }
}

void frmMedComputationNew::chooseDoctorType(const QString& entry) {
    const dated::DoctorTypeItem* item = dated::doctorTypeItem(doctorTypes(), entry);
    if (!item) return;
    GridCells cells(geDoctor);
    const int row = geDoctor->CurrentRow();
    const dated::TagResult result = dated::tagDoctorType(cells, 4, lastDoctorRow(), row, *item);
    if (!result.written) {
        if (!result.refusal.isEmpty()) ui::msg(result.refusal, ui::Icon::None);
        return;
    }
    if (form_.clients().fixedDoctorTypeFees)
        if (const std::optional<Money> fee = dated::fixedFirstFee(item->code, txtDays->text(), lblRUV->text(), visit()))
            geDoctor->setCellText(row, 3, fmt::number(*fee, QStringLiteral("0.00")));
}

// ---- the relative value units and the fees

void frmMedComputationNew::setRUV(const QString& caption) {
    lblRUV->setText(caption);
    if (visit()) {
        // the visit's amount of the units: the units × the hospital's peso conversion factor
        lblAmt->setText(unitsAmountText(caption, dated::visitRvuFee(caption, g().PCF)));
        return;
    }
    lblAmt->setText(unitsAmountText(caption, unitsAmount(QStringLiteral("Medic_GetRVUPts"), caption)));
}

bool frmMedComputationNew::LoadAutomaticRUV(const QString& key) {
    const auto read = [&key] { return db::shared().call(QStringLiteral("Medic_GetAutomaticRUVPoint"), {key}); };
    // the opening asks for the claim's units more than once
    const bool once = opening_.active && key.trimmed() == idNum_.trimmed();
    if (once && !opening_.ruvPoint) opening_.ruvPoint = read();
    const db::Recordset rs = once ? *opening_.ruvPoint : read();
    if (rs.isEmpty()) return false;
    const auto caption = [&rs](const char* column) {
        return rs.isNull(QLatin1String(column)) ? QString() : QLatin1Char(' ') + rs.text(QLatin1String(column));
    };
    lblRVS->setText(caption("code"));
    setRUV(caption("Unit"));
    ComputeRVUProfessionalFees();
    return true;
}

const dated::DoctorTypeMenu& frmMedComputationNew::doctorTypes() const {
    if (firstSchedule()) return dated::firstScheduleDoctorTypes(visit());
    return visit() ? dated::outPatientDoctorTypes() : dated::inPatientDoctorTypes();
}

void frmMedComputationNew::cmdRUV_Click() {
    const QString code = lblRVS->text(), units = lblRUV->text();
    lblRVS->clear();
    setRUV(QString());
    const QDate admitted = mdlMembers::GetAdmissionDate(idNum_);
    if (firstSchedule() && (!admitted.isValid() || admitted < computation::first::newerRvsFrom())) {
        // the first schedule's own list for an admission before 2009/04/01 (no date sorts first)
        comp::RvsSearch& search = RVSLibrary();
        search.SearchRVS();
        lblRVS->setText(QLatin1Char(' ') + search.SelectedRVSCode());
        // the number's default text with its sign position: a blank before a positive number
        const double points = search.SelectedRVSPoints();
        setRUV(QLatin1Char(' ') + (points < 0 ? QString() : QStringLiteral(" ")) + fmt::shortest(points));
        ComputeRVUProfessionalFees();
        activate();
        return;
    }
    // each pick starts without the last one; closing the picker without a pick keeps the labels
    ui::screens().open(QStringLiteral("frmRVS"),
                       {{QStringLiteral("RVSCode"), QString()}, {QStringLiteral("RVSPoints"), 0.0}});
    const QString picked = ui::screens().property(QStringLiteral("frmRVS"), "RVSCode").toString().trimmed();
    if (picked.isEmpty()) {
        lblRVS->setText(code);
        setRUV(units);
    } else {
        // the dated visit's label keeps the code as the picker gave it; the other screens trim it
        const QString given = ui::screens().property(QStringLiteral("frmRVS"), "RVSCode").toString();
        lblRVS->setText(QLatin1Char(' ') + (visit() && !firstSchedule() ? given : picked));
        setRUV(QLatin1Char(' ') +
               fmt::shortest(ui::screens().property(QStringLiteral("frmRVS"), "RVSPoints").toDouble()).trimmed());
    }
    ComputeRVUProfessionalFees();
    activate();
}

void frmMedComputationNew::lblRVS_DblClick() { removeRelativeValue(lblRVS, lblRUV, lblAmt); }

void frmMedComputationNew::ComputeRVUProfessionalFees() {
    if (visit() && !firstSchedule()) {
        // the visit's fee: the units × the peso conversion factor, for the first surgeon and anesthesiologist
        GridCells cells(geDoctor);
        dated::computeRvuFees(
            cells, lastDoctorRow(), dated::visitRvuFee(lblRUV->text(), g().PCF),
            dated::visitFeeRules(form_.clients().billedDoctorFeesKept, form_.clients().visitUnitsFeeNotWritten));
        return;
    }
    const Money fee = unitsAmount(
        firstSchedule() ? QStringLiteral("Medic_GetRVUPts") : QStringLiteral("Medic_GetNewRVUPts"), lblRUV->text());
    GridCells cells(geDoctor);
    const dated::FeeRules rules{form_.clients().billedDoctorFeesKept, form_.clients().unitsFeeNotWritten};
    if (firstSchedule())
        computation::first::computeRvuFees(cells, lastDoctorRow(), fee, rules);
    else
        dated::computeRvuFees(cells, lastDoctorRow(), fee, rules);
}
