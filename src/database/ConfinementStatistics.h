// The statistics of a period's in-patient confinements, as the mandatory monthly report and its
// statistics procedures count them.
//
// The statistics count the in-patient confinements discharged in the period (Patient_Data.tbPatient):
// one with a claim row (tbMedPatient) counts under PHIC, the others under NONPHIC. A confinement's
// diagnosis is its first claim diagnosis (tbMedDiagnosis, lowest DiagID: the text, else the ICD code);
// its procedures are the RVS codes of its claim diagnoses. Each confinement counts once per item.
#pragma once

#include "Recordset.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace database::statistics {

/// One confinement of the period as the statistics see it.
struct Confinement {
    bool claim = false;      // has a claim row: counted under PHIC
    bool expired = false;    // the admission's condition code '4'
    QString diagnosis;       // the first claim diagnosis
    QStringList rvs;         // RVS codes of its claim diagnoses
    QStringList operations;  // the operation of each RVS code (its text, else the code)
};

/// The confinements discharged from `start` through the day of `end`, with their diagnoses: two
/// statements, however many sections are then counted from them.
QList<Confinement> dischargedBetween(db::Connection& c, const QDateTime& start, const QDateTime& end,
                                     const QString& caller);

/// The sections of the mandatory report counted from a period's confinements, each with the columns of
/// its procedure: the item's column, PHIC and NONPHIC.
enum class Section {
    Causes,         // the ten most frequent diagnoses: ICDDiagnosis
    Surgical,       // the ten most frequent operations: SurgicalDesc
    Mortality,      // the diagnoses of the deaths, five at most: ICDDiagnosis
    Sterilization,  // bilateral tubal ligations and vasectomies: Description
    Obstetrical,    // all deliveries and the caesarean ones: Description
    Caesarean       // the diagnoses of the caesarean cases, five at most: Description
};
db::Recordset count(const QList<Confinement>& confinements, Section section);

}  // namespace database::statistics
