// The doctors of a claim (Medicare.tbMedDoctors) and their daily-discharge dates (tbMedicOutDischarges)..
#include "ClaimDoctorsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::claimdoctors {

db::Recordset cardiologists(db::Connection& c, const QString& key, const QString& caller) {
    return c.query(
        QStringLiteral("SELECT d.DocCode, COALESCE(d.DoctorName, m.DoctorName, '') AS DocName, COALESCE(d.ActualPF, 0) "
                       "AS ActualPF, "
                       "COALESCE(d.MedicarePF, 0) AS MedicarePF, COALESCE(d.PatientPF, 0) AS PatientPF, "
                       "COALESCE(d.ServicePerformed, '') AS ServicePerformed, d.DatePerformed "
                       "FROM Medicare.tbMedDoctors d LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DocCode "
                       "WHERE d.IDNum = ? AND d.DocType IN ('C', 'C2', 'C3', 'C4') ORDER BY d.DocType, "
                       "COALESCE(d.OrderNum, 0), d.DocCode LIMIT 5"),
        {key}, caller);
}

void deleteClaimDoctor(db::Connection& c, const QString& key, const QString& doctorCode, const QString& caller) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"), {key, doctorCode},
              caller);
}

int outDischargeGroup(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(GroupNum, 1) AS GroupNum FROM Medicare.tbMedicOutDischarges WHERE "
                               "IDNum = ? ORDER BY DocID, OrderNum LIMIT 1"),
                {key}, caller);
    return rs.isEmpty() ? 1 : rs.integer(QStringLiteral("GroupNum"), 1);
}

QVector<OutDischarge> outDischarges(db::Connection& c, const QString& key, const QString& doctorId,
                                    const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT DateDischarges, OrderNum FROM Medicare.tbMedicOutDischarges WHERE IDNum = ? AND "
                               "DocID = ? ORDER BY OrderNum"),
                {key, doctorId}, caller);
    QVector<OutDischarge> out;
    for (int i = 0; i < rs.rowCount(); ++i)
        out << OutDischarge{db::Recordset::toDateTime(rs.at(i, QStringLiteral("DateDischarges"))),
                            db::Recordset::toText(rs.at(i, QStringLiteral("OrderNum"))).toInt()};
    return out;
}

int lastOutDischargeOrder(db::Connection& c, const QString& key, const QString& doctorId, const QString& caller) {
    return c
        .query(QStringLiteral("SELECT COALESCE(MAX(OrderNum), 0) AS Last FROM Medicare.tbMedicOutDischarges "
                              "WHERE IDNum = ? AND DocID = ?"),
               {key, doctorId}, caller)
        .integer(QStringLiteral("Last"));
}

void deleteOutDischarge(db::Connection& c, const QString& key, const QString& doctorId, int order,
                        const QString& caller) {
    c.execute(
        QStringLiteral("DELETE FROM Medicare.tbMedicOutDischarges WHERE IDNum = ? AND DocID = ? AND OrderNum = ?"),
        {key, doctorId, order}, caller);
}

namespace {

Money sumOfPayments(db::Connection& c, const QString& where, const QString& value, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(SUM(COALESCE(Payment, 0)), 0) AS Amount FROM Medicare.tbMedDoctors WHERE ") +
            where + QStringLiteral(" = ?"),
        {value.trimmed()}, caller);
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

}  // namespace

Money claimDoctorPayments(db::Connection& c, const QString& idNum) {
    return sumOfPayments(c, QStringLiteral("IDNum"), idNum, QStringLiteral("frmPayment.SumDoctorsPayment"));
}

Money receiptDoctorPayments(db::Connection& c, const QString& orNumber) {
    return sumOfPayments(c, QStringLiteral("OrNumber"), orNumber,
                         QStringLiteral("frmPaymentBatchEntry.GetPaymentDoctor"));
}

}  // namespace database::claimdoctors
