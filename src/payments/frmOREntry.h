// The receipt-number prompt: the summary of the insurer's payment made with one receipt.
#pragma once

#include "ScreenHost.h"

class QLabel;
class QLineEdit;
class QPushButton;

/// Asks for an official receipt number; OK (with ReportType 1) opens the payment summary of that
/// receipt (frmView2 15) and closes. OK follows the box: enabled while it holds more than blanks.
class frmOREntry : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
public:
    explicit frmOREntry(QWidget* parent = nullptr);
    void loadScreen() override;

    int ReportType = 0;

private:
    QLabel* Label1;
    QLineEdit* txtORNumber;
    QPushButton* cmdOptions[2];  // &OK, &Cancel

    void cmdOptions_Click(int index);
};
