// The all-case-rates claim entry screen: the grids' set-up and loading one claim (LoadInfo: header,
// diagnoses, charges, doctors by the placement tables). The small loaders are in frmEntryACRLoaders.cpp.
#include "frmEntryACR.h"

#include "ClaimKey.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "DoctorStore.h"
#include "EntryForm.h"
#include "EntrySupport.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "MemberTypeStore.h"
#include "Messages.h"
#include "PatientStore.h"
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

QString caller(const char* step) { return QStringLiteral("frmEntryACR.") + QLatin1String(step); }
/// The options of the all-case-rates screen for the installation's client (read at each use: the
/// client is a setting).
entry::EntryOptions options() { return entry::EntryOptions::allCaseRates(); }

/// The grid row of the n-th doctor (from 1) of a kind: k 1 physician, 2 surgeon, 3 cardiologist,
/// 4 anesthesiologist; 0 past the fourth.
int doctorRow(int n, int k) { return n >= 1 && n <= 4 ? 4 * (n - 1) + k : 0; }

/// Tells the user that a doctor has no place in the fixed doctors grid.
void reportUnplaced(const QString& code, const QString& name) {
    ui::msg(QStringLiteral("The doctors grid holds four doctors of each kind; %1 (%2) is not shown there.")
                .arg(name.isEmpty() ? QStringLiteral("a further doctor") : name, code),
            ui::Icon::Information, QStringLiteral("Medicare"));
}

/// The family of a doctor type of the claim's doctor list: 1 physician, 2 surgeon, 3 cardiologist,
/// 4 anesthesiologist ("P" and every unknown code count as physician).
int family(const QString& type) {
    static const QStringList s = {QStringLiteral("S"), QStringLiteral("S2"), QStringLiteral("S3"),
                                  QStringLiteral("S4")};
    static const QStringList a = {QStringLiteral("A"), QStringLiteral("A2"), QStringLiteral("A3"),
                                  QStringLiteral("A4")};
    static const QStringList c = {QStringLiteral("C"), QStringLiteral("C2"), QStringLiteral("C3"),
                                  QStringLiteral("C4")};
    if (s.contains(type)) return 2;
    if (a.contains(type)) return 4;
    if (c.contains(type)) return 3;
    return 1;
}

/// The in-patient placement of a listed doctor: type and position in its family → row (0: none).
/// The fourth of a kind coded A4, C4 or P4 takes the kind's fourth row at position 4 (a list in rank
/// order), as LoadCardiologists places C4, and still at position 3 (a list that skips a rank).
int inPatientRow(const entry::EntryOptions& options, const QString& type, int p) {
    for (const entry::EntryOptions::Placement& e : options.inPatientPlacement)
        if (type == e.type && p == e.position) return e.row;
    if (family(type) == 1 &&
        !QStringList{QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("P4")}.contains(type))
        return doctorRow(p, 1);
    return 0;
}

/// The out-patient placement: only the bare kind letters are told apart.
int outPatientRow(const QString& type, int p) {
    if (type == QLatin1String("S")) return doctorRow(p, 2);
    if (type == QLatin1String("A")) return doctorRow(p, 4);
    if (type == QLatin1String("C")) return doctorRow(p, 3);
    return doctorRow(p, 1);
}

}  // namespace

// ---------------------------------------------------------------- grids

void frmEntryACR::setUpDiagnosisGrid() {
    geDx->setRowCount(30);
    geDx->setFixedRowCount(1);
    geDx->setFixedColumnCount(1);
    geDx->setHeaderFormat(
        QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code |<RVS Code |<Related Procedures |<Date of Operation "
                       "|<Left |<Right |<Both |<NONE"));
    const int widths[] = {500, 8000, 1500, 1500, 5000, 1500, 700, 700, 700, 700};
    for (int c = 0; c < 10; ++c) geDx->setColumnWidth(c, widths[c]);
    for (int r = 1; r <= 25; ++r) geDx->setCellText(r, 0, QString::number(r));
    for (int c = 6; c <= 9; ++c) geDx->LockColumn(c, true);
    for (int c = 2; c <= 6; ++c) geDx->SetColumnKind(c, GridEntry::CodeKind);
    geDx->SetColumnKind(1, GridEntry::TextKind);
    geDx->SetColumnMaxLength(1, 250);
}

void frmEntryACR::setUpChargesGrid() {
    geCharges->setRowCount(7);
    geCharges->setColumnCount(4);
    geCharges->setFixedRowCount(1);
    geCharges->setFixedColumnCount(1);
    geCharges->setHeaderFormat(QStringLiteral("<Category |>Actual Charges|>Hospital Claim|>Patient Claim"));
    const QStringList labels = {QStringLiteral("a. Room and Board"), QStringLiteral("b. Drugs & Medicines"),
                                QStringLiteral("c. Xray/Lab/Others"), QStringLiteral("d. O.R. Fee"),
                                QStringLiteral("e. Meds bought & Lab performed outside hosp. during conf'nt")};
    for (int r = 1; r <= 5; ++r) geCharges->setCellText(r, 0, labels[r - 1]);
    const int amountWidth = geCharges->Width() / 7;
    geCharges->setColumnWidth(2, amountWidth);
    geCharges->setColumnWidth(0, 4 * geCharges->ColumnWidth(1) - 175);
    geCharges->setColumnWidth(1, amountWidth + 50);
    geCharges->setColumnWidth(3, amountWidth);
    for (int c = 1; c <= 3; ++c) {
        geCharges->SetColumnKind(c, GridEntry::AmountKind);
        geCharges->SetColumnMaxLength(c, 12);
    }
    geCharges->setScrollBarMode(0);
    geCharges->LockRow(6, true);
    const QString key = IdNum().trimmed();
    const bool numeric = !key.isEmpty() && std::all_of(key.begin(), key.end(), [](QChar ch) { return ch.isDigit(); });
    geCharges->LockRow(1, !numeric);
}

/// What the two doctors grids' columns take: code (a look-up), name (locked), the three fees
/// (amounts), the services and the date performed (open only where the hospital shows it).
static void setUpDoctorColumns(GridEntry* grid, int dateLength) {
    grid->SetColumnMaxLength(1, 10);
    for (int c = 3; c <= 5; ++c) grid->SetColumnMaxLength(c, 10);
    grid->SetColumnMaxLength(6, 500);
    grid->SetColumnMaxLength(7, dateLength);
    grid->SetColumnKind(1, GridEntry::CodeKind);
    for (int c = 3; c <= 5; ++c) grid->SetColumnKind(c, GridEntry::AmountKind);
    grid->SetColumnKind(6, GridEntry::CodeKind);
    grid->LockColumn(2, true);
    grid->LockColumn(7, !g().IsAllowShowPerformedDate);
    grid->SetColumnLookup(1, 1);
}

void frmEntryACR::DoctorsGrid_Init() {
    GridEntry* grid = geDoctors;
    grid->setScrollBarMode(3);
    grid->setColumnCount(8);
    grid->setRowCount(17);
    grid->setFixedRowCount(1);
    grid->setFixedColumnCount(1);
    grid->setHeaderFormat(
        QStringLiteral("<Category |<Code |<Doctor's Name |>Actual |>PhilHealth |>Patient |<Services Performed "
                       "|<Date Performed"));
    setUpDoctorColumns(grid, 10);
    // widths from the grid's own width, each read back as set
    const int width = grid->Width();
    grid->setColumnWidth(1, qRound(width / 10.0));
    const int code = grid->ColumnWidth(1);
    grid->setColumnWidth(0, 2 * code);
    grid->setColumnWidth(2, 4 * code - 275);
    for (int c = 3; c <= 5; ++c) grid->setColumnWidth(c, code);
    grid->setColumnWidth(6, width - grid->ColumnWidth(0) - 2 * code);
    grid->setColumnWidth(7, g().IsAllowShowPerformedDate ? 2 * code : 0);
    const QStringList kinds = {QStringLiteral("Physician "), QStringLiteral("Surgeon "),
                               QStringLiteral("Cardiologist "), QStringLiteral("Anesthesiologist ")};
    for (int n = 1; n <= 4; ++n)
        for (int k = 1; k <= 4; ++k)
            grid->setCellText(doctorRow(n, k), 0,
                              kinds[k - 1] + QString::number(n) + (n == 1 && k == 2 ? QStringLiteral(" ") : QString()));
}

void frmEntryACR::DoctorsNewGrid_Init() {
    GridEntry* grid = geDoctorsNew;
    grid->setScrollBarMode(2);
    grid->setColumnCount(8);
    grid->setRowCount(2);
    grid->setFixedRowCount(1);
    grid->setFixedColumnCount(1);
    grid->setHeaderFormat(
        QStringLiteral("<Specialization |<Code |<Doctor's Name |>Actual |>PhilHealth |>Patient "
                       "|<Services Performed |<Date Performed"));
    setUpDoctorColumns(grid, 50);
    const int widths[] = {1500, 700, 4000, 1000, 1000, 1000, 2700, 1800};
    for (int c = 0; c < 8; ++c) grid->setColumnWidth(c, widths[c]);
    grid->setCellText(1, 0, QString());
    const QString amount = QStringLiteral("#######0.00");
    db::Connection& c = db::shared();
    if (modLookup::GetDoctorCount(IdNum()).toInt() > 0) {
        const db::Recordset rs = c.call(QStringLiteral("Medicare..Medic_DoctorInfo"), {IdNum(), QStringLiteral("ALL")});
        geDoctorsNew->setRowCount(std::max(2, rs.rowCount() + 1));
        for (int i = 0; i < rs.rowCount(); ++i) {
            const int r = i + 1;
            geDoctorsNew->setCellText(r, 0, db::Recordset::toText(rs.at(i, QStringLiteral("Specialization"))));
            geDoctorsNew->setCellText(r, 1, db::Recordset::toText(rs.at(i, QStringLiteral("DocCode"))));
            geDoctorsNew->setCellText(r, 2, db::Recordset::toText(rs.at(i, QStringLiteral("DoctorName"))));
            geDoctorsNew->setCellText(r, 3,
                                      fmt::number(Money::fromVariant(rs.at(i, QStringLiteral("ActualPF"))), amount));
            geDoctorsNew->setCellText(r, 4,
                                      fmt::number(Money::fromVariant(rs.at(i, QStringLiteral("MedicarePF"))), amount));
            geDoctorsNew->setCellText(r, 5,
                                      fmt::number(Money::fromVariant(rs.at(i, QStringLiteral("PatientPF"))), amount));
            geDoctorsNew->setCellText(r, 6, db::Recordset::toText(rs.at(i, QStringLiteral("ServicePerformed"))));
            geDoctorsNew->setCellText(
                r, 7, dates::text(db::Recordset::toDateTime(rs.at(i, QStringLiteral("DatePerformed")))));
        }
        return;
    }
    const db::Recordset rs = c.call(QStringLiteral("Medicare..Medic_GetDoctorPF"), {IdNum()});
    geDoctorsNew->setRowCount(std::max(2, rs.rowCount() + 1));
    for (int i = 0; i < rs.rowCount(); ++i) {
        const int r = i + 1;
        geDoctorsNew->setCellText(r, 0, db::Recordset::toText(rs.at(i, QStringLiteral("Specialization"))));
        geDoctorsNew->setCellText(r, 1, db::Recordset::toText(rs.at(i, QStringLiteral("DoctorID"))));
        geDoctorsNew->setCellText(r, 2, db::Recordset::toText(rs.at(i, QStringLiteral("DoctorName"))));
        geDoctorsNew->setCellText(r, 3, fmt::number(Money::fromVariant(rs.at(i, QStringLiteral("Amount"))), amount));
        geDoctorsNew->setCellText(r, 4, fmt::number(Money::fromVariant(rs.at(i, QStringLiteral("Medicare"))), amount));
        geDoctorsNew->setCellText(r, 5, fmt::number(Money::fromVariant(rs.at(i, QStringLiteral("Patient"))), amount));
        // no services yet; no date performed is the empty date, never a blank (the save reads it as a date)
        geDoctorsNew->setCellText(r, 6, QStringLiteral(" "));
        geDoctorsNew->setCellText(r, 7, QString());
    }
}

// ---------------------------------------------------------------- LoadInfo

int frmEntryACR::computedDays() const { return int(dtpAdm->date().daysTo(dtpDcr->date())); }

void frmEntryACR::fillMemberFields(bool employerNumber, bool placeFromZipCode) {
    comp::ClaimMemberRecord& member = ClaimLibrary().ClaimMember();
    txtMemNumber->setText(member.ClaimMemberNumber());
    txtMember[0]->setText(member.ClaimMemberLastName());
    txtMember[7]->setText(member.ClaimMemberFirstName());
    txtMember[8]->setText(member.ClaimMemberMiddleName());
    txtMember[1]->setText(member.ClaimMemberStreet());
    txtMember[2]->setText(member.ClaimMemberBarangay());
    txtMember[3]->setText(member.ClaimMemberZipCode());
    if (placeFromZipCode)
        showPlaceName(txtMember[3]->text(), txtMember[4]);
    else
        txtMember[4]->setText(member.ClaimMemberProvince());
    if (employerNumber) txtEmplrNumber->setText(member.ClaimMemberEmployer().ClaimEmployerNumber());
    txtMember[5]->setText(member.ClaimMemberEmployer().ClaimEmployerName());
    txtMember[6]->setText(member.ClaimMemberEmployer().ClaimEmployerAddress());
    setPicker(dtpBday, QDateTime(member.ClaimMemberBirthDate(), QTime(0, 0)));
}

void frmEntryACR::clearMemberFields(bool numbers) {
    if (numbers) {
        txtMemNumber->clear();
        txtEmplrNumber->clear();
    }
    for (int i = 0; i <= 6; ++i) txtMember[i]->clear();
}

void frmEntryACR::writeSavedCharges(const QString& format, bool) {
    const comp::SavedComputationRecord& saved = ClaimLibrary().ClaimComputation().SavedComputation();
    for (int col = 1; col <= 3; ++col)
        for (int row = 1; row <= 4; ++row)
            geCharges->setCellText(row, col,
                                   fmt::number(saved.amount(comp::SavedComputationRecord::Column(col - 1),
                                                            comp::SavedComputationRecord::Category(row - 1)),
                                               format));
}

void frmEntryACR::LoadInfo(const QString& idNum) {
    comp::ClaimStore& store = ClaimLibrary();
    // total-row label
    const bool packageClient = options().packageTotalRow;
    geCharges->setCellText(6, 0,
                           !packageClient || entrysupport::isNoPackage(cmbPackageID[0]->currentText())
                               ? QStringLiteral("TOTAL")
                               : QStringLiteral("Benefit Package"));
    const QString key = idNum.trimmed();
    // every key but a visit's takes the in-patient path
    const bool inPatient = !claimkey::isOutPatient(key);
    const bool dischargeEditable = modLookup::GetSwitchValue(QStringLiteral("4"));
    // picker enabling
    dtpAdm->setEnabled(!inPatient);
    dpAdmTime->setEnabled(!inPatient || options().admissionTimeOpen);
    dtpDcr->setEnabled(!inPatient || dischargeEditable);
    dpDcrTime->setEnabled(dischargeEditable);

    if (store.OpenClaim(IdNum())) {
        // ---- stored claim
        txtPatInfo[0]->setText(store.ClaimIDNum());
        txtPatInfo[1]->setText(store.ClaimHospitalNumber());
        setPicker(dtpAdm, store.ClaimAdmissionDateTime());
        const QString storedDischarge = store.ClaimDischargeDateTime();
        if (inPatient) {
            const QString dcr = mdlMembers::GetDcrDate(IdNum());
            if (storedDischarge == dcr) {
                setPicker(dtpDcr, dates::parse(storedDischarge));
                setPicker(dpDcrTime, dates::parse(storedDischarge));
            } else if (const QDateTime discharged = dates::parse(storedDischarge);
                       !discharged.isValid() || discharged < store.ClaimAdmissionDateTime()) {
                if (!dcr.isEmpty()) {
                    setPicker(dtpDcr, dates::parse(dcr));
                    setPicker(dpDcrTime, dates::parse(dcr));
                } else {
                    const QDateTime now = db::shared().serverTime(caller("LoadInfo"));
                    setPicker(dtpDcr, QDateTime(now.date(), QTime(0, 0)));
                    setPicker(dpDcrTime, now);
                }
            } else {
                setPicker(dtpDcr, discharged);
                if (options().stayDischargeTime)
                    setPicker(dpDcrTime, discharged);
                else
                    setPickerTime(dpDcrTime, store.ClaimDischargeTime());
            }
            setPicker(dpAdmTime, store.ClaimAdmissionDateTime());
        } else {
            setPicker(dpAdmTime, store.ClaimAdmissionDateTime());
            if (dates::timeText(store.ClaimAdmissionDateTime()) == QLatin1String("12:00:00"))
                setPickerTime(dpAdmTime, mdlMembers::GetAdmissionTime(IdNum()));
            if (storedDischarge.trimmed().isEmpty() || dates::isEmptySentinel(storedDischarge)) {
                setPicker(dtpDcr, store.ClaimAdmissionDateTime());
            } else {
                setPicker(dtpDcr, dates::parse(storedDischarge));
                setPickerTime(dpDcrTime, store.ClaimDischargeTime());
            }
        }
        const int storedDays = g().IsAllowEditPatientDays ? LoadPatientDays(IdNum()) : 0;
        txtDays->setText(QString::number(storedDays > 0 ? storedDays : computedDays()));
        txtPatInfo[2]->setText(store.ClaimLastName());
        txtPatInfo[8]->setText(store.ClaimFirstName());
        txtPatInfo[9]->setText(store.ClaimMiddleName());
        txtPatInfo[3]->setText(store.ClaimStreet());
        txtPatInfo[4]->setText(store.ClaimBarangay());
        txtPatInfo[5]->setText(store.ClaimZipCode());
        txtPatInfo[6]->setText(store.ClaimProvince());
        const int type = store.ClaimMember().ClaimMemberTypeCode().trimmed().toInt();
        entrysupport::selectIndex(cmbType, type <= 0 ? 0 : type - 1);
        setOption(store.ClaimSex() == QLatin1String("F") ? optPatFemale : optPatMale, true);
        const QString rel = store.ClaimRelationship();
        const int relIndex =
            rel.isEmpty()
                ? 0
                : QStringList{QString(), QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("P")}.indexOf(rel);
        if (relIndex >= 0) setOption(optRel[relIndex], true);
        if (!inPatient) fraCondition->setEnabled(true);
        setOption(store.ClaimCondition() == QLatin1String("D") ? optCondition[0] : optCondition[1], true);
        const int caseIndex =
            QStringList{QStringLiteral("O"), QStringLiteral("I"), QStringLiteral("C"), QStringLiteral("D")}.indexOf(
                store.ClaimCaseCode());
        if (caseIndex >= 0) setOption(optCase[caseIndex], true);
        setOption(store.ClaimPTBFlag() != 0 ? optPTBYes : optPTBNo, true);
        txtPatInfo[7]->setText(store.ClaimAge());
        const QString member = store.ClaimMember().ClaimMemberNumber();
        if (member.isEmpty() || !store.ClaimMember().OpenClaimMember(member))
            clearMemberFields(true);
        else
            fillMemberFields(true);
        QString admDx = store.ClaimDiagnoses().ClaimAdmittingDiagnosis().trimmed();
        if (admDx.isEmpty() && inPatient) admDx = mdlMembers::GetAdmittingDiagnosis(IdNum());
        txtAdmDx->setText(admDx);

        // diagnoses
        const comp::ClaimDiagnosisList& list = store.ClaimDiagnoses().ClaimDiagnosisList();
        const int shown = inPatient ? list.Count() : std::min(list.Count(), 5);
        for (int k = 1; k <= shown; ++k) {
            if (k >= geDx->RowCount()) geDx->setRowCount(k + 1);
            geDx->setCellText(k, 1, list.Item(k).DiagnosisText());
            geDx->setCellText(k, 2, list.Item(k).DiagnosisCode());
            GetDiagnosisLaterality(txtPatInfo[0]->text(), QString::number(list.Item(k).DiagnosisNumber()), k);
        }
        if (list.Count() == 0 && !inPatient) GetPatientHistory();
        // cash medicines
        if (g().isAllowCashMeds) chkCashMeds->setChecked(mdlMembers::IsCashMeds(IdNum()));
        // charges
        comp::ChargeBreakdownRecord& breakdown = store.ClaimComputation().ClaimChargeBreakdown();
        if (!inPatient && breakdown.LoadChargeBreakdown(IdNum())) {
            for (int col = 1; col <= 3; ++col)
                for (int row = 1; row <= 5; ++row)
                    geCharges->setCellText(row, col,
                                           fmt::number(breakdown.amount(comp::ChargeBreakdownRecord::Column(col - 1),
                                                                        comp::ChargeBreakdownRecord::Category(row - 1)),
                                                       options().storedAmountFormat));
        } else {
            writeSavedCharges(options().storedAmountFormat, false);
        }
        for (int c = 1; c <= 3; ++c) geCharges->TotalColumn(c, 6, c);
        fillStoredDoctors();
        LoadCardiologists();
        GetRVSInfo(true);
        return;
    }

    // ---- new claim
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
    const QString dcr = mdlMembers::GetDcrDate(IdNum());
    const QDateTime discharge = dcr.isEmpty() ? db::shared().serverTime(caller("LoadInfo")) : dates::parse(dcr);
    setPicker(dtpDcr, QDateTime(discharge.date(), QTime(0, 0)));
    setPicker(dpDcrTime, discharge);
    dtpDcr->setEnabled(false);
    if (inPatient) txtDays->setText(QString::number(computedDays()));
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
        txtDays->setText(QString::number(computedDays()));
    }
    ActualCaseType = GetCaseType();
    const int caseIndex =
        QStringList{QStringLiteral("O"), QStringLiteral("I"), QStringLiteral("C"), QStringLiteral("D")}.indexOf(
            ActualCaseType);
    if (caseIndex >= 0) setOption(optCase[caseIndex], true);
    setOption(ActualIsPTB == QLatin1String("N") ? optPTBYes : optPTBNo, true);
    txtPatInfo[7]->setText(record->Patient.Age);
    if (!inPatient) entrysupport::selectIndex(cmbType, mdlMembers::GetPatientMemberType(IdNum()) - 1);
    const QString member = record->Patient.SSSGSIS;
    if (member.isEmpty() || !ClaimLibrary().ClaimMember().OpenClaimMember(member))
        clearMemberFields(false);
    else
        fillMemberFields(inPatient);
    txtAdmDx->setText(inPatient ? PatientLibrary().clsAdmission().History.AdmittingDiagnosis.trimmed() : QString());
    GetPatientHistory();
    if (modLookup::IsHemoPatient(key)) {
        geDx->setCellText(1, 1, QStringLiteral("ESRD ON HD"));
        geDx->setCellText(1, 2, QStringLiteral("N-18.0"));
        txtAdmDx->setText(QStringLiteral("ESRD ON HD"));
    }
    if (store.ClaimComputation().SavedComputation().LoadSavedComputation(IdNum()))
        writeSavedCharges(options().newAmountFormat, false);
    for (int c = 1; c <= 3; ++c) geCharges->TotalColumn(c, 6, c);
    if (mdlMembers::LoadMedRelationship(key)) {
        const QString rel = g().Relationship;
        setOption(optRel[rel == QLatin1String("S")   ? 1
                         : rel == QLatin1String("C") ? 2
                         : rel == QLatin1String("P") ? 3
                                                     : 0],
                  true);
    }
    GetRVSInfo(false);
    fillNewDoctors(inPatient);
}

// ---------------------------------------------------------------- doctors

void frmEntryACR::fillStoredDoctors() {
    comp::ClaimDoctorsRecord& doctors = ClaimLibrary().ClaimDoctors();
    const struct {
        comp::ClaimDoctorList* list;
        int kind;
        bool surgeon;
    } lists[] = {{&doctors.ClaimPhysicians(), 1, false},
                 {&doctors.ClaimSurgeons(), 2, true},
                 {&doctors.ClaimAnesthesiologists(), 4, false}};
    for (const auto& l : lists) {
        for (int i = 1; i <= l.list->Count(); ++i) {
            const comp::ClaimDoctorItem& item = l.list->Item(i);
            const int r = doctorRow(i, l.kind);
            if (r == 0) {
                if (!item.ClaimDoctorCode().isEmpty()) reportUnplaced(item.ClaimDoctorCode(), item.ClaimDoctorName());
                continue;
            }
            geDoctors->setCellText(r, 1, item.ClaimDoctorCode());
            if (item.ClaimDoctorCode().isEmpty()) continue;
            geDoctors->setCellText(r, 2, item.ClaimDoctorName());
            if (item.ClaimDoctorActualPF() > Money())
                geDoctors->setCellText(r, 3, plainAmount(item.ClaimDoctorActualPF()));
            if (item.ClaimDoctorPhilHealthPF() > Money())
                geDoctors->setCellText(r, 4, plainAmount(item.ClaimDoctorPhilHealthPF()));
            if (item.ClaimDoctorPatientPF() > Money())
                geDoctors->setCellText(r, 5, plainAmount(item.ClaimDoctorPatientPF()));
            geDoctors->setCellText(r, 6, item.ClaimDoctorServices());
            const QDate performed = l.surgeon ? item.ClaimSurgeonSecondDate() : item.ClaimDoctorDatePerformed();
            // no stored date shows an empty cell, which the save stores as no date
            geDoctors->setCellText(r, 7, dates::text(performed));
        }
    }
}

void frmEntryACR::newDoctorFees(int row) {
    const QString code = geDoctors->CellText(row, 1);
    geDoctors->setCellText(row, 3, fmt::number(modLookup::GetDoctorPF(IdNum(), code, 1), options().feeFormat));
    if (cellValue(geDoctors->CellText(row, 4)) == Money())
        geDoctors->setCellText(row, 4, fmt::number(modLookup::GetDoctorPF(IdNum(), code, 2), options().feeFormat));
    geDoctors->setCellText(row, 5,
                           fmt::number(cellValue(geDoctors->CellText(row, 3)) - cellValue(geDoctors->CellText(row, 4)),
                                       options().feeFormat));
}

void frmEntryACR::fillNewDoctors(bool inPatient) {
    const db::Recordset list = db::shared().call(
        inPatient ? QStringLiteral("Medic_ListActualDoctor") : QStringLiteral("Medicare..Medic_ListActualDoctor"),
        {IdNum()});
    if (list.isEmpty()) {
        const comp::AttendingDoctor& attending = PatientLibrary().clsAdmission().AttendingDoctor1;
        if (!inPatient || attending.code.isEmpty()) return;
        geDoctors->setCellText(1, 1, attending.code);
        geDoctors->setCellText(1, 2, attending.CompleteName);
        geDoctors->setCellText(
            1, 5, fmt::number(modLookup::GetDoctorPF(IdNum(), geDoctors->CellText(1, 1), 1), options().feeFormat));
        geDoctors->setCellText(1, 3,
                               fmt::number(cellValue(geDoctors->CellText(1, 4)) + cellValue(geDoctors->CellText(1, 5)),
                                           options().feeFormat));
        QString services = QStringLiteral("Daily Visit");
        if (options().attendingServicesAsStay) {
            const comp::Admission& adm = PatientLibrary().clsAdmission();
            const QString discharged = adm.DischargeDate.isValid()
                                           ? dates::text(dates::parse(g().DcrDate))
                                           : dates::text(db::shared().serverTime(caller("fillNewDoctors")).date());
            services = dates::text(adm.AdmissionDate) + QStringLiteral("-") + discharged;
        }
        geDoctors->setCellText(1, 6, services);
        return;
    }
    int position[5] = {0, 1, 1, 1, 1};  // by family: physician, surgeon, cardiologist, anesthesiologist
    for (int i = 0; i < list.rowCount(); ++i) {
        const QString type = db::Recordset::toText(list.at(i, QStringLiteral("DocType")));
        const QString code = db::Recordset::toText(list.at(i, QStringLiteral("DoctorID")));
        const int f = family(type);
        const int p = position[f]++;
        // a doctor the placement tables give no row is not written (never the header row, never a
        // row of another doctor); one past the fourth of its kind is reported
        const int r = inPatient ? inPatientRow(options(), type, p) : outPatientRow(type, p);
        comp::DoctorStore& doctors = DoctorLibrary();
        if (!doctors.LoadDoctor(code)) continue;
        if (r == 0) {
            if (p > 4) reportUnplaced(doctors.LoadedDoctorCode(), doctors.LoadedDoctorName());
            continue;
        }
        if (r == geDoctors->CurrentRow()) geDoctors->setCurrentText(doctors.LoadedDoctorCode());
        geDoctors->setCellText(r, 1, doctors.LoadedDoctorCode());
        geDoctors->setCellText(r, 2, doctors.LoadedDoctorName());
        newDoctorFees(r);
        if (inPatient && (r == 1 || r == 5 || r == 9 || r == 13) && geDoctors->CellText(r, 6).isEmpty()) {
            const QString period = dates::text(dtpAdm->date()) + QStringLiteral("-") + dates::text(dtpDcr->date());
            geDoctors->setCellText(r, 6, r == 1 ? QStringLiteral("DAILY VISIT ") + period : period);
        }
    }
}

void frmEntryACR::LoadCardiologists() {
    db::Connection& c = db::shared();
    // the claim's cardiologists, at most five, in their order
    const db::Recordset cardio = c.query(
        QStringLiteral("SELECT d.DocCode, COALESCE(d.DoctorName, m.DoctorName, '') AS DocName, COALESCE(d.ActualPF, 0) "
                       "AS ActualPF, "
                       "COALESCE(d.MedicarePF, 0) AS MedicarePF, COALESCE(d.PatientPF, 0) AS PatientPF, "
                       "COALESCE(d.ServicePerformed, '') AS ServicePerformed, d.DatePerformed "
                       "FROM Medicare.tbMedDoctors d LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DocCode "
                       "WHERE d.IDNum = ? AND d.DocType IN ('C', 'C2', 'C3', 'C4') ORDER BY d.DocType, "
                       "COALESCE(d.OrderNum, 0), d.DocCode LIMIT 5"),
        {IdNum().trimmed()}, caller("LoadCardiologists"));
    if (!cardio.isEmpty()) {
        for (int i = 0; i < cardio.rowCount(); ++i) {
            const QString code = db::Recordset::toText(cardio.at(i, QStringLiteral("DocCode")));
            const QString name = db::Recordset::toText(cardio.at(i, QStringLiteral("DocName")));
            const int r = doctorRow(i + 1, 3);
            if (r == 0) {
                reportUnplaced(code, name);
                continue;
            }
            geDoctors->setCellText(r, 1, code);
            if (code.isEmpty()) continue;
            geDoctors->setCellText(r, 2, name);
            const char* fees[] = {"ActualPF", "MedicarePF", "PatientPF"};
            for (int f = 0; f < 3; ++f) {
                const Money fee = Money::fromVariant(cardio.at(i, QLatin1String(fees[f])));
                if (fee > Money()) geDoctors->setCellText(r, 3 + f, plainAmount(fee));
            }
            geDoctors->setCellText(r, 6, db::Recordset::toText(cardio.at(i, QStringLiteral("ServicePerformed"))));
            geDoctors->setCellText(
                r, 7, dates::text(db::Recordset::toDateTime(cardio.at(i, QStringLiteral("DatePerformed")))));
        }
        return;
    }
    const db::Recordset list = c.call(QStringLiteral("Medic_ListActualDoctor"), {IdNum()});
    int position = 1;
    for (int i = 0; i < list.rowCount(); ++i) {
        const QString type = db::Recordset::toText(list.at(i, QStringLiteral("DocType")));
        if (family(type) != 3) continue;
        const int p = position++;
        int r = 0;
        if (type == QLatin1String("C"))
            r = p == 1 ? 3 : p == 4 ? 15 : 0;
        else if (type == QLatin1String("C2"))
            r = p == 2 ? 7 : 0;
        else if (type == QLatin1String("C3"))
            r = p == 3 ? 11 : 0;
        else if (type == QLatin1String("C4"))
            r = p == 4 ? 15 : 0;
        comp::DoctorStore& doctors = DoctorLibrary();
        if (!doctors.LoadDoctor(db::Recordset::toText(list.at(i, QStringLiteral("DoctorID"))))) continue;
        if (r == 0) {
            if (p > 4) reportUnplaced(doctors.LoadedDoctorCode(), doctors.LoadedDoctorName());
            continue;
        }
        geDoctors->setCellText(r, 1, doctors.LoadedDoctorCode());
        geDoctors->setCellText(r, 2, doctors.LoadedDoctorName());
        newDoctorFees(r);
    }
}
