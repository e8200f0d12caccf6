// The new-format entry screen: its values for the form model, the save and the print of Claim Form 2
// through the model's steps in one transaction, the online member check (docs/entry.md).
#include "frmEntry.h"

#include "Busy.h"
#include "ClaimForm2Hooks.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EntryForm.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Errors.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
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

using entrysupport::cellValue;

namespace {

QString caller(const char* step) { return QStringLiteral("frmEntry.") + QLatin1String(step); }

/// A picker's value; the empty date and earlier are no date.
QDate pickerDate(const QDateTimeEdit* picker) {
    const QDate d = picker->date();
    return d <= frmEntry::emptyDate().date() ? QDate() : d;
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

}  // namespace

// ---------------------------------------------------------------- codes of the options

QString frmEntry::GetSex() const { return optPatFemale->isChecked() ? QStringLiteral("F") : QStringLiteral("M"); }
QString frmEntry::GetRelationship() const { return optionCode(optRel, {"", "S", "C", "P"}); }
QString frmEntry::GetCondition() const { return optionCode(optCondition, {"D", "E"}); }
QString frmEntry::GetCase() const { return optionCode(optCase, {"O", "I", "C", "D"}); }
bool frmEntry::GetPTB() const { return optPTBYes->isChecked(); }

QString frmEntry::GetRelString(const QString& code) {
    if (code == QLatin1String("S")) return QStringLiteral("Spouse");
    if (code == QLatin1String("C")) return QStringLiteral("Child");
    if (code == QLatin1String("P")) return QStringLiteral("Parent");
    return {};
}

QString frmEntry::GetCaseString(const QString& code) {
    if (code == QLatin1String("O")) return QStringLiteral("A");
    if (code == QLatin1String("I")) return QStringLiteral("B");
    if (code == QLatin1String("C") || code == QLatin1String("D")) return code;
    return {};
}

// ---------------------------------------------------------------- the form's values

entry::EntryValues frmEntry::formValues() const {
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
    v.employerNumber = txtEmplrNumber->text();
    v.employerName = txtMember[5]->text();
    v.employerAddress = txtMember[6]->text();
    v.admittingTypeCode = txtMedCode->text();
    v.admittingTypeDescription = txtMedDescription->text();
    v.transmittalOption = optionCode(optOptions, {"E", "P"});

    v.admittingDiagnosis = txtAdmDx->text();
    for (int r = 1; r < geDx->RowCount(); ++r) {
        entry::DiagnosisRow d;
        d.diagnosis = geDx->CellText(r, 1);
        d.icdCode = geDx->CellText(r, 2);
        v.diagnoses << d;
    }
    v.illnessCode = txtIllnessCode->text();
    v.rvs = txtRVS->text();
    for (int r = 1; r <= 5; ++r)
        v.charges[size_t(r - 1)] = {cellValue(geCharges->CellText(r, 1)), cellValue(geCharges->CellText(r, 2)),
                                    cellValue(geCharges->CellText(r, 3))};
    v.cashMedicines = chkCashMeds->isChecked();
    v.footerRemarks = txtFooter->toPlainText();
    for (int r = 1; r < geDoctors->RowCount(); ++r) v.fixedDoctors << entrygrids::gridDoctor(geDoctors, r);
    v.refiled = chkrefile->isChecked();
    v.packageId = cmbPackageID->currentText();
    return v;
}

void frmEntry::LoadSaveInfo() {
    dtpAdm->setDateTime(QDateTime(dtpAdm->date(), dpAdmTime->time()));
    if (options().handOverDischargeTime) dtpDcr->setDateTime(QDateTime(dtpDcr->date(), dpDcrTime->time()));
}

void frmEntry::showNotices(const entry::EntryForm& form) {
    for (const entry::Notice& n : form.notices()) ui::msg(n.text, ui::Icon::Critical, n.title);
}

void frmEntry::afterFailedSave(int typeIndex, bool storeSaved) {
    lblStatus->clear();
    // a failure after the store's save rolled that save back too: the store reads the claim again; a
    // refusal of the store itself (a claim changed elsewhere) leaves the store as it was
    if (storeSaved) try {
            ClaimLibrary().SaveRolledBack();
        } catch (const std::exception&) {
            // the next save hands everything over again
        }
    const QSignalBlocker block(cmbType);
    cmbType->setCurrentIndex(typeIndex);
}

// ---------------------------------------------------------------- Save

void frmEntry::cmdSave_Click() {
    if (!passesGate(entry::Command::Save)) return;
    entry::EntryForm form(options());
    const int typeIndex = cmbType->currentIndex();
    try {
        ui::Busy busy;
        lblStatus->setText(QStringLiteral("Saving Entries..."));
        // the write lock at once: a second clerk saving at the same moment waits and meets the change stamp
        db::Transaction t(db::shared(), caller("cmdSave_Click"), db::Transaction::Allocation);
        LoadSaveInfo();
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

void frmEntry::cmdPrintClaim_Click() { fraPrint->show(); }
void frmEntry::Command3_Click() { fraPrint->hide(); }

void frmEntry::cmdPrint_Click() {
    core::ClaimForm2Values& cf2 = core::claimForm2Values();
    cf2.TransDatesText.clear();
    if (!passesGate(entry::Command::Print)) return;
    entry::EntryForm form(options());
    const int typeIndex = cmbType->currentIndex();
    bool saved = false;
    try {
        const QString key = IdNum().trimmed();
        // asked before anything is written, so that no question waits inside the transaction
        bool markPrinted = false;
        if (form.options().askUnprintedList && !modLookup::IsForm2Printed(key))
            markPrinted = ui::yesNo(QStringLiteral("Do you want to delete this patient to the Unprinted List"),
                                    QStringLiteral("OPTION"), ui::Icon::None);
        ui::Busy busy;
        lblStatus->setText(QStringLiteral("Saving Entries..."));
        {
            db::Transaction t(db::shared(), caller("cmdPrint_Click"), db::Transaction::Allocation);
            LoadSaveInfo();
            form.values = formValues();
            form.save(t, entry::Command::Print, markPrinted);
            t.commit();
        }
        saved = true;
        showNotices(form);
        EntrySaved = true;
        cf2.PayToText =
            optPayTo[0]->isChecked() ? QStringLiteral("Pay to the Doctor") : QStringLiteral("Pay to the Chief");
        cf2.PayServiceText = optPayService[0]->isChecked() ? QStringLiteral("Pay") : QStringLiteral("Service");
        lblStatus->setText(QStringLiteral("Generating Form II..."));
        core::setPrintTrackingNumberForm2(chkprintTrackingNumberForm2->isChecked());
        cf2.IsPrePrinted = OptPrint[0]->isChecked();
        int variant = -1;
        for (int i = 0; i < 3; ++i)
            if (optHemo[size_t(i)]->isChecked()) variant = i;
        std::optional<bool> maternity;
        const int layout = entry::form2Layout(cf2.IsPrePrinted, variant, chkMaternity->isChecked(), maternity);
        if (maternity) cf2.IsMaternityPackage = *maternity;  // "#2" and "#3" leave it as it was
        const core::ClaimForm2Printing& printing = core::claimForm2Printing();
        if (printing.PrintClaimForm2)
            printing.PrintClaimForm2(txtPatInfo[0]->text().trimmed(), layout, chkHideDoctor->isChecked());
        lblStatus->clear();
        fraPrint->hide();
    } catch (const std::exception& e) {
        if (!saved) {
            showNotices(form);
            afterFailedSave(typeIndex, form.storeSaved());
        }
        lblStatus->clear();
        ui::showError(e, QString());
    }
}

// ---------------------------------------------------------------- online member check

void frmEntry::cmdChkMDR_Click() {
    CheckConfinementDays();
    if (!FieldsValid) {
        ui::msg(QStringLiteral("Please check ") + MissingField + QStringLiteral("!"), ui::Icon::Information,
                QStringLiteral("MESSAGE"));
        return;
    }
    const auto restore = [this] {
        fraWait->hide();
        cmdChkMDR->setEnabled(true);
    };
    const auto nothingStored = [this, &restore](const QString& why) {
        restore();
        ui::msg(QStringLiteral("The online member check did not give a tracking number: ") + why +
                    QStringLiteral(".\nNothing was stored; you can run the check again."),
                ui::Icon::Information, QStringLiteral("MESSAGE"));
    };
    fraWait->show();
    cmdChkMDR->setEnabled(false);
    entry::MemberCheckOutcome outcome;
    try {
        ui::Busy busy;
        outcome = entry::checkMemberOnline(txtPatInfo[0]->text().trimmed(), txtMemNumber->text(),
                                           cellValue(geCharges->CellText(6, 1)), cellValue(geCharges->CellText(6, 2)));
    } catch (const std::exception& e) {
        nothingStored(errorText(e));
        return;
    }
    if (!outcome.stored) {
        nothingStored(outcome.reason);
        return;
    }
    cmdChkMDR->hide();
    cmdPrintClaim->show();
    restore();
}
