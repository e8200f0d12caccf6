// Claim Form 1 of one claim without widgets: the form's values, and the service operations that read
// them (patient header, Claim Form 1 row, attending doctor, relationship, admitting type, footer, the
// member and employer records, the patient as member, the lists). Every statement binds its values.
#pragma once

#include "Ask.h"
#include "DbError.h"
#include "MemberCheckRequest.h"
#include "Recordset.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace form1 {

/// The patient header of Medic_GetForm1PatientInfo.
struct PatientHeader {
    QString patientName, confinement, hospNum, idNum, birthDate, age, room, medicareType, pxPin;
};

/// The member and the member's employer as the form holds them.
struct MemberValues {
    QString memberNumber, lastName, firstName, middleName, street, barangay, zipCode, placeName;
    QDate birthDate;
    bool female = false;
    QString employerNumber, employerName, employerAddress, employerContact;
};

/// A claim's Claim Form 1 row (Medic_GetForm1), read for the form: the receiver and the date already
/// defaulted (the current user's name, today), the member type as its code (0: none, "NON-PHIC").
struct Form1Row {
    MemberValues member;
    int memberTypeCode = 0;
    QString receivedBy;
    QDate receivedDate;
    int changeStamp = 0;
};

/// Everything the form holds for one claim: what the save of Claim Form 1 writes.
struct Form1Values {
    QString idNum, hospNum;
    MemberValues member;
    int memberTypeCode = 0;   // the member-type item's own code; 0 for "NON-PHIC" or none chosen
    QString relationship;     // "", "S", "C", "P"; null text when no option is chosen
    QString attendingDoctor;  // code
    QString receivedBy;
    QDate receivedDate;
    QString footer;
    QString admittingTypeCode;
    QString pxPin;         // the patient's own PhilHealth number as typed
    int changeStamp = -1;  // the Claim Form 1 row's stamp when it was read; -1 when the claim had none
};

class OtherHospitalGrid;

/// The relationship codes in the order of the options "SELF", "SPOUSE", "CHILD", "PARENTS".
inline const QStringList& relationshipCodes() {
    static const QStringList codes{QString(""), QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("P")};
    return codes;
}

// ---- service operations ----

/// Medic_GetForm1PatientInfo for the trimmed key; nothing without a row.
std::optional<PatientHeader> LoadPatientInfo(const QString& selectedIdNum);
/// Medic_GetForm1 of the claim; nothing without a row. `employeeCode` names the receiver of a row
/// without one; `today` the date of a row without one (and a member without a birth date).
std::optional<Form1Row> loadMemberInformation(const QString& idNum, const QString& hospNum, const QString& employeeCode,
                                              const QDate& today);
/// Medic_GetForm1AttendingDoc: the doctor's code and name; nothing without a row.
std::optional<std::pair<QString, QString>> LoadPatientAttendingDoctor(const QString& idNum);
/// The option (0 "SELF" … 3 "PARENTS") of the claim's stored relationship; nothing when the claim has
/// no row or its code is none of the four.
std::optional<int> LoadRelationship(const QString& idNum);
/// Medic_GetAdmMedicareType: the admission's type code and description (both empty without a row).
std::pair<QString, QString> LoadAdmMedicareType(const QString& idNum);
/// The description of an admitting type code; nothing when tbAdmPHICTable does not hold it.
std::optional<QString> LoadMedicareType(const QString& code);
/// The save of Claim Form 1: the Claim Form 1 row (its change stamp checked against
/// `v.changeStamp` and moved on), the member record, the claim's member number (moving the claim's
/// own stamp), the other-hospital rows of `grid`, the attending doctor (when `EnablePFPHICValidCF1`
/// is on) and employer, the patient's own and used PhilHealth numbers with their change-log rows, the
/// relationship, the employer's contact number, the audit row and the footer; client XEB first
/// records the quality objective. One transaction: a failure writes nothing and raises DbError
/// (database::stamps::RecordChangedError for a form saved elsewhere meanwhile). `user` is the employee code of the
/// save. Answers the form's new change stamp. An empty (or blank) member number or key raises AppError.
int SaveForm1(const Form1Values& v, const OtherHospitalGrid& grid, const QString& user);

/// Medic_UpdateAdmMedicareType.
void UpdateMedicareType(const QString& idNum, const QString& code);
/// The claim's footer remarks of the billing system; nothing without a row.
std::optional<QString> LoadBillingFooter(const QString& idNum);
/// The patient's admissions and visits (proc_Bar_Search_Patient mode '10'), the seven list columns.
db::Recordset SearchAdmissions(const QString& hospNum);
/// The patient as member (mode '11'): names, street, barangay, zip code, birth date, sex.
std::optional<MemberValues> LoadMemberFromPatient(const QString& hospNum);
/// Medic_GetMemberAccount of a member number: the nine columns of the member-account list.
db::Recordset SearchMemberAccount(const QString& memberNumber);

/// The member of that number (dashes ignored) from the claim store's member file, with the employer
/// and the zip code's place name (empty when the zip code is unknown); nothing when unknown.
std::optional<MemberValues> findMember(const QString& typed);
/// The employer of that number (number as filed, name, address); nothing when unknown.
std::optional<MemberValues> findEmployer(const QString& typed);
/// The place name of a zip code; nothing when the zip-code library does not know it.
std::optional<QString> zipPlace(const QString& zipCode);

/// The member types as the list shows them: the library's items in order, each with its own code.
struct MemberTypeEntry {
    int code = 0;
    QString name;
};
QList<MemberTypeEntry> memberTypeEntries();
/// The list entry (from 0) of a stored member-type code, through the library; -1 when none holds it.
int entryOfMemberType(int code);

// ---- the attending doctor's accreditation ----

/// What the accreditation check found: the message it shows (none when `text` is empty) and what
/// becomes of the save button and the doctor.
struct AccreditationVerdict {
    enum class Save {
        Kept,     // the save button keeps its state, the doctor stays
        Refused,  // the save button is disabled and the doctor's code and name are emptied
        Enabled,  // the doctor is accredited: the save button is enabled
    };
    Save save = Save::Kept;
    QString text, title;
    ask::Icon icon = ask::Icon::None;
};

/// The verdict on a doctor's accreditation from the values as read: the claim's admission day (the
/// null date when the admission or visit was not found: no accreditation period holds it), the two
/// dates as the doctor master's look-ups answer them ("mm/dd/yyyy", "" for none; an empty-date text
/// is a validity not filled in), the server's day and the warning period in days.
AccreditationVerdict accreditationVerdict(const QString& doctorCode, const QString& doctorName, const QDate& admission,
                                          const QString& validFrom, const QString& expiry, const QDate& today,
                                          int warningDays);

/// The accreditation check of the claim's attending doctor: reads the claim's admission (or visit) day,
/// the doctor's period (the expiry look-up shows its own message when the doctor has none), the
/// warning period and the server's day, and answers the verdict. A claim whose admission or visit has
/// no admission date gives "Invalid Admission Date! …" with the save kept.
AccreditationVerdict checkDoctorAccreditation(const QString& idNum, const QString& doctorCode,
                                              const QString& doctorName);

// ---- the online member check ----

/// What Claim Form 1 hands to the online member check after a save: the member number (slashes
/// removed; once with its dashes, once without), the hospital's code and name, 0.00 charges and fees,
/// the flag 0 and the trimmed claim key.
comp::MemberCheckRequest memberCheckRequest(const QString& memberNumber, const QString& idNum);

}  // namespace form1
