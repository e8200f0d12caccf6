// Procedures of the computation dialogs: the case-rate list and searches, the recompute of one claim,
// the nurse's doctors' fee note, the items of the manual allocation and of the distribution of the
// insurer's amount, and the statement-of-account rows rebuilt from that distribution.
// Tables: Medicare.tbmedpackage_New (and its dated copies), tbMedSOA, Medic_Compensable,
// Medic_DumpCompensable, Medic_DumpTransmittal, Patient_Data.tbPatient, tbOutPatient, tbMaster,
// Station.tbNurseDischargeNotice.
#include "CaseRatesData.h"
#include "ClaimKey.h"
#include "Connection.h"
#include "Formats.h"
#include "Procedures.h"
#include "Registration.h"
#include "Transaction.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

/// The rows of the case-rate list and of every search: package id, code, description, hospital and
/// professional-fee shares (plain number texts) and whether the case rate may be repeated. A first
/// case rate shows the rate less its fee and the fee; a second one its shares by percentage.
Recordset caseRateRows(Connection& c, const QString& suffix, bool second, const QString& condition,
                       const QVariantList& params, int limit, const QString& caller) {
    QString sql = QStringLiteral(
                      "SELECT PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, "
                      "COALESCE(canMultiple, 0) AS canMultiple FROM ") +
                  caserates::table(c, suffix) + QStringLiteral(" WHERE Status = 1 AND isACR = 1");
    if (second) sql += QStringLiteral(" AND isallowSecondCR = 1");
    if (!condition.isEmpty()) sql += QStringLiteral(" AND ") + condition;
    sql += QStringLiteral(" ORDER BY PackageID, Code");
    if (limit > 0) sql += QStringLiteral(" LIMIT %1").arg(limit);
    const Recordset rs = c.query(sql, params, caller);
    Recordset out({QStringLiteral("PackageID"), QStringLiteral("Code"), QStringLiteral("Package"),
                   QStringLiteral("Hospital"), QStringLiteral("PF"), QStringLiteral("canMultiple")});
    const int amount = rs.columnIndex(QStringLiteral("Amount")), pf = rs.columnIndex(QStringLiteral("PF")),
              room = rs.columnIndex(QStringLiteral("MedRoomBoard")),
              hci = rs.columnIndex(QStringLiteral("HCIPercentage")),
              pfp = rs.columnIndex(QStringLiteral("PFPercentage")), id = rs.columnIndex(QStringLiteral("PackageID")),
              code = rs.columnIndex(QStringLiteral("Code")), package = rs.columnIndex(QStringLiteral("Package")),
              multiple = rs.columnIndex(QStringLiteral("canMultiple"));
    for (int i = 0; i < rs.rowCount(); ++i) {
        caserates::CaseRate r;
        r.amount = Money::fromVariant(rs.at(i, amount));
        r.pf = Money::fromVariant(rs.at(i, pf));
        r.medRoomBoard = Money::fromVariant(rs.at(i, room));
        r.hciPercentage = Money::fromVariant(rs.at(i, hci)).toDouble();
        r.pfPercentage = Money::fromVariant(rs.at(i, pfp)).toDouble();
        const Money hospital = second ? r.secondHospital() : r.firstHospital();
        const Money fee = second ? r.secondFee() : r.firstFee();
        out.appendRow({Recordset::toText(rs.at(i, id)).trimmed(), Recordset::toText(rs.at(i, code)),
                       Recordset::toText(rs.at(i, package)), fmt::plain(hospital), fmt::plain(fee),
                       Recordset::toFlag(rs.at(i, multiple)) ? QStringLiteral("True") : QStringLiteral("False")});
    }
    return out;
}

// The first 100 case rates offered (first case rate: kind "1"; any other kind: those allowed as
// second case rate, with their shares by percentage), of the table of the suffix ("" the current one).
Recordset Medic_CaseRateList(Connection& c, const ProcArgs& a) {
    return caseRateRows(c, a.text(1).trimmed(), a.text(0).trimmed() != QLatin1String("1"), {}, {}, 100,
                        QStringLiteral("Medic_CaseRateList"));
}

enum class SearchBy { Icd, Rvs, Description };

/// A search of the case rates of the claim's table (pattern, claim key): codes by their beginning
/// (ICD-10 codes begin with a letter, RVS codes with a digit), descriptions by their beginning, case
/// ignored. The pattern is the typed text followed by "%".
Recordset searchCaseRates(Connection& c, const ProcArgs& a, SearchBy by, bool second, const QString& caller) {
    const QString suffix = caserates::suffixOf(c, a.text(1).trimmed());
    const QString pattern = a.text(0).toUpper();
    switch (by) {
        case SearchBy::Icd:
            return caseRateRows(c, suffix, second,
                                QStringLiteral("UPPER(Code) LIKE ? AND NOT SUBSTR(Code, 1, 1) BETWEEN '0' AND '9'"),
                                {pattern}, 0, caller);
        case SearchBy::Rvs:
            return caseRateRows(c, suffix, second,
                                QStringLiteral("UPPER(Code) LIKE ? AND SUBSTR(Code, 1, 1) BETWEEN '0' AND '9'"),
                                {pattern}, 0, caller);
        case SearchBy::Description:
            break;
    }
    return caseRateRows(c, suffix, second, QStringLiteral("UPPER(Package) LIKE ?"), {pattern}, 0, caller);
}

// Case rates whose ICD-10 code begins with the pattern, offered as first case rate.
Recordset Medic_SearchICD_FirstCate_ICD(Connection& c, const ProcArgs& a) {
    return searchCaseRates(c, a, SearchBy::Icd, false, QStringLiteral("Medic_SearchICD_FirstCate_ICD"));
}
// Case rates whose RVS code begins with the pattern, offered as first case rate.
Recordset Medic_SearchICD_FirstCate_RVS(Connection& c, const ProcArgs& a) {
    return searchCaseRates(c, a, SearchBy::Rvs, false, QStringLiteral("Medic_SearchICD_FirstCate_RVS"));
}
// Case rates whose description begins with the pattern, offered as first case rate (also the older
// description search, Medic_SearchNewCase_Description).
Recordset Medic_SearchNewCase_Description_FirstCase(Connection& c, const ProcArgs& a) {
    return searchCaseRates(c, a, SearchBy::Description, false,
                           QStringLiteral("Medic_SearchNewCase_Description_FirstCase"));
}
// Case rates allowed as second case rate whose ICD-10 code begins with the pattern.
Recordset Medic_SearchICD_SecondCate_ICD(Connection& c, const ProcArgs& a) {
    return searchCaseRates(c, a, SearchBy::Icd, true, QStringLiteral("Medic_SearchICD_SecondCate_ICD"));
}
// Case rates allowed as second case rate whose RVS code begins with the pattern.
Recordset Medic_SearchICD_SecondCate_RVS(Connection& c, const ProcArgs& a) {
    return searchCaseRates(c, a, SearchBy::Rvs, true, QStringLiteral("Medic_SearchICD_SecondCate_RVS"));
}
// Case rates allowed as second case rate whose description begins with the pattern.
Recordset Medic_SearchNewCase_Description_SecondCase(Connection& c, const ProcArgs& a) {
    return searchCaseRates(c, a, SearchBy::Description, true,
                           QStringLiteral("Medic_SearchNewCase_Description_SecondCase"));
}

// The admission or visit of a typed admission number, with the patient's name.
Recordset Medic_SearchRecomputePatient(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    return c.query(
        QStringLiteral(
            "SELECT a.IDNum AS IdNum, COALESCE(m.LastName, '') AS LastName, COALESCE(m.MiddleName, '') AS MiddleName, "
            "COALESCE(m.FirstName, '') AS FirstName FROM ") +
            claimkey::admissionTable(key) +
            QStringLiteral(" a LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum WHERE a.IDNum = ?"),
        {key}, QStringLiteral("Medic_SearchRecomputePatient"));
}

// The nurse's note of the doctors' fees of the claim (its discharge notice).
Recordset Medic_GetDoctorsFee(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT MedicalFees FROM Station.tbNurseDischargeNotice WHERE IDNum = ?"),
                   {claimkey::normalized(a.text(0))}, QStringLiteral("Medic_GetDoctorsFee"));
}

// The items of one revenue centre of the claim for the manual allocation (claim, user, revenue code,
// package id): ten columns by position: a picture column, item code, description, the insurer's
// amount allocated to it, location, item amount, the amount before a senior-citizen discount, a
// spare column, the discount now and from the start ("True"/"False"). The items are the claim's
// slashing work rows of the user; the bill carries no discount per item, so both flags are "False".
Recordset Medic_GetLoadRev(Connection& c, const ProcArgs& a) {
    const Recordset rs = c.query(
        QStringLiteral(
            "SELECT i.Code, i.Description, i.LocationID, i.Amount, COALESCE(s.PHICAmount, 0) AS PHICAmount FROM "
            "(SELECT d.RevenueID, d.Code, MAX(d.Description) AS Description, COALESCE(d.LocationID, '') AS LocationID, "
            "SUM(COALESCE(d.Amount, 0)) AS Amount FROM Medicare.Medic_DumpCompensable d WHERE d.IDNum = ? AND d.UserID "
            "= ? "
            "AND d.RevenueID = ? GROUP BY d.RevenueID, d.Code, COALESCE(d.LocationID, '')) i "
            "LEFT JOIN Medicare.tbMedSOA s ON s.IDNum = ? AND s.RevenueID = i.RevenueID AND s.ItemID = i.Code "
            "AND s.LocationID = i.LocationID ORDER BY i.Code"),
        {claimkey::normalized(a.text(0)), a.text(1).trimmed(), a.text(2).trimmed(), claimkey::normalized(a.text(0))},
        QStringLiteral("Medic_GetLoadRev"));
    Recordset out({QStringLiteral(" "), QStringLiteral("Code"), QStringLiteral("Description"),
                   QStringLiteral("PHIC Amount"), QStringLiteral("Location ID"), QStringLiteral("Amount"),
                   QStringLiteral("temp"), QStringLiteral(" "), QStringLiteral("issenior"),
                   QStringLiteral("InitialSenior")});
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QString amount = fmt::plain(Money::fromVariant(rs.at(i, QStringLiteral("Amount"))));
        out.appendRow({QString(), rs.at(i, QStringLiteral("Code")), rs.at(i, QStringLiteral("Description")),
                       fmt::plain(Money::fromVariant(rs.at(i, QStringLiteral("PHICAmount")))),
                       rs.at(i, QStringLiteral("LocationID")), amount, amount, QString(), QStringLiteral("False"),
                       QStringLiteral("False")});
    }
    return out;
}

// The claim's items not marked compensable by the slashing, for the distribution of the insurer's
// amount (claim, position, mode: '1' every position, else the position given): eleven columns by
// position: a number column, revenue, item code, description, quantity, amount, a spare column,
// position, the insurer's amount given to the item, type, location. Grouped by position.
Recordset Medic_GetCompensablePHIC(Connection& c, const ProcArgs& a) {
    QString sql = QStringLiteral(
        "SELECT RevenueID, Code, Description, Quantity, Amount, Position, PHICAmount, ItemType, LocationID "
        "FROM Medicare.Medic_Compensable WHERE IDNum = ? AND COALESCE(isCompensable, 0) = 0");
    QVariantList params{claimkey::normalized(a.text(0))};
    if (a.text(2).trimmed() != QLatin1String("1")) {
        sql += QStringLiteral(" AND Position = ?");
        params << a.text(1).trimmed();
    }
    sql += QStringLiteral(" ORDER BY Position, RevenueID, Code, LocationID");
    const Recordset rs = c.query(sql, params, QStringLiteral("Medic_GetCompensablePHIC"));
    Recordset out({QStringLiteral("#"), QStringLiteral("Revenue"), QStringLiteral("Item ID"),
                   QStringLiteral("Description"), QStringLiteral("Quantity"), QStringLiteral("Amount"),
                   QStringLiteral(" "), QStringLiteral("Position"), QStringLiteral("PHIC"), QStringLiteral("Type"),
                   QStringLiteral("Location")});
    for (int i = 0; i < rs.rowCount(); ++i)
        out.appendRow({QString(), rs.at(i, QStringLiteral("RevenueID")), rs.at(i, QStringLiteral("Code")),
                       rs.at(i, QStringLiteral("Description")),
                       fmt::shortest(rs.at(i, QStringLiteral("Quantity")).toDouble()),
                       fmt::plain(Money::fromVariant(rs.at(i, QStringLiteral("Amount")))), QString(),
                       rs.at(i, QStringLiteral("Position")),
                       fmt::plain(Money::fromVariant(rs.at(i, QStringLiteral("PHICAmount")))),
                       rs.at(i, QStringLiteral("ItemType")), rs.at(i, QStringLiteral("LocationID"))});
    return out;
}

// Rebuilds the claim's statement-of-account rows from its distribution (claim, user): one row per
// item given an insurer's amount, dated the server's day. One transaction.
Recordset Medic_SavePHICSOANew(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    const QString caller = QStringLiteral("Medic_SavePHICSOANew");
    db::Transaction t(c, caller);
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedSOA WHERE IDNum = ?"), {key}, caller);
    c.execute(
        QStringLiteral(
            "INSERT INTO Medicare.tbMedSOA (RevenueID, PHICAmount, IDNum, ItemID, AllocationDate, LocationID, UserID) "
            "SELECT RevenueID, PHICAmount, IDNum, Code, ") +
            c.dialect().serverNow() +
            QStringLiteral(
                ", LocationID, ? FROM Medicare.Medic_Compensable WHERE IDNum = ? AND COALESCE(isCompensable, 0) = 0 "
                "AND PHICAmount > 0"),
        {a.text(1).trimmed(), key}, caller);
    t.commit();
    return {};
}

}  // namespace

void registerComputationDialogs(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_CaseRateList"), Medic_CaseRateList);
    r.add(QStringLiteral("Medic_SearchICD_FirstCate_ICD"), Medic_SearchICD_FirstCate_ICD);
    r.add(QStringLiteral("Medic_SearchICD_FirstCate_RVS"), Medic_SearchICD_FirstCate_RVS);
    r.add(QStringLiteral("Medic_SearchNewCase_Description_FirstCase"), Medic_SearchNewCase_Description_FirstCase);
    r.add(QStringLiteral("Medic_SearchNewCase_Description"), Medic_SearchNewCase_Description_FirstCase);
    r.add(QStringLiteral("Medic_SearchICD_SecondCate_ICD"), Medic_SearchICD_SecondCate_ICD);
    r.add(QStringLiteral("Medic_SearchICD_SecondCate_RVS"), Medic_SearchICD_SecondCate_RVS);
    r.add(QStringLiteral("Medic_SearchNewCase_Description_SecondCase"), Medic_SearchNewCase_Description_SecondCase);
    r.add(QStringLiteral("Medic_SearchRecomputePatient"), Medic_SearchRecomputePatient);
    r.add(QStringLiteral("Medic_GetDoctorsFee"), Medic_GetDoctorsFee);
    r.add(QStringLiteral("Medic_GetLoadRev"), Medic_GetLoadRev);
    r.add(QStringLiteral("Medic_GetCompensablePHIC"), Medic_GetCompensablePHIC);
    r.add(QStringLiteral("Medic_SavePHICSOANew"), Medic_SavePHICSOANew);
}

}  // namespace database::procedures
