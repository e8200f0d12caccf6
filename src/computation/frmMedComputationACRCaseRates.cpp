// frmMedComputationACR: the actual charges' helpers, the case-rate slots (the saved case rates, the
// search, the pick's pricing) and the distribution of the case amount over the categories.
#include "frmMedComputationACR.h"

#include "CaseRatesData.h"
#include "ChargesData.h"
#include "ClaimPeriod.h"
#include "Components.h"
#include "ComputationCommands.h"
#include "ComputationScreenParts.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
#include "Recordset.h"
#include "SlashingData.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace computation::screen;

// ---- the actual charges

bool frmMedComputationACR::CheckCompensable() {
    const QString caller = objectName() + QStringLiteral(".CheckCompensable");
    // the admission of a package claim looks at its statement rows; the visit at its work rows only
    return !mOutPatient && modLookup::HasPackage(idNum_)
               ? database::charges::hasStatementRows(db::shared(), K(), employee(), caller)
               : database::slashing::hasWorkRows(db::shared(), K(), employee(), caller);
}

// Fills the PhilHealth column (2) from the insurer's shares saved under key, then lets
// writeTempActuals carry on from the filled grid. Kinds 0 to 3 are room and board, drugs, others
// and OR, the order that the other loops over rowOf use too.
void frmMedComputationACR::LoadSavedCategoryAmounts(const QString& key) {
    const auto shares = database::computed::insurerShares(db::shared(), key,
                                                          objectName() + QStringLiteral(".LoadSavedCategoryAmounts"));
    // Without saved shares the method leaves before touching the grid, so the column keeps what it
    // shows and writeTempActuals does not run.
    if (!shares) return;
    for (int kind = 0; kind <= 3; ++kind)
        if (rowOf(kind) > 0)
            geCompute->setCellText(rowOf(kind), 2,
                                   fmt::number((*shares)[size_t(kind)], QStringLiteral("########0.00")));
    writeTempActuals();
}

// The grid is wrapped in GridCells so that the shared computation code can write to it. The start
// row is that of kind 1, and policy() and patientShares() must be the same ones
// ClearPhilHealthColumn uses, or the two would treat different cells.
void frmMedComputationACR::spreadCompensable(Money total) {
    GridCells cells(geCompute);
    // from Drugs: the admission's room and board takes no part, the visit has none
    computation::spreadCompensable(cells, policy(), total, rowOf(1), patientShares());
}

void frmMedComputationACR::ClearPhilHealthColumn() {
    GridCells cells(geCompute);
    computation::clearPhilHealth(cells, policy(), patientShares());
}

// Puts the amounts held in the shared SavedComputation record back into columns 2 and 3, with the
// procedure's units and code. It reads the record as it stands and loads nothing itself, so the
// record must already be filled.
void frmMedComputationACR::LoadTempActualAmount() {
    const comp::SavedComputationRecord& saved = ClaimLibrary().ClaimComputation().SavedComputation();
    using S = comp::SavedComputationRecord;
    // The loop number is cast straight to the record's Category, so that enumeration has to keep
    // the same order as the kinds of rowOf.
    for (int kind = 0; kind <= 3; ++kind) {
        if (rowOf(kind) < 0) continue;
        geCompute->setCellText(rowOf(kind), 2, fmt::plain(saved.amount(S::PhilHealth, S::Category(kind))));
        geCompute->setCellText(rowOf(kind), 3, fmt::plain(saved.amount(S::Patient, S::Category(kind))));
    }
    // Goes through setRUV and not straight to the label, because setRUV also prices the units into
    // lblAmt.
    setRUV(fmt::number(saved.SavedRUV(), QStringLiteral("#########")));
    lblRVS->setText(saved.SavedRVS());
    mActualsReloaded = true;
}

// Row 0 holds the headings and totalRow() is the row number geCompute uses as well, so both grids
// must keep the same row layout.
void frmMedComputationACR::totalPackageGrid() {
    // the split-case grid's TOTAL row of its three case columns; the grid holds what the user types
    for (int col = 2; col <= 4; ++col) {
        Money sum;
        // The sum stops before the TOTAL row. Including it would add the previous total again at
        // each call: 100.00 and 50.00 give 150.00 however often this runs.
        for (int r = 1; r < totalRow(); ++r) sum += fmt::amountElseLeadingMoney(geCompute_Package->CellText(r, col));
        geCompute_Package->setCellText(totalRow(), col, fmt::number(sum, QStringLiteral("######0.00")));
    }
}

// Overwrites the Actual column (1) with this claim's charges less 20 percent and totals the
// reduced amounts. A charge of 1000.00 gives a discount of 200.00 and a cell of 800.00.
void frmMedComputationACR::LoadActual_Less_Senior() {
    // this claim's charges as the opening prepared them: the charges object is shared, and the opening
    // of a claim with a saved computation shows the saved actuals without loading its charges
    comp::ClaimChargesRecord& charges = ClaimLibrary().ClaimCharges();
    // Has to come before the four reads below, which take whatever the last load left in the
    // shared object. An emergency visit is loaded with 2, the others with 1.
    charges.LoadActualCharges(idNum_, employee(), emergencyVisit() ? 2 : 1);
    const Money a[] = {charges.ActualRoomAndBoard(), charges.ActualDrugs(), charges.ActualOthers(), charges.ActualOR()};
    Money sum;
    for (int kind = 0; kind <= 3; ++kind) {
        // A category without a row on this grid is left out of the sum too, so the total is always
        // that of the cells shown.
        if (rowOf(kind) < 0) continue;
        const Money discount = a[kind].times(20.0 / 100.0);
        const Money net = a[kind] - discount;
        geCompute->setCellText(rowOf(kind), 1, fmt::number(net, QStringLiteral("########0.00")));
        sum += net;
    }
    geCompute->setCellText(totalRow(), 1, fmt::shortest(sum.toDouble()));
}

// ---- case rates

bool frmMedComputationACR::savedRowOf(const QString& key) {
    // For this claim's own number the answer comes from savedActual(); another key is looked up
    // through HasSavedComputation.
    return key == idNum_.trimmed() ? !savedActual().isEmpty() : HasSavedComputation(key);
}

// Without a saved computation under key the multiplier already set on the screen stays as it is;
// it is not reset.
void frmMedComputationACR::loadFirstMultiplier(const QString& key) {
    if (savedRowOf(key)) setFirstProcMultiplier(modLookup::GetFirstMultiplier(key));
}

void frmMedComputationACR::loadSecondMultiplier(const QString& key) {
    if (savedRowOf(key)) setSecondProcMultiplier(modLookup::GetSecondMultiplier(key));
}

// Adds the hospital parts of both slots only. The fee parts have their own total in lblPF, which
// the two case-rate loaders write.
void frmMedComputationACR::showTotals() {
    lblPackageAmount->setText(fmt::number(slotHospital(0) + slotHospital(1), kLabelPattern));
}

// While the screen is opening, each pair of suffix and code is looked up once and kept in
// mOpening. Outside the opening every call asks the database, so later picks do not see remembered
// rates.
database::caserates::CaseRate frmMedComputationACR::caseRateOf(const QString& code) {
    if (!mOpening.active) return database::caserates::find(db::shared(), suffix_, code);
    // The separator keeps the two parts apart: suffix A with code B1 and suffix AB with code 1
    // would otherwise share the key AB1.
    const QString key = suffix_ + QChar(0x1f) + code;
    auto it = mOpening.caseRates.constFind(key);
    // Whatever find returns is kept, also a result that was not found, so a missing code is not
    // asked for twice during the opening.
    if (it == mOpening.caseRates.constEnd())
        it = mOpening.caseRates.insert(key, database::caserates::find(db::shared(), suffix_, code));
    return *it;
}

// Prices the first slot with the first multiplier and shows its hospital and fee parts. Run it
// before LoadSecondCaseRate: it writes lblPackageAmount and lblPF with the first slot alone, while
// the second loader writes the sums of both.
void frmMedComputationACR::LoadFirstCaseRate(const QString& code) {
    const database::caserates::CaseRate r = caseRateOf(code);
    // An unknown code changes the label only; the slot's package, hospital amount and fee keep
    // their former values.
    if (!r.found) {
        lblCaseRates[0]->setText(kNone);
        return;
    }
    setPackageText(cmbPackageID[0], r.packageId);
    lblCaseRates[0]->setText(r.package);
    const computation::SlotPrice price = computation::priceFirst(r.amount, r.pf, firstMultiplier());
    slotHospital(0) = price.hospital;
    lblPackageAmount->setText(fmt::number(price.hospital, kLabelPattern));
    slotFee(0) = price.fee;
    lblPF->setText(fmt::number(price.fee, kLabelPattern));
    lblfirstPF->setText(lblPF->text());
}

// Works like LoadFirstCaseRate but takes the rate's second-case amounts and the second multiplier.
// Both totals are built from the two slots, so slot 0 must already hold its price.
void frmMedComputationACR::LoadSecondCaseRate(const QString& code) {
    const database::caserates::CaseRate r = caseRateOf(code);
    if (!r.found) {
        lblCaseRates[1]->setText(kNone);
        return;
    }
    setPackageText(cmbPackageID[1], r.packageId);
    lblCaseRates[1]->setText(r.package);
    const computation::SlotPrice price =
        computation::priceSecond(r.secondHospital(), r.secondFee(), secondMultiplier());
    slotHospital(1) = price.hospital;
    // Must follow the assignment to slotHospital(1), which showTotals reads.
    showTotals();
    slotFee(1) = price.fee;
    lblPF->setText(fmt::number(slotFee(0) + slotFee(1), kLabelPattern));
    lblSecondPF->setText(fmt::number(price.fee, kLabelPattern));
}

void frmMedComputationACR::GETFirstICDRVS(const QString& key) {
    const db::Recordset rs =
        key == idNum_.trimmed()
            ? savedActual()
            : database::computed::savedFlags(db::shared(), key, objectName() + QStringLiteral(".GETFirstICDRVS"));
    // A key without a saved row empties the box, so the code of a previously shown claim cannot
    // stay behind and reach the pricing calls, which read this box.
    txtIcdCode1->setText(rs.isEmpty() ? QString() : rs.text(QStringLiteral("FirstICDRVS")));
}

void frmMedComputationACR::GETSecondICDRVS(const QString& key) {
    const db::Recordset rs =
        key == idNum_.trimmed()
            ? savedActual()
            : database::computed::savedFlags(db::shared(), key, objectName() + QStringLiteral(".GETSecondICDRVS"));
    txtIcdCode2->setText(rs.isEmpty() ? QString() : rs.text(QStringLiteral("SecondICDRVS")));
}

// Prices one slot in the database. The inputs come from the screen, so the code box, the
// multiplier and the package of that slot must be set before the call. In the second case's call
// the three 1s fill the places where DistributeCaseRate passes the first case's code, multiplier
// and package.
Money frmMedComputationACR::GetCaseRateAmount(int index) {
    const db::Recordset rs =
        index == 0
            ? db::shared().call(QStringLiteral("Medicare..Medic_CaseRateComputation_New"),
                                {txtIcdCode1->text(), firstMultiplier(), packageText(cmbPackageID[0]), bareKey()})
            : db::shared().call(
                  QStringLiteral("Medicare..Medic_CaseRateComputation_New_SecondCase"),
                  {1, txtIcdCode2->text(), 1, secondMultiplier(), 1, packageText(cmbPackageID[1]), bareKey()});
    // No row means a zero amount, which ComputePackage then stores in the slot.
    if (rs.isEmpty()) return {};
    return computation::caseAmount({rs.money(QStringLiteral("MedRoomBoard")), rs.money(QStringLiteral("MedDrugs")),
                                    rs.money(QStringLiteral("MedOthers")), rs.money(QStringLiteral("MedOR"))});
}

// Takes over a picked package: it prices the slot, refills the PhilHealth column when the
// admission date calls for it, and sets the command buttons. Setting mPicked is what tells
// cmdLookPackage_Click that its search ended in a pick.
void frmMedComputationACR::ComputePackage(int index, const QString& packageId) {
    // The index addresses mPicked, cmbPackageID and the slots, each used here with 0 and 1 only.
    if (index < 0 || index > 1) return;
    mPicked[size_t(index)] = true;
    const QDate admitted = mdlMembers::GetAdmissionDate(idNum_);
    // The stored package text is one higher than the id handed in: 0 becomes 1 and 3 becomes 4.
    // The comparisons with 1 below therefore mean id 0. It is written before GetCaseRateAmount,
    // which reads it back.
    setPackageText(cmbPackageID[index], fmt::shortest(fmt::leadingNumber(packageId) + 1));
    slotHospital(index) = GetCaseRateAmount(index);
    showTotals();
    // a claim without an admission date counts as before the benefits' implementation
    if (claimperiod::afterBenefitsDate(admitted)) {
        // A package other than 1 locks fraCompute0, and the column is either cleared for manual
        // allocation or distributed. Package 1 leaves the frame open and is always distributed.
        if (packageText(cmbPackageID[index]) != QLatin1String("1")) {
            fraCompute0->setEnabled(false);
            if (form_.clients().manualAllocation)
                ClearPhilHealthColumn();
            else
                DistributeCaseRate();
        } else {
            // The clearing comes before DistributeCaseRate, so what the distribution writes is not
            // wiped.
            if (form_.clients().manualAllocation && modLookup::GetCFChargeAmount(idNum_) > Money())
                ClearPhilHealthColumn();
            fraCompute0->setEnabled(true);
            DistributeCaseRate();
        }
        recalculate();
    }
    // the commands: the admission's at every pick, the visit's at a first case rate's only
    if (mOutPatient && index != 0) return;
    // With manual allocation a pick leaves only cmdManual enabled among these four buttons; saving
    // and printing have to wait.
    if (form_.clients().manualAllocation) {
        cmdSlashing->setEnabled(false);
        cmdManual->setEnabled(true);
        cmdSave->setEnabled(false);
        cmdPrint34->setEnabled(false);
    } else if (!form_.clients().caseRatePickKeepsCommands) {
        if (index == 0) cmdSlashing->setEnabled(false);
        cmdPrint34->setEnabled(true);
        cmdSave->setEnabled(true);
    }
    // the visit's second case opens once a first case rate is priced
    if (mOutPatient) cmbPackage[1]->setEnabled(fmt::leadingNumber(packageText(cmbPackageID[0])) != 1);
    // Index 0 is the yes button that optCataract_Click tests, so turning on index 1 puts the
    // choice back to no.
    if (index == 0 && form_.options().pickResetsCataract) turnOn(optCataract[1]);
}

// Spreads the priced case over the category rows. PackageLookedUp selects the procedure: after a
// first-case search the first case is priced alone, after a second-case search both cases go in
// together.
void frmMedComputationACR::DistributeCaseRate() {
    const db::Recordset rs =
        PackageLookedUp
            ? db::shared().call(QStringLiteral("Medicare..Medic_CaseRateComputation_New"),
                                {txtIcdCode1->text(), firstMultiplier(), packageText(cmbPackageID[0]), bareKey()})
            : db::shared().call(QStringLiteral("Medicare..Medic_CaseRateComputation_New_SecondCase"),
                                {txtIcdCode1->text(), txtIcdCode2->text(), firstMultiplier(), secondMultiplier(),
                                 packageText(cmbPackageID[0]), packageText(cmbPackageID[1]), bareKey()});
    Money amount;
    // If the procedure returns no row, the amount and the four categories stay zero and distribute
    // still runs with them.
    QVector<Money> categories(4);
    if (!rs.isEmpty()) {
        const char* cols[] = {"MedRoomBoard", "MedDrugs", "MedOthers", "MedOR"};
        for (int i = 0; i < 4; ++i) categories[i] = rs.money(QLatin1String(cols[i]));
        // For the clients that take category amounts from the procedure, the amount is
        // MedRoomBoard plus PF, so 7000 and 3000 give 10000; for the others it is MedRoomBoard
        // alone, 7000.
        amount = form_.clients().categoryAmountsFromProcedure
                     ? fmt::leadingMoney(rs.text(QStringLiteral("MedRoomBoard"))) +
                           fmt::leadingMoney(rs.text(QStringLiteral("PF")))
                     : categories[0];
    }
    GridCells cells(geCompute);
    computation::distribute(cells, policy(), amount, categories);
    if (form_.clients().categoryAmountsFromProcedure) recalculate();
}

void frmMedComputationACR::optCataract_Click() {
    const bool yes = optCataract[0]->isChecked();
    cmdSlashing->setEnabled(!yes);
    cmdPrint34->setEnabled(yes);
    cmdSave->setEnabled(yes);
}

// Runs the case-rate search for one slot. The search reports a pick by way of ComputePackage while
// it is open, and everything after the open call works on the result.
void frmMedComputationACR::cmdLookPackage_Click(int index) {
    bool open = true;
    const int allowance = daysAllowance();
    // The question already comes when the allowance is just reached: 45 consumed days against an
    // allowance of 45 ask, 44 do not.
    if (fmt::leadingNumber(txtConsumed->text()) >= allowance)
        open = ui::yesNo(
            allowance == 90
                ? QStringLiteral(
                      "Patient has already consumed 90 days allowable for PhilHealth Claims, Do you want to proceed?")
                : QStringLiteral(
                      "Patient has already consumed 45 days allowable for PhilHealth Claims, Do you want to proceed?"),
            QStringLiteral("MESSAGE"), ui::Icon::None);
    // Set before the search opens, because DistributeCaseRate reads PackageLookedUp during the
    // pick. It changes even when the user declines the question.
    if (index == 0) {
        PackageLookedUp = true;
        if (!mOutPatient) turnOn(optD);
    } else {
        PackageLookedUp = false;
    }
    if (open) {
        // Cleared for each search; otherwise a pick from an earlier one would count as made in
        // this one and its code would be taken again.
        mPicked[size_t(index)] = false;
        ui::screens().open(QStringLiteral("frmLookUp"),
                           {{QStringLiteral("strCase"), index == 0 ? QStringLiteral("1") : QStringLiteral("2")},
                            {QStringLiteral("strPatType"), patientType()},
                            {QStringLiteral("txtOld"), suffix_},
                            {QStringLiteral("IdNum"), idNum_}});
        // only a pick made in this search gives the slot's code
        if (mPicked[size_t(index)]) {
            const QString code = ui::screens().property(QStringLiteral("frmLookUp"), "ICDRVSCode").toString();
            form_.values.caseRates[size_t(index)].code = code;
        }
    }
    // whether or not the search opened: the Actual column again, and on the admission Save enabled
    // whatever the search set (a claim with a saved first case rate is saved again after a new search)
    writeTempActuals();
    recalculate();
    if (form_.options().searchEnablesSave) cmdSave->setEnabled(true);
    // Has to follow writeTempActuals, which puts the full charges back into the Actual column and
    // would overwrite the reduced ones. A leading number of exactly 60 in lblPatInfo[5] qualifies.
    if (form_.options().seniorDiscount && g().isAlloSeniorDiscountPhic &&
        fmt::leadingNumber(lblPatInfo[5]->text()) >= 60)
        LoadActual_Less_Senior();
    // the screen is active again once the search it opened has closed; declined, nothing closed
    if (open) activate();
}

bool frmMedComputationACR::CheckisDistribute() {
    // the visit counts an item without a distribution flag as distributed
    return database::computed::distributed(db::shared(), idNum_, form_.options().unflaggedDistributed,
                                           objectName() + QStringLiteral(".CheckisDistribute"));
}

// Returns the letter of the chosen case type, or an empty text when none is chosen. A first-case
// search on an admission turns on optD, so the letter is then D.
QString frmMedComputationACR::GetCase() const {
    QString letter;
    if (optOrdinary->isChecked()) letter = QStringLiteral("O");
    if (optIntensive->isChecked()) letter = QStringLiteral("I");
    if (optCatastrophic->isChecked()) letter = QStringLiteral("C");
    if (optD->isChecked()) letter = QStringLiteral("D");
    return letter;
}

void frmMedComputationACR::cmdDistribute_Click() {
    // Cleared before save() because this screen is still needed afterwards, to open the
    // distribution and become active again.
    mCloseAfterSave = false;
    // the save runs first, with all its checks; the distribution opens whether or not they let it
    // through, but not after a save that failed
    if (!computation::screen::distributesAfter(save())) return;
    ui::screens().open(QStringLiteral("frmPHICAmountNew"), {{QStringLiteral("IdNum"), idNum_}});
    activate();
}
