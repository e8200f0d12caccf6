// Code-search library: company accounts.
#include "CodeSearch.h"

#include "Connection.h"
#include "PaymentsData.h"
#include "SearchWindow.h"

namespace comp {

// Finds company accounts either by a typed number or through the search window. Both ways end in
// loadCompany, which fills the record that callers read afterwards.
db::Connection& CodeSearch::connection() const { return db::shared(); }

bool CodeSearch::SearchListing(int listing, const QString& text) {
    company_ = CompanyRecordData();
    if (listing != CompanyListing) return false;
    // A text that matches no account answers false at once; the search window opens only for a
    // blank text.
    if (!text.trimmed().isEmpty()) return loadCompany(text);
    const QString picked = runSearch(QStringLiteral("frmCodeSearch"), QString(), QString::number(listing));
    return !picked.isEmpty() && loadCompany(picked);
}

bool CodeSearch::loadCompany(const QString& accountNumber) {
    const std::optional<database::payments::CompanyAccount> account =
        database::payments::companyAccount(connection(), accountNumber);
    if (!account) return false;
    company_.AccountNumber = account->number.trimmed();
    company_.CompanyName = account->company.trimmed();
    return true;
}

}  // namespace comp
