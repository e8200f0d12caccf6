// The main window's Claim Form 5 command opens the real Claim Form 5 screen modeless for the selected
// claim; a second command while it is open shows it again without loading anything.
#include "Child.h"
#include "ClaimForm5.h"
#include "CommandsFixture.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ListGrid.h"
#include "MainFixture.h"
#include "MembersScreens.h"
#include "TestMain.h"
#include "frmMedicare.h"

#include <QLineEdit>
#include <QTest>

using namespace commands;

class tst_ClaimForm5Command : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }
    void cleanup() { ui::screens().reset(); }

    void opensForTheSelectedClaimAndShowsItAgainWhileOpen() {
        frmMedicare* w = mainfixture::window();
        members::registerScreens();
        mainfixture::patient("H-1", "REYES", "ANA", "F");
        mainfixture::admission("2024001", "H-1", QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        mainfixture::admission("2024002", "H-1", QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
        for (const char* key : {"2024001", "2024002"})
            fixture::insert("Medicare.tbMedPatient", {{"IDNum", key}, {"HospNum", "H-1"}});
        fixture::insert("Medicare.tbMedCF5Diagnosis", {{"IdNum", "2024001"}, {"DiagID", 1}, {"ICDCode", "J18.9"}});
        page(w, 0, {{"REYES, ANA", "", "", "", "2024001"}, {"REYES, ANA", "", "", "", "2024002"}});
        run(w, "ClaimForm5Entry");
        auto* form = qobject_cast<ClaimForm5*>(ui::screens().screen("ClaimForm5"));
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->IdNum(), QString("2024001"));
        QCOMPARE(g().CurrentIDNum, QString("2024001"));
        QCOMPARE(child::of<GridEntry>(form, "ICDCF5")->CellText(1, 1), QString("J18.9"));
        QCOMPARE(child::of<QLineEdit>(form, "txtPatInfo", 1)->text(), QString("REYES"));
        // a second command for another claim: the same window shown again, nothing loaded; the claim then
        // selected is the program's current claim, the form keeps its own and what was typed
        child::of<GridEntry>(form, "ICDCF5")->setCellText(2, 1, "A09");
        child::of<ListGrid>(w, "flexMSHList_", 0)->setRow(2);
        run(w, "ClaimForm5Entry");
        QVERIFY(form->isVisible());
        QCOMPARE(g().CurrentIDNum, QString("2024002"));
        QCOMPARE(form->IdNum(), QString("2024001"));
        QCOMPARE(child::of<GridEntry>(form, "ICDCF5")->CellText(1, 1), QString("J18.9"));
        QCOMPARE(child::of<GridEntry>(form, "ICDCF5")->CellText(2, 1), QString("A09"));
        form->close();
        QCOMPARE(g().CurrentIDNum, QString());
        // closed, the command loads the claim selected
        run(w, "ClaimForm5Entry");
        QCOMPARE(form->IdNum(), QString("2024002"));
        QCOMPARE(child::of<GridEntry>(form, "ICDCF5")->CellText(1, 1), QString());
    }
};

PHIC_TEST(tst_ClaimForm5Command)
#include "tst_ClaimForm5Command.moc"
