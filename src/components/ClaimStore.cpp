// The claim record store: opening and saving the current claim, the print register, the lists.
#include "ClaimStore.h"

#include "Components.h"

#include "ClaimKey.h"
#include "ClaimPatientLists.h"
#include "ClaimTransmittalLetter.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "PersonName.h"
#include "RecordStamp.h"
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

// The text of a refused save: who changed the claim and when, as far as the row tells.
QString changedText(const QString& idNum, const QString& by, const QString& name, const QDateTime& at, bool removed) {
    return database::stamps::refusalText(QStringLiteral("Claim %1").arg(idNum), QStringLiteral("changes"),
                                         QStringLiteral("the claim"), by, name, at, removed);
}
}  // namespace

ClaimChangedError::ClaimChangedError(const QString& idNum, const QString& changedBy, const QString& changedByName,
                                     const QDateTime& changedAt, bool removed)
    : db::DbError(changedText(idNum, changedBy, changedByName, changedAt, removed), {}, {}, kSave),
      idNum_(idNum),
      changedBy_(changedBy.trimmed()),
      changedAt_(changedAt) {}

void ClaimStore::clearClaim() {
    open_ = false;
    beforeSave_ = {};
    h_ = Header();
    member_.clear();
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

bool ClaimStore::ClaimExists(const QString& idNum) const {
    const QString key = idNum.trimmed();
    if (key.isEmpty()) return false;
    return !db::shared()
                .query(QStringLiteral("SELECT 1 AS n FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key},
                       QStringLiteral("ClaimLibrary.ClaimExists"))
                .isEmpty();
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
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT p.IDNum, p.HospNum, p.LastName, p.FirstName, p.MiddleName, p.Street, p.Barangay, p.ZipCode, p.Age, "
            "p.Sex, p.Condition, p.CaseCode, p.AdmDate, p.DcrDate, p.DischargeText, p.DischargeTime, p.PTBFlag, "
            "p.ClaimDate, p.EncoderUserID, p.AdmDiagnosis, p.MemberNumber, p.MemberType, p.PaymentDenied, "
            "p.isRefunded, p.RefundDate, p.ChangeStamp, r.Relationship "
            "FROM Medicare.tbMedPatient p LEFT OUTER JOIN Medicare.tbMedRelationship r ON r.IDNum = p.IDNum "
            "WHERE p.IDNum = ?"),
        {key}, QStringLiteral("ClaimLibrary.OpenClaim"));
    if (rs.isEmpty()) return false;
    h_.idNum = rs.text(QStringLiteral("IDNum"));
    h_.hospNum = rs.text(QStringLiteral("HospNum"));
    h_.lastName = rs.text(QStringLiteral("LastName"));
    h_.firstName = rs.text(QStringLiteral("FirstName"));
    h_.middleName = rs.text(QStringLiteral("MiddleName"));
    h_.street = rs.text(QStringLiteral("Street"));
    h_.barangay = rs.text(QStringLiteral("Barangay"));
    h_.zipCode = rs.text(QStringLiteral("ZipCode"));
    h_.age = rs.text(QStringLiteral("Age"));
    h_.sex = rs.text(QStringLiteral("Sex"));
    h_.condition = rs.text(QStringLiteral("Condition"));
    h_.caseCode = rs.text(QStringLiteral("CaseCode"));
    h_.relationship = rs.text(QStringLiteral("Relationship"));
    h_.ptb = rs.flag(QStringLiteral("PTBFlag"));
    h_.admission = rs.dateTime(QStringLiteral("AdmDate"));
    // rows another program made have no discharge text: the discharge date stands for it
    h_.discharge = rs.isNull(QStringLiteral("DischargeText")) ? generalDate(rs.dateTime(QStringLiteral("DcrDate")))
                                                              : rs.text(QStringLiteral("DischargeText"));
    h_.dischargeTime = rs.text(QStringLiteral("DischargeTime"));
    h_.claimDate = rs.dateTime(QStringLiteral("ClaimDate"));
    h_.paymentDenied = rs.flag(QStringLiteral("PaymentDenied"));
    h_.refunded = rs.flag(QStringLiteral("isRefunded"));
    h_.refundDate = rs.date(QStringLiteral("RefundDate"));
    h_.stampKey = h_.idNum.trimmed();
    h_.stamp = rs.integer(QStringLiteral("ChangeStamp"));
    encoder_.EncoderUser().setEncoderEmployeeCode(rs.text(QStringLiteral("EncoderUserID")));

    const QString memberNumber = rs.text(QStringLiteral("MemberNumber"));
    if (!memberNumber.trimmed().isEmpty()) member_.OpenClaimMember(memberNumber);
    member_.setClaimMemberNumber(memberNumber);
    member_.setClaimMemberTypeCode(rs.text(QStringLiteral("MemberType")));

    diagnoses_.setClaimAdmittingDiagnosis(rs.text(QStringLiteral("AdmDiagnosis")));
    diagnoses_.ClaimDiagnosisList().load(c, h_.idNum);
    computation_.ClaimChargeBreakdown().LoadChargeBreakdown(h_.idNum);
    computation_.SavedComputation().LoadSavedComputation(h_.idNum);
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
    const QString columnsKept = QStringLiteral("ClaimDate, MemberType, PaymentDenied, isRefunded, RefundDate");
    int stamp = 0;
    QDateTime savedAt;
    db::Recordset row;
    if (opened) {
        // the claim as opened: written only while its stamp is the one it was opened with
        savedAt = c.serverTime(kSave);
        stamp = h_.stamp + 1;
        if (saveHeader(c, key, stamp, user, savedAt, h_.stamp) != 1) refuse(c, key);
        row = c.query(QStringLiteral("SELECT %1 FROM Medicare.tbMedPatient WHERE IDNum = ?").arg(columnsKept), {key},
                      kSave);
    } else {
        if (direct) {
            key = allocateDirectKey(c);
        } else {
            // a claim the store did not find: its row must be this save's own; another workstation's
            // first save of the same claim comes first (on PostgreSQL the insert waits for it)
            const QString create = c.dialect().upsert(QStringLiteral("Medicare.tbMedPatient"),
                                                      {QStringLiteral("IDNum")}, {QStringLiteral("IDNum")});
            if (c.execute(create, {key}, kSave) != 1) refuse(c, key);
        }
        // the claim's row, locked: its stamp, the columns the save keeps, and the server's time of the save
        row =
            c.query(QStringLiteral("SELECT ChangeStamp, %1, %2 AS SavedAt FROM Medicare.tbMedPatient WHERE IDNum = ?%3")
                        .arg(columnsKept, c.dialect().serverNow(), c.dialect().forUpdate()),
                    {key}, kSave);
        if (row.isEmpty()) refuse(c, key);
        stamp = row.integer(QStringLiteral("ChangeStamp")) + 1;
        savedAt = row.dateTime(QStringLiteral("SavedAt"));
        saveHeader(c, key, stamp, user, savedAt, std::nullopt);
    }

    const QString memberNumber = member_.ClaimMemberNumber().trimmed();
    c.execute(
        c.dialect().upsert(QStringLiteral("Medicare.tbMedRelationship"),
                           {QStringLiteral("IDNum"), QStringLiteral("Relationship"), QStringLiteral("MemberNumber")},
                           {QStringLiteral("IDNum")}),
        {key, h_.relationship, memberNumber}, kSave);
    member_.save(c, encoder_.EncoderUser().EncoderEmployeeCode());
    if (!memberNumber.isEmpty())
        c.execute(QStringLiteral("UPDATE Medicare.tbMedForm1 SET MemberNumber = ? WHERE IDNum = ?"),
                  {memberNumber, key}, kSave);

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
    h_.claimDate = row.isNull(QStringLiteral("ClaimDate")) ? savedAt : row.dateTime(QStringLiteral("ClaimDate"));
    h_.paymentDenied = row.flag(QStringLiteral("PaymentDenied"));
    h_.refunded = row.flag(QStringLiteral("isRefunded"));
    h_.refundDate = row.date(QStringLiteral("RefundDate"));
    if (!opened) payments_.clear();  // a claim this save made has no payment yet
    const QString type = member_.ClaimMemberTypeCode().trimmed();
    member_.settle(type.isEmpty() ? row.text(QStringLiteral("MemberType")) : type);
    diagnoses_.ClaimDiagnosisList().settle(diagnosisRowsKept);
    doctors_.settle(doctorsWritten);
}

namespace {
// The refusal of a save whose claim changed: who changed it and when, as the claim's row tells.
[[noreturn]] void refuseChanged(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT p.ChangedBy, p.ChangedAt, %1 AS UserName FROM Medicare.tbMedPatient p "
                               "LEFT OUTER JOIN Password.tbPasswordMaster u ON u.EmployeeID = p.ChangedBy "
                               "WHERE p.IDNum = ?")
                    .arg(personname::displaySql(QStringLiteral("u.LastName"), QStringLiteral("u.FirstName"))),
                {key}, caller);
    if (rs.isEmpty()) throw ClaimChangedError(key, {}, {}, {}, true);
    throw ClaimChangedError(key, rs.text(QStringLiteral("ChangedBy")), rs.text(QStringLiteral("UserName")),
                            rs.dateTime(QStringLiteral("ChangedAt")), false);
}
}  // namespace

void ClaimStore::refuse(db::Connection& c, const QString& key) const { refuseChanged(c, key, kSave); }

void ClaimStore::claimStampMoved(const QString& idNum, int from, int to) {
    if (open_ && h_.stampKey == claimkey::normalized(idNum) && h_.stamp == from) h_.stamp = to;
}

int claimStamp(const QString& idNum) {
    const db::Recordset rs =
        db::shared().query(QStringLiteral("SELECT COALESCE(ChangeStamp, 0) AS ChangeStamp FROM Medicare.tbMedPatient "
                                          "WHERE IDNum = ?"),
                           {claimkey::normalized(idNum)}, QStringLiteral("ClaimLibrary.claimStamp"));
    return rs.isEmpty() ? -1 : rs.integer(QStringLiteral("ChangeStamp"));
}

int checkClaimStamp(db::Connection& c, const QString& idNum, int opened, const QString& caller) {
    const QString key = claimkey::normalized(idNum);
    // the claim's row, locked: its stamp and the server's time of the save
    const db::Recordset row = c.query(
        QStringLiteral("SELECT COALESCE(ChangeStamp, 0) AS ChangeStamp, %1 AS SavedAt FROM Medicare.tbMedPatient "
                       "WHERE IDNum = ?%2")
            .arg(c.dialect().serverNow(), c.dialect().forUpdate()),
        {key}, caller);
    if (row.isEmpty()) {
        if (opened >= 0) throw ClaimChangedError(key, {}, {}, {}, true);
        return -1;
    }
    const int stamp = row.integer(QStringLiteral("ChangeStamp"));
    if (stamp != opened) refuseChanged(c, key, caller);
    c.execute(QStringLiteral(
                  "UPDATE Medicare.tbMedPatient SET ChangeStamp = ?, ChangedBy = ?, ChangedAt = ? WHERE IDNum = ?"),
              {stamp + 1, ::CurrentUser().EmployeeCode().trimmed(), row.dateTime(QStringLiteral("SavedAt")), key},
              caller);
    return stamp + 1;
}

int ClaimStore::saveHeader(db::Connection& c, const QString& key, int stamp, const QString& user,
                           const QDateTime& savedAt, std::optional<int> openedStamp) {
    const QDateTime admission = withTime(h_.admission, h_.admissionTime);
    const QDateTime discharge = withTime(dates::parse(h_.discharge), h_.dischargeTime);
    QStringList columns{
        QStringLiteral("HospNum"),      QStringLiteral("LastName"),      QStringLiteral("FirstName"),
        QStringLiteral("MiddleName"),   QStringLiteral("Street"),        QStringLiteral("Barangay"),
        QStringLiteral("ZipCode"),      QStringLiteral("Age"),           QStringLiteral("Sex"),
        QStringLiteral("Condition"),    QStringLiteral("CaseCode"),      QStringLiteral("AdmDate"),
        QStringLiteral("DcrDate"),      QStringLiteral("DischargeText"), QStringLiteral("DischargeTime"),
        QStringLiteral("PTBFlag"),      QStringLiteral("EncoderUserID"), QStringLiteral("AdmDiagnosis"),
        QStringLiteral("MemberNumber"), QStringLiteral("ChangeStamp"),   QStringLiteral("ChangedBy"),
        QStringLiteral("ChangedAt")};
    QVariantList values{h_.hospNum.trimmed(),
                        h_.lastName,
                        h_.firstName,
                        h_.middleName,
                        h_.street,
                        h_.barangay,
                        h_.zipCode,
                        h_.age,
                        h_.sex,
                        h_.condition,
                        h_.caseCode,
                        dates::toDb(admission),
                        dates::toDb(discharge),
                        h_.discharge,
                        h_.dischargeTime.trimmed(),
                        h_.ptb ? QStringLiteral("1") : QStringLiteral("0"),
                        encoder_.EncoderUser().EncoderEmployeeCode(),
                        diagnoses_.ClaimAdmittingDiagnosis(),
                        member_.ClaimMemberNumber().trimmed(),
                        stamp,
                        user,
                        savedAt};
    // a claim handed over without a member type keeps the one its computation stored
    if (const QString type = member_.ClaimMemberTypeCode().trimmed(); !type.isEmpty()) {
        columns << QStringLiteral("MemberType");
        values << type;
    }
    QStringList sets;
    for (const QString& column : columns) sets << column + QStringLiteral(" = ?");
    // the date the claim was first stored
    sets << QStringLiteral("ClaimDate = COALESCE(ClaimDate, ?)");
    values << savedAt;
    values << key;
    QString where = QStringLiteral("IDNum = ?");
    if (openedStamp) {
        // a row no save touched yet may hold no stamp: it counts as 0
        where += QStringLiteral(" AND COALESCE(ChangeStamp, 0) = ?");
        values << *openedStamp;
    }
    return c.execute(
        QStringLiteral("UPDATE Medicare.tbMedPatient SET %1 WHERE %2").arg(sets.join(QStringLiteral(", ")), where),
        values, kSave);
}

QString ClaimStore::allocateDirectKey(db::Connection& c) {
    // "DF" + six digits + "D": the last letter marks a direct filing, the letters in front keep the
    // keys apart from those made of an admission number and "D"
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedPatient WHERE IDNum LIKE 'DF%' AND ") +
                    claimkey::sqlIsDirectFiling(QStringLiteral("IDNum")),
                {}, kSave);
    int next = 1;
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QString k = claimkey::normalized(rs.at(r, 0).toString());
        bool ok = false;
        const int n = k.mid(2, k.size() - 3).toInt(&ok);
        if (ok && n >= next) next = n + 1;
    }
    // another workstation may take the same number at once: the insert then does nothing and the next one is tried
    const QString insert = c.dialect().upsert(QStringLiteral("Medicare.tbMedPatient"), {QStringLiteral("IDNum")},
                                              {QStringLiteral("IDNum")});
    for (;; ++next) {
        const QString candidate = claimkey::directFilingKey(QStringLiteral("DF%1").arg(next, 6, 10, QLatin1Char('0')));
        if (c.execute(insert, {candidate}, kSave) == 1) return candidate;
    }
}

void ClaimStore::RegisterClaimPrint(const QString& text, const QString& employeeCode) {
    db::Connection& c = db::shared();
    c.execute(
        QStringLiteral(
            "INSERT INTO Medicare.tbMedPrintRegister (IDNum, FormID, PrintedBy, PrintedAt) VALUES (?, 'CF2', ?, %1)")
            .arg(c.dialect().serverNow()),
        {text.trimmed().left(20), employeeCode.trimmed()}, QStringLiteral("ClaimLibrary.RegisterClaimPrint"));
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
