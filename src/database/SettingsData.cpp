// The installation's settings.
#include "SettingsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::settings {

std::optional<HospitalTexts> hospitalTexts(db::Connection& c) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT HospitalName, Address, AccreditationNum, Beds, Category FROM Medicare.tbMedHospital LIMIT 1"),
        {}, QStringLiteral("ClaimLibrary.ClaimHospitalInfo"));
    if (rs.isEmpty()) return std::nullopt;
    return HospitalTexts{rs.text(QStringLiteral("HospitalName")), rs.text(QStringLiteral("Address")),
                         rs.text(QStringLiteral("AccreditationNum")), rs.text(QStringLiteral("Beds")),
                         rs.text(QStringLiteral("Category"))};
}

std::optional<Signatory> currentSignatory(db::Connection& c) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT Name, Capacity FROM Medicare.tbMedSignatory WHERE isCurrent = 1 ORDER BY Code LIMIT 1"),
        {}, QStringLiteral("ClaimLibrary.ClaimSignatory"));
    if (rs.isEmpty()) return std::nullopt;
    return Signatory{rs.text(QStringLiteral("Name")), rs.text(QStringLiteral("Capacity"))};
}

}  // namespace database::settings
