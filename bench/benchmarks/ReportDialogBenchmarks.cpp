// The report dialogs' benchmarks: every report that the general dialog (frmReportOthers), the logbook
// dialogs (frmReportLog, frmReportLogNew, frmReportLogOthers, frmReportLogZUH), the one-day dialog
// (frmDailyReport) and the payment-status dialogs (frmReport, frmReportWPatienttype) open, one row per
// distinct report (viewer, report number, the rows it reads): Generate pressed on the dialog for last month,
// the user's work rows prepared, the report laid out and written to a PDF file, the rows cleared. Beside
// each, its floor: the same work rows written (in one transaction) and cleared by plain statements, the
// report's rows read by the plain statement of the same rows and columns, prepared and kept as the program
// keeps its statements, and drawn as plain text lines on pages into a PDF file. The report types each row
// The floors' statements are in DialogReads.cpp and DialogFloors.cpp.
#include "DialogFloors.h"
#include "ReportBenchmarks.h"

#include "DbError.h"
#include "Globals.h"
#include "Session.h"

namespace bench {

namespace {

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
