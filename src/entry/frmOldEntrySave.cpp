// The old-format claim entry screen: the codes of its options, its values for the form model, the save
// and the print of Claim Form 2 through the model's steps in one transaction (docs/entry.md).
#include "frmOldEntry.h"

#include "ClaimForm2Hooks.h"
#include "ClaimStore.h"
#include "Components.h"
#include "EntryForm.h"
#include "EntrySupport.h"
#include "Errors.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"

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

// ---------------------------------------------------------------- the form's values

entry::EntryValues frmOldEntry::formValues() const {
    entry::EntryValues v;
    v.key = IdNum();
    readClaimValues(v);
    // an admission's discharge keeps the date picker's own time; a visit's (and one client's) the time picker's
    bool admission = false;
    txtPatInfo[0]->text().trimmed().toDouble(&admission);
    const bool visit = !admission;
    v.dischargeTime = visit || options().handOverDischargeTime ? dpDcrTime->time() : dtpDcr->time();
    return v;
}

// ---------------------------------------------------------------- save and print (EntryScreen's flow)

bool frmOldEntry::passesChecks(entry::Command) {
    const entry::EntryOptions o = options();
    for (const QVector<int>* rows : {&o.physicianRows, &o.surgeonRows, &o.anesthesiologistRows, &o.physicianInfoRows})
        for (int r : *rows) try {
                entry::performedDate(geDoctors->CellText(r, 7), r);
            } catch (const std::exception& e) {
                stMed->setCurrentIndex(3);
                geDoctors->setCurrentRow(r);
                geDoctors->setCurrentColumn(7);
                ui::showError(e, QStringLiteral("Medicare"));
                return false;
            }
    return true;
}

void frmOldEntry::printForm2(const entry::EntryForm&) {
    lblStatus->setText(QStringLiteral("Generating Form II..."));
    core::ClaimForm2Values& cf2 = core::claimForm2Values();
    cf2.IsPrePrinted = OptPrint[0]->isChecked();
    std::optional<bool> maternity;
    const int layout = entry::form2Layout(cf2.IsPrePrinted, 0, chkMaternity->isChecked(), maternity);
    cf2.IsMaternityPackage = maternity.value_or(false);
    const core::ClaimForm2Printing& printing = core::claimForm2Printing();
    if (printing.PrintClaimForm2) printing.PrintClaimForm2(txtPatInfo[0]->text().trimmed(), layout, false);
    fraPrint->hide();
    lblStatus->clear();
}

void frmOldEntry::cmdSave_Click() { saveClaim(); }
void frmOldEntry::cmdPrintClaim_Click() { fraPrint->show(); }
void frmOldEntry::Command3_Click() { fraPrint->hide(); }
void frmOldEntry::cmdPrint_Click() { printClaim(); }
