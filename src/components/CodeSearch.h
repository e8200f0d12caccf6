// The code-search dialog library.
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace comp {

/// The record that the last successful listing search found or picked (listing 3: company accounts).
struct CompanyRecordData {
    QString AccountNumber;
    QString CompanyName;
};

/// The code-search dialogs; start-up switches it to search mode and gives it the connection.
/// It always works on the current user's connection, so nothing of a user who locked stays on.
class CodeSearch {
public:
    virtual ~CodeSearch() = default;
    bool SearchMode = false;
    /// Prepares the library's classes.
    virtual void Initialize_Classes() { initialized_ = true; }
    bool initialized() const { return initialized_; }
    /// Start-up hands over the connection; the library resolves the current one at each use.
    void setConnection(db::Connection&) { hasConnection_ = true; }
    bool hasConnection() const { return hasConnection_; }
    db::Connection& connection() const;

    /// The company accounts listing.
    static constexpr int CompanyListing = 3;
    /// Listing 3 (company accounts): with a text, true when it is an account number (blanks and case
    /// ignored); with an empty text, shows the search ("frmCodeSearch") and answers true when the clerk
    /// picked an account. CompanyRecord then holds it. Other listings answer false. A false answer
    /// leaves CompanyRecord empty.
    virtual bool SearchListing(int listing, const QString& text);
    const CompanyRecordData& CompanyRecord() const { return company_; }

private:
    bool loadCompany(const QString& accountNumber);
    bool initialized_ = false;
    bool hasConnection_ = false;
    CompanyRecordData company_;
};

}  // namespace comp
