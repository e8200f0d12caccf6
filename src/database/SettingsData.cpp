// The installation's settings.
#include "SettingsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::settings {

// Without a hospital row the answer is false; the row test comes first so that the flag is read
// only from a row that exists.
bool autoComputesDoctorTax(db::Connection& c) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT isAutoComputeTaxPF FROM Medicare.tbMedHospital"), {},
                                     QStringLiteral("frmDoctorListPatient.IsAutoComputeTax"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("isAutoComputeTaxPF"), false);
}

// The texts and PCF have their Nulls replaced in the statement, while the dates, switches and MSSD
// are selected as stored. The stamp is read in the same query as the values, so it belongs to
// exactly what the user is shown.
std::optional<HospitalSettings> hospitalSettings(db::Connection& c) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(PCF, 0) AS PCF, COALESCE(AccountNum, '') AS AccountNum, "
                       "COALESCE(NewBornPackageID, '') AS PackageID, COALESCE(Administrator, '') AS Administrator, "
                       "COALESCE(AdminTitle, '') AS AdminTitle, FormsImplementationDate, BenefitsImplementationDate, "
                       "ActivatePhase1, ActivatePhase1_2, isAllowShowReportDescription, MSSD, ChangeStamp "
                       "FROM Medicare.tbMedHospital LIMIT 1"),
        {}, QStringLiteral("frmHospInfo.Form_Load"));
    // None says that the hospital row is missing, which a caller could not tell from a row of
    // blanks and zeros.
    if (rs.isEmpty()) return std::nullopt;
    HospitalSettings h;
    h.pcf = rs.number(QStringLiteral("PCF"));
    h.accountNumber = rs.text(QStringLiteral("AccountNum"));
    // The column NewBornPackageID is selected under the alias PackageID, and the recordset must be
    // read by that alias.
    h.newbornPackageId = rs.text(QStringLiteral("PackageID"));
    h.administrator = rs.text(QStringLiteral("Administrator"));
    h.adminTitle = rs.text(QStringLiteral("AdminTitle"));
    h.formsImplementation = rs.date(QStringLiteral("FormsImplementationDate"));
    h.benefitsImplementation = rs.date(QStringLiteral("BenefitsImplementationDate"));
    h.phase1 = rs.flag(QStringLiteral("ActivatePhase1"));
    h.phase1_2 = rs.flag(QStringLiteral("ActivatePhase1_2"));
    h.showReportDescription = rs.flag(QStringLiteral("isAllowShowReportDescription"));
    h.mssd = rs.text(QStringLiteral("MSSD"));
    // This is the number to hand to stamps::check as `opened`, together with hospitalRecord(),
    // when the values are saved.
    h.stamp = rs.integer(QStringLiteral("ChangeStamp"));
    return h;
}

// The stamp functions always put a condition after WHERE, so this record gives one that is always
// true and binds no keys. It matches every row, and so relies on the table holding a single
// hospital row.
stamps::Record hospitalRecord() {
    return {QStringLiteral("Medicare.tbMedHospital"),
            QStringLiteral("1 = 1"),
            {},
            QStringLiteral("The hospital information")};
}

// Answers the highest code plus one: codes 1, 2 and 5 give 6, and an empty table gives 1. Gaps are
// not filled. Call it in the same transaction as the insert, because the code is only computed
// here, not reserved; once the lock is gone another workstation can get the same number.
int nextSignatoryCode(db::Connection& c, const QString& caller) {
    const QString lock = c.dialect().lockTableForWrite(QStringLiteral("Medicare.tbMedSignatory"));
    // The lock must be held before MAX is read, or two callers could see the same highest code. An
    // empty text means the engine offers no table lock, and the transaction itself has to keep the
    // callers apart.
    if (!lock.isEmpty()) c.execute(lock, {}, caller);
    // An aggregate without GROUP BY gives one row even for an empty table, so no test for an empty
    // result is needed.
    return c.query(QStringLiteral("SELECT COALESCE(MAX(Code), 0) AS Code FROM Medicare.tbMedSignatory"), {}, caller)
               .integer(QStringLiteral("Code")) +
           1;
}

// The code serves twice: bound as the key of the condition, and in the name a refusal shows, such
// as "Signatory 3".
stamps::Record signatoryRecord(int code) {
    return {QStringLiteral("Medicare.tbMedSignatory"),
            QStringLiteral("Code = ?"),
            {code},
            QStringLiteral("Signatory %1").arg(code)};
}

// None means no hospital row; 0 means the row is there with a PCF of Null or zero. A caller that
// divides or multiplies by it has to treat the two separately.
std::optional<double> pcf(db::Connection& c) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT COALESCE(PCF, 0) AS PCF FROM Medicare.tbMedHospital"), {},
                                     QStringLiteral("Main.PCF"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.number(QStringLiteral("PCF"));
}

HospitalSetup hospitalSetup(db::Connection& c) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(HospitalCode, '') AS HospitalCode, ACRFormsImplementationDate, "
            "COALESCE(isPart34onEntry, 0) AS isPart34onEntry, COALESCE(isAllowNewTransmital, 0) AS "
            "isAllowNewTransmital, "
            "COALESCE(isAlloSeniorDiscountPhic, 0) AS isAlloSeniorDiscountPhic FROM Medicare.tbMedHospital LIMIT 1"),
        {}, QStringLiteral("LoadHospitalSetup"));
    // The default result goes back without `found` being set; it is set only past this point, so
    // callers can tell a missing row from one whose switches are all off.
    if (rs.isEmpty()) return {};
    HospitalSetup s;
    s.found = true;
    s.hospitalCode = rs.text(QStringLiteral("HospitalCode"));
    // The date is the one column here without a COALESCE, so a Null is tested for and leaves the
    // member at its initial value.
    if (!rs.isNull(QStringLiteral("ACRFormsImplementationDate")))
        s.acrFormsImplementationDate = rs.date(QStringLiteral("ACRFormsImplementationDate"));
    s.isPart34onEntry = rs.flag(QStringLiteral("isPart34onEntry"));
    s.isAllowNewTransmital = rs.flag(QStringLiteral("isAllowNewTransmital"));
    s.isAlloSeniorDiscountPhic = rs.flag(QStringLiteral("isAlloSeniorDiscountPhic"));
    return s;
}

PhaseSettings phaseSettings(db::Connection& c) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT isAllowShowReportDescription, ActivatePhase1, ActivatePhase2, "
                               "ActivatePhase1_2 FROM Medicare.tbMedHospital LIMIT 1"),
                {}, QStringLiteral("LoadPhaseSettings"));
    if (rs.isEmpty()) return {};
    // The values are matched to the members by position. The switches share one type, so
    // reordering the members or these values would still compile and silently swap the settings.
    return {true, rs.flag(QStringLiteral("ActivatePhase1")), rs.flag(QStringLiteral("ActivatePhase1_2")),
            rs.flag(QStringLiteral("isAllowShowReportDescription"))};
}

// A Null region becomes an empty text, so a row without a region answers "" and only a missing row
// answers none.
std::optional<QString> region(db::Connection& c) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(region, '') AS region FROM Medicare.tbMedHospital LIMIT 1"), {},
                QStringLiteral("LoadRegion"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("region"));
}

// The optional speaks of the row only: a value inside it does not mean that the column is filled.
// The variant is passed on unconverted, so the caller has to deal with a Null or an unexpected
// type.
std::optional<QVariant> daysToPromptPFExpiry(db::Connection& c) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT DaysToPromptPFExpiry FROM Medicare.tbMedHospital LIMIT 1"),
                                     {}, QStringLiteral("GetDaysToPromptPFExpiry"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.value(QStringLiteral("DaysToPromptPFExpiry"));
}

// As with daysToPromptPFExpiry, having a result proves only that the hospital row exists, and the
// caller converts the value.
std::optional<QVariant> authorizedBeds(db::Connection& c) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT AuthorizedBeds FROM Medicare.tbMedHospital LIMIT 1"), {},
                                     QStringLiteral("GetAuthorizedBeds"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.value(QStringLiteral("AuthorizedBeds"));
}

// Unlike region, this folds a missing row and a Null into the same empty text.
QString mssd(db::Connection& c) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(MSSD, '') AS MSSD FROM Medicare.tbMedHospital LIMIT 1"), {},
                QStringLiteral("GetMSSD"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("MSSD"));
}

// A missing row and a Null both answer false, so the tax on professional fees is left to be
// computed only where the switch was expressly set.
bool autoComputeVatPF(db::Connection& c) {
    const db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT COALESCE(isAutoComputeVatPF, 0) AS isAutoComputeVatPF FROM Medicare.tbMedHospital LIMIT 1"),
                {}, QStringLiteral("IsAutoComputeVatPF"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("isAutoComputeVatPF"));
}

// Has three answers: on, off, and none when the row is missing or the column is Null. The default
// for an unset switch is thus the caller's choice, and testing only whether the optional has a
// value would take "off" for "on".
std::optional<bool> allowUserVerification(db::Connection& c) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT * FROM Build_File.tbcoBuildFileSetting LIMIT 1"), {},
                                     QStringLiteral("LoadBuildFileSetting"));
    if (rs.isEmpty() || rs.isNull(QStringLiteral("isAllowUserVerification"))) return std::nullopt;
    return rs.flag(QStringLiteral("isAllowUserVerification"));
}

// A key without a row and a Null value both read as off, so a misspelt key gives no error, just a
// switch that never turns on.
bool switchOn(db::Connection& c, const QString& key) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(KeyValue, 0) AS KeyValue FROM Medicare.tbMedSwitch WHERE IDKey = ?"),
                {key}, QStringLiteral("GetSwitchValue"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("KeyValue"));
}

// A Null name or description arrives as the text "0", not as an empty one, so a caller testing for
// emptiness would miss it. A text stored empty stays empty.
std::optional<ReportDescription> reportDescription(db::Connection& c, int reportId) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(Name, '0') AS Name, COALESCE(Description, '0') AS "
                               "Description FROM Medicare.tbReportsDescription WHERE ReportID = ?"),
                {reportId}, QStringLiteral("GetReportDescription"));
    if (rs.isEmpty()) return std::nullopt;
    return ReportDescription{rs.text(QStringLiteral("Name")), rs.text(QStringLiteral("Description"))};
}

// The statement sets no order, so rows have to be matched by MenuID and not by their position.
db::Recordset menuStatuses(db::Connection& c) {
    return c.query(QStringLiteral("SELECT MenuID, Status FROM Medicare.tbMedMenu"), {},
                   QStringLiteral("UserSetting.Load_MenuSetting"));
}

// The five texts fill the members by position and must stay in the order of their declaration.
// Beds is read as text like the others, not as a number to calculate with.
std::optional<HospitalTexts> hospitalTexts(db::Connection& c) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT HospitalName, Address, AccreditationNum, Beds, Category FROM Medicare.tbMedHospital LIMIT 1"),
        {}, QStringLiteral("ClaimLibrary.ClaimHospitalInfo"));
    if (rs.isEmpty()) return std::nullopt;
    return HospitalTexts{rs.text(QStringLiteral("HospitalName")), rs.text(QStringLiteral("Address")),
                         rs.text(QStringLiteral("AccreditationNum")), rs.text(QStringLiteral("Beds")),
                         rs.text(QStringLiteral("Category"))};
}

// Should several signatories be marked current, the lowest code wins: with 2 and 5 both marked, 2
// is answered each time. None means that nobody is marked.
std::optional<Signatory> currentSignatory(db::Connection& c) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT Name, Capacity FROM Medicare.tbMedSignatory WHERE isCurrent = 1 ORDER BY Code LIMIT 1"),
        {}, QStringLiteral("ClaimLibrary.ClaimSignatory"));
    if (rs.isEmpty()) return std::nullopt;
    return Signatory{rs.text(QStringLiteral("Name")), rs.text(QStringLiteral("Capacity"))};
}

// A missing row gives a default Money and a Null rate gives 0, so unlike pcf the result does not
// show whether the hospital row exists.
Money wardRate(db::Connection& c, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(WardRate, 0) AS WardRate FROM Medicare.tbMedHospital LIMIT 1"), {}, caller);
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("WardRate"));
}

}  // namespace database::settings
