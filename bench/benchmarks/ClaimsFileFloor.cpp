// The electronic claims file's floor: plain reads, then the file's text line by line from the rows.
#include "ClaimsFileFloor.h"

#include "AppSettings.h"
#include "ClaimKey.h"
#include "Connection.h"
#include "ElectronicClaimsData.h"
#include "ElectronicClaimsSettings.h"
#include "ElectronicClaimsWriter.h"
#include "Formats.h"
#include "Money.h"
#include "PersonName.h"
#include "Recordset.h"

#include <QHash>

namespace bench {

namespace {

// The columns of the claims' statement, in its order.
enum Claim {
    // The values count up from 0 and are used as positions into a claims row, so this list and the
    // SELECT in readClaimsFileRows must change together. A column added to one of them alone
    // shifts everything after it, and the file would then print values under the wrong attribute
    // names without any error.
    IDNum,
    TrackingNumber,
    TransmittalNum,
    TransDate,
    MemberType,
    AdmDiagnosis,
    AdmDate,
    DcrDate,
    PatientLast,
    PatientFirst,
    PatientMiddle,
    PatientBirth,
    PatientSex,
    OwnMemberNumber,
    MemberNumber,
    MemberLast,
    MemberFirst,
    MemberMiddle,
    MemberBirth,
    MemberSex,
    ZipCode,
    Landline,
    Mobile,
    Email,
    EmployerNum,
    EmployerName,
    Relationship,
    Referred,
    ReferredCode,
    Disposition,
    ReferralReason,
    Accommodation,
    // Position 32 and the fifteen after it: for pair n the flag stands at FirstSession + 2 * n and
    // its dates one further, which is how claimsFileText walks them beside kSessions.
    FirstSession,  // eight pairs: is-this-procedure, its dates
    // The sixteen places of the pairs are skipped by hand here, 32 + 16 = 48. A ninth procedure
    // would need this offset, kSessions, the loop bound and the SELECT changed alike.
    McpFirst = FirstSession + 16,
    McpSecond,
    McpThird,
    McpFourth,
    TBDots,
    NTPCardNo,
    AbpDay0,
    AbpDay3,
    AbpDay7,
    AbpRig,
    AbpOthers,
    NewbornPackage,
    FilterCardNo,
    // Positions 61 to 69, in the order of kNewbornMarks; the next name starts at 61 + 9 = 70.
    FirstNewbornMark,  // nine marks
    CataractPreAuth = FirstNewbornMark + 9,
    // The computation's own claim number, selected to tell whether the LEFT JOIN found a row in
    // tbMedActual: null means the claim has no computation.
    ComputedIDNum,
    VisitType,
    // Three runs of four from position 73: actual at 73, insurer at 77, patient at 81. Each run is
    // summed from its first place, so its four columns must stay side by side; DrugsOutside
    // follows at 73 + 12 = 85.
    ActualRoomBoard,  // the hospital's four actual charges, the insurer's four, the patient's four
    DrugsOutside = ActualRoomBoard + 12,
    LabOutside,
    FirstDiagnosis,
    SecondDiagnosis,
    DoctorsActualPF,
    DoctorsMedicarePF,
    DoctorsPatientPF,
};

// Element names by pair number: the order must follow the flag and date pairs of the claims'
// SELECT. They are written into the file exactly as spelled here, as both opening and closing tag.
const char* const kSessions[] = {"HEMODIALYSIS",        "CHEMOTHERAPY",         "PeritonealDialysis",
                                 "Radiotheraphy-LINAC", "Radiotheraphy-COBALT", "BloodTransfusion",
                                 "Brachytherapy",       "SimpleDebridement"};
// Attribute names by mark number, matched by position to the nine ENewbornCare columns of the
// SELECT.
const char* const kNewbornMarks[] = {"pDrying",   "pSkinToSkin", "pCordClamping",  "pProphylaxis", "pWeighing",
                                     "pVitaminK", "pBCG",        "pNonSeparation", "pHepatitisB"};

/// The rows of each claim in a list ordered by claim: the first row and the row after its last.
QHash<QString, std::pair<int, int>> byClaim(const PlainRows& rows) {
    // A new entry starts as {0, 0}, and since the end is stored as i + 1 it is at least 1 once a
    // row was seen; an end of 0 therefore marks the claim's first row. Rows A, A, B give A {0, 2}
    // and B {2, 3}. The rows must be grouped by claim: A, B, A would give A {0, 3} and take in B's
    // row, hence the ORDER BY of every statement whose rows come here.
    QHash<QString, std::pair<int, int>> out;
    for (int i = 0; i < rows.size(); ++i) {
        auto& range = out[db::Recordset::toText(rows.at(i).at(0))];
        if (range.second == 0) range.first = i;
        range.second = i + 1;
    }
    return out;
}

/// The file's text, line by line.
class Text {
public:
    // The dialect is held by reference and must outlive this object.
    explicit Text(const db::Dialect& d) : dialect_(d) {}

    /// A stored value as the program reads it.
    QVariant value(const QVariant& v) const { return dialect_.readValue(v); }
    QString text(const QVariant& v) const { return db::Recordset::toText(value(v)); }
    /// An attribute: ` name='value'`, the value escaped.
    Text& attr(const char* name, const QString& v) {
        // Each attribute brings its own leading blank, so the element's opening text is passed
        // without a trailing one. Only the value is escaped; the name goes in as it is.
        out_ += QLatin1Char(' ');
        out_ += QLatin1String(name);
        out_ += QLatin1String("='");
        out_ += eclaims::escape(v);
        out_ += QLatin1Char('\'');
        return *this;
    }
    /// ` name = 'value'`.
    Text& spaced(const char* name, const QString& v) {
        out_ += QLatin1Char(' ');
        out_ += QLatin1String(name);
        out_ += QLatin1String(" = '");
        out_ += eclaims::escape(v);
        out_ += QLatin1Char('\'');
        return *this;
    }
    // Nothing is escaped here, so this is for the file's own markup; stored values go through attr
    // or spaced.
    Text& raw(const char* s) {
        out_ += QLatin1String(s);
        return *this;
    }
    // Closes the line with a carriage return and line feed. An element is built by raw, then its
    // attributes, then end: raw("<ICDCODE"), attr("pICDCode", "A09"), end("/>") make one line,
    // <ICDCODE pICDCode='A09'/>.
    Text& end(const char* s) {
        out_ += QLatin1String(s);
        out_ += QLatin1String("\r\n");
        return *this;
    }
    /// A date as MM-dd-yyyy; "" for none.
    QString date(const QVariant& v) const {
        // Null or unreadable dates come out as an empty text, which callers also use as the test
        // for "no date". 5 March 2024 becomes 03-05-2024.
        const QDateTime d = db::Recordset::toDateTime(value(v));
        if (!d.isValid()) return {};
        return QString::asprintf("%02d-%02d-%04d", d.date().month(), d.date().day(), d.date().year());
    }
    /// A time as hh:mm:ssAM on the twelve-hour clock; "" for none.
    QString time(const QVariant& v) const {
        const QDateTime d = db::Recordset::toDateTime(value(v));
        if (!d.isValid()) return {};
        // Hours 0 and 12 both leave 0 modulo 12 and are written as 12: 00:05:00 gives 12:05:00AM,
        // 12:05:00 gives 12:05:00PM and 13:05:00 gives 01:05:00PM.
        const int h = d.time().hour();
        return QString::asprintf("%02d:%02d:%02d%s", h % 12 == 0 ? 12 : h % 12, d.time().minute(), d.time().second(),
                                 h < 12 ? "AM" : "PM");
    }
    QByteArray bytes() const { return out_.toUtf8(); }

private:
    const db::Dialect& dialect_;
    QString out_;
};

QString yesNo(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }

// The names are taken by value, so whatever the split does to its argument stays in these copies
// and the caller's name is unchanged. A suffix found in the first name wins; the last name is
// looked at only when the first has none.
QString suffix(QString first, QString last) {
    const QString s = personname::SplitNameSuffix(first);
    return s.isEmpty() ? personname::SplitNameSuffix(last) : s;
}

/// A newborn-care box of the stored package code (three letters, the first of a pair ticks it; one
/// letter names its one box).
bool ticked(const QString& package, int position, QChar on) {
    // A single letter is compared without its position: "N" ticks the box asked for as (1, 'N')
    // although it stands at position 0. With three letters the place counts, and an empty or
    // shorter code ticks nothing, the size test coming before the access.
    if (package.size() == 1) return package.front() == on;
    return position < package.size() && package.at(position) == on;
}

// Three outcomes: "1" is Y, "0" is N, and anything else, blank included, is an empty text, so an
// unanswered mark is not reported as a no.
QString mark(const QString& stored) {
    const QString t = stored.trimmed();
    return t == QLatin1String("1") ? QStringLiteral("Y") : t == QLatin1String("0") ? QStringLiteral("N") : QString();
}

}  // namespace

// The period holds two values, the first day included and the end excluded. Each of the six
// statements has exactly these two placeholders, so the same list is bound to all of them.
ClaimsFileRows readClaimsFileRows(const QVariantList& period) {
    // Appended inside the IN of the detail statements, so they choose their claims by the same
    // date test as the claims' statement and no list of keys has to be passed.
    const QString claims =
        QStringLiteral("SELECT IDNum FROM Medicare.tbMedPatient WHERE TransDate >= ? AND TransDate < ?");
    ClaimsFileRows r;
    // One row becomes one CLAIM element and the row count becomes pTotalClaims, so the joined
    // tables must hold at most one matching row per claim. The LEFT JOINs keep a claim that lacks
    // any of them. Ordering by length before text puts transmittal number "9" ahead of "10"; a
    // null counts as blank and comes first, and IDNum settles ties. The first row matters beyond
    // order, because the transmittal's header is made from it.
    r.claims = session().plain(
        QStringLiteral("SELECT p.IDNum, p.TrackingNumber, p.TransmittalNum, p.TransDate, p.MemberType, "
                       "COALESCE(p.AdmDiagnosis, h.AdmDiagnosis), "
                       "COALESCE(ip.AdmDate, op.AdmDate, p.AdmDate), COALESCE(ip.DcrDate, op.DcrDate, p.DcrDate), "
                       "pm.LastName, pm.FirstName, pm.MiddleName, pm.BirthDate, pm.Sex, pm.Own_PHICMemberNumber, "
                       "m.MemberNumber, m.LastName, m.FirstName, m.MiddleName, m.BirthDate, m.Sex, m.ZipCode, "
                       "m.LandlineNo, m.MobileNo, m.EmailAddress, "
                       "e.EmployerNum, e.Name, r.Relationship, "
                       "ci.isPatientReferred, ci.pReferredIHCPAccreCode, ci.PatientDisposition, ci.ReferralReason, "
                       "ci.AccomodationType, "
                       "ci.isHemoProcedure, ci.HemoProcedureDates, ci.isChemoProcedure, ci.ChemoProcedureDates, "
                       "ci.isPDProcedure, ci.PDProcedureDates, "
                       "ci.isRLINACProcedure, ci.RLINACProcedureDates, ci.isRCOBALTProcedure, "
                       "ci.RCOBALTProcedureDates, ci.isBTProcedure, "
                       "ci.BTProcedureDates, ci.isBrachyProcedure, ci.BrachyProcedureDates, ci.isSDProcedure, "
                       "ci.SDProcedureDates, "
                       "ci.MCPPackageFirst, ci.MCPPackageSecond, ci.MCPPackageThird, ci.MCPPackageFourth, "
                       "ci.TBDotsPackge, ci.NTPCardNo, "
                       "ci.ABPackageDayZero, ci.ABPackageDayThree, ci.ABPackageDaySeven, ci.ABPackageRIG, "
                       "ci.ABPackageOthers, "
                       "ci.NewbornCarePackge, ci.NCPFilterCardNo, ci.ENewbornCareIDON, ci.ENewbornCareEStSC, "
                       "ci.ENewbornCareTCC, ci.ENewbornCareEP, "
                       "ci.ENewbornCareWotN, ci.ENewbornCareVkA, ci.ENewbornCareBCGV, ci.ENewbornCareNsoMBfEBFI, "
                       "ci.ENewbornCareHepaB, ci.CataractPreAuth, "
                       "x.IDNum, x.PatientType, x.ActualRoomBoard, x.ActualDrug, x.ActualOthers, x.ActualOR, "
                       "x.MedRoomBoard, x.MedDrug, x.MedOthers, x.MedOR, "
                       "x.PatRoomBoard, x.PatDrug, x.PatOthers, x.PatOR, x.DrugsOutside, x.LabOutside, d1.Diagnosis, "
                       "d2.Diagnosis, "
                       "(SELECT SUM(ActualPF) FROM Medicare.tbMedDoctors WHERE IDNum = p.IDNum), "
                       "(SELECT SUM(MedicarePF) FROM Medicare.tbMedDoctors WHERE IDNum = p.IDNum), "
                       "(SELECT SUM(PatientPF) FROM Medicare.tbMedDoctors WHERE IDNum = p.IDNum) "
                       "FROM Medicare.tbMedPatient p "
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
                       "WHERE p.TransDate >= ? AND p.TransDate < ? "
                       "ORDER BY LENGTH(COALESCE(p.TransmittalNum, '')), COALESCE(p.TransmittalNum, ''), p.IDNum"),
        period);
    // IDNum first in the ORDER BY keeps a claim's rows together for byClaim; DiagID then sets the
    // order in which the codes are printed. The writer reads these columns by number, so IDNum
    // must stay at 0 and the codes at 1 and 2.
    r.diagnoses = session().plain(QStringLiteral("SELECT IDNum, ICDCode, RVSCode, RelatedOperation, DateOfOperation, "
                                                 "Laterality FROM Medicare.tbMedDiagnosis WHERE IDNum IN (") +
                                      claims + QStringLiteral(") ORDER BY IDNum, DiagID"),
                                  period);
    // The two fallbacks run in opposite directions: the accreditation number comes from the
    // doctor's own record first, the name from the claim's row first. A null OrderNum sorts as 0,
    // and DocCode makes the order of equal numbers definite.
    r.doctors = session().plain(
        QStringLiteral("SELECT d.IDNum, COALESCE(m.PhilHealthNum, d.PHICNumber), COALESCE(d.DoctorName, m.DoctorName), "
                       "d.PatientPF, d.DatePerformed FROM Medicare.tbMedDoctors d "
                       "LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DocCode WHERE d.IDNum IN (") +
            claims + QStringLiteral(") ORDER BY d.IDNum, COALESCE(d.OrderNum, 0), d.DocCode"),
        period);
    // The columns lie in pairs, codes at 1 and 2, amounts at 3 and 4, case rate codes at 5 and 6,
    // so the writer reaches either rate by adding 0 or 1. Each code is looked up under its own
    // package number; a code with no match keeps its row with a null case rate code.
    r.caseRates = session().plain(
        QStringLiteral(
            "SELECT x.IDNum, x.FirstICDRVS, x.SecondICDRVS, x.FirstICDRVSAmount, x.SecondICDRVSAmount, "
            "k1.caseratecode, k2.caseratecode FROM Medicare.tbMedActual x "
            "LEFT JOIN Medicare.tbmedpackage_New k1 ON k1.Code = x.FirstICDRVS AND k1.PackageID = x.PackageID "
            "LEFT JOIN Medicare.tbmedpackage_New k2 ON k2.Code = x.SecondICDRVS AND k2.PackageID = "
            "x.PackageIDSecondary WHERE x.IDNum IN (") +
            claims + QStringLiteral(") ORDER BY x.IDNum"),
        period);
    // One statement for both billing tables: %1 is the date column and %2 the table. The IN is
    // left open for the claims' subquery, which the callers append and close.
    const QString drugs = QStringLiteral(
        "SELECT b.IDNum, %1, b.ItemID, b.Quantity FROM %2 b JOIN Build_File.tbcoRevenueCode r "
        "ON r.RevenueID = b.RevenueID WHERE r.LocationID = '20' AND b.IDNum IN (");
    // NULL stands in the date's place, so item and quantity remain at positions 2 and 3 as for the
    // visits, and the drugs of an admission are printed with an empty purchase date.
    r.admissionDrugs =
        session().plain(drugs.arg(QStringLiteral("NULL"), QStringLiteral("Billing.tbBillDailyBill")) + claims +
                            QStringLiteral(") ORDER BY b.IDNum, b.RevenueID, b.ItemID, b.RefNum"),
                        period);
    r.visitDrugs =
        session().plain(drugs.arg(QStringLiteral("b.TransDate"), QStringLiteral("Billing.tbBillOPDailyOut")) + claims +
                            QStringLiteral(") ORDER BY b.IDNum, b.RevenueID, b.ItemID, b.RefNum"),
                        period);
    return r;
}

QByteArray claimsFileText(const ClaimsFileRows& rows) {
    // A period without claims gives no bytes at all, not an empty envelope; the header below
    // relies on this, since it reads the first claim.
    if (rows.claims.isEmpty()) return {};
    const eclaims::FixedTexts fixed = eclaims::fixedTexts();
    Text t(db::shared().dialect());
    // Built once before the loop, so that each claim finds its rows by a hash lookup. A claim with
    // no rows gets the default {0, 0} from value(), and its loops run zero times.
    const auto diagnoses = byClaim(rows.diagnoses), doctors = byClaim(rows.doctors),
               caseRates = byClaim(rows.caseRates), admissionDrugs = byClaim(rows.admissionDrugs),
               visitDrugs = byClaim(rows.visitDrugs);
    const QVariantList& first = rows.claims.first();
    const QString zero = Money().toPlain();

    t.raw("<eCLAIMS")
        .attr("pUserName", appSettings().value(QStringLiteral("eclaims/userName")).toString())
        .attr("pUserPassword", fixed.userPassword)
        .attr("pHospitalCode", database::eclaims::hospitalCode())
        .attr("pHospitalEmail", appSettings().value(QStringLiteral("eclaims/hospitalEmail")).toString())
        .end(">");
    // One transmittal element holds all claims, whatever their own numbers: its number is derived
    // from the date and transmittal number of the first row in the statement's order.
    t.raw("<eTRANSMITTAL")
        .attr("pHospitalTransmittalNo",
              database::eclaims::numberOf(db::Recordset::toDateTime(t.value(first.at(TransDate))),
                                          t.text(first.at(TransmittalNum))))
        .attr("pTotalClaims", QString::number(rows.claims.size()))
        .end(">");
    for (const QVariantList& c : rows.claims) {
        // Captures the current claim by reference and reads a column by its enum position, through
        // the dialect and as text.
        const auto s = [&](int column) { return t.text(c.at(column)); };
        const QString key = s(IDNum);
        const QString relationship = s(Relationship).trimmed();
        const bool expired = s(Disposition).trimmed() == QLatin1String("E");
        const QString newborn = s(NewbornPackage).trimmed();
        const auto money = [&](int column) { return Money::fromVariant(t.value(c.at(column))); };
        // Adds four neighbouring columns: sum4(73) takes 73 to 76, the actual room and board,
        // drugs, others and operating room.
        const auto sum4 = [&](int from) { return money(from) + money(from + 1) + money(from + 2) + money(from + 3); };
        const Money hciActual = sum4(ActualRoomBoard), hciBenefit = sum4(ActualRoomBoard + 4),
                    hciPatient = sum4(ActualRoomBoard + 8);
        const Money pfActual = money(DoctorsActualPF), pfBenefit = money(DoctorsMedicarePF),
                    pfPatient = money(DoctorsPatientPF), drugsOutside = money(DrugsOutside),
                    labOutside = money(LabOutside);

        // Whether the patient was admitted is told from the claim's key, not from which patient
        // table the joins matched; the same test picks the drug list further down. A stored visit
        // type of "2" makes the claim an emergency.
        t.raw("<CLAIM")
            .attr("pClaimNumber", key)
            .attr("pTrackingNumber", s(TrackingNumber))
            .attr("pPhilhealthClaimType", QStringLiteral("ALL-CASE-RATES"))
            .attr("pPatientType", claimkey::isInPatient(key) ? QStringLiteral("I") : QStringLiteral("O"))
            .attr("pIsEmergency", yesNo(s(VisitType).trimmed() == QLatin1String("2")))
            .end(">");
        // Claim Form 1 (three of the member's names written with blanks round the "=")
        t.raw("<CF1")
            .attr("pMemberPIN", s(MemberNumber))
            .attr("pMemberLastName", s(MemberLast))
            .spaced("pMemberFirstName", s(MemberFirst))
            .spaced("pMemberSuffix", suffix(s(MemberFirst), s(MemberLast)))
            .spaced("pMemberMiddleName", s(MemberMiddle));
        // A blank relationship means the member is the patient: pPatientIs becomes M and
        // pPatientPIN repeats the member's number. Otherwise the stored relationship is written,
        // with the patient's own member number.
        t.attr("pMemberBirthDate", t.date(c.at(MemberBirth)))
            .attr("pMemberShipType", s(MemberType))
            .attr("pMailingAddress", fixed.mailingAddress)
            .attr("pZipCode", s(ZipCode))
            .attr("pMemberSex", s(MemberSex))
            .attr("pLandlineNo", s(Landline))
            .attr("pMobileNo", s(Mobile))
            .attr("pEmailAddress", s(Email))
            .attr("pPatientIs", relationship.isEmpty() ? QStringLiteral("M") : relationship)
            .attr("pPatientPIN", relationship.isEmpty() ? s(MemberNumber) : s(OwnMemberNumber))
            .attr("pPatientLastName", s(PatientLast))
            .attr("pPatientFirstName", s(PatientFirst))
            .attr("pPatientSuffix", suffix(s(PatientFirst), s(PatientLast)))
            .attr("pPatientMiddleName", s(PatientMiddle))
            .attr("pPatientBirthDate", t.date(c.at(PatientBirth)))
            .attr("pPatientSex", s(PatientSex))
            .attr("pPEN", s(EmployerNum))
            .attr("pEmployerName", s(EmployerName))
            .end(" />");
        // Claim Form 2
        t.raw("<CF2")
            .attr("pPatientReferred", yesNo(db::Recordset::toFlag(t.value(c.at(Referred)))))
            .attr("pReferredIHCPAccreCode", s(ReferredCode))
            .attr("pAdmissionDate", t.date(c.at(AdmDate)))
            .attr("pAdmissionTime", t.time(c.at(AdmDate)))
            .attr("pDischargeDate", t.date(c.at(DcrDate)))
            .attr("pDischargeTime", t.time(c.at(DcrDate)))
            .attr("pDisposition", s(Disposition))
            .attr("pExpiredDate", expired ? t.date(c.at(DcrDate)) : QString())
            .attr("pExpiredTime", expired ? t.time(c.at(DcrDate)) : QString())
            .attr("pReferralIHCPAccreCode", QString())
            .attr("pReferralReasons", s(ReferralReason))
            .attr("pAccommodationType", s(Accommodation))
            .end(">");
        t.raw("<DIAGNOSIS").attr("pAdmissionDiagnosis", s(AdmDiagnosis)).end(">");
        // Left open on purpose: the codes of all the claim's diagnoses are nested in this first
        // discharge element, which is closed after both loops.
        t.raw("<DISCHARGE").attr("pDischargeDiagnosis", s(FirstDiagnosis)).end(">");
        const auto [dFrom, dTo] = diagnoses.value(key);
        // Two passes over the same rows, so that every ICDCODE line stands before the first
        // RVSCODES line. A row holding both codes contributes to both passes.
        for (int i = dFrom; i < dTo; ++i) {
            const QString icd = t.text(rows.diagnoses.at(i).at(1));
            if (!icd.isEmpty()) t.raw("<ICDCODE").attr("pICDCode", icd).end("/>");
        }
        for (int i = dFrom; i < dTo; ++i) {
            const QVariantList& d = rows.diagnoses.at(i);
            const QString rvs = t.text(d.at(2));
            if (rvs.isEmpty()) continue;
            // The procedure date is written as its stored text, without the MM-dd-yyyy form that
            // date() gives elsewhere.
            t.raw("<RVSCODES")
                .attr("pRelatedProcedure", t.text(d.at(3)))
                .attr("pRVSCode", rvs)
                .attr("pProcedureDate", t.text(d.at(4)))
                .attr("pLaterality", t.text(d.at(5)))
                .end(" />");
        }
        t.end("</DISCHARGE>");
        // The second diagnosis gets an element of its own without codes, as they were all written
        // under the first.
        if (!s(SecondDiagnosis).isEmpty()) {
            t.raw("<DISCHARGE").attr("pDischargeDiagnosis", s(SecondDiagnosis)).end(">");
            t.end("</DISCHARGE>");
        }
        t.end("</DIAGNOSIS>");
        t.end("<SPECIAL >");
        t.end("<PROCEDURES>");
        for (int n = 0; n < 8; ++n) {
            // Pair n = 0 reads positions 32 and 33, n = 7 reads 46 and 47. The element needs both
            // the flag and some dates; either one alone writes nothing. The dates go out as one
            // text in a single SESSIONS line.
            if (!db::Recordset::toFlag(t.value(c.at(FirstSession + 2 * n)))) continue;
            const QString dates = s(FirstSession + 2 * n + 1);
            if (dates.isEmpty()) continue;
            t.raw("<").raw(kSessions[n]).end(">");
            t.raw("<SESSIONS").attr("pSessionDate", dates).end("/>");
            t.raw("</").raw(kSessions[n]).end(">");
        }
        t.end("</PROCEDURES>");
        // The first check-up date decides for the whole element: without it the later dates are
        // not written, with it the absent ones appear as empty attributes.
        if (!t.date(c.at(McpFirst)).isEmpty())
            t.raw("<MCP")
                .attr("pCheckUpDate1", t.date(c.at(McpFirst)))
                .attr("pCheckUpDate2", t.date(c.at(McpSecond)))
                .attr("pCheckUpDate3", t.date(c.at(McpThird)))
                .attr("pCheckUpDate4", t.date(c.at(McpFourth)))
                .end("/>");
        if (!s(TBDots).isEmpty())
            t.raw("<TBDots").attr("pTBType", s(TBDots)).attr("pNTPCardNo", s(NTPCardNo)).end("/>");
        // As with the check-ups, the day 0 date decides whether the element is written.
        if (!t.date(c.at(AbpDay0)).isEmpty())
            t.raw("<ABP")
                .attr("pDay0ARV", t.date(c.at(AbpDay0)))
                .attr("pDay3ARV", t.date(c.at(AbpDay3)))
                .attr("pDay7ARV", t.date(c.at(AbpDay7)))
                .attr("pRIG", t.date(c.at(AbpRig)))
                .attr("pABPOthers", t.date(c.at(AbpOthers)))
                .attr("pABPSpecify", QString())
                .end("/>");
        // the file of a date writes the newborn care twice, the second time without the p of its first name
        for (const char* name : {"pEssentialNewbornCare", "EssentialNewbornCare"}) {
            // The package letters are read by place, E at 0, N at 1, H at 2, though the hearing
            // test (2) is printed before the screening test (1). "ENH" ticks all three. An
            // unticked first box is left empty, while the other two say N.
            t.raw("<NCP")
                .attr(name, ticked(newborn, 0, u'E') ? QStringLiteral("Y") : QString())
                .attr("pNewbornHearingScreeningTest", yesNo(ticked(newborn, 2, u'H')))
                .attr("pNewbornScreeningTest", yesNo(ticked(newborn, 1, u'N')))
                .attr("pFilterCardNo", s(FilterCardNo))
                .end(">");
            t.raw("<ESSENTIAL");
            for (int n = 0; n < 9; ++n) t.attr(kNewbornMarks[n], mark(s(FirstNewbornMark + n)));
            t.end("/>");
            t.end("</NCP>");
        }
        t.end("</SPECIAL>");
        const auto [pFrom, pTo] = doctors.value(key);
        for (int i = pFrom; i < pTo; ++i) {
            const QVariantList& d = rows.doctors.at(i);
            const QString name = t.text(d.at(2));
            // Names are split at the first comma: "LAST, FIRST M" gives the last name LAST and the
            // first name "FIRST M", any middle name staying with the first. Without a comma the
            // whole text is the last name and the first is empty.
            const int comma = int(name.indexOf(QLatin1Char(',')));
            const QString last = comma < 0 ? name.trimmed() : name.left(comma).trimmed();
            const QString firstName = comma < 0 ? QString() : name.mid(comma + 1).trimmed();
            const Money coPay = Money::fromVariant(t.value(d.at(3)));
            t.raw("<PROFESSIONALS")
                .attr("pDoctorAccreCode", t.text(d.at(1)))
                .attr("pDoctorLastName", last)
                .attr("pDoctorFirstName", firstName)
                .attr("pDoctorMiddleName", QString())
                .attr("pDoctorSuffix", suffix(firstName, last))
                .attr("pWithCoPay", yesNo(coPay > Money()))
                .attr("pDoctorCoPay", coPay.toPlain())
                .attr("pDoctorSignDate", t.date(d.at(4)))
                .end("/>");
        }
        // the insurer's benefits cover everything when the patient pays nothing of the charges or fees
        if (!c.at(ComputedIDNum).isNull() && hciPatient.isZero() && pfPatient.isZero()) {
            // A patient share of zero is not enough to get here: a claim without a computation row
            // has a null ComputedIDNum and takes the other branch.
            t.end("<CONSUMPTION pEnoughBenefits='Y'>");
            t.raw("<BENEFITS")
                .attr("pTotalHCIFees", hciActual.toPlain())
                .attr("pTotalProfFees", pfActual.toPlain())
                .attr("pGrandTotal", (hciActual + pfActual).toPlain())
                .end(" />");
        } else {
            // Here pTotalAmount is what remains after the insurer's benefit: charges of 10000 with
            // a benefit of 7000 leave 3000. It is computed from those two and not from the
            // patient's stored share, which stands beside it in pMemberPatient, so the two may
            // differ. The remainder goes through fmt::shortest, the other amounts through toPlain.
            t.end("<CONSUMPTION pEnoughBenefits='N'>");
            t.raw("<HCIFEES")
                .attr("pTotalActualCharges", hciActual.toPlain())
                .attr("pDiscount", zero)
                .attr("pPhilhealthBenefit", hciBenefit.toPlain())
                .attr("pTotalAmount", fmt::shortest((hciActual - hciBenefit).toDouble()))
                .attr("pMemberPatient", hciPatient.toPlain())
                .attr("pHMO", zero)
                .attr("pOthers", zero)
                .end("/>");
            t.raw("<PROFFEES")
                .attr("pTotalActualCharges", pfActual.toPlain())
                .attr("pDiscount", zero)
                .attr("pPhilhealthBenefit", pfBenefit.toPlain())
                .attr("pTotalAmount", fmt::shortest((pfActual - pfBenefit).toDouble()))
                .attr("pMemberPatient", pfPatient.toPlain())
                .attr("pHMO", zero)
                .attr("pOthers", zero)
                .end("/>");
            // The two yes/no answers are derived from the amounts, so any amount other than zero
            // reads as Y.
            t.raw("<PURCHASES")
                .attr("pDrugsMedicinesSupplies", yesNo(!drugsOutside.isZero()))
                .attr("pDMSTotalAmount", drugsOutside.toPlain())
                .attr("pExaminations", yesNo(!labOutside.isZero()))
                .attr("pExamTotalAmount", labOutside.toPlain())
                .end("/>");
        }
        t.end("</CONSUMPTION>");
        t.end("</CF2>");
        t.end("<ALLCASERATE>");
        const auto [rFrom, rTo] = caseRates.value(key);
        // Just the first row of the range is used; a claim without a computation has an empty
        // range and writes no CASERATE.
        if (rFrom < rTo) {
            const QVariantList& x = rows.caseRates.at(rFrom);
            for (int n = 0; n < 2; ++n) {
                // n = 0 reads positions 1, 3 and 5, n = 1 reads 2, 4 and 6. A blank first code
                // still writes its element, with empty codes and an empty amount, and then ends
                // the loop at the second turn.
                const QString code = t.text(x.at(1 + n)).trimmed();
                // the second case rate only beside a first; either is a diagnosis code (a letter first)
                // or a procedure code
                if (n == 1 && (t.text(x.at(1)).trimmed().isEmpty() || code.isEmpty())) break;
                // The emptiness test must come first, because front() may not be called on an
                // empty string. "A09" goes to pICDCode and "59400" to pRVSCode, the other
                // attribute staying empty.
                const bool icd = !code.isEmpty() && code.front().isLetter();
                t.raw("<CASERATE")
                    .attr("pCaseRateCode", t.text(x.at(5 + n)))
                    .attr("pICDCode", icd ? code : QString())
                    .attr("pRVSCode", icd ? QString() : code)
                    .attr("pCaseRateAmount",
                          code.isEmpty() ? QString() : Money::fromVariant(t.value(x.at(3 + n))).toPlain())
                    .end(" />");
            }
        }
        if (!s(CataractPreAuth).isEmpty()) t.raw("<CATARACT").attr("pCataractPreAuth", s(CataractPreAuth)).end(" />");
        t.end("</ALLCASERATE>");
        t.end("<CF3 />");
        t.end("<PARTICULARS>");
        const bool admission = claimkey::isInPatient(key);
        const PlainRows& drugRows = admission ? rows.admissionDrugs : rows.visitDrugs;
        // The ranges are row numbers, so the index chosen here must be the one built from the list
        // drugRows refers to; mixing them would print other claims' drugs or run past the end.
        const auto [gFrom, gTo] = (admission ? admissionDrugs : visitDrugs).value(key);
        for (int i = gFrom; i < gTo; ++i) {
            const QVariantList& g = drugRows.at(i);
            t.raw("<DRGMED")
                .attr("pPurchaseDate", t.date(g.at(1)))
                .attr("pDrugCode", t.text(g.at(2)))
                .attr("pPNDFCode", QString())
                .attr("pGenericName", QString())
                .attr("pBrandName", QString())
                .attr("pPreparation", QString())
                .attr("pQuantity", fmt::shortest(t.value(g.at(3)).toDouble()))
                .end("/>");
        }
        t.end("</PARTICULARS>");
        t.end("<DOCUMENTS>");
        t.raw("<DOCUMENT pDocumentType='SOA'").attr("pDocumentURL", fixed.documentUrl).end("/>");
        t.end("</DOCUMENTS>");
        t.end("</CLAIM>");
    }
    t.end("</eTRANSMITTAL>");
    t.end("</eCLAIMS>");
    // The text is gathered as a QString and turned into UTF-8 once, at the end.
    return t.bytes();
}

}  // namespace bench
