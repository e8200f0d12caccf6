// The all-case-rates claim entry screen ("Medicare Data Entry"): layout and the loading of one claim.
#pragma once

#include "CaseRatesData.h"
#include "EntryControls.h"
#include "EntryForm.h"
#include "EntryScreen.h"

#include <QDateTime>
#include <array>
#include <optional>
#include <utility>

class QMenu;
class QStringListModel;

namespace entry {
class EntryForm;
struct EntryOptions;
struct EntryValues;
struct Failure;
enum class Command;
}  // namespace entry

/// Claim Form 2 data of one confinement or out-patient visit of the all-case-rates period. The main
/// window sets `IdNum` (the program-wide current claim key) and shows the screen modally; loading
/// fills it from the claim store, or from the hospital's admission or visit when the store does not
/// know the claim. Control arrays of the system carry their index in the name (`txtPatInfo0`).
class frmEntryACR : public entryfields::EntryScreen,
                    protected entryfields::ClaimEntryControls<11>,
                    public entryfields::HeaderCodes<frmEntryACR> {
    Q_OBJECT
    Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
    friend class entryfields::HeaderCodes<frmEntryACR>;

public:
    explicit frmEntryACR(QWidget* parent = nullptr);

    QString IdNum() const;
    void setIdNum(const QString& v);

    void loadScreen() override;

    /// Enter in the member number: the look-up, then the focus to the employer number (found) or to
    /// the birth date (not found). Public: the benchmarks time it directly.
    void txtMemNumber_Enter();

    // ---- what the medical records' diagnosis viewer (frmDiagnosis) hands over
    bool WithICDCode() const;
    void LoadDiagnostic(QString& diagnosis);
    void LoadDiagnosticNew(QString& diagnosis);

    /// The layout number of Claim Form 2 for the print options; `maternity` is set for variant #1 only.
    static int Form2Layout(bool prePrinted, int variant, bool maternityTicked, std::optional<bool>& maternity);

    // ---- the screen's state
    bool SkipTabFocusOnce = true;
    bool EmployerNumberFocusFlag = false;
    bool EmployerNameFocusFlag = false;
    bool FieldsValid = true;
    QString MissingFieldText;

private:
    // ---- the commands (their buttons run them)
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdPrintClaim_Click() { cmdPrint_Click(); }
    void cmdChkMDR_Click();

    // loaders the load sequence calls (public, as the other parts of the screen call them too)
    void LoadInfo(const QString& idNum);
    void LoadConfinementInfo();
    bool GetDiagnosis(const QString& strIdnum);
    void GetPatientHistory();
    QString GetCaseType();
    void GetRVSInfo(bool blnFound);
    void GetICDRVSInfo();
    void LoadFirstPackageList() { loadPackageList(0); }
    void LoadSecondPackageList() { loadPackageList(1); }
    void SelectFirstPackage(const QString& code) { selectPackage(0, code); }
    void SelectSecondPackage(const QString& code) { selectPackage(1, code); }
    void SetNewbornDefaults();
    /// `stored`: the member type of the claim's row as text, a null type "0" (none: no row).
    void LoadMemberType(const std::optional<QString>& stored);
    void LoadMemberInfo();
    void LoadAdmMedicareType();
    void LoadPatientBirthday();
    void LoadPBEFnfo();
    void Medic_GetTransmittalCategory(const QString& idNum, const QString& memberType);
    void LoadPatientPIN();
    void LoadConsent();
    int LoadPatientDays(const QString& idNum);
    bool isExistsPHICTable(const QString& code);
    void CheckConfinementDays();
    void DoctorsGrid_Init();
    void DoctorsNewGrid_Init();
    void LoadCardiologists();

    // handlers that loading also runs
    void cmbPackage_Click(int index);
    void chkFiled_Click();
    void cmbType_Click();
    void chkNewbornCP_Click(int index);
    void stMed_Click();
    void txtDays_Change();
    void optTBDots_Click();
    void optTBDots_DblClick();

    // the online member check's days and the admitting type's update (frmEntryACRSave.cpp)
    void UpdateMedicareType(const QString& idNum, const QString& code);

    // the admitting member type and the dialog buttons
    void txtMedCode_Enter();
    void cmdHelp_Click();
    void cmdUpdateMedicare_Click();
    void cmdMedDiag_Click();

    // the diagnosis grid
    void geDx_KeyPress(int keyAscii);
    void geDx_Click();
    void geDx_ValidateCell();
    void cmdICDSearch_Click();
    /// The description of an ICD-10 code in the code master ("" when it is not there).
    QString GetICDDescription(const QString& code);
    void Command1_Click();
    void cmdServicesEntry_Click();
    void cmdMD_Click();
    void cmdAddDoc_Click();
    void cmdDelete_Click();

    // the charges grid, the outside purchases, the statement of accounts
    void geCharges_AfterEdit();
    void cmdCharges_Click();
    /// The outside-purchase box holds a number when the focus leaves it; otherwise says so, clears it
    /// and answers false (the focus stays).
    bool txtTotal_Validate(QLineEdit* box);
    /// A command started by its shortcut leaves the focus where it was: the outside-purchase box that
    /// still has it is checked as leaving it would check it; false (the command goes no further) when
    /// it holds no amount.
    bool outsidePurchaseLeft();

    // the fixed doctors grid
    void geDoctors_LookUp();
    void geDoctors_KeyPress(int keyAscii);
    void geDoctors_ValidateCell();
    // the specialization doctors grid and its pop-up menu
    void geDoctorsNew_LookUp();
    void geDoctorsNew_MouseButton(int button, int x, int y);
    void mnuDoctors_Click(const QString& specialization);

    // member, employer and patient fields
    /// Leaving the member number: the same look-up; the focus goes where Tab or the click sent it.
    void txtMemNumber_Validate();
    void cmdMemberList_Click();
    void txtMember3_Change();
    void txtMember3_Enter();
    void txtMember6_Enter();
    void cmdMemFindZip_Click();
    void txtEmplrNumber_Enter();
    void cmdEmployerList_Click();
    void optRel_Click();
    void txtPatInfo5_Change();
    void txtPatInfo5_Enter();
    void cmdFindZip_Click();
    void UpDownAge_DownClick();
    void UpDownAge_UpClick();

    // module values
    bool DiagnosisHasCodes = false;
    QString ActualCaseType;
    QString ActualIsPTB;

    // outside the tabs
    QWidget* UpDownAge;
    QLabel* lblPatInfo14;
    QDateTimeEdit* dpbdate5;
    QGroupBox* fraSex;
    QCheckBox* chkprintTrackingNumberForm2;
    QGroupBox* Frame12;
    std::array<QComboBox*, 2> cmbpackage;
    std::array<QComboBox*, 2> cmbPackageID;
    std::array<QComboBox*, 2> cmbTotalPF;
    std::array<QComboBox*, 2> cmbTotalMedicare;
    QCheckBox* chkrefile;
    QLineEdit* txtPF;
    std::array<QRadioButton*, 3> optHemo;  // "#1", "#2", "#3"
    QCheckBox* chkHideDoctor;
    QPushButton* cmdChkMDR;
    QLabel* lblTrackingNumber;
    std::array<QGroupBox*, 2> RAVO;
    std::array<QRadioButton*, 2> optRAVOPay;    // RAVO(0): "PAY", "SERVICE"
    std::array<QRadioButton*, 2> optRAVOPayTo;  // RAVO(1): "Pay to the Chief", "Pay to the Doctor"
    QGroupBox* fraWait;

    // tab 0: member
    QLabel* lblMemNum;
    QLineEdit* txtBday;
    QGroupBox* fraMemberSex;
    std::array<QRadioButton*, 2> optPat;  // the member's sex: Male, Female
    QGroupBox* FramePBEF;
    QRadioButton* OptYes;
    QRadioButton* OptNo;
    QRadioButton* OptNone;
    QGroupBox* Frame13;
    std::array<QRadioButton*, 2> optReferred;
    QLineEdit* txtReferredHCIName;
    QLineEdit* txtReferredIHCPAccreCode;
    QLabel* Label31;
    std::array<QLabel*, 11> lblMember{};  // 4, 9, 10: the referral HCI's name, address, reason
    std::array<QGroupBox*, 2> Frame14;
    std::array<QRadioButton*, 6> optDisposition;
    QLineEdit* txtReferringHCI;
    QLineEdit* txtReferringHCIAddress;
    QLineEdit* txtReferralReason;
    std::array<QRadioButton*, 2> optAccomodation;
    QGroupBox* Frame1;

    // tab 1: diagnosis
    std::array<QGroupBox*, 1> fraDx{};
    GridEntry* geDx2;
    QLineEdit* txtICDFirst;
    QLineEdit* txtICDSecond;
    QLineEdit* txtICDFirstAdd;
    QLineEdit* txtICDSeconAdd;

    // tab 2: charges
    QGroupBox* Frame16;
    QLineEdit* txtTotalDrugs;
    QLineEdit* txtTotalLab;
    QGroupBox* Frame19;
    std::array<QCheckBox*, 3> optPaidBy;

    // tab 3: doctors
    QGroupBox* fraDoctors;
    GridEntry* geDoctorsNew;
    QPushButton* cmdAddDoc;
    QPushButton* cmdDelete;
    QPushButton* cmdMD;
    QGroupBox* Frame20;
    std::array<QCheckBox*, 3> optDocPaidBy;
    QMenu* mnuDoctors;

    // tab 4: special consideration
    QGroupBox* Frame5;
    std::array<QCheckBox*, 9> chkProcedure;
    std::array<QLineEdit*, 9> txtProcedures;
    QLineEdit* txtLaboratoryNumber;
    std::array<QCheckBox*, 9> chkEssentialNBCare;
    std::array<QDateTimeEdit*, 4> dpMCPPackage;
    std::array<QDateTimeEdit*, 5> dpABPackage;
    std::array<QLineEdit*, 3> txtCataract;
    std::array<QDateTimeEdit*, 2> dtpCataractExpiryDate;
    QDateTimeEdit* dpLMP;
    QLineEdit* txtZBenefit;
    std::array<QRadioButton*, 2> optTBDots;
    QLineEdit* txtNTPCardNo;
    QLabel* Label21;
    std::array<QCheckBox*, 3> chkNewbornCP;
    std::array<QRadioButton*, 3> optNewbornCP;
    QLineEdit* txtFilterCardNo;
    QLineEdit* txtNHSRegCardNo;
    QCheckBox* chkNHSTRightEarP;
    QCheckBox* chkNHSTRightEarR;
    QCheckBox* chkNHSTRightEarNP;
    QCheckBox* chkNHSTLeftEarP;
    QCheckBox* chkNHSTLeftEarR;
    QCheckBox* chkNHSTLeftEarNP;

    // tab 5: consent
    QGroupBox* Frame24;
    QDateTimeEdit* dtpConsentDateSigned;
    std::array<QGroupBox*, 4> fraConsent;  // relationship, reason, thumbmark, signer
    std::array<QRadioButton*, 6> optRepresentativeRel;
    QLineEdit* txtRelationshipDescription;
    std::array<QRadioButton*, 3> optResonForSigning;
    QLineEdit* txtReasonforSigning;
    std::array<QRadioButton*, 3> optThumbMark;
    std::array<QRadioButton*, 2> OptConsentSB;
    QLineEdit* txtConsentARName;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Enter in this control moves on to the next one (text boxes outside the grids, the pickers,
    /// the option buttons of the patient frame and the relationship, the member type).
    bool entersMoveOnAt(const QWidget* w) const override;

    // ---- what the shared save and print take from this screen (frmEntryACRSave.cpp)
    SaveControls saveControls() const override;
    entry::EntryOptions saveOptions() const override;
    /// The screen's values for the form model (entry::EntryForm), read from the controls.
    entry::EntryValues formValues() const override;
    /// What the hand-over does to the controls themselves: the admission picker takes the time
    /// picker's time (and the discharge's, for the clients that ask), an empty outside-purchase box 0.
    void handOver(const entry::EntryOptions& options) override;
    /// The checks before a save or print, in their order; false at the first that fails.
    bool passesChecks(entry::Command command) override;
    /// Rows 21 and later of the diagnosis grid that hold more than a diagnosis and its code are not
    /// saved in full: true when there are none or the user goes on.
    bool confirmValues(const entry::EntryForm& form) override;
    void printForm2(const entry::EntryForm& form) override;

private:
    /// A failed check: its tab brought forward, its field focused, its mark painted, its message shown.
    void showFailure(const entry::Failure& failure);
    void buildMemberTab();
    void buildDiagnosisTab();
    void buildChargesTab();
    void buildDoctorsTab();
    void buildSpecialTab();
    void buildConsentTab();
    /// Tab and Enter follow the screen's reading order.
    void setReadingOrder();
    void buildOutside(QWidget* top, QWidget* bottom);
    void connectHandlers();
    void connectGridHandlers();
    void connectFieldHandlers();
    /// The doctor search and look-up of a doctors grid's code column (both grids alike); `zeroFees`:
    /// a doctor chosen for an empty row gets fees of 0.00.
    void lookUpDoctor(GridEntry* grid, bool zeroFees);
    /// Writes the code and name of the loaded doctor into the current row of a doctors grid.
    void showLoadedDoctor(GridEntry* grid);
    /// Empties the current row of a doctors grid from the code on and puts the cursor on the code.
    void clearDoctorRow(GridEntry* grid);
    /// Fills the employer fields from the employer the claim store found.
    void showFoundEmployer();
    /// The place name of a zip code into `place` when the zip code is known; true then.
    static bool showPlaceName(const QString& zipCode, QLineEdit* place);
    /// The focus of a tab change: to the shown tab's first field, unless the loading asked to skip it once.
    void moveTabFocus();
    /// Every control back to its design state: nothing of the claim opened before stays.
    void resetControls();
    void setUpDiagnosisGrid();
    void setUpChargesGrid();
    /// Looks the current row's code up when the current column is the code column, the description is
    /// blank and the code is not; true when the code was found and its description written.
    bool lookUpDiagnosisCode();
    /// The row above the current one allows its laterality to be marked (always for row 1).
    bool rowAboveAllowsLaterality() const;
    /// Marks the current laterality cell (or clears it when marked) and clears the row's other three.
    void toggleLaterality();
    void loadPackageList(int i);
    /// The models the two lists share: the case-rate table's codes (the hidden boxes) and names, read
    /// once per opening by the first list's load.
    QStringListModel* packageIdList_ = nullptr;
    QStringListModel* packageNameList_ = nullptr;
    /// The member types' names as the type box lists them: read at the screen's first opening and kept
    /// (the program never writes the member types; the box itself is emptied at every opening).
    QStringList memberTypeNames_;
    void selectPackage(int i, const QString& code);
    /// The first list's case-rate code and its package as selectPackage found them, for the second
    /// list of the same load when it shows the same code.
    std::optional<std::pair<QString, std::optional<database::caserates::AcrPackage>>> firstPackage_;
    /// The server's time as the consent's loader read it this opening (invalid: not read).
    QDateTime consentNow_;
    /// The claim's row and its computation's row as this opening read them, once, for the loaders that
    /// show their parts (the case-rate codes, illness code, member type, marks, consent; the computing
    /// user, the saved codes, the payment options); emptied when the opening is done.
    entry::OpeningRows opening_;
    /// The member fields from the claim store's member; the place name is the member file's province,
    /// or with `placeFromZipCode` the place of the zip code when it is known (else left as it is).
    void fillMemberFields(bool employerNumber, bool placeFromZipCode = false);
    void clearMemberFields(bool numbers);
    void fillStoredDoctors();
    void fillNewDoctors(bool inPatient);
    void writeSavedCharges(const QString& format, bool outsideRow);
    int computedDays() const;

    // controls in creation order, for the reset to the design state
};
