// The window of the online member check's manual variant.
#pragma once

#include "ScreenHost.h"

#include <QString>

// Carries the values of a claim into the manual check window and the typed tracking number back
// out, all through Qt properties. The seven writable values have to be set before loadScreen(),
// which copies them into the label, so a later change shows only after the next load.
// TrackingNumber and Accepted can only be read from outside: loadScreen() resets them and
// takeNumber() fills them.
class QLabel;
class QLineEdit;
class QPushButton;

namespace comp {

/// The window of the manual check: the member, claim and hospital values (read-only) and the box
/// txtTrackingNumber; "&OK" is enabled once the box holds a number (not only blanks and dashes).
class frmMemberCheck : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString MemberNumber READ MemberNumber WRITE setMemberNumber)
    Q_PROPERTY(QString MemberNumberText READ MemberNumberText WRITE setMemberNumberText)
    Q_PROPERTY(QString TotalCharges READ TotalCharges WRITE setTotalCharges)
    Q_PROPERTY(QString ClaimAmount READ ClaimAmount WRITE setClaimAmount)
    Q_PROPERTY(QString HospitalCode READ HospitalCode WRITE setHospitalCode)
    Q_PROPERTY(QString HospitalName READ HospitalName WRITE setHospitalName)
    Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
    Q_PROPERTY(QString TrackingNumber READ TrackingNumber)
    Q_PROPERTY(bool Accepted READ Accepted)
public:
    explicit frmMemberCheck(QWidget* parent = nullptr);

    QString MemberNumber() const { return memberNumber_; }
    void setMemberNumber(const QString& v) { memberNumber_ = v; }
    // Shown in front of MemberNumber, which follows it in parentheses.
    QString MemberNumberText() const { return memberNumberText_; }
    void setMemberNumberText(const QString& v) { memberNumberText_ = v; }
    // Both amounts are texts and are shown as given; the window neither computes nor formats them.
    QString TotalCharges() const { return totalCharges_; }
    void setTotalCharges(const QString& v) { totalCharges_ = v; }
    QString ClaimAmount() const { return claimAmount_; }
    void setClaimAmount(const QString& v) { claimAmount_ = v; }
    QString HospitalCode() const { return hospitalCode_; }
    void setHospitalCode(const QString& v) { hospitalCode_ = v; }
    QString HospitalName() const { return hospitalName_; }
    void setHospitalName(const QString& v) { hospitalName_ = v; }
    QString IdNum() const { return idNum_; }
    void setIdNum(const QString& v) { idNum_ = v; }
    // Empty until a number is accepted, because the box is copied only in takeNumber(); a number
    // typed before Cancel does not appear here.
    QString TrackingNumber() const { return tracking_; }
    // Tells an accepted number from a window that was merely closed.
    bool Accepted() const { return accepted_; }

    // Has to run for each new claim, or the answer given for the previous one would still stand.
    void loadScreen() override;

private:
    QLabel* lblDetails;
    QLineEdit* txtTrackingNumber;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // Shared by OK and the Return key; does nothing while OK is off.
    void takeNumber();
    QString memberNumber_, memberNumberText_, totalCharges_, claimAmount_, hospitalCode_, hospitalName_, idNum_;
    QString tracking_;
    bool accepted_ = false;
};

}  // namespace comp
