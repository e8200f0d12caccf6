// The computation screens: an admission or a visit opened and priced (all case rates, the dated schedule,
// the first schedule), its computation saved, the case-rate search, and the slashing screen's item list.
#pragma once

#include "BenchKit.h"

namespace bench {

/// Discharged admissions spread over the hospital, in turn.
QString nextAdmission();

/// The in-patient screen and its admissions, or the out-patient screen and its visits.
struct ComputationKind {
    QString screen;
    QString (*next)();
    QString patients;
    QString bill;
    bool firstSchedule = false;  // no credit memo, no audit line of the save
};
extern const ComputationKind kInPatient, kOutPatient, kDatedInPatient, kDatedOutPatient, kFirstOutPatient,
    kFirstInPatient;

Timed programComputation(const ComputationKind& kind);
Timed floorComputation(const ComputationKind& kind);
Timed programDatedComputation(const ComputationKind& kind);
Timed floorDatedComputation(const ComputationKind& kind);
Timed programFirstComputation();
Timed floorFirstComputation();
Timed programFirstVisitComputation();
Timed floorFirstVisitComputation();

Timed programComputationSave(const ComputationKind& kind);
Timed programDatedComputationSave();
Timed floorComputationSave(const ComputationKind& kind);

/// The first 100 case rates (an empty text), or a search of the descriptions.
Timed programCaseRateSearch(const QString& text);
Timed floorCaseRateSearch(const QString& text);

Timed programSlashingList();
Timed floorSlashingList();

}  // namespace bench
