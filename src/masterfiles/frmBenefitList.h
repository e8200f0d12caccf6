// "List of Previous Confinements": the patient's and the other dependents' confinements of the year and
// their benefit days.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QGroupBox;
class QLineEdit;
class QPushButton;

/// Read-only: given the patient's hospital number, the claim and the member number, lists the
/// patient's own earlier confinements and those of the member's other dependents, the days each
/// group consumed and has left against the yearly limit (masterfiles::benefits), and the case rates of
/// a clicked confinement.
class frmBenefitList : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString HospNum MEMBER HospNum)
    Q_PROPERTY(QString MemberNum MEMBER MemberNum)
public:
    explicit frmBenefitList(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum, HospNum, MemberNum;

    /// The window's full width (both lists) and the member's width (the patient's list only), in twips.
    static constexpr int kFullWidthTwips = 18300;
    static constexpr int kMemberWidthTwips = 9120;

private:
    QGroupBox* fraPatient;
    ListGrid* grdBenefits;
    QLineEdit* txtFirstCR;
    QLineEdit* txtSecondCR;
    QLineEdit* txtConsumed;
    QLineEdit* txtAvailable;
    QGroupBox* fraOther;
    ListGrid* grdOtherBenefits;
    QLineEdit* txtOtherFirstCR;
    QLineEdit* txtOtherSecondCR;
    QLineEdit* txtOtherConsumed;
    QLineEdit* txtOtherAvailable;
    QPushButton* cmdClose;

    void loadList(ListGrid* grid, const QString& procedure, const QVariantList& args);
    void loadCaseRates(const QString& key, QLineEdit* first, QLineEdit* second);
    int consumedOf(ListGrid* grid) const;

    bool patientIsMember_ = false;
};
