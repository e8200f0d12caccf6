// frmProcedures: the medical-records procedures viewer ("Procedures from Medical Records").
#pragma once

#include "ScreenHost.h"

class QPlainTextEdit;
class QPushButton;

/// Shows a claim's written procedures (the first row of Medic_GetWrittenProcedure) and its coded
/// procedures (each non-blank description of Medic_GetICDProcedure, trimmed, one a line). For reading
/// only; nothing is handed back. A failing load reaches the opener and the viewer is not shown.
class frmProcedures : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
public:
    explicit frmProcedures(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum;

private:
    QPlainTextEdit* txtWrittenProc;
    QPlainTextEdit* txtICDProc;
    QPushButton* cdmClose;
};
