// The entry screens on two workstations: a clerk opens a claim on a screen, a clerk at another
// workstation saves the claim, then the first presses Save. The save is refused naming who and when,
// nothing of it is written, and the screen stays open with what the clerk typed.
#include "ClaimStore.h"
#include "Claims.h"
#include "Components.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

/// Every row of the claim's tables a save writes, as text.
QStringList claimRows(const QString& key) {
    QStringList out;
    for (const char* table : {"Medicare.tbMedPatient", "Medicare.tbMedDoctors", "Medicare.tbMedDiagnosis",
                              "Medicare.tbMedActual", "Medicare.tbMedClaim"}) {
        const db::Recordset rs = db::shared().query(
            QStringLiteral("SELECT * FROM ") + QLatin1String(table) + QStringLiteral(" WHERE IDNum = ?"), {key});
        for (const QVariantList& r : rs.rows()) {
            QStringList cells;
            for (const QVariant& v : r) cells << v.toString();
            out << QLatin1String(table) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    }
    out.sort();
    return out;
}

// The clerk signed in at a workstation: every statement then runs on its connection.
void signIn(const std::shared_ptr<db::Connection>& station, const QString& employee) {
    db::setShared(station);
    comp::CurrentUserComponent::setConnectionFactory([station] { return station; });
    fixture::login(employee, QStringLiteral("pw"));
}

}  // namespace

class tst_EntryWorkstations : public QObject {
    Q_OBJECT
    fixture::TwoWorkstations stations_;

    // the other workstation opens the claim, changes it and saves it as E02
    void savedOnTheSecondWorkstation(const QString& key) {
        signIn(stations_.second, QStringLiteral("E02"));
        comp::ClaimStore other;
        QVERIFY(other.OpenClaim(key));
        claims::fillClaim(other, key, 2);
        other.SaveClaim();
        signIn(stations_.first, QStringLiteral("E01"));
    }

private slots:
    void init() {
        stations_ = fixture::resetProgramForTwoWorkstations();
        comp::CurrentUserComponent::setConnectionFactory([c = stations_.first] { return c; });
        entry::registerScreens();
        ui::screens().registerScreen("frmTransaction_UserValidation", [] { return new ui::Screen; });
        entryclaims::clerkSession();
        fixture::employee("E02", "pw", "8", "A", "S", "SANTOS", "BEN");
        g().UserValidated = true;
        g().IsAllowEditPatientDays = true;
    }
    void cleanup() {
        comp::CurrentUserComponent::setConnectionFactory([c = stations_.first] { return c; });
        stations_.close();
    }

    void aSaveAfterAnotherWorkstationsIsRefused_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("new-format entry") << "frmEntry";
        QTest::newRow("old-format entry") << "frmOldEntry";
        QTest::newRow("direct filing") << "frmDirect";
    }
    void aSaveAfterAnotherWorkstationsIsRefused() {
        QFETCH(QString, screen);
        const QString key = entryclaims::storedInPatient();
        ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
        QWidget* w = ui::screens().screen(screen);
        QVERIFY(w);
        w->show();

        savedOnTheSecondWorkstation(key);
        const QStringList savedElsewhere = claimRows(key);
        const QDateTime at =
            db::shared()
                .query(QStringLiteral("SELECT ChangedAt FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key})
                .dateTime(QStringLiteral("ChangedAt"));

        auto* days = w->findChild<QLineEdit*>(QStringLiteral("txtDays"));
        QVERIFY(days);
        days->setText(QStringLiteral("9"));
        scripted::recorder().clear();
        w->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();

        const QStringList shown = scripted::recorder().texts();
        QVERIFY2(shown.size() == 1 &&
                     shown[0].startsWith(QStringLiteral("Claim %1 was saved by SANTOS, BEN (E02) on %2 at %3, "
                                                        "after you opened it.")
                                             .arg(key, dates::text(at), dates::timeText(at))),
                 qPrintable(shown.join(QStringLiteral(" / "))));
        QCOMPARE(claimRows(key), savedElsewhere);  // nothing of the refused save was written
        QVERIFY(w->isVisible());
        QCOMPARE(days->text(), QStringLiteral("9"));
        w->hide();
    }
};

PHIC_TEST(tst_EntryWorkstations)
#include "tst_EntryWorkstations.moc"
