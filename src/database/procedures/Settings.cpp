// Procedures of the hospital settings and users.
// Tables: Medicare.tbMedHospital, Password.tbPasswordMaster.
#include "Connection.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

// The hospital's settings row, with the switches and dates the program reads at start-up.
db::Recordset Medic_ValidateHospitalInfo(db::Connection& c, const db::ProcArgs&) {
    return c.query(QStringLiteral(
                       "SELECT Administrator, AdminTitle, isAllowCashMeds, isAllowOperationDate, isAllowUpdateSlashingCharges, "
                       "isAllowDistributeSlashing, isAllowPrintOutDiagnosis, AllowedPrintOutDiagnosis, "
                       "isAllowTentativeTransmittal, isAllowShowElapsedClaims, isAllowShowRTHClaims, isAllowMaximize, "
                       "isAllowPrintPartV, isAllowUpdateDoctorPF, isAllowLateSubmission, isAllowTransmittalRefiled, "
                       "SlashingForm, isAllowSlashing, isAllowSignatoryUserAccount, isAllowPatientAutomaticCompute, "
                       "isAllowEntryAutomaticCompute, isAllowBuildFileNew, IsAllowIndexNumber, isAllowDirectAutomaticCompute, "
                       "IsAllowDeleteTransmittal, IsAllowShowPerformedDate, IsAllowLockedFormsPrinting, FormsImplementationDate, "
                       "ACRFormsImplementationDate, IsAllowSeparatePart45, IsAllowEditPatientDays, IsAllowPart23Signatory, "
                       "AccountNum, BenefitsImplementationDate, isAllowNewSearchingCaseRate, isPBEFImplementationDate, "
                       "EnablePBEF, isAllowCaseRateTerms, AllowCaseRateTermsImplementationDate, isAllowFieldsCF2, "
                       "EnablePFPHICValidCF1, isValidate90daysCaserate, isallowSplitCaserate, isDistributeWholeCaserate "
                       "FROM Medicare.tbMedHospital LIMIT 1"),
                   {}, QStringLiteral("Medic_ValidateHospitalInfo"));
}

}  // namespace

void registerSettings(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_ValidateHospitalInfo"), Medic_ValidateHospitalInfo);
}

}  // namespace database::procedures
