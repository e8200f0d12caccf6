// Login window.
#include "LoginDialog.h"

#include "CurrentUser.h"
#include "Keys.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace comp {

// Builds the login form and settles once, while constructing, whether it asks for a login or for
// the first administrator; accept then follows that choice. The connection is prepared before the
// question whether an administrator is needed, since that question is only put once the connection
// stands. Failures are shown in lblMessage and leave the window open; a successful login closes
// it.
LoginDialog::LoginDialog(CurrentUserComponent* user, QWidget* parent) : ui::Screen(parent), user_(user) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("PHIC Claims - Login"));
    auto* layout = new QVBoxLayout(this);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    auto* form = new QFormLayout;
    auto makeBox = [this](const char* name, bool secret) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        if (secret) box->setEchoMode(QLineEdit::Password);
        return box;
    };
    txtUserID = makeBox("txtUserID", false);
    txtLastName = makeBox("txtLastName", false);
    txtFirstName = makeBox("txtFirstName", false);
    txtPassword = makeBox("txtPassword", true);
    txtConfirm = makeBox("txtConfirm", true);
    form->addRow(QStringLiteral("User Code / ID"), txtUserID);
    form->addRow(QStringLiteral("Last Name"), txtLastName);
    form->addRow(QStringLiteral("First Name"), txtFirstName);
    form->addRow(QStringLiteral("Password"), txtPassword);
    form->addRow(QStringLiteral("Confirm Password"), txtConfirm);
    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(lblMessage);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &LoginDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LoginDialog::reject);

    QString error;
    // Without a connection firstAdmin_ keeps its false, so the plain login fields stand below the
    // error, and the disabled OK leaves the clerk only Cancel.
    if (!user_->prepareConnection(&error)) {
        lblMessage->setText(QStringLiteral("The database cannot be reached:\n") + error);
        cmdOK->setEnabled(false);
    } else {
        firstAdmin_ = user_->needsFirstAdministrator();
    }
    // Each label is hidden together with its box, because the form layout would go on showing the
    // label of a row whose field alone is hidden.
    for (QWidget* w : {static_cast<QWidget*>(txtLastName), static_cast<QWidget*>(txtFirstName),
                       static_cast<QWidget*>(txtConfirm)}) {
        w->setVisible(firstAdmin_);
        form->labelForField(w)->setVisible(firstAdmin_);
    }
    if (firstAdmin_)
        lblMessage->setText(QStringLiteral("No user is set up yet. Please create the first administrator."));
    ui::upperCaseInput(txtUserID);
    ui::setEntryOrder({txtUserID, txtLastName, txtFirstName, txtPassword, txtConfirm});
}

void LoginDialog::accept() {
    if (firstAdmin_) {
        // Compared before anything is stored, so a mistyped password cannot become the
        // administrator's. The code and names stay filled in for the next try.
        if (txtPassword->text() != txtConfirm->text()) {
            lblMessage->setText(QStringLiteral("The two passwords differ."));
            txtConfirm->clear();
            txtPassword->setFocus();
            return;
        }
        QString error;
        if (!user_->createFirstAdministrator(txtUserID->text(), txtLastName->text(), txtFirstName->text(),
                                             txtPassword->text(), &error)) {
            lblMessage->setText(error);
            return;
        }
    }
    // Both modes come through here: an administrator just stored is logged in with the same code
    // and password, without typing them again.
    if (user_->login(txtUserID->text(), txtPassword->text())) {
        // close() only hides a window that is not set to delete itself, so the passwords are
        // emptied first and do not stay in the boxes.
        txtPassword->clear();
        txtConfirm->clear();
        close();
        return;
    }
    lblMessage->setText(QStringLiteral("Invalid user code or password."));
    // The user code is kept, so the clerk retypes only the password.
    txtPassword->clear();
    txtPassword->setFocus();
}

}  // namespace comp
