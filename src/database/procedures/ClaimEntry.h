// The rules for a claim's doctor and diagnosis rows, shared by the claim entry procedures and the claim store.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <optional>

namespace db { class Connection; }

namespace database::claimentry {

/// One doctor of a claim as a writer hands it over. A claim holds one row per doctor
/// (`tbMedDoctors`, key IDNum + DocCode); its type ("P", "S2", "OB" …) and order are attributes.
struct DoctorRow {
    QString code;            // trimmed by the writer rule; an empty code writes nothing
    QString type;            // kind letters, with a rank from the second doctor of a kind ("S2")
    bool rankKnown = false;  // the writer knows the doctor's place in its kind ("S" then means first)
    int order = 0;
    QString services;
    QDate datePerformed;     // null = no date
    Money actualPF, philHealthPF, patientPF;
    // written only when set (the claim store's own columns)
    std::optional<QString> name, phicNumber, tinNumber;
    std::optional<QDate> surgeonOperationDate;
};

/// The letters of a doctor type without its rank ("S2" gives "S", "OB" gives "OB").
QString doctorKind(const QString& type);
/// The rank of a doctor type (1 without a digit: "S" 1, "S2" 2).
int doctorRank(const QString& type);

/// Writes one doctor of a claim: updates the claim's row of that doctor or adds it; the later write
/// wins. From a writer that knows only the kind, a type without rank keeps the rank the row already
/// has in that kind, so that "S" does not undo the "S2" another writer gave. Payment columns are
/// never touched.
void saveDoctor(db::Connection& c, const QString& idNum, const DoctorRow& row);
/// The claim's row of a doctor, if any: its type ("" when none).
std::optional<QString> doctorType(db::Connection& c, const QString& idNum, const QString& code);
/// Removes the claim's row of a doctor.
void deleteDoctor(db::Connection& c, const QString& idNum, const QString& code);

/// The columns of one diagnosis row (`tbMedDiagnosis`, key IDNum + DiagID) that a writer sets;
/// an unset column keeps its stored value.
struct DiagnosisColumns {
    std::optional<QString> diagnosis, icdCode, rvsCode, relatedOperation, dateOfOperation, laterality;
};

/// Writes the given columns of diagnosis row `diagId`, adding the row when needed. A row left with
/// every column empty is removed, so blank grid rows never become diagnoses.
void saveDiagnosis(db::Connection& c, const QString& idNum, int diagId, const DiagnosisColumns& columns);

}  // namespace database::claimentry
