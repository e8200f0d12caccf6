// frmMedComputation: the in-patient computation of the first schedule ("Automatic Computation
// (In-Patient)"), for claims admitted before 04/05/2009.
#pragma once

#include "ComputationScreenParts.h"
#include "FirstScheduleCore.h"
#include "frmMedComputationNew.h"

#include <memory>
#include <optional>

/// One confinement's benefit under the first schedule: the dated-rate screen's layout, grid, doctors and
/// order of opening with the first schedule's limits (the rate library by member type, case D's own row,
/// the O.R. fixed amounts and RUV bands), its RVS lists, fee rules and doctor-type menu; its save through
/// the computation form (FormOptions::firstScheduleInPatient), its prints, slashing and side commands.
class frmMedComputation : public frmMedComputationNew, public computation::screen::SlashingControls {
    Q_OBJECT
public:
    explicit frmMedComputation(QWidget* parent = nullptr);

    void loadScreen() override;

    /// How a save ended: written, refused by a check (its message shown), or failed (nothing written).
    enum class SaveResult { Saved, Refused, Failed };
    /// The save: the amounts checked, the form's checks, then its rows in one transaction.
    SaveResult save();
    Q_INVOKABLE bool cmdSave_Click() { return save() == SaveResult::Saved; }

    /// The first cell of the computation grid (rows 1 to 4, columns 1 to 3) or of a doctor's line
    /// (Actual, Medicare) that holds no amount, as the message names it; nothing when every cell reads.
    std::optional<QString> unreadableAmount() const;

    /// More than one admission of the patient in the admission's year.
    Q_INVOKABLE bool CheckOtherConfinement();
    /// Days from the patient's latest earlier discharge to this admission (0 without one).
    Q_INVOKABLE int GetDaysDiffer();
    /// The previous-confinement notices, decided again at every resize.
    void layOutConfinementNotices();

    // the commands
    void cmdCharges_Click();
    void cmdMedItems_Click();
    void cmdPrint34_Click();
    void cmdTentative_Click();
    void cmdDistribute_Click();
    void cmdSlashing_Click();

    QWidget* Picture1 = nullptr;  // previous confinement within 90 days
    QWidget* Picture2 = nullptr;  // previous confinement in another hospital
    QPushButton* cmdlist = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    /// The screen's values into the computation form.
    void bindValues();
    /// The grid's amounts by charge kind.
    std::array<computation::CategoryAmounts, 4> gridAmounts() const;
    void openByKey(const QString& screen);
};
