// frmSlashingInfo: "Pharmacy's Slashing ", the pharmacy's way into slashing a claim's pharmacy items.
#pragma once

#include "ScreenHost.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

/// Shows the claim's patient header (`IdNum`), lets the pharmacy confirm the member type and the case
/// type, records the case type (clearing the claim's pharmacy work rows when asked, in the same
/// transaction) and opens the slashing screen for the pharmacy.
class frmSlashingInfo : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
public:
    explicit frmSlashingInfo(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum;

    void LoadInfo();
    void LoadCaseType();
    /// The case type recorded for the chosen option.
    QString caseCode() const;

private:
    void cmdSlashing_Click();

    std::array<QLabel*, 5> lblPatInfo{};  // Name, Adm. Date, Disch. Date, Adm. #, Account #
    QRadioButton* optOrdinary = nullptr;
    QRadioButton* optIntensive = nullptr;
    QRadioButton* optCatastrophic = nullptr;
    QRadioButton* optD = nullptr;
    QComboBox* cmbType = nullptr;
    QCheckBox* ChkRecompute = nullptr;
    QPushButton* cmdSlashing = nullptr;
    QPushButton* cmdExit = nullptr;

    QString workKey_;  // the admission's or visit's number the slashing works under (shown in lblPatInfo[3])
};
