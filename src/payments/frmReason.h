// The letter that explains why the insurer paid less than the hospital claimed on one claim.
#pragma once

#include "ScreenHost.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

/// "@@@@ REASON FOR UNDERPAYMENT @@@@": the claim of IdNum with its saved computation's hospital
/// claim, its payments and status; the letter in an editor, filled from a stored format or from the
/// claim's stored letter. Print & Save stores the letter (Medic_SaveLetterUnderPayment) and prints it
/// (report 23); Save New Format stores the editor's text as the chosen format. Letters and formats
/// are plain text.
class frmReason : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
public:
    explicit frmReason(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum;

    /// The totals and the status.
    void LoadList();
    /// The letter formats.
    void LoadCombo();
    /// The chosen format's text into the editor (left as it is when the code has no format).
    void LoadDefaultDocument();
    /// The claim's stored letter into the editor; false when it has none.
    bool LoadSavedDocument();

private:
    QLabel* lblPatInfo[6];  // Name, Adm. #, Confinement, Member, Number, Date of Claim
    QLabel* lblDetails[3];  // Total Hospital Claim, Total Payments, Balance/Refund
    QLabel* Label1_6;       // "Balance" or "Refund"
    QRadioButton* optUnder;
    QRadioButton* optFull;
    QRadioButton* optOver;
    QComboBox* cboFormat;  // "code - description"
    QPushButton* cmdNewFormat;
    QPlainTextEdit* magText;
    QPushButton* cmdNew;  // Print & Save
    QPushButton* cmdClose;

    void cmdNewFormat_Click();
    void cmdNew_Click();

    /// The chosen format's code: the first character of the format box's text ("" when none chosen).
    QString formatCode() const;
};
