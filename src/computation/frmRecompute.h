// frmRecompute: the recompute of one claim's slashing ("Recompute Patient").
#pragma once

#include "ScreenHost.h"

class QLineEdit;
class QPushButton;

/// Finds a claim by its admission number and has the server recompute its slashing
/// (Medic_ReSlashing). Enter in the admission-number box searches and enables Process, which
/// recomputes the claim shown in the "Idnum" box.
class frmRecompute : public ui::Screen {
    Q_OBJECT
public:
    explicit frmRecompute(QWidget* parent = nullptr);
    void loadScreen() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* txtIdnum = nullptr;
    QPushButton* cmdSearch = nullptr;
    QLineEdit* txtAdmissionNum = nullptr;
    QLineEdit* txtLastName = nullptr;
    QLineEdit* txtFirstName = nullptr;
    QLineEdit* txtMiddleName = nullptr;
    QPushButton* cmdProcess = nullptr;
    QPushButton* cmdClose = nullptr;

    void search();
    void cmdProcess_Click();
};
