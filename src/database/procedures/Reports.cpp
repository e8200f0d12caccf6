// Procedures behind the report viewer's catalogue: the claim texts of Parts III and IV, the
// statement-of-account header of a claim, the aging rows of the insurer's receivables and the claims
// transmitted in a period.
// Tables: Patient_Data.tbPatient, tbOutPatient, tbMaster, tbCompanyAccount, tbHospitalInfo;
// Billing.tbBillDailyBill; Medicare.tbMedPatient, tbMedActual, tbMedDoctors, tbMedPayment, tbMedType (all
// read).
#include "ChargeCategory.h"
#include "ClaimBalance.h"
#include "ClaimKey.h"
#include "Connection.h"
#include "Formats.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

// The claim's confinement number, company account and admission and discharge times for Parts III and IV.
Recordset MedicRep_AddInfo_Part34(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    const bool inPatient = claimkey::admissionTable(key) == QLatin1String("Patient_Data.tbPatient");
    return c.query(
        QStringLiteral("SELECT a.InvoiceNumber AS Confinement, %1 AS AccountNumber, a.AdmDate, a.DcrDate AS DCRDate "
                       "FROM %2 a WHERE a.IDNum = ?")
            .arg(inPatient ? QStringLiteral("a.AccountNum") : QStringLiteral("CAST(NULL AS VARCHAR(20))"),
                 claimkey::admissionTable(key)),
        {key}, QStringLiteral("MedicRep_AddInfo_Part34"));
}

// The header of a claim's statement of account: account, patient, address, company, stay, room and its
// rate (the claim's dearest room-and-board line, database::chargecategory), and the billing date and
// time (the server's, now).
Recordset Medic_GetPatientInfoForSOA(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    const bool inPatient = claimkey::admissionTable(key) == QLatin1String("Patient_Data.tbPatient");
    const Recordset rs = c.query(
        QStringLiteral(
            "SELECT %1 AS AccountNum, h.Address1 AS HospAdd, %2 AS PatientName, m.Address, k.Company, a.HospNum, "
            "a.AdmDate, a.DcrDate, %3 AS Room, "
            "(SELECT b.Amount / CASE WHEN COALESCE(b.Quantity, 0) = 0 THEN 1 ELSE b.Quantity END "
            " FROM %4 b LEFT JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
            " WHERE b.IDNum = a.IDNum AND %6 = '1' ORDER BY b.Amount DESC LIMIT 1) AS RoomRate "
            "FROM %5 a LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum "
            "LEFT JOIN Patient_Data.tbCompanyAccount k ON k.AccountNum = %1 "
            "LEFT JOIN Patient_Data.tbHospitalInfo h ON 1 = 1 "
            "WHERE a.IDNum = ? LIMIT 1")
            .arg(inPatient ? QStringLiteral("a.AccountNum") : QStringLiteral("CAST(NULL AS VARCHAR(20))"),
                 personname::displaySql(QStringLiteral("m.LastName"), QStringLiteral("m.FirstName"),
                                        QStringLiteral("m.MiddleName")),
                 inPatient ? QStringLiteral("a.RoomID") : QStringLiteral("'OPD'"),
                 inPatient ? QStringLiteral("Billing.tbBillDailyBill") : QStringLiteral("Billing.tbBillOPDailyOut"),
                 claimkey::admissionTable(key), chargecategory::sql()),
        {key}, QStringLiteral("Medic_GetPatientInfoForSOA"));
    if (rs.isEmpty()) return rs;
    const QDateTime adm = rs.dateTime(QStringLiteral("AdmDate")), dcr = rs.dateTime(QStringLiteral("DcrDate"));
    const QDateTime now = c.serverTime();
    const auto time = [](const QDateTime& t) {
        return t.isValid() ? t.toString(QStringLiteral("hh:mm AP")) : QString();
    };
    const QVariant rate = rs.value(QStringLiteral("RoomRate"));
    return Recordset(
        {QStringLiteral("AccountNum"), QStringLiteral("HospAdd"), QStringLiteral("PatientName"),
         QStringLiteral("Address"), QStringLiteral("Company"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"),
         QStringLiteral("DCRDate"), QStringLiteral("Room"), QStringLiteral("RoomRate"), QStringLiteral("AdmTIME"),
         QStringLiteral("DcrTIME"), QStringLiteral("BillingDate"), QStringLiteral("BillingTime")},
        {{rs.text(QStringLiteral("AccountNum")), rs.text(QStringLiteral("HospAdd")),
          rs.text(QStringLiteral("PatientName")), rs.text(QStringLiteral("Address")),
          rs.text(QStringLiteral("Company")), rs.text(QStringLiteral("HospNum")), dates::text(adm.date()),
          dcr.isValid() ? dates::text(dcr.date()) : QString(), rs.text(QStringLiteral("Room")),
          rate.isNull() ? QString() : fmt::grouped(Money::fromVariant(rate)), time(adm), time(dcr),
          dates::text(now.date()), time(now)}});
}

// Aging of the insurer's receivables: one row per computed claim with a balance, aged in days from
// its transmittal (else its discharge) to the server's date. Arguments: basis ("R" discharges in the
// period, "Y" discharged in the year, "T" transmitted in the year), start, end, year, member type
// ("" or "ALL" every type).
Recordset MedicRep_Aging(Connection& c, const ProcArgs& a) {
    const QString basis = a.text(0).trimmed().toUpper();
    QDate from, to;
    if (basis == QLatin1String("R")) {
        from = dates::parseDate(a.text(1));
        to = dates::parseDate(a.text(2));
    } else {
        const int year = a.integer(3);
        from = QDate(year, 1, 1);
        to = QDate(year, 12, 31);
    }
    const QString memberType = a.text(4).trimmed();
    const bool allTypes = memberType.isEmpty() || memberType.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0;
    const QString dateColumn =
        basis == QLatin1String("T") ? QStringLiteral("p.TransDate") : QStringLiteral("p.DcrDate");
    const Recordset rs = c.query(
        QStringLiteral(
            "SELECT p.IDNum, p.HospNum, %1 AS PatientName, p.MemberType, COALESCE(t.Name, p.MemberType) AS "
            "MemberTypeName, "
            "p.DcrDate, p.TransDate, p.TransmittalNum, "
            "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) AS "
            "HospitalClaim, "
            "%3 AS Payments "
            "FROM Medicare.tbMedPatient p JOIN Medicare.tbMedActual x ON x.IDNum = p.IDNum "
            "LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType "
            "WHERE %2 >= ? AND %2 < ? AND (? = 1 OR p.MemberType = ?) "
            "ORDER BY MemberTypeName, %2, PatientName")
            .arg(personname::displaySql(QStringLiteral("p.LastName"), QStringLiteral("p.FirstName"),
                                        QStringLiteral("p.MiddleName")),
                 dateColumn, database::balance::paidSql(QStringLiteral("p.IDNum"))),
        {QDateTime(from, QTime(0, 0)), QDateTime(to.addDays(1), QTime(0, 0)), allTypes ? 1 : 0, memberType},
        QStringLiteral("MedicRep_Aging"));
    const QDate today = c.serverTime().date();
    QVector<QVariantList> rows;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const database::balance::Standing standing =
            database::balance::standing(Money::fromVariant(rs.at(i, 8)), Money::fromVariant(rs.at(i, 9)));
        if (standing.status != database::balance::Status::Under) continue;
        const Money claim = standing.claim, paid = standing.paid, balance = standing.balance;
        const QDateTime trans = Recordset::toDateTime(rs.at(i, 6)), dcr = Recordset::toDateTime(rs.at(i, 5));
        const QDate since = trans.isValid() ? trans.date() : dcr.date();
        const qint64 days = since.isValid() ? std::max<qint64>(0, since.daysTo(today)) : 0;
        const int bucket = days <= 30 ? 0 : days <= 60 ? 1 : days <= 90 ? 2 : days <= 120 ? 3 : 4;
        const QDate month = (basis == QLatin1String("T") ? trans : dcr).date();
        QVariantList row{rs.at(i, 0),
                         rs.at(i, 1),
                         rs.at(i, 2),
                         rs.at(i, 3),
                         rs.at(i, 4),
                         dcr.isValid() ? QVariant(dcr) : QVariant(),
                         trans.isValid() ? QVariant(trans) : QVariant(),
                         rs.at(i, 7),
                         month.isValid() ? month.toString(QStringLiteral("yyyy-MM")) : QString(),
                         dates::monthYearText(month),
                         fmt::plain(claim),
                         fmt::plain(paid),
                         fmt::plain(balance),
                         int(days)};
        for (int b = 0; b < 5; ++b) row << fmt::plain(b == bucket ? balance : Money());
        rows << row;
    }
    return Recordset(
        {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("PatientName"),
         QStringLiteral("MemberType"), QStringLiteral("MemberTypeName"), QStringLiteral("DcrDate"),
         QStringLiteral("TransDate"), QStringLiteral("TransmittalNum"), QStringLiteral("ClaimMonth"),
         QStringLiteral("MonthName"), QStringLiteral("HospitalClaim"), QStringLiteral("Payments"),
         QStringLiteral("Balance"), QStringLiteral("Days"), QStringLiteral("Aged30"), QStringLiteral("Aged60"),
         QStringLiteral("Aged90"), QStringLiteral("Aged120"), QStringLiteral("AgedOver")},
        rows);
}

// The lines of a claim's letter of reasons for underpayment (tbMedLetterOfUnderpaid), each at most
// 95 characters (longer lines wrap at a blank), with the patient's name: `LineNo`, `Line`, `PatientName`.
Recordset MedicRep_ReasonUnderpaymentLetter(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    const Recordset rs =
        c.query(QStringLiteral("SELECT l.Document, %1 AS PatientName FROM Medicare.tbMedLetterOfUnderpaid l "
                               "LEFT JOIN Medicare.tbMedPatient p ON p.IDNum = l.IDNum WHERE l.IDNum = ?")
                    .arg(personname::displaySql(QStringLiteral("p.LastName"), QStringLiteral("p.FirstName"),
                                                QStringLiteral("p.MiddleName"))),
                {key}, QStringLiteral("MedicRep_ReasonUnderpaymentLetter"));
    QVector<QVariantList> rows;
    if (!rs.isEmpty()) {
        const QString name = rs.text(QStringLiteral("PatientName"));
        QString document = rs.text(QStringLiteral("Document"));
        document.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (QString line : document.split(QLatin1Char('\n'))) {
            do {
                int cut = line.size();
                if (cut > 95) {
                    cut = line.lastIndexOf(QLatin1Char(' '), 95);
                    if (cut <= 0) cut = 95;
                }
                rows << QVariantList{rows.size() + 1, line.left(cut).trimmed(), name};
                line = line.mid(cut).trimmed();
            } while (!line.isEmpty());
        }
    }
    return Recordset({QStringLiteral("LineNo"), QStringLiteral("Line"), QStringLiteral("PatientName")}, rows);
}

// The claims transmitted in a period (start and end), or with no end in the month of the start, each
// with its member type, transmittal, discharge and the insurer's hospital share and professional fees.
// The third argument chooses the patients: "A" in-patients, "B" out-patients, anything else all.
Recordset MedicRep_MonthlyTransmittal(Connection& c, const ProcArgs& a) {
    QDate from = dates::parseDate(a.text(0)), to = dates::parseDate(a.text(1));
    if (from.isValid() && !to.isValid()) {
        from = QDate(from.year(), from.month(), 1);
        to = QDate(from.year(), from.month(), from.daysInMonth());
    }
    const QString option = a.text(2).trimmed().toUpper();
    const QString outPatient = QStringLiteral("p.IDNum LIKE '%B'");
    const QString which = option == QLatin1String("A")   ? QStringLiteral(" AND NOT (%1)").arg(outPatient)
                          : option == QLatin1String("B") ? QStringLiteral(" AND %1").arg(outPatient)
                                                         : QString();
    if (!from.isValid() || !to.isValid()) from = to = dates::emptyDay();  // no period: no claim
    return c.query(
        QStringLiteral(
            "SELECT p.IDNum, %1 AS PatientName, p.MemberNumber, COALESCE(t.Name, p.MemberType) AS MemberTypeName, "
            "p.TransmittalNum, p.TransDate, p.DcrDate, "
            "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) AS "
            "HospitalClaim, "
            "COALESCE((SELECT SUM(d.MedicarePF) FROM Medicare.tbMedDoctors d WHERE d.IDNum = p.IDNum), 0) AS "
            "ProfessionalFees, "
            "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + COALESCE(x.MedOR, 0) + "
            "COALESCE((SELECT SUM(d.MedicarePF) FROM Medicare.tbMedDoctors d WHERE d.IDNum = p.IDNum), 0) AS "
            "TotalClaim "
            "FROM Medicare.tbMedPatient p LEFT JOIN Medicare.tbMedActual x ON x.IDNum = p.IDNum "
            "LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(4)) = p.MemberType "
            "WHERE p.TransDate >= ? AND p.TransDate < ?%2 "
            // ordered by an expression: ordered by the column itself, SQLite would read every claim through its
            // transmittal index instead of the period's through the transmittal date's
            "ORDER BY COALESCE(p.TransmittalNum, ''), MemberTypeName, PatientName")
            .arg(personname::displaySql(QStringLiteral("p.LastName"), QStringLiteral("p.FirstName"),
                                        QStringLiteral("p.MiddleName")),
                 which),
        {dates::periodStart(from), dates::periodEnd(to)}, QStringLiteral("MedicRep_MonthlyTransmittal"));
}

}  // namespace

void registerReports(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("MedicRep_AddInfo_Part34"), MedicRep_AddInfo_Part34);
    r.add(QStringLiteral("Medic_GetPatientInfoForSOA"), Medic_GetPatientInfoForSOA);
    r.add(QStringLiteral("MedicRep_Aging"), MedicRep_Aging);
    r.add(QStringLiteral("MedicRep_ReasonUnderpaymentLetter"), MedicRep_ReasonUnderpaymentLetter);
    r.add(QStringLiteral("MedicRep_MonthlyTransmittal"), MedicRep_MonthlyTransmittal);
}

}  // namespace database::procedures
