// The all-case-rates claim entry screen: the checks before saving and printing, the hand-over to the
// claim store, the save procedures and statements, the Claim Form 2 print and the online member check.
#include "frmEntryACR.h"

#include "Busy.h"
#include "ClaimForm2Hooks.h"
#include "ClaimKey.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EntryForm.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Errors.h"
#include "FieldLimits.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
#include "ScreenHost.h"
#include "Transaction.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using entrysupport::cellValue;

namespace {

QString caller(const char* step) { return QStringLiteral("frmEntryACR.") + QLatin1String(step); }

/// A red mark of the checks (caption colour 255).
void paintRed(QWidget* w) {
    if (!w) return;
    const QString red = QStringLiteral("color: rgb(255, 0, 0)");
    w->setStyleSheet(qobject_cast<QGroupBox*>(w) ? QStringLiteral("QGroupBox { ") + red + QStringLiteral(" }") : red);
}

/// A message of the checks: OK button, no icon, no title.
void refuse(const QString& text) { ui::msg(text, ui::Icon::None, QString()); }

/// A picker's value; the empty date and earlier are no date.
QDate pickerDate(const QDateTimeEdit* picker) {
    const QDate d = picker->date();
    return d <= frmEntryACR::emptyDate().date() ? QDate() : d;
}

/// The code of the option chosen in a group ("" when none).
template <class Group>
QString optionCode(const Group& group, std::initializer_list<const char*> codes) {
    QString out;
    size_t i = 0;
    for (const char* c : codes) {
        if (i < group.size() && group[i]->isChecked()) out = QLatin1String(c);
        ++i;
    }
    return out;
}

/// The letters of the ticked boxes, in their order.
QString letters(std::initializer_list<std::pair<const QCheckBox*, char>> boxes) {
    QString out;
    for (const auto& [box, letter] : boxes)
        if (box->isChecked()) out += QLatin1Char(letter);
    return out;
}

entry::DoctorRow doctorRow(const GridEntry* grid, int r) { return entrygrids::gridDoctor(grid, r); }

}  // namespace

// ---------------------------------------------------------------- codes of the options

QString frmEntryACR::GetSex() const { return optPatFemale->isChecked() ? QStringLiteral("F") : QStringLiteral("M"); }

QString frmEntryACR::GetRelationship() const {
    static const char* codes[] = {"", "S", "C", "P"};
    QString code;
    for (int i = 0; i < 4; ++i)
        if (optRel[i]->isChecked()) code = QLatin1String(codes[i]);
    return code;
}

QString frmEntryACR::GetCondition() const {
    QString code;
    if (optCondition[0]->isChecked()) code = QStringLiteral("D");
    if (optCondition[1]->isChecked()) code = QStringLiteral("E");
    return code;
}

QString frmEntryACR::GetCase() const {
    static const char* codes[] = {"O", "I", "C", "D"};
    QString code;
    for (int i = 0; i < 4; ++i)
        if (optCase[i]->isChecked()) code = QLatin1String(codes[i]);
    return code;
}

bool frmEntryACR::GetPTB() const { return optPTBYes->isChecked() && !optPTBNo->isChecked(); }

QString frmEntryACR::GetRelString(const QString& code) {
    if (code == QLatin1String("S")) return QStringLiteral("Spouse");
    if (code == QLatin1String("C")) return QStringLiteral("Child");
    if (code == QLatin1String("P")) return QStringLiteral("Parent");
    return {};
}

QString frmEntryACR::GetCaseString(const QString& code) {
    if (code == QLatin1String("O")) return QStringLiteral("A");
    if (code == QLatin1String("I")) return QStringLiteral("B");
    if (code == QLatin1String("C") || code == QLatin1String("D")) return code;
    return {};
}

// ---------------------------------------------------------------- the form's values

entry::EntryValues frmEntryACR::formValues() const {
    entry::EntryValues v;
    v.key = IdNum();
    v.admissionNumber = txtPatInfo[0]->text();
    v.hospitalNumber = txtPatInfo[1]->text();
    v.lastName = txtPatInfo[2]->text();
    v.firstName = txtPatInfo[8]->text();
    v.middleName = txtPatInfo[9]->text();
    v.street = txtPatInfo[3]->text();
    v.barangay = txtPatInfo[4]->text();
    v.zipCode = txtPatInfo[5]->text();
    v.age = txtPatInfo[7]->text();
    v.patientPin = txtPatInfo[10]->text();
    v.admitted = QDateTime(dtpAdm->date(), dpAdmTime->time());
    v.dischargeDate = dtpDcr->date();
    v.dischargeTime = dpDcrTime->time();
    v.sex = GetSex();
    v.relationship = GetRelationship();
    v.condition = GetCondition();
    v.caseCode = GetCase();
    v.ptb = GetPTB();
    v.confinementDays = txtDays->text();

    v.memberNumber = txtMemNumber->text();
    v.memberTypeIndex = cmbType->currentIndex();
    for (int i = 0; i < cmbType->count(); ++i) v.memberTypeNames << cmbType->itemText(i);
    v.memberLastName = txtMember[0]->text();
    v.memberFirstName = txtMember[7]->text();
    v.memberMiddleName = txtMember[8]->text();
    v.memberStreet = txtMember[1]->text();
    v.memberBarangay = txtMember[2]->text();
    v.memberZipCode = txtMember[3]->text();
    v.memberPlace = txtMember[4]->text();
    v.memberBirthDate = pickerDate(dtpBday);
    v.memberSex = optPat[0]->isChecked() ? QStringLiteral("M") : QStringLiteral("F");
    v.employerNumber = txtEmplrNumber->text();
    v.employerName = txtMember[5]->text();
    v.employerAddress = txtMember[6]->text();
    v.admittingTypeCode = txtMedCode->text();
    v.admittingTypeDescription = txtMedDescription->text();
    v.transmittalOption = optionCode(optOptions, {"E", "P"});

    v.referred = optReferred[0]->isChecked();
    v.notReferred = optReferred[1]->isChecked();
    v.referredAccreditationCode = txtReferredIHCPAccreCode->text();
    v.referredHCIName = txtReferredHCIName->text();
    for (int i = 0; i < 6; ++i)
        if (optDisposition[size_t(i)]->isChecked()) v.disposition = i;
    v.referringHCI = txtReferringHCI->text();
    v.referringHCIAddress = txtReferringHCIAddress->text();
    v.referralReason = txtReferralReason->text();
    v.privateAccommodation = optAccomodation[0]->isChecked();

    v.admittingDiagnosis = txtAdmDx->text();
    for (int r = 1; r < geDx->RowCount(); ++r) {
        entry::DiagnosisRow d;
        d.diagnosis = geDx->CellText(r, 1);
        d.icdCode = geDx->CellText(r, 2);
        d.rvsCode = geDx->CellText(r, 3);
        d.relatedProcedures = geDx->CellText(r, 4);
        d.operationDate = geDx->CellText(r, 5);
        for (int c = 6; c <= 9; ++c) d.laterality[size_t(c - 6)] = geDx->CellText(r, c);
        v.diagnoses << d;
    }
    v.illnessCode = txtIllnessCode->text();
    v.rvs = txtRVS->text();
    v.firstCaseRate = txtICDFirst->text();
    v.secondCaseRate = txtICDSecond->text();
    v.firstCaseRateAddOn = txtICDFirstAdd->text();
    v.secondCaseRateAddOn = txtICDSeconAdd->text();

    for (int r = 1; r <= 5; ++r)
        v.charges[size_t(r - 1)] = {cellValue(geCharges->CellText(r, 1)), cellValue(geCharges->CellText(r, 2)),
                                    cellValue(geCharges->CellText(r, 3))};
    v.outsideDrugs = txtTotalDrugs->text();
    v.outsideLab = txtTotalLab->text();
    for (size_t i = 0; i < 3; ++i) {
        v.paidBy[i] = optPaidBy[i]->isChecked();
        v.doctorsPaidBy[i] = optDocPaidBy[i]->isChecked();
    }
    v.cashMedicines = chkCashMeds->isChecked();
    v.footerRemarks = txtFooter->toPlainText();

    for (int r = 1; r < geDoctors->RowCount(); ++r) v.fixedDoctors << doctorRow(geDoctors, r);
    for (int r = 1; r < geDoctorsNew->RowCount(); ++r) v.doctors << doctorRow(geDoctorsNew, r);

    for (size_t i = 0; i < 9; ++i) {
        v.procedures[i] = chkProcedure[i]->isChecked();
        v.procedureDates[i] = txtProcedures[i]->text();
        v.essentialNewbornCare[i] = chkEssentialNBCare[i]->isChecked();
    }
    v.zBenefit = txtZBenefit->text();
    v.laboratoryNumber = txtLaboratoryNumber->text();
    v.filterCardNumber = txtFilterCardNo->text();
    v.ntpCardNumber = txtNTPCardNo->text();
    v.hearingRegistryCardNumber = txtNHSRegCardNo->text();
    for (size_t i = 0; i < 5; ++i) v.animalBiteDates[i] = dpABPackage[i]->dateTime();
    for (size_t i = 0; i < 4; ++i) v.maternityDates[i] = dpMCPPackage[i]->dateTime();
    v.tbDotsPhase = optionCode(optTBDots, {"I", "M"});
    for (size_t i = 0; i < 3; ++i) v.newbornCare[i] = chkNewbornCP[i]->isChecked();
    v.lastMenstrualPeriod = dpLMP->dateTime();
    for (size_t i = 0; i < 3; ++i) v.cataract[i] = txtCataract[i]->text();
    for (size_t i = 0; i < 2; ++i) v.cataractExpiry[i] = dtpCataractExpiryDate[i]->dateTime();
    v.rightEar = letters({{chkNHSTRightEarP, 'P'}, {chkNHSTRightEarR, 'R'}, {chkNHSTRightEarNP, 'X'}});
    v.leftEar = letters({{chkNHSTLeftEarP, 'P'}, {chkNHSTLeftEarR, 'R'}, {chkNHSTLeftEarNP, 'X'}});

    v.consentSigned = dtpConsentDateSigned->dateTime();
    v.consentRelationship = optionCode(optRepresentativeRel, {"S", "C", "P", "I", "O", ""});
    v.consentRelationshipText = txtRelationshipDescription->text();
    v.consentReason = optionCode(optResonForSigning, {"I", "O", ""});
    v.consentReasonText = txtReasonforSigning->text();
    v.consentThumbmark = optionCode(optThumbMark, {"P", "R", ""});
    v.consentSignedBy = optionCode(OptConsentSB, {"P", "R"});
    v.consentRepresentative = txtConsentARName->text();

    v.refiled = chkrefile->isChecked();
    v.pbef = OptYes->isChecked() ? 1 : OptNo->isChecked() ? 0 : 2;
    v.pbefAnswered = OptYes->isChecked() || OptNo->isChecked() || OptNone->isChecked();
    return v;
}

void frmEntryACR::handOverPickers(const entry::EntryOptions& options) {
    dtpAdm->setDateTime(QDateTime(dtpAdm->date(), dpAdmTime->time()));
    if (options.handOverDischargeTime) dtpDcr->setDateTime(QDateTime(dtpDcr->date(), dpDcrTime->time()));
    // an empty outside-purchase box is saved, and shown, as 0
    if (txtTotalDrugs->text().isEmpty()) txtTotalDrugs->setText(QStringLiteral("0"));
    if (txtTotalLab->text().isEmpty()) txtTotalLab->setText(QStringLiteral("0"));
}

// ---------------------------------------------------------------- checks

void frmEntryACR::showFailure(const entry::Failure& failure) {
    if (failure.tab >= 0) {
        stMed->setCurrentIndex(failure.tab);
        frmMain[size_t(failure.tab)]->setEnabled(true);
    }
    if (!failure.focus.isEmpty())
        if (QWidget* field = findChild<QWidget*>(failure.focus)) field->setFocus();
    if (!failure.mark.isEmpty() && !failure.titled) paintRed(findChild<QWidget*>(failure.mark));
    if (failure.message.isEmpty()) return;
    if (failure.titled)
        ui::msg(failure.message, ui::Icon::Information, QStringLiteral("MESSAGE"));
    else
        refuse(failure.message);
}

bool frmEntryACR::passesChecks(entry::Command command) {
    const bool save = command == entry::Command::Save;
    entry::EntryForm form;
    form.values = formValues();
    if (const auto failure = form.checks(command)) {
        showFailure(*failure);
        return false;
    }
    // a cell the program filled (a name or code read from a wider column, an older claim) longer than its column
    if (const QString tooLong = comp::fields::tooLong(this); !tooLong.isEmpty()) {
        refuse(tooLong);
        return false;
    }
    // the supervisor's re-validation
    if (g().IsAllowUserVerification)
        ui::screens().open(
            QStringLiteral("frmTransaction_UserValidation"),
            {{QStringLiteral("Remarks"), save ? QStringLiteral("Save CF2") : QStringLiteral("Print CF2")}});
    if (!g().UserValidated) {
        if (!save)
            ui::msg(QStringLiteral("Claim Form 2 was not printed: the supervisor's access code was not validated."),
                    ui::Icon::Information, QStringLiteral("MESSAGE"));
        return false;
    }
    // the days frame and caption are painted by the days box's own rule
    if (save) CheckConfinementDays();
    form.values = formValues();
    if (const auto failure = form.checksAfterValidation(command)) {
        showFailure(*failure);
        return false;
    }
    return true;
}

bool frmEntryACR::confirmRowsPastTwenty(const entry::EntryForm& form) {
    const QStringList rows = form.rowsNotSavedInFull();
    if (rows.isEmpty()) return true;
    return ui::yesNo(QStringLiteral("The procedure details (RVS code, related procedures, date of operation, "
                                    "laterality) of diagnosis rows %1 are not saved: Claim Form 2 holds 20 rows. "
                                    "Their diagnosis and ICD-10 code are saved. Do you want to go on?")
                         .arg(rows.join(QStringLiteral(", "))),
                     QStringLiteral("Medicare"), ui::Icon::Exclamation);
}

void frmEntryACR::UpdateMedicareType(const QString& idNum, const QString& code) {
    db::shared().call(QStringLiteral("Medic_UpdateAdmMedicareType"), {idNum, code});
}

void frmEntryACR::showNotices(const entry::EntryForm& form) {
    for (const entry::Notice& n : form.notices()) ui::msg(n.text, ui::Icon::Critical, n.title);
}

void frmEntryACR::afterFailedSave(int typeIndex, bool storeSaved) {
    lblStatus->clear();
    // A failure after the store's save rolled that save back too: the store reads the claim again, so
    // that it answers what is stored, and keeps the stamp it held before that save (a save another
    // workstation made meanwhile still refuses the next one). A refusal of the store itself (a claim
    // another workstation changed since it was opened) leaves the store as it was, so that saving
    // again is refused again.
    if (storeSaved) try {
            ClaimLibrary().SaveRolledBack();
        } catch (const std::exception&) {
            // the next save hands everything over again
        }
    const QSignalBlocker block(cmbType);
    cmbType->setCurrentIndex(typeIndex);
}

// ---------------------------------------------------------------- Save

void frmEntryACR::cmdSave_Click() {
    if (!passesChecks(entry::Command::Save)) return;
    entry::EntryForm form;
    form.values = formValues();
    if (!confirmRowsPastTwenty(form)) return;
    const int typeIndex = cmbType->currentIndex();
    try {
        ui::Busy busy;
        lblStatus->setText(QStringLiteral("Saving Entries..."));
        // the write lock at once: the save reads before its first write, and a second clerk saving
        // at the same moment then waits and meets the change stamp, not a locked database
        db::Transaction t(db::shared(), caller("cmdSave_Click"), db::Transaction::Allocation);
        handOverPickers(form.options());
        form.values = formValues();
        form.save(t, entry::Command::Save);
        t.commit();
    } catch (const std::exception& e) {
        showNotices(form);
        afterFailedSave(typeIndex, form.storeSaved());
        ui::showError(e, QStringLiteral("Medicare"));
        return;
    }
    lblStatus->clear();
    showNotices(form);
    EntrySaved = true;
    close();
}

// ---------------------------------------------------------------- Print

int frmEntryACR::Form2Layout(bool prePrinted, int variant, bool maternityTicked, std::optional<bool>& maternity) {
    return entry::form2Layout(prePrinted, variant, maternityTicked, maternity);
}

void frmEntryACR::cmdPrint_Click() {
    core::ClaimForm2Values& form = core::claimForm2Values();
    form.TransDatesText.clear();
    const int typeIndex = cmbType->currentIndex();
    bool saved = false;
    entry::EntryForm model;
    try {
        if (!passesChecks(entry::Command::Print)) return;
        model.values = formValues();
        if (!confirmRowsPastTwenty(model)) return;
        const QString key = IdNum().trimmed();
        // asked before anything is written, so that no question waits inside the transaction
        bool markPrinted = false;
        if (model.options().askUnprintedList && !modLookup::IsForm2Printed(key))
            markPrinted = ui::yesNo(QStringLiteral("Do you want to delete this patient to the Unprinted List"),
                                    QStringLiteral("OPTION"), ui::Icon::None);
        {
            ui::Busy busy;
            lblStatus->setText(QStringLiteral("Saving Entries..."));
            // the write lock at once: the save reads before its first write, and a second clerk saving
            // at the same moment then waits and meets the change stamp, not a locked database
            db::Transaction t(db::shared(), caller("cmdPrint_Click"), db::Transaction::Allocation);
            handOverPickers(model.options());
            model.values = formValues();
            model.save(t, entry::Command::Print, markPrinted);
            t.commit();
        }
        showNotices(model);
        saved = true;
        EntrySaved = true;
        form.PayToText =
            optRAVOPayTo[1]->isChecked() ? QStringLiteral("Pay to the Doctor") : QStringLiteral("Pay to the Chief");
        form.PayServiceText = optRAVOPay[0]->isChecked() ? QStringLiteral("Pay") : QStringLiteral("Service");
        lblStatus->setText(QStringLiteral("Generating Form II..."));
        core::setPrintTrackingNumberForm2(chkprintTrackingNumberForm2->isChecked());
        form.IsPrePrinted = OptPrint[0]->isChecked();
        int variant = -1;
        for (int i = 0; i < 3; ++i)
            if (optHemo[i]->isChecked()) variant = i;
        std::optional<bool> maternity;
        const int layout = Form2Layout(form.IsPrePrinted, variant, chkMaternity->isChecked(), maternity);
        form.IsMaternityPackage = maternity.value_or(false);
        const core::ClaimForm2Printing& printing = core::claimForm2Printing();
        // the print goes on to Parts III and IV of the claim when the hospital asks for them
        if (printing.PrintClaimForm2)
            printing.PrintClaimForm2(model.values.admissionNumber.trimmed(), layout, chkHideDoctor->isChecked());
        lblStatus->clear();
        fraPrint->hide();
    } catch (const std::exception& e) {
        if (!saved) {
            showNotices(model);
            afterFailedSave(typeIndex, model.storeSaved());
        }
        lblStatus->clear();
        ui::showError(e, QString());
    }
}

// ---------------------------------------------------------------- online member check

void frmEntryACR::cmdChkMDR_Click() {
    CheckConfinementDays();
    if (!FieldsValid) {
        ui::msg(QStringLiteral("Please check ") + MissingFieldText + QStringLiteral("!"), ui::Icon::Information,
                QStringLiteral("MESSAGE"));
        return;
    }
    const auto restore = [this] {
        fraWait->hide();
        cmdChkMDR->setEnabled(true);
    };
    fraWait->show();
    cmdChkMDR->setEnabled(false);
    const QString key = txtPatInfo[0]->text().trimmed();
    entry::MemberCheckOutcome outcome;
    try {
        ui::Busy busy;
        outcome = entry::checkMemberOnline(key, txtMemNumber->text(), cellValue(geCharges->CellText(6, 1)),
                                           cellValue(txtPF->text()) + cellValue(geCharges->CellText(6, 2)));
    } catch (const std::exception& e) {
        restore();
        ui::msg(QStringLiteral("The online member check did not give a tracking number: ") + errorText(e) +
                    QStringLiteral("\nNothing was stored; you can run the check again."),
                ui::Icon::Information, QStringLiteral("MESSAGE"));
        return;
    }
    if (!outcome.stored) {
        restore();
        ui::msg(QStringLiteral("The online member check did not give a tracking number: ") + outcome.reason +
                    QStringLiteral(".\nNothing was stored; you can run the check again."),
                ui::Icon::Information, QStringLiteral("MESSAGE"));
        return;
    }
    cmdChkMDR->hide();
    cmdPrintClaim->show();
    restore();
}
