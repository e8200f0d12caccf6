// The doctors' grid of the computation screens (DoctorGrid.h).
#include "DoctorGrid.h"

#include "Components.h"
#include "Formats.h"
#include "GridEntry.h"
#include "Messages.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>

namespace computation::screen {

namespace {
const QString kFeePattern = QStringLiteral("########0.00");
}  // namespace

DoctorGrid::DoctorGrid(GridEntry* grid, QGroupBox* specialization, QLabel* specializationText)
    : grid_(grid), panel_(specialization), panelText_(specializationText) {}

int DoctorGrid::lastRow() const { return grid_->RowCount() - 1; }

bool DoctorGrid::fillRow(int row, const QString& code, const QString& claimKey) const {
    comp::DoctorStore& doctors = DoctorLibrary();
    if (code.isEmpty() || !doctors.LoadDoctor(code)) return false;
    const QString id = doctors.LoadedDoctorCode();
    grid_->setCurrentText(id);
    grid_->setCellText(row, 0, id);
    grid_->setCellText(row, 1, doctors.LoadedDoctorName());
    grid_->setCellText(row, 2, fmt::number(modLookup::GetDoctorPF(claimKey, id, 1), kFeePattern));
    grid_->setCellText(row, 3, fmt::number(modLookup::GetDoctorPF(claimKey, id, 2), kFeePattern));
    return true;
}

void DoctorGrid::emptyRow(int row) const {
    for (int c = 1; c < grid_->ColumnCount(); ++c) grid_->setCellText(row, c, QString());
    grid_->setCurrentColumn(1);
}

bool DoctorGrid::enterCode(int row, const QString& claimKey) const {
    if (grid_->CurrentColumn() != 0) return false;
    const QString typed = grid_->CurrentText();
    if (typed.isEmpty()) {
        emptyRow(row);
        return false;
    }
    QString code = typed;
    if (!DoctorLibrary().LoadDoctor(code)) code = DoctorListLibrary().SearchDoctor(code);
    return fillRow(row, code, claimKey);
}

bool DoctorGrid::lookUp(int row, const QString& claimKey) const {
    if (grid_->CurrentText().isEmpty() && !grid_->CellText(row, 0).isEmpty()) {
        emptyRow(row);
        return false;
    }
    return fillRow(row, DoctorListLibrary().SearchDoctor(QString()), claimKey);  // a typed text is not passed on
}

void DoctorGrid::showSpecialization(int row, bool bare) const {
    if (grid_->CurrentColumn() != 0 || grid_->CellText(row, 0).isEmpty()) {
        panel_->setVisible(false);
        return;
    }
    panel_->setVisible(true);
    const QString pmcc = mdlMembers::GetDoctorPMCC(grid_->CellText(row, 0));
    panelText_->setText(pmcc.isEmpty() ? QStringLiteral("No Doctor's Specialization! Contact EDP for more assistance!")
                                       : (bare ? QString() : QStringLiteral("Specialization Code: ")) + pmcc);
    QFont font = panelText_->font();
    font.setPointSize(pmcc.isEmpty() ? 9 : 12);
    panelText_->setFont(font);
}

void DoctorGrid::addRow() const {
    if (grid_->RowCount() == 2 && grid_->CellText(1, 0).isEmpty()) {
        ui::msg(QStringLiteral("Please enter at least one doctor."), ui::Icon::Information, QStringLiteral("TITLE"));
        return;
    }
    const int last = lastRow();
    if (grid_->CellText(last, 0).isEmpty()) return;
    grid_->setRowCount(last + 2);
    grid_->setCurrentRow(last + 1);
    grid_->setCurrentColumn(0);
    grid_->SetFocus();
}

void removeRelativeValue(QLabel* code, QLabel* units, QLabel* amount) {
    if (!ui::yesNo(QStringLiteral("Are you sure to delete RUV?"), QString(), ui::Icon::Question)) return;
    code->clear();
    units->clear();
    amount->clear();
}

QString unitsAmountText(const QString& units, Money amount) {
    return fmt::leadingNumber(units) != 0 ? fmt::number(amount, QStringLiteral("#,###,###,##0.00")) : QString();
}

}  // namespace computation::screen
