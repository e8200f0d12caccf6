// Base of the class-library stand-ins that start-up connects one after the other.
#pragma once

#include <QString>

namespace comp {

/// A class library that receives the connection string at start-up. The shipped libraries all work on
/// the program's one shared connection; connecting checks that the connection string names that
/// database and that the database answers. An unreachable database raises db::DbError.
class Library {
public:
    virtual ~Library() = default;
    /// True when the library is connected.
    virtual bool ConnectLibrary(const QString& connectionString);
    bool isConnected() const { return connected_; }

protected:
    /// The check shared by every library: the string is the shared connection's and the database answers.
    bool checkConnection(const QString& connectionString);
    bool connected_ = false;
};

}  // namespace comp
