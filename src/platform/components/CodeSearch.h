// The code-search dialog library.
#pragma once

namespace db { class Connection; }

namespace comp {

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

private:
    bool initialized_ = false;
    bool hasConnection_ = false;
};

}  // namespace comp
