// frmMedComputationNew: the in-patient computation of the dated rate schedule ("Automatic Computation
// (In-Patient)"; for RAVO's emergency visit "Automatic Computation (ER-Patient)").
#pragma once

#include "ComputationCommands.h"
#include "ComputationForm.h"
#include "ComputationScreenParts.h"
#include "DatedRateCore.h"
#include "DoctorGrid.h"
#include "OpeningChecks.h"
#include "Packages.h"
#include "Recordset.h"
#include "ScreenHost.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class GridEntry;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class UpDown;

/// One confinement's benefit under the dated rate schedule: the limits of the case type, member type,
/// days and date capped at the actual charges, the grid's edits and re-capping, the doctors' fees of
/// the operation's relative value units and the doctor-type menu. The rules are the computation core's
/// (CaseRateCore, DatedRateCore); the screen shows them and runs them in the system's order.
class frmMedComputationNew : public ui::Screen, public computation::screen::SlashingControls {
    Q_OBJECT
    Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
    Q_PROPERTY(bool SavedEntry READ SavedEntry)
public:
    explicit frmMedComputationNew(QWidget* parent = nullptr);

    QString IdNum() const { return idNum_; }
    void setIdNum(const QString& v) { idNum_ = v; }
    bool SavedEntry() const { return savedEntry_; }

    void loadScreen() override;
    /// The activation: the 45-day warnings, the bill date's late flag, the automatic RUV, the memo's late flag.
    void activate();

    // ---- what the tests read and run of the computation (the commands are its buttons' and keys')
    /// The closed-bill check: false (with the reminder) when the bill closed before the filing period,
    /// or when the claim has no billing row.
    Q_INVOKABLE bool ComputeOK();
    /// The letter of the chosen case type ("O", "I", "C", "D"), "" when none is chosen.
    Q_INVOKABLE QString GetCase() const;
    /// The limits of the schedule into the grid (room and board alone when `roomOnly`).
    Q_INVOKABLE virtual void LoadTempAmounts(bool roomOnly);
    /// The recalculation of the grid after any change.
    Q_INVOKABLE virtual void RecomputeGrid();
    /// Leaving the grid: drugs and others re-capped.
    Q_INVOKABLE virtual void LoadMedAmount();
    /// After slashing: drugs and others capped at the rate and the Actual.
    Q_INVOKABLE virtual void LoadTypeFixedAmount();
    /// Drugs, others and O.R. moved entirely to the patient.
    Q_INVOKABLE virtual void ClearMedicareAmounts();
    /// The package of that id made the lists' current entry (the grid is not touched).
    Q_INVOKABLE void LoadPackageByID(const QString& packageId);
    /// The surgeons' and anesthesiologists' Medicare fees of the units in lblRUV.
    Q_INVOKABLE virtual void ComputeRVUProfessionalFees();

protected:
    /// The first activation, once the host has shown the screen after its load and layout.
    void shownByHost() override;
    // ---- what the screen does and shows (the screens of other periods and patient kinds reach it)
    /// The older schedule's case letter of the claim ("A" to "D"), "" without one.
    Q_INVOKABLE QString CaseType(const QString& key);
    /// Compensable items of the current user exist for the claim.
    Q_INVOKABLE bool CheckCompensable();
    /// The saved computation into the grid, the RUV and the RVS.
    Q_INVOKABLE void LoadTempActualAmount();
    Q_INVOKABLE void InitGridDoctor();
    /// The claim's RVS code and units into the labels; false without them.
    Q_INVOKABLE bool LoadAutomaticRUV(const QString& key);

    // packages, credit memo and the allocation hand-offs
    /// The offered packages into the five parallel lists.
    Q_INVOKABLE void LoadPackageList();
    /// The chosen package's hospital share split over the four rows in proportion to the Actual HB.
    Q_INVOKABLE void ApplyPackageAmount();
    /// The claim's saved insurer amounts and its slashed actual amounts into the grid.
    Q_INVOKABLE void LoadSavedMedicareAmounts(const QString& key);
    /// The statement of account's insurer share split over drugs, others and O.R.
    Q_INVOKABLE void LoadSOAPhicAmount();
    /// The claim's compensable items carry a stored distribution.
    Q_INVOKABLE bool CheckisDistribute();
    /// The Save command: the schedule's own amount check, then the shared save run; its outcome
    /// (what Distribute and Part 3 and 4 do after it: distributesAfter, printsAfter).
    computation::screen::SaveOutcome save();

    // the commands of the save, slashing and prints
    void cmdDistribute_Click();
    void cmdSlashing_Click();
    void cmdTentative_Click();
    void cmdPrint34_Click();

    // controls, in reading order
    std::array<QLabel*, 6> lblPatInfo{};
    std::array<QLabel*, 6> lblPatCaption{};  // the captions beside them
    QGroupBox* Frame2 = nullptr;
    GridEntry* geCompute = nullptr;
    QGroupBox* Frame3 = nullptr;
    GridEntry* geDoctor = nullptr;
    QGroupBox* fraDocSpec = nullptr;
    QLabel* lblDocSpec = nullptr;
    QPushButton* cmdRUV = nullptr;
    QPushButton* cmdAdd = nullptr;
    QLabel* lblRVS = nullptr;
    QLabel* lblRUV = nullptr;
    QLabel* lblAmt = nullptr;
    QRadioButton* optOrdinary = nullptr;
    QRadioButton* optIntensive = nullptr;
    QRadioButton* optCatastrophic = nullptr;
    QRadioButton* optD = nullptr;
    QLineEdit* txtDays = nullptr;
    ::UpDown* UpDown = nullptr;  // the days' up-down control
    QComboBox* cmbType = nullptr;
    QComboBox* cmbPackage = nullptr;          // the package names, shown
    QComboBox* cmbPackageID = nullptr;        // hidden, parallel: the package ids ("1" none)
    QComboBox* cmbPackageSlashing = nullptr;  // hidden, parallel: "True"/"False", slashing allowed
    /// The offered packages' hospital shares, parallel to the package lists, and the current package's.
    QVector<Money> packageShares_;
    Money packageAmount_;
    QComboBox* cmbzbenefit = nullptr;  // hidden, parallel: "True"/"False", a Z-benefit
    QLineEdit* lblCaseRates = nullptr;
    QLineEdit* lblZBenefits = nullptr;
    std::array<QRadioButton*, 2> optCataract{};
    QPushButton* cmdManual = nullptr;
    std::array<QRadioButton*, 2> optPTB{};  // 0 "No", 1 "Yes"
    QGroupBox* Frame4 = nullptr;
    QGroupBox* fraOperation = nullptr;
    QRadioButton* optMinor = nullptr;
    QRadioButton* optMedium = nullptr;
    QRadioButton* optMajor = nullptr;
    QGroupBox* Frame5 = nullptr;
    QRadioButton* optFP = nullptr;
    QRadioButton* optMR = nullptr;
    QCheckBox* chkCM = nullptr;
    QGroupBox* fraCM = nullptr;
    QLineEdit* txtCM = nullptr;
    QCheckBox* chkMaximize = nullptr;
    QCheckBox* chkLate = nullptr;
    QCheckBox* chkRecompute = nullptr;
    QCheckBox* chkPackage = nullptr;
    QPushButton* cmdTentative = nullptr;
    QPushButton* cmdSlashing = nullptr;
    QPushButton* cmdDistribute = nullptr;
    QPushButton* cmdRecompute = nullptr;
    QPushButton* cmdCalc = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint34 = nullptr;
    QPushButton* cmdCharges = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdMedItems = nullptr;
    QPushButton* cmdDx = nullptr;
    QPushButton* cmdOP = nullptr;
    QGroupBox* Frame1 = nullptr;
    QMenu* mnuDoctors = nullptr;
    // the Edit menu of the dated admission's screen: each item enabled exactly while its command is
    QMenu* mnuEdit = nullptr;
    QAction* mnuSave = nullptr;      // F2
    QAction* mnuSlashing = nullptr;  // F4
    QAction* mnuExit = nullptr;      // F3
    QAction* mnuPart34 = nullptr;    // F1
    // the confinement-history panels (the in-patient screen never shows the notices)
    QWidget* Picture1 = nullptr;
    QPushButton* cmdDetails = nullptr;
    QWidget* Picture2 = nullptr;
    QPushButton* cmdlist = nullptr;
    QGroupBox* fraBenefitsLeft = nullptr;
    GridEntry* grdBenefits = nullptr;
    QPushButton* cmdBenefitsExit = nullptr;

    /// The doctor-type entry of that name on the current row (the menu's handler).
    void chooseDoctorType(const QString& entry);

    /// The screen of another schedule (frmMedComputation: the first schedule) with that schedule's options.
    frmMedComputationNew(computation::FormOptions options, QWidget* parent);
    /// The slashing screens' name of this screen: its schedule's admission or visit screen.
    computation::ComputationScreen slashingScreen() const override;
    /// The screen's values into the computation form.
    virtual void bindValues();
    /// What the save asks before the shared save run: false (with the message shown) stops it as failed.
    /// The dated admission: every category amount converts (categoryAmountsConvert).
    virtual bool readyToSave();
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // what the screens of other periods and patient kinds reach (frmMedComputation, frmMedComputationOPNew)
    /// The first schedule's screen (claims admitted before 04/05/2009).
    bool firstSchedule() const;
    /// The out-patient visit's screen (frmMedComputationOPNew and its subclasses).
    bool visit() const;
    /// The first schedule's in-patient screen (frmMedComputation).
    bool firstScheduleAdmission() const;
    /// A saved computation of another case type is shown unasked once per opening (the visit, the first
    /// schedule); the dated admission's screen shows it so again after each showing of the saved amounts.
    bool savedShownOncePerOpening() const;
    /// The doctor-type menu of the schedule.
    const computation::dated::DoctorTypeMenu& doctorTypes() const;
    QWidget* buildHeader();
    QWidget* buildHistory();
    // packages and credit memo
    void cmbPackage_Click();
    void setPackagePosition(int position);
    void packageButtons();
    void chkCM_Toggled(bool ticked);
    void cmdManual_Click();
    void cmdRecompute_Click();
    QWidget* buildOptions();
    QWidget* buildDoctors();
    QWidget* buildCommands();
    QMenuBar* buildEditMenu();
    void connectHandlers();
    void setUpComputeGrid();
    /// The computation grid's headings: the visit's and the first schedule's have no Refund column.
    QString computeHeaderFormat() const;
    void resetState();
    void loadPatient();
    void setDays(const QDate& admitted, const QDate& until);
    void loadActualCharges();
    /// The Actual column of the category rows from the claim's slashed amounts (GetTempActualTotal by kind).
    void refreshActualColumn();
    /// The room a visit's Parts III and IV report ("OPD"); "" for an admission.
    QString visitRoom() const { return visit() ? QStringLiteral("OPD") : QString(); }
    void loadCaseType();
    void loadDoctors();
    void loadClaimFlags();
    void caseTypeOption_Click(QRadioButton* option);
    /// The saved computation shown or the case type's limits computed (a screen of another period may
    /// add to it).
    virtual void AskComputeUnderCaseType(bool roomOnly);
    /// The opening's default case type (A, except for XEB), before the saved one.
    virtual void chooseDefaultCaseType();
    void txtDays_Change();
    void operationSize_Click(QRadioButton* option);
    void optCataract_Click();
    void optFP_Click();
    void optPTB_Click();
    /// Checks an option as a user's click would, running its handler when the choice changes.
    void choose(QRadioButton* option);
    /// The chosen case type of the options, nullptr when none.
    const computation::dated::CaseType* chosenCaseType() const;
    /// The schedule for the chosen case type (O when none), the claim's member type and the date of the rates.
    computation::dated::ScheduleRates schedule();
    /// The claim's member type (mdlMembers::GetPatientMemberType of the shown key).
    int memberType();
    /// The rates of a schedule as `load` reads them; `keys` names the schedule and every input they are
    /// read by. While the opening runs, a load of the same keys as the last answers that one again
    /// (the shared rate holders still hold what it loaded).
    computation::dated::ScheduleRates pricedSchedule(const QString& keys,
                                                     const std::function<computation::dated::ScheduleRates()>& load);
    /// The peso amount of relative value units by `procedure` (Medic_GetRVUPts, Medic_GetNewRVUPts).
    Money unitsAmount(const QString& procedure, const QString& caption);
    /// Whether the claim has a saved computation (loaded into the claims library's record).
    bool savedComputationLoaded();
    /// Whether the shown claim's computation is posted to billing, and whether it is marked filed late
    /// (LateSubmission); the opening answers both from its filing checks.
    bool computationInBilling();
    bool lateSubmission();
    /// The patient's confinement days of this year, of the overseas workers' fund or of PhilHealth.
    int yearConfinementDays(bool owwa);
    bool patientShares() const;
    QString shownKey() const;
    bool emergencyVisit() const;
    // the doctors
    /// The doctors' grid with its specialization panel, as the computation screens share its handlers.
    computation::screen::DoctorGrid doctors() const;
    void geDoctor_Enter();
    void geDoctor_LookUp();
    void geDoctor_RightClick();
    /// FARNEB: the doctor's base fee into the row's hidden column and the Actual made the Medicare share
    /// plus that fee (two decimals).
    void addBaseFee(int row, Money base);
    int lastDoctorRow() const;
    void setRUV(const QString& caption);
    void cmdRUV_Click();
    void lblRVS_DblClick();

    computation::ComputationForm form_;
    QString idNum_;
    /// The claim key the header shows (trimmed), kept as the screen showed it.
    QString headerKey_;
    QString hospNum_;
    bool savedEntry_ = false;
    bool exitWithoutAsking_ = false;
    bool savedComputationFound_ = false;
    bool savedComputationLocked_ = false;
    QString savedCaseType_;
    bool closeAfterSave_ = true;
    bool recomputeTicked_ = false;
    bool isLoading_ = true;
    bool computedInBilling_ = false;
    bool savedAmountsShown_ = false;
    /// The actual fee of each doctor row as loaded, and as the right click filled it (by row − 1).
    QVector<Money> loadedActualPF_;
    QVector<Money> filledActualPF_;
    /// What the opening reads more than once, read once while it runs and forgotten when it ends: the
    /// parts of the opening ask again what cannot change meanwhile.
    struct OpeningReads {
        bool active = false;
        QHash<QString, int> memberTypes;  // by claim key
        QString scheduleKeys;             // the last schedule loaded, and its limits
        computation::dated::ScheduleRates schedule;
        QHash<QString, Money> unitsAmounts;  // by procedure and the units' caption
        std::optional<bool> savedComputation;
        std::optional<db::Recordset> ruvPoint;  // the claim's procedure and its units
        computation::OpeningChecks checks;      // the filing checks, the year's confinement days
        std::optional<QVector<computation::packages::Package>> packages;  // the packages offered
    };
    OpeningReads opening_;
};
