// The cores' messages without widgets: through the asker installed, never a message box of their own.
#include "Ask.h"
#include "Fixture.h"
#include "Stores.h"
#include "TestMain.h"
#include "mdlMembers.h"

#include <QTest>
#include <stdexcept>

namespace {

// Records what the cores show; answers questions No.
struct RecordingAsker : ask::Asker {
    struct Shown {
        QString text, title;
        ask::Icon icon;
    };
    QList<Shown> shown;
    void show(const QString& text, const QString& title, ask::Icon icon) override { shown.append({text, title, icon}); }
    bool ask(const QString& text, const QString& title, ask::Icon icon) override {
        shown.append({text, title, icon});
        return false;
    }
};

}  // namespace

class tst_Asker : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }
    void cleanup() {
        ask::setAsker(nullptr);
        comp::resetStores();
    }

    // A core's message reaches the asker with its text, icon and title.
    void aCoreShowsItsMessageThroughTheAsker() {
        RecordingAsker asker;
        ask::setAsker(&asker);
        QCOMPARE(mdlMembers::GetDoctorPHICExpireDate(QStringLiteral("NOBODY")), QString());
        QCOMPARE(asker.shown.size(), 1);
        QCOMPARE(asker.shown[0].text, QString("A Non-Philhealth Accredited. Please contact IT Personnel!"));
        QCOMPARE(asker.shown[0].title, QString("MESSAGE"));
        QVERIFY(asker.shown[0].icon == ask::Icon::Information);
    }

    // A message or a window with nothing installed to show it is a fault of the program, never silence.
    void nothingInstalledIsAFault() {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, mdlMembers::GetDoctorPHICExpireDate(QStringLiteral("NOBODY")));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, CurrentUser().ShowMain());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, CurrentUser().VELQUAClasses().clsCF4().showEntry());
    }
};

PHIC_TEST(tst_Asker)
#include "tst_Asker.moc"
