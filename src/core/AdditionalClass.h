// AdditionalClass: the refund allocation, the purge of a tagged claim and a doctor's fee payment.
#pragma once

#include "Money.h"

#include <QString>

/// Database actions shared by the payment and purging screens. Holds no state; one shared instance.
class AdditionalClass {
public:
    static AdditionalClass& shared();

    /// Records the refund allocation of a claim (Medic_InsertPettyCash); every value trimmed.
    /// Errors reach the caller.
    void InsertPettycash(const QString& idNum, const QString& orNumber, const QString& datePaid,
                         const QString& paymentFor, const QString& entry, Money refundAmount, Money payment,
                         const QString& name, const QString& userId);
    /// Deletes a claim tagged for purging (Medic_PurgeMarkedPermanently) with the current user's
    /// code; the key is passed as given. True when the claim was purged: false for an empty key (no
    /// call) and for a claim not tagged in the database. Errors reach the caller.
    bool PurgeData(const QString& key);
    /// Writes the payment of a doctor's fee into the claim's doctor row (and, for TUVO and TANOK,
    /// Medic_SaveDoctorPFPayment) in one transaction. False when the claim has no such doctor row or
    /// a statement fails; then nothing is written.
    bool SavePaymentDoctor(const QString& idNum, const QString& orNumber, const QString& doctorCode, Money amount,
                           const QString& datePaid, Money withholdingTax, Money net, Money vat, Money taxableFee,
                           double taxRate, const QString& userId);
};
