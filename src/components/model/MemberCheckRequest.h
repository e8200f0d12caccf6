// The online member check as the claim models see it: what they send, what they get back, the check.
#pragma once

#include "Money.h"

#include <QString>

namespace comp {

/// What the claim screens hand to the online member check.
struct MemberCheckRequest {
    QString MemberCheckNumberText;  // the member number, trimmed, without "/" (dashes kept)
    QString MemberCheckNumber;      // the same without "-" as well
    Money MemberCheckTotalCharges;  // the claim's total actual hospital charges
    Money MemberCheckClaimAmount;   // what the claim asks: hospital claim plus professional fees
    int MemberCheckOption = 1;
    QString MemberCheckHospitalCode;
    QString MemberCheckHospitalName;  // the hospital record's name
    QString MemberCheckClaimKey;      // the claim's IDNum, trimmed (empty when the caller has none)

    /// Sets both member-number forms from the number as typed.
    void setMemberNumber(const QString& typed);
};

/// The answer: the insurer's tracking number, or a failure (cancelled, refused, unreachable) with
/// its reason. A success always carries a number.
struct MemberCheckAnswer {
    bool ok = false;
    bool answered = false;   // the check gave an answer, a number or one without digits (not ok then)
    QString TrackingNumber;  // as the insurer gave it
    QString reason;          // why it failed
    explicit operator bool() const { return ok; }
    /// The tracking number as claims store it: every "-" removed.
    QString storedNumber() const { return QString(TrackingNumber).remove(QLatin1Char('-')); }

    static MemberCheckAnswer success(const QString& trackingNumber);
    static MemberCheckAnswer failure(const QString& why);
};

/// The online member check component (MemberCheckLibrary, created on its first use).
class MemberCheck {
public:
    virtual ~MemberCheck() = default;
    /// Runs the check for the request; blocks until the insurer's answer is in.
    virtual MemberCheckAnswer MemberCheckTrackingNumber(const MemberCheckRequest& request) = 0;
};

}  // namespace comp
