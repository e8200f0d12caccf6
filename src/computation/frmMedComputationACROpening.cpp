// frmMedComputationACR: the opening. The empty state every opening starts from, the grids' set-up,
// the loaders of the header, days, charges, case type, doctors and flags, the reads one opening makes
// once, loadScreen in its order, and the activation.
#include "frmMedComputationACR.h"

#include "Busy.h"
#include "ClaimKey.h"
#include "Components.h"
#include "ComputationCommands.h"
#include "ComputationScreenParts.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "LateSubmission.h"
#include "Messages.h"
#include "PatientsData.h"
#include "PersonName.h"
#include "Recordset.h"
#include "SlashingData.h"
#include "TempActualTotals.h"
#include "Transaction.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace computation::screen;

// ---- the load

namespace {
/// The screen's controls, each before the controls inside it; the inner parts of a grid or a list
/// box and the screen's own windows (menus) are not controls of the screen.
void forEachControl(QWidget* parent, const std::function<void(QWidget*)>& fn) {
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        fn(w);
        if (!qobject_cast<GridEntry*>(w) && !qobject_cast<QComboBox*>(w)) forEachControl(w, fn);
    }
}
}  // namespace

void frmMedComputationACR::keepFreshControls() {
    mFreshControls.clear();
    const QString title = windowTitle();
    mFreshControls.push_back([this, title] { setWindowTitle(title); });
    forEachControl(this, [this](QWidget* w) {
        const bool enabled = !w->testAttribute(Qt::WA_ForceDisabled);
        const bool hidden = w->isHidden();
        std::function<void()> value;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            value = [l, text = l->text()] { l->setText(text); };
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            value = [e, text = e->text()] { e->setText(text); };
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
            // one button at a time: an exclusive choice would refuse to uncheck its checked button
            value = [b, checked = b->isChecked()] {
                if (b->isChecked() == checked) return;
                const bool exclusive = b->autoExclusive();
                b->setAutoExclusive(false);
                b->setChecked(checked);
                b->setAutoExclusive(exclusive);
            };
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
            value = [c, items, index = c->currentIndex(), text = c->currentText()] {
                c->clear();
                c->addItems(items);
                c->setCurrentIndex(index);
                if (c->isEditable()) c->setEditText(text);
            };
        }
        mFreshControls.push_back([w = QPointer<QWidget>(w), enabled, hidden, value] {
            if (!w) return;
            // a fresh screen runs no handler of its controls
            const QSignalBlocker quiet(w);
            if (value) value();
            w->setEnabled(enabled);
            if (w->isHidden() != hidden) w->setHidden(hidden);
        });
    });
}

void frmMedComputationACR::resetForm() {
    for (const auto& restore : mFreshControls) restore();
    for (GridEntry* grid : {geCompute, geCompute_Package, geDoctor}) grid->ClearCells();
    mCloseConfirmed = mSavedEntry = mCaseTypeAsked = mCaseTypeActive = false;
    mComputationSaved = mSavedByCurrentUser = mIsMaximize = mIsCataract = mActualsReloaded = false;
    // the form's values of a fresh claim: no stamp, multipliers 0 until a stored computation or a pick
    // sets them, no picked codes, no credit memo of the last claim
    form_.values = {};
    headerKey_.clear();
    form_.setClients(computation::computationOptions());
    mDoctorExpireDate.clear();
    mLoading = mCloseAfterSave = true;
    PackageLookedUp = false;
    mMemberCaseType.clear();
    mLoadSavedSilently = true;
    mPicked = {};
    mLoadedActualPF = {};
    mCopiedActualPF = {};
    geCompute->setEditingEnabled(true);
    geDoctor->setEditingEnabled(true);
    if (!mOutPatient) {
        // an admission opens at the designed height with the HBPS frame counted as hidden
        mHBPSShown = false;
        resize(mDesignedSize);
        mWindowHeight = twips::fromPixels(height() + ui::kWindowFrame.height());
    }
}

namespace {
// The category grids (computation and split case): the categories with a total row, the category
// column twice the unit width, the amount columns one unit each, the actual and patient columns locked.
void setUpCategoryGrid(GridEntry* g, int columns, const QString& header, const QStringList& categories, int unitWidth) {
    const int total = int(categories.size()) + 1;
    g->setColumnCount(columns);
    g->setRowCount(total + 1);
    g->setHeaderFormat(header);
    const QStringList labels = categories + QStringList{QStringLiteral("TOTAL:")};
    for (int r = 0; r < labels.size(); ++r) g->setCellText(r + 1, 0, labels[r]);
    g->setColumnWidth(1, unitWidth);
    g->setColumnWidth(0, 2 * unitWidth);
    for (int c = 2; c <= 4; ++c) g->setColumnWidth(c, unitWidth);
    g->LockColumn(1, true);
    g->LockColumn(4, true);
    g->LockRow(total, true);
    for (int c = 1; c <= 4; ++c) g->SetColumnKind(c, GridEntry::AmountKind);
    for (int c = 2; c <= 5 && c < columns; ++c) g->SetColumnMaxLength(c, 12);
}
}  // namespace

void frmMedComputationACR::setUpComputeGrid() {
    setUpCategoryGrid(geCompute, form_.options().gridColumns, form_.options().gridHeader, policy().categories,
                      int(roundHalfAway(geCompute->Width() / 5.0, 0)));
}

void frmMedComputationACR::setUpPackageGrid() {
    setUpCategoryGrid(geCompute_Package, 8, QStringLiteral("<Category |>Actual HB |>1st Case |>2nd Case |>Patient "),
                      policy().categories, geCompute_Package->Width() / 6);
}

void frmMedComputationACR::setUpDoctorGrid() { InitGridDoctor(); }

void frmMedComputationACR::setDays(int days) {
    const QString text = QString::number(std::min(days, 45));
    if (txtDays->text() == text) return;
    txtDays->setText(text);
    caseTypeCheck();
}

void frmMedComputationACR::loadDays(const QDateTime& admitted, const QString& discharge) {
    if (!admitted.isValid()) return;
    if (discharge.isEmpty()) {
        setDays(int(admitted.date().daysTo(g().ServerDate.date())));
        return;
    }
    lblPatInfo[2]->setText(QLatin1Char(' ') + dates::text(dates::parse(discharge)));
    setDays(int(admitted.date().daysTo(dates::parseDate(discharge))));
}

void frmMedComputationACR::loadHeader() {
    auto header = [this](const comp::PatientRecord& rec) {
        lblPatInfo[0]->setText(QLatin1Char(' ') + personname::display(rec.Patient.LastName, rec.Patient.FirstName,
                                                                      rec.Patient.MiddleName));
        headerKey_ = rec.IDNumber.trimmed();
        lblPatInfo[3]->setText(QLatin1Char(' ') + rec.IDNumber);
        if (rec.AdmissionDate.isValid()) lblPatInfo[1]->setText(QLatin1Char(' ') + dates::text(rec.AdmissionDate));
        lblPatInfo[5]->setText(rec.AgeAtAdmission());
    };
    if (mOutPatient) {
        comp::OutPatientVisit& visit = PatientLibrary().clsOutPatient();
        if (visit.OpenOutPatient(idNum_)) {
            header(visit);
            lblPatInfo[4]->setText(QLatin1Char(' ') + visit.Account.Company);
        }
        return;
    }
    // an emergency visit of client RAVO
    if (emergencyVisit()) {
        setWindowTitle(QStringLiteral("Automatic Computation (ER-Patient)"));
        comp::OutPatientVisit& visit = PatientLibrary().clsOutPatient();
        if (visit.OpenOutPatient(idNum_)) {
            header(visit);
            const QString discharge = mdlMembers::GetDischargeDate(idNum_);
            if (!discharge.isEmpty()) loadDays(visit.AdmissionDate, discharge);
        }
    }
    comp::Admission& adm = PatientLibrary().clsAdmission();
    if (adm.OpenAdmission(idNum_)) {
        header(adm);
        // the admission just read is the key's admission row when the key is an admission's
        loadDays(adm.AdmissionDate, claimkey::isInPatient(idNum_)
                                        ? mdlMembers::DischargeDateText(adm.AdmissionDate, adm.DischargeDate, idNum_)
                                        : mdlMembers::GetDischargeDate(idNum_));
        lblPatInfo[4]->setText(QLatin1Char(' ') + adm.Account.Number);
    }
}

void frmMedComputationACR::loadActualCharges() {
    comp::ClaimChargesRecord& charges = ClaimLibrary().ClaimCharges();
    ui::setStatus(QStringLiteral("Computing Actual Charges..."));
    if (mOutPatient) {
        // the visit's charges as the claims library answers them now (patient type 2)
        if (charges.LoadActualCharges(idNum_, employee(), 2)) {
            const Money a[] = {charges.ActualRoomAndBoard(), charges.ActualDrugs(), charges.ActualOthers(),
                               charges.ActualOR()};
            for (int kind = 1; kind <= 3; ++kind)
                geCompute->setCellText(rowOf(kind), 1, fmt::number(a[kind], QStringLiteral("########0.00")));
        }
        return;
    }
    if (emergencyVisit()) {
        if (charges.LoadActualCharges(idNum_, employee(), 2)) {
            const Money a[] = {charges.ActualRoomAndBoard(), charges.ActualDrugs(), charges.ActualOthers(),
                               charges.ActualOR()};
            for (int r = 1; r <= 4; ++r)
                geCompute->setCellText(r, 1, fmt::number(a[r - 1], QStringLiteral("########0.00")));
        }
        writeTempActuals();
        recalculate();
        return;
    }
    Money sum;
    if (!savedActual().isEmpty()) {
        const comp::SavedComputationRecord& saved = ClaimLibrary().ClaimComputation().SavedComputation();
        const Money a[] = {saved.SavedActualRoomBoard(), saved.SavedActualDrugs(), saved.SavedActualOthers(),
                           saved.SavedActualOR()};
        for (int r = 1; r <= 4; ++r) {
            geCompute->setCellText(r, 1, fmt::plain(a[r - 1]));
            sum += a[r - 1];
        }
    } else if (charges.LoadActualCharges(idNum_, employee(), 1)) {
        const Money a[] = {charges.ActualRoomAndBoard(), charges.ActualDrugs(), charges.ActualOthers(),
                           charges.ActualOR()};
        for (int r = 1; r <= 4; ++r) {
            geCompute->setCellText(r, 1, fmt::number(a[r - 1], QStringLiteral("########0.00")));
            sum += a[r - 1];
        }
    }
    geCompute->setCellText(5, 1, fmt::shortest(sum.toDouble()));
}

void frmMedComputationACR::writeTempActuals() {
    const std::array<QString, 4> totals = modLookup::GetTempActualTotals(idNum_);
    for (int kind = 0; kind <= 3; ++kind)
        if (rowOf(kind) > 0) geCompute->setCellText(rowOf(kind), 4, totals[size_t(kind)]);
}

void frmMedComputationACR::loadMemberCaseType() {
    const db::Recordset rs = computation::ComputationForm::readMemberCaseType(idNum_);
    // the visit without a member case type keeps its options
    if (rs.isEmpty() && mOutPatient) return;
    if (rs.isEmpty()) {
        // without a member case type the claim's case letter decides
        const QHash<QString, QRadioButton*> letters{{QStringLiteral("A"), optOrdinary},
                                                    {QStringLiteral("B"), optIntensive},
                                                    {QStringLiteral("C"), optCatastrophic},
                                                    {QStringLiteral("D"), optD}};
        if (QRadioButton* o = letters.value(CaseType(idNum_).trimmed())) turnOn(o);
        return;
    }
    mMemberCaseType = rs.text(QStringLiteral("CaseType")).trimmed();
    const QHash<QString, QRadioButton*> options{{QStringLiteral("O"), optOrdinary},
                                                {QStringLiteral("I"), optIntensive},
                                                {QStringLiteral("C"), optCatastrophic},
                                                {QStringLiteral("D"), optD}};
    // (the visit runs the option's action only when the option was not selected yet)
    if (QRadioButton* o = options.value(mMemberCaseType); o && !(mOutPatient && o->isChecked())) turnOn(o);
    const QString cmNumber = rs.text(QStringLiteral("CMNumber")).trimmed();
    if (!cmNumber.isEmpty()) {
        if (!chkCM->isChecked()) {
            chkCM->setChecked(true);
            mLoading = false;  // the credit-memo box's click while loading only clears the flag
        }
        txtCM->setText(cmNumber);
        restoreCreditMemo();
    } else {
        fraCM->setEnabled(false);
    }
    // the visit has no operation size
    if (mOutPatient) return;
    const QString opType = rs.text(QStringLiteral("OperationType")).trimmed();
    if (opType == QLatin1String("1"))
        turnOn(optMinor);
    else if (opType == QLatin1String("2"))
        turnOn(optMedium);
    else if (opType == QLatin1String("3"))
        turnOn(optMajor);
}

void frmMedComputationACR::loadDoctors() {
    const db::Recordset rs = computation::ComputationForm::readDoctorFees(idNum_);
    if (rs.isEmpty()) return;
    geDoctor->setRowCount(1);
    for (int i = 0; i < rs.rowCount(); ++i) {
        const int row = geDoctor->RowCount();
        geDoctor->setRowCount(row + 1);
        const char* cols[] = {"DoctorID", "DoctorName", "Amount", "Medicare", "FirstCase", "SecondCase", "DocType"};
        for (int c = 0; c < 7; ++c)
            geDoctor->setCellText(row, c, db::Recordset::toText(rs.at(i, QLatin1String(cols[c]))));
    }
    for (int row = 1; row < geDoctor->RowCount() && row - 1 < int(mLoadedActualPF.size()); ++row)
        if (!geDoctor->CellText(row, 0).isEmpty())
            mLoadedActualPF[size_t(row - 1)] = fmt::amountElseLeadingMoney(geDoctor->CellText(row, 2));
}

void frmMedComputationACR::loadClaimFlags() {
    const db::Recordset rs = savedActual();
    const QString code = rs.isEmpty() ? QString() : rs.text(QStringLiteral("PTB")).trimmed();
    mIsMaximize = !rs.isEmpty() && rs.flag(QStringLiteral("isMaximize"));
    mIsCataract = !rs.isEmpty() && rs.flag(QStringLiteral("isCataract"));
    turnOn(code == QLatin1String("N") ? optPTB[0] : optPTB[1]);
    chkMaximize->setChecked(mIsMaximize);
    if (mIsCataract) {
        turnOn(optCataract[0]);
        cmdSlashing->setEnabled(false);
    } else {
        turnOn(optCataract[1]);
    }
}

bool frmMedComputationACR::HasSavedComputation(const QString& key) {
    return database::computed::hasComputation(db::shared(), key, objectName() + QStringLiteral(".HasSavedComputation"));
}

void frmMedComputationACR::caseTypeCheck() { AskComputeUnderCaseType(); }

db::Recordset frmMedComputationACR::savedActual() {
    const auto read = [this] {
        return computation::ComputationForm::readSavedRow(idNum_, objectName() + QStringLiteral(".savedActual"));
    };
    if (!mOpening.active) return read();
    if (!mOpening.actual) mOpening.actual = read();
    return *mOpening.actual;
}

bool frmMedComputationACR::savedComputationLoaded() {
    comp::SavedComputationRecord& saved = ClaimLibrary().ClaimComputation().SavedComputation();
    if (!mOpening.active) return saved.LoadSavedComputation(idNum_);
    if (!mOpening.savedComputation) mOpening.savedComputation = saved.LoadSavedComputation(idNum_);
    return *mOpening.savedComputation;
}

bool frmMedComputationACR::hasFirstCaseRate() {
    const QString key = K();
    if (!mOpening.active || key != idNum_.trimmed()) return mdlMembers::HasFirstCaseRate(key);
    // the saved row's first code as stored (Null read as ''): a code other than '' is a first case rate
    if (!mOpening.hasFirstCaseRate)
        mOpening.hasFirstCaseRate =
            !savedActual().isEmpty() && !savedActual().text(QStringLiteral("FirstICDRVS")).isEmpty();
    return *mOpening.hasFirstCaseRate;
}

QString frmMedComputationACR::savedCaseRateCode(const QString& key, bool first) {
    if (!mOpening.active || key != idNum_.trimmed())
        return first ? modLookup::GetFirstICDRVS(key) : modLookup::GetSecondICDRVS(key);
    const db::Recordset rs = savedActual();
    return modLookup::CaseRateCodeText(
        rs.isEmpty() ? QVariant() : rs.value(first ? QStringLiteral("FirstICDRVS") : QStringLiteral("SecondICDRVS")));
}

bool frmMedComputationACR::computationInBilling(const QString& key) {
    // the opening's filing checks are its claim's
    if (mOpening.active && key == idNum_.trimmed()) return mOpening.checks.filing(idNum_).inBilling;
    return LateSubmission::shared().ComputationInBilling(key);
}

bool frmMedComputationACR::lateSubmission(const QString& key) {
    if (mOpening.active && key == idNum_.trimmed()) return mOpening.checks.filing(idNum_).late;
    return LateSubmission::shared().IsLateSubmission(key);
}

int frmMedComputationACR::yearConfinementDays(const QString& hospNum, bool owwa) {
    if (!mOpening.active) return modLookup::GetPatientConfinementCount(hospNum, QString(), owwa);
    const database::patients::YearDays& days = mOpening.checks.yearDays(hospNum, idNum_);
    return owwa ? days.owwa : days.all;
}

QString frmMedComputationACR::consumedDays(const QString& hospNum) {
    const bool member = mdlMembers::IsPHICMember(idNum_);
    if (!mOpening.active) return modLookup::GetConsumedDays(hospNum, member, idNum_);
    // the patient's: the opening's days of the year; the member's: of the year of the opening's server time
    const QString number = modLookup::GetMemberNumber(idNum_);
    if (!database::patients::consumedDaysByMember(member, number))
        return QString::number(mOpening.checks.yearDays(hospNum, idNum_).all);
    return modLookup::ConsumedDaysOfMember(hospNum, member, number, mOpening.checks.filing(idNum_).now.date());
}

void frmMedComputationACR::loadScreen() {
    // what the opening reads more than once is read once, until its first activation (a load that
    // fails ends it there)
    mOpening = {};
    mOpening.active = true;
    struct EndOpening {
        OpeningReads& reads;
        bool kept = false;
        ~EndOpening() {
            if (!kept) reads = {};
        }
    } endOpening{mOpening};
    // the claim's case-rate table
    bool current = false;
    QString date;
    modLookup::GetDateCaseRate(idNum_, current, date);
    suffix_ = current ? QString() : date;
    // the empty state, laid out
    resetForm();
    computation::screen::placeFrames(this);
    // the split-case grid (and the visit's nurse's note)
    setUpPackageGrid();
    if (mOutPatient) LoadMedicalFeesNote();
    // the slashing work rows (with the charge work rows below, one transaction)
    db::Transaction workRows(db::shared(), objectName() + QStringLiteral(".load"));
    if (g().isAllowSlashing) {
        if (g().SlashingForm == QLatin1String("1") || g().SlashingForm == QLatin1String("3")) {
            if (savedActual().isEmpty()) {
                database::slashing::clearWorkRows(db::shared(), idNum_.trimmed(),
                                                  objectName() + QStringLiteral(".load"));
                if (g().SlashingForm == QLatin1String("1"))
                    database::computed::clearCompensable(db::shared(), idNum_.trimmed(),
                                                         objectName() + QStringLiteral(".load"));
            }
            if (g().SlashingForm == QLatin1String("3")) chkRecompute->setEnabled(false);
        }
    } else {
        cmdSlashing->setVisible(false);
        cmdDistribute->setVisible(false);
        chkRecompute->setVisible(false);
    }
    // the charge work rows
    ui::setStatus(QStringLiteral("Loading Automatic Computation..."));
    ClaimLibrary().ClaimCharges().PrepareActualCharges(idNum_, employee());
    workRows.commit();
    // the computation grid
    setUpComputeGrid();
    // the header and the days (a visit has no days box)
    txtDays->setVisible(!mOutPatient);
    UpDown->setVisible(!mOutPatient);
    findChild<QLabel*>(QStringLiteral("lblDays"))->setVisible(!mOutPatient);
    fraCompute1->setVisible(!mOutPatient);
    loadHeader();
    // the saved case rates
    loadFirstMultiplier(K());
    loadSecondMultiplier(K());
    LoadFirstCaseRate(savedCaseRateCode(K(), true));
    LoadSecondCaseRate(savedCaseRateCode(K(), false));
    // the second slot opens once a first case rate is saved
    if (packageText(cmbPackageID[0]) != QLatin1String("1")) {
        cmbPackage[1]->setEnabled(true);
        cmdLookPackage[1]->setEnabled(true);
    }
    // the member type
    cmbType->clear();
    const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
    for (int i = 1; i <= types.Count(); ++i) cmbType->addItem(types.Item(i).TypeName);
    const int position = types.positionOf(mdlMembers::GetPatientMemberType(K()));
    cmbType->setCurrentIndex(std::max(0, position - 1));
    caseTypeCheck();
    // late submission
    mComputationSaved = computationInBilling(K());
    chkLate->setEnabled(!mComputationSaved);
    if (!mComputationSaved) chkLate->setChecked(lateSubmission(K()));
    // the actual charges
    loadActualCharges();
    // case type A
    // (the visit's screen runs the option's action only when the option was not selected yet)
    if (form_.clients().ordinaryCaseByDefault && !(mOutPatient && optOrdinary->isChecked())) turnOn(optOrdinary);
    // the saved case type, credit memo and operation size
    loadMemberCaseType();
    // the doctors' grid and the relative value
    ui::setStatus(QString());
    setUpDoctorGrid();
    LoadAutomaticRUV(idNum_);
    caseTypeCheck();
    // the total of the doctors' fees of the split case rates (the grid is empty yet; the visit's reads "0")
    if (g().isallowSplitCaserate)
        txtTotalActualPF->setText(mOutPatient ? QStringLiteral("0")
                                              : fmt::number(TotalDoctorsPF(), QStringLiteral("#######0.00")));
    // the client's frames and commands
    fraCompute4->setVisible(!mOutPatient && form_.clients().manualAllocation);
    if (Frame7) Frame7->setVisible(form_.clients().manualAllocation);
    cmdManual->setVisible(form_.clients().manualAllocation);
    showAllocationControls();
    showSidePanels();
    // the saved doctors' fees
    loadDoctors();
    // Distribute once a case type is chosen and the compensable items are there
    const bool caseTypeChosen =
        optOrdinary->isChecked() || optIntensive->isChecked() || optCatastrophic->isChecked() || optD->isChecked();
    if (g().isAllowSlashing && caseTypeChosen && CheckCompensable()) cmdDistribute->setEnabled(true);
    // the visit's PTB box, while the visit has no hospital-claim answer stored
    if (form_.options().ptbBox && g().isAllowSlashing) chkPTB->setEnabled(!mdlMembers::CheckPTB(K()));
    // the saved claim flags
    loadClaimFlags();
    // the Package box (the visit has none) and the distribution commands
    if (mOutPatient || !form_.clients().packageBox) chkPackage->setVisible(false);
    if (!mOutPatient && form_.clients().packageBoxEnabled) {
        chkPackage->setVisible(true);
        chkPackage->setEnabled(true);
    }
    if (g().isAllowDistributeSlashing) {
        cmdDistribute->setVisible(true);
        cmdTentative->setVisible(false);
    }
    // the visit shows its Maximize box only where the hospital allows it
    if (mOutPatient) chkMaximize->setVisible(g().isAllowMaximize);
    // Recompute for those with the right
    cmdRecompute->setEnabled(modLookup::HasMenuRight(QStringLiteral("211")));
    // without a first case rate
    const bool none = lblCaseRates[0]->text() == kNone;
    if (form_.clients().manualAllocation) {
        if (!mOutPatient) LoadSavedCategoryAmounts(idNum_);
        cmdSlashing->setEnabled(false);
        cmdManual->setEnabled(false);
        cmdPrint34->setEnabled(!none);
        if (none) ClearPhilHealthColumn();
    } else {
        cmdPrint34->setEnabled(!none);
        // the visit's Slashing is open whatever the first case rate (a saved cataract claim included)
        if (none || form_.options().slashingOpenAtOpening) cmdSlashing->setEnabled(true);
        if (none) ClearPhilHealthColumn();
    }
    // the owner and change stamp of the saved computation
    const db::Recordset owner = savedActual();
    form_.takeStamp(owner);
    // a computation nobody has saved yet is open to the user who computes it; a saved one only to the
    // user who saved it (one saved without an owner is nobody's)
    mSavedByCurrentUser = owner.isEmpty() || owner.text(QStringLiteral("UserID")).trimmed() == employee();
    for (QGroupBox* f : {fraCompute5, Frame2, Frame3}) f->setEnabled(mSavedByCurrentUser);
    // a claim charged the case rate without a saved computation: the visit's clear comes before the
    // case type again and the totals (which then show the compensable amounts), the admission's after them
    const auto caseRateCharged = [this] {
        return savedActual().isEmpty() && mOpening.checks.filing(idNum_).caseRateCharge > Money();
    };
    if (mOutPatient && caseRateCharged()) ClearPhilHealthColumn();
    // the case type again and the totals
    caseTypeCheck();
    writeTempActuals();
    recalculate();
    LoadAutomaticRUV(idNum_);
    if (!mOutPatient) {
        if (caseRateCharged()) ClearPhilHealthColumn();
        recalculate();
    }
    // the credit memo and operation size frames
    // (the visit keeps its credit memo; it has no operation size)
    if (mOutPatient)
        fraOperation->setVisible(false);
    else if (!form_.clients().processingFrames) {
        for (QWidget* w : std::initializer_list<QWidget*>{chkCM, fraCM, fraOperation}) w->setVisible(false);
    }
    // the days of the year
    const comp::PatientRecord& patient = patientRecord();
    txtConsumed->setText(consumedDays(patient.HospitalNumber));
    txtAvailable->setText(QString::number(std::max(0, daysAllowance() - int(fmt::leadingNumber(txtConsumed->text())))));
    // the case-rate codes
    GETFirstICDRVS(K());
    GETSecondICDRVS(K());
    // Save while no first case rate is saved
    cmdSave->setEnabled(!hasFirstCaseRate());
    // the first activation follows once the screen is shown and laid out
    endOpening.kept = true;
}

void frmMedComputationACR::shownByHost() {
    // the opening ends with its first activation
    struct EndOpening {
        OpeningReads& reads;
        ~EndOpening() { reads = {}; }
    } endOpening{mOpening};
    activate();
}

void frmMedComputationACR::activate() {
    // a warning answered No closes the screen at once, without the exit question
    const auto stoppedAt = [this](const QString& warning) {
        if (ui::yesNo(warning + QLatin1Char('\n') + QStringLiteral("Do you wish to continue?"),
                      QStringLiteral("Warning"), ui::Icon::Information))
            return false;
        mCloseConfirmed = true;
        unload();
        return true;
    };
    if (mOutPatient) {
        // the visit's patient: the year's confinements of the overseas workers' fund, then of PhilHealth
        const QString hospNum = patientRecord().HospitalNumber;
        if (yearConfinementDays(hospNum, true) >= 45 &&
            stoppedAt(QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for OWWA.")))
            return;
        if (yearConfinementDays(hospNum, false) >= 45 &&
            stoppedAt(
                QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.")))
            return;
    }
    const int allowance = daysAllowance();
    if (fmt::leadingNumber(txtConsumed->text()) > allowance &&
        stoppedAt(
            allowance == 90
                ? QStringLiteral("Warning:Patient already consumed the maximum of 90 days in a year for PhilHealth.")
                : QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.")))
        return;
    if (!mCaseTypeAsked && !mComputationSaved) chkLate->setChecked(!ComputeOK());
    if (!lblRVS->text().isEmpty()) LoadAutomaticRUV(idNum_);
    if (form_.options().creditMemoMarksLate && !txtCM->text().isEmpty()) {
        chkLate->setEnabled(true);
        chkLate->setChecked(true);
    }
    mLoading = false;
}
