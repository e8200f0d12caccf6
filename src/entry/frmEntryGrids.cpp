// The new-format claim entry screen: the diagnosis grid and the medical records' diagnoses, the doctors
// grid with its dialogs, the charges grid, the packages and the statement of account. The rules are the
// entry family's shared ones (EntryGrids.h) under this screen's options.
#include "frmEntry.h"

#include "CaseRatesData.h"
#include "ClaimKey.h"
#include "ClaimPeriod.h"
#include "Components.h"
#include "Connection.h"
#include "DoctorStore.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "IcdSearch.h"
#include "Messages.h"
#include "ScreenHost.h"
#include "mdlMembers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>

#include <algorithm>

namespace {

// Builds the origin name handed to the package queries: the step "LoadPackageList" becomes
// "frmEntry.LoadPackageList".
QString caller(const char* step) { return QStringLiteral("frmEntry.") + QLatin1String(step); }
// Column 0 holds the row number, so the editable columns start at 1.
constexpr int kDxDescription = 1, kDxCode = 2;

}  // namespace

// ---------------------------------------------------------------- the diagnosis grid

void frmEntry::DiagnosisGrid_Init() {
    geDx->setColumnCount(3);
    // The count includes the heading row, which leaves 29 rows for diagnoses.
    geDx->setRowCount(30);
    geDx->setFixedRowCount(1);
    geDx->setFixedColumnCount(1);
    geDx->setHeaderFormat(QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code"));
    geDx->setColumnWidth(0, 500);
    // The description takes the width left after the two other columns, 500 and 1500, and a margin
    // of 100. A grid 8000 wide gives it 5900; one 3000 wide would leave only 900, so the lower
    // limit of 1500 applies.
    geDx->setColumnWidth(1, std::max(1500, geDx->Width() - 2100));
    geDx->setColumnWidth(2, 1500);
    for (int r = 1; r <= 25; ++r) geDx->setCellText(r, 0, QString::number(r));
    geDx->SetColumnMaxLength(kDxDescription, 250);
    geDx->SetColumnMaxLength(kDxCode, 20);
    geDx->SetColumnKind(kDxDescription, GridEntry::TextKind);
}

bool frmEntry::lookUpDiagnosisCode() { return entrygrids::lookUpDiagnosisCode(geDx); }

void frmEntry::geDx_KeyPress(int keyAscii) {
    // 13 is the carriage return code; other keys are left alone here.
    if (keyAscii == 13) entrygrids::diagnosisKeyEnter(geDx);
}

// Leaving a cell runs the code look-up as well. Its result is dropped, so this handler does not
// report a failed look-up to the grid.
void frmEntry::geDx_ValidateCell() { lookUpDiagnosisCode(); }

void frmEntry::cmdICDSearch_Click() { entrygrids::icdSearch(geDx); }

QString frmEntry::GetICDDescription(const QString& code) { return entrygrids::icdDescription(code); }

bool frmEntry::WithICDCode() const { return entrygrids::hasIcdCode(geDx); }

// ---------------------------------------------------------------- the medical records' diagnoses

bool frmEntry::GetDiagnosis(const QString& idNum) { return entrysupport::hasMedicalRecordsDiagnoses(idNum); }

void frmEntry::SplitDiagnosisRows(QString& diagnosis) {
    // The text is passed by reference, so the shared routine can alter the caller's string; a
    // caller that still needs the full text should keep a copy.
    entrygrids::splitDiagnosisRows(geDx, diagnosis, options().trimLastDiagnosisText);
}

void frmEntry::SplitDiagnosisWithCodes(QString& diagnosis) {
    // Passes blnCodeInDiagnosis too, the same member that GetPatientHistory() and
    // cmdMedDiag_Click() hand over, so the three work from one shared setting.
    entrygrids::splitDiagnosisWithCodes(geDx, diagnosis, blnCodeInDiagnosis, options().trimLastDiagnosisText);
}

void frmEntry::GetPatientHistory() {
    entrygrids::fillHistoryDiagnoses(geDx, IdNum().trimmed(), blnCodeInDiagnosis, options());
}

void frmEntry::cmdMedDiag_Click() {
    ui::safely([&] {
        // The history fill is handed over as a callback, so the shared routine decides whether and
        // when GetPatientHistory() runs.
        entrygrids::takeMedicalRecordsDiagnoses(geDx, IdNum(), blnCodeInDiagnosis, options(),
                                                [this] { GetPatientHistory(); });
    });
}

void frmEntry::Command1_Click() {
    ui::safely([this] { ui::screens().open(QStringLiteral("frmProcedures"), {{QStringLiteral("IdNum"), IdNum()}}); });
}

// ---------------------------------------------------------------- the doctors grid

void frmEntry::DoctorsGrid_Init() {
    entrygrids::setUpFixedDoctorsGrid(geDoctors, entrygrids::fixedDoctorsHeader(QStringLiteral("Medicare")),
                                      g().IsAllowShowPerformedDate);
}

void frmEntry::showLoadedDoctor() { entrygrids::showLoadedDoctor(geDoctors); }

void frmEntry::clearDoctorRow() { entrygrids::clearDoctorRow(geDoctors); }

int frmEntry::caseIndex() const {
    // Gives the position of the first ticked case button, 0 to 3, or -1 when none is ticked. The
    // fee rules receive that -1 unchanged, so they have to cope with a case not yet chosen.
    for (int i = 0; i < 4; ++i)
        if (optCase[i]->isChecked()) return i;
    return -1;
}

void frmEntry::geDoctors_KeyPress(int keyAscii) {
    if (keyAscii != 13) return;
    // Column 1 takes the doctor's code and has its own Enter rule. The early return keeps the fee
    // rules below from running on a code cell.
    if (geDoctors->CurrentColumn() == 1) {
        entrygrids::doctorCodeEntered(geDoctors);
        return;
    }
    const entry::EntryOptions o = options();
    entrygrids::FeeKeys keys;
    keys.patientMakesActual = o.patientFeeMakesActual;
    keys.feesAddUp = o.feesAddUp;
    entrygrids::feeCellEnter(geDoctors, caseIndex(), txtDays->text(), keys);
}

void frmEntry::geDoctors_ValidateCell() { entrygrids::doctorCodeLeft(geDoctors); }

void frmEntry::geDoctors_LookUp() { entrygrids::doctorLookUp(geDoctors); }

void frmEntry::cmdOrder_Click() {
    // The callback sets the grid up again before loading the doctors into it. The order matters,
    // since the loaded rows need the finished layout.
    entrygrids::orderDoctors(IdNum(), geDoctors, [this] {
        DoctorsGrid_Init();
        LoadDoctorInfo();
    });
}

void frmEntry::cmdServicesEntry_Click() { entrygrids::openDoctorServices(txtPatInfo[0]->text(), geDoctors); }

// ---------------------------------------------------------------- the charges grid and the packages

void frmEntry::ChargesGrid_Init() { entrygrids::setUpChargesGrid(geCharges, IdNum()); }

void frmEntry::geCharges_AfterEdit() {
    const entry::EntryOptions o = options();
    entrygrids::ChargesRule rule;
    rule.patientShare = entrygrids::chargesRecomputeShare(optPTBYes->isChecked(), chkCashMeds->isChecked());
    // Row 5 drops out of the total only when the screen's option is on and the cash medicines box
    // is ticked. With 100, 200, 300, 400 and 500 in rows 1 to 5, the total then covers 1000
    // instead of 1500.
    rule.lastTotalledRow = o.cashMedicinesOutOfTotal && chkCashMeds->isChecked() ? 4 : 5;
    rule.totalFormat = o.chargesTotalFormat;
    entrygrids::recomputeCharges(geCharges, rule);
}

void frmEntry::LoadPackageList() {
    // The two lists are parallel: the same index means the same package in both. Signals stay
    // blocked until the method returns, so no connected handler runs while one list is filled and
    // the other is not.
    const QSignalBlocker a(cmbPackage), b(cmbPackageID);
    cmbPackage->clear();
    cmbPackageID->clear();
    const database::caserates::PackageList list =
        database::caserates::packages(db::shared(), caller("LoadPackageList"));
    cmbPackageID->addItems(list.ids);
    cmbPackage->addItems(list.names);
    // Qt selects the first entry when items are added to an empty, non-editable combo box. Both
    // are set back to -1 so that no package appears chosen by default.
    cmbPackage->setCurrentIndex(-1);
    cmbPackageID->setCurrentIndex(-1);
}

void frmEntry::SelectPackage(const QString& packageId) {
    const std::optional<QString> offered =
        database::caserates::offeredPackageId(db::shared(), packageId.trimmed(), caller("SelectPackage"));
    if (!offered) return;  // a package not offered: no selection
    // findText() gives -1 when the id is not in the list, and setting that index clears the
    // selection in both boxes together.
    const int index = cmbPackageID->findText(*offered);
    // Only the name box is silenced, so selecting a package from code does not set off handlers
    // connected to it, while the id box still sends its signals.
    const QSignalBlocker block(cmbPackage);
    cmbPackageID->setCurrentIndex(index);
    cmbPackage->setCurrentIndex(index);
}

void frmEntry::cmbPackage_Click() {
    // The id box has to follow first, because the case frame below is decided from its text.
    // Otherwise the previously chosen package would be judged.
    cmbPackageID->setCurrentIndex(cmbPackage->currentIndex());
    // an admission date that cannot be read leaves the case frame as it is
    if (!claimperiod::afterBenefitsDate(mdlMembers::GetAdmissionDate(g().CurrentIDNum))) return;
    // The case frame is open for input only while the chosen id counts as no package; picking a
    // real package disables it.
    fraCase->setEnabled(entrysupport::isNoPackage(cmbPackageID->currentText()));
}

void frmEntry::cmdCharges_Click() { entrysupport::showChargesStatement(IdNum(), lblStatus); }
