// The rules for a claim's doctor and diagnosis rows, shared by the claim entry procedures and the claim store.
#pragma once

#include "Money.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Connection;
}

namespace database::claimentry {

/// One doctor of a claim as a writer hands it over. A claim holds one row per doctor
/// (`tbMedDoctors`, key IDNum + DocCode); its type ("P", "S2", "OB" …) and order are attributes.
struct DoctorRow {
    QString code;            // trimmed by the writer rule; an empty code writes nothing
    QString type;            // kind letters, with a rank from the second doctor of a kind ("S2")
    bool rankKnown = false;  // the writer knows the doctor's place in its kind ("S" then means first)
    int order = 0;
    QString services;
    QDate datePerformed;  // null = no date
    Money actualPF, philHealthPF, patientPF;
    // written only when set (the claim store's own columns)
    std::optional<QString> name, phicNumber, tinNumber;
    std::optional<QDate> surgeonOperationDate;
};

/// The letters of a doctor type without its rank ("S2" gives "S", "OB" gives "OB").
QString doctorKind(const QString& type);
/// The rank of a doctor type (1 without a digit: "S" 1, "S2" 2).
int doctorRank(const QString& type);
/// The specialization word the entry screens show for a doctor type, from its kind ("S" and "S2"
/// give "Surgeon", "PD3" "Pediatrician"); the empty text for a type of no kind of the list.
QString specializationOfType(const QString& type);
/// The doctor type written for a specialization word, compared exactly ("Surgeon" gives "S"); "P"
/// for any other text, the empty text included. The two are each other's inverse on the seven words.
QString typeOfSpecialization(const QString& specialization);

/// Writes one doctor of a claim: updates the claim's row of that doctor or adds it; the later write
/// wins. From a writer that knows only the kind, a type without rank keeps the rank the row already
/// has in that kind, so that "S" does not undo the "S2" another writer gave (only then is the row
/// read first). Payment columns are never touched.
void saveDoctor(db::Connection& c, const QString& idNum, const DoctorRow& row);
/// The claim's doctor rows in one read: each doctor's code (trimmed) and its type ("" when none).
QHash<QString, QString> doctorTypes(db::Connection& c, const QString& idNum);
/// Removes the claim's rows of these doctors in one statement; nothing for no code.
void deleteDoctors(db::Connection& c, const QString& idNum, const QStringList& codes);
/// The doctor master's name, accreditation number and tax number of these doctors, by code, in one
/// read: what a claim's row of the doctor answers for the ones it does not hold itself.
QHash<QString, QStringList> doctorMasterDetails(db::Connection& c, const QStringList& codes);

/// The columns of one diagnosis row (`tbMedDiagnosis`, key IDNum + DiagID) that a writer sets;
/// an unset column keeps its stored value.
struct DiagnosisColumns {
    std::optional<QString> diagnosis, icdCode, rvsCode, relatedOperation, dateOfOperation, laterality;
};

/// Writes the given columns of diagnosis row `diagId`, adding the row when needed. A row left with
/// every column empty is removed, so blank grid rows never become diagnoses.
void saveDiagnosis(db::Connection& c, const QString& idNum, int diagId, const DiagnosisColumns& columns);

/// A diagnosis line of a writer that holds the claim's whole list of texts and codes (the claim store).
struct DiagnosisText {
    int diagId = 0;
    QString diagnosis, icdCode;
};
/// Writes the text and ICD-10 code of every diagnosis of the claim at once: the claim's diagnoses are
/// then exactly the non-blank lines (each at its id, its row added when needed). Every other row of
/// the claim loses its text and code and is removed unless another writer's column (RVS code,
/// related operation, date of operation, laterality) still holds something; those columns stay.
/// Reads the claim's rows once, then at most one removal, one emptying and one write a line.
/// Answers the ids of the claim's rows that hold another writer's columns.
QSet<int> saveDiagnosisTexts(db::Connection& c, const QString& idNum, const QList<DiagnosisText>& lines);
}  // namespace database::claimentry
