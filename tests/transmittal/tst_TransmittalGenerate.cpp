// The Transmittal Report's Generate on grids without entries: the number taken first, and rows whose
// "Adm. #" holds only blanks (rows written outside the program) taken for what they are, no claim.
#include "Child.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Lookup.h"
#include "Scripted.h"
#include "TestMain.h"
#include "TransmittalScreens.h"
#include "TransmittalTestSupport.h"
#include "frmTransmittalReport.h"

#include <QLineEdit>
#include <QTest>

namespace {
const QDate kToday = QDate::currentDate();

int count(const QString& sql) { return db::lookupInt(sql, {}, "n"); }
int transNum() { return db::lookupInt("SELECT TransNum FROM Medicare.tbMedIndexNumber", {}, "TransNum"); }
}  // namespace

using transmittaltest::loadedReport;
using transmittaltest::stagedClaim;

class tst_TransmittalGenerate : public QObject {
    Q_OBJECT

    std::shared_ptr<db::Connection> connection_;

    QStringList shown() const { return scripted::recorder().texts(); }

private slots:
    void init() {
        connection_ = fixture::resetProgram();
        transmittal::resetGlobals();
        transmittal::registerScreens();
        ui::screens().registerScreen("frmView", [] { return new ui::Screen; });  // the letter's viewer
        g().ClientName = "TEST";
        g().UserValidated = true;
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        fixture::insert("Medicare.tbMedType", {{"Code", 1}, {"Name", "SSS"}});
        fixture::insert("Medicare.tbMedSignatory",
                        {{"Code", "1"}, {"Name", "Dr. Sign"}, {"Capacity", "Director"}, {"isCurrent", 1}});
        db::shared().execute("DELETE FROM Medicare.tbMedIndexNumber");
        fixture::insert("Medicare.tbMedIndexNumber",
                        {{"Sequence", 0}, {"YearNow", kToday.year()}, {"TransNum", 5}, {"RefiledNum", 1}});
    }

    // the number comes before the entries: a new batch without entries still uses its number up; a list
    // that is not a new batch is asked about a number first, and Yes uses one up too
    void anEmptyTransmittalUsesUpItsNumber() {
        frmTransmittalReport* w = loadedReport();
        QCOMPARE(w->BatchStatus, QString("NEW"));
        child::press(w, "cmdGenerate");
        QCOMPARE(shown(), QStringList{"There are not entries."});
        QCOMPARE(scripted::recorder().shown.last().title, QString("MESSAGE"));
        QCOMPARE(scripted::recorder().shown.last().icon, ui::Icon::Information);
        QVERIFY(scripted::recorder().asked.isEmpty());
        QCOMPARE(transNum(), 6);
        // not a new batch, no number shown: the question, then the message
        w->BatchStatus.clear();
        scripted::recorder().clear();
        child::press(w, "cmdGenerate");
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked.first().text, QString("Do you want to create Transmittal Number?"));
        QCOMPARE(shown(), QStringList{"There are not entries."});
        QCOMPARE(transNum(), 7);
        // No: no number
        w->BatchStatus.clear();
        scripted::recorder().clear();
        scripted::recorder().answers.enqueue(false);
        child::press(w, "cmdGenerate");
        QCOMPARE(shown(), QStringList{"There are not entries."});
        QCOMPARE(transNum(), 7);
    }

    // a staged row whose key is blanks alone lists with that key; with index numbers on, Generate takes it
    // for no entry: alone it gives "There are not entries." (the new batch's number used up), beside a
    // claim only the claim is generated, and nothing is written under an empty key
    void aKeyOfBlanksIsNoEntry() {
        g().IsAllowIndexNumber = true;
        stagedClaim("   ");
        frmTransmittalReport* w = loadedReport();
        auto* grid = child::of<ListGrid>(w, "flexMSHEntry");
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(grid->TextMatrix(1, 1), QString("   "));
        child::press(w, "cmdGenerate");
        QCOMPARE(shown(), QStringList{"There are not entries."});
        QCOMPARE(transNum(), 6);
        QVERIFY(transmittaltest::lastRequest("frmView").isEmpty());
        // the tentative letter: the same message, the focus in the admission box
        scripted::recorder().clear();
        child::press(w, "cmdGenerateNew");
        QCOMPARE(shown(), QStringList{"There are not entries."});
        QVERIFY(transmittaltest::lastRequest("frmView").isEmpty());

        stagedClaim("1200");
        w->refresh();
        QCOMPARE(transmittaltest::keys(grid), QStringList{"1200"});
        QCOMPARE(grid->Rows(), 3);  // the row of blanks and the claim
        scripted::recorder().clear();
        child::press(w, "cmdGenerate");
        QVERIFY2(shown().isEmpty(), qPrintable(shown().join('\n')));
        QCOMPARE(db::lookupText("SELECT TransmittalNum FROM Medicare.tbMedPatient WHERE IDNum = '1200'", {},
                                "TransmittalNum"),
                 QString("6"));
        QVERIFY(!db::lookupText("SELECT IndexNumber FROM Medicare.tbMedPatient WHERE IDNum = '1200'", {}, "IndexNumber")
                     .isEmpty());
        QCOMPARE(count("SELECT COUNT(*) AS n FROM Medicare.tbMedTransmittal"), 1);
        QCOMPARE(count("SELECT COUNT(*) AS n FROM Medicare.tbMedTransmittal WHERE IDNum = '1200'"), 1);
        QCOMPARE(transmittaltest::lastRequest("frmView").value("StartCount").toString(), QString("1"));
    }
};

PHIC_TEST(tst_TransmittalGenerate)
#include "tst_TransmittalGenerate.moc"
