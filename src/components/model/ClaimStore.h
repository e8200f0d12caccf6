// The claim record store: one current claim for the whole run, its sub-objects, the patient lists.
#pragma once

#include "ClaimCharges.h"
#include "ClaimComputation.h"
#include "ClaimDiagnoses.h"
#include "ClaimDoctors.h"
#include "ClaimHospitalInfo.h"
#include "ClaimMember.h"
#include "ClaimPayments.h"
#include "ClaimSignatory.h"
#include "DbError.h"
#include "Library.h"
#include "RecordStamp.h"
#include "Recordset.h"

#include <QDateTime>
#include <optional>

namespace db {
class Connection;
}

namespace comp {

/// The user who encodes the claim.
class ClaimEncoderUser {
public:
    QString EncoderEmployeeCode() const { return code_; }
    void setEncoderEmployeeCode(const QString& v) { code_ = v; }

private:
    QString code_;
};

/// The encoder of the current claim.
class ClaimEncoderRecord {
public:
    ClaimEncoderUser& EncoderUser() { return user_; }
    const ClaimEncoderUser& EncoderUser() const { return user_; }

private:
    ClaimEncoderUser user_;
};

/// The change stamp of the stored claim `idNum` as it stands now; -1 when the claim is not stored.
/// A screen that writes rows of a claim other than through the store (the doctor order, the daily
/// discharges) reads it when it opens and gives it to checkClaimStamp when it saves.
int claimStamp(const QString& idNum);

/// The change-stamp check of a save that writes rows of the claim `idNum` other than through the
/// store: run first in that save's transaction (an Allocation one, so that SQLite holds the write
/// lock; PostgreSQL locks the claim's row). When the claim's stamp is still `opened` (claimStamp at
/// the screen's opening), writes the stamp plus one with the user logged in and the server's time and
/// answers it; a claim stored neither then nor now answers -1 and stamps nothing. Otherwise (the claim
/// was saved, made or removed since) raises database::stamps::RecordChangedError, naming who changed it
/// and when, having written nothing; `caller` names the save in a database error.
int checkClaimStamp(db::Connection& c, const QString& idNum, int opened, const QString& caller);

/// The claim record store: holds one current claim for the whole run (opening a claim replaces the
/// one open before). The entry screens set its members and let it save; the other screens read them.
/// Setting a member stores nothing by itself. Codes as the entry screens hand them over: sex "M"/"F",
/// relationship "" self, "S", "C", "P"; condition "D"/"E"; case "O", "I", "C", "D"; PTB flag −1/0.
/// The hospital record, the signatory and the charges object do not depend on the current claim.
class ClaimStore : public Library {
public:
    /// Makes the stored claim of that key the current claim; false, with an empty current claim,
    /// when the store does not know the key.
    bool OpenClaim(const QString& idNum);
    /// True when Medicare.tbMedPatient has the (trimmed) key. A plain look-up: the current claim keeps
    /// its values and the change stamp it was opened with (a handler in the middle of an edit asks
    /// this, never OpenClaim, which would take the newer stamp of another workstation's save).
    bool ClaimExists(const QString& idNum) const;
    /// Reads the claim of that key again, as OpenClaim does, but when the store holds that claim
    /// already it keeps the change stamp it holds: a print in the middle of an edit shows what is
    /// stored without making a stale save look current.
    bool RereadClaim(const QString& idNum);
    /// The caller's transaction around SaveClaim was rolled back after the store's save: the store
    /// reads the claim again as stored and takes back the change stamp (and the open state) it held
    /// before that save, so that a save another workstation made meanwhile still refuses the next one.
    void SaveRolledBack();
    /// Stores the current claim with everything set through its members, in one transaction; an
    /// error of the save comes back as db::DbError with nothing stored. The save is refused with
    /// database::stamps::RecordChangedError, nothing of it stored and every value given kept, when the
    /// stored claim changed since the store opened it (another workstation saved or removed it; or,
    /// for a claim the store did not find, stored it meanwhile); its message() names who and when. The key "NEW" (a
    /// direct filing not yet created) receives a key of its own, "DF" + six digits + "D", which
    /// ClaimIDNum answers afterwards. The store then holds the claim as opening it would give it.
    void SaveClaim();
    /// Records a Claim Form 2 print: the text the caller gives (the claim key, or what the main
    /// window passes) and the employee.
    void RegisterClaimPrint(const QString& text, const QString& employeeCode);
    /// True while the current claim is a stored one (after an OpenClaim that found it, or a save).
    bool isClaimOpen() const { return open_; }
    /// A screen of the same clerk saved rows of the current claim under the claim's change stamp
    /// (checkClaimStamp), moving it from `from` to `to`: the store, when it holds that claim at
    /// `from`, takes `to`, so that its own next save is not refused for the clerk's own change. A
    /// store holding another claim, or the claim at another stamp (a save of another workstation came
    /// in between), is left as it is.
    void claimStampMoved(const QString& idNum, int from, int to);

    // the main window's lists (columns by position: see ClaimPatientLists.h)
    db::Recordset ListConfinedPatients(const QString& search);
    db::Recordset ListOutPatients(const QString& search, int registration, int sex);
    db::Recordset ListDischargedPatients(const QString& search, int sex);
    db::Recordset ListPatientConfinements(const QString& hospNum);

    /// The transmittal letters' call before they stage their claims and after the letter closes
    /// (employee code, transmittal date "mm/dd/yyyy"): see ClaimTransmittalLetter.h.
    void RefreshTransmittalLetter(const QString& employeeCode, const QString& transDate);

    // the claim itself
    QString ClaimIDNum() const { return h_.idNum; }
    void setClaimIDNum(const QString& v) { h_.idNum = v; }
    QString ClaimHospitalNumber() const { return h_.hospNum; }
    void setClaimHospitalNumber(const QString& v) { h_.hospNum = v; }
    QString ClaimLastName() const { return h_.lastName; }
    void setClaimLastName(const QString& v) { h_.lastName = v; }
    QString ClaimFirstName() const { return h_.firstName; }
    void setClaimFirstName(const QString& v) { h_.firstName = v; }
    QString ClaimMiddleName() const { return h_.middleName; }
    void setClaimMiddleName(const QString& v) { h_.middleName = v; }
    /// "LAST, FIRST MIDDLE" (read only).
    QString ClaimPatientFullName() const;
    QString ClaimStreet() const { return h_.street; }
    void setClaimStreet(const QString& v) { h_.street = v; }
    QString ClaimBarangay() const { return h_.barangay; }
    void setClaimBarangay(const QString& v) { h_.barangay = v; }
    QString ClaimZipCode() const { return h_.zipCode; }
    void setClaimZipCode(const QString& v) { h_.zipCode = v; }
    /// The place of the patient's zip code (read only), from the zip-code library; "" when unknown.
    QString ClaimProvince() const;
    QString ClaimAge() const { return h_.age; }
    void setClaimAge(const QString& v) { h_.age = v; }
    QString ClaimSex() const { return h_.sex; }
    void setClaimSex(const QString& v) { h_.sex = v; }
    QString ClaimRelationship() const { return h_.relationship; }
    void setClaimRelationship(const QString& v) { h_.relationship = v; }
    QString ClaimCondition() const { return h_.condition; }
    void setClaimCondition(const QString& v) { h_.condition = v; }
    /// Whether the patient expired: only the stored code "E" says so; "D", an empty or an unknown
    /// code is a discharge.
    bool ClaimExpired() const { return h_.condition.trimmed().compare(QLatin1String("E"), Qt::CaseInsensitive) == 0; }
    QString ClaimCaseCode() const { return h_.caseCode; }
    void setClaimCaseCode(const QString& v) { h_.caseCode = v; }
    /// −1 true, 0 false.
    int ClaimPTBFlag() const { return h_.ptb ? -1 : 0; }
    void setClaimPTBFlag(int v) { h_.ptb = v != 0; }
    QDateTime ClaimAdmissionDateTime() const { return h_.admission; }
    void setClaimAdmissionDateTime(const QDateTime& v) { h_.admission = v; }
    /// Write only: the admission time "hh:mm:ss", which replaces the time of the admission date-time
    /// when the claim is saved.
    void setClaimAdmissionTime(const QString& v) { h_.admissionTime = v; }
    /// The discharge as a text holding a date and a time, kept as handed over.
    QString ClaimDischargeDateTime() const { return h_.discharge; }
    void setClaimDischargeDateTime(const QString& v) { h_.discharge = v; }
    /// The discharge time "hh:mm:ss": as handed over, else the time of the discharge.
    QString ClaimDischargeTime() const;
    void setClaimDischargeTime(const QString& v) { h_.dischargeTime = v; }
    /// The date the claim was first stored (read only).
    QDateTime ClaimDate() const { return h_.claimDate; }
    bool ClaimPaymentDenied() const { return h_.paymentDenied; }
    bool ClaimRefunded() const { return h_.refunded; }
    QDate ClaimRefundDate() const { return h_.refundDate; }

    // the claim's sub-objects: the same object of the current claim at every call
    ClaimMemberRecord& ClaimMember() { return member_; }
    /// Opens the claim's member again as the claim's opening found it in the member file, without
    /// reading the file anew (what ClaimMember().OpenClaimMember of the claim's member number answers
    /// right after the opening); false, the record left as it is, when the opening found none.
    bool ReopenClaimMember();
    ClaimDiagnosesRecord& ClaimDiagnoses() { return diagnoses_; }
    ClaimComputationRecord& ClaimComputation() { return computation_; }
    ClaimDoctorsRecord& ClaimDoctors() { return doctors_; }
    ClaimEncoderRecord& ClaimEncoder() { return encoder_; }
    ClaimPaymentsRecord& ClaimPayments() { return payments_; }
    // independent of the current claim
    ClaimChargesRecord& ClaimCharges() { return charges_; }
    ClaimHospitalRecord& ClaimHospitalInfo() { return hospital_; }
    ClaimSignatoryRecord& ClaimSignatory() { return signatory_; }

private:
    struct Header {
        QString idNum, hospNum, lastName, firstName, middleName, street, barangay, zipCode, age, sex, relationship,
            condition, caseCode, admissionTime, discharge, dischargeTime;
        bool ptb = false;
        QDateTime admission, claimDate;
        bool paymentDenied = false, refunded = false;
        QDate refundDate;
        // the stored claim the store holds: its key and the change stamp it had when read
        QString stampKey;
        int stamp = 0;
    };
    void clearClaim();
    bool load(db::Connection& c, const QString& key);
    QString allocateDirectKey(db::Connection& c);
    [[noreturn]] void refuse(db::Connection& c, const QString& key) const;
    /// Writes the claim's row; with the stamp it was opened with, only while the row still holds it.
    /// Answers the rows written (0: another save came first, or the claim is gone).
    int saveHeader(db::Connection& c, const QString& key, int stamp, const QString& user, const QDateTime& savedAt,
                   std::optional<int> openedStamp);

    bool open_ = false;
    Header h_;
    // what the last SaveClaim started from: the key handed over, whether the claim was opened, its stamp
    struct BeforeSave {
        bool valid = false, open = false;
        QString idNum, stampKey;
        int stamp = 0;
    } beforeSave_;
    ClaimMemberRecord member_;
    // the member as the member file gave it when the claim was opened (none: not found, or no number)
    std::optional<ClaimMemberRecord> filedMember_;
    ClaimDiagnosesRecord diagnoses_;
    ClaimComputationRecord computation_;
    ClaimDoctorsRecord doctors_;
    ClaimEncoderRecord encoder_;
    ClaimPaymentsRecord payments_;
    ClaimChargesRecord charges_;
    ClaimHospitalRecord hospital_;
    ClaimSignatoryRecord signatory_;
};

}  // namespace comp
