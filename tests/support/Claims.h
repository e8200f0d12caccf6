// Builders of claims and of the hospital's patient rows for the claim store's tests.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace comp {
class ClaimStore;
}

namespace claims {

/// A patient of the hospital's master file.
void patient(const QString& hospNum, const QString& last, const QString& first, const QString& middle = {},
             const QString& sex = QStringLiteral("M"), const QDate& birth = QDate(1980, 5, 17));
/// An admission (in-patient confinement); a null discharge means the patient is still confined.
void admission(const QString& idNum, const QString& hospNum, const QDateTime& admitted,
               const QDateTime& discharged = {}, const QString& account = {});
/// An out-patient visit.
void visit(const QString& idNum, const QString& hospNum, const QDateTime& visited);
/// A doctor of the hospital's doctor master.
void doctor(const QString& code, const QString& name, const QString& phicNumber = {}, const QString& tin = {});

/// Hands a complete claim to the store's current claim, as an entry screen does before SaveClaim:
/// header, member and employer, diagnoses 1, 2 and 4 (3 left blank), the fifteen charges and
/// doctors of each list (the second surgeon place filled, the first left blank). `variant` changes
/// every value, so that two claims built with different variants differ everywhere.
void fillClaim(comp::ClaimStore& store, const QString& idNum, int variant = 1);

/// Every value the store answers for its current claim, one "member=value" line each (the read-only
/// stored date of surgeons and the claim date excepted), for comparing a claim before and after.
QStringList snapshot(comp::ClaimStore& store);

/// Rows of a table that belong to a claim (column IDNum).
int rows(const QString& table, const QString& idNum);

}  // namespace claims
