// frmMedComputationNew: the packages and the credit memo, the allocation hand-offs, the save, the
// slashing hand-off with Recompute and the tentative print, and Parts III and IV. The rules are the
// computation core's and form's (CaseRateCore, ComputationForm, Packages); the shared commands are
// ComputationCommands'.
#include "frmMedComputationNew.h"

#include "Busy.h"
#include "ClaimPeriod.h"
#include "Components.h"
#include "ComputationScreenParts.h"
#include "Connection.h"
#include "FirstScheduleCore.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
#include "Packages.h"
#include "PatientStore.h"
#include "Recordset.h"
#include "ScreenHost.h"
#include "Transaction.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace computation::screen;
namespace packages = computation::packages;

namespace {

const QString kTwoDecimals = QStringLiteral("########0.00");

QString truth(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

// ---- the package lists

void frmMedComputationNew::LoadPackageList() {
    QComboBox* const lists[] = {cmbPackage, cmbPackageID, cmbPackageSlashing, cmbzbenefit};
    for (QComboBox* c : lists) {
        const QSignalBlocker quiet(c);
        c->clear();
    }
    packageShares_.clear();
    const QVector<packages::Package> offered = packages::offered();
    if (opening_.active) opening_.packages = offered;
    for (const packages::Package& p : offered) {
        cmbPackage->addItem(p.name);
        cmbPackageID->addItem(p.id);
        cmbPackageSlashing->addItem(truth(p.allowSlashing));
        packageShares_ << p.hospitalShare;
        cmbzbenefit->addItem(truth(p.zBenefit));
    }
    // no entry is current until the claim's package is restored
    setPackagePosition(-1);
    cmbPackageID->setEditText(packages::kNone);
}

void frmMedComputationNew::setPackagePosition(int position) {
    for (QComboBox* c : {cmbPackage, cmbPackageID, cmbPackageSlashing, cmbzbenefit}) {
        const QSignalBlocker quiet(c);
        c->setCurrentIndex(position);
    }
    packageAmount_ = position >= 0 && position < packageShares_.size() ? packageShares_[position] : Money();
}

void frmMedComputationNew::LoadPackageByID(const QString& packageId) {
    // the opening looks it up among the packages it listed
    const std::optional<packages::Package> found = opening_.packages
                                                       ? packages::offeredPackage(*opening_.packages, packageId)
                                                       : packages::offeredPackage(packageId);
    if (!found) return;  // not offered: the lists keep their entry
    const int position = cmbPackageID->findText(found->id);
    if (position >= 0) setPackagePosition(position);
}

void frmMedComputationNew::packageButtons() {
    // ZUH: the package's slashing flag decides between slashing and the manual allocation
    const bool slashing = cmbPackageSlashing->currentText() == QLatin1String("True");
    cmdSlashing->setEnabled(slashing);
    cmdManual->setEnabled(!slashing);
    cmdSave->setEnabled(false);
    cmdPrint34->setEnabled(!visit());
}

void frmMedComputationNew::cmbPackage_Click() {
    const QDate admitted = mdlMembers::GetAdmissionDate(idNum_);
    setPackagePosition(cmbPackage->currentIndex());
    const bool zBenefit = cmbzbenefit->currentText() == QLatin1String("True");
    const QString kindColour = QStringLiteral("background-color: rgb(192, 0, 0);");
    const QString otherColour = QStringLiteral("background-color: palette(highlight);");
    lblCaseRates->setStyleSheet(zBenefit ? otherColour : kindColour);
    lblZBenefits->setStyleSheet(zBenefit ? kindColour : otherColour);
    const bool manualAllocation = form_.clients().manualAllocation;
    if (claimperiod::afterBenefitsDate(admitted)) {
        QWidget* caseType = findChild<QWidget*>(QStringLiteral("fraCompute0"));
        if (cmbPackageID->currentText() != packages::kNone) {
            caseType->setEnabled(false);
            if (manualAllocation)
                ClearMedicareAmounts();
            else
                ApplyPackageAmount();
        } else {
            if (manualAllocation && modLookup::GetCFChargeAmount(idNum_) > Money()) ClearMedicareAmounts();
            caseType->setEnabled(true);
            LoadSavedMedicareAmounts(idNum_);
        }
        RecomputeGrid();
    }
    if (manualAllocation) {
        packageButtons();
    } else if (visit() && !form_.clients().caseRatePickKeepsCommands) {
        // the visit's other clients: slashing or the save and print by the package's flag
        const bool slashing = cmbPackageSlashing->currentText() == QLatin1String("True");
        cmdSlashing->setEnabled(slashing);
        cmdPrint34->setEnabled(!slashing);
        cmdSave->setEnabled(!slashing);
    }
    choose(cmbPackage->currentIndex() == 6 ? optCataract[0] : optCataract[1]);
}

void frmMedComputationNew::ApplyPackageAmount() {
    const std::optional<Money> share = packages::hospitalShare(cmbPackageID->currentText());
    if (!share) return;
    GridCells cells(geCompute);
    computation::distribute(cells, form_.options().grid, *share);
    RecomputeGrid();
}

void frmMedComputationNew::LoadSavedMedicareAmounts(const QString& key) {
    comp::SavedComputationRecord& saved = ClaimLibrary().ClaimComputation().SavedComputation();
    if (!saved.LoadSavedComputation(key)) return;
    using S = comp::SavedComputationRecord;
    const computation::Policy& grid = form_.options().grid;
    for (int kind = 0; kind <= 3; ++kind)
        if (grid.rowOf(kind) > 0)
            geCompute->setCellText(grid.rowOf(kind), 2,
                                   fmt::number(saved.amount(S::PhilHealth, S::Category(kind)), kTwoDecimals));
    refreshActualColumn();
}

void frmMedComputationNew::LoadSOAPhicAmount() {
    GridCells cells(geCompute);
    const computation::Policy& grid = form_.options().grid;
    // the visit's share counts every revenue, room and board's included
    computation::spreadCompensable(cells, grid, packages::statementShare(idNum_, visit()), grid.rowOf(1),
                                   patientShares());
    // the visit's TOTAL row keeps its amounts until the next recalculation
    if (grid.compensableSpreadRecalculates) RecomputeGrid();
}

bool frmMedComputationNew::CheckisDistribute() {
    form_.values.key = idNum_.trimmed();
    return form_.distributed();
}

// ---- the credit memo

void frmMedComputationNew::chkCM_Toggled(bool) {
    // while loading, the tick restores a saved memo (its amounts come from the memo's row); an issued
    // memo leaves both grids as they were
    creditMemoChanged(form_, {chkCM, fraCM, txtCM, geCompute, geDoctor, visit(), CreditMemoControls::Grids::AsTheyWere},
                      isLoading_);
}

// ---- the allocation hand-offs

void frmMedComputationNew::cmdManual_Click() {
    if (refusedAsEndorsed(form_, shownKey())) return;
    if (visit()) {
        // the visit: the current package as it stands, the smaller of the bill's total and its amount
        const Money package = packageAmount_;
        const Money actual = computation::cellAmount(geCompute->CellText(form_.options().grid.totalRow(), 1));
        ui::screens().open(QStringLiteral("frmManualComputation"),
                           {{QStringLiteral("PackageID"), cmbPackageID->currentText()},
                            {QStringLiteral("PackageAmount"), QVariant::fromValue(std::min(actual, package))},
                            {QStringLiteral("Package"), cmbPackage->currentText()},
                            {QStringLiteral("PatientType"), form_.options().dialogPatientType},
                            {QStringLiteral("IdNum"), idNum_}});
        LoadSOAPhicAmount();
        cmdPrint34->setEnabled(true);
        cmdSave->setEnabled(true);
        activate();
        return;
    }
    LoadPackageByID(cmbPackageID->currentText());
    QVariantMap properties{{QStringLiteral("PackageID"), cmbPackageID->currentText()}};
    // the hospital share of the package chosen in the list, less the insurer's room and board: taken
    // afresh at every click, so that room and board comes off once
    const int position = cmbPackage->currentIndex();
    const Money share = position >= 0 && position < packageShares_.size() ? packageShares_[position] : Money();
    const Money roomAndBoard = computation::cellAmount(geCompute->CellText(1, 2));
    const Money net = share - roomAndBoard;
    const Money actual = computation::cellAmount(geCompute->CellText(5, 1));
    properties.insert(QStringLiteral("PackageAmount"), QVariant::fromValue(actual < net ? actual - roomAndBoard : net));
    properties.insert(QStringLiteral("Package"), cmbPackage->currentText());
    properties.insert(QStringLiteral("PatientType"), form_.options().dialogPatientType);
    properties.insert(QStringLiteral("IdNum"), idNum_);
    ui::screens().open(QStringLiteral("frmManualComputation"), properties);
    LoadSOAPhicAmount();
    cmdPrint34->setEnabled(true);
    cmdSave->setEnabled(true);
    activate();
}

void frmMedComputationNew::cmdDistribute_Click() {
    closeAfterSave_ = false;
    // the distribution goes on as on every computation screen: not after the endorsed account's refusal
    // or a failed save
    if (!distributesAfter(save())) return;
    ui::screens().open(QStringLiteral("frmPHICAmountNew"), {{QStringLiteral("IdNum"), idNum_}});
    activate();
}

// ---- the save

void frmMedComputationNew::bindValues() {
    const bool emergency = emergencyVisit();
    bindClaim(form_, idNum_.trimmed(), emergency,
              emergency || visit() ? static_cast<const comp::PatientRecord&>(PatientLibrary().clsOutPatient())
                                   : static_cast<const comp::PatientRecord&>(PatientLibrary().clsAdmission()),
              geCompute);
    computation::ComputationValues& v = form_.values;
    v.caseRates = {};
    v.caseRates[0].packageId = cmbPackageID->currentText().trimmed();
    bindOptions(v, {optPTB[1], chkLate, chkPackage, chkMaximize, optCataract[0], optMinor, optMedium, optMajor, cmbType,
                    chkCM, txtCM, lblRUV, lblRVS});
    v.caseType = GetCase();
    v.rvsCaption = lblRVS->text();  // the claims library takes the label as shown
    v.totalActualPF = Money();
    v.refreshSlashed = recomputeTicked_;
    v.doctors.clear();
    for (int r = 1; r < geDoctor->RowCount(); ++r) {
        if (geDoctor->CellText(r, 0).isEmpty()) continue;
        v.doctors.push_back({geDoctor->CellText(r, 0), computation::cellAmount(geDoctor->CellText(r, 2)),
                             computation::cellAmount(geDoctor->CellText(r, 3)), Money(), Money(),
                             geDoctor->CellText(r, 4)});
    }
}

bool frmMedComputationNew::readyToSave() {
    // the admission's category amounts are converted as they are written: an empty cell is no number;
    // the visit saves an empty share as 0 (its O.R. share is empty whenever no O.R. rate was found)
    return visit() || categoryAmountsConvert(geCompute, form_.options().grid.totalRow());
}

SaveOutcome frmMedComputationNew::save() {
    // an amount that does not read stops the save before anything is written
    if (!readyToSave()) return SaveOutcome::Failed;
    const SaveOutcome outcome = runSave(this, form_, idNum_.trimmed(), [this] { bindValues(); });
    // an interrupted save leaves the screen open and CloseAfterSave as it was
    if (outcome != SaveOutcome::Saved) return outcome;
    savedEntry_ = true;
    exitWithoutAsking_ = true;
    if (closeAfterSave_) close();
    closeAfterSave_ = true;
    return outcome;
}

// ---- slashing, recompute, tentative

void frmMedComputationNew::cmdSlashing_Click() {
    const bool formTwo = g().SlashingForm == QLatin1String("2");
    cmdPrint34->setEnabled(true);
    if (!formTwo) cmdSave->setEnabled(true);
    cmdDistribute->setEnabled(true);
    SlashingRequest request;
    request.receiver = this;
    request.key = shownKey();
    // the visit hands over the chosen case type, else the one it holds (the saved computation's)
    if (visit() && chosenCaseType()) savedCaseType_ = GetCase();
    request.caseType = visit() ? savedCaseType_ : GetCase();
    request.memberType = [this] { return QString::number(cmbType->currentIndex() + 1); };
    request.patientType = form_.options().dialogPatientType;
    request.refresh = chkRecompute->isChecked();
    // the visit's frmSlashing starts afresh while the visit has no saved computation
    request.startAfresh = visit() && !modLookup::HasActualEntry(idNum_);
    request.chooseFirstMemberType = [this] {
        if (cmbType->currentIndex() >= 0 || cmbType->count() == 0) return;
        cmbType->setCurrentIndex(0);
        AskComputeUnderCaseType(false);  // the member-type list's change
    };
    request.newCircularPatient = !firstSchedule();
    if (openSlashing(request)) {
        refreshActualColumn();
        LoadTypeFixedAmount();
        RecomputeGrid();
    }
    activate();
}

void frmMedComputationNew::cmdRecompute_Click() {
    const QString key = shownKey();
    if (!approved(QStringLiteral("Computation - Recompute"), key)) return;
    try {
        db::Transaction t(db::shared(), objectName() + QStringLiteral(".cmdRecompute"));
        // the claim's items whoever slashed them: the re-slashing is given the claim alone
        db::shared().call(QStringLiteral("Medicare..Medic_ReSlashing"), {key});
        t.commit();
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    ui::msg(QStringLiteral("Patient Recompute Slashing Successfully Done..!"), ui::Icon::Information,
            QStringLiteral("Message"));
    close();
}

void frmMedComputationNew::cmdTentative_Click() {
    closeAfterSave_ = false;
    // the admission's dump converts every category amount (the visit and the first schedule read an
    // empty cell as 0)
    if (!visit() && !firstSchedule() && !categoryAmountsConvert(geCompute, form_.options().grid.totalRow())) return;
    bindValues();
    // the visit's own record, the admission's otherwise
    const comp::PatientRecord& rec = visit() ? static_cast<const comp::PatientRecord&>(PatientLibrary().clsOutPatient())
                                             : static_cast<const comp::PatientRecord&>(PatientLibrary().clsAdmission());
    try {
        form_.writeTentative(rec.IDNumber, rec.HospitalNumber, lblRVS->text());
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    showPartsThreeAndFour({44, 0, idNum_, visit() ? idNum_ : shownKey(), lblPatInfo[0]->text(), visit(), visitRoom()});
    activate();
}

// ---- Parts III and IV

void frmMedComputationNew::cmdPrint34_Click() {
    // the first schedule prints without a re-validation
    if (!firstSchedule() && !approved(visit() ? QStringLiteral("OP Computation - Print Part 2 and 3")
                                              : QStringLiteral("IP Computation - Print Part 3 and 4"),
                                      idNum_))
        return;
    closeAfterSave_ = false;
    // the print goes on whatever the save's checks said, not after a failed save
    if (!printsAfter(save())) return;
    const bool distributeSlashing = g().isAllowDistributeSlashing;
    const packages::PartsChoice choice =
        firstSchedule() ? packages::PartsChoice{computation::first::partsReport(
                                                    distributeSlashing, distributeSlashing && CheckisDistribute(),
                                                    chkPackage->isChecked(), false),
                                                0}
        : visit()       ? packages::visitPartsThreeAndFour(
                              distributeSlashing, form_.clients().partsByDistributedPackage,
                              [this] { return CheckisDistribute(); }, cmbPackageID->currentText())
                  : packages::partsThreeAndFour(
                        distributeSlashing, form_.clients().partsByDistributedPackage,
                        [this] { return CheckisDistribute(); }, cmbPackageID->currentText(), chkPackage->isChecked());
    // the visit's hospital number and room are read by its key as given
    if (visit()) ui::setStatus(QStringLiteral("Generating Report"));
    showPartsThreeAndFour({choice.whatReport, choice.reportType, idNum_, visit() ? idNum_ : shownKey(),
                           lblPatInfo[0]->text(), visit(), visitRoom()});
    if (visit()) ui::setStatus(QString());
    activate();
}
