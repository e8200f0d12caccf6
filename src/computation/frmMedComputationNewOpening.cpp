// frmMedComputationNew: the opening in its order, the activation, and the benefit limits of the
// case type (computed from the dated schedule or shown from the saved computation).
#include "frmMedComputationNew.h"

#include "Busy.h"
#include "ChargesData.h"
#include "ClaimKey.h"
#include "Components.h"
#include "ComputationScreenParts.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "FirstScheduleCore.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "LateSubmission.h"
#include "Messages.h"
#include "Packages.h"
#include "PatientStore.h"
#include "PersonName.h"
#include "Recordset.h"
#include "SlashingData.h"
#include "TempActualTotals.h"
#include "clsNewRates.h"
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
namespace dated = computation::dated;

namespace {
const QString kLimitPattern = QStringLiteral("#########0.00");

/// What names a schedule's rates: its kind and every input they are read by (the units are not one).
QString scheduleKeys(const QString& kind, const QString& letter, int memberType, const QString& date) {
    return QStringList{kind, letter, QString::number(memberType), date}.join(QChar(0x1f));
}
/// The dated schedule prices no case type as the ordinary case.
QString datedLetter(const QString& letter) { return letter.isEmpty() ? QStringLiteral("O") : letter; }
}  // namespace

// ---- what the opening and the limits read

QString frmMedComputationNew::shownKey() const { return headerKey_; }

bool frmMedComputationNew::emergencyVisit() const {
    if (visit()) return false;  // the visit's own screen: every visit is priced as one
    bool numeric = false;
    idNum_.trimmed().toLongLong(&numeric);
    return form_.clients().emergencyVisits && !numeric &&
           modLookup::GetERTag(idNum_.trimmed()) == QLatin1String("W/ ER");
}

const dated::CaseType* frmMedComputationNew::chosenCaseType() const {
    const QRadioButton* options[] = {optOrdinary, optIntensive, optCatastrophic, optD};
    for (int i = 0; i < 4; ++i)
        if (options[i]->isChecked()) return &dated::caseTypes()[size_t(i)];
    return nullptr;
}

QString frmMedComputationNew::GetCase() const {
    // the last chosen in D, C, B, A order, as the save reads it
    const dated::CaseType* type = chosenCaseType();
    return type ? type->letter : QString();
}

bool frmMedComputationNew::firstSchedule() const {
    return form_.options().period == computation::FormOptions::Period::FirstSchedule;
}

bool frmMedComputationNew::visit() const { return form_.options().isOutPatient(); }

bool frmMedComputationNew::firstScheduleAdmission() const { return firstSchedule() && !visit(); }

computation::ComputationScreen frmMedComputationNew::slashingScreen() const {
    using S = computation::ComputationScreen;
    if (firstSchedule()) return visit() ? S::FirstScheduleVisit : S::FirstSchedule;
    return visit() ? S::DatedVisit : S::Dated;
}

bool frmMedComputationNew::savedShownOncePerOpening() const { return visit() || firstSchedule(); }

dated::ScheduleRates frmMedComputationNew::schedule() {
    const QString letter = GetCase(), ruv = lblRUV->text();
    const int type = memberType();
    if (firstSchedule())
        return computation::first::withRuvRate(
            pricedSchedule(scheduleKeys(QStringLiteral("first"), letter, type, QString()),
                           [&] { return computation::first::loadScheduleRates(letter, type); }),
            ruv);
    const QString date = dates::text(dates::parse(lblPatInfo[1]->text().trimmed()));
    return dated::withRuvRate(pricedSchedule(scheduleKeys(QStringLiteral("dated"), datedLetter(letter), type, date),
                                             [&] { return dated::loadScheduleRates(letter, type, date); }),
                              ruv);
}

int frmMedComputationNew::memberType() {
    const QString key = shownKey();
    if (!opening_.active) return mdlMembers::GetPatientMemberType(key);
    auto it = opening_.memberTypes.constFind(key);
    if (it == opening_.memberTypes.constEnd())
        it = opening_.memberTypes.insert(key, mdlMembers::GetPatientMemberType(key));
    return *it;
}

dated::ScheduleRates frmMedComputationNew::pricedSchedule(const QString& keys,
                                                          const std::function<dated::ScheduleRates()>& load) {
    if (!opening_.active) return load();
    if (opening_.scheduleKeys != keys || keys.isEmpty()) {
        opening_.scheduleKeys.clear();  // a load that fails leaves nothing to answer again
        opening_.schedule = load();
        opening_.scheduleKeys = keys;
    }
    return opening_.schedule;
}

Money frmMedComputationNew::unitsAmount(const QString& procedure, const QString& caption) {
    const auto read = [&] {
        const db::Recordset rs = db::shared().call(procedure, {caption});
        return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
    };
    if (!opening_.active) return read();
    const QString key = procedure + QChar(0x1f) + caption;
    auto it = opening_.unitsAmounts.constFind(key);
    if (it == opening_.unitsAmounts.constEnd()) it = opening_.unitsAmounts.insert(key, read());
    return *it;
}

bool frmMedComputationNew::savedComputationLoaded() {
    comp::SavedComputationRecord& saved = ClaimLibrary().ClaimComputation().SavedComputation();
    if (!opening_.active) return saved.LoadSavedComputation(idNum_);
    if (!opening_.savedComputation) opening_.savedComputation = saved.LoadSavedComputation(idNum_);
    return *opening_.savedComputation;
}

QString frmMedComputationNew::CaseType(const QString&) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medic_GetCaseType"), {idNum_});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("CaseType"));
}

bool frmMedComputationNew::CheckCompensable() {
    // the visits and the first schedule ask the slashing work rows only; the dated admission with a
    // package its statement-of-account rows
    const QString caller = objectName() + QStringLiteral(".CheckCompensable");
    return !visit() && !firstSchedule() && modLookup::HasPackage(idNum_)
               ? database::charges::hasStatementRows(db::shared(), shownKey(), employee(), caller)
               : database::slashing::hasWorkRows(db::shared(), shownKey(), employee(), caller);
}

bool frmMedComputationNew::ComputeOK() {
    if (opening_.active) return computation::screen::billingInTime(opening_.checks.filing(idNum_));
    return computation::screen::billingInTime(form_, idNum_);
}

bool frmMedComputationNew::computationInBilling() {
    // the opening's filing checks are the claim's: the shown key is that claim's key once its record is open
    if (opening_.active && shownKey() == idNum_.trimmed()) return opening_.checks.filing(idNum_).inBilling;
    return LateSubmission::shared().ComputationInBilling(shownKey());
}

bool frmMedComputationNew::lateSubmission() {
    if (opening_.active && shownKey() == idNum_.trimmed()) return opening_.checks.filing(idNum_).late;
    return LateSubmission::shared().IsLateSubmission(shownKey());
}

int frmMedComputationNew::yearConfinementDays(bool owwa) {
    if (!opening_.active) return modLookup::GetPatientConfinementCount(hospNum_, QString(), owwa);
    const database::patients::YearDays& days = opening_.checks.yearDays(hospNum_, idNum_);
    return owwa ? days.owwa : days.all;
}

// ---- the limits

void frmMedComputationNew::LoadTempAmounts(bool roomOnly) {
    QString date = dates::text(dates::parse(lblPatInfo[1]->text().trimmed()));
    if (visit() && !firstSchedule()) {
        // the visit's limits: no room and board, the O.R. limit of the RUV where the member type has O.R. rates
        const QString letter = GetCase(), ruv = lblRUV->text();
        const int type = memberType();
        const dated::ScheduleRates rates = dated::withVisitRuvRate(
            pricedSchedule(scheduleKeys(QStringLiteral("dated"), datedLetter(letter), type, date),
                           [&] { return dated::loadScheduleRates(letter, type, date); }),
            ruv);
        if (!rates.found) return;
        ui::setStatus(QStringLiteral("Computing Medicare Deduction..."));
        GridCells cells(geCompute);
        dated::applyVisitLimits(cells, form_.options().grid, rates, chosenCaseType(), roomOnly);
        ui::setStatus(QString());
        return;
    }
    if (form_.clients().emergencyVisits) {
        // the emergency visit is priced at today's rates
        bool numeric = false;
        shownKey().toLongLong(&numeric);
        if (modLookup::GetERTag(shownKey()) == QLatin1String("W/ ER") && !numeric)
            date = dates::text(QDateTime::currentDateTime());
    }
    const auto datedRates = [&] {
        const QString letter = GetCase(), ruv = lblRUV->text();
        const int type = memberType();
        return dated::withRuvRate(pricedSchedule(scheduleKeys(QStringLiteral("dated"), datedLetter(letter), type, date),
                                                 [&] { return dated::loadScheduleRates(letter, type, date); }),
                                  ruv);
    };
    const dated::ScheduleRates rates = firstSchedule() ? schedule() : datedRates();
    if (!rates.found) return;
    ui::setStatus(QStringLiteral("Computing Medicare Deduction..."));
    GridCells cells(geCompute);
    dated::applyLimits(cells, form_.options().grid, rates, {chosenCaseType(), txtDays->text(), lblRUV->text()},
                       roomOnly);
    ui::setStatus(QString());
}

void frmMedComputationNew::LoadTempActualAmount() {
    const comp::SavedComputationRecord& saved = ClaimLibrary().ClaimComputation().SavedComputation();
    using S = comp::SavedComputationRecord;
    const computation::Policy& grid = form_.options().grid;
    for (int kind = 0; kind <= 3; ++kind) {
        const int row = grid.rowOf(kind);
        if (row < 0) continue;  // the visit's saved room and board is not shown
        geCompute->setCellText(row, 2, fmt::number(saved.amount(S::PhilHealth, S::Category(kind)), kLimitPattern));
        geCompute->setCellText(row, 3, fmt::number(saved.amount(S::Patient, S::Category(kind)), kLimitPattern));
    }
    setRUV(fmt::number(saved.SavedRUV(), QStringLiteral("#########")));
    lblRVS->setText(saved.SavedRVS());
    // the dated admission shows them unasked again after each showing; the other screens once per opening
    if (!savedShownOncePerOpening()) savedAmountsShown_ = true;
}

void frmMedComputationNew::AskComputeUnderCaseType(bool roomOnly) {
    const dated::CaseType* type = chosenCaseType();
    geCompute->setCurrentColumn(1);
    const bool saved = savedComputationLoaded();
    bool computed = false;
    const QString letter = type ? type->letter : QString();
    switch (dated::savedChoice(saved, letter, savedCaseType_, savedAmountsShown_)) {
        case dated::SavedChoice::Compute:
            // the visit's buttons stay as they are
            if (!visit() && optCataract[0]->isChecked()) {
                cmdSlashing->setEnabled(false);
                cmdPrint34->setEnabled(true);
                cmdSave->setEnabled(true);
            }
            LoadTempAmounts(roomOnly);
            computed = true;
            break;
        case dated::SavedChoice::ShowSaved:
            LoadTempActualAmount();
            break;
        case dated::SavedChoice::ShowSavedOnce:
            LoadTempActualAmount();
            savedAmountsShown_ = false;
            break;
        case dated::SavedChoice::Ask:
            if (ui::yesNo(QStringLiteral("Do you want to compute under ") + (type ? type->words : QString()),
                          QStringLiteral("REMARKS"), ui::Icon::None)) {
                LoadTempAmounts(roomOnly);
                computed = true;
            } else {
                LoadTempActualAmount();
            }
            break;
    }
    if (saved) {
        savedComputationFound_ = true;
        if (!visit()) savedComputationLocked_ = true;
    }
    GridCells cells(geCompute);
    if (computed) dated::patientShares(cells, form_.options().grid);
    geCompute->TotalColumn(1, form_.options().grid.totalRow(), 1);
    // the visit's TOTAL row of Medicare and Patient follows at the next recalculation
    if (!visit()) RecomputeGrid();
}

void frmMedComputationNew::caseTypeOption_Click(QRadioButton*) {
    AskComputeUnderCaseType(false);
    if (!cmdSlashing->isEnabled()) cmdSlashing->setEnabled(true);
}

void frmMedComputationNew::txtDays_Change() { AskComputeUnderCaseType(true); }

// ---- the opening

QString frmMedComputationNew::computeHeaderFormat() const {
    return visit() || firstSchedule() ? QStringLiteral("<Category |>Actual HB |>Medicare |>Patient |>Actual")
                                      : QStringLiteral("<Category |>Actual HB |>Medicare |>Patient |>Actual |>Refund");
}

void frmMedComputationNew::setUpComputeGrid() {
    // the visit's grid has no room-and-board row; the visit's and the first schedule's no Refund column
    const int total = form_.options().grid.totalRow();
    const bool fiveColumns = visit() || firstSchedule();
    geCompute->ClearCells();
    geCompute->setColumnCount(fiveColumns ? 5 : 8);
    geCompute->setRowCount(total + 1);
    geCompute->setHeaderFormat(computeHeaderFormat());
    const QStringList captions = form_.options().grid.categories + QStringList{QStringLiteral("TOTAL:")};
    for (int r = 0; r < captions.size(); ++r) geCompute->setCellText(r + 1, 0, captions[r]);
    // a sixth of the width, a half to the even neighbour
    const int unit = int(roundHalfEven(geCompute->Width() / 6.0, 0));
    geCompute->setColumnWidth(1, unit);
    geCompute->setColumnWidth(0, 2 * unit);
    for (int c = 2; c <= 4; ++c) geCompute->setColumnWidth(c, unit);
    if (fiveColumns) geCompute->setScrollBarMode(0);
    geCompute->LockColumn(1, true);
    geCompute->LockColumn(4, true);
    geCompute->LockRow(total, true);
    for (int c = 1; c <= 4; ++c) geCompute->SetColumnKind(c, GridEntry::AmountKind);
    for (int c = 2; c <= (fiveColumns ? 4 : 5); ++c) geCompute->SetColumnMaxLength(c, 12);
}

void frmMedComputationNew::resetState() {
    // nothing of the last claim stays: the saved case type, the hospital number, the labels, the choices
    savedEntry_ = exitWithoutAsking_ = savedComputationFound_ = recomputeTicked_ = savedComputationLocked_ = false;
    isLoading_ = closeAfterSave_ = true;
    // the visit and the first schedule show the saved amounts unasked once per opening
    if (savedShownOncePerOpening()) savedAmountsShown_ = true;
    savedCaseType_.clear();
    hospNum_.clear();
    computedInBilling_ = false;
    form_.setClients(computation::computationOptions());
    form_.values = {};
    headerKey_.clear();
    clsNewRates::shared().Reset();
    loadedActualPF_.clear();
    filledActualPF_.clear();
    setWindowTitle(visit() ? QStringLiteral("Automatic Computation (Out-Patient)")
                           : QStringLiteral("Automatic Computation (In-Patient)"));
    for (QLabel* l : lblPatInfo) l->clear();
    for (QLabel* l : {lblRVS, lblRUV, lblAmt}) l->clear();
    {
        const QSignalBlocker quiet(txtDays);
        txtDays->setText(QStringLiteral("1"));
    }
    txtCM->clear();
    for (QRadioButton* o :
         {optOrdinary, optIntensive, optCatastrophic, optD, optMinor, optMedium, optMajor, optFP, optMR})
        ui::kit::setOption(o, false);
    ui::kit::setOption(optPTB[1], true);
    ui::kit::setOption(optCataract[1], true);
    for (QCheckBox* c : {chkCM, chkMaximize, chkLate, chkRecompute, chkPackage}) c->setChecked(false);
    for (QComboBox* c : {cmbPackage, cmbPackageID, cmbPackageSlashing, cmbzbenefit}) {
        const QSignalBlocker quiet(c);
        c->clear();
    }
    packageShares_.clear();
    packageAmount_ = Money();
    cmbPackageID->setEditText(QStringLiteral("1"));
    for (QLineEdit* kind : {lblCaseRates, lblZBenefits}) kind->setStyleSheet(QString());
    fraBenefitsLeft->setVisible(false);
    grdBenefits->ClearCells();
    grdBenefits->setRowCount(1);
    // a credit memo of the last claim locked the grids
    geCompute->setEditingEnabled(true);
    geDoctor->setEditingEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSlashing, cmdDistribute, chkRecompute, chkCM, fraCM, Frame5,
                                                      fraOperation, chkPackage, cmdTentative, cmdManual,
                                                      findChild<QWidget*>(QStringLiteral("fraCompute0"))}) {
        w->setVisible(true);
        w->setEnabled(true);
    }
    chkMaximize->setVisible(false);
    fraDocSpec->setVisible(false);
    if (firstScheduleAdmission()) {
        // the first schedule's Distribute waits for the installation's switch and the compensable items,
        // its Package box for "No" under Hosp Claim (or the client that enables it)
        cmdDistribute->setVisible(false);
        cmdDistribute->setEnabled(false);
        chkPackage->setEnabled(false);
    }
    // a visit has no days, no operation size and no package box
    if (visit())
        for (QWidget* w : std::initializer_list<QWidget*>{findChild<QWidget*>(QStringLiteral("fraCompute1")),
                                                          fraOperation, chkPackage})
            w->setVisible(false);
}

void frmMedComputationNew::setDays(const QDate& admitted, const QDate& until) {
    txtDays->setText(QString::number(dated::stayDays(admitted, until)));  // the change runs its handler
}

void frmMedComputationNew::loadPatient() {
    const auto name = [](const comp::PatientRecord& rec) {
        return QLatin1Char(' ') +
               personname::display(rec.Patient.LastName, rec.Patient.FirstName, rec.Patient.MiddleName);
    };
    if (visit()) {
        // the visit's record: the labels keep the admission's places (the key in 3, the date in 1)
        comp::OutPatientVisit& rec = PatientLibrary().clsOutPatient();
        if (!rec.OpenOutPatient(idNum_)) return;
        lblPatInfo[0]->setText(name(rec));
        lblPatInfo[4]->setText(rec.Account.Company);
        headerKey_ = rec.IDNumber.trimmed();
        lblPatInfo[3]->setText(rec.IDNumber);
        if (rec.AdmissionDate.isValid()) lblPatInfo[1]->setText(dates::text(rec.AdmissionDate));
        lblPatInfo[5]->setText(rec.AgeAtAdmission());
        hospNum_ = rec.HospitalNumber;
        return;
    }
    if (emergencyVisit()) {
        setWindowTitle(QStringLiteral("Automatic Computation (ER-Patient)"));
        comp::OutPatientVisit& visit = PatientLibrary().clsOutPatient();
        if (visit.OpenOutPatient(idNum_)) {
            lblPatInfo[0]->setText(name(visit));
            headerKey_ = visit.IDNumber.trimmed();
            lblPatInfo[3]->setText(QLatin1Char(' ') + visit.IDNumber);
            if (visit.AdmissionDate.isValid())
                lblPatInfo[1]->setText(QLatin1Char(' ') + dates::text(visit.AdmissionDate));
            const QString discharge = mdlMembers::GetDischargeDate(idNum_);
            if (!discharge.isEmpty()) {
                lblPatInfo[2]->setText(QLatin1Char(' ') + discharge);
                setDays(visit.AdmissionDate.date(), dates::parseDate(discharge));
            }
            hospNum_ = visit.HospitalNumber;
            lblPatInfo[5]->setText(visit.AgeAtAdmission());
        }
    }
    comp::Admission& adm = PatientLibrary().clsAdmission();
    if (!adm.OpenAdmission(idNum_)) return;
    lblPatInfo[0]->setText(name(adm));
    if (adm.AdmissionDate.isValid()) lblPatInfo[1]->setText(QLatin1Char(' ') + dates::text(adm.AdmissionDate));
    headerKey_ = adm.IDNumber.trimmed();
    lblPatInfo[3]->setText(QLatin1Char(' ') + adm.IDNumber);
    lblPatInfo[5]->setText(adm.AgeAtAdmission());
    // the admission just read is the key's admission row when the key is an admission's
    const QString discharge = claimkey::isInPatient(idNum_)
                                  ? mdlMembers::DischargeDateText(adm.AdmissionDate, adm.DischargeDate, idNum_)
                                  : mdlMembers::GetDischargeDate(idNum_);
    if (discharge.isEmpty()) {
        setDays(adm.AdmissionDate.date(), g().ServerDate.date());
    } else {
        lblPatInfo[2]->setText(QLatin1Char(' ') + discharge);
        setDays(adm.AdmissionDate.date(), dates::parseDate(discharge));
    }
    lblPatInfo[4]->setText(QLatin1Char(' ') + adm.Account.Number);
    hospNum_ = adm.HospitalNumber.trimmed();
}

void frmMedComputationNew::loadActualCharges() {
    ui::setStatus(QStringLiteral("Computing Actual Charges..."));
    comp::ClaimChargesRecord& charges = ClaimLibrary().ClaimCharges();
    const bool er = emergencyVisit();
    const bool loaded = charges.LoadActualCharges(idNum_, employee(), er || visit() ? 2 : 1);
    const computation::Policy& grid = form_.options().grid;
    if (loaded) {
        const Money a[] = {charges.ActualRoomAndBoard(), charges.ActualDrugs(), charges.ActualOthers(),
                           charges.ActualOR()};
        for (int kind = 0; kind <= 3; ++kind)
            if (grid.rowOf(kind) > 0)
                geCompute->setCellText(grid.rowOf(kind), 1, fmt::number(a[kind], QStringLiteral("########0.00")));
    }
    // the visit's Actual column is read whatever the load answered
    if (!loaded && !er && !visit()) return;
    refreshActualColumn();
    RecomputeGrid();
}

void frmMedComputationNew::refreshActualColumn() {
    const computation::Policy& grid = form_.options().grid;
    const std::array<QString, 4> totals = modLookup::GetTempActualTotals(idNum_);
    for (int kind = 0; kind <= 3; ++kind)
        if (grid.rowOf(kind) > 0) geCompute->setCellText(grid.rowOf(kind), 4, totals[size_t(kind)]);
}

void frmMedComputationNew::loadCaseType() {
    const db::Recordset rs = computation::ComputationForm::readMemberCaseType(idNum_);
    QRadioButton* options[] = {optOrdinary, optIntensive, optCatastrophic, optD};
    const auto chooseType = [&](const dated::CaseType* type) {
        if (type) choose(options[type->orIndex - 1]);
    };
    if (rs.isEmpty()) {
        // the visit has no older case letter to fall back on
        if (!visit()) chooseType(dated::caseTypeOfCaption(CaseType(idNum_).trimmed()));
        return;
    }
    savedCaseType_ = rs.text(QStringLiteral("CaseType")).trimmed();
    chooseType(dated::caseTypeOfLetter(savedCaseType_));
    // the first schedule's admission reads the case letter alone: no credit memo, no operation size
    if (firstScheduleAdmission()) return;
    const QString cmNumber = rs.text(QStringLiteral("CMNumber")).trimmed();
    if (!cmNumber.isEmpty()) {
        chkCM->setChecked(true);
        txtCM->setText(cmNumber);
        // the memo's amounts, so that a save keeps them
        form_.loadCreditMemo(idNum_);
    } else {
        fraCM->setEnabled(false);
    }
    if (visit()) return;  // no operation size
    const QString size = rs.text(QStringLiteral("OperationType")).trimmed();
    if (size == QLatin1String("1")) choose(optMinor);
    if (size == QLatin1String("2")) choose(optMedium);
    if (size == QLatin1String("3")) choose(optMajor);
}

void frmMedComputationNew::loadDoctors() {
    const db::Recordset rs = computation::ComputationForm::readDoctorFees(idNum_);
    if (!rs.isEmpty()) {
        geDoctor->setRowCount(1);
        const char* cols[] = {"DoctorID", "DoctorName", "Amount", "Medicare", "DocType"};
        for (int i = 0; i < rs.rowCount(); ++i) {
            const int row = geDoctor->RowCount();
            geDoctor->setRowCount(row + 1);
            for (int c = 0; c < 5; ++c) {
                const QVariant v = rs.at(i, QLatin1String(cols[c]));
                // the first schedule shows the amounts as the procedure returns them
                geDoctor->setCellText(row, c,
                                      (c == 2 || c == 3) && !firstSchedule()
                                          ? fmt::number(Money::fromVariant(v), QStringLiteral("########0.00"))
                                          : db::Recordset::toText(v));
            }
            const QString actual = geDoctor->CellText(geDoctor->CurrentRow(), 2);
            if (g().isAllowUpdateDoctorPF && (actual == QLatin1String("0.00") || actual == QLatin1String("0")))
                geDoctor->LockColumn(2, false);
        }
    }
    // the loaded actual fees, per row, with no fixed limit
    loadedActualPF_.clear();
    for (int r = 1; r <= lastDoctorRow(); ++r)
        loadedActualPF_ << (geDoctor->CellText(r, 0).isEmpty() ? Money()
                                                               : computation::cellAmount(geDoctor->CellText(r, 2)));
    filledActualPF_ = QVector<Money>(loadedActualPF_.size());
}

void frmMedComputationNew::loadClaimFlags() {
    // the visit's row by its own key, the admission's by the admission record's
    const QString rowKey = visit() ? idNum_ : PatientLibrary().clsAdmission().IDNumber;
    const db::Recordset rs =
        computation::ComputationForm::readSavedRow(rowKey, objectName() + QStringLiteral(".GetPTB"));
    const bool found = !rs.isEmpty();
    // the change stamp the save checks (the emergency visit's row is read by its own key)
    if (rowKey.trimmed() == idNum_.trimmed())
        form_.takeStamp(rs);
    else
        form_.takeStamp(computation::ComputationForm::readSavedRow(idNum_, objectName() + QStringLiteral(".GetPTB")));
    choose(found && rs.text(QStringLiteral("PTB")).trimmed() == QLatin1String("N") ? optPTB[0] : optPTB[1]);
    chkMaximize->setChecked(found && rs.flag(QStringLiteral("isMaximize")));
    if (firstScheduleAdmission()) return;  // the first schedule's admission has no cataract
    if (found && rs.flag(QStringLiteral("isCataract"))) {
        choose(optCataract[0]);
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
        cmdSlashing->setEnabled(false);
    } else {
        choose(optCataract[1]);
    }
}

void frmMedComputationNew::chooseDefaultCaseType() {
    if (form_.clients().ordinaryCaseByDefault) choose(optOrdinary);
}

void frmMedComputationNew::loadScreen() {
    // the state of a fresh opening, laid out (the grids take their widths from it)
    resetState();
    placeFrames(this);
    // what the opening reads more than once is read once, until its first activation (a load that
    // fails ends it there)
    opening_ = {};
    opening_.active = true;
    struct EndOpening {
        OpeningReads& reads;
        bool kept = false;
        ~EndOpening() {
            if (!kept) reads = {};
        }
    } endOpening{opening_};
    // the slashing work rows of a claim without a saved computation
    const QString key = idNum_.trimmed();
    if (g().isAllowSlashing) {
        const bool formOne = g().SlashingForm == QLatin1String("1"), formThree = g().SlashingForm == QLatin1String("3");
        if ((formOne || formThree) && !modLookup::HasActualEntry(idNum_)) {
            database::slashing::clearWorkRows(db::shared(), key, objectName() + QStringLiteral(".load"));
            if (formOne)
                database::computed::clearCompensable(db::shared(), key, objectName() + QStringLiteral(".load"));
        }
        if (formThree) chkRecompute->setEnabled(false);
    } else {
        // the first schedule's admission leaves its refresh box in view
        for (QWidget* w : std::initializer_list<QWidget*>{cmdSlashing, cmdDistribute, chkRecompute})
            if (w != chkRecompute || !firstScheduleAdmission()) w->setVisible(false);
    }
    // the commands that the opening enables (the visit keeps Slashing and hides Distribute)
    for (QPushButton* b : {cmdPrint34, cmdSave}) b->setEnabled(false);
    if (visit())
        cmdDistribute->setVisible(false);
    else
        cmdSlashing->setEnabled(false);
    // the charge work rows
    ui::setStatus(QStringLiteral("Loading Automatic Computation..."));
    ClaimLibrary().ClaimCharges().PrepareActualCharges(idNum_, employee());
    // the grid
    setUpComputeGrid();
    // the patient, the days (the visit: its record, no days)
    loadPatient();
    // the package lists and the claim's saved package
    LoadPackageList();
    LoadPackageByID(computation::packages::savedPackageId(shownKey()));
    // the member type: its list, then its position (the list's click runs on a change)
    const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
    {
        const QSignalBlocker quiet(cmbType);
        cmbType->clear();
        for (int i = 1; i <= types.Count(); ++i) cmbType->addItem(types.Item(i).TypeName);
        cmbType->setCurrentIndex(-1);
    }
    const int position = types.positionOf(memberType());
    cmbType->setCurrentIndex(std::max(0, position - 1));
    AskComputeUnderCaseType(false);
    // late submission
    computedInBilling_ = computationInBilling();
    chkLate->setEnabled(!computedInBilling_);
    if (!computedInBilling_) chkLate->setChecked(lateSubmission());
    // the actual charges
    loadActualCharges();
    // case type A
    chooseDefaultCaseType();
    // the saved case type, credit memo and operation size
    loadCaseType();
    if (visit()) {
        // the visit: the recompute right, the progress line, the case type for all rows
        cmdRecompute->setEnabled(modLookup::HasMenuRight(QStringLiteral("211")));
        ui::setStatus(QString());
        AskComputeUnderCaseType(false);
        // the doctors' grid and its saved fees
        InitGridDoctor();
        loadDoctors();
    } else {
        // the progress line
        ui::setStatus(QString());
        // the doctors' grid and the claim's relative value
        InitGridDoctor();
        LoadAutomaticRUV(idNum_);
        // the case type for all rows: the saved computation shown again, or computed
        AskComputeUnderCaseType(false);
    }
    // the Manual command, for the client that allocates by hand
    cmdManual->setVisible(form_.clients().manualAllocation);
    // the saved doctors' fees
    if (!visit()) loadDoctors();
    // the compensable items
    if (g().isAllowSlashing) {
        if (chosenCaseType() && CheckCompensable()) {
            if (visit() || !form_.clients().saveAfterDistribution) {
                cmdSave->setEnabled(true);
                cmdPrint34->setEnabled(true);
            }
            cmdDistribute->setEnabled(true);
        }
    } else {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
    }
    if (visit()) {
        // the visit: the totals, then the claim's relative value
        RecomputeGrid();
        LoadAutomaticRUV(idNum_);
    }
    // Hosp Claim, maximize, cataract
    loadClaimFlags();
    // the client's and the installation's commands
    // the visit's box stands in view whatever the installation allows; the admission's is moved into view
    chkMaximize->setVisible(visit() || g().isAllowMaximize);
    chkPackage->setVisible(!visit() && form_.clients().packageBox);
    if (form_.clients().packageBoxEnabled) chkPackage->setEnabled(true);
    if (g().isAllowDistributeSlashing) {
        cmdDistribute->setVisible(true);
        cmdTentative->setVisible(false);
    }
    if (!visit()) cmdRecompute->setEnabled(modLookup::HasMenuRight(QStringLiteral("211")));
    // the manual allocation: the saved amounts, and slashing or the allocation by the package (the
    // dated schedule's; the first schedule's screens have no packages)
    if (form_.clients().manualAllocation && !firstSchedule()) {
        LoadSavedMedicareAmounts(idNum_);
        packageButtons();
    }
    // a claim charged the case rate without a saved computation
    // (the saved computation the opening read answers for a key without blanks)
    const auto saved = [this] {
        return idNum_ == idNum_.trimmed() ? savedComputationLoaded() : modLookup::HasActualEntry(idNum_);
    };
    if (!firstSchedule() && !saved() && opening_.checks.filing(idNum_).caseRateCharge > Money()) ClearMedicareAmounts();
    // the processing frames hidden; the first schedule has no credit memo, processing flag or operation size
    if ((form_.clients().processingFrames && !visit()) || firstSchedule())
        for (QWidget* w : std::initializer_list<QWidget*>{chkCM, fraCM, Frame5, fraOperation}) w->setVisible(false);
    // the first activation follows once the screen is shown and laid out
    endOpening.kept = true;
}

void frmMedComputationNew::shownByHost() {
    // the opening ends with its first activation
    struct EndOpening {
        OpeningReads& reads;
        ~EndOpening() { reads = {}; }
    } endOpening{opening_};
    activate();
}

void frmMedComputationNew::activate() {
    const auto stoppedAt = [this](const QString& warning) {
        if (yearConfinementDays(warning.contains(QLatin1String("OWWA"))) <= 44) return false;
        if (ui::yesNo(warning + QLatin1Char('\n') + QStringLiteral("Do you wish to continue?"),
                      QStringLiteral("Warning"), ui::Icon::Information))
            return false;
        exitWithoutAsking_ = true;
        unload();
        return true;
    };
    if (stoppedAt(QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for OWWA.")))
        return;
    if (stoppedAt(QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.")))
        return;
    if (!savedComputationFound_ && !computedInBilling_) chkLate->setChecked(!ComputeOK());
    if (!lblRVS->text().isEmpty()) LoadAutomaticRUV(idNum_);
    if (!visit() && !txtCM->text().isEmpty()) {
        chkLate->setEnabled(true);
        chkLate->setChecked(true);
    }
    isLoading_ = false;
}
