// clsNewRates.
#include "clsNewRates.h"

#include "Connection.h"
#include "Formats.h"

#include <stdexcept>

namespace {
/// The applied date as a bound value (an unreadable text matches no row).
QVariant appliedDate(const QString& text) { return dates::toDb(dates::parse(text)); }

// The four RUV bands, in slot order 1 to 4.
constexpr double bands[4][2] = {{0, 30}, {31, 80}, {81, 200}, {201, 500}};
}  // namespace

clsNewRates& clsNewRates::shared() {
    static clsNewRates instance;
    return instance;
}

Money clsNewRates::ORRates(int intORNum) const {
    if (intORNum < 0 || intORNum >= int(orRates_.size())) throw std::out_of_range("Subscript out of range");
    return orRates_[size_t(intORNum)];
}

bool clsNewRates::LoadRateRows(const QString& caseType, const QString& memberType) {
    statement_ = QStringLiteral("SELECT 1 FROM Medicare.tbMedNewRates WHERE Type = ? AND Category = ? LIMIT 1");
    return !db::shared()
                .query(statement_, {memberType, caseType}, QStringLiteral("clsNewRates.LoadRateRows"))
                .isEmpty();
}

void clsNewRates::LoadORRateBands(const QString& memberType) {
    statement_ = QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedNewORRates WHERE Type = ?");
    const int count = db::shared()
                          .query(statement_, {memberType}, QStringLiteral("clsNewRates.LoadORRateBands"))
                          .integer(QStringLiteral("n"));
    if (count > 0) orCount_ = count;
}

void clsNewRates::LoadORRateBandRates(const QString& applied) {
    // the four bands of the applied date in one read; a band without its row reads 0
    statement_ = QStringLiteral(
        "SELECT FromRUV, ToRUV, COALESCE(RUVRate, 0) AS RUVRate FROM Medicare.tbMedNewORRates "
        "WHERE Type = '1' AND AppliedDate = ? AND ((FromRUV = ? AND ToRUV = ?) OR (FromRUV = ? AND ToRUV = ?) "
        "OR (FromRUV = ? AND ToRUV = ?) OR (FromRUV = ? AND ToRUV = ?))");
    QVariantList params{appliedDate(applied)};
    for (const auto& band : bands) params << band[0] << band[1];
    const db::Recordset rs = db::shared().query(statement_, params, QStringLiteral("clsNewRates.GetORRateBand"));
    for (int slot = 1; slot <= 4; ++slot) {
        orRates_[size_t(slot)] = Money();
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.at(r, QStringLiteral("FromRUV")).toDouble() == bands[slot - 1][0] &&
                rs.at(r, QStringLiteral("ToRUV")).toDouble() == bands[slot - 1][1]) {
                orRates_[size_t(slot)] = Money::fromVariant(rs.at(r, QStringLiteral("RUVRate")));
                break;
            }
    }
}

bool clsNewRates::LoadNewRates(QString& strCaseType, QString& strMemberType, QString& strAppliedDate) {
    if (!LoadRateRows(strCaseType, strMemberType)) strMemberType = QStringLiteral("1");

    statement_ = QStringLiteral(
        "SELECT COALESCE(RoomAndBoard, 0) AS RoomAndBoard, COALESCE(Drugs, 0) AS Drugs, COALESCE(Others, 0) AS Others "
        "FROM Medicare.tbMedNewRates WHERE Type = ? AND Category = ? AND AppliedDate = ?");
    const db::Recordset rs =
        db::shared().query(statement_, {strMemberType, strCaseType, appliedDate(strAppliedDate.trimmed())},
                           QStringLiteral("clsNewRates.LoadNewRates"));
    const bool found = !rs.isEmpty();
    if (found) {
        roomAndBoard_ = rs.money(QStringLiteral("RoomAndBoard"));
        drugs_ = rs.money(QStringLiteral("Drugs"));
        others_ = rs.money(QStringLiteral("Others"));
    }

    LoadORRateBands(strMemberType);
    // the band rates are always those of member type "1"
    LoadORRateBandRates(strAppliedDate);
    return found;
}
