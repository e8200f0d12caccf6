// The patient's condition as each entry screen opens a stored claim: only the stored expired code
// reads Expired; a claim without a condition, or with one the screens do not write, reads Discharged.
#include "Child.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "ScreenHost.h"
#include "TestMain.h"

#include <QRadioButton>
#include <QTest>

// Runs one check over a table that crosses four entry screens with five stored conditions. Each
// row starts from a reset program and a clerk session, writes its condition into a fresh claim,
// opens the screen on that claim's key and reads the two condition buttons.
class tst_EntryCondition : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        entryclaims::clerkSession();
        g().ClientName = QStringLiteral("TEST");
    }

    void storedCondition_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariant>("condition");
        QTest::addColumn<bool>("expired");
        // A null typed as a string, distinct from the empty but non-null string of the second row.
        const QVariant null(QMetaType(QMetaType::QString));
        for (const char* screen : {"frmEntryACR", "frmEntry", "frmOldEntry", "frmDirect"}) {
            QTest::addRow("%s, none", screen) << screen << null << false;
            QTest::addRow("%s, empty", screen) << screen << QVariant("") << false;
            QTest::addRow("%s, unknown", screen) << screen << QVariant("X") << false;
            QTest::addRow("%s, discharged", screen) << screen << QVariant("D") << false;
            QTest::addRow("%s, expired", screen) << screen << QVariant("E") << true;
        }
    }
    void storedCondition() {
        QFETCH(QString, screen);
        QFETCH(QVariant, condition);
        QFETCH(bool, expired);
        const QString key = entryclaims::storedInPatient();
        // Must precede the opening, so that the screen loads this row's condition.
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET Condition = ? WHERE IDNum = ?"),
                             {condition, key});
        ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
        QWidget* w = ui::screens().screen(screen);
        // QVERIFY returns on failure, so a null screen never reaches the lookups below.
        QVERIFY(w);
        // Both buttons are compared because a screen that ticked neither would pass one check
        // alone: "X" needs button 1 off and button 0 on.
        QCOMPARE(child::of<QRadioButton>(w, "optCondition", 1)->isChecked(), expired);
        QCOMPARE(child::of<QRadioButton>(w, "optCondition", 0)->isChecked(), !expired);
    }
};

PHIC_TEST(tst_EntryCondition)
#include "tst_EntryCondition.moc"
