// Doctor records.
#include "DoctorStore.h"

#include "Connection.h"

namespace comp {

bool DoctorStore::LoadDoctor(const QString& code) {
    code_.clear();
    name_.clear();
    tin_.clear();
    phic_.clear();
    const QString key = code.trimmed();
    if (key.isEmpty()) return false;
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT DoctorID, DoctorName, TinNumber, PhilHealthNum FROM Build_File.tbcoDoctor "
                       "WHERE UPPER(DoctorID) = UPPER(?)"),
        {key}, QStringLiteral("DoctorLibrary.LoadDoctor"));
    if (rs.isEmpty()) return false;
    code_ = rs.text(QStringLiteral("DoctorID")).trimmed();
    name_ = rs.text(QStringLiteral("DoctorName")).trimmed();
    tin_ = rs.text(QStringLiteral("TinNumber")).trimmed();
    phic_ = rs.text(QStringLiteral("PhilHealthNum")).trimmed();
    return true;
}

}  // namespace comp
