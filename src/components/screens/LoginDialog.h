// The login window of the current-user component.
#pragma once

#include "ScreenHost.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace comp {

class CurrentUserComponent;

/// Asks for the user code and password ("frmLogin"). On an empty password table it asks instead for
/// the first administrator (code, last and first name, password twice), stores it and logs it in.
/// Each box takes no more characters than its column holds. After the wrong passwords loginGuard()
/// lets pass free, OK is off for the wait the guard asks (the guard's clock calls back; the window
/// stays responsive) and the message says how long. When another workstation created the first
/// administrator meanwhile, the window says so and becomes a plain login.
class LoginDialog : public ui::Screen {
    Q_OBJECT
public:
    explicit LoginDialog(CurrentUserComponent* user, QWidget* parent = nullptr);

private:
    QLineEdit* txtUserID;
    QLineEdit* txtPassword;
    QLineEdit* txtLastName;
    QLineEdit* txtFirstName;
    QLineEdit* txtConfirm;
    QLabel* lblMessage;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void accept() override;
    void waitBeforeNextTry(qint64 ms);
    /// Shows the boxes of the first administrator (name, confirmation) while the window creates one.
    void showFirstAdministratorBoxes();
    /// The window becomes a plain login (the first administrator exists).
    void showLogin();
    CurrentUserComponent* user_;
    bool firstAdmin_ = false;
    QFormLayout* form_ = nullptr;
    bool waiting_ = false;
};

}  // namespace comp
