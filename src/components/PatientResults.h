// The patient-results viewer: the examination results of a confinement or visit.
#pragma once

#include "ScreenHost.h"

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

}  // namespace comp
