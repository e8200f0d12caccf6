// The shared controls of the entry screens: the handlers and readings every screen of the family runs alike.
#include "EntryControls.h"

#include "Components.h"
#include "EntryForm.h"
#include "EntryGrids.h"
#include "Keys.h"
#include "Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace entryfields {

// Collects the control pointers of an entry screen into the HeaderBoxes and MemberBoxes that the
// shared functions of EntryFields take, and holds small handlers for typing, Enter, age steps and
// look-ups. ClaimEntryControls builds on the base's header and adds the admitting type's boxes.
// The screen must have built its controls before these methods run, since most use the pointers
// unchecked. The bodies live here and not in the header, so the instantiations at the end decide
// which screens can link.
template <std::size_t PatientBoxes, class AdmissionBox>
HeaderBoxes EntryControls<PatientBoxes, AdmissionBox>::headerBoxes() const {
    HeaderBoxes h;
    std::copy(txtPatInfo.begin(), txtPatInfo.end(), h.patient.begin());
    h.admitted = dtpAdm;
    h.admittedTime = dpAdmTime;
    h.discharged = dtpDcr;
    h.dischargedTime = dpDcrTime;
    h.male = optPatMale;
    h.female = optPatFemale;
    h.relationship = optRel;
    h.conditionFrame = fraCondition;
    h.condition = optCondition;
    h.caseType = optCase;
    h.ptbYes = optPTBYes;
    h.ptbNo = optPTBNo;
    h.days = txtDays;
    h.memberType = cmbType;
    h.transmittalFrame = fraTrans;
    h.transmittal = optOptions;
    return h;
}

// Hides the base's headerBoxes, which is not virtual: a call made inside the base class still gets
// the header without the admitting type's boxes, and readHeader then skips that type.
template <std::size_t PatientBoxes, class AdmissionBox>
HeaderBoxes ClaimEntryControls<PatientBoxes, AdmissionBox>::headerBoxes() const {
    HeaderBoxes h = EntryControls<PatientBoxes, AdmissionBox>::headerBoxes();
    h.admittingCode = txtMedCode;
    h.admittingDescription = txtMedDescription;
    return h;
}

template <std::size_t PatientBoxes, class AdmissionBox>
void EntryControls<PatientBoxes, AdmissionBox>::typeInCapitals() const {
    for (QLineEdit* box : txtPatInfo) ui::upperCaseInput(box);
    ui::upperCaseInput(txtMemNumber);
    for (size_t i = 0; i < txtMember.size(); ++i)
        if (i != 3) ui::upperCaseInput(txtMember[i]);
    // An empty zip code passes the pattern. The box is the validator's parent and deletes it.
    txtMember[3]->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), txtMember[3]));
}

template <std::size_t PatientBoxes, class AdmissionBox>
void EntryControls<PatientBoxes, AdmissionBox>::handOverStay(const entry::EntryOptions& options) const {
    dtpAdm->setDateTime(QDateTime(dtpAdm->date(), dpAdmTime->time()));
    if (options.handOverDischargeTime) dtpDcr->setDateTime(QDateTime(dtpDcr->date(), dpDcrTime->time()));
}

template <std::size_t PatientBoxes, class AdmissionBox>
bool EntryControls<PatientBoxes, AdmissionBox>::entersMoveOn(const QWidget* w) const {
    if (!w) return false;
    if (ui::isTextBox(w)) return true;
    // A control the screen never built is null here and cannot match, because `w` was tested
    // above.
    const QList<const QWidget*> movers = {dtpAdm,     dtpDcr,     dpAdmTime,  dpDcrTime,       optCase[0],
                                          optCase[1], optCase[2], optCase[3], optCondition[0], optCondition[1],
                                          optPTBNo,   optPTBYes,  optRel[0],  optRel[1],       optRel[2],
                                          optRel[3],  cmbType};
    return movers.contains(w);
}

template <std::size_t PatientBoxes, class AdmissionBox>
bool EntryControls<PatientBoxes, AdmissionBox>::lookUpMemberNumber(bool moveFocus) {
    // lookUpMember may move the focus, and leaving the number box calls this method again; the
    // flag turns that nested call away.
    if (lookingUpMember_) return false;
    lookingUpMember_ = true;
    // The destructor clears the flag on every way out, an exception from the store included;
    // otherwise no later look-up would run.
    const struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{lookingUpMember_};
    return lookUpMember(memberBoxes(), moveFocus, optRel[0]->isChecked());
}

template <std::size_t PatientBoxes, class AdmissionBox>
void ClaimEntryControls<PatientBoxes, AdmissionBox>::readClaimValues(entry::EntryValues& v) const {
    // Unqualified, so the claim version is called and the admitting type is read too.
    readHeader(headerBoxes(), this->memberBoxes(), v);
    readClaimTabs(this->txtAdmDx, this->geDx, this->geCharges, this->geDoctors, v);
    v.illnessCode = txtIllnessCode->text();
    v.rvs = txtRVS->text();
    v.cashMedicines = chkCashMeds->isChecked();
    v.footerRemarks = txtFooter->toPlainText();
    v.trackingNumber = PendingTrackingNumber;
}

template <std::size_t PatientBoxes, class AdmissionBox>
void EntryControls<PatientBoxes, AdmissionBox>::copyPatientWhenSelf() const {
    if (!optRel[0]->isChecked()) return;
    PatientTexts patient;
    // Takes the first ten boxes; on a screen with eleven the PIN is left out.
    std::copy_n(txtPatInfo.begin(), patient.size(), patient.begin());
    copyPatientIntoMember(memberBoxes(), patient);
}

template <std::size_t PatientBoxes, class AdmissionBox>
void ClaimEntryControls<PatientBoxes, AdmissionBox>::stepAge(int by) const {
    this->txtPatInfo[7]->setText(entrygrids::steppedAge(this->txtPatInfo[7]->text(), by));
}

// A screen with another box count or admission box needs its own line here, or it will not link.
template class EntryControls<10>;
template class EntryControls<10, QPlainTextEdit>;
template class EntryControls<11>;
template class ClaimEntryControls<10>;
template class ClaimEntryControls<10, QPlainTextEdit>;
template class ClaimEntryControls<11>;

}  // namespace entryfields
