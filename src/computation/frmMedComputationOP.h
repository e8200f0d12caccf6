// frmMedComputationOP: the out-patient computation of the first schedule ("Automatic Computation
// (Out-Patient)"), for visits registered before 04/05/2009.
#pragma once

#include "FirstScheduleCore.h"
#include "frmMedComputationOPNew.h"

/// One visit's benefit under the first schedule: the dated visit's screen (its grid, doctors, commands
/// and order of opening) with the first schedule's limits (the rate library by member type, case D's
/// own row, the O.R. fixed amount of the case number, never the RUV), its fee rules, its default case
/// type, the Slashing button waiting for a case type, the other hospital's notice alone, and its save
/// through the shared save run with FormOptions::firstScheduleOutPatient.
class frmMedComputationOP : public frmMedComputationOPNew {
    Q_OBJECT
public:
    explicit frmMedComputationOP(QWidget* parent = nullptr);

    void loadScreen() override;
    void LoadTempAmounts(bool roomOnly) override;
    void ComputeRVUProfessionalFees() override;
    /// The other hospital's notice and the window's height for it (8520 or 9100 twips), read again at
    /// every layout.
    void layOutNotices() override;
    /// The layout the notice last chose.
    const computation::first::VisitLayout& visitLayout() const { return layout_; }

protected:
    /// Case A only when the visit's charges did not load (not for XEB); Slashing waits for a case type.
    void chooseDefaultCaseType() override;
    /// Every amount reads: one that does not stops the save before anything is written.
    bool readyToSave() override;

private:
    computation::first::VisitLayout layout_ = computation::first::visitLayout(false);
    bool laidOut_ = false;  // the window took the layout's height
};
