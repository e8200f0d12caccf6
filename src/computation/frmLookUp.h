// frmLookUp: the case-rate search ("Search") and the pick of a first or second case rate with its rules.
#pragma once

#include "Money.h"
#include "ScreenHost.h"

#include <array>

class ListGrid;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace computation {
class CaseRateCaller;
}

/// Lists the first 100 case rates of the claim's case-rate table, searches them by description,
/// ICD-10 code or RVS code, and on Select (or a double click) checks the row against the claim (the
/// 90-day repetition, the second case rate repeating the first, the minimum hours of stay, the
/// emergency-room question) before writing it into the computation screen that opened the search.
/// The caller gives the claim key (`IdNum`), the case (`strCase`: "1" first, any other the second,
/// "5" the main window's checklist) and the patient type (`strPatType`: "INPATIENT", "OUTPATIENT").
class frmLookUp : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString strCase MEMBER strCase)
    Q_PROPERTY(QString strPatType MEMBER strPatType)
    Q_PROPERTY(QString ICDRVSCode MEMBER ICDRVSCode)
    Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
    Q_PROPERTY(QString txtOld READ suffix WRITE setSuffix)
public:
    explicit frmLookUp(QWidget* parent = nullptr);
    void loadScreen() override;

    QString strCase;
    QString strPatType;
    /// The code of the last accepted pick; the computation screen reads it when the search closes.
    QString ICDRVSCode;
    QString IdNum() const;
    void setIdNum(const QString& key);
    /// The dated case-rate table's suffix of the claim ("" the table in force).
    QString suffix() const;
    void setSuffix(const QString& s);

    /// The 90-day repetition checks of the current row's code as a first or second case rate.
    bool GetFirstCaseRateDaysDiffer();
    bool GetSecondCaseRateDaysDiffer();
    /// The first 100 case rates of the case searched.
    void LoadPackageGrid();
    /// The case rates whose description ("Desc"), ICD-10 code ("ICD") or RVS code ("RVS") begins with the text.
    void SearchCaseRates(const QString& text, const QString& kind);

private:
    QLineEdit* txtID = nullptr;
    QLineEdit* txtOld = nullptr;
    std::array<QRadioButton*, 3> optSearchType{};
    QLineEdit* txtSearch = nullptr;
    ListGrid* flxPackage = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLineEdit* txtRepitition = nullptr;
    std::array<QPushButton*, 2> cmdOptions{};  // 0 Close, 1 Select

    computation::CaseRateCaller* callingScreen() const;
    bool daysDiffer(bool first);
    bool IsPackageMultiple(const QString& packageId);
    QString GetPatientHospNum(const QString& key);
    Money GetERConsultationFee(bool emergent);
    bool caseRateTermsInForce(const QString& admissionDate) const;
    void restoreDesign();
    void fillGrid(const QString& procedure, const QVariantList& args, bool searchResult);
    void txtSearch_Change();
    void optSearchType_Click(int index);
    void flxPackage_Click();
    void cmdSelect_Click();
    void cmdClose_Click();
};
