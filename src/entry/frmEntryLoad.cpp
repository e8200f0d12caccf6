// The new-format claim entry screen: loading one claim (LoadInfo), a stored one from the claim store or
// a new one from the hospital's admission or visit, its saved computation, the member registry and the
// claim's doctor list. Loading writes nothing.
#include "frmEntry.h"

#include "ClaimKey.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EntryFields.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "PatientStore.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>

using entrysupport::setPicker;

namespace {

/// The workstation's clock: a stored discharge earlier than the admission, with none in the admission
/// system, a new admission not yet discharged and XEB's attending doctor's stay to today read the date
/// and time as this workstation has them.
QDateTime workstationNow() { return QDateTime::currentDateTime(); }

}  // namespace

// ---------------------------------------------------------------- LoadInfo

void frmEntry::LoadInfo(const QString& idNum) {
    const entry::EntryOptions o = options();
    // the total row's caption, from the package chosen before the claim
    geCharges->setCellText(6, 0,
                           !o.packageTotalRow || entrysupport::isNoPackage(cmbPackageID->currentText())
                               ? QStringLiteral("TOTAL")
                               : QStringLiteral("Benefit Package"));
    const bool inPatient = !claimkey::isOutPatient(idNum);
    if (inPatient) {
        dtpAdm->setEnabled(false);
        dpAdmTime->setEnabled(o.admissionTimeOpen);
        dtpDcr->setEnabled(o.dischargeOpen);
        dpDcrTime->setEnabled(o.dischargeOpen);
    } else {
        dtpAdm->setEnabled(true);
        dtpDcr->setEnabled(true);
        dpAdmTime->setEnabled(true);
        dpDcrTime->setEnabled(o.visitDischargeTimeOpen);
    }
    if (ClaimLibrary().OpenClaim(IdNum())) {
        loadStoredClaim(inPatient);
        LoadCardiologists();
        GetRVSInfo(true);
        return;
    }
    loadNewClaim(inPatient);
}

int frmEntry::GetStoredPatientDays(const QString& idNum) { return entrysupport::storedPatientDays(idNum); }

void frmEntry::loadStoredClaim(bool inPatient) {
    comp::ClaimStore& store = ClaimLibrary();
    const entry::EntryOptions o = options();
    const entryfields::HeaderBoxes h = headerBoxes();
    // a visit's discharge time is the store's discharge time
    entryfields::showStoredAdmission(h, IdNum(), inPatient, o.storedDischargeWins, true, workstationNow);
    const int stored = g().IsAllowEditPatientDays ? GetStoredPatientDays(IdNum()) : 0;
    txtDays->setText(stored > 0 ? QString::number(stored) : entrysupport::daysText(dtpAdm, dtpDcr));
    entryfields::showStoredHeader(h, inPatient);
    entryfields::showClaimMember(memberBoxes(), store.ClaimMember().ClaimMemberNumber(), true, true);
    entryfields::showStoredDiagnoses(txtAdmDx, geDx, IdNum(), inPatient, o.historyBeforeStoredDiagnoses,
                                     [this] { GetPatientHistory(); });
    if (g().isAllowCashMeds) chkCashMeds->setChecked(mdlMembers::IsCashMeds(IdNum()));
    // the charges: the stored breakdown, else the saved computation
    if (store.ClaimComputation().ClaimChargeBreakdown().LoadChargeBreakdown(IdNum()))
        entrygrids::writeComputedCharges(geCharges, true, o.storedAmountFormat, o.newAmountFormat);
    else if (store.ClaimComputation().SavedComputation().LoadSavedComputation(IdNum()))
        entrygrids::writeComputedCharges(geCharges, false, o.storedAmountFormat, o.newAmountFormat);
    for (int c = 1; c <= 3; ++c) geCharges->TotalColumn(c, 6, c);
    // a doctor stored without a date shows the empty date, as the claim store gives it
    entrygrids::fillStoredDoctors(
        geDoctors, store.ClaimDoctors(),
        [](const QString& code, const QString& name) { entrygrids::reportUnplacedDoctor(code, name); },
        entrygrids::DoctorGridShape(), dates::emptyDateText());
}

void frmEntry::loadNewClaim(bool inPatient) {
    comp::ClaimStore& store = ClaimLibrary();
    const entryfields::HeaderBoxes h = headerBoxes();
    const comp::PatientRecord* record = entryfields::openPatientRecord(IdNum(), inPatient);
    if (!record) return;
    entryfields::showAdmission(h, *record);
    if (inPatient) {
        // not discharged yet (or no readable discharge): now
        const QDateTime hospital = dates::parse(mdlMembers::GetDcrDate(IdNum()));
        const QDateTime discharge = hospital.isValid() ? hospital : workstationNow();
        setPicker(dtpDcr, QDateTime(discharge.date(), QTime(0, 0)));
        setPicker(dpDcrTime, discharge);
        dtpDcr->setEnabled(false);
        txtDays->setText(entrysupport::daysText(dtpAdm, dtpDcr));
    } else {
        setPicker(dtpDcr, QDateTime(record->AdmissionDate.date(), QTime(0, 0)));
        dtpDcr->setEnabled(false);
        if (!modLookup::GetERTag(IdNum()).isEmpty() && record->DischargeDate.isValid())
            setPicker(dpDcrTime, record->DischargeDate);
    }
    entryfields::showPatient(h, *record, inPatient);
    ComputedCaseType = GetCaseType();
    entryfields::showComputedCase(h, ComputedCaseType, ComputedPTBFlag);
    txtPatInfo[7]->setText(record->Patient.Age);
    entrysupport::selectIndex(cmbType, mdlMembers::GetPatientMemberType(IdNum()) - 1);
    entryfields::showClaimMember(memberBoxes(), record->Patient.SSSGSIS, inPatient, false);
    txtAdmDx->setText(inPatient ? PatientLibrary().clsAdmission().History.AdmittingDiagnosis : QString());
    GetPatientHistory();
    if (modLookup::IsHemoPatient(IdNum().trimmed())) entrygrids::showHemodialysisDiagnosis(geDx, txtAdmDx);
    if (store.ClaimComputation().SavedComputation().LoadSavedComputation(IdNum()))
        entrygrids::writeComputedCharges(geCharges, false, options().storedAmountFormat, options().newAmountFormat);
    for (int c = 1; c <= 3; ++c) geCharges->TotalColumn(c, 6, c);
    entryfields::showStoredRelationship(h, IdNum().trimmed());
    GetRVSInfo(false);
    fillListedDoctors(inPatient);
}

QString frmEntry::GetCaseType() { return entrysupport::computedCaseType(IdNum(), ComputedPTBFlag); }

void frmEntry::GetRVSInfo(bool blnFound) { entryfields::showRvsInfo(txtIllnessCode, txtRVS, IdNum(), blnFound); }

// ---------------------------------------------------------------- a new claim's doctors

void frmEntry::fillListedDoctors(bool inPatient) {
    const entry::EntryOptions o = options();
    const db::Recordset list = db::shared().call(QStringLiteral("Medicare..Medic_ListActualDoctor"), {IdNum()});
    if (list.isEmpty()) {
        // an admission without listed doctors: its attending doctor, his whole fee the patient's share
        const comp::Admission& adm = PatientLibrary().clsAdmission();
        if (inPatient && !adm.AttendingDoctor1.code.isEmpty())
            entrygrids::writeAttendingDoctor(geDoctors, adm, IdNum(), o.feeFormat, o.attendingServicesAsStay,
                                             workstationNow());
        return;
    }
    entrygrids::writeDoctorList(geDoctors, list, o.inPatientPlacement, inPatient, IdNum(), o.feeFormat,
                                entrysupport::stayPeriod(dtpAdm, dtpDcr), true);
}

void frmEntry::LoadCardiologists() {
    entrygrids::loadCardiologists(geDoctors, IdNum(), options().feeFormat, true, dates::emptyDateText());
}

void frmEntry::LoadDoctorInfo() {
    const entry::EntryOptions o = options();
    const db::Recordset list = db::shared().call(QStringLiteral("Medic_ListActualDoctor"), {IdNum()});
    entrygrids::writeDoctorList(geDoctors, list, o.doctorListPlacement, true, IdNum(), o.feeFormat,
                                entrysupport::stayPeriod(dtpAdm, dtpDcr), true);
}
