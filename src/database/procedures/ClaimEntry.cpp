// Procedures of the claim entry screens: doctors, diagnoses and the preparation of the actual charges.
// Tables: Medicare.tbMedDoctors, Medicare.tbMedDiagnosis, REPORTS.rpt_ChargeWork,
//         Billing.tbBillDailyBill, Billing.tbBillOPDailyOut, Build_File.tbcoRevenueCode.
#include "ClaimEntry.h"

#include "Connection.h"
#include "Formats.h"
#include "Procedures.h"
#include "Registration.h"
#include "Transaction.h"

namespace database::claimentry {

namespace {
QVariant optionalText(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }
}  // namespace

QString doctorKind(const QString& type) {
    QString kind = type.trimmed().toUpper();
    while (!kind.isEmpty() && kind.back().isDigit()) kind.chop(1);
    return kind;
}

int doctorRank(const QString& type) {
    const QString t = type.trimmed();
    const QString digits = t.mid(doctorKind(t).size());
    const int rank = digits.toInt();
    return rank > 0 ? rank : 1;
}

std::optional<QString> doctorType(db::Connection& c, const QString& idNum, const QString& code) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT DocType FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"),
                                     {idNum.trimmed(), code.trimmed()}, QStringLiteral("claimentry.doctorType"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("DocType"));
}

void deleteDoctor(db::Connection& c, const QString& idNum, const QString& code) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"),
              {idNum.trimmed(), code.trimmed()}, QStringLiteral("claimentry.deleteDoctor"));
}

void saveDoctor(db::Connection& c, const QString& idNum, const DoctorRow& row) {
    const QString key = idNum.trimmed();
    const QString code = row.code.trimmed();
    if (key.isEmpty() || code.isEmpty()) return;
    QString type = row.type.trimmed().toUpper();
    const std::optional<QString> existing = doctorType(c, key, code);
    // a writer that knows only the kind keeps the rank another writer gave the doctor
    if (existing && !row.rankKnown && type == doctorKind(type) && doctorKind(*existing) == type)
        type = existing->trimmed().toUpper();

    QStringList columns{QStringLiteral("DocType"),          QStringLiteral("OrderNum"),  QStringLiteral("ServicePerformed"),
                        QStringLiteral("DatePerformed"),    QStringLiteral("ActualPF"),  QStringLiteral("MedicarePF"),
                        QStringLiteral("PatientPF")};
    QVariantList values{type,
                        row.order,
                        row.services,
                        dates::toDb(row.datePerformed),
                        db::money(row.actualPF),
                        db::money(row.philHealthPF),
                        db::money(row.patientPF)};
    if (row.name) { columns << QStringLiteral("DoctorName"); values << optionalText(row.name); }
    if (row.phicNumber) { columns << QStringLiteral("PHICNumber"); values << optionalText(row.phicNumber); }
    if (row.tinNumber) { columns << QStringLiteral("TinNumber"); values << optionalText(row.tinNumber); }
    if (row.surgeonOperationDate) {
        columns << QStringLiteral("SurgeonOperationDate");
        values << dates::toDb(*row.surgeonOperationDate);
    }

    const QStringList keys{QStringLiteral("IDNum"), QStringLiteral("DocCode")};
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedDoctors"), keys + columns, keys),
              QVariantList{key, code} + values, QStringLiteral("claimentry.saveDoctor"));
}

void saveDiagnosis(db::Connection& c, const QString& idNum, int diagId, const DiagnosisColumns& columns) {
    const QString key = idNum.trimmed();
    if (key.isEmpty() || diagId < 1) return;
    const QList<QPair<QString, std::optional<QString>>> given{{QStringLiteral("Diagnosis"), columns.diagnosis},
                                                              {QStringLiteral("ICDCode"), columns.icdCode},
                                                              {QStringLiteral("RVSCode"), columns.rvsCode},
                                                              {QStringLiteral("RelatedOperation"), columns.relatedOperation},
                                                              {QStringLiteral("DateOfOperation"), columns.dateOfOperation},
                                                              {QStringLiteral("Laterality"), columns.laterality}};
    QStringList names, sets;
    QVariantList values;
    bool blank = true;
    for (const auto& [name, value] : given) {
        if (!value) continue;
        names << name;
        sets << name + QStringLiteral(" = ?");
        values << *value;
        if (!value->trimmed().isEmpty()) blank = false;
    }
    const QString caller = QStringLiteral("claimentry.saveDiagnosis");
    if (!blank)
        c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedDiagnosis"),
                                     QStringList{QStringLiteral("IDNum"), QStringLiteral("DiagID")} + names,
                                     {QStringLiteral("IDNum"), QStringLiteral("DiagID")}),
                  QVariantList{key, diagId} + values, caller);
    else if (!names.isEmpty())  // blank values empty a stored row, they never add one
        c.execute(QStringLiteral("UPDATE Medicare.tbMedDiagnosis SET %1 WHERE IDNum = ? AND DiagID = ?").arg(sets.join(QStringLiteral(", "))),
                  values + QVariantList{key, diagId}, caller);
    // a row with nothing in it is no diagnosis
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND DiagID = ? "
                             "AND COALESCE(TRIM(Diagnosis), '') = '' AND COALESCE(TRIM(ICDCode), '') = '' "
                             "AND COALESCE(TRIM(RVSCode), '') = '' AND COALESCE(TRIM(RelatedOperation), '') = '' "
                             "AND COALESCE(TRIM(DateOfOperation), '') = '' AND COALESCE(TRIM(Laterality), '') = ''"),
              {key, diagId}, caller);
}

}  // namespace database::claimentry

namespace database::procedures {

namespace {

using namespace database::claimentry;

// One doctor of the claim from the specialization doctors grid: key, code, services, date,
// actual, PhilHealth and patient fees, order, type.
db::Recordset Medic_SaveDoctors(db::Connection& c, const db::ProcArgs& a) {
    DoctorRow row;
    row.code = a.text(1);
    row.services = a.text(2);
    row.datePerformed = a.dateTime(3).date();  // a date value, or a date text
    row.actualPF = a.money(4);
    row.philHealthPF = a.money(5);
    row.patientPF = a.money(6);
    row.order = a.integer(7);
    row.type = a.text(8).trimmed();
    if (row.type.isEmpty()) row.type = QStringLiteral("P");
    saveDoctor(c, a.text(0), row);
    return db::noRows();
}

// Diagnosis rows 1 to 20 of the claim: key, then 20 texts, 20 ICD-10 codes, 20 RVS codes,
// 20 related procedures, 20 dates of operation and 20 lateralities.
db::Recordset Medic_SaveDiagnosis_New(db::Connection& c, const db::ProcArgs& a) {
    const QString key = a.text(0).trimmed();
    for (int r = 1; r <= 20; ++r) {
        DiagnosisColumns row;
        row.diagnosis = a.text(r);
        row.icdCode = a.text(20 + r);
        row.rvsCode = a.text(40 + r);
        row.relatedOperation = a.text(60 + r);
        row.dateOfOperation = a.text(80 + r);
        row.laterality = a.text(100 + r).trimmed().left(1);
        saveDiagnosis(c, key, r, row);
    }
    return db::noRows();
}

// Empties the user's actual-charge work rows of the claim: key, user.
db::Recordset Medic_CreateTempTable(db::Connection& c, const db::ProcArgs& a) {
    c.execute(QStringLiteral("DELETE FROM REPORTS.rpt_ChargeWork WHERE IDNum = ? AND UserID = ?"),
              {a.text(0).trimmed(), a.text(1).trimmed()}, QStringLiteral("Medic_CreateTempTable"));
    return db::noRows();
}

// The billing lines of the claim as the user's work rows, each with its charge category:
// '1' room and board, '2' drugs and medicines, '3' X-ray, laboratory and others, '4' operating room,
// 'N' no hospital charge (doctors' fees, case rate, claim lines).
void prepareCharges(db::Connection& c, const QString& key, const QString& user, const QString& billTable, const QString& caller) {
    db::Transaction t(c, caller);
    c.execute(QStringLiteral("DELETE FROM REPORTS.rpt_ChargeWork WHERE IDNum = ? AND UserID = ?"), {key, user}, caller);
    c.execute(QStringLiteral("INSERT INTO REPORTS.rpt_ChargeWork (IDNum, UserID, TransDate, RevenueID, ItemID, RefNum, "
                             "LocationID, Description, Quantity, Amount, Position) "
                             "SELECT b.IDNum, ?, %1, b.RevenueID, b.ItemID, b.RefNum, r.LocationID, r.ItemName, b.Quantity, b.Amount, "
                             "CASE WHEN r.LGRP IN ('1', '2', '3', '4') THEN r.LGRP "
                             "WHEN b.RevenueID IN ('MD', 'MF', 'CF', 'SS') THEN 'N' "
                             "WHEN r.LocationID = '20' THEN '2' ELSE '3' END "
                             "FROM %2 b LEFT OUTER JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
                             "WHERE b.IDNum = ?")
                  .arg(c.dialect().serverNow(), billTable),
              {user, key}, caller);
    t.commit();
}

// The in-patient billing lines of the claim as the user's work rows: key, user.
db::Recordset Medic_AutoComputeCharges(db::Connection& c, const db::ProcArgs& a) {
    prepareCharges(c, a.text(0).trimmed(), a.text(1).trimmed(), QStringLiteral("Billing.tbBillDailyBill"),
                   QStringLiteral("Medic_AutoComputeCharges"));
    return db::noRows();
}

// The out-patient billing lines of the claim as the user's work rows: key, user.
db::Recordset Medic_AutoComputeChargesOP(db::Connection& c, const db::ProcArgs& a) {
    prepareCharges(c, a.text(0).trimmed(), a.text(1).trimmed(), QStringLiteral("Billing.tbBillOPDailyOut"),
                   QStringLiteral("Medic_AutoComputeChargesOP"));
    return db::noRows();
}

}  // namespace

void registerClaimEntry(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_SaveDoctors"), Medic_SaveDoctors);
    r.add(QStringLiteral("Medic_SaveDiagnosis_New"), Medic_SaveDiagnosis_New);
    r.add(QStringLiteral("Medic_CreateTempTable"), Medic_CreateTempTable);
    r.add(QStringLiteral("Medic_AutoComputeCharges"), Medic_AutoComputeCharges);
    r.add(QStringLiteral("Medic_AutoComputeChargesOP"), Medic_AutoComputeChargesOP);
}

}  // namespace database::procedures
