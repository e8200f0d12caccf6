// The Claim Form 2 page chooser: an older claim with several doctors of one type prints one page per
// doctor place, each page filled afresh, shown in the Claim Form 2 viewer and followed by its reports.
#pragma once

#include "ScreenHost.h"

#include <QDate>
#include <array>

class QCheckBox;
class QPushButton;

/// `frmForm2` ("Form II Printing"). The print driver sets FormCount, Preprinted and HideDoctor and
/// shows it modally for the claim it left in the claim store and in CurrentIDNum.
class frmForm2 : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(short FormCount MEMBER FormCount)
    Q_PROPERTY(bool Preprinted MEMBER Preprinted)
    Q_PROPERTY(bool HideDoctor MEMBER HideDoctor)
public:
    explicit frmForm2(QWidget* parent = nullptr);

    short FormCount = 0;
    bool Preprinted = false;
    bool HideDoctor = false;

    void loadScreen() override;

private:
    /// Prints page p (1 to 5) and its follow-up reports; an error ends the page with a message.
    void cmdPart_Click(int index);

    std::array<QPushButton*, 5> cmdPart{};
    QCheckBox* chkPrePrinted;
    QCheckBox* chkHideDoctor;
    QPushButton* cmdClose;

    void printPage(int page);
};
