// The old-format claim entry screen: the codes of its options, its values for the form model, the save
// and the print of Claim Form 2 through the model's steps in one transaction (docs/entry.md).
#include "frmOldEntry.h"

#include "Busy.h"
#include "ClaimForm2Hooks.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EntryForm.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Errors.h"
#include "Formats.h"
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
#include <QTabWidget>

namespace {

QString caller(const char* step) { return QStringLiteral("frmOldEntry.") + QLatin1String(step); }

/// The index of the option chosen in a group (-1 when none).
template <size_t N>
int chosen(const std::array<QRadioButton*, N>& group) {
    for (size_t i = 0; i < N; ++i)
        if (group[i]->isChecked()) return int(i);
    return -1;
}

QString codeOf(int index, const QStringList& codes) { return index < 0 ? QString() : codes.value(index); }

}  // namespace

// ---------------------------------------------------------------- codes of the options

QString frmOldEntry::GetSex() const { return optPatFemale->isChecked() ? QStringLiteral("F") : QStringLiteral("M"); }
QString frmOldEntry::GetRelationship() const { return codeOf(chosen(optRel), {"", "S", "C", "P"}); }
QString frmOldEntry::GetCondition() const { return codeOf(chosen(optCondition), {"D", "E"}); }
QString frmOldEntry::GetCase() const { return codeOf(chosen(optCase), {"O", "I", "C", "D"}); }
bool frmOldEntry::GetPTB() const { return optPTBYes->isChecked(); }

QString frmOldEntry::GetRelString(const QString& code) {
    return codeOf(QStringList{"S", "C", "P"}.indexOf(code), {"Spouse", "Child", "Parent"});
}

QString frmOldEntry::GetCaseString(const QString& code) {
    return codeOf(QStringList{"O", "I", "C", "D"}.indexOf(code), {"A", "B", "C", "D"});
}

// ---------------------------------------------------------------- the form's values

entry::EntryValues frmOldEntry::formValues() const {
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
    // an admission's discharge keeps the date picker's own time; a visit's (and one client's) the time picker's
    bool admission = false;
    txtPatInfo[0]->text().trimmed().toDouble(&admission);
    const bool visit = !admission;
    v.dischargeTime = visit || options().handOverDischargeTime ? dpDcrTime->time() : dtpDcr->time();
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
    v.memberBirthDate = dtpBday->date() <= emptyDate().date() ? QDate() : dtpBday->date();
    v.employerNumber = txtEmplrNumber->text();
    v.employerName = txtMember[5]->text();
    v.employerAddress = txtMember[6]->text();
    v.transmittalOption = codeOf(chosen(optOptions), {"E", "P"});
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
        v.charges[size_t(r - 1)] = {entrysupport::cellValue(geCharges->CellText(r, 1)),
                                    entrysupport::cellValue(geCharges->CellText(r, 2)),
                                    entrysupport::cellValue(geCharges->CellText(r, 3))};
    v.cashMedicines = chkCashMeds->isChecked();
    v.footerRemarks = txtFooter->toPlainText();
    for (int r = 1; r < geDoctors->RowCount(); ++r) v.fixedDoctors << entrygrids::gridDoctor(geDoctors, r);
    return v;
}

void frmOldEntry::LoadSaveInfo() {
    dtpAdm->setDateTime(QDateTime(dtpAdm->date(), dpAdmTime->time()));
    if (options().handOverDischargeTime) dtpDcr->setDateTime(QDateTime(dtpDcr->date(), dpDcrTime->time()));
}

// ---------------------------------------------------------------- save and print

void frmOldEntry::runSave(entry::Command command) {
    const bool print = command == entry::Command::Print;
    // every "Date Performed" the save reads is a date or empty, before anything is written
    const entry::EntryOptions o = options();
    for (const QVector<int>* rows : {&o.physicianRows, &o.surgeonRows, &o.anesthesiologistRows, &o.physicianInfoRows})
        for (int r : *rows) try {
                entry::performedDate(geDoctors->CellText(r, 7), r);
            } catch (const std::exception& e) {
                stMed->setCurrentIndex(3);
                geDoctors->setCurrentRow(r);
                geDoctors->setCurrentColumn(7);
                ui::showError(e, QStringLiteral("Medicare"));
                return;
            }
    const QString key = IdNum().trimmed();
    // asked before anything is written, so that no question waits inside the transaction
    bool markPrinted = false;
    if (print && o.askUnprintedList && !modLookup::IsForm2Printed(key))
        markPrinted = ui::yesNo(QStringLiteral("Do you want to delete this patient to the Unprinted List"),
                                QStringLiteral("OPTION"), ui::Icon::None);
    entry::EntryForm form(o);
    const int typeIndex = cmbType->currentIndex();
    try {
        ui::Busy busy;
        lblStatus->setText(QStringLiteral("Saving Entries..."));
        // the write lock at once: a second clerk saving at the same moment waits and meets the change stamp
        db::Transaction t(db::shared(), caller(print ? "cmdPrint_Click" : "cmdSave_Click"),
                          db::Transaction::Allocation);
        LoadSaveInfo();
        form.values = formValues();
        form.save(t, command, markPrinted);
        t.commit();
    } catch (const std::exception& e) {
        for (const entry::Notice& n : form.notices()) ui::msg(n.text, ui::Icon::Critical, n.title);
        lblStatus->clear();
        // a failure after the store's save rolled that save back too: the store reads the claim again
        if (form.storeSaved()) try {
                ClaimLibrary().SaveRolledBack();
            } catch (const std::exception&) {
                // the next save hands everything over again
            }
        const QSignalBlocker block(cmbType);
        cmbType->setCurrentIndex(typeIndex);
        ui::showError(e, print ? QString() : QStringLiteral("Medicare"));
        return;
    }
    for (const entry::Notice& n : form.notices()) ui::msg(n.text, ui::Icon::Critical, n.title);
    EntrySaved = true;
    if (!print) {
        lblStatus->clear();
        close();
        return;
    }
    ui::safely([&] {
        lblStatus->setText(QStringLiteral("Generating Form II..."));
        core::ClaimForm2Values& cf2 = core::claimForm2Values();
        cf2.IsPrePrinted = OptPrint[0]->isChecked();
        std::optional<bool> maternity;
        const int layout = entry::form2Layout(cf2.IsPrePrinted, 0, chkMaternity->isChecked(), maternity);
        cf2.IsMaternityPackage = maternity.value_or(false);
        const core::ClaimForm2Printing& printing = core::claimForm2Printing();
        if (printing.PrintClaimForm2) printing.PrintClaimForm2(txtPatInfo[0]->text().trimmed(), layout, false);
        fraPrint->hide();
    });
    lblStatus->clear();
}

void frmOldEntry::cmdSave_Click() { runSave(entry::Command::Save); }
void frmOldEntry::cmdPrintClaim_Click() { fraPrint->show(); }
void frmOldEntry::Command3_Click() { fraPrint->hide(); }
void frmOldEntry::cmdPrint_Click() { runSave(entry::Command::Print); }
