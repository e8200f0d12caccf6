// The new-format entry screen: its values for the form model, the save and the print of Claim Form 2
// through the model's steps in one transaction, the online member check (docs/entry.md).
#include "frmEntry.h"

#include "Busy.h"
#include "ClaimForm2Hooks.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EntryFields.h"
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

}  // namespace

// ---------------------------------------------------------------- the form's values

entry::EntryValues frmEntry::formValues() const {
    entry::EntryValues v;
    v.key = IdNum();
    readClaimValues(v);
    v.refiled = chkrefile->isChecked();
    v.packageId = cmbPackageID->currentText();
    return v;
}

void frmEntry::LoadSaveInfo() {
    dtpAdm->setDateTime(QDateTime(dtpAdm->date(), dpAdmTime->time()));
    if (options().handOverDischargeTime) dtpDcr->setDateTime(QDateTime(dtpDcr->date(), dpDcrTime->time()));
}

void frmEntry::showNotices(const entry::EntryForm& form) { entryfields::showNotices(form); }

void frmEntry::afterFailedSave(int typeIndex, bool storeSaved) {
    entryfields::restoreAfterFailedSave(lblStatus, cmbType, typeIndex, storeSaved);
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
        entryfields::printClaimForm2({optPayTo[0], optPayService[0], chkprintTrackingNumberForm2, OptPrint[0], optHemo,
                                      chkMaternity, chkHideDoctor, lblStatus, fraPrint},
                                     options(), txtPatInfo[0]->text().trimmed());
    } catch (const std::exception& e) {
        entryfields::printFailed(form, saved, lblStatus, cmbType, typeIndex, e);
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
    entryfields::checkMemberOnline({fraWait, cmdChkMDR, cmdPrintClaim}, txtPatInfo[0]->text().trimmed(),
                                   txtMemNumber->text(), cellValue(geCharges->CellText(6, 1)),
                                   cellValue(geCharges->CellText(6, 2)), PendingTrackingNumber);
}
