// The staging table of the transmittal being built (Medicare.Medic_DumpTransmittal) and the rows the
// transmittal letter lists.
#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace transmittal {

/// What the claim's own rows give a staging row: the package identifier ("1" fee for service; "" when
/// the claim has no claim row), the insurer's tracking number, whether the member is of type 5.
struct ClaimStagingValues {
    QString packageId, trackingNumber;
    bool memberType5 = false;
};
ClaimStagingValues claimStagingValues(db::Connection& c, const QString& key);

/// One claim to stage: its key (trimmed), the patient's name, the refiled flag "0"/"1", the member
/// type (or case type) code and, for the installation that keeps them, the hemodialysis and
/// member-type-5 flags.
struct StagedClaim {
    QString key, patientName, refiledFlag, memberTypeCode;
    bool hemo = false;
};

/// Stages the claim; false, writing nothing, when it is staged already (by this workstation or
/// another: the staging table's key on the claim decides). Runs in the caller's transaction.
bool stage(db::Connection& c, const StagedClaim& claim, const ClaimStagingValues& values);

/// The transmittal letter lists the staging rows that carry the employee's code. Puts `keys` on the
/// employee's letter (a claim not staged gets a row for the letter, named as `names` gives it) and
/// answers the keys that got such a row. Runs in the caller's transaction.
QStringList putOnLetter(db::Connection& c, const QStringList& keys, const QStringList& names, const QString& employee);
/// Takes the claims off the employee's letter: rows made for the letter go, staged claims stay staged.
void takeOffLetter(db::Connection& c, const QStringList& madeForLetter, const QString& employee);

}  // namespace transmittal
