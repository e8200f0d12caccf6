// The TB-DOTS transmittal: the claims of TB-DOTS patients gathered into the transmittal of a date, and
// that transmittal's letter.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QDateEdit;
class QLineEdit;
class QPushButton;

/// `frmTransmittalTBDots` ("Transmittal Report for TB-Dots Patient"), opened by the main window's menu
/// with no property. Every claim goes as not refiled, batch kind 1, kind letter "O"; the window gives
/// no number of its own.
class frmTransmittalTBDots : public ui::Screen {
    Q_OBJECT
public:
    explicit frmTransmittalTBDots(QWidget* parent = nullptr);
    void loadScreen() override;

    void LoadList(const QDate& date);
    void ClearGrid();
    int SearchFromList(const QString& admNum) const;
    static bool isTBDotsPatient(const QString& admNum);
    bool ThereAreEntries() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void cmdAdd_Click();
    /// Marks and records every claim of the list in one transaction, then shows the letter.
    void cmdGenerate_Click();
    /// Takes the selected claim out of its transmittal (re-validation and a question first).
    void cmdDelete_Click();

    QLineEdit* txtAdmNum;
    QPushButton* cmdAdd;
    ListGrid* flexMSHEntry;
    QPushButton* cmdDelete;
    QDateEdit* dpTransDate;
    QPushButton* cmdGenerate;
    QPushButton* cmdClose;

    void AddPatientToGrid();
    void buttonMode();
    void renumber();
    void refuse(const QString& message);
};
