// The list of claims for transmittal as the Transmittal Report opens it: the claims ready, the ones its
// list holds marked, picks and unpicks changing its list, Close staging the picked claims, the period
// check and the locator.
#include "Child.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "Scripted.h"
#include "TestMain.h"
#include "TransmittalNumbering.h"
#include "TransmittalScreens.h"
#include "TransmittalTestSupport.h"
#include "frmForTransmittal.h"
#include "frmTransmittalReport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The screens' controls, found by their object names.
namespace {
QDateEdit* dtpEndDate(const QObject* w) { return child::of<QDateEdit>(w, "dtpEndDate"); }
QDateEdit* dtpStartDate(const QObject* w) { return child::of<QDateEdit>(w, "dtpStartDate"); }
ListGrid* grdForTransmittal(const QObject* w) { return child::of<ListGrid>(w, "grdForTransmittal"); }
QLineEdit* txtSearch(const QObject* w) { return child::of<QLineEdit>(w, "txtSearch"); }
}  // namespace

namespace {
using transmittaltest::clickRow;
using transmittaltest::keys;
using transmittaltest::lastRequest;
using transmittaltest::requested;
// Adds a claim that is ready for transmittal: no TransDate is set, and PackageID 2 puts it among
// the case-rate claims that readyListCells expects. No admission or discharge date is given
// either, so its confinement cell reads " - ".
void claim(const QString& key, const QString& lastName, const QString& memberNumber = "12-345") {
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", key},
                                              {"LastName", lastName},
                                              {"FirstName", "ANA"},
                                              {"MemberType", "1"},
                                              {"MemberNumber", memberNumber}});
    fixture::insert("Medicare.tbMedActual", {{"IDNum", key}, {"PackageID", "2"}});
}

// Finds a claim's row by the trimmed key in column 1. Row 0 is the heading, so the scan starts at
// 1 and a result of 0 means the key is not listed.
int rowOf(ListGrid* g, const QString& key) {
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 1).trimmed() == key) return r;
    return 0;
}

// Reads back the keys that Close wrote to Medic_DumpTransmittal. The ORDER BY keeps the comparison
// independent of the order of writing, and the trim drops any padding of the key.
QStringList staged() {
    const db::Recordset rs = db::shared().query("SELECT IdNum FROM Medicare.Medic_DumpTransmittal ORDER BY IdNum");
    QStringList out;
    for (const QVariantList& row : rs.rows()) out << db::Recordset::toText(row.value(0)).trimmed();
    return out;
}
}  // namespace

// The tests of the window share one pattern: a script is set for frmForTransmittal, the report's
// cmdForTransmittal is pressed, and the script drives the window while it is open. The script only
// collects values into locals captured by reference; they are compared after the press returns, so
// those locals must outlive the press.
class tst_ForTransmittal : public QObject {
    Q_OBJECT

    std::shared_ptr<db::Connection> connection_;

    // Opens the report with 1003 already on its list, entered through txtAdmNum and
    // AddForTransmittal as a clerk would. The tests rely on this: 1003 is the claim the window
    // must show as marked from the start.
    frmTransmittalReport* report() {
        auto* w = static_cast<frmTransmittalReport*>(ui::screens().screen("frmTransmittalReport"));
        w->loadScreen();
        child::of<QLineEdit>(w, "txtAdmNum")->setText("1003");  // the report's list already holds this claim
        w->AddForTransmittal();
        // Drops any message given while loading or adding, so a test sees only the messages of its
        // own steps.
        scripted::recorder().clear();
        return w;
    }

private slots:
    // Qt Test runs this before each test function, so every test starts from the same four claims
    // whatever the one before it changed or deleted.
    void init() {
        connection_ = fixture::resetProgram();
        // The transmittal globals are program-wide, and one test here sets IsRefiledTransmittal,
        // which stops Close from staging. They are put back before each test so that such a
        // setting does not carry over.
        transmittal::resetGlobals();
        transmittal::registerScreens();
        g().ClientName = "TEST";
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        // Code 1 is the MemberType of the claims below; its name, SSS, is what readyListCells
        // passes to the list procedures.
        fixture::insert("Medicare.tbMedType", {{"Code", 1}, {"Name", "SSS"}});
        claim("1001", "ABAD");
        claim("1002", "BANTA");
        claim("1003", "CRUZ");
        claim("1004", "DIAZ", "");  // no member number: cannot be picked
    }

    // the ready lists' cells: fee-for-service and case-rate claims apart, the confinement of two dates
    // or of none, a transmitted claim left out
    void readyListCells() {
        // A discharged fee-for-service claim with every part of the cells filled: the middle name
        // follows the first name, and the two date-times must appear as dates only, "05/01/2024 -
        // 05/05/2024".
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "1005"},
                                                  {"LastName", "EBRO"},
                                                  {"FirstName", "ANA"},
                                                  {"MiddleName", "M"},
                                                  {"MemberType", "1"},
                                                  {"MemberNumber", "77-1"},
                                                  {"AdmDate", QDateTime(QDate(2024, 5, 1), QTime(8, 0))},
                                                  {"DcrDate", QDateTime(QDate(2024, 5, 5), QTime(16, 30))}});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "1005"}, {"PackageID", "1"}});
        // The member type and PackageID would suit the fee-for-service list, so TransDate is what
        // must keep this claim out of it.
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "1006"},
                                                  {"LastName", "FELIX"},
                                                  {"MemberType", "1"},
                                                  {"MemberNumber", "77-2"},
                                                  {"TransDate", QDateTime(QDate(2024, 5, 6), QTime(9, 0))}});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", "1006"}, {"PackageID", "1"}});
        const auto rows = [](const QString& procedure) {
            return transmittaltest::texts(db::shared().call(procedure, {"SSS"}));
        };
        QCOMPARE(rows("Medic_GetForTransmittal_FeeService"),
                 (QList<QStringList>{{"1005", "EBRO, ANA M", "05/01/2024 - 05/05/2024", "77-1"}}));
        // 1004 is listed although its member number is empty: the list does not filter on it, and
        // the cell is simply blank.
        QCOMPARE(rows("Medic_GetForTransmittal_CaseService"),
                 (QList<QStringList>{{"1001", "ABAD, ANA", " - ", "12-345"},
                                     {"1002", "BANTA, ANA", " - ", "12-345"},
                                     {"1003", "CRUZ, ANA", " - ", "12-345"},
                                     {"1004", "DIAZ, ANA", " - ", ""}}));
    }

    void picksChangeTheReportsListAndCloseStagesThem() {
        frmTransmittalReport* r = report();
        QCOMPARE(keys(child::of<ListGrid>(r, "flexMSHEntry")), QStringList{"1003"});
        QStringList listed, states, messages, reportAfterPick, reportAfterUnpick;
        // The script is only stored here; it runs when the press of cmdForTransmittal below opens
        // the window.
        ui::screens().script("frmForTransmittal", [&](QWidget* s) {
            auto* w = static_cast<frmForTransmittal*>(s);
            ListGrid* g = grdForTransmittal(w);
            listed = keys(g);
            // Column 5 holds the state of a row: "0" for a claim not picked, "2" for one the
            // report's list already held when the window opened.
            for (const QString& k : listed) states << g->TextMatrix(rowOf(g, k), 5);
            // Each pick goes to the report's list at once, at its end. With 1003 there first,
            // clicking 1001 and then 1002 must give 1003, 1001, 1002.
            clickRow(g, rowOf(g, "1001"));
            clickRow(g, rowOf(g, "1002"));
            reportAfterPick = keys(child::of<ListGrid>(r, "flexMSHEntry"));
            clickRow(g, rowOf(g, "1002"));  // unpicked again
            reportAfterUnpick = keys(child::of<ListGrid>(r, "flexMSHEntry"));
            // The recorder is emptied so that messages holds only what the next two clicks say.
            // Between them they must give a single message, and neither claim may be staged by the
            // Close that follows.
            scripted::recorder().clear();
            clickRow(g, rowOf(g, "1003"));
            clickRow(g, rowOf(g, "1004"));
            messages = scripted::recorder().texts();
            // Close is what stages the picks, so staged() is read only after the window has gone.
            child::press(w, "cmdExit");
        });
        child::press(r, "cmdForTransmittal");
        QCOMPARE(listed, (QStringList{"1001", "1002", "1003", "1004"}));
        QCOMPARE(states, (QStringList{"0", "0", "2", "0"}));
        QCOMPARE(reportAfterPick, (QStringList{"1003", "1001", "1002"}));
        QCOMPARE(reportAfterUnpick, (QStringList{"1003", "1001"}));
        QCOMPARE(child::of<ListGrid>(r, "flexMSHEntry")->TextMatrix(2, 0), QString("2"));  // renumbered
        QCOMPARE(messages, QStringList{"Patient already selected!"});
        // Only 1001 remains: 1002 was unpicked, and 1003 was on the report's list before the
        // window opened, so it is not a pick of this window.
        QCOMPARE(staged(), QStringList{"1001"});
        QVERIFY(!transmittal::globals().IsCaseRateTransmittal);
    }

    void refusedPickStaysUntickedAndRefilingStagesNothing() {
        frmTransmittalReport* r = report();
        QString stateAfterRefusal;
        ui::screens().script("frmForTransmittal", [&](QWidget* s) {
            auto* w = static_cast<frmForTransmittal*>(s);
            ListGrid* g = grdForTransmittal(w);
            // the claim leaves the claim store between the listing and the pick
            db::shared().execute("DELETE FROM Medicare.tbMedPatient WHERE IDNum = '1002'");
            // The grid was filled before the delete, so the row of 1002 can still be clicked
            // although its patient record is gone. The pick must fail and leave state "0".
            clickRow(g, rowOf(g, "1002"));
            stateAfterRefusal = g->TextMatrix(rowOf(g, "1002"), 5);
            clickRow(g, rowOf(g, "1001"));
            // Set after the pick and before Close, so 1001 reaches the report's list as usual
            // while Close finds the refiled flag on and stages nothing.
            transmittal::globals().IsRefiledTransmittal = true;
            child::press(w, "cmdExit");
        });
        child::press(r, "cmdForTransmittal");
        QCOMPARE(stateAfterRefusal, QString("0"));
        QCOMPARE(staged(), QStringList{});
        QCOMPARE(keys(child::of<ListGrid>(r, "flexMSHEntry")), (QStringList{"1003", "1001"}));
    }

    // the legend shows the three state pictures beside their texts; the period fields, "From" and "to"
    // included, show only with the search by "Dcr. Date"
    void legendAndPeriodFields() {
        frmTransmittalReport* r = report();
        QStringList legendTexts;
        QList<bool> pictures, periodShown, periodShownForDate;
        ui::screens().script("frmForTransmittal", [&](QWidget* s) {
            for (const char* name : {"imgEmpty", "imgPrint", "ImgPrinted"}) {
                auto* picture = child::of<QLabel>(s, name);
                // isVisibleTo asks whether the label would show if the window did, so the result
                // does not depend on the window being on the screen.
                pictures << (picture->isVisibleTo(s) && !picture->pixmap().isNull());
            }
            // Collects the text of every label, hidden ones too, which is why "From" and "to" are
            // found here even while the period fields are not shown.
            for (const QLabel* l : s->findChildren<QLabel*>()) legendTexts << l->text();
            // Reads the four period controls in the order From, start, to, end. It is called
            // before and after the search item changes, so both results compare position by
            // position.
            const auto period = [s] {
                QList<bool> shown;
                for (const QWidget* w :
                     std::initializer_list<const QWidget*>{child::of<QLabel>(s, "lblFrom"), dtpStartDate(s),
                                                           child::of<QLabel>(s, "lblTo"), dtpEndDate(s)})
                    shown << w->isVisibleTo(s);
                return shown;
            };
            periodShown = period();
            child::of<QComboBox>(s, "cmbSearch")->setCurrentIndex(2);  // Dcr. Date
            periodShownForDate = period();
            child::press(s, "cmdExit");
        });
        child::press(r, "cmdForTransmittal");
        QCOMPARE(pictures, (QList<bool>{true, true, true}));
        for (const char* text : {"Click to select patient ready for transmittal", "Not for Transmittal",
                                 "For Transmittal", "Already Ready", "From", "to"})
            QVERIFY2(legendTexts.contains(text), text);
        QCOMPARE(periodShown, (QList<bool>{false, false, false, false}));
        QCOMPARE(periodShownForDate, (QList<bool>{true, true, true, true}));
    }

    // the search item: "Search By" as designed, "Last Name" once loaded; the clerk may also type the item
    void searchItem() {
        {
            // Constructed without loadScreen, so the combo still has its designed text. The block
            // ends its life before the report opens the window the rest of the test uses.
            frmForTransmittal designed;
            QCOMPARE(child::of<QComboBox>(&designed, "cmbSearch")->currentText(), QString("Search By"));
        }
        frmTransmittalReport* r = report();
        QString loaded;
        QStringList items;
        // Each flag starts at the opposite of the value expected below, so a script that never ran
        // cannot pass the test.
        bool periodForTyped = false, boxForTyped = true, boxForLastName = false;
        ui::screens().script("frmForTransmittal", [&](QWidget* s) {
            auto* cmb = child::of<QComboBox>(s, "cmbSearch");
            loaded = cmb->currentText();
            for (int i = 0; i < cmb->count(); ++i) items << cmb->itemText(i);
            // Only an editable combo has a line edit; otherwise the pointer is null and the typing
            // below would dereference it.
            QVERIFY(cmb->lineEdit());
            // Selecting all makes the typed text replace the current item instead of being added
            // to it. The keys arrive one by one, as from a clerk, and the controls are read only
            // once the whole item is typed.
            cmb->lineEdit()->selectAll();
            QTest::keyClicks(cmb->lineEdit(), "Dcr. Date");
            periodForTyped = child::of<QPushButton>(s, "cmdSearchNew3")->isVisibleTo(s);
            boxForTyped = txtSearch(s)->isVisibleTo(s);
            cmb->lineEdit()->selectAll();
            QTest::keyClicks(cmb->lineEdit(), "Last Name");
            boxForLastName = txtSearch(s)->isVisibleTo(s);
            child::press(s, "cmdExit");
        });
        child::press(r, "cmdForTransmittal");
        QCOMPARE(loaded, QString("Last Name"));
        QCOMPARE(items, (QStringList{"Last Name", "Adm #", "Dcr. Date"}));
        QVERIFY(periodForTyped);
        QVERIFY(!boxForTyped);
        QVERIFY(boxForLastName);
    }

    void periodCheckAndLocator() {
        frmTransmittalReport* r = report();
        QStringList messages;
        QDate endAfter;
        int located = 0;
        ui::screens().script("frmForTransmittal", [&](QWidget* s) {
            auto* w = static_cast<frmForTransmittal*>(s);
            // Start is three days ago and end five days ago, so the end lies two days before the
            // start and the check must refuse the period.
            dtpStartDate(w)->setDate(QDate::currentDate().addDays(-3));
            dtpEndDate(w)->setDate(QDate::currentDate().addDays(-5));
            scripted::recorder().clear();
            child::press(w, "cmdSearchNew3");
            messages = scripted::recorder().texts();
            // The refused end date is expected to be replaced by today, not left at the date
            // entered.
            endAfter = dtpEndDate(w)->date();
            // The locator needs no button: setting the text moves the grid's row. With the search
            // on "Last Name", "CRU" must land on CRUZ, third after ABAD and BANTA, hence row 3.
            txtSearch(w)->setText("CRU");
            located = grdForTransmittal(w)->Row();
        });
        child::press(r, "cmdForTransmittal");
        QCOMPARE(messages, QStringList{"Invalid Date! End period must be higher or equal the start period."});
        QCOMPARE(endAfter, QDate::currentDate());
        QCOMPARE(located, 3);
    }
};

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included at the end; without it
// the class's meta-object would be undefined.
PHIC_TEST(tst_ForTransmittal)
#include "tst_ForTransmittal.moc"
