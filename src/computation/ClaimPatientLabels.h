// The claim's patient as the computation dialogs head it: name, number, admission and discharge.
#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace computation {

/// Fills the four labels from the admission or visit `key` (nothing when it is not found): an
/// admission's admission and discharge dates, a visit's day in both.
void showClaimPatient(const QString& key, QLabel* name, QLabel* idNum, QLabel* admitted, QLabel* discharged);

/// The four labels under their captions, two rows of two (lblName, lblIDNum, lblAdmDate, lblDcrDate).
struct ClaimPatientHeader {
    QGridLayout* grid = nullptr;
    QLabel* name = nullptr;
    QLabel* idNum = nullptr;
    QLabel* admitted = nullptr;
    QLabel* discharged = nullptr;
};
ClaimPatientHeader claimPatientHeader(QWidget* parent);

}  // namespace computation
