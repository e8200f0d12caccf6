// The claim entry form without widgets: reading a claim's stored values (docs/entry.md).
#include "EntryForm.h"

#include "Connection.h"
#include "EntrySupport.h"
#include "Formats.h"
#include "modLookup.h"

namespace entry {

namespace {

// Reads one claim's rows into the form's `values`, with `has...` flags beside them telling whether
// a row was found. In the first loader the queries form a chain: the claim's row gives the member
// number, the member gives the employer number, and that finds the employer, so their order
// matters. Confinement details and consent have loaders of their own, which write to the same
// `values` but need nothing the first one read. Where a query finds no row, the fields it would
// fill as a rule keep their earlier contents instead of being cleared.
QString caller(const QString& step) { return QStringLiteral("frmEntryACR.") + step; }

}  // namespace

// ---------------------------------------------------------------- load

void EntryForm::load(const QString& key) {
    db::Connection& c = db::shared();
    EntryValues& v = values;
    const db::Recordset form1 = c.query(
        QStringLiteral("SELECT COALESCE(MemberNumber, '') AS MemberNumber FROM Medicare.tbMedForm1 WHERE IDNum = ?"),
        {key}, caller(QStringLiteral("MemberNumber")));
    hasForm1 = !form1.isEmpty();
    // Without a row the member number stays as `values` already held it, and the member lookup
    // below then runs with that older number.
    if (hasForm1) v.memberNumber = form1.text(QStringLiteral("MemberNumber"));
    // The number is trimmed for the lookup alone; `v.memberNumber` keeps its blanks as stored.
    const db::Recordset member = c.call(QStringLiteral("Medicare..Medic_MemberInfo"), {v.memberNumber.trimmed()});
    hasMember = !member.isEmpty();
    if (hasMember) {
        v.memberLastName = member.text(QStringLiteral("LastName"));
        v.memberFirstName = member.text(QStringLiteral("FirstName"));
        v.memberMiddleName = member.text(QStringLiteral("MiddleName"));
        v.memberStreet = member.text(QStringLiteral("HouseStreet"));
        v.memberBarangay = member.text(QStringLiteral("Barangay"));
        v.memberZipCode = member.text(QStringLiteral("ZipCode"));
        v.memberPlace = member.text(QStringLiteral("Province"));
        v.memberBirth = member.dateTime(QStringLiteral("BirthDate"));
        v.employerNumber = member.text(QStringLiteral("EmployerNumber"));
        // One of two letters comes out whenever a member is found: exactly "F" gives "F", while an
        // empty text, a lower-case letter or another code gives "M".
        v.memberSex =
            member.text(QStringLiteral("MemberSex")) == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("M");
    }
    // This must follow the member block, which supplies the employer number. It runs even when no
    // member was found, then with the number already in `values`.
    const db::Recordset employer =
        c.query(QStringLiteral("SELECT Name, Address FROM Medicare.tbMedEmployer WHERE EmployerNum = ?"),
                {v.employerNumber.trimmed()}, caller(QStringLiteral("Employer")));
    hasEmployer = !employer.isEmpty();
    if (hasEmployer) {
        v.employerName = employer.text(QStringLiteral("Name"));
        v.employerAddress = employer.text(QStringLiteral("Address"));
    }
    filed = modLookup::IsClaimFiled(key);
    const db::Recordset remarks = c.call(QStringLiteral("Medicare..Medic_SearchFooterRemarks"), {key.trimmed()});
    // Unlike the fields above, the remarks are emptied when no row comes back, so remarks of an
    // earlier load do not linger.
    v.footerRemarks = remarks.isEmpty() ? QString() : remarks.text(QStringLiteral("FooterRemarks"));
    // the case-rate codes of the computation (the marker "1" is no code)
    const db::Recordset codes = c.query(
        QStringLiteral("SELECT COALESCE(FirstICDRVS, '1') AS FirstICDRVS, COALESCE(SecondICDRVS, '1') AS SecondICDRVS, "
                       "COALESCE(FirstICDRVSAddOn, '') AS FirstICDRVSAddOn, COALESCE(SecondICDRVSAddOn, '') AS "
                       "SecondICDRVSAddOn "
                       "FROM Medicare.tbMedActual WHERE IDNum = ?"),
        {key}, caller(QStringLiteral("CaseRateCodes")));
    hasCaseRateCodes = !codes.isEmpty();
    if (hasCaseRateCodes) {
        // The query turns a null code into "1", and this turns "1" into an empty text. The
        // comparison ignores surrounding blanks, but another code is returned untrimmed: " 1 "
        // becomes empty, while "A90 " keeps its trailing blank.
        const auto code = [&](const char* column) {
            const QString text = codes.text(QLatin1String(column));
            return text.trimmed() == QLatin1String("1") ? QString() : text;
        };
        v.firstCaseRate = code("FirstICDRVS");
        v.secondCaseRate = code("SecondICDRVS");
        // The add-on codes need no marker test, because the query turns their nulls straight into
        // empty texts.
        v.firstCaseRateAddOn = codes.text(QStringLiteral("FirstICDRVSAddOn"));
        v.secondCaseRateAddOn = codes.text(QStringLiteral("SecondICDRVSAddOn"));
    }
    // the transmittal tags
    const db::Recordset tags =
        c.query(QStringLiteral("SELECT TagRefiled, TagTransmittal FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key},
                caller(QStringLiteral("TransmittalTags")));
    hasTags = !tags.isEmpty();
    if (hasTags) {
        transmitted = tags.flag(QStringLiteral("TagTransmittal"));
        v.refiled = tags.flag(QStringLiteral("TagRefiled"));
    }
}

// Works from two independent sources: the stored procedure gives the confinement details, the
// computation row the payment marks and outside amounts. The second is read even when the first
// returns nothing, so the two flags can differ.
void EntryForm::loadConfinementInfo(const QString& key) {
    db::Connection& c = db::shared();
    EntryValues& v = values;
    const db::Recordset rs = c.call(QStringLiteral("Medicare..Medic_GetConfinementInfo"), {key});
    hasConfinementInfo = !rs.isEmpty();
    if (hasConfinementInfo) {
        // Both helpers take plain column names so that the name arrays below can be read in loops.
        const auto text = [&](const char* column) { return rs.text(QLatin1String(column)); };
        const auto bit = [&](const char* column) { return rs.flag(QLatin1String(column)); };
        v.referred = bit("isPatientReferred");
        // The two flags are always opposites after a found row; without one, both keep their
        // former state.
        v.notReferred = !v.referred;
        // The stored letter becomes its position in this list, and 5 stands for a letter not
        // listed. "I" gives 0, "H" gives 2, and an empty text gives 5. Reordering the list changes
        // the meaning of the number kept in `values`.
        const int disposition = QStringList{QStringLiteral("I"), QStringLiteral("R"), QStringLiteral("H"),
                                            QStringLiteral("A"), QStringLiteral("E")}
                                    .indexOf(text("PatientDisposition"));
        v.disposition = disposition >= 0 ? disposition : 5;
        v.privateAccommodation = text("AccomodationType") == QLatin1String("P");
        // The position in this array is the index into `v.procedures`, and the date columns below
        // follow the same order. Moving a name in one array alone would pair a procedure with
        // another one's dates.
        const char* procedures[] = {"isHemoProcedure",    "isPDProcedure", "isRLINACProcedure",
                                    "isRCOBALTProcedure", "isBTProcedure", "isBrachyProcedure",
                                    "isChemoProcedure",   "isSDProcedure", "isIMRTProcedure"};
        const char* dates[] = {"HemoProcedureDates",    "PDProcedureDates", "RLINACProcedureDates",
                               "RCOBALTProcedureDates", "BTProcedureDates", "BrachyProcedureDates",
                               "ChemoProcedureDates",   "SDProcedureDates", "IMRTProcedureDates"};
        for (size_t i = 0; i < 9; ++i) {
            v.procedures[i] = bit(procedures[i]);
            v.procedureDates[i] = text(dates[i]);
        }
        const char* care[] = {"ENewbornCareIDON", "ENewbornCareEStSC",      "ENewbornCareTCC",
                              "ENewbornCareEP",   "ENewbornCareWotN",       "ENewbornCareVkA",
                              "ENewbornCareBCGV", "ENewbornCareNsoMBfEBFI", "ENewbornCareHepaB"};
        // A tick needs exactly "1"; an empty text or another value leaves the item unticked.
        for (size_t i = 0; i < 9; ++i) v.essentialNewbornCare[i] = text(care[i]) == QLatin1String("1");
        const QString tb = text("TBDotsPackge");
        // Codes other than "I" and "M" are dropped here, so the phase is one of these or empty.
        v.tbDotsPhase = tb == QLatin1String("I") || tb == QLatin1String("M") ? tb : QString();
        v.newbornPackage = text("NewbornCarePackge");
        // The first and second letters are read by position, the third mark from the last
        // character, whatever the length. "ENH" ticks all three, "E" only the first, and "EH" the
        // first and the third.
        v.newbornCare = {v.newbornPackage.left(1) == QLatin1String("E"),
                         v.newbornPackage.mid(1, 1) == QLatin1String("N"),
                         v.newbornPackage.right(1) == QLatin1String("H")};
        v.rightEar = text("NewbornHearingScreeningTestRightEar");
        v.leftEar = text("NewbornHearingScreeningTestLeftEar");
        v.referringHCI = text("NameOfReferralHCI");
        v.referringHCIAddress = text("ReferralAddress");
        v.referralReason = text("ReferralReason");
        v.zBenefit = text("ZBPCode");
        const char* bite[] = {"ABPackageDayZero", "ABPackageDayThree", "ABPackageDaySeven", "ABPackageRIG",
                              "ABPackageOthers"};
        // The index follows the order of the names above, so 0 is the day-zero date and 3 the RIG
        // date.
        for (size_t i = 0; i < 5; ++i) v.animalBiteDates[i] = rs.dateTime(QLatin1String(bite[i]));
        const char* mcp[] = {"MCPPackageFirst", "MCPPackageSecond", "MCPPackageThird", "MCPPackageFourth"};
        for (size_t i = 0; i < 4; ++i) v.maternityDates[i] = rs.dateTime(QLatin1String(mcp[i]));
        v.lastMenstrualPeriod = rs.dateTime(QStringLiteral("LMPPackage"));
        v.laboratoryNumber = text("LaboratoryNumber");
        v.filterCardNumber = text("NCPFilterCardNo");
        v.cataract = {text("CataractPreAuth"), text("LeftEyeIOLStickerNumber"), text("RightEyeIOLStickerNumber")};
        v.cataractExpiry = {rs.dateTime(QStringLiteral("LeftEyeIOLExpiryDate")),
                            rs.dateTime(QStringLiteral("RightEyeIOLExpiryDate"))};
        v.referredAccreditationCode = text("pReferredIHCPAccreCode");
        v.ntpCardNumber = text("NTPCardNo");
        v.hearingRegistryCardNumber = text("NewbornHearingScreeningRegistryCardNo");
        v.referredHCIName = text("ReferredByHCIName");
    }
    const db::Recordset actual =
        c.query(QStringLiteral("SELECT COALESCE(PaidBy, '') AS PaidBy, COALESCE(DocPaidBy, '') AS DocPaidBy, "
                               "COALESCE(DrugsOutside, 0) AS DrugsOutside, "
                               "COALESCE(LabOutside, 0) AS LabOutside FROM Medicare.tbMedActual WHERE IDNum = ?"),
                {key}, caller(QStringLiteral("LoadConfinementInfo")));
    hasComputation = !actual.isEmpty();
    // Without a computation row the payment marks and outside amounts are left as they were.
    if (!hasComputation) return;
    // the paid-by marks: "M", "H", "O" in their places are ticked
    const auto marks = [](const QString& code) {
        // Blanks have to hold the place of an unticked mark: "MHO" gives three ticks, " H " only
        // the middle one, and "MH" the first two, since its last character is not "O".
        return std::array<bool, 3>{code.left(1) == QLatin1String("M"), code.mid(1, 1) == QLatin1String("H"),
                                   code.right(1) == QLatin1String("O")};
    };
    v.paidBy = marks(actual.text(QStringLiteral("PaidBy")));
    v.doctorsPaidBy = marks(actual.text(QStringLiteral("DocPaidBy")));
    v.outsideDrugs = entrysupport::plainAmount(actual.money(QStringLiteral("DrugsOutside")));
    v.outsideLab = entrysupport::plainAmount(actual.money(QStringLiteral("LabOutside")));
}

// Reads the consent columns of the patient row. A missing row returns early and leaves the earlier
// consent fields in `values` untouched.
void EntryForm::loadConsent(const QString& key) {
    EntryValues& v = values;
    const db::Recordset rs = db::shared().query(
        QStringLiteral(
            "SELECT AprDateSigned, COALESCE(AprRelCode, '') AS AprRelCode, COALESCE(AprRelDesc, '') AS AprRelDesc, "
            "COALESCE(AprReasonCode, '') AS AprReasonCode, COALESCE(AprReasonDesc, '') AS AprReasonDesc, "
            "COALESCE(AprThumbmarkedBy, '') AS AprThumbmarkedBy FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {key}, caller(QStringLiteral("LoadConsent")));
    hasConsent = !rs.isEmpty();
    if (!hasConsent) return;
    const QDateTime signedOn = rs.dateTime(QStringLiteral("AprDateSigned"));
    // A claim with no stored signing date is shown with the database server's current time. That
    // value goes into `values` only; nothing is written back to the table here.
    v.consentSigned = signedOn.isValid() ? signedOn : db::shared().serverTime(caller(QStringLiteral("LoadConsent")));
    v.consentRelationship = rs.text(QStringLiteral("AprRelCode"));
    v.consentRelationshipText = rs.text(QStringLiteral("AprRelDesc"));
    v.consentReason = rs.text(QStringLiteral("AprReasonCode"));
    v.consentReasonText = rs.text(QStringLiteral("AprReasonDesc"));
    v.consentThumbmark = rs.text(QStringLiteral("AprThumbmarkedBy"));
}

}  // namespace entry
