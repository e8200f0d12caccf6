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

/// The hospital's professional-fee factor (PCF of Medicare.tbMedHospital, Null read as 0); nullopt without
/// a hospital row.
std::optional<double> pcf(db::Connection& c);

/// The hospital's setup of Medicare.tbMedHospital that the program loads at start.
struct HospitalSetup {
    bool found = false;
    QString hospitalCode;
    std::optional<QDate> acrFormsImplementationDate;  ///< nullopt when Null
    bool isPart34onEntry = false, isAllowNewTransmital = false, isAlloSeniorDiscountPhic = false;
};
HospitalSetup hospitalSetup(db::Connection& c);

/// The phases the hospital has activated (Medicare.tbMedHospital).
struct PhaseSettings {
    bool found = false;
    bool activatePhase1 = false, activatePhase1_2 = false, allowShowReportDescription = false;
};
PhaseSettings phaseSettings(db::Connection& c);

/// The hospital's region ("" when Null); nullopt without a hospital row.
std::optional<QString> region(db::Connection& c);
/// The days before a doctor's accreditation ends that the program warns (Null stays Null); nullopt
/// without a hospital row.
std::optional<QVariant> daysToPromptPFExpiry(db::Connection& c);
/// The hospital's authorized beds (Null stays Null); nullopt without a hospital row.
std::optional<QVariant> authorizedBeds(db::Connection& c);
/// The hospital's MSSD; "" when none.
QString mssd(db::Connection& c);
/// Whether the doctors' VAT is computed by itself (isAutoComputeVatPF); false without a hospital row.
bool autoComputeVatPF(db::Connection& c);

/// Whether the user verification of the build-file setting (Build_File.tbcoBuildFileSetting) is on: nullopt
/// without a setting row or when Null.
std::optional<bool> allowUserVerification(db::Connection& c);

/// The switch of Medicare.tbMedSwitch (Null counts as 0); false when there is no row.
bool switchOn(db::Connection& c, const QString& key);

/// A report's name and description (Medicare.tbReportsDescription, "0" for Null).
struct ReportDescription {
    QString name, description;
};
std::optional<ReportDescription> reportDescription(db::Connection& c, int reportId);

/// The installation's menu items shown or hidden (Medicare.tbMedMenu): columns MenuID, Status.
db::Recordset menuStatuses(db::Connection& c);

/// The hospital as the claim forms name it (Medicare.tbMedHospital), as texts.
struct HospitalTexts {
    QString name, address, accreditation, beds, category;
};
/// The hospital's settings row; none when the hospital is not set up.
std::optional<HospitalTexts> hospitalTexts(db::Connection& c);

/// The signatory of the claim forms (Medicare.tbMedSignatory): name and capacity.
struct Signatory {
    QString name, capacity;
};
/// The current signatory (the first by code when several are current); none when no signatory is current.
std::optional<Signatory> currentSignatory(db::Connection& c);

/// The hospital's ward rate a day (WardRate of Medicare.tbMedHospital; 0 when none).
Money wardRate(db::Connection& c, const QString& caller);

}  // namespace database::settings
