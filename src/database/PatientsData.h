// The hospital's admissions and patients (the Patient_Data tables: tbMaster, tbPatient, tbOutPatient, their histories,
// tbAdmPHICTable, tbName and the nurses' notices). The statements that read and write them, as named functions with
// typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::patients {

/// Where an admission lies: the patient's hospital number and room ("OPD" for an out-patient visit).
struct AdmissionRoom {
    QString hospNum, roomId;
};

/// The admission's hospital number and room, from the in-patient admissions (Patient_Data.tbPatient) or,
/// when `inPatient` is false, the out-patient visits (tbOutPatient); nullopt when the admission has no row.
std::optional<AdmissionRoom> admissionRoom(db::Connection& c, const QString& key, bool inPatient,
                                           const QString& caller);

}  // namespace database::patients
