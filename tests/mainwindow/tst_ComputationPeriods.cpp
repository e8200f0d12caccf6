// Automatic Computation opens the real computation screen of each period for a fixture claim admitted
// on the periods' boundaries (04/04/2009 the first schedule's last day, 04/05/2009 the dated rates'
// first, 09/01/2011 all case rates), in- and out-patient: the screen loads the claim it was given.
// A screen still to be built is refused with "This window is not available.".
#include "Child.h"
#include "CommandsFixture.h"
#include "ComputationScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "MainFixture.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedicare.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace commands;

class tst_ComputationPeriods : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        restoreProcedures();
    }
    // the other tests of the main window open stand-ins of these names, or none
    void cleanup() {
        for (const char* name : {"frmMedComputation", "frmMedComputationOP", "frmMedComputationNew",
                                 "frmMedComputationOPNew", "frmMedComputationACR", "frmMedComputationOPACR"})
            ui::screens().unregisterScreen(QLatin1String(name));
    }
    void cleanupTestCase() { restoreProcedures(); }

    void everyPeriodOpensItsScreen_data() {
        QTest::addColumn<bool>("visit");
        QTest::addColumn<QDate>("admitted");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("built");
        QTest::newRow("in-patient 04/04/2009") << false << QDate(2009, 4, 4) << "frmMedComputation" << true;
        QTest::newRow("in-patient 04/05/2009") << false << QDate(2009, 4, 5) << "frmMedComputationNew" << true;
        QTest::newRow("in-patient all case rates") << false << QDate(2011, 9, 1) << "frmMedComputationACR" << true;
        QTest::newRow("out-patient 04/04/2009") << true << QDate(2009, 4, 4) << "frmMedComputationOP" << true;
        QTest::newRow("out-patient 04/05/2009") << true << QDate(2009, 4, 5) << "frmMedComputationOPNew" << true;
        QTest::newRow("out-patient all case rates") << true << QDate(2011, 9, 1) << "frmMedComputationOPACR" << true;
    }
    void everyPeriodOpensItsScreen() {
        QFETCH(bool, visit);
        QFETCH(QDate, admitted);
        QFETCH(QString, screen);
        QFETCH(bool, built);
        const QString key = visit ? QStringLiteral("%1000001B").arg(admitted.year() % 100, 2, 10, QLatin1Char('0'))
                                  : QStringLiteral("%1000001").arg(admitted.year());
        mainfixture::patient("H-1", "DELA CRUZ", "JUAN");
        if (visit)
            mainfixture::visit(key, "H-1", QDateTime(admitted, QTime(9, 0)));
        else
            mainfixture::admission(key, "H-1", QDateTime(admitted, QTime(9, 0)),
                                   QDateTime(admitted.addDays(3), QTime(9, 0)));
        frmMedicare* w = mainfixture::window();
        computation::registerScreens();
        if (!built) ui::screens().unregisterScreen(screen);  // a stand-in another test left
        confinementDays(0, 0);
        // what the opened screen was given and loaded
        QString loadedClass, shownKey;
        ui::screens().script(screen, [&](QWidget* s) {
            loadedClass = QString::fromLatin1(s->metaObject()->className());
            if (auto* label = s->findChild<QLabel*>(QStringLiteral("lblPatInfo3"))) shownKey = label->text().trimmed();
        });
        page(w, visit ? 1 : 0,
             {visit ? QStringList{"DELA CRUZ, JUAN", key} : QStringList{"DELA CRUZ, JUAN", "", "", "A-1", key}});
        scripted::recorder().clear();
        run(w, "mnuAutomaticComputation");
        ui::screens().unscript(screen);
        QCOMPARE(requested(), QStringList{screen});
        QCOMPARE(lastRequest(screen), (QVariantMap{{"IdNum", key}}));
        QCOMPARE(request(screen).opened, built);
        if (!built) {
            QCOMPARE(scripted::recorder().texts(), QStringList{"This window is not available."});
            return;
        }
        QCOMPARE(loadedClass, screen);
        QCOMPARE(shownKey, key);
    }

    // A claim whose stored member type is not a number: Automatic Computation ends with the error shown,
    // and no screen computes the claim under a type it does not hold.
    void aMemberTypeThatIsNoNumberEndsTheCommand_data() { everyPeriodOpensItsScreen_data(); }
    void aMemberTypeThatIsNoNumberEndsTheCommand() {
        QFETCH(bool, visit);
        QFETCH(QDate, admitted);
        QFETCH(QString, screen);
        const QString key = visit ? QStringLiteral("%1000001B").arg(admitted.year() % 100, 2, 10, QLatin1Char('0'))
                                  : QStringLiteral("%1000001").arg(admitted.year());
        mainfixture::patient("H-1", "DELA CRUZ", "JUAN");
        if (visit)
            mainfixture::visit(key, "H-1", QDateTime(admitted, QTime(9, 0)));
        else
            mainfixture::admission(key, "H-1", QDateTime(admitted, QTime(9, 0)),
                                   QDateTime(admitted.addDays(3), QTime(9, 0)));
        mainfixture::posted(key, {{"MemberType", "A"}});
        frmMedicare* w = mainfixture::window();
        computation::registerScreens();
        confinementDays(0, 0);
        bool shown = false;
        ui::screens().script(screen, [&](QWidget*) { shown = true; });
        page(w, visit ? 1 : 0,
             {visit ? QStringList{"DELA CRUZ, JUAN", key} : QStringList{"DELA CRUZ, JUAN", "", "", "A-1", key}});
        scripted::recorder().clear();
        run(w, "mnuAutomaticComputation");
        ui::screens().unscript(screen);
        QCOMPARE(requested(), QStringList{screen});
        QVERIFY(!shown);
        QCOMPARE(scripted::recorder().texts(), QStringList{"The member type \"A\" of the claim is not a number."});
    }
};

PHIC_TEST(tst_ComputationPeriods)

#include "tst_ComputationPeriods.moc"
