// frmMedComputationOPNew: the out-patient computation of the dated rate schedule ("Automatic Computation
// (Out-Patient)").
#pragma once

#include "DatedRateCore.h"
#include "frmMedComputationNew.h"

#include <optional>

/// One out-patient visit's benefit under the dated rate schedule: the in-patient screen
/// (frmMedComputationNew) with the visit's options (FormOptions::datedRatesOutPatient): the grid without
/// room and board or Refund, no days, operation size or package box, the visit's limits, fees and
/// doctor-type menu, the save through the claims library; and the notices of the patient's earlier
/// confinements, placed again at every resize. The commands are the in-patient screen's, wired once there.
/// A screen of another period for the visit derives from this one with its own options and overrides
/// the notices (CheckOtherConfinement, GetDaysDiffer, LoadBenefitsList, layOutNotices) where they differ.
class frmMedComputationOPNew : public frmMedComputationNew {
    Q_OBJECT
public:
    explicit frmMedComputationOPNew(QWidget* parent = nullptr);

    /// Another computed visit of the patient in the visit's year or within 90 days.
    Q_INVOKABLE virtual bool CheckOtherConfinement();
    /// Days since the patient's latest earlier visit (0 without one).
    Q_INVOKABLE virtual int GetDaysDiffer();
    /// The notices of earlier confinements and the window's height for them, laid out again at every
    /// resize and at the first showing (their reads are the opening's, made at its first layout).
    virtual void layOutNotices();
    /// The layout the notices last chose (twips); nullopt: the designed layout.
    const std::optional<computation::dated::NoticeLayout>& noticeLayout() const { return noticeLayout_; }

protected:
    /// The screen of another period for the visit, with that period's options.
    frmMedComputationOPNew(computation::FormOptions options, QWidget* parent);
    /// The patient's earlier visits into the benefits list (shown by Details).
    virtual void LoadBenefitsList();
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    std::optional<computation::dated::NoticeLayout> noticeLayout_;
    bool layingOut_ = false;
    /// The notices as the opening read them; none until its first layout.
};
