// The online member check's request and answer.
#include "MemberCheckRequest.h"

namespace comp {

// Splits a typed member number into its two forms and builds the two kinds of answer. For example,
// " 12-345/6 " becomes "12-3456" with dashes kept and "123456" without.
void MemberCheckRequest::setMemberNumber(const QString& typed) {
    MemberCheckNumberText = typed.trimmed().remove(QLatin1Char('/'));
    MemberCheckNumber = QString(MemberCheckNumberText).remove(QLatin1Char('-'));
}

MemberCheckAnswer MemberCheckAnswer::success(const QString& trackingNumber) {
    MemberCheckAnswer a;
    a.TrackingNumber = trackingNumber.trimmed();
    a.answered = true;
    // Judged on the stored form, so "--" counts as answered but not ok.
    a.ok = !a.storedNumber().isEmpty();
    if (!a.ok) a.reason = QStringLiteral("No tracking number was given.");
    return a;
}

MemberCheckAnswer MemberCheckAnswer::failure(const QString& why) {
    MemberCheckAnswer a;
    a.reason = why;
    return a;
}

}  // namespace comp
