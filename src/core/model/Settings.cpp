// Hospital settings loaders.
#include "Settings.h"

#include "Connection.h"
#include "Formats.h"
#include "Globals.h"

namespace settings {

namespace {
db::Recordset read(const QString& sql, const QString& caller) { return db::shared().query(sql, {}, caller); }

// A date column that must hold a value: Null keeps the global (the empty date at start-up).
void readDate(const db::Recordset& rs, const char* column, QDate& global) {
    if (!rs.isNull(QLatin1String(column))) global = rs.date(QLatin1String(column));
}
void readFlag(const db::Recordset& rs, const char* column, bool& global) {
    global = rs.flag(QLatin1String(column), global);
}
void readText(const db::Recordset& rs, const char* column, QString& global) {
    if (!rs.isNull(QLatin1String(column))) global = rs.text(QLatin1String(column));
}
}  // namespace

void LoadPCF() {
    const db::Recordset rs =
        read(QStringLiteral("SELECT COALESCE(PCF, 0) AS PCF FROM Medicare.tbMedHospital"), QStringLiteral("Main.PCF"));
    if (!rs.isEmpty())
        g().PCF = fmt::readNumber(fmt::number(rs.number(QStringLiteral("PCF")), QStringLiteral("#########0.00")));
}

void LoadHospitalSetup() {
    const db::Recordset rs = read(
        QStringLiteral(
            "SELECT COALESCE(HospitalCode, '') AS HospitalCode, ACRFormsImplementationDate, "
            "COALESCE(isPart34onEntry, 0) AS isPart34onEntry, COALESCE(isAllowNewTransmital, 0) AS "
            "isAllowNewTransmital, "
            "COALESCE(isAlloSeniorDiscountPhic, 0) AS isAlloSeniorDiscountPhic FROM Medicare.tbMedHospital LIMIT 1"),
        QStringLiteral("LoadHospitalSetup"));
    if (rs.isEmpty()) return;
    Globals& s = g();
    s.HospitalCode = rs.text(QStringLiteral("HospitalCode"));
    readDate(rs, "ACRFormsImplementationDate", s.ACRFormsImplementationDate);
    s.isPart34onEntry = rs.flag(QStringLiteral("isPart34onEntry"));
    s.isAllowNewTransmital = rs.flag(QStringLiteral("isAllowNewTransmital"));
    s.isAlloSeniorDiscountPhic = rs.flag(QStringLiteral("isAlloSeniorDiscountPhic"));
}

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
    readDate(rs, "ACRFormsImplementationDate", s.ACRFormsImplementationDate);
    readFlag(rs, "IsAllowSeparatePart45", s.IsAllowSeparatePart45);
    readFlag(rs, "IsAllowEditPatientDays", s.IsAllowEditPatientDays);
    readFlag(rs, "IsAllowPart23Signatory", s.IsAllowPart23Signatory);
    readText(rs, "AccountNum", s.AccountNum);
    readDate(rs, "BenefitsImplementationDate", s.BenefitsImplementationDate);
    readFlag(rs, "isAllowNewSearchingCaseRate", s.isAllowNewSearchingCaseRate);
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

void LoadServerDate() {
    const QDateTime d = db::shared().serverTime(QStringLiteral("LoadServerDate"));
    if (!d.isValid()) return;
    // to the whole second: the fraction is dropped, not rounded
    g().ServerDate = QDateTime(d.date(), QTime(d.time().hour(), d.time().minute(), d.time().second()));
}

void LoadHospitalInfo() {
    const db::Recordset rs =
        read(QStringLiteral("SELECT * FROM Patient_Data.tbHospitalInfo LIMIT 1"), QStringLiteral("LoadHospitalInfo"));
    if (rs.isEmpty()) return;
    g().HospitalName = rs.text(QStringLiteral("Company"));
    g().HospitalAddress = rs.text(QStringLiteral("Address1"));
    g().ClientName = rs.text(QStringLiteral("ClientName"));
}

void LoadBuildFileSetting() {
    g().UserValidated = true;
    const db::Recordset rs = read(QStringLiteral("SELECT * FROM Build_File.tbcoBuildFileSetting LIMIT 1"),
                                  QStringLiteral("LoadBuildFileSetting"));
    if (rs.isEmpty()) return;
    // Null keeps the switch as it was (off at start-up)
    g().IsAllowUserVerification = rs.flag(QStringLiteral("isAllowUserVerification"), g().IsAllowUserVerification);
}

void LoadPhaseSettings() {
    const db::Recordset rs = read(QStringLiteral("SELECT isAllowShowReportDescription, ActivatePhase1, ActivatePhase2, "
                                                 "ActivatePhase1_2 FROM Medicare.tbMedHospital LIMIT 1"),
                                  QStringLiteral("LoadPhaseSettings"));
    if (rs.isEmpty()) return;
    g().ActivatePhase1 = rs.flag(QStringLiteral("ActivatePhase1"));
    g().ActivatePhase1_2 = rs.flag(QStringLiteral("ActivatePhase1_2"));
    g().IsAllowShowReportDescription = rs.flag(QStringLiteral("isAllowShowReportDescription"));
}

void LoadRegion() {
    const db::Recordset rs =
        read(QStringLiteral("SELECT COALESCE(region, '') AS region FROM Medicare.tbMedHospital LIMIT 1"),
             QStringLiteral("LoadRegion"));
    if (rs.isEmpty()) return;
    g().Region = rs.text(QStringLiteral("region"));
}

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
