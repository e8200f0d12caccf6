// The new-format entry screen: its values for the form model, the save and the print of Claim Form 2
// through the model's steps in one transaction, the online member check (docs/entry.md).
#include "frmEntry.h"

#include "ClaimForm2Hooks.h"
#include "ClaimStore.h"
#include "Components.h"
#include "EntryFields.h"
#include "EntryForm.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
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

using entrysupport::cellValue;

// ---------------------------------------------------------------- the form's values

entry::EntryValues frmEntry::formValues() const {
    entry::EntryValues v;
    v.key = IdNum();
    readClaimValues(v);
    v.refiled = chkrefile->isChecked();
    v.packageId = cmbPackageID->currentText();
    return v;
}

// ---------------------------------------------------------------- Save and Print (EntryScreen's flow)

void frmEntry::cmdSave_Click() { saveClaim(); }
void frmEntry::cmdPrintClaim_Click() { fraPrint->show(); }
void frmEntry::Command3_Click() { fraPrint->hide(); }
void frmEntry::cmdPrint_Click() { printClaim(); }

void frmEntry::printForm2(const entry::EntryForm& form) {
    entryfields::printClaimForm2({optPayTo[0], optPayService[0], chkprintTrackingNumberForm2, OptPrint[0], optHemo,
                                  chkMaternity, chkHideDoctor, lblStatus, fraPrint},
                                 form.options(), txtPatInfo[0]->text().trimmed());
}

// ---------------------------------------------------------------- online member check

void frmEntry::cmdChkMDR_Click() {
    CheckConfinementDays();
    checkMemberOnline(FieldsValid ? QString() : MissingField,
                      {{fraWait, cmdChkMDR, cmdPrintClaim},
                       txtPatInfo[0]->text().trimmed(),
                       txtMemNumber->text(),
                       cellValue(geCharges->CellText(6, 1)),
                       cellValue(geCharges->CellText(6, 2)),
                       true},
                      PendingTrackingNumber);
}
