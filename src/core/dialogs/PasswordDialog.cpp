// Password dialogs.
#include "PasswordDialog.h"

#include "ColumnWidths.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "EncryptDecrypt.h"
#include "FieldLimits.h"
#include "Kit.h"
#include "LoginGuard.h"
#include "Messages.h"
#include "UsersData.h"
#include "modLookup.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Asks for an ID and a password and leaves the answer in OKCharge for the caller to read after
// closing. loadScreen resets the state for each showing; Enter in the password box or the button
// runs cmdEnter_Click, which asks the login guard first, then GetPassword, and either closes with
// success or counts a refusal. The derived dialogs differ in the name and the department list they
// pass in, and that name also marks their queries and audit rows.
PasswordDialog::PasswordDialog(const QString& name, QStringList departments, QWidget* parent)
    : ui::Screen(parent), departments_(std::move(departments)) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("Password"));
    auto* layout = new QVBoxLayout(this);
    // the ID and the password stand in a frame of their own, the Enter button below it
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* form = new QFormLayout(frame);
    txtUserID = kit::textBox(frame, QStringLiteral("txtUserID"));
    txtPassword = kit::textBox(frame, QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    comp::fields::limitTo(txtUserID, QStringLiteral("Password.tbPasswordMain"), QStringLiteral("EmployeeID"));
    txtPassword->setMaxLength(passwords::maxLength());
    form->addRow(QStringLiteral("ID"), txtUserID);
    form->addRow(QString(), txtPassword);
    cmdEnter = kit::button(this, QStringLiteral("cmdEnter"), QStringLiteral("&Enter"));
    layout->addWidget(frame);
    layout->addWidget(cmdEnter, 0, Qt::AlignRight);
    txtUserID->installEventFilter(this);
    txtPassword->installEventFilter(this);
    connect(cmdEnter, &QPushButton::clicked, this, &PasswordDialog::cmdEnter_Click);
}

// The tries start again at each showing, but the login guard's count for the ID is left as it is.
// OKCharge goes back to false here, so an earlier success can't carry over to the next showing.
void PasswordDialog::loadScreen() {
    OKCharge = false;
    attempts_ = 0;
    txtUserID->clear();
    txtPassword->clear();
    txtUserID->setFocus();
}

// The typed password is scrambled and handed over in that form, together with the departments, for
// the lookup to match. The object name plus ".GetPassword" tells the lookup which dialog asked.
bool PasswordDialog::GetPassword(const QString& userId, const QString& password) const {
    if (!passwords::storable(password)) return false;  // no stored form: refused before comparing
    return database::users::isSupervisor(db::shared(), departments_, userId, passwords::scramble(password),
                                         objectName() + QStringLiteral(".GetPassword"));
}

void PasswordDialog::cmdEnter_Click() {
    const QString id = txtUserID->text().trimmed();
    db::Connection& c = db::shared();
    comp::LoginGuard& guard = comp::loginGuard();
    // This test has to come before GetPassword: while the ID waits, even the right password is not
    // compared, and guard.failed is not called.
    if (const qint64 wait = guard.waitLeft(c, id); wait > 0) {
        // the ID waits after several wrong passwords (here, at the login or at a re-validation): refused
        // before any comparison and nothing written; it is one of the dialog's four tries all the same
        ui::msg(QStringLiteral("Too many wrong passwords for this ID: ") + comp::LoginGuard::tryAgainIn(wait) +
                    QLatin1Char('.'),
                ui::Icon::Information);
    } else if (GetPassword(id, txtPassword->text().trimmed())) {
        // The guard is told of the success, and OKCharge is set before unload, so the answer is
        // ready once the dialog has closed. The return skips the counting of tries below.
        guard.succeeded(c, id);
        OKCharge = true;
        txtPassword->clear();
        unload();
        return;
    } else {
        // the refusal counts for the ID in the login guard and is audited, never with the password
        const int failures = guard.failed(c, id);
        // The ID is free text that may match no user, so it is cut to the width of the UserID
        // column before it goes into the log row.
        modLookup::InsertUserLog(
            id.left(database::columnWidth(QStringLiteral("Medicare.tbMedLogs"), QStringLiteral("UserID"))),
            QStringLiteral("Password refused at %1: wrong ID or password (%2 in a row) at workstation %3")
                .arg(objectName())
                .arg(failures)
                .arg(comp::CurrentUserComponent::workstation()),
            QString());
        ui::msg(passwords::hasControlCharacter(txtPassword->text()) ? passwords::controlCharacterText()
                                                                    : QStringLiteral("Password not valid!"),
                ui::Icon::Information);
    }
    txtPassword->setFocus();
    // Both kinds of refusal arrive here. attempts_ starts at 0, so the first three raise it to 1,
    // 2 and 3 and the dialog stays open; the fourth makes it 4 and closes the dialog with OKCharge
    // still false.
    if (++attempts_ >= 4) {
        txtPassword->clear();
        unload();
    }
}

// Watches both text boxes. Esc clears the password and closes without touching OKCharge, which is
// still false at that point. Return true marks the key as handled, so it goes no further.
bool PasswordDialog::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            txtPassword->clear();
            unload();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter in the ID box only moves on to the password; in the password box it submits,
            // just as the button does.
            if (o == txtUserID)
                txtPassword->setFocus();
            else
                cmdEnter_Click();
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}

// The department codes are compared as text, so "00" and "0" would be different departments.
frmPassword::frmPassword(QWidget* parent)
    : PasswordDialog(QStringLiteral("frmPassword"), {QStringLiteral("46")}, parent) {}

frmDeletePassword::frmDeletePassword(QWidget* parent)
    : PasswordDialog(QStringLiteral("frmDeletePassword"),
                     {QStringLiteral("8"), QStringLiteral("00"), QStringLiteral("PHC")}, parent) {}
