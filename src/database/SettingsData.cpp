// The installation's settings.
#include "SettingsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::settings {

bool autoComputesDoctorTax(db::Connection& c) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT isAutoComputeTaxPF FROM Medicare.tbMedHospital"), {},
                                     QStringLiteral("frmDoctorListPatient.IsAutoComputeTax"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("isAutoComputeTaxPF"), false);
}

std::optional<HospitalSettings> hospitalSettings(db::Connection& c) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(PCF, 0) AS PCF, COALESCE(AccountNum, '') AS AccountNum, "
                       "COALESCE(NewBornPackageID, '') AS PackageID, COALESCE(Administrator, '') AS Administrator, "
                       "COALESCE(AdminTitle, '') AS AdminTitle, FormsImplementationDate, BenefitsImplementationDate, "
                       "ActivatePhase1, ActivatePhase1_2, isAllowShowReportDescription, MSSD, ChangeStamp "
                       "FROM Medicare.tbMedHospital LIMIT 1"),
        {}, QStringLiteral("frmHospInfo.Form_Load"));
    if (rs.isEmpty()) return std::nullopt;
    HospitalSettings h;
    h.pcf = rs.number(QStringLiteral("PCF"));
    h.accountNumber = rs.text(QStringLiteral("AccountNum"));
    h.newbornPackageId = rs.text(QStringLiteral("PackageID"));
    h.administrator = rs.text(QStringLiteral("Administrator"));
    h.adminTitle = rs.text(QStringLiteral("AdminTitle"));
    h.formsImplementation = rs.date(QStringLiteral("FormsImplementationDate"));
    h.benefitsImplementation = rs.date(QStringLiteral("BenefitsImplementationDate"));
    h.phase1 = rs.flag(QStringLiteral("ActivatePhase1"));
    h.phase1_2 = rs.flag(QStringLiteral("ActivatePhase1_2"));
    h.showReportDescription = rs.flag(QStringLiteral("isAllowShowReportDescription"));
    h.mssd = rs.text(QStringLiteral("MSSD"));
    h.stamp = rs.integer(QStringLiteral("ChangeStamp"));
    return h;
}

stamps::Record hospitalRecord() {
    return {QStringLiteral("Medicare.tbMedHospital"),
            QStringLiteral("1 = 1"),
            {},
            QStringLiteral("The hospital information")};
}

int nextSignatoryCode(db::Connection& c, const QString& caller) {
    const QString lock = c.dialect().lockTableForWrite(QStringLiteral("Medicare.tbMedSignatory"));
    if (!lock.isEmpty()) c.execute(lock, {}, caller);
    return c.query(QStringLiteral("SELECT COALESCE(MAX(Code), 0) AS Code FROM Medicare.tbMedSignatory"), {}, caller)
               .integer(QStringLiteral("Code")) +
           1;
}

stamps::Record signatoryRecord(int code) {
    return {QStringLiteral("Medicare.tbMedSignatory"),
            QStringLiteral("Code = ?"),
            {code},
            QStringLiteral("Signatory %1").arg(code)};
}

}  // namespace database::settings
