// Procedures of the charge-item classification: the operating-room and supplies lists, the
// non-Medicare writes of the eleven revenue centres, and the build-file change log.
// Tables: Build_File.tbcoMedicareItem, tbCoOtherRevenue, Medicare.tbMedBuildFileLog,
// Password.tbPasswordMaster.
#include "ChargeItemClassification.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

// The operating room's charge items: the other-revenue items of the section "OR" whose code or
// description begins with the text (any case), by description.
Recordset MedicBuild_OR(Connection& c, const ProcArgs& a) {
    return c.query(classification::listSelect() +
                       QStringLiteral("JOIN Build_File.tbCoOtherRevenue o ON o.OtherRevenueID = i.ItemID "
                                      "WHERE i.Centre = 'Others' AND o.SectionID = 'OR' AND (UPPER(i.ItemID) LIKE ? "
                                      "OR UPPER(COALESCE(i.Description, '')) LIKE ?) ORDER BY i.Description, i.ItemID"),
                   {classification::startsWith(a.text(0)), classification::startsWith(a.text(0))},
                   QStringLiteral("MedicBuild_OR"));
}

// The supplies: the drugs-and-supplies items marked as supplies whose code or description begins with
// the text (any case), by description.
Recordset MedicBuild_Supplies(Connection& c, const ProcArgs& a) {
    return c.query(classification::listSelect() +
                       QStringLiteral("WHERE i.Centre = 'DrugsSupplies' AND i.IsSupply = 1 AND (UPPER(i.ItemID) LIKE ? "
                                      "OR UPPER(COALESCE(i.Description, '')) LIKE ?) ORDER BY i.Description, i.ItemID"),
                   {classification::startsWith(a.text(0)), classification::startsWith(a.text(0))},
                   QStringLiteral("MedicBuild_Supplies"));
}

/// The non-Medicare write of one centre: marks the item 'N' and stores a type ("1"-"4") or a category
/// ("A"-"D"); an empty code only marks. Another code is refused.
db::Procedure nonMedicare(const QString& centre, const QString& name) {
    return [centre, name](Connection& c, const ProcArgs& a) {
        classification::write(c, QLatin1Char('N'), centre, a.text(0), a.text(1), name);
        return Recordset();
    };
}

// One row of the build-file change log: item code, log code, employee code, remark; the day and the
// employee's name are the server's.
Recordset Medic_InsertBuildFileLog(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_InsertBuildFileLog");
    const QString employee = a.text(2).trimmed();
    const Recordset who =
        c.query(QStringLiteral("SELECT TRIM(COALESCE(FirstName, '') || ' ' || COALESCE(LastName, '')) AS UserName "
                               "FROM Password.tbPasswordMaster WHERE EmployeeID = ?"),
                {employee}, caller);
    const QString userName = who.isEmpty() ? employee : Recordset::toText(who.at(0, 0));
    c.execute(
        QStringLiteral("INSERT INTO Medicare.tbMedBuildFileLog (Code, LogCode, EmployeeCode, Remarks, ChangeDate, "
                       "UserName) VALUES (?, ?, ?, ?, ?, ?)"),
        {a.text(0).trimmed(), a.text(1).trimmed(), employee, a.text(3), c.serverTime(caller), userName}, caller);
    return Recordset();
}

// The log rows of a tab: value, log code, mode ('1' the employee code, any case; '2' the day
// "mm/dd/yyyy"). Code, Description, Change Date, User Name, Remarks, oldest first. "OT" finds the
// rows of the other-revenue items whatever section was logged for them, "RC" the rows of the
// revenue-centre items whatever code was logged; any other code its own rows.
Recordset Medic_GetBuildFileLog(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_GetBuildFileLog");
    const QString value = a.text(0).trimmed(), logCode = a.text(1).trimmed().toUpper();
    QString where;
    QVariantList params;
    if (logCode == QLatin1String("OT")) {
        where = QStringLiteral(
            "(l.LogCode = 'OT' OR (l.LogCode NOT IN ('CT', 'INV', 'HS', 'LB', 'NU', 'PT', 'PA', 'XR', "
            "'US') AND EXISTS (SELECT 1 FROM Build_File.tbcoMedicareItem m WHERE m.Centre = 'Others' "
            "AND m.ItemID = l.Code)))");
    } else if (logCode == QLatin1String("RC")) {
        where = QStringLiteral(
            "(l.LogCode = 'RC' OR EXISTS (SELECT 1 FROM Build_File.tbcoMedicareItem m WHERE "
            "m.Centre = 'RevenueCenters' AND m.ItemID = l.Code))");
    } else {
        where = QStringLiteral("l.LogCode = ?");
        params << logCode;
    }
    if (a.text(2).trimmed() == QLatin1String("1")) {
        where += QStringLiteral(" AND UPPER(l.EmployeeCode) = ?");
        params << value.toUpper();
    } else {
        const QDate day = QDate::fromString(value, QStringLiteral("MM/dd/yyyy"));
        if (!day.isValid())
            return Recordset({QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Change Date"),
                              QStringLiteral("User Name"), QStringLiteral("Remarks")});
        where += QStringLiteral(" AND l.ChangeDate >= ? AND l.ChangeDate < ?");
        params << QDateTime(day, QTime(0, 0)) << QDateTime(day.addDays(1), QTime(0, 0));
    }
    const Recordset rs = c.query(
        QStringLiteral("SELECT l.Code, (SELECT MIN(m.Description) FROM Build_File.tbcoMedicareItem m WHERE m.ItemID = "
                       "l.Code), l.ChangeDate, l.UserName, l.Remarks FROM Medicare.tbMedBuildFileLog l WHERE ") +
            where + QStringLiteral(" ORDER BY l.ChangeDate, l.LogID"),
        params, caller);
    Recordset out({QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Change Date"),
                   QStringLiteral("User Name"), QStringLiteral("Remarks")});
    for (int i = 0; i < rs.rowCount(); ++i)
        out.appendRow({Recordset::toText(rs.at(i, 0)), Recordset::toText(rs.at(i, 1)),
                       dates::text(Recordset::toDateTime(rs.at(i, 2)).date()), Recordset::toText(rs.at(i, 3)),
                       Recordset::toText(rs.at(i, 4))});
    return out;
}

}  // namespace

void registerBuildFiles(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("MedicBuild_OR"), MedicBuild_OR);
    r.add(QStringLiteral("MedicBuild_Supplies"), MedicBuild_Supplies);
    const char* const centres[][2] = {
        {"CTScan", "MedicUpdate_CTScanNonMed"},
        {"DrugsSupplies", "MedicUpdate_DrugsSuppliesNonMed"},
        {"HeartStation", "MedicUpdate_HeartStationNonMed"},
        {"Laboratory", "MedicUpdate_LaboratoryNonMed"},
        {"NuclearMed", "MedicUpdate_NuclearNOnMed"},
        {"PhysicalTherapy", "MedicUpdate_PTNonMed"},
        {"Respiratory", "MedicUpdate_RespiratoryNonMed"},
        {"Xray", "MedicUpdate_XrayNonMed"},
        {"Ultrasound", "MedicUpdate_UltrasoundNonMed"},
        {"Others", "MedicUpdate_OthersNonMed"},
        {"RevenueCenters", "MedicUpdate_RevenueCentersNonMed"},
    };
    for (const auto& c : centres) r.add(QLatin1String(c[1]), nonMedicare(QLatin1String(c[0]), QLatin1String(c[1])));
    r.add(QStringLiteral("Medic_InsertBuildFileLog"), Medic_InsertBuildFileLog);
    r.add(QStringLiteral("Medic_GetBuildFileLog"), Medic_GetBuildFileLog);
}

}  // namespace database::procedures
