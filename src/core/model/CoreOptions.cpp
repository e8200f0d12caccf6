// The shared services' variants of each client hospital: the option factory.
#include "CoreOptions.h"

#include "ClientOptions.h"

namespace core {

// Builds the set of switches for one client code by testing it against short lists of codes.
CoreOptions coreOptions(const QString& client) {
    const auto in = [&client](std::initializer_list<const char*> codes) { return clientIn(client, codes); };
    using database::payments::ReceiptBook;
    CoreOptions o;
    o.receiptNumberPrefixed = !in({"TUVO"});
    o.receiptNumberSuffixed = in({"RAVO"});
    // The lists are tried from top to bottom and the first match decides; a code in none of them
    // gets InsurerAccounts, the same value as the member's default.
    o.receiptBook = in({"PEL", "TANOK"}) ? ReceiptBook::LumpSum
                    : in({"ZEH"})        ? ReceiptBook::CashPayments
                    : in({"BELNIQ"})     ? ReceiptBook::ProfessionalFees
                    : in({"RAVO"})       ? ReceiptBook::CheckAmount
                                         : ReceiptBook::InsurerAccounts;
    o.doctorPaymentProcedure = in({"TUVO", "TANOK"});
    return o;
}

const CoreOptions& coreOptions() { return optionsOfClient<CoreOptions>(&coreOptions); }

}  // namespace core
