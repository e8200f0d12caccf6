// The claim record store: opening and saving the current claim, the print register, the lists.
#include "ClaimStore.h"

#include "Stores.h"

#include "ClaimKey.h"
#include "ClaimPatientLists.h"
#include "ClaimTransmittalLetter.h"
#include "ClaimsData.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "MembersData.h"
#include "PersonName.h"
#include "RecordStamp.h"
#include "ReportRowsData.h"
#include "Transaction.h"

namespace comp {

namespace {
const QString kSave = QStringLiteral("ClaimLibrary.SaveClaim");

// A date-time with its time replaced by an "hh:mm:ss" text, when that text is a time.
QDateTime withTime(const QDateTime& d, const QString& time) {
    const QTime t = QTime::fromString(time.trimmed(), QStringLiteral("HH:mm:ss"));
    return d.isValid() && t.isValid() ? QDateTime(d.date(), t) : d;
}

// The discharge as the general date form shows it: the date, and the time unless it is midnight.
QString generalDate(const QDateTime& d) {
    if (!d.isValid()) return {};
    return d.time() == QTime(0, 0) ? dates::text(d) : dates::dateTimeText(d);
}

// The refusal of a save whose claim changed: who changed it and when, as far as the row tells.
database::stamps::RecordChangedError claimChanged(const QString& idNum, const QString& by, const QString& name,
                                                  const QDateTime& at, bool removed) {
    const database::stamps::RecordKind claim{QStringLiteral("Claim %1").arg(idNum), QStringLiteral("changes"),
                                             QStringLiteral("the claim")};
    return {claim, by, name, at, removed, kSave};
}
}  // namespace

void ClaimStore::clearClaim() {
    open_ = false;
    beforeSave_ = {};
    h_ = Header();
    member_.clear();
    filedMember_.reset();
    diagnoses_.clear();
    computation_.clear();
    doctors_.clear();
    encoder_ = ClaimEncoderRecord();
    payments_.clear();
}

bool ClaimStore::OpenClaim(const QString& idNum) {
    clearClaim();
    const QString key = idNum.trimmed();
    if (key.isEmpty()) return false;
    return open_ = load(db::shared(), key);
}

bool ClaimStore::ReopenClaimMember() {
    if (!filedMember_) return false;
    member_ = *filedMember_;
    return true;
}

bool ClaimStore::ClaimExists(const QString& idNum) const {
    const QString key = idNum.trimmed();
    if (key.isEmpty()) return false;
    return database::claims::claimExists(db::shared(), key);
}

bool ClaimStore::RereadClaim(const QString& idNum) {
    const QString key = idNum.trimmed();
    const bool held = open_ && !key.isEmpty() && key == h_.stampKey;
    const int stamp = h_.stamp;
    if (!OpenClaim(key)) return false;
    if (held) h_.stamp = stamp;
    return true;
}

void ClaimStore::SaveRolledBack() {
    if (!beforeSave_.valid) return;
    const BeforeSave before = beforeSave_;
    beforeSave_ = {};
    OpenClaim(before.idNum);
    // the stamp the edit started from; a claim the save was to make stays one the store did not find
    open_ = open_ && before.open;
    h_.stampKey = before.open ? before.stampKey : QString();
    h_.stamp = before.stamp;
}

bool ClaimStore::load(db::Connection& c, const QString& key) {
    const std::optional<database::claims::ClaimRow> row = database::claims::readClaim(c, key);
    if (!row) return false;
    const database::claims::ClaimRow& r = *row;
    h_.idNum = r.idNum;
    h_.hospNum = r.hospNum;
    h_.lastName = r.lastName;
    h_.firstName = r.firstName;
    h_.middleName = r.middleName;
    h_.street = r.street;
    h_.barangay = r.barangay;
    h_.zipCode = r.zipCode;
    h_.age = r.age;
    h_.sex = r.sex;
    h_.condition = r.condition;
    h_.caseCode = r.caseCode;
    h_.relationship = r.relationship;
    h_.ptb = r.ptb;
    h_.admission = r.admission;
    // rows another program made have no discharge text: the discharge date stands for it
    h_.discharge = r.dischargeText ? *r.dischargeText : generalDate(r.discharge);
    h_.dischargeTime = r.dischargeTime;
    h_.claimDate = r.claimDate;
    h_.paymentDenied = r.paymentDenied;
    h_.refunded = r.refunded;
    h_.refundDate = r.refundDate;
    h_.stampKey = h_.idNum.trimmed();
    h_.stamp = r.stamp;
    encoder_.EncoderUser().setEncoderEmployeeCode(r.encoderUserId);

    const QString& memberNumber = r.memberNumber;
    filedMember_.reset();
    if (!memberNumber.trimmed().isEmpty() && member_.OpenClaimMember(memberNumber)) filedMember_ = member_;
    member_.setClaimMemberNumber(memberNumber);
    member_.setClaimMemberTypeCode(r.memberType);

    diagnoses_.setClaimAdmittingDiagnosis(r.admDiagnosis);
    diagnoses_.ClaimDiagnosisList().load(c, h_.idNum);
    computation_.SavedComputation().LoadSavedComputation(h_.idNum);
    if (!computation_.ClaimChargeBreakdown().LoadChargeBreakdown(h_.idNum)) {
        // charges no entry screen has saved yet are the saved computation's, as the entry screens
        // show them: so every print of the claim carries the same charges, whichever screen it starts from
        using B = ChargeBreakdownRecord;
        using S = SavedComputationRecord;
        const S& saved = computation_.SavedComputation();
        for (int cat = 0; cat < 4; ++cat) {
            computation_.ClaimChargeBreakdown().set(B::Actual, B::Category(cat),
                                                    saved.amount(S::Actual, S::Category(cat)));
            computation_.ClaimChargeBreakdown().set(B::Hospital, B::Category(cat),
                                                    saved.amount(S::PhilHealth, S::Category(cat)));
            computation_.ClaimChargeBreakdown().set(B::Patient, B::Category(cat),
                                                    saved.amount(S::Patient, S::Category(cat)));
        }
    }
    doctors_.load(c, h_.idNum);
    payments_.load(c, h_.idNum);
    return true;
}

QString ClaimStore::ClaimPatientFullName() const {
    return personname::display(h_.lastName, h_.firstName, h_.middleName);
}

QString ClaimStore::ClaimDischargeTime() const {
    if (!h_.dischargeTime.trimmed().isEmpty()) return h_.dischargeTime;
    const QDateTime d = dates::parse(h_.discharge);
    return d.isValid() ? d.time().toString(QStringLiteral("HH:mm:ss")) : QString();
}

void ClaimStore::SaveClaim() {
    QString key = h_.idNum.trimmed();
    if (key.isEmpty()) throw db::DbError(QStringLiteral("The claim to save has no admission number."), {}, {}, kSave);
    db::Connection& c = db::shared();
    // who saves: the user logged in, else the encoder handed over
    QString user = ::CurrentUser().EmployeeCode().trimmed();
    if (user.isEmpty()) user = encoder_.EncoderUser().EncoderEmployeeCode().trimmed();

    // Of two workstations saving one claim, the second waits for the first and then sees its stamp.
    // Every write of the save is in Medicare, and its first statement is a write of the claim's row:
    // that takes Medicare's write lock at once (SQLite) and the row's lock (PostgreSQL). Only a new
    // direct filing, whose number is read before it is written, takes the write lock of every
    // database first (Allocation); SQLite then commits through a super-journal, which syncs each file.
    const bool opened = open_ && key == h_.stampKey;
    beforeSave_ = {true, opened, key, h_.stampKey, h_.stamp};
    const bool direct = key == QLatin1String("NEW");
    db::Transaction t(c, kSave, direct ? db::Transaction::Allocation : db::Transaction::Normal);
    int stamp = 0;
    QDateTime savedAt;
    std::optional<database::claims::LockedClaim> row;
    if (opened) {
        // the claim as opened: written only while its stamp is the one it was opened with
        savedAt = c.serverTime(kSave);
        stamp = h_.stamp + 1;
        if (saveHeader(c, key, stamp, user, savedAt, h_.stamp) != 1) refuse(c, key);
        row = database::claims::lockClaim(c, key, kSave);
        if (!row) refuse(c, key);
    } else {
        if (direct) {
            key = allocateDirectKey(c);
        } else {
            // a claim the store did not find: its row must be this save's own; another workstation's
            // first save of the same claim comes first (on PostgreSQL the insert waits for it)
            if (!database::claims::createClaim(c, key, kSave)) refuse(c, key);
        }
        // the claim's row, locked: its stamp, the columns the save keeps, and the server's time of the save
        row = database::claims::lockClaim(c, key, kSave);
        if (!row) refuse(c, key);
        stamp = row->stamp + 1;
        savedAt = row->savedAt;
        saveHeader(c, key, stamp, user, savedAt, std::nullopt);
    }

    const QString memberNumber = member_.ClaimMemberNumber().trimmed();
    database::members::writeRelationship(c, key, h_.relationship, memberNumber, kSave);
    member_.save(c, encoder_.EncoderUser().EncoderEmployeeCode());
    if (!memberNumber.isEmpty()) database::members::setForm1MemberNumber(c, key, memberNumber, kSave);

    const QSet<int> diagnosisRowsKept = diagnoses_.ClaimDiagnosisList().save(c, key);
    computation_.ClaimChargeBreakdown().save(c, key);
    const ClaimDoctorList::Saved doctorsWritten = doctors_.save(c, key);
    t.commit();

    // the store now holds the claim as stored, as opening it would give it
    open_ = true;
    h_.idNum = key;
    h_.stampKey = key;
    h_.stamp = stamp;
    h_.hospNum = h_.hospNum.trimmed();
    h_.admission = withTime(h_.admission, h_.admissionTime);
    h_.admissionTime.clear();
    h_.dischargeTime = h_.dischargeTime.trimmed();
    h_.claimDate = row->claimDate ? *row->claimDate : savedAt;
    h_.paymentDenied = row->paymentDenied;
    h_.refunded = row->refunded;
    h_.refundDate = row->refundDate;
    if (!opened) payments_.clear();  // a claim this save made has no payment yet
    const QString type = member_.ClaimMemberTypeCode().trimmed();
    member_.settle(type.isEmpty() ? row->memberType : type);
    diagnoses_.ClaimDiagnosisList().settle(diagnosisRowsKept);
    doctors_.settle(doctorsWritten);
}

namespace {
// The refusal of a save whose claim changed: who changed it and when, as the claim's row tells.
[[noreturn]] void refuseChanged(db::Connection& c, const QString& key, const QString& caller) {
    const std::optional<database::claims::LastChange> last = database::claims::lastChange(c, key, caller);
    if (!last) throw claimChanged(key, {}, {}, {}, true);
    throw claimChanged(key, last->by, last->name, last->at, false);
}
}  // namespace

void ClaimStore::refuse(db::Connection& c, const QString& key) const { refuseChanged(c, key, kSave); }

void ClaimStore::claimStampMoved(const QString& idNum, int from, int to) {
    if (open_ && h_.stampKey == claimkey::normalized(idNum) && h_.stamp == from) h_.stamp = to;
}

int claimStamp(const QString& idNum) {
    return database::claims::claimStamp(db::shared(), claimkey::normalized(idNum),
                                        QStringLiteral("ClaimLibrary.claimStamp"));
}

int checkClaimStamp(db::Connection& c, const QString& idNum, int opened, const QString& caller) {
    const QString key = claimkey::normalized(idNum);
    // the claim's row, locked: its stamp and the server's time of the save
    const std::optional<database::claims::LockedClaim> row = database::claims::lockClaim(c, key, caller);
    if (!row) {
        if (opened >= 0) throw claimChanged(key, {}, {}, {}, true);
        return -1;
    }
    if (row->stamp != opened) refuseChanged(c, key, caller);
    database::claims::stampClaim(c, key, row->stamp + 1, ::CurrentUser().EmployeeCode().trimmed(), row->savedAt,
                                 caller);
    return row->stamp + 1;
}

int ClaimStore::saveHeader(db::Connection& c, const QString& key, int stamp, const QString& user,
                           const QDateTime& savedAt, std::optional<int> openedStamp) {
    database::claims::ClaimHeader header;
    header.hospNum = h_.hospNum.trimmed();
    header.lastName = h_.lastName;
    header.firstName = h_.firstName;
    header.middleName = h_.middleName;
    header.street = h_.street;
    header.barangay = h_.barangay;
    header.zipCode = h_.zipCode;
    header.age = h_.age;
    header.sex = h_.sex;
    header.condition = h_.condition;
    header.caseCode = h_.caseCode;
    header.admission = withTime(h_.admission, h_.admissionTime);
    header.discharge = withTime(dates::parse(h_.discharge), h_.dischargeTime);
    header.dischargeText = h_.discharge;
    header.dischargeTime = h_.dischargeTime.trimmed();
    header.ptb = h_.ptb;
    header.encoderUserId = encoder_.EncoderUser().EncoderEmployeeCode();
    header.admDiagnosis = diagnoses_.ClaimAdmittingDiagnosis();
    header.memberNumber = member_.ClaimMemberNumber().trimmed();
    // a claim handed over without a member type keeps the one its computation stored
    header.memberType = member_.ClaimMemberTypeCode().trimmed();
    return database::claims::writeClaimHeader(c, key, header, stamp, user, savedAt, openedStamp, kSave);
}

QString ClaimStore::allocateDirectKey(db::Connection& c) {
    // "DF" + six digits + "D": the last letter marks a direct filing, the letters in front keep the
    // keys apart from those made of an admission number and "D"
    int next = 1;
    for (const QString& stored : database::claims::directFilingKeys(c, kSave)) {
        const QString k = claimkey::normalized(stored);
        bool ok = false;
        const int n = k.mid(2, k.size() - 3).toInt(&ok);
        if (ok && n >= next) next = n + 1;
    }
    // another workstation may take the same number at once: the insert then does nothing and the next one is tried
    for (;; ++next) {
        const QString candidate = claimkey::directFilingKey(QStringLiteral("DF%1").arg(next, 6, 10, QLatin1Char('0')));
        if (database::claims::createClaim(c, candidate, kSave)) return candidate;
    }
}

void ClaimStore::RegisterClaimPrint(const QString& text, const QString& employeeCode) {
    database::reportrows::registerPrint(db::shared(), text.trimmed().left(20), QStringLiteral("CF2"),
                                        employeeCode.trimmed(), QStringLiteral("ClaimLibrary.RegisterClaimPrint"));
}

db::Recordset ClaimStore::ListConfinedPatients(const QString& search) { return claimlists::confinedPatients(search); }
db::Recordset ClaimStore::ListOutPatients(const QString& search, int registration, int sex) {
    return claimlists::outPatients(search, registration, sex);
}
db::Recordset ClaimStore::ListDischargedPatients(const QString& search, int sex) {
    return claimlists::dischargedPatients(search, sex);
}
db::Recordset ClaimStore::ListPatientConfinements(const QString& hospNum) {
    return claimlists::patientConfinements(hospNum);
}

void ClaimStore::RefreshTransmittalLetter(const QString& employeeCode, const QString& transDate) {
    claimletters::refreshTransmittalLetter(employeeCode, transDate);
}

QString ClaimStore::ClaimProvince() const {
    if (h_.zipCode.trimmed().isEmpty()) return {};
    comp::ZipCodeStore& zip = ::ZipCodeLibrary();
    return zip.LoadZipCode(h_.zipCode) ? zip.ZipPlaceName() : QString();
}

}  // namespace comp
