// What the case-rate search reads from and writes into the computation screen that opened it; the
// in-patient and the out-patient computation screens implement it.
#pragma once

#include "Money.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace computation {

/// The controls of the two case-rate slots that a pick writes (the same names on both screens).
struct CaseRateSlotControls {
    QLabel* lblCaseRates[2] = {};
    QLineEdit* txtIcdCode[2] = {};  // txtIcdCode1, txtIcdCode2
    QComboBox* cmbPackageID[2] = {};
    Money* fee[2] = {};  // the slots' professional fees, held by the screen's form
    QLabel* lblfirstPF = nullptr;
    QLabel* lblSecondPF = nullptr;
    QLabel* lblPF = nullptr;
    QPushButton* cmdLookPackage1 = nullptr;  // the second case rate's search button
    QPushButton* cmdManual = nullptr;
    QPushButton* cmdSave = nullptr;
};

/// The computation screen as the case-rate search meets it.
class CaseRateCaller {
public:
    virtual ~CaseRateCaller() = default;
    /// The header's claim key, admission date and age in years, as shown (trimmed).
    virtual QString headerClaimKey() const = 0;
    virtual QString headerAdmissionDate() const = 0;
    virtual QString headerAge() const = 0;
    virtual CaseRateSlotControls caseRateSlots() = 0;
    /// The multiplier (number of repetitions) of the first or second case rate.
    virtual void setFirstProcMultiplier(int value) = 0;
    virtual void setSecondProcMultiplier(int value) = 0;
    /// Prices the slot (0 first, 1 second) from its code, package id and multiplier, which are in
    /// place; `packageId` is the picked package id less one.
    virtual void ComputePackage(int index, const QString& packageId) = 0;
};

}  // namespace computation
