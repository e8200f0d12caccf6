// The online member check: the insurer's tracking number of a claim.
#pragma once

#include "MemberCheckRequest.h"
#include "ScreenHost.h"

#include <QString>

namespace comp {

/// The shipped check: the clerk makes the check on the insurer's own service and types the tracking
/// number it gives into "frmMemberCheck", which shows what was sent; cancelling answers a failure.
class ManualMemberCheck : public MemberCheck {
public:
    MemberCheckAnswer MemberCheckTrackingNumber(const MemberCheckRequest& request) override;
};

}  // namespace comp
