// The online member check.
#include "MemberCheck.h"

#include "Formats.h"
#include "ScreenHost.h"

#include <QVariant>
#include <QWidget>

namespace comp {

void MemberCheckRequest::setMemberNumber(const QString& typed) {
    MemberCheckNumberText = typed.trimmed().remove(QLatin1Char('/'));
    MemberCheckNumber = QString(MemberCheckNumberText).remove(QLatin1Char('-'));
}

MemberCheckAnswer MemberCheckAnswer::success(const QString& trackingNumber) {
    MemberCheckAnswer a;
    a.TrackingNumber = trackingNumber.trimmed();
    a.ok = !a.storedNumber().isEmpty();
    if (!a.ok) a.reason = QStringLiteral("No tracking number was given.");
    return a;
}

MemberCheckAnswer MemberCheckAnswer::failure(const QString& why) {
    MemberCheckAnswer a;
    a.reason = why;
    return a;
}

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
    if (!w->property("Accepted").toBool())
        return MemberCheckAnswer::failure(QStringLiteral("The member check was cancelled."));
    return MemberCheckAnswer::success(w->property("TrackingNumber").toString());
}

}  // namespace comp
