// frmMedComputationOPACR: the out-patient computation of the all-case-rates period ("Automatic Computation
// (Out-Patient)").
#pragma once

#include "frmMedComputationACR.h"

/// One out-patient visit's case-rate computation: the in-patient screen's rules on the visit's
/// charges (Drugs, Xray/Lab/Others, O.R.: no room-and-board row), the first and second case rates
/// distributed together, the 45-day allowance (90 for a hemodialysis visit) and the visit's one save
/// path. Everything the two screens share lives once, in frmMedComputationACR and the computation core.
class frmMedComputationOPACR : public frmMedComputationACR {
    Q_OBJECT
public:
    explicit frmMedComputationOPACR(QWidget* parent = nullptr) : frmMedComputationACR(true, parent) {}
};
