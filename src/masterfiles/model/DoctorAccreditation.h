// The doctors' accreditation build file without widgets: the doctor list, one doctor's accreditation,
// the checks of a save and the save with its log row.
#pragma once

#include "Recordset.h"

#include <QDate>
#include <QString>

#include <optional>

namespace masterfiles::accreditation {

/// A doctor's accreditation as the window shows it; a date the master holds none of is the null date.
struct DoctorAccreditation {
    QString code, name, specialization;
    QString number;  // the insurer's accreditation number
    QDate validFrom, validTo;
    int stamp = -1;  // the doctor's change stamp when load() read it
};

/// The doctors whose code ("Code") or name ("Name") begins with the text (any case); another field
/// name lists every doctor. Columns: Code, Doctor Name, Specialization, PMCC, Accreditation No.
db::Recordset search(const QString& text, const QString& field);
/// The doctor's accreditation (Medic_LoadDoctorsInfo); nothing when the master does not hold the code.
std::optional<DoctorAccreditation> load(const QString& code);

/// Why a save of these values is refused, in the order of the checks; empty when it may go on.
/// The number counts without the blanks at its ends and must have 12 to 14 characters; neither date
/// may be the empty day. The order of the two dates is not checked.
QString refusal(const QString& number, const QDate& validFrom, const QDate& validTo);

/// The log remark of a save: "Dr. <code>; Validation Date <start> - <end>; AccrNo. <number>".
QString logRemark(const DoctorAccreditation& a);

/// Writes the three columns of the doctor master (the dates as dates, the number trimmed) and the log
/// row of `user` with the server's time, in one transaction. A doctor the master no longer holds
/// raises AppError with nothing written; a failure raises DbError with nothing written. A doctor
/// saved by another administrator since load() (`a.stamp`) is refused with
/// database::stamps::RecordChangedError, nothing written.
void save(const DoctorAccreditation& a, const QString& user);

}  // namespace masterfiles::accreditation
