// The denial record of one claim and its two letters.
#pragma once

#include "ScreenHost.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// "Denied Claims": the regional office's denial, the appeal to the head office with its approval or
/// denial, and the return to the hospital of the claim of IdNum; the claim's denied and returned
/// flags; the returned-to-hospital and denial letters (report 29 of the second viewer).
class frmDenied : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString PatientName MEMBER PatientName)
public:
    explicit frmDenied(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum, PatientName;

    void ClearAll();
    void LoadInfo();
    /// An empty box, or a date from 01/01/1995 on; any other text shows "Invalid date!".
    bool ValidDate(const QString& text);
    /// Re-validation, the date checks and the one transaction of the record and the flags; true when
    /// it was written (the screen then closes unless `close` is false).
    bool save(bool close = true);
    /// Opens the letter (1 returned to hospital, 2 denial) and, once it opened, sets its mark.
    bool printLetter(int reportType);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void cmdSave_Click() { save(); }
    void cmdPrintRTH_Click();
    void cmdPrintDenied_Click();
    void Command1_Click();

    QPushButton* Command1;  // "Print": save, then the chosen letter (out of view, as the system places it)

    QLabel* lblPatInfo[2];
    QLineEdit* dtDenied;
    QLineEdit* txtReasonForDenial;
    QLineEdit* dtAppeal;
    QLineEdit* dtApproved;
    QLineEdit* dtDeniedMan;
    QLineEdit* txtReasonDenied;
    QLineEdit* dtRTHDate;
    QLineEdit* txtRTHRemarks;
    QGroupBox* fraOption;
    QRadioButton* optLetter[2];  // "RTH", "Denied"
    QPushButton* cmdPrintRTH;
    QPushButton* cmdPrintDenied;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;

    QString key() const;
    int stamp_ = -1;
};
