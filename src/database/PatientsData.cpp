// The hospital's admissions and patients (the Patient_Data tables.
#include "PatientsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::patients {

std::optional<AdmissionRoom> admissionRoom(db::Connection& c, const QString& key, bool inPatient,
                                           const QString& caller) {
    const db::Recordset rs =
        inPatient
            ? c.query(QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data.tbPatient WHERE IDNum = ?"), {key},
                      caller)
            : c.query(QStringLiteral("SELECT HospNum, 'OPD' AS RoomID FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                      {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return AdmissionRoom{rs.text(QStringLiteral("HospNum")), rs.text(QStringLiteral("RoomID"))};
}

}  // namespace database::patients
