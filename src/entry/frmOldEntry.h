// The old-format claim entry screen ("Medicare Data Entry", four tabs) for confinements and visits
// admitted before the forms date. Its grids, placement tables, split rules, look-ups and save are the
// entry family's shared ones under the options EntryOptions::oldFormat() (docs/entry.md).
#pragma once

#include "EntryControls.h"
#include "EntryForm.h"
#include "EntryScreen.h"

#include <QDateTime>
#include <array>

/// Claim Form 2 data of one confinement or visit admitted before the forms date. The main window sets
/// `IdNum` (the program-wide current claim key) and shows the screen modally; loading fills it from the
/// claim store, or from the hospital's admission or visit when the store does not know the claim.
class frmOldEntry : public entryfields::EntryScreen,
                    protected entryfields::ClaimEntryControls<10, QPlainTextEdit>,
                    public entryfields::HeaderCodes<frmOldEntry> {
    Q_OBJECT
    Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
    friend class entryfields::HeaderCodes<frmOldEntry>;

public:
    explicit frmOldEntry(QWidget* parent = nullptr);

    QString IdNum() const;
    void setIdNum(const QString& v);
    void loadScreen() override;

    /// The options of this screen for the installation's client (read at each use: the client is a setting).
    static entry::EntryOptions options() { return entry::EntryOptions::oldFormat(); }

    // ---- the handlers the tests drive (their controls run them too)
    void UpDownAge_DownClick();
    void UpDownAge_UpClick();
    void geCharges_CellChanged();

private:
    // ---- the commands (their buttons run them)
    void cmdSave_Click();
    void cmdPrintClaim_Click();
    void cmdPrint_Click();
    void cmdUpdateMedicare_Click();

    // ---- loading
    void LoadInfo(const QString& idNum);
    QString GetCaseType();
    void GetRVSInfo(bool found);
    void GetPatientHistory();
    bool GetDiagnosis(const QString& idNum);
    QString GetFooterRemarks(const QString& idNum);
    void LoadAdmMedicareType();
    void Medic_GetTransmittalCategory(const QString& idNum, const QString& memberType);
    void LoadDoctorInfo();

    // ---- save and print
    entry::EntryValues formValues() const override;
    void Command3_Click();

    // ---- handlers
    void chkFiled_Click();
    void cmbType_Click();
    void stMed_Click();
    void optRel_Click();
    void cmdCharges_Click();
    void geDoctors_CellKeyPress(int keyAscii);
    void cmdOrder_Click();
    void cmdServicesEntry_Click();
    void cmdMedDiag_Click();
    void Command1_Click();
    void cmdHelp_Click();
    void txtMemNumber_Enter();
    void txtEmplrNumber_Enter();
    void txtMember3_Enter();
    void txtMember6_Enter();
    void txtMedCode_Enter();
    void txtPatInfo5_Enter();
    void cmdFindZip_Click();

    // ---- screen state
    bool SkipTabFocus = true;
    bool ReturnToEmployerNumber = false;
    bool ReturnToEmployerName = false;
    bool DiagnosisTextHasCodes = false;
    QString StoredIsPTB;

    // ---- the patient frame
    QGroupBox* fraPatSex;

    // ---- the tabs
    // tab 1: member and employer
    QLabel* lblMember0;
    QGroupBox* Frame1;  // "Update Admitting Medicare Type"
    // tab 2: diagnosis
    QGroupBox* fraDx;
    QGroupBox* fraAdmDx;
    // tab 3: charges
    // tab 4: doctors

    // ---- below the tabs

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool entersMoveOnAt(const QWidget* w) const override { return entersMoveOn(w); }
    // ---- what the shared save and print take from this screen (frmOldEntrySave.cpp)
    SaveControls saveControls() const override { return {lblStatus, cmbType}; }
    entry::EntryOptions saveOptions() const override { return options(); }
    /// Every "Date Performed" the save reads is a date or empty, before anything is written.
    bool passesChecks(entry::Command command) override;
    /// The pickers as the hand-over leaves them: the admission picker takes the admission time (and,
    /// for one client, the discharge picker the discharge time).
    void handOver(const entry::EntryOptions& options) override { handOverStay(options); }
    void printForm2(const entry::EntryForm& form) override;

private:
    void buildHeader(QWidget* top);
    /// The doctors grid as designed: P, S, A × 5, the "Medicare" share.
    void setUpDoctorsGrid();
    void buildTabs();
    void buildBottom(QWidget* bottom);
    void connectHandlers();
    void resetControls();
    void moveTabFocus();
    void loadStoredClaim(bool inPatient);
    void loadNewClaim(bool inPatient);
    void fillListedDoctors(bool inPatient);
};
