// The transmittal quality objective: regenerates the work table month by month and prints report 51.
#pragma once

#include "ScreenHost.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

/// GENERATE checks nothing: it empties Medicare.tbmedQO and fills it month by month, the start's year
/// from the start's month number to the end's, in one transaction, one generation at a time; the
/// progress bar, shown only while it runs, then runs from 0 to 10000. PRINT opens report 51 on whatever
/// the table holds.
class frmGenerateQO : public ui::Screen {
    Q_OBJECT
public:
    explicit frmGenerateQO(QWidget* parent = nullptr);
    void loadScreen() override;

    /// The months the last generation ran, as the procedure received them (tests read them).
    QStringList generatedMonths() const { return generated_; }

private:
    /// False when nothing was generated (the period refused, or the generation failed and was undone).
    bool cmdGenerate_Click();
    void cmdPrint_Click();
    QLabel* Label1;
    QDateEdit* dtpStartDate;
    QLabel* Label2;
    QDateEdit* dtpEndDate;
    QGroupBox* fra1;
    QPushButton* cmdGenerate;
    QPushButton* cmdPrint;
    QPushButton* cmdclose;
    QProgressBar* pb1;
    static constexpr int kBarEnd = 10000;

    QStringList generated_;
};
