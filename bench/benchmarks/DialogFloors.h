// The report dialogs' floors: the plain statements of the reports' rows (DialogReads.cpp) and of the work
// rows the dialogs prepare (DialogFloors.cpp), what a row's floor does with them, and its run.
#pragma once

#include "BenchKit.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace bench {

// ---- the floors' statements

// Values a floor's statement binds that only the run knows: last month's first and last moment, the first
// moment after it, the work rows' user; and the values a row gives (the status, the logbook kind ...).
inline const QString kStart = QStringLiteral("<start>");
inline const QString kEnd = QStringLiteral("<end>");
inline const QString kNext = QStringLiteral("<next>");
inline const QString kUser = QStringLiteral("<user>");
inline const QString kAgency = QStringLiteral("<agency>");
inline const QString kType = QStringLiteral("<type>");
inline const QString kKind = QStringLiteral("<kind>");
inline const QString kRevenue = QStringLiteral("<revenue>");
inline const QString kStatus = QStringLiteral("<status>");
/// A value of a row: the value its pick statement answered (a claim, a receipt number).
inline const QString kPicked = QStringLiteral("<picked>");
/// A value of a row: the name of the first member type (the dialogs' member type list starts on it).
inline const QString kFirstMemberType = QStringLiteral("<first member type>");

/// One plain statement: its text ("{name:x}" is the name of the person of table alias x, as every list of
/// the program writes it; "{claims}" the rows of kClaimRows; "{paid:p.IDNum}", "{balance:p.IDNum}" ... the
/// program's rule of what a claim asks and what was paid on it, as the report definitions write it) and the
/// values it binds.
struct Read {
    const char* sql = nullptr;
    QVariantList binds;
};

/// The claims as the receivable, denial, refund and ledger lists read them (`{claims}` in a statement): each
/// computed claim with its member type's name, its hospital share, payments and doctors' fees.
extern const char* const kClaimRows;

// ---- the reports' rows (DialogReads.cpp)

extern const Read kStillAdmittedThisMonth;
extern const Read kStillAdmittedLastMonth;
extern const Read kPaymentsOfPeriod;
extern const Read kWithClaims;
extern const Read kDoctorsPatients;
extern const Read kDischargesByMemberType;
extern const Read kPhicPaymentSummary;
extern const Read kQualityObjective;
extern const Read kUntransmitted;
extern const Read kUnprinted;
extern const Read kLapsing;
extern const Read kLapsingDetailed;
extern const Read kPaymentsByMemberType;
extern const Read kDoctorsPayments;
extern const Read kDoctorsPaymentTotals;
extern const Read kNotYetTransmitted;
extern const Read kNotYetTransmittedByDoctor;
extern const Read kClassification;
extern const Read kMonthlyPhic;
extern const Read kUnreceived;
extern const Read kDoctorsCollections;
extern const Read kHemoMachineFees;
extern const Read kRefundable;
extern const Read kOverpayments;
extern const Read kReprint;
extern const Read kDirectFilers;
extern const Read kCreditMemos;
extern const Read kDeductionsAndPayments;
extern const Read kAdjustments;
extern const Read kOperatingRoom;
extern const Read kMembership;
extern const Read kMembershipSummary;
extern const Read kPaymentsPerVoucher;
extern const Read kPerAvailment;
extern const Read kAdmissionLogbook;
extern const Read kEmergencyLogbook;
extern const Read kDailyAdmissions;
extern const Read kSectionLogbook;
extern const Read kDeniedClaims;
extern const Read kRefundedClaims;
extern const Read kReceivable;
extern const Read kLedger;
extern const Read kDoctorsReceivable;
extern const Read kMonthlySummary;
extern const Read kTrackingNumbers;
extern const Read kDailyMedicare;
extern const Read kStatusClaims;
extern const Read kReceivableStatus;
extern const Read kPaymentStatus;
extern const Read kDoctorsServices;
extern const Read kDailyDeductions;
extern const Read kUnpaidList;
extern const Read kUnderPaidList;
extern const Read kClaimsInProgress;
extern const Read kPackageOverpayments;
extern const Read kPackagePayments;
extern const Read kPackageDifferences;
extern const Read kWithholdingTax;
extern const Read kTransmittalsPerDate;
extern const Read kTransmittedDiagnoses;
extern const Read kTransmittedProcedures;
extern const Read kDayTransmittals;
extern const Read kDoctorsRemittance;
extern const Read kVoucherRemittance;
extern const Read kVoucherRemittanceDetailed;
extern const Read kHemoLedger;
extern const Read kDoctorsPaidUnder;
extern const Read kPaidUnder;
extern const char* const kHemoVisit;
extern const char* const kDoctorsReceipt;
extern const char* const kOverpaidReceipt;
extern const Read kAging;
extern const Read kMonthlyTransmittal;

// ---- the work rows the dialogs prepare (DialogFloors.cpp)

extern const Read kClearDailyMedicare;
extern const Read kWriteDailyMedicare;
extern const Read kClearLogBook;
extern const Read kWriteLogBookAdmissions;
extern const Read kWriteLogBookVisits;
extern const Read kSectionLogBook;
extern const Read kClearUnderpaid;
extern const Read kWriteStatusRows;
extern const Read kWritePaymentRows;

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
QVariant picked(const char* pick);

/// The floor: every statement as plain SQL with its values bound, timed together, with the plain dialog
/// shown (after the figures it reads as it opens) and the plain viewer (after the report's rows), the
/// rows' `fields` (the columns the report draws, reportFields) drawn into the PDF file.
Timed floorOf(const Floor& f, const QString& dialog, const QString& viewer, const QStringList& fields);

}  // namespace bench
