// "Maternity Care Package": the maternity care package record of one claim (the initial and follow-up
// prenatal consultations, the delivery and its outcome, the postpartum care), saved and printed.
#pragma once

#include "MaternityModel.h"
#include "ScreenHost.h"

#include <array>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;

/// Opened modally by the main window with `IdNum`. Every opening reads the record again; a save sends
/// the whole record (one transaction, refused when another workstation saved the record since it was
/// read) and opens the maternity report. Values and encodings live in maternity:: (MaternityModel.h).
class frmMaternity : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
public:
    explicit frmMaternity(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum;

    /// Fills the screen from the stored record; false when the claim has none (or it could not be read).
    bool LoadMaternity();
    /// Sends the whole screen to the save; false (the error shown, titled "ERROR") when it failed.
    bool SaveMaternity();
    /// The record as the screen holds it.
    maternity::Record values() const;
    /// Shows a record.
    void showRecord(const maternity::Record& r);

protected:
    /// Enter in a text box sends a Tab: the focus moves to the next control of the entry order.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdSave_Click();
    void cmdExit_Click() { unload(); }

    std::array<QLabel*, 4> lblPatInfo{};
    QTabWidget* tabs;
    QDateEdit* dtpPrenatalDate;
    QCheckBox* chkVitalSigns;
    QCheckBox* chkAscertain;
    QDateEdit* dtpLMPDate;
    QLineEdit* txtMenarcheAge;
    std::array<QLineEdit*, 6> txtObstetricHist{};
    std::array<QCheckBox*, 9> chkObstetric{};
    std::array<QCheckBox*, 11> chkMedSurg{};
    QLineEdit* txtAdmDiagnosis;
    std::array<QRadioButton*, 2> optYesNo{};
    QDateEdit* dtpExpectedDeliveryDate;
    std::array<QLineEdit*, 11> txtVisitDate{}, txtAOG{}, txtWeight{}, txtCR{}, txtRR{}, txtBP{}, txtTemperature{};
    QDateEdit* dtpDeliveryDate;
    QTimeEdit* dtpDeliveryTime;
    QLineEdit *txtObstetricIndex, *txtAOGbyLMP, *txtDeliveryManner, *txtPresentation;
    QLineEdit *txtfetalOutcome, *txtSex, *txtBirthWeight, *txtAPGARScore;
    QDateEdit* dtpPostpartumDate;
    QDateEdit* dtpDcrDate;
    QTimeEdit* dtpDcrTime;
    std::array<QCheckBox*, 7> chkPostPartum{};
    std::array<QLineEdit*, 7> txtPostPartumRemarks{};
    QList<QLineEdit*> textBoxes_;  // every text box: Enter sends a Tab, letters become capitals
    QPushButton* cmdSave;
    QPushButton* cmdExit;

    QWidget* prenatalPage();
    QWidget* followUpPage();
    QWidget* deliveryPage();
    QWidget* postpartumPage();
    void loadHeader();
    void clearAll();
    int stamp_ = -1;
};
