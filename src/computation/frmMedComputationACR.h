// frmMedComputationACR: the in-patient computation of the all-case-rates period ("Automatic Computation (In-Patient)").
#pragma once

#include "CaseRateCaller.h"
#include "CaseRateCore.h"
#include "CaseRatesData.h"
#include "ComputationForm.h"
#include "ComputationScreenParts.h"
#include "DoctorGrid.h"
#include "OpeningChecks.h"
#include "Recordset.h"
#include "ScreenHost.h"

#include <QHash>
#include <QLabel>
#include <QSize>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace computation::screen {
enum class SaveOutcome;
}  // namespace computation::screen

class GridEntry;
class QCheckBox;
class QComboBox;
class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QAction;
class QMenu;
class QPushButton;
class QRadioButton;
namespace comp {
class PatientRecord;
}

/// One claim's case-rate computation: its header, the actual charges by category, the two case-rate
/// slots priced by the pricing procedures and the distribution of the hospital share over the
/// categories. The pricing and the distribution are the widget-free computation core's.
class frmMedComputationACR : public ui::Screen,
                             public computation::CaseRateCaller,
                             public computation::screen::SlashingControls {
    Q_OBJECT
    Q_PROPERTY(QString FirstICDRVS READ FirstICDRVS WRITE setFirstICDRVS)
    Q_PROPERTY(QString SecondICDRVS READ SecondICDRVS WRITE setSecondICDRVS)
    Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
    Q_PROPERTY(bool SavedEntry READ SavedEntry)
public:
    explicit frmMedComputationACR(QWidget* parent = nullptr);

    QString FirstICDRVS() const { return form_.values.caseRates[0].code; }
    void setFirstICDRVS(const QString& v) { form_.values.caseRates[0].code = v; }
    QString SecondICDRVS() const { return form_.values.caseRates[1].code; }
    void setSecondICDRVS(const QString& v) { form_.values.caseRates[1].code = v; }
    QString IdNum() const { return idNum_; }
    void setIdNum(const QString& v) { idNum_ = v; }
    bool SavedEntry() const { return mSavedEntry; }

    void loadScreen() override;
    /// The activation: the 45-day question, the automatic relative value, the credit memo's late flag.
    void activate();

    // ---- what the tests read and run of the computation (the commands are its buttons' and keys')
    /// True on the out-patient screen (no room-and-board row, the visit's charges, the 45/90-day allowance).
    bool outPatient() const { return mOutPatient; }
    /// The grid row of a charge kind (0 room and board, 1 drugs, 2 X-ray/laboratory/others, 3 O.R.); -1 without one.
    int rowOf(int kind) const { return policy().rowOf(kind); }
    /// The TOTAL row of the computation grid.
    int totalRow() const { return policy().totalRow(); }
    /// The yearly days the insurer covers: 45, on the out-patient screen 90 for a hemodialysis visit.
    int daysAllowance() const;
    /// The window's outer height (twips) its layout or the HBPS button last gave it (at first the designed one).
    int windowHeight() const { return mWindowHeight; }
    /// The computation form the screen binds its values into (its checks and save).
    const computation::ComputationForm& form() const { return form_; }
    int firstMultiplier() const { return form_.values.caseRates[0].multiplier; }
    int secondMultiplier() const { return form_.values.caseRates[1].multiplier; }
    /// The case-rate slots' hospital shares and professional fees, held by the form's values.
    Money& slotHospital(int i) { return form_.values.caseRates[size_t(i)].hospital; }
    Money& slotFee(int i) { return form_.values.caseRates[size_t(i)].fee; }
    /// The case-rate table suffix of the claim ("" the table in force), handed to the search.
    QString caseRateSuffix() const { return suffix_; }
    bool packageLookedUp() const { return PackageLookedUp; }
    /// The letter of the selected case type: "O" (A), "I" (B), "C" (C), "D" (D), "" when none is selected.
    QString GetCase() const;
    /// The closed-bill check: false when the claim's bill closed before the filing period (with the
    /// reminder to tick Late Submission) or when the claim has no billing row.
    bool ComputeOK();
    /// True when the claim's compensable items were distributed.
    bool CheckisDistribute();
    /// Two or more earlier admissions (out-patient screen: visits) this year, within 90 days, with an
    /// insurer's share saved.
    bool CheckOtherConfinement();
    /// Days from the patient's last earlier discharge to this admission (out-patient screen: from the
    /// last earlier visit to this visit); 0 without one.
    int GetDaysDiffer();
    /// The total of the doctors' PhilHealth column, to two decimals.
    Money TotalDoctorsPF() const;
    /// The first case rate's code, package and fee of the claim (its multiplier and amounts) loaded again.
    void GETFirstICDRVS(const QString& key);
    /// The cell-edit recalculation of geCompute.
    void recalculate();
    /// The older schedule's ceilings after slashing: Philhealth of drugs and of X-ray/laboratory/
    /// others, the lower of the dated rate and the Actual.
    void LoadTypeFixedAmount();
    /// The same ceilings when the grid is left without a first case rate: a Philhealth amount above
    /// the Actual comes down to the lower of the rate and the Actual.
    void LoadMedAmount();

protected:
    /// The out-patient screen is this screen with `outPatient` set.
    frmMedComputationACR(bool outPatient, QWidget* parent);
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// The first activation, once the host has shown the screen after its load and layout.
    void shownByHost() override;

private:
    const bool mOutPatient = false;
    /// The slashing screens' name of this screen: the all-case-rates admission's or visit's.
    computation::ComputationScreen slashingScreen() const override {
        return mOutPatient ? computation::ComputationScreen::AllCaseRatesVisit
                           : computation::ComputationScreen::AllCaseRates;
    }

    // ---- the case-rate search's view of the screen (computation::CaseRateCaller, reached through it)
    /// Prices the slot (0 first, 1 second) after a pick; `packageId` is the picked id less 1.
    Q_INVOKABLE void ComputePackage(int index, const QString& packageId) override;
    Q_INVOKABLE void setFirstProcMultiplier(int value) override { form_.values.caseRates[0].multiplier = value; }
    Q_INVOKABLE void setSecondProcMultiplier(int value) override { form_.values.caseRates[1].multiplier = value; }
    QString headerClaimKey() const override { return headerKey_; }
    QString headerAdmissionDate() const override { return lblPatInfo[1]->text().trimmed(); }
    QString headerAge() const override { return lblPatInfo[5]->text().trimmed(); }
    computation::CaseRateSlotControls caseRateSlots() override {
        return {{lblCaseRates[0], lblCaseRates[1]},
                {txtIcdCode1, txtIcdCode2},
                {cmbPackageID[0], cmbPackageID[1]},
                {&slotFee(0), &slotFee(1)},
                lblfirstPF,
                lblSecondPF,
                lblPF,
                cmdLookPackage[1],
                cmdManual,
                cmdSave};
    }

    // ---- the loads and commands of the screen
    Q_INVOKABLE void GETSecondICDRVS(const QString& key);
    Q_INVOKABLE bool CheckCompensable();
    Q_INVOKABLE void LoadActual_Less_Senior();
    /// Shows the saved computation the claims library holds (insurer's and patient's shares, RUV, RVS).
    Q_INVOKABLE void LoadTempActualAmount();
    /// The Edit menu's Save (F2): the save, while the Save button is enabled.
    void mnuSave_Click();
    /// The Edit menu's Slashing (F4): the slashing command, while its button is enabled.
    void mnuSlashing_Click();
    /// The claim's relative value from the database into lblRVS and lblRUV; false without one.
    Q_INVOKABLE bool LoadAutomaticRUV(const QString& key);
    /// The claim's case letter ("A" to "D"), "" when it has none.
    Q_INVOKABLE QString CaseType(const QString& key);
    /// The doctors' grid set up: columns, widths, kinds, locks, the code column's button.
    void InitGridDoctor();
    /// The menu's "Part 3 And 4" (F1): the print of Parts III and IV, while its button is enabled.
    void mnuPart34_Click();

    // controls, in entry order
    std::array<QLabel*, 6> lblPatInfo{};
    QLineEdit* txtDays = nullptr;
    QWidget* UpDown = nullptr;  // the days' arrows (UpDownUp, UpDownDown)
    QLineEdit* txtConsumed = nullptr;
    QLineEdit* txtAvailable = nullptr;
    QComboBox* cmbType = nullptr;
    QGroupBox* fraCompute0 = nullptr;  // case type
    QGroupBox* fraCompute1 = nullptr;  // "Confinement": the days
    QRadioButton* optOrdinary = nullptr;
    QRadioButton* optIntensive = nullptr;
    QRadioButton* optCatastrophic = nullptr;
    QRadioButton* optD = nullptr;
    QGroupBox* fraOperation = nullptr;
    QRadioButton* optMinor = nullptr;
    QRadioButton* optMedium = nullptr;
    QRadioButton* optMajor = nullptr;
    QGroupBox* fraCM = nullptr;
    QCheckBox* chkCM = nullptr;
    QLineEdit* txtCM = nullptr;
    QCheckBox* chkLate = nullptr;
    std::array<QRadioButton*, 2> optPTB{};
    QCheckBox* chkMaximize = nullptr;
    QCheckBox* chkPackage = nullptr;
    QCheckBox* chkPTB = nullptr;  // the visit's "&PTB"
    std::array<QRadioButton*, 2> optCataract{};
    QGroupBox* fraCompute5 = nullptr;  // "Case Rate"
    QLineEdit* txtIcdCode1 = nullptr;
    QLineEdit* txtIcdCode2 = nullptr;
    std::array<QLabel*, 2> lblCaseRates{};
    std::array<QPushButton*, 2> cmdLookPackage{};
    std::array<QComboBox*, 2> cmbPackage{};
    std::array<QComboBox*, 2> cmbPackageID{};
    QGroupBox* Frame2 = nullptr;  // "&Computation"
    GridEntry* geCompute = nullptr;
    QLabel* lblPackageAmount = nullptr;
    GridEntry* geCompute_Package = nullptr;
    QGroupBox* fraCompute4 = nullptr;
    QGroupBox* Frame7 = nullptr;  // the visit's manual allocation
    QGroupBox* Frame3 = nullptr;  // "&Doctor's Professional Fee"
    GridEntry* geDoctor = nullptr;
    QLabel* lblfirstPF = nullptr;
    QLabel* lblSecondPF = nullptr;
    QLabel* lblPF = nullptr;
    QLineEdit* txtTotalActualPF = nullptr;
    QLabel* lblRUV = nullptr;
    QLabel* lblRVS = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdMD = nullptr;
    QGroupBox* fraDocSpec = nullptr;
    QLabel* lblDocSpec = nullptr;
    QLineEdit* txtPFpackage = nullptr;
    QMenu* mnuDoctors = nullptr;  // the doctor-type popup of the doctors' grid
    QPushButton* cmdRUV = nullptr;
    QLabel* lblAmt = nullptr;
    QCheckBox* chkRecompute = nullptr;
    QPushButton* cmdSlashing = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdRecompute = nullptr;
    QPushButton* cmdPrint34 = nullptr;
    QPushButton* cmdTentative = nullptr;
    QPushButton* cmdDistribute = nullptr;
    QPushButton* cmdManual = nullptr;
    QGroupBox* fraCompute6 = nullptr;  // the senior and over-case allocations
    QPushButton* cmdSeniorAllocate = nullptr;
    QPushButton* cmdAllocateOverCase = nullptr;
    QGroupBox* fraCompute7 = nullptr;  // TUVO's allocation
    QPushButton* cmdTuvoManualAllocate = nullptr;
    QWidget* Picture1 = nullptr;  // "previous confinement w/in 90 days"
    QPushButton* cmdDetails1 = nullptr;
    QWidget* Picture2 = nullptr;  // "previous confinement in other hospital"
    QPushButton* cmdlist = nullptr;
    QPushButton* cmdDetails = nullptr;
    QPushButton* cmdDx = nullptr;
    QPushButton* cmdOP = nullptr;
    QPushButton* cmdCharges = nullptr;
    QPushButton* cmdMedItems = nullptr;
    QPushButton* cmdCalc = nullptr;
    QPushButton* cmdHBPS = nullptr;
    QGroupBox* Frame5 = nullptr;  // "Processing"
    QRadioButton* optFP = nullptr;
    QRadioButton* optMR = nullptr;
    QGroupBox* Frame6 = nullptr;  // "HBPS"
    QLineEdit* txtHBPS = nullptr;
    // the Edit menu: each item runs its command while the command's button is enabled
    QMenu* mnuEdit = nullptr;
    QAction* mnuPart34 = nullptr;    // F1
    QAction* mnuSave = nullptr;      // F2
    QAction* mnuExit = nullptr;      // F3
    QAction* mnuSlashing = nullptr;  // F4
    QGroupBox* fraDescription = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdHide = nullptr;

    // the builders, in the screen's reading order
    QGroupBox* buildPatientFrame();
    QWidget* buildOptionsRow();
    QGroupBox* buildCaseRateFrame();
    /// Tab reads the patient, then the case rates (code, "Search", second code, "Search"), then the options.
    void setEntryOrder();
    QWidget* buildComputationFrames();
    QWidget* buildCommandButtons();
    void buildDescriptionPanel();
    /// The Edit menu of the four commands (hidden on the visit's screen; its keys act all the same).
    void buildEditMenu(QBoxLayout* layout);
    /// A function key pressed inside a grid: F1 to F4 run their commands (while enabled) and the grid's
    /// own use of the key (F2 edits, F3 looks up) gives way.
    void gridFunctionKey(int& key);
    void connectHandlers();
    /// "INPATIENT" or "OUTPATIENT", as the dialogs the screen opens take it.
    QString patientType() const;
    /// The patient library's record of the claim: the visit (out-patient screen) or the admission.
    const comp::PatientRecord& patientRecord() const;
    /// A charge kind's cell of the computation grid as an amount (separators allowed); 0 without the row.
    Money kindAmount(int kind, int col) const;
    QString K() const;
    QString bareKey() const;
    bool emergencyVisit() const;
    bool patientShares() const;
    computation::Policy policy() const;
    /// The empty state every opening starts from, on both screens: the controls as the built screen
    /// had them (texts, choices, lists, enabled and hidden states, the caption), empty grids and the
    /// form-level values of a fresh screen.
    void resetForm();
    /// Takes the controls' state of the built screen, for resetForm.
    void keepFreshControls();
    std::vector<std::function<void()>> mFreshControls;  // each restores one control
    void setUpComputeGrid();
    void setUpPackageGrid();
    void setUpDoctorGrid();
    void loadHeader();
    void loadDays(const QDateTime& admitted, const QString& discharge);
    void setDays(int days);
    void loadActualCharges();
    void loadMemberCaseType();
    void loadDoctors();
    void loadClaimFlags();
    void loadFirstMultiplier(const QString& key);
    void loadSecondMultiplier(const QString& key);
    void LoadFirstCaseRate(const QString& code);
    void LoadSecondCaseRate(const QString& code);
    void LoadSavedCategoryAmounts(const QString& key);
    void ClearPhilHealthColumn();
    void DistributeCaseRate();
    Money GetCaseRateAmount(int index);
    void writeTempActuals();
    void showTotals();
    void totalPackageGrid();
    void caseTypeCheck();
    void turnOn(QRadioButton* option);
    void optCataract_Click();
    void cmdLookPackage_Click(int index);
    /// Empties the case-rate codes and names of both slots (a closing screen leaves none behind).
    void clearCaseRateCodes();
    void cmdCancel_Click();
    void cmdDistribute_Click();
    bool HasSavedComputation(const QString& key);
    /// The save command: re-validation, the endorsed-account guard, then the computation's rows in
    /// one transaction that checks the computation's change stamp.
    void cmdSave_Click();
    /// The save: completed (committed), refused by a check or failed.
    computation::screen::SaveOutcome save();
    /// The screen's values into the computation form: the grids' amounts, the slots, the options.
    void bindValues();
    // the allocations
    void buildAllocationControls(QBoxLayout* frame);
    void showAllocationControls();
    /// A column of the computation grid (1 Actual HB, 4 Actual) as the insurer's share.
    void copyIntoPhilHealth(int column);
    void cmdTuvoManualAllocate_Click();
    void cmdManual_Click();
    /// The claim's compensable total spread over Drugs, Xray/Lab/Others and O.R.
    void GetCompensableTotal();
    void spreadCompensable(Money total);
    /// An endorsed account (invoiced and not opened for adjustment) is refused with the message.
    bool refuseEndorsedAccount(const QString& key);
    // the older schedule
    /// Keeps the amounts on the screen or reloads the saved computation, as the case type asks.
    void AskComputeUnderCaseType();
    void caseTypeOption_Click();
    /// The dated rates of drugs and others for the selected case type; false when none apply.
    bool loadScheduleRates(double& drugs, double& others);
    void operationSize_Click(QRadioButton* option);
    /// The days box with its up and down arrows.
    QWidget* daysWithArrows(QWidget* parent);
    // slashing and recompute
    void chkRecompute_Click();
    void cmdSlashing_Click();
    void cmdRecompute_Click();
    // the doctor-type menu and the relative value
    void buildDoctorTypeMenu(QGridLayout* frame);
    QAction* doctorMenuItem(const QString& name) const;
    void geDoctor_RightClick();
    /// A doctor-type item chosen: the type code into Spec ("" the blank item empties the fees).
    void setDoctorType(const QString& code);
    /// After the menu closed: a zero actual fee takes the covered fee (FARNEB: its own rule).
    void doctorMenuClosed(int row);
    /// lblRUV's caption, and the amount of its units in lblAmt.
    void setRUV(const QString& caption);
    void cmdRUV_Click();
    void lblRVS_DblClick();
    // the doctors' grid
    void buildDoctorControls(QGridLayout* frame);
    /// The case rates' fee (lblPF) to a whole number, a half to the even one: the fee ceiling.
    Money caseRatesFee() const;
    /// PhilHealth of a row := its 1st Case plus its 2nd Case.
    void coveredFee(int row);
    /// The doctors' grid with its specialization panel, as the computation screens share its handlers.
    computation::screen::DoctorGrid doctors() const;
    void geDoctor_Enter();
    /// Enter on the out-patient screen's doctors' grid.
    void visitDoctorEnter(int row);
    /// The reminder of a doctor whose accreditation has expired or is about to.
    void accreditationReminder(int row);
    void geDoctor_CellLeave();
    void geDoctor_ButtonClick();
    void geDoctor_Click();
    void cmdMD_Click();
    /// The figures on the screen into the work rows of the tentative Parts III and IV.
    void SaveDumpActual();
    /// Report 44 (tentative) or 2 of the viewer with the claim's totals and patient data.
    void showPartsThreeAndFour(int whatReport, int reportType = 0);
    void cmdTentative_Click();
    void cmdPrint34_Click();
    // the side panels
    void buildSidePanels(QBoxLayout* layout);
    void showSidePanels();
    /// The previous-confinement notices the claim calls for, read and laid out again at every resize.
    void layOutConfinementNotices();
    /// The nurse's note of the visit's medical fees into the HBPS box (out-patient screen).
    void LoadMedicalFeesNote();
    void optFP_Click();
    void cmdCalc_Click();
    void cmdCharges_Click();
    void cmdMedItems_Click();
    /// The credit-memo box: issuing a memo, or taking it back.
    void chkCM_Click();
    /// The amounts of the credit memo saved with the claim, kept for the next save.
    void restoreCreditMemo();

    computation::ComputationForm form_;
    QString idNum_;
    /// The claim key the header shows (trimmed), kept as the screen showed it.
    QString headerKey_;
    QString suffix_;
    bool mCloseConfirmed = false;
    bool mSavedEntry = false;
    bool mCaseTypeAsked = false;
    bool mCaseTypeActive = false;
    bool mLoading = true;
    bool mCloseAfterSave = true;
    QString mMemberCaseType;
    bool PackageLookedUp = false;
    bool mComputationSaved = false;
    bool mSavedByCurrentUser = false;
    bool mIsMaximize = false;
    bool mIsCataract = false;
    bool mActualsReloaded = false;
    bool mLoadSavedSilently = true;  // the visit: its opening's first other case type shows the saved amounts unasked
    std::array<Money, 101> mLoadedActualPF{};
    std::array<Money, 101> mCopiedActualPF{};  // the actual fee a row took from its covered fee
    QString mDoctorExpireDate;                 // the accreditation end of the current row's doctor, at each Enter
    std::array<bool, 2> mPicked{};             // a pick priced the slot while its search was open

    /// The reads one opening would otherwise repeat, each made once while the screen loads: the
    /// screen's columns of the saved computation row, whether a computation and a first case rate
    /// are saved, the relative value of the claim's procedure and the worth of its units. Nothing
    /// the opening does writes these rows; after the opening every read is live again.
    struct OpeningReads {
        bool active = false;
        std::optional<db::Recordset> actual;
        std::optional<bool> savedComputation;
        std::optional<bool> hasFirstCaseRate;
        std::optional<db::Recordset> ruvPoint;
        QHash<QString, db::Recordset> unitWorth;                  // by the units' caption
        computation::OpeningChecks checks;                        // the filing checks, the year's confinement days
        QHash<QString, database::caserates::CaseRate> caseRates;  // by the table's suffix and the code
        mutable std::optional<bool> hemodialysis;                 // the visit is tagged hemodialysis
    };
    OpeningReads mOpening;
    /// The screen's columns of the claim's saved computation (no row without one), read once per opening.
    db::Recordset savedActual();
    bool savedComputationLoaded();
    /// A saved computation row of the key (this claim's from savedActual()).
    bool savedRowOf(const QString& key);
    bool hasFirstCaseRate();
    /// A saved case-rate code of the key, the first or the second (modLookup::GetFirstICDRVS,
    /// GetSecondICDRVS; this claim's from savedActual()).
    QString savedCaseRateCode(const QString& key, bool first);
    /// Whether the claim's computation is posted to billing, and whether it is marked filed late; the
    /// opening answers both for its claim from its filing checks.
    bool computationInBilling(const QString& key);
    bool lateSubmission(const QString& key);
    /// The patient's confinement days of this year, of the overseas workers' fund or of PhilHealth.
    int yearConfinementDays(const QString& hospNum, bool owwa);
    /// The days of benefit the patient consumed this year (modLookup::GetConsumedDays).
    QString consumedDays(const QString& hospNum);
    /// The case rate of a code in the claim's case-rate table (database::caserates::find).
    database::caserates::CaseRate caseRateOf(const QString& code);
    /// The window's outer height (twips) the layouts and the HBPS button last set (at first the designed one).
    int mWindowHeight = 0;
    /// The window's size as designed: an admission's opening starts from it again.
    QSize mDesignedSize;
    /// The HBPS button's toggle: the frame counts as shown (an admission's opening hides it again; the
    /// visit's keeps it from its last opening).
    bool mHBPSShown = false;
    /// The window's outer height (twips), as the layouts and the HBPS button see it.
    void setWindowHeight(int twipsHigh);
    void cmdHBPS_Click();
};
