// The five patient lists: their sources, headings, key columns, row colours and GetIDNUM.
#include "Busy.h"
#include "Child.h"
#include "CommandsFixture.h"
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "MainFixture.h"
#include "Procedures.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedicare.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace mainfixture;

namespace {
// Grid rows count the heading as row 0, while model rows start at the first patient, hence row -
// 1: grid row 2 is model row 1. Column 0 is read and stands for the whole row.
QBrush brush(ListGrid* grid, int row, int role) { return grid->model()->index(row - 1, 0).data(role).value<QBrush>(); }
QColor back(ListGrid* grid, int row) { return brush(grid, row, Qt::BackgroundRole).color(); }
// Asks for the brush's style, not its colour: a cell without a background gives a default QBrush,
// whose colour is black, so back() could not tell an uncoloured row from a black one.
bool plain(ListGrid* grid, int row) { return brush(grid, row, Qt::BackgroundRole).style() == Qt::NoBrush; }

// The texts of one column from row 1 down, without the heading. An empty list still has its blank
// row, so the result is then one empty string and not an empty QStringList; the tests check Rows()
// == 2 for an empty list instead.
QStringList column(ListGrid* grid, int col) {
    QStringList out;
    for (int r = 1; r < grid->Rows(); ++r) out << grid->TextMatrix(r, col);
    return out;
}

// Three patients: two confined (one with Claim Form 1), one discharged twice; two out-patient visits.
void hospitalPatients() {
    patient("H1", "AQUINO", "ANA", "F");
    patient("H2", "BAUTISTA", "BEN", "M");
    patient("H3", "CRUZ", "CARLO", "M");
    // The discharge date is the optional last argument. Without it the patient is still confined
    // (H1, H2); with it the admission belongs to the discharge list, where H3 has two, ended 35
    // and 8 days ago.
    admission("2612000001", "H1", today().addDays(-3));
    admission("2612000002", "H2", today().addDays(-2));
    admission("2611000003", "H3", today().addDays(-40), today().addDays(-35));
    admission("2612000004", "H3", today().addDays(-10), today().addDays(-8));
    form1("2612000002");
    visit("261200005B", "H1", today().addSecs(8 * 3600));
    visit("261100006B", "H2", today().addDays(-30));
}
}  // namespace

// Each slot fills the database, calls LoadLists(n) on the main window and reads the grid
// flexMSHList_ n. The same n is the tab of that list: slots that ask GetIDNUM about lists 1 to 4
// select the tab first, since the call takes no list number. Filters are set on the window's own
// controls before the next load.
class tst_PatientLists : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }
    // Two slots put their own answer for a procedure into the shared registry, which outlives a
    // slot; without the restore the slots after them would call the replacement.
    void cleanup() { commands::restoreProcedures(); }

    void inPatientList() {
        hospitalPatients();
        frmMedicare* w = window();
        w->LoadLists(0);
        ListGrid* grid = child::of<ListGrid>(w, "flexMSHList_", 0);
        // Heading plus two patients. H3 is missing because both his admissions have a discharge
        // date.
        QCOMPARE(grid->Rows(), 3);
        QCOMPARE(grid->TextMatrix(0, 0), QString("Patient Name"));
        QCOMPARE(grid->TextMatrix(0, 4), QString("Admission #"));
        QCOMPARE(column(grid, 4), QStringList({"2612000001", "2612000002"}));
        QVERIFY(grid->TextMatrix(1, 0).startsWith("AQUINO"));
        QVERIFY(plain(grid, 1));
        QCOMPARE(back(grid, 2), QColor(202, 215, 249));  // Claim Form 1 present
        QCOMPARE(brush(grid, 2, Qt::ForegroundRole).color(), QColor(Qt::black));
        grid->setRow(2);
        QCOMPARE(w->GetIDNUM(), QString("2612000002"));
        QCOMPARE(ui::statusText(), QString());  // "Loading List..." cleared afterwards
        // a search by name or number
        child::of<QLineEdit>(w, "txtSearch_", 0)->setText("bau");
        // The new search text counts from this load on. "bau" finds BAUTISTA, so case does not
        // matter.
        w->LoadLists(0);
        QCOMPARE(column(grid, 4), QStringList({"2612000002"}));
    }

    // The Claim Form 1 colouring goes over the In-Patient list row by row: its last row ends current, the
    // claim GetIDNUM answers, and the list shown is not scrolled for it; an empty list ends on its blank row.
    void inPatientListEndsOnItsLastRow() {
        patient("H1", "AQUINO", "ANA", "F");
        // Two digits, padded with a zero, complete the number: i = 1 gives 2612000001 and i = 60
        // gives 2612000060.
        for (int i = 1; i <= 60; ++i)
            admission(QString("26120000%1").arg(i, 2, 10, QChar('0')), "H1", today().addDays(-3));
        form1("2612000060");
        frmMedicare* w = window();
        // The window is shown so that the grid is laid out; the rowAt check below depends on the
        // real height of the viewport.
        w->show();
        w->LoadLists(0);
        ListGrid* grid = child::of<ListGrid>(w, "flexMSHList_", 0);
        QCOMPARE(grid->Rows(), 61);
        QCOMPARE(grid->Row(), 60);
        QCOMPARE(w->GetIDNUM(), QString("2612000060"));
        QCOMPARE(grid->TopRow(), 1);
        // rowAt counts from 0, so the last of the 60 patients is 59. A result below 59 means that
        // this row is out of view; otherwise TopRow() == 1 would say nothing about scrolling. A
        // result of -1 would mean that the rows do not fill the viewport.
        const int lastShown = grid->rowAt(grid->viewport()->height() - 1);
        QVERIFY2(lastShown >= 0 && lastShown < 59, "the list is longer than the grid shows");
        // Nobody matches: heading and blank row remain, row 1 is current, and GetIDNUM answers an
        // empty string.
        child::of<QLineEdit>(w, "txtSearch_", 0)->setText("NOBODY");
        w->LoadLists(0);
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(w->GetIDNUM(), QString());
    }

    // The first panel shows the status line's last text once the program is idle: a load's "Loading
    // List..." comes and goes within the load, a text left standing shows.
    void theStatusPanelShowsTheLastStatusText() {
        frmMedicare* w = window();
        ui::setStatus("Generating Report");
        // setStatus alone does not change the label; the panel follows when the event loop runs,
        // so events are processed before each look at it.
        QCoreApplication::processEvents();
        QCOMPARE(child::of<QLabel>(w, "Panel_", 1)->text(), QString("Generating Report"));
        w->LoadLists(0);
        QCOMPARE(ui::statusText(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(child::of<QLabel>(w, "Panel_", 1)->text(), QString());
    }

    void emptyListHasItsEmptyHeading() {
        frmMedicare* w = window();
        w->LoadLists(0);
        ListGrid* grid = child::of<ListGrid>(w, "flexMSHList_", 0);
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(grid->Cols(), 5);
        // An empty list pads this heading to 69 characters, 12 of text and 57 blanks, unlike the
        // bare "Patient Name" of a filled list. QCOMPARE counts trailing blanks, so the width is
        // checked too.
        QCOMPARE(grid->TextMatrix(0, 0), QString("Patient Name").leftJustified(69));
        QCOMPARE(grid->TextMatrix(0, 4), QString("Admission #"));
        QCOMPARE(w->GetIDNUM(), QString());
        w->LoadLists(4);
        QCOMPARE(child::of<ListGrid>(w, "flexMSHList_", 4)->TextMatrix(0, 5), QString("Transmittal").leftJustified(13));
        QCOMPARE(child::of<ListGrid>(w, "flexMSHList_", 4)->Rows(), 2);
    }

    void outPatientList() {
        hospitalPatients();
        frmMedicare* w = window();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(1);
        ListGrid* grid = child::of<ListGrid>(w, "flexMSHList_", 1);
        w->LoadLists(1);  // registered today
        QCOMPARE(column(grid, 1), QStringList({"261200005B"}));
        QCOMPARE(w->GetIDNUM(), QString("261200005B"));
        child::of<QRadioButton>(w, "optPast")->setChecked(true);
        w->LoadLists(1);
        QCOMPARE(column(grid, 1), QStringList({"261100006B"}));
        child::of<QRadioButton>(w, "optMale_", 0)->setChecked(true);
        w->LoadLists(1);
        QCOMPARE(column(grid, 1), QStringList({"261100006B"}));
        // The past filter is still on. The one past visit belongs to H2, a man, and H1's visit is
        // of today, so no row is left.
        child::of<QRadioButton>(w, "optFemale_", 0)->setChecked(true);
        w->LoadLists(1);
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(w->GetIDNUM(), QString());
        // digits only: the visit number is searched with its "B"
        child::of<QRadioButton>(w, "optAll_", 0)->setChecked(true);
        // The sex filter was put back to all, otherwise "Female" would still hide H2's visit;
        // optPast stays checked.
        child::of<QLineEdit>(w, "txtSearch_", 1)->setText("261100006");
        w->LoadLists(1);
        QCOMPARE(column(grid, 1), QStringList({"261100006B"}));
    }

    void dischargeListAndItsConfinements() {
        hospitalPatients();
        patient("H4", "DIAZ", "DINA", "F");
        admission("2610000007", "H4", today().addDays(-60), today().addDays(-55));
        frmMedicare* w = window();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(2);
        w->LoadLists(2);
        ListGrid* list = child::of<ListGrid>(w, "flexMSHList_", 2);
        // One row per patient: H3 appears once for his two discharges, and the confined H1 and H2
        // not at all.
        QCOMPARE(column(list, 2), QStringList({"H3", "H4"}));
        QCOMPARE(child::of<ListGrid>(w, "flexMSHSubList")->TextMatrix(0, 3), QString("Admission #"));
        // The load fills the sub-list for the first patient, latest confinement first: 2612000004
        // (10 days ago) before 2611000003 (40 days ago).
        QCOMPARE(column(child::of<ListGrid>(w, "flexMSHSubList"), 3), QStringList({"2612000004", "2611000003"}));
        QCOMPARE(w->GetIDNUM(), QString("2612000004"));  // the sub-list's key, not a cell of the list
        child::of<ListGrid>(w, "flexMSHSubList")->setRow(2);
        QCOMPARE(w->GetIDNUM(), QString("2611000003"));
        // setCurrentCell counts rows from 0, so 1 is grid row 2, DIAZ. The change of cell refills
        // the sub-list without a new LoadLists.
        list->setCurrentCell(1, 0);  // the user moves to the second patient
        QCOMPARE(column(child::of<ListGrid>(w, "flexMSHSubList"), 3), QStringList({"2610000007"}));
        child::of<QRadioButton>(w, "optMale_", 1)->setChecked(true);
        w->LoadLists(2);
        QCOMPARE(column(list, 2), QStringList({"H3"}));
        child::of<QRadioButton>(w, "optFemale_", 1)->setChecked(true);
        child::of<QRadioButton>(w, "optAll_", 1)->setChecked(false);
        // CRUZ is a man and the filter asks for women, so nothing matches. The sub-list has to be
        // emptied along with the list, or GetIDNUM would still answer one of his admissions.
        child::of<QLineEdit>(w, "txtSearch_", 2)->setText("CRUZ");
        w->LoadLists(2);
        QCOMPARE(list->Rows(), 2);
        QCOMPARE(child::of<ListGrid>(w, "flexMSHSubList")->Rows(), 2);
        // An empty sub-list has headings of its own: column 2 reads "Admission Number", padded
        // from 16 to 37 characters, where a filled one has "Admission #" in column 3.
        QCOMPARE(child::of<ListGrid>(w, "flexMSHSubList")->TextMatrix(0, 2),
                 QString("Admission Number").leftJustified(37));
        QCOMPARE(w->GetIDNUM(), QString());
    }

    void computedList() {
        hospitalPatients();
        fixture::employee("NURSE", "pw", "8", "", "", "REYES", "ROSA");
        computed("2612000001", "NURSE", today().addSecs(9 * 3600));
        computed("2612000002", "NURSE", today().addSecs(10 * 3600));
        computed("2611000003", "NURSE", today().addDays(-30));
        computed("261200005B", "NURSE", today().addSecs(11 * 3600));
        creditMemo("2612000001");
        creditMemo("2612000002");
        posted("2612000002", {{"TransDate", today()}});  // tagged for transmittal
        frmMedicare* w = window();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(3);
        ListGrid* grid = child::of<ListGrid>(w, "flexMSHList_", 3);
        w->LoadLists(3);  // in-patients computed today
        QCOMPARE(column(grid, 1), QStringList({"2612000001", "2612000002"}));
        QCOMPARE(grid->TextMatrix(0, 3), QString("Date Computed"));
        QCOMPARE(grid->TextMatrix(1, 4), QString("REYES, ROSA"));
        QCOMPARE(grid->TextMatrix(1, 5), QString("H1"));
        QCOMPARE(grid->TextMatrix(1, 6), QString("True"));
        QVERIFY(grid->isColumnHidden(6));
        QCOMPARE(back(grid, 1), QColor(192, 192, 255));  // credit memo
        QCOMPARE(back(grid, 2), QColor(255, 192, 192));  // tagged wins over the credit memo
        QCOMPARE(w->GetIDNUM(), QString("2612000001"));
        // the admission number searched among the claims computed today: a month-old claim whose
        // number has the same beginning stays out
        child::of<QLineEdit>(w, "txtSearch_", 3)->setText("261");
        w->LoadLists(3);
        QCOMPARE(column(grid, 1), QStringList({"2612000001", "2612000002"}));
        child::of<QLineEdit>(w, "txtSearch_", 3)->setText("2612000002");
        w->LoadLists(3);
        QCOMPARE(column(grid, 1), QStringList({"2612000002"}));
        // The full number of an existing claim, still kept out by chkRecent: the search narrows
        // the claims of today and does not replace the date filter.
        child::of<QLineEdit>(w, "txtSearch_", 3)->setText("2611000003");
        w->LoadLists(3);
        QCOMPARE(grid->Rows(), 2);
        QVERIFY(grid->TextMatrix(1, 1).isEmpty());
        child::of<QLineEdit>(w, "txtSearch_", 3)->clear();
        child::of<QCheckBox>(w, "chkRecent")->setChecked(false);
        w->LoadLists(3);
        QCOMPARE(column(grid, 1), QStringList({"2612000001", "2612000002", "2611000003"}));
        child::of<QRadioButton>(w, "optInOut_", 1)->setChecked(true);
        w->LoadLists(3);
        QCOMPARE(column(grid, 1), QStringList({"261200005B"}));
        QCOMPARE(grid->TextMatrix(1, 6), QString("False"));
        // a first non-blank digit searches the admission number, letters after it or not
        child::of<QRadioButton>(w, "optInOut_", 0)->setChecked(true);
        child::of<QLineEdit>(w, "txtSearch_", 3)->setText(" 2611");
        w->LoadLists(3);
        QCOMPARE(column(grid, 1), QStringList({"2611000003"}));
        child::of<QLineEdit>(w, "txtSearch_", 3)->setText("261X");
        w->LoadLists(3);
        QCOMPARE(grid->Rows(), 2);
        // A first letter makes it a name search; "CRU" finds CRUZ and his month-old claim, as
        // chkRecent is still off.
        child::of<QLineEdit>(w, "txtSearch_", 3)->setText("CRU");
        w->LoadLists(3);
        QCOMPARE(column(grid, 1), QStringList({"2611000003"}));
    }

    void postedList() {
        hospitalPatients();
        // These types are stored before the window is made and appear in cmbType after the entry
        // for all types: index 1 is code 2, index 2 is code 5.
        fixture::insert("Medicare.tbMedType", {{"Code", 2}, {"Name", "Employed - Government"}});
        fixture::insert("Medicare.tbMedType", {{"Code", 5}, {"Name", "Sponsored"}});
        posted("2612000001",
               {{"MemberType", "5"}, {"MemberNumber", "0101"}, {"TransmittalNum", "T-1"}, {"TransDate", today()}});
        posted("2611000003", {{"MemberType", "2"}, {"isFiled", 1}});
        posted("261100006B", {{"MemberType", "2"}});
        // Neither a patient nor an admission stands behind this number, so the claim row brings
        // its own name and admission date.
        posted("2612000099D", {{"LastName", "EVANGELISTA"}, {"FirstName", "EVA"}, {"AdmDate", today().addDays(-9)}});
        // The payment keeps 2611000003 out of the first load; chkWithPayments then adds it to the
        // unpaid claims rather than replacing them.
        fixture::insert("Medicare.tbMedPayment", {{"IDNum", "2611000003"}, {"PaymentOrder", 1}, {"Amount", 1500.0}});
        frmMedicare* w = window();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(4);
        ListGrid* grid = child::of<ListGrid>(w, "flexMSHList_", 4);
        w->LoadLists(4);  // in-patients without payments
        QCOMPARE(column(grid, 4), QStringList({"2612000001"}));
        QCOMPARE(grid->TextMatrix(0, 3), QString("Discharged"));
        QCOMPARE(grid->TextMatrix(1, 5), QString("T-1"));
        QCOMPARE(back(grid, 1), QColor(255, 192, 192));
        child::of<QCheckBox>(w, "chkWithPayments")->setChecked(true);
        w->LoadLists(4);
        QCOMPARE(column(grid, 4), QStringList({"2612000001", "2611000003"}));
        QCOMPARE(back(grid, 2), QColor(255, 255, 128));          // filed, not tagged
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(2);  // "Sponsored", code 5
        w->LoadLists(4);
        QCOMPARE(column(grid, 4), QStringList({"2612000001"}));
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(1);
        child::of<QRadioButton>(w, "optPT_", 1)->setChecked(true);
        w->LoadLists(4);
        QCOMPARE(column(grid, 4), QStringList({"261100006B"}));
        // The claim ending in "D" was stored without a member type, so the type choice goes back
        // to all before the third kind is asked for.
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(0);
        child::of<QRadioButton>(w, "optPT_", 2)->setChecked(true);
        w->LoadLists(4);
        QCOMPARE(column(grid, 4), QStringList({"2612000099D"}));
        QVERIFY(grid->TextMatrix(1, 0).startsWith("EVANGELISTA"));
        QCOMPARE(w->GetIDNUM(), QString("2612000099D"));
    }

    // Lists of several rows: each row's colour (Claim Form 1; transmittal tag, filed) comes from the
    // list's own statement, not from a look-up per row (the tag procedure the rows used to call fails
    // here), and the grids show the columns they showed.
    void rowColoursOfSeveralRowsComeFromTheListStatement() {
        hospitalPatients();
        admission("2612000008", "H1", today().addDays(-1));
        form1("2612000008");
        fixture::employee("NURSE", "pw", "8", "", "", "REYES", "ROSA");
        for (const char* key : {"2612000001", "2612000002", "2611000003", "2612000004", "2612000008"})
            computed(key, "NURSE", today().addSecs(9 * 3600));
        // tagged; filed; both (the tag wins); the empty date and not filed; 2612000008 has no claim row
        posted("2612000001", {{"TransDate", today()}});
        posted("2612000002", {{"isFiled", 1}});
        posted("2611000003", {{"TransDate", today()}, {"isFiled", 1}});
        // 1 January 1900 stands for no date, so this claim counts as untagged; a test for null
        // alone would colour it.
        posted("2612000004", {{"TransDate", QDateTime(QDate(1900, 1, 1), QTime(0, 0))}});
        frmMedicare* w = window();
        // A call of this procedure during one of the loads below now throws; the last check of the
        // slot expects that no message was shown.
        db::ProcedureRegistry::instance().add(
            "Medic_PatientTagForTransmittal",
            [](db::Connection&, const db::ProcArgs&) -> db::Recordset { throw db::DbError("a look-up per row"); });
        const QColor tagged(255, 192, 192), filed(255, 255, 128), form1Present(202, 215, 249);

        w->LoadLists(0);
        ListGrid* confined = child::of<ListGrid>(w, "flexMSHList_", 0);
        QCOMPARE(column(confined, 4), QStringList({"2612000001", "2612000008", "2612000002"}));
        // Five columns, as in the empty list: the values behind the colours do not show up in the
        // grid.
        QCOMPARE(confined->Cols(), 5);
        QVERIFY(plain(confined, 1));
        QCOMPARE(back(confined, 2), form1Present);
        QCOMPARE(back(confined, 3), form1Present);

        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(3);
        w->LoadLists(3);
        ListGrid* computedList = child::of<ListGrid>(w, "flexMSHList_", 3);
        QCOMPARE(column(computedList, 1),
                 QStringList({"2612000001", "2612000008", "2612000002", "2611000003", "2612000004"}));
        QCOMPARE(computedList->Cols(), 7);
        QCOMPARE(computedList->TextMatrix(0, 6), QString("CM"));
        QVERIFY(computedList->isColumnHidden(6));
        QCOMPARE(back(computedList, 1), tagged);
        QVERIFY(plain(computedList, 2));
        QCOMPARE(back(computedList, 3), filed);
        QCOMPARE(back(computedList, 4), tagged);
        QVERIFY(plain(computedList, 5));

        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(4);
        w->LoadLists(4);
        ListGrid* postedList = child::of<ListGrid>(w, "flexMSHList_", 4);
        // 2612000008 was computed but has no claim row, so it is plain in list 3 and absent here.
        QCOMPARE(column(postedList, 4), QStringList({"2612000001", "2612000002", "2611000003", "2612000004"}));
        QCOMPARE(postedList->Cols(), 7);
        QCOMPARE(postedList->TextMatrix(0, 6), QString("Refiled"));
        QCOMPARE(back(postedList, 1), tagged);
        QCOMPARE(back(postedList, 2), filed);
        QCOMPARE(back(postedList, 3), tagged);
        QVERIFY(plain(postedList, 4));
        QCOMPARE(scripted::recorder().shown.size(), 0);
    }

    // A read of the colour loop that fails (here a list answer without its colour columns) stops the
    // loop: one message, not one per row.
    void aFailingReadInTheColourLoopShowsOneMessage() {
        hospitalPatients();
        frmMedicare* w = window();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(4);
        db::ProcedureRegistry::instance().add("Medic_PatientPostedIPList", [](db::Connection&, const db::ProcArgs&) {
            // The headings are the ones the grid shows, with nothing behind them for the colours.
            // Several rows are needed: a loop that went on after the failure would show three
            // messages instead of one.
            db::Recordset rs(
                {"Patient Name", "Member Number", "Admitted", "Discharged", "Admission #", "Transmittal", "Refiled"});
            for (const char* key : {"2612000001", "2612000002", "2611000003"})
                rs.appendRow({"A", "", QVariant(), QVariant(), key, "", ""});
            return rs;
        });
        scripted::recorder().clear();
        child::of<QPushButton>(w, "cmdSearch_", 4)->click();
        QCOMPARE(scripted::recorder().shown.size(), 1);
        // The rows were filled in before the colour loop and stay in the grid after the failure.
        QCOMPARE(column(child::of<ListGrid>(w, "flexMSHList_", 4), 4),
                 QStringList({"2612000001", "2612000002", "2611000003"}));
    }

    void postedProcedureArguments() {
        hospitalPatients();
        posted("2612000001", {{"MemberType", "2"}});
        // name search, all types ('1' and an empty type), in-patients, without payments
        QCOMPARE(db::shared().call("Medicare..Medic_PatientPostedIPList", {"AQU", 1, "", "1", 0}).rowCount(), 1);
        QCOMPARE(db::shared().call("Medicare..Medic_PatientPostedIPList", {"BAU", 1, "", "1", 0}).rowCount(), 0);
        // "26120" is the beginning of 2612000001. With 2 as second argument the third is compared
        // with the claim's member type, which is 2, so "2" finds the row and "3" in the next call
        // does not.
        QCOMPARE(db::shared().call("Medicare..Medic_PatientPostedListIPByID", {"26120", 2, "2", "1", 0}).rowCount(), 1);
        QCOMPARE(db::shared().call("Medicare..Medic_PatientPostedListIPByID", {"26120", 2, "3", "1", 0}).rowCount(), 0);
        // a quote in the search text is only text
        QCOMPARE(
            db::shared().call("Medicare..Medic_PatientPostedIPList", {"O'BRIEN' OR 1=1 --", 1, "", "0", 1}).rowCount(),
            0);
    }
};

// The class is declared in a source file and uses Q_OBJECT, so the moc output is included right
// after it; without it the program would not link.
PHIC_TEST(tst_PatientLists)
#include "tst_PatientLists.moc"
