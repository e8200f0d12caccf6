// Builders of Claim Form 1 test data: a hospital with a logged-in clerk, patients and admissions,
// members, employers, Claim Form 1 rows and confinements in other hospitals.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

class frmForm1Entry;

namespace form1fixture {

/// The program reset, a hospital, the clerk "CLERK" (TINA TESTER) logged in, three member types
/// (codes 1, 2, 5: the codes have a gap) and two zip codes (6000 with a place, 6001 without a row).
void start();
/// A patient and an in-patient admission of `idNum` (admitted 03/01/2024, discharged 03/05/2024).
void admission(const QString& idNum, const QString& hospNum, const QString& lastName = QStringLiteral("DELA CRUZ"),
               const QString& firstName = QStringLiteral("JUAN"), const QString& sex = QStringLiteral("M"));
/// A member of the member file (with its employer number) and an employer.
void member(const QString& number, const QString& lastName, const QString& employerNumber = {},
            const QString& sex = QStringLiteral("M"));
void employer(const QString& number, const QString& name, const QString& address = QStringLiteral("1 MAIN ST"));
/// A Claim Form 1 row with extra columns.
void form1Row(const QString& idNum, const QString& memberNumber, const QVariantMap& columns = {});
/// A confinement in another hospital.
void confinement(const QString& memberNumber, int orderNum, const QString& hospital, const QString& idNum = {},
                 const QVariantMap& columns = {});
/// Opens Claim Form 1 entry for the key as the main window does (both keys set) and answers it.
frmForm1Entry* open(const QString& key);

}  // namespace form1fixture
