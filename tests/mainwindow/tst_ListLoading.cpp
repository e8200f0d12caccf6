// The long lists (Discharge, Computed, Posted): the first page at once, the rest in the background, and
// the whole list as one read shows it.
#include "Child.h"
#include "CommandsFixture.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "Fixture.h"
#include "ListGrid.h"
#include "ListLoad.h"
#include "MainFixture.h"
#include "PatientsData.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "StatementCount.h"
#include "TestMain.h"
#include "UserSetting.h"
#include "frmMedicare.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTabWidget>
#include <QTest>

using namespace mainfixture;

namespace {

// What a list shows: each row's cells and its background, in order.
QStringList shown(ListGrid* grid) {
    QStringList rows;
    for (int r = 1; r < grid->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->Cols(); ++c) cells << grid->TextMatrix(r, c);
        const QBrush back = grid->model()->index(r - 1, 0).data(Qt::BackgroundRole).value<QBrush>();
        cells << (back.style() == Qt::NoBrush ? QStringLiteral("-") : back.color().name());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Eleven discharged patients (five named "DE..."), each with a claim: tagged, filed or plain in turn; one
// with a credit memo. Computed today, all of them.
void hospital() {
    const QStringList names{"SANTOS",      "REYES",  "DELA CRUZ",    "BAUTISTA",  "DE GUZMAN", "GARCIA",
                            "DEL ROSARIO", "TORRES", "DELOS SANTOS", "DEL MUNDO", "VILLA"};
    for (int i = 0; i < names.size(); ++i) {
        const QString hosp = QStringLiteral("H%1").arg(i + 10);
        const QString key = QStringLiteral("26110000%1").arg(i + 10);
        patient(hosp, names[i], QStringLiteral("P%1").arg(i), i % 2 ? "F" : "M");
        admission(key, hosp, today().addDays(-20 - i), today().addDays(-15 - i));
        QVariantMap claim;
        if (i % 3 == 0) claim["TransDate"] = today().addDays(-1);
        if (i % 3 == 1) claim["isFiled"] = 1;
        posted(key, claim);
        computed(key, "CLERK", today().addSecs(3600));
    }
    creditMemo("2611000013");
}

// A claim whose patient's name sorts before every other, discharged, posted and computed: entered between
// a list's first page and the read of its rest, the rest no longer begins with the page.
void aClaimBeforeThePage() {
    patient("H99", "AAGAARD", "ANA", "F");
    admission("2611000099", "H99", today().addDays(-12), today().addDays(-10));
    posted("2611000099");
    computed("2611000099", "CLERK", today().addSecs(3600));
}

// A mouse click on a row of a list, as the clerk picks a claim.
void pick(ListGrid* grid, int row) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row - 1, 0)).center());
}

// Counts the paintings of a label that show a text.
class PaintsOf : public QObject {
public:
    PaintsOf(QLabel* label, QString text) : label_(label), text_(std::move(text)) { label->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && event->type() == QEvent::Paint && label_->text() == text_) ++count;
        return false;
    }

private:
    QLabel* label_;
    QString text_;
};

// Waits until the page's list is whole (at most ten seconds).
bool whole(frmMedicare* w, int tab) {
    if (!w->listLoading(tab)) return true;
    QSignalSpy done(w, &frmMedicare::listComplete);
    return done.wait(10000) && !w->listLoading(tab);
}

}  // namespace

class tst_ListLoading : public QObject {
    Q_OBJECT
private slots:
    // a database a second connection reaches (SQLite on files; PostgreSQL), as the program's
    void init() {
        ws_ = fixture::resetProgramForTwoWorkstations();
        comp::CurrentUserComponent::setConnectionFactory([c = ws_.first] { return c; });
    }
    void cleanup() {
        db::ListLoad::setPageSize(200);
        commands::restoreProcedures();
        ui::screens().reset();
        comp::CurrentUserComponent::setConnectionFactory({});
        ws_.close();
    }

    // Discharge, Computed and Posted, with a page of three rows: the Search button shows the first three
    // at once, highlighted as a reload highlights; the rest arrives, and the list ends with the rows,
    // order and colours of the one read a page larger than the list shows. The Discharge and Posted lists
    // searched by name and the claims computed today (the Computed page's default) are read whole at
    // once, whatever the page.
    void theRestArrivesAsOneReadShowsIt_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("everyDay");
        QTest::addColumn<bool>("paged");
        QTest::newRow("Discharge") << 2 << QString() << false << true;
        QTest::newRow("Discharge by name") << 2 << QStringLiteral("DE") << false << false;
        QTest::newRow("Computed, every day") << 3 << QString() << true << true;
        QTest::newRow("Computed today") << 3 << QString() << false << false;
        QTest::newRow("Posted") << 4 << QString() << false << true;
        QTest::newRow("Posted by name") << 4 << QStringLiteral("DE") << false << false;
    }
    void theRestArrivesAsOneReadShowsIt() {
        QFETCH(int, tab);
        QFETCH(QString, search);
        QFETCH(bool, everyDay);
        QFETCH(bool, paged);
        hospital();
        frmMedicare* w = window();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(tab);
        if (everyDay) child::of<QCheckBox>(w, "chkRecent")->setChecked(false);
        ListGrid* grid = child::of<ListGrid>(w, "flexMSHList_", tab);
        child::of<QLineEdit>(w, "txtSearch_", tab)->setText(search);
        QPushButton* find = child::of<QPushButton>(w, "cmdSearch_", tab);

        find->click();  // a page larger than the list: one read
        QVERIFY(!w->listLoading(tab));
        const QStringList oneRead = shown(grid);
        QVERIFY(oneRead.size() > 3);

        db::ListLoad::setPageSize(3);
        find->setEnabled(true);
        find->click();
        if (!paged) {
            QVERIFY(!w->listLoading(tab));
            QCOMPARE(shown(grid), oneRead);
            return;
        }
        QVERIFY(w->listLoading(tab));
        QCOMPARE(shown(grid), oneRead.mid(0, 3));
        QCOMPARE(grid->Row(), 1);
        QVERIFY(whole(w, tab));
        QCOMPARE(shown(grid), oneRead);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(scripted::recorder().shown.size(), 0);
    }

    // A search while the default list is still arriving: the list ends as the search's alone, and no row
    // of the earlier load comes later.
    void aSearchWhileRowsArriveLeavesOnlyItsRows() {
        hospital();
        frmMedicare* w = window();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(4);
        ListGrid* grid = child::of<ListGrid>(w, "flexMSHList_", 4);
        QLineEdit* box = child::of<QLineEdit>(w, "txtSearch_", 4);
        QPushButton* find = child::of<QPushButton>(w, "cmdSearch_", 4);
        box->setText("T");
        find->click();
        const QStringList searched = shown(grid);  // TORRES
        QCOMPARE(searched.size(), 1);

        db::ListLoad::setPageSize(3);
        box->setText(QString());
        find->click();
        QVERIFY(w->listLoading(4));
        box->setText("T");
        find->click();  // a list shorter than a page: no load of its own
        QVERIFY(!w->listLoading(4));
        QTest::qWait(500);  // the earlier load's reading ends meanwhile
        QCOMPARE(shown(grid), searched);

        // and a long one started again: only the second load's rows, once
        box->setText(QString());
        find->click();
        QVERIFY(w->listLoading(4));
        find->setEnabled(true);  // Refresh
        find->click();
        QVERIFY(whole(w, 4));
        QTest::qWait(300);
        QCOMPARE(grid->Rows() - 1, 11);
    }

    // The highlighted claim's commands work while the rest of the list is arriving: another row chosen,
    // Payment Entry opens its claim.
    void aHighlightedRowsCommandsWorkBeforeTheRestArrives() {
        hospital();
        right("CLERK", "13", 1);  // Payment Entry
        frmMedicare* w = window();
        UserSetting::instance().applyAll();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(4);
        ListGrid* grid = child::of<ListGrid>(w, "flexMSHList_", 4);
        db::ListLoad::setPageSize(3);
        child::of<QPushButton>(w, "cmdSearch_", 4)->click();
        QVERIFY(w->listLoading(4));
        grid->setRow(2);
        QCOMPARE(w->GetIDNUM(), grid->TextMatrix(2, 4));
        ui::screens().clearRequests();
        w->menuItem(QStringLiteral("mnuPaymentEntry"))->trigger();
        QVERIFY(w->listLoading(4));
        QCOMPARE(ui::screens().requests().size(), 1);
        QCOMPARE(ui::screens().requests()[0].name, QString("frmPaymentList"));
        QCOMPARE(ui::screens().requests()[0].properties.value("IdNum").toString(), grid->TextMatrix(2, 4));
        QVERIFY(whole(w, 4));
        QCOMPARE(grid->Row(), 2);  // the rows that arrived leave the clerk's row where it was
        QCOMPARE(grid->Rows() - 1, 11);
    }

    // A claim entered between the first page and the rest's read: the list is shown again whole, and the
    // claim the clerk picked meanwhile stays the picked one (on the Discharge page: the patient and the
    // confinement), so a command acts on it.
    void aListShownAgainKeepsTheClerksClaim_data() {
        QTest::addColumn<int>("tab");
        QTest::newRow("Discharge") << 2;
        QTest::newRow("Computed, every day") << 3;
        QTest::newRow("Posted") << 4;
    }
    void aListShownAgainKeepsTheClerksClaim() {
        QFETCH(int, tab);
        hospital();
        frmMedicare* w = window();
        w->resize(1340, 700);
        w->show();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(3);
        child::of<QCheckBox>(w, "chkRecent")->setChecked(false);
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(tab);
        QApplication::processEvents();
        ListGrid* grid = child::of<ListGrid>(w, "flexMSHList_", tab);
        db::ListLoad::setPageSize(3);
        child::of<QPushButton>(w, "cmdSearch_", tab)->click();
        QVERIFY(w->listLoading(tab));
        aClaimBeforeThePage();
        pick(grid, 2);
        const QString claim = w->GetIDNUM();
        QVERIFY(!claim.isEmpty());
        QCOMPARE(w->SelectedIDNum, claim);
        QVERIFY(whole(w, tab));
        QCOMPARE(grid->Rows() - 1, 12);
        QCOMPARE(grid->TextMatrix(1, 0).left(7), QString("AAGAARD"));  // shown again whole
        QCOMPARE(grid->Row(), 3);
        QCOMPARE(w->GetIDNUM(), claim);
        w->hide();
    }

    // A computation saved while its list was shown again takes away its own claim's row.
    void aComputationSavedWhileTheListIsShownAgainTakesItsOwnRow() {
        const QStringList screens{"frmMedComputation",      "frmMedComputationOP",  "frmMedComputationNew",
                                  "frmMedComputationOPNew", "frmMedComputationACR", "frmMedComputationOPACR"};
        commands::standIns(screens);
        commands::confinementDays(0, 0);
        hospital();
        frmMedicare* w = window();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(3);
        child::of<QCheckBox>(w, "chkRecent")->setChecked(false);
        ListGrid* grid = child::of<ListGrid>(w, "flexMSHList_", 3);
        db::ListLoad::setPageSize(3);
        child::of<QPushButton>(w, "cmdSearch_", 3)->click();
        QVERIFY(w->listLoading(3));
        aClaimBeforeThePage();
        grid->setRow(2);
        const QString claim = grid->TextMatrix(2, 1);
        bool refilled = false;
        for (const QString& s : screens)
            ui::screens().script(s, [&](QWidget* screen) {
                refilled = whole(w, 3);  // the list is shown again while the screen is open
                screen->setProperty("SavedEntry", true);
            });
        commands::run(w, "mnuAutomaticComputation");
        for (const QString& s : screens) ui::screens().unscript(s);
        QVERIFY(refilled);
        QCOMPARE(grid->Rows() - 1, 11);
        QStringList keys;
        for (int r = 1; r < grid->Rows(); ++r) keys << grid->TextMatrix(r, 1);
        QVERIFY2(!keys.contains(claim), qPrintable(keys.join(',')));
        QCOMPARE(keys.value(0), QString("2611000099"));
    }

    // "Loading List..." is painted as the load begins and stays until the list's last row has arrived.
    void loadingListShowsUntilTheLastRow() {
        hospital();
        frmMedicare* w = window();
        w->resize(1340, 700);
        w->show();
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(2);
        QApplication::processEvents();
        QLabel* status = child::of<QLabel>(w, "Panel_1");
        PaintsOf painted(status, QStringLiteral("Loading List..."));
        db::ListLoad::setPageSize(3);
        child::of<QPushButton>(w, "cmdSearch_", 2)->click();
        QVERIFY(painted.count > 0);
        QVERIFY(w->listLoading(2));
        QApplication::processEvents();
        QCOMPARE(status->text(), QString("Loading List..."));  // the first page shown, the rest to come
        QVERIFY(whole(w, 2));
        QTRY_COMPARE(status->text(), QString());
        // a list of one read: painted, then cleared
        painted.count = 0;
        child::of<QLineEdit>(w, "txtSearch_", 2)->setText("DE");
        child::of<QPushButton>(w, "cmdSearch_", 2)->click();
        QVERIFY(painted.count > 0);
        QTRY_COMPARE(status->text(), QString());
        w->hide();
    }

    // The three long lists read their rests on one connection, kept open between their loads; closing the
    // window closes it.
    void theListsShareOneKeptReaderTheWindowCloses() {
        hospital();
        frmMedicare* w = window();
        w->show();
        const QStringList before = QSqlDatabase::connectionNames();
        QSet<QString> readers;
        db::ListLoad::setPageSize(3);
        child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(3);
        child::of<QCheckBox>(w, "chkRecent")->setChecked(false);  // every day's computed claims: a long list
        for (int tab : {2, 3, 4, 2}) {
            child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(tab);
            QPushButton* find = child::of<QPushButton>(w, "cmdSearch_", tab);
            find->setEnabled(true);
            find->click();
            QVERIFY(w->listLoading(tab));
            QVERIFY(whole(w, tab));
            for (const QString& name : QSqlDatabase::connectionNames())
                if (!before.contains(name)) readers << name;
        }
        QCOMPARE(readers.size(), 1);
        scripted::recorder().answers.enqueue(true);
        w->close();
        QVERIFY(!w->isVisible());
        const QStringList after = QSqlDatabase::connectionNames();
        QCOMPARE(QSet<QString>(after.begin(), after.end()), QSet<QString>(before.begin(), before.end()));
    }

    // The Discharge list's first page reads the patients in the index's order of their shown name: no
    // sort of every patient of the hospital before the first row (SQLite's plan; PostgreSQL's depends on
    // its statistics of a hospital this small).
    void theDischargeListsFirstPageReadsTheShownNameIndex() {
        if (db::shared().engine() != db::Engine::SQLite) QSKIP("the plan is read from SQLite");
        statements::Counter counter(db::shared());
        database::patients::dischargedPatients(db::shared(), QString(), 1, 200);
        QCOMPARE(counter.count(), 1);
        const db::Recordset plan =
            db::shared().query(QStringLiteral("EXPLAIN QUERY PLAN ") + counter.texts()[0], {200});
        QStringList steps;
        for (int r = 0; r < plan.rowCount(); ++r) steps << plan.at(r, QStringLiteral("detail")).toString();
        const QString text = steps.join(QStringLiteral("; "));
        QVERIFY2(text.contains(QStringLiteral("ixMasterShownName")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("TEMP B-TREE FOR ORDER BY")), qPrintable(text));
    }

private:
    fixture::TwoWorkstations ws_;
};

PHIC_TEST(tst_ListLoading)
#include "tst_ListLoading.moc"
