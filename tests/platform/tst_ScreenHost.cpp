// The screen host: a screen that unloads itself while it loads is never shown; a name with no screen
// built says so, writes the name to the log and opens nothing; a property the screen cannot take is
// refused in the log, and a number is taken as an amount.
#include "Fixture.h"
#include "Money.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Refuses its own opening when `Refuse` is set, as a screen does whose Load finds nothing to show.
class RefusingScreen : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(bool Refuse MEMBER Refuse)
public:
    bool Refuse = false;
    void loadScreen() override {
        if (Refuse) unload();
    }
};

// Takes an amount and a date, as the computation dialogs do.
class AmountScreen : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(Money PackageAmount MEMBER PackageAmount)
    Q_PROPERTY(QDate Since MEMBER Since)
public:
    Money PackageAmount = Money::fromCentavos(1);
    QDate Since;
};

}  // namespace

class tst_ScreenHost : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        ui::screens().registerScreen(QStringLiteral("RefusingScreen"), [] { return new RefusingScreen; });
    }
    void cleanup() {
        ui::screens().unregisterScreen(QStringLiteral("RefusingScreen"));
        ui::screens().unregisterScreen(QStringLiteral("AmountScreen"));
    }

    void aNumberIsTakenAsAnAmount_data() {
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<Money>("taken");
        QTest::newRow("a Money") << QVariant::fromValue(Money::fromCentavos(1250050)) << Money::fromCentavos(1250050);
        QTest::newRow("a double") << QVariant(12500.5) << Money::fromCentavos(1250050);
        QTest::newRow("a double to round") << QVariant(0.125) << Money::fromCentavos(13);
        QTest::newRow("an int") << QVariant(8000) << Money::fromCentavos(800000);
        QTest::newRow("a long long") << QVariant(qlonglong(3)) << Money::fromCentavos(300);
    }
    void aNumberIsTakenAsAnAmount() {
        QFETCH(QVariant, given);
        QFETCH(Money, taken);
        ui::screens().registerScreen(QStringLiteral("AmountScreen"), [] { return new AmountScreen; });
        ui::screens().script(QStringLiteral("AmountScreen"), [](QWidget*) {});
        ui::screens().open(QStringLiteral("AmountScreen"), {{QStringLiteral("PackageAmount"), given}});
        QCOMPARE(static_cast<AmountScreen*>(ui::screens().screen(QStringLiteral("AmountScreen")))->PackageAmount,
                 taken);
    }

    void aPropertyTheScreenCannotTakeIsRefusedInTheLog() {
        ui::screens().registerScreen(QStringLiteral("AmountScreen"), [] { return new AmountScreen; });
        ui::screens().script(QStringLiteral("AmountScreen"), [](QWidget*) {});
        QTest::ignoreMessage(QtCriticalMsg,
                             "ScreenHost: AmountScreen.PackageAmount (Money) cannot take a value of "
                             "type QStringList; the property was not set.");
        ui::screens().open(QStringLiteral("AmountScreen"),
                           {{QStringLiteral("PackageAmount"), QStringList{QStringLiteral("8000")}},
                            {QStringLiteral("Since"), QDate(2014, 3, 1)},
                            {QStringLiteral("Remarks"), QStringLiteral("kept on the instance")}});
        auto* s = static_cast<AmountScreen*>(ui::screens().screen(QStringLiteral("AmountScreen")));
        QCOMPARE(s->PackageAmount, Money::fromCentavos(1));  // unchanged
        QCOMPARE(s->Since, QDate(2014, 3, 1));               // the others are set
        QCOMPARE(s->property("Remarks").toString(), QString("kept on the instance"));
    }

    void aScreenThatUnloadsWhileLoadingIsNotShown_data() {
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<bool>("modal");
        QTest::newRow("modal, refused") << true << true;
        QTest::newRow("modeless, refused") << true << false;
        QTest::newRow("modal, shown") << false << true;
        QTest::newRow("modeless, shown") << false << false;
    }
    void aScreenThatUnloadsWhileLoadingIsNotShown() {
        QFETCH(bool, refuse);
        QFETCH(bool, modal);
        auto* s = static_cast<ui::Screen*>(ui::screens().screen(QStringLiteral("RefusingScreen")));
        QSignalSpy unloaded(s, &ui::Screen::unloaded);
        bool scripted = false;
        ui::screens().script(QStringLiteral("RefusingScreen"), [&](QWidget*) { scripted = true; });
        ui::screens().open(QStringLiteral("RefusingScreen"), {{QStringLiteral("Refuse"), refuse}},
                           modal ? ui::Modality::Modal : ui::Modality::Modeless);
        if (modal)
            QCOMPARE(scripted, !refuse);
        else
            QCOMPARE(s->isVisible(), !refuse);
        if (refuse) {
            QVERIFY(!s->isVisible());
            QCOMPARE(unloaded.count(), 1);
        }
        s->hide();
        // the next opening loads afresh
        scripted = false;
        ui::screens().open(QStringLiteral("RefusingScreen"), {{QStringLiteral("Refuse"), false}});
        QVERIFY(scripted);
    }

    void aNameNotBuiltSaysSoAndOpensNothing_data() {
        QTest::addColumn<bool>("separate");
        QTest::newRow("its one instance") << false;
        QTest::newRow("a window of its own") << true;
    }
    void aNameNotBuiltSaysSoAndOpensNothing() {
        QFETCH(bool, separate);
        scripted::recorder().clear();
        QTest::ignoreMessage(QtWarningMsg, "ScreenHost: the screen frmNotBuilt is not built; nothing was opened.");
        const QVariantMap properties{{QStringLiteral("IdNum"), QStringLiteral("2012000001")}};
        QWidget* w = separate ? ui::screens().openSeparate(QStringLiteral("frmNotBuilt"), properties)
                              : ui::screens().open(QStringLiteral("frmNotBuilt"), properties);
        QVERIFY(!w);
        QCOMPARE(scripted::recorder().texts(), QStringList{QStringLiteral("This window is not available.")});
        QCOMPARE(scripted::recorder().shown.first().icon, ui::Icon::Information);
        // the request stays on record, as tests of the callers read it
        QCOMPARE(ui::screens().requests().size(), 1);
        const ui::ScreenRequest& r = ui::screens().requests().first();
        QCOMPARE(r.name, QStringLiteral("frmNotBuilt"));
        QCOMPARE(r.properties, properties);
        QVERIFY(!r.opened);
        QCOMPARE(r.separate, separate);
    }
};

PHIC_TEST(tst_ScreenHost)

#include "tst_ScreenHost.moc"
