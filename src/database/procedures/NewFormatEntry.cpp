// Procedures of the entry screens before the all-case-rates period (new and old format): their own
// record of diagnosis rows 6 to 20, of the physicians past the claim store's two and of the
// cardiologists, each addressed by its row of the screen's fixed doctors grid.
// Tables: Medicare.tbMedDiagnosis, Medicare.tbMedDoctors (rules in ClaimEntry.h).
#include "ClaimEntry.h"
#include "Connection.h"
#include "Errors.h"
#include "Formats.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using namespace database::claimentry;

// Diagnosis rows 6 to 20 of the claim: key, the texts of rows 6 to 15, their ICD-10 codes, the texts
// of rows 16 to 20, their codes. Only the text and the code of a row are written.
db::Recordset Medic_SaveDiagnosis(db::Connection& c, const db::ProcArgs& a) {
    const QString key = a.text(0).trimmed();
    for (int r = 6; r <= 20; ++r) {
        const int text = r <= 15 ? r - 5 : 20 + (r - 15), code = r <= 15 ? 10 + (r - 5) : 25 + (r - 15);
        DiagnosisColumns row;
        row.diagnosis = a.text(text);
        row.icdCode = a.text(code);
        saveDiagnosis(c, key, r, row);
    }
    return db::noRows();
}

// The doctor of one grid row, of a type given by the row: key, code, services, date performed (no
// date, or the empty dates 01/01/1900 and 12/30/1899), actual, PhilHealth and patient fees, grid row.
// The row holds the claim's one doctor of that type: another doctor of the type leaves the claim (an
// emptied row too). A row the type table does not name is refused.
db::Recordset saveRowDoctor(db::Connection& c, const db::ProcArgs& a, const QHash<int, QString>& types,
                            const char* procedure) {
    const int gridRow = a.integer(7);
    const auto type = types.constFind(gridRow);
    if (type == types.constEnd())
        throw AppError(
            QStringLiteral("%1: no doctor is saved from grid row %2.").arg(QLatin1String(procedure)).arg(gridRow));
    DoctorRow row;
    row.code = a.text(1);
    row.services = a.text(2);
    const QDate date = a.dateTime(3).date();
    row.datePerformed = date.isValid() && date > dates::emptyDay() ? date : QDate();
    row.actualPF = a.money(4);
    row.philHealthPF = a.money(5);
    row.patientPF = a.money(6);
    row.type = *type;
    row.rankKnown = true;
    row.order = doctorRank(*type);
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocType = ? AND DocCode <> ?"),
              {a.text(0).trimmed(), *type, row.code.trimmed()}, QLatin1String(procedure));
    saveDoctor(c, a.text(0), row);
    return db::noRows();
}

// Physicians 3 and 4: rows 9 and 13 of the new format's grid, rows 7 and 10 of the old format's.
db::Recordset Medic_SavePhysicianInfo(db::Connection& c, const db::ProcArgs& a) {
    static const QHash<int, QString> types{
        {9, QStringLiteral("P3")}, {13, QStringLiteral("P4")}, {7, QStringLiteral("P3")}, {10, QStringLiteral("P4")}};
    return saveRowDoctor(c, a, types, "Medic_SavePhysicianInfo");
}

// Cardiologists 1 to 4: rows 3, 7, 11 and 15.
db::Recordset Medic_SaveCardiologistInfo(db::Connection& c, const db::ProcArgs& a) {
    static const QHash<int, QString> types{
        {3, QStringLiteral("C")}, {7, QStringLiteral("C2")}, {11, QStringLiteral("C3")}, {15, QStringLiteral("C4")}};
    return saveRowDoctor(c, a, types, "Medic_SaveCardiologistInfo");
}

}  // namespace

void registerNewFormatEntry(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_SaveDiagnosis"), Medic_SaveDiagnosis);
    r.add(QStringLiteral("Medic_SavePhysicianInfo"), Medic_SavePhysicianInfo);
    r.add(QStringLiteral("Medic_SaveCardiologistInfo"), Medic_SaveCardiologistInfo);
}

}  // namespace database::procedures
