// The scripted online member check: tests queue the insurer's answers and read what was sent.
#pragma once

#include "MemberCheck.h"

#include <QList>
#include <QQueue>

namespace scripted {

/// Answers each check with the next queued answer; with none queued it answers a failure
/// ("no answer scripted"). Every request is kept in `requests`.
class MemberCheck : public comp::MemberCheck {
public:
    comp::MemberCheckAnswer MemberCheckTrackingNumber(const comp::MemberCheckRequest& request) override;

    QQueue<comp::MemberCheckAnswer> answers;
    QList<comp::MemberCheckRequest> requests;
    /// Queues a tracking number / a failure.
    void answer(const QString& trackingNumber) { answers.enqueue(comp::MemberCheckAnswer::success(trackingNumber)); }
    void fail(const QString& why) { answers.enqueue(comp::MemberCheckAnswer::failure(why)); }
};

/// Installs a fresh scripted check as the program's MemberCheckLibrary and answers it.
MemberCheck& installMemberCheck();

}  // namespace scripted
