// What the claim entry screens share as screens: the close and the keys, and the save and the print
// of Claim Form 2 through the form model in one transaction. A screen supplies only what differs
// through the hooks below (its values, its checks, its hand-over, its form print); the steps of the
// save themselves are the form model's (EntryForm.h). docs/entry.md.
#pragma once

#include "EntryFields.h"
#include "ScreenHost.h"

#include <QString>

class QComboBox;
class QLabel;

namespace entry {
class EntryForm;
struct EntryOptions;
struct EntryValues;
enum class Command;
}  // namespace entry

namespace entryfields {

/// A claim entry screen: Escape closes it, Enter sends a Tab where the screen says so (after the
/// control's own Enter), closing asks unless the claim was saved, and Save and Print run one flow.
class EntryScreen : public ui::Screen {
public:
    /// The claim was saved (or printed) since the screen opened: closing asks nothing.
    bool EntrySaved = false;

protected:
    /// The closing question and its title ("Are you sure to exit?", no title of its own).
    struct Closing {
        QString question;
        QString title;
    };
    EntryScreen(QWidget* parent, Closing closing);

    void closeEvent(QCloseEvent* e) override;
    /// Enter on `w` sends a Tab, once `w`'s own handling of the Enter is done (ui::enterSendsTab).
    virtual bool entersMoveOnAt(const QWidget* w) const = 0;

    // ---- what a screen supplies to the save and the print
    /// The status caption the flow writes in and the member type list a failed save chooses again.
    struct SaveControls {
        QLabel* status;
        QComboBox* memberType;
    };
    virtual SaveControls saveControls() const = 0;
    virtual entry::EntryOptions saveOptions() const = 0;
    virtual entry::EntryValues formValues() const = 0;
    /// The screen's checks of the command before anything is written: false ends the command (the
    /// screen said why).
    virtual bool passesChecks(entry::Command command);
    /// The model's values looked at once more before the transaction: false ends the command.
    virtual bool confirmValues(const entry::EntryForm& form);
    /// What the hand-over does to the controls themselves before their values are read.
    virtual void handOver(const entry::EntryOptions& options);
    /// Claim Form 2 printed once the print's save is committed.
    virtual void printForm2(const entry::EntryForm& form);

    /// Save: the checks, the model's steps in one transaction, the notices; the screen closes.
    void saveClaim();
    /// Print: the checks, the question of the unprinted list, the model's print steps in one
    /// transaction, the notices, then Claim Form 2; the screen stays open.
    void printClaim();

    /// What the online member check reads of the screen.
    struct MemberCheck {
        MemberCheckBoxes boxes;
        QString key;
        QString memberNumber;
        Money totalCharges;
        Money claimAmount;
        bool emptyAnswerStored = false;  // an answer without digits is stored as the empty number
    };
    /// The online member check, once the confinement days passed their check (`missingField`: the
    /// field that check found wanting, empty when none). A tracking number the claim's row cannot
    /// take yet waits in `pending` for the save.
    void checkMemberOnline(const QString& missingField, const MemberCheck& check, QString& pending);

private:
    /// The transaction's caller: the screen's class and the command's handler.
    QString transactionCaller(const char* handler) const;
    /// The model's save under the write lock, the controls handed over first.
    void saveInTransaction(entry::EntryForm& form, entry::Command command, bool markPrinted, const char* handler);
    Closing closing_;
};

}  // namespace entryfields
