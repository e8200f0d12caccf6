// The client hospitals' variants of the shared services (the receipt check, the doctors' fee payment):
// read once from the client code into named switches; the services ask these, never the client's code.
#pragma once

#include "PaymentsData.h"

#include <QString>

namespace core {

/// One switch per variant, named by what it does; a default-made set is a hospital without variants.
struct CoreOptions {
    // ---- an official receipt's number and the cashier's records it is looked up in
    bool receiptNumberPrefixed = true;   // "OR" goes before a number typed without it
    bool receiptNumberSuffixed = false;  // "N" goes after a number typed without it
    database::payments::ReceiptBook receiptBook = database::payments::ReceiptBook::InsurerAccounts;
    // ---- a doctor's fee payment
    bool doctorPaymentProcedure = false;  // the payment also goes to Medic_SaveDoctorPFPayment

    bool operator==(const CoreOptions&) const = default;
};

/// The shared services' variants of the client code given: the one place that tests it.
CoreOptions coreOptions(const QString& client);

/// The variants of the installation's client (g().ClientName), made once per client code.
const CoreOptions& coreOptions();

}  // namespace core
