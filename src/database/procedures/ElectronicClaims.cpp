// Procedures of the electronic claims file: the user's selection of transmittals and the rows the
// file is written from (one row per claim, and the lists of a claim).
// Tables: Medicare.tbmed_dumpXMLTransmittal (written), Medicare.tbMedPatient, tbMedForm1, tbMedMember,
// tbMedEmployer, tbMedRelationship, tbMedConfinementInfo, tbMedActual, tbMedDiagnosis, tbMedDoctors,
// tbmedpackage_New, Patient_Data.tbPatient, tbOutPatient, tbMaster, Build_File.tbcoDoctor,
// tbcoRevenueCode, Billing.tbBillDailyBill, tbBillOPDailyOut (read).
#include "AppSettings.h"
#include "ClaimKey.h"
#include "Connection.h"
#include "ElectronicClaimsData.h"
#include "Formats.h"
#include "Procedures.h"
#include "Registration.h"
#include "Transaction.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

// ---- the forms of the file's values: dates and times from date values, never from the locale

// (the digits are written one by one: a file of a hundred claims writes thousands of these, and the
// toolkit's formats go through the calendar each time)

/// Appends `n` as `width` digits with leading zeros.
void appendDigits(QString& out, int n, int width) {
    int unit = 1;
    for (int i = 1; i < width; ++i) unit *= 10;
    for (; unit > 0; unit /= 10) out += QChar(u'0' + (n / unit) % 10);
}
/// "MM-dd-yyyy".
QVariant dateText(const QVariant& v) {
    const QDateTime d = Recordset::toDateTime(v);
    if (!d.isValid()) return QVariant();
    const QDate day = d.date();
    if (day.year() < 1 || day.year() > 9999) return day.toString(QStringLiteral("MM-dd-yyyy"));
    QString out;
    out.reserve(10);
    appendDigits(out, day.month(), 2);
    out += QLatin1Char('-');
    appendDigits(out, day.day(), 2);
    out += QLatin1Char('-');
    appendDigits(out, day.year(), 4);
    return out;
}
/// "hh:mm:ssAM": the hour of the twelve-hour clock (midnight is 12:00:00AM, noon 12:00:00PM).
QVariant timeText(const QVariant& v) {
    const QDateTime d = Recordset::toDateTime(v);
    if (!d.isValid()) return QVariant();
    const QTime t = d.time();
    QString out;
    out.reserve(10);
    appendDigits(out, t.hour() % 12 == 0 ? 12 : t.hour() % 12, 2);
    out += QLatin1Char(':');
    appendDigits(out, t.minute(), 2);
    out += QLatin1Char(':');
    appendDigits(out, t.second(), 2);
    out += t.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM");
    return out;
}
QString amountText(const QVariant& v) { return Money::fromVariant(v).toPlain(); }
QString yesNo(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }
/// Whether the newborn care package box of `position` is ticked in the stored package code: three
/// letters, one a box, "E"/"A" essential newborn care, "N"/"B" the screening test, "H"/"C" the hearing
/// test, the first of each pair for a ticked box ("ABC": none ticked). A code of the single letter
/// E, N or H names its one box.
bool newbornTicked(const QString& package, int position, char16_t ticked) {
    if (package.size() == 1) return package.front() == QChar(ticked);
    return position < package.size() && package.at(position) == QChar(ticked);
}
/// A newborn-care mark as the file carries it: "1" Y, "0" N, anything else empty.
QVariant markText(const QVariant& v) {
    const QString t = Recordset::toText(v).trimmed();
    if (t == QLatin1String("1")) return QStringLiteral("Y");
    if (t == QLatin1String("0")) return QStringLiteral("N");
    return QVariant();
}

// Stages for the user every transmittal of a date: of one member type (kind 2, the type code) or of
// all types (kind 1); what is staged already stays.
Recordset Medic_InsertXMLTransmittal(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_InsertXMLTransmittal");
    const QDate day = dates::parseDate(a.text(0));
    const QString user = a.text(1).trimmed();
    QString sql = QStringLiteral(
        "SELECT DISTINCT COALESCE(TransmittalNum, '') AS TransNum FROM Medicare.tbMedPatient WHERE TransDate >= ? AND "
        "TransDate < ?");
    QVariantList values{dates::periodStart(day), dates::periodEnd(day)};
    if (a.integer(3) == 2) {
        sql += QStringLiteral(" AND MemberType = ? AND COALESCE(TransmittalNum, '') <> ''");
        values << a.text(2).trimmed();
    }
    const Recordset numbers = c.query(sql, values, caller);
    const QString insert = c.dialect().upsert(QStringLiteral("Medicare.tbmed_dumpXMLTransmittal"),
                                              {QStringLiteral("TransmittalNum"), QStringLiteral("UserID")},
                                              {QStringLiteral("TransmittalNum"), QStringLiteral("UserID")});
    db::Transaction t(c, caller);
    for (int i = 0; i < numbers.rowCount(); ++i) c.execute(insert, {Recordset::toText(numbers.at(i, 0)), user}, caller);
    t.commit();
    return db::noRows();
}

// ---- the claim rows

/// The claims' own columns, read in one statement; `where` selects the claims (bound values after).
QString claimSelect(const QString& from, const QString& where, const QString& order) {
    return QStringLiteral(
               "SELECT p.IDNum, p.TrackingNumber, p.TransmittalNum, p.TransDate, p.MemberType, "
               "COALESCE(p.AdmDiagnosis, h.AdmDiagnosis) AS AdmDiagnosis, "
               "COALESCE(ip.AdmDate, op.AdmDate, p.AdmDate) AS AdmDate, COALESCE(ip.DcrDate, op.DcrDate, p.DcrDate) AS "
               "DcrDate, "
               "pm.LastName AS PatientLastName, pm.FirstName AS PatientFirstName, pm.MiddleName AS PatientMiddleName, "
               "pm.BirthDate AS PatientBirthDate, pm.Sex AS PatientSex, pm.Own_PHICMemberNumber, "
               "m.MemberNumber, m.LastName AS MemberLastName, m.FirstName AS MemberFirstName, m.MiddleName AS "
               "MemberMiddleName, "
               "m.BirthDate AS MemberBirthDate, m.Sex AS MemberSex, m.ZipCode, m.LandlineNo, m.MobileNo, "
               "m.EmailAddress, "
               "e.EmployerNum, e.Name AS EmployerName, r.Relationship, "
               "ci.isPatientReferred, ci.pReferredIHCPAccreCode, ci.PatientDisposition, ci.ReferralReason, "
               "ci.AccomodationType, "
               "ci.isHemoProcedure, ci.HemoProcedureDates, ci.isChemoProcedure, ci.ChemoProcedureDates, "
               "ci.isPDProcedure, ci.PDProcedureDates, "
               "ci.isRLINACProcedure, ci.RLINACProcedureDates, ci.isRCOBALTProcedure, ci.RCOBALTProcedureDates, "
               "ci.isBTProcedure, "
               "ci.BTProcedureDates, ci.isBrachyProcedure, ci.BrachyProcedureDates, ci.isSDProcedure, "
               "ci.SDProcedureDates, "
               "ci.MCPPackageFirst, ci.MCPPackageSecond, ci.MCPPackageThird, ci.MCPPackageFourth, ci.TBDotsPackge, "
               "ci.NTPCardNo, "
               "ci.ABPackageDayZero, ci.ABPackageDayThree, ci.ABPackageDaySeven, ci.ABPackageRIG, ci.ABPackageOthers, "
               "ci.NewbornCarePackge, ci.NCPFilterCardNo, ci.ENewbornCareIDON, ci.ENewbornCareEStSC, "
               "ci.ENewbornCareTCC, ci.ENewbornCareEP, "
               "ci.ENewbornCareWotN, ci.ENewbornCareVkA, ci.ENewbornCareBCGV, ci.ENewbornCareNsoMBfEBFI, "
               "ci.ENewbornCareHepaB, ci.CataractPreAuth, "
               "x.IDNum AS ComputedIDNum, x.PatientType AS VisitType, "
               "x.ActualRoomBoard, x.ActualDrug, x.ActualOthers, x.ActualOR, x.MedRoomBoard, x.MedDrug, x.MedOthers, "
               "x.MedOR, "
               "x.PatRoomBoard, x.PatDrug, x.PatOthers, x.PatOR, x.DrugsOutside, x.LabOutside, "
               "d1.Diagnosis AS FirstDischargeDiagnosis, d2.Diagnosis AS SecondDischargeDiagnosis, "
               "(SELECT SUM(ActualPF) FROM Medicare.tbMedDoctors WHERE IDNum = p.IDNum) AS DoctorsActualPF, "
               "(SELECT SUM(MedicarePF) FROM Medicare.tbMedDoctors WHERE IDNum = p.IDNum) AS DoctorsMedicarePF, "
               "(SELECT SUM(PatientPF) FROM Medicare.tbMedDoctors WHERE IDNum = p.IDNum) AS DoctorsPatientPF "
               "FROM %1 "
               "LEFT JOIN Patient_Data.tbPatient ip ON ip.IDNum = p.IDNum "
               "LEFT JOIN Patient_Data.tbOutPatient op ON op.IDNum = p.IDNum "
               "LEFT JOIN Patient_Data.tbMaster pm ON pm.HospNum = COALESCE(p.HospNum, ip.HospNum, op.HospNum) "
               "LEFT JOIN Patient_Data.tbPatientHistory h ON h.IDNum = p.IDNum "
               "LEFT JOIN Medicare.tbMedForm1 f ON f.IDNum = p.IDNum "
               "LEFT JOIN Medicare.tbMedMember m ON m.MemberNumber = COALESCE(f.MemberNumber, p.MemberNumber) "
               "LEFT JOIN Medicare.tbMedEmployer e ON e.EmployerNum = COALESCE(f.employernum, m.EmployerNum) "
               "LEFT JOIN Medicare.tbMedRelationship r ON r.IDNum = p.IDNum "
               "LEFT JOIN Medicare.tbMedConfinementInfo ci ON ci.IDNum = p.IDNum "
               "LEFT JOIN Medicare.tbMedActual x ON x.IDNum = p.IDNum "
               "LEFT JOIN Medicare.tbMedDiagnosis d1 ON d1.IDNum = p.IDNum AND d1.DiagID = 1 "
               "LEFT JOIN Medicare.tbMedDiagnosis d2 ON d2.IDNum = p.IDNum AND d2.DiagID = 2 "
               "WHERE %2 ORDER BY %3")
        .arg(from, where, order);
}

/// What every claim row of one file carries alike: the envelope's values.
struct Envelope {
    QString userName, hospitalCode, hospitalEmail, xmlNum, total;
};

/// One claim row of the file from the claim's columns (`s`, row `i`).
QVariantList claimRow(const Recordset& s, int i, const Envelope& envelope, database::eclaims::CellReader& cells) {
    auto at = [&](const char* column) { return cells.at(s, i, column); };
    auto txt = [&](const char* column) { return Recordset::toText(at(column)); };
    auto flag = [&](const char* column) { return Recordset::toFlag(at(column)); };
    auto session = [&](const char* on, const char* dates) { return flag(on) ? at(dates) : QVariant(); };
    const QString key = txt("IDNum");
    const QString relationship = txt("Relationship").trimmed();
    const QString disposition = txt("PatientDisposition").trimmed();
    const bool expired = disposition == QLatin1String("E");
    const QString newborn = txt("NewbornCarePackge").trimmed();
    const bool computed = !at("ComputedIDNum").isNull();

    const Money hciActual = Money::fromVariant(at("ActualRoomBoard")) + Money::fromVariant(at("ActualDrug")) +
                            Money::fromVariant(at("ActualOthers")) + Money::fromVariant(at("ActualOR"));
    const Money hciBenefit = Money::fromVariant(at("MedRoomBoard")) + Money::fromVariant(at("MedDrug")) +
                             Money::fromVariant(at("MedOthers")) + Money::fromVariant(at("MedOR"));
    const Money hciPatient = Money::fromVariant(at("PatRoomBoard")) + Money::fromVariant(at("PatDrug")) +
                             Money::fromVariant(at("PatOthers")) + Money::fromVariant(at("PatOR"));
    const Money pfActual = Money::fromVariant(at("DoctorsActualPF"));
    const Money pfBenefit = Money::fromVariant(at("DoctorsMedicarePF"));
    const Money pfPatient = Money::fromVariant(at("DoctorsPatientPF"));
    const Money drugsOutside = Money::fromVariant(at("DrugsOutside"));
    const Money labOutside = Money::fromVariant(at("LabOutside"));
    // the insurer's benefits cover everything when the patient pays nothing of the charges or fees
    // ("ABC" is how the file's rows say so)
    const QString enough =
        computed && hciPatient.isZero() && pfPatient.isZero() ? QStringLiteral("ABC") : QStringLiteral("N");
    const QString zero = Money().toPlain();

    return {
        envelope.userName,
        envelope.hospitalCode,
        envelope.hospitalEmail,
        envelope.xmlNum,
        envelope.total,
        key,
        key,
        at("TrackingNumber"),
        QStringLiteral("ALL-CASE-RATES"),
        claimkey::isInPatient(key) ? QStringLiteral("I") : QStringLiteral("O"),
        yesNo(txt("VisitType").trimmed() == QLatin1String("2")),
        at("MemberNumber"),
        at("MemberLastName"),
        at("MemberFirstName"),
        at("MemberMiddleName"),
        dateText(at("MemberBirthDate")),
        at("MemberType"),
        at("ZipCode"),
        at("MemberSex"),
        at("LandlineNo"),
        at("MobileNo"),
        at("EmailAddress"),
        relationship.isEmpty() ? QStringLiteral("M") : relationship,
        relationship.isEmpty() ? at("MemberNumber") : at("Own_PHICMemberNumber"),
        at("PatientLastName"),
        at("PatientFirstName"),
        at("PatientMiddleName"),
        dateText(at("PatientBirthDate")),
        at("PatientSex"),
        at("EmployerNum"),
        at("EmployerName"),
        yesNo(flag("isPatientReferred")),
        at("pReferredIHCPAccreCode"),
        dateText(at("AdmDate")),
        timeText(at("AdmDate")),
        dateText(at("DcrDate")),
        timeText(at("DcrDate")),
        at("PatientDisposition"),
        expired ? dateText(at("DcrDate")) : QVariant(),
        expired ? timeText(at("DcrDate")) : QVariant(),
        QVariant(),
        at("ReferralReason"),
        at("AccomodationType"),
        at("AdmDiagnosis"),
        at("FirstDischargeDiagnosis"),
        at("SecondDischargeDiagnosis"),
        session("isHemoProcedure", "HemoProcedureDates"),
        session("isChemoProcedure", "ChemoProcedureDates"),
        session("isPDProcedure", "PDProcedureDates"),
        session("isRLINACProcedure", "RLINACProcedureDates"),
        session("isRCOBALTProcedure", "RCOBALTProcedureDates"),
        session("isBTProcedure", "BTProcedureDates"),
        session("isBrachyProcedure", "BrachyProcedureDates"),
        session("isSDProcedure", "SDProcedureDates"),
        dateText(at("MCPPackageFirst")),
        dateText(at("MCPPackageSecond")),
        dateText(at("MCPPackageThird")),
        dateText(at("MCPPackageFourth")),
        at("TBDotsPackge"),
        at("NTPCardNo"),
        dateText(at("ABPackageDayZero")),
        dateText(at("ABPackageDayThree")),
        dateText(at("ABPackageDaySeven")),
        dateText(at("ABPackageRIG")),
        dateText(at("ABPackageOthers")),
        QVariant(),
        newbornTicked(newborn, 0, u'E') ? QVariant(QStringLiteral("Y")) : QVariant(),
        yesNo(newbornTicked(newborn, 2, u'H')),
        yesNo(newbornTicked(newborn, 1, u'N')),
        at("NCPFilterCardNo"),
        markText(at("ENewbornCareIDON")),
        markText(at("ENewbornCareEStSC")),
        markText(at("ENewbornCareTCC")),
        markText(at("ENewbornCareEP")),
        markText(at("ENewbornCareWotN")),
        markText(at("ENewbornCareVkA")),
        markText(at("ENewbornCareBCGV")),
        markText(at("ENewbornCareNsoMBfEBFI")),
        markText(at("ENewbornCareHepaB")),
        at("CataractPreAuth"),
        enough,
        enough,
        hciActual.toPlain(),
        pfActual.toPlain(),
        (hciActual + pfActual).toPlain(),
        hciActual.toPlain(),
        zero,
        hciBenefit.toPlain(),
        hciPatient.toPlain(),
        zero,
        zero,
        pfActual.toPlain(),
        zero,
        pfBenefit.toPlain(),
        pfPatient.toPlain(),
        zero,
        zero,
        yesNo(!drugsOutside.isZero()),
        drugsOutside.toPlain(),
        yesNo(!labOutside.isZero()),
        labOutside.toPlain(),
    };
}

Recordset claimRows(const Recordset& source, const std::function<QString(const Recordset&)>& xmlNum) {
    Recordset out(database::eclaims::claimColumns());
    const Envelope envelope{appSettings().value(QStringLiteral("eclaims/userName")).toString(),
                            database::eclaims::hospitalCode(),
                            appSettings().value(QStringLiteral("eclaims/hospitalEmail")).toString(), xmlNum(source),
                            QString::number(source.rowCount())};
    database::eclaims::CellReader cells;
    for (int i = 0; i < source.rowCount(); ++i) out.appendRow(claimRow(source, i, envelope, cells));
    return out;
}

// One row per claim of the transmittals the user staged (transmittal by number, then claim key); the
// second argument, the transmittal date, keeps the claims of that date and gives the file's number as
// the screen names the file.
Recordset MedicRep_PatientXML_NEW(Connection& c, const ProcArgs& a) {
    const QString user = a.text(0).trimmed();
    const QDate day = dates::parseDate(a.text(1));
    // with the date, a number the counter gave again in another year brings none of that year's claims
    QString where = QStringLiteral("s.UserID = ?");
    QVariantList values{user};
    if (day.isValid()) {
        where += QStringLiteral(" AND p.TransDate >= ? AND p.TransDate < ?");
        values << dates::periodStart(day) << dates::periodEnd(day);
    }
    const Recordset source =
        c.query(claimSelect(QStringLiteral("Medicare.tbmed_dumpXMLTransmittal s JOIN Medicare.tbMedPatient p ON "
                                           "p.TransmittalNum = s.TransmittalNum"),
                            where,
                            database::eclaims::transmittalOrder(QStringLiteral("s.TransmittalNum")) +
                                QStringLiteral(", p.IDNum")),
                values, QStringLiteral("MedicRep_PatientXML_NEW"));
    return claimRows(source, [&](const Recordset&) { return database::eclaims::fileNumber(c, user, day); });
}

// One row per claim transmitted on a date, in the order of their transmittal numbers.
Recordset MedicRep_PatientXML_ALL(Connection& c, const ProcArgs& a) {
    const QDate day = dates::parseDate(a.text(0));
    const Recordset source = c.query(
        claimSelect(QStringLiteral("Medicare.tbMedPatient p"), QStringLiteral("p.TransDate >= ? AND p.TransDate < ?"),
                    database::eclaims::transmittalOrder(QStringLiteral("COALESCE(p.TransmittalNum, '')")) +
                        QStringLiteral(", p.IDNum")),
        {dates::periodStart(day), dates::periodEnd(day)}, QStringLiteral("MedicRep_PatientXML_ALL"));
    return claimRows(source, [](const Recordset& s) {
        return s.isEmpty() ? QStringLiteral("1")
                           : database::eclaims::numberOf(Recordset::toDateTime(s.at(0, QStringLiteral("TransDate"))),
                                                         Recordset::toText(s.at(0, QStringLiteral("TransmittalNum"))));
    });
}

// ---- the lists of a claim, or of many claims at once

/// A doctor's name of the master ("LAST, FIRST MIDDLE") as its last and first parts.
std::pair<QString, QString> nameParts(const QString& name) {
    const int comma = int(name.indexOf(QLatin1Char(',')));
    if (comma < 0) return {name.trimmed(), QString()};
    return {name.left(comma).trimmed(), name.mid(comma + 1).trimmed()};
}

/// Runs a list statement for the keys, a bounded number at a time: `sql` holds "%IN%" where the
/// keys' placeholders go and orders by the key first. Answers the rows of every chunk, in order.
Recordset byKeys(Connection& c, const QString& sql, const QStringList& keys, const QString& caller) {
    constexpr int kChunk = 200;
    Recordset out;
    for (int at = 0; at < keys.size(); at += kChunk) {
        const QStringList chunk = keys.mid(at, kChunk);
        QStringList marks;
        QVariantList values;
        for (const QString& k : chunk) {
            marks << QStringLiteral("?");
            values << k;
        }
        const Recordset rs =
            c.query(QString(sql).replace(QStringLiteral("%IN%"), marks.join(QStringLiteral(", "))), values, caller);
        if (at == 0) out = Recordset(rs.columns());
        for (const QVariantList& row : rs.rows()) out.appendRow(row);
    }
    return out;
}

Recordset doctors(Connection& c, const QStringList& keys, const QString& caller) {
    const Recordset rs = byKeys(
        c,
        QStringLiteral("SELECT d.IDNum, COALESCE(m.PhilHealthNum, d.PHICNumber) AS DoctorAccreCode, "
                       "COALESCE(d.DoctorName, m.DoctorName) AS DoctorName, d.PatientPF, d.DatePerformed "
                       "FROM Medicare.tbMedDoctors d LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DocCode "
                       "WHERE d.IDNum IN (%IN%) ORDER BY d.IDNum, COALESCE(d.OrderNum, 0), d.DocCode"),
        keys, caller);
    Recordset out(
        QStringLiteral(
            "PxID,DoctorAccreCode,Doctorlastname,DoctorFirstName,DoctorMiddleName,WithCoPay,DoctorCoPay,DoctorSignDate")
            .split(QLatin1Char(',')));
    for (int i = 0; i < rs.rowCount(); ++i) {
        const auto [last, first] = nameParts(Recordset::toText(rs.at(i, 2)));
        const Money coPay = Money::fromVariant(rs.at(i, 3));
        out.appendRow({rs.at(i, 0), rs.at(i, 1), last, first, QString(), yesNo(coPay > Money()), coPay.toPlain(),
                       dateText(rs.at(i, 4))});
    }
    return out;
}

/// A case-rate code is a diagnosis (ICD) code when it begins with a letter, else a procedure (RVS) code.
bool isIcdCode(const QString& code) { return !code.isEmpty() && code.front().isLetter(); }

Recordset caseRates(Connection& c, const QStringList& keys, const QString& caller) {
    const Recordset rs =
        byKeys(c,
               QStringLiteral(
                   "SELECT x.IDNum, x.FirstICDRVS, x.SecondICDRVS, x.FirstICDRVSAmount, x.SecondICDRVSAmount, "
                   "k1.caseratecode AS Code1, k2.caseratecode AS Code2 FROM Medicare.tbMedActual x "
                   "LEFT JOIN Medicare.tbmedpackage_New k1 ON k1.Code = x.FirstICDRVS AND k1.PackageID = x.PackageID "
                   "LEFT JOIN Medicare.tbmedpackage_New k2 ON k2.Code = x.SecondICDRVS AND k2.PackageID = "
                   "x.PackageIDSecondary WHERE x.IDNum IN (%IN%) ORDER BY x.IDNum"),
               keys, caller);
    Recordset out(
        QStringLiteral(
            "PxID,ACRCaseRateCode1,ACRICDCode1,ACRRVSCode1,ACRCaseRateAmount1,ACRCaseRateCode2,ACRICDCode2,ACRRVSCode2,"
            "ACRCaseRateAmount2")
            .split(QLatin1Char(',')));
    for (int i = 0; i < rs.rowCount(); ++i) {
        QVariantList row{rs.at(i, 0)};
        for (int n = 0; n < 2; ++n) {
            const QString code = Recordset::toText(rs.at(i, 1 + n)).trimmed();
            row << rs.at(i, 5 + n) << (isIcdCode(code) ? code : QString()) << (isIcdCode(code) ? QString() : code)
                << (code.isEmpty() ? QVariant() : QVariant(amountText(rs.at(i, 3 + n))));
        }
        out.appendRow(row);
    }
    return out;
}

Recordset drugs(Connection& c, const QStringList& keys, const QString& caller) {
    QStringList admissions, visits;
    for (const QString& k : keys) (claimkey::isInPatient(k) ? admissions : visits) << k;
    const QString sql = QStringLiteral(
        "SELECT b.IDNum, %1 AS PurchaseDate, b.ItemID, b.Quantity FROM %2 b "
        "JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
        "WHERE b.IDNum IN (%IN%) AND r.LocationID = '20' ORDER BY b.IDNum, b.RevenueID, b.ItemID, b.RefNum");
    Recordset out(QStringLiteral("PxID,PurchaseDate,DrugCode,PNDFCode,GenericName,BrandName,Preparation,DRGQuantity")
                      .split(QLatin1Char(',')));
    const Recordset parts[] = {
        byKeys(c, sql.arg(QStringLiteral("CAST(NULL AS TIMESTAMP)"), QStringLiteral("Billing.tbBillDailyBill")),
               admissions, caller),
        byKeys(c, sql.arg(QStringLiteral("b.TransDate"), QStringLiteral("Billing.tbBillOPDailyOut")), visits, caller)};
    for (const Recordset& rs : parts)
        for (int i = 0; i < rs.rowCount(); ++i)
            out.appendRow({rs.at(i, 0), dateText(rs.at(i, 1)), rs.at(i, 2), QVariant(), QVariant(), QVariant(),
                           QVariant(), fmt::shortest(rs.at(i, 3).toDouble())});
    return out;
}

// The rows of one list of a claim, or of every claim of a list of keys, each row led by its claim's
// key (PxID), by key: 1 diagnosis codes, 2 procedure codes, 3 doctors, 4 case rates, 6 drugs and
// medicines (any other kind: no row).
Recordset MedicRep_PatientXML_Multiple(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("MedicRep_PatientXML_Multiple");
    QStringList keys;
    if (a.at(0).typeId() == QMetaType::QStringList)
        for (const QString& k : a.at(0).toStringList()) keys << claimkey::normalized(k);
    else
        keys << claimkey::normalized(a.text(0));
    keys.removeDuplicates();
    switch (a.integer(1)) {
        case 1:
            return byKeys(c,
                          QStringLiteral("SELECT IDNum AS PxID, ICDCode FROM Medicare.tbMedDiagnosis WHERE IDNum IN "
                                         "(%IN%) ORDER BY IDNum, DiagID"),
                          keys, caller);
        case 2:
            return byKeys(
                c,
                QStringLiteral("SELECT IDNum AS PxID, RVSCode, RelatedOperation AS RelatedProcedure, DateOfOperation "
                               "AS ProcedureDate, "
                               "Laterality FROM Medicare.tbMedDiagnosis WHERE IDNum IN (%IN%) ORDER BY IDNum, DiagID"),
                keys, caller);
        case 3:
            return doctors(c, keys, caller);
        case 4:
            return caseRates(c, keys, caller);
        case 6:
            return drugs(c, keys, caller);
        default:
            return db::noRows();
    }
}

}  // namespace

void registerElectronicClaims(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_InsertXMLTransmittal"), Medic_InsertXMLTransmittal);
    r.add(QStringLiteral("MedicRep_PatientXML_NEW"), MedicRep_PatientXML_NEW);
    r.add(QStringLiteral("MedicRep_PatientXML_ALL"), MedicRep_PatientXML_ALL);
    r.add(QStringLiteral("MedicRep_PatientXML_Multiple"), MedicRep_PatientXML_Multiple);
}

}  // namespace database::procedures
