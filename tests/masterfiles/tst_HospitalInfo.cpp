// The hospital information screen: loading, the account and package checks, the save of the sixteen
// values in one transaction and the running settings read again, the refusals.
#include "Child.h"
#include "ClaimStore.h"
#include "ComponentData.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "HospitalInfo.h"
#include "MasterfilesScreens.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "SearchControls.h"
#include "TestMain.h"
#include "UpDown.h"
#include "frmHospInfo.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// The screen's controls, found by their object names.
QCheckBox* chkPhase1(const QObject* w, int i) { return child::of<QCheckBox>(w, QStringLiteral("chkPhase1_%1").arg(i)); }
QCheckBox* chkReportDescription(const QObject* w) { return child::of<QCheckBox>(w, "chkReportDescription"); }
QPushButton* cmdSave(const QObject* w) { return child::of<QPushButton>(w, "cmdSave"); }
QDateEdit* dtpBenefitsDate(const QObject* w) { return child::of<QDateEdit>(w, "dtpBenefitsDate"); }
QDateEdit* dtpFormsDate(const QObject* w) { return child::of<QDateEdit>(w, "dtpFormsDate"); }
QLineEdit* txtHospInfo(const QObject* w, int i) { return child::of<QLineEdit>(w, "txtHospInfo", i); }
UpDown* upBeds(const QObject* w) { return child::of<UpDown>(w, "upBeds"); }
QToolButton* upBedsUp(const QObject* w) { return child::of<QToolButton>(upBeds(w), "up"); }
QToolButton* upBedsDown(const QObject* w) { return child::of<QToolButton>(upBeds(w), "down"); }
}  // namespace

namespace hosp = masterfiles::hospital;

class tst_HospitalInfo : public QObject {
    Q_OBJECT
    frmHospInfo* w = nullptr;

    void open() {
        w = static_cast<frmHospInfo*>(ui::screens().screen("frmHospInfo"));
        w->show();
        w->loadScreen();
    }

private slots:
    void init() {
        fixture::resetProgram();
        masterfiles::registerScreens();
        fixture::hospital("TEST", {{"NewBornPackageID", "10"}, {"MSSD", "MS. OIC"}, {"ActivatePhase1", 1}});
        fixture::companyAccount("ACC-1", "ACME CORP");
        fixture::insert("Patient_Data.tbAdmPackage", {{"Code", "10"}, {"Description", "NEWBORN CARE"}});
        fixture::employee("CLERK", "pw");
        fixture::login("CLERK", "pw");
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
    }
    void cleanup() {
        if (w) w->hide();
        w = nullptr;
    }

    void openingFillsTheFields() {
        open();
        QCOMPARE(txtHospInfo(w, 0)->text(), QString("TEST GENERAL HOSPITAL"));
        QCOMPARE(txtHospInfo(w, 5)->text(), QString("40.00"));
        QCOMPARE(txtHospInfo(w, 7)->text(), QString("ACME CORP"));
        QCOMPARE(txtHospInfo(w, 8)->text(), QString("NEWBORN CARE"));
        QCOMPARE(txtHospInfo(w, 12)->text(), QString("MS. OIC"));
        QCOMPARE(dtpFormsDate(w)->date(), QDate(2009, 4, 5));
        QVERIFY(chkPhase1(w, 0)->isChecked() && !chkPhase1(w, 1)->isChecked());
        QVERIFY(scripted::recorder().texts().isEmpty());
    }

    void saveWritesTheSixteenValuesAndTheSettingsFollow() {
        open();
        txtHospInfo(w, 0)->setText("ST. MARY'S HOSPITAL");
        txtHospInfo(w, 3)->setText("");
        upBedsUp(w)->click();
        txtHospInfo(w, 5)->setText("42.5");
        txtHospInfo(w, 10)->setText(" DR. O'NEIL ");
        txtHospInfo(w, 11)->setText("CHIEF'S AIDE");
        txtHospInfo(w, 12)->setText("MS. O'HARA");
        dtpBenefitsDate(w)->setDate(QDate(2014, 2, 3));
        chkPhase1(w, 1)->setChecked(true);
        chkReportDescription(w)->setChecked(true);
        cmdSave(w)->click();
        QCOMPARE(
            scripted::recorder().texts(),
            QStringList{
                "Settings has been successfully saved.  Restart module in order for new settings to take effect."});
        const db::Recordset rs = db::shared().query(
            "SELECT HospitalName, Beds, PCF, Administrator, AdminTitle, MSSD, BenefitsImplementationDate, "
            "ActivatePhase1, ActivatePhase1_2, isAllowShowReportDescription, NewBornPackageID "
            "FROM Medicare.tbMedHospital");
        QCOMPARE(rs.rowCount(), 1);
        // the apostrophes of the hospital's texts, the administrator, the position and the officer are
        // sent as grave accents
        QCOMPARE(rs.text("HospitalName"), QString("ST. MARY`S HOSPITAL"));
        QCOMPARE(rs.text("Beds"), QString("1"));
        QCOMPARE(rs.number("PCF"), 42.5);
        QCOMPARE(rs.text("Administrator"), QString(" DR. O`NEIL "));
        QCOMPARE(rs.text("AdminTitle"), QString("CHIEF`S AIDE"));
        QCOMPARE(rs.text("MSSD"), QString("MS. O`HARA"));
        QCOMPARE(rs.date("BenefitsImplementationDate"), QDate(2014, 2, 3));
        QCOMPARE(rs.integer("ActivatePhase1_2"), 1);
        QCOMPARE(rs.integer("isAllowShowReportDescription"), 1);
        QCOMPARE(rs.text("NewBornPackageID"), QString("10"));
        QCOMPARE(g().PCF, 42.5);
        QCOMPARE(g().Administrator, QString("DR. O'NEIL"));
        QCOMPARE(g().BenefitsImplementationDate, QDate(2014, 2, 3));
        QVERIFY(g().ActivatePhase1_2 && g().IsAllowShowReportDescription);
        QCOMPARE(ClaimLibrary().ClaimHospitalInfo().HospitalInfoName(), QString("ST. MARY'S HOSPITAL"));
        QVERIFY(!w->isVisible());
    }

    // The account number and the package code keep their apostrophes and are only trimmed.
    void accountAndPackageKeepTheirApostrophes() {
        std::optional<hosp::Info> i = hosp::load(db::shared());
        QVERIFY(i);
        i->account = " AC'1 ";
        i->package = "NB'2 ";
        i->name = "O'HARA GENERAL";
        hosp::save(db::shared(), *i, "CLERK");
        const db::Recordset rs =
            db::shared().query("SELECT HospitalName, AccountNum, NewBornPackageID FROM Medicare.tbMedHospital");
        QCOMPARE(rs.text("AccountNum"), QString("AC'1"));
        QCOMPARE(rs.text("NewBornPackageID"), QString("NB'2"));
        QCOMPARE(rs.text("HospitalName"), QString("O`HARA GENERAL"));
    }

    // The address takes 50 characters; the beds box has an up-down control: its arrows (or Up and Down
    // while it has the focus) step the number, down to 0, up without a bound, a text not a number as 0.
    void addressAndBeds() {
        open();
        txtHospInfo(w, 1)->clear();
        QTest::keyClicks(txtHospInfo(w, 1), QString(60, 'A'));
        QCOMPARE(txtHospInfo(w, 1)->text(), QString(50, 'A'));
        txtHospInfo(w, 3)->setText("1");
        upBedsDown(w)->click();
        QCOMPARE(txtHospInfo(w, 3)->text(), QString("0"));
        upBedsDown(w)->click();
        QCOMPARE(txtHospInfo(w, 3)->text(), QString("0"));
        txtHospInfo(w, 3)->setText("many");
        upBedsUp(w)->click();
        QCOMPARE(txtHospInfo(w, 3)->text(), QString("1"));
        QTest::keyClick(upBeds(w), Qt::Key_Up);
        QTest::keyClick(upBeds(w), Qt::Key_Up);
        QCOMPARE(txtHospInfo(w, 3)->text(), QString("3"));
        QTest::keyClick(upBeds(w), Qt::Key_Down);
        QCOMPARE(txtHospInfo(w, 3)->text(), QString("2"));
    }

    // A factor that is not a number, and a refused re-validation, write nothing.
    void refusals() {
        open();
        txtHospInfo(w, 5)->setText("4O");
        txtHospInfo(w, 0)->setText("CHANGED");
        cmdSave(w)->click();
        QCOMPARE(scripted::recorder().texts(), QStringList{"PCF must be a number."});
        g().UserValidated = false;
        txtHospInfo(w, 5)->setText("40");
        cmdSave(w)->click();
        QCOMPARE(db::shared().query("SELECT HospitalName FROM Medicare.tbMedHospital").text("HospitalName"),
                 QString("TEST GENERAL HOSPITAL"));
        QVERIFY(w->isVisible());
    }

    // A "..." button puts the focus into its field and sends a Tab: the field's check runs at once with
    // an empty search text (the library's search window), and the focus moves on when it passes, stays
    // in the field when it does not.
    void theSearchButtonsCheckTheirFieldAtOnce() {
        comp::registerScreens();  // the library's search window
        open();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        txtHospInfo(w, 6)->setText("NONE");  // what the field held is not searched for
        ui::screens().script("frmCodeSearch", [](QWidget* search) {
            QTest::keyClicks(searchwin::box(search), "ACME");
            QTest::keyClick(searchwin::box(search), Qt::Key_Down);
            QTest::keyClick(searchwin::list(search), Qt::Key_Return);
        });
        child::of<QPushButton>(w, "cmdAccountSearch")->click();
        QCOMPARE(txtHospInfo(w, 6)->text(), QString("ACC-1"));
        QCOMPARE(txtHospInfo(w, 7)->text(), QString("ACME CORP"));
        QVERIFY(scripted::recorder().texts().isEmpty());
        QCOMPARE(w->focusWidget(), child::of<QPushButton>(w, "cmdAccountSearch"));  // the Tab moved on
        // a search closed without a pick: refused, the focus kept in the field
        ui::screens().unscript("frmCodeSearch");
        child::of<QPushButton>(w, "cmdAccountSearch")->click();
        QCOMPARE(scripted::recorder().texts(), QStringList{"Account Code does not exist..."});
        QTRY_COMPARE(w->focusWidget(), txtHospInfo(w, 6));
    }

    void unknownAccountAndPackage() {
        db::shared().execute("UPDATE Medicare.tbMedHospital SET AccountNum = 'NONE', NewBornPackageID = 'ZZ'");
        open();
        QCOMPARE(scripted::recorder().texts(), (QStringList{"Account Code does not exist...", "Invalid Code!"}));
        txtHospInfo(w, 6)->clear();
        QVERIFY(w->checkAccount());
        QCOMPARE(txtHospInfo(w, 7)->text(), QString());
    }

    void bedsArrows_data() {
        QTest::addColumn<QString>("beds");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("after");
        QTest::newRow("down stops at 0") << "0" << -1 << "0";
        QTest::newRow("up from empty") << "" << 1 << "1";
        QTest::newRow("down") << "12" << -1 << "11";
        QTest::newRow("words count 0") << "ten" << 1 << "1";
    }
    void bedsArrows() {
        QFETCH(QString, beds);
        QFETCH(int, step);
        QTEST(hosp::stepBeds(beds, step), "after");
    }
};

PHIC_TEST(tst_HospitalInfo)
#include "tst_HospitalInfo.moc"
