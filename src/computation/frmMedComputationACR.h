// frmMedComputationACR: the in-patient computation of the all-case-rates period ("Automatic Computation (In-Patient)").
#pragma once

#include "CaseRateCaller.h"
#include "CaseRateCore.h"
#include "ScreenHost.h"

#include <QLabel>
#include <array>

class GridEntry;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// One claim's case-rate computation: its header, the actual charges by category, the two case-rate
/// slots priced by the pricing procedures and the distribution of the hospital share over the
/// categories. The pricing and the distribution are the widget-free computation core's.
class frmMedComputationACR : public ui::Screen, public computation::CaseRateCaller {
    Q_OBJECT
    Q_PROPERTY(QString FirstICDRVS READ FirstICDRVS WRITE setFirstICDRVS)
    Q_PROPERTY(QString SecondICDRVS READ SecondICDRVS WRITE setSecondICDRVS)
    Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
    Q_PROPERTY(bool SavedEntry READ SavedEntry)
public:
    explicit frmMedComputationACR(QWidget* parent = nullptr);

    QString FirstICDRVS() const { return firstICDRVS_; }
    void setFirstICDRVS(const QString& v) { firstICDRVS_ = v; }
    QString SecondICDRVS() const { return secondICDRVS_; }
    void setSecondICDRVS(const QString& v) { secondICDRVS_ = v; }
    QString IdNum() const { return idNum_; }
    void setIdNum(const QString& v) { idNum_ = v; }
    bool SavedEntry() const { return mSavedEntry; }

    void loadScreen() override;

    /// Prices the slot (0 first, 1 second) after a pick; `packageId` is the picked id less 1.
    Q_INVOKABLE void ComputePackage(int index, const QString& packageId) override;
    Q_INVOKABLE void setFirstProcMultiplier(int value) override { FirstMultiplier = value; }
    Q_INVOKABLE void setSecondProcMultiplier(int value) override { SecondMultiplier = value; }
    // the case-rate search's view of the screen
    QString headerClaimKey() const override { return lblPatInfo[3]->text().trimmed(); }
    QString headerAdmissionDate() const override { return lblPatInfo[1]->text().trimmed(); }
    QString headerAge() const override { return lblPatInfo[5]->text().trimmed(); }
    computation::CaseRateSlotControls caseRateSlots() override {
        return {{lblCaseRates[0], lblCaseRates[1]}, {txtIcdCode1, txtIcdCode2}, {cmbPackageID[0], cmbPackageID[1]}, {txtPF[0], txtPF[1]},
                lblfirstPF, lblSecondPF, lblPF, cmdLookPackage[1], cmdManual, cmdSave};
    }
    Q_INVOKABLE void GETFirstICDRVS(const QString& key);
    Q_INVOKABLE void GETSecondICDRVS(const QString& key);
    Q_INVOKABLE bool CheckCompensable();
    Q_INVOKABLE void LoadActual_Less_Senior();
    /// Shows the saved computation the claims library holds (insurer's and patient's shares, RUV, RVS).
    Q_INVOKABLE void LoadTempActualAmount();
    /// True when the claim's compensable items were distributed.
    Q_INVOKABLE bool CheckisDistribute();
    /// The letter of the selected case type: "O" (A), "I" (B), "C" (C), "D" (D), "" when none is selected.
    Q_INVOKABLE QString GetCase() const;

    int firstMultiplier() const { return FirstMultiplier; }
    int secondMultiplier() const { return SecondMultiplier; }
    /// The case-rate table suffix of the claim ("" the table in force), handed to the search.
    QString caseRateSuffix() const { return suffix_; }
    bool packageLookedUp() const { return PackageLookedUp; }

    // controls, in entry order
    std::array<QLabel*, 6> lblPatInfo{};
    QLineEdit* txtDays = nullptr;
    QLineEdit* txtConsumed = nullptr;
    QLineEdit* txtAvailable = nullptr;
    QComboBox* cmbType = nullptr;
    QGroupBox* fraCompute0 = nullptr;  // case type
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
    std::array<QRadioButton*, 2> optCataract{};
    QGroupBox* fraCompute5 = nullptr;  // "Case Rate"
    QLineEdit* txtIcdCode1 = nullptr;
    QLineEdit* txtIcdCode2 = nullptr;
    std::array<QLabel*, 2> lblCaseRates{};
    std::array<QPushButton*, 2> cmdLookPackage{};
    std::array<QComboBox*, 2> cmbPackage{};
    std::array<QComboBox*, 2> cmbPackageID{};
    std::array<QLineEdit*, 2> txtTotalPackageAmount{};
    std::array<QLineEdit*, 2> txtPF{};
    QGroupBox* Frame2 = nullptr;  // "&Computation"
    GridEntry* geCompute = nullptr;
    QLabel* lblPackageAmount = nullptr;
    GridEntry* geCompute_Package = nullptr;
    QGroupBox* fraCompute4 = nullptr;
    QGroupBox* Frame3 = nullptr;  // "&Doctor's Professional Fee"
    GridEntry* geDoctor = nullptr;
    QLabel* lblfirstPF = nullptr;
    QLabel* lblSecondPF = nullptr;
    QLabel* lblPF = nullptr;
    QLineEdit* txtTotalActualPF = nullptr;
    QLabel* lblRUV = nullptr;
    QLabel* lblRVS = nullptr;
    QCheckBox* chkRecompute = nullptr;
    QPushButton* cmdSlashing = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdRecompute = nullptr;
    QPushButton* cmdPrint34 = nullptr;
    QPushButton* cmdTentative = nullptr;
    QPushButton* cmdDistribute = nullptr;
    QPushButton* cmdManual = nullptr;
    QGroupBox* fraDescription = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdHide = nullptr;

    /// The cell-edit recalculation of geCompute.
    void recalculate();
    /// The activation: the 45-day question, the automatic relative value, the credit memo's late flag.
    void activate();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString K() const;
    QString bareKey() const;
    bool emergencyVisit() const;
    bool patientShares() const;
    computation::Policy policy() const;
    void resetForm();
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
    void cmdCancel_Click();
    void cmdDistribute_Click();
    bool HasSavedComputation(const QString& key);
    /// The save command: re-validation, the endorsed-account guard, then the computation's rows in
    /// one transaction that checks the computation's change stamp.
    void cmdSave_Click();
    void writeComputation(const QString& key, int lateCode);

    QString idNum_;
    QString firstICDRVS_;
    QString secondICDRVS_;
    QString suffix_;
    bool mCloseConfirmed = false;
    bool mSavedEntry = false;
    bool mCaseTypeAsked = false;
    bool mRefreshSlashed = false;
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
    int FirstMultiplier = 0;
    int mActualStamp = -1;  // the computation's change stamp when the screen read it; -1 none saved
    int SecondMultiplier = 0;
    std::array<double, 101> mLoadedActualPF{};
    std::array<bool, 2> mPicked{};  // a pick priced the slot while its search was open
};
