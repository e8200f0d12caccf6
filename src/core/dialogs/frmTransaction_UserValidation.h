// Supervisor re-validation: a supervisor signs in before a sensitive action goes on.
#pragma once

#include "ScreenHost.h"

class QLineEdit;
class QPushButton;

/// Takes a supervisor's code and password (departments '8' and '00' with rights 'A' and 'S'),
/// writes the approval into the audit log and answers through the global UserValidated.
/// One attempt per showing; Esc and closing answer False. A refusal counts for the typed code in the
/// login guard and writes an audit row; while the code waits the try is refused before any comparison.
class frmTransaction_UserValidation : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString Remarks MEMBER Remarks)
    Q_PROPERTY(QString IdNum READ idNum WRITE setIdNum)
public:
    explicit frmTransaction_UserValidation(QWidget* parent = nullptr);
    void loadScreen() override;

    /// The action being approved; the remark of the audit row.
    QString Remarks;
    QString idNum() const;
    void setIdNum(const QString& v);

    /// True when the hospital's password table holds a matching supervisor row.
    static bool IsPasswordValid(const QString& userCode, const QString& password);
    void signIn();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QLineEdit* txtUserID;
    QLineEdit* txtAccessCode;
    QLineEdit* txtIdnum;
    QPushButton* cmdOK;

    bool answered_ = false;
};

namespace revalidation {
/// The calling protocol: when the installation asks for re-validation, shows the dialog with the
/// action's remark (and claim key); answers UserValidated.
bool approve(const QString& remarks, const QString& idNum = {});
}  // namespace revalidation
