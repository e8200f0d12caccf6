// The main window's PhilHealth Form 1 Entry command opens the real Claim Form 1 entry screen, which
// loads the selected claim; an open window comes forward with what it shows.
#include "Child.h"
#include "CommandsFixture.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "MainFixture.h"
#include "MembersScreens.h"
#include "TestMain.h"
#include "frmForm1Entry.h"
#include "frmMedicare.h"

#include <QLineEdit>
#include <QTest>

using namespace commands;

class tst_Form1Command : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }
    void cleanup() { ui::screens().reset(); }

    void opensTheSelectedClaim() {
        frmMedicare* w = mainfixture::window();
        members::registerScreens();
        mainfixture::patient("H-1", "REYES", "ANA", "F");
        mainfixture::admission("2024001", "H-1", QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        fixture::insert("Medicare.tbMedMember",
                        {{"MemberNumber", "01-1"}, {"LastName", "REYES"}, {"FirstName", "ANA"}});
        fixture::insert("Medicare.tbMedForm1", {{"IDNum", "2024001"}, {"MemberNumber", "01-1"}});
        page(w, 0, {{"REYES, ANA", "", "", "", "2024001"}});
        run(w, "mnuForm1");
        auto* form = qobject_cast<frmForm1Entry*>(ui::screens().screen("frmForm1Entry"));
        QVERIFY(form && form->isVisible());
        QCOMPARE(child::of<QLineEdit>(form, "txtPatInfo", 0)->text(), QString("2024001"));
        QCOMPARE(child::of<QLineEdit>(form, "txtPatInfo", 1)->text(), QString("H-1"));
        QCOMPARE(child::of<QLineEdit>(form, "txtMemNumber")->text(), QString("01-1"));
        QCOMPARE(child::of<QLineEdit>(form, "txtMember", 12)->text(), QString("REYES"));
        // a second command while it is open brings it forward without loading again
        child::of<QLineEdit>(form, "txtMember", 12)->setText("TYPED");
        run(w, "mnuForm1");
        QCOMPARE(child::of<QLineEdit>(form, "txtMember", 12)->text(), QString("TYPED"));
        form->close();
    }
};

PHIC_TEST(tst_Form1Command)
#include "tst_Form1Command.moc"
