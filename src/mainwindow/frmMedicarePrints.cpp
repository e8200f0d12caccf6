// Main window: the print commands of the selected claim: Parts III and IV, Claim Form 2, Part V, the
// claim signature form, the statements of account, Claim Forms 1, 3 and 4, the EECL summary and the
// patient ledgers, and the lookups they use.
//
// Every report request names every property its report reads (the report number and its variant
// included), so no value left by an earlier request reaches another report. The modeless reports
// (the insurer summaries and the two ledgers) open in a viewer window of their own.
#include "frmMedicare.h"

#include "Busy.h"
#include "ClaimKey.h"
#include "ClaimPeriod.h"
#include "ClaimsData.h"
#include "Components.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "MainCommands.h"
#include "MainWindowOptions.h"
#include "Messages.h"
#include "PatientsData.h"
#include "ScreenHost.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>

namespace {

const QString kView = QStringLiteral("frmView");

QString employee() { return CurrentUser().EmployeeCode(); }

// A request of report `whatReport` variant `reportType` of the report viewer, with the other values it reads.
QVariantMap report(int whatReport, int reportType, QVariantMap values) {
    values.insert(QStringLiteral("WhatReport"), whatReport);
    values.insert(QStringLiteral("ReportType"), reportType);
    return values;
}

// Part V of a claim (report 37): `medicType` "2" the standard form, "3" the blank one, titled with the
// claim's PTB flag; no amounts and no signatory.
QVariantMap partFive(const QString& medicType, const QString& key) {
    return report(37, 0,
                  {{QStringLiteral("MedicType"), medicType},
                   {QStringLiteral("Title"), frmMedicare::GetPTB(key)},
                   {QStringLiteral("IdNum"), key},
                   {QStringLiteral("TotalPF"), QStringLiteral("0")},
                   {QStringLiteral("TotalDeduction"), QStringLiteral("0")},
                   {QStringLiteral("Signatory"), QString()},
                   {QStringLiteral("OffCap"), QString()}});
}

// The status line for as long as a command runs, without the hourglass.
struct StatusLine {
    explicit StatusLine(const QString& text) { ui::setStatus(text); }
    ~StatusLine() { ui::setStatus(QString()); }
    StatusLine(const StatusLine&) = delete;
    StatusLine& operator=(const StatusLine&) = delete;
};

// What Parts III and IV print besides the claim: the saved totals, the hospital number and the room.
struct Form34Values {
    QString totalDeduction, totalPF, hospNum, roomID;
};

// An amount for Parts III and IV: with separators, the empty text for 0.
QString form34Amount(const db::Recordset& rs, const QString& column) {
    const Money m = rs.money(column);
    return m.isZero() ? QString() : fmt::grouped(m);
}

Form34Values form34Values(const QString& key) {
    Form34Values v;
    db::Connection& c = db::shared();
    const db::Recordset totals = c.call(QStringLiteral("Medic_GetDeductionAndPF"), {key});
    if (!totals.isEmpty()) {
        v.totalDeduction = form34Amount(totals, QStringLiteral("TotalMedicare"));
        v.totalPF = form34Amount(totals, QStringLiteral("TotalPF"));
    }
    const QString trimmed = claimkey::normalized(key);
    if (const auto room = database::patients::patientRoom(c, trimmed, QStringLiteral("frmMedicare.Form34"))) {
        v.hospNum = room->hospNum;
        v.roomID = room->roomId;
    }
    return v;
}

// The user whose computation the work rows belong to: who saved the claim's computation, else the user.
QString computingUser(const QString& key) {
    const QString saved = mdlMembers::GetActualUserID(key).trimmed();
    return saved.isEmpty() ? employee() : saved;
}

// Pages of Parts III and IV in the all-case-rates format: one per three doctors with a fee, at least one.
int doctorPages(const QString& key) {
    const int doctors = int(std::lround(fmt::readNumber(modLookup::GetDoctorPFPages(key)) * 3.0));
    return std::max(1, (doctors + 2) / 3);
}

}  // namespace

// ---- Parts III and IV

void frmMedicare::mnuNewFormat_Click() { printForm34(true); }
void frmMedicare::mnuOldFormat_Click() { printForm34(false); }

void frmMedicare::printForm34(bool newFormat) {
    const QString key = firstFourKey();
    if (key.isEmpty()) return;
    const QString name = firstFourName();
    ui::Busy busy(QStringLiteral("Gathering Data..."));
    QString user = employee();
    int patientType = 1;
    if (newFormat) {
        user = computingUser(key);
        db::Connection& c = db::shared();
        c.call(QStringLiteral("Medicare..Medic_CreateTempTable"), {key, user});
        c.call(claimkey::isInPatient(key) ? QStringLiteral("Medicare..Medic_AutoComputeCharges")
                                          : QStringLiteral("Medicare..Medic_AutoComputeChargesOP"),
               {key, user});
        patientType = claimkey::isInPatient(key) ? 1 : 2;
    } else if (ssTabMed->currentIndex() == 3 && optInOut[1]->isChecked()) {
        patientType = 2;
    }
    comp::ClaimChargesRecord& charges = ClaimLibrary().ClaimCharges();
    charges.PrepareActualCharges(key, user);
    if (!charges.LoadActualCharges(key, user, patientType)) return;
    ui::setStatus(QStringLiteral("Generating Report"));
    const Form34Values v = form34Values(key);
    QVariantMap values{{QStringLiteral("UserID"), user},
                       {QStringLiteral("IdNum"), key},
                       {QStringLiteral("PatientName"), name},
                       {QStringLiteral("TotalDeduction"), v.totalDeduction},
                       {QStringLiteral("TotalPF"), v.totalPF}};
    if (newFormat && mainwindow::mainWindowOptions().newPartsOnSecondViewer) {
        ui::screens().open(QStringLiteral("frmView2"), report(26, 0, values));
        return;
    }
    values.insert(QStringLiteral("HospNum"), v.hospNum);
    values.insert(QStringLiteral("RoomID"), v.roomID);
    ui::screens().open(kView, report(newFormat ? 2 : 8, 0, values));
}

namespace {

// Parts III and IV of one claim in the all-case-rates format, a page per three doctors with a fee.
void printACRFormat(const QString& key, const QString& name) {
    const int pages = doctorPages(key);
    ui::Busy busy(QStringLiteral("Gathering Data..."));
    const QString user = computingUser(key);
    comp::ClaimChargesRecord& charges = ClaimLibrary().ClaimCharges();
    charges.PrepareActualCharges(key, user);
    if (!charges.LoadActualCharges(key, user, claimkey::isInPatient(key) ? 1 : 2)) return;
    ui::setStatus(QStringLiteral("Generating Report"));
    const Form34Values v = form34Values(key);
    for (int k = 1; k <= pages; ++k)
        ui::screens().open(kView, report(73, 0,
                                         {{QStringLiteral("UserID"), user},
                                          {QStringLiteral("IdNum"), key},
                                          {QStringLiteral("PatientName"), name},
                                          {QStringLiteral("TotalDeduction"), v.totalDeduction},
                                          {QStringLiteral("TotalPF"), v.totalPF},
                                          {QStringLiteral("HospNum"), v.hospNum},
                                          {QStringLiteral("RoomID"), v.roomID},
                                          {QStringLiteral("DocCount1"), 3 * k - 2},
                                          {QStringLiteral("DocCount2"), 3 * k - 1},
                                          {QStringLiteral("DocCount3"), 3 * k}}));
}

}  // namespace

void frmMedicare::mnuACRFormat_Click() {
    const QString key = firstFourKey();
    if (key.isEmpty()) return;
    printACRFormat(key, firstFourName());
}

namespace mainwindow {

void installClaimPrintouts(QTabWidget* pages) {
    // a Claim Form 2 print goes on to Parts III and IV of the claim it printed, except while the main
    // window shows the Posted page (its own Claim Form 2 prints among them)
    core::claimForm2Printing().PrintACRPartsIIIandIV = [pages = QPointer<QTabWidget>(pages)](const QString& key) {
        if (pages && pages->currentIndex() == 4) return;
        printACRFormat(key.trimmed(), mdlMembers::GetPatientFullName(key.trimmed()));
    };
}

}  // namespace mainwindow

// ---- Claim Form 2

void frmMedicare::mnuPPFNew_Click() { printClaimForm2(4, QStringLiteral("Generating Form II (Pre-printed)...")); }

// The Claim Form 2 prints of the Posted list: the claim opened in the claim store with at least five
// diagnosis lines, printed, and the print registered under the claim's key.
void frmMedicare::printClaimForm2(int formatType, const QString& status) {
    if (ssTabMed->currentIndex() != 4) return;
    const QString key = cell(flexMSHList[4], 4);
    if (!ClaimLibrary().OpenClaim(key)) return;
    comp::ClaimDiagnosisList& diagnoses = ClaimLibrary().ClaimDiagnoses().ClaimDiagnosisList();
    for (int n = diagnoses.Count() + 1; n <= 5; ++n) diagnoses.Add(n, QString(), QString());
    const StatusLine line(status);
    if (const auto& print = mainwindow::claimForm2Printing().PrintClaimForm2) print(key.trimmed(), formatType, false);
    ClaimLibrary().RegisterClaimPrint(key.trimmed(), employee());
}

// ---- Part V, Parts IV and V, claim signature form

void frmMedicare::mnuPart4and5_Click() {
    const comp::ClaimSignatoryRecord& signatory = ClaimLibrary().ClaimSignatory();
    ui::screens().open(kView, report(37, 0,
                                     {{QStringLiteral("MedicType"), QStringLiteral("5")},
                                      {QStringLiteral("IdNum"), g().CurrentIDNum},
                                      {QStringLiteral("Signatory"), signatory.SignatoryName().toUpper()},
                                      {QStringLiteral("OffCap"), signatory.SignatoryCapacity()},
                                      {QStringLiteral("Title"), QString()},
                                      {QStringLiteral("TotalPF"), QStringLiteral("0")},
                                      {QStringLiteral("TotalDeduction"), QStringLiteral("0")}}));
}

void frmMedicare::mnuPartVStandard_Click() {
    g().CurrentIDNum = GetIDNUM();
    // a claim without an admission date belongs to no period: nothing is printed
    const QDate admitted = mdlMembers::GetAdmissionDate(g().CurrentIDNum);
    if (!admitted.isValid()) return;
    if (claimperiod::newForms(admitted)) {
        const StatusLine line(QStringLiteral("Generating Blank Part 4 And 5..."));
        if (g().IsAllowSeparatePart45)
            ui::screens().open(QStringLiteral("frmView2"), {{QStringLiteral("WhatReport"), 3}});
        else if (const auto& blank = mainwindow::claimForm2Printing().PrintBlankForm)
            blank(4);
        return;
    }
    if (g().CurrentIDNum.isEmpty() || !mainwindow::mainWindowOptions().olderBlankPartFive) return;
    ui::screens().open(kView, partFive(QStringLiteral("2"), g().CurrentIDNum));
}

void frmMedicare::mnuPartVBlank_Click() {
    if (claimperiod::newForms(g().ServerDate.date())) {
        ui::screens().open(QStringLiteral("frmView2"), {{QStringLiteral("WhatReport"), 3}});
        return;
    }
    if (!mainwindow::mainWindowOptions().olderBlankPartFive) return;
    ui::screens().open(kView, partFive(QStringLiteral("3"), g().CurrentIDNum));
}

// The template prints the doctors' places of the first page, as the complete form's first page does.
void frmMedicare::mnu_CSFBlank_Click() {
    ui::screens().open(kView, report(85, 1,
                                     {{QStringLiteral("UserID"), QString()},
                                      {QStringLiteral("IdNum"), firstFourKey()},
                                      {QStringLiteral("SignatoryID"), QString()},
                                      {QStringLiteral("DocCount1"), 1},
                                      {QStringLiteral("DocCount2"), 2},
                                      {QStringLiteral("DocCount3"), 3}}));
}

void frmMedicare::mnu_CSFComplete_Click() {
    ui::screens().open(QStringLiteral("frmLoadSignatory"), {{QStringLiteral("TempIDNum"), firstFourKey()},
                                                            {QStringLiteral("UserID"), employee()},
                                                            {QStringLiteral("ReportType"), 2}});
}

// ---- statements of account

void frmMedicare::printStatement(int reportType) {
    const QString key = GetIDNUM();
    if (key.isEmpty()) return;
    ui::Busy busy(QStringLiteral("Generating Report"));
    ui::screens().open(kView, report(58, reportType, {{QStringLiteral("IdNum"), key}}));
}

void frmMedicare::printPhicSummary(int reportType) {
    const QString key = GetIDNUM();
    if (key.isEmpty()) return;
    ui::screens().openSeparate(kView, report(58, reportType, {{QStringLiteral("IdNum"), key}}));
}

// The statement of the user's charges work rows; the rows exist only while its viewer is open.
void frmMedicare::PrintStatementOfAccount() {
    const QString key = firstFourKey();
    if (key.isEmpty()) return;
    ui::Busy busy(QStringLiteral("Gathering Data..."));
    db::Connection& c = db::shared();
    const QString user = employee();
    const auto clear = [&] { c.call(QStringLiteral("Medic_ChargesClearTable"), {key, user}); };
    clear();
    try {
        c.call(claimkey::isInPatient(key) ? QStringLiteral("Medic_ChargesPatient")
                                          : QStringLiteral("Medic_ChargesPatientOP"),
               {key, user});
        ui::setStatus(QStringLiteral("Generating Report"));
        ui::screens().open(kView, report(1, 0, {{QStringLiteral("IdNum"), key}, {QStringLiteral("UserID"), user}}));
    } catch (...) {
        clear();
        throw;
    }
    ui::setStatus(QString());
    clear();
}

// The credit memo of the Computed list's claim, when its row says it has one.
void frmMedicare::cmdPrintCM_Click() {
    ListGrid* grid = flexMSHList[3];
    if (cell(grid, grid->Cols() - 1) != QLatin1String("True")) return;
    ui::screens().open(QStringLiteral("frmView3"),
                       {{QStringLiteral("WhatReport"), 18}, {QStringLiteral("IdNum"), cell(grid, 1)}});
}

// ---- Claim Forms 1, 3 and 4, EECL, ledgers

void frmMedicare::printFormWithName(int whatReport, int reportType) {
    ui::screens().open(kView, report(whatReport, reportType,
                                     {{QStringLiteral("UserID"), QString()},
                                      {QStringLiteral("IdNum"), firstFourKey()},
                                      {QStringLiteral("PatientName"), firstFourName()}}));
}

void frmMedicare::printCF4Page(int page) {
    const QString key = firstFourKey();
    if (!key.isEmpty()) {
        ui::Busy busy(QStringLiteral("Gathering Data..."));
        ui::screens().open(kView,
                           report(90, page, {{QStringLiteral("UserID"), employee()}, {QStringLiteral("IdNum"), key}}));
    }
    ui::setStatus(QString());
}

// Before the forms-implementation date the older form prints through its own window (front and back).
void frmMedicare::printClaimForm3(int reportType) {
    ListGrid* grid = flexMSHList[3];
    const QString key = cell(grid, 1);
    if (key.isEmpty()) return;
    if (claimperiod::newForms(g().ServerDate.date())) {
        ui::screens().open(kView, report(64, reportType, {{QStringLiteral("IdNum"), key.trimmed()}}));
        return;
    }
    // the window's "Date Discharged:" is the confinement's discharge date (the list's column 3 is the
    // date the claim was computed)
    const database::patients::Admission stay =
        database::patients::admission(db::shared(), key.trimmed(), QStringLiteral("frmMedicare.printClaimForm3"));
    ui::screens().open(QStringLiteral("frmClaimForm3"), {{QStringLiteral("IdNum"), key.trimmed()},
                                                         {QStringLiteral("PatientName"), cell(grid, 0).trimmed()},
                                                         {QStringLiteral("DCRDate"), dates::text(stay.discharged)}});
}

void frmMedicare::mnuEECL_Click() {
    const QString key = GetIDNUM();
    if (key.isEmpty()) return;
    ui::Busy busy(QStringLiteral("Generating Report"));
    ui::screens().open(kView, report(96, 0, {{QStringLiteral("IdNum"), key}, {QStringLiteral("UserID"), employee()}}));
}

void frmMedicare::mnuHemoLedger_Click() {
    const QString key = GetIDNUM();
    if (key.isEmpty()) return;
    ui::screens().open(
        QStringLiteral("frmReportOthers"),
        {{QStringLiteral("IdNum"), key}, {QStringLiteral("strtype"), 1}, {QStringLiteral("ReportType"), 29}});
}

// The ledger of the patient's whole history up to today: from the empty date to the server's date.
void frmMedicare::printLedger(int reportType) {
    const QString key = GetIDNUM();
    if (key.isEmpty()) return;
    ui::screens().openSeparate(kView, report(39, reportType,
                                             {{QStringLiteral("IdNum"), key},
                                              {QStringLiteral("StartDate"), dates::emptyDateText()},
                                              {QStringLiteral("EndDate"), dates::text(g().ServerDate.date())}}));
}

// ---- View Patient's Diagnosis, the Claim Form 4 check, the claim lookups

void frmMedicare::mnu_dx_Click() {
    const QString key = firstFourKey();
    ui::screens().open(
        QStringLiteral("frmDiagnosis"),
        {{QStringLiteral("IdNum"), key.isEmpty() ? QStringLiteral("NEW") : key}, {QStringLiteral("OptView"), 0}});
}

void frmMedicare::mnuCF4_Click() {
    const QString key = GetIDNUM();
    if (!key.isEmpty()) SelectedIDNum = key;
    // the claim's own admission date, never one an earlier claim left: a key without an admission row
    // (a direct filing) takes its claim's, and none is none
    g().AdmissionDateValue = QDate();
    modLookup::LoadAdmissionDate(SelectedIDNum);
    if (!g().AdmissionDateValue.isValid()) g().AdmissionDateValue = mdlMembers::GetAdmissionDate(SelectedIDNum);
    modLookup::LoadCF4RequireStartDate();
    const QDate admitted = g().AdmissionDateValue, start = g().CF4RequireStartDate;
    if (admitted.isValid() && start.isValid() && admitted < start)
        ui::msg(QStringLiteral("CF4 is only available for patients admitted on ") + dates::text(start) +
                    QStringLiteral(" onwards."),
                ui::Icon::Information);
}

QString frmMedicare::GetPTB(const QString& idNum) {
    const auto stored = database::computed::caseType(db::shared(), idNum, QStringLiteral("frmMedicare.GetPTB"));
    return stored ? stored->ptb : QString();
}

bool frmMedicare::CheckAdmDate(const QString& idNum) {
    const QString key = claimkey::normalized(idNum);
    if (!claimkey::isInPatient(key))
        return database::patients::hasAdmission(db::shared(), key, QStringLiteral("frmMedicare.CheckAdmDate"));
    const auto stay = database::patients::admissionDates(db::shared(), key, QStringLiteral("frmMedicare.CheckAdmDate"));
    if (!stay) return false;
    const auto [admitted, discharged] = *stay;
    return admitted.isValid() && discharged.isValid() && admitted.daysTo(discharged) <= 1;
}

bool frmMedicare::isTBDotsPatient(const QString& idNum) {
    return database::claims::isTBDots(db::shared(), idNum, QStringLiteral("frmMedicare.isTBDotsPatient"));
}
