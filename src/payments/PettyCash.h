// The over-payment entry without widgets: a claim's refundable over payment, the member-type word,
// the checks of an allocation, its save and the deletion of the earlier allocations.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>

#include <optional>

namespace payments::pettycash {

/// The word of a member-type code ("1" "SSS" .. "7" "SELF-EMPLOYED"; any other code "").
QString memberTypeWord(const QString& code);
/// The membership label: " (" + the word + ") " + the member number.
QString membershipText(const QString& code, const QString& memberNumber);

/// A claim's refundable over payment (`MedicRep_LoadRefundablePayment`); none without a payment.
struct Refundable {
    Money payments, refundable, allocated, deductions;
    /// The proposed refund: what is refundable and not yet allocated.
    Money proposed() const { return refundable - allocated; }
};
std::optional<Refundable> loadRefundable(const QString& idNum);

/// The claim's latest allocation (`Medic_GetPettycash`); none without one.
struct Allocation {
    QDate datePaid;
    QString orNumber, paymentFor, entry;
};
std::optional<Allocation> latestAllocation(const QString& idNum);

/// The first reason an allocation may not be saved, with its message; "" when it may. No loaded claim:
/// "Unable to save no Data entry!"; a refund that is not an amount, or above what is refundable and
/// not yet allocated: "Unable to save Greater than amount refund!".
QString saveProblem(bool claimLoaded, const QString& refundText, const Refundable& r);

/// One allocation as the screen hands it over.
struct PettyCashSave {
    QString idNum, orNumber, paymentFor, entry, patientName, user;
    QString datePaid;  // the payment-date box as typed ("mm/dd/yyyy")
    Money refund, payments;
};
/// Adds the allocation (`Medic_InsertPettyCash`, under the table's write lock). A payment date that is
/// not a date fails the save with a message naming it, as a statement refusing it would.
void save(const PettyCashSave& s);

/// Deletes every allocation of the claim; answers the number removed.
int deleteAllocations(const QString& idNum);

}  // namespace payments::pettycash
