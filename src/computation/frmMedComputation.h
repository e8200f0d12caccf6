// frmMedComputation: the in-patient computation of the first schedule ("Automatic Computation
// (In-Patient)"), for claims admitted before 04/05/2009.
#pragma once

#include "FirstScheduleCore.h"
#include "frmMedComputationNew.h"

#include <optional>

/// One confinement's benefit under the first schedule: the dated-rate screen's layout, grid, doctors,
/// commands and order of opening with the first schedule's limits (the rate library by member type,
/// case D's own row, the O.R. fixed amounts and RUV bands), its RVS lists, fee rules and doctor-type
/// menu; its save through the shared save run with the computation form's first-schedule options
/// (FormOptions::firstScheduleInPatient), and its previous-confinement notices.
class frmMedComputation : public frmMedComputationNew {
    Q_OBJECT
public:
    explicit frmMedComputation(QWidget* parent = nullptr);

    void loadScreen() override;

    /// The first cell of the computation grid (rows 1 to 4, columns 1 to 3) or of a doctor's line
    /// (Actual, Medicare) that holds no amount, as the message names it; nothing when every cell reads.
    std::optional<QString> unreadableAmount() const;

    /// More than one admission of the patient in the admission's year.
    Q_INVOKABLE bool CheckOtherConfinement();
    /// Days from the patient's latest earlier discharge to this admission (0 without one).
    Q_INVOKABLE int GetDaysDiffer();
    /// The previous-confinement notices and the window's height for them, read and laid out again at
    /// every resize.
    void layOutConfinementNotices();
    /// The window's outer height (twips) the notices last chose; 0 before the first showing.
    int noticeHeight() const { return noticeHeight_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    /// The dated screen's values with the grid's own insurer's total, and no cataract.
    void bindValues() override;
    /// Every amount reads: one that does not stops the save before anything is written.
    bool readyToSave() override;

private:
    int noticeHeight_ = 0;
};
