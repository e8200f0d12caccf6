// The hospital's admissions and patients (the Patient_Data tables: tbMaster, tbPatient, tbOutPatient, their histories,
// tbAdmPHICTable, tbName and the nurses' notices). The statements that read and write them, as named functions with
// typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::patients {

/// Whether the claim's admission (or visit) was endorsed: its invoice number ('' when none) and its
/// adjustment flag (isAdjust; nothing when Null). Nothing without the admission's row.
struct Endorsement {
    QString invoiceNumber;
    std::optional<bool> adjust;
};
std::optional<Endorsement> endorsement(db::Connection& c, const QString& key, const QString& caller);

/// The adjustment the admission (or visit) was opened for is used up (isAdjust 0).
void closeAdjustment(db::Connection& c, const QString& key, const QString& caller);

/// Marks the admission (or visit) a hemodialysis case (isHemodialysis 1).
void markHemodialysis(db::Connection& c, const QString& key, const QString& caller);

/// The patient's hospital number of the claim's admission (or visit) ('' when none or no row).
QString hospitalNumber(db::Connection& c, const QString& key, const QString& caller);

/// Holds the claim's admission (or visit) row for the rest of the transaction (FOR UPDATE where the
/// engine locks rows; SQLite already holds the write lock).
void lockAdmission(db::Connection& c, const QString& key, const QString& caller);

/// The hospital number and room of an admission (Patient_Data.tbPatient) or, `visit`, of a visit
/// (tbOutPatient, no room); nothing without the row.
struct Place {
    QString hospitalNumber;
    QString roomId;
};
std::optional<Place> place(db::Connection& c, const QString& key, bool visit, const QString& caller);

/// The registration time of a visit (AdmDate of Patient_Data.tbOutPatient); nothing without the row.
std::optional<QDateTime> visitTime(db::Connection& c, const QString& key, const QString& caller);

/// How many of the patient's visits with an insurer's share (the claim's amount of Medicare.tbMedActual
/// above 0) were registered in [from, to) or from `recentFrom` on.
int computedVisits(db::Connection& c, const QString& hospitalNumber, const QDateTime& from, const QDateTime& to,
                   const QVariant& recentFrom, const QString& caller);

/// How many admissions of the patient (Patient_Data.tbPatient) were admitted in [from, to).
int admissions(db::Connection& c, const QString& hospitalNumber, const QDateTime& from, const QDateTime& to,
               const QString& caller);

/// The patient's visits registered before `before` with an insurer's share (the claim's amount above 0):
/// AdmDate, and VisitDate, the registration of the visit `visitKey`.
db::Recordset earlierComputedVisits(db::Connection& c, const QString& visitKey, const QString& hospitalNumber,
                                    const QDateTime& before, const QString& caller);

/// The patient's admissions admitted before `before` with an insurer's share (the claim's amount above 0):
/// AdmDate.
db::Recordset earlierComputedAdmissions(db::Connection& c, const QString& hospitalNumber, const QDateTime& before,
                                        const QString& caller);

/// The medical fees noted on any one of the claim's discharge notices (Station.tbNurseDischargeNotice);
/// '' without one.
QString medicalFeesNote(db::Connection& c, const QString& key, const QString& caller);

}  // namespace database::patients
