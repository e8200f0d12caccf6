// Hospital settings loaders.
#include "Settings.h"

#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "PatientsData.h"
#include "SettingsData.h"

namespace settings {

namespace {
// A date column that must hold a value: Null keeps the global (the empty date at start-up).
void readDate(const db::Recordset& rs, const char* column, QDate& global) {
    if (!rs.isNull(QLatin1String(column))) global = rs.date(QLatin1String(column));
}
// The global's current value is handed in as the fallback, so a column that yields no flag leaves
// the switch as it was.
void readFlag(const db::Recordset& rs, const char* column, bool& global) {
    global = rs.flag(QLatin1String(column), global);
}
// Works like readDate: a Null column must not wipe a text that an earlier load or the start-up
// value put there.
void readText(const db::Recordset& rs, const char* column, QString& global) {
    if (!rs.isNull(QLatin1String(column))) global = rs.text(QLatin1String(column));
}
}  // namespace

// The rounding goes through text: the number is formatted to two decimals and read back, so
// 1234.567 becomes "1234.57" and then 1234.57. Later calculations therefore use the same figure a
// two-decimal display shows. Without a stored value PCF is not touched.
void LoadPCF() {
    if (const std::optional<double> pcf = database::settings::pcf(db::shared()))
        g().PCF = fmt::readNumber(fmt::number(*pcf, QStringLiteral("#########0.00")));
}

// The row is read in full before any global changes, so an error in the query leaves all five
// settings as they were.
void LoadHospitalSetup() {
    const database::settings::HospitalSetup setup = database::settings::hospitalSetup(db::shared());
    if (!setup.found) return;
    Globals& s = g();
    s.HospitalCode = setup.hospitalCode;
    // The date is optional even when the row exists, so it alone is tested; the code and the three
    // switches are replaced whenever a row is found.
    if (setup.acrFormsImplementationDate) s.ACRFormsImplementationDate = *setup.acrFormsImplementationDate;
    s.isPart34onEntry = setup.isPart34onEntry;
    s.isAllowNewTransmital = setup.isAllowNewTransmital;
    s.isAlloSeniorDiscountPhic = setup.isAlloSeniorDiscountPhic;
}

// Nothing is validated here in spite of the name: the procedure's row is copied column by column
// into the globals. The read helpers take the column name as a plain string, so a new setting
// needs its name spelled as the procedure returns it, along with a global of the matching type.
void ValidateHospitalInfo() {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_ValidateHospitalInfo"));
    if (rs.isEmpty()) return;
    Globals& s = g();
    readText(rs, "Administrator", s.Administrator);
    readText(rs, "AdminTitle", s.AdminTitle);
    readFlag(rs, "isAllowCashMeds", s.isAllowCashMeds);
    readFlag(rs, "isAllowOperationDate", s.isAllowOperationDate);
    readFlag(rs, "isAllowUpdateSlashingCharges", s.isAllowUpdateSlashingCharges);
    readFlag(rs, "isAllowDistributeSlashing", s.isAllowDistributeSlashing);
    readFlag(rs, "isAllowPrintOutDiagnosis", s.isAllowPrintOutDiagnosis);
    // The Null test keeps the earlier number. The value is narrowed to 16 bits, so only -32768 to
    // 32767 comes through unchanged.
    if (!rs.isNull(QStringLiteral("AllowedPrintOutDiagnosis")))
        s.AllowedPrintOutDiagnosis = qint16(rs.integer(QStringLiteral("AllowedPrintOutDiagnosis")));
    readFlag(rs, "isAllowTentativeTransmittal", s.isAllowTentativeTransmittal);
    readFlag(rs, "isAllowShowElapsedClaims", s.isAllowShowElapsedClaims);
    readFlag(rs, "isAllowShowRTHClaims", s.isAllowShowRTHClaims);
    readFlag(rs, "isAllowMaximize", s.isAllowMaximize);
    readFlag(rs, "isAllowPrintPartV", s.isAllowPrintPartV);
    readFlag(rs, "isAllowUpdateDoctorPF", s.isAllowUpdateDoctorPF);
    readFlag(rs, "isAllowLateSubmission", s.isAllowLateSubmission);
    readFlag(rs, "isAllowTransmittalRefiled", s.isAllowTransmittalRefiled);
    // Assigned directly and not through readText, so the earlier text never survives once a row
    // has come back.
    s.SlashingForm = rs.text(QStringLiteral("SlashingForm"));
    readFlag(rs, "isAllowSlashing", s.isAllowSlashing);
    readFlag(rs, "isAllowSignatoryUserAccount", s.isAllowSignatoryUserAccount);
    readFlag(rs, "isAllowPatientAutomaticCompute", s.isAllowPatientAutomaticCompute);
    readFlag(rs, "isAllowEntryAutomaticCompute", s.isAllowEntryAutomaticCompute);
    readFlag(rs, "isAllowBuildFileNew", s.isAllowBuildFileNew);
    readFlag(rs, "IsAllowIndexNumber", s.IsAllowIndexNumber);
    readFlag(rs, "isAllowDirectAutomaticCompute", s.isAllowDirectAutomaticCompute);
    readFlag(rs, "IsAllowDeleteTransmittal", s.IsAllowDeleteTransmittal);
    readFlag(rs, "IsAllowShowPerformedDate", s.IsAllowShowPerformedDate);
    readFlag(rs, "IsAllowLockedFormsPrinting", s.IsAllowLockedFormsPrinting);
    readDate(rs, "FormsImplementationDate", s.FormsImplementationDate);
    // LoadHospitalSetup fills this same global. In LoadAll that loader runs first, so a date in
    // this row replaces its date, while a Null here leaves it standing.
    readDate(rs, "ACRFormsImplementationDate", s.ACRFormsImplementationDate);
    readFlag(rs, "IsAllowSeparatePart45", s.IsAllowSeparatePart45);
    readFlag(rs, "IsAllowEditPatientDays", s.IsAllowEditPatientDays);
    readFlag(rs, "IsAllowPart23Signatory", s.IsAllowPart23Signatory);
    readText(rs, "AccountNum", s.AccountNum);
    readDate(rs, "BenefitsImplementationDate", s.BenefitsImplementationDate);
    readFlag(rs, "isAllowNewSearchingCaseRate", s.isAllowNewSearchingCaseRate);
    // A date in spite of its "is" prefix, hence readDate; the switch that goes with it is
    // EnablePBEF on the next line.
    readDate(rs, "isPBEFImplementationDate", s.isPBEFImplementationDate);
    readFlag(rs, "EnablePBEF", s.EnablePBEF);
    readFlag(rs, "isAllowCaseRateTerms", s.isAllowCaseRateTerms);
    readDate(rs, "AllowCaseRateTermsImplementationDate", s.AllowCaseRateTermsImplementationDate);
    readFlag(rs, "isAllowFieldsCF2", s.isAllowFieldsCF2);
    readFlag(rs, "EnablePFPHICValidCF1", s.EnablePFPHICValidCF1);
    readFlag(rs, "isValidate90daysCaserate", s.isValidate90daysCaserate);
    readFlag(rs, "isallowSplitCaserate", s.isallowSplitCaserate);
    readFlag(rs, "isDistributeWholeCaserate", s.isDistributeWholeCaserate);
}

// The time is read once and stored, so ServerDate stands still until the next call. An answer of
// 14:05:09.870 is kept as 14:05:09. An invalid answer keeps the previous value.
void LoadServerDate() {
    const QDateTime d = db::shared().serverTime(QStringLiteral("LoadServerDate"));
    if (!d.isValid()) return;
    // to the whole second: the fraction is dropped, not rounded
    g().ServerDate = QDateTime(d.date(), QTime(d.time().hour(), d.time().minute(), d.time().second()));
}

// The three texts are replaced together, so name, address and client name come from the same row.
void LoadHospitalInfo() {
    const database::patients::HospitalInfo info = database::patients::hospitalInfo(db::shared());
    if (!info.found) return;
    g().HospitalName = info.company;
    g().HospitalAddress = info.address;
    g().ClientName = info.clientName;
}

void LoadBuildFileSetting() {
    // Set before the query and whatever it answers, so the flag is true even when no setting row
    // exists or the query throws.
    g().UserValidated = true;
    // no setting row or Null keeps the switch as it was (off at start-up)
    if (const std::optional<bool> on = database::settings::allowUserVerification(db::shared()))
        g().IsAllowUserVerification = *on;
}

// The three switches are stored as the query delivers them, with no test for each one; only a
// missing row keeps the earlier values.
void LoadPhaseSettings() {
    const database::settings::PhaseSettings phases = database::settings::phaseSettings(db::shared());
    if (!phases.found) return;
    g().ActivatePhase1 = phases.activatePhase1;
    g().ActivatePhase1_2 = phases.activatePhase1_2;
    g().IsAllowShowReportDescription = phases.allowShowReportDescription;
}

// The optional separates no answer, which keeps Region, from a text that was read, which replaces
// it even when empty.
void LoadRegion() {
    if (const std::optional<QString> region = database::settings::region(db::shared())) g().Region = *region;
}

// The order matters for ACRFormsImplementationDate, which both LoadHospitalSetup and
// ValidateHospitalInfo write: the later one wins. Nothing is caught here, so an error in one
// loader skips those after it and leaves the globals already loaded in place.
void LoadAll() {
    LoadPCF();
    LoadHospitalSetup();
    ValidateHospitalInfo();
    LoadServerDate();
    LoadHospitalInfo();
    LoadBuildFileSetting();
    LoadPhaseSettings();
    LoadRegion();
}

}  // namespace settings
