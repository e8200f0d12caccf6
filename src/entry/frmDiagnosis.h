// frmDiagnosis: the medical-records diagnosis viewer ("Final Diagnosis from Medical Records").
#pragma once

#include "ScreenHost.h"

#include <array>

class QPlainTextEdit;
class QPushButton;

/// Shows what the medical records hold for a claim: the admission and written final diagnosis, and the
/// coded diagnoses with their descriptions (Medic_GetDiagnosisNew); ICD1..ICD5 and ICDDesc1..ICDDesc5
/// are the first five coded rows, Diag1..Diag5 the first five final diagnoses of the patient's history.
/// Opened with OptView 1 (by the entry screen frmEntryACR) it hands the admission diagnosis to that
/// screen when it loads and, on "&Close", writes the codes and final diagnoses into its grid geDx.
/// OptView goes back to 0 when the viewer closes, so the next opener that does not set it only views.
/// A failing load reaches the opener and the viewer is not shown.
class frmDiagnosis : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(int OptView MEMBER OptView)
    Q_PROPERTY(QString ICD1 MEMBER ICD1)
    Q_PROPERTY(QString ICD2 MEMBER ICD2)
    Q_PROPERTY(QString ICD3 MEMBER ICD3)
    Q_PROPERTY(QString ICD4 MEMBER ICD4)
    Q_PROPERTY(QString ICD5 MEMBER ICD5)
    Q_PROPERTY(QString ICDDesc1 MEMBER ICDDesc1)
    Q_PROPERTY(QString ICDDesc2 MEMBER ICDDesc2)
    Q_PROPERTY(QString ICDDesc3 MEMBER ICDDesc3)
    Q_PROPERTY(QString ICDDesc4 MEMBER ICDDesc4)
    Q_PROPERTY(QString ICDDesc5 MEMBER ICDDesc5)
    Q_PROPERTY(QString Diag1 MEMBER Diag1)
    Q_PROPERTY(QString Diag2 MEMBER Diag2)
    Q_PROPERTY(QString Diag3 MEMBER Diag3)
    Q_PROPERTY(QString Diag4 MEMBER Diag4)
    Q_PROPERTY(QString Diag5 MEMBER Diag5)
public:
    explicit frmDiagnosis(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum;
    int OptView = 0;
    QString ICD1, ICD2, ICD3, ICD4, ICD5;
    QString ICDDesc1, ICDDesc2, ICDDesc3, ICDDesc4, ICDDesc5;
    QString Diag1, Diag2, Diag3, Diag4, Diag5;

    /// True when a data row of the entry screen's diagnosis grid holds an ICD-10 code (column 2);
    /// false also when that screen is not open.
    static bool WithICDCode();

private:
    QPlainTextEdit* txtAdmDx;
    QPlainTextEdit* txtDiagnosis;
    QPlainTextEdit* txtICD;
    QPlainTextEdit* txtDescription;
    QPushButton* cdmClose;

    void cdmClose_Click();
    /// Writes into the entry screen's diagnosis grid (OptView 1).
    void transferToEntry();

    std::array<QString*, 5> icd_, icdDesc_, diag_;
};
