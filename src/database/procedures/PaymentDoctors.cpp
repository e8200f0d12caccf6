// Procedures of the doctors' fee payment: the claim's doctors with their payments under one receipt.
// Tables: Medicare.tbMedDoctors, Build_File.tbcoDoctor.
#include "Connection.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

// The claim's doctor lines, by their order on the claim: key, a fixed "1", a search text (a part of
// the doctor's code or name; "" lists all) and the receipt. Columns DoctorID, Doctor, Amount (the
// fee claimed from the insurer), then Payment, VAT, TaxablePF, TaxRate, WTax and Net as recorded under
// that receipt (0 for a doctor not paid from it), and CarriesReceipt (1 when the doctor's payment is
// recorded under that receipt).
Recordset Medic_DoctorList_Patient(Connection& c, const ProcArgs& a) {
    const QString receipt = a.text(3).trimmed();
    const QString search = a.text(2).trimmed();
    QString sql = QStringLiteral(
        "SELECT m.DocCode AS DoctorID, COALESCE(d.DoctorName, '') AS Doctor, COALESCE(m.MedicarePF, 0) AS Amount, "
        "CASE WHEN m.OrNumber = ? THEN COALESCE(m.Payment, 0) ELSE 0 END AS Payment, "
        "CASE WHEN m.OrNumber = ? THEN COALESCE(m.VAT, 0) ELSE 0 END AS VAT, "
        "CASE WHEN m.OrNumber = ? THEN COALESCE(m.TaxablePF, 0) ELSE 0 END AS TaxablePF, "
        "CASE WHEN m.OrNumber = ? THEN COALESCE(m.TaxRate, 0) ELSE 0 END AS TaxRate, "
        "CASE WHEN m.OrNumber = ? THEN COALESCE(m.WTax, 0) ELSE 0 END AS WTax, "
        "CASE WHEN m.OrNumber = ? THEN COALESCE(m.Net, 0) ELSE 0 END AS Net, "
        "CASE WHEN m.OrNumber = ? THEN 1 ELSE 0 END AS CarriesReceipt "
        "FROM Medicare.tbMedDoctors m LEFT JOIN Build_File.tbcoDoctor d ON d.DoctorID = m.DocCode "
        "WHERE m.IDNum = ?");
    QVariantList values{receipt, receipt, receipt, receipt, receipt, receipt, receipt, a.text(0).trimmed()};
    if (!search.isEmpty()) {
        sql += QStringLiteral(" AND (m.DocCode LIKE ? OR d.DoctorName LIKE ?)");
        const QString like = QLatin1Char('%') + search + QLatin1Char('%');
        values << like << like;
    }
    sql += QStringLiteral(" ORDER BY m.OrderNum, m.DocCode");
    return c.query(sql, values, QStringLiteral("Medic_DoctorList_Patient"));
}

}  // namespace

void registerPaymentDoctors(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_DoctorList_Patient"), Medic_DoctorList_Patient);
}

}  // namespace database::procedures
