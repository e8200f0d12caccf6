// The installation's settings: the hospital row (Medicare.tbMedHospital), switches (tbMedSwitch), menu visibility
// (tbMedMenu), report descriptions (tbReportsDescription), signatories (tbMedSignatory) and the build-file settings and
// log. The statements that read and write them, as named functions with typed arguments and results.
#pragma once

#include "Money.h"
#include "RecordStamp.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::settings {

/// Whether the hospital has the doctors' fee tax computed for it (`isAutoComputeTaxPF` of
/// Medicare.tbMedHospital; false when not stored).
bool autoComputesDoctorTax(db::Connection& c);

/// The hospital's settings row (Medicare.tbMedHospital) as its information screen shows it; a Null
/// reads 0, false or "" (an invalid date for a date).
struct HospitalSettings {
    double pcf = 0;
    QString accountNumber, newbornPackageId, administrator, adminTitle, mssd;
    QDate formsImplementation, benefitsImplementation;
    bool phase1 = false, phase1_2 = false, showReportDescription = false;
    int stamp = 0;
};
/// None when the row is not there.
std::optional<HospitalSettings> hospitalSettings(db::Connection& c);

/// The hospital's settings row as a stamped row, for the change-stamp check of its save.
stamps::Record hospitalRecord();

/// The next signatory code (Medicare.tbMedSignatory: one above the highest, 1 for the first), the table
/// locked for writing in the caller's transaction so that two workstations adding at once take turns.
int nextSignatoryCode(db::Connection& c, const QString& caller);

/// The signatory of that code as a stamped row, for the change-stamp check of its save.
stamps::Record signatoryRecord(int code);

}  // namespace database::settings
