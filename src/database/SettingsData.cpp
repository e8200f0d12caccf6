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

db::Recordset hospitalInfo(db::Connection& c) {
    return c.query(
        QStringLiteral("SELECT COALESCE(PCF, 0) AS PCF, COALESCE(AccountNum, '') AS AccountNum, "
                       "COALESCE(NewBornPackageID, '') AS PackageID, COALESCE(Administrator, '') AS Administrator, "
                       "COALESCE(AdminTitle, '') AS AdminTitle, FormsImplementationDate, BenefitsImplementationDate, "
                       "ActivatePhase1, ActivatePhase1_2, isAllowShowReportDescription, MSSD, ChangeStamp "
                       "FROM Medicare.tbMedHospital LIMIT 1"),
        {}, QStringLiteral("frmHospInfo.Form_Load"));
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
