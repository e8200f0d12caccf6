// frmRecompute: the recompute of one claim's slashing ("Recompute Patient").
#pragma once

#include "ScreenHost.h"

class QLineEdit;
class QPushButton;

/// Finds a claim by its admission number and has the server recompute its slashing
/// (Medic_ReSlashing). Process is enabled once a search found a claim and recomputes the claim found.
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
