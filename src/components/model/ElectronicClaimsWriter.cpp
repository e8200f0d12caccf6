// The insurer's electronic claims file: its elements line by line, from the claim rows and their lists.
#include "ElectronicClaimsWriter.h"

#include "ElectronicClaimsData.h"
#include "Formats.h"
#include "Money.h"
#include "PersonName.h"

#include <QHash>
#include <QStringBuilder>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <optional>

namespace eclaims {

// Turns claim rows and their lists into the XML text of the claims file and hands it to a sink in
// pieces of bytes. write() runs a Writer, which opens the file and transmittal elements from the
// first row and then writes one claim element per row; row_ and pxId_ tell the value helpers and
// list lookups which claim is current. Row values and fixed texts pass through escape(), which
// leaves only ASCII, before they enter an attribute. Lines gather in out_, which is emptied
// between claims. An empty claim set throws NoClaimsError before the sink is called.
NoClaimsError::NoClaimsError()
    : AppError(QStringLiteral("There is no claim to write in the electronic claims file.")) {}

namespace {
/// A character XML allows in a document: tab, CR, LF, and from the blank up, except U+FFFE and U+FFFF
/// (a surrogate is judged with its pair, in escape()).
bool allowed(char16_t ch) {
    return ch == '\t' || ch == '\n' || ch == '\r' || (ch >= 0x20 && ch != 0xFFFE && ch != 0xFFFF);
}

/// A character that does not stand as itself in a value: markup, tab and line ends, anything beyond
/// ASCII (written as a reference) and anything XML does not allow (left out).
bool needsEscape(QChar ch) {
    // Must answer true for each character that escape() changes or drops: a value in which none is
    // found skips the loop there and goes into the file as it is.
    switch (ch.unicode()) {
        case '&':
        case '<':
        case '>':
        case '\'':
        case '"':
        case '\t':
        case '\n':
        case '\r':
            return true;
        default:
            // The upper bound is the tilde, so 0x7F counts as well and is written as the reference
            // 127.
            return ch.unicode() < 0x20 || ch.unicode() > 0x7E;
    }
}

// Writes the code in decimal: U+00E9 gives the reference 233.
void appendReference(QString& out, char32_t code) {
    out += QLatin1String("&#");
    out += QString::number(quint32(code));
    out += QLatin1Char(';');
}
}  // namespace

QString escape(const QString& value) {
    // most values need nothing: they are answered as they are, without a copy
    if (std::none_of(value.cbegin(), value.cend(), needsEscape)) return value;
    QString out;
    // The extra 8 leaves room for a replacement or two; a value with more of them makes the string
    // grow by itself.
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t ch = value.at(i).unicode();
        switch (ch) {
            case '&':
                out += QLatin1String("&amp;");
                break;
            case '<':
                out += QLatin1String("&lt;");
                break;
            case '>':
                out += QLatin1String("&gt;");
                break;
            // The file's attributes stand in single quotes, so a raw one would end the value
            // early: "men's ward" would stop after "men".
            case '\'':
                out += QLatin1String("&apos;");
                break;
            case '"':
                out += QLatin1String("&quot;");
                break;
            // Tab and line ends are written as references because an XML reader turns raw ones
            // inside an attribute into blanks.
            case '\t':
                out += QLatin1String("&#9;");
                break;
            case '\n':
                out += QLatin1String("&#10;");
                break;
            case '\r':
                out += QLatin1String("&#13;");
                break;
            default:
                if (QChar::isHighSurrogate(ch)) {
                    // a character of two UTF-16 units is one reference; half of a pair is no character
                    if (i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
                        // The units 0xD83D and 0xDE00 join to 0x1F600 and are written as the one
                        // reference 128512.
                        appendReference(out, QChar::surrogateToUcs4(ch, value.at(i + 1).unicode()));
                        ++i;
                    }
                } else if (QChar::isLowSurrogate(ch) || !allowed(ch)) {
                    // a control character or a non-character cannot stand in an XML file, not even as a
                    // reference: it is left out of the value
                } else if (ch > 0x7E) {
                    appendReference(out, ch);
                } else {
                    out += QChar(ch);
                }
        }
    }
    return out;
}

QByteArray encode(const QString& text) {
    // escape() leaves only ASCII in the text, so these are the same bytes in Latin-1 and in UTF-8;
    // UTF-8 is what a reader takes a file without a declaration to be
    return text.toUtf8();
}

// Sorts the rows of each kind into a hash by kind and claim, so that a claim's list is one lookup
// instead of a pass over all rows. The rows of a claim keep the order they had in the recordset.
ListSource listsOf(const QMap<int, db::Recordset>& byKind) {
    // Shared because the returned function owns the hash: copies of the function use the same
    // lists, which live as long as the last copy.
    auto lists = std::make_shared<QHash<QPair<int, QString>, db::Recordset>>();
    for (auto k = byKind.cbegin(); k != byKind.cend(); ++k) {
        const db::Recordset& rs = k.value();
        const int key = rs.columnIndex(QStringLiteral("PxID"));
        // Rows without a PxID column cannot be assigned to a claim; the kind is skipped and its
        // lists are empty.
        if (key < 0) continue;
        // every claim's list starts as a copy of one empty list of the kind's columns, so that the
        // columns' index is built once per kind, not once per claim
        const db::Recordset empty(rs.columns());
        for (const QVariantList& row : rs.rows()) {
            // The key is made with toText(), as claim() makes pxId_, so a number in one recordset
            // meets the same number held as text in the other.
            db::Recordset& list = (*lists)[{k.key(), db::Recordset::toText(row.value(key))}];
            // operator[] has just made a default recordset when the claim is new; having no
            // columns is the mark of that.
            if (list.columnCount() == 0) list = empty;
            list.appendRow(row);
        }
    }
    // value() answers a default recordset for a claim without rows of the kind and, unlike
    // operator[], adds no entry for it.
    return [lists](const QString& pxId, int kind) { return lists->value({kind, pxId}); };
}

namespace {

/// An amount taken as a number: exact decimal text or a number; nothing for Null or another text.
std::optional<Money> amountOf(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    const QString text = db::Recordset::toText(v).trimmed();
    bool ok = false;
    text.toDouble(&ok);
    if (!ok) return std::nullopt;
    // A text is passed on trimmed, in the form that was just checked; other types go on unchanged.
    return Money::fromVariant(v.typeId() == QMetaType::QString ? QVariant(text) : v);
}

}  // namespace

QString totalAmount(const QVariant& charges, const QVariant& discount, const QVariant& benefit) {
    const auto a = amountOf(charges), b = amountOf(discount), c = amountOf(benefit);
    // One missing amount leaves the total empty instead of counting as zero, so the file does not
    // show a sum made from part of the figures.
    if (!a || !b || !c) return {};
    // Subtracted as Money and turned into a double only for the formatting. Charges of 1500, a
    // discount of 300 and a benefit of 700 leave 500; a result below zero is not raised to zero.
    return fmt::shortest((*a - *b - *c).toDouble());
}

namespace {

/// One claim row at a time, and the lines of the file.
class Writer {
public:
    // Keeps references to its arguments, the sink included, so they must outlive run(). write()
    // builds, runs and drops the Writer within one expression, which ensures that.
    Writer(const db::Recordset& claims, const ListSource& lists, const FixedTexts& fixed, Variant variant,
           const Sink& sink)
        : claims_(claims), lists_(lists), fixed_(fixed), variant_(variant), sink_(sink) {}

    void run() {
        if (claims_.rowCount() == 0) throw NoClaimsError();
        // the text is handed on a piece at a time and its buffer used again: the whole file's text (and
        // its bytes) held at once took fresh memory of several megabytes each time, every page of it
        // first touched at a cost
        out_.reserve(kPiece + 8192);
        // The two opening elements take their values from the first claim row; the same columns of
        // later rows are not looked at.
        row_ = 0;
        line(QStringLiteral("<eCLAIMS pUserName='") % v("UserName") % QStringLiteral("' pUserPassword='") %
                 escape(fixed_.userPassword) +
             QStringLiteral("' pHospitalCode='") % v("HospitalCode") % QStringLiteral("' pHospitalEmail='") %
                 v("HospitalEmail") +
             QStringLiteral("'>"));
        line(QStringLiteral("<eTRANSMITTAL pHospitalTransmittalNo='") % v("XMLNum") %
                 QStringLiteral("' pTotalClaims='") % v("TotalClaims") +
             QStringLiteral("'>"));
        for (row_ = 0; row_ < claims_.rowCount(); ++row_) {
            claim();
            // Tested between claims only, so a piece ends on a whole claim and may exceed kPiece:
            // at 32000 characters nothing is handed on, and a next claim of 5000 makes a piece of
            // 37000. The reserve of 40960 covers that without growing.
            if (out_.size() >= kPiece) flush();
        }
        line(QStringLiteral("</eTRANSMITTAL>"));
        line(QStringLiteral("</eCLAIMS>"));
        // Hands on the rest, which holds at least the two end tags; without it the file would stay
        // open-ended.
        flush();
    }

private:
    // ---- values of the current claim row and of a list row

    QVariant raw(const char* column) const { return cells_.at(claims_, row_, column); }
    // The unescaped text, for tests, comparisons and list keys; what goes into an attribute is
    // taken through v() instead.
    QString text(const char* column) const { return db::Recordset::toText(raw(column)); }
    QString v(const char* column) const { return escape(text(column)); }
    // Judges the text untrimmed, so a value of blanks counts as present.
    bool present(const char* column) const { return !text(column).isEmpty(); }
    /// A date that is there and is not the program's empty date.
    bool setDate(const char* column) const {
        const QVariant d = raw(column);
        // The empty date is recognised by its text, so it must match the way toText() spells that
        // date.
        return d.isValid() && !d.isNull() && text(column) != QLatin1String("1/1/1900");
    }
    QString ltext(const db::Recordset& rs, int row, const char* column) const {
        return db::Recordset::toText(cells_.at(rs, row, column));
    }
    QString lv(const db::Recordset& rs, int row, const char* column) const { return escape(ltext(rs, row, column)); }
    bool lpresent(const db::Recordset& rs, int row, const char* column) const {
        return !ltext(rs, row, column).isEmpty();
    }

    /// The suffix of a person: the first name's, else the last name's.
    static QString suffixOf(QString first, QString last) {
        // The parameters are copies, and the name attributes are read from the row again, so names
        // are written as the row holds them whether or not a suffix is found. The last name is
        // asked only when the first name has none.
        const QString s = personname::SplitNameSuffix(first);
        return s.isEmpty() ? personname::SplitNameSuffix(last) : s;
    }

    /// Appends a line: the pieces joined (operator%) straight into the text, with no string between.
    template <typename Text>
    void line(const Text& text) {
        out_ += text;
        out_ += QLatin1String("\r\n");
    }

    /// Hands the text written so far to the sink as the file's bytes, and keeps its buffer.
    void flush() {
        // Keeps the sink from being called with an empty piece.
        if (out_.isEmpty()) return;
        sink_(encode(out_));
        // truncate(0) keeps the allocated memory for the next piece; clear() would give it back.
        out_.truncate(0);
    }

    // ---- one claim

    void claim() {
        // Set before claimForm2() and caseRatesAndDocuments(), which look their lists up by it; a
        // stale value would put the previous claim's lists into this one. It stays unescaped
        // because the keys in listsOf() are too.
        pxId_ = text("PxID");
        const QString memberSuffix = suffixOf(text("MemberFirstName"), text("MemberLastName"));
        const QString patientSuffix = suffixOf(text("PatientFirstName"), text("PatientLastName"));
        line(QStringLiteral("<CLAIM pClaimNumber='") % v("ClaimNumber") % QStringLiteral("' pTrackingNumber='") %
                 v("TrackingNumber") +
             QStringLiteral("' pPhilhealthClaimType='") % v("PhilhealthClaimType") %
                 QStringLiteral("' pPatientType='") % v("PatientType") +
             QStringLiteral("' pIsEmergency='") % v("IsEmergency") % QStringLiteral("'>"));
        // Some attributes are written with blanks around the equals sign; XML reads them the same
        // as those without.
        line(QStringLiteral("<CF1 pMemberPIN='") % v("MemberNumber") % QStringLiteral("' pMemberLastName='") %
                 v("MemberLastName") +
             QStringLiteral("' pMemberFirstName = '") % v("MemberFirstName") % QStringLiteral("' pMemberSuffix = '") %
                 escape(memberSuffix) +
             QStringLiteral("' pMemberMiddleName = '") % v("MemberMiddleName") %
                 QStringLiteral("' pMemberBirthDate='") % v("MemberBirthDate") +
             QStringLiteral("' pMemberShipType='") % v("MembershipType") % QStringLiteral("' pMailingAddress='") %
                 escape(fixed_.mailingAddress) +
             QStringLiteral("' pZipCode='") % v("ZipCode") % QStringLiteral("' pMemberSex='") % v("MemberSex") %
                 QStringLiteral("' pLandlineNo='") +
             v("LandlineNo") % QStringLiteral("' pMobileNo='") % v("MobileNo") % QStringLiteral("' pEmailAddress='") %
                 v("EmailAddress") +
             QStringLiteral("' pPatientIs='") % v("PatientIs") % QStringLiteral("' pPatientPIN='") % v("PatientPIN") +
             QStringLiteral("' pPatientLastName='") % v("PatientLastName") % QStringLiteral("' pPatientFirstName='") %
                 v("PatientFirstName") +
             QStringLiteral("' pPatientSuffix='") % escape(patientSuffix) % QStringLiteral("' pPatientMiddleName='") %
                 v("PatientMiddleName") +
             QStringLiteral("' pPatientBirthDate='") % v("PatientBirthDate") % QStringLiteral("' pPatientSex='") %
                 v("PatientSex") +
             QStringLiteral("' pPEN='") % v("PEN") % QStringLiteral("' pEmployerName='") % v("EmployerName") %
                 QStringLiteral("' />"));
        // CLAIM is still open here. caseRatesAndDocuments() writes its end tag, so it has to stay
        // the last call.
        claimForm2();
        caseRatesAndDocuments();
    }

    void claimForm2() {
        line(QStringLiteral("<CF2 pPatientReferred='") % v("PatientReferred") %
                 QStringLiteral("' pReferredIHCPAccreCode='") +
             v("ReferredIHCPAccreCode") % QStringLiteral("' pAdmissionDate='") % v("AdmissionDate") %
                 QStringLiteral("' pAdmissionTime='") +
             v("AdmissionTime") % QStringLiteral("' pDischargeDate='") % v("DischargeDate") %
                 QStringLiteral("' pDischargeTime='") +
             v("DischargeTime") % QStringLiteral("' pDisposition='") % v("Disposition") %
                 QStringLiteral("' pExpiredDate='") % v("ExpiredDate") +
             QStringLiteral("' pExpiredTime='") % v("ExpiredTime") % QStringLiteral("' pReferralIHCPAccreCode='") %
                 v("ReferralIHCPAccreCode") +
             QStringLiteral("' pReferralReasons='") % v("ReferralReasons") % QStringLiteral("' pAccommodationType='") %
                 v("AccommodationType") +
             QStringLiteral("'>"));
        line(QStringLiteral("<DIAGNOSIS pAdmissionDiagnosis='") % v("AdmissionDiagnosis") % QStringLiteral("'>"));
        line(QStringLiteral("<DISCHARGE pDischargeDiagnosis='") % v("FirstDischargeDiagnosis") % QStringLiteral("'>"));
        // Kind 1 is the list of diagnosis codes. All of them go under the first discharge
        // diagnosis; the second gets none.
        const db::Recordset codes = lists_(pxId_, 1);
        for (int i = 0; i < codes.rowCount(); ++i)
            if (lpresent(codes, i, "ICDCode"))
                line(QStringLiteral("<ICDCODE pICDCode='") % lv(codes, i, "ICDCode") % QStringLiteral("'/>"));
        // Kind 2 is the list of procedures. A row without an RVSCode is passed over even when it
        // names a procedure.
        const db::Recordset procedures = lists_(pxId_, 2);
        for (int i = 0; i < procedures.rowCount(); ++i)
            if (lpresent(procedures, i, "RVSCode"))
                line(QStringLiteral("<RVSCODES pRelatedProcedure='") % lv(procedures, i, "RelatedProcedure") %
                         QStringLiteral("' pRVSCode='") +
                     lv(procedures, i, "RVSCode") % QStringLiteral("' pProcedureDate='") %
                         lv(procedures, i, "ProcedureDate") +
                     QStringLiteral("' pLaterality='") % lv(procedures, i, "Laterality") % QStringLiteral("' />"));
        line(QStringLiteral("</DISCHARGE>"));
        // Only the second discharge element is optional; the first is written even when its
        // diagnosis is empty.
        if (present("SecondDischargeDiagnosis")) {
            line(QStringLiteral("<DISCHARGE pDischargeDiagnosis='") % v("SecondDischargeDiagnosis") %
                 QStringLiteral("'>"));
            line(QStringLiteral("</DISCHARGE>"));
        }
        line(QStringLiteral("</DIAGNOSIS>"));
        special();
        // Kind 3 is the list of doctors. Unlike the codes and procedures above, each row gives an
        // element, with empty attributes where values are missing.
        const db::Recordset doctors = lists_(pxId_, 3);
        for (int i = 0; i < doctors.rowCount(); ++i) {
            const QString suffix = suffixOf(ltext(doctors, i, "DoctorFirstName"), ltext(doctors, i, "Doctorlastname"));
            line(QStringLiteral("<PROFESSIONALS pDoctorAccreCode='") % lv(doctors, i, "DoctorAccreCode") %
                     QStringLiteral("' pDoctorLastName='") +
                 lv(doctors, i, "Doctorlastname") % QStringLiteral("' pDoctorFirstName='") %
                     lv(doctors, i, "DoctorFirstName") +
                 QStringLiteral("' pDoctorMiddleName='") % lv(doctors, i, "DoctorMiddleName") %
                     QStringLiteral("' pDoctorSuffix='") +
                 escape(suffix) % QStringLiteral("' pWithCoPay='") % lv(doctors, i, "WithCoPay") %
                     QStringLiteral("' pDoctorCoPay='") +
                 lv(doctors, i, "DoctorCoPay") % QStringLiteral("' pDoctorSignDate='") %
                     lv(doctors, i, "DoctorSignDate") % QStringLiteral("'/>"));
        }
        consumption();
        line(QStringLiteral("</CF2>"));
    }

    // SPECIAL and PROCEDURES are written for each claim, also when nothing stands inside them;
    // their content depends on the row.
    void special() {
        line(QStringLiteral("<SPECIAL >"));
        line(QStringLiteral("<PROCEDURES>"));
        // The element names go into the file exactly as spelled here, and the order of this table
        // is the order of the elements. They are not escaped, so they must be valid XML names.
        static const struct {
            const char* column;
            const char* element;
        } sessions[] = {{"HEMOSessionDate", "HEMODIALYSIS"},
                        {"CHEMOSessionDate", "CHEMOTHERAPY"},
                        {"PeritonealSessionDate", "PeritonealDialysis"},
                        {"RadioLINACSessionDate", "Radiotheraphy-LINAC"},
                        {"RadioCOBALTSessionDate", "Radiotheraphy-COBALT"},
                        {"BloodSessionDate", "BloodTransfusion"},
                        {"BrachySessionDate", "Brachytherapy"},
                        {"SDebrimentSessionDate", "SimpleDebridement"}};
        for (const auto& s : sessions) {
            // Each filled column gives three lines: the start tag, one SESSIONS line with the
            // column's text, and the end tag.
            if (!present(s.column)) continue;
            line(QStringLiteral("<%1>").arg(QLatin1String(s.element)));
            line(QStringLiteral("<SESSIONS pSessionDate='") % v(s.column) % QStringLiteral("'/>"));
            line(QStringLiteral("</%1>").arg(QLatin1String(s.element)));
        }
        line(QStringLiteral("</PROCEDURES>"));
        // The first check-up date decides for all four: when it is set, the others are written as
        // they stand, an empty one as an empty attribute.
        if (setDate("MCPCheckUpDate1"))
            line(QStringLiteral("<MCP pCheckUpDate1='") % v("MCPCheckUpDate1") % QStringLiteral("' pCheckUpDate2='") %
                     v("MCPCheckUpDate2") +
                 QStringLiteral("' pCheckUpDate3='") % v("MCPCheckUpDate3") % QStringLiteral("' pCheckUpDate4='") %
                     v("MCPCheckUpDate4") +
                 QStringLiteral("'/>"));
        if (present("TBType"))
            line(QStringLiteral("<TBDots pTBType='") % v("TBType") % QStringLiteral("' pNTPCardNo='") % v("NTPCardNo") %
                 QStringLiteral("'/>"));
        // Day 0 decides in the same way: without it the later days and the remaining ABP values
        // are not written.
        if (setDate("Day0ARV"))
            line(QStringLiteral("<ABP pDay0ARV='") % v("Day0ARV") % QStringLiteral("' pDay3ARV='") % v("Day3ARV") %
                     QStringLiteral("' pDay7ARV='") +
                 v("Day7ARV") % QStringLiteral("' pRIG='") % v("RIG") % QStringLiteral("' pABPOthers='") %
                     v("ABPOthers") +
                 QStringLiteral("' pABPSpecify='") % v("ABPSpecify") % QStringLiteral("'/>"));
        // AllOfDate writes the newborn element twice for each claim, filled or not, with its first
        // attribute under two names. Otherwise it is written once, and only when the row has a
        // value for it.
        if (variant_ == Variant::AllOfDate) {
            newbornCare(QStringLiteral("pEssentialNewbornCare"));
            newbornCare(QStringLiteral("EssentialNewbornCare"));
        } else if (present("EssentialNewbornCare")) {
            newbornCare(QStringLiteral("pEssentialNewbornCare"));
        }
        line(QStringLiteral("</SPECIAL>"));
    }

    void newbornCare(const QString& firstAttribute) {
        // Only the name of the first attribute differs between calls; its value comes from the
        // same column, so both elements of AllOfDate carry the same data.
        line(QStringLiteral("<NCP ") % firstAttribute % QStringLiteral("='") % v("EssentialNewbornCare") +
             QStringLiteral("' pNewbornHearingScreeningTest='") % v("NewbornHearingScreeningTest") %
                 QStringLiteral("' pNewbornScreeningTest='") +
             v("NewbornScreeningTest") % QStringLiteral("' pFilterCardNo='") % v("FilterCardNo") %
                 QStringLiteral("'>"));
        line(QStringLiteral("<ESSENTIAL pDrying='") % v("Drying") % QStringLiteral("' pSkinToSkin='") %
                 v("SkinToSkin") +
             QStringLiteral("' pCordClamping='") % v("CordClamping") % QStringLiteral("' pProphylaxis='") %
                 v("Prophylaxis") +
             QStringLiteral("' pWeighing='") % v("Weighing") % QStringLiteral("' pVitaminK='") % v("VitaminK") %
                 QStringLiteral("' pBCG='") +
             v("BCG") % QStringLiteral("' pNonSeparation='") % v("NonSeparation") % QStringLiteral("' pHepatitisB='") %
                 v("HepatitisB") +
             QStringLiteral("'/>"));
        line(QStringLiteral("</NCP>"));
    }

    void fees(const QString& element, const char* charges, const char* discount, const char* benefit,
              const char* member, const char* hmo, const char* others) {
        // The attributes show the columns' text, while the total is worked out from the raw
        // values, since escaped text is no basis for a number. The member, HMO and other amounts
        // do not enter the total.
        line(QStringLiteral("<") % element % QStringLiteral(" pTotalActualCharges='") % v(charges) %
                 QStringLiteral("' pDiscount='") +
             v(discount) % QStringLiteral("' pPhilhealthBenefit='") % v(benefit) % QStringLiteral("' pTotalAmount='") +
             escape(totalAmount(raw(charges), raw(discount), raw(benefit))) % QStringLiteral("' pMemberPatient='") %
                 v(member) +
             QStringLiteral("' pHMO='") % v(hmo) % QStringLiteral("' pOthers='") % v(others) % QStringLiteral("'/>"));
    }

    void consumption() {
        // One "ABC" is enough: with it in EnoughBenefitsHCI and nothing in EnoughBenefitsPF the
        // short form with the three totals is written, and the fee and purchase lines are left
        // out. The comparison is exact, so "abc" takes the other branch.
        if (text("EnoughBenefitsHCI") == QLatin1String("ABC") || text("EnoughBenefitsPF") == QLatin1String("ABC")) {
            line(QStringLiteral("<CONSUMPTION pEnoughBenefits='Y'>"));
            line(QStringLiteral("<BENEFITS pTotalHCIFees='") % v("TotalHCIFees") %
                     QStringLiteral("' pTotalProfFees='") % v("TotalProfFees") +
                 QStringLiteral("' pGrandTotal='") % v("GrandTotal") % QStringLiteral("' />"));
        } else {
            line(QStringLiteral("<CONSUMPTION pEnoughBenefits='N'>"));
            fees(QStringLiteral("HCIFEES"), "HCITotalActualCharges", "HCIDiscount", "HCIPhilhealthBenefit",
                 "HCIMemberPatient", "HCIHMO", "HCIOthers");
            fees(QStringLiteral("PROFFEES"), "PFTotalActualCharges", "PFDiscount", "PFPhilhealthBenefit",
                 "PFMemberPatient", "PFHMO", "PFOthers");
            line(QStringLiteral("<PURCHASES pDrugsMedicinesSupplies='") % v("DrugsMedicinesSupplies") %
                     QStringLiteral("' pDMSTotalAmount='") +
                 v("DMSTotalAmount") % QStringLiteral("' pExaminations='") % v("Examinations") %
                     QStringLiteral("' pExamTotalAmount='") +
                 v("ExamTotalAmount") % QStringLiteral("'/>"));
        }
        // Closes the element that either branch opened.
        line(QStringLiteral("</CONSUMPTION>"));
    }

    // ---- case rates, Claim Form 3, particulars and documents

    void caseRate(const db::Recordset& rates, const char* code, const char* icd, const char* rvs, const char* amount) {
        // Reads row 0 only: the two case rates lie side by side in one row, in columns ending in 1
        // and 2. The caller makes sure that the row exists.
        line(QStringLiteral("<CASERATE pCaseRateCode='") % lv(rates, 0, code) % QStringLiteral("' pICDCode='") %
                 lv(rates, 0, icd) +
             QStringLiteral("' pRVSCode='") % lv(rates, 0, rvs) % QStringLiteral("' pCaseRateAmount='") %
                 lv(rates, 0, amount) +
             QStringLiteral("' />"));
    }

    void caseRatesAndDocuments() {
        line(QStringLiteral("<ALLCASERATE>"));
        const db::Recordset rates = lists_(pxId_, 4);
        // caseRate() reads row 0 without a test of its own, so an empty list must not get that
        // far.
        if (rates.rowCount() > 0) {
            caseRate(rates, "ACRCaseRateCode1", "ACRICDCode1", "ACRRVSCode1", "ACRCaseRateAmount1");
            const bool firstCoded = lpresent(rates, 0, "ACRICDCode1") || lpresent(rates, 0, "ACRRVSCode1");
            const bool secondCoded = lpresent(rates, 0, "ACRICDCode2") || lpresent(rates, 0, "ACRRVSCode2");
            // The first rate is written even without a code, the second only when both have an ICD
            // or RVS code. An ICD code in the first and an RVS code in the second give two
            // elements; a code in the second alone gives just the first element.
            if (firstCoded && secondCoded)
                caseRate(rates, "ACRCaseRateCode2", "ACRICDCode2", "ACRRVSCode2", "ACRCaseRateAmount2");
        }
        if (present("CataractPreAuth"))
            line(QStringLiteral("<CATARACT pCataractPreAuth='") % v("CataractPreAuth") % QStringLiteral("' />"));
        line(QStringLiteral("</ALLCASERATE>"));
        // Written empty for each claim; no column feeds it.
        line(QStringLiteral("<CF3 />"));
        line(QStringLiteral("<PARTICULARS>"));
        // Kind 6 is the list of drugs. Each row is written, without a test for a missing code.
        const db::Recordset drugs = lists_(pxId_, 6);
        for (int i = 0; i < drugs.rowCount(); ++i)
            line(QStringLiteral("<DRGMED pPurchaseDate='") % lv(drugs, i, "PurchaseDate") %
                     QStringLiteral("' pDrugCode='") +
                 lv(drugs, i, "DrugCode") % QStringLiteral("' pPNDFCode='") % lv(drugs, i, "PNDFCode") %
                     QStringLiteral("' pGenericName='") +
                 lv(drugs, i, "GenericName") % QStringLiteral("' pBrandName='") % lv(drugs, i, "BrandName") %
                     QStringLiteral("' pPreparation='") +
                 lv(drugs, i, "Preparation") % QStringLiteral("' pQuantity='") % lv(drugs, i, "DRGQuantity") %
                     QStringLiteral("'/>"));
        line(QStringLiteral("</PARTICULARS>"));
        line(QStringLiteral("<DOCUMENTS>"));
        // The address comes from the fixed texts, not from the row, so all claims of a file name
        // the same one.
        line(QStringLiteral("<DOCUMENT pDocumentType='SOA' pDocumentURL='") % escape(fixed_.documentUrl) %
             QStringLiteral("'/>"));
        line(QStringLiteral("</DOCUMENTS>"));
        // Closes the element that claim() opened.
        line(QStringLiteral("</CLAIM>"));
    }

    const db::Recordset& claims_;
    const ListSource& lists_;
    const FixedTexts& fixed_;
    const Variant variant_;
    const Sink& sink_;
    /// The characters gathered before they are handed on.
    static constexpr qsizetype kPiece = 32 * 1024;
    // The claim row that raw() reads, and through it text(), v(), present() and setDate(). run()
    // moves it, so these helpers are right only for the claim being written.
    int row_ = 0;
    // Mutable because the value helpers are const and still read their cells through it.
    mutable database::eclaims::CellReader cells_;
    QString pxId_;
    // Counted in characters, which equals the bytes handed on, since the escaped text is ASCII.
    QString out_;
};

}  // namespace

void write(const db::Recordset& claims, const ListSource& lists, const FixedTexts& fixed, Variant variant,
           const Sink& sink) {
    Writer(claims, lists, fixed, variant, sink).run();
}

QString write(const db::Recordset& claims, const ListSource& lists, const FixedTexts& fixed, Variant variant) {
    QByteArray bytes;
    // Collects the pieces in order, so this form holds the whole file in memory; the sink form
    // above needs only a piece at a time.
    write(claims, lists, fixed, variant, [&bytes](const QByteArray& piece) { bytes += piece; });
    // The bytes are ASCII, so decoding them gives back exactly the text that was written.
    return QString::fromUtf8(bytes);
}

}  // namespace eclaims
