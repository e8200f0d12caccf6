// The doctors of a claim (Medicare.tbMedDoctors) and their daily-discharge dates (tbMedicOutDischarges).
// The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <QDateTime>
#include <QList>
#include <QVector>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::claimdoctors {

/// The claim's cardiologists (tbMedDoctors of the types C to C4), at most five, in their order:
/// DocCode, DocName (the row's, else Build_File.tbcoDoctor's), ActualPF, MedicarePF, PatientPF (0 when
/// Null), ServicePerformed, DatePerformed.
db::Recordset cardiologists(db::Connection& c, const QString& key, const QString& caller);

/// Removes the doctor of that code from the claim (tbMedDoctors).
void deleteClaimDoctor(db::Connection& c, const QString& key, const QString& doctorCode, const QString& caller);

/// The patient group of the claim's daily discharges (tbMedicOutDischarges.GroupNum of its first row,
/// 1 when Null or without rows).
int outDischargeGroup(db::Connection& c, const QString& key, const QString& caller);

/// One daily discharge of a doctor of the claim: its date and its number.
struct OutDischarge {
    QDateTime date;
    int order = 0;
};
/// The doctor's daily discharges of the claim, in their order.
QVector<OutDischarge> outDischarges(db::Connection& c, const QString& key, const QString& doctorId,
                                    const QString& caller);
/// The highest number of the doctor's daily discharges of the claim (0 without any).
int lastOutDischargeOrder(db::Connection& c, const QString& key, const QString& doctorId, const QString& caller);
/// Removes the doctor's daily discharge of that number.
void deleteOutDischarge(db::Connection& c, const QString& key, const QString& doctorId, int order,
                        const QString& caller);

/// What the claim's doctors were paid: the sum of their `Payment` (0 without rows).
Money claimDoctorPayments(db::Connection& c, const QString& idNum);

/// What the doctors received under the receipt: the sum of their `Payment` (0 without rows).
Money receiptDoctorPayments(db::Connection& c, const QString& orNumber);

/// Whether the claim has out-patient discharge rows (Medicare.tbMedicOutDischarges).
bool hasOutDischarges(db::Connection& c, const QString& idNum);
/// The earliest out-patient discharge date of the claim, a row without a date counting as the server's
/// now; invalid when none.
QDateTime firstOutDischarge(db::Connection& c, const QString& idNum);
/// The latest out-patient discharge date of the claim; invalid when none.
QDateTime lastOutDischarge(db::Connection& c, const QString& idNum);

/// The insurer's fee (MedicarePF, Null read as 0) of the doctor's fee line on the claim; nullopt without
/// that line.
std::optional<QVariant> medicarePF(db::Connection& c, const QString& idNum, const QString& docCode);
/// The insurer's fee (MedicarePF, Null read as 0) of the claim's first fee line; invalid without a line.
QVariant firstMedicarePF(db::Connection& c, const QString& idNum);
/// The number of the claim's fee lines with an actual fee (ActualPF not 0).
int feeLinesWithActualPF(db::Connection& c, const QString& idNum);
/// The number of the claim's fee lines (Medicare.tbMedDoctors).
int doctorCount(db::Connection& c, const QString& idNum);

/// The payment of one doctor's fee on a claim.
struct DoctorPayment {
    QString idNum, docCode;
    QString orNumber;
    Money payment;
    QDateTime datePaid;
    double taxRate = 0;
    Money withholdingTax, net, vat, taxableFee;
};
/// Writes the payment into the doctor's fee line of the claim (OrNumber, Payment, DatePaid, TaxRate, WTax,
/// Net, VAT, TaxablePF); answers the number of lines written (0: the doctor has no line on the claim).
int updateDoctorPayment(db::Connection& c, const DoctorPayment& p);

/// The total of the claim's doctors' actual fees (`ActualPF` of Medicare.tbMedDoctors); 0 without doctors.
Money actualPFTotal(db::Connection& c, const QString& key);

/// The claim's doctors' actual fees plus the doctors' charges (revenue "MD") of the admission's bill: the
/// in-patient daily bill (Billing.tbBillDailyBill), or the out-patient bill (tbBillOPDailyOut) when
/// `inPatientBill` is false.
Money actualPFWithBilling(db::Connection& c, const QString& key, bool inPatientBill);

/// One doctor of a claim (Medicare.tbMedDoctors) as the claim store opens it: the name, PhilHealth and TIN
/// numbers the row holds, else the doctor master's (Build_File.tbcoDoctor).
struct ClaimDoctor {
    QString code, type, services;
    QDate datePerformed;
    Money actualPF, philHealthPF, patientPF;
    QString name, phicNumber, tinNumber;
    QDate surgeonOperationDate;
};
/// The claim's doctors in their order (by order number, then code).
QList<ClaimDoctor> claimDoctors(db::Connection& c, const QString& idNum);

}  // namespace database::claimdoctors
