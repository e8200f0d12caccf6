// The doctors of a claim (Medicare.tbMedDoctors) and their daily-discharge dates (tbMedicOutDischarges)..
#include "ClaimDoctorsData.h"

#include "Connection.h"
#include "Formats.h"
#include "Recordset.h"

namespace database::claimdoctors {

bool hasOutDischarges(db::Connection& c, const QString& idNum) {
    return !c.query(QStringLiteral("SELECT 1 FROM Medicare.tbMedicOutDischarges WHERE IDNum = ?"), {idNum},
                    QStringLiteral("HasOutDischarges"))
                .isEmpty();
}

QDateTime firstOutDischarge(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT MIN(COALESCE(DateDischarges, ") + c.dialect().serverNow() +
                    QStringLiteral(")) AS Admitted FROM Medicare.tbMedicOutDischarges WHERE IDNum = ?"),
                {idNum}, QStringLiteral("GetFirstOutDischarge"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("Admitted"));
}

QDateTime lastOutDischarge(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT MAX(DateDischarges) AS Discharge FROM Medicare.tbMedicOutDischarges WHERE IDNum = ?"),
        {idNum}, QStringLiteral("GetLastOutDischarge"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("Discharge"));
}

std::optional<QVariant> medicarePF(db::Connection& c, const QString& idNum, const QString& docCode) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(MedicarePF, 0) AS MedicarPF FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"),
        {idNum, docCode}, QStringLiteral("LoadDoctorMedicarePF"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.value(QStringLiteral("MedicarPF"));
}

QVariant firstMedicarePF(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(MedicarePF, 0) AS MedicarePF FROM Medicare.tbMedDoctors WHERE IDNum = ?"),
        {idNum}, QStringLiteral("GetMedicarePF"));
    return rs.isEmpty() ? QVariant() : rs.value(QStringLiteral("MedicarePF"));
}

int feeLinesWithActualPF(db::Connection& c, const QString& idNum) {
    return c
        .query(QStringLiteral("SELECT COUNT(IDNum) AS Total FROM Medicare.tbMedDoctors "
                              "WHERE IDNum = ? AND COALESCE(ActualPF, 0) <> 0"),
               {idNum}, QStringLiteral("GetDoctorPFPages"))
        .integer(QStringLiteral("Total"));
}

int doctorCount(db::Connection& c, const QString& idNum) {
    return c
        .query(QStringLiteral("SELECT COUNT(DocCode) AS Total FROM Medicare.tbMedDoctors WHERE IDNum = ?"), {idNum},
               QStringLiteral("GetDoctorCount"))
        .integer(QStringLiteral("Total"));
}

int updateDoctorPayment(db::Connection& c, const DoctorPayment& p) {
    return c.execute(
        QStringLiteral("UPDATE Medicare.tbMedDoctors SET OrNumber = ?, Payment = ?, DatePaid = ?, TaxRate = ?, "
                       "WTax = ?, Net = ?, VAT = ?, TaxablePF = ? WHERE IDNum = ? AND DocCode = ?"),
        {p.orNumber, db::money(p.payment), dates::toDb(p.datePaid), p.taxRate, db::money(p.withholdingTax),
         db::money(p.net), db::money(p.vat), db::money(p.taxableFee), p.idNum, p.docCode},
        QStringLiteral("AdditionalClass.SavePaymentDoctor"));
}

}  // namespace database::claimdoctors
