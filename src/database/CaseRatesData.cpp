// The case-rate table of a claim and the shares of a case rate.
#include "CaseRatesData.h"

#include "Connection.h"
#include "DbError.h"
#include "Recordset.h"

#include <QRegularExpression>
#include "Formats.h"

namespace database::caserates {

QString table(db::Connection& c, const QString& suffix) {
    static const QString base = QStringLiteral("tbmedpackage_New");
    if (suffix.isEmpty()) return QStringLiteral("Medicare.") + base;
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!plain.match(suffix).hasMatch() || !c.tableExists(QStringLiteral("Medicare"), base + suffix))
        throw db::DbError(QStringLiteral("No dated case-rate table for the suffix the claim's date gives."), {}, {},
                          QStringLiteral("caserates::table"));
    return QStringLiteral("Medicare.") + base + suffix;
}

QString suffixOf(db::Connection& c, const QString& claimKey) {
    const db::Recordset rs = c.call(QStringLiteral("Medicare..fn_GetDateCaseRate"), {claimKey});
    if (rs.isEmpty() || rs.flag(QStringLiteral("RetValue"), false)) return {};
    return rs.text(QStringLiteral("DateValue"));
}

Money CaseRate::secondHospital() const {
    return hciPercentage == 100 ? medRoomBoard : amount.times(hciPercentage / 100.0);
}

Money CaseRate::secondFee() const { return pfPercentage == 100 ? pf : amount.times(pfPercentage / 100.0); }

CaseRate find(db::Connection& c, const QString& suffix, const QString& code, const QString& packageId) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT Package, PackageID, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage FROM ") +
            table(c, suffix) + QStringLiteral(" WHERE Code = ? AND isACR = 1 ORDER BY PackageID"),
        {code.trimmed()}, QStringLiteral("caserates::find"));
    if (rs.isEmpty()) return {};
    int row = 0;
    const QString wanted = packageId.trimmed();
    if (!wanted.isEmpty() && wanted != QLatin1String("1"))
        for (int i = 0; i < rs.rowCount(); ++i)
            if (db::Recordset::toText(rs.at(i, QStringLiteral("PackageID"))).trimmed() == wanted) row = i;
    auto text = [&](const char* col) {
        const QVariant v = rs.at(row, QLatin1String(col));
        return v.isNull() ? QStringLiteral("1") : db::Recordset::toText(v);
    };
    auto money = [&](const char* col) { return Money::fromVariant(rs.at(row, QLatin1String(col))); };
    CaseRate r;
    r.found = true;
    r.package = text("Package");
    r.packageId = text("PackageID").trimmed();
    r.amount = money("Amount");
    r.pf = money("PF");
    r.medRoomBoard = money("MedRoomBoard");
    r.hciPercentage = money("HCIPercentage").toDouble();
    r.pfPercentage = money("PFPercentage").toDouble();
    return r;
}

QVariant orRate(db::Connection& c, ORSchedule schedule, const QString& type, double ruv) {
    const bool first = schedule == ORSchedule::First;
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT RUVRate FROM ") +
                    (first ? QStringLiteral("Medicare.tbMedORRates") : QStringLiteral("Medicare.tbMedNewORRates")) +
                    QStringLiteral(" WHERE Type = ? AND ? BETWEEN FromRUV AND ToRUV"),
                {type, ruv}, first ? QStringLiteral("GetORRate") : QStringLiteral("GetNewORRate"));
    return rs.isEmpty() ? QVariant() : rs.value(QStringLiteral("RUVRate"));
}

QDateTime latestAppliedDate(db::Connection& c, const QDateTime& on) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT AppliedDate FROM Medicare.tbMedNewRates WHERE AppliedDate <= ? "
                               "GROUP BY AppliedDate ORDER BY AppliedDate DESC LIMIT 1"),
                {on}, QStringLiteral("GetRatesAppliedDate"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("AppliedDate"));
}

bool allowsSecondCaseRate(db::Connection& c, const QString& packageId) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT isAllowSecondCR FROM Medicare.tbMedPackage WHERE PackageID = ?"), {packageId},
                QStringLiteral("IsAllowSecondCaseRate"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("isAllowSecondCR"));
}

DoctorRates doctorRates(db::Connection& c, const QString& groupCode, const QString& caseType) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT MaxDailyVisit, DailyVisit, SurgeonBelow500, SurgeonUp500, AnesBelow500, AnesUp500 "
                       "FROM Medicare.tbMedDoctorRates WHERE GroupCode = ? AND CaseType = ?"),
        {groupCode, caseType}, QStringLiteral("LoadDoctorRates"));
    if (rs.isEmpty()) return {};
    return {true,
            rs.money(QStringLiteral("MaxDailyVisit")),
            rs.money(QStringLiteral("DailyVisit")),
            rs.money(QStringLiteral("SurgeonBelow500")),
            rs.money(QStringLiteral("SurgeonUp500")),
            rs.money(QStringLiteral("AnesBelow500")),
            rs.money(QStringLiteral("AnesUp500"))};
}

bool hasNewRates(db::Connection& c, const QString& memberType, const QString& caseType) {
    return !c.query(QStringLiteral("SELECT 1 FROM Medicare.tbMedNewRates WHERE Type = ? AND Category = ? LIMIT 1"),
                    {memberType, caseType}, QStringLiteral("clsNewRates.LoadRateRows"))
                .isEmpty();
}

int newORRateCount(db::Connection& c, const QString& memberType) {
    return c
        .query(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedNewORRates WHERE Type = ?"), {memberType},
               QStringLiteral("clsNewRates.LoadORRateBands"))
        .integer(QStringLiteral("n"));
}

NewRates newRates(db::Connection& c, const QString& memberType, const QString& caseType, const QDateTime& applied) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(RoomAndBoard, 0) AS RoomAndBoard, COALESCE(Drugs, 0) AS Drugs, "
                               "COALESCE(Others, 0) AS Others "
                               "FROM Medicare.tbMedNewRates WHERE Type = ? AND Category = ? AND AppliedDate = ?"),
                {memberType, caseType, dates::toDb(applied)}, QStringLiteral("clsNewRates.LoadNewRates"));
    if (rs.isEmpty()) return {};
    return {true, rs.money(QStringLiteral("RoomAndBoard")), rs.money(QStringLiteral("Drugs")),
            rs.money(QStringLiteral("Others"))};
}

std::array<Money, 4> newORBandRates(db::Connection& c, const QDateTime& applied) {
    static constexpr double bands[4][2] = {{0, 30}, {31, 80}, {81, 200}, {201, 500}};
    QVariantList params{dates::toDb(applied)};
    for (const auto& band : bands) params << band[0] << band[1];
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT FromRUV, ToRUV, COALESCE(RUVRate, 0) AS RUVRate FROM Medicare.tbMedNewORRates "
            "WHERE Type = '1' AND AppliedDate = ? AND ((FromRUV = ? AND ToRUV = ?) OR (FromRUV = ? AND ToRUV = ?) "
            "OR (FromRUV = ? AND ToRUV = ?) OR (FromRUV = ? AND ToRUV = ?))"),
        params, QStringLiteral("clsNewRates.GetORRateBand"));
    std::array<Money, 4> rates{};
    for (size_t band = 0; band < rates.size(); ++band)
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.at(r, QStringLiteral("FromRUV")).toDouble() == bands[band][0] &&
                rs.at(r, QStringLiteral("ToRUV")).toDouble() == bands[band][1]) {
                rates[band] = Money::fromVariant(rs.at(r, QStringLiteral("RUVRate")));
                break;
            }
    return rates;
}

}  // namespace database::caserates
