// The doctors of a claim (Medicare.tbMedDoctors) and their daily-discharge dates (tbMedicOutDischarges)..
#include "ClaimDoctorsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::claimdoctors {

QList<ClaimDoctor> claimDoctors(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT d.DocCode, d.DocType, d.ServicePerformed, d.DatePerformed, d.ActualPF, d.MedicarePF, d.PatientPF, "
            "COALESCE(d.DoctorName, m.DoctorName) AS DoctorName, COALESCE(d.PHICNumber, m.PhilHealthNum) AS "
            "PHICNumber, "
            "COALESCE(d.TinNumber, m.TinNumber) AS TinNumber, d.SurgeonOperationDate "
            "FROM Medicare.tbMedDoctors d LEFT OUTER JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DocCode "
            "WHERE d.IDNum = ? ORDER BY COALESCE(d.OrderNum, 0), d.DocCode"),
        {idNum}, QStringLiteral("ClaimLibrary.OpenClaim doctors"));
    QList<ClaimDoctor> doctors;
    for (int r = 0; r < rs.rowCount(); ++r) {
        auto col = [&](const char* name) { return rs.at(r, QLatin1String(name)); };
        ClaimDoctor d;
        d.code = db::Recordset::toText(col("DocCode"));
        d.type = db::Recordset::toText(col("DocType"));
        d.services = db::Recordset::toText(col("ServicePerformed"));
        d.datePerformed = db::Recordset::toDateTime(col("DatePerformed")).date();
        d.actualPF = Money::fromVariant(col("ActualPF"));
        d.philHealthPF = Money::fromVariant(col("MedicarePF"));
        d.patientPF = Money::fromVariant(col("PatientPF"));
        d.name = db::Recordset::toText(col("DoctorName"));
        d.phicNumber = db::Recordset::toText(col("PHICNumber"));
        d.tinNumber = db::Recordset::toText(col("TinNumber"));
        d.surgeonOperationDate = db::Recordset::toDateTime(col("SurgeonOperationDate")).date();
        doctors << d;
    }
    return doctors;
}

}  // namespace database::claimdoctors
