// The claim's patient as the computation dialogs head it.
#include "ClaimPatientLabels.h"

#include "ClaimKey.h"
#include "Components.h"
#include "Formats.h"
#include "PersonName.h"
#include "mdlMembers.h"

#include <QLabel>

namespace computation {

void showClaimPatient(const QString& key, QLabel* name, QLabel* idNum, QLabel* admitted, QLabel* discharged) {
    auto showName = [name](const comp::PatientRecord& r) {
        name->setText(QLatin1Char(' ') +
                      personname::display(r.Patient.LastName, r.Patient.FirstName, r.Patient.MiddleName));
    };
    if (claimkey::isInPatient(key)) {
        comp::Admission& adm = PatientLibrary().clsAdmission();
        if (!adm.OpenAdmission(key)) return;
        showName(adm);
        if (adm.AdmissionDate.isValid()) admitted->setText(QLatin1Char(' ') + dates::text(adm.AdmissionDate.date()));
        const QString discharge = mdlMembers::GetDischargeDate(key);
        if (!discharge.isEmpty()) discharged->setText(QLatin1Char(' ') + dates::text(dates::parse(discharge).date()));
        idNum->setText(QLatin1Char(' ') + adm.IDNumber);
        return;
    }
    comp::OutPatientVisit& visit = PatientLibrary().clsOutPatient();
    if (!visit.OpenOutPatient(key)) return;
    showName(visit);
    idNum->setText(visit.IDNumber);
    admitted->setText(dates::text(visit.AdmissionDate.date()));
    discharged->setText(admitted->text());
}

}  // namespace computation
