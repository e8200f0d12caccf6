// The doctors of a claim (Medicare.tbMedDoctors) and their daily-discharge dates (tbMedicOutDischarges).
// The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::claimdoctors {

/// One doctor of a claim (Medicare.tbMedDoctors) as the claim store opens it: the name, PhilHealth and TIN
/// numbers the row holds, else the doctor master's (Build_File.tbcoDoctor).
struct ClaimDoctor {
    QString code, type, services;
    QDate datePerformed;
    Money actualPF, philHealthPF, patientPF;
    QString name, phicNumber, tinNumber;
    QDate surgeonOperationDate;
};
/// The claim's doctors in their order (by order number, then code).
QList<ClaimDoctor> claimDoctors(db::Connection& c, const QString& idNum);

}  // namespace database::claimdoctors
