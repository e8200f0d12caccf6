// The Claim Form 3 print dialog: the front and back of the patient's clinical record of one claim.
#pragma once

#include "ScreenHost.h"

#include <array>

class QLabel;
class QPushButton;

/// `frmClaimForm3`: the caller sets IdNum, PatientName and DCRDate and shows it modally; each print
/// button opens the report viewer on report 64 and the dialog stays open for the other side.
class frmClaimForm3 : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString PatientName MEMBER PatientName)
    Q_PROPERTY(QString DCRDate MEMBER DCRDate)
public:
    explicit frmClaimForm3(QWidget* parent = nullptr);
    QString IdNum, PatientName, DCRDate;

    void loadScreen() override;

private:
    /// 0 the front (report 64, type 1), 1 the back (type 2).
    void cmdPrint_Click(int index);

    std::array<QLabel*, 7> lblHeading{};
    std::array<QPushButton*, 2> cmdPrint{};
    QPushButton* cmdClose;
};
