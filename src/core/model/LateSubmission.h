// LateSubmission: reads and sets a claim's late-submission flag.
#pragma once

#include <QString>

/// One shared instance. The system's member LateSubmission (the flag of a claim) is IsLateSubmission
/// here, a C++ class having no member of its own name.
class LateSubmission {
public:
    static LateSubmission& shared();

    /// True when Medic_LateSubmissionInfo answers 1 for the (trimmed) claim key; false without a row.
    bool IsLateSubmission(const QString& strIdnum);
    /// True when Medic_ComputationInBilling returns at least one row.
    bool ComputationInBilling(const QString& strIdnum);
    /// Stores the flag as '1' or '0'.
    void UpdateLateSubmission(const QString& strIdnum, bool blnLateSubmission);
};
