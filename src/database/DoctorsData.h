// The doctors' master file (Build_File.tbcoDoctor) and its accreditation.
// The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>
#include "RecordStamp.h"

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::doctors {

/// Whether a doctor's accreditation (Build_File.tbcoDoctor.PHICExpireDate) ends on that day; a Null
/// date never counts.
bool anyAccreditationEndingOn(db::Connection& c, const QDate& day, const QString& caller);

/// The doctor's VAT flag (`vat` of Build_File.tbcoDoctor, 0 when not stored or no such doctor).
int vatOf(db::Connection& c, const QString& doctorId);

/// The doctor's withholding-tax rate in percent (`taxwithheld`, its absolute value; 0 when not stored or
/// no such doctor).
double taxWithheldOf(db::Connection& c, const QString& doctorId);

/// Writes the doctor's accreditation: valid from, expiry and accreditation number (Build_File.tbcoDoctor);
/// answers the rows changed (0 when there is no such doctor).
int setAccreditation(db::Connection& c, const QString& doctorId, const QDate& validFrom, const QDate& validTo,
                     const QString& number, const QString& caller);

/// Adds a line to the log of accreditation changes (Medicare.tbmedLogs_BuildfileDoctors) at the server's
/// time.
void logAccreditation(db::Connection& c, const QString& user, const QString& remark, const QString& caller);

/// The doctor's accreditation as a stamped row, for the change-stamp check of its save.
stamps::Record accreditationRecord(const QString& doctorId);

/// The doctor's PMCC number (Build_File.tbcoDoctor); "" when none.
QString pmcc(db::Connection& c, const QString& doctorId);
/// The end of the doctor's accreditation (PHICExpireDate); invalid when none is stored.
QDateTime accreditationEnd(db::Connection& c, const QString& doctorId);
/// The start of the accreditation (PHICValidFrom) of a doctor with an insurer number; invalid when none.
QDateTime accreditationStart(db::Connection& c, const QString& doctorId);
/// The doctor's claim group (PHICClaimGroup); "" when none.
QString claimGroup(db::Connection& c, const QString& doctorId);

/// A doctor of the doctor master (Build_File.tbcoDoctor): code, name, TIN and PhilHealth number.
struct DoctorMaster {
    QString code, name, tinNumber, philHealthNumber;
};
/// The doctor of that code (either case); none when the master does not hold it.
std::optional<DoctorMaster> doctorByCode(db::Connection& c, const QString& code);

}  // namespace database::doctors
