// The all-case-rates claim entry screen: the grids' set-up and loading one claim (LoadInfo: header,
// diagnoses, charges, doctors by the placement tables). The small loaders are in frmEntryACRLoaders.cpp.
#include "frmEntryACR.h"

#include "ClaimKey.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "DiagnosesData.h"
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

// Joins the screen's name and a step's name into the label handed along with a database read:
// "GetDiagnosisLaterality" gives "frmEntryACR.GetDiagnosisLaterality".
QString caller(const char* step) { return QStringLiteral("frmEntryACR.") + QLatin1String(step); }
/// The options of the all-case-rates screen for the installation's client (read at each use: the
/// client is a setting).
entry::EntryOptions options() { return entry::EntryOptions::allCaseRates(); }

/// A diagnosis row's procedure code, related operation, its date and the laterality's mark.
void showDiagnosisDetail(GridEntry* grid, int row, const database::diagnoses::DiagnosisDetail& detail) {
    grid->setCellText(row, 3, detail.rvsCode);
    grid->setCellText(row, 4, detail.relatedOperation);
    grid->setCellText(row, 5, detail.dateOfOperation);
    // The letter's position in this list is its offset from column 6: "L" gives 0 and marks column
    // 6, "B" gives 2 and marks column 8. An empty or unknown laterality gives -1 and no mark is
    // written; marks already in the row are not cleared here.
    const int column =
        QStringList{QStringLiteral("L"), QStringLiteral("R"), QStringLiteral("B"), QStringLiteral("N")}.indexOf(
            detail.laterality);
    if (column >= 0) grid->setCellText(row, 6 + column, QStringLiteral("X"));
}

}  // namespace

// ---------------------------------------------------------------- grids

void frmEntryACR::setUpDiagnosisGrid() {
    geDx->setRowCount(30);
    geDx->setFixedRowCount(1);
    geDx->setFixedColumnCount(1);
    // The order of these headings fixes the column numbers used throughout the screen: 1 the text,
    // 2 the ICD-10 code, 3 to 5 the procedure, operation and date, 6 to 9 the laterality marks.
    geDx->setHeaderFormat(
        QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code |<RVS Code |<Related Procedures |<Date of Operation "
                       "|<Left |<Right |<Both |<NONE"));
    const int widths[] = {500, 8000, 1500, 1500, 5000, 1500, 700, 700, 700, 700};
    // The loop's 10 must stay equal to the number of widths and of headings; a larger count would
    // read past the array.
    for (int c = 0; c < 10; ++c) geDx->setColumnWidth(c, widths[c]);
    // Row 0 holds the headings, so diagnosis k sits in row k, and the loaders write by that rule.
    for (int r = 1; r <= 25; ++r) geDx->setCellText(r, 0, QString::number(r));
    // The four laterality columns are locked; loading marks them through showDiagnosisDetail,
    // which writes the cells directly.
    for (int c = 6; c <= 9; ++c) geDx->LockColumn(c, true);
    for (int c = 2; c <= 6; ++c) geDx->SetColumnKind(c, GridEntry::CodeKind);
    geDx->SetColumnKind(1, GridEntry::TextKind);
    geDx->SetColumnMaxLength(1, 250);
}

void frmEntryACR::setUpChargesGrid() { entrygrids::setUpChargesGrid(geCharges, IdNum()); }

// Both doctor grids take the same performed-date setting; this one is the fixed grid, which
// fillStoredDoctors and fillNewDoctors later write to.
void frmEntryACR::DoctorsGrid_Init() {
    entrygrids::setUpFixedDoctorsGrid(geDoctors, entrygrids::fixedDoctorsHeader(QStringLiteral("PhilHealth")),
                                      g().IsAllowShowPerformedDate);
}

// Builds the specialization grid and fills it in the same call, from the claim's saved doctors or,
// when there are none, from the computed fees. The two procedures name their fields differently
// (DocCode and ActualPF against DoctorID and Amount), yet both must land in the same eight
// columns. The reads use IdNum(), so the claim number has to be set before this is called.
void frmEntryACR::DoctorsNewGrid_Init() {
    GridEntry* grid = geDoctorsNew;
    grid->setScrollBarMode(2);
    grid->setColumnCount(8);
    // The heading plus one blank row, so that a claim without doctors still has a row below the
    // headings.
    grid->setRowCount(2);
    grid->setFixedRowCount(1);
    grid->setFixedColumnCount(1);
    grid->setHeaderFormat(
        QStringLiteral("<Specialization |<Code |<Doctor's Name |>Actual |>PhilHealth |>Patient "
                       "|<Services Performed |<Date Performed"));
    entrygrids::setUpDoctorColumns(grid, 50, g().IsAllowShowPerformedDate);
    const int widths[] = {1500, 700, 4000, 1000, 1000, 1000, 2700, 1800};
    for (int c = 0; c < 8; ++c) grid->setColumnWidth(c, widths[c]);
    grid->setCellText(1, 0, QString());
    // Two decimals and no thousands separator: 1500 shows as 1500.00.
    const QString amount = QStringLiteral("#######0.00");
    db::Connection& c = db::shared();
    // the claim's saved doctors when it has any (a doctor's code is part of its row's key, so the list
    // is empty exactly when there are none to count), else the computation's fees
    if (const db::Recordset rs = c.call(QStringLiteral("Medicare..Medic_DoctorInfo"), {IdNum(), QStringLiteral("ALL")});
        !rs.isEmpty()) {
        geDoctorsNew->setRowCount(std::max(2, rs.rowCount() + 1));
        for (int i = 0; i < rs.rowCount(); ++i) {
            // Records count from 0 and grid row 0 is the heading, so record 0 goes to row 1.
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
        // Leaving here keeps the computed fees from overwriting the saved rows.
        return;
    }
    const db::Recordset rs = c.call(QStringLiteral("Medicare..Medic_GetDoctorPF"), {IdNum()});
    // Three doctors need four rows; an empty result gives max(2, 1) = 2, the heading and one blank
    // row.
    geDoctorsNew->setRowCount(std::max(2, rs.rowCount() + 1));
    for (int i = 0; i < rs.rowCount(); ++i) {
        const int r = i + 1;
        geDoctorsNew->setCellText(r, 0, db::Recordset::toText(rs.at(i, QStringLiteral("Specialization"))));
        geDoctorsNew->setCellText(r, 1, db::Recordset::toText(rs.at(i, QStringLiteral("DoctorID"))));
        geDoctorsNew->setCellText(r, 2, db::Recordset::toText(rs.at(i, QStringLiteral("DoctorName"))));
        geDoctorsNew->setCellText(r, 3, fmt::number(Money::fromVariant(rs.at(i, QStringLiteral("Amount"))), amount));
        geDoctorsNew->setCellText(r, 4, fmt::number(Money::fromVariant(rs.at(i, QStringLiteral("Medicare"))), amount));
        geDoctorsNew->setCellText(r, 5, fmt::number(Money::fromVariant(rs.at(i, QStringLiteral("Patient"))), amount));
        // no services and no date performed yet: one blank each (the save reads a blank date as no date)
        geDoctorsNew->setCellText(r, 6, QStringLiteral(" "));
        geDoctorsNew->setCellText(r, 7, QStringLiteral(" "));
    }
}

// ---------------------------------------------------------------- LoadInfo

int frmEntryACR::computedDays() const { return int(dtpAdm->date().daysTo(dtpDcr->date())); }

// Expects the member to be open already: LoadInfo calls this only after ReopenClaimMember or
// OpenClaimMember has succeeded, and takes clearMemberFields otherwise.
void frmEntryACR::fillMemberFields(bool employerNumber, bool placeFromZipCode) {
    entryfields::showMember(memberBoxes(), employerNumber, placeFromZipCode);
}

// LoadInfo passes true when a stored claim's member cannot be reopened, and false for a new claim
// with no member to open.
void frmEntryACR::clearMemberFields(bool numbers) { entryfields::clearMember(memberBoxes(), numbers); }

// Writes the charges with one format in both format places, unlike the out-patient breakdown in
// LoadInfo, which passes two. The second parameter is unnamed and has no effect.
void frmEntryACR::writeSavedCharges(const QString& format, bool) {
    entrygrids::writeComputedCharges(geCharges, false, format, format);
}

// Fills the screen for one claim along one of two paths: a stored claim is shown from the claim
// store and ends with its own return, otherwise a new claim is built from the patient's record.
// The idNum passed in decides in-patient or out-patient, the hemodialysis check and the stored
// relationship, while most reads use IdNum(), so both must name the same claim.
void frmEntryACR::LoadInfo(const QString& idNum) {
    comp::ClaimStore& store = ClaimLibrary();
    // total-row label
    const bool packageClient = options().packageTotalRow;
    // Row 6 is the total row filled by TotalColumn below. The label reads the first package list
    // as it stands now, so a package chosen later does not change it here.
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
    // For a stay the admission date is locked, but its time can be opened by an option; for a
    // visit both are open.
    dpAdmTime->setEnabled(!inPatient || options().admissionTimeOpen);
    dtpDcr->setEnabled(!inPatient || dischargeEditable);
    // Unlike the discharge date, which is open for every visit, the discharge time follows the
    // switch for visits and stays alike.
    dpDcrTime->setEnabled(dischargeEditable);

    // A successful opening leaves the claim in the shared store; the getters below, and
    // fillStoredDoctors, all read from that store.
    if (store.OpenClaim(IdNum())) {
        // ---- stored claim
        txtPatInfo[0]->setText(store.ClaimIDNum());
        txtPatInfo[1]->setText(store.ClaimHospitalNumber());
        setPicker(dtpAdm, store.ClaimAdmissionDateTime());
        const QString storedDischarge = store.ClaimDischargeDateTime();
        if (inPatient) {
            const QString dcr = mdlMembers::GetDcrDate(IdNum());
            // Compared as text, so the same moment written in another form counts as different and
            // goes on to the tests below.
            if (storedDischarge == dcr) {
                setPicker(dtpDcr, dates::parse(storedDischarge));
                setPicker(dpDcrTime, dates::parse(storedDischarge));
            } else if (const QDateTime discharged = dates::parse(storedDischarge);
                       !discharged.isValid() || discharged < store.ClaimAdmissionDateTime()) {
                // The stored discharge is unreadable or earlier than the admission, for instance
                // admitted on the 10th and discharged on the 9th. The date from GetDcrDate
                // replaces it, or the present moment when that is empty too.
                if (!dcr.isEmpty()) {
                    setPicker(dtpDcr, dates::parse(dcr));
                    setPicker(dpDcrTime, dates::parse(dcr));
                } else {
                    const QDateTime now = QDateTime::currentDateTime();  // the workstation's clock
                    // The discharge is split over two pickers: this one gets the day at midnight,
                    // the next one supplies the time.
                    setPicker(dtpDcr, QDateTime(now.date(), QTime(0, 0)));
                    setPicker(dpDcrTime, now);
                }
            } else {
                // A readable discharge not before the admission wins over a differing GetDcrDate.
                // Its time comes from the same moment or from the claim's separate time field, as
                // the option says.
                setPicker(dtpDcr, discharged);
                if (options().stayDischargeTime)
                    setPicker(dpDcrTime, discharged);
                else
                    setPickerTime(dpDcrTime, store.ClaimDischargeTime());
            }
            setPicker(dpAdmTime, store.ClaimAdmissionDateTime());
        } else {
            setPicker(dpAdmTime, store.ClaimAdmissionDateTime());
            // A time that reads exactly 12:00:00 is replaced by the one from GetAdmissionTime; any
            // other admission time stays.
            if (dates::timeText(store.ClaimAdmissionDateTime()) == QLatin1String("12:00:00"))
                setPickerTime(dpAdmTime, mdlMembers::GetAdmissionTime(IdNum()));
            // With no discharge stored, the visit ends on its admission day, so computedDays gives
            // 0. The discharge time picker is left as it was.
            if (storedDischarge.trimmed().isEmpty() || dates::isEmptySentinel(storedDischarge)) {
                setPicker(dtpDcr, store.ClaimAdmissionDateTime());
            } else {
                setPicker(dtpDcr, dates::parse(storedDischarge));
                setPickerTime(dpDcrTime, store.ClaimDischargeTime());
            }
        }
        const int storedDays = g().IsAllowEditPatientDays ? LoadPatientDays(IdNum()) : 0;
        // A stored count above zero wins; zero or less falls back to the pickers, which is why
        // they are set first. Admitted on the 3rd and discharged on the 7th counts as 4 days.
        txtDays->setText(QString::number(storedDays > 0 ? storedDays : computedDays()));
        entryfields::showStoredPatient(headerBoxes());
        const int type = store.ClaimMember().ClaimMemberTypeCode().trimmed().toInt();
        // Type codes start at 1 and list rows at 0, so code "3" selects row 2. Blank or
        // non-numeric text converts to 0 and selects the first row.
        entrysupport::selectIndex(cmbType, type <= 0 ? 0 : type - 1);
        setOption(store.ClaimSex() == QLatin1String("F") ? optPatFemale : optPatMale, true);
        const QString rel = store.ClaimRelationship();
        // The empty first entry keeps the positions in step with optRel: "S" is 1, "C" is 2, "P"
        // is 3. An empty relationship takes option 0, and an unknown letter gives -1 and changes
        // nothing.
        const int relIndex =
            rel.isEmpty()
                ? 0
                : QStringList{QString(), QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("P")}.indexOf(rel);
        if (relIndex >= 0) setOption(optRel[relIndex], true);
        if (!inPatient) fraCondition->setEnabled(true);
        setOption(store.ClaimExpired() ? optCondition[1] : optCondition[0], true);
        // The letters stand in the order of the optCase buttons, so "C" chooses button 2; an
        // unknown code leaves the buttons alone.
        const int caseIndex =
            QStringList{QStringLiteral("O"), QStringLiteral("I"), QStringLiteral("C"), QStringLiteral("D")}.indexOf(
                store.ClaimCaseCode());
        if (caseIndex >= 0) setOption(optCase[caseIndex], true);
        setOption(store.ClaimPTBFlag() != 0 ? optPTBYes : optPTBNo, true);
        txtPatInfo[7]->setText(store.ClaimAge());
        // the member as the claim's opening just read it from the member file
        if (!store.ReopenClaimMember())
            clearMemberFields(true);
        else
            fillMemberFields(true);
        QString admDx = store.ClaimDiagnoses().ClaimAdmittingDiagnosis().trimmed();
        // Only a stay has an admission to fall back on; a visit without a stored admitting
        // diagnosis shows an empty box.
        if (admDx.isEmpty() && inPatient) admDx = mdlMembers::GetAdmittingDiagnosis(IdNum());
        txtAdmDx->setText(admDx);

        // diagnoses
        const comp::ClaimDiagnosisList& list = store.ClaimDiagnoses().ClaimDiagnosisList();
        // A visit shows at most five diagnoses: a list of eight fills rows 1 to 5, while a stay
        // shows all eight.
        const int shown = inPatient ? list.Count() : std::min(list.Count(), 5);
        // the rows' laterality, procedure and operation, all of the claim's in one read
        const QHash<int, database::diagnoses::DiagnosisDetail> details =
            shown > 0 ? database::diagnoses::diagnosisDetails(db::shared(), txtPatInfo[0]->text().trimmed(),
                                                              caller("GetDiagnosisLaterality"))
                      : QHash<int, database::diagnoses::DiagnosisDetail>();
        for (int k = 1; k <= shown; ++k) {
            // Row k exists only when the grid has k + 1 rows, so with 30 rows the 30th diagnosis
            // makes it grow to 31.
            if (k >= geDx->RowCount()) geDx->setRowCount(k + 1);
            geDx->setCellText(k, 1, list.Item(k).DiagnosisText());
            geDx->setCellText(k, 2, list.Item(k).DiagnosisCode());
            // Looked up by the diagnosis's own number, not by its place in the list, as the two
            // can differ. Without a match, columns 3 to 9 are left untouched.
            const auto detail = details.constFind(list.Item(k).DiagnosisNumber());
            if (detail != details.constEnd()) showDiagnosisDetail(geDx, k, *detail);
        }
        // A visit saved without diagnoses borrows them from the patient's history; a stay stays
        // blank.
        if (list.Count() == 0 && !inPatient) GetPatientHistory();
        // cash medicines
        if (g().isAllowCashMeds) chkCashMeds->setChecked(mdlMembers::IsCashMeds(IdNum()));
        // charges
        if (!inPatient && store.ClaimComputation().ClaimChargeBreakdown().LoadChargeBreakdown(IdNum())) {
            entrygrids::writeComputedCharges(geCharges, true, options().storedAmountFormat, options().newAmountFormat);
        } else {
            // Taken by every stay, and by a visit whose charge breakdown did not load.
            writeSavedCharges(options().storedAmountFormat, false);
        }
        // Runs after the charge rows are written, since the totals of columns 1 to 3 are taken
        // from the cells.
        for (int c = 1; c <= 3; ++c) geCharges->TotalColumn(c, 6, c);
        fillStoredDoctors();
        LoadCardiologists();
        // Uses the row held in opening_, so that must be read before LoadInfo runs; without it the
        // two code boxes keep their text.
        GetRVSInfo(true);
        return;
    }

    // ---- new claim
    const entryfields::HeaderBoxes h = headerBoxes();
    const comp::PatientRecord* record = entryfields::openPatientRecord(IdNum(), inPatient);
    // Without a patient record the load stops here, with only the total label and the picker
    // states changed.
    if (!record) return;
    entryfields::showAdmission(h, *record);
    const QString dcr = mdlMembers::GetDcrDate(IdNum());
    // not discharged yet: the workstation's date and time
    const QDateTime discharge = dcr.isEmpty() ? QDateTime::currentDateTime() : dates::parse(dcr);
    setPicker(dtpDcr, QDateTime(discharge.date(), QTime(0, 0)));
    setPicker(dpDcrTime, discharge);
    // A new claim's discharge date is locked for visits and stays alike, overriding the enabling
    // at the top, so it has to come after it.
    dtpDcr->setEnabled(false);
    if (inPatient) txtDays->setText(QString::number(computedDays()));
    entryfields::showPatient(h, *record, inPatient);
    if (!inPatient) txtDays->setText(QString::number(computedDays()));
    // Must precede showComputedCase, which is given both the case type and ActualIsPTB, the flag
    // GetCaseType works with.
    ActualCaseType = GetCaseType();
    entryfields::showComputedCase(h, ActualCaseType, ActualIsPTB);
    txtPatInfo[7]->setText(record->Patient.Age);
    if (!inPatient) entrysupport::selectIndex(cmbType, mdlMembers::GetPatientMemberType(IdNum()) - 1);
    const QString member = record->Patient.SSSGSIS;
    // The empty test comes first so that no member is looked up without a number.
    if (member.isEmpty() || !ClaimLibrary().ClaimMember().OpenClaimMember(member))
        clearMemberFields(false);
    else
        fillMemberFields(inPatient);
    txtAdmDx->setText(inPatient ? PatientLibrary().clsAdmission().History.AdmittingDiagnosis.trimmed() : QString());
    GetPatientHistory();
    // Follows the admitting diagnosis and the history because it is given the same grid and box
    // that they fill.
    if (modLookup::IsHemoPatient(key)) entrygrids::showHemodialysisDiagnosis(geDx, txtAdmDx);
    // If no saved computation loads, the charge rows are left alone and the totals below are still
    // taken.
    if (store.ClaimComputation().SavedComputation().LoadSavedComputation(IdNum()))
        writeSavedCharges(options().newAmountFormat, false);
    for (int c = 1; c <= 3; ++c) geCharges->TotalColumn(c, 6, c);
    entryfields::showStoredRelationship(h, key);
    GetRVSInfo(false);
    // Needs the admission and discharge pickers in their final state, since the doctor list is
    // placed with the stay period read from them.
    fillNewDoctors(inPatient);
}

// ---------------------------------------------------------------- doctors

void frmEntryACR::fillStoredDoctors() { entrygrids::fillStoredDoctors(geDoctors, ClaimLibrary().ClaimDoctors()); }

// Writes the listed doctors to the fixed grid. When the list is empty, a stay falls back to its
// attending doctor in row 1; a visit, or a stay without an attending code, leaves the grid as it
// is.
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
        // Column 3 is the sum of columns 4 and 5, so column 5 is written first: 200 and 1500 give
        // 1700.
        geDoctors->setCellText(1, 3,
                               fmt::number(cellValue(geDoctors->CellText(1, 4)) + cellValue(geDoctors->CellText(1, 5)),
                                           options().feeFormat));
        QString services = QStringLiteral("Daily Visit");
        if (options().attendingServicesAsStay) {
            const comp::Admission& adm = PatientLibrary().clsAdmission();
            // The admission's DischargeDate only decides whether the stay has ended; the date
            // shown then comes from g().DcrDate. A patient still admitted gets today's date as the
            // end of the period.
            const QString discharged = adm.DischargeDate.isValid() ? dates::text(dates::parse(g().DcrDate))
                                                                   : dates::text(QDate::currentDate());
            services = dates::text(adm.AdmissionDate) + QStringLiteral("-") + discharged;
        }
        geDoctors->setCellText(1, 6, services);
        return;
    }
    // the fixed grid lies hidden under the specialization grid, which lists every doctor: nothing to tell
    entrygrids::writeDoctorList(geDoctors, list, options().inPatientPlacement, inPatient, IdNum(), options().feeFormat,
                                entrysupport::stayPeriod(dtpAdm, dtpDcr), false);
}

// Writes to the same grid as fillStoredDoctors; LoadInfo runs it second, and only for stored
// claims.
void frmEntryACR::LoadCardiologists() { entrygrids::loadCardiologists(geDoctors, IdNum(), options().feeFormat, false); }
