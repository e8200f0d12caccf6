// The screen host: a screen that unloads itself while it loads is never shown; a name with no screen
// built says so, writes the name to the log and opens nothing; a property the screen cannot take is
// refused in the log, and a number is taken as an amount. Esc does only what a screen gives it to do,
// and every close but a completed accept runs the screen's close question.
#include "Fixture.h"
#include "Money.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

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

// A box to type in, a cancel button and a close question, as an entry screen has. `Esc` is the job the
// screen gives Esc: "" none, "closes", "clicks" (the cancel button).
class TypingScreen : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString Esc MEMBER Esc)
public:
    QString Esc;
    QLineEdit* txtTyped = new QLineEdit(this);
    QPushButton* cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    int cancelled = 0;
    TypingScreen() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(txtTyped);
        layout->addWidget(cmdCancel);
        connect(cmdCancel, &QPushButton::clicked, this, [this] { ++cancelled; });
    }
    void loadScreen() override {
        if (Esc == QLatin1String("closes"))
            escCloses();
        else if (Esc == QLatin1String("clicks"))
            escClicks(cmdCancel);
        else
            escDoesNothing();
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        if (!ui::yesNo(QStringLiteral("Are you sure to close this form?"))) {
            e->ignore();
            return;
        }
        ui::Screen::closeEvent(e);
    }
};

}  // namespace

class tst_ScreenHost : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        ui::screens().registerScreen(QStringLiteral("RefusingScreen"), [] { return new RefusingScreen; });
        ui::screens().registerScreen(QStringLiteral("TypingScreen"), [] { return new TypingScreen; });
    }
    void cleanup() {
        ui::screens().unregisterScreen(QStringLiteral("RefusingScreen"));
        ui::screens().unregisterScreen(QStringLiteral("AmountScreen"));
        ui::screens().unregisterScreen(QStringLiteral("TypingScreen"));
    }

    // Esc on a screen that gives it no job leaves the screen open with what was typed, whichever control
    // has the focus; a screen's own job for it runs, the close through the screen's close question.
    void escDoesOnlyTheJobItsScreenGivesIt_data() {
        QTest::addColumn<QString>("job");
        QTest::addColumn<bool>("cancelEnabled");
        QTest::addColumn<bool>("cancelShown");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("clicks");
        QTest::newRow("no job") << "" << true << true << false << 0;
        QTest::newRow("closes") << "closes" << true << true << true << 0;
        QTest::newRow("clicks its cancel button") << "clicks" << true << true << false << 1;
        QTest::newRow("clicks its hidden cancel button") << "clicks" << true << false << false << 1;
        QTest::newRow("its cancel button disabled") << "clicks" << false << true << false << 0;
    }
    void escDoesOnlyTheJobItsScreenGivesIt() {
        QFETCH(QString, job);
        QFETCH(bool, cancelEnabled);
        QFETCH(bool, cancelShown);
        QFETCH(bool, asks);
        QFETCH(int, clicks);
        auto* w = static_cast<TypingScreen*>(
            ui::screens().open(QStringLiteral("TypingScreen"), {{QStringLiteral("Esc"), job}}, ui::Modality::Modeless));
        QVERIFY(w->isVisible());
        w->cmdCancel->setEnabled(cancelEnabled);
        w->cmdCancel->setVisible(cancelShown);
        QTest::keyClicks(w->txtTyped, QStringLiteral("12 typed"));
        scripted::recorder().clear();
        scripted::recorder().answers.enqueue(false);  // No to the close question
        for (QWidget* focus : {static_cast<QWidget*>(w->txtTyped), static_cast<QWidget*>(w)}) {
            QTest::keyClick(focus, Qt::Key_Escape);
            QVERIFY(w->isVisible());
            QCOMPARE(w->txtTyped->text(), QStringLiteral("12 typed"));
            if (asks) break;  // the question's No kept it; the next Esc would close it
        }
        QCOMPARE(scripted::recorder().asked.size(), asks ? 1 : 0);
        if (asks) QCOMPARE(scripted::recorder().asked[0].text, QStringLiteral("Are you sure to close this form?"));
        QCOMPARE(w->cancelled, clicks * (asks ? 1 : 2));
        if (asks) {
            QTest::keyClick(w->txtTyped, Qt::Key_Escape);  // Yes
            QVERIFY(!w->isVisible());
        }
        w->hide();
    }

    // The close box, close(), unload() and Qt's reject() all run the close question; a completed
    // accept() closes without it.
    void everyCloseButAcceptAsksTheScreensQuestion_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("asks");
        QTest::newRow("close box") << "close" << true;
        QTest::newRow("unload") << "unload" << true;
        QTest::newRow("reject") << "reject" << true;
        QTest::newRow("accept") << "accept" << false;
    }
    void everyCloseButAcceptAsksTheScreensQuestion() {
        QFETCH(QString, how);
        QFETCH(bool, asks);
        auto* w =
            static_cast<TypingScreen*>(ui::screens().open(QStringLiteral("TypingScreen"), {}, ui::Modality::Modeless));
        QSignalSpy unloaded(w, &ui::Screen::unloaded);
        const auto closing = [&] {
            if (how == QLatin1String("close"))
                w->close();
            else if (how == QLatin1String("unload"))
                w->unload();
            else if (how == QLatin1String("reject"))
                w->reject();
            else
                w->accept();
        };
        scripted::recorder().clear();
        if (asks) {
            scripted::recorder().answers.enqueue(false);
            closing();
            QVERIFY(w->isVisible());
            QCOMPARE(unloaded.count(), 0);
        }
        scripted::recorder().answers.enqueue(true);
        closing();
        QVERIFY(!w->isVisible());
        QCOMPARE(scripted::recorder().asked.size(), asks ? 2 : 0);
        QCOMPARE(unloaded.count(), 1);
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
