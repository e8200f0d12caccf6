// The login window of the current-user component.
#pragma once

#include "ScreenHost.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace comp {

class CurrentUserComponent;

/// Asks for the user code and password ("frmLogin"). On an empty password table it asks instead for
/// the first administrator (code, last and first name, password twice), stores it and logs it in.
class LoginDialog : public ui::Screen {
    Q_OBJECT
public:
    explicit LoginDialog(CurrentUserComponent* user, QWidget* parent = nullptr);

    QLineEdit* txtUserID;
    QLineEdit* txtPassword;
    QLineEdit* txtLastName;
    QLineEdit* txtFirstName;
    QLineEdit* txtConfirm;
    QLabel* lblMessage;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void accept() override;
    CurrentUserComponent* user_;
    bool firstAdmin_ = false;
};

}  // namespace comp
