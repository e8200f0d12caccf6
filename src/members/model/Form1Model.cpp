// Claim Form 1's service operations.
#include "Form1Model.h"

#include "ChargesData.h"
#include "ClaimKey.h"
#include "ClaimStore.h"
#include "ClaimsData.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "MemberTypeStore.h"
#include "MembersData.h"
#include "MembersOptions.h"
#include "OtherHospitalGrid.h"
#include "PatientsData.h"
#include "ProgramVersion.h"
#include "RecordStamp.h"
#include "Stores.h"
#include "Transaction.h"
#include "ZipCodeStore.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <algorithm>

namespace form1 {

namespace {

// Reads and saves Claim Form 1, finds members, employers and places to fill it, and judges the
// attending doctor's accreditation. Most loaders make one procedure call, copy its columns out and
// answer nothing when no row comes back. The change stamp read by loadMemberInformation has to
// return unchanged to SaveForm1, which locks the form's row, compares the stamp and writes the
// form, member, patient and claim data in one transaction. The member, employer and zip lookups go
// through shared library objects, which are opened first and then read.
db::Recordset call(const QString& procedure, const QVariantList& args) { return db::shared().call(procedure, args); }

// Passed to the data functions and put into the refusal as the name of the operation.
const QString kSave = QStringLiteral("frmForm1Entry.SaveForm1");

// The refusal of a save whose form another workstation saved (or removed) after this one read it.
database::stamps::RecordChangedError form1Changed(const QString& idNum, const QString& by, const QString& name,
                                                  const QDateTime& at, bool removed) {
    const database::stamps::RecordKind form{QStringLiteral("Claim Form 1 of %1").arg(idNum), QStringLiteral("entries"),
                                            QStringLiteral("the form")};
    return {form, by, name, at, removed, kSave};
}

// A stamp no row holds: checkStamp with it refuses, naming the row's last save.
constexpr int kNoStamp = -2;

// Takes the text by value, so the caller's copy keeps its dashes.
QString withoutDashes(QString text) { return text.remove(QLatin1Char('-')); }

// The Claim Form 1 row of the claim, locked for the save: raises the refusal unless its stamp is
// still the one the form read (-1: the claim had no row, and still has none). Answers the stamp.
int checkStamp(db::Connection& c, const QString& key, int opened) {
    // The row stays locked for the transaction, so the stamp compared here cannot change before
    // the writes that follow.
    const std::optional<int> stamp = database::members::lockForm1Stamp(c, key, kSave);
    if (!stamp) {
        // A form read with stamp 0 or higher had a row, so finding none now means it was removed.
        // A form that read -1 expected none and passes.
        if (opened >= 0) throw form1Changed(key, {}, {}, {}, true);
        return -1;
    }
    // A stamp of 3 against 3 passes. A form opened with -1 also lands here when someone else made
    // the first save since; nothing matches -1, so it is refused with that person's name.
    if (*stamp == opened) return *stamp;
    const database::members::Form1Change by = database::members::form1Change(c, key, kSave);
    throw form1Changed(key, by.by, by.name, by.at, false);
}

}  // namespace

int SaveForm1(const Form1Values& v, const OtherHospitalGrid& grid, const QString& user) {
    const QString key = claimkey::normalized(v.idNum);
    const QString memberNumber = v.member.memberNumber.trimmed();
    // Both empty checks come before the transaction, so these errors leave nothing to undo.
    if (key.isEmpty()) throw AppError(QStringLiteral("There is no claim to save Claim Form 1 for."));
    if (memberNumber.isEmpty()) throw AppError(QStringLiteral("The member number is empty."));
    const QString hospNum = v.hospNum.trimmed();
    const QString who = user.trimmed();
    const QString typeCode = QString::number(v.memberTypeCode);
    // Three spellings are in use below: the patient's own PIN and the used member number are
    // stored without dashes, while the form and the member record get the member number only
    // trimmed.
    const QString pin = withoutDashes(v.pxPin.trimmed());
    const QString memberDigits = withoutDashes(memberNumber);
    const MemberValues& m = v.member;

    db::Connection& c = db::shared();
    db::Transaction t(c, kSave, db::Transaction::Allocation);
    // Has to be the first step in the transaction: everything after it overwrites data the user
    // may have seen in an older state.
    const int opened = checkStamp(c, key, v.changeStamp);
    // One server time serves both the form's and the claim's stamp, so the two agree and no
    // workstation clock is involved.
    const QDateTime savedAt = c.serverTime(kSave);

    if (members::membersOptions().qualityObjectiveTrail)
        c.call(QStringLiteral("sp_Medic_UpdateQualityObjective"),
               {key, modLookup::GetUserName(who), QStringLiteral("1"), memberNumber, who});
    // Runs ahead of the stamp move because a first save has no row yet for the stamp to move on.
    c.call(QStringLiteral("Medicare..Medic_InsertUpdateForm1"), {key, memberNumber, who, typeCode});
    // the stamp moves from what the form read (0 for a row this save made); a row another first save
    // made meanwhile has moved on already
    if (database::members::moveForm1Stamp(c, key, std::max(opened, 0), std::max(opened, 0) + 1, who, savedAt, kSave) !=
        1)
        checkStamp(c, key, kNoStamp);
    // The arguments carry no names, only positions, so their order has to stay that of the
    // procedure. The texts are trimmed here, not by the callers.
    c.call(QStringLiteral("Medicare..Medic_SaveMemberInfo"),
           {memberNumber, typeCode, m.lastName.trimmed(), m.firstName.trimmed(), m.middleName.trimmed(),
            m.street.trimmed(), m.barangay.trimmed(), m.zipCode.trimmed(), m.employerNumber.trimmed(),
            dates::toDb(m.birthDate), m.employerName.trimmed(), m.employerAddress.trimmed(), hospNum,
            m.female ? QStringLiteral("F") : QStringLiteral("M"), who});
    // the claim's member number: the claim's own stamp moves, so that a claim screen opened before
    // cannot overwrite it
    database::claims::setMemberNumber(c, key, memberNumber, who, savedAt, kSave);
    SaveOtherInfo_New(c, grid, who, key, hospNum);
    // With the option off, the attending doctor on the form is not sent and this save leaves that
    // field alone.
    if (g().EnablePFPHICValidCF1) database::members::setForm1Doctor(c, key, v.attendingDoctor.trimmed(), kSave);
    database::members::setForm1Employer(c, key, m.employerNumber.trimmed(), kSave);
    database::patients::setOwnMemberNumber(c, hospNum, pin, kSave);
    database::patients::setUsedMemberNumber(c, key, memberDigits, kSave);
    c.call(QStringLiteral("Medicare..Medic_SaveMemberRelationship"), {key, memberNumber, v.relationship});
    // The employer is addressed here by its number without dashes, whereas setForm1Employer above
    // gets the number with them.
    database::members::setEmployerContact(c, withoutDashes(m.employerNumber.trimmed()),
                                          withoutDashes(m.employerContact), kSave);
    modLookup::InsertUserLog(who, QStringLiteral("Adm#: ") + key + QStringLiteral(" - Click Save Claim Form 1"), key);
    // Captures by reference, which holds because it is called only within this function. It keeps
    // the two log lines below identical in patient, claim, user and program version.
    const auto changeLog = [&](const QString& remark) {
        database::patients::logPatientInfoUpdate(c, hospNum, key, who, remark, app::programVersion(), kSave);
    };
    changeLog(QStringLiteral("Update Own_PHICMemberNumber: ") + pin);
    changeLog(QStringLiteral("Update Used_PHICMemberNumber: ") + memberDigits);
    c.call(QStringLiteral("Medicare..Medic_SaveFooter"), {key, QStringLiteral("CF1"), v.footer.trimmed(), who});
    t.commit();
    // The same sum as in the stamp move above; change them together. The caller needs this value
    // as its change stamp for a second save, otherwise its own first save would be taken for
    // someone else's.
    return std::max(opened, 0) + 1;
}

std::optional<PatientHeader> LoadPatientInfo(const QString& selectedIdNum) {
    const db::Recordset rs = call(QStringLiteral("Medicare..Medic_GetForm1PatientInfo"), {selectedIdNum.trimmed()});
    if (rs.isEmpty()) return std::nullopt;
    PatientHeader h;
    h.patientName = rs.text(QStringLiteral("Patient Name"));
    h.confinement = rs.text(QStringLiteral("Confinement"));
    h.hospNum = rs.text(QStringLiteral("HospNum"));
    h.idNum = rs.text(QStringLiteral("IdNum"));
    // Turned into text here, so the header carries a ready-to-show date and not a date value.
    h.birthDate = dates::text(rs.dateTime(QStringLiteral("BirthDate")));
    h.age = rs.text(QStringLiteral("Age"));
    h.room = rs.text(QStringLiteral("RoomID"));
    h.medicareType = rs.text(QStringLiteral("MedicareType"));
    h.pxPin = rs.text(QStringLiteral("PxPIN"));
    return h;
}

std::optional<Form1Row> loadMemberInformation(const QString& idNum, const QString& hospNum, const QString& employeeCode,
                                              const QDate& today) {
    const db::Recordset rs = call(QStringLiteral("Medicare..Medic_GetForm1"), {idNum.trimmed(), hospNum.trimmed()});
    if (rs.isEmpty()) return std::nullopt;
    Form1Row f;
    MemberValues& m = f.member;
    m.memberNumber = rs.text(QStringLiteral("MemberNumber"));
    const QDate born = rs.date(QStringLiteral("BirthDate"));
    // A missing birth date becomes today, so a member with no stored date looks like one born
    // today.
    m.birthDate = born.isValid() ? born : today;
    // Text that is not a number gives type code 0.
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
    // Only a null user falls back to the name of the employee now working; an empty text that is
    // stored stays empty.
    f.receivedBy = rs.isNull(QStringLiteral("Form1User")) ? modLookup::GetUserName(employeeCode)
                                                          : rs.text(QStringLiteral("Form1User"));
    const QDate received = rs.date(QStringLiteral("Form1date"));
    f.receivedDate = received.isValid() ? received : today;
    m.female = rs.text(QStringLiteral("MemberSex")).trimmed() == QLatin1String("F");
    m.employerContact = rs.text(QStringLiteral("ContactNum"));
    // SaveForm1 compares this with the locked row, so the screen must carry it along untouched.
    f.changeStamp = rs.integer(QStringLiteral("ChangeStamp"));
    return f;
}

std::optional<std::pair<QString, QString>> LoadPatientAttendingDoctor(const QString& idNum) {
    const db::Recordset rs = call(QStringLiteral("Medicare..Medic_GetForm1AttendingDoc"), {idNum.trimmed()});
    if (rs.isEmpty()) return std::nullopt;
    // The doctor's code comes first and the name second; the two have the same type, so a swap
    // would compile.
    return std::make_pair(rs.text(QStringLiteral("DoctorID")), rs.text(QStringLiteral("PxName")));
}

std::optional<int> LoadRelationship(const QString& idNum) {
    // The call reports only success; the relationship itself is left in the global state, which
    // the next line reads.
    if (!mdlMembers::LoadMedRelationship(idNum.trimmed())) return std::nullopt;
    // The option is the code's position in relationshipCodes, so that list's order must match the
    // options on the screen. A code not in the list is answered like a missing one.
    const int option = int(relationshipCodes().indexOf(g().Relationship));
    if (option < 0) return std::nullopt;
    return option;
}

std::pair<QString, QString> LoadAdmMedicareType(const QString& idNum) {
    const db::Recordset rs = call(QStringLiteral("Medicare..Medic_GetAdmMedicareType"), {idNum.trimmed()});
    // No row gives a pair of empty texts, unlike the neighbours that answer an empty optional.
    if (rs.isEmpty()) return {};
    return {rs.text(QStringLiteral("code")), rs.text(QStringLiteral("Description"))};
}

std::optional<QString> LoadMedicareType(const QString& code) {
    return database::patients::phicTypeDescription(db::shared(), code);
}

void UpdateMedicareType(const QString& idNum, const QString& code) {
    // Both values go as given, without the trimming the loaders do, and the answer is dropped.
    call(QStringLiteral("Medic_UpdateAdmMedicareType"), {idNum, code});
}

std::optional<QString> LoadBillingFooter(const QString& idNum) {
    return database::charges::billFooter(db::shared(), idNum);
}

db::Recordset SearchAdmissions(const QString& hospNum) {
    return call(QStringLiteral("Patient_Data..proc_Bar_Search_Patient"), {hospNum, QStringLiteral("10")});
}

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
    // No fallback here: a patient without a birth date hands over an invalid date, where
    // loadMemberInformation would put today. The member number is not filled either.
    m.birthDate = rs.date(QStringLiteral("Birth Date"));
    m.female = rs.text(QStringLiteral("MemberSex")).trimmed() == QLatin1String("F");
    return m;
}

db::Recordset SearchMemberAccount(const QString& memberNumber) {
    return call(QStringLiteral("Medicare..Medic_GetMemberAccount"), {memberNumber});
}

std::optional<MemberValues> findMember(const QString& typed) {
    // A reference to the library's own record, not a copy. Opening fills it, so the values are
    // copied into m before anything else can open another member.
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
    // An unknown zip code does not fail the search; it only leaves the place name empty. Sex and
    // employer contact are not set by this lookup.
    m.placeName = zipPlace(m.zipCode).value_or(QString());
    m.birthDate = member.ClaimMemberBirthDate();
    const comp::ClaimEmployerRecord& employer = member.ClaimMemberEmployer();
    m.employerNumber = employer.ClaimEmployerNumber();
    m.employerName = employer.ClaimEmployerName();
    m.employerAddress = employer.ClaimEmployerAddress();
    return m;
}

std::optional<MemberValues> findEmployer(const QString& typed) {
    // The same employer object that findMember reads after opening a member, so the two lookups
    // share its contents. Only the three employer fields of the result are set; a caller must not
    // copy the rest over a member already entered.
    comp::ClaimEmployerRecord& employer = ClaimLibrary().ClaimMember().ClaimMemberEmployer();
    if (!employer.FindEmployer(typed)) return std::nullopt;
    MemberValues m;
    m.employerNumber = employer.ClaimEmployerNumber();
    m.employerName = employer.ClaimEmployerName();
    m.employerAddress = employer.ClaimEmployerAddress();
    return m;
}

std::optional<QString> zipPlace(const QString& zipCode) {
    comp::ZipCodeStore& zips = ZipCodeLibrary();
    if (!zips.LoadZipCode(zipCode)) return std::nullopt;
    // Reads the place from the store just loaded, so nothing may load another code in between.
    return zips.ZipPlaceName();
}

QList<MemberTypeEntry> memberTypeEntries() {
    const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
    QList<MemberTypeEntry> out;
    // The library's list counts from 1, the answered one from 0: Item(1) becomes entry 0.
    for (int n = 1; n <= types.Count(); ++n)
        out << MemberTypeEntry{types.Item(n).MemberTypeCode, types.Item(n).TypeName};
    return out;
}

// Turns the library's position, counted from 1, into an index of memberTypeEntries, so position 3
// is entry 2. A position of 0 comes out as -1. Both functions depend on the same list order.
int entryOfMemberType(int code) { return MedicareTypeLibrary().MemberTypes().positionOf(code) - 1; }

// ---- the attending doctor's accreditation ----

AccreditationVerdict accreditationVerdict(const QString& doctorCode, const QString& doctorName, const QDate& admission,
                                          const QString& validFrom, const QString& expiry, const QDate& today,
                                          int warningDays) {
    const QString reminders = QStringLiteral("REMINDERS!!");
    const QString doctor = doctorName.trimmed();
    AccreditationVerdict v;
    // The checks run from missing data to dates, and the first that applies decides. One missing
    // end of the period is treated like no period at all.
    if (validFrom.isEmpty() || expiry.isEmpty()) {
        if (doctorCode.isEmpty()) return v;  // no doctor: nothing to check
        v.save = AccreditationVerdict::Save::Refused;
        v.text = QStringLiteral("Dr. ") + doctor +
                 QStringLiteral(" is a Non-Philhealth Accredited. No Philhealth Validity Period found.");
        v.title = reminders;
        v.icon = ask::Icon::Exclamation;
        return v;
    }
    // Parsed once for comparing; the messages show the texts as they were stored.
    const QDate from = dates::parseDate(validFrom);
    const QDate to = dates::parseDate(expiry);
    // the empty date (and a text that reads as no date) is a validity period not filled in
    if (dates::isEmptySentinel(validFrom) || dates::isEmptySentinel(expiry) || !from.isValid() || !to.isValid()) {
        v.save = AccreditationVerdict::Save::Refused;
        v.text = QStringLiteral("Invalid Validity Period! ") + QStringLiteral(" ") + validFrom +
                 QStringLiteral(" to ") + expiry + QStringLiteral(". ") +
                 QStringLiteral("Please Verify the Doctor's validation period in Build File.");
        v.icon = ask::Icon::Information;
        return v;
    }
    // an admission not found has the zero date: every real period starts after it
    if (!admission.isValid() || from > admission || to < admission) {
        // The save state keeps its initial value here, neither Refused nor Enabled. The first and
        // last day of the period count as inside: for 1 January to 31 December, an admission on 31
        // December passes and one on 1 January of the next year ends here.
        v.text =
            QStringLiteral("Patient's confinement is out of the  Philhealth Accreditation Validity Period of Dr. ") +
            doctor + QStringLiteral(": ") + validFrom + QStringLiteral(" to ") + expiry;
        v.title = reminders;
        v.icon = ask::Icon::Exclamation;
        return v;
    }
    const qint64 days = today.daysTo(to);
    v.title = reminders;
    v.icon = ask::Icon::Exclamation;
    // Reached only when the admission lies inside the period, so this catches a license that was
    // valid at admission and has run out since. An expiry of today gives 0 days and is still
    // accepted.
    if (days < 0) {
        v.save = AccreditationVerdict::Save::Refused;
        v.text = QStringLiteral("PhilHealth Accreditation License for Dr. ") + doctor +
                 QStringLiteral(" was already expired : ") + expiry;
        return v;
    }
    v.save = AccreditationVerdict::Save::Enabled;
    // The text is only a reminder and leaves the save enabled. With 30 warning days, an expiry 29
    // days ahead gives the text and one 30 days ahead does not.
    if (days < warningDays)
        v.text = QStringLiteral("PhilHealth Accreditation License for Dr. ") + doctor +
                 QStringLiteral(" will be expired on : ") + expiry;
    return v;
}

AccreditationVerdict checkDoctorAccreditation(const QString& idNum, const QString& doctorCode,
                                              const QString& doctorName) {
    const QString key = claimkey::normalized(idNum);
    // Both kinds of stay are read through the one base pointer, so the date handling below is
    // shared. It is followed only when the record was found.
    comp::PatientRecord* record = nullptr;
    bool found = false;
    if (claimkey::isInPatient(key)) {
        found = PatientLibrary().clsAdmission().OpenAdmission(key);
        record = &PatientLibrary().clsAdmission();
    } else {
        found = PatientLibrary().clsOutPatient().OpenOutPatient(key);
        record = &PatientLibrary().clsOutPatient();
    }
    // Stays invalid when no record is found, which the verdict reports as a confinement outside
    // the period, provided the doctor's own dates are in order.
    QDate admission;
    if (found) {
        // A stay that exists but has no date ends here, before the doctor is looked at, so this
        // message comes even when no doctor is chosen.
        if (!record->AdmissionDate.isValid()) {
            AccreditationVerdict v;
            v.text = QStringLiteral("Invalid Admission Date! Please contact EDP personnel for assistance.");
            v.icon = ask::Icon::Information;
            return v;
        }
        // The time of day is dropped, so an admission late on the last valid day still falls
        // inside the period.
        admission = record->AdmissionDate.date();
    }
    const QString expiry = mdlMembers::GetDoctorPHICExpireDate(doctorCode);
    const QString validFrom = mdlMembers::GetDoctorPHICValidFrom(doctorCode);
    // The setting arrives as text; only its leading number is used, cut to whole days.
    const int warningDays = int(fmt::leadingNumber(mdlMembers::GetDaysToPromptPFExpiry()));
    // the days left are counted from the workstation's date
    const QDate today = QDate::currentDate();
    return accreditationVerdict(doctorCode, doctorName, admission, validFrom, expiry, today, warningDays);
}

// ---- the online member check ----

comp::MemberCheckRequest memberCheckRequest(const QString& memberNumber, const QString& idNum) {
    comp::MemberCheckRequest r;
    r.setMemberNumber(memberNumber);
    r.MemberCheckHospitalCode = g().HospitalCode;
    r.MemberCheckHospitalName = ClaimLibrary().ClaimHospitalInfo().HospitalInfoName();
    // Charges, claim amount and option go out as default or zero values, so this request carries
    // just the member, the hospital and the claim.
    r.MemberCheckTotalCharges = Money();
    r.MemberCheckClaimAmount = Money();
    r.MemberCheckOption = 0;
    // Normalized as SaveForm1 does it, so both use the same form of the claim key.
    r.MemberCheckClaimKey = claimkey::normalized(idNum);
    return r;
}

}  // namespace form1
