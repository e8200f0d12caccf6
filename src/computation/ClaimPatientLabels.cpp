// The claim's patient as the computation dialogs head it.
#include "ClaimPatientLabels.h"

#include "ClaimKey.h"
#include "Components.h"
#include "Formats.h"
#include "Kit.h"
#include "PersonName.h"
#include "mdlMembers.h"

#include <QGridLayout>
#include <QLabel>

namespace computation {

// Heads the computation dialogs with the patient of the claim: one function builds the captioned
// labels, the other fills them. A dialog places the grid of claimPatientHeader() and hands its
// labels, with the claim key, to showClaimPatient(). The key alone decides whether an admission or
// an out-patient visit is opened.
void showClaimPatient(const QString& key, QLabel* name, QLabel* idNum, QLabel* admitted, QLabel* discharged) {
    // Takes the common base record, so the admission and the visit can share it.
    auto showName = [name](const comp::PatientRecord& r) {
        name->setText(QLatin1Char(' ') +
                      personname::display(r.Patient.LastName, r.Patient.FirstName, r.Patient.MiddleName));
    };
    if (claimkey::isInPatient(key)) {
        comp::Admission& adm = PatientLibrary().clsAdmission();
        // A key that is not found leaves the labels with the text they had.
        if (!adm.OpenAdmission(key)) return;
        showName(adm);
        if (adm.AdmissionDate.isValid()) admitted->setText(QLatin1Char(' ') + dates::text(adm.AdmissionDate.date()));
        const QString discharge = mdlMembers::GetDischargeDate(key);
        // The lookup returns the date as text; it is parsed and written again so that it looks
        // like the admission date. An empty answer leaves the label untouched.
        if (!discharge.isEmpty()) discharged->setText(QLatin1Char(' ') + dates::text(dates::parse(discharge).date()));
        idNum->setText(QLatin1Char(' ') + adm.IDNumber);
        return;
    }
    comp::OutPatientVisit& visit = PatientLibrary().clsOutPatient();
    if (!visit.OpenOutPatient(key)) return;
    showName(visit);
    idNum->setText(visit.IDNumber);
    admitted->setText(dates::text(visit.AdmissionDate.date()));
    // A visit begins and ends on one day, so the same text serves for both.
    discharged->setText(admitted->text());
}

ClaimPatientHeader claimPatientHeader(QWidget* parent) {
    ClaimPatientHeader h;
    // Created without a parent: the caller has to add it to a layout or widget, which then owns
    // it.
    h.grid = new QGridLayout;
    h.name = ui::kit::label(parent, QString(), QStringLiteral("lblName"));
    h.idNum = ui::kit::label(parent, QString(), QStringLiteral("lblIDNum"));
    h.admitted = ui::kit::label(parent, QString(), QStringLiteral("lblAdmDate"));
    h.discharged = ui::kit::label(parent, QString(), QStringLiteral("lblDcrDate"));
    h.grid->addWidget(ui::kit::label(parent, QStringLiteral("Patient Name:")), 0, 0);
    h.grid->addWidget(h.name, 0, 1);
    h.grid->addWidget(ui::kit::label(parent, QStringLiteral("Admission #   :")), 1, 0);
    h.grid->addWidget(h.idNum, 1, 1);
    h.grid->addWidget(ui::kit::label(parent, QStringLiteral("Adm. Date   :")), 0, 2);
    h.grid->addWidget(h.admitted, 0, 3);
    h.grid->addWidget(ui::kit::label(parent, QStringLiteral("Dcr. Date     :")), 1, 2);
    h.grid->addWidget(h.discharged, 1, 3);
    return h;
}

}  // namespace computation
