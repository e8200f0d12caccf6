// The old-format claim entry screen: loading one claim (LoadInfo), a stored one from the claim store or
// a new one from the hospital's admission or visit, its saved computation, the member registry and the
// claim's doctor list. Loading writes nothing.
#include "frmOldEntry.h"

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

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

using entrysupport::setPicker;

namespace {
/// The current date and time, as this workstation's clock has them.
QDateTime now() { return QDateTime::currentDateTime(); }
}  // namespace

// ---------------------------------------------------------------- LoadInfo

void frmOldEntry::LoadInfo(const QString& idNum) {
    // An admission's two dates and admission time come from the hospital's record, so their
    // pickers are locked; a visit's stay open. The discharge time picker follows the screen's
    // option instead, whatever the kind of claim.
    const bool inPatient = !claimkey::isOutPatient(idNum);
    for (QDateTimeEdit* picker : {dtpAdm, dtpDcr, dpAdmTime}) picker->setEnabled(!inPatient);
    dpDcrTime->setEnabled(options().dischargeTimeOpen);
    // The argument only decides the kind of claim; the store and both load paths read IdNum(), so
    // the two must name the same claim when this is called.
    if (ClaimLibrary().OpenClaim(IdNum())) {
        loadStoredClaim(inPatient);
        GetRVSInfo(true);
        return;
    }
    // This path calls GetRVSInfo(false) itself, before it fills the doctors, so no call follows
    // here.
    loadNewClaim(inPatient);
}

// Relies on OpenClaim having succeeded just before: the member, computation and doctors read below
// are those of the claim the shared store holds open.
void frmOldEntry::loadStoredClaim(bool inPatient) {
    comp::ClaimStore& store = ClaimLibrary();
    const entry::EntryOptions o = options();
    const entryfields::HeaderBoxes h = headerBoxes();
    // a visit's discharge time is the stored date's own
    entryfields::showStoredAdmission(h, IdNum(), inPatient, o.storedDischargeWins, false, now);
    // Counted from the two pickers, so it has to follow the call that shows the stored dates.
    txtDays->setText(entrysupport::daysText(dtpAdm, dtpDcr));
    entryfields::showStoredHeader(h, inPatient);
    entryfields::showClaimMember(memberBoxes(), store.ClaimMember().ClaimMemberNumber(), true, true);
    // GetPatientHistory goes in as a callback, so the helper decides when it runs in relation to
    // the stored diagnoses.
    entryfields::showStoredDiagnoses(txtAdmDx, geDx, IdNum(), inPatient, o.historyBeforeStoredDiagnoses,
                                     [this] { GetPatientHistory(); });
    if (g().isAllowCashMeds) chkCashMeds->setChecked(mdlMembers::IsCashMeds(IdNum()));
    // the charges: the stored breakdown, else the saved computation the store opened with the claim
    entrygrids::writeComputedCharges(geCharges,
                                     store.ClaimComputation().ClaimChargeBreakdown().LoadChargeBreakdown(IdNum()),
                                     o.storedAmountFormat, o.newAmountFormat);
    // Columns 1 to 3 are totalled once the amounts are in the grid; an earlier call would total
    // the previous contents.
    for (int c = 1; c <= 3; ++c) geCharges->TotalColumn(c, 6, c);
    const entrygrids::DoctorGridShape shape = entrygrids::DoctorGridShape::of(o);
    // The reporter holds shape by reference, which works because shape lives until this method
    // ends.
    entrygrids::fillStoredDoctors(
        geDoctors, store.ClaimDoctors(),
        [&shape](const QString& code, const QString& name) {
            entrygrids::reportUnplacedDoctor(code, name, shape.ranks);
        },
        shape);
}

void frmOldEntry::loadNewClaim(bool inPatient) {
    comp::ClaimStore& store = ClaimLibrary();
    const entry::EntryOptions o = options();
    const entryfields::HeaderBoxes h = headerBoxes();
    const comp::PatientRecord* record = entryfields::openPatientRecord(IdNum(), inPatient);
    // Without a hospital record nothing further is filled: the boxes, charges and doctors stay as
    // they were.
    if (!record) return;
    entryfields::showAdmission(h, *record);
    if (inPatient) {
        // not discharged yet (or no readable discharge): now
        const QDateTime hospital = dates::parse(mdlMembers::GetDcrDate(IdNum()));
        const QDateTime discharge = hospital.isValid() ? hospital : now();
        setPicker(dtpDcr, discharge);
        setPicker(dpDcrTime, discharge);
        txtDays->setText(entrysupport::daysText(dtpAdm, dtpDcr));
    } else {
        // A visit counts as discharged on the day it began, so no days are computed for it.
        setPicker(dtpDcr, record->AdmissionDate);
    }
    dtpDcr->setEnabled(false);
    entryfields::showPatient(h, *record, inPatient);
    // Has to run before showComputedCase, which takes the StoredIsPTB value this call sets.
    const QString caseType = GetCaseType();  // reads the stored PTB flag too
    entryfields::showComputedCase(h, caseType, StoredIsPTB);
    txtPatInfo[7]->setText(record->Patient.Age);
    // Member types count from 1 and the box from 0: type 1 selects index 0. The save adds the 1
    // back.
    entrysupport::selectIndex(cmbType, mdlMembers::GetPatientMemberType(IdNum()) - 1);
    entryfields::showClaimMember(memberBoxes(), record->Patient.SSSGSIS, true, false);
    txtAdmDx->setPlainText(inPatient ? PatientLibrary().clsAdmission().History.AdmittingDiagnosis : QString());
    GetPatientHistory();
    // A claim not yet stored can already have a saved computation; false says that no stored
    // breakdown was loaded.
    if (store.ClaimComputation().SavedComputation().LoadSavedComputation(IdNum()))
        entrygrids::writeComputedCharges(geCharges, false, o.storedAmountFormat, o.newAmountFormat);
    for (int c = 1; c <= 3; ++c) geCharges->TotalColumn(c, 6, c);
    entryfields::showStoredRelationship(h, IdNum().trimmed());
    GetRVSInfo(false);
    // Runs after the dates are set, because an admission's doctors are given the stay period read
    // from the pickers.
    fillListedDoctors(inPatient);
}

QString frmOldEntry::GetCaseType() { return entrysupport::computedCaseType(IdNum(), StoredIsPTB); }

void frmOldEntry::GetRVSInfo(bool found) { entryfields::showRvsInfo(txtIllnessCode, txtRVS, IdNum(), found); }

// ---------------------------------------------------------------- a new claim's doctors

void frmOldEntry::fillListedDoctors(bool inPatient) {
    const entry::EntryOptions o = options();
    const db::Recordset list = db::shared().call(QStringLiteral("Medicare..Medic_ListActualDoctor"), {IdNum()});
    if (!list.isEmpty()) {
        // A visit is placed with four ranks and an empty stay period; an admission takes its
        // number of ranks from the options.
        entrygrids::writeDoctorList(geDoctors, list, o.inPatientPlacement, inPatient,
                                    inPatient ? o.listedPhysicianRanks : 4, entrygrids::DoctorGridShape::of(o), IdNum(),
                                    o.feeFormat, inPatient ? entrysupport::stayPeriod(dtpAdm, dtpDcr) : QString());
        return;
    }
    // an admission without listed doctors: its attending doctor, all on row 1
    const comp::Admission& adm = PatientLibrary().clsAdmission();
    // A visit without listed doctors, or an admission without an attending doctor's code, leaves
    // the doctors grid unfilled.
    if (inPatient && !adm.AttendingDoctor1.code.isEmpty())
        entrygrids::writeAttendingDoctor(geDoctors, adm, IdNum(), o.feeFormat, o.attendingServicesAsStay, now());
}

// Reloads the doctors with the reload's own placement table, always as an in-patient list of four
// ranks. Unlike fillListedDoctors it has no attending-doctor fallback: an empty list goes to the
// grid writer as it is.
void frmOldEntry::LoadDoctorInfo() {
    const entry::EntryOptions o = options();
    const db::Recordset list = db::shared().call(QStringLiteral("Medic_ListActualDoctor"), {IdNum()});
    entrygrids::writeDoctorList(geDoctors, list, o.doctorListPlacement, true, 4, entrygrids::DoctorGridShape::of(o),
                                IdNum(), o.feeFormat, entrysupport::stayPeriod(dtpAdm, dtpDcr));
}
