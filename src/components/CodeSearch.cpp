// Code-search library: company accounts.
#include "CodeSearch.h"

#include "Connection.h"
#include "SearchWindow.h"

namespace comp {

db::Connection& CodeSearch::connection() const { return db::shared(); }

bool CodeSearch::SearchListing(int listing, const QString& text) {
    company_ = CompanyRecordData();
    if (listing != CompanyListing) return false;
    if (!text.trimmed().isEmpty()) return loadCompany(text);
    const QString picked = runSearch(QStringLiteral("frmCodeSearch"), QString(), QString::number(listing));
    return !picked.isEmpty() && loadCompany(picked);
}

bool CodeSearch::loadCompany(const QString& accountNumber) {
    const db::Recordset rs = connection().query(
        QStringLiteral(
            "SELECT AccountNum, Company FROM Patient_Data.tbCompanyAccount WHERE UPPER(TRIM(AccountNum)) = ?"),
        {accountNumber.trimmed().toUpper()}, QStringLiteral("CodeSearch.SearchListing"));
    if (rs.isEmpty()) return false;
    company_.AccountNumber = rs.text(QStringLiteral("AccountNum")).trimmed();
    company_.CompanyName = rs.text(QStringLiteral("Company")).trimmed();
    return true;
}

}  // namespace comp
