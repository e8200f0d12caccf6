// The claim entry form without widgets: reading a claim's stored values (docs/entry.md).
#include "EntryForm.h"

#include "Connection.h"
#include "Formats.h"
#include "PlainAmount.h"

#include "ClaimsData.h"
#include "ComputedAmountsData.h"
#include "MembersData.h"

namespace entry {

namespace {

// Gives each read of this form a name such as "frmEntryACR.Employer", passed to the store along
// with the query. The steps are told apart by the suffix alone.
QString caller(const QString& step) { return QStringLiteral("frmEntryACR.") + step; }

}  // namespace

// ---------------------------------------------------------------- load

OpeningRows OpeningRows::read(const QString& key) {
    // The claim and its computation are looked up independently, both by the trimmed key, so
    // either can be absent without the other. An absent row stays an empty optional, which the
    // loaders turn into their has… flags.
    db::Connection& c = db::shared();
    return {database::claims::entryRow(c, key.trimmed(), caller(QStringLiteral("EntryRow"))),
            database::computed::entryComputation(c, key.trimmed(), caller(QStringLiteral("EntryComputation")))};
}

// Does its own reads of the marks and the codes, then shares loadWith() with the overload that
// takes rows already read, so both ways of opening a claim fill the values by the same rules.
void EntryForm::load(const QString& key) {
    db::Connection& c = db::shared();
    // the filed mark, the footer remarks and the transmittal tags: one read of the claim's row
    const std::optional<database::claims::EntryMarks> marks =
        database::claims::entryMarks(c, key.trimmed(), caller(QStringLiteral("EntryMarks")));
    const std::optional<database::computed::CaseRateCodes> codes =
        database::computed::caseRateCodes(c, key, caller(QStringLiteral("CaseRateCodes")));
    loadWith(key, marks, codes);
}

void EntryForm::load(const QString& key, const OpeningRows& rows) {
    // Wrapping the part in an optional gives both arms of the choice one type and keeps "no row"
    // apart from "a row with empty fields". With a claim row but no computation, hasTags becomes
    // true and hasCaseRateCodes false.
    loadWith(key, rows.claim ? std::optional(rows.claim->marks) : std::nullopt,
             rows.computation ? std::optional(rows.computation->caseRateCodes) : std::nullopt);
}

// The lookups form a chain: the Claim Form 1 number finds the member, and the member's row gives
// the number that finds the employer. Moving a link up would search with the number held from
// before. The member and employer are read here even when the caller supplies the opening's rows.
void EntryForm::loadWith(const QString& key, const std::optional<database::claims::EntryMarks>& marks,
                         const std::optional<database::computed::CaseRateCodes>& codes) {
    db::Connection& c = db::shared();
    EntryValues& v = values;
    const std::optional<QString> form1 =
        database::members::form1MemberNumber(c, key, caller(QStringLiteral("MemberNumber")));
    hasForm1 = form1.has_value();
    // Without a Claim Form 1 row the number already in the values stays, and the member lookup
    // below uses that one.
    if (hasForm1) v.memberNumber = *form1;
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
        // Anything but exactly "F", an empty text included, becomes "M", so a member found here
        // always has one of the two letters.
        v.memberSex =
            member.text(QStringLiteral("MemberSex")) == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("M");
    }
    const std::optional<database::members::Employer> employer =
        database::members::employer(c, v.employerNumber.trimmed(), caller(QStringLiteral("Employer")));
    hasEmployer = employer.has_value();
    if (hasEmployer) {
        v.employerName = employer->name;
        v.employerAddress = employer->address;
    }
    // A claim without a row counts as not filed and has its remarks emptied, so neither is carried
    // over from a claim loaded earlier into the same form.
    filed = marks && marks->filed;
    v.footerRemarks = marks ? marks->footerRemarks : QString();
    // the case-rate codes of the computation (the marker "1" is no code)
    hasCaseRateCodes = codes.has_value();
    if (hasCaseRateCodes) {
        // The comparison trims but the result does not: " 1 " becomes empty, while any other code
        // keeps its spaces. The add-on codes below are taken as stored, without this filter.
        const auto code = [](const QString& text) { return text.trimmed() == QLatin1String("1") ? QString() : text; };
        v.firstCaseRate = code(codes->first);
        v.secondCaseRate = code(codes->second);
        v.firstCaseRateAddOn = codes->firstAddOn;
        v.secondCaseRateAddOn = codes->secondAddOn;
    }
    hasTags = marks.has_value();
    if (hasTags) {
        transmitted = marks->tags.transmitted;
        v.refiled = marks->tags.refiled;
    }
}

void EntryForm::loadConfinementInfo(const QString& key) {
    loadConfinementWith(
        key, database::computed::paymentOptions(db::shared(), key, caller(QStringLiteral("LoadConfinementInfo"))));
}

void EntryForm::loadConfinementInfo(const QString& key, const OpeningRows& rows) {
    loadConfinementWith(key, rows.computation ? std::optional(rows.computation->paymentOptions) : std::nullopt);
}

// Two independent sources fill this part: the confinement row read here and the payment options
// handed in. Each has its own flag, and a missing one leaves its values as they were.
void EntryForm::loadConfinementWith(const QString& key,
                                    const std::optional<database::computed::PaymentOptions>& actual) {
    db::Connection& c = db::shared();
    EntryValues& v = values;
    const db::Recordset rs = c.call(QStringLiteral("Medicare..Medic_GetConfinementInfo"), {key});
    hasConfinementInfo = !rs.isEmpty();
    if (hasConfinementInfo) {
        const auto text = [&](const char* column) { return rs.text(QLatin1String(column)); };
        const auto bit = [&](const char* column) { return rs.flag(QLatin1String(column)); };
        v.referred = bit("isPatientReferred");
        // Derived, not stored: once a row is read exactly one of the two is true. Both are false
        // only on a form that has read none.
        v.notReferred = !v.referred;
        // The position in the list is the option's index, so its order must stay: "I" gives 0, "H"
        // gives 2, "E" gives 4. A text outside the list, the empty one included, makes indexOf
        // return -1 and ends as 5.
        const int disposition = QStringList{QStringLiteral("I"), QStringLiteral("R"), QStringLiteral("H"),
                                            QStringLiteral("A"), QStringLiteral("E")}
                                    .indexOf(text("PatientDisposition"));
        v.disposition = disposition >= 0 ? disposition : 5;
        v.privateAccommodation = text("AccomodationType") == QLatin1String("P");
        // Names and dates are paired by position, and that position is also the index in the
        // values. A procedure added or moved here needs the same change in the dates list, the
        // loop bound and the arrays' size.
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
        // These columns are compared as text, so only exactly "1" ticks the box; the procedures
        // above are read as flags.
        for (size_t i = 0; i < 9; ++i) v.essentialNewbornCare[i] = text(care[i]) == QLatin1String("1");
        const QString tb = text("TBDotsPackge");
        // Any other stored text becomes empty, so the phase is always "I", "M" or nothing.
        v.tbDotsPhase = tb == QLatin1String("I") || tb == QLatin1String("M") ? tb : QString();
        v.newbornPackage = text("NewbornCarePackge");
        // The boxes are read from the first, second and last character: "ENH" ticks all three, "E"
        // only the first, "ABH" only the third. The whole code is kept beside them, since "ABH"
        // could not be rebuilt from the boxes.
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
        for (size_t i = 0; i < 5; ++i) v.animalBiteDates[i] = rs.dateTime(QLatin1String(bite[i]));
        const char* mcp[] = {"MCPPackageFirst", "MCPPackageSecond", "MCPPackageThird", "MCPPackageFourth"};
        for (size_t i = 0; i < 4; ++i) v.maternityDates[i] = rs.dateTime(QLatin1String(mcp[i]));
        v.lastMenstrualPeriod = rs.dateTime(QStringLiteral("LMPPackage"));
        v.laboratoryNumber = text("LaboratoryNumber");
        v.filterCardNumber = text("NCPFilterCardNo");
        // The two eyes sit at 1 and 2 here, after the authorization, but at 0 and 1 in the expiry
        // dates.
        v.cataract = {text("CataractPreAuth"), text("LeftEyeIOLStickerNumber"), text("RightEyeIOLStickerNumber")};
        v.cataractExpiry = {rs.dateTime(QStringLiteral("LeftEyeIOLExpiryDate")),
                            rs.dateTime(QStringLiteral("RightEyeIOLExpiryDate"))};
        v.referredAccreditationCode = text("pReferredIHCPAccreCode");
        v.ntpCardNumber = text("NTPCardNo");
        v.hearingRegistryCardNumber = text("NewbornHearingScreeningRegistryCardNo");
        v.referredHCIName = text("ReferredByHCIName");
    }
    hasComputation = actual.has_value();
    // Must come after the confinement part, which does not depend on a computation. Nothing below
    // may read the options without this check.
    if (!hasComputation) return;
    // the paid-by marks: "M", "H", "O" in their places are ticked
    const auto marks = [](const QString& code) {
        // Each letter counts only in its own place: "MHO" ticks all three, "M O" the first and
        // third, "HM" none. The last is taken from the end of the text, so a lone "O" ticks the
        // third.
        return std::array<bool, 3>{code.left(1) == QLatin1String("M"), code.mid(1, 1) == QLatin1String("H"),
                                   code.right(1) == QLatin1String("O")};
    };
    v.paidBy = marks(actual->paidBy);
    v.doctorsPaidBy = marks(actual->doctorsPaidBy);
    v.outsideDrugs = entrysupport::plainAmount(actual->drugsOutside);
    v.outsideLab = entrysupport::plainAmount(actual->labOutside);
}

void EntryForm::loadConsent(const QString& key, const QDateTime& now) {
    loadConsentWith(database::claims::consent(db::shared(), key, caller(QStringLiteral("LoadConsent"))), now);
}

void EntryForm::loadConsent(const OpeningRows& rows, const QDateTime& now) {
    loadConsentWith(rows.claim ? std::optional(rows.claim->consent) : std::nullopt, now);
}

void EntryForm::loadConsentWith(const std::optional<database::claims::Consent>& consent, const QDateTime& now) {
    EntryValues& v = values;
    hasConsent = consent.has_value();
    // A claim without a row leaves the consent values untouched, the date signed included; the
    // fallback to now applies only to a row that was found.
    if (!hasConsent) return;
    // a consent saved without a date comes back without one; one never entered starts at now
    v.consentSigned = consent->signedOn.isValid() ? consent->signedOn
                      : consent->dateStored       ? QDateTime()
                      : now.isValid()             ? now
                                                  : db::shared().serverTime(caller(QStringLiteral("LoadConsent")));
    v.consentRelationship = consent->relationship;
    v.consentRelationshipText = consent->relationshipText;
    v.consentReason = consent->reason;
    v.consentReasonText = consent->reasonText;
    v.consentThumbmark = consent->thumbmarkedBy;
}

}  // namespace entry
