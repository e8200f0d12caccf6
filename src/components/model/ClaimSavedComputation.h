// The claim store's saved computation: the benefit computation saved for a claim (`Medicare.tbMedActual`).
#pragma once

#include "Money.h"

#include <QString>
#include <array>

namespace comp {

/// Twelve amounts of a saved computation (actual charges, PhilHealth share and patient share of
/// room and board, drugs, X-ray/laboratory/others and operating room), its relative value units
/// and its relative value scale code. The computation screens write it through SaveComputation.
class SavedComputationRecord {
public:
    enum Column { Actual, PhilHealth, Patient };
    enum Category { RoomBoard, Drugs, Others, OR };

    /// Loads the saved computation of that claim; true when the claim has one (all 0 otherwise).
    bool LoadSavedComputation(const QString& idNum);

    /// Stores a claim's computation in its `tbMedActual` row, creating the row when there is none,
    /// and makes it the loaded computation. The amounts are room and board, drugs, others and O.R.
    /// of the actual charges, the PhilHealth share and the patient share; `filingCode` 1 or 2,
    /// `patientType` 1 or 2 (emergency visit). The screens' two trailing constants are accepted
    /// and carry nothing.
    void SaveComputation(const QString& idNum, const QString& hospNum, Money actualRoomBoard, Money actualDrugs,
                         Money actualOthers, Money actualOR, Money philHealthRoomBoard, Money philHealthDrugs,
                         Money philHealthOthers, Money philHealthOR, Money patientRoomBoard, Money patientDrugs,
                         Money patientOthers, Money patientOR, const QString& employeeCode, int filingCode,
                         int patientType, double ruv, const QString& rvs, bool hospitalClaim = true, int unused = 0);

    Money SavedActualRoomBoard() const { return amount(Actual, RoomBoard); }
    Money SavedActualDrugs() const { return amount(Actual, Drugs); }
    Money SavedActualOthers() const { return amount(Actual, Others); }
    Money SavedActualOR() const { return amount(Actual, OR); }
    Money SavedPhilHealthRoomBoard() const { return amount(PhilHealth, RoomBoard); }
    Money SavedPhilHealthDrugs() const { return amount(PhilHealth, Drugs); }
    Money SavedPhilHealthOthers() const { return amount(PhilHealth, Others); }
    Money SavedPhilHealthOR() const { return amount(PhilHealth, OR); }
    Money SavedPatientRoomBoard() const { return amount(Patient, RoomBoard); }
    Money SavedPatientDrugs() const { return amount(Patient, Drugs); }
    Money SavedPatientOthers() const { return amount(Patient, Others); }
    Money SavedPatientOR() const { return amount(Patient, OR); }
    double SavedRUV() const { return ruv_; }
    QString SavedRVS() const { return rvs_; }
    /// The total hospital claim: the four PhilHealth shares together.
    Money SavedHospitalClaim() const;

    Money amount(Column col, Category cat) const { return a_[size_t(col)][size_t(cat)]; }
    void clear() {
        a_ = {};
        ruv_ = 0;
        rvs_.clear();
    }

private:
    std::array<std::array<Money, 4>, 3> a_{};
    double ruv_ = 0;
    QString rvs_;
};

}  // namespace comp
