// The direct-filing screen's loading: a stored claim from the claim store, else the hospital's
// admission or visit, else a new record; the TB-DOTS flag and the transmittal category.
#include "frmDirect.h"

#include "ClaimStore.h"
#include "Components.h"
#include "EntryFields.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "PatientStore.h"
#include "frmDirectRules.h"
#include "mdlMembers.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

using entrysupport::setPicker;
using ui::kit::setOption;

void frmDirect::LoadInfo(const QString&) {
    if (ClaimLibrary().OpenClaim(IdNum())) {
        loadStoredClaim();
        return;
    }
    if (loadHospitalRecord()) return;
    showNewRecord();
}

void frmDirect::showNewRecord() {
    txtPatInfo[0]->setText(QStringLiteral(" NEW"));
    txtPatInfo[1]->setText(QStringLiteral(" NEW"));
    // the workstation's clock, as the clerk reads it
    const QDateTime now = QDateTime::currentDateTime();
    setPicker(dtpAdm, now);
    setPicker(dtpDcr, now);
    setPicker(dpAdmTime, now);
    setPicker(dpDcrTime, now);
}

void frmDirect::loadStoredClaim() {
    comp::ClaimStore& store = ClaimLibrary();
    txtPatInfo[0]->setText(store.ClaimIDNum());
    txtPatInfo[1]->setText(store.ClaimHospitalNumber());
    setPicker(dtpAdm, store.ClaimAdmissionDateTime());
    setPicker(dpAdmTime, store.ClaimAdmissionDateTime());
    // a discharge stored as the empty date shows the admission; its time picker keeps its value
    const QString discharge = store.ClaimDischargeDateTime().trimmed();
    if (discharge == dates::emptyDateText()) {
        setPicker(dtpDcr, store.ClaimAdmissionDateTime());
    } else {
        setPicker(dtpDcr, dates::parse(discharge));
        setPicker(dpDcrTime, dates::parse(discharge));
    }
    entryfields::showStoredPatient(txtPatInfo, store);
    const int type = int(fmt::leadingNumber(store.ClaimMember().ClaimMemberTypeCode()));
    entrysupport::selectIndex(cmbType, type == 0 ? 0 : type - 1);
    cmbType_Click();
    setOption(store.ClaimSex() == QLatin1String("F") ? optPatFemale : optPatMale, true);
    const int rel = QStringList{QString(), QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("P")}.indexOf(
        store.ClaimRelationship());
    if (rel >= 0) setOption(optRel[size_t(rel)], true);
    if (rel == 0) optRel_Click();
    fraCondition->setEnabled(true);
    setOption(store.ClaimExpired() ? optCondition[1] : optCondition[0], true);
    const int caseIndex =
        QStringList{QStringLiteral("O"), QStringLiteral("I"), QStringLiteral("C"), QStringLiteral("D")}.indexOf(
            store.ClaimCaseCode());
    if (caseIndex >= 0) setOption(optCase[size_t(caseIndex)], true);
    setOption(store.ClaimPTBFlag() != 0 ? optPTBYes : optPTBNo, true);
    txtPatInfo[7]->setText(store.ClaimAge());
    fillMember(true, store.ClaimMember().ClaimMemberNumber());
    // the days: the stored ones where the hospital lets them be edited, else the calendar days
    const auto stored = direct::loadStored(IdNum());
    txtDays->setText(QString::number(direct::daysShown(g().IsAllowEditPatientDays, stored ? stored->patientDays : 0,
                                                       dtpAdm->date(), dtpDcr->date())));
    txtAdmDx->setText(store.ClaimDiagnoses().ClaimAdmittingDiagnosis());
    const comp::ClaimDiagnosisList& list = store.ClaimDiagnoses().ClaimDiagnosisList();
    for (int k = 1; k <= std::min(list.Count(), geDx->RowCount() - 1); ++k) {
        geDx->setCellText(k, 1, list.Item(k).DiagnosisText());
        geDx->setCellText(k, 2, list.Item(k).DiagnosisCode());
    }
    if (store.ClaimComputation().ClaimChargeBreakdown().LoadChargeBreakdown(IdNum()))
        entrygrids::writeComputedCharges(geCharges, true, options().storedAmountFormat, options().newAmountFormat);
    for (int c = 1; c <= 3; ++c) geCharges->TotalColumn(c, 6, c);
    // a doctor past the grid's rows of its kind (two physicians, four surgeons …) is told and skipped
    entrygrids::fillStoredDoctors(geDoctors, store.ClaimDoctors(), entrygrids::DoctorGridShape::of(options()));
}

bool frmDirect::loadHospitalRecord() {
    comp::PatientRecord* record = nullptr;
    comp::Admission& adm = PatientLibrary().clsAdmission();
    adm.OpenAdmission(IdNum());
    if (adm.Found)
        record = &adm;
    else if (PatientLibrary().clsOutPatient().OpenOutPatient(IdNum()))
        record = &PatientLibrary().clsOutPatient();
    if (!record) return false;
    txtPatInfo[0]->setText(record->IDNumber);
    txtPatInfo[1]->setText(record->HospitalNumber);
    setPicker(dtpAdm, record->AdmissionDate);
    setPicker(dpAdmTime, record->AdmissionDate);
    const QString dcr = mdlMembers::GetDcrDate(IdNum());
    const QDateTime discharge = dcr.isEmpty() ? QDateTime::currentDateTime() : dates::parse(dcr);
    setPicker(dtpDcr, discharge);
    setPicker(dpDcrTime, discharge);
    dtpDcr->setEnabled(false);
    entryfields::showPatient(txtPatInfo, *record);
    setOption(record->Patient.Sex == QLatin1String("F") ? optPatFemale : optPatMale, true);
    for (QRadioButton* b : optRel) setOption(b, false);
    setOption(optCondition[0], false);
    setOption(optCase[0], true);
    setOption(optPTBYes, false);
    setOption(optPTBNo, false);
    txtPatInfo[7]->setText(record->Patient.Age);
    entrysupport::selectIndex(cmbType, mdlMembers::GetPatientMemberType(IdNum()) - 1);
    cmbType_Click();
    fillMember(false, record->Patient.SSSGSIS);
    if (record == &adm) txtAdmDx->setText(adm.History.AdmittingDiagnosis);
    return true;
}

void frmDirect::fillMember(bool stored, const QString& number) {
    comp::ClaimMemberRecord& member = ClaimLibrary().ClaimMember();
    if (!number.isEmpty() && member.OpenClaimMember(number)) {
        entryfields::showMember(memberBoxes(), true, false);
        return;
    }
    // not found: a stored claim empties the numbers too; the first and middle names stay
    entryfields::clearMember(memberBoxes(), stored);
}

void frmDirect::TBDotsFlagLoad() {
    const auto stored = direct::loadStored(IdNum());
    if (!stored) return;
    setOption(stored->tbDots ? optTBDotsYes : optTBDotsNo, true);
    stMed->setTabVisible(kTBDotsTab, false);
}

void frmDirect::Medic_GetTransmittalCategory(const QString& idNum, const QString& memberType) {
    // the stored category is chosen whatever the member type, so that a save writes it back as it was
    const entryfields::HeaderBoxes h = headerBoxes();
    entryfields::showTransmittalFrame(h, cmbType->currentText(), memberType);
    entryfields::loadTransmittalCategory(h, idNum);
}
