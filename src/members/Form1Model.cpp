// Claim Form 1's service operations.
#include "Form1Model.h"

#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "MemberTypeStore.h"
#include "ZipCodeStore.h"
#include "mdlMembers.h"
#include "modLookup.h"

namespace form1 {

namespace {

// Arguments go by position, so each list below must keep the order its procedure expects.
db::Recordset call(const QString& procedure, const QVariantList& args) { return db::shared().call(procedure, args); }

}  // namespace

// An empty result means no such admission was found. The birth date is turned into display text
// here, whereas Form1Row carries real dates.
std::optional<PatientHeader> LoadPatientInfo(const QString& selectedIdNum) {
    const db::Recordset rs = call(QStringLiteral("Medicare..Medic_GetForm1PatientInfo"), {selectedIdNum.trimmed()});
    if (rs.isEmpty()) return std::nullopt;
    PatientHeader h;
    h.patientName = rs.text(QStringLiteral("Patient Name"));
    h.confinement = rs.text(QStringLiteral("Confinement"));
    h.hospNum = rs.text(QStringLiteral("HospNum"));
    h.idNum = rs.text(QStringLiteral("IdNum"));
    h.birthDate = dates::text(rs.dateTime(QStringLiteral("BirthDate")));
    h.age = rs.text(QStringLiteral("Age"));
    h.room = rs.text(QStringLiteral("RoomID"));
    h.medicareType = rs.text(QStringLiteral("MedicareType"));
    h.pxPin = rs.text(QStringLiteral("PxPIN"));
    return h;
}

// Reads the stored form and fills its gaps with values for a new entry: today for a missing birth
// or received date, and the current user's name for a missing receiver. No row at all gives
// nullopt, with none of these defaults.
std::optional<Form1Row> loadMemberInformation(const QString& idNum, const QString& hospNum, const QString& employeeCode,
                                              const QDate& today) {
    const db::Recordset rs = call(QStringLiteral("Medicare..Medic_GetForm1"), {idNum.trimmed(), hospNum.trimmed()});
    if (rs.isEmpty()) return std::nullopt;
    Form1Row f;
    MemberValues& m = f.member;
    m.memberNumber = rs.text(QStringLiteral("MemberNumber"));
    const QDate born = rs.date(QStringLiteral("BirthDate"));
    m.birthDate = born.isValid() ? born : today;
    // toInt gives 0 for blank or non-numeric text, so 0 stands for a type that could not be read.
    f.memberTypeCode = rs.text(QStringLiteral("MemberType")).trimmed().toInt();
    m.lastName = rs.text(QStringLiteral("LastName"));
    m.firstName = rs.text(QStringLiteral("FirstName"));
    m.middleName = rs.text(QStringLiteral("MiddleName"));
    m.street = rs.text(QStringLiteral("Street"));
    m.barangay = rs.text(QStringLiteral("Barangay"));
    m.zipCode = rs.text(QStringLiteral("ZipCode"));
    m.employerNumber = rs.text(QStringLiteral("EmployerNum"));
    m.employerName = rs.text(QStringLiteral("Employer Name"));
    m.employerAddress = rs.text(QStringLiteral("Employer Address"));
    // Only a NULL receiver is replaced by the name looked up from employeeCode; an empty string
    // that was stored stays empty.
    f.receivedBy = rs.isNull(QStringLiteral("Form1User")) ? modLookup::GetUserName(employeeCode)
                                                          : rs.text(QStringLiteral("Form1User"));
    const QDate received = rs.date(QStringLiteral("Form1date"));
    f.receivedDate = received.isValid() ? received : today;
    // Anything but "F", a blank included, leaves female false.
    m.female = rs.text(QStringLiteral("MemberSex")).trimmed() == QLatin1String("F");
    m.employerContact = rs.text(QStringLiteral("ContactNum"));
    // Travels with the row so that the caller knows which state of the form it loaded.
    f.changeStamp = rs.integer(QStringLiteral("ChangeStamp"));
    return f;
}

std::optional<std::pair<QString, QString>> LoadPatientAttendingDoctor(const QString& idNum) {
    const db::Recordset rs = call(QStringLiteral("Medicare..Medic_GetForm1AttendingDoc"), {idNum.trimmed()});
    if (rs.isEmpty()) return std::nullopt;
    return std::make_pair(rs.text(QStringLiteral("DoctorID")), rs.text(QStringLiteral("PxName")));
}

// LoadMedRelationship answers only yes or no; the code itself is read from the program-wide
// g().Relationship, so nothing may change that in between. The result is the code's place in
// relationshipCodes(), from 0: the third code gives 2. A code not in the list gives nullopt, as a
// failed load does.
std::optional<int> LoadRelationship(const QString& idNum) {
    if (!mdlMembers::LoadMedRelationship(idNum.trimmed())) return std::nullopt;
    const int option = int(relationshipCodes().indexOf(g().Relationship));
    if (option < 0) return std::nullopt;
    return option;
}

// No row gives two empty strings, which the caller cannot tell from a row whose code and
// description are both blank.
std::pair<QString, QString> LoadAdmMedicareType(const QString& idNum) {
    const db::Recordset rs = call(QStringLiteral("Medicare..Medic_GetAdmMedicareType"), {idNum.trimmed()});
    if (rs.isEmpty()) return {};
    return {rs.text(QStringLiteral("code")), rs.text(QStringLiteral("Description"))};
}

// COALESCE turns a NULL description into an empty string, so a known code without a description
// returns "" and only an unknown code returns nullopt. The code is matched as given, untrimmed.
std::optional<QString> LoadMedicareType(const QString& code) {
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT COALESCE(PHICCode, '') AS CODE, COALESCE(PHICDescription, '') AS DESCRIPTION "
                       "FROM Medicare.tbAdmPHICTable WHERE PHICCode = ?"),
        {code}, QStringLiteral("frmForm1Entry.LoadMedicareType"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("DESCRIPTION"));
}

// The result of the procedure is dropped, so the caller is not told whether a row was changed.
void UpdateMedicareType(const QString& idNum, const QString& code) {
    call(QStringLiteral("Medic_UpdateAdmMedicareType"), {idNum, code});
}

// As with the type description, an empty footer and a missing footer row are different answers: ""
// and nullopt.
std::optional<QString> LoadBillingFooter(const QString& idNum) {
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT COALESCE(Footer5, '') AS Footer5 FROM Billing.tbBillFooter WHERE IDNUM = ?"), {idNum},
        QStringLiteral("frmForm1Entry.LoadBillingFooter"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("Footer5"));
}

// Shares its procedure with LoadMemberFromPatient and differs in the second argument, "10" against
// "11". The rows are passed on as they come; no match is an empty recordset.
db::Recordset SearchAdmissions(const QString& hospNum) {
    return call(QStringLiteral("Patient_Data..proc_Bar_Search_Patient"), {hospNum, QStringLiteral("10")});
}

// Fills the member's fields from the patient's own record. Member number, place name and employer
// keep their defaults, and the birth date may be invalid, since unlike loadMemberInformation this
// puts no other date in its place.
std::optional<MemberValues> LoadMemberFromPatient(const QString& hospNum) {
    const db::Recordset rs =
        call(QStringLiteral("Patient_Data..Proc_Bar_Search_Patient"), {hospNum, QStringLiteral("11")});
    if (rs.isEmpty()) return std::nullopt;
    MemberValues m;
    m.lastName = rs.text(QStringLiteral("Last Name"));
    m.firstName = rs.text(QStringLiteral("First Name"));
    m.middleName = rs.text(QStringLiteral("Middle Name"));
    m.street = rs.text(QStringLiteral("HouseStreet"));
    m.barangay = rs.text(QStringLiteral("Barangay"));
    m.zipCode = rs.text(QStringLiteral("ZipCode"));
    m.birthDate = rs.date(QStringLiteral("Birth Date"));
    m.female = rs.text(QStringLiteral("MemberSex")).trimmed() == QLatin1String("F");
    return m;
}

db::Recordset SearchMemberAccount(const QString& memberNumber) {
    return call(QStringLiteral("Medicare..Medic_GetMemberAccount"), {memberNumber});
}

// The record is a reference into the shared library, and OpenClaimMember must succeed before its
// getters mean anything for this search. Copying into m keeps the result apart from later
// searches. The sex is not set here.
std::optional<MemberValues> findMember(const QString& typed) {
    comp::ClaimMemberRecord& member = ClaimLibrary().ClaimMember();
    if (!member.OpenClaimMember(typed)) return std::nullopt;
    MemberValues m;
    m.memberNumber = member.ClaimMemberNumber();
    m.lastName = member.ClaimMemberLastName();
    m.firstName = member.ClaimMemberFirstName();
    m.middleName = member.ClaimMemberMiddleName();
    m.street = member.ClaimMemberStreet();
    m.barangay = member.ClaimMemberBarangay();
    m.zipCode = member.ClaimMemberZipCode();
    // An unknown zip code leaves the place empty and does not fail the search.
    m.placeName = zipPlace(m.zipCode).value_or(QString());
    m.birthDate = member.ClaimMemberBirthDate();
    const comp::ClaimEmployerRecord& employer = member.ClaimMemberEmployer();
    m.employerNumber = employer.ClaimEmployerNumber();
    m.employerName = employer.ClaimEmployerName();
    m.employerAddress = employer.ClaimEmployerAddress();
    return m;
}

// Searches on the employer record that belongs to the shared member, the same one findMember
// reads. Only the three employer fields are filled, so a caller must take just those and not
// overwrite the member with the rest.
std::optional<MemberValues> findEmployer(const QString& typed) {
    comp::ClaimEmployerRecord& employer = ClaimLibrary().ClaimMember().ClaimMemberEmployer();
    if (!employer.FindEmployer(typed)) return std::nullopt;
    MemberValues m;
    m.employerNumber = employer.ClaimEmployerNumber();
    m.employerName = employer.ClaimEmployerName();
    m.employerAddress = employer.ClaimEmployerAddress();
    return m;
}

// The place name is read only after a successful load, as it belongs to the code loaded last.
std::optional<QString> zipPlace(const QString& zipCode) {
    comp::ZipCodeStore& zips = ZipCodeLibrary();
    if (!zips.LoadZipCode(zipCode)) return std::nullopt;
    return zips.ZipPlaceName();
}

// The library counts its types from 1 and the list returned counts from 0, so type n becomes entry
// n - 1.
QList<MemberTypeEntry> memberTypeEntries() {
    const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
    QList<MemberTypeEntry> out;
    for (int n = 1; n <= types.Count(); ++n)
        out << MemberTypeEntry{types.Item(n).MemberTypeCode, types.Item(n).TypeName};
    return out;
}

// Turns the library's position into an index of memberTypeEntries(): position 3 gives 2. Both must
// keep the library's order, or a code would select the wrong entry.
int entryOfMemberType(int code) { return MedicareTypeLibrary().MemberTypes().positionOf(code) - 1; }

}  // namespace form1
