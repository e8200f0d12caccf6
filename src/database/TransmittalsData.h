// Transmittals: the counters (Medicare.tbMedIndexNumber), the transmittal rows (tbMedTransmittal,
// Medic_DumpTransmittal) and a user's selection for the electronic claims file (tbmed_dumpXMLTransmittal). The
// statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::transmittals {

/// The transmittal counters (columns of the one row of Medicare.tbMedIndexNumber).
enum class Counter { Sequence, TransNum, RefiledNum, TransNumFFS, RefiledNumFFS, TransNumCaseRate, RefiledNumCaseRate };

/// The counter's column name, as messages name it.
QString counterName(Counter counter);

/// The counter row: the counter's value (nullopt when Null) and the counter's year.
struct CounterRow {
    std::optional<qint64> value;
    int yearNow = 0;
};

/// Reads the counter row locked for the caller's allocation transaction; nullopt when there is no row.
std::optional<CounterRow> lockedCounter(db::Connection& c, Counter counter);

/// Writes the counters' year.
void setCounterYear(db::Connection& c, int year);

/// Writes the counter's value.
void setCounter(db::Connection& c, Counter counter, qint64 value);

/// A claim staged for the transmittal being built (Medicare.Medic_DumpTransmittal).
struct StagedRow {
    QString key, patientName, packageId, trackingNumber, refiledFlag, memberTypeCode;
    bool hemo = false, memberType5 = false;
};

/// Stages the claim; false, writing nothing, when it is staged already (the staging table's key on the claim
/// decides between two workstations staging at once).
bool stage(db::Connection& c, const StagedRow& row);

/// Whether the claim is staged.
bool isStaged(db::Connection& c, const QString& key);

/// Takes the claim's staging row away.
void unstage(db::Connection& c, const QString& key);

/// Puts the staged claim on the employee's transmittal letter (the staging row's UserID); false when the claim
/// is not staged.
bool putStagedOnLetter(db::Connection& c, const QString& key, const QString& employee);

/// Adds a row for the employee's letter of a claim not staged, with the claim's member type ("" when Null);
/// writes nothing when the claim has no row.
void addLetterRow(db::Connection& c, const QString& key, const QString& patientName, const QString& packageId,
                  const QString& trackingNumber, const QString& employee);

/// Takes away the row made for the employee's letter of that claim.
void removeLetterRow(db::Connection& c, const QString& key, const QString& employee);

/// Takes the employee's letter off every staged claim (UserID Null).
void clearLetter(db::Connection& c, const QString& employee);

/// The staged claims a list of the transmittal report shows.
enum class StagedFilter {
    FeeForServiceTracked,    ///< fee for service (package "1") with a tracking number
    CaseRateTracked,         ///< case rate with a tracking number
    UntrackedReturned,       ///< no tracking number, the claim returned to the hospital (isTagRTH)
    UntrackedDenied,         ///< no tracking number, the claim's payment denied
    Untracked,               ///< no tracking number
    FeeForServiceUntracked,  ///< fee for service without a tracking number
    CaseRateUntransmitted,   ///< case rate without a tracking number, the claim not transmitted (any refiled flag)
    CaseRateUntracked,       ///< case rate without a tracking number
};

/// The query of the staged claims of a list.
struct StagedQuery {
    StagedFilter filter = StagedFilter::Untracked;
    QString memberTypeCode;
    QString refiledFlag;        ///< isRefiled "0"/"1" (not for CaseRateUntransmitted)
    std::optional<bool> hemo;   ///< only the hemodialysis claims (true) or only the others (false)
    bool alphabetical = false;  ///< by the patient's name, else as stored
    bool firstTen = false;      ///< the first ten only
};

/// The staged claims of the query, as the columns "Adm. #", "Patient Name", "Member Name", PackageID,
/// TrackingNumber, isRefiled and MemberType.
db::Recordset stagedClaims(db::Connection& c, const StagedQuery& q);

/// Takes the user's whole selection for the electronic claims file away (Medicare.tbmed_dumpXMLTransmittal).
void clearXmlSelection(db::Connection& c, const QString& user, const QString& caller);

/// Adds the transmittal number to the user's selection for the electronic claims file (once).
void selectXmlTransmittal(db::Connection& c, const QString& transmittalNum, const QString& user, const QString& caller);

/// Takes the transmittal number out of the user's selection for the electronic claims file.
void unselectXmlTransmittal(db::Connection& c, const QString& transmittalNum, const QString& user,
                            const QString& caller);

/// The number of transmittals in the user's selection for the electronic claims file.
int xmlSelectionCount(db::Connection& c, const QString& user, const QString& caller);

/// Releases the claims the user's transmittal letter staged (Medicare.Medic_DumpTransmittal).
void releaseStagedClaims(db::Connection& c, const QString& user, const QString& caller);

/// Removes the user's reprinted transmittal letters (Medicare.tbMedTransmittal) dated that day.
void deleteReprintedLetters(db::Connection& c, const QString& user, const QDate& day, const QString& caller);

}  // namespace database::transmittals
