// Procedures of the hospital settings and users.
// Tables: Medicare.tbMedHospital, Password.tbPasswordMaster.
#include "Connection.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

// The hospital's settings row, with the switches and dates the program reads at start-up.
db::Recordset Medic_ValidateHospitalInfo(db::Connection& c, const db::ProcArgs&) {
    return c.query(
        QStringLiteral(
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

// The hospital information screen's sixteen values, into the one settings row (made when there is
// none): name, address, accreditation number, beds, category, PCF, account number, newborn package,
// administrator, position, the forms and benefits implementation dates ("mm/dd/yyyy"), the switches
// Check MDR, Generate Tracking Number and Show Report Description (1/0), and the MSSD officer.
db::Recordset Medic_UpdateHospitalInfo(db::Connection& c, const db::ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_UpdateHospitalInfo");
    auto day = [&](int i) {
        const QDate d = QDate::fromString(a.text(i).trimmed(), QStringLiteral("MM/dd/yyyy"));
        return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
    };
    if (c.query(QStringLiteral("SELECT 1 FROM Medicare.tbMedHospital LIMIT 1"), {}, caller).isEmpty())
        c.execute(QStringLiteral("INSERT INTO Medicare.tbMedHospital (HospitalName) VALUES (NULL)"), {}, caller);
    c.execute(
        QStringLiteral("UPDATE Medicare.tbMedHospital SET HospitalName = ?, Address = ?, AccreditationNum = ?, "
                       "Beds = ?, Category = ?, PCF = ?, AccountNum = ?, NewBornPackageID = ?, Administrator = ?, "
                       "AdminTitle = ?, FormsImplementationDate = ?, BenefitsImplementationDate = ?, "
                       "ActivatePhase1 = ?, ActivatePhase1_2 = ?, isAllowShowReportDescription = ?, MSSD = ?"),
        {a.text(0), a.text(1), a.text(2), a.text(3), a.text(4), a.number(5), a.text(6), a.text(7), a.text(8), a.text(9),
         day(10), day(11), a.flag(12) ? 1 : 0, a.flag(13) ? 1 : 0, a.flag(14) ? 1 : 0, a.text(15)},
        caller);
    return db::Recordset();
}

}  // namespace

void registerSettings(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_ValidateHospitalInfo"), Medic_ValidateHospitalInfo);
    r.add(QStringLiteral("Medic_UpdateHospitalInfo"), Medic_UpdateHospitalInfo);
}

}  // namespace database::procedures
