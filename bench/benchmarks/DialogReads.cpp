// The plain statements of the report dialogs' reports: each one the rows and columns of a report, in the order
// it draws them (DialogFloors.h).
#include "DialogFloors.h"

namespace bench {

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

/// The patients still admitted when a month began (the insurer's logbook dialog's "Previous Month" box):
/// the month of today as the dialog opens, last month's once its period is set.
const Read kStillAdmittedThisMonth{
    "SELECT COUNT(*) AS n FROM Patient_Data.tbPatient a WHERE a.AdmDate < ? AND "
    "(a.DcrDate IS NULL OR a.DcrDate >= ?)",
    {kNext, kNext}};

// Binds the period's first moment twice, because the markers are positional and both tests must
// look at the same instant; the twin above binds the moment after the period instead. The
// admission test is strict and the discharge test is not: with a start of 1 March 00:00, a stay
// from 27 February to 5 March counts, one discharged on 28 February does not, and one admitted
// exactly at the start does not either. The IS NULL branch is needed because a comparison with a
// null discharge date is never true, which would drop the patients who have not left yet.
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
    "{shares:x} AS A1, {paid:p.IDNum} AS A2, {balance:p.IDNum} AS A3 FROM Medicare.tbMedPatient p JOIN "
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
    "{shares:x} AS A1, {paid:p.IDNum} AS A2, {balance:p.IDNum} AS A3 FROM Medicare.tbMedPatient p JOIN "
    "Medicare.tbMedActual x ON x.IDNum = p.IDNum LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS "
    "VARCHAR(4)) = p.MemberType WHERE p.DcrDate >= ? AND p.DcrDate <= ? ORDER BY p.DcrDate, "
    "p.IDNum",
    {kStart, kEnd}};

/// ReportOnAdjustment.rpt
const Read kAdjustments{
    "SELECT y.IDNum AS C1, {name:p} AS C2, y.ORNumber AS C3, y.DatePaid AS C4, {shares:x} AS A1, "
    "{payment:y} AS A2, ROUND({shares:x} - {payment:y}, 2) AS A3 FROM Medicare.tbMedPayment y JOIN "
    "Medicare.tbMedPatient p ON p.IDNum = y.IDNum LEFT JOIN Medicare.tbMedActual x ON x.IDNum = y.IDNum "
    "LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType WHERE y.DatePaid >= ? "
    "AND y.DatePaid <= ? AND {payment:y} <> {shares:x} ORDER BY y.DatePaid, y.IDNum",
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
    "COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0)) AS PatientShare, {paid:p.IDNum} AS Paid FROM "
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

}  // namespace bench
