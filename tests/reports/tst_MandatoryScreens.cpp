// The mandatory report screen and the older statistics screen: opening, search and its question,
// generation and reload into the grids, the period check, and the prints with their stored rows.
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "MandatoryReport.h"
#include "ReportsScreens.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMandatory.h"
#include "frmStatistics.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {
// The screen's controls, found by their object names.
QCheckBox* chkNewFormat(const QObject* w) { return child::of<QCheckBox>(w, "chkNewFormat"); }
QPushButton* cmdBack(const QObject* w) { return child::of<QPushButton>(w, "cmdBack"); }
QPushButton* cmdFront(const QObject* w) { return child::of<QPushButton>(w, "cmdFront"); }
QDateEdit* dpEndDate(const QObject* w) { return child::of<QDateEdit>(w, "dpEndDate"); }
QDateEdit* dpStart(const QObject* w) { return child::of<QDateEdit>(w, "dpStart"); }
GridEntry* geAdverseDrug(const QObject* w) { return child::of<GridEntry>(w, "geAdverseDrug"); }
GridEntry* geCeasarian(const QObject* w) { return child::of<GridEntry>(w, "geCeasarian"); }
GridEntry* geConfinement(const QObject* w) { return child::of<GridEntry>(w, "geConfinement"); }
GridEntry* geDelivery(const QObject* w) { return child::of<GridEntry>(w, "geDelivery"); }
GridEntry* geMortality(const QObject* w) { return child::of<GridEntry>(w, "geMortality"); }
GridEntry* geNewborn(const QObject* w) { return child::of<GridEntry>(w, "geNewborn"); }
GridEntry* geObstetrical(const QObject* w) { return child::of<GridEntry>(w, "geObstetrical"); }
GridEntry* geReferrals(const QObject* w) { return child::of<GridEntry>(w, "geReferrals"); }
GridEntry* geSterilization(const QObject* w) { return child::of<GridEntry>(w, "geSterilization"); }
GridEntry* geSurgical(const QObject* w) { return child::of<GridEntry>(w, "geSurgical"); }
}  // namespace

namespace {

template <class T>
T* screen(const char* name) {
    auto* w = static_cast<T*>(ui::screens().screen(QLatin1String(name)));
    w->loadScreen();
    return w;
}

int stored(const QDate& start, const QDate& end, const QString& letter = {}) {
    QString sql = "SELECT COUNT(*) FROM Medicare.tbMedStatisticsReport WHERE StartDate = ? AND EndDate = ?";
    QVariantList values{QDateTime(start, QTime(0, 0)), QDateTime(end, QTime(0, 0))};
    if (!letter.isEmpty()) {
        sql += " AND TransType = ?";
        values << letter;
    }
    return db::shared().query(sql, values).at(0, 0).toInt();
}

/// The last request to open the viewer.
QVariantMap viewer() {
    for (auto it = ui::screens().requests().rbegin(); it != ui::screens().requests().rend(); ++it)
        if (it->name == QLatin1String("frmView")) return it->properties;
    return {};
}

bool viewerOpened() { return !viewer().isEmpty(); }

/// Saves a stored report for the period through the model: section "<letter>" rows with counts.
void storeReport(const QDate& start, const QDate& end, const QList<QVariantList>& rows) {
    mandatory::save(db::shared(), start, end, rows, std::nullopt, "fixture");
}

const QDate kStart(2024, 3, 1), kEnd(2024, 3, 31);

}  // namespace

class tst_MandatoryScreens : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture::resetProgram();
        reports::registerScreens();
        g().IsAllowUserVerification = false;
        g().UserValidated = true;
        g().Administrator = "DR. ANA SANTOS";
        g().AdminTitle = "ADMINISTRATOR";
    }

    void openingLaysTheSectionsOut() {
        auto* w = screen<frmMandatory>("frmMandatory");
        QCOMPARE(w->windowTitle(), QString("MANDATORY REPORT"));
        QCOMPARE(dpStart(w)->date(), QDate::currentDate());
        QCOMPARE(dpEndDate(w)->date(), QDate::currentDate());
        QVERIFY(chkNewFormat(w)->isChecked());
        QVERIFY(!cmdFront(w)->isEnabled() && !cmdBack(w)->isEnabled());
        QCOMPARE(geConfinement(w)->RowCount(), 12);
        QCOMPARE(geConfinement(w)->CellText(10, 0), QString("10"));
        QVERIFY(geConfinement(w)->CellText(11, 0).isEmpty());
        QCOMPARE(geConfinement(w)->ColumnWidth(1), 5000);
        QCOMPARE(geSurgical(w)->ColumnWidth(2) * 4, geSurgical(w)->ColumnWidth(1));
        QCOMPARE(geSterilization(w)->CellText(2, 1), QString("VASECTOMY"));
        QCOMPARE(geObstetrical(w)->CellText(2, 1), QString("TOTAL NUMBER OF CEASARIAN CASES"));
        QCOMPARE(geNewborn(w)->CellText(1, 1), QString("Total # of Newborn"));
        QCOMPARE(geNewborn(w)->CellText(0, 1), QString("New Born "));
        QVERIFY(!geNewborn(w)->isCellEditable(1, 1));
        QVERIFY(!geReferrals(w)->isCellEditable(1, 0));
        QVERIFY(geSterilization(w)->isCellEditable(1, 1));
        QVERIFY(geReferrals(w)->isCellEditable(5, 3));
        QVERIFY(scripted::recorder().asked.isEmpty());
    }

    // Search without saved surgical rows generates at once (the referrals typed stay); with them it asks,
    // No reloads the stored rows, Yes generates. Rows of other letters alone ask nothing.
    void searchGeneratesOrAsks() {
        auto* w = screen<frmMandatory>("frmMandatory");
        dpStart(w)->setDate(kStart);
        dpEndDate(w)->setDate(kEnd);
        storeReport(kStart, kEnd, {{"03/01/2024", "03/31/2024", "G", "TYPED", 1, 0, 1}});
        geReferrals(w)->setCellText(2, 1, "NO BED");
        child::press(w, "cmdSearch");
        QVERIFY(scripted::recorder().asked.isEmpty());
        QVERIFY(cmdFront(w)->isEnabled() && cmdBack(w)->isEnabled());
        QVERIFY(geSterilization(w)->CellText(1, 1) == "BILATERAL TUBAL LIGATION");  // generated
        QCOMPARE(geSterilization(w)->CellText(1, 2), QString("0"));
        QCOMPARE(geReferrals(w)->CellText(2, 1), QString("NO BED"));

        storeReport(kStart, kEnd,
                    {{"03/01/2024", "03/31/2024", "B", "APPENDECTOMY", 3, 0, 1},
                     {"03/01/2024", "03/31/2024", "G", "MOTHER`S WISH", 0, 2, 1},
                     {"03/01/2024", "03/31/2024", "b", "LOWER CASE", 1, 1, 2}});
        scripted::recorder().answers.enqueue(false);
        child::press(w, "cmdSearch");
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked[0].text, mandatory::existenceQuestion(kStart, kEnd));
        QCOMPARE(scripted::recorder().asked[0].title, QString("MESSAGE"));
        QCOMPARE(geSurgical(w)->CellText(1, 1), QString("APPENDECTOMY"));
        QCOMPARE(geSurgical(w)->CellText(1, 2), QString("3"));
        QCOMPARE(geSurgical(w)->CellText(1, 3), QString(""));                // a stored 0 shows empty
        QCOMPARE(geReferrals(w)->CellText(1, 1), QString("MOTHER`S WISH"));  // shown as stored
        QVERIFY(geSurgical(w)->CellText(2, 1).isEmpty());                    // the lower-case letter is passed over

        scripted::recorder().answers.enqueue(true);
        child::press(w, "cmdSearch");
        QCOMPARE(scripted::recorder().asked.size(), 2);
        QVERIFY(geSurgical(w)->CellText(1, 1).isEmpty());  // generated: no operation in the period
    }

    void leavingAPickerWithTheStartAfterTheEnd() {
        auto* w = screen<frmMandatory>("frmMandatory");
        dpStart(w)->setDate(kEnd);
        dpEndDate(w)->setDate(kStart);
        QVERIFY(!w->dpValidate(dpEndDate(w)));
        QCOMPARE(scripted::recorder().shown.last().text, QString("Beginning date is greater than ending date."));
        QCOMPARE(scripted::recorder().shown.last().title, QString("PLEASE CHECK"));
        dpEndDate(w)->setDate(kEnd);
        QVERIFY(w->dpValidate(dpEndDate(w)));
    }

    // Each print stores the grids (39 rows, the newborn counts when given) and then opens the viewer:
    // the front with the start as "yyyy/mm/dd" and the option of "New Mandatory", the back with both
    // dates and the administrator.
    void printsStoreThenOpenTheViewer_data() {
        QTest::addColumn<bool>("front");
        QTest::addColumn<bool>("newFormat");
        QTest::addColumn<QVariantMap>("properties");
        QTest::newRow("front, new") << true << true
                                    << QVariantMap{{"WhatReport", 14},
                                                   {"StartDate", "2024/03/01"},
                                                   {"EndDate", "03/31/2024"},
                                                   {"Month", "03/31/2024"},
                                                   {"ReportOption", 1}};
        QTest::newRow("front, old") << true << false
                                    << QVariantMap{{"WhatReport", 14},
                                                   {"StartDate", "2024/03/01"},
                                                   {"EndDate", "03/31/2024"},
                                                   {"Month", "03/31/2024"},
                                                   {"ReportOption", 2}};
        QTest::newRow("back") << false << true
                              << QVariantMap{{"WhatReport", 15},
                                             {"StartDate", "03/01/2024"},
                                             {"EndDate", "03/31/2024"},
                                             {"Title", "DR. ANA SANTOS - ADMINISTRATOR"}};
    }
    void printsStoreThenOpenTheViewer() {
        QFETCH(bool, front);
        QFETCH(bool, newFormat);
        QFETCH(QVariantMap, properties);
        auto* w = screen<frmMandatory>("frmMandatory");
        dpStart(w)->setDate(kStart);
        dpEndDate(w)->setDate(kEnd);
        chkNewFormat(w)->setChecked(newFormat);
        geSurgical(w)->setCellText(1, 1, "Mother's operation");
        geNewborn(w)->setCellText(1, 2, "7");
        child::press(w, front ? "cmdFront" : "cmdBack");
        QCOMPARE(viewer(), properties);
        QCOMPARE(stored(kStart, kEnd), 39);
        QCOMPARE(db::shared()
                     .query("SELECT Description FROM Medicare.tbMedStatisticsReport WHERE TransType = 'B' AND "
                            "RowNum = 1")
                     .text("Description"),
                 QString("Mother`s operation"));
        QCOMPARE(mandatory::newbornOf(db::shared(), kStart, "test")->nhip, QString("7"));
    }

    // A refused re-validation stores nothing and opens no report.
    void aRefusedRevalidationStoresNothing() {
        auto* w = screen<frmMandatory>("frmMandatory");
        dpStart(w)->setDate(kStart);
        dpEndDate(w)->setDate(kEnd);
        g().IsAllowUserVerification = true;
        g().UserValidated = false;
        child::press(w, "cmdFront");
        QCOMPARE(ui::screens().requests().last().name, QString("frmTransaction_UserValidation"));
        QCOMPARE(ui::screens().requests().last().properties.value("Remarks").toString(),
                 QString("Mandatory Report - Generate Front Part"));
        QCOMPARE(stored(kStart, kEnd), 0);
        QVERIFY(!viewerOpened());
    }

    // A count cell takes any text: the print stores its numeric value without a message and opens the report.
    void countCellsAreStoredByTheirNumericValue_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::newRow("a word after") << "12 cases" << 12;
        QTest::newRow("grouped") << "1,234" << 1;
        QTest::newRow("no number") << "abc" << 0;
        QTest::newRow("negative") << "-3" << -3;
    }
    void countCellsAreStoredByTheirNumericValue() {
        QFETCH(QString, typed);
        QFETCH(int, count);
        auto* w = screen<frmMandatory>("frmMandatory");
        dpStart(w)->setDate(kStart);
        dpEndDate(w)->setDate(kEnd);
        geMortality(w)->setCellText(2, 1, "SEPSIS");
        geMortality(w)->setCellText(2, 3, typed);
        geNewborn(w)->setCellText(1, 3, typed);
        child::press(w, "cmdBack");
        QStringList shown;  // the viewer, not built in this suite, says so; the screen says nothing
        for (const auto& m : scripted::recorder().shown) shown << m.text;
        QCOMPARE(shown, QStringList{"This window is not available."});
        QVERIFY(viewerOpened());
        QCOMPARE(db::shared()
                     .query("SELECT NONNHIP FROM Medicare.tbMedStatisticsReport WHERE TransType = 'F' AND RowNum = 2")
                     .at(0, 0)
                     .toInt(),
                 count);
        QCOMPARE(mandatory::newbornOf(db::shared(), kStart, "test")->nonNhip, QString::number(count));
    }

    // A save that fails (a count that no count column can hold, as the database's conversion refuses it)
    // ends the print at once without a message: nothing of the print is stored and no report opens.
    void aFailedSaveEndsThePrintWithoutAMessage_data() {
        QTest::addColumn<bool>("front");
        QTest::newRow("front") << true;
        QTest::newRow("back") << false;
    }
    void aFailedSaveEndsThePrintWithoutAMessage() {
        QFETCH(bool, front);
        auto* w = screen<frmMandatory>("frmMandatory");
        dpStart(w)->setDate(kStart);
        dpEndDate(w)->setDate(kEnd);
        geMortality(w)->setCellText(2, 3, "99999999999");
        const auto shownBefore = scripted::recorder().shown.size();
        child::press(w, front ? "cmdFront" : "cmdBack");
        QCOMPARE(scripted::recorder().shown.size(), shownBefore);
        QCOMPARE(stored(kStart, kEnd), 0);
        QVERIFY(!viewerOpened());
    }

    // The statistics screen: its four sections stored as A to D (1 delete and 16 inserts), reloaded on
    // a change of date; its save removes the mandatory report's rows of the period and it ignores them.
    void statisticsScreenStoresAndReloads() {
        storeReport(kStart, kEnd, {{"03/01/2024", "03/31/2024", "E", "MANDATORY ROW", 1, 1, 1}});
        auto* w = screen<frmStatistics>("frmStatistics");
        QCOMPARE(w->windowTitle(), QString("Mandatory Report "));
        QVERIFY(cmdFront(w)->isEnabled() && cmdBack(w)->isEnabled());
        QCOMPARE(geDelivery(w)->CellText(1, 0), QString("TOTAL NUMBER OF DELIVERIES"));
        QCOMPARE(geAdverseDrug(w)->CellText(5, 0), QString("5"));
        dpStart(w)->setDate(kStart);
        dpEndDate(w)->setDate(kEnd);
        QVERIFY(geCeasarian(w)->CellText(1, 1).isEmpty());  // the "E" row is not this screen's
        geDelivery(w)->setCellText(1, 1, "4");
        geAdverseDrug(w)->setCellText(1, 1, "Dr. Cruz's drug");
        geAdverseDrug(w)->setCellText(1, 3, "2");
        child::press(w, "cmdFront");
        QCOMPARE(viewer(), (QVariantMap{{"WhatReport", 14},
                                        {"StartDate", "03/01/2024"},
                                        {"EndDate", "03/31/2024"},
                                        {"Month", "03/31/2024"},
                                        {"ReportOption", 1}}));
        QCOMPARE(stored(kStart, kEnd), 16);
        QCOMPARE(stored(kStart, kEnd, "E"), 0);
        child::press(w, "cmdBack");
        QCOMPARE(viewer(), (QVariantMap{{"WhatReport", 15}, {"StartDate", "03/01/2024"}, {"EndDate", "03/31/2024"}}));

        dpEndDate(w)->setDate(kEnd.addDays(-1));  // another period: nothing stored, the cells blanked
        QVERIFY(geDelivery(w)->CellText(1, 1).isEmpty());
        QVERIFY(geAdverseDrug(w)->CellText(1, 1).isEmpty());
        dpEndDate(w)->setDate(kEnd);
        QCOMPARE(geDelivery(w)->CellText(1, 1), QString("4"));
        QVERIFY(geDelivery(w)->CellText(1, 2).isEmpty());
        QCOMPARE(geAdverseDrug(w)->CellText(1, 1), QString("Dr. Cruz`s drug"));  // shown as stored
        QCOMPARE(geAdverseDrug(w)->CellText(1, 3), QString("2"));
        child::press(w, "cmdBack");  // stored again unchanged
        QCOMPARE(db::shared()
                     .query("SELECT Description FROM Medicare.tbMedStatisticsReport WHERE TransType = 'C' AND "
                            "RowNum = 1")
                     .text("Description"),
                 QString("Dr. Cruz`s drug"));
    }

    // A click on either picker of the statistics screen reloads the period's stored rows, as a change of
    // its date does: the counts typed since are replaced by the stored ones.
    void statisticsReloadOnAClickOfEitherPicker_data() {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<bool>("onItsBox");
        QTest::newRow("start, its box") << "dpStart" << true;
        QTest::newRow("start, its button") << "dpStart" << false;
        QTest::newRow("end, its box") << "dpEndDate" << true;
        QTest::newRow("end, its button") << "dpEndDate" << false;
    }
    void statisticsReloadOnAClickOfEitherPicker() {
        QFETCH(QString, picker);
        QFETCH(bool, onItsBox);
        storeReport(kStart, kEnd, {{"03/01/2024", "03/31/2024", "A", "TOTAL NUMBER OF DELIVERIES", 4, 0, 1}});
        auto* w = screen<frmStatistics>("frmStatistics");
        w->show();
        dpStart(w)->setDate(kStart);
        dpEndDate(w)->setDate(kEnd);
        QCOMPARE(geDelivery(w)->CellText(1, 1), QString("4"));
        geDelivery(w)->setCellText(1, 1, "9");  // typed, not stored
        auto* d = child::of<QDateEdit>(w, picker);
        if (onItsBox) {
            auto* box = d->findChild<QLineEdit*>();
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        } else {
            QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(d->width() - 4, d->height() / 2));
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();  // the calendar, unchanged
        }
        QCOMPARE(d->date(), picker == QLatin1String("dpStart") ? kStart : kEnd);
        QCOMPARE(geDelivery(w)->CellText(1, 1), QString("4"));
    }

    // Esc has no job on either screen: the counts typed since the last print stay, whichever control
    // has the focus, the cell being typed in, the grid or a picker, and nothing is asked.
    void escKeepsTheCountsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("nhip");  // the NHIP column
        QTest::newRow("mandatory report") << "frmMandatory"
                                          << "geConfinement" << 2;
        QTest::newRow("statistics") << "frmStatistics"
                                    << "geDelivery" << 1;
    }
    void escKeepsTheCountsTyped() {
        QFETCH(QString, name);
        QFETCH(QString, grid);
        QFETCH(int, nhip);
        QWidget* w = ui::screens().open(name, {}, ui::Modality::Modeless);
        QVERIFY(w && w->isVisible());
        scripted::recorder().clear();
        auto* g = child::of<GridEntry>(w, grid);
        g->setCurrentRow(1);
        g->setCurrentColumn(nhip);
        QTest::keyClicks(g->view(), "12");
        QTest::keyClick(g->view(), Qt::Key_Return);
        QCOMPARE(g->CellText(1, nhip), QString("12"));
        g->setCurrentRow(2);
        g->setCurrentColumn(nhip);
        QTest::keyClicks(g->view(), "7");
        QTest::keyClick(g->view(), Qt::Key_Escape);  // the cell drops the edit it holds, no more
        QVERIFY(w->isVisible());
        QTest::keyClick(g->view(), Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QTest::keyClick(dpStart(w), Qt::Key_Escape);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QCOMPARE(g->CellText(1, nhip), QString("12"));
        QVERIFY(g->CellText(2, nhip).isEmpty());
        QVERIFY(scripted::recorder().asked.isEmpty());
        w->hide();
    }
};

PHIC_TEST(tst_MandatoryScreens)

#include "tst_MandatoryScreens.moc"
