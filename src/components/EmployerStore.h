// The employer list of the member records.
#pragma once

#include "Library.h"

namespace comp {

/// Employers of members; start-up connects it with InitConnection.
class EmployerStore : public Library {
public:
    virtual bool InitConnection(const QString& connectionString) {
        return connected_ = checkConnection(connectionString);
    }
    /// Shows the employer list ("frmEmployerList"); answers the number of the employer picked, "" when cancelled.
    QString ShowList();
};

}  // namespace comp
