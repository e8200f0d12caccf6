// Every entry screen of every period opens from the main window's Data Entry, for a fixture claim of
// its period: the screen the admission date chooses (in-patient and out-patient, on both sides of each
// period's first day) and the direct-filing screen of a posted direct filer.
#include "Child.h"
#include "ClaimStore.h"
#include "CommandsFixture.h"
#include "Components.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "MainFixture.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedicare.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace commands;

namespace {
// Each date is the first day of its period: 09/01/2011 already gives frmEntryACR, 08/31/2011 still
// frmEntry, 01/01/2010 is the first day of frmEntry and 12/31/2009 falls to frmOldEntry.
const QVariantMap kPeriods{{"FormsImplementationDate", QDateTime(QDate(2010, 1, 1), QTime(0, 0))},
                           {"ACRFormsImplementationDate", QDateTime(QDate(2011, 9, 1), QTime(0, 0))}};

/// A direct filing stored through the claim store, as a new filing is: its key allocated on the save.
QString storedDirectFiling(const QDate& admitted) {
    comp::ClaimStore& store = ClaimLibrary();
    store.OpenClaim(QStringLiteral("NEW"));
    store.setClaimIDNum(QStringLiteral("NEW"));
    store.setClaimLastName(QStringLiteral("DIRECT"));
    store.setClaimAdmissionDateTime(QDateTime(admitted, QTime(9, 0)));
    store.setClaimDischargeDateTime(QStringLiteral("01/01/1900"));
    store.SaveClaim();
    // Has to be read after SaveClaim(); until then the number is still the "NEW" set above.
    return store.ClaimIDNum();
}
}  // namespace

// The real entry screens are registered and opened, so a test can read from the screen itself
// which claim it loaded.
class tst_EntryScreensOpen : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }

    // In-patients and out-patients share the same boundaries and screens; kind decides how the
    // claim is stored and from which list it is picked.
    void dataEntryOpensEveryScreen_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDate>("admitted");
        QTest::addColumn<QString>("screen");
        QTest::newRow("in-patient, all-case-rates date") << "in" << QDate(2011, 9, 1) << "frmEntryACR";
        QTest::newRow("in-patient, the day before") << "in" << QDate(2011, 8, 31) << "frmEntry";
        QTest::newRow("in-patient, forms date") << "in" << QDate(2010, 1, 1) << "frmEntry";
        QTest::newRow("out-patient, all-case-rates date") << "out" << QDate(2011, 9, 1) << "frmEntryACR";
        QTest::newRow("out-patient, the day before") << "out" << QDate(2011, 8, 31) << "frmEntry";
        QTest::newRow("out-patient, forms date") << "out" << QDate(2010, 1, 1) << "frmEntry";
        QTest::newRow("in-patient, the day before the forms date") << "in" << QDate(2009, 12, 31) << "frmOldEntry";
        QTest::newRow("out-patient, the day before the forms date") << "out" << QDate(2009, 12, 31) << "frmOldEntry";
        // For a direct filing the date must make no difference: all three periods lead to
        // frmDirect.
        QTest::newRow("direct filing, all-case-rates period") << "direct" << QDate(2011, 9, 1) << "frmDirect";
        QTest::newRow("direct filing, new-format period") << "direct" << QDate(2011, 8, 31) << "frmDirect";
        QTest::newRow("direct filing, before the forms date") << "direct" << QDate(2009, 12, 31) << "frmDirect";
    }
    void dataEntryOpensEveryScreen() {
        QFETCH(QString, kind);
        QFETCH(QDate, admitted);
        QFETCH(QString, screen);
        frmMedicare* w = mainfixture::window(QStringLiteral("TEST"), kPeriods);
        entry::registerScreens();
        QString key;
        mainfixture::patient("H-1", "SANTOS", "ANA");
        // The keys are fixed and begin with 2012 or 12 while the admissions lie between 2009 and
        // 2011, so a screen chosen by the year in the key instead of the admission date would
        // fail.
        if (kind == "in") {
            key = "2012000001";
            mainfixture::admission(key, "H-1", QDateTime(admitted, QTime(9, 0)));
        } else if (kind == "out") {
            key = "12000001B";
            mainfixture::visit(key, "H-1", QDateTime(admitted, QTime(9, 0)));
        } else {
            key = storedDirectFiling(admitted);
        }
        QString shown;
        QStringList messages;
        // Both values are taken while the screen is open: the claim number it shows, and the
        // messages that came up before this point, which must be none.
        ui::screens().script(screen, [&](QWidget* s) {
            shown = s->findChild<QLineEdit*>("txtPatInfo0")->text().trimmed();
            messages = scripted::recorder().texts();
        });
        // A direct filer is picked from page 4 with the third option button set, the others from
        // page 3, where the key is in the second cell.
        if (kind == "direct") {
            page(w, 4, {{"A", "", "", "", key}});
            child::of<QRadioButton>(w, "optPT_", 2)->setChecked(true);
        } else {
            page(w, 3, {{"A", key}});
        }
        run(w, "mnuMedicareDataEntry");
        ui::screens().unscript(screen);
        QCOMPARE(requested(), QStringList{screen});
        // A screen can be requested and still not open, so the name alone is not enough.
        QVERIFY(request(screen).opened);
        QCOMPARE(shown, key);
        QCOMPARE(messages, QStringList());
    }

    // Direct filing needs no selected claim: the row on the list is blank and the screen must
    // still open, on a new filing.
    void directFilingOpensNew() {
        frmMedicare* w = mainfixture::window(QStringLiteral("TEST"), kPeriods);
        entry::registerScreens();
        QString shown;
        ui::screens().script("frmDirect", [&](QWidget* s) { shown = s->findChild<QLineEdit*>("txtPatInfo0")->text(); });
        page(w, 1, {{"", ""}});
        run(w, "mnuDirect");
        ui::screens().unscript("frmDirect");
        QVERIFY(request("frmDirect").opened);
        // Compared untrimmed, unlike the keys above: the leading blank is part of what the field
        // must show.
        QCOMPARE(shown, QString(" NEW"));
    }
};

PHIC_TEST(tst_EntryScreensOpen)
#include "tst_EntryScreensOpen.moc"
