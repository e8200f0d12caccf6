// The close, the keys and the save and print flow of the claim entry screens (EntryScreen.h).
#include "EntryScreen.h"

#include "Busy.h"
#include "ClaimForm2Hooks.h"
#include "Connection.h"
#include "EntryFields.h"
#include "EntryForm.h"
#include "EntrySupport.h"
#include "Errors.h"
#include "Keys.h"
#include "Messages.h"
#include "Transaction.h"
#include "modLookup.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>

namespace entryfields {

EntryScreen::EntryScreen(QWidget* parent, Closing closing) : ui::Screen(parent), closing_(std::move(closing)) {
    escCloses();  // through the closing question
    // Enter on a text box, a picker of the stay, an option of the patient frame … sends a Tab once the
    // control's own Enter is done (the grids keep theirs)
    ui::enterSendsTab(this, [this](const QWidget* w) { return entersMoveOnAt(w); });
}

// ---------------------------------------------------------------- closing and keys

void EntryScreen::closeEvent(QCloseEvent* e) {
    if (!EntrySaved && !ui::yesNo(closing_.question, closing_.title, ui::Icon::Question)) {
        e->ignore();
        return;
    }
    ui::Screen::closeEvent(e);
}

// ---------------------------------------------------------------- the hooks' defaults

bool EntryScreen::passesChecks(entry::Command) { return true; }
bool EntryScreen::confirmValues(const entry::EntryForm&) { return true; }
void EntryScreen::handOver(const entry::EntryOptions&) {}
void EntryScreen::printForm2(const entry::EntryForm&) {}

// ---------------------------------------------------------------- save and print

QString EntryScreen::transactionCaller(const char* handler) const {
    return QLatin1String(metaObject()->className()) + QLatin1Char('.') + QLatin1String(handler);
}

void EntryScreen::saveInTransaction(entry::EntryForm& form, entry::Command command, bool markPrinted,
                                    const char* handler) {
    ui::Busy busy;
    saveControls().status->setText(QStringLiteral("Saving Entries..."));
    // the write lock at once: the save reads before its first write, and a second clerk saving at the
    // same moment then waits and meets the change stamp, not a locked database
    db::Transaction t(db::shared(), transactionCaller(handler), db::Transaction::Allocation);
    handOver(form.options());
    form.values = formValues();
    form.save(t, command, markPrinted);
    t.commit();
    // the member type list shows the type the claim now holds (its click runs as for a choice)
    if (form.options().showStoredMemberType)
        entrysupport::selectIndex(saveControls().memberType, form.storedMemberTypeIndex());
}

void EntryScreen::saveClaim() {
    if (!passesChecks(entry::Command::Save)) return;
    entry::EntryForm form(saveOptions());
    form.values = formValues();
    if (!confirmValues(form)) return;
    const SaveControls c = saveControls();
    const int typeIndex = c.memberType->currentIndex();
    try {
        saveInTransaction(form, entry::Command::Save, false, "cmdSave_Click");
    } catch (const std::exception& e) {
        showNotices(form);
        // a failure after the store's save rolled that save back too: the store reads the claim again
        c.status->clear();
        restoreAfterFailedSave(c.memberType, typeIndex, form.storeSaved());
        ui::showError(e, QStringLiteral("Medicare"));
        return;
    }
    c.status->clear();
    showNotices(form);
    EntrySaved = true;
    close();
}

void EntryScreen::printClaim() {
    core::claimForm2Values().TransDatesText.clear();
    const SaveControls c = saveControls();
    const int typeIndex = c.memberType->currentIndex();
    bool saved = false;
    entry::EntryForm form(saveOptions());
    try {
        if (!passesChecks(entry::Command::Print)) return;
        form.values = formValues();
        if (!confirmValues(form)) return;
        // asked before anything is written, so that no question waits inside the transaction
        bool markPrinted = false;
        if (form.options().askUnprintedList && !modLookup::IsForm2Printed(form.values.key.trimmed()))
            markPrinted = ui::yesNo(QStringLiteral("Do you want to delete this patient to the Unprinted List"),
                                    QStringLiteral("OPTION"), ui::Icon::None);
        saveInTransaction(form, entry::Command::Print, markPrinted, "cmdPrint_Click");
        showNotices(form);
        saved = true;
        EntrySaved = true;
        printForm2(form);
    } catch (const std::exception& e) {
        printFailed(form, saved, c.memberType, typeIndex, e);
    }
}

// ---------------------------------------------------------------- the online member check

void EntryScreen::checkMemberOnline(const QString& missingField, const MemberCheck& check, QString& pending) {
    if (!missingField.isEmpty()) {
        ui::msg(QStringLiteral("Please check ") + missingField + QStringLiteral("!"), ui::Icon::Information,
                QStringLiteral("MESSAGE"));
        return;
    }
    entryfields::checkMemberOnline(check.boxes, check.key, check.memberNumber, check.totalCharges, check.claimAmount,
                                   pending, check.emptyAnswerStored);
}

}  // namespace entryfields
