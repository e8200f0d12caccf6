// The mandatory report screen and the older statistics screen: opening, search and its question,
// generation and reload into the grids, the period check, and the prints with their stored rows.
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

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>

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
        QCOMPARE(w->dpStart->date(), QDate::currentDate());
        QCOMPARE(w->dpEndDate->date(), QDate::currentDate());
        QVERIFY(w->chkNewFormat->isChecked());
        QVERIFY(!w->cmdFront->isEnabled() && !w->cmdBack->isEnabled());
        QCOMPARE(w->geConfinement->RowCount(), 12);
        QCOMPARE(w->geConfinement->CellText(10, 0), QString("10"));
        QVERIFY(w->geConfinement->CellText(11, 0).isEmpty());
        QCOMPARE(w->geConfinement->ColumnWidth(1), 5000);
        QCOMPARE(w->geSurgical->ColumnWidth(2) * 4, w->geSurgical->ColumnWidth(1));
        QCOMPARE(w->geSterilization->CellText(2, 1), QString("VASECTOMY"));
        QCOMPARE(w->geObstetrical->CellText(2, 1), QString("TOTAL NUMBER OF CEASARIAN CASES"));
        QCOMPARE(w->geNewborn->CellText(1, 1), QString("Total # of Newborn"));
        QCOMPARE(w->geNewborn->CellText(0, 1), QString("New Born "));
        QVERIFY(!w->geNewborn->isCellEditable(1, 1));
        QVERIFY(!w->geReferrals->isCellEditable(1, 0));
        QVERIFY(w->geSterilization->isCellEditable(1, 1));
        QVERIFY(w->geReferrals->isCellEditable(5, 3));
        QVERIFY(scripted::recorder().asked.isEmpty());
    }

    // Search without saved surgical rows generates at once (the referrals typed stay); with them it asks,
    // No reloads the stored rows, Yes generates. Rows of other letters alone ask nothing.
    void searchGeneratesOrAsks() {
        auto* w = screen<frmMandatory>("frmMandatory");
        w->dpStart->setDate(kStart);
        w->dpEndDate->setDate(kEnd);
        storeReport(kStart, kEnd, {{"03/01/2024", "03/31/2024", "G", "TYPED", 1, 0, 1}});
        w->geReferrals->setCellText(2, 1, "NO BED");
        w->cmdSearch_Click();
        QVERIFY(scripted::recorder().asked.isEmpty());
        QVERIFY(w->cmdFront->isEnabled() && w->cmdBack->isEnabled());
        QVERIFY(w->geSterilization->CellText(1, 1) == "BILATERAL TUBAL LIGATION");  // generated
        QCOMPARE(w->geSterilization->CellText(1, 2), QString("0"));
        QCOMPARE(w->geReferrals->CellText(2, 1), QString("NO BED"));

        storeReport(kStart, kEnd,
                    {{"03/01/2024", "03/31/2024", "B", "APPENDECTOMY", 3, 0, 1},
                     {"03/01/2024", "03/31/2024", "G", "MOTHER`S WISH", 0, 2, 1},
                     {"03/01/2024", "03/31/2024", "b", "LOWER CASE", 1, 1, 2}});
        scripted::recorder().answers.enqueue(false);
        w->cmdSearch_Click();
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked[0].text, mandatory::existenceQuestion(kStart, kEnd));
        QCOMPARE(scripted::recorder().asked[0].title, QString("MESSAGE"));
        QCOMPARE(w->geSurgical->CellText(1, 1), QString("APPENDECTOMY"));
        QCOMPARE(w->geSurgical->CellText(1, 2), QString("3"));
        QCOMPARE(w->geSurgical->CellText(1, 3), QString(""));  // a stored 0 shows empty
        QCOMPARE(w->geReferrals->CellText(1, 1), QString("MOTHER'S WISH"));
        QVERIFY(w->geSurgical->CellText(2, 1).isEmpty());  // the lower-case letter is passed over

        scripted::recorder().answers.enqueue(true);
        w->cmdSearch_Click();
        QCOMPARE(scripted::recorder().asked.size(), 2);
        QVERIFY(w->geSurgical->CellText(1, 1).isEmpty());  // generated: no operation in the period
    }

    void leavingAPickerWithTheStartAfterTheEnd() {
        auto* w = screen<frmMandatory>("frmMandatory");
        w->dpStart->setDate(kEnd);
        w->dpEndDate->setDate(kStart);
        QVERIFY(!w->dpValidate(w->dpEndDate));
        QCOMPARE(scripted::recorder().shown.last().text, QString("Beginning date is greater than ending date."));
        QCOMPARE(scripted::recorder().shown.last().title, QString("PLEASE CHECK"));
        w->dpEndDate->setDate(kEnd);
        QVERIFY(w->dpValidate(w->dpEndDate));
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
        w->dpStart->setDate(kStart);
        w->dpEndDate->setDate(kEnd);
        w->chkNewFormat->setChecked(newFormat);
        w->geSurgical->setCellText(1, 1, "Mother's operation");
        w->geNewborn->setCellText(1, 2, "7");
        QVERIFY(front ? w->cmdFront_Click() : w->cmdBack_Click());
        QCOMPARE(viewer(), properties);
        QCOMPARE(stored(kStart, kEnd), 39);
        QCOMPARE(db::shared()
                     .query("SELECT Description FROM Medicare.tbMedStatisticsReport WHERE TransType = 'B' AND "
                            "RowNum = 1")
                     .text("Description"),
                 QString("Mother`s operation"));
        QCOMPARE(mandatory::newbornOf(db::shared(), kStart, "test")->nhip, QString("7"));
    }

    // A refused re-validation stores nothing and opens no report; a count that cannot be stored is
    // refused before the supervisor is asked.
    void refusedOrUnstorablePrints() {
        auto* w = screen<frmMandatory>("frmMandatory");
        w->dpStart->setDate(kStart);
        w->dpEndDate->setDate(kEnd);
        g().IsAllowUserVerification = true;
        g().UserValidated = false;
        QVERIFY(!w->cmdFront_Click());
        QCOMPARE(ui::screens().requests().last().name, QString("frmTransaction_UserValidation"));
        QCOMPARE(ui::screens().requests().last().properties.value("Remarks").toString(),
                 QString("Mandatory Report - Generate Front Part"));
        QCOMPARE(stored(kStart, kEnd), 0);
        QVERIFY(!viewerOpened());

        ui::screens().clearRequests();
        w->geMortality->setCellText(2, 3, "99999999999");
        QVERIFY(!w->cmdBack_Click());
        QVERIFY(ui::screens().requests().isEmpty());
        QVERIFY(scripted::recorder().shown.last().text.startsWith("The NONNHIP count of row 2 of \"6. Monthly"));
    }

    // The statistics screen: its four sections stored as A to D (1 delete and 16 inserts), reloaded on
    // a change of date; its save removes the mandatory report's rows of the period and it ignores them.
    void statisticsScreenStoresAndReloads() {
        storeReport(kStart, kEnd, {{"03/01/2024", "03/31/2024", "E", "MANDATORY ROW", 1, 1, 1}});
        auto* w = screen<frmStatistics>("frmStatistics");
        QCOMPARE(w->windowTitle(), QString("Mandatory Report "));
        QVERIFY(w->cmdFront->isEnabled() && w->cmdBack->isEnabled());
        QCOMPARE(w->geDelivery->CellText(1, 0), QString("TOTAL NUMBER OF DELIVERIES"));
        QCOMPARE(w->geAdverseDrug->CellText(5, 0), QString("5"));
        w->dpStart->setDate(kStart);
        w->dpEndDate->setDate(kEnd);
        QVERIFY(w->geCeasarian->CellText(1, 1).isEmpty());  // the "E" row is not this screen's
        w->geDelivery->setCellText(1, 1, "4");
        w->geAdverseDrug->setCellText(1, 1, "Dr. Cruz's drug");
        w->geAdverseDrug->setCellText(1, 3, "2");
        QVERIFY(w->cmdFront_Click());
        QCOMPARE(viewer(), (QVariantMap{{"WhatReport", 14},
                                        {"StartDate", "03/01/2024"},
                                        {"EndDate", "03/31/2024"},
                                        {"Month", "03/31/2024"},
                                        {"ReportOption", 1}}));
        QCOMPARE(stored(kStart, kEnd), 16);
        QCOMPARE(stored(kStart, kEnd, "E"), 0);
        QVERIFY(w->cmdBack_Click());
        QCOMPARE(viewer(), (QVariantMap{{"WhatReport", 15}, {"StartDate", "03/01/2024"}, {"EndDate", "03/31/2024"}}));

        w->dpEndDate->setDate(kEnd.addDays(-1));  // another period: nothing stored, the cells blanked
        QVERIFY(w->geDelivery->CellText(1, 1).isEmpty());
        QVERIFY(w->geAdverseDrug->CellText(1, 1).isEmpty());
        w->dpEndDate->setDate(kEnd);
        QCOMPARE(w->geDelivery->CellText(1, 1), QString("4"));
        QVERIFY(w->geDelivery->CellText(1, 2).isEmpty());
        QCOMPARE(w->geAdverseDrug->CellText(1, 1), QString("Dr. Cruz's drug"));
        QCOMPARE(w->geAdverseDrug->CellText(1, 3), QString("2"));
    }
};

PHIC_TEST(tst_MandatoryScreens)

#include "tst_MandatoryScreens.moc"
