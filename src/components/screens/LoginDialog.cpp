// Login window.
#include "LoginDialog.h"

#include "Components.h"
#include "CurrentUser.h"
#include "EncryptDecrypt.h"
#include "FieldLimits.h"
#include "Keys.h"
#include "Kit.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace comp {

// Builds the login form and runs its two modes: a plain login, and the creation of the first
// administrator when user_ reports that one is needed. The constructor prepares the connection
// before it asks that question, and firstAdmin_ then decides which boxes show and which path
// accept() takes. accept() checks the running wait, then the password's characters, then creates
// the administrator where needed, and both modes end in the same login() call. A failed login asks
// loginGuard() for a wait, which holds the window in waiting_ until the clock calls back.
LoginDialog::LoginDialog(CurrentUserComponent* user, QWidget* parent) : ui::Screen(parent), user_(user) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("PHIC Claims - Login"));
    auto* layout = new QVBoxLayout(this);
    lblMessage = kit::label(this, QString(), QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    auto* form = new QFormLayout;
    txtUserID = kit::textBox(this, QStringLiteral("txtUserID"));
    txtLastName = kit::textBox(this, QStringLiteral("txtLastName"));
    txtFirstName = kit::textBox(this, QStringLiteral("txtFirstName"));
    txtPassword = kit::textBox(this, QStringLiteral("txtPassword"));
    txtConfirm = kit::textBox(this, QStringLiteral("txtConfirm"));
    for (QLineEdit* secret : {txtPassword, txtConfirm}) secret->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("User Code / ID"), txtUserID);
    form->addRow(QStringLiteral("Last Name"), txtLastName);
    form->addRow(QStringLiteral("First Name"), txtFirstName);
    form->addRow(QStringLiteral("Password"), txtPassword);
    form->addRow(QStringLiteral("Confirm Password"), txtConfirm);
    layout->addWidget(lblMessage);
    layout->addLayout(form);
    const kit::ButtonRow buttons = kit::okCancelRow(this, layout);
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;
    connect(cmdOK, &QPushButton::clicked, this, &LoginDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &LoginDialog::reject);
    escClicks(cmdCancel);

    QString error;
    // Without a connection firstAdmin_ keeps its false, so the window shows the plain login boxes
    // with OK off, while Cancel stays enabled.
    if (!user_->prepareConnection(&error)) {
        lblMessage->setText(QStringLiteral("The database cannot be reached:\n") + error);
        cmdOK->setEnabled(false);
    } else {
        firstAdmin_ = user_->needsFirstAdministrator();
    }
    // Has to be set before the next call, which uses form_ to find the caption of each box it
    // hides.
    form_ = form;
    showFirstAdministratorBoxes();
    if (firstAdmin_)
        lblMessage->setText(QStringLiteral("No user is set up yet. Please create the first administrator."));
    // each box takes what its column holds; a password what its scrambled form leaves room for
    fields::limitTo(txtUserID, QStringLiteral("Password.tbPasswordMain"), QStringLiteral("EmployeeID"));
    fields::limitTo(txtLastName, QStringLiteral("Password.tbPasswordMaster"), QStringLiteral("LastName"));
    fields::limitTo(txtFirstName, QStringLiteral("Password.tbPasswordMaster"), QStringLiteral("FirstName"));
    for (QLineEdit* box : {txtPassword, txtConfirm}) box->setMaxLength(passwords::maxLength());
    ui::upperCaseInput(txtUserID);
    ui::setEntryOrder({txtUserID, txtLastName, txtFirstName, txtPassword, txtConfirm});
}

// The window stays open after each refusal and closes only once login() has succeeded.
void LoginDialog::accept() {
    // The disabled button alone would not stop a direct call of accept(), so the flag is tested as
    // well.
    if (waiting_) return;  // OK is off until the wait is over
    const QString id = txtUserID->text().trimmed();
    // Asked before the password is looked at: while a wait runs for this code, login() is not
    // called at all.
    if (const qint64 wait = loginGuard().waitLeft(id); wait > 0) {
        waitBeforeNextTry(wait);
        return;
    }
    if (passwords::hasControlCharacter(txtPassword->text())) {
        // refused as typed, before any comparison: no password holds one
        lblMessage->setText(passwords::controlCharacterText());
        txtPassword->clear();
        txtConfirm->clear();
        txtPassword->setFocus();
        return;
    }
    if (firstAdmin_) {
        // The texts are compared exactly, so a difference in case or a trailing blank counts as a
        // difference.
        if (txtPassword->text() != txtConfirm->text()) {
            lblMessage->setText(QStringLiteral("The two passwords differ."));
            txtConfirm->clear();
            txtPassword->setFocus();
            return;
        }
        QString error;
        // On success the code runs on to login() below, which logs the new administrator in with
        // the texts still in the boxes. On failure the error stays readable even when the window
        // changes mode, because showLogin() leaves lblMessage alone.
        if (!user_->createFirstAdministrator(txtUserID->text(), txtLastName->text(), txtFirstName->text(),
                                             txtPassword->text(), &error)) {
            lblMessage->setText(error);
            // another workstation created it first: this window now logs in
            if (!user_->needsFirstAdministrator()) showLogin();
            return;
        }
    }
    if (user_->login(txtUserID->text(), txtPassword->text())) {
        txtPassword->clear();
        txtConfirm->clear();
        close();
        return;
    }
    txtPassword->clear();
    txtPassword->setFocus();
    // Asked a second time because the try that has just failed may have started a wait; the plain
    // message is for the tries that cost none.
    if (const qint64 wait = loginGuard().waitLeft(id); wait > 0)
        waitBeforeNextTry(wait);
    else
        lblMessage->setText(QStringLiteral("Invalid user code or password."));
}

// The caption is switched along with its box, as hiding only the box would leave its label
// standing in the form.
void LoginDialog::showFirstAdministratorBoxes() {
    for (QWidget* w :
         {static_cast<QWidget*>(txtLastName), static_cast<QWidget*>(txtFirstName), static_cast<QWidget*>(txtConfirm)}) {
        w->setVisible(firstAdmin_);
        form_->labelForField(w)->setVisible(firstAdmin_);
    }
}

// Keeps the user code that was typed, but empties both password boxes, so the password has to be
// typed again for the login.
void LoginDialog::showLogin() {
    firstAdmin_ = false;
    showFirstAdministratorBoxes();
    txtConfirm->clear();
    txtPassword->clear();
    txtPassword->setFocus();
}

void LoginDialog::waitBeforeNextTry(qint64 ms) {
    // Rounds up, so the message does not name a time shorter than the wait: 1 ms gives (1 + 999) /
    // 1000 = 1 second, 1000 ms still gives 1, and 1001 ms gives 2.
    const qint64 seconds = (ms + 999) / 1000;
    lblMessage->setText(QStringLiteral("Invalid user code or password. After several wrong passwords the next try "
                                       "waits: please try again in %1 second%2.")
                            .arg(seconds)
                            .arg(seconds == 1 ? QString() : QStringLiteral("s")));
    waiting_ = true;
    cmdOK->setEnabled(false);
    // the window stays responsive while it waits: the clock calls back, nothing sleeps
    loginGuard().clock().after(ms, this, [this] {
        // Lowered together with the button's lock: if waiting_ stayed set, accept() would return
        // without a word although OK looks usable.
        waiting_ = false;
        cmdOK->setEnabled(true);
        lblMessage->setText(QStringLiteral("You may try again."));
    });
}

}  // namespace comp
