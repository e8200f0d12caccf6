// The search dialogs frmSearch, frmListPatients and frmSearcher, and ListPatients driving them.
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "ListPatients.h"
#include "Procedures.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "Scripted.h"
#include "TestMain.h"
#include "procedures/Registration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// Drives the search dialogs through the screen host without a user. A test hands
// ui::screens().script a handler for a dialog, then opens that dialog directly or through
// ListPatients. The handler works the controls, and has run by the time the opening call returns,
// so answers are checked after it. Some tests swap a database procedure for a lambda that records
// its arguments in the shared calls() list; the others insert rows and let the registered
// procedures or statements read them. The handler has to be set before the opening call, and the
// lambdas are replaced again after the test.
QDateTime at(int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }

/// The calls a replaced procedure received.
QList<QVariantList>& calls() {
    // The function-local static is handed out by reference, so the procedure lambdas append to the
    // same list that the checks read. It outlives a test, which is why init() empties it.
    static QList<QVariantList> list;
    return list;
}

// Looks through the whole widget tree for a control with both this object name and type T. A name
// that exists with another type counts as not found. qFatal ends the test program, so the result
// is not null and callers use it unchecked.
template <class T>
T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c) qFatal("no control %s", name);
    return c;
}

// Rows are counted as in TextMatrix, where row 0 is the heading. QVERIFY in a helper returns from
// the helper alone: if the window is not exposed, no click is sent and the calling test goes on to
// its next check.
void doubleClickRow(ListGrid* grid, int row) {
    QVERIFY(QTest::qWaitForWindowExposed(grid->window()));
    // The model has no heading row, hence row - 1: grid row 1 is model row 0. The click goes to
    // the viewport because visualRect gives viewport coordinates.
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, 1));
    // a double click is a press followed by the double-click event, as a user's is
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

void package(const QString& code, const QString& description) {
    fixture::insert("Patient_Data.tbAdmPackage", {{"Code", code}, {"Description", description}});
}
}  // namespace

// QtTest runs each private slot as a test of its own, with init() before it and cleanup() after
// it, so a test has to insert the rows it needs itself.
class tst_SearchDialogs : public QObject {
    Q_OBJECT
private slots:
    // Without the clear, checks such as calls().size() == 1 would also count what an earlier test
    // recorded.
    void init() {
        fixture::resetProgram();
        core::registerScreens();
        calls().clear();
    }
    // The procedure registry is one shared instance, so a lambda added by a test would stay in it.
    // Registering the patient searches again puts the real ones back for tests that read the
    // tables, such as patientListProcedure.
    void cleanup() { database::procedures::registerPatientSearch(db::ProcedureRegistry::instance()); }

    // Follows one showing of frmSearch from its first search to the choice. The recording
    // procedure answers the same single row whatever it is asked, so the checks are about what the
    // dialog sends and what a choice leaves in the globals.
    void patientSearchCodesAndChoice() {
        db::ProcedureRegistry::instance().add("Medic_GetPatientList", [](db::Connection&, const db::ProcArgs& a) {
            calls() << a.values();
            return db::Recordset({"HospNum", "Patient Name", "IDNum", "Adm. Date", "Dcr. Date", "Account #", "Kind"},
                                 {{"H1", "DELA CRUZ, JUAN", "1001", "01/02/2024", "01/05/2024", "", "I"}});
        });
        // The form is registered just when no other registration exists. It needs nothing but
        // cmdCheckMDR, the button that choosing a patient enables; the button belongs to the
        // widget through its parent.
        if (!ui::screens().isRegistered("frmForm1Entry"))
            ui::screens().registerScreen("frmForm1Entry", [] {
                auto* w = new QWidget;
                w->setObjectName("frmForm1Entry");
                (new QPushButton(w))->setObjectName("cmdCheckMDR");
                return w;
            });
        QWidget* form1 = ui::screens().screen("frmForm1Entry");
        // Disabled beforehand, so that finding it enabled at the end proves the choice did it. The
        // selection key is preset to "kept" for the same reason.
        child<QPushButton>(form1, "cmdCheckMDR")->setEnabled(false);
        g().Form1SelectionKey = "kept";

        // Checks inside a handler that was not called would go unnoticed, so the flag is tested
        // after the dialog has returned.
        bool scripted = false;
        ui::screens().script("frmSearch", [&](QWidget* w) {
            scripted = true;
            // opening searched at once with code 1 (Advanced, Both)
            QCOMPARE(calls().size(), 1);
            // The procedure gets the search text and one code, passed as text, that stands for the
            // search criterion and the patient type together.
            QCOMPARE(calls()[0], (QVariantList{"DELA", "1"}));
            QCOMPARE(w->windowTitle(), QString("Searching..."));
            auto* grid = child<ListGrid>(w, "grdAdmInfo");
            // Row 0 holds the headings and the fields start at column 1. The heading reads
            // "Hospnum" although the recordset's field is "HospNum".
            QCOMPARE(grid->TextMatrix(0, 1), QString("Hospnum"));
            QCOMPARE(grid->TextMatrix(1, 1), QString("H1"));
            // With the first field in column 1, column 7 is the seventh field, Kind. It is loaded
            // with the row but not shown.
            QVERIFY(grid->isColumnHidden(7));
            // choosing Lastname searches nothing until a search runs; Outpatient then searches with 9
            child<QComboBox>(w, "cmbSearch")->setCurrentIndex(2);
            QCOMPARE(calls().size(), 1);
            QTest::mouseClick(child<QRadioButton>(w, "OptType2"), Qt::LeftButton);
            QCOMPARE(calls().size(), 2);
            QCOMPARE(calls()[1], (QVariantList{"DELA", "9"}));
            // typing: an apostrophe gives a blank, letters become capitals; Enter searches
            auto* box = child<QLineEdit>(w, "txtSearch");
            box->clear();
            QTest::keyClicks(box, "o'brien");
            QCOMPARE(box->text(), QString("O BRIEN"));
            // Clearing the box and typing seven keys leave the count at 2: editing the text does
            // not search here, unlike in frmListPatients, which reloads on typing.
            QCOMPARE(calls().size(), 2);
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(calls().size(), 3);
            QCOMPARE(calls()[2], (QVariantList{"O BRIEN", "9"}));
            // the search button is a picture without a caption
            auto* search = child<QPushButton>(w, "cmdSearch");
            QVERIFY(search->text().isEmpty());
            QVERIFY(!search->icon().isNull());
            QTest::mouseClick(search, Qt::LeftButton);
            QCOMPARE(calls().size(), 4);
            doubleClickRow(grid, 1);
            // The double click both chooses the row and closes the dialog.
            QVERIFY(!w->isVisible());
        });
        ui::screens().open("frmSearch", {{"Search", "DELA"}});
        QVERIFY(scripted);
        // Both globals come from the chosen row: H1 from HospNum and 1001 from IDNum.
        QCOMPARE(g().Form1SelectionKey, QString("H1"));
        QCOMPARE(g().Form1SelectedIDNum, QString("1001"));
        QVERIFY(child<QPushButton>(form1, "cmdCheckMDR")->isEnabled());

        // closed without a double click: the globals stay
        g().Form1SelectionKey = "kept";
        ui::screens().script("frmSearch", [](QWidget* w) { w->close(); });
        ui::screens().open("frmSearch", {{"Search", "X"}});
        QCOMPARE(g().Form1SelectionKey, QString("kept"));
    }

    // Runs the registered search on real rows. H1 has an admission, 1001 in January, and an
    // outpatient visit, 2002B in February; H2 has the admission 3003. The lower-case "dela" still
    // finds DELA CRUZ, and so H1's two records.
    void patientSearchFindsAdmissionsAndVisits() {
        fixture::insert("Patient_Data.tbMaster", {{"HospNum", "H1"}, {"LastName", "DELA CRUZ"}, {"FirstName", "JUAN"}});
        fixture::insert("Patient_Data.tbMaster", {{"HospNum", "H2"}, {"LastName", "SANTOS"}, {"FirstName", "ANA"}});
        fixture::insert("Patient_Data.tbPatient", {{"IDNum", "1001"},
                                                   {"HospNum", "H1"},
                                                   {"AdmDate", at(2024, 1, 2, 8)},
                                                   {"DcrDate", at(2024, 1, 5, 9)},
                                                   {"AccountNum", "ACME"}});
        fixture::insert("Patient_Data.tbOutPatient",
                        {{"IDNum", "2002B"}, {"HospNum", "H1"}, {"AdmDate", at(2024, 2, 2, 8)}});
        fixture::insert("Patient_Data.tbPatient",
                        {{"IDNum", "3003"}, {"HospNum", "H2"}, {"AdmDate", at(2024, 3, 2, 8)}});
        QStringList keys;
        ui::screens().script("frmSearch", [&](QWidget* w) {
            auto* grid = child<ListGrid>(w, "grdAdmInfo");
            // Gathers column 3, the IDNum, of the rows below the heading. It clears the list
            // first, so it can be called again after each search.
            auto read = [&] {
                keys.clear();
                for (int r = 1; r < grid->Rows(); ++r) keys << grid->TextMatrix(r, 3);
            };
            read();
            QCOMPARE(keys, (QStringList{"2002B", "1001"}));  // Advanced, Both: the latest admission first
            // Row 2 is admission 1001. Its AdmDate of 2 January 2024, 08:00, is shown as
            // 01/02/2024, month first and without the time.
            QCOMPARE(grid->TextMatrix(2, 4), QString("01/02/2024"));
            QCOMPARE(grid->TextMatrix(2, 6), QString("ACME"));
            QTest::mouseClick(child<QRadioButton>(w, "OptType1"), Qt::LeftButton);
            read();
            // OptType1 leaves the admission 1001 and drops 2002B, which is stored in tbOutPatient.
            QCOMPARE(keys, (QStringList{"1001"}));
            child<QComboBox>(w, "cmbSearch")->setCurrentIndex(1);  // IDNum
            auto* box = child<QLineEdit>(w, "txtSearch");
            // Part of a number is enough: "300" finds 3003. That admission belongs to H2, so the
            // criterion has really changed from the name to the IDNum.
            box->setText("300");
            QTest::keyClick(box, Qt::Key_Return);
            read();
            QCOMPARE(keys, (QStringList{"3003"}));
            box->setText("NOBODY");
            QTest::keyClick(box, Qt::Key_Return);
            // One hit would also give two rows, so the row count alone does not tell an empty
            // result; the blank IDNum in row 1 does.
            QCOMPARE(grid->Rows(), 2);  // one empty row under the headings
            QCOMPARE(grid->TextMatrix(1, 3), QString());
        });
        ui::screens().open("frmSearch", {{"Search", "dela"}});
    }

    void patientListReloadsAndAnswers() {
        db::ProcedureRegistry::instance().add(
            "Medic_ListPatients_ByDischarges", [](db::Connection&, const db::ProcArgs& a) {
                calls() << a.values();
                db::Recordset rs({"Member #", "Name", "Confinement"});
                // A text starting with NONE gets no rows, so the same procedure serves both the
                // filled and the empty list below.
                if (!a.text(0).startsWith("NONE")) rs.appendRow({"100", "DELA CRUZ, JUAN", "01/02/2024 - 01/05/2024"});
                return rs;
            });
        const QString today = QDate::currentDate().toString("MM/dd/yyyy");
        ui::screens().script("frmListPatients", [&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("List of Patients"));
            // fraRange is a QGroupBox too. It is missing from the expected titles because its own
            // title is empty and the loop passes over it.
            QStringList frames;
            for (const QGroupBox* f : w->findChildren<QGroupBox*>())
                if (!f->title().isEmpty()) frames << f->title();
            QCOMPARE(frames, (QStringList{"&1. Type first few letters of name or Member Number",
                                          "2. Select patient then click OK."}));
            QCOMPARE(child<QCheckBox>(w, "chkRange")->text(), QString("Discharges Range"));
            QCOMPARE(child<QCheckBox>(w, "chkWithOutPayment")->text(), QString("Without Payment"));
            for (const char* name : {"cmdOK", "cmdCancel"}) {  // picture buttons
                QVERIFY(!child<QPushButton>(w, name)->icon().isNull());
                QCOMPARE(child<QPushButton>(w, name)->text(), QString());
            }
            QCOMPARE(calls().size(), 1);
            // The arguments are the text, the first and last discharge date, and a flag. Both
            // dates start as today; the flag is 1 while Without Payment is unchecked and turns 0
            // when it is checked.
            QCOMPARE(calls()[0], (QVariantList{"ABC", today, today, 1}));
            auto* box = child<QLineEdit>(w, "txtSearch");
            box->setFocus();
            // Puts the cursor behind "ABC" with nothing selected, so the typed letters are
            // appended. Typing over a selection would replace the text instead.
            box->end(false);
            QTest::keyClicks(box, "de");  // one reload per key, the letters in capitals
            // The opening made one call and the two keys one each: ABC, ABCD, ABCDE.
            QCOMPARE(calls().size(), 3);
            QCOMPARE(calls()[2][0].toString(), QString("ABCDE"));
            child<QCheckBox>(w, "chkWithOutPayment")->click();
            QCOMPARE(calls().size(), 4);
            QCOMPARE(calls()[3][3].toInt(), 0);
            child<QCheckBox>(w, "chkRange")->click();  // only enables the dates
            QCOMPARE(calls().size(), 4);
            QVERIFY(child<QGroupBox>(w, "fraRange")->isEnabled());
            QVERIFY(child<QPushButton>(w, "cmdOK")->isEnabled());
            QTest::mouseClick(child<QPushButton>(w, "cmdOK"), Qt::LeftButton);
        });
        // The answer is the first field, Member #, of the chosen row. The blanks around the text
        // are gone before it reaches the dialog as its Search property.
        QCOMPARE(ListPatients::shared().ShowList("  ABC ", " 1 "), QString("100"));
        QCOMPARE(ui::screens().requests().last().properties.value("Search").toString(), QString("ABC"));

        // nothing found: grid and OK disabled; Cancel answers the empty text
        ui::screens().script("frmListPatients", [&](QWidget* w) {
            QVERIFY(!child<QPushButton>(w, "cmdOK")->isEnabled());
            QVERIFY(!child<ListGrid>(w, "flexMSHList")->isEnabled());
            // As in frmSearch, an empty result still counts two rows, the heading and a blank one,
            // so the disabled OK button is what keeps the blank row from being chosen.
            QCOMPARE(child<ListGrid>(w, "flexMSHList")->Rows(), 2);
            QTest::mouseClick(child<QPushButton>(w, "cmdCancel"), Qt::LeftButton);
        });
        QCOMPARE(ListPatients::shared().ShowList("NONE", ""), QString());
        // the close box answers the empty text too
        ui::screens().script("frmListPatients", [](QWidget* w) { w->close(); });
        QCOMPARE(ListPatients::shared().ShowList("ABC", ""), QString());
        // Enter in the grid chooses the current row
        ui::screens().script("frmListPatients",
                             [](QWidget* w) { QTest::keyClick(child<ListGrid>(w, "flexMSHList"), Qt::Key_Return); });
        QCOMPARE(ListPatients::shared().ShowList("ABC", ""), QString("100"));
    }

    void patientListErrorNamesItsSource() {
        // a statement that fails while the list loads reaches the caller of ShowList under "Tolmare.ShowList"
        db::ProcedureRegistry::instance().add(
            "Medic_ListPatients_ByDischarges", [](db::Connection&, const db::ProcArgs&) -> db::Recordset {
                // The lambda spells out its return type because a body that just throws would be
                // deduced as void and would not fit a procedure that returns a Recordset.
                throw db::DbError("no list", "Medic_ListPatients_ByDischarges", "the server went away");
            });
        try {
            ListPatients::shared().ShowList("ABC", "");
            // Reached when ShowList returns normally, which would mean the error was swallowed on
            // its way.
            QFAIL("no error");
        } catch (const db::DbError& e) {
            QCOMPARE(e.caller(), QString("Tolmare.ShowList"));
            // The server's text is kept as the first line, and the name of the caller follows in
            // brackets on the second.
            QCOMPARE(e.message(), QString("the server went away\n(Tolmare.ShowList)"));
        }
    }

    // Calls the procedure without the dialog. One person has two admissions: 100, discharged in
    // January and with a payment, and 200, discharged in March with a member number and no
    // payment. They differ in what the searches test, so the returned keys show which condition
    // applied.
    void patientListProcedure() {
        fixture::insert("Patient_Data.tbMaster", {{"HospNum", "H1"}, {"LastName", "DELA CRUZ"}, {"FirstName", "JUAN"}});
        fixture::insert(
            "Patient_Data.tbPatient",
            {{"IDNum", "100"}, {"HospNum", "H1"}, {"AdmDate", at(2024, 1, 2, 8)}, {"DcrDate", at(2024, 1, 5, 9)}});
        fixture::insert(
            "Patient_Data.tbPatient",
            {{"IDNum", "200"}, {"HospNum", "H1"}, {"AdmDate", at(2024, 3, 2, 8)}, {"DcrDate", at(2024, 3, 4, 9)}});
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "100"}});
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "200"}});
        fixture::insert("Medicare.tbMedForm1", {{"IDNum", "200"}, {"MemberNumber", "12-345-678"}});
        fixture::insert("Medicare.tbMedPayment", {{"IDNum", "100"}, {"PaymentOrder", 1}, {"Amount", 10}});
        auto list = [](const QString& text, const QString& from, const QString& to, int flag) {
            const db::Recordset rs = db::shared().call("Medic_ListPatients_ByDischarges", {text, from, to, flag});
            QStringList keys;
            for (int r = 0; r < rs.rowCount(); ++r) keys << rs.at(r, 0).toString();
            return keys;
        };
        // Neither admission was discharged on 06/01/2024, yet both are found: once there is a
        // search text, the date range no longer counts.
        QCOMPARE(list("DELA", "06/01/2024", "06/01/2024", 1), (QStringList{"100", "200"}));
        QCOMPARE(list("DELA", "06/01/2024", "06/01/2024", 0), (QStringList{"200"}));   // without a payment
        // Without its dashes 12-345-678 reads 12345678, which begins with 12345.
        QCOMPARE(list("12345", "06/01/2024", "06/01/2024", 1), (QStringList{"200"}));  // member number, dashes ignored
        // Admission 200 was discharged at 09:00 on the last day of the range and is still found,
        // so that day counts beyond its midnight.
        QCOMPARE(list("", "03/04/2024", "03/04/2024", 1), (QStringList{"200"}));       // no text: the discharge range
        const db::Recordset rs =
            db::shared().call("Medic_ListPatients_ByDischarges", {"", "01/05/2024", "01/05/2024", 1});
        QCOMPARE(rs.text("Confinement"), QString("01/02/2024 - 01/05/2024"));
        QCOMPARE(rs.text("Name"), QString("DELA CRUZ, JUAN"));
    }

    // SearchPackage has three outcomes: no match gives a message and false, one match fills code
    // and Description at once, and several matches leave the choice to frmSearcher. The table is
    // empty for the first call.
    void packageSearch() {
        ListPatients lp;
        QVERIFY(!lp.SearchPackage("Z"));
        QCOMPARE(scripted::recorder().texts(), QStringList{"Invalid Code!"});
        QCOMPARE(scripted::recorder().shown[0].icon, ui::Icon::Critical);

        package("10", "NEWBORN CARE");
        package("20", "MATERNITY");
        package("21", "MATERNITY NSD");
        QVERIFY(lp.SearchPackage("10"));
        QCOMPARE(lp.code(), QString("10"));
        QCOMPARE(lp.Description(), QString("NEWBORN CARE"));
        QVERIFY(ui::screens().requests().isEmpty());  // one match: no dialog

        ui::screens().script("frmSearcher", [](QWidget* w) {
            auto* grid = child<ListGrid>(w, "grdDispWindow");
            // "2" matches the codes 20 and 21, which makes two rows and the heading.
            QCOMPARE(grid->Rows(), 3);
            QCOMPARE(w->windowTitle(), QString("Type of Package"));
            for (const char* name : {"lblTitle", "lblSTitle"})
                QCOMPARE(child<QLabel>(w, name)->text(), QString("Type of Package"));
            for (const char* name : {"imgTitle", "imgHelpTip"})  // the two pictures
                QVERIFY(!child<QLabel>(w, name)->pixmap().isNull());
            QCOMPARE(child<QPushButton>(w, "cmdSelect")->text(), QString("&Select"));
            QCOMPARE(child<QPushButton>(w, "cmdCancel")->text(), QString("&Cancel"));
            // The box shows the description of the first match, package 20, and not the "2" that
            // was searched for.
            QCOMPARE(child<QLineEdit>(w, "txtSearchStr")->text(), QString("MATERNITY"));
            // Row 2 is package 21, so the result differs from what the preselected first row would
            // give.
            grid->setRow(2);
            QTest::mouseClick(child<QPushButton>(w, "cmdSelect"), Qt::LeftButton);
        });
        QVERIFY(lp.SearchPackage("2"));
        const ui::ScreenRequest& req = ui::screens().requests().last();
        QCOMPARE(req.name, QString("frmSearcher"));
        QCOMPARE(req.properties.value("SearchCaption").toString(), QString("Type of Package"));
        QCOMPARE(req.properties.value("Criteria").toString(), QString("2"));
        QCOMPARE(lp.code(), QString("21"));
        QCOMPARE(lp.Description(), QString("MATERNITY NSD"));

        ui::screens().script("frmSearcher",
                             [](QWidget* w) { QTest::mouseClick(child<QPushButton>(w, "cmdCancel"), Qt::LeftButton); });
        // Cancel answers false and leaves code from the previous successful search, so a caller
        // has to look at the returned value before it uses code.
        QVERIFY(!lp.SearchPackage("2"));
        QCOMPARE(lp.code(), QString("21"));  // kept
    }

    // The criteria take the place of '##' in the statement as a bound value. Quotes and the word
    // OR inside them are therefore compared as plain text with Code and Description, and package
    // 10 is not found.
    void searcherBindsTheCriteria() {
        package("10", "NEWBORN CARE");
        const QString query =
            "SELECT Description, Code FROM Patient_Data.tbAdmPackage WHERE Code = '##' OR Description = '##'";
        bool ran = false;
        ui::screens().script("frmSearcher", [&](QWidget* w) {
            ran = true;
            // This grid shows the heading alone when nothing matches, while the two patient
            // dialogs keep a blank row below it.
            QCOMPARE(child<ListGrid>(w, "grdDispWindow")->Rows(),
                     1);  // the criteria matched nothing, and changed nothing
            QVERIFY(!child<QPushButton>(w, "cmdSelect")->isEnabled());
            auto* box = child<QLineEdit>(w, "txtSearchStr");
            box->clear();
            QTest::keyClicks(box, "a'b");
            // Letters become capitals as in frmSearch, but there an apostrophe turns into a blank.
            QCOMPARE(box->text(), QString("AB"));  // the apostrophe is dropped
            QTest::keyClick(box, Qt::Key_Return);  // nothing to select: the focus moves on
            QVERIFY(w->isVisible());
        });
        ui::screens().open("frmSearcher",
                           {{"SearchCaption", "Packages"}, {"Criteria", "x' OR '1'='1"}, {"Query", query}});
        QVERIFY(ran);
        // The dialog's answer is read from its properties after the showing: Valid tells whether a
        // row was selected, code and Description which one.
        QVERIFY(!ui::screens().property("frmSearcher", "Valid").toBool());
        QCOMPARE(db::shared().query("SELECT Code FROM Patient_Data.tbAdmPackage").rowCount(), 1);

        // a statement without the marker runs unchanged; Enter selects the top row
        ui::screens().script("frmSearcher",
                             [](QWidget* w) { QTest::keyClick(child<QLineEdit>(w, "txtSearchStr"), Qt::Key_Return); });
        ui::screens().open("frmSearcher", {{"Criteria", "ignored"},
                                           {"Query", "SELECT Description, Code FROM Patient_Data.tbAdmPackage"}});
        QVERIFY(ui::screens().property("frmSearcher", "Valid").toBool());
        QCOMPARE(ui::screens().property("frmSearcher", "code").toString(), QString("10"));
        QCOMPARE(ui::screens().property("frmSearcher", "Description").toString(), QString("NEWBORN CARE"));

        // a later showing closed with Esc answers false
        ui::screens().script("frmSearcher", [](QWidget* w) {
            QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY(!w->isVisible());
        });
        ui::screens().open("frmSearcher", {{"Query", "SELECT Description, Code FROM Patient_Data.tbAdmPackage"}});
        // The showing before this one left Valid true, so false here shows that the property does
        // not carry over from one showing to the next.
        QVERIFY(!ui::screens().property("frmSearcher", "Valid").toBool());
    }
};

PHIC_TEST(tst_SearchDialogs)
#include "tst_SearchDialogs.moc"
