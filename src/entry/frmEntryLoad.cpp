// The new-format claim entry screen: loading one claim (LoadInfo), a stored one from the claim store or
// a new one from the hospital's admission or visit, its saved computation, the member registry and the
// claim's doctor list. Loading writes nothing.
#include "frmEntry.h"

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

QString caller(const char* step) { return QStringLiteral("frmEntry.") + QLatin1String(step); }
const QStringList kCaseCodes = {QStringLiteral("O"), QStringLiteral("I"), QStringLiteral("C"), QStringLiteral("D")};

/// The server's time: the workstation's clock is never asked.
QDateTime now() { return db::shared().serverTime(caller("LoadInfo")); }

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

void frmEntry::storedDischarge() {
    const comp::ClaimStore& store = ClaimLibrary();
    // earlier than the admission (or none stored): the hospital's, else now; a later one: the
    // hospital's (one client keeps the stored one); without the hospital's, the stored
    const QDateTime shown =
        entrysupport::shownStoredDischarge(store.ClaimDischargeDateTime(), mdlMembers::GetDcrDate(IdNum()),
                                           store.ClaimAdmissionDateTime(), options().storedDischargeWins, now());
    setPicker(dtpDcr, shown);
    setPicker(dpDcrTime, shown);
}

int frmEntry::GetStoredPatientDays(const QString& idNum) { return entrysupport::storedPatientDays(idNum); }

void frmEntry::fillMemberFields(bool employerNumber) {
    // the place as the member file gives it
    entryfields::showMember(memberBoxes(), employerNumber, false);
}

void frmEntry::writeCharges(bool breakdown) {
    comp::ClaimComputationRecord& computation = ClaimLibrary().ClaimComputation();
    // amounts whole, two decimals, no thousands separator; column by column
    if (breakdown) {
        const comp::ChargeBreakdownRecord& b = computation.ClaimChargeBreakdown();
        for (int col = 1; col <= 3; ++col)
            for (int row = 1; row <= 5; ++row)
                geCharges->setCellText(row, col,
                                       fmt::number(b.amount(comp::ChargeBreakdownRecord::Column(col - 1),
                                                            comp::ChargeBreakdownRecord::Category(row - 1)),
                                                   options().storedAmountFormat));
        return;
    }
    const comp::SavedComputationRecord& saved = computation.SavedComputation();
    for (int col = 1; col <= 3; ++col)
        for (int row = 1; row <= 4; ++row)
            geCharges->setCellText(row, col,
                                   fmt::number(saved.amount(comp::SavedComputationRecord::Column(col - 1),
                                                            comp::SavedComputationRecord::Category(row - 1)),
                                               options().newAmountFormat));
}

void frmEntry::loadStoredClaim(bool inPatient) {
    comp::ClaimStore& store = ClaimLibrary();
    const entry::EntryOptions o = options();
    txtPatInfo[0]->setText(store.ClaimIDNum());
    txtPatInfo[1]->setText(store.ClaimHospitalNumber());
    const QDateTime admitted = store.ClaimAdmissionDateTime();
    setPicker(dtpAdm, admitted);
    if (inPatient) {
        storedDischarge();
        setPicker(dpAdmTime, admitted);
        const int stored = g().IsAllowEditPatientDays ? GetStoredPatientDays(IdNum()) : 0;
        txtDays->setText(QString::number(stored > 0 ? stored : int(dtpAdm->date().daysTo(dtpDcr->date()))));
    } else {
        setPicker(dpAdmTime, admitted);
        // a visit stored at noon shows the admission system's time (when it has one)
        if (dates::timeText(admitted) == QLatin1String("12:00:00"))
            entrysupport::setPickerTime(dpAdmTime, mdlMembers::GetAdmissionTime(IdNum()));
        const QString discharged = store.ClaimDischargeDateTime();
        const QDateTime dischargedValue = dates::parse(discharged);
        if (discharged != dates::emptyDateText() && dischargedValue.isValid()) {
            setPicker(dtpDcr, dischargedValue);
            entrysupport::setPickerTime(dpDcrTime, store.ClaimDischargeTime());
        } else {
            setPicker(dtpDcr, admitted);
        }
        const int stored = g().IsAllowEditPatientDays ? GetStoredPatientDays(IdNum()) : 0;
        txtDays->setText(QString::number(stored > 0 ? stored : int(dtpAdm->date().daysTo(dtpDcr->date()))));
    }
    entryfields::showStoredPatient(headerBoxes());
    const int type = int(fmt::leadingNumber(store.ClaimMember().ClaimMemberTypeCode()));
    entrysupport::selectIndex(cmbType, type == 0 ? 0 : type - 1);
    setOption(store.ClaimSex() == QLatin1String("F") ? optPatFemale : optPatMale, true);
    const int rel = QStringList{QString(), QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("P")}.indexOf(
        store.ClaimRelationship());
    if (rel >= 0) setOption(optRel[rel], true);
    if (!inPatient) fraCondition->setEnabled(true);
    setOption(store.ClaimCondition() == QLatin1String("D") ? optCondition[0] : optCondition[1], true);
    const int caseIndex = kCaseCodes.indexOf(store.ClaimCaseCode());
    if (caseIndex >= 0) setOption(optCase[caseIndex], true);
    setOption(store.ClaimPTBFlag() != 0 ? optPTBYes : optPTBNo, true);
    txtPatInfo[7]->setText(store.ClaimAge());
    // the member and the employer
    const QString member = store.ClaimMember().ClaimMemberNumber();
    if (!member.isEmpty() && store.ClaimMember().OpenClaimMember(member)) {
        fillMemberFields(true);
    } else {
        entryfields::clearMember(memberBoxes(), true);
    }
    // the diagnoses
    txtAdmDx->setText(store.ClaimDiagnoses().ClaimAdmittingDiagnosis());
    if (inPatient && txtAdmDx->text().trimmed().isEmpty())
        txtAdmDx->setText(mdlMembers::GetAdmittingDiagnosis(IdNum()));
    if (inPatient && o.historyBeforeStoredDiagnoses) GetPatientHistory();
    const comp::ClaimDiagnosisList& list = store.ClaimDiagnoses().ClaimDiagnosisList();
    if (!inPatient && list.Count() == 0) {
        GetPatientHistory();
    } else {
        const int shown = inPatient ? list.Count() : std::min(list.Count(), 5);
        for (int k = 1; k <= shown; ++k) {
            if (k >= geDx->RowCount()) geDx->setRowCount(k + 1);
            geDx->setCellText(k, 1, list.Item(k).DiagnosisText());
            geDx->setCellText(k, 2, list.Item(k).DiagnosisCode());
        }
    }
    if (g().isAllowCashMeds) chkCashMeds->setChecked(mdlMembers::IsCashMeds(IdNum()));
    // the charges: the stored breakdown, else the saved computation
    if (store.ClaimComputation().ClaimChargeBreakdown().LoadChargeBreakdown(IdNum()))
        writeCharges(true);
    else if (store.ClaimComputation().SavedComputation().LoadSavedComputation(IdNum()))
        writeCharges(false);
    for (int c = 1; c <= 3; ++c) geCharges->TotalColumn(c, 6, c);
    entrygrids::fillStoredDoctors(geDoctors, store.ClaimDoctors());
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
        const QDateTime discharge = hospital.isValid() ? hospital : now();
        setPicker(dtpDcr, QDateTime(discharge.date(), QTime(0, 0)));
        setPicker(dpDcrTime, discharge);
        dtpDcr->setEnabled(false);
        txtDays->setText(QString::number(dtpAdm->date().daysTo(dtpDcr->date())));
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
    const QString member = record->Patient.SSSGSIS;
    if (!member.isEmpty() && store.ClaimMember().OpenClaimMember(member))
        fillMemberFields(inPatient);
    else
        entryfields::clearMember(memberBoxes(), false);
    txtAdmDx->setText(inPatient ? PatientLibrary().clsAdmission().History.AdmittingDiagnosis : QString());
    GetPatientHistory();
    if (modLookup::IsHemoPatient(IdNum().trimmed())) entrygrids::showHemodialysisDiagnosis(geDx, txtAdmDx);
    if (store.ClaimComputation().SavedComputation().LoadSavedComputation(IdNum())) writeCharges(false);
    for (int c = 1; c <= 3; ++c) geCharges->TotalColumn(c, 6, c);
    entryfields::showStoredRelationship(h, IdNum().trimmed());
    GetRVSInfo(false);
    fillListedDoctors(inPatient);
}

QString frmEntry::GetCaseType() { return entrysupport::computedCaseType(IdNum(), ComputedPTBFlag); }

void frmEntry::GetRVSInfo(bool blnFound) {
    const auto info = entrysupport::rvsInfo(IdNum(), blnFound);
    if (!info) return;
    txtRVS->setText(info->second.trimmed());
    if (blnFound) txtIllnessCode->setText(info->first);
}

// ---------------------------------------------------------------- a new claim's doctors

void frmEntry::fillListedDoctors(bool inPatient) {
    const entry::EntryOptions o = options();
    const db::Recordset list = db::shared().call(QStringLiteral("Medicare..Medic_ListActualDoctor"), {IdNum()});
    if (list.isEmpty()) {
        // an admission without listed doctors: its attending doctor, his whole fee the patient's share
        const comp::Admission& adm = PatientLibrary().clsAdmission();
        const comp::AttendingDoctor& attending = adm.AttendingDoctor1;
        if (!inPatient || attending.code.isEmpty()) return;
        geDoctors->setCellText(1, 1, attending.code);
        geDoctors->setCellText(1, 2, attending.CompleteName);
        geDoctors->setCellText(1, 5, fmt::number(modLookup::GetDoctorPF(IdNum(), attending.code, 1), o.feeFormat));
        geDoctors->setCellText(1, 3,
                               fmt::number(entrysupport::cellValue(geDoctors->CellText(1, 5)) +
                                               entrysupport::cellValue(geDoctors->CellText(1, 4)),
                                           o.feeFormat));
        QString services = QStringLiteral("Daily Visit");
        if (o.attendingServicesAsStay) {
            const QString end = adm.DischargeDate.isValid() && dates::parse(g().DcrDate).isValid()
                                    ? dates::text(dates::parse(g().DcrDate).date())
                                    : dates::text(now().date());
            services = dates::text(adm.AdmissionDate.date()) + QStringLiteral("-") + end;
        }
        geDoctors->setCellText(1, 6, services);
        return;
    }
    entrygrids::writeDoctorList(geDoctors, list, o.inPatientPlacement, inPatient, IdNum(), o.feeFormat,
                                entrysupport::stayPeriod(dtpAdm, dtpDcr));
}

void frmEntry::LoadCardiologists() { entrygrids::loadCardiologists(geDoctors, IdNum(), options().feeFormat); }

void frmEntry::LoadDoctorInfo() {
    const entry::EntryOptions o = options();
    const db::Recordset list = db::shared().call(QStringLiteral("Medic_ListActualDoctor"), {IdNum()});
    entrygrids::writeDoctorList(geDoctors, list, o.doctorListPlacement, true, IdNum(), o.feeFormat,
                                entrysupport::stayPeriod(dtpAdm, dtpDcr));
}
