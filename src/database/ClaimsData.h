// A claim and its confinement: the claim row (Medicare.tbMedPatient), its confinement details (tbMedConfinementInfo)
// and the older claim table (tbMedicare). The statements that read and write them, as named functions with typed
// arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::claims {

/// Whether a claim row (Medicare.tbMedPatient) holds the key.
bool claimExists(db::Connection& c, const QString& idNum);

/// A claim as the claim store opens it: its row of Medicare.tbMedPatient and the patient's relationship
/// to the member (Medicare.tbMedRelationship).
struct ClaimRow {
    QString idNum, hospNum, lastName, firstName, middleName, street, barangay, zipCode, age, sex, condition, caseCode;
    QString relationship;
    bool ptb = false;
    QDateTime admission, discharge;
    /// The discharge as the clerk typed it; none for rows another program made.
    std::optional<QString> dischargeText;
    QString dischargeTime;
    QDateTime claimDate;
    QString encoderUserId, admDiagnosis, memberNumber, memberType;
    bool paymentDenied = false, refunded = false;
    QDate refundDate;
    int stamp = 0;
};
/// The claim of that key; none when it is not stored.
std::optional<ClaimRow> readClaim(db::Connection& c, const QString& idNum);

/// A claim's row as a save finds it: the change stamp (0 for a row no save touched yet), the server's
/// time of the save, and the columns a save of the claim store keeps as stored.
struct LockedClaim {
    int stamp = 0;
    QDateTime savedAt;
    /// The claim date; none when the row holds none yet.
    std::optional<QDateTime> claimDate;
    QString memberType;
    bool paymentDenied = false, refunded = false;
    QDate refundDate;
};
/// Reads the claim's row, locked for the rest of the transaction (PostgreSQL; SQLite's transaction holds
/// the write lock); none when the claim is not stored.
std::optional<LockedClaim> lockClaim(db::Connection& c, const QString& idNum, const QString& caller);

/// Makes the claim row of that key when none is there; true when this call made it (another
/// workstation's row of the same key comes first: on PostgreSQL the insert waits for it).
bool createClaim(db::Connection& c, const QString& idNum, const QString& caller);

/// The keys of the direct filings made by the program ("DF" + number + "D").
QStringList directFilingKeys(db::Connection& c, const QString& caller);

/// Who saved the claim last and when: the user's code and name (Password.tbPasswordMaster) as far as
/// the row tells.
struct LastChange {
    QString by, name;
    QDateTime at;
};
/// The claim's last change; none when the claim is not stored.
std::optional<LastChange> lastChange(db::Connection& c, const QString& idNum, const QString& caller);

/// The claim's change stamp as stored (0 for a row no save touched yet); -1 when the claim is not stored.
int claimStamp(db::Connection& c, const QString& idNum, const QString& caller);

/// Writes the claim's change stamp, who saved it and when.
void stampClaim(db::Connection& c, const QString& idNum, int stamp, const QString& user, const QDateTime& at,
                const QString& caller);

/// What the claim store writes into the claim's row.
struct ClaimHeader {
    QString hospNum, lastName, firstName, middleName, street, barangay, zipCode, age, sex, condition, caseCode;
    QDateTime admission, discharge;
    QString dischargeText, dischargeTime;
    bool ptb = false;
    QString encoderUserId, admDiagnosis, memberNumber;
    /// Empty: the row keeps the member type its computation stored.
    QString memberType;
};
/// Writes the header into the claim's row with the change stamp, the user and the time of the save, and
/// the claim date when the row has none yet; with `openedStamp`, only while the stored stamp (a row
/// without one counting as 0) is still that one. Answers the rows written (0 or 1).
int writeClaimHeader(db::Connection& c, const QString& idNum, const ClaimHeader& h, int stamp, const QString& user,
                     const QDateTime& savedAt, std::optional<int> openedStamp, const QString& caller);

}  // namespace database::claims
