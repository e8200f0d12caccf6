// "ClaimForm5": the Claim Form 5 codes of one claim (primary and secondary diagnoses, procedures with
// their laterality, sites and times) and the newborn's admission weight.
#pragma once

#include "ClaimForm5Model.h"
#include "ScreenHost.h"

#include <array>

class GridEntry;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// One instance, opened modeless by the main window with `IdNum`. An opening loads the claim it names;
/// a second command while the screen is open sets the program's current claim and shows the open
/// window without loading anything. The screen keeps the key it was opened with for every statement and
/// sets the program's current claim to it again for report 95, which reads it; closing empties the
/// current claim. Values and rules live in cf5:: (ClaimForm5Model.h).
class ClaimForm5 : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
public:
    explicit ClaimForm5(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum() const { return key_; }
    void setIdNum(const QString& key);

    // ---- operations ----
    void LoadCF5(const QString& key);
    void LoadPatientName(const QString& key);
    /// Stores the grid (one transaction) and shows "CF5 Entries Saved "; false (the error shown) when
    /// the save was refused.
    bool SaveCF5();
    int ICDCF5Count() const;
    bool CheckRestrictedICDRVS(const QString& code) const { return cf5::isRestricted(code); }
    /// The row that already holds the text (the message shown and the cursor moved), else -1.
    int CheckDuplicateCodes(int column, int row, const QString& text);
    /// The grid and the newborn data as they stand.
    cf5::Entry entry() const;

private:
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdClear_Click();
    void cmdExit_Click();
    void chkNB_Click();
    void ICDCF5_Click();
    void ICDCF5_MouseDown(int button, int shift, int x, int y);
    void ICDCF5_KeyPress(int& key);

    GridEntry* ICDCF5;
    std::array<QLineEdit*, 5> txtPatInfo{};
    QLineEdit* txtLOS;
    QRadioButton* optF;
    QRadioButton* optM;
    QCheckBox* chkNB;
    QGroupBox* FraNB;
    std::array<QLineEdit*, 3> txtNBWeight{};
    QPushButton* cmdSave;
    QPushButton* cmdPrint;
    QPushButton* cmdClear;
    QPushButton* cmdExit;

    void initGrid();
    void apply(const cf5::Action& a);
    void clearPatient();
    QString key_;
    int stamp_ = -1;  // the stamp of the claim's codes as the form was loaded
};
