// The report dialogs' benchmarks: every report that the general dialog (frmReportOthers), the logbook
// dialogs (frmReportLog, frmReportLogNew, frmReportLogOthers, frmReportLogZUH), the one-day dialog
// (frmDailyReport) and the payment-status dialogs (frmReport, frmReportWPatienttype) open, one row per
// distinct report (viewer, report number, the rows it reads): Generate pressed on the dialog for last month,
// the user's work rows prepared, the report laid out and written to a PDF file, the rows cleared. Beside
// each, its floor: the same work rows written (in one transaction) and cleared by plain statements, the
// report's rows read by the plain statement of the same rows and columns, prepared and kept as the program
// keeps its statements, and drawn as plain text lines on pages into a PDF file. The report types each row
// stands for are in docs/performance.md.
#include "PlainScreen.h"
#include "ReportBenchmarks.h"

#include "ClaimBalance.h"
#include "DbError.h"
#include "Formats.h"
#include "Globals.h"
#include "PersonName.h"
#include "Session.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>

#include <algorithm>

namespace bench {

namespace {

// ---- the floors' statements

// Values a floor's statement binds that only the run knows: last month's first and last moment, the first
// moment after it, the work rows' user; and the values a row gives (the status, the logbook kind ...).
const QString kStart = QStringLiteral("<start>");
const QString kEnd = QStringLiteral("<end>");
const QString kNext = QStringLiteral("<next>");
const QString kUser = QStringLiteral("<user>");
const QString kAgency = QStringLiteral("<agency>");
const QString kType = QStringLiteral("<type>");
const QString kKind = QStringLiteral("<kind>");
const QString kRevenue = QStringLiteral("<revenue>");
const QString kStatus = QStringLiteral("<status>");
/// A value of a row: the value its pick statement answered (a claim, a receipt number).
const QString kPicked = QStringLiteral("<picked>");
/// A value of a row: the name of the first member type (the dialogs' member type list starts on it).
const QString kFirstMemberType = QStringLiteral("<first member type>");

/// The claims as the receivable, denial, refund and ledger lists read them (`{claims}` in a statement): each
/// computed claim with its member type's name, its hospital share, payments and doctors' fees.
const char* const kClaimRows =
    "(SELECT p.IDNum, p.HospNum, {name:p} AS PatientName, p.MemberNumber, p.MemberType, "
    "COALESCE(t.Name, p.MemberType) AS MemberTypeName, p.AdmDate, p.DcrDate, p.TransmittalNum, "
    "p.TransDate, p.DateDenied, p.ReasonDenied, p.RTHDate, p.RTHReason, p.RTHRemarks, "
    "p.TotalRefunded, p.DoctorRefunded, p.VoucherNum, p.RefundDate, p.PaymentDenied, p.isTagRTH, "
    "p.isRefunded, a.AccountNum, COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + "
    "COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) AS HospitalClaim, (SELECT "
    "COALESCE(SUM(y.Amount), 0) FROM Medicare.tbMedPayment y WHERE y.IDNum = p.IDNum) AS "
    "Payments, (SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare.tbMedDoctors d WHERE d.IDNum "
    "= p.IDNum) AS PF FROM Medicare.tbMedPatient p JOIN Medicare.tbMedActual x ON x.IDNum = "
    "p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType LEFT "
    "JOIN Patient_Data.tbPatient a ON a.IDNum = p.IDNum)";

/// One plain statement: its text ("{name:x}" is the name of the person of table alias x, as every list of
/// the program writes it; "{claims}" the rows of kClaimRows; "{paid:p.IDNum}", "{balance:p.IDNum}" ... the
/// program's rule of what a claim asks and what was paid on it, as the report definitions write it) and the
/// values it binds.
struct Read {
    const char* sql = nullptr;
    QVariantList binds;
};

/// The patients still admitted when a month began (the insurer's logbook dialog's "Previous Month" box):
/// the month of today as the dialog opens, last month's once its period is set.
const Read kStillAdmittedThisMonth{
    "SELECT COUNT(*) AS n FROM Patient_Data.tbPatient a WHERE a.AdmDate < ? AND "
    "(a.DcrDate IS NULL OR a.DcrDate >= ?)",
    {kNext, kNext}};
const Read kStillAdmittedLastMonth{
    "SELECT COUNT(*) AS n FROM Patient_Data.tbPatient a WHERE a.AdmDate < ? AND "
    "(a.DcrDate IS NULL OR a.DcrDate >= ?)",
    {kStart, kStart}};

/// PaymentSummary.rpt
const Read kPaymentsOfPeriod{
    "SELECT y.ORNumber, y.APVNum, y.DatePaid, y.IDNum, {name:p} AS PatientName, p.MemberNumber, "
    "p.MemberType, COALESCE(t.Name, p.MemberType) AS MemberTypeName, y.RoomBoardAmt, y.DrugAmt, "
    "y.OthersAmt, y.ORAmt, y.Tax, y.Amount, y.RefundAmount, y.OverPayment, COALESCE(x.MedRoomBoard, 0) + "
    "COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) AS HospitalClaim, "
    "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, "
    "0) - {paid:p.IDNum} AS Balance FROM Medicare.tbMedPayment y JOIN Medicare.tbMedPatient p ON p.IDNum "
    "= y.IDNum LEFT JOIN Medicare.tbMedActual x ON x.IDNum = y.IDNum LEFT JOIN Medicare.tbMedType t ON "
    "CAST(t.Code AS VARCHAR(4)) = p.MemberType WHERE y.DatePaid >= ? AND y.DatePaid <= ? AND (COALESCE(?, "
    "'') IN ('', '0', 'ALL') OR p.MemberType = ?) ORDER BY MemberTypeName, y.DatePaid, y.ORNumber",
    {kStart, kEnd, kType, kType}};

/// ReportPHICPatientsWithClaims_Formated.rpt
const Read kWithClaims{
    "SELECT c.*, c.HospitalClaim - c.Payments AS Balance FROM {claims} c WHERE c.DcrDate >= ? AND "
    "c.DcrDate <= ? AND (COALESCE(?, 0) NOT IN (1, 2) OR (? = 1 AND c.IDNum IN (SELECT i.IDNum "
    "FROM Patient_Data.tbPatient i)) OR (? = 2 AND c.IDNum IN (SELECT o.IDNum FROM "
    "Patient_Data.tbOutPatient o))) ORDER BY c.DcrDate, c.PatientName",
    {kStart, kEnd, 1, 1, 1}};

/// DoctorsPatientWithPhilhealth.rpt
const Read kDoctorsPatients{
    "SELECT d.DocCode, COALESCE(o.DoctorName, d.DocCode) AS DoctorName, p.IDNum, {name:p} AS "
    "PatientName, p.MemberNumber, p.AdmDate, p.DcrDate, d.ServicePerformed, d.ActualPF, "
    "d.MedicarePF FROM Medicare.tbMedDoctors d JOIN Medicare.tbMedPatient p ON p.IDNum = d.IDNum "
    "LEFT JOIN Build_File.tbcoDoctor o ON o.DoctorID = d.DocCode WHERE p.DcrDate >= ? AND "
    "p.DcrDate <= ? ORDER BY DoctorName, p.DcrDate, p.IDNum",
    {kStart, kEnd}};

/// PHICLicensingReport.rpt
const Read kDischargesByMemberType{
    "SELECT COALESCE(t.Name, p.MemberType, 'UNSPECIFIED') AS MemberTypeName, COUNT(*) AS "
    "Discharges, SUM(COALESCE(x.ActualRoomBoard, 0) + COALESCE(x.ActualDrug, 0) + "
    "COALESCE(x.ActualOthers, 0) + COALESCE(x.ActualOR, 0)) AS ActualCharges, "
    "SUM(COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + "
    "COALESCE(x.MedOR, 0)) AS PhilHealth FROM Medicare.tbMedPatient p LEFT JOIN "
    "Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = p.MemberType WHERE p.DcrDate >= ? AND p.DcrDate <= ? GROUP BY COALESCE(t.Name, "
    "p.MemberType, 'UNSPECIFIED') ORDER BY MemberTypeName",
    {kStart, kEnd}};

/// ReportPHICPaymentSummary.rpt
const Read kPhicPaymentSummary{
    "SELECT y.DatePaid, y.ORNumber, y.IDNum, {name:p} AS PatientName, y.RoomBoardAmt, y.DrugAmt, "
    "y.OthersAmt, y.ORAmt, y.Amount FROM Medicare.tbMedPayment y JOIN Medicare.tbMedPatient p ON "
    "p.IDNum = y.IDNum WHERE y.DatePaid >= ? AND y.DatePaid <= ? ORDER BY y.DatePaid, y.ORNumber",
    {kStart, kEnd}};

/// rptQualityObjective.rpt
const Read kQualityObjective{
    "SELECT p.IDNum, {name:p} AS PatientName, p.DcrDate, p.TransmittalNum, p.TransDate, CASE WHEN "
    "p.TransDate IS NULL THEN 'NOT YET TRANSMITTED' ELSE 'TRANSMITTED' END AS Status FROM "
    "Medicare.tbMedPatient p WHERE p.DcrDate >= ? AND p.DcrDate <= ? ORDER BY p.DcrDate, p.IDNum",
    {kStart, kEnd}};

/// UntransmittedClaims.rpt
const Read kUntransmitted{
    "SELECT p.IDNum, {name:p} AS PatientName, p.MemberNumber, p.AdmDate, p.DcrDate FROM "
    "Medicare.tbMedPatient p WHERE p.DcrDate >= ? AND p.DcrDate <= ? AND "
    "COALESCE(p.TransmittalNum, '') = '' ORDER BY p.DcrDate, p.IDNum",
    {kStart, kEnd}};

/// UnPrintedClaims.rpt
const Read kUnprinted{
    "SELECT p.IDNum, {name:p} AS PatientName, p.MemberNumber, p.AdmDate, p.DcrDate FROM "
    "Medicare.tbMedPatient p WHERE p.DcrDate >= ? AND p.DcrDate <= ? AND "
    "COALESCE(p.isForm2Printed, 0) = 0 ORDER BY p.DcrDate, p.IDNum",
    {kStart, kEnd}};

/// PHICLapsingScheduler.rpt
const Read kLapsing{
    "SELECT p.DcrDate, p.IDNum, {name:p} AS PatientName, p.MemberNumber, p.TransmittalNum, "
    "p.TransDate, CASE WHEN p.TransmittalNum IS NULL OR p.TransmittalNum = '' THEN 'NOT "
    "TRANSMITTED' ELSE 'TRANSMITTED' END AS Status, COALESCE(x.MedRoomBoard, 0) + "
    "COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) AS HospitalClaim "
    "FROM Medicare.tbMedPatient p LEFT JOIN Medicare.tbMedActual x ON x.IDNum = p.IDNum WHERE "
    "p.DcrDate >= ? AND p.DcrDate <= ? ORDER BY Status, p.DcrDate, PatientName",
    {kStart, kEnd}};

/// PHICLapsingDetailed.rpt
const Read kLapsingDetailed{
    "SELECT p.IDNum, {name:p} AS PatientName, p.MemberNumber, p.AdmDate, p.DcrDate, "
    "p.TransmittalNum, p.TransDate FROM Medicare.tbMedPatient p WHERE p.DcrDate >= ? AND "
    "p.DcrDate <= ? ORDER BY p.DcrDate, p.IDNum",
    {kStart, kEnd}};

/// PaymentSummaryReport.rpt
const Read kPaymentsByMemberType{
    "SELECT COALESCE(t.Name, p.MemberType) AS MemberType, y.DatePaid, y.ORNumber, y.IDNum, "
    "{name:p} AS PatientName, y.RoomBoardAmt, y.DrugAmt, y.OthersAmt, y.ORAmt, y.Amount FROM "
    "Medicare.tbMedPayment y JOIN Medicare.tbMedPatient p ON p.IDNum = y.IDNum LEFT JOIN "
    "Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = TRIM(p.MemberType) WHERE y.DatePaid >= "
    "? AND y.DatePaid <= ? ORDER BY MemberType, y.DatePaid, y.ORNumber",
    {kStart, kEnd}};

/// PaymentSummaryReportForDoctors.rpt
const Read kDoctorsPayments{
    "SELECT COALESCE(d.DoctorName, x.DocCode) AS DoctorName, x.DatePaid, x.OrNumber, x.IDNum, "
    "{name:p} AS PatientName, x.Payment, x.WTax, x.Net FROM Medicare.tbMedDoctors x JOIN "
    "Medicare.tbMedPatient p ON p.IDNum = x.IDNum LEFT JOIN Build_File.tbcoDoctor d ON d.DoctorID "
    "= x.DocCode WHERE x.DatePaid >= ? AND x.DatePaid <= ? AND COALESCE(x.Payment, 0) <> 0 ORDER "
    "BY DoctorName, x.DatePaid",
    {kStart, kEnd}};

/// PaymentSummaryReportForDoctorsAll.rpt
const Read kDoctorsPaymentTotals{
    "SELECT COALESCE(d.DoctorName, x.DocCode) AS DoctorName, x.DocCode, COUNT(*) AS Claims, "
    "SUM(x.ActualPF) AS ActualPF, SUM(x.MedicarePF) AS MedicarePF, SUM(x.Payment) AS Payment, "
    "SUM(x.WTax) AS WTax, SUM(x.Net) AS Net FROM Medicare.tbMedDoctors x JOIN "
    "Medicare.tbMedPatient p ON p.IDNum = x.IDNum LEFT JOIN Build_File.tbcoDoctor d ON d.DoctorID "
    "= x.DocCode WHERE x.DatePaid >= ? AND x.DatePaid <= ? GROUP BY COALESCE(d.DoctorName, "
    "x.DocCode), x.DocCode ORDER BY DoctorName",
    {kStart, kEnd}};

/// NotYetTransmitted.rpt
const Read kNotYetTransmitted{
    "SELECT p.IDNum, {name:p} AS PatientName, p.MemberNumber, COALESCE(t.Name, p.MemberType) AS "
    "MemberType, p.AdmDate, p.DcrDate FROM Medicare.tbMedPatient p LEFT JOIN Medicare.tbMedType t "
    "ON CAST(t.Code AS VARCHAR(4)) = TRIM(p.MemberType) WHERE COALESCE(p.TransmittalNum, '') = '' "
    "AND p.DcrDate >= ? AND p.DcrDate <= ? ORDER BY p.DcrDate, p.IDNum",
    {kStart, kEnd}};

/// NotYetTransmitted_byDoctor.rpt
const Read kNotYetTransmittedByDoctor{
    "SELECT COALESCE(d.DoctorName, x.DocCode, '(no doctor)') AS DoctorName, p.IDNum, {name:p} AS "
    "PatientName, p.AdmDate, p.DcrDate FROM Medicare.tbMedPatient p LEFT JOIN "
    "Medicare.tbMedDoctors x ON x.IDNum = p.IDNum AND x.DocType = '1' LEFT JOIN "
    "Build_File.tbcoDoctor d ON d.DoctorID = x.DocCode WHERE COALESCE(p.TransmittalNum, '') = '' "
    "AND p.DcrDate >= ? AND p.DcrDate <= ? ORDER BY DoctorName, p.DcrDate",
    {kStart, kEnd}};

/// MedicareClaimsClassification.rpt
const Read kClassification{
    "SELECT COALESCE(t.Name, p.MemberType) AS MemberType, COUNT(*) AS Claims, SUM(CASE WHEN "
    "COALESCE(TRIM(p.IDNum), '') NOT LIKE '%B' THEN 1 ELSE 0 END) AS InPatients, SUM(CASE WHEN "
    "COALESCE(TRIM(p.IDNum), '') NOT LIKE '%B' THEN 0 ELSE 1 END) AS OutPatients, "
    "SUM(COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + "
    "COALESCE(a.MedOR, 0)) AS HospitalShare FROM Medicare.tbMedPatient p LEFT JOIN "
    "Medicare.tbMedActual a ON a.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = TRIM(p.MemberType) WHERE p.DcrDate >= ? AND p.DcrDate <= ? GROUP BY "
    "COALESCE(t.Name, p.MemberType) ORDER BY MemberType",
    {kStart, kEnd}};

/// MonthlyPHICReport.rpt
const Read kMonthlyPhic{
    "SELECT p.IDNum AS C1, {name:p} AS C2, COALESCE(t.Name, p.MemberType) AS C3, p.DcrDate AS C4, "
    "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + "
    "COALESCE(x.MedOR, 0) AS A1, (SELECT COALESCE(SUM(y.Amount), 0) FROM Medicare.tbMedPayment y "
    "WHERE y.IDNum = p.IDNum) AS A2, COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + "
    "COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) - (SELECT COALESCE(SUM(y.Amount), 0) FROM "
    "Medicare.tbMedPayment y WHERE y.IDNum = p.IDNum) AS A3 FROM Medicare.tbMedPatient p JOIN "
    "Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = p.MemberType WHERE p.DcrDate >= ? AND p.DcrDate <= ? ORDER BY p.DcrDate, "
    "p.IDNum",
    {kStart, kEnd}};

/// UnreceivedClaims.rpt
const Read kUnreceived{
    "SELECT p.IDNum AS C1, {name:p} AS C2, p.TransmittalNum AS C3, p.TransDate AS C4, "
    "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + "
    "COALESCE(x.MedOR, 0) AS A1, NULL AS A2, NULL AS A3 FROM Medicare.tbMedPatient p JOIN "
    "Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = p.MemberType WHERE p.TransDate >= ? AND p.TransDate <= ? AND p.PHICReceived IS "
    "NULL ORDER BY p.TransDate, p.IDNum",
    {kStart, kEnd}};

/// PFCollectionPackage.rpt
const Read kDoctorsCollections{
    "SELECT d.IDNum AS C1, COALESCE(o.DoctorName, d.DocCode) AS C2, d.OrNumber AS C3, d.DatePaid "
    "AS C4, d.Payment AS A1, d.WTax AS A2, d.Net AS A3 FROM Medicare.tbMedDoctors d JOIN "
    "Medicare.tbMedPatient p ON p.IDNum = d.IDNum LEFT JOIN Build_File.tbcoDoctor o ON o.DoctorID "
    "= d.DocCode LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType "
    "WHERE d.DatePaid >= ? AND d.DatePaid <= ? ORDER BY d.DatePaid, d.IDNum",
    {kStart, kEnd}};

/// PaymentSummaryReportForDoctorsHemo.rpt
const Read kHemoMachineFees{
    "SELECT d.IDNum AS C1, COALESCE(o.DoctorName, d.DocCode) AS C2, d.OrNumber AS C3, d.DatePaid "
    "AS C4, d.Payment AS A1, d.WTax AS A2, d.Net AS A3 FROM Medicare.tbMedDoctors d JOIN "
    "Medicare.tbMedPatient p ON p.IDNum = d.IDNum LEFT JOIN Build_File.tbcoDoctor o ON o.DoctorID "
    "= d.DocCode LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType "
    "WHERE d.DatePaid >= ? AND d.DatePaid <= ? AND p.IDNum LIKE '%B' ORDER BY d.DatePaid, d.IDNum",
    {kStart, kEnd}};

/// ReportRefundablePatient.rpt
const Read kRefundable{
    "SELECT y.IDNum AS C1, {name:p} AS C2, y.ORNumber AS C3, y.DatePaid AS C4, y.Amount AS A1, "
    "y.RefundAmount AS A2, NULL AS A3 FROM Medicare.tbMedPayment y JOIN Medicare.tbMedPatient p "
    "ON p.IDNum = y.IDNum LEFT JOIN Medicare.tbMedActual x ON x.IDNum = y.IDNum LEFT JOIN "
    "Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType WHERE y.DatePaid >= ? AND "
    "y.DatePaid <= ? AND COALESCE(y.RefundAmount, 0) <> 0 ORDER BY y.DatePaid, y.IDNum",
    {kStart, kEnd}};

/// ListofOverpayment.rpt
const Read kOverpayments{
    "SELECT p.IDNum AS C1, {name:p} AS C2, COALESCE(t.Name, p.MemberType) AS C3, p.DcrDate AS C4, "
    "{paid:p.IDNum} AS A1, ROUND((SELECT COALESCE(SUM(r.RefundAmount), 0) FROM Medicare.tbMedPayment r "
    "WHERE r.IDNum = p.IDNum), 2) AS A2, -{balance:p.IDNum} AS A3 FROM Medicare.tbMedPatient p JOIN "
    "Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = p.MemberType WHERE p.IDNum IN (SELECT y.IDNum FROM Medicare.tbMedPayment y WHERE "
    "y.DatePaid >= ? AND y.DatePaid <= ?) AND {balance:p.IDNum} < 0 ORDER BY p.DcrDate, p.IDNum",
    {kStart, kEnd}};

/// Transmittal_Reprint.rpt
const Read kReprint{
    "SELECT p.TransmittalNum, p.TransDate, p.IDNum, {name:p} AS PatientName, p.MemberNumber, "
    "p.TrackingNumber, p.DcrDate FROM Medicare.tbMedPatient p WHERE COALESCE(p.TransmittalNum, "
    "'') <> '' AND p.TransDate >= ? AND p.TransDate <= ? AND TRIM(COALESCE(p.MemberType, '')) = "
    "TRIM(?) AND (? = 'C' OR (? = 'B' AND TRIM(p.IDNum) LIKE '%B') OR (? = 'A' AND "
    "COALESCE(TRIM(p.IDNum), '') NOT LIKE '%B')) ORDER BY p.TransmittalNum, p.IDNum",
    {kStart, kEnd, QStringLiteral("1"), QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("C")}};

/// NotYetTransmittedDirectFiler.rpt
const Read kDirectFilers{
    "SELECT p.IDNum AS C1, {name:p} AS C2, p.MemberNumber AS C3, p.DcrDate AS C4, "
    "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + "
    "COALESCE(x.MedOR, 0) AS A1, NULL AS A2, NULL AS A3 FROM Medicare.tbMedPatient p JOIN "
    "Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = p.MemberType WHERE p.DcrDate >= ? AND p.DcrDate <= ? AND "
    "COALESCE(p.TransmittalNum, '') = '' AND COALESCE(p.DirectIdnum, '') <> '' ORDER BY "
    "p.DcrDate, p.IDNum",
    {kStart, kEnd}};

/// CMReport.rpt
const Read kCreditMemos{
    "SELECT p.IDNum AS C1, {name:p} AS C2, m.CMNumber AS C3, p.DcrDate AS C4, "
    "COALESCE(m.CMRoomBoard, 0) + COALESCE(m.CMDrug, 0) + COALESCE(m.CMOthers, 0) + "
    "COALESCE(m.CMOR, 0) AS A1, NULL AS A2, NULL AS A3 FROM Medicare.tbMedCM m JOIN "
    "Medicare.tbMedPatient p ON p.IDNum = m.IDNum WHERE p.DcrDate >= ? AND p.DcrDate <= ? ORDER "
    "BY p.DcrDate, p.IDNum",
    {kStart, kEnd}};

/// ReportDeductionsAndPayment.rpt
const Read kDeductionsAndPayments{
    "SELECT p.IDNum AS C1, {name:p} AS C2, COALESCE(t.Name, p.MemberType) AS C3, p.DcrDate AS C4, "
    "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + "
    "COALESCE(x.MedOR, 0) AS A1, (SELECT COALESCE(SUM(y.Amount), 0) FROM Medicare.tbMedPayment y "
    "WHERE y.IDNum = p.IDNum) AS A2, COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + "
    "COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) - (SELECT COALESCE(SUM(y.Amount), 0) FROM "
    "Medicare.tbMedPayment y WHERE y.IDNum = p.IDNum) AS A3 FROM Medicare.tbMedPatient p JOIN "
    "Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = p.MemberType WHERE p.DcrDate >= ? AND p.DcrDate <= ? ORDER BY p.DcrDate, "
    "p.IDNum",
    {kStart, kEnd}};

/// ReportOnAdjustment.rpt
const Read kAdjustments{
    "SELECT y.IDNum AS C1, {name:p} AS C2, y.ORNumber AS C3, y.DatePaid AS C4, "
    "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + "
    "COALESCE(x.MedOR, 0) AS A1, y.Amount AS A2, COALESCE(x.MedRoomBoard, 0) + "
    "COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) - y.Amount AS A3 "
    "FROM Medicare.tbMedPayment y JOIN Medicare.tbMedPatient p ON p.IDNum = y.IDNum LEFT JOIN "
    "Medicare.tbMedActual x ON x.IDNum = y.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = p.MemberType WHERE y.DatePaid >= ? AND y.DatePaid <= ? AND y.Amount <> "
    "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + "
    "COALESCE(x.MedOR, 0) ORDER BY y.DatePaid, y.IDNum",
    {kStart, kEnd}};

/// OR_Report.rpt
const Read kOperatingRoom{
    "SELECT p.IDNum AS C1, {name:p} AS C2, COALESCE(t.Name, p.MemberType) AS C3, p.DcrDate AS C4, "
    "x.ActualOR AS A1, x.MedOR AS A2, NULL AS A3 FROM Medicare.tbMedPatient p JOIN "
    "Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = p.MemberType WHERE p.DcrDate >= ? AND p.DcrDate <= ? AND COALESCE(x.ActualOR, "
    "0) <> 0 ORDER BY p.DcrDate, p.IDNum",
    {kStart, kEnd}};

/// Membership.rpt
const Read kMembership{
    "SELECT p.IDNum AS C1, {name:p} AS C2, p.MemberNumber AS C3, p.DcrDate AS C4, "
    "COALESCE(x.ActualRoomBoard, 0) + COALESCE(x.ActualDrug, 0) + COALESCE(x.ActualOthers, 0) + "
    "COALESCE(x.ActualOR, 0) AS A1, COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + "
    "COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) AS A2, NULL AS A3, COALESCE(t.Name, "
    "p.MemberType) AS G FROM Medicare.tbMedPatient p JOIN Medicare.tbMedActual x ON x.IDNum = "
    "p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType WHERE "
    "p.DcrDate >= ? AND p.DcrDate <= ? AND ((COALESCE(?, '') = '1' AND p.IDNum NOT LIKE '%B') OR "
    "(COALESCE(?, '') = '2' AND p.IDNum LIKE '%B') OR COALESCE(?, '') NOT IN ('1', '2')) ORDER BY "
    "G, p.DcrDate, p.IDNum",
    {kStart, kEnd, kType, kType, kType}};

/// MembershipSumm.rpt
const Read kMembershipSummary{
    "SELECT COALESCE(t.Name, p.MemberType) AS C1, NULL AS C2, CAST(COUNT(*) AS VARCHAR(10)) AS "
    "C3, NULL AS C4, SUM(COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + "
    "COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0)) AS A1, NULL AS A2, NULL AS A3 FROM "
    "Medicare.tbMedPatient p JOIN Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN "
    "Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType WHERE p.DcrDate >= ? AND "
    "p.DcrDate <= ? AND ((COALESCE(?, '') = '1' AND p.IDNum NOT LIKE '%B') OR (COALESCE(?, '') = "
    "'2' AND p.IDNum LIKE '%B') OR COALESCE(?, '') NOT IN ('1', '2')) GROUP BY COALESCE(t.Name, "
    "p.MemberType) ORDER BY C1",
    {kStart, kEnd, kType, kType, kType}};

/// PaymentsPerAPVPosted.rpt
const Read kPaymentsPerVoucher{
    "SELECT y.IDNum AS C1, {name:p} AS C2, y.ORNumber AS C3, y.DatePaid AS C4, y.Amount AS A1, "
    "y.Tax AS A2, NULL AS A3, y.APVNum AS G FROM Medicare.tbMedPayment y JOIN "
    "Medicare.tbMedPatient p ON p.IDNum = y.IDNum LEFT JOIN Medicare.tbMedActual x ON x.IDNum = "
    "y.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType WHERE "
    "y.DatePaid >= ? AND y.DatePaid <= ? AND COALESCE(y.APVNum, '') <> '' ORDER BY G, y.DatePaid, "
    "y.IDNum",
    {kStart, kEnd}};

/// ListOfPatientsPerAvailment.rpt
const Read kPerAvailment{
    "SELECT p.IDNum AS C1, {name:p} AS C2, x.PatientType AS C3, p.DcrDate AS C4, "
    "COALESCE(x.ActualRoomBoard, 0) + COALESCE(x.ActualDrug, 0) + COALESCE(x.ActualOthers, 0) + "
    "COALESCE(x.ActualOR, 0) AS A1, COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + "
    "COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) AS A2, NULL AS A3 FROM Medicare.tbMedPatient "
    "p JOIN Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON "
    "CAST(t.Code AS VARCHAR(4)) = p.MemberType WHERE p.DcrDate >= ? AND p.DcrDate <= ? AND "
    "(COALESCE(?, '') IN ('', '0') OR x.PatientType = ?) ORDER BY p.DcrDate, p.IDNum",
    {kStart, kEnd, QStringLiteral("0"), QStringLiteral("0")}};

/// PHICLogbook_Admission.rpt
const Read kAdmissionLogbook{
    "SELECT a.IDNum, a.HospNum, {name:m} AS PatientName, a.AdmDate, a.DcrDate, a.RoomID AS "
    "Location, COALESCE(p.MemberNumber, '') AS MemberNumber, CASE WHEN p.IDNum IS NULL THEN "
    "'NON-PHIC' ELSE 'PHIC' END AS Coverage FROM Patient_Data.tbPatient a LEFT JOIN "
    "Patient_Data.tbMaster m ON m.HospNum = a.HospNum LEFT JOIN Medicare.tbMedPatient p ON "
    "p.IDNum = a.IDNum WHERE a.AdmDate >= ? AND a.AdmDate <= ? ORDER BY a.AdmDate, a.IDNum",
    {kStart, kEnd}};

/// PHICLogbook_EmergencyRoom.rpt
const Read kEmergencyLogbook{
    "SELECT a.IDNum, a.HospNum, {name:m} AS PatientName, a.AdmDate, a.DcrDate, a.ERNum AS "
    "Location, COALESCE(p.MemberNumber, '') AS MemberNumber, CASE WHEN p.IDNum IS NULL THEN "
    "'NON-PHIC' ELSE 'PHIC' END AS Coverage FROM Patient_Data.tbOutPatient a LEFT JOIN "
    "Patient_Data.tbMaster m ON m.HospNum = a.HospNum LEFT JOIN Medicare.tbMedPatient p ON "
    "p.IDNum = a.IDNum WHERE a.ERNum IS NOT NULL AND a.ERNum <> '' AND a.AdmDate >= ? AND "
    "a.AdmDate <= ? ORDER BY a.AdmDate, a.IDNum",
    {kStart, kEnd}};

/// DailyAdmissionLogbook.rpt
const Read kDailyAdmissions{
    "SELECT a.IDNum, a.HospNum, {name:m} AS PatientName, a.AdmDate, a.DcrDate, a.RoomID AS "
    "Location, COALESCE(p.MemberNumber, '') AS MemberNumber, CASE WHEN p.IDNum IS NULL THEN "
    "'NON-PHIC' ELSE 'PHIC' END AS Coverage, CAST(CAST(? AS NUMERIC) AS INTEGER) + ROW_NUMBER() "
    "OVER (ORDER BY a.AdmDate, a.IDNum) AS CaseNo FROM Patient_Data.tbPatient a LEFT JOIN "
    "Patient_Data.tbMaster m ON m.HospNum = a.HospNum LEFT JOIN Medicare.tbMedPatient p ON "
    "p.IDNum = a.IDNum WHERE a.AdmDate >= ? AND a.AdmDate <= ? ORDER BY a.AdmDate, a.IDNum",
    {0, kStart, kEnd}};

/// MedicDailyReportsLogbook_Laboratory.rpt
const Read kSectionLogbook{
    "SELECT CAST(? AS INTEGER) + ROW_NUMBER() OVER (ORDER BY l.TransDate, l.IDNum, l.ItemID) AS "
    "CaseNo, l.TransDate, l.IDNum, l.PatientName, l.ItemID, l.Quantity, l.Amount FROM (SELECT "
    "b.IDNum, {name:p} AS PatientName, p.DcrDate AS TransDate, b.ItemID, b.Quantity, b.Amount "
    "FROM Billing.tbBillDailyBill b JOIN Medicare.tbMedPatient p ON p.IDNum = b.IDNum WHERE "
    "CAST(? AS INTEGER) = 1 AND b.RevenueID = ? AND p.DcrDate >= ? AND p.DcrDate <= ? UNION ALL "
    "SELECT b.IDNum, {name:m}, b.TransDate, b.ItemID, b.Quantity, b.Amount FROM "
    "Billing.tbBillOPDailyOut b JOIN Patient_Data.tbOutPatient o ON o.IDNum = b.IDNum LEFT JOIN "
    "Patient_Data.tbMaster m ON m.HospNum = o.HospNum WHERE CAST(? AS INTEGER) <> 1 AND "
    "b.RevenueID = ? AND b.TransDate >= ? AND b.TransDate <= ?) l ORDER BY CaseNo",
    {0, 1, QStringLiteral("LB"), kStart, kEnd, 1, QStringLiteral("LB"), kStart, kEnd}};

/// PaymentDenied.rpt
const Read kDeniedClaims{
    "SELECT c.*, c.HospitalClaim - c.Payments AS Balance FROM {claims} c WHERE c.PaymentDenied = "
    "1 AND c.DateDenied >= ? AND c.DateDenied <= ? AND (COALESCE(?, '') IN ('', '0', 'ALL') OR "
    "c.MemberType = ?) ORDER BY c.MemberTypeName, c.DcrDate, c.PatientName",
    {kStart, kEnd, QStringLiteral("1"), QStringLiteral("1")}};

/// PaymentRefund.rpt
const Read kRefundedClaims{
    "SELECT c.*, c.HospitalClaim - c.Payments AS Balance FROM {claims} c WHERE c.isRefunded = 1 "
    "AND c.RefundDate >= ? AND c.RefundDate <= ? AND (COALESCE(?, '') IN ('', '0', 'ALL') OR "
    "c.MemberType = ?) ORDER BY c.MemberTypeName, c.DcrDate, c.PatientName",
    {kStart, kEnd, QStringLiteral("1"), QStringLiteral("1")}};

/// Dailymedicarereceivable.rpt
const Read kReceivable{
    "SELECT c.*, c.HospitalClaim - c.Payments AS Balance FROM (SELECT p.IDNum, p.HospNum, {name:p} AS "
    "PatientName, p.MemberNumber, p.MemberType, COALESCE(t.Name, p.MemberType) AS MemberTypeName, "
    "p.AdmDate, p.DcrDate, p.TransmittalNum, p.TransDate, p.DateDenied, p.ReasonDenied, p.RTHDate, "
    "p.RTHReason, p.RTHRemarks, p.TotalRefunded, p.DoctorRefunded, p.VoucherNum, p.RefundDate, "
    "p.PaymentDenied, p.isTagRTH, p.isRefunded, a.AccountNum, COALESCE(x.MedRoomBoard, 0) + "
    "COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) AS HospitalClaim, "
    "{paid:p.IDNum} AS Payments, (SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare.tbMedDoctors d "
    "WHERE d.IDNum = p.IDNum) AS PF FROM Medicare.tbMedPatient p JOIN Medicare.tbMedActual x ON x.IDNum = "
    "p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType LEFT JOIN "
    "Patient_Data.tbPatient a ON a.IDNum = p.IDNum) c WHERE c.DcrDate >= ? AND c.DcrDate <= ? AND "
    "(COALESCE(?, '') IN ('', '0', 'ALL') OR c.MemberType = ?) ORDER BY c.MemberTypeName, c.DcrDate, "
    "c.PatientName",
    {kStart, kEnd, QStringLiteral("1"), QStringLiteral("1")}};

/// General_Ledger.rpt
const Read kLedger{
    "SELECT c.*, c.HospitalClaim - c.Payments AS Balance FROM (SELECT p.IDNum, p.HospNum, {name:p} AS "
    "PatientName, p.MemberNumber, p.MemberType, COALESCE(t.Name, p.MemberType) AS MemberTypeName, "
    "p.AdmDate, p.DcrDate, p.TransmittalNum, p.TransDate, p.DateDenied, p.ReasonDenied, p.RTHDate, "
    "p.RTHReason, p.RTHRemarks, p.TotalRefunded, p.DoctorRefunded, p.VoucherNum, p.RefundDate, "
    "p.PaymentDenied, p.isTagRTH, p.isRefunded, a.AccountNum, COALESCE(x.MedRoomBoard, 0) + "
    "COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) AS HospitalClaim, "
    "{paid:p.IDNum} AS Payments, (SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare.tbMedDoctors d "
    "WHERE d.IDNum = p.IDNum) AS PF FROM Medicare.tbMedPatient p JOIN Medicare.tbMedActual x ON x.IDNum = "
    "p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType LEFT JOIN "
    "Patient_Data.tbPatient a ON a.IDNum = p.IDNum) c WHERE c.DcrDate >= ? AND c.DcrDate <= ? AND "
    "(COALESCE(?, '') IN ('', '0', 'ALL') OR c.MemberType = ?) ORDER BY c.DcrDate, c.PatientName",
    {kStart, kEnd, QStringLiteral("1"), QStringLiteral("1")}};

/// DoctorsReceivable.rpt
const Read kDoctorsReceivable{
    "SELECT d.DocCode, COALESCE(o.DoctorName, d.DocCode) AS DoctorName, c.IDNum, c.PatientName, "
    "c.DcrDate, c.MemberTypeName, ROUND(COALESCE(d.MedicarePF, 0), 2) AS MedicarePF, "
    "ROUND(COALESCE(d.Payment, 0), 2) AS Paid, {feebalance:d} AS Balance FROM (SELECT p.IDNum, p.HospNum, "
    "{name:p} AS PatientName, p.MemberNumber, p.MemberType, COALESCE(t.Name, p.MemberType) AS "
    "MemberTypeName, p.AdmDate, p.DcrDate, p.TransmittalNum, p.TransDate, p.DateDenied, p.ReasonDenied, "
    "p.RTHDate, p.RTHReason, p.RTHRemarks, p.TotalRefunded, p.DoctorRefunded, p.VoucherNum, p.RefundDate, "
    "p.PaymentDenied, p.isTagRTH, p.isRefunded, a.AccountNum, {claim:p.IDNum} AS HospitalClaim, "
    "{paid:p.IDNum} AS Payments, (SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare.tbMedDoctors d "
    "WHERE d.IDNum = p.IDNum) AS PF FROM Medicare.tbMedPatient p JOIN Medicare.tbMedActual x ON x.IDNum = "
    "p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType LEFT JOIN "
    "Patient_Data.tbPatient a ON a.IDNum = p.IDNum) c JOIN Medicare.tbMedDoctors d ON d.IDNum = c.IDNum "
    "LEFT JOIN Build_File.tbcoDoctor o ON o.DoctorID = d.DocCode WHERE c.DcrDate >= ? AND c.DcrDate <= ? "
    "AND (COALESCE(?, '') IN ('', '0', 'ALL') OR c.MemberType = ?) AND (COALESCE(?, '') = '' OR d.DocCode "
    "= ?) AND {feebalance:d} > 0 ORDER BY DoctorName, c.DcrDate, c.PatientName",
    {kStart, kEnd, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral(""), QStringLiteral("")}};

/// MedicareReportMonthlySummary.rpt
const Read kMonthlySummary{
    "SELECT c.MemberTypeName, COUNT(*) AS Claims, SUM(c.HospitalClaim) AS HospitalClaim, SUM(c.PF) AS PF, "
    "SUM(c.Payments) AS Payments, SUM(c.Balance) AS Balance FROM (SELECT p.IDNum, p.HospNum, {name:p} AS "
    "PatientName, p.MemberNumber, p.MemberType, COALESCE(t.Name, p.MemberType) AS MemberTypeName, "
    "p.AdmDate, p.DcrDate, p.TransmittalNum, p.TransDate, p.DateDenied, p.ReasonDenied, p.RTHDate, "
    "p.RTHReason, p.RTHRemarks, p.TotalRefunded, p.DoctorRefunded, p.VoucherNum, p.RefundDate, "
    "p.PaymentDenied, p.isTagRTH, p.isRefunded, a.AccountNum, {claim:p.IDNum} AS HospitalClaim, "
    "{paid:p.IDNum} AS Payments, {balance:p.IDNum} AS Balance, (SELECT COALESCE(SUM(d.MedicarePF), 0) "
    "FROM Medicare.tbMedDoctors d WHERE d.IDNum = p.IDNum) AS PF FROM Medicare.tbMedPatient p JOIN "
    "Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = p.MemberType LEFT JOIN Patient_Data.tbPatient a ON a.IDNum = p.IDNum) c WHERE "
    "c.DcrDate >= ? AND c.DcrDate <= ? AND (COALESCE(?, '') IN ('', '0', 'ALL') OR c.MemberType = ?) "
    "GROUP BY c.MemberTypeName ORDER BY c.MemberTypeName",
    {kStart, kEnd, QStringLiteral("1"), QStringLiteral("1")}};

/// CEWSPatientList.rpt
const Read kTrackingNumbers{
    "SELECT p.IDNum AS C1, {name:p} AS C2, p.TrackingNumber AS C3, p.DcrDate AS C4, NULL AS A1, "
    "NULL AS A2, NULL AS A3 FROM Medicare.tbMedPatient p JOIN Medicare.tbMedActual x ON x.IDNum = "
    "p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType WHERE "
    "p.DcrDate >= ? AND p.DcrDate <= ? AND (COALESCE(?, '') IN ('', '0', 'ALL') OR p.MemberType = "
    "?) ORDER BY p.DcrDate, p.IDNum",
    {kStart, kEnd, QStringLiteral("1"), QStringLiteral("1")}};

/// DailyMedicare.rpt
const Read kDailyMedicare{
    "SELECT d.DcrDate, d.IDNum, d.PatientName, d.MemberNumber, d.TotalActual, d.TotalMedicare, "
    "d.PF FROM REPORTS.rpt_DailyMedicare d WHERE d.UserID = COALESCE(NULLIF(?, ''), ?) ORDER BY "
    "d.DcrDate, d.PatientName, d.EntryID",
    {kUser, kUser}};

/// Under.rpt
const Read kStatusClaims{
    "SELECT u.IDNum, u.PatientName, u.MemberNumber, COALESCE(t.Name, p.MemberType) AS MemberTypeName, "
    "p.DcrDate, p.TransmittalNum, u.HospitalClaim, u.Payments, u.Balance FROM Medicare.Medic_Underpaid u "
    "LEFT JOIN Medicare.tbMedPatient p ON p.IDNum = u.IDNum LEFT JOIN Medicare.tbMedType t ON "
    "CAST(t.Code AS VARCHAR(4)) = p.MemberType WHERE u.UserID = ? ORDER BY MemberTypeName, p.DcrDate, "
    "u.PatientName, u.IDNum",
    {kUser}};

/// rptReceivableStatus.rpt
const Read kReceivableStatus{
    "SELECT u.IDNum, u.PatientName, u.MemberNumber, p.DcrDate, u.HospitalClaim, u.Payments, u.Balance "
    "FROM Medicare.Medic_Underpaid u LEFT JOIN Medicare.tbMedPatient p ON p.IDNum = u.IDNum WHERE "
    "u.UserID = ? ORDER BY p.DcrDate, u.PatientName, u.IDNum",
    {kUser}};

/// rptPaymentStatus.rpt
const Read kPaymentStatus{
    "SELECT y.DatePaid, y.ORNumber, y.IDNum, u.PatientName, y.Amount, y.Tax, y.RefundAmount FROM "
    "Medicare.Medic_Underpaid u JOIN Medicare.tbMedPayment y ON y.IDNum = u.IDNum WHERE u.UserID = ? "
    "AND y.DatePaid >= ? AND y.DatePaid <= ? ORDER BY y.DatePaid, y.ORNumber, y.IDNum",
    {kUser, kStart, kEnd}};

/// LicensingServices.rpt
const Read kDoctorsServices{
    "SELECT COALESCE(k.DoctorName, d.DocCode) AS DoctorName, COUNT(*) AS Cases, SUM(d.ActualPF) "
    "AS ActualPF, SUM(d.MedicarePF) AS MedicarePF FROM Medicare.tbMedDoctors d JOIN "
    "Medicare.tbMedPatient p ON p.IDNum = d.IDNum LEFT JOIN Build_File.tbcoDoctor k ON k.DoctorID "
    "= d.DocCode WHERE p.DcrDate >= ? AND p.DcrDate <= ? GROUP BY COALESCE(k.DoctorName, "
    "d.DocCode) ORDER BY DoctorName",
    {kStart, kEnd}};

/// DailyMedicareActual.rpt
const Read kDailyDeductions{
    "SELECT r.* FROM REPORTS.rpt_DailyMedicare r WHERE r.UserID = ? AND r.DcrDate >= ? AND "
    "r.DcrDate <= ? ORDER BY r.DcrDate, r.PatientName, r.EntryID",
    {kUser, kStart, kEnd}};

/// UnpaidReport.rpt
const Read kUnpaidList{
    "SELECT u.IDNum AS C1, u.PatientName AS C2, COALESCE(t.Name, p.MemberType) AS C3, p.DcrDate AS C4, "
    "u.HospitalClaim AS A1, (SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare.tbMedDoctors d WHERE "
    "d.IDNum = u.IDNum) AS A2, u.Balance AS A3 FROM Medicare.Medic_Underpaid u LEFT JOIN "
    "Medicare.tbMedPatient p ON p.IDNum = u.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = p.MemberType WHERE u.UserID = ? ORDER BY p.DcrDate, u.PatientName, u.IDNum",
    {kUser}};

/// UnderPaidReport.rpt
const Read kUnderPaidList{
    "SELECT p.IDNum AS C1, {name:p} AS C2, COALESCE(t.Name, p.MemberType) AS C3, p.DcrDate AS C4, "
    "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, "
    "0) AS A1, {paid:p.IDNum} AS A2, COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + "
    "COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) - {paid:p.IDNum} AS A3 FROM Medicare.tbMedPatient p "
    "JOIN Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = p.MemberType WHERE p.DcrDate >= ? AND p.DcrDate <= ? AND {paid:p.IDNum} > 0 AND "
    "{paid:p.IDNum} < ROUND(COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, "
    "0) + COALESCE(x.MedOR, 0), 2) AND (COALESCE(?, '') IN ('', '0', 'ALL') OR p.MemberType = ?) AND "
    "(COALESCE(?, '') IN ('', 'ALL') OR COALESCE(t.Name, p.MemberType) = ?) ORDER BY p.DcrDate, p.IDNum",
    {kStart, kEnd, kType, kType, kAgency, kAgency}};

/// ClaimsInProgress.rpt
const Read kClaimsInProgress{
    "SELECT p.IDNum AS C1, {name:p} AS C2, p.TransmittalNum AS C3, p.TransDate AS C4, {claim:p.IDNum} AS "
    "A1, NULL AS A2, NULL AS A3 FROM Medicare.tbMedPatient p JOIN Medicare.tbMedActual x ON x.IDNum = "
    "p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType WHERE p.DcrDate "
    ">= ? AND p.DcrDate <= ? AND COALESCE(p.TransmittalNum, '') <> '' AND {paid:p.IDNum} = 0 AND "
    "COALESCE(p.PaymentDenied, 0) = 0 AND (COALESCE(?, '') IN ('', 'ALL') OR COALESCE(t.Name, "
    "p.MemberType) = ?) AND (COALESCE(?, '') IN ('', '0', 'ALL') OR p.MemberType = ?) ORDER BY "
    "COALESCE(p.TransDate, p.DcrDate), p.IDNum",
    {kStart, kEnd, kAgency, kAgency, kType, kType}};

/// BreakDownOverPayment.rpt
const Read kPackageOverpayments{
    "SELECT p.IDNum AS C1, {name:p} AS C2, x.PackageID AS C3, p.DcrDate AS C4, {claim:p.IDNum} AS A1, "
    "{paid:p.IDNum} AS A2, -{balance:p.IDNum} AS A3 FROM Medicare.tbMedPatient p JOIN "
    "Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = p.MemberType WHERE p.DcrDate >= ? AND p.DcrDate <= ? AND (COALESCE(?, '') IN ('', '0', "
    "'ALL') OR p.MemberType = ?) AND {balance:p.IDNum} < 0 ORDER BY p.DcrDate, p.IDNum",
    {kStart, kEnd, kType, kType}};

/// BreakDownPackage.rpt
const Read kPackagePayments{
    "SELECT p.IDNum AS C1, {name:p} AS C2, x.PackageID AS C3, p.DcrDate AS C4, {claim:p.IDNum} AS A1, "
    "{paid:p.IDNum} AS A2, {balance:p.IDNum} AS A3 FROM Medicare.tbMedPatient p JOIN Medicare.tbMedActual "
    "x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType "
    "WHERE p.DcrDate >= ? AND p.DcrDate <= ? AND (COALESCE(?, '') IN ('', '0', 'ALL') OR p.MemberType = "
    "?) AND COALESCE(x.PackageID, '') <> '' ORDER BY p.DcrDate, p.IDNum",
    {kStart, kEnd, kType, kType}};

/// BreakDownDifferenceOnPackage.rpt
const Read kPackageDifferences{
    "SELECT p.IDNum AS C1, {name:p} AS C2, x.PackageID AS C3, p.DcrDate AS C4, {claim:p.IDNum} AS A1, "
    "{paid:p.IDNum} AS A2, {balance:p.IDNum} AS A3 FROM Medicare.tbMedPatient p JOIN Medicare.tbMedActual "
    "x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType "
    "WHERE p.DcrDate >= ? AND p.DcrDate <= ? AND (COALESCE(?, '') IN ('', '0', 'ALL') OR p.MemberType = "
    "?) AND {balance:p.IDNum} <> 0 ORDER BY p.DcrDate, p.IDNum",
    {kStart, kEnd, kType, kType}};

/// BreakDownWithHoldingTax.rpt
const Read kWithholdingTax{
    "SELECT d.IDNum AS C1, COALESCE(o.DoctorName, d.DocCode) AS C2, d.OrNumber AS C3, d.DatePaid "
    "AS C4, d.Payment AS A1, d.WTax AS A2, d.Net AS A3 FROM Medicare.tbMedDoctors d JOIN "
    "Medicare.tbMedPatient p ON p.IDNum = d.IDNum LEFT JOIN Build_File.tbcoDoctor o ON o.DoctorID "
    "= d.DocCode LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType "
    "WHERE d.DatePaid >= ? AND d.DatePaid <= ? AND (COALESCE(?, '') IN ('', '0', 'ALL') OR "
    "p.MemberType = ?) AND COALESCE(d.WTax, 0) <> 0 ORDER BY d.DatePaid, d.IDNum",
    {kStart, kEnd, kType, kType}};

/// TransmittalSummaryPerDate.rpt
const Read kTransmittalsPerDate{
    "SELECT p.TransmittalNum, MIN(p.TransDate) AS TransDate, COUNT(*) AS Claims, SUM(CASE WHEN "
    "TRIM(p.IDNum) NOT LIKE '%B' THEN 1 ELSE 0 END) AS InPatients, SUM(CASE WHEN TRIM(p.IDNum) "
    "NOT LIKE '%B' THEN 0 ELSE 1 END) AS OutPatients FROM Medicare.tbMedPatient p WHERE "
    "COALESCE(p.TransmittalNum, '') <> '' AND p.TransDate >= ? AND p.TransDate <= ? GROUP BY "
    "p.TransmittalNum ORDER BY TransDate, p.TransmittalNum",
    {kStart, kEnd}};

/// TransSummaryICD.rpt
const Read kTransmittedDiagnoses{
    "SELECT p.FirstICDRVS AS Code, MIN(i.Description) AS Description, COUNT(*) AS Claims FROM "
    "Medicare.tbMedPatient p JOIN Build_File.tbIcdDiagMain i ON i.Code = p.FirstICDRVS WHERE "
    "COALESCE(p.TransmittalNum, '') <> '' AND p.TransDate >= ? AND p.TransDate <= ? GROUP BY "
    "p.FirstICDRVS ORDER BY Claims DESC, p.FirstICDRVS",
    {kStart, kEnd}};

/// TransSummaryRVS.rpt
const Read kTransmittedProcedures{
    "SELECT p.FirstICDRVS AS Code, MIN(i.Description) AS Description, COUNT(*) AS Claims FROM "
    "Medicare.tbMedPatient p JOIN Medicare.tbMedRVS i ON i.Node_Key = p.FirstICDRVS WHERE "
    "COALESCE(p.TransmittalNum, '') <> '' AND p.TransDate >= ? AND p.TransDate <= ? GROUP BY "
    "p.FirstICDRVS ORDER BY Claims DESC, p.FirstICDRVS",
    {kStart, kEnd}};

/// DailyTransmittalReport.rpt
const Read kDayTransmittals{
    "SELECT p.TransmittalNum, p.IDNum, {name:p} AS PatientName, p.MemberNumber, p.DcrDate, "
    "COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + "
    "COALESCE(a.MedOR, 0) AS Claimed FROM Medicare.tbMedPatient p LEFT JOIN Medicare.tbMedActual "
    "a ON a.IDNum = p.IDNum WHERE COALESCE(p.TransmittalNum, '') <> '' AND p.TransDate >= ? AND "
    "p.TransDate <= ? ORDER BY p.TransmittalNum, p.IDNum",
    {kStart, kEnd}};

/// PhilhealthRemittancePerDoctor.rpt
const Read kDoctorsRemittance{
    "SELECT d.IDNum AS C1, {name:p} AS C2, d.OrNumber AS C3, d.DatePaid AS C4, d.Payment AS A1, "
    "d.WTax AS A2, d.Net AS A3, COALESCE(o.DoctorName, d.DocCode) AS G FROM Medicare.tbMedDoctors "
    "d JOIN Medicare.tbMedPatient p ON p.IDNum = d.IDNum LEFT JOIN Build_File.tbcoDoctor o ON "
    "o.DoctorID = d.DocCode LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = "
    "p.MemberType WHERE d.DatePaid >= ? AND d.DatePaid <= ? ORDER BY G, d.DatePaid, d.IDNum",
    {kStart, kEnd}};

/// ReportPhilhealthVoucherRemittance.rpt
const Read kVoucherRemittance{
    "SELECT y.IDNum AS C1, {name:p} AS C2, y.ORNumber AS C3, y.DatePaid AS C4, y.Amount AS A1, "
    "y.Tax AS A2, y.Amount - COALESCE(y.Tax, 0) AS A3, COALESCE(y.APVNum, '') AS G FROM "
    "Medicare.tbMedPayment y JOIN Medicare.tbMedPatient p ON p.IDNum = y.IDNum LEFT JOIN "
    "Medicare.tbMedActual x ON x.IDNum = y.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = p.MemberType WHERE y.DatePaid >= ? AND y.DatePaid <= ? ORDER BY G, y.DatePaid, "
    "y.IDNum",
    {kStart, kEnd}};

/// ReportPhilhealthVoucherRemittance_Detailed.rpt
const Read kVoucherRemittanceDetailed{
    "SELECT y.IDNum AS C1, {name:p} AS C2, y.ORNumber AS C3, y.DatePaid AS C4, y.RoomBoardAmt AS "
    "A1, y.DrugAmt AS A2, COALESCE(y.OthersAmt, 0) + COALESCE(y.ORAmt, 0) AS A3, "
    "COALESCE(y.APVNum, '') AS G FROM Medicare.tbMedPayment y JOIN Medicare.tbMedPatient p ON "
    "p.IDNum = y.IDNum LEFT JOIN Medicare.tbMedActual x ON x.IDNum = y.IDNum LEFT JOIN "
    "Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType WHERE y.DatePaid >= ? AND "
    "y.DatePaid <= ? ORDER BY G, y.DatePaid, y.IDNum",
    {kStart, kEnd}};

/// MedicHemoReport.rpt
const Read kHemoLedger{
    "SELECT p.IDNum, p.HospNum, {name:p} AS PatientName, p.MemberNumber, p.AdmDate, p.DcrDate, "
    "COALESCE(x.ActualRoomBoard, 0) + COALESCE(x.ActualDrug, 0) + COALESCE(x.ActualOthers, 0) + "
    "COALESCE(x.ActualOR, 0) AS ActualCharges, COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, "
    "0) + COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) AS PhilHealth, "
    "(COALESCE(x.ActualRoomBoard, 0) + COALESCE(x.ActualDrug, 0) + COALESCE(x.ActualOthers, 0) + "
    "COALESCE(x.ActualOR, 0)) - (COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + "
    "COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0)) AS PatientShare, COALESCE((SELECT "
    "SUM(y.Amount) FROM Medicare.tbMedPayment y WHERE y.IDNum = p.IDNum), 0) AS Paid FROM "
    "Medicare.tbMedPatient p LEFT JOIN Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN "
    "Patient_Data.tbPatient a ON a.IDNum = p.IDNum LEFT JOIN Patient_Data.tbOutPatient o ON "
    "o.IDNum = p.IDNum WHERE p.HospNum = (SELECT q.HospNum FROM Medicare.tbMedPatient q WHERE "
    "q.IDNum = ?) AND (p.IDNum = ? OR ((? = '1' AND (a.IsHemodialysis = 1 OR o.isHemodialysis = "
    "1)) OR (? = '2' AND (a.IsRadiotherapy = 1 OR o.IsRadiotherapy = 1)) OR (? = '3' AND "
    "(a.IsChemo = 1 OR o.IsChemo = 1)))) AND COALESCE(p.AdmDate, p.DcrDate) >= COALESCE(?, "
    "COALESCE(p.AdmDate, p.DcrDate)) AND COALESCE(p.AdmDate, p.DcrDate) <= COALESCE(?, "
    "COALESCE(p.AdmDate, p.DcrDate)) ORDER BY p.AdmDate, p.IDNum",
    {kPicked, kPicked, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), kStart, kEnd}};

/// PFCollectionPackage_CaseRate.rpt
const Read kDoctorsPaidUnder{
    "SELECT d.IDNum AS C1, COALESCE(o.DoctorName, d.DocCode) AS C2, d.OrNumber AS C3, d.DatePaid "
    "AS C4, d.Payment AS A1, d.WTax AS A2, d.Net AS A3 FROM Medicare.tbMedDoctors d JOIN "
    "Medicare.tbMedPatient p ON p.IDNum = d.IDNum LEFT JOIN Build_File.tbcoDoctor o ON o.DoctorID "
    "= d.DocCode LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType "
    "WHERE d.OrNumber = ? ORDER BY d.DatePaid, d.IDNum",
    {kPicked}};

/// ListofOverpayment_byRefnum.rpt
const Read kPaidUnder{
    "SELECT p.IDNum AS C1, {name:p} AS C2, COALESCE(t.Name, p.MemberType) AS C3, p.DcrDate AS C4, "
    "{paid:p.IDNum} AS A1, ROUND((SELECT COALESCE(SUM(r.RefundAmount), 0) FROM Medicare.tbMedPayment r "
    "WHERE r.IDNum = p.IDNum), 2) AS A2, -{balance:p.IDNum} AS A3 FROM Medicare.tbMedPatient p JOIN "
    "Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = p.MemberType WHERE p.IDNum IN (SELECT y.IDNum FROM Medicare.tbMedPayment y WHERE "
    "y.ORNumber = ?) AND {balance:p.IDNum} < 0 ORDER BY p.DcrDate, p.IDNum",
    {kPicked}};

/// A hemodialysis visit of last month that has a claim.
const char* const kHemoVisit =
    "SELECT MIN(o.IDNum) AS Picked FROM Patient_Data.tbOutPatient o JOIN Medicare.tbMedPatient p ON p.IDNum = "
    "o.IDNum WHERE o.isHemodialysis = 1 AND o.AdmDate >= ? AND o.AdmDate < ?";
/// The receipt of last month that paid the most doctors' fees.
const char* const kDoctorsReceipt =
    "SELECT d.OrNumber AS Picked FROM Medicare.tbMedDoctors d WHERE d.DatePaid >= ? AND d.DatePaid < ? AND "
    "COALESCE(d.OrNumber, '') <> '' GROUP BY d.OrNumber ORDER BY COUNT(*) DESC, d.OrNumber";
/// The receipt of last month that paid the most claims.
const char* const kOverpaidReceipt =
    "SELECT y.ORNumber AS Picked FROM Medicare.tbMedPayment y WHERE y.DatePaid >= ? AND y.DatePaid < ? AND "
    "COALESCE(y.ORNumber, '') <> '' GROUP BY y.ORNumber ORDER BY COUNT(*) DESC, y.ORNumber";

/// MedicRep_Aging "R": the computed claims discharged in the period, each with its balance to the centavo (the
/// claim less what its payments count) and that balance in the column of its age in days, from the
/// transmittal (else the discharge) to today, as the report prints them.
const Read kAging{
    "SELECT c.*, CASE WHEN c.Age <= 30 THEN c.Balance ELSE 0 END AS Aged30, CASE WHEN c.Age > 30 AND c.Age <= 60 "
    "THEN c.Balance ELSE 0 END AS Aged60, CASE WHEN c.Age > 60 AND c.Age <= 90 THEN c.Balance ELSE 0 END AS "
    "Aged90, CASE WHEN c.Age > 90 AND c.Age <= 120 THEN c.Balance ELSE 0 END AS Aged120, CASE WHEN c.Age > 120 "
    "THEN c.Balance ELSE 0 END AS AgedOver FROM (SELECT p.IDNum, p.HospNum, {name:p} AS PatientName, p.MemberType, "
    "COALESCE(t.Name, p.MemberType) AS MemberTypeName, p.DcrDate, p.TransDate, p.TransmittalNum, "
    "ROUND(COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0), "
    "2) - {paid:p.IDNum} AS Balance, {age:COALESCE(p.TransDate, p.DcrDate)} AS Age FROM Medicare.tbMedPatient p "
    "JOIN Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) "
    "= p.MemberType WHERE p.DcrDate >= ? AND p.DcrDate < ? AND (? = 1 OR p.MemberType = ?)) c ORDER BY "
    "c.MemberTypeName, c.DcrDate, c.PatientName",
    {kStart, kNext, kType, kAgency}};

/// MedicRep_MonthlyTransmittal: the claims transmitted in the period, every patient.
const Read kMonthlyTransmittal{
    "SELECT c.*, c.HospitalClaim + c.ProfessionalFees AS TotalClaim FROM (SELECT p.IDNum, {name:p} AS "
    "PatientName, p.MemberNumber, COALESCE(t.Name, p.MemberType) AS MemberTypeName, p.TransmittalNum, p.TransDate, "
    "p.DcrDate, COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + "
    "COALESCE(x.MedOR, 0) AS HospitalClaim, COALESCE((SELECT SUM(d.MedicarePF) FROM Medicare.tbMedDoctors d WHERE "
    "d.IDNum = p.IDNum), 0) AS ProfessionalFees FROM Medicare.tbMedPatient p LEFT JOIN Medicare.tbMedActual x ON "
    "x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType WHERE "
    "p.TransDate >= ? AND p.TransDate < ?) c ORDER BY COALESCE(c.TransmittalNum, ''), c.MemberTypeName, "
    "c.PatientName",
    {kStart, kNext}};

// ---- the work rows the dialogs prepare

const Read kClearDailyMedicare{"DELETE FROM REPORTS.rpt_DailyMedicare WHERE UserID = ?", {kUser}};

/// The daily deduction rows: every claim discharged in the period (`kType` 0) or only the computed ones (1).
const Read kWriteDailyMedicare{
    "INSERT INTO REPORTS.rpt_DailyMedicare (UserID, IDNum, HospNum, PatientName, MemberNumber, MemberType, "
    "PatientType, AdmDate, DcrDate, PackageID, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, "
    "MedDrug, MedOthers, MedOR, PF, TotalActual, TotalMedicare) SELECT ?, mp.IDNum, mp.HospNum, {name:mp}, "
    "mp.MemberNumber, mp.MemberType, CASE WHEN mp.IDNum LIKE '%B' THEN 'O' ELSE 'I' END, mp.AdmDate, mp.DcrDate, "
    "a.PackageID, COALESCE(a.ActualRoomBoard, 0), COALESCE(a.ActualDrug, 0), COALESCE(a.ActualOthers, 0), "
    "COALESCE(a.ActualOR, 0), COALESCE(a.MedRoomBoard, 0), COALESCE(a.MedDrug, 0), COALESCE(a.MedOthers, 0), "
    "COALESCE(a.MedOR, 0), COALESCE((SELECT SUM(d.MedicarePF) FROM Medicare.tbMedDoctors d WHERE d.IDNum = "
    "mp.IDNum), 0), COALESCE(a.ActualRoomBoard, 0) + COALESCE(a.ActualDrug, 0) + COALESCE(a.ActualOthers, 0) + "
    "COALESCE(a.ActualOR, 0), COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + "
    "COALESCE(a.MedOR, 0) FROM Medicare.tbMedPatient mp LEFT JOIN Medicare.tbMedActual a ON a.IDNum = mp.IDNum "
    "WHERE mp.DcrDate >= ? AND mp.DcrDate < ? AND (? = 0 OR a.IDNum IS NOT NULL)",
    {kUser, kStart, kNext, kType}};

const Read kClearLogBook{"DELETE FROM REPORTS.rpt_LogBook WHERE UserID = ? AND LogBookKind = ?", {kUser, kKind}};

/// A section's logbook rows: an admission's bill lines of the section dated by its discharge, a visit's by
/// their own date.
const Read kWriteLogBookAdmissions{
    "INSERT INTO REPORTS.rpt_LogBook (UserID, LogBookKind, IDNum, HospNum, PatientName, MemberNumber, TransDate, "
    "RevenueID, ItemID, RefNum, Description, Quantity, Amount) SELECT ?, ?, mp.IDNum, mp.HospNum, {name:mp}, "
    "mp.MemberNumber, mp.DcrDate, b.RevenueID, b.ItemID, b.RefNum, b.ItemID, b.Quantity, b.Amount FROM "
    "Billing.tbBillDailyBill b JOIN Medicare.tbMedPatient mp ON mp.IDNum = b.IDNum WHERE b.RevenueID = ? AND "
    "mp.DcrDate >= ? AND mp.DcrDate < ?",
    {kUser, kKind, kRevenue, kStart, kNext}};
const Read kWriteLogBookVisits{
    "INSERT INTO REPORTS.rpt_LogBook (UserID, LogBookKind, IDNum, HospNum, PatientName, MemberNumber, TransDate, "
    "RevenueID, ItemID, RefNum, Description, Quantity, Amount) SELECT ?, ?, mp.IDNum, mp.HospNum, {name:mp}, "
    "mp.MemberNumber, b.TransDate, b.RevenueID, b.ItemID, b.RefNum, b.ItemID, b.Quantity, b.Amount FROM "
    "Billing.tbBillOPDailyOut b JOIN Medicare.tbMedPatient mp ON mp.IDNum = b.IDNum WHERE b.RevenueID = ? AND "
    "b.TransDate >= ? AND b.TransDate < ?",
    {kUser, kKind, kRevenue, kStart, kNext}};

/// The section logbook report (7) over the user's rows of its kind.
const Read kSectionLogBook{
    "SELECT l.EntryID, l.IDNum, l.HospNum, l.PatientName, l.MemberNumber, l.TransDate, l.RevenueID, l.ItemID, "
    "l.RefNum, l.Description, l.Quantity, l.Amount, l.PHICAmount, l.DoctorID FROM REPORTS.rpt_LogBook l WHERE "
    "l.UserID = ? AND l.LogBookKind = ? AND l.TransDate >= ? AND l.TransDate <= ? ORDER BY l.TransDate, "
    "l.PatientName, l.EntryID",
    {kUser, kKind, kStart, kEnd}};

const Read kClearUnderpaid{"DELETE FROM Medicare.Medic_Underpaid WHERE UserID = ?", {kUser}};

/// The receivable lists' rows of member type 1 (`kStatus` "U" under-paid, "O" over-paid, "F" fully paid,
/// "N" unpaid), the claim and the payments counted up to the period's end by the program's rule, to the
/// centavo, as the status is decided: the columns the program writes, its confinement text ("mm/dd/yyyy -
/// mm/dd/yyyy", admitted and discharged), the patient's name and the member number as it reads them (the
/// hospital's patient name when there is one, Claim Form 1's number).
const Read kWriteStatusRows{
    "INSERT INTO Medicare.Medic_Underpaid (IDNum, PatientName, HospitalClaim, Payments, Balance, Confinement, "
    "MemberNumber, UserID) SELECT c.IDNum, c.PatientName, c.Claim, c.Paid, c.Claim - c.Paid, {day:c.AdmDate} || "
    "' - ' || {day:c.DcrDate}, c.MemberNumber, ? FROM (SELECT mp.IDNum, CASE WHEN m.HospNum IS NULL THEN "
    "{name:mp} ELSE {name:m} END AS PatientName, ROUND(COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + "
    "COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0), 2) AS Claim, {paidbefore:mp.IDNum} AS Paid, "
    "COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate) AS AdmDate, mp.DcrDate, COALESCE(f.MemberNumber, "
    "mp.MemberNumber) AS MemberNumber FROM Medicare.tbMedPatient mp JOIN Medicare.tbMedActual a ON a.IDNum = "
    "mp.IDNum LEFT JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum LEFT JOIN Patient_Data.tbOutPatient o ON "
    "o.IDNum = mp.IDNum LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) LEFT JOIN "
    "Medicare.tbMedForm1 f ON f.IDNum = mp.IDNum WHERE mp.DcrDate >= ? AND mp.DcrDate < ? AND "
    "TRIM(COALESCE(mp.MemberType, '')) = '1') c WHERE (? = 'U' AND c.Paid > 0 AND c.Paid < c.Claim) OR (? = 'O' "
    "AND c.Paid > c.Claim) OR (? = 'F' AND c.Claim > 0 AND c.Paid = c.Claim) OR (? = 'N' AND c.Paid = 0)",
    {kUser, kNext, kStart, kNext, kStatus, kStatus, kStatus, kStatus}};

/// The payment lists' rows: the under-paid claims of member type 1 with a payment dated in the period, the
/// columns as `kWriteStatusRows` writes them (discharged: the admission's or the visit's date first).
const Read kWritePaymentRows{
    "INSERT INTO Medicare.Medic_Underpaid (IDNum, PatientName, HospitalClaim, Payments, Balance, Confinement, "
    "MemberNumber, UserID) SELECT c.IDNum, c.PatientName, c.Claim, c.Paid, c.Claim - c.Paid, {day:c.AdmDate} || "
    "' - ' || {day:c.DcrDate}, c.MemberNumber, ? FROM (SELECT mp.IDNum, CASE WHEN m.HospNum IS NULL THEN "
    "{name:mp} ELSE {name:m} END AS PatientName, ROUND(COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + "
    "COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0), 2) AS Claim, {paid:mp.IDNum} AS Paid, "
    "COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate) AS AdmDate, COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate) AS "
    "DcrDate, COALESCE(f.MemberNumber, mp.MemberNumber) AS MemberNumber FROM Medicare.tbMedPatient mp JOIN "
    "Medicare.tbMedActual a ON a.IDNum = mp.IDNum LEFT JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum LEFT "
    "JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = "
    "COALESCE(p.HospNum, o.HospNum) LEFT JOIN Medicare.tbMedForm1 f ON f.IDNum = mp.IDNum WHERE mp.IDNum IN "
    "(SELECT y.IDNum FROM Medicare.tbMedPayment y WHERE y.DatePaid >= ? AND y.DatePaid < ?) AND "
    "TRIM(COALESCE(mp.MemberType, '')) = '1') c WHERE c.Paid > 0 AND c.Paid < c.Claim",
    {kUser, kStart, kNext}};

/// What a floor does: the statements writing the user's work rows, the report's reads (its subreport's too),
/// the clearing; the
/// values its statements take from the row; a one-day dialog reads the first day of last month.
struct Floor {
    QList<Read> writes;
    QList<Read> reads;
    QList<Read> clears;
    QVariantMap values;
    bool oneDay = false;
    /// A statement answering one value of last month (binding its first moment and the moment after it)
    /// that the dialog is given and the statements bind as `kPicked`; chosen before the clock starts.
    const char* pick = nullptr;
    /// The period: the last whole months (the status lists of a year's discharges read twelve).
    int months = 1;
    /// The figures the dialog reads into its boxes as it opens and as its period is set (shown, not
    /// drawn: their rows are not counted).
    QList<Read> shown = {};
};

/// The value a pick statement answers for last month (the same for the program and its floor).
QVariant picked(const char* pick) {
    static QHash<QString, QVariant> answers;
    const QString sql = QString::fromLatin1(pick);
    if (!answers.contains(sql)) {
        const QList<QVariantMap> rows = plainMaps(sql, lastMonthBound());
        if (rows.isEmpty() || rows.first().value(QStringLiteral("picked")).toString().isEmpty())
            throw db::DbError(QStringLiteral("the hospital has no row for: ") + sql);
        answers.insert(sql, rows.first().value(QStringLiteral("picked")));
    }
    return answers.value(sql);
}

QString plainSql(const char* sql) {
    static const QRegularExpression name(QStringLiteral("\\{name:(\\w+)\\}"));
    QString text = QString::fromLatin1(sql).replace(QStringLiteral("{claims}"), QLatin1String(kClaimRows));
    // {day:x}: the date x as "mm/dd/yyyy" (empty without one), as the program writes a date into text
    static const QRegularExpression day(QStringLiteral("\\{day:([\\w.]+)\\}"));
    const bool sqlite = session().where().engine == db::Engine::SQLite;
    QRegularExpressionMatch m;
    while ((m = day.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(),
                     (sqlite ? QStringLiteral("COALESCE(strftime('%m/%d/%Y', %1), '')")
                             : QStringLiteral("COALESCE(to_char(%1, 'MM/DD/YYYY'), '')"))
                         .arg(m.captured(1)));
    // {age:x}: the whole days from the moment x to today
    static const QRegularExpression age(QStringLiteral("\\{age:([^{}]+)\\}"));
    while ((m = age.match(text)).hasMatch())
        text.replace(
            m.capturedStart(), m.capturedLength(),
            (sqlite ? QStringLiteral("CAST(julianday('now', 'localtime', 'start of day') - julianday(date(%1)) AS "
                                     "INTEGER)")
                    : QStringLiteral("(CURRENT_DATE - CAST(%1 AS DATE))"))
                .arg(m.captured(1)));
    while ((m = name.match(text)).hasMatch()) {
        const QString t = m.captured(1);
        text.replace(m.capturedStart(), m.capturedLength(),
                     personname::displaySql(t + QStringLiteral(".LastName"), t + QStringLiteral(".FirstName"),
                                            t + QStringLiteral(".MiddleName")));
    }
    // {paidbefore:mp.IDNum}: what the claim's payments dated before the bound moment count, to the centavo
    static const QRegularExpression paidBefore(QStringLiteral("\\{paidbefore:([\\w.]+)\\}"));
    while ((m = paidBefore.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(),
                     QStringLiteral("ROUND(%1, 2)")
                         .arg(database::balance::paidSql(m.captured(1), QStringLiteral("y.DatePaid < ?"))));
    // {paid:p.IDNum}, {claim:...}, {balance:...}, {payment:y}, {feebalance:d}: the program's one rule of what
    // a claim asks and what was paid on it, as the report definitions write it
    static const QRegularExpression rule(QStringLiteral("\\{(\\w+):([\\w.]+)\\}"));
    while ((m = rule.match(text)).hasMatch()) {
        const auto& all = database::balance::reportExpressions();
        const auto e = std::find_if(all.begin(), all.end(), [&m](const auto& x) { return x.name == m.captured(1); });
        if (e == all.end()) throw db::DbError(QStringLiteral("the program has no expression ") + m.captured(0));
        text.replace(m.capturedStart(), m.capturedLength(), e->sql(m.captured(2)));
    }
    return text;
}

/// The floor: every statement as plain SQL with its values bound, timed together, with the plain dialog
/// shown (after the figures it reads as it opens) and the plain viewer (after the report's rows), the
/// rows' `fields` (the columns the report draws, reportFields) drawn into the PDF file.
Timed floorOf(const Floor& f, const QString& dialog, const QString& viewer, const QStringList& fields) {
    session().handle();
    const auto [first, last] = lastMonths(f.months);
    const QDate from = dates::parseDate(first), to = f.oneDay ? from : dates::parseDate(last);
    QVariantMap values = f.values;
    values.insert(kStart, boundMoment(dates::periodStart(from)));
    values.insert(kEnd, boundMoment(QDateTime(to, QTime(23, 59, 59, 999))));
    values.insert(kNext, boundMoment(dates::periodEnd(to)));
    values.insert(kUser, benchUser());
    if (f.pick) values.insert(kPicked, picked(f.pick));
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it.value() == kFirstMemberType)
            it.value() = plainMaps(QStringLiteral("SELECT Name FROM Medicare.tbMedType ORDER BY Code"), {})
                             .value(0)
                             .value(QStringLiteral("name"));
    const auto statement = [&values](const Read& r) {
        QVariantList binds;
        for (const QVariant& b : r.binds) {
            const QString marker = b.typeId() == QMetaType::QString ? b.toString() : QString();
            binds << (values.contains(marker) ? values.value(marker) : b);
        }
        return std::make_pair(plainSql(r.sql), binds);
    };
    static QTemporaryDir folder;
    const ScreenShape& dialogShape = screenShape(dialog);
    const ScreenShape& viewerShape = screenShape(viewer);
    Stopwatch clock;
    for (const Read& r : f.shown) {
        const auto [sql, binds] = statement(r);
        plainMaps(sql, binds);
    }
    showPlainScreen(dialogShape);
    // the work rows written in one transaction, as each dialog's procedure writes them
    if (!f.writes.isEmpty()) {
        QSqlDatabase h = session().handle();
        if (!h.transaction()) throw db::DbError(h.lastError().text());
        for (const Read& w : f.writes) {
            const auto [sql, binds] = statement(w);
            session().plainExecute(sql, binds);
        }
        if (!h.commit()) throw db::DbError(h.lastError().text());
    }
    // the report's own rows (the first read) are the rows it counts, as the program's side counts the detail
    // rows of its report; its subreports' rows are read and drawn too
    QList<QVariantMap> rows;
    qsizetype reportRows = -1;
    for (const Read& r : f.reads) {
        const auto [sql, binds] = statement(r);
        rows += plainMaps(sql, binds);
        if (reportRows < 0) reportRows = rows.size();
    }
    showPlainScreen(viewerShape);
    // what the user is given: the rows drawn on pages into a PDF file
    plainPdf(rows, folder.path() + QStringLiteral("/floor.pdf"), fields);
    for (const Read& c : f.clears) {
        const auto [sql, binds] = statement(c);
        session().plainExecute(sql, binds);
    }
    const double seconds = clock.seconds();
    // a floor draws what the report draws: its rows must hold the report's fields
    if (!rows.isEmpty() && std::none_of(fields.begin(), fields.end(),
                                        [&rows](const QString& field) { return rows.first().contains(field); }))
        throw db::DbError(QStringLiteral("the floor reads none of the report's fields (%1)").arg(fields.join(", ")));
    return {seconds, std::max<qsizetype>(reportRows, 0)};
}

// ---- the table: one row per distinct report of the dialogs

/// One report of a dialog: its benchmark's key and label, the dialog opened with its properties and inputs,
/// the button pressed, the viewer that lays the report out, the client it needs (none: the hospital's own),
/// and its floor.
struct DialogReport {
    const char* name;
    const char* description;
    const char* dialog;
    QVariantMap properties;
    const char* button;
    const char* viewer;
    Floor floor;
    DialogInputs inputs = {};
    const char* client = nullptr;
    /// Where the floor's picked value goes: a property of the dialog, or a box typed.
    const char* pickedProperty = nullptr;
    const char* pickedBox = nullptr;
};

/// The client code whose folder holds the client files of the hospitals (a hospital's folder starts as a copy).
const char* const kClientFiles = "DEMO";
/// A client whose payment status lists go to the second and third viewers.
const char* const kViewerClient = "FOY";

QVariantMap type(int reportType) { return {{QStringLiteral("ReportType"), reportType}}; }
QVariantMap statusType(int reportType) {
    return {{QStringLiteral("ReportType"), reportType}, {QStringLiteral("isUpdated"), false}};
}
QVariantMap patientTypeList(const char* reportType) {
    return {{QStringLiteral("ReportType"), QLatin1String(reportType)}, {QStringLiteral("isUpdated"), false}};
}

/// A floor over the last twelve months: the lists whose rows a month of discharges seldom holds (paid,
/// denied, refunded or over-paid claims, credit memos, direct filings).
Floor overYear(Floor f) {
    f.months = 12;
    return f;
}

/// A floor that also reads the figures its dialog shows in its boxes.
Floor showing(Floor f, std::initializer_list<Read> shown) {
    f.shown = shown;
    return f;
}

/// A floor that reads the report's rows only.
Floor reads(std::initializer_list<Read> r, QVariantMap values = {}) { return {{}, r, {}, std::move(values), false}; }

/// The daily deduction rows of every claim (`computedOnly` false) or of the computed ones, read and cleared.
Floor dailyMedicare(bool computedOnly, const Read& report) {
    return {
        {kClearDailyMedicare, kWriteDailyMedicare}, {report}, {kClearDailyMedicare}, {{kType, computedOnly ? 1 : 0}}};
}

/// A section's logbook: its kind's rows of the user written and read.
Floor sectionLogBook(const char* kind, const char* revenue) {
    return {{kClearLogBook, kWriteLogBookAdmissions, kWriteLogBookVisits},
            {kSectionLogBook},
            {},
            {{kKind, QLatin1String(kind)}, {kRevenue, QLatin1String(revenue)}}};
}

/// A receivable list of the payment status dialog: the user's rows of the status written, the report's claims
/// of that status and member type read, the rows cleared.
Floor statusList(const char* status, const char* reportType) {
    return {{kClearUnderpaid, kWriteStatusRows},
            {kStatusClaims},
            {kClearUnderpaid},
            {{kStatus, QLatin1String(status)}, {kType, QLatin1String(reportType)}, {kAgency, kFirstMemberType}}};
}

/// A receivable list of the payment status by patient type dialog: the user's rows of the status written,
/// the report's claims of that status read.
Floor receivableStatus(const char* status, const char* reportType) {
    return {{kClearUnderpaid, kWriteStatusRows},
            {kReceivableStatus},
            {},
            {{kStatus, QLatin1String(status)}, {kType, QLatin1String(reportType)}}};
}

const QList<DialogReport>& dialogReports() {
    const char* const others = "frmReportOthers";
    const char* const generate1 = "cmdGenerate_1";
    static const QList<DialogReport> rows{
        // the general dialog
        {"report.others.deductions",
         "general report dialog, deductions/claims of last month (type 1): rows prepared, report 31 of the second "
         "viewer to PDF, rows cleared",
         others, type(1), generate1, "frmView2", dailyMedicare(false, kDailyMedicare)},
        {"report.dailydeductions",
         "general report dialog, daily deductions of last month (type 4): rows prepared, report 12 to PDF, rows "
         "cleared",
         others, type(4), generate1, "frmView", dailyMedicare(true, kDailyDeductions)},
        {"report.others.aging", "general report dialog, aging of last month's discharges (type 3): report 9 to PDF",
         others, type(3), generate1, "frmView", reads({kAging}, {{kType, 1}, {kAgency, QStringLiteral("ALL")}})},
        {"report.others.paymentsummary", "general report dialog, payment summary of last month (type 5): report 13",
         others, type(5), generate1, "frmView", reads({kPaymentsOfPeriod}, {{kType, QString()}})},
        {"report.others.withclaims",
         "general report dialog, in-patients with claims discharged last month (type 6): report 16", others, type(6),
         generate1, "frmView", reads({kWithClaims})},
        {"report.others.doctorspatients",
         "general report dialog, doctors' patients discharged last month (type 8): report 28", others, type(8),
         generate1, "frmView", reads({kDoctorsPatients})},
        {"report.others.licensing",
         "general report dialog, licensing report of last month (type 9): report 32 with its doctors' services", others,
         type(9), generate1, "frmView", reads({kDischargesByMemberType, kDoctorsServices})},
        {"report.others.phicpayments",
         "general report dialog, the insurer's payments of last month (type 10): report 33", others, type(10),
         generate1, "frmView", reads({kPhicPaymentSummary})},
        {"report.others.qualityobjective",
         "general report dialog, quality objective of last month's discharges (type 11): report 36", others, type(11),
         generate1, "frmView", reads({kQualityObjective})},
        {"report.others.untransmitted",
         "general report dialog, untransmitted claims discharged last month (type 13): report 49", others, type(13),
         generate1, "frmView", reads({kUntransmitted})},
        {"report.others.unprinted",
         "general report dialog, claims discharged last month without a printed form (type 15): report 49", others,
         type(15), generate1, "frmView", reads({kUnprinted})},
        {"report.others.monthlytransmittal",
         "general report dialog, claims transmitted last month (type 18): report 50", others, type(18), generate1,
         "frmView", reads({kMonthlyTransmittal})},
        {"report.others.lapsing", "general report dialog, lapsing scheduler of last month (type 19): report 59", others,
         type(19), generate1, "frmView", reads({kLapsing})},
        {"report.others.lapsingdetailed",
         "general report dialog, detailed lapsing scheduler of last month (type 20): report 63", others, type(20),
         generate1, "frmView", reads({kLapsingDetailed})},
        {"report.others.payments", "general report dialog, payments of last month by member type (type 21): report 68",
         others, type(21), generate1, "frmView", reads({kPaymentsByMemberType})},
        {"report.others.doctorpayments", "general report dialog, doctors' payments of last month (type 22): report 68",
         others, type(22), generate1, "frmView", reads({kDoctorsPayments})},
        {"report.others.doctorpaymenttotals",
         "general report dialog, doctors' payment totals of last month (type 23): report 68", others, type(23),
         generate1, "frmView", reads({kDoctorsPaymentTotals})},
        {"report.others.notyettransmitted",
         "general report dialog, untransmitted claims of last month by member type (type 24): report 70", others,
         type(24), generate1, "frmView", reads({kNotYetTransmitted})},
        {"report.others.notyettransmittedbydoctor",
         "general report dialog, untransmitted claims of last month by doctor (type 25): report 70", others, type(25),
         generate1, "frmView", reads({kNotYetTransmittedByDoctor})},
        {"report.others.classification",
         "general report dialog, classification of last month's claims (type 26): report 71", others, type(26),
         generate1, "frmView", reads({kClassification})},
        {"report.others.monthlyphic",
         "general report dialog, monthly report of last month's claims (type 27): report 12 of the second viewer",
         others, type(27), generate1, "frmView2", reads({kMonthlyPhic})},
        {"report.others.unreceived",
         "general report dialog, claims transmitted in the last twelve months and not received (type 28): report 5 of "
         "the second "
         "viewer",
         others, type(28), generate1, "frmView2", overYear(reads({kUnreceived}))},
        {"report.others.hemoledger",
         "general report dialog, a hemodialysis patient's ledger of last month (type 29): report 19 of the second "
         "viewer",
         others,
         type(29),
         generate1,
         "frmView2",
         {{}, {kHemoLedger}, {}, {}, false, kHemoVisit},
         {},
         nullptr,
         "IdNum"},
        {"report.others.pfcollection",
         "general report dialog, doctors' fees collected last month (type 30): report 20 of the second viewer", others,
         type(30), generate1, "frmView2", reads({kDoctorsCollections})},
        {"report.others.directfilers",
         "general report dialog, untransmitted direct filings of the last twelve months (type 32): report 1 of the "
         "third viewer",
         others, type(32), generate1, "frmView3", overYear(reads({kDirectFilers}))},
        {"report.others.creditmemos",
         "general report dialog, credit memos of the last twelve months' discharges (type 34): report 2 of the third "
         "viewer",
         others, type(34), generate1, "frmView3", overYear(reads({kCreditMemos}))},
        {"report.others.deductionsandpayments",
         "general report dialog, deductions and payments of last month (type 35): report 3 of the third viewer", others,
         type(35), generate1, "frmView3", reads({kDeductionsAndPayments})},
        {"report.others.adjustments",
         "general report dialog, payments of last month unlike their claim (type 36): report 4 of the third viewer",
         others, type(36), generate1, "frmView3", reads({kAdjustments})},
        {"report.others.operatingroom",
         "general report dialog, operating-room charges of last month (type 37): report 5 of the third viewer", others,
         type(37), generate1, "frmView3", reads({kOperatingRoom})},
        {"report.others.membership",
         "general report dialog, membership of last month's in-patients (type 38): report 6 of the third viewer",
         others, type(38), generate1, "frmView3", reads({kMembership}, {{kType, QStringLiteral("1")}})},
        {"report.others.membershipsummary",
         "general report dialog, membership summary of last month's in-patients (type 40): report 8 of the third "
         "viewer",
         others, type(40), generate1, "frmView3", reads({kMembershipSummary}, {{kType, QStringLiteral("1")}})},
        {"report.others.vouchers",
         "general report dialog, payments of last month by voucher (type 41): report 10 of the third viewer", others,
         type(41), generate1, "frmView3", reads({kPaymentsPerVoucher})},
        {"report.others.machinefees",
         "general report dialog, machine fees of last month (type 42): report 32 of the second viewer", others,
         type(42), generate1, "frmView2", reads({kHemoMachineFees})},
        {"report.others.availment",
         "general report dialog, patients of last month per availment (type 43): report 20 of the third viewer", others,
         type(43), generate1, "frmView3", reads({kPerAvailment})},
        {"report.others.casefees",
         "general report dialog, doctors' payments under a receipt number typed (type 48): report 35 of the second "
         "viewer",
         others,
         type(48),
         generate1,
         "frmView2",
         {{}, {kDoctorsPaidUnder}, {}, {}, false, kDoctorsReceipt},
         {},
         nullptr,
         nullptr,
         "txtRefnum"},
        {"report.others.overpaidunder",
         "general report dialog, payments under a receipt number typed (type 49): report 36 of the second viewer",
         others,
         type(49),
         generate1,
         "frmView2",
         {{}, {kPaidUnder}, {}, {}, false, kOverpaidReceipt},
         {},
         nullptr,
         nullptr,
         "txtRefnum"},
        {"report.others.transmittalsummary",
         "general report dialog, transmittal summary of last month per date (type 51): report 79 with its "
         "diagnoses and procedures (client file)",
         others,
         type(51),
         generate1,
         "frmView",
         reads({kTransmittalsPerDate, kTransmittedDiagnoses, kTransmittedProcedures}),
         {},
         kClientFiles},
        {"report.others.reprint", "general report dialog, transmittals of last month to reprint (type 44): report 74",
         others, type(44), generate1, "frmView", reads({kReprint})},
        {"report.others.refundable",
         "general report dialog, refunds of last month's payments (type 46): report 33 of the second viewer", others,
         type(46), generate1, "frmView2", reads({kRefundable})},
        {"report.others.overpayments",
         "general report dialog, over-payments of the last twelve months (type 47): report 34 of the second viewer",
         others, type(47), generate1, "frmView2", overYear(reads({kOverpayments}))},
        // the logbook dialogs
        {"report.lablogbook",
         "logbook dialog, laboratory logbook of last month (type 1): rows prepared, report 7 to PDF", "frmReportLog",
         type(1), "cmdGenerate", "frmView", sectionLogBook("1", "LB")},
        {"report.log.xray", "logbook dialog, X-ray logbook of last month (type 2): rows prepared, report 7",
         "frmReportLog", type(2), "cmdGenerate", "frmView", sectionLogBook("2", "XR")},
        {"report.log.operatingroom",
         "logbook dialog, operating-room logbook of last month (type 3): rows prepared, report 7", "frmReportLog",
         type(3), "cmdGenerate", "frmView", sectionLogBook("3", "OR")},
        {"report.log.admissions", "admission logbook of last month (type 1): report 34", "frmReportLogNew", type(1),
         "cmdGenerate", "frmView", reads({kAdmissionLogbook})},
        {"report.log.emergency", "emergency-room logbook of last month (type 2): report 34", "frmReportLogNew", type(2),
         "cmdGenerate", "frmView", reads({kEmergencyLogbook})},
        {"report.log.dailyadmissions",
         "ZUH logbook dialog, admission logbook of last month (type 1): report 34, numbered", "frmReportLogZUH",
         type(1), "cmdGenerate_0", "frmView", reads({kDailyAdmissions})},
        {"report.log.section", "ZUH logbook dialog, laboratory logbook of last month's in-patients (type 2): report 69",
         "frmReportLogZUH", type(2), "cmdGenerate_0", "frmView", reads({kSectionLogbook})},
        {"report.log.summary", "insurer's logbook dialog, summary logbook of last month (type 2): report 26",
         "frmReportLogOthers", type(2), "cmdGenerate_0", "frmView",
         showing(reads({kDischargesByMemberType}), {kStillAdmittedThisMonth, kStillAdmittedLastMonth}),
         DialogInputs{{{QStringLiteral("txtPrevious"), QStringLiteral("12")}}, {}, {}}},
        {"report.log.remittance",
         "ZUH logbook dialog, doctors' remittance of last month (type 3): report 35 of the second viewer (client "
         "file)",
         "frmReportLogZUH",
         type(3),
         "cmdGenerate_0",
         "frmView2",
         reads({kDoctorsRemittance}),
         {},
         kClientFiles},
        {"report.log.voucher",
         "ZUH logbook dialog, voucher remittance of last month (type 4): report 36 of the second viewer (client "
         "file)",
         "frmReportLogZUH",
         type(4),
         "cmdGenerate_0",
         "frmView2",
         reads({kVoucherRemittance}),
         {},
         kClientFiles},
        {"report.log.voucherdetailed",
         "ZUH logbook dialog, detailed voucher remittance of last month (type 5): report 37 of the second viewer "
         "(client file)",
         "frmReportLogZUH",
         type(5),
         "cmdGenerate_0",
         "frmView2",
         reads({kVoucherRemittanceDetailed}),
         {},
         kClientFiles},
        // the one-day dialog
        {"report.daily.transmittals",
         "one-day report dialog, the claims transmitted on the first day of last month (type 6): report 94 "
         "(client file)",
         "frmDailyReport",
         type(6),
         generate1,
         "frmView",
         {{}, {kDayTransmittals}, {}, {}, true},
         {},
         kClientFiles},
        // the payment status dialog
        {"report.underpaid",
         "payment status dialog, under-paid claims of the last twelve months (type 1): rows prepared, report 5 to PDF, "
         "rows "
         "cleared",
         "frmReport", statusType(1), "cmdGenerate", "frmView", overYear(statusList("U", "1"))},
        {"report.status.overpaid",
         "payment status dialog, over-paid claims of the last twelve months (type 2): rows prepared, report 5, rows "
         "cleared",
         "frmReport", statusType(2), "cmdGenerate", "frmView", overYear(statusList("O", "2"))},
        {"report.status.fullypaid",
         "payment status dialog, fully paid claims of the last twelve months (type 3): rows prepared, report 5, rows "
         "cleared",
         "frmReport", statusType(3), "cmdGenerate", "frmView", overYear(statusList("F", "3"))},
        {"report.status.unpaid",
         "payment status dialog, unpaid claims of last month (type 4): rows prepared, report 5, rows cleared",
         "frmReport", statusType(4), "cmdGenerate", "frmView", statusList("N", "4")},
        {"report.status.aging",
         "payment status dialog, aging of last month's discharges of a member type (type 5): report 5",
         "frmReport",
         statusType(5),
         "cmdGenerate",
         "frmView",
         {{}, {kAging}, {kClearUnderpaid}, {{kType, 0}, {kAgency, QStringLiteral("1")}}}},
        {"report.status.denied", "payment status dialog, claims denied in the last twelve months (type 6): report 5",
         "frmReport", statusType(6), "cmdGenerate", "frmView", overYear(reads({kDeniedClaims}))},
        {"report.status.refunded",
         "payment status dialog, claims refunded in the last twelve months (type 7): report 5", "frmReport",
         statusType(7), "cmdGenerate", "frmView", overYear({{}, {kRefundedClaims}, {kClearUnderpaid}, {}})},
        {"report.status.receivable", "payment status dialog, receivable of last month's discharges (type 9): report 5",
         "frmReport", statusType(9), "cmdGenerate", "frmView", reads({kReceivable})},
        {"report.status.ledger", "payment status dialog, general ledger of last month (type 10): report 5", "frmReport",
         statusType(10), "cmdGenerate", "frmView", reads({kLedger})},
        {"report.status.doctors",
         "payment status dialog, doctors' receivable of last month's discharges (type 11): report 5", "frmReport",
         statusType(11), "cmdGenerate", "frmView", reads({kDoctorsReceivable})},
        {"report.status.payments", "payment status dialog, payments of last month of a member type (type 12): report 5",
         "frmReport", statusType(12), "cmdGenerate", "frmView",
         reads({kPaymentsOfPeriod}, {{kType, QStringLiteral("1")}})},
        {"report.status.monthlysummary",
         "payment status dialog, monthly summary of last month's discharges (type 13): report 5", "frmReport",
         statusType(13), "cmdGenerate", "frmView", reads({kMonthlySummary})},
        {"report.status.tracking",
         "payment status dialog, last month's discharges with tracking numbers (type 16): report 17 of the second "
         "viewer",
         "frmReport", statusType(16), "cmdGenerate", "frmView2", reads({kTrackingNumbers})},
        // the payment status dialog at the clients whose lists go to the second and third viewers
        {"report.status.unpaidlist",
         "payment status dialog at a viewer client, unpaid claims of last month (type 4): rows prepared, report 21 "
         "of the third viewer, rows cleared",
         "frmReport",
         statusType(4),
         "cmdGenerate",
         "frmView3",
         {{kClearUnderpaid, kWriteStatusRows}, {kUnpaidList}, {kClearUnderpaid}, {{kStatus, QStringLiteral("N")}}},
         {},
         kViewerClient},
        {"report.status.underpaidlist",
         "payment status dialog at a viewer client, under-paid claims of the last twelve months (type 14): report 8 of "
         "the "
         "second viewer",
         "frmReport",
         statusType(14),
         "cmdGenerate",
         "frmView2",
         overYear(reads({kUnderPaidList}, {{kType, QStringLiteral("1")}, {kAgency, kFirstMemberType}})),
         {},
         kViewerClient},
        {"report.status.inprogress",
         "payment status dialog at a viewer client, claims in progress of last month (type 15): report 9 of the "
         "second viewer",
         "frmReport",
         statusType(15),
         "cmdGenerate",
         "frmView2",
         reads({kClaimsInProgress}, {{kType, QStringLiteral("1")}, {kAgency, kFirstMemberType}}),
         {},
         kViewerClient},
        {"report.status.packageoverpayments",
         "payment status dialog at a viewer client, package over-payments of the last twelve months (type 17): report "
         "22 of the "
         "second viewer",
         "frmReport",
         statusType(17),
         "cmdGenerate",
         "frmView2",
         overYear(reads({kPackageOverpayments}, {{kType, QStringLiteral("1")}})),
         {},
         kViewerClient},
        {"report.status.packagepayments",
         "payment status dialog at a viewer client, package payments of last month (type 18): report 23 of the "
         "second viewer",
         "frmReport",
         statusType(18),
         "cmdGenerate",
         "frmView2",
         reads({kPackagePayments}, {{kType, QStringLiteral("1")}}),
         {},
         kViewerClient},
        {"report.status.packagedifferences",
         "payment status dialog at a viewer client, package receivable differences of last month (type 19): report "
         "24 of the second viewer",
         "frmReport",
         statusType(19),
         "cmdGenerate",
         "frmView2",
         reads({kPackageDifferences}, {{kType, QStringLiteral("1")}}),
         {},
         kViewerClient},
        {"report.status.withholdingtax",
         "payment status dialog at a viewer client, withholding tax of the last twelve months' doctors' payments (type "
         "20): "
         "report 25 of the second viewer",
         "frmReport",
         statusType(20),
         "cmdGenerate",
         "frmView2",
         overYear(reads({kWithholdingTax}, {{kType, QStringLiteral("1")}})),
         {},
         kViewerClient},
        // the payment status by patient type dialog
        {"report.bytype.unpaid",
         "payment status by patient type, unpaid claims of last month (type 1): rows prepared, report 54",
         "frmReportWPatienttype", patientTypeList("1"), "cmdGenerate", "frmView", receivableStatus("N", "1")},
        {"report.bytype.underpaid",
         "payment status by patient type, under-paid claims of the last twelve months (type 2): rows prepared, report "
         "54",
         "frmReportWPatienttype", patientTypeList("2"), "cmdGenerate", "frmView", overYear(receivableStatus("U", "2"))},
        {"report.bytype.fullypaid",
         "payment status by patient type, fully paid claims of the last twelve months (type 3): rows prepared, report "
         "54",
         "frmReportWPatienttype", patientTypeList("3"), "cmdGenerate", "frmView", overYear(receivableStatus("F", "3"))},
        {"report.bytype.overpaid",
         "payment status by patient type, over-paid claims of the last twelve months (type 4): rows prepared, report "
         "54",
         "frmReportWPatienttype", patientTypeList("4"), "cmdGenerate", "frmView", overYear(receivableStatus("O", "4"))},
        {"report.paymentunderpaid",
         "payment status by patient type, insurer's under-paid payments of last month (type 5): rows prepared, "
         "report 54 to PDF",
         "frmReportWPatienttype",
         patientTypeList("5"),
         "cmdGenerate",
         "frmView",
         {{kClearUnderpaid, kWritePaymentRows}, {kPaymentStatus}, {}, {}}},
    };
    return rows;
}

/// The columns each row's report draws (reportFields), by benchmark key: taken once, untimed, from the
/// report the program's side laid out.
QHash<QString, QStringList>& drawnFields() {
    static QHash<QString, QStringList> fields;
    return fields;
}

/// The row's client (none: the hospital's own) for as long as it lives: what the client's reports print and
/// the rules that follow the client (whether a payment's withheld tax counts as paid) hold for the program's
/// side and its floor alike.
class RowClient {
public:
    explicit RowClient(const char* client) : before_(g().ClientName) {
        if (client) g().ClientName = QLatin1String(client);
    }
    ~RowClient() { g().ClientName = before_; }
    RowClient(const RowClient&) = delete;
    RowClient& operator=(const RowClient&) = delete;

private:
    QString before_;
};

/// The rows of each row's report as the program's side last laid it out, by benchmark key.
QHash<QString, qint64>& laidOutRows() {
    static QHash<QString, qint64> rows;
    return rows;
}

Timed programOf(const DialogReport& r) {
    session().window();  // a program started here reads its own client: the row's goes after it
    const RowClient client(r.client);
    QVariantMap properties = r.properties;
    DialogInputs inputs = r.inputs;
    inputs.months = r.floor.months;
    if (r.pickedProperty) properties.insert(QLatin1String(r.pickedProperty), picked(r.floor.pick));
    if (r.pickedBox) inputs.typed << qMakePair(QLatin1String(r.pickedBox), picked(r.floor.pick).toString());
    QString report;
    const Timed t = programDialogReport(QLatin1String(r.dialog), properties, QLatin1String(r.button),
                                        QLatin1String(r.viewer), inputs, &report);
    if (!drawnFields().contains(QLatin1String(r.name)))
        drawnFields().insert(QLatin1String(r.name), reportFields(report));
    laidOutRows().insert(QLatin1String(r.name), t.rows);
    return t;
}

/// The columns the row's report draws; when the program's side has not run, it runs once (untimed) to
/// say which report it lays out.
const QStringList& fieldsOf(const DialogReport& r) {
    if (!drawnFields().contains(QLatin1String(r.name))) programOf(r);
    return *drawnFields().constFind(QLatin1String(r.name));
}

}  // namespace

void registerReportDialogBenchmarks(const RunConfig& config) {
    for (const DialogReport& r : dialogReports()) {
        timed(
            {QLatin1String(r.name), QLatin1String(r.description), Measure::Time}, [&r] { return programOf(r); },
            [&r] {
                const QStringList& fields = fieldsOf(r);
                const RowClient client(r.client);
                const Timed t = floorOf(r.floor, QLatin1String(r.dialog), QLatin1String(r.viewer), fields);
                // a floor answers the rows its report lays out, or it is the floor of another report
                const qint64 report = laidOutRows().value(QLatin1String(r.name));
                if (t.rows != report)
                    throw db::DbError(
                        QStringLiteral("the floor answers %1 rows, its report laid out %2").arg(t.rows).arg(report));
                return t;
            },
            config);
    }
}

}  // namespace bench
