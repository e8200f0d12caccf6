// Builders of Claim Form 1 test data.
#include "Form1Fixture.h"

#include "Fixture.h"
#include "Globals.h"
#include "MembersScreens.h"
#include "ScreenHost.h"
#include "frmForm1Entry.h"

#include <QDateTime>

namespace form1fixture {

// Must run before the other builders and open(). The clerk's record is inserted before the login
// that names it, and the screens are registered here so that open() can find the entry form by
// name.
void start() {
    fixture::resetProgram();
    fixture::hospital();
    fixture::employee(QStringLiteral("CLERK"), QStringLiteral("pw"));
    fixture::login(QStringLiteral("CLERK"), QStringLiteral("pw"));
    // Because of the gap, a code cannot be mistaken for a position in the list: SPONSORED is the
    // third type but has code 5.
    for (const auto& [code, name] :
         {std::pair{1, "EMPLOYED"}, std::pair{2, "INDIVIDUALLY PAYING"}, std::pair{5, "SPONSORED"}})
        fixture::insert(QStringLiteral("Medicare.tbMedType"), {{"Code", code}, {"Name", name}});
    // This is the zip code that admission() and member() write, so their addresses lead to a town
    // and province.
    fixture::insert(QStringLiteral("Build_File.tbcoZipCode"),
                    {{"ZipCode", "6000"}, {"Town", "CEBU CITY"}, {"Province", "CEBU"}});
    members::registerScreens();
}

// Writes two rows tied together by hospNum. The other numbers are derived from the arguments:
// hospNum "55" gives the member number "PIN-55", and idNum "1001" gives the account "ACC-1001".
// Each call inserts both rows, so a second call with the same hospNum would insert that patient
// again.
void admission(const QString& idNum, const QString& hospNum, const QString& lastName, const QString& firstName,
               const QString& sex) {
    // The age is fixed text that agrees with the admission date, not with today: born 02/14/1980,
    // the patient is 44 on 03/01/2024.
    fixture::insert(QStringLiteral("Patient_Data.tbMaster"), {{"HospNum", hospNum},
                                                              {"LastName", lastName},
                                                              {"FirstName", firstName},
                                                              {"MiddleName", "SANTOS"},
                                                              {"BirthDate", QDateTime(QDate(1980, 2, 14), QTime(0, 0))},
                                                              {"Age", "44"},
                                                              {"Sex", sex},
                                                              {"Own_PHICMemberNumber", "PIN-" + hospNum},
                                                              {"HouseStreet", "12 RIZAL ST"},
                                                              {"Barangay", "LAHUG"},
                                                              {"ZipCode", "6000"},
                                                              {"Address", "12 RIZAL ST, LAHUG"}});
    fixture::insert(QStringLiteral("Patient_Data.tbPatient"), {{"IDNum", idNum},
                                                               {"HospNum", hospNum},
                                                               {"AdmDate", QDateTime(QDate(2024, 3, 1), QTime(9, 0))},
                                                               {"DcrDate", QDateTime(QDate(2024, 3, 5), QTime(10, 0))},
                                                               {"RoomID", "W-201"},
                                                               {"MedicareType", "E"},
                                                               {"AccountNum", "ACC-" + idNum}});
}

// Only the number, last name, employer number and sex vary; the rest is the same for each member,
// so tests can rely on "MARIA REYES". The employer number is just written down: the employer's own
// row has to come from employer().
void member(const QString& number, const QString& lastName, const QString& employerNumber, const QString& sex) {
    fixture::insert(QStringLiteral("Medicare.tbMedMember"), {{"MemberNumber", number},
                                                             {"LastName", lastName},
                                                             {"FirstName", "MARIA"},
                                                             {"MiddleName", "REYES"},
                                                             {"HouseStreet", "5 OSMENA BLVD"},
                                                             {"Barangay", "CAPITOL"},
                                                             {"ZipCode", "6000"},
                                                             {"Sex", sex},
                                                             {"BirthDate", QDateTime(QDate(1975, 6, 30), QTime(0, 0))},
                                                             {"EmployerNum", employerNumber}});
}

// Use the number given to member() to link the two; neither function checks that the other row
// exists.
void employer(const QString& number, const QString& name, const QString& address) {
    fixture::insert(QStringLiteral("Medicare.tbMedEmployer"),
                    {{"EmployerNum", number}, {"Name", name}, {"Address", address}, {"ContactNum", "032-111"}});
}

// The extra columns are laid over the two keys, so a name that occurs in both takes the value from
// columns. For example, {"MemberNumber", "M2"} there replaces the memberNumber argument.
void form1Row(const QString& idNum, const QString& memberNumber, const QVariantMap& columns) {
    QVariantMap row{{"IDNum", idNum}, {"MemberNumber", memberNumber}};
    for (auto it = columns.begin(); it != columns.end(); ++it) row[it.key()] = it.value();
    fixture::insert(QStringLiteral("Medicare.tbMedForm1"), row);
}

// Works like form1Row(): columns can add fields or replace the ones set here. The period is fixed
// text, so a test that needs other dates passes its own "ConfinementPeriod".
void confinement(const QString& memberNumber, int orderNum, const QString& hospital, const QString& idNum,
                 const QVariantMap& columns) {
    QVariantMap row{{"MemberNumber", memberNumber},
                    {"OrderNum", orderNum},
                    {"HospitalName", hospital},
                    {"ConfinementPeriod", "01/02/2024-01/05/2024"},
                    {"IDNum", idNum}};
    for (auto it = columns.begin(); it != columns.end(); ++it) row[it.key()] = it.value();
    fixture::insert(QStringLiteral("Medicare.tbPHICOtherHospital"), row);
}

// Both keys are set before the screen is opened, so they are in place while it loads. The form is
// opened modeless so that the test gets control back and can work with it. The result is null if
// the host does not answer with a frmForm1Entry.
frmForm1Entry* open(const QString& key) {
    g().Form1SelectionKey = key;
    g().Form1SelectedIDNum = key;
    return qobject_cast<frmForm1Entry*>(
        ui::screens().open(QStringLiteral("frmForm1Entry"), {}, ui::Modality::Modeless));
}

}  // namespace form1fixture
