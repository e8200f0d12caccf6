// The computation screens on two workstations: a clerk opens a claim's computation, a clerk at another
// workstation saves that computation, then the first presses Save. The save is refused naming who and
// when, nothing of it is written, and the screen stays open.
#include "ComputationTest.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"

#include <QPushButton>
#include <QTest>

using namespace computationtest;

namespace {

/// Every row of the claim's tables a computation save writes, as text.
QStringList computationRows(const QString& key) {
    // Flattens the rows so that two snapshots can be compared as plain string lists. The table's
    // name leads each line, so equal rows of different tables stay distinct. A Null and an empty
    // text both come out as nothing between the bars, so a change from one to the other would not
    // show.
    QStringList out;
    for (const char* table :
         {"Medicare.tbMedActual", "Medicare.tbMedSOA", "Medicare.tbMedDoctors", "Medicare.tbMedPatient"}) {
        const db::Recordset rs = db::shared().query(
            QStringLiteral("SELECT * FROM ") + QLatin1String(table) + QStringLiteral(" WHERE IDNum = ?"), {key});
        for (const QVariantList& r : rs.rows()) {
            QStringList cells;
            for (const QVariant& v : r) cells << v.toString();
            out << QLatin1String(table) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    }
    // The queries name no order, so sorting keeps a different row order from looking like a
    // change.
    out.sort();
    return out;
}

}  // namespace

// Each test row runs on two connections: the screen works as the first workstation while the
// second writes straight to the table. The ChangeStamp of tbMedActual is what moves between
// opening and saving, from 2 to 3.
class tst_ComputationWorkstations : public QObject {
    Q_OBJECT
    fixture::TwoWorkstations stations_;

private slots:
    void init() {
        // The connections must exist before the sign-in factory is set. The factory holds its own
        // copy of the first one, so it does not reach back into stations_, which is replaced for
        // the next row.
        stations_ = fixture::resetProgramForTwoWorkstations();
        // this workstation's clerk signs in on its own connection
        comp::CurrentUserComponent::setConnectionFactory([c = stations_.first] { return c; });
        setUpOnTheConnection();
        g().ServerDate = QDateTime(QDate(2010, 6, 10), QTime(10, 0));
        // the first schedule's rates and the dated schedule's
        for (const char* letter : {"O", "I"}) {
            // Rates go in for both letters and both schedules, since the data rows open screens of
            // the first schedule as well as the dated one.
            fixture::insert(QStringLiteral("Medicare.tbMedRates"), {{"Type", "1"},
                                                                    {"Category", QLatin1String(letter)},
                                                                    {"RoomAndBoard", 300},
                                                                    {"Drugs", 2700},
                                                                    {"Others", 1800}});
            datedRate(QLatin1String(letter), 100, 150, 100);
        }
    }
    // Qt Test calls this after each row, also when a check in it failed, so the connections do not
    // stay open into the next one.
    void cleanup() { stations_.close(); }

    void aSaveAfterAnotherWorkstationsIsRefused_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QDate>("on");
        QTest::newRow("dated, in-patient") << "frmMedComputationNew"
                                           << "2010001" << QDate(2010, 6, 1);
        QTest::newRow("dated, out-patient") << "frmMedComputationOPNew"
                                            << "2010001B" << QDate(2010, 6, 1);
        QTest::newRow("first schedule, in-patient") << "frmMedComputation"
                                                    << "2009001" << QDate(2009, 1, 10);
        QTest::newRow("first schedule, out-patient") << "frmMedComputationOP"
                                                     << "2009001B" << QDate(2009, 1, 10);
    }
    void aSaveAfterAnotherWorkstationsIsRefused() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        QFETCH(QDate, on);
        // The key's ending picks the kind of claim: 2010001B becomes a visit, 2010001 an
        // admission. An admission from 1 June 2010 8:00 is discharged on 6 June at 10:00.
        if (key.endsWith(QLatin1Char('B'))) {
            visitWithBill(key, QDateTime(on, QTime(9, 0)));
        } else {
            fixture::admission(key, QStringLiteral("H-1"), QDateTime(on, QTime(8, 0)),
                               QDateTime(on.addDays(5), QTime(10, 0)));
            fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", key}, {"HospNum", "H-1"}});
            charges(key, {"500", "300", "200", "0"});
        }
        // The saved computation, at stamp 2, has to be there before the screen opens, so that the
        // screen opens on a state the other workstation can then overtake.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"),
                        {{"IDNum", key}, {"UserID", kUser}, {"CaseType", "O"}, {"ChangeStamp", 2}});

        ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
        QWidget* w = ui::screens().screen(screen);
        QVERIFY(w);
        w->show();

        // the other workstation saves the computation meanwhile
        const QDateTime at(QDate(2010, 6, 10), QTime(9, 41, 7));
        // Written after the screen opened and through the second connection. The stamp goes from 2
        // to 3, and E02 and 9:41:07 are the name and time the refusal has to show.
        stations_.second->execute(
            QStringLiteral("UPDATE Medicare.tbMedActual SET ChangeStamp = 3, ChangedBy = ?, ChangedAt = ? "
                           "WHERE IDNum = ?"),
            {QStringLiteral("E02"), at, key});
        // Taken after the other workstation's write and before Save, so it already holds stamp 3
        // and any later difference comes from the refused save.
        const QStringList savedElsewhere = computationRows(key);

        auto* save = w->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        QVERIFY(save);
        // click() does nothing on a disabled button, so without this the test could end with no
        // save attempted.
        save->setEnabled(true);
        scripted::recorder().clear();
        save->click();

        // Exactly one message is expected; the size is checked first so that shown[0] is not read
        // from an empty list. Only the beginning is compared, leaving the message free to go on.
        const QStringList shown = scripted::recorder().texts();
        QVERIFY2(shown.size() == 1 && shown[0].startsWith(QStringLiteral("The computation of claim %1 was saved by "
                                                                         "E02 on %2 at %3, after you opened it.")
                                                              .arg(key, dates::text(at), dates::timeText(at))),
                 qPrintable(shown.join(QStringLiteral(" / "))));
        // Equal snapshots show that nothing was written and that the other clerk's save survived.
        QCOMPARE(computationRows(key), savedElsewhere);
        QVERIFY(w->isVisible());
        w->hide();
    }
};

PHIC_TEST(tst_ComputationWorkstations)
#include "tst_ComputationWorkstations.moc"
