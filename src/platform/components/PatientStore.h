// Admissions and out-patient visits of the hospital's patient system.
#pragma once

#include "Library.h"

namespace comp {

/// Admissions (in-patient confinements) and out-patient visits. Start-up connects it with
/// OpenConnection and then asks for ActiveConnection.
class PatientStore : public Library {
public:
    /// Connects the library; ActiveConnection() tells whether it worked.
    virtual void OpenConnection(const QString& connectionString);
    /// True when the library holds a connection (the system's "is an object").
    virtual bool ActiveConnection() const { return connected_; }
};

}  // namespace comp
