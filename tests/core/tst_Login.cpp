// The login window, the first administrator, Lock and unlock.
#include "Components.h"
#include "Connection.h"
#include "EncryptDecrypt.h"
#include "Fixture.h"
#include "Globals.h"
#include "Lookup.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "TestMain.h"
#include "frmStandBy.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class tst_Login : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        core::registerScreens();
    }

    void firstStartCreatesTheAdministrator() {
        bool askedForAdmin = false;
        ui::screens().script("frmLogin", [&](QWidget* w) {
            askedForAdmin = w->findChild<QLineEdit*>("txtLastName")->isVisibleTo(w);
            w->findChild<QLineEdit*>("txtUserID")->setText("ADMIN1");
            w->findChild<QLineEdit*>("txtLastName")->setText("DELA CRUZ");
            w->findChild<QLineEdit*>("txtFirstName")->setText("JUAN");
            w->findChild<QLineEdit*>("txtPassword")->setText("s3cret!");
            w->findChild<QLineEdit*>("txtConfirm")->setText("s3cret!");
            w->findChild<QPushButton*>("cmdOK")->click();
        });
        CurrentUser().PasswordDeptCode = "8";
        CurrentUser().ShowMain();
        QVERIFY(askedForAdmin);
        QVERIFY(CurrentUser().Connected());
        QCOMPARE(CurrentUser().EmployeeCode(), QString("ADMIN1"));
        QCOMPARE(CurrentUser().EmployeeName(), QString("JUAN DELA CRUZ"));
        QCOMPARE(CurrentUser().Initials(), QString("JD"));
        QVERIFY(CurrentUser().Have_Rights("A") && CurrentUser().CheckUserSettings());
        QVERIFY(!CurrentUser().Have_Rights(""));
        const db::Recordset rs = db::shared().query("SELECT Password, DepartmentID, Right_Code1, Right_Code2 FROM Password.tbPasswordMain");
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text("Password"), passwords::scramble("s3cret!"));  // stored scrambled, never in the clear
        QCOMPARE(rs.text("DepartmentID"), QString("8"));
        QCOMPARE(rs.text("Right_Code1") + rs.text("Right_Code2"), QString("AS"));
        // every numbered menu item is allowed to the first administrator
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedUserSetting WHERE EmployeeID = 'ADMIN1' AND Status = 1", {}, "n"),
                 db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedMenu", {}, "n"));
        // the next start asks for a login, not for another administrator
        comp::resetComponents();
        fixture::scriptLogin("ADMIN1", "wrong");
        CurrentUser().PasswordDeptCode = "8";
        CurrentUser().ShowMain();
        QVERIFY(!CurrentUser().Connected());
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Password.tbPasswordMain", {}, "n"), 1);
    }

    void onlyTheDepartmentLogsIn() {
        fixture::employee("CLERK", "pw", "8");
        fixture::employee("NURSE", "pw", "12");
        CurrentUser().PasswordDeptCode = "8";
        QVERIFY(!CurrentUser().login("NURSE", "pw"));
        QVERIFY(!CurrentUser().login("CLERK' --", "pw"));
        QVERIFY(CurrentUser().login(" CLERK ", "pw"));
    }

    void lockAndUnlockAsAnotherUser() {
        fixture::employee("CLERK", "pw", "8", "", "");
        fixture::employee("BOSS", "pw2", "8");
        fixture::login("BOSS", "pw2");
        QVERIFY(CurrentUser().Have_Rights("A"));
        g().UserValidated = false;
        bool stayedAfterFailure = false;
        ui::screens().script("frmStandBy", [&](QWidget* w) {
            auto* unlock = w->findChild<QPushButton*>("vkCmdOK");
            fixture::scriptLogin("CLERK", "bad");
            unlock->click();
            stayedAfterFailure = w->isVisible() && !CurrentUser().Connected();
            w->close();  // the close box does not leave the lock
            stayedAfterFailure = stayedAfterFailure && w->isVisible();
            fixture::scriptLogin("CLERK", "pw");
            unlock->click();
        });
        ui::screens().open("frmStandBy");
        QVERIFY(stayedAfterFailure);
        QVERIFY(!ui::screens().screen("frmStandBy")->isVisible());
        QCOMPARE(CurrentUser().EmployeeCode(), QString("CLERK"));
        QVERIFY(!CurrentUser().Have_Rights("A"));  // nothing of the user who locked stays on
        QVERIFY(!CurrentUser().CheckUserSettings());
        QCOMPARE(SharedClasses().VelquaUser().EmployeeCode(), QString("CLERK"));
    }
};

PHIC_TEST(tst_Login)
#include "tst_Login.moc"
