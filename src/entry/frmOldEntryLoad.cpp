// The old-format claim entry screen: loading one claim (LoadInfo), a stored one from the claim store or
// a new one from the hospital's admission or visit, its saved computation, the member registry and the
// claim's doctor list. Loading writes nothing.
#include "frmOldEntry.h"

#include "ClaimKey.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "DoctorStore.h"
#include "EntryFields.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "PatientStore.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

using entrysupport::setPicker;
using ui::kit::setOption;

namespace {

QString caller(const char* step) { return QStringLiteral("frmOldEntry.") + QLatin1String(step); }
const QStringList kCaseCodes = {QStringLiteral("O"), QStringLiteral("I"), QStringLiteral("C"), QStringLiteral("D")};

/// The server's time: the workstation's clock is never asked.
QDateTime now() { return db::shared().serverTime(caller("LoadInfo")); }

}  // namespace

// ---------------------------------------------------------------- LoadInfo

void frmOldEntry::LoadInfo(const QString& idNum) {
    const bool inPatient = !claimkey::isOutPatient(idNum);
    for (QDateTimeEdit* picker : {dtpAdm, dtpDcr, dpAdmTime}) picker->setEnabled(!inPatient);
    dpDcrTime->setEnabled(options().dischargeTimeOpen);
    if (ClaimLibrary().OpenClaim(IdNum())) {
        loadStoredClaim(inPatient);
        GetRVSInfo(true);
        return;
    }
    loadNewClaim(inPatient);
}

void frmOldEntry::storedDischarge() {
    const comp::ClaimStore& store = ClaimLibrary();
    const QDateTime shown =
        entrysupport::shownStoredDischarge(store.ClaimDischargeDateTime(), mdlMembers::GetDcrDate(IdNum()),
                                           store.ClaimAdmissionDateTime(), options().storedDischargeWins, now());
    setPicker(dtpDcr, shown);
    setPicker(dpDcrTime, shown);
}

QString frmOldEntry::stayPeriod() const {
    return dates::text(dtpAdm->date()) + QStringLiteral("-") + dates::text(dtpDcr->date());
}

void frmOldEntry::writeComputation(bool stored) {
    comp::ClaimComputationRecord& computation = ClaimLibrary().ClaimComputation();
    const entry::EntryOptions o = options();
    // amounts whole, two decimals, no thousands separator; column by column
    if (stored) {
        const comp::ChargeBreakdownRecord& b = computation.ClaimChargeBreakdown();
        for (int col = 1; col <= 3; ++col)
            for (int row = 1; row <= 5; ++row)
                geCharges->setCellText(row, col,
                                       fmt::number(b.amount(comp::ChargeBreakdownRecord::Column(col - 1),
                                                            comp::ChargeBreakdownRecord::Category(row - 1)),
                                                   o.storedAmountFormat));
        return;
    }
    // the saved computation: rows 1 to 4 (the outside purchases keep their row)
    const comp::SavedComputationRecord& saved = computation.SavedComputation();
    for (int col = 1; col <= 3; ++col)
        for (int row = 1; row <= 4; ++row)
            geCharges->setCellText(row, col,
                                   fmt::number(saved.amount(comp::SavedComputationRecord::Column(col - 1),
                                                            comp::SavedComputationRecord::Category(row - 1)),
                                               o.newAmountFormat));
}

void frmOldEntry::loadStoredClaim(bool inPatient) {
    comp::ClaimStore& store = ClaimLibrary();
    const entry::EntryOptions o = options();
    txtPatInfo[0]->setText(store.ClaimIDNum());
    txtPatInfo[1]->setText(store.ClaimHospitalNumber());
    const QDateTime admitted = store.ClaimAdmissionDateTime();
    setPicker(dtpAdm, admitted);
    if (inPatient) {
        storedDischarge();
        setPicker(dpAdmTime, admitted);
    } else {
        setPicker(dpAdmTime, admitted);
        // a visit stored at noon shows the admission system's time (when it has one)
        if (dates::timeText(admitted) == QLatin1String("12:00:00"))
            entrysupport::setPickerTime(dpAdmTime, mdlMembers::GetAdmissionTime(IdNum()));
        const QString discharged = store.ClaimDischargeDateTime();
        const QDateTime dischargedValue = dates::parse(discharged);
        // the empty date (or none readable) shows the visit's date and leaves the time
        if (discharged != dates::emptyDateText() && dischargedValue.isValid()) {
            setPicker(dtpDcr, dischargedValue);
            setPicker(dpDcrTime, dischargedValue);
        } else {
            setPicker(dtpDcr, admitted);
        }
    }
    txtDays->setText(QString::number(dtpAdm->date().daysTo(dtpDcr->date())));
    txtPatInfo[2]->setText(store.ClaimLastName());
    txtPatInfo[8]->setText(store.ClaimFirstName());
    txtPatInfo[9]->setText(store.ClaimMiddleName());
    txtPatInfo[3]->setText(store.ClaimStreet());
    txtPatInfo[4]->setText(store.ClaimBarangay());
    txtPatInfo[5]->setText(store.ClaimZipCode());
    txtPatInfo[6]->setText(store.ClaimProvince());
    const int type = int(fmt::leadingNumber(store.ClaimMember().ClaimMemberTypeCode()));
    entrysupport::selectIndex(cmbType, type == 0 ? 0 : type - 1);
    setOption(store.ClaimSex() == QLatin1String("F") ? optPatFemale : optPatMale, true);
    const int rel = QStringList{QString(), QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("P")}.indexOf(
        store.ClaimRelationship());
    if (rel >= 0) setOption(optRel[size_t(rel)], true);
    if (!inPatient) fraCondition->setEnabled(true);
    setOption(store.ClaimCondition() == QLatin1String("D") ? optCondition[0] : optCondition[1], true);
    const int caseIndex = kCaseCodes.indexOf(store.ClaimCaseCode());
    if (caseIndex >= 0) setOption(optCase[size_t(caseIndex)], true);
    setOption(store.ClaimPTBFlag() != 0 ? optPTBYes : optPTBNo, true);
    txtPatInfo[7]->setText(store.ClaimAge());
    // the member and the employer
    const QString member = store.ClaimMember().ClaimMemberNumber();
    if (!member.isEmpty() && store.ClaimMember().OpenClaimMember(member))
        entryfields::showMember(memberBoxes(), true, false);
    else
        entryfields::clearMember(memberBoxes(), true);
    // the diagnoses
    txtAdmDx->setText(store.ClaimDiagnoses().ClaimAdmittingDiagnosis());
    const comp::ClaimDiagnosisList& list = store.ClaimDiagnoses().ClaimDiagnosisList();
    if (inPatient) {
        if (txtAdmDx->text().trimmed().isEmpty()) txtAdmDx->setText(mdlMembers::GetAdmittingDiagnosis(IdNum()));
        if (o.historyBeforeStoredDiagnoses) GetPatientHistory();
    }
    if (!inPatient && list.Count() == 0) {
        GetPatientHistory();
    } else {
        // a confinement shows every stored diagnosis (the grid grows), a visit its first five
        const int shown = inPatient ? list.Count() : std::min(list.Count(), 5);
        for (int k = 1; k <= shown; ++k) {
            if (k >= geDx->RowCount()) geDx->setRowCount(k + 1);
            geDx->setCellText(k, 1, list.Item(k).DiagnosisText());
            geDx->setCellText(k, 2, list.Item(k).DiagnosisCode());
        }
    }
    if (g().isAllowCashMeds) chkCashMeds->setChecked(mdlMembers::IsCashMeds(IdNum()));
    // the charges: the stored breakdown, else the saved computation the store opened with the claim
    writeComputation(store.ClaimComputation().ClaimChargeBreakdown().LoadChargeBreakdown(IdNum()));
    for (int c = 1; c <= 3; ++c) geCharges->TotalColumn(c, 6, c);
    const entrygrids::DoctorGridShape shape = entrygrids::DoctorGridShape::of(o);
    entrygrids::fillStoredDoctors(
        geDoctors, store.ClaimDoctors(),
        [&shape](const QString& code, const QString& name) {
            entrygrids::reportUnplacedDoctor(code, name, shape.ranks);
        },
        shape);
}

void frmOldEntry::loadNewClaim(bool inPatient) {
    comp::ClaimStore& store = ClaimLibrary();
    comp::PatientRecord* record = nullptr;
    if (inPatient) {
        comp::Admission& adm = PatientLibrary().clsAdmission();
        adm.OpenAdmission(IdNum());
        if (adm.Found) record = &adm;
    } else if (PatientLibrary().clsOutPatient().OpenOutPatient(IdNum())) {
        record = &PatientLibrary().clsOutPatient();
    }
    if (!record) return;
    txtPatInfo[0]->setText(record->IDNumber);
    txtPatInfo[1]->setText(record->HospitalNumber);
    setPicker(dtpAdm, record->AdmissionDate);
    setPicker(dpAdmTime, record->AdmissionDate);
    if (inPatient) {
        // not discharged yet (or no readable discharge): now
        const QDateTime hospital = dates::parse(mdlMembers::GetDcrDate(IdNum()));
        const QDateTime discharge = hospital.isValid() ? hospital : now();
        setPicker(dtpDcr, discharge);
        setPicker(dpDcrTime, discharge);
        txtDays->setText(QString::number(dtpAdm->date().daysTo(dtpDcr->date())));
    } else {
        setPicker(dtpDcr, record->AdmissionDate);
    }
    dtpDcr->setEnabled(false);
    txtPatInfo[2]->setText(record->Patient.LastName);
    txtPatInfo[8]->setText(record->Patient.FirstName);
    txtPatInfo[9]->setText(record->Patient.MiddleName);
    txtPatInfo[3]->setText(record->Patient.Address.HouseStreet);
    txtPatInfo[4]->setText(record->Patient.Address.Barangay);
    txtPatInfo[5]->setText(record->Patient.Address.ZipCode);
    txtPatInfo[6]->setText(record->Patient.Address.Province);
    setOption(record->Patient.Sex == QLatin1String("F") ? optPatFemale : optPatMale, true);
    for (QRadioButton* b : optRel) setOption(b, false);
    if (inPatient) {
        setOption(PatientLibrary().clsAdmission().Condition == QLatin1String("4") ? optCondition[1] : optCondition[0],
                  true);
    } else {
        fraCondition->setEnabled(false);
        setOption(optCondition[0], true);
    }
    const int caseIndex = kCaseCodes.indexOf(GetCaseType());
    if (caseIndex >= 0) setOption(optCase[size_t(caseIndex)], true);
    // the computation writes "N" when its PTB option "Yes" is chosen
    setOption(StoredIsPTB == QLatin1String("N") ? optPTBYes : optPTBNo, true);
    txtPatInfo[7]->setText(record->Patient.Age);
    entrysupport::selectIndex(cmbType, mdlMembers::GetPatientMemberType(IdNum()) - 1);
    const QString member = record->Patient.SSSGSIS;
    if (!member.isEmpty() && store.ClaimMember().OpenClaimMember(member))
        entryfields::showMember(memberBoxes(), true, false);
    else
        entryfields::clearMember(memberBoxes(), false);
    txtAdmDx->setText(inPatient ? PatientLibrary().clsAdmission().History.AdmittingDiagnosis : QString());
    GetPatientHistory();
    if (store.ClaimComputation().SavedComputation().LoadSavedComputation(IdNum())) writeComputation(false);
    for (int c = 1; c <= 3; ++c) geCharges->TotalColumn(c, 6, c);
    if (mdlMembers::LoadMedRelationship(IdNum().trimmed())) {
        const int rel =
            QStringList{QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("P")}.indexOf(g().Relationship);
        setOption(optRel[size_t(rel + 1)], true);  // any other code, the empty one included, is "None"
    }
    GetRVSInfo(false);
    fillListedDoctors(inPatient);
}

QString frmOldEntry::GetCaseType() { return entrysupport::computedCaseType(IdNum(), StoredIsPTB); }

void frmOldEntry::GetRVSInfo(bool found) {
    const std::optional<std::pair<QString, QString>> info = entrysupport::rvsInfo(IdNum(), found);
    if (!info) return;
    txtRVS->setText(info->second.trimmed());
    if (found) txtIllnessCode->setText(info->first);
}

// ---------------------------------------------------------------- a new claim's doctors

void frmOldEntry::fillListedDoctors(bool inPatient) {
    const entry::EntryOptions o = options();
    const db::Recordset list = db::shared().call(QStringLiteral("Medicare..Medic_ListActualDoctor"), {IdNum()});
    if (!list.isEmpty()) {
        placeListedDoctors(list, o.inPatientPlacement, inPatient, inPatient ? o.listedPhysicianRanks : 4,
                           inPatient ? stayPeriod() : QString());
        return;
    }
    // an admission without listed doctors: its attending doctor, all on row 1
    const comp::Admission& adm = PatientLibrary().clsAdmission();
    if (inPatient && !adm.AttendingDoctor1.code.isEmpty())
        entrygrids::writeAttendingDoctor(geDoctors, adm, IdNum(), o.feeFormat, o.attendingServicesAsStay, now());
}

void frmOldEntry::LoadDoctorInfo() {
    const db::Recordset list = db::shared().call(QStringLiteral("Medic_ListActualDoctor"), {IdNum()});
    placeListedDoctors(list, options().doctorListPlacement, true, 4, stayPeriod());
}

void frmOldEntry::placeListedDoctors(const db::Recordset& list, const QVector<entry::EntryOptions::Placement>& table,
                                     bool inPatient, int byPosition, const QString& period) {
    const entry::EntryOptions o = options();
    const entrygrids::DoctorGridShape shape = entrygrids::DoctorGridShape::of(o);
    entrygrids::DoctorCounters counters;
    for (int i = 0; i < list.rowCount(); ++i) {
        const QString type = db::Recordset::toText(list.at(i, QStringLiteral("DocType")));
        // a doctor the table gives no row is skipped (never the header row, never another's row)
        const entrygrids::PlacedDoctor placed =
            entrygrids::placeOnGrid(shape, table, type, counters, inPatient, byPosition);
        comp::DoctorStore& doctors = DoctorLibrary();
        if (!doctors.LoadDoctor(db::Recordset::toText(list.at(i, QStringLiteral("DoctorID"))))) continue;
        if (placed.row == 0) {
            if (placed.position > shape.ranks)
                entrygrids::reportUnplacedDoctor(doctors.LoadedDoctorCode(), doctors.LoadedDoctorName(), shape.ranks);
            continue;
        }
        entrygrids::writeListedDoctor(geDoctors, placed.row, placed.kind == entrygrids::Physician, IdNum(), o.feeFormat,
                                      period);
    }
}
