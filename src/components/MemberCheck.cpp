// The online member check.
#include "MemberCheck.h"

#include "FieldLimits.h"
#include "Formats.h"
#include "Kit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace comp {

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

frmMemberCheck::frmMemberCheck(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmMemberCheck"));
    setWindowTitle(QStringLiteral("Online Member Check"));
    auto* layout = new QVBoxLayout(this);
    lblDetails = kit::label(this, QString(), QStringLiteral("lblDetails"));
    lblDetails->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblDetails);
    layout->addWidget(new QLabel(QStringLiteral("Tracking Number given by PhilHealth:"), this));
    txtTrackingNumber = kit::textBox(this, QStringLiteral("txtTrackingNumber"));
    fields::limitTo(txtTrackingNumber, QStringLiteral("Medicare.tbMedPatient"), QStringLiteral("TrackingNumber"));
    layout->addWidget(txtTrackingNumber);
    const kit::ButtonRow buttons = kit::okCancelRow(this, layout);
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;
    connect(txtTrackingNumber, &QLineEdit::textChanged, this, [this](const QString& text) {
        cmdOK->setEnabled(!QString(text).remove(QLatin1Char('-')).trimmed().isEmpty());
    });
    connect(txtTrackingNumber, &QLineEdit::returnPressed, this, &frmMemberCheck::takeNumber);
    connect(cmdOK, &QPushButton::clicked, this, &frmMemberCheck::takeNumber);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMemberCheck::close);
}

void frmMemberCheck::loadScreen() {
    accepted_ = false;
    tracking_.clear();
    txtTrackingNumber->clear();
    cmdOK->setEnabled(false);
    lblDetails->setText(
        QStringLiteral("Claim: %1\nPhilHealth #: %2 (%3)\nTotal Charges: %4\nClaim Amount: %5\nHospital: %6 %7")
            .arg(idNum_, memberNumberText_, memberNumber_, totalCharges_, claimAmount_, hospitalCode_, hospitalName_));
    txtTrackingNumber->setFocus();
}

void frmMemberCheck::takeNumber() {
    if (!cmdOK->isEnabled()) return;
    tracking_ = txtTrackingNumber->text().trimmed();
    accepted_ = true;
    close();
}

}  // namespace comp
