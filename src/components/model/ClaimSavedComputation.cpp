// The claim store's saved computation: reading and writing `Medicare.tbMedActual`.
#include "ClaimSavedComputation.h"

#include "ClaimList.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "Transaction.h"

namespace comp {

// Keeps one claim's computation in memory, replaced whole by each load. A save writes the values
// it is given, not those held here, and then loads the stored row, so the getters and the hospital
// total change only through a load or a clear.
bool SavedComputationRecord::LoadSavedComputation(const QString& idNum) {
    // Cleared before the read, so that a missing row or a failing read cannot leave another
    // claim's amounts behind.
    clear();
    const std::optional<database::computed::SavedComputation> saved =
        database::computed::readSavedComputation(db::shared(), idNum.trimmed());
    if (!saved) return false;
    a_ = saved->amounts;
    ruv_ = saved->ruv;
    rvs_ = saved->rvs;
    return true;
}

void SavedComputationRecord::SaveComputation(const QString& idNum, const QString& hospNum, Money actualRoomBoard,
                                             Money actualDrugs, Money actualOthers, Money actualOR,
                                             Money philHealthRoomBoard, Money philHealthDrugs, Money philHealthOthers,
                                             Money philHealthOR, Money patientRoomBoard, Money patientDrugs,
                                             Money patientOthers, Money patientOR, const QString& employeeCode,
                                             int filingCode, int patientType, double ruv, const QString& rvs, bool,
                                             int) {
    const QString key = idNum.trimmed();
    database::computed::ComputedRow row;
    row.key = key;
    // Three groups in Column order, each in Category order. All twelve are Money, so a swapped
    // pair would still compile and be stored under the wrong heading.
    row.amounts =
        database::computed::ComputedAmounts{{actualRoomBoard, actualDrugs, actualOthers, actualOR},
                                            {philHealthRoomBoard, philHealthDrugs, philHealthOthers, philHealthOR},
                                            {patientRoomBoard, patientDrugs, patientOthers, patientOR},
                                            hospNum.trimmed(),
                                            employeeCode,
                                            QString::number(filingCode),
                                            QString::number(patientType),
                                            ruv,
                                            rvs.trimmed()};
    db::Connection& c = db::shared();
    const QString caller = QStringLiteral("ClaimLibrary.SaveComputation");
    db::Transaction t(c, caller);
    database::computed::save(c, row, caller);
    t.commit();
    // Runs only after the commit: when the save throws, the record keeps the computation it held.
    LoadSavedComputation(key);
}

Money SavedComputationRecord::SavedHospitalClaim() const {
    Money total;
    // Shares of 1,000, 500, 250 and 2,000 give 3,750.
    for (Money m : a_[PhilHealth]) total += m;
    return total;
}

}  // namespace comp
