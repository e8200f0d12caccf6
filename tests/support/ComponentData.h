// Builders of the master-file and patient rows the component libraries read.
#pragma once

#include <QDateTime>
#include <QString>

namespace fixture {

/// A patient of the patient master (with a zip code the zip table knows: "6000" CEBU CITY, CEBU).
void patient(const QString& hospNum, const QString& lastName, const QString& firstName,
             const QString& middleName = QStringLiteral("M"), const QString& sex = QStringLiteral("F"),
             const QDate& birthDate = QDate(1980, 5, 20), const QString& age = QStringLiteral("0"),
             const QString& ownPhicNumber = {});
/// An admission of the patient; condition "4" = expired.
void admission(const QString& idNum, const QString& hospNum, const QDateTime& admitted,
               const QDateTime& discharged = {}, const QString& condition = {}, const QString& attendingDoctor = {},
               const QString& account = {}, const QString& usedPhicNumber = {});
/// An out-patient visit of the patient.
void visit(const QString& idNum, const QString& hospNum, const QDateTime& date, const QString& account = {});
/// A doctor of the doctor master.
void doctor(const QString& id, const QString& name, const QString& tin = {}, const QString& phicNumber = {},
            const QString& specialization = {});
/// A zip code.
void zipCode(const QString& zip, const QString& town, const QString& province);
/// A member type with its ordinal code.
void memberType(int code, const QString& name, const QString& reportWord = {}, const QString& address1 = {},
                const QString& address2 = {});
/// A company account.
void companyAccount(const QString& account, const QString& company);

}  // namespace fixture
