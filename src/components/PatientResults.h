// The patient-results viewer: the examination results of a confinement or visit.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QLabel;
class QPushButton;

namespace comp {

class CurrentUserComponent;

/// Created for each use: the caller sets the claim key, the current user and the patient's hospital
/// number, then ShowForm opens the results window ("frmPatientResults") modally.
class PatientResultsViewer {
public:
    QString mvarIDNum;
    CurrentUserComponent* user = nullptr;
    QString mvarHospNum;
    void ShowForm();
};

/// Lists the examination results of the claim key IdNum (and of the hospital number HospNum when it
/// is given), newest first: date, section, examination, result, normal values, released by.
class frmPatientResults : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
    Q_PROPERTY(QString HospNum READ HospNum WRITE setHospNum)
public:
    explicit frmPatientResults(QWidget* parent = nullptr);

    QLabel* lblPatient;
    ListGrid* grdResults;
    QPushButton* cmdClose;

    QString IdNum() const { return idNum_; }
    void setIdNum(const QString& v) { idNum_ = v; }
    QString HospNum() const { return hospNum_; }
    void setHospNum(const QString& v) { hospNum_ = v; }

    void loadScreen() override;

private:
    QString idNum_, hospNum_;
};

}  // namespace comp
