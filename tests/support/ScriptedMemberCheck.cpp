// The scripted online member check.
#include "ScriptedMemberCheck.h"

#include "Components.h"

namespace scripted {

// Serves member checks from a queue and keeps each request, even one that finds no answer waiting.
comp::MemberCheckAnswer MemberCheck::MemberCheckTrackingNumber(const comp::MemberCheckRequest& request) {
    requests << request;
    if (answers.isEmpty()) return comp::MemberCheckAnswer::failure(QStringLiteral("no answer scripted"));
    return answers.dequeue();
}

MemberCheck& installMemberCheck() {
    auto check = std::make_unique<MemberCheck>();
    // Taken before the move, which leaves check null. The components own the object, so the
    // reference ends when they replace it.
    MemberCheck& ref = *check;
    comp::components().MemberCheckLibrary = std::move(check);
    return ref;
}

}  // namespace scripted
