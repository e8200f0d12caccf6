// Supervisor re-validation dialog.
#include "frmTransaction_UserValidation.h"

#include "Connection.h"
#include "CurrentUser.h"
#include "EncryptDecrypt.h"
#include "FieldLimits.h"
#include "Formats.h"
#include "Globals.h"
#include "Keys.h"
#include "Kit.h"
#include "LoginGuard.h"
#include "Messages.h"
#include "UsersData.h"
#include "modLookup.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

frmTransaction_UserValidation::frmTransaction_UserValidation(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmTransaction_UserValidation"));
    setWindowTitle(QString());
    auto* layout = new QVBoxLayout(this);
    auto* heading = kit::label(this, QStringLiteral("Access Code Entry"));
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    heading->setFont(f);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(QStringLiteral("Please sign in to validate user..."), this));
    layout->addWidget(new QLabel(QStringLiteral("User Code / ID"), this));
    txtUserID = kit::textBox(this, QStringLiteral("txtUserID"));
    layout->addWidget(txtUserID);
    layout->addWidget(new QLabel(QStringLiteral("User Password"), this));
    txtAccessCode = kit::textBox(this, QStringLiteral("txtAccessCode"));
    ui::maskTyping(txtAccessCode, QLatin1Char('*'));
    layout->addWidget(txtAccessCode);
    // below the visible part: the user signs in with Enter in the password box
    cmdOK = kit::button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    txtIdnum = kit::textBox(this, QStringLiteral("txtIdnum"));
    layout->addWidget(cmdOK);
    layout->addWidget(txtIdnum);
    cmdOK->hide();
    txtIdnum->hide();
    // the ID and the claim key go into the audit row; the password is compared in its stored form
    comp::fields::limitTo(txtUserID, QStringLiteral("Medicare.tbMedLogs"), QStringLiteral("UserID"));
    comp::fields::limitTo(txtIdnum, QStringLiteral("Medicare.tbMedLogs"), QStringLiteral("IDNum"));
    txtAccessCode->setMaxLength(passwords::maxLength());
    setFixedHeight(twips::toPixels(2505));
    txtUserID->installEventFilter(this);
    txtAccessCode->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &frmTransaction_UserValidation::signIn);
}

QString frmTransaction_UserValidation::idNum() const { return txtIdnum->text(); }
void frmTransaction_UserValidation::setIdNum(const QString& v) { txtIdnum->setText(v); }

void frmTransaction_UserValidation::loadScreen() {
    answered_ = false;
    txtUserID->clear();
    txtAccessCode->clear();
    txtUserID->setFocus();
}

bool frmTransaction_UserValidation::IsPasswordValid(const QString& userCode, const QString& password) {
    if (!passwords::storable(password)) return false;  // no stored form: refused before comparing
    return database::users::isSupervisor(db::shared(), {QStringLiteral("8"), QStringLiteral("00")}, userCode,
                                         passwords::scramble(password),
                                         QStringLiteral("frmTransaction_UserValidation.IsPasswordValid"));
}

void frmTransaction_UserValidation::signIn() {
    const QString user = txtUserID->text();  // as typed, not trimmed
    db::Connection& c = db::shared();
    comp::LoginGuard& guard = comp::loginGuard();
    g().UserValidated = false;
    if (const qint64 wait = guard.waitLeft(c, user); wait > 0) {
        // the code waits after several wrong access codes: refused before any comparison, nothing written
        ui::msg(QStringLiteral("Too many wrong access codes for this user code: ") +
                    comp::LoginGuard::tryAgainIn(wait) + QLatin1Char('.'),
                ui::Icon::Information, QStringLiteral("Message"));
    } else if (IsPasswordValid(user, txtAccessCode->text())) {
        guard.succeeded(c, user);
        g().UserValidated = true;
        modLookup::InsertUserLog(user, Remarks, txtIdnum->text());  // the supervisor who signed in
    } else {
        // each refusal counts for the code (login window and password dialogs alike) and is audited:
        // the code as typed, the action and the workstation, never the access code
        const int failures = guard.failed(c, user);
        modLookup::InsertUserLog(
            user,
            QStringLiteral("Re-validation refused: wrong user code or access code (%1 in a row) for \"%2\" "
                           "at workstation %3")
                .arg(failures)
                .arg(Remarks, comp::CurrentUserComponent::workstation()),
            txtIdnum->text());
        ui::msg(passwords::hasControlCharacter(txtAccessCode->text())
                    ? passwords::controlCharacterText()
                    : QStringLiteral("Unauthorized User on this department"),
                ui::Icon::Information, QStringLiteral("Message"));
    }
    answered_ = true;
    txtAccessCode->clear();
    unload();
}

bool frmTransaction_UserValidation::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->text() == QLatin1String("'")) return true;  // an apostrophe is dropped
        if (k->key() == Qt::Key_Escape) {
            unload();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (o == txtUserID)
                txtAccessCode->setFocus();
            else if (o == txtAccessCode)
                signIn();
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}

void frmTransaction_UserValidation::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        unload();
        return;
    }
    ui::Screen::keyPressEvent(e);
}

void frmTransaction_UserValidation::closeEvent(QCloseEvent* e) {
    // Esc or the close box: no sign-in in this showing, whatever an earlier one answered
    if (!answered_) g().UserValidated = false;
    txtAccessCode->clear();
    txtIdnum->clear();
    ui::Screen::closeEvent(e);
}

namespace revalidation {
bool approve(const QString& remarks, const QString& idNum) {
    if (g().IsAllowUserVerification)
        ui::screens().open(QStringLiteral("frmTransaction_UserValidation"),
                           {{QStringLiteral("Remarks"), remarks}, {QStringLiteral("IdNum"), idNum}});
    return g().UserValidated;
}
}  // namespace revalidation
