// The password dialogs that guard actions only certain departments may take.
#pragma once

#include "ScreenHost.h"

#include <QStringList>

class QLineEdit;
class QPushButton;

/// Asks for an ID and password and answers through OKCharge: True after a password of one of the
/// dialog's departments (rights 'A' and 'S'). The first three refusals keep the dialog open, the
/// fourth closes it; Esc closes it with OKCharge False. Each refusal counts for the ID in the login
/// guard (shared with the login window, so reopening the dialog gives no fresh tries) and writes an
/// audit row; while the ID waits a try is refused before any comparison.
class PasswordDialog : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(bool OKCharge MEMBER OKCharge)
public:
    PasswordDialog(const QString& name, QStringList departments, QWidget* parent = nullptr);
    void loadScreen() override;

    bool OKCharge = false;

    /// True when the password table holds a matching row of the dialog's departments; a password that
    /// is not passwords::storable() is refused before any comparison.
    bool GetPassword(const QString& userId, const QString& password) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* txtUserID;
    QLineEdit* txtPassword;
    QPushButton* cmdEnter;

    void cmdEnter_Click();

    QStringList departments_;
    qint16 attempts_ = 0;
};

/// Guards the user-rights command and another copy of an already printed Claim Form 2 (department '46').
class frmPassword : public PasswordDialog {
    Q_OBJECT
public:
    explicit frmPassword(QWidget* parent = nullptr);
};

/// Guards the deletion of payments (departments '8', '00' and 'PHC').
class frmDeletePassword : public PasswordDialog {
    Q_OBJECT
public:
    explicit frmDeletePassword(QWidget* parent = nullptr);
};
