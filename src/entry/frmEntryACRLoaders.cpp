// The all-case-rates claim entry screen: the small loaders of the load sequence (diagnoses and case
// codes, the header, the consent, the confinement information).
#include "frmEntryACR.h"

#include "CaseRatesData.h"
#include "ClaimKey.h"
#include "ClaimStore.h"
#include "ClaimsData.h"
#include "Components.h"
#include "Connection.h"
#include "DoctorStore.h"
#include "EntryFields.h"
#include "EntryForm.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "MemberTypeStore.h"
#include "Messages.h"
#include "PatientStore.h"
#include "PatientsData.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringListModel>

#include <algorithm>

using entrysupport::cellValue;
using entrysupport::plainAmount;
using entrysupport::setPicker;
using entrysupport::setPickerTime;
using ui::kit::setOption;

namespace {

// Builds the label that goes with this file's database reads, such as "frmEntryACR.SelectPackage".
// The unnamed namespace keeps it local, so other source files can define the same name without a
// link clash.
QString caller(const char* step) { return QStringLiteral("frmEntryACR.") + QLatin1String(step); }
/// The options of the all-case-rates screen for the installation's client (read at each use: the
/// client is a setting).
entry::EntryOptions options() { return entry::EntryOptions::allCaseRates(); }

}  // namespace

// ---------------------------------------------------------------- diagnosis and case-code loaders

bool frmEntryACR::GetDiagnosis(const QString& strIdnum) {
    // Only tells whether the procedure returns a row; the diagnoses themselves are discarded, and
    // every call queries again.
    return !db::shared().call(QStringLiteral("Medicare..Medic_GetDiagnosis"), {strIdnum.trimmed()}).isEmpty();
}

// Scans column 2 from row 1, past the headings, and stops at the first cell with text. The cell is
// not trimmed, so a single blank counts as a code.
bool frmEntryACR::WithICDCode() const {
    for (int r = 1; r < geDx->RowCount(); ++r)
        if (!geDx->CellText(r, 2).isEmpty()) return true;
    return false;
}

// Splits the text over the diagnosis rows without involving DiagnosisHasCodes. The text is passed
// on by reference, so a caller that needs it unchanged should hand over a copy, as
// GetPatientHistory does.
void frmEntryACR::LoadDiagnosticNew(QString& diagnosis) {
    entrygrids::splitDiagnosisRows(geDx, diagnosis, options().trimLastDiagnosisText);
}

// The counterpart for text that may carry codes: DiagnosisHasCodes goes into the split, and
// GetPatientHistory tests that flag afterwards.
void frmEntryACR::LoadDiagnostic(QString& diagnosis) {
    entrygrids::splitDiagnosisWithCodes(geDx, diagnosis, DiagnosisHasCodes, options().trimLastDiagnosisText);
}

// Fills the diagnosis grid from the patient's history in two passes: first the final diagnosis
// text, then the coded diagnoses, matched to the text by row position only. LoadInfo uses it for
// new claims and for stored visits without diagnoses.
void frmEntryACR::GetPatientHistory() {
    db::Connection& c = db::shared();
    const QString key = IdNum().trimmed();
    // The option suppresses only the text; the coded diagnoses below are still read.
    if (!options().noHistoryDiagnosis) {
        const QStringList rows = claimkey::isOutPatient(key)
                                     ? database::patients::visitFinalDiagnoses(c, key, caller("GetPatientHistory"))
                                     : database::patients::admissionFinalDiagnoses(c, key, caller("GetPatientHistory"));
        if (!rows.isEmpty()) {
            // Only the first row is used, and it is copied because the split takes a changeable
            // string.
            QString text = rows.first();
            if (options().historyDiagnosisOldSplit)
                LoadDiagnostic(text);
            else
                LoadDiagnosticNew(text);
        }
    }
    // When the diagnoses already have codes, the second read would overwrite column 2 with its own
    // list, so it is skipped.
    if (DiagnosisHasCodes) return;
    const db::Recordset coded = c.call(QStringLiteral("Medic_GetDiagnosisNew"), {key});
    const bool withRvs = options().codedDiagnosesWithRvs;
    for (int i = 1; i <= coded.rowCount(); ++i) {
        // Row i needs i + 1 rows in the grid; at 30 rows, the 30th code makes it 31.
        if (i >= geDx->RowCount()) geDx->setRowCount(i + 1);
        // Record i - 1 goes to row i, below the heading. Column 1 is not written, so a code beyond
        // the last text row stands without a description.
        geDx->setCellText(i, 2, db::Recordset::toText(coded.at(i - 1, QStringLiteral("ICDCode"))).trimmed());
        if (withRvs) {
            geDx->setCellText(i, 3, db::Recordset::toText(coded.at(i - 1, QStringLiteral("RVSCode"))).trimmed());
            geDx->setCellText(i, 4, db::Recordset::toText(coded.at(i - 1, QStringLiteral("RVSDesc"))).trimmed());
        }
    }
}

QString frmEntryACR::GetCaseType() { return entrysupport::computedCaseType(IdNum(), ActualIsPTB); }

// For a stored claim the codes come from the row already held in opening_, with no further query;
// for a new one they are looked up. When neither source has them, both boxes keep their text.
void frmEntryACR::GetRVSInfo(bool blnFound) {
    // a stored claim's illness code and relative value from the opening's read of the claim's row
    const auto info = !blnFound        ? entrysupport::rvsInfo(IdNum(), false)
                      : opening_.claim ? std::optional(opening_.claim->illnessCode)
                                       : std::nullopt;
    if (!info) return;
    txtRVS->setText(info->second.trimmed());
    // The illness code is shown only for a stored claim; a new claim gets just the relative value.
    if (blnFound) txtIllnessCode->setText(info->first);
}

// Shows the two case-rate codes of the stored claim. With no claim in opening_ the boxes are not
// cleared, so earlier text would remain.
void frmEntryACR::GetICDRVSInfo() {
    if (!opening_.claim) return;
    const std::pair<QString, QString>& codes = opening_.claim->caseRateCodes;
    txtICDFirst->setText(codes.first.trimmed());
    txtICDSecond->setText(codes.second.trimmed());
}

// ---------------------------------------------------------------- header loaders

void frmEntryACR::loadPackageList(int i) {
    // Quiets both lists until the method ends, so neither the model reset nor the clearing below
    // runs their change handlers. List 0 must be loaded before list 1, because only it reads the
    // table.
    const QSignalBlocker a(cmbpackage[i]), b(cmbPackageID[i]);
    if (i == 0) {
        // both lists show the one table through two shared models, so the first list's read serves the
        // second; the models are reset only when the table changed since the last opening (a reset of
        // thousands of rows costs more than comparing them)
        const database::caserates::PackageList list =
            database::caserates::acrPackages(db::shared(), caller("LoadPackageList"));
        // Ids and names are replaced together even when just one differs: a row number must mean
        // the same package in both lists, and selectPackage depends on that.
        if (packageIdList_->stringList() != list.ids || packageNameList_->stringList() != list.names) {
            // The second pair of lists shows the same models, so a reset reaches them too and
            // their signals also have to be held back.
            const QSignalBlocker c(cmbpackage[1]), d(cmbPackageID[1]);
            packageIdList_->setStringList(list.ids);
            packageNameList_->setStringList(list.names);
        }
    }
    // Index -1 leaves the list with no package chosen, even when the models were not reset.
    cmbpackage[i]->setCurrentIndex(-1);
    cmbPackageID[i]->setCurrentIndex(-1);
}

// Looks up the package for a case-rate code, selects it in both lists of pair i and shows its fee
// and total amounts. An unknown code leaves the pair as it was. Call it for pair 0 before pair 1
// to get the benefit of the shared read.
void frmEntryACR::selectPackage(int i, const QString& code) {
    const QString key = code.trimmed();
    std::optional<database::caserates::AcrPackage> rs;
    if (i == 1 && firstPackage_ && firstPackage_->first == key)
        rs = firstPackage_->second;  // both lists show the same code: its package read once
    else
        rs = database::caserates::acrPackageOfCode(db::shared(), key, caller("SelectPackage"));
    // The result is kept even when no package was found, so an unknown code shared by both pairs
    // is also queried once. After pair 1 it is dropped, so the next load cannot pick up an old
    // package.
    if (i == 0)
        firstPackage_.emplace(key, rs);
    else
        firstPackage_.reset();
    if (!rs) return;
    // An id missing from the list gives -1, which clears both selections while the amounts are
    // still written.
    const int index = cmbPackageID[i]->findText(rs->packageId);
    // This change is not blocked, so the id list's handlers may run. The name list then follows
    // silently, and the amounts are written last so that they stand over whatever those handlers
    // set.
    cmbPackageID[i]->setCurrentIndex(index);
    {
        const QSignalBlocker block(cmbpackage[i]);
        cmbpackage[i]->setCurrentIndex(index);
    }
    cmbTotalPF[i]->setEditText(plainAmount(rs->pf));
    cmbTotalMedicare[i]->setEditText(plainAmount(rs->amount));
}

// Ticks or clears every newborn box according to the patient and enables the hearing-test fields
// only for a newborn. It overwrites existing ticks, so running it after LoadConfinementInfo would
// lose the stored ones.
void frmEntryACR::SetNewbornDefaults() {
    const bool newborn = modLookup::IsNewborn(IdNum());
    for (QCheckBox* box : chkNewbornCP) box->setChecked(newborn);
    for (QCheckBox* box : chkEssentialNBCare) box->setChecked(newborn);
    for (QWidget* w : {static_cast<QWidget*>(txtNHSRegCardNo), static_cast<QWidget*>(chkNHSTRightEarP),
                       static_cast<QWidget*>(chkNHSTRightEarR), static_cast<QWidget*>(chkNHSTLeftEarP),
                       static_cast<QWidget*>(chkNHSTLeftEarR)})
        w->setEnabled(newborn);
}

void frmEntryACR::LoadMemberInfo() {
    // The list is filled once per screen, and the names are kept in memberTypeNames_ so that
    // refilling an emptied list needs no new read.
    if (cmbType->count() == 0) {
        if (memberTypeNames_.isEmpty()) {
            const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
            for (int n = 1; n <= types.Count(); ++n) memberTypeNames_ << types.Item(n).TypeName;
        }
        // Adding the first item to an empty combo box selects it and signals the change, which
        // must not reach the handlers while the list is being filled.
        const QSignalBlocker block(cmbType);
        for (const QString& name : std::as_const(memberTypeNames_)) cmbType->addItem(name);
    }
    // Runs on every call, not just the one that fills the list, so any earlier choice goes back to
    // the first type.
    cmbType->setCurrentIndex(0);
}

// No stored value and an empty stored value mean different things: the first takes the type worked
// out by patientMemberType, the second shows "NON-PHIC". Otherwise the code counts from 1, so "2"
// selects row 1.
void frmEntryACR::LoadMemberType(const std::optional<QString>& stored) {
    if (!stored) {
        entrysupport::selectIndex(cmbType, mdlMembers::patientMemberType(stored) - 1);
        return;
    }
    // Has to come before the choice below, because it fills the list and resets it to the first
    // type.
    LoadMemberInfo();
    const QString type = *stored;
    if (type.isEmpty()) {
        // Clearing the index also clears the edit text, so the text is set afterwards; it is typed
        // into the box and need not be an item of the list.
        cmbType->setCurrentIndex(-1);
        cmbType->setEditText(QStringLiteral("NON-PHIC"));
    } else
        entrysupport::selectIndex(cmbType, type.trimmed().toInt() - 1);
}

void frmEntryACR::LoadAdmMedicareType() { entryfields::loadAdmittingType(headerBoxes(), IdNum().trimmed()); }

// Takes the claim number from the header box rather than IdNum(), so the header must be filled
// first. Without a row the picker keeps its date.
void frmEntryACR::LoadPatientBirthday() {
    const db::Recordset rs =
        db::shared().call(QStringLiteral("Medicare..Medic_GetForm1PatientInfo"), {txtPatInfo[0]->text().trimmed()});
    if (!rs.isEmpty()) setPicker(dpbdate5, rs.dateTime(QStringLiteral("BirthDate")));
}

void frmEntryACR::LoadPBEFnfo() {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetPBEFInfo"), {IdNum().trimmed()});
    const std::array<QRadioButton*, 3> options{OptNo, OptYes, OptNone};  // by the answer 0, 1, 2
    // No row clears all three answers, whereas a row with a null answer leaves the buttons as they
    // are.
    if (rs.isEmpty()) {
        for (QRadioButton* b : options) setOption(b, false);
        return;
    }
    if (rs.isNull(QStringLiteral("isPBEF"))) return;
    // The default of -1 falls outside the range tested next, so an answer without a usable number
    // selects nothing.
    const int answer = rs.integer(QStringLiteral("isPBEF"), -1);
    if (answer >= 0 && answer <= 2) setOption(options[size_t(answer)], true);
}

// Uses the member type shown in cmbType, so that must be settled before the call; the frame is
// prepared before its category is loaded.
void frmEntryACR::Medic_GetTransmittalCategory(const QString& idNum, const QString& memberType) {
    const entryfields::HeaderBoxes h = headerBoxes();
    entryfields::showTransmittalFrame(h, cmbType->currentText(), memberType);
    entryfields::loadTransmittalCategory(h, idNum);
}

void frmEntryACR::LoadPatientPIN() {
    try {
        // The server's clock, not the workstation's, dates the consent. It is kept in consentNow_
        // because LoadConsent passes it on, so this method has to run first.
        consentNow_ = db::shared().serverTime(caller("LoadPatientPIN"));
        const QDateTime today(consentNow_.date(), QTime(0, 0));
        setPicker(dtpConsentDateSigned, options().consentDateEmpty ? dates::emptyDate() : today);
        const std::optional<QString> pin =
            database::patients::ownPin(db::shared(), txtPatInfo[1]->text().trimmed(), caller("LoadPatientPIN"));
        // No PIN found leaves the box alone, while an empty PIN that was found clears it.
        if (pin) txtPatInfo[10]->setText(*pin);
    } catch (const std::exception& e) {
        // A failure is reported and the load goes on. If the PIN read failed, the consent date set
        // above stays; if the clock read failed, consentNow_ keeps its former value.
        ui::msg(QString::fromUtf8(e.what()), ui::Icon::Critical);
    }
}

void frmEntryACR::LoadConsent() {
    try {
        // Emptied first, so a claim without a consent does not keep the date LoadPatientPIN put
        // here.
        setPicker(dtpConsentDateSigned, dates::emptyDate());
        entry::EntryForm form;
        form.loadConsent(opening_, consentNow_);
        if (!form.hasConsent) return;
        const entry::EntryValues& v = form.values;
        setPicker(dtpConsentDateSigned, v.consentSigned);
        const QString rel = v.consentRelationship;
        // The letters follow the order of the buttons: "S" is 0, "O" is 4 and an empty
        // relationship is 5. An unknown letter gives -1 and leaves the buttons as they were.
        const int relIndex = QStringList{QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("P"),
                                         QStringLiteral("I"), QStringLiteral("O"), QString()}
                                 .indexOf(rel);
        if (relIndex >= 0) setOption(optRepresentativeRel[relIndex], true);
        // The description belongs to "O" alone; for the other relationships the box is neither
        // enabled nor filled here.
        if (rel == QLatin1String("O")) {
            txtRelationshipDescription->setEnabled(true);
            txtRelationshipDescription->setText(v.consentRelationshipText);
        }
        // the save writes "I" for an incapacitated patient; "P" is what older rows hold
        const QString reason = v.consentReason;
        if (reason == QLatin1String("I") || reason == QLatin1String("P"))
            setOption(optResonForSigning[0], true);
        else if (reason == QLatin1String("O"))
            setOption(optResonForSigning[1], true);
        else if (reason.isEmpty())
            setOption(optResonForSigning[2], true);
        // As with the relationship, free text goes only with "O". Enabling happens here because
        // the choice was made by code and not by the user.
        if (reason == QLatin1String("O")) {
            txtReasonforSigning->setEnabled(true);
            txtReasonforSigning->setText(v.consentReasonText);
        }
        // "P" chooses button 0, "R" button 1 and an empty mark button 2; anything else changes
        // nothing.
        const int thumb = QStringList{QStringLiteral("P"), QStringLiteral("R"), QString()}.indexOf(v.consentThumbmark);
        if (thumb >= 0) setOption(optThumbMark[thumb], true);
    } catch (const std::exception& e) {
        ui::msg(QString::fromUtf8(e.what()), ui::Icon::Critical);
    }
}

int frmEntryACR::LoadPatientDays(const QString& idNum) { return entrysupport::storedPatientDays(idNum); }

bool frmEntryACR::isExistsPHICTable(const QString& code) { return entrysupport::isAdmittingTypeCode(code); }

// ---------------------------------------------------------------- confinement information

void frmEntryACR::LoadConfinementInfo() {
    entry::EntryForm form;
    form.loadConfinementInfo(IdNum().trimmed(), opening_);
    const entry::EntryValues& v = form.values;
    // One load brings two independent parts, each with its own flag: the confinement details here
    // and the payment marks at the end. A claim can have either without the other.
    if (form.hasConfinementInfo) {
        // In these two-button groups the first button stands for true, so a referred patient
        // selects index 0 and any other index 1.
        setOption(optReferred[v.referred ? 0 : 1], true);
        // The value is used directly as the button's index, so it must lie within optDisposition;
        // a negative number would turn into a huge index.
        setOption(optDisposition[size_t(v.disposition)], true);
        setOption(optAccomodation[v.privateAccommodation ? 0 : 1], true);
        for (size_t i = 0; i < 8; ++i) chkProcedure[i]->setChecked(v.procedures[i]);
        for (size_t i = 0; i < 9; ++i) chkEssentialNBCare[i]->setChecked(v.essentialNewbornCare[i]);
        if (v.tbDotsPhase == QLatin1String("I"))
            setOption(optTBDots[0], true);
        else if (v.tbDotsPhase == QLatin1String("M"))
            setOption(optTBDots[1], true);
        else
            for (QRadioButton* b : optTBDots) setOption(b, false);
        // Called once the phase is settled, so that whatever the click handler governs follows the
        // loaded phase.
        optTBDots_Click();
        const int packageOption =
            QStringList{QStringLiteral("E"), QStringLiteral("N"), QStringLiteral("H")}.indexOf(v.newbornPackage);
        if (packageOption >= 0) setOption(optNewbornCP[packageOption], true);
        // The first two boxes are only ever ticked here; a false value leaves a tick from
        // SetNewbornDefaults in place. The third is set both ways, and is enabled when ticked.
        if (v.newbornCare[0]) chkNewbornCP[0]->setChecked(true);
        if (v.newbornCare[1]) chkNewbornCP[1]->setChecked(true);
        if (v.newbornCare[2]) {
            chkNewbornCP[2]->setEnabled(true);
            chkNewbornCP[2]->setChecked(true);
        } else {
            chkNewbornCP[2]->setChecked(false);
        }
        chkProcedure[8]->setChecked(v.procedures[8]);
        // Shows one ear's result: "P", "R" or "X" enables and ticks the matching box and leaves
        // the other two untouched. Any other value, including none, enables all three and clears
        // them so that a result can be entered.
        const auto ear = [](const QString& result, QCheckBox* pass, QCheckBox* refer, QCheckBox* notPerformed) {
            QCheckBox* chosen = result == QLatin1String("P")   ? pass
                                : result == QLatin1String("R") ? refer
                                : result == QLatin1String("X") ? notPerformed
                                                               : nullptr;
            if (chosen) {
                chosen->setEnabled(true);
                chosen->setChecked(true);
                return;
            }
            for (QCheckBox* box : {pass, refer, notPerformed}) {
                box->setEnabled(true);
                box->setChecked(false);
            }
        };
        ear(v.rightEar, chkNHSTRightEarP, chkNHSTRightEarR, chkNHSTRightEarNP);
        ear(v.leftEar, chkNHSTLeftEarP, chkNHSTLeftEarR, chkNHSTLeftEarNP);
        txtReferringHCI->setText(v.referringHCI);
        txtReferringHCIAddress->setText(v.referringHCIAddress);
        txtReferralReason->setText(v.referralReason);
        for (size_t i = 0; i < 9; ++i) txtProcedures[i]->setText(v.procedureDates[i]);
        txtZBenefit->setText(v.zBenefit);
        for (size_t i = 0; i < 5; ++i) setPicker(dpABPackage[i], v.animalBiteDates[i]);
        for (size_t i = 0; i < 4; ++i) setPicker(dpMCPPackage[i], v.maternityDates[i]);
        setPicker(dpLMP, v.lastMenstrualPeriod);
        txtLaboratoryNumber->setText(v.laboratoryNumber);
        txtFilterCardNo->setText(v.filterCardNumber);
        txtCataract[0]->setText(v.cataract[0]);
        txtCataract[1]->setText(v.cataract[1]);
        setPicker(dtpCataractExpiryDate[0], v.cataractExpiry[0]);
        txtCataract[2]->setText(v.cataract[2]);
        setPicker(dtpCataractExpiryDate[1], v.cataractExpiry[1]);
        txtReferredIHCPAccreCode->setText(v.referredAccreditationCode);
        txtNTPCardNo->setText(v.ntpCardNumber);
        txtNHSRegCardNo->setText(v.hearingRegistryCardNumber);
        txtReferredHCIName->setText(v.referredHCIName);
    }
    // Reached even when there are no confinement details. Without a computation, the payment marks
    // and the two outside totals keep what they show.
    if (!form.hasComputation) return;
    // the stored marks tick their boxes; a mark not stored leaves its box as it is
    for (size_t i = 0; i < 3; ++i)
        if (v.paidBy[i]) optPaidBy[i]->setChecked(true);
    for (size_t i = 0; i < 3; ++i)
        if (v.doctorsPaidBy[i]) optDocPaidBy[i]->setChecked(true);
    txtTotalDrugs->setText(v.outsideDrugs);
    txtTotalLab->setText(v.outsideLab);
}
