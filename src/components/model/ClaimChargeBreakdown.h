// The claim store's charge breakdown: the charges grid of the entry screens, five categories by three columns.
#pragma once

#include "Money.h"

#include <QString>
#include <array>

namespace db {
class Connection;
}

namespace comp {

/// Fifteen amounts of the claim (`Medicare.tbMedClaim`): actual charges, hospital claim and patient
/// claim of room and board, drugs and medicines, X-ray/laboratory/others, operating room and
/// purchases outside the hospital.
class ChargeBreakdownRecord {
public:
    enum Column { Actual, Hospital, Patient };
    enum Category { RoomBoard, Drugs, Others, OR, Outside };

    /// Loads the stored breakdown of that claim; true when one is stored (all amounts 0 otherwise).
    bool LoadChargeBreakdown(const QString& idNum);

    Money BreakdownActualRoomBoard() const { return amount(Actual, RoomBoard); }
    Money BreakdownActualDrugs() const { return amount(Actual, Drugs); }
    Money BreakdownActualOthers() const { return amount(Actual, Others); }
    Money BreakdownActualOR() const { return amount(Actual, OR); }
    Money BreakdownActualOutside() const { return amount(Actual, Outside); }
    Money BreakdownHospitalRoomBoard() const { return amount(Hospital, RoomBoard); }
    Money BreakdownHospitalDrugs() const { return amount(Hospital, Drugs); }
    Money BreakdownHospitalOthers() const { return amount(Hospital, Others); }
    Money BreakdownHospitalOR() const { return amount(Hospital, OR); }
    Money BreakdownHospitalOutside() const { return amount(Hospital, Outside); }
    Money BreakdownPatientRoomBoard() const { return amount(Patient, RoomBoard); }
    Money BreakdownPatientDrugs() const { return amount(Patient, Drugs); }
    Money BreakdownPatientOthers() const { return amount(Patient, Others); }
    Money BreakdownPatientOR() const { return amount(Patient, OR); }
    Money BreakdownPatientOutside() const { return amount(Patient, Outside); }

    void setBreakdownActualRoomBoard(Money v) { set(Actual, RoomBoard, v); }
    void setBreakdownActualDrugs(Money v) { set(Actual, Drugs, v); }
    void setBreakdownActualOthers(Money v) { set(Actual, Others, v); }
    void setBreakdownActualOR(Money v) { set(Actual, OR, v); }
    void setBreakdownActualOutside(Money v) { set(Actual, Outside, v); }
    void setBreakdownHospitalRoomBoard(Money v) { set(Hospital, RoomBoard, v); }
    void setBreakdownHospitalDrugs(Money v) { set(Hospital, Drugs, v); }
    void setBreakdownHospitalOthers(Money v) { set(Hospital, Others, v); }
    void setBreakdownHospitalOR(Money v) { set(Hospital, OR, v); }
    void setBreakdownHospitalOutside(Money v) { set(Hospital, Outside, v); }
    void setBreakdownPatientRoomBoard(Money v) { set(Patient, RoomBoard, v); }
    void setBreakdownPatientDrugs(Money v) { set(Patient, Drugs, v); }
    void setBreakdownPatientOthers(Money v) { set(Patient, Others, v); }
    void setBreakdownPatientOR(Money v) { set(Patient, OR, v); }
    void setBreakdownPatientOutside(Money v) { set(Patient, Outside, v); }

    /// Any amount by column and category (the named members above are the callers' way).
    Money amount(Column col, Category cat) const { return a_[size_t(col)][size_t(cat)]; }
    void set(Column col, Category cat, Money v) { a_[size_t(col)][size_t(cat)] = v; }

    void clear() { a_ = {}; }
    /// The store's own: writes the fifteen amounts of the claim (update or insert).
    void save(db::Connection& c, const QString& idNum) const;

private:
    std::array<std::array<Money, 5>, 3> a_{};
};

}  // namespace comp
