// Purging of claims without widgets.
#include "Purging.h"

#include "AppSettings.h"
#include "ClaimsData.h"
#include "Connection.h"

namespace masterfiles::purging {

// Supplies the purging screen's categories and list, sets the purge mark in the database and runs
// the purge over marked rows. A category's number selects what load() lists. purgeMarked() goes by
// the mark cells handed to it and not by what tag() stored, so the two must agree when it is
// called; the purge itself is left to the callback.
const QList<Category>& categories() {
    static const QList<Category> list{{"ALL ITEMS MARKED FOR PURGING", 5},
                                      {"FULLY PAID PATIENTS", 1},
                                      {"MEDICARE REFUNDABLE", 2},
                                      {"UNDER PAYMENT", 3},
                                      {"DISAPPROVED CLAIMS", 4}};
    return list;
}

QString heading() {
    return QStringLiteral(
        " |Marked|ADM #    |Hosp #   |Full Name                             |Confinement                  ");
}

db::Recordset load(db::Connection& c, const QDate& start, const QDate& end, int purgeType, const QString& lastName) {
    return c.call(QStringLiteral("Medicare.dbo.Medic_PatientLoadForPurging"),
                  {start, end, QString::number(purgeType), lastName});
}

bool tag(db::Connection& c, const QString& key, bool tagged, const QString& employee) {
    // A blank key is answered without asking the database; any other key is passed on untrimmed.
    if (key.trimmed().isEmpty()) return false;
    return database::claims::setForPurging(c, key, tagged, employee);
}

int purgeMarked(const QList<ListedClaim>& rows, const std::function<bool(const QString&)>& purge) {
    int purged = 0;
    // The mark is compared first, so the callback never sees an unmarked claim. A claim it answers
    // false for is not counted, and the loop goes on with the next.
    for (const ListedClaim& row : rows)
        if (row.mark == QLatin1String("*") && purge(row.key)) ++purged;
    return purged;
}

bool mayPrintReport(const QString& employeeCode) {
    const QString code = employeeCode.trimmed();
    if (code.isEmpty()) return false;
    // The setting is read again on each call. "7315, 20" splits into "7315" and " 20", which is
    // why each piece is trimmed before comparing.
    const QStringList allowed = appSettings()
                                    .value(QStringLiteral("purging/reportEmployees"), QStringLiteral("7315"))
                                    .toString()
                                    .split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& one : allowed)
        if (one.trimmed() == code) return true;
    return false;
}

}  // namespace masterfiles::purging
