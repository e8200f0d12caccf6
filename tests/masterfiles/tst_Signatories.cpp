// The signatory file: codes allocated from 1, edit, delete behind re-validation, the one current
// signatory in the table and the claims library; the claim signature form's prints.
#include "Child.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "MasterfilesScreens.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "Signatories.h"
#include "TestMain.h"
#include "frmLoadSignatory.h"
#include "frmSignatory.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The screen's controls, found by their object names.
QPushButton* cdmEdit(const QObject* w) { return child::of<QPushButton>(w, "cdmEdit"); }
QCheckBox* chkStatus(const QObject* w) { return child::of<QCheckBox>(w, "chkStatus"); }
QCheckBox* chkTransmittalSig(const QObject* w) { return child::of<QCheckBox>(w, "chkTransmittalSig"); }
QPushButton* cmdAdd(const QObject* w) { return child::of<QPushButton>(w, "cmdAdd"); }
QPushButton* cmdDelete(const QObject* w) { return child::of<QPushButton>(w, "cmdDelete"); }
QPushButton* cmdPrint(const QObject* w) { return child::of<QPushButton>(w, "cmdPrint"); }
QPushButton* cmdSave(const QObject* w) { return child::of<QPushButton>(w, "cmdSave"); }
QPushButton* cmdSearch(const QObject* w) { return child::of<QPushButton>(w, "cmdSearch"); }
QPushButton* cmdSelect(const QObject* w) { return child::of<QPushButton>(w, "cmdSelect"); }
ListGrid* flexMSHList(const QObject* w) { return child::of<ListGrid>(w, "flexMSHList"); }
ListGrid* flxSignatory(const QObject* w) { return child::of<ListGrid>(w, "flxSignatory"); }
QLineEdit* txtAsignatoryCode(const QObject* w) { return child::of<QLineEdit>(w, "txtAsignatoryCode"); }
// The entry dialog's three boxes share the object name txtSignatory and are told apart by the
// number passed to child::of: 0 is the name, 1 the capacity, 2 the code.
QLineEdit* txtCapacity(const QObject* w) { return child::of<QLineEdit>(w, "txtSignatory", 1); }
QLineEdit* txtCode(const QObject* w) { return child::of<QLineEdit>(w, "txtSignatory", 2); }
QLineEdit* txtName(const QObject* w) { return child::of<QLineEdit>(w, "txtSignatory", 0); }
QLineEdit* txtSearch(const QObject* w) { return child::of<QLineEdit>(w, "txtSearch"); }
// Without a number, for the signatory's name box on frmLoadSignatory, where that object name
// stands alone.
QLineEdit* txtSignatory(const QObject* w) { return child::of<QLineEdit>(w, "txtSignatory"); }
}  // namespace

namespace sig = masterfiles::signatories;

namespace {
// Reads the rows from the database, not from the grid, so a comparison checks what was really
// written. Each row becomes one string in the order of the SELECT, e.g. "1|JUAN CRUZ|Chief|1|1|0";
// ordering by Code makes at(1) the second signatory.
QStringList table() {
    QStringList out;
    const db::Recordset rs = db::shared().query(
        "SELECT Code, Name, Capacity, isActive, isTransmittal, isCurrent FROM Medicare.tbMedSignatory ORDER BY Code");
    for (int i = 0; i < rs.rowCount(); ++i)
        out << QStringList{db::Recordset::toText(rs.at(i, "Code")),
                           db::Recordset::toText(rs.at(i, "Name")),
                           db::Recordset::toText(rs.at(i, "Capacity")),
                           db::Recordset::toText(rs.at(i, "isActive")),
                           db::Recordset::toText(rs.at(i, "isTransmittal")),
                           db::Recordset::toText(rs.at(i, "isCurrent"))}
                   .join("|");
    return out;
}
// Gives claim `key` the fee doctors D1 to Dn. With n = 0 the loop inserts nothing, which is the
// "none" case of the print test.
void doctor(const QString& key, int n) {
    for (int i = 1; i <= n; ++i)
        fixture::insert("Medicare.tbMedDoctors",
                        {{"IDNum", key}, {"DocCode", QString("D%1").arg(i)}, {"ActualPF", 100}});
}
}  // namespace

class tst_Signatories : public QObject {
    Q_OBJECT
    frmSignatory* w = nullptr;

    // Must run before a test touches `w`; cleanup() hides the screen again.
    void open() {
        w = static_cast<frmSignatory*>(ui::screens().screen("frmSignatory"));
        w->show();
        w->loadScreen();
    }
    /// Fills the entry dialog when it opens and saves.
    void typeIntoEntry(const QString& name, const QString& capacity, bool active, bool transmittal) {
        // The script runs when the dialog opens, after this method has returned, so the arguments
        // are captured by value; references would dangle. Call it before the click that opens the
        // dialog.
        ui::screens().script("frmEntrySignatory", [=](QWidget* s) {
            auto* e = static_cast<frmEntrySignatory*>(s);
            txtName(e)->setText(name);
            txtCapacity(e)->setText(capacity);
            chkStatus(e)->setChecked(active);
            chkTransmittalSig(e)->setChecked(transmittal);
            cmdSave(e)->click();
        });
    }

private slots:
    // Qt Test runs this before each test function and again for each data row, so every case
    // starts from a reset program with CLERK logged in.
    void init() {
        fixture::resetProgram();
        masterfiles::registerScreens();
        fixture::employee("CLERK", "pw");
        fixture::login("CLERK", "pw");
        // With verification off, a test meets no supervisor prompt unless it switches this on
        // itself, as the delete test does.
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
    }
    // `w` is null in the tests that drive frmLoadSignatory and never call open(). The pointer is
    // only dropped, not deleted, because the screen was handed out by ui::screens().
    void cleanup() {
        if (w) w->hide();
        w = nullptr;
    }

    void addEditAndChoose() {
        open();
        // The list stays disabled while there is no signatory, and is enabled once the two adds
        // have gone through.
        QVERIFY(!flexMSHList(w)->isEnabled());
        typeIntoEntry("  JUAN CRUZ ", " Chief ", false, true);
        cmdAdd(w)->click();
        typeIntoEntry("ANA O'HARA", "Administrator", true, false);
        cmdAdd(w)->click();
        // The first entry was saved with Status unchecked, yet its fourth field is 1: a new
        // signatory is expected to start active. The blanks typed around the name and capacity are
        // gone, and the apostrophe in O'HARA survives the insert.
        QCOMPARE(table(), (QStringList{"1|JUAN CRUZ|Chief|1|1|0", "2|ANA O'HARA|Administrator|1|0|0"}));
        QVERIFY(flexMSHList(w)->isEnabled());
        // edit the second row: the dialog shows it, and writes the flags
        flexMSHList(w)->setRow(2);
        ui::screens().script("frmEntrySignatory", [](QWidget* s) {
            auto* e = static_cast<frmEntrySignatory*>(s);
            QCOMPARE(e->windowTitle(), QString("Edit Signatory"));
            QCOMPARE(txtCode(e)->text(), QString("2"));
            QVERIFY(chkStatus(e)->isChecked());
            chkStatus(e)->setChecked(false);
            txtCapacity(e)->setText("Director ");
            cmdSave(e)->click();
        });
        cdmEdit(w)->click();
        // Unlike an add, an edit writes the unchecked Status, so the fourth field turns 0.
        QCOMPARE(table().at(1), QString("2|ANA O'HARA|Director|0|0|0"));
        // Add right after an edit: empty, "NEW"
        ui::screens().script("frmEntrySignatory", [](QWidget* s) {
            auto* e = static_cast<frmEntrySignatory*>(s);
            QCOMPARE(e->windowTitle(), QString("Add Signatory"));
            QCOMPARE(txtName(e)->text(), QString());
            QCOMPARE(txtCode(e)->text(), QString("NEW"));
        });
        cmdAdd(w)->click();
        // The last script only looked at the dialog and never clicked Save, so opening it must not
        // have added a row.
        QCOMPARE(table().size(), 2);
        // Space chooses the current row, then a double click on Status another: exactly one current
        flexMSHList(w)->setRow(1);
        QTest::keyClick(flexMSHList(w), Qt::Key_Space);
        QCOMPARE(ClaimLibrary().ClaimSignatory().SignatoryName(), QString("JUAN CRUZ"));
        // Row 2 is made current before both signals are sent. They differ only in their second
        // argument, 0 and then 2, and only the latter may change the signatory.
        flexMSHList(w)->setRow(2);
        emit flexMSHList(w)->cellDoubleClicked(1, 0);  // not Status: nothing
        QCOMPARE(ClaimLibrary().ClaimSignatory().SignatoryName(), QString("JUAN CRUZ"));
        emit flexMSHList(w)->cellDoubleClicked(1, 2);
        QCOMPARE(ClaimLibrary().ClaimSignatory().SignatoryName(), QString("ANA O'HARA"));
        QCOMPARE(ClaimLibrary().ClaimSignatory().SignatoryCapacity(), QString("Director"));
        // The last field has moved from the first row to the second, which shows that choosing one
        // clears the other. An inactive signatory can still be the current one.
        QCOMPARE(table(), (QStringList{"1|JUAN CRUZ|Chief|1|1|0", "2|ANA O'HARA|Director|0|0|1"}));
    }

    // Re-validation first, then the question; a refusal deletes nothing.
    void deleteAsksTheSupervisorFirst() {
        sig::add(db::shared(), "JUAN", "Chief", false);
        g().IsAllowUserVerification = true;
        // Captured by reference in the script below, so the test changes the supervisor's verdict
        // between clicks without scripting the screen again.
        bool approves = false;
        QStringList order;
        ui::screens().registerScreen("frmTransaction_UserValidation", [] {
            auto* s = new ui::Screen;
            s->setObjectName("frmTransaction_UserValidation");
            return s;
        });
        ui::screens().script("frmTransaction_UserValidation", [&](QWidget*) {
            order << "revalidation";
            g().UserValidated = approves;
        });
        open();
        flexMSHList(w)->setRow(1);
        cmdDelete(w)->click();
        // Refused: the click ends at the validation, before any question is asked.
        QVERIFY(scripted::recorder().asked.isEmpty());
        QCOMPARE(table().size(), 1);
        approves = true;
        // Approved this time, but the queued false answers No to the question, so the row stays.
        scripted::recorder().answers.enqueue(false);
        cmdDelete(w)->click();
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked[0].text, QString("Are you sure to delete?"));
        QCOMPARE(table().size(), 1);
        // No answer is queued for this click, and the recorder then answers Yes.
        cmdDelete(w)->click();
        QVERIFY(table().isEmpty());
        // Three clicks, three validations: the approval of the second click is not carried over to
        // the third.
        QCOMPARE(order.size(), 3);
        // The script refers to this function's local variables, so it must not outlive them.
        ui::screens().unscript("frmTransaction_UserValidation");
    }

    // One print per three fee doctors; 22 and more go on past the seventh.
    void claimSignatureFormPrints_data() {
        QTest::addColumn<int>("doctors");
        QTest::addColumn<int>("prints");
        // Prints are the doctors divided by three, rounded up, but at least one: 15 gives 5, 16
        // gives 6, 22 gives 8.
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("2") << 2 << 1;
        QTest::newRow("4") << 4 << 2;
        QTest::newRow("15") << 15 << 5;
        QTest::newRow("16") << 16 << 6;
        QTest::newRow("22") << 22 << 8;
    }
    void claimSignatureFormPrints() {
        QFETCH(int, doctors);
        QFETCH(int, prints);
        doctor("100", doctors);
        ui::screens().registerScreen("frmView", [] {
            auto* s = new ui::Screen;
            s->setObjectName("frmView");
            return s;
        });
        auto* f = static_cast<frmLoadSignatory*>(
            ui::screens().open("frmLoadSignatory", {{"TempIDNum", "100"}, {"UserID", "CLERK"}, {"ReportType", 2}},
                               ui::Modality::Modeless));
        txtAsignatoryCode(f)->setText(" 7");
        // Forgets the request that opened the form, so that what is recorded from here on comes
        // from the Print click.
        ui::screens().clearRequests();
        cmdPrint(f)->click();
        QList<ui::ScreenRequest> views;
        for (const auto& r : ui::screens().requests())
            if (r.name == "frmView") views << r;
        // A mismatch ends the test here, which keeps views[k - 1] in range in the loop below.
        QCOMPARE(views.size(), prints);
        for (int k = 1; k <= prints; ++k) {
            const QVariantMap& p = views[k - 1].properties;
            QCOMPARE(p["WhatReport"].toInt(), 85);
            QCOMPARE(p["ReportType"].toInt(), 2);
            // The code goes to the report as typed, with its leading blank.
            QCOMPARE(p["SignatoryID"].toString(), QString(" 7"));
            QCOMPARE(p["IdNum"].toString(), QString("100"));
            QCOMPARE(p["UserID"].toString(), QString("CLERK"));
            // Each print covers its own block of three positions: k = 1 gives 1 to 3, k = 8 gives
            // 22 to 24, even when only 22 doctors exist.
            QCOMPARE(p["DocCount1"].toInt(), 3 * k - 2);
            QCOMPARE(p["DocCount3"].toInt(), 3 * k);
        }
        f->hide();
    }

    // The list's pick comes back into the code and name boxes; an empty row changes nothing.
    void theSignatorySearchPicks() {
        // The order of the two adds matters: JUAN CRUZ gets code 1 and ANA REYES code 2, the code
        // expected at the end.
        sig::add(db::shared(), "JUAN CRUZ", "Chief", false);
        sig::add(db::shared(), "ANA REYES", "Director", false);
        auto* f = static_cast<frmLoadSignatory*>(
            ui::screens().open("frmLoadSignatory", {{"TempIDNum", "100"}}, ui::Modality::Modeless));
        ui::screens().script("frmSignatoryList", [](QWidget* s) {
            auto* l = static_cast<frmSignatoryList*>(s);
            // Three rows are the heading and the two signatories; a search that matches nothing
            // leaves the heading alone.
            QCOMPARE(flxSignatory(l)->Rows(), 3);
            // the layout's six columns: the fixed one of width 0, code 800, name 3300, capacity 1800
            QCOMPARE(flxSignatory(l)->Cols(), 6);
            QCOMPARE(flxSignatory(l)->ColWidthTwips(0), 0);
            QCOMPARE(flxSignatory(l)->ColWidthTwips(2), 3300);
            txtSearch(l)->setText("zz");
            QCOMPARE(flxSignatory(l)->Rows(), 1);
            // Both names contain these letters, yet row 1 must be ANA REYES, who was added second.
            // The search also ignores case.
            txtSearch(l)->setText("an");
            flxSignatory(l)->setRow(1);
            cmdSelect(l)->click();
        });
        // Opens the list, where the script above makes its checks and picks a row; the boxes are
        // read afterwards.
        cmdSearch(f)->click();
        QCOMPARE(txtAsignatoryCode(f)->text(), QString("2"));
        QCOMPARE(txtSignatory(f)->text(), QString("ANA REYES"));
        // cleanup() only hides `w`, so this form has to be hidden here.
        f->hide();
    }
};

PHIC_TEST(tst_Signatories)
#include "tst_Signatories.moc"
