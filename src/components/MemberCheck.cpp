// The online member check.
#include "MemberCheck.h"

#include "Formats.h"
#include "ScreenHost.h"

#include <QVariant>
#include <QWidget>

namespace comp {

// Opens the check window with the claim's details and turns what the clerk did there into an
// answer. The request's fields go in as named values, both amounts as grouped text; Accepted and
// TrackingNumber are read back as properties once open returns, so the window object must still
// exist then.
MemberCheckAnswer ManualMemberCheck::MemberCheckTrackingNumber(const MemberCheckRequest& r) {
    QWidget* w = ui::screens().open(QStringLiteral("frmMemberCheck"),
                                    {{QStringLiteral("MemberNumber"), r.MemberCheckNumber},
                                     {QStringLiteral("MemberNumberText"), r.MemberCheckNumberText},
                                     {QStringLiteral("TotalCharges"), fmt::grouped(r.MemberCheckTotalCharges)},
                                     {QStringLiteral("ClaimAmount"), fmt::grouped(r.MemberCheckClaimAmount)},
                                     {QStringLiteral("HospitalCode"), r.MemberCheckHospitalCode},
                                     {QStringLiteral("HospitalName"), r.MemberCheckHospitalName},
                                     {QStringLiteral("IdNum"), r.MemberCheckClaimKey}});
    if (!w) return MemberCheckAnswer::failure(QStringLiteral("The member check window is not available."));
    // A property that was never set reads as false, so a window closed without setting Accepted
    // counts as cancelled.
    if (!w->property("Accepted").toBool())
        return MemberCheckAnswer::failure(QStringLiteral("The member check was cancelled."));
    return MemberCheckAnswer::success(w->property("TrackingNumber").toString());
}

}  // namespace comp
