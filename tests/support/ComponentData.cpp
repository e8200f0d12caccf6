// Builders of the component libraries' rows.
#include "ComponentData.h"

#include "Fixture.h"

namespace fixture {

namespace {
// An empty text becomes a null that still carries the string type, so an argument left at its
// default is stored as NULL and not as an empty string.
QVariant textOrNull(const QString& s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }
// The same for dates: a default-constructed or otherwise invalid date-time becomes a typed null.
QVariant dateOrNull(const QDateTime& d) {
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime));
}
}  // namespace

// The age is stored as passed and is not worked out from the birth date, so a test that needs the
// two to agree must give both. An invalid birth date makes an invalid date-time and ends as NULL.
// Street, barangay and zip code are the same for each patient built here, and the zip code's own
// row is not inserted by this call.
void patient(const QString& hospNum, const QString& lastName, const QString& firstName, const QString& middleName,
             const QString& sex, const QDate& birthDate, const QString& age, const QString& ownPhicNumber) {
    insert(QStringLiteral("Patient_Data.tbMaster"),
           {{QStringLiteral("HospNum"), hospNum},
            {QStringLiteral("LastName"), lastName},
            {QStringLiteral("FirstName"), firstName},
            {QStringLiteral("MiddleName"), middleName},
            {QStringLiteral("Sex"), sex},
            {QStringLiteral("BirthDate"), dateOrNull(QDateTime(birthDate, QTime(0, 0)))},
            {QStringLiteral("Age"), age},
            {QStringLiteral("Own_PHICMemberNumber"), textOrNull(ownPhicNumber)},
            {QStringLiteral("HouseStreet"), QStringLiteral("12 OSMENA BLVD")},
            {QStringLiteral("Barangay"), QStringLiteral("CAPITOL SITE")},
            {QStringLiteral("ZipCode"), QStringLiteral("6000")}});
}

// Only the admission row is made. The hospital number, doctor and account refer to rows that
// patient(), doctor() and companyAccount() build under the same keys. Optional values left out
// become NULL, and so does an invalid admission date.
void admission(const QString& idNum, const QString& hospNum, const QDateTime& admitted, const QDateTime& discharged,
               const QString& condition, const QString& attendingDoctor, const QString& account,
               const QString& usedPhicNumber) {
    insert(QStringLiteral("Patient_Data.tbPatient"),
           {{QStringLiteral("IDNum"), idNum},
            {QStringLiteral("HospNum"), hospNum},
            {QStringLiteral("AdmDate"), dateOrNull(admitted)},
            {QStringLiteral("DcrDate"), dateOrNull(discharged)},
            {QStringLiteral("ConditionCode"), textOrNull(condition)},
            {QStringLiteral("AttendingDoctorID"), textOrNull(attendingDoctor)},
            {QStringLiteral("AccountNum"), textOrNull(account)},
            {QStringLiteral("Used_PHICMemberNumber"), textOrNull(usedPhicNumber)}});
}

// Uses AdmDate for the visit date and, unlike the visit builder for claims, also fills the
// account, with NULL when none is given.
void visit(const QString& idNum, const QString& hospNum, const QDateTime& date, const QString& account) {
    insert(QStringLiteral("Patient_Data.tbOutPatient"), {{QStringLiteral("IDNum"), idNum},
                                                         {QStringLiteral("HospNum"), hospNum},
                                                         {QStringLiteral("AdmDate"), dateOrNull(date)},
                                                         {QStringLiteral("AccountNum"), textOrNull(account)}});
}

// The TIN comes before the PhilHealth number here, the reverse of claims::doctor, and the compiler
// cannot catch a swap between two strings. The id is what an admission names as its attending
// doctor.
void doctor(const QString& id, const QString& name, const QString& tin, const QString& phicNumber,
            const QString& specialization) {
    insert(QStringLiteral("Build_File.tbcoDoctor"), {{QStringLiteral("DoctorID"), id},
                                                     {QStringLiteral("DoctorName"), name},
                                                     {QStringLiteral("TinNumber"), textOrNull(tin)},
                                                     {QStringLiteral("PhilHealthNum"), textOrNull(phicNumber)},
                                                     {QStringLiteral("Specialization"), textOrNull(specialization)}});
}

// The three texts are stored as given, with no conversion of empty ones to NULL. Patients built
// above carry zip code "6000", so a row under that code is the one that matches them.
void zipCode(const QString& zip, const QString& town, const QString& province) {
    insert(QStringLiteral("Build_File.tbcoZipCode"),
           {{QStringLiteral("ZipCode"), zip}, {QStringLiteral("Town"), town}, {QStringLiteral("Province"), province}});
}

// The code is stored as a number, while the claim store takes its member type code as text. The
// report word and the two address lines become NULL when left out; the name does not.
void memberType(int code, const QString& name, const QString& reportWord, const QString& address1,
                const QString& address2) {
    insert(QStringLiteral("Medicare.tbMedType"), {{QStringLiteral("Code"), code},
                                                  {QStringLiteral("Name"), name},
                                                  {QStringLiteral("ReportWord"), textOrNull(reportWord)},
                                                  {QStringLiteral("Address1"), textOrNull(address1)},
                                                  {QStringLiteral("Address2"), textOrNull(address2)}});
}

// Links to admissions and visits through AccountNum, so pass the same account text to those
// builders.
void companyAccount(const QString& account, const QString& company) {
    insert(QStringLiteral("Patient_Data.tbCompanyAccount"),
           {{QStringLiteral("AccountNum"), account}, {QStringLiteral("Company"), company}});
}

}  // namespace fixture
